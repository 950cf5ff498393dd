// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

public class PrivateUtilities {
  public static void msg(String text) { QNutil.msg(text); }
  // A failure of a program reached through its remote entry goes back to
  // its caller, as the place's server reports it: never swallowed.
  public static void throwRemoteException(Throwable e) {
    if (e instanceof RuntimeException r) throw r;
    if (e instanceof Error r) throw r;
    throw new RuntimeException(e);
  }
  // encodeStaticParm( char(10) : char(10): a parameter in a static page's file name.
  public static String encodeStaticParm(String s) { return s; }
  // urlencode( char(10) : char(10)
  public static String encodeURL(String s) { return s; }
}
