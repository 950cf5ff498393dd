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
// A cursor that a statement of its program updates or deletes through
// (WHERE CURRENT OF its cursor id) is, on PostgreSQL, a SQL cursor of that
// name declared in the transaction and fetched a row at a time, so the
// statement changes the row the program holds. It ends with the
// transaction: a fetch after a commit or rollback is an error.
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
  // Opened as a declared SQL cursor named cursorId.
  private boolean declared;

  public QNDBForwardSupplier() {}
  public QNDBForwardSupplier(ModelContext context, int remoteHandle) {
    super(context, remoteHandle);
  }
  public void prepare() throws SQLException {
    close();
    declared = Connections.dialect.equals("postgresql")
        && QNDBUpdateSupplier.positionedOn(context, cursorId);
    stmt.open(declared ? "DECLARE " + cursorId + " CURSOR FOR " + SQL : SQL, false);
  }
  public void execute() throws SQLException {
    java.sql.Savepoint sp = Connections.savepoint();
    try {
      if (declared) stmt.statement().execute();
      else rs = stmt.statement().executeQuery();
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
      if (declared ? fetchDeclared() : rs != null && rs.next()) {
        eof = false;
        status = 0;
        if (!declared) getFields(new QNResultSet(rs));
        return;
      }
    } catch (SQLException e) {
      com.quenora.Application.QNLocalException(context, remoteHandle, supplierName + ".readNext", e);
    }
    eof = true;
    if (status != Connections.LOCKED) status = Connections.NO_ROW;
  }
  // The next row of a declared cursor into the data object: one row a
  // fetch, so that the cursor stands on the row the program holds. A row
  // locked by another transaction ends the cursor with the status locked.
  private boolean fetchDeclared() throws SQLException {
    if (!open.containsKey(this)) return false;
    java.sql.Savepoint sp = Connections.savepoint();
    try (java.sql.Statement fetch = Connections.connection.createStatement();
         ResultSet row = fetch.executeQuery("FETCH NEXT FROM " + cursorId)) {
      boolean found = row.next();
      if (found) getFields(new QNResultSet(row));
      Connections.release(sp);
      return found;
    } catch (SQLException e) {
      Connections.undo(sp);
      status = Connections.status(e);
      if (status != Connections.LOCKED) throw e;
      return false;
    }
  }
  public boolean eof() { return eof; }
  public void close() {
    try {
      if (rs != null) rs.close();
      if (declared && open.containsKey(this)) closeDeclared();
      open.remove(this);
      rs = null;
      stmt.close();
    } catch (SQLException e) {
      com.quenora.Application.QNLocalException(context, remoteHandle, supplierName + ".close", e);
    }
  }
  // A declared cursor that the transaction's end has closed already is
  // left as it is.
  private void closeDeclared() throws SQLException {
    java.sql.Savepoint sp = Connections.savepoint();
    try (java.sql.Statement st = Connections.connection.createStatement()) {
      st.execute("CLOSE " + cursorId);
      Connections.release(sp);
    } catch (SQLException e) {
      Connections.undo(sp);
      if (!"34000".equals(e.getSQLState())) throw e;
    }
  }
  public void setParameters() throws SQLException {}
  public QNRemoteSupplier getRemoteSupplier() { return new QNRemoteSupplier(); }
  public void getFieldsStream(QNResultSet rslt) throws SQLException {}
}
