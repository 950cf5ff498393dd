// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import java.sql.CallableStatement;
import java.sql.SQLException;

// A stored-procedure call: parameters set, registered and read back by
// number; a NULL read back is the empty value.
public class QNCallableStatement extends QNPreparedStatement {
  private CallableStatement call() throws SQLException { return (CallableStatement) statement(); }

  public void registerOutParameter(int i, int sqlType) throws SQLException { call().registerOutParameter(i, sqlType); }
  // Numbers through the driver's own getters: a driver may refuse one that
  // does not match the type the parameter was registered with (a NUMERIC
  // read with getInt), as it does for the library. A NULL reads as 0.
  public byte getByte(int i) throws SQLException { return call().getByte(i); }
  public short getShort(int i) throws SQLException { return call().getShort(i); }
  public int getInt(int i) throws SQLException { return call().getInt(i); }
  public long getLong(int i) throws SQLException { return call().getLong(i); }
  public double getDouble(int i) throws SQLException { return call().getDouble(i); }
  public java.math.BigDecimal getBigDecimal(int i, int scale) throws SQLException {
    java.math.BigDecimal v = call().getBigDecimal(i);
    return (v == null ? java.math.BigDecimal.ZERO : v).setScale(scale, java.math.RoundingMode.HALF_UP);
  }
  public String getString(int i) throws SQLException { return rtrim(call().getString(i)); }
  public String getString(int i, int length) throws SQLException { return getString(i); }
  public String getLongVarchar(int i) throws SQLException { return getString(i); }
  public java.util.Date getQNDate(int i) throws SQLException { return QNResultSet.date(call().getString(i)); }
  public java.util.Date getQNDateTime(int i) throws SQLException { return QNResultSet.date(call().getString(i)); }
}
