// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import java.sql.PreparedStatement;
import java.sql.SQLException;
import java.sql.Types;

// A prepared statement: parameters set by number, bound on the database's
// statement. Texts are bound without their trailing blanks (a CHAR column
// pads them back where the database does), an empty text as '' and not
// NULL; the empty date is bound as NULL. Dates go to SQLite as ISO texts
// (yyyy-mm-dd, yyyy-mm-dd hh:mm:ss; a time of midnight as the date alone),
// to PostgreSQL as dates and timestamps.
// values keeps the texts of what was set, for a run's log.
public class QNPreparedStatement {
  public final java.util.TreeMap<Integer, String> values = new java.util.TreeMap<>();
  protected PreparedStatement ps;

  // Prepares the statement text (after the dialect rewrites) on the run's
  // connection; the parameters set before it are dropped.
  void open(String sql, boolean call) throws SQLException {
    close();
    values.clear();
    String text = Connections.rewrite(sql);
    ps = call ? Connections.connection.prepareCall(text) : Connections.connection.prepareStatement(text);
  }
  void close() throws SQLException {
    if (ps != null) ps.close();
    ps = null;
  }
  PreparedStatement statement() throws SQLException {
    if (ps == null) throw new SQLException("statement set before it was prepared");
    return ps;
  }

  static String rtrim(String v) {
    if (v == null) return "";
    int n = v.length();
    while (n > 0 && v.charAt(n - 1) == ' ') n--;
    return v.substring(0, n);
  }

  public void setByte(int i, byte v) throws SQLException { setLong(i, v); }
  public void setShort(int i, short v) throws SQLException { setLong(i, v); }
  public void setInt(int i, int v) throws SQLException { setLong(i, v); }
  public void setLong(int i, long v) throws SQLException {
    values.put(i, Long.toString(v));
    statement().setLong(i, v);
  }
  public void setDouble(int i, double v) throws SQLException {
    values.put(i, Double.toString(v));
    if (Connections.dialect.equals("sqlite")) statement().setDouble(i, v);
    else statement().setBigDecimal(i, java.math.BigDecimal.valueOf(v));
  }
  public void setBigDecimal(int i, java.math.BigDecimal v) throws SQLException {
    values.put(i, String.valueOf(v));
    statement().setBigDecimal(i, v == null ? java.math.BigDecimal.ZERO : v);
  }
  public void setString(int i, String v) throws SQLException {
    values.put(i, rtrim(v));
    statement().setString(i, rtrim(v));
  }
  // A text of a column of that length: cut to it.
  public void setString(int i, String v, int length) throws SQLException {
    String t = rtrim(v);
    setString(i, length > 0 && t.length() > length ? t.substring(0, length) : t);
  }
  public void setVarchar(int i, String v) throws SQLException { setString(i, v); }
  public void setLongVarchar(int i, String v) throws SQLException { setString(i, v); }
  public void setTimestamp(int i, java.sql.Timestamp v) throws SQLException { setDateTime(i, v, false); }
  public void setDate(int i, java.util.Date v) throws SQLException { setDateTime(i, v, true); }
  public void setDateTime(int i, java.util.Date v, boolean dateOnly) throws SQLException {
    if (com.quenora.QNutil.isNull(v)) {
      values.put(i, "NULL");
      statement().setNull(i, dateOnly ? Types.DATE : Types.TIMESTAMP);
      return;
    }
    String text = new java.text.SimpleDateFormat(dateOnly ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss").format(v);
    // SQLite keeps the text as it is: midnight is written as the date
    // alone, which reads back as the same time and compares equal to a
    // date column's value.
    if (text.endsWith(" 00:00:00")) text = text.substring(0, 10);
    values.put(i, text);
    if (Connections.dialect.equals("sqlite")) statement().setString(i, text);
    else if (dateOnly) statement().setDate(i, java.sql.Date.valueOf(text));
    else statement().setTimestamp(i, new java.sql.Timestamp(v.getTime()));
  }
}
