// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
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
