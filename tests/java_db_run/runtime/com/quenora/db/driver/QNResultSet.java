// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import java.sql.ResultSet;
import java.sql.SQLException;

// A result set: columns read by number, from 1. A NULL reads as the empty
// value of the type asked for (0, the empty text, the empty date); texts
// come back without their trailing blanks.
public class QNResultSet {
  private final String[] row;
  private final ResultSet rs;

  public QNResultSet() { this(new String[0]); }
  public QNResultSet(String[] row) {
    this.row = row;
    this.rs = null;
  }
  // The current row of a JDBC result set.
  public QNResultSet(ResultSet rs) {
    this.row = null;
    this.rs = rs;
  }

  private String text(int i) throws SQLException {
    if (rs != null) return rs.getString(i);
    return i >= 1 && i <= row.length ? row[i - 1] : null;
  }
  private java.math.BigDecimal number(int i) throws SQLException {
    String t = text(i);
    return t == null || t.isBlank() ? java.math.BigDecimal.ZERO : new java.math.BigDecimal(t.trim());
  }
  // A date or date-time read as its ISO text; NULL, blank or unreadable the
  // empty date.
  static java.util.Date date(String t) {
    if (t == null || t.isBlank()) return com.quenora.QNutil.nullDate();
    String s = t.trim();
    try {
      if (s.length() <= 10) return java.sql.Date.valueOf(s);
      return java.sql.Timestamp.valueOf(s.replace('T', ' '));
    } catch (IllegalArgumentException e) {
      return com.quenora.QNutil.nullDate();
    }
  }

  public byte getByte(int i) throws SQLException { return number(i).byteValue(); }
  public short getShort(int i) throws SQLException { return number(i).shortValue(); }
  public int getInt(int i) throws SQLException { return number(i).intValue(); }
  public long getLong(int i) throws SQLException { return number(i).longValue(); }
  public double getDouble(int i) throws SQLException { return number(i).doubleValue(); }
  public java.math.BigDecimal getBigDecimal(int i, int scale) throws SQLException {
    return number(i).setScale(scale, java.math.RoundingMode.HALF_UP);
  }
  public String getString(int i) throws SQLException { return QNPreparedStatement.rtrim(text(i)); }
  public String getString(int i, int length) throws SQLException { return getString(i); }
  public String getLongVarchar(int i) throws SQLException { return getString(i); }
  public java.sql.Timestamp getTimestamp(int i) throws SQLException {
    java.util.Date d = date(text(i));
    return new java.sql.Timestamp(d.getTime());
  }
  public java.util.Date getQNDate(int i) throws SQLException { return date(text(i)); }
  public java.util.Date getQNDateTime(int i) throws SQLException { return date(text(i)); }
}
