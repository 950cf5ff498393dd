// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

// The context a program and the programs it calls share: here also the
// programs running in it, newest last, for the dispatch of database errors
// to their error handler.
public class ModelContext {
  final java.util.List<Object> programs = new java.util.ArrayList<>();

  // The class loader of the program the context was made for: a program
  // named at run time is found through it.
  final ClassLoader loader;

  public ModelContext(Class<?> c) { loader = c == null ? null : c.getClassLoader(); }

  // The user's preferences of the client: the key that opens a prompt is F4.
  public static class ClientPreferences {
    public int getKEY_PROMPT() { return 115; }
  }
  private final ClientPreferences preferences = new ClientPreferences();
  public ClientPreferences getClientPreferences() { return preferences; }
}
