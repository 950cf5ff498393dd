// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora;

public class ModelContext {
  public ModelContext(Class<?> c) {}

  // The user's preferences of the client: the key that opens a prompt is F4.
  public static class ClientPreferences {
    public int getKEY_PROMPT() { return 115; }
  }
  private final ClientPreferences preferences = new ClientPreferences();
  public ClientPreferences getClientPreferences() { return preferences; }
}
