// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import com.quenora.distributed.QNParameterPacker;
import com.quenora.distributed.QNParameterUnpacker;
import java.sql.SQLException;

// A stored-procedure call of a program: the packed parameters bound in
// order, the call run, its parameters packed back in order. An error goes
// to Application.QNLocalException; the parameters then come back as they
// went in.
public class QNJDBCProcedure implements com.quenora.distributed.IRemoteProcedureWrapper {
  protected boolean isCall;
  protected boolean readOnly;
  protected String dataSourceName;
  protected String cursorId;
  protected String sqlSentence;
  protected int remoteHandle;
  protected QNCallableStatement cstmt = new QNCallableStatement();
  protected QNParameterPacker qnp = new QNParameterPacker();
  protected QNParameterUnpacker qnu = new QNParameterUnpacker();

  public QNJDBCProcedure(int remoteHandle) { this.remoteHandle = remoteHandle; }
  protected void registerOutParameters() throws SQLException {}
  protected void setParameters() throws SQLException {}
  protected void getParameters() throws SQLException {}
  public byte[] execute(byte[] parms) {
    qnp.reset();
    try {
      qnu.reset(parms);
      cstmt.open(sqlSentence, true);
      setParameters();
      registerOutParameters();
      java.sql.Savepoint sp = Connections.savepoint();
      try {
        cstmt.statement().execute();
        Connections.release(sp);
      } catch (SQLException e) {
        Connections.undo(sp);
        throw e;
      }
      getParameters();
      cstmt.close();
      return qnp.toByteArray();
    } catch (SQLException e) {
      com.quenora.Application.QNLocalException(null, remoteHandle, cursorId + ".execute", e);
      return parms;
    }
  }
}
