// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora.db.driver;

import java.sql.SQLException;

// A result set: columns read by number, from 1. A row a run scripts holds
// its columns' texts; without one every column is empty.
public class QNResultSet {
  private final String[] row;

  public QNResultSet() { row = new String[0]; }
  public QNResultSet(String[] row) { this.row = row; }
  private String column(int i) { return i >= 1 && i <= row.length ? row[i - 1] : null; }
  private double number(int i) { return column(i) == null ? 0 : Double.parseDouble(column(i)); }

  public byte getByte(int i) throws SQLException { return (byte) number(i); }
  public short getShort(int i) throws SQLException { return (short) number(i); }
  public int getInt(int i) throws SQLException { return (int) number(i); }
  public long getLong(int i) throws SQLException { return (long) number(i); }
  public double getDouble(int i) throws SQLException { return number(i); }
  public java.math.BigDecimal getBigDecimal(int i, int scale) throws SQLException { return null; }
  public String getString(int i) throws SQLException { return column(i) == null ? "" : column(i); }
  public String getString(int i, int length) throws SQLException { return getString(i); }
  public String getLongVarchar(int i) throws SQLException { return ""; }
  public java.sql.Timestamp getTimestamp(int i) throws SQLException { return null; }
  public java.util.Date getQNDate(int i) throws SQLException { return null; }
  public java.util.Date getQNDateTime(int i) throws SQLException { return null; }
}
