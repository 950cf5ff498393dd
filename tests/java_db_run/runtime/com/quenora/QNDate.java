// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A holder of one java.util.Date value passed by reference; empty, it holds
// the empty date.
public class QNDate {
  private java.util.Date value = QNutil.nullDate();

  public QNDate() {}
  public QNDate(java.util.Date value) { setValue(value); }
  public void setValue(java.util.Date value) { this.value = value == null ? QNutil.nullDate() : value; }
  // The text of a command-line argument or an applet parameter: yyyy-mm-dd,
  // an empty text the empty date.
  public void setValue(String text) {
    value = text == null || text.isBlank() ? QNutil.nullDate() : java.sql.Date.valueOf(text.trim());
  }
  public java.util.Date getValue() { return value; }
}
