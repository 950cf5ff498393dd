// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import com.quenora.ModelContext;
import java.sql.SQLException;

// A statement run as it is, without a cursor; the fifth argument names the
// statuses it may end with and still go on ("FNF", "DAE", "ULCK", joined by
// ";"). A tolerated error is undone to a savepoint taken before the
// statement, so the transaction around it goes on; any other error goes to
// Application.QNLocalException. A statement the dialect rewrites empty
// (a lock the database has no form of) does nothing.
public class ExecuteDirectSQL {
  // The status of the last statement: 0, or one of Connections' statuses.
  public static int lastStatus;

  public static void execute(ModelContext context, int remoteHandle, String dataStore, String sql) {
    execute(context, remoteHandle, dataStore, sql, "");
  }
  public static void execute(ModelContext context, int remoteHandle, String dataStore, String sql,
                             String tolerated) {
    lastStatus = 0;
    String text = Connections.rewrite(sql).strip();
    if (text.endsWith(";")) text = text.substring(0, text.length() - 1);
    if (text.isBlank()) return;
    try {
      java.sql.Savepoint sp = Connections.savepoint();
      try (java.sql.Statement st = Connections.connection.createStatement()) {
        st.execute(text);
        Connections.release(sp);
      } catch (SQLException e) {
        Connections.undo(sp);
        lastStatus = Connections.status(e);
        if (!Connections.tolerates(tolerated, lastStatus)) throw e;
      }
    } catch (SQLException e) {
      com.quenora.Application.QNLocalException(context, remoteHandle, "ExecuteDirectSQL " + text, e);
    }
  }
}
