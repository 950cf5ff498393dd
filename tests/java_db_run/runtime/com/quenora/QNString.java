// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A holder of one text passed by reference: what the callee sets, its
// caller reads back.
public class QNString {
  private String value = "";

  public QNString() {}
  public QNString(String value) { this.value = value; }
  public void setValue(String value) { this.value = value; }
  public String getValue() { return value; }
}
