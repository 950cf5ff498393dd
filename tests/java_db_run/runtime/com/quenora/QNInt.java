// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A holder of one int value passed by reference: what the callee sets, its
// caller reads back.
public class QNInt {
  private int value = 0;

  public QNInt() {}
  public QNInt(int value) { this.value = value; }
  public void setValue(int value) { this.value = value; }
  // The text of a command-line argument or an applet parameter; an empty
  // text is the empty value.
  public void setValue(String text) { value = text == null || text.isBlank() ? 0 : Integer.parseInt(text.trim()); }
  public int getValue() { return value; }
}
