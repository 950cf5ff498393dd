// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import com.quenora.ModelContext;
import com.quenora.distributed.QNParameterPacker;
import com.quenora.distributed.QNParameterUnpacker;
import java.sql.ResultSet;
import java.sql.SQLException;

// A read cursor of a program: rows fetched into its table's data object.
// The cursor outlives a commit (the program's own commit inside the loop
// does not end the loop: the PostgreSQL driver has read the rows before,
// SQLite keeps an open reader). Rows the statement cannot lock set the
// status locked; no further row, eof. The cursors opened and not yet
// closed are kept in `open`: a program that ends leaves none.
public class QNDBForwardSupplier extends QNDBSupplier {
  public static final java.util.Map<QNDBForwardSupplier, String> open = new java.util.IdentityHashMap<>();
  // Scripted rows by cursor id, kept for the runs without a database.
  public static final java.util.Map<String, java.util.List<String[]>> rows = new java.util.HashMap<>();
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
  private ResultSet rs;

  public QNDBForwardSupplier() {}
  public QNDBForwardSupplier(ModelContext context, int remoteHandle) {
    super(context, remoteHandle);
  }
  public void prepare() throws SQLException {
    close();
    stmt.open(SQL, false);
  }
  public void execute() throws SQLException {
    java.sql.Savepoint sp = Connections.savepoint();
    try {
      rs = stmt.statement().executeQuery();
      open.put(this, supplierName);
      Connections.release(sp);
      status = 0;
    } catch (SQLException e) {
      Connections.undo(sp);
      status = Connections.status(e);
      eof = true;
      if (status != Connections.LOCKED) throw e;
    }
  }
  // Generated programs advance their cursors outside any try block.
  public void readNext() {
    try {
      if (rs != null && rs.next()) {
        eof = false;
        status = 0;
        getFields(new QNResultSet(rs));
        return;
      }
    } catch (SQLException e) {
      com.quenora.Application.QNLocalException(context, remoteHandle, supplierName + ".readNext", e);
    }
    eof = true;
    if (status != Connections.LOCKED) status = Connections.NO_ROW;
  }
  public boolean eof() { return eof; }
  public void close() {
    try {
      if (rs != null) rs.close();
      open.remove(this);
      rs = null;
      stmt.close();
    } catch (SQLException e) {
      com.quenora.Application.QNLocalException(context, remoteHandle, supplierName + ".close", e);
    }
  }
  public void setParameters() throws SQLException {}
  public QNRemoteSupplier getRemoteSupplier() { return new QNRemoteSupplier(); }
  public void getFieldsStream(QNResultSet rslt) throws SQLException {}
}
