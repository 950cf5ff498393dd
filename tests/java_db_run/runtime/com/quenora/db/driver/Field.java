// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

// The description of one column of a table: what the runtime's generic
// statements of a data class (insert, update, delete, read by key) are
// built from.
public class Field {
  public final int index;
  public final String column;
  public final String type;
  public final int length;
  public final int decimals;
  public final boolean key;
  public final int attribute;

  public Field(int index, String column, String type, int length, int decimals, boolean key,
               int attribute) {
    this.index = index;
    this.column = column;
    this.type = type;
    this.length = length;
    this.decimals = decimals;
    this.key = key;
    this.attribute = attribute;
  }
}
