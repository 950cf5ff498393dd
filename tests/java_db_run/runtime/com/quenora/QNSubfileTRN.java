// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

import com.quenora.distributed.*;
import com.quenora.uifactory.*;

// The subfile of a transaction's form: Count is the number of its lines.
// A line the program adds while it loads the subfile (between startLoad
// and endLoad) was read from the table and is marked loaded; one added
// outside a load is a line the user typed in.
public class QNSubfileTRN extends QNSubfile {
  public int Count;
  private boolean loading;

  public QNSubfileTRN(QNLoadProducer load, QNSubfileFlow flow, boolean loadAll,
                      QNColumnDefinition[] columns, int visibleRows, int titleHeight, QNPanel panel,
                      int x, int y, int w, int h, int rowHeight) {
    super(load, flow, loadAll, columns, visibleRows, titleHeight, panel, x, y, w, h, rowHeight);
  }

  // A transaction's subfile: the transaction loads it, no load producer.
  public QNSubfileTRN(QNSubfileFlow flow, QNColumnDefinition[] columns, int visibleRows,
                      int titleHeight, QNPanel panel, int x, int y, int w, int h, int rowHeight) {
    super(null, flow, false, columns, visibleRows, titleHeight, panel, x, y, w, h, rowHeight);
  }

  @Override
  public void startLoad() {
    super.startLoad();
    Count = 0;
    loading = true;
  }
  @Override
  public void endLoad() {
    super.endLoad();
    loading = false;
  }
  @Override
  public void addElement(QNSubfileElement element) {
    element.setLoaded(loading ? 1 : 0);
    super.addElement(element);
    Count++;
  }

  public void readData(QNParameterUnpacker qnu) { Count = qnu.readInt(); }
  public void writeData(QNParameterPacker qnp) { qnp.writeInt(Count); }
}
