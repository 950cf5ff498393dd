// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora.db.driver;

import java.sql.SQLException;

// A prepared statement: parameters set by number. The stand-in keeps the
// texts of the numbers and texts set, for a cursor's scripted rows.
public class QNPreparedStatement {
  public final java.util.TreeMap<Integer, String> values = new java.util.TreeMap<>();

  private static String number(double v) {
    return v == Math.rint(v) ? Long.toString((long) v) : Double.toString(v);
  }
  public void setByte(int i, byte v) throws SQLException { values.put(i, number(v)); }
  public void setShort(int i, short v) throws SQLException { values.put(i, number(v)); }
  public void setInt(int i, int v) throws SQLException { values.put(i, number(v)); }
  public void setLong(int i, long v) throws SQLException { values.put(i, Long.toString(v)); }
  public void setDouble(int i, double v) throws SQLException { values.put(i, number(v)); }
  public void setBigDecimal(int i, java.math.BigDecimal v) throws SQLException {}
  public void setString(int i, String v) throws SQLException { values.put(i, v); }
  public void setString(int i, String v, int length) throws SQLException { values.put(i, v); }
  public void setVarchar(int i, String v) throws SQLException { values.put(i, v); }
  public void setLongVarchar(int i, String v) throws SQLException {}
  public void setTimestamp(int i, java.sql.Timestamp v) throws SQLException {}
  public void setDate(int i, java.util.Date v) throws SQLException {}
  public void setDateTime(int i, java.util.Date v, boolean dateOnly) throws SQLException {}
}
