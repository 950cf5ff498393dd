// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora.db.driver;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.sql.Connection;
import java.sql.SQLException;
import java.sql.Savepoint;
import java.util.ArrayList;
import java.util.List;
import java.util.regex.Pattern;

// The database of the run: one JDBC connection for every data store, its
// dialect ("sqlite" or "postgresql"), the dialect rewrites a statement
// passes before it runs, and the statuses a statement ends with.
public final class Connections {
  private Connections() {}

  public static Connection connection;
  public static String dialect = "sqlite";

  // The statuses (getStatus()): 0 the statement went through.
  public static final int OK = 0;
  public static final int NO_ROW = 101;
  public static final int DUPLICATE = 102;
  public static final int LOCKED = 103;
  public static final int NOT_FOUND = 105;
  public static final int EXISTS = 106;
  public static final int BAD_FOREIGN_KEY = 500;
  public static final int OTHER = 999;

  // The status of a database error; OTHER when none fits.
  public static int status(SQLException e) {
    String state = e.getSQLState() == null ? "" : e.getSQLState();
    String m = String.valueOf(e.getMessage()).toLowerCase(java.util.Locale.ROOT);
    if (state.equals("23505") || m.contains("unique constraint failed") || m.contains("primary key must be unique")
        || m.contains("sqlite_constraint_primarykey") || m.contains("sqlite_constraint_unique")) {
      return DUPLICATE;
    }
    if (state.equals("23503") || m.contains("foreign key constraint failed")) return BAD_FOREIGN_KEY;
    if (state.equals("55P03") || state.equals("40P01") || m.contains("database is locked")
        || m.contains("sqlite_busy") || m.contains("sqlite_locked")) {
      return LOCKED;
    }
    if (state.equals("42P01") || state.equals("42704") || state.equals("42883") || state.equals("3F000") || m.contains("no such table")
        || m.contains("no such index") || m.contains("no such view")) {
      return NOT_FOUND;
    }
    if (state.equals("42P07") || state.equals("42710") || state.equals("42P06") || m.contains("already exists")) {
      return EXISTS;
    }
    return OTHER;
  }

  // The statuses a statement name tolerates: "FNF" object not found, "DAE"
  // object already exists, "ULCK" locked, joined by ";".
  public static boolean tolerates(String names, int status) {
    if (names == null) return false;
    for (String n : names.split(";")) {
      String t = n.trim().toUpperCase(java.util.Locale.ROOT);
      if ((t.equals("FNF") && status == NOT_FOUND) || (t.equals("DAE") && status == EXISTS)
          || (t.equals("ULCK") && status == LOCKED)) {
        return true;
      }
    }
    return false;
  }

  // A savepoint before a statement whose error the program survives: an
  // error inside a transaction otherwise spoils the whole transaction
  // (PostgreSQL). Null with autocommit on.
  static Savepoint savepoint() throws SQLException {
    return connection.getAutoCommit() ? null : connection.setSavepoint();
  }
  static void release(Savepoint s) throws SQLException {
    if (s != null) connection.releaseSavepoint(s);
  }
  static void undo(Savepoint s) throws SQLException {
    if (s != null) connection.rollback(s);
  }

  // --- dialect rewrites (tests/sql_check/dialect_rewrites.txt) -------------

  private record Rewrite(String dialect, Pattern pattern, String replacement) {}
  private static List<Rewrite> rewrites;

  // The rewrites file named by the system property qn.dialect.rewrites.
  private static List<Rewrite> rewrites() {
    if (rewrites != null) return rewrites;
    List<Rewrite> out = new ArrayList<>();
    String file = System.getProperty("qn.dialect.rewrites");
    try {
      for (String line : Files.readAllLines(Path.of(file), StandardCharsets.UTF_8)) {
        if (line.isEmpty() || line.startsWith("#")) continue;
        String[] f = line.split("\t", -1);
        if (f.length != 3) throw new IllegalStateException("dialect rewrite without three fields: " + line);
        out.add(new Rewrite(f[0], Pattern.compile(f[1], Pattern.CASE_INSENSITIVE), f[2]));
      }
    } catch (java.io.IOException | NullPointerException e) {
      throw new IllegalStateException("cannot read the dialect rewrites " + file, e);
    }
    rewrites = out;
    return out;
  }

  // The statement as the run's database takes it.
  public static String rewrite(String sql) {
    String r = sql;
    for (String which : new String[] {"all", dialect}) {
      for (Rewrite w : rewrites()) {
        if (w.dialect().equals(which)) r = outsideLiterals(r, w);
      }
    }
    return r;
  }

  private static String outsideLiterals(String sql, Rewrite w) {
    // A pattern that holds a quote reads the literals too (the whole
    // statement).
    if (w.pattern().pattern().indexOf('\'') >= 0) return replace(sql, w);
    StringBuilder out = new StringBuilder();
    StringBuilder part = new StringBuilder();
    boolean in = false;
    for (char c : sql.toCharArray()) {
      if (c == '\'') {
        out.append(in ? part : replace(part.toString(), w));
        part.setLength(0);
        out.append(c);
        in = !in;
        continue;
      }
      part.append(c);
    }
    out.append(in ? part : replace(part.toString(), w));
    return out.toString();
  }

  private static String replace(String s, Rewrite w) {
    return w.pattern().matcher(s).replaceAll(w.replacement());
  }
}
