// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// A procedure or report: runs in the context it is given; a program it
// calls gets the same context. The program runs its own Start and Exit
// events; ending it ends nothing else (the application's end is its
// caller's business).
public class QNProcedure {
  public ModelContext context;
  public int remoteHandle;
  // Standard constants: Qnnewline char(4).
  public String QN_nl = "\r\n";

  protected QNProcedure() {}
  public QNProcedure(int remoteHandle, ModelContext context, String location) {
    this.remoteHandle = remoteHandle;
    this.context = context;
    if (context != null) context.programs.add(this);
  }

  protected void cleanup() {}
  // The end of the program: it leaves the context's list of running
  // programs. Uncommitted work stays as it is.
  public void exitApplication() {
    if (context != null) context.programs.remove(this);
  }
  public boolean isRemoteProcedure() { return false; }
  // The program as the owner of its messages; the status bar's text.
  public Object me() { return this; }
  public void msgStatus(String text) {}
}
