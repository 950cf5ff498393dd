// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora.webpanels;

import com.quenora.ModelContext;
import java.util.Date;

public class QNWebPanel {
  public ModelContext context;
  public int remoteHandle;
  // Standard constants: Qnnewline char(4).
  public String QN_nl = "\r\n";
  // The request: its method and the page that sent it.
  public String CGI_RequestMethod = "";
  public String CGI_Referer = "";
  // The host (and port) the request was sent to.
  public String CGI_Host = "";
  // The page is written as a static file.
  public boolean isStatic;

  public QNWebPanel() {}
  public QNWebPanel(int remoteHandle, ModelContext context) {}

  // userid( char(1), int(9), int(9), char(254) : char(40)
  public String getUserId(String kind, ModelContext context, int remoteHandle, String dbms) {
    return "";
  }
  // formatLink( char(9) : char(9); the encoding of link parameters by type.
  public String formatLink(String target) { return target; }
  public String formatDateParm(Date d) { return ""; }
  public String formatDateTimeParm(Date d) { return ""; }
  public Date parseDateParm(String s) { return null; }
  public Date parseDateTimeParm(String s) { return null; }
  // staticdir( : char(40)
  public static String getStaticDir() { return ""; }
  public static String getDynURL() { return ""; }
  public static int isStaticGeneration() { return 0; }
  public static int isStaticCreated(String file) { return 0; }
  public static int isStaticOverwrite() { return 0; }
  public static int isExpandLinks() { return 0; }
  public static String prefixURL(String url) { return url; }
  public static String convertURL(String url) { return url; }
  public static void copyFiles() {}

  // The request cycle.
  public String cgiGet(String name) { return ""; }
  public String GetNextPar() { return ""; }
  public void initpars() {}
  public void redirect(String url) {}
  public void createFile(String name) {}
  public void addFileToCopy(String name) {}
  public String getHTMLColor(long colour) { return ""; }
  protected void flushBuffer() {}
  // The page writer: a text as it stands, a value escaped for the page.
  public void qnhtml_text(String html) {}
  public void qnhtml_send_web_value(Object value) {}
  // The inside of a quoted JavaScript string: every character but a letter,
  // a digit, a space and , . _ - as an escape, so that the text can stand
  // in a script block, in an attribute and in a javascript: address alike.
  public static String jsText(String text) {
    StringBuilder out = new StringBuilder();
    for (char c : (text == null ? "" : text).toCharArray()) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
          || c == ' ' || c == ',' || c == '.' || c == '_' || c == '-') {
        out.append(c);
      } else if (c < 0x100) {
        out.append(String.format("\\x%02X", (int) c));
      } else {
        out.append(String.format("\\u%04X", (int) c));
      }
    }
    return out.toString();
  }
  // The inside of a quoted CSS string (a font's name in a style attribute):
  // every character but a letter, a digit, a space and , . _ - as a hex
  // escape.
  public static String cssText(String text) {
    StringBuilder out = new StringBuilder();
    for (char c : (text == null ? "" : text).toCharArray()) {
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
          || c == ' ' || c == ',' || c == '.' || c == '_' || c == '-') {
        out.append(c);
      } else {
        out.append('\\').append(Integer.toHexString(c).toUpperCase()).append(' ');
      }
    }
    return out.toString();
  }
  // An address kept when it names a page of the application (a path on this
  // host, or an http or https address of the host the request was sent
  // to), else "" as if none was given.
  public String ownPageURL(String url) {
    String u = url == null ? "" : url.trim();
    for (char c : u.toCharArray()) {
      if (c < 0x21 || c == '\\' || c == '"' || c == '<' || c == '>' || c == '\'') return "";
    }
    int colon = u.indexOf(':');
    int slash = u.indexOf('/');
    int query = u.indexOf('?');
    if (u.startsWith("//")) return "";
    if (colon < 0 || (slash >= 0 && slash < colon) || (query >= 0 && query < colon)) return u;
    String scheme = u.substring(0, colon).toLowerCase();
    if (!scheme.equals("http") && !scheme.equals("https")) return "";
    if (!u.startsWith("//", colon + 1) || CGI_Host.isEmpty()) return "";
    int end = colon + 3;
    while (end < u.length() && "/?#".indexOf(u.charAt(end)) < 0) end++;
    return u.substring(colon + 3, end).equalsIgnoreCase(CGI_Host) ? u : "";
  }
  // N line breaks of the page.
  public void skipLines(int n) {}
  // An error message of the page, sent with it.
  public void qncgi_pusherror(String message) {}
}
