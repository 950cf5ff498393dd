// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

import com.quenora.db.driver.Connections;
import com.quenora.distributed.IRemoteProcedureWrapper;

// The running application: its configuration, location, main program and
// the database it reaches (one connection, Connections.connection, for
// every data store).
public class Application {
  public static String getSchema(ModelContext context, int remoteHandle, String dataSource) {
    return "";
  }

  // A database error no status of the statement covers. The newest running
  // program of the context whose error handler is set (its String field
  // QNCSERH names a method without parameters) handles it, after its fields
  // Qn_err and Qn_emsg (the standard variables Err and Errmsg, when it has
  // them) took the status and the database's message; without a
  // handler the program stops with a DatabaseError.
  public static void QNLocalException(ModelContext context, int remoteHandle, String where,
                                      java.sql.SQLException e) {
    if (context != null) {
      for (int i = context.programs.size() - 1; i >= 0; i--) {
        Object program = context.programs.get(i);
        String handler = stringField(program, "QNCSERH");
        if (handler == null || handler.isEmpty()) continue;
        setField(program, "Qn_err", Connections.status(e));
        setField(program, "Qn_emsg", String.valueOf(e.getMessage()));
        try {
          java.lang.reflect.Method m = findMethod(program.getClass(), handler);
          m.setAccessible(true);
          m.invoke(program);
          return;
        } catch (NoSuchMethodException x) {
          throw new DatabaseError(where + ": error handler " + handler + " not found", e);
        } catch (ReflectiveOperationException x) {
          throw new DatabaseError(where + ": error handler " + handler + " failed", x.getCause());
        }
      }
    }
    throw new DatabaseError(where + ": " + e.getMessage(), e);
  }

  // A database error that stops the program.
  public static final class DatabaseError extends RuntimeException {
    public DatabaseError(String message, Throwable cause) { super(message, cause); }
  }

  private static java.lang.reflect.Field field(Object o, String name) {
    for (Class<?> c = o.getClass(); c != null; c = c.getSuperclass()) {
      try {
        java.lang.reflect.Field f = c.getDeclaredField(name);
        f.setAccessible(true);
        return f;
      } catch (NoSuchFieldException e) {
        // the superclass may hold it
      }
    }
    return null;
  }
  private static String stringField(Object o, String name) {
    java.lang.reflect.Field f = field(o, name);
    try {
      return f != null && f.getType() == String.class ? (String) f.get(o) : null;
    } catch (IllegalAccessException e) {
      return null;
    }
  }
  private static void setField(Object o, String name, Object value) {
    java.lang.reflect.Field f = field(o, name);
    if (f == null) return;
    try {
      if (f.getType() == String.class) f.set(o, value.toString());
      else if (value instanceof Integer n) {
        Class<?> t = f.getType();
        if (t == int.class) f.setInt(o, n);
        else if (t == short.class) f.setShort(o, n.shortValue());
        else if (t == byte.class) f.setByte(o, n.byteValue());
        else if (t == long.class) f.setLong(o, n);
        else if (t == double.class) f.setDouble(o, n);
      }
    } catch (IllegalAccessException e) {
      // left as it is
    }
  }
  private static java.lang.reflect.Method findMethod(Class<?> c, String name) throws NoSuchMethodException {
    for (Class<?> k = c; k != null; k = k.getSuperclass()) {
      try {
        return k.getDeclaredMethod(name);
      } catch (NoSuchMethodException e) {
        // the superclass may declare it
      }
    }
    throw new NoSuchMethodException(name);
  }

  public static Object realMainProgram;
  public static Object mainApplet;

  public static void init(Class<?> configuration) {}
  // The configuration, without starting the application (a web panel's context).
  public static void init(Class<?> configuration, boolean start) {}
  // The menu bar of a panel that names none.
  public static QNMenuBar getDefaultMenuBar(Object program) { return null; }
  public static void setCurrentLocation(String location) {}
  public static void cleanup(ModelContext context, Object program, int remoteHandle) {}
  // A program on another place is reached here, in this process: its own
  // remote entry (execute(byte[])) takes the packed parameters, as the
  // place's server would hand them to it.
  public static IRemoteProcedureWrapper getRemoteProcedure(ModelContext context, int remoteHandle,
                                                          String program, String location) {
    try {
      ClassLoader loader = context != null && context.loader != null ? context.loader
                                                                     : Application.class.getClassLoader();
      Class<?> c = Class.forName(program.trim().toLowerCase(java.util.Locale.ROOT), true, loader);
      Object p = c.getConstructor(int.class).newInstance(remoteHandle);
      // A split transaction's client holds its server's entry from its
      // start; the runs drive the server's routines themselves and never
      // make the round trip through it.
      if (p instanceof QNServerTransaction) {
        return parms -> {
          throw new UnsupportedOperationException("the round trip to " + program + " is not run here");
        };
      }
      if (!(p instanceof IRemoteProcedureWrapper w)) {
        throw new IllegalStateException(program + " has no remote entry");
      }
      return w;
    } catch (ReflectiveOperationException e) {
      throw new IllegalStateException("cannot reach " + program + " at " + location, e);
    }
  }
  public static String getQNDBHost(ModelContext context, int remoteHandle) { return ""; }
  public static boolean isRemoteQNDB(ModelContext context, int remoteHandle) { return false; }
  // The database commands; the store is named by its DBMS or its name. With
  // autocommit on (a model that logs no transactions) both do nothing. The
  // last of them that ran: "commit", "rollback" or "" (a run reads it).
  public static String ended = "";
  public static void commit(ModelContext context, int remoteHandle, String store) {
    ended = "commit";
    try {
      if (!Connections.connection.getAutoCommit()) Connections.connection.commit();
    } catch (java.sql.SQLException e) {
      QNLocalException(context, remoteHandle, "commit", e);
    }
  }
  public static void rollback(ModelContext context, int remoteHandle, String store) {
    ended = "rollback";
    try {
      if (!Connections.connection.getAutoCommit()) Connections.connection.rollback();
    } catch (java.sql.SQLException e) {
      QNLocalException(context, remoteHandle, "rollback", e);
    }
  }
  // The prepared statements of every cursor, dropped before tables change:
  // statements here are prepared at each execution, so none is left.
  public static void dropPreparedCursors(ModelContext context, int remoteHandle) {}
}
