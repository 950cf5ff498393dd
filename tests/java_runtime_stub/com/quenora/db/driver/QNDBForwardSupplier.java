// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora.db.driver;

import com.quenora.ModelContext;
import com.quenora.distributed.QNParameterPacker;
import com.quenora.distributed.QNParameterUnpacker;

// A read cursor of a program: rows fetched into its table's data object.
// The stand-in reaches no database: a run may script the rows a cursor
// fetches (by its cursor id); a cursor given parameters fetches those of
// its rows whose first columns are the parameters' values, in order. Any
// other cursor finds none.
public class QNDBForwardSupplier extends QNDBSupplier {
  // The scripted rows by cursor id: each row its columns' texts, in the
  // order of the cursor's SELECT.
  public static final java.util.Map<String, java.util.List<String[]>> rows = new java.util.HashMap<>();
  // The cursors executed and not closed since (by their cursor ids).
  public static final java.util.Map<QNDBForwardSupplier, String> open = new java.util.IdentityHashMap<>();
  private int nextRow;
  protected String cursorId;
  protected String supplierName;
  protected String SQL;
  protected int readBuffer;
  protected QNPreparedStatement stmt = new QNPreparedStatement();
  // Remote fetches: the packed parameters and row, the end of the rows.
  protected QNParameterPacker qnp = new QNParameterPacker();
  protected QNParameterUnpacker qnu = new QNParameterUnpacker();
  protected byte[] bytes;
  protected boolean eof = true;

  public QNDBForwardSupplier() {}
  public QNDBForwardSupplier(ModelContext context, int remoteHandle) {
    super(context, remoteHandle);
  }
  public void prepare() throws java.sql.SQLException { stmt.values.clear(); }
  public void execute() throws java.sql.SQLException {
    nextRow = 0;
    open.put(this, cursorId);
  }
  // Generated programs advance their cursors outside any try block.
  public void readNext() {
    java.util.List<String[]> script = rows.get(cursorId);
    while (script != null && nextRow < script.size() && !matches(script.get(nextRow))) nextRow++;
    eof = script == null || nextRow >= script.size();
    if (eof) return;
    try {
      getFields(new QNResultSet(script.get(nextRow++)));
    } catch (java.sql.SQLException e) {
      throw new IllegalStateException(e);
    }
  }
  public boolean eof() { return eof; }
  private boolean matches(String[] row) {
    int i = 0;
    for (String v : stmt.values.values()) {
      if (i >= row.length || !row[i++].equals(v)) return false;
    }
    return true;
  }
  public void close() { open.remove(this); }
  public void setParameters() throws java.sql.SQLException {}
  public QNRemoteSupplier getRemoteSupplier() { return new QNRemoteSupplier(); }
  public void getFieldsStream(QNResultSet rslt) throws java.sql.SQLException {}
}
