// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import com.quenora.distributed.QNParameterPacker;
import com.quenora.distributed.QNParameterUnpacker;
import com.quenora.ModelContext;

// One row of a table: the generated data classes extend it. The computed
// columns of a read (counts, sums) are kept by position; one not read is 0.
public class DatabaseClass {
  protected ModelContext context;
  protected int remoteHandle;
  protected boolean readOnly;
  protected java.util.BitSet LoadedFields;
  protected QNDBSupplier localSupplier;
  protected QNParameterUnpacker paramUnpacker = new QNParameterUnpacker();
  private final java.util.Map<Integer, Double> formulas = new java.util.HashMap<>();

  public DatabaseClass() {}
  public DatabaseClass(ModelContext context, int remoteHandle, boolean readOnly) {
    this.context = context;
    this.remoteHandle = remoteHandle;
    this.readOnly = readOnly;
  }
  public boolean getReadOnly() { return readOnly; }
  public void clear() {}
  // Forgets what the last read loaded: the loaded columns, their values
  // (back to the empty values of clear()) and the formulas. A read that
  // then finds no row leaves the empty values, never the row before.
  public void unloadAll() {
    if (LoadedFields != null) LoadedFields.clear();
    clear();
    formulas.clear();
  }
  public void setFormula(int column, double value) { formulas.put(column, value); }
  public double getNumericFormula(int column) { return formulas.getOrDefault(column, 0.0); }
  public Field[] getFieldList() { return null; }
  public int getBaseTableId() { return 0; }
  public String getConnection() { return ""; }
  public String getBaseTable() { return ""; }
  public String getSupplierName() { return ""; }
  public QNDBSupplier getLocalSupplier() { return localSupplier; }
  public void loadFromByteArray(byte[] parms) {}
  public void writeParameter(QNParameterPacker packer, int pos) {}
}
