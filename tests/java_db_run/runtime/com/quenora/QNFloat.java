// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A holder of one float value passed by reference: what the callee sets, its
// caller reads back.
public class QNFloat {
  private float value = 0;

  public QNFloat() {}
  public QNFloat(float value) { this.value = value; }
  public void setValue(float value) { this.value = value; }
  // The text of a command-line argument or an applet parameter; an empty
  // text is the empty value.
  public void setValue(String text) { value = text == null || text.isBlank() ? 0 : Float.parseFloat(text.trim()); }
  public float getValue() { return value; }
}
