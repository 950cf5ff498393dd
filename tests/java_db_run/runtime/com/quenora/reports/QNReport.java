// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.reports;

import com.quenora.ModelContext;
import com.quenora.QNProcedure;

// A report: a procedure with a printer. The printer keeps what is drawn
// (QNPrinter.printed). A page begins at the first testPage and whenever a
// block of the height asked for no longer fits: the footers of the page
// before, then the headers of the new one.
public class QNReport extends QNProcedure {
    protected QNReport() {}
    public QNReport(int remoteHandle, ModelContext context, String location) {
        super(remoteHandle, context, location);
    }

    // The printer's variables, held by the report class.
    protected String Qn_out = "";
    protected String Qn_dev = "";
    protected int Qn_line;
    protected int Qn_page;
    protected int Qn_PrnObject;
    // The report's position and page: Line counts pixels from the page's top.
    protected int Line;
    protected int lineHeight;
    protected int P_lines;
    protected int ToSkip;
    protected int PrtOffset;
    protected int qnXPage;
    protected int qnYPage;
    // The printer of the report that called this one.
    protected QNPrinter reportHandler;
    private QNPrinter printer;

    protected boolean initPrinter(String out, int xPage, int yPage, String settings, String printer,
                                  String paper, int dialog, int orientation, int size, int length,
                                  int width, int v7, int v8, int v9, int v10, int v11, int v12) {
        return true;
    }
    protected boolean initTextPrinter(String out, int xPage, int yPage, String settings,
                                      String printer, String paper, int dialog, int length,
                                      int width, int cellWidth, int cellHeight, int pageLength) {
        return true;
    }
    protected void setPrinter(QNPrinter printer) { this.printer = printer; }
    protected QNPrinter getPrinter() {
        if (printer == null) printer = reportHandler != null ? reportHandler : new QNPrinter();
        return printer;
    }
    protected void printHeaders() throws ProcessInterruptedException {}
    protected void printFooters() throws ProcessInterruptedException {}
    protected void testPage(int height, boolean lastPage) throws ProcessInterruptedException {
        if (lastPage) {
            if (Qn_page > 0) printFooters();
            return;
        }
        if (Qn_page == 0 || Line + height > P_lines) {
            if (Qn_page > 0) printFooters();
            Qn_page++;
            if (Qn_page == QNPrinter.cancelAtPage) throw new ProcessInterruptedException();
            Line = 0;
            printHeaders();
        }
        Qn_line = Line;
    }
    protected void endPrinter() { }
    // A number by its picture (Z a digit or blank, 9 a digit, other
    // characters as they stand); anything else as its text.
    protected String format(Object value, String picture) {
        if (!(value instanceof Number n) || !picture.matches("[Z9,.]+")) return String.valueOf(value);
        int decimals = picture.contains(".") ? picture.length() - picture.indexOf('.') - 1 : 0;
        String digits = String.format(java.util.Locale.ROOT, "%." + decimals + "f", Math.abs(n.doubleValue()));
        String t = (n.doubleValue() < 0 ? "-" : "") + digits;
        return t.length() >= picture.length() ? t : " ".repeat(picture.length() - t.length()) + t;
    }
}
