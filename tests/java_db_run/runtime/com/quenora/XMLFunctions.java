// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// The XML writer of a program. Only the start of a document is modelled:
// enough to see where the document goes.
public class XMLFunctions {
  private java.io.Writer writer;

  // xmlstart( char(254) : int(4): a document written to a file.
  public short xmlStart(String root) { return 0; }
  // The document written to the HTTP response: the XML declaration goes to
  // the writer the response gave, and 0 is answered; without a writer the
  // document cannot start and 1 is answered.
  public short xmlStartWeb(String root) {
    if (writer == null) return 1;
    try {
      writer.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
      return 0;
    } catch (java.io.IOException e) {
      return 1;
    }
  }
  public void setWriter(java.io.Writer writer) { this.writer = writer; }
}
