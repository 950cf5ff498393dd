// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A holder of one short value passed by reference: what the callee sets, its
// caller reads back.
public class QNShort {
  private short value = 0;

  public QNShort() {}
  public QNShort(short value) { this.value = value; }
  public void setValue(short value) { this.value = value; }
  // The text of a command-line argument or an applet parameter; an empty
  // text is the empty value.
  public void setValue(String text) { value = text == null || text.isBlank() ? 0 : Short.parseShort(text.trim()); }
  public short getValue() { return value; }
}
