// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A holder of one boolean value passed by reference: what the callee sets, its
// caller reads back.
public class QNBoolean {
  private boolean value = false;

  public QNBoolean() {}
  public QNBoolean(boolean value) { this.value = value; }
  public void setValue(boolean value) { this.value = value; }
  // The text of a command-line argument or an applet parameter; an empty
  // text is the empty value.
  public void setValue(String text) { value = text == null || text.isBlank() ? false : Boolean.parseBoolean(text.trim()); }
  public boolean getValue() { return value; }
}
