// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.reports;

// A printer that keeps the texts drawn, in order, without their outer
// blanks.
public class QNPrinter {
    public static final java.util.List<String> printed = new java.util.ArrayList<>();
    // The page at whose start the user cancels the run (0: never): the
    // report's page test then ends the report's body, as a cancel does.
    public static int cancelAtPage;

    public void QnEndPage() throws ProcessInterruptedException { }
    public void QnEndDocument() throws ProcessInterruptedException { }
    public void QnSetDocName(String name) { }
    public void QnSetDocFormat(String format) { }
    public void QnPrintMax() { }
    public void QnPrintOnTop() { }
    public void QnClearAttris() { }
    public void setPageLines(int lines) { }
    public void setLineHeight(int height) { }
    public int getPageLines() { return 0; }
    public int getLineHeight() { return 0; }
    public void QnAttris(String font, int size, boolean bold, boolean italic, boolean underline,
                         boolean strikethru, int v, int foreRed, int foreGreen, int foreBlue,
                         int opaque, int backRed, int backGreen, int backBlue) { }
    public void QnDrawText(Object text, int left, int top, int right, int bottom, int flags) {
        printed.add(String.valueOf(text).strip());
    }
    public void QnDrawBitMap(Object image, int left, int top, int right, int bottom) { }
    public void QnDrawLine(int left, int top, int right, int bottom, int width, int red, int green,
                           int blue) { }
    public void QnDrawRect(int left, int top, int right, int bottom, int width, int red, int green,
                           int blue, int fill, int backRed, int backGreen, int backBlue) { }
    public void QnPrnCmd(String codes) { }
}
