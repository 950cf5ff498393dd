// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// The reorganisation's main class: it runs execute() of its subclass with
// the database handle, and keeps the reorganisation log.
public class QNReorganization {
  // The log's lines, in order.
  public static final java.util.List<String> log = new java.util.ArrayList<>();

  public QNReorganization() {}
  public QNReorganization(Class<?> configuration) {}

  public void executeReorg(String[] args) {
    init();
    execute();
  }
  public int getHandle() { return -1; }
  public String getPackageDir() { return ""; }
  public void init() {}
  public void execute() {}

  // Adds a line to the reorganisation log.
  public static void addMsg(String text) { log.add(text); }
}
