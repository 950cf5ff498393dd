// The statements the runtime builds for a data class and its supplier from
// the class's field list: the key columns first, then the others, in the
// field list's order; the supplier binds them (setPK, setFields) and reads
// a row back (getFields) by those positions.
//   insert  INSERT INTO T (keys, others) VALUES (?...)    setPK(false), setFields(false)
//   update  UPDATE T SET others = ? WHERE keys = ?        setFields(true), setPK(true)
//   delete  the supplier's SQLDelete()                    setPK(false)
//   read    SELECT fields FROM T WHERE keys = ?           setPK(false), getFields
//   readcols the same SELECT, each field read from its column by bindColumns
// The values of a dbclass line are loaded into a fresh data object by
// getFields, in the field list's order. The base table comes as the SQL
// names it; a column of the field list is named by column(), as the
// generated statements name it.
import com.quenora.db.driver.Connections;
import com.quenora.db.driver.DatabaseClass;
import com.quenora.db.driver.Field;
import com.quenora.db.driver.QNDBSupplier;
import com.quenora.db.driver.QNPreparedStatement;
import com.quenora.db.driver.QNResultSet;
import java.sql.PreparedStatement;
import java.sql.ResultSet;
import java.sql.SQLException;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Collectors;

final class TableAccess {
  private TableAccess() {}

  // A prepared statement of the runner's own, bound by the supplier.
  static final class Statement extends QNPreparedStatement {
    Statement(String sql) throws SQLException { ps = Connections.connection.prepareStatement(sql); }
    PreparedStatement jdbc() { return ps; }
  }

  // A column of the field list as a statement names it: the field list holds
  // the model's own name; a name that is no regular identifier (letters,
  // digits, '_', '$', '#', '@', the first no digit) is delimited, as the
  // generator delimits it in every statement and in the CREATE TABLE. A name
  // that holds a quote, a bracket, a qualifier ('.', '/', ':') or a '(' is
  // SQL text already.
  static String column(Field f) {
    String n = f.column;
    if (n.isEmpty()) return n;
    boolean regular = !Character.isDigit(n.charAt(0));
    for (char c : n.toCharArray()) {
      if ("\"'`[]./:(".indexOf(c) >= 0) return n;
      boolean letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c > 127;
      if (!(letter || (c >= '0' && c <= '9') || "_$#@".indexOf(c) >= 0)) regular = false;
    }
    return regular ? n : "\"" + n + "\"";
  }

  // A loaded value as a dbclass line writes it: a date as yyyy-mm-dd, with
  // its time when it has one; the empty date as nothing.
  static String text(Object v) {
    if (v instanceof java.util.Date d) {
      if (com.quenora.QNutil.isNull(d)) return "";
      String t = new java.text.SimpleDateFormat("yyyy-MM-dd HH:mm:ss").format(d);
      return t.endsWith(" 00:00:00") ? t.substring(0, 10) : t;
    }
    return String.valueOf(v);
  }

  static void run(DbRun.Run r, ClassLoader loader, List<String> problems) throws Exception {
    String table = r.dbclass[0], op = r.dbclass[1];
    Class<?> cls = Class.forName("dbc" + table, true, loader);
    DatabaseClass dbo = (DatabaseClass) cls.getConstructor(com.quenora.ModelContext.class, int.class, boolean.class)
                            .newInstance(new com.quenora.ModelContext(cls), -1, false);
    QNDBSupplier sup = dbo.getLocalSupplier();
    Field[] fields = dbo.getFieldList();
    String[] values = r.dbclass[2].isEmpty() ? new String[0] : r.dbclass[2].split("\\|", -1);
    sup.getFields(new QNResultSet(values));
    List<Field> keys = new ArrayList<>(), others = new ArrayList<>();
    for (Field f : fields) (f.key ? keys : others).add(f);
    String where = keys.stream().map(f -> column(f) + " = ?").collect(Collectors.joining(" AND "));
    String sql;
    switch (op) {
      case "insert" -> {
        List<Field> all = new ArrayList<>(keys);
        all.addAll(others);
        sql = "INSERT INTO " + dbo.getBaseTable() + " (" + all.stream().map(TableAccess::column).collect(Collectors.joining(", "))
            + ") VALUES (" + all.stream().map(f -> "?").collect(Collectors.joining(", ")) + ")";
      }
      case "update" -> sql = "UPDATE " + dbo.getBaseTable() + " SET "
          + others.stream().map(f -> column(f) + " = ?").collect(Collectors.joining(", ")) + " WHERE " + where;
      case "delete" -> sql = sup.SQLDelete();
      case "read", "readcols" -> sql = "SELECT " + java.util.Arrays.stream(fields).map(TableAccess::column).collect(Collectors.joining(", "))
          + " FROM " + dbo.getBaseTable() + " WHERE " + where;
      default -> throw new IllegalArgumentException("unknown dbclass operation " + op);
    }
    String what = "dbc" + table + " " + op;
    String status = "0";
    String loaded = null;
    Statement st = new Statement(Connections.rewrite(sql));
    java.sql.Savepoint sp = Connections.connection.setSavepoint();
    try {
      switch (op) {
        case "insert" -> {
          sup.setPK(st, false);
          sup.setFields(st, false);
        }
        case "update" -> {
          sup.setFields(st, true);
          sup.setPK(st, true);
        }
        default -> sup.setPK(st, false);
      }
      if (op.equals("read") || op.equals("readcols")) {
        sup.newDBO();
        try (ResultSet rs = st.jdbc().executeQuery()) {
          if (rs.next()) {
            if (op.equals("read")) {
              sup.getFields(new QNResultSet(rs));
            } else {
              for (int i = 1; i <= fields.length; i++) sup.bindColumns(new QNResultSet(rs), i, i);
            }
            List<String> got = new ArrayList<>();
            for (int i = 1; i <= fields.length; i++) got.add(text(sup.getResultColumn(i)));
            loaded = String.join("|", got);
          } else {
            status = Integer.toString(Connections.NO_ROW);
          }
        }
      } else if (st.jdbc().executeUpdate() == 0) {
        status = Integer.toString(Connections.NO_ROW);
      }
      Connections.connection.releaseSavepoint(sp);
    } catch (SQLException e) {
      Connections.connection.rollback(sp);
      status = Integer.toString(Connections.status(e));
      if (r.status == null || !r.status.equals(status)) problems.add(what + ": " + e.getMessage());
    } finally {
      st.jdbc().close();
    }
    String expectedStatus = r.status == null ? "0" : r.status;
    if (!status.equals(expectedStatus)) problems.add(what + ": status " + status + ", expected " + expectedStatus);
    if (r.fields != null && !r.fields.equals(loaded == null ? "" : loaded)) {
      problems.add(what + ": loaded " + DbRun.show(String.valueOf(loaded)) + ", expected " + DbRun.show(r.fields));
    }
  }
}
