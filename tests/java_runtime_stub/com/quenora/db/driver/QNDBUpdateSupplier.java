// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora.db.driver;

import com.quenora.distributed.QNParameterPacker;
import com.quenora.distributed.QNParameterUnpacker;
import com.quenora.ModelContext;

// An update, insert or delete statement of a program.
public class QNDBUpdateSupplier extends QNDBSupplier {
  protected String dataSourceName;
  protected String supplierName;
  protected String cursorId;
  protected String SQL;
  protected QNPreparedStatement stmt = new QNPreparedStatement();
  protected QNParameterUnpacker qnu = new QNParameterUnpacker();
  protected QNParameterPacker qnp = new QNParameterPacker();
  // A duplicate key of the statement is an error (the program does not
  // test it): it goes to the error handler like any other error.
  protected boolean duplicateIsError;

  public QNDBUpdateSupplier(ModelContext context, int remoteHandle) {
    super(context, remoteHandle);
  }
  // A run names the statements (their cursor ids) that fail, as a
  // duplicate key would, and reads those that went through.
  public static final java.util.Set<String> failing = new java.util.HashSet<>();
  public static final java.util.List<String> written = new java.util.ArrayList<>();
  private int status;

  public void prepare() throws java.sql.SQLException {}
  public void execute() throws java.sql.SQLException {
    status = failing.contains(cursorId) ? 1 : 0;
    if (status != 0) throw new java.sql.SQLException(cursorId + " failed", "23000", 1);
    written.add(cursorId);
  }
  @Override
  public int getStatus() { return status; }
  public void setParameters() throws java.sql.SQLException {}
  public void setParameters(byte[] parms) {}
  public QNRemoteSupplier getRemoteSupplier() { return new QNRemoteSupplier(); }
}
