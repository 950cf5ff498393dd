// The runs of generated programs on a real database (README.md): every run
// file given, on SQLite or PostgreSQL 15, through the runtime of runtime/.
//   java DbRun cluster-start DIR      a PostgreSQL cluster in DIR on a free port (DIR/port)
//   java DbRun cluster-stop DIR       stops it and removes DIR
//   java DbRun sqlite|postgresql ROOT WORK RUNFILE...
// ROOT is the source tree the run files' paths start from; WORK a folder of
// the build tree for the compiled classes. The system property qn.pg.dir
// names the cluster's folder (its port file), qn.dialect.rewrites the
// dialect rewrites. Exit status 0 when every case
// gives its rows, 1 otherwise; the output names each failing case. A
// transaction's form is driven by TransactionForm (tests/java_ui_run).
import com.quenora.db.driver.Connections;
import java.io.File;
import java.io.IOException;
import java.lang.reflect.Constructor;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.sql.Connection;
import java.sql.DriverManager;
import java.sql.ResultSet;
import java.sql.ResultSetMetaData;
import java.sql.SQLException;
import java.sql.Statement;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Locale;
import java.util.stream.Stream;
import javax.tools.JavaCompiler;
import javax.tools.StandardJavaFileManager;
import javax.tools.ToolProvider;

public final class DbRun {
  private DbRun() {}

  // One run file.
  static final class Case {
    String name;
    Path file;
    final List<String> sources = new ArrayList<>();
    final List<String[]> tables = new ArrayList<>();
    final List<String[]> setup = new ArrayList<>();  // {dialect or "all", statement}
    boolean commitAtEnd;
    String only;
    final List<Run> runs = new ArrayList<>();
    final List<Query> queries = new ArrayList<>();
    final java.util.Map<String, String> knownFailing = new java.util.HashMap<>();
    boolean otherUser;  // a second connection runs statements (other lines)
  }
  static final class Run {
    String program;
    final List<String> args = new ArrayList<>();
    final List<String[]> outs = new ArrayList<>();  // {position, value}
    String[] dbclass;  // {table, operation, values}: a data class's statement, not a program
    String fields;  // the values a read loaded, joined by "|"
    String status;  // the status the statement ended with
    String log;  // the reorganisation log's new lines, joined by "|"; null: not checked
    String messages;  // the messages shown, joined by "|"; null: not checked
    String printed;  // the texts a report drew, joined by "|"; null: not checked
    String stops;  // the program stops with an error whose text holds this; null: it ends
    String[] form;  // the words of a transaction form's statement (form, press, line, holds)
    String[] other;  // {dialect or "all", statement}: the other user's statement
    int cancelAtPage;  // the page at whose start the user cancels a report (0: never)
    boolean levels;  // a golden case's level body framed as a class: args NAME=VALUE, outs by field name
    boolean http;  // an HTTP procedure's request: args the request's parameters
    String answer;  // the text an HTTP procedure wrote to the response; null: not checked
    String exits;  // the program ends the process with this status on purpose; null: it returns
  }
  static final class Query {
    String sql;
    final List<String> rows = new ArrayList<>();
  }

  public static void main(String[] args) throws Exception {
    if (args.length == 2 && args[0].equals("cluster-start")) {
      System.exit(Cluster.start(Path.of(args[1])));
    }
    if (args.length == 2 && args[0].equals("cluster-stop")) {
      System.exit(Cluster.stop(Path.of(args[1])));
    }
    if (args.length < 4 || !(args[0].equals("sqlite") || args[0].equals("postgresql"))) {
      System.err.println("usage: DbRun sqlite|postgresql ROOT WORK RUNFILE... | cluster-start DIR | cluster-stop DIR");
      System.exit(2);
    }
    String dialect = args[0];
    Path root = Path.of(args[1]);
    Path work = Path.of(args[2]);
    String driver = dialect.equals("sqlite") ? "org.sqlite.JDBC" : "org.postgresql.Driver";
    try {
      Class.forName(driver);
    } catch (ClassNotFoundException e) {
      System.err.println("no JDBC driver " + driver + ": install the Debian package "
          + (dialect.equals("sqlite") ? "libxerial-sqlite-jdbc-java (/usr/share/java/sqlite-jdbc.jar)"
                                      : "libpostgresql-jdbc-java (/usr/share/java/postgresql.jar)"));
      System.exit(1);
    }
    Connections.dialect = dialect;
    remove(work);
    Files.createDirectories(work);
    int failed = 0, passed = 0, known = 0, skipped = 0;
    List<String> failures = new ArrayList<>();
    for (int i = 3; i < args.length; i++) {
      Case c = parse(Path.of(args[i]));
      if (c.only != null && !c.only.equals(dialect)) {
        skipped++;
        continue;
      }
      String reason = c.knownFailing.containsKey(dialect) ? c.knownFailing.get(dialect) : c.knownFailing.get("all");
      List<String> problems = new ArrayList<>();
      try {
        runCase(c, dialect, root, work.resolve(c.name), problems);
      } catch (Throwable t) {
        problems.add("run stopped: " + describe(t));
      }
      if (reason != null) {
        if (problems.isEmpty()) {
          failed++;
          failures.add(c.name + ": passes now; remove its known-failing line (" + reason + ")");
        } else {
          known++;
          System.out.println("KNOWN FAILING " + c.name + ": " + reason);
          for (String p : problems) System.out.println("    " + p);
        }
      } else if (problems.isEmpty()) {
        passed++;
        System.out.println("ok " + c.name);
      } else {
        failed++;
        failures.add(c.name + ":\n    " + String.join("\n    ", problems));
      }
    }
    for (String f : failures) System.out.println("FAILED " + f);
    System.out.println(dialect + ": " + passed + " passed, " + failed + " failed, " + known + " known failing, "
        + skipped + " for another database");
    remove(work);
    System.exit(failed == 0 ? 0 : 1);
  }

  static String describe(Throwable t) {
    StringBuilder b = new StringBuilder(t.toString());
    for (Throwable c = t.getCause(); c != null && c != t; c = c.getCause()) b.append(" <- ").append(c);
    if (t instanceof java.lang.reflect.InvocationTargetException && t.getCause() != null) {
      b = new StringBuilder(describe(t.getCause()));
    }
    return b.toString();
  }

  // --- run files ------------------------------------------------------------

  static Case parse(Path file) throws IOException {
    Case c = new Case();
    c.file = file;
    c.name = file.getParent().getFileName().toString();
    Run run = null;
    Query query = null;
    int n = 0;
    for (String raw : Files.readAllLines(file, StandardCharsets.UTF_8)) {
      n++;
      String line = raw.strip();
      if (line.isEmpty() || line.startsWith("#")) continue;
      int sp = line.indexOf(' ');
      String word = sp < 0 ? line : line.substring(0, sp);
      String rest = sp < 0 ? "" : line.substring(sp + 1).strip();
      switch (word) {
        case "case" -> c.name = rest;
        case "sources" -> c.sources.add(rest);
        case "table" -> c.tables.add(rest.split("\\s+"));
        case "sql" -> c.setup.add(new String[] {"all", rest});
        case "sql.sqlite" -> c.setup.add(new String[] {"sqlite", rest});
        case "sql.postgresql" -> c.setup.add(new String[] {"postgresql", rest});
        case "commit-at-end" -> c.commitAtEnd = true;
        case "only" -> c.only = rest;
        case "known-failing" -> {
          int s = rest.indexOf(' ');
          c.knownFailing.put(s < 0 ? rest : rest.substring(0, s), s < 0 ? "" : rest.substring(s + 1).strip());
        }
        case "run", "http" -> {
          run = new Run();
          String[] f = rest.split("\\s+");
          run.program = f[0];
          run.http = word.equals("http");
          for (int i = 1; i < f.length; i++) run.args.add(f[i]);
          c.runs.add(run);
        }
        case "answer" -> {
          if (run == null || !run.http) throw new IOException(file + ":" + n + ": answer without http");
          run.answer = rest;
        }
        case "exits" -> {
          if (run == null || run.program == null) throw new IOException(file + ":" + n + ": exits without run");
          run.exits = rest;
        }
        case "levels" -> {
          run = new Run();
          String[] f = rest.split("\\s+");
          run.program = f[0];
          run.levels = true;
          for (int i = 1; i < f.length; i++) run.args.add(f[i]);
          c.runs.add(run);
        }
        case "out" -> {
          if (run == null) throw new IOException(file + ":" + n + ": out before run");
          int s = rest.indexOf(' ');
          run.outs.add(new String[] {s < 0 ? rest : rest.substring(0, s), s < 0 ? "" : rest.substring(s + 1)});
        }
        case "dbclass" -> {
          run = new Run();
          String[] f = rest.split("\\s+", 3);
          run.dbclass = new String[] {f[0], f[1], f.length > 2 ? f[2] : ""};
          c.runs.add(run);
        }
        case "fields" -> {
          if (run == null || run.dbclass == null) throw new IOException(file + ":" + n + ": fields without dbclass");
          run.fields = rest;
        }
        case "status" -> {
          if (run == null || run.dbclass == null) throw new IOException(file + ":" + n + ": status without dbclass");
          run.status = rest;
        }
        case "log" -> {
          if (run == null) throw new IOException(file + ":" + n + ": log before run");
          run.log = rest;
        }
        case "cancel-at-page" -> {
          if (run == null) throw new IOException(file + ":" + n + ": cancel-at-page before run");
          run.cancelAtPage = Integer.parseInt(rest);
        }
        case "messages" -> {
          if (run == null) throw new IOException(file + ":" + n + ": messages before run");
          run.messages = rest;
        }
        case "printed" -> {
          if (run == null) throw new IOException(file + ":" + n + ": printed before run");
          run.printed = rest;
        }
        case "stops" -> {
          if (run == null || run.program == null) throw new IOException(file + ":" + n + ": stops without run");
          run.stops = rest;
        }
        case "form", "press", "line", "holds", "commit" -> {
          run = new Run();
          run.form = line.split("\\s+");
          c.runs.add(run);
        }
        case "other", "other.sqlite", "other.postgresql" -> {
          run = new Run();
          run.other = new String[] {word.equals("other") ? "all" : word.substring(6), rest};
          c.otherUser = true;
          c.runs.add(run);
        }
        case "query" -> {
          query = new Query();
          query.sql = rest;
          c.queries.add(query);
        }
        case "row" -> {
          if (query == null) throw new IOException(file + ":" + n + ": row before query");
          query.rows.add(rest);
        }
        default -> throw new IOException(file + ":" + n + ": unknown line: " + line);
      }
    }
    return c;
  }

  // --- one case -------------------------------------------------------------

  static void runCase(Case c, String dialect, Path root, Path work, List<String> problems) throws Exception {
    Files.createDirectories(work);
    ClassLoader loader = compile(c, root, work);
    if (loader == null) {
      problems.add("the case's classes do not compile (messages above)");
      return;
    }
    Session session = new Session(c, dialect, work, loader, problems);
    try (Connection conn = connect(c, dialect, work)) {
      Connections.connection = conn;
      conn.setAutoCommit(true);
      try (Statement st = conn.createStatement()) {
        for (String[] s : c.setup) {
          if (s[0].equals("all") || s[0].equals(dialect)) st.execute(s[1]);
        }
      }
      conn.setAutoCommit(false);
      com.quenora.QNReorganization.log.clear();
      served.clear();
      try {
        for (Run r : c.runs) {
          if (r.form != null) session.form(r.form);
          else if (r.other != null) session.other(r.other);
          else run(r, loader, problems);
        }
      } finally {
        session.close();
      }
      // What the programs left uncommitted is lost, as when the
      // application ends without committing; in a model that logs no
      // transactions it stands.
      if (c.commitAtEnd) conn.commit();
      else conn.rollback();
      conn.setAutoCommit(true);
      for (Query q : c.queries) check(conn, q, problems);
    } finally {
      Connections.connection = null;
      if (dialect.equals("postgresql")) dropDatabase(c, work);
    }
  }

  // --- transactions' forms and the other user ---------------------------------

  // What the runtime keeps of a button's work: the messages shown, joined
  // by "|", and the last database command (commit or rollback). The rows
  // it wrote are the queries'.
  static final TransactionForm.Recorder RECORDER = new TransactionForm.Recorder() {
    public boolean prepare(String key, String value) { return false; }
    public void clear() {
      com.quenora.QNutil.messages.clear();
      com.quenora.Application.ended = "";
    }
    public java.util.Map<String, String> seen() {
      java.util.Map<String, String> seen = new java.util.LinkedHashMap<>();
      seen.put("msg", TransactionForm.orNone(String.join("|", com.quenora.QNutil.messages)));
      seen.put("end", TransactionForm.orNone(com.quenora.Application.ended));
      return seen;
    }
  };

  // The form a case drives on the run's connection (user A), and the
  // second connection of the same database (user B), opened at its first
  // statement.
  static final class Session {
    final Case c;
    final String dialect;
    final Path work;
    final ClassLoader loader;
    final Check check;
    TransactionForm form;
    Connection other;

    Session(Case c, String dialect, Path work, ClassLoader loader, List<String> problems) {
      this.c = c;
      this.dialect = dialect;
      this.work = work;
      this.loader = loader;
      this.check = new Check(c.name, problems);
    }

    void form(String[] w) throws Exception {
      if (w[0].equals("commit")) {
        Connections.connection.commit();
        return;
      }
      if (w[0].equals("form")) {
        form = TransactionForm.open(Class.forName(w[1], true, loader), check);
        return;
      }
      if (form == null) {
        check.fail(String.join(" ", w) + ": no form");
        return;
      }
      switch (w[0]) {
        case "press" -> form.press(w, RECORDER);
        case "line" -> form.line(w, loader);
        default -> form.holds(w, 1, "the statements before");
      }
    }

    // begin, commit and rollback end or open the other user's transaction;
    // any other statement runs in it, or committed at once outside one.
    void other(String[] s) throws Exception {
      if (!s[0].equals("all") && !s[0].equals(dialect)) return;
      if (other == null) {
        other = connectAgain(c, dialect, work);
        other.setAutoCommit(true);
      }
      switch (s[1].toLowerCase(Locale.ROOT)) {
        case "begin" -> other.setAutoCommit(false);
        case "commit", "rollback" -> {
          if (s[1].equalsIgnoreCase("commit")) other.commit();
          else other.rollback();
          other.setAutoCommit(true);
        }
        default -> {
          try (Statement st = other.createStatement()) {
            st.execute(s[1]);
          }
        }
      }
    }

    void close() throws SQLException {
      if (other == null) return;
      if (!other.getAutoCommit()) other.rollback();
      other.close();
    }
  }

  static Object holder(String arg) throws Exception {
    int colon = arg.indexOf(':');
    String type = colon < 0 ? arg : arg.substring(0, colon);
    String text = colon < 0 ? "" : arg.substring(colon + 1);
    // An array parameter passes as the array itself: its elements by commas.
    if (type.equals("ints") || type.equals("shorts")) {
      String[] e = text.isEmpty() ? new String[0] : text.split(",", -1);
      if (type.equals("ints")) return java.util.Arrays.stream(e).mapToInt(Integer::parseInt).toArray();
      short[] a = new short[e.length];
      for (int i = 0; i < e.length; i++) a[i] = Short.parseShort(e[i]);
      return a;
    }
    String cls = switch (type) {
      case "int" -> "QNInt";
      case "long" -> "QNLong";
      case "short" -> "QNShort";
      case "byte" -> "QNByte";
      case "double" -> "QNDouble";
      case "bool" -> "QNBoolean";
      case "str" -> "QNString";
      case "date" -> "QNDate";
      default -> throw new IllegalArgumentException("unknown parameter type " + type);
    };
    Object h = Class.forName("com.quenora." + cls).getConstructor().newInstance();
    if (type.equals("str")) h.getClass().getMethod("setValue", String.class).invoke(h, text);
    else h.getClass().getMethod("setValue", String.class).invoke(h, text);
    return h;
  }

  static String holderText(Object h) throws Exception {
    if (h instanceof int[] a) return java.util.Arrays.stream(a).mapToObj(String::valueOf).collect(java.util.stream.Collectors.joining(","));
    if (h instanceof short[] a) {
      StringBuilder b = new StringBuilder();
      for (short v : a) b.append(b.length() == 0 ? "" : ",").append(v);
      return b.toString();
    }
    Object v = h.getClass().getMethod("getValue").invoke(h);
    if (v instanceof java.util.Date d) {
      return com.quenora.QNutil.isNull(d) ? "" : new java.text.SimpleDateFormat("yyyy-MM-dd").format(d);
    }
    if (v instanceof Double d) return number(d.toString());
    return String.valueOf(v);
  }

  static void run(Run r, ClassLoader loader, List<String> problems) throws Exception {
    if (r.dbclass != null) {
      TableAccess.run(r, loader, problems);
      return;
    }
    if (r.levels) {
      runLevels(r, loader, problems);
      return;
    }
    Class<?> cls = Class.forName(r.program, true, loader);
    Object program;
    Object[] holders;
    Method execute = null;
    if (r.http) {
      // One instance answers every request of the case, made as a servlet
      // container makes it (without parameters); a request passes its
      // parameters as texts.
      program = served.get(cls);
      if (program == null) served.put(cls, program = cls.getConstructor().newInstance());
      holders = new Object[] {r.args.toArray(new String[0])};
      execute = com.quenora.webpanels.QNWebProcedure.class.getMethod("serve", String[].class);
    } else {
      // A class that runs only on its own (the stored procedures' creation)
      // makes its context itself.
      boolean own = java.util.Arrays.stream(cls.getConstructors())
          .noneMatch(k -> k.getParameterCount() == 2 && k.getParameterTypes()[1] == com.quenora.ModelContext.class);
      program = own ? cls.getConstructor(int.class).newInstance(-1)
                    : cls.getConstructor(int.class, com.quenora.ModelContext.class).newInstance(-1, new com.quenora.ModelContext(cls));
      holders = new Object[r.args.size()];
      for (int i = 0; i < holders.length; i++) holders[i] = holder(r.args.get(i));
      for (Method m : cls.getMethods()) {
        if (m.getName().equals("execute") && m.getParameterCount() == holders.length) execute = m;
      }
    }
    if (execute == null) {
      problems.add(r.program + ": no execute of " + holders.length + " parameters");
      return;
    }
    com.quenora.QNutil.messages.clear();
    com.quenora.reports.QNPrinter.printed.clear();
    com.quenora.QNReorganization.log.clear();
    com.quenora.db.driver.QNDBForwardSupplier.open.clear();
    com.quenora.reports.QNPrinter.cancelAtPage = r.cancelAtPage;
    Object answered = null;
    final Object made = program;
    final Object[] passed = holders;
    final Method entry = execute;
    try {
      if (r.exits != null) {
        String status = String.valueOf(Exits.run(() -> entry.invoke(made, passed)));
        if (!status.equals(r.exits)) problems.add(r.program + ": exit status " + show(status) + ", expected " + show(r.exits));
      } else {
        answered = execute.invoke(program, holders);
      }
      if (r.stops != null) problems.add(r.program + " ended; expected to stop: " + show(r.stops));
    } catch (java.lang.reflect.InvocationTargetException e) {
      String why = describe(e.getCause());
      if (r.stops == null || !why.contains(r.stops)) {
        problems.add(r.program + " stopped: " + why);
        return;
      }
    } finally {
      com.quenora.reports.QNPrinter.cancelAtPage = 0;
    }
    // A program that has ended holds no cursor open, however it ended.
    if (!com.quenora.db.driver.QNDBForwardSupplier.open.isEmpty()) {
      problems.add(r.program + ": left the cursors " + com.quenora.db.driver.QNDBForwardSupplier.open.values() + " open");
    }
    String shown = String.join("|", com.quenora.QNutil.messages);
    if (r.messages != null && !shown.equals(r.messages)) {
      problems.add(r.program + ": showed the messages " + show(shown) + ", expected " + show(r.messages));
    }
    if (r.answer != null && !String.valueOf(answered).equals(r.answer)) {
      problems.add(r.program + ": answered " + show(String.valueOf(answered)) + ", expected " + show(r.answer));
    }
    String drawn = String.join("|", com.quenora.reports.QNPrinter.printed);
    if (r.printed != null && !drawn.equals(r.printed)) {
      problems.add(r.program + ": printed " + show(drawn) + ", expected " + show(r.printed));
    }
    String logged = String.join("|", com.quenora.QNReorganization.log);
    if (r.log != null && !logged.equals(r.log)) {
      problems.add(r.program + ": logged " + show(logged) + ", expected " + show(r.log));
    }
    for (String[] o : r.outs) {
      boolean field = !o[0].matches("\\d+");
      String got = field ? fieldText(program, o[0]) : holderText(holders[Integer.parseInt(o[0]) - 1]);
      // "~TEXT": a database's message, whose wording differs between the
      // databases, holds TEXT (in any case).
      boolean fits = o[1].startsWith("~")
          ? got.toLowerCase(java.util.Locale.ROOT).contains(o[1].substring(1).toLowerCase(java.util.Locale.ROOT))
          : got.equals(o[1]);
      if (!fits) {
        problems.add(r.program + ": " + (field ? "field " : "parameter ") + o[0] + " is " + show(got) + ", expected "
            + show(o[1]));
      }
    }
  }

  // A golden case's level body, framed as a procedure class whose fields
  // are the variables the levels declared and whose levels() holds the
  // body: made as the program's initialisation makes what it declares (the
  // texts empty, the dates the empty date, each cursor and data object
  // new), the fields named set, the body run, and the fields named by the
  // out lines compared.
  static void runLevels(Run r, ClassLoader loader, List<String> problems) throws Exception {
    Class<?> cls = Class.forName(r.program, true, loader);
    Constructor<?> make = cls.getDeclaredConstructor();
    make.setAccessible(true);
    com.quenora.QNProcedure program = (com.quenora.QNProcedure) make.newInstance();
    program.context = new com.quenora.ModelContext(cls);
    program.remoteHandle = -1;
    for (java.lang.reflect.Field f : cls.getDeclaredFields()) {
      f.setAccessible(true);
      Class<?> t = f.getType();
      if (t.isPrimitive() || f.get(program) != null) continue;
      if (t == String.class) {
        f.set(program, "");
      } else if (t == java.util.Date.class) {
        f.set(program, com.quenora.QNutil.nullDate());
      } else {
        // A cursor takes the context and handle; a data object, read-write, too.
        Object made = null;
        for (Constructor<?> k : t.getDeclaredConstructors()) {
          Class<?>[] p = k.getParameterTypes();
          if (p.length < 2 || p[0] != com.quenora.ModelContext.class || p[1] != int.class) continue;
          k.setAccessible(true);
          if (p.length == 2) made = k.newInstance(program.context, -1);
          else if (p.length == 3 && p[2] == boolean.class) made = k.newInstance(program.context, -1, false);
        }
        if (made == null) throw new IllegalArgumentException(r.program + ": field " + f.getName() + " of " + t + " cannot be made");
        f.set(program, made);
      }
    }
    for (String a : r.args) {
      int eq = a.indexOf('=');
      java.lang.reflect.Field f = cls.getDeclaredField(a.substring(0, eq));
      f.setAccessible(true);
      String text = a.substring(eq + 1);
      Class<?> t = f.getType();
      if (t == int.class) f.setInt(program, Integer.parseInt(text));
      else if (t == long.class) f.setLong(program, Long.parseLong(text));
      else if (t == short.class) f.setShort(program, Short.parseShort(text));
      else if (t == double.class) f.setDouble(program, Double.parseDouble(text));
      else if (t == String.class) f.set(program, text);
      else if (t == java.util.Date.class) {
        Object date = holder("date:" + text);
        f.set(program, date.getClass().getMethod("getValue").invoke(date));
      } else throw new IllegalArgumentException(r.program + ": field " + f.getName() + " of type " + t + " cannot be set");
    }
    Method levels = cls.getDeclaredMethod("levels");
    levels.setAccessible(true);
    com.quenora.db.driver.QNDBForwardSupplier.open.clear();
    try {
      levels.invoke(program);
    } catch (java.lang.reflect.InvocationTargetException e) {
      problems.add(r.program + " stopped: " + describe(e.getCause()));
      return;
    }
    if (!com.quenora.db.driver.QNDBForwardSupplier.open.isEmpty()) {
      problems.add(r.program + ": left the cursors " + com.quenora.db.driver.QNDBForwardSupplier.open.values() + " open");
    }
    for (String[] o : r.outs) {
      String got = fieldText(program, o[0]);
      if (!got.equals(o[1])) problems.add(r.program + ": field " + o[0] + " is " + show(got) + ", expected " + show(o[1]));
    }
  }

  // A variable of a program after its run: the field of its class, written
  // as an out line writes a parameter.
  static String fieldText(Object program, String name) throws Exception {
    java.lang.reflect.Field f = program.getClass().getDeclaredField(name);
    f.setAccessible(true);
    Object v = f.get(program);
    if (v instanceof java.util.Date d) {
      return com.quenora.QNutil.isNull(d) ? "" : new java.text.SimpleDateFormat("yyyy-MM-dd").format(d);
    }
    if (v instanceof Double d) return number(d.toString());
    return String.valueOf(v);
  }

  static String show(String s) { return "\"" + s + "\""; }

  // The HTTP procedures of the case that have answered a request: one
  // instance each, as a servlet container keeps one.
  static final java.util.Map<Class<?>, Object> served = new java.util.HashMap<>();

  // A program that ends the process on purpose (System.exit, a program run
  // on its own): while it runs the exit is refused, which ends the run
  // there, and its status is answered (null when it returned instead).
  @SuppressWarnings("removal")
  static final class Exits extends SecurityManager {
    static final class Exit extends SecurityException {
      final int status;
      Exit(int status) {
        super("exit " + status);
        this.status = status;
      }
    }
    interface Body {
      void run() throws Exception;
    }
    @Override public void checkExit(int status) { throw new Exit(status); }
    @Override public void checkPermission(java.security.Permission p) {}
    @Override public void checkPermission(java.security.Permission p, Object context) {}
    static Integer run(Body body) throws Exception {
      SecurityManager before = System.getSecurityManager();
      System.setSecurityManager(new Exits());
      try {
        body.run();
        return null;
      } catch (java.lang.reflect.InvocationTargetException e) {
        if (e.getCause() instanceof Exit x) return x.status;
        throw e;
      } catch (Exit x) {
        return x.status;
      } finally {
        System.setSecurityManager(before);
      }
    }
  }

  // A value of a query as the run file writes it: NULL, a number without
  // trailing zeros, a text without trailing blanks.
  static String number(String t) {
    try {
      java.math.BigDecimal d = new java.math.BigDecimal(t.trim()).stripTrailingZeros();
      return d.toPlainString();
    } catch (NumberFormatException e) {
      return t;
    }
  }

  static void check(Connection conn, Query q, List<String> problems) throws SQLException {
    List<String> got = new ArrayList<>();
    try (Statement st = conn.createStatement(); ResultSet rs = st.executeQuery(q.sql)) {
      ResultSetMetaData md = rs.getMetaData();
      while (rs.next()) {
        List<String> cols = new ArrayList<>();
        for (int i = 1; i <= md.getColumnCount(); i++) {
          String v = rs.getString(i);
          int t = md.getColumnType(i);
          boolean numeric = t == java.sql.Types.NUMERIC || t == java.sql.Types.DECIMAL || t == java.sql.Types.INTEGER
              || t == java.sql.Types.BIGINT || t == java.sql.Types.SMALLINT || t == java.sql.Types.DOUBLE
              || t == java.sql.Types.REAL || t == java.sql.Types.FLOAT || t == java.sql.Types.TINYINT;
          cols.add(v == null ? "NULL" : numeric ? number(v) : v.replaceAll(" +$", ""));
        }
        got.add(String.join("|", cols));
      }
    }
    if (!got.equals(q.rows)) {
      StringBuilder b = new StringBuilder("query " + q.sql + "\n      expected:");
      for (String r : q.rows) b.append("\n        ").append(r);
      if (q.rows.isEmpty()) b.append(" no rows");
      b.append("\n      got:");
      for (String r : got) b.append("\n        ").append(r);
      if (got.isEmpty()) b.append(" no rows");
      problems.add(b.toString());
    }
  }

  // --- databases ------------------------------------------------------------

  // A statement waits for another transaction's lock at most this long,
  // then ends locked (status 103) instead of hanging.
  static final int LOCK_WAIT_MS = 1000;

  // SQLite keeps the database in memory, or in a file of the case's work
  // folder when a second connection (the other user) shares it.
  static Connection connect(Case c, String dialect, Path work) throws Exception {
    if (dialect.equals("sqlite")) return sqlite(c, work);
    String port = Files.readString(Cluster.portFile(work)).strip();
    String db = database(c);
    try (Connection admin = DriverManager.getConnection(url(port, "postgres"));
         Statement st = admin.createStatement()) {
      st.execute("DROP DATABASE IF EXISTS " + db);
      st.execute("CREATE DATABASE " + db);
    }
    return connectAgain(c, dialect, work);
  }

  // Another connection of the case's database.
  static Connection connectAgain(Case c, String dialect, Path work) throws Exception {
    if (dialect.equals("sqlite")) return sqlite(c, work);
    String port = Files.readString(Cluster.portFile(work)).strip();
    Connection conn = DriverManager.getConnection(url(port, database(c)));
    try (Statement st = conn.createStatement()) {
      st.execute("SET lock_timeout = " + LOCK_WAIT_MS);
    }
    return conn;
  }

  static Connection sqlite(Case c, Path work) throws SQLException {
    java.util.Properties p = new java.util.Properties();
    p.setProperty("foreign_keys", "true");
    p.setProperty("busy_timeout", Integer.toString(LOCK_WAIT_MS));
    return DriverManager.getConnection(c.otherUser ? "jdbc:sqlite:" + work.resolve("run.db") : "jdbc:sqlite::memory:", p);
  }

  static String database(Case c) {
    return "run_" + c.name.toLowerCase(Locale.ROOT).replaceAll("[^a-z0-9_]", "_");
  }

  static String url(String port, String db) {
    return "jdbc:postgresql://127.0.0.1:" + port + "/" + db + "?user=postgres&escapeSyntaxCallMode=callIfNoReturn";
  }

  static void dropDatabase(Case c, Path work) {
    try {
      String port = Files.readString(Cluster.portFile(work)).strip();
      try (Connection admin = DriverManager.getConnection(url(port, "postgres"));
           Statement st = admin.createStatement()) {
        st.execute("DROP DATABASE IF EXISTS " + database(c));
      }
    } catch (Exception e) {
      // the cluster's end removes it
    }
  }

  // --- classes --------------------------------------------------------------

  // The case's sources (files, or every .java and .jtm of a folder; a .jtm
  // under the name of the class it declares, without its package line) and
  // the data classes of its table lines, compiled into WORK/classes.
  static ClassLoader compile(Case c, Path root, Path work) throws IOException {
    Path src = work.resolve("src");
    Path out = work.resolve("classes");
    Files.createDirectories(src);
    Files.createDirectories(out);
    List<File> files = new ArrayList<>();
    for (String s : c.sources) {
      Path p = s.startsWith("@sample/") ? Path.of(System.getProperty("qn.sample.dir"), s.substring(8)) : root.resolve(s);
      List<Path> list;
      if (Files.isDirectory(p)) {
        try (Stream<Path> st = Files.list(p)) {
          list = st.filter(f -> f.toString().endsWith(".java") || f.toString().endsWith(".jtm")).sorted().toList();
        }
      } else {
        list = List.of(p);
      }
      for (Path f : list) files.add(copy(f, src).toFile());
    }
    for (String[] t : c.tables) {
      Path f = src.resolve("dbc" + t[0] + ".java");
      Files.writeString(f, dataClass(t), StandardCharsets.ISO_8859_1);
      files.add(f.toFile());
    }
    JavaCompiler compiler = ToolProvider.getSystemJavaCompiler();
    if (compiler == null) {
      System.err.println("no Java compiler: install the Debian package openjdk-17-jdk-headless");
      return null;
    }
    try (StandardJavaFileManager fm = compiler.getStandardFileManager(null, null, Charset.forName("windows-1252"))) {
      // A call the library marks for removal fails the case: it stops
      // compiling on the next release of the JDK.
      List<String> options = List.of("-Xlint:none", "-Xlint:removal", "-Werror", "-XDsuppressNotes", "-proc:none", "-encoding", "windows-1252", "-cp",
          System.getProperty("java.class.path"), "-d", out.toString());
      if (!compiler.getTask(null, fm, null, options, null, fm.getJavaFileObjectsFromFiles(files)).call()) return null;
    }
    return new URLClassLoader(new URL[] {out.toUri().toURL()}, DbRun.class.getClassLoader());
  }

  // A source in the default package, under its class's name (a '$' is part
  // of a name: dbcORD$2DLINE).
  static Path copy(Path source, Path src) throws IOException {
    String text = new String(Files.readAllBytes(source), StandardCharsets.ISO_8859_1);
    text = text.replaceFirst("(?m)^package [\\w.]+;", "");
    java.util.regex.Matcher m =
        java.util.regex.Pattern.compile("public\\s+(?:final\\s+)?(?:abstract\\s+)?class\\s+([\\w$]+)").matcher(text);
    String name = m.find() ? m.group(1) : source.getFileName().toString().replaceAll("\\.\\w+$", "");
    Path f = src.resolve(name + ".java");
    Files.writeString(f, text, StandardCharsets.ISO_8859_1);
    return f;
  }

  // The data class of a table line "NAME COLUMN:TYPE ...": a field, a getter
  // and a setter per column, named as the database classes name them
  // (getCustid for CUSTID).
  static String dataClass(String[] t) {
    StringBuilder b = new StringBuilder();
    b.append("import com.quenora.ModelContext;\n");
    b.append("public class dbc").append(t[0]).append(" extends com.quenora.db.driver.DatabaseClass {\n");
    b.append("  public dbc").append(t[0]).append("(ModelContext context, int remoteHandle, boolean readOnly) {\n");
    b.append("    super(context, remoteHandle, readOnly);\n    clear();\n");
    b.append("    LoadedFields = new java.util.BitSet(").append(t.length - 1).append(");\n  }\n");
    b.append("  public static String getDataSourceName() { return \"DEFAULT\"; }\n");
    StringBuilder clear = new StringBuilder("  public void clear() {\n");
    for (int i = 1; i < t.length; i++) {
      String[] f = t[i].split(":");
      String col = f[0].toUpperCase(Locale.ROOT);
      String acc = col.substring(0, 1) + col.substring(1).toLowerCase(Locale.ROOT);
      String type = switch (f[1]) {
        case "int" -> "int";
        case "long" -> "long";
        case "short" -> "short";
        case "byte" -> "byte";
        case "double" -> "double";
        case "char" -> "String";
        case "date", "datetime" -> "java.util.Date";
        default -> throw new IllegalArgumentException("unknown column type " + f[1]);
      };
      String empty = switch (type) {
        case "String" -> "\"\"";
        case "java.util.Date" -> "com.quenora.QNutil.nullDate()";
        default -> "0";
      };
      b.append("  private ").append(type).append(' ').append(col).append(";\n");
      b.append("  public ").append(type).append(" get").append(acc).append("() { return ").append(col).append("; }\n");
      b.append("  public void set").append(acc).append('(').append(type).append(" v) { LoadedFields.set(")
          .append(i - 1).append("); ").append(col).append(" = v; }\n");
      clear.append("    ").append(col).append(" = ").append(empty).append(";\n");
    }
    b.append(clear).append("  }\n}\n");
    return b.toString();
  }

  static void remove(Path dir) throws IOException {
    if (!Files.exists(dir)) return;
    try (Stream<Path> all = Files.walk(dir)) {
      for (Path p : all.sorted(Comparator.reverseOrder()).toList()) Files.delete(p);
    }
  }

  // --- the PostgreSQL cluster of a test run ----------------------------------

  static final class Cluster {
    static final String BIN = "/usr/lib/postgresql/15/bin";

    // The cluster's folder is named by the system property qn.pg.dir.
    static Path portFile(Path work) { return Path.of(System.getProperty("qn.pg.dir"), "port"); }

    // As root the server runs as nobody (it refuses root).
    static List<String> asServer(List<String> cmd) {
      List<String> full = new ArrayList<>();
      if ("root".equals(System.getProperty("user.name"))) {
        full.addAll(List.of("/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"));
      }
      full.addAll(cmd);
      return full;
    }

    static int exec(List<String> cmd, Path log) throws IOException, InterruptedException {
      ProcessBuilder pb = new ProcessBuilder(asServer(cmd));
      pb.redirectErrorStream(true);
      pb.redirectOutput(ProcessBuilder.Redirect.appendTo(log.toFile()));
      return pb.start().waitFor();
    }

    static int start(Path dir) throws Exception {
      if (!Files.exists(Path.of(BIN, "initdb"))) {
        System.err.println("PostgreSQL 15 server not installed: install the Debian package postgresql-15");
        return 1;
      }
      stop(dir);
      Files.createDirectories(dir);
      Path log = dir.resolve("setup.log");
      if ("root".equals(System.getProperty("user.name"))) {
        if (new ProcessBuilder("chown", "nobody:nogroup", dir.toString()).start().waitFor() != 0) {
          System.err.println("cannot hand " + dir + " to nobody");
          return 1;
        }
      }
      if (exec(List.of(BIN + "/initdb", "--auth=trust", "--no-sync", "-U", "postgres", "-D", dir + "/data"), log) != 0) {
        System.err.println("initdb failed: " + Files.readString(log));
        return 1;
      }
      // A free port: taken from the system, released, then given to the
      // server; another run may catch it in between, so a few tries.
      for (int attempt = 0; attempt < 5; attempt++) {
        int port;
        try (java.net.ServerSocket s = new java.net.ServerSocket(0, 1, java.net.InetAddress.getLoopbackAddress())) {
          port = s.getLocalPort();
        }
        if (exec(List.of(BIN + "/pg_ctl", "-D", dir + "/data", "-l", dir + "/server.log", "-w", "-o",
                     "-c listen_addresses=127.0.0.1 -p " + port + " -k " + dir + " -c fsync=off", "start"), log) == 0) {
          Files.writeString(dir.resolve("port"), Integer.toString(port) + "\n");
          return 0;
        }
      }
      System.err.println("pg_ctl start failed: " + Files.readString(log));
      return 1;
    }

    static int stop(Path dir) throws Exception {
      if (Files.exists(dir.resolve("data").resolve("postmaster.pid"))) {
        exec(List.of(BIN + "/pg_ctl", "-D", dir + "/data", "-m", "immediate", "-w", "stop"), Path.of("/dev/null"));
      }
      remove(dir);
      return 0;
    }
  }
}
