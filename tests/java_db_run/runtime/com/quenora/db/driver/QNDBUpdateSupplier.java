// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import com.quenora.distributed.QNParameterPacker;
import com.quenora.distributed.QNParameterUnpacker;
import com.quenora.ModelContext;
import java.sql.SQLException;

// An update, insert or delete statement of a program. It runs inside a
// savepoint: a duplicate key, a locked row or a missing parent row ends it
// with that status (duplicated(), locked(), 500) and the transaction goes
// on; a statement that changes no row ends with the status of no row. A
// duplicate of a statement marked duplicateIsError is thrown as well.
// Any other error is thrown to the generated catch.
public class QNDBUpdateSupplier extends QNDBSupplier {
  protected String dataSourceName;
  protected String supplierName;
  protected String cursorId;
  protected String SQL;
  protected QNPreparedStatement stmt = new QNPreparedStatement();
  protected QNParameterUnpacker qnu = new QNParameterUnpacker();
  protected QNParameterPacker qnp = new QNParameterPacker();
  // A duplicate key of the statement is an error (the program does not
  // test it): it goes to the generated catch, and so to the error handler.
  protected boolean duplicateIsError;

  public QNDBUpdateSupplier(ModelContext context, int remoteHandle) {
    super(context, remoteHandle);
    made.put(this, Boolean.TRUE);
  }

  // The statements made and still reachable (a program makes them all
  // before it opens its first cursor): a read cursor that a statement of
  // its program names (UPDATE or DELETE ... WHERE CURRENT OF the cursor's
  // id) is opened on PostgreSQL as a SQL cursor of that name
  // (QNDBForwardSupplier).
  private static final java.util.Map<QNDBUpdateSupplier, Boolean> made =
      java.util.Collections.synchronizedMap(new java.util.WeakHashMap<>());

  // Whether a statement of the context's programs updates or deletes the
  // row the cursor named so stands on.
  static boolean positionedOn(ModelContext context, String cursor) {
    if (cursor == null || cursor.isEmpty()) return false;
    java.util.regex.Pattern names = java.util.regex.Pattern.compile(
        "\\bWHERE\\s+CURRENT\\s+OF\\s+" + java.util.regex.Pattern.quote(cursor) + "\\b",
        java.util.regex.Pattern.CASE_INSENSITIVE);
    synchronized (made) {
      for (QNDBUpdateSupplier s : made.keySet()) {
        if (s != null && s.context == context && s.SQL != null && names.matcher(s.SQL).find()) {
          return true;
        }
      }
    }
    return false;
  }
  public void prepare() throws SQLException { stmt.open(SQL, false); }
  public void execute() throws SQLException {
    java.sql.Savepoint sp = Connections.savepoint();
    try {
      int n = stmt.statement().executeUpdate();
      Connections.release(sp);
      status = n == 0 ? Connections.NO_ROW : 0;
    } catch (SQLException e) {
      Connections.undo(sp);
      status = Connections.status(e);
      if ((status != Connections.DUPLICATE || duplicateIsError) && status != Connections.LOCKED
          && status != Connections.BAD_FOREIGN_KEY) {
        throw e;
      }
    } finally {
      stmt.close();
    }
  }
  public void setParameters() throws SQLException {}
  public void setParameters(byte[] parms) {}
  public QNRemoteSupplier getRemoteSupplier() { return new QNRemoteSupplier(); }
}
