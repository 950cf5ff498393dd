// Runtime of the database runs (tests/java_db_run): behaves as the library
// does on a real database; test only, never installed.
package com.quenora;

import java.util.Calendar;
import java.util.Date;

// The model functions a program calls. The messages a program shows are
// kept in order (messages), for a run to check.
public class QNutil {
  public static final java.util.List<String> messages = new java.util.ArrayList<>();
  public static void msg(Object caller, String text) { msg(text); }
  public static void msg(String text) { messages.add(text); }
  // The answer of the last confirmation: a run answers with the default.
  public static boolean Confirmed;
  public static void confirm(Object caller, String text, boolean defaultYes) { Confirmed = defaultYes; }
  public static String getObjectName(String packagePrefix, String program) { return program; }
  // A program named at run time: found by name, run with the holders.
  public static void dynamicExecute(ModelContext context, int remoteHandle, Class<?> caller,
                                    String program, Object[] arguments) {
    try {
      String name = program.trim().toLowerCase(java.util.Locale.ROOT);
      Class<?> c = Class.forName(name, true, caller.getClassLoader());
      Object p = c.getConstructor(int.class, ModelContext.class).newInstance(remoteHandle, context);
      for (java.lang.reflect.Method m : c.getMethods()) {
        if (m.getName().equals("execute") && m.getParameterCount() == arguments.length) {
          m.invoke(p, arguments);
          return;
        }
      }
      throw new IllegalStateException("no execute of " + arguments.length + " parameters in " + name);
    } catch (ReflectiveOperationException e) {
      throw new IllegalStateException("cannot run " + program, e);
    }
  }

  public static String str(double value, int length, int decimals) {
    String s = String.format(java.util.Locale.ROOT, "%" + length + "." + decimals + "f", value);
    return s.length() > length ? "*".repeat(length) : s;
  }
  public static String trim(String s) { return s == null ? "" : s.strip(); }
  public static String rtrim(String s) { return s == null ? "" : s.replaceAll("\\s+$", ""); }
  public static String ltrim(String s) { return s == null ? "" : s.replaceAll("^\\s+", ""); }
  public static String padl(String s, short length, String fill) {
    StringBuilder b = new StringBuilder(s);
    while (b.length() < length) b.insert(0, fill.isEmpty() ? " " : fill.substring(0, 1));
    return b.substring(b.length() - length);
  }
  public static String padr(String s, short length, String fill) {
    StringBuilder b = new StringBuilder(s);
    while (b.length() < length) b.append(fill.isEmpty() ? " " : fill.substring(0, 1));
    return b.substring(0, length);
  }
  public static String substring(String s, int from, int length) {
    if (s == null || from < 1 || from > s.length()) return "";
    return s.substring(from - 1, Math.min(s.length(), from - 1 + Math.max(0, length)));
  }
  public static String concat(String a, String b, String c) { return rtrim(a) + (c == null ? "" : c) + b; }
  public static String chr(short code) { return String.valueOf((char) code); }
  public static short asc(String s) { return s == null || s.isEmpty() ? 0 : (short) s.charAt(0); }
  public static double val(String s) {
    try {
      return Double.parseDouble(s.trim());
    } catch (RuntimeException e) {
      return 0;
    }
  }
  public static double round(double value, int decimals) {
    return new java.math.BigDecimal(Double.toString(value))
        .setScale(decimals, java.math.RoundingMode.HALF_UP).doubleValue();
  }
  private static Calendar calendar(Date d) {
    Calendar c = Calendar.getInstance();
    c.setTime(d);
    return c;
  }
  public static int day(Date d) { return d == null || isNull(d) ? 0 : calendar(d).get(Calendar.DAY_OF_MONTH); }
  public static int hour(Date t) { return t == null || isNull(t) ? 0 : calendar(t).get(Calendar.HOUR_OF_DAY); }
  public static Date today() { return resetTime(new Date()); }
  public static Date eomdate(Date d) {
    if (d == null || isNull(d)) return NULL_DATE;
    Calendar c = calendar(d);
    c.set(Calendar.DAY_OF_MONTH, c.getActualMaximum(Calendar.DAY_OF_MONTH));
    return c.getTime();
  }
  public static Date addmth(Date d, short months) {
    if (d == null || isNull(d)) return NULL_DATE;
    Calendar c = calendar(d);
    c.add(Calendar.MONTH, months);
    return c.getTime();
  }
  public static Date dadd(Date d, int days) {
    if (d == null || isNull(d)) return NULL_DATE;
    Calendar c = calendar(d);
    c.add(Calendar.DAY_OF_MONTH, days);
    return c.getTime();
  }
  public static Date dtadd(Date d, int seconds) {
    if (d == null || isNull(d)) return NULL_DATE;
    return new Date(d.getTime() + seconds * 1000L);
  }
  public static long ddiff(Date a, Date b) {
    return Math.round((datecmpValue(a) - datecmpValue(b)) / 86400000.0);
  }
  public static long dtdiff(Date a, Date b) { return (datecmpValue(a) - datecmpValue(b)) / 1000; }
  private static long datecmpValue(Date d) { return (d == null ? NULL_DATE : d).getTime(); }
  public static Date resetDate(Date d) { return resetTime(d); }
  public static Date resetTime(Date d) {
    if (d == null || isNull(d)) return NULL_DATE;
    Calendar c = calendar(d);
    c.set(Calendar.HOUR_OF_DAY, 0);
    c.set(Calendar.MINUTE, 0);
    c.set(Calendar.SECOND, 0);
    c.set(Calendar.MILLISECOND, 0);
    return c.getTime();
  }
  // The empty date: one fixed date, stored as NULL.
  private static final Date NULL_DATE = new Date(-62135596800000L);
  public static Date nullDate() { return NULL_DATE; }
  public static boolean isNull(Date d) { return d == null || d.getTime() == NULL_DATE.getTime(); }
  // Comparisons: texts without their trailing blanks (null as empty), dates
  // by time (null as the empty date).
  public static int strcmp(String a, String b) { return rtrim(a).compareTo(rtrim(b)); }
  public static int datecmp(Date a, Date b) {
    return (a == null ? NULL_DATE : a).compareTo(b == null ? NULL_DATE : b);
  }
  public static boolean like(String value, String pattern) {
    String v = value == null ? "" : value;
    StringBuilder re = new StringBuilder();
    for (char c : rtrim(pattern).toCharArray()) {
      if (c == '%') re.append(".*");
      else if (c == '_') re.append('.');
      else re.append(java.util.regex.Pattern.quote(String.valueOf(c)));
    }
    return v.matches(re + ".*");
  }
  public static String upper(String s) { return s == null ? null : s.toUpperCase(java.util.Locale.ROOT); }
  public static byte fileExists(String path) { return (byte) (new java.io.File(rtrim(path)).exists() ? 1 : 0); }
  public static String userId(String server, ModelContext context, int remoteHandle, String store) {
    return "runner";
  }
}
