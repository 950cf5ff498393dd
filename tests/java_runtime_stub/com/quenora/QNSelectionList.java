// Test stand-in of the runtime library: compiled against by the generator's
// tests, never installed.
package com.quenora;

import java.util.ArrayList;
import java.util.List;

// A list of rows shown to the user, who picks one or none: a transaction's
// Select button lists its level's rows in one. The stand-in shows nothing:
// the row a run names beforehand is the one picked, and the last list is
// kept for the run to read.
public class QNSelectionList {
  // The row the next list picks, counted from 0; below 0: none picked.
  public static int answer = -1;
  // The last list shown.
  public static QNSelectionList last;

  public final String title;
  public final List<String> columns = new ArrayList<>();
  public final List<Object[]> rows = new ArrayList<>();
  private Object[] picked;

  public QNSelectionList(Object owner, String title) { this.title = title; }
  public void addColumn(String title) { columns.add(title); }
  public void addRow(Object[] values) { rows.add(values); }

  // The list shown; true when a row was picked.
  public boolean select() {
    last = this;
    picked = answer >= 0 && answer < rows.size() ? rows.get(answer) : null;
    return picked != null;
  }

  // A column of the picked row.
  public byte getByte(int column) { return ((Number) picked[column]).byteValue(); }
  public short getShort(int column) { return ((Number) picked[column]).shortValue(); }
  public int getInt(int column) { return ((Number) picked[column]).intValue(); }
  public long getLong(int column) { return ((Number) picked[column]).longValue(); }
  public double getDouble(int column) { return ((Number) picked[column]).doubleValue(); }
  public String getString(int column) { return (String) picked[column]; }
  public java.util.Date getDate(int column) { return (java.util.Date) picked[column]; }
  public boolean getBoolean(int column) { return (Boolean) picked[column]; }
}
