// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.webpanels;

import com.quenora.ModelContext;
import com.quenora.QNutil;

// A main procedure called over HTTP. One instance answers every request,
// as a servlet does: serve() is the request, its parameters the request's
// in order, its answer the text written to the response.
public class QNWebProcedure {
  public QNWebProcedure() {}
  public QNWebProcedure(int remoteHandle, ModelContext context) {
    this.remoteHandle = remoteHandle;
    this.context = context;
  }

  protected ModelContext context;
  protected int remoteHandle;

  // The HTTP response the procedure answers through: it keeps the text.
  public static class Response {
    private java.io.StringWriter text = new java.io.StringWriter();
    private java.io.PrintWriter writer = new java.io.PrintWriter(text);
    public java.io.PrintWriter getWriter() throws java.io.IOException { return writer; }
    String answer() {
      writer.flush();
      return text.toString();
    }
  }
  protected Response res = new Response();

  protected void cleanup() {}

  // The request's parameters, read in order; past the last, "".
  private String[] parms = new String[0];
  private int next;
  public void initpars() { next = 0; }
  public String GetNextPar() { return next < parms.length ? parms[next++] : ""; }
  // A date parameter as yyyy-mm-dd, a date-time as yyyy-mm-dd hh:mm:ss; an
  // empty one is the empty date.
  public java.util.Date parseDateParm(String s) {
    if (s == null || s.isBlank()) return QNutil.nullDate();
    return java.sql.Date.valueOf(s.trim());
  }
  public java.util.Date parseDateTimeParm(String s) {
    if (s == null || s.isBlank()) return QNutil.nullDate();
    return java.sql.Timestamp.valueOf(s.trim());
  }

  // The context the application's configuration gives; the generated class
  // sets it.
  protected void initContext() {}
  // The web entry the generated class writes.
  public void webExecute() {}

  // One request: its context set up the first time, its parameters, a new
  // response; the answer is what the procedure wrote to the response. The
  // procedure's start values are its own business (initialize()).
  public String serve(String... parameters) {
    if (context == null) initContext();
    parms = parameters.clone();
    next = 0;
    res = new Response();
    webExecute();
    return res.answer();
  }
}
