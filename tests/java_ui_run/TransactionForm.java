// A transaction's form driven as its user drives it, without a display:
// shared by the runs against the runtime stand-in (TransactionRun) and the
// runs on a real database (tests/java_db_run, DbRun). The runtime in the
// class path decides what a button's work reaches; what it recorded of the
// work is read through a Recorder each run gives.
//
// Statements (the words of one run-file line):
//   press BUTTON [times=N] FIELD=VALUE... [msg=TEXT] [status=TEXT]
//         [end=commit|rollback|-] [wrote=CURSOR,...|-]
//       the form's fields given the values, the button pressed N times (on
//       a split's server, which has no buttons, the routine BUTTON run)
//       (each confirmation answered yes): then the messages shown are msg
//       ("-": none), the status line shows status, the last database
//       command was end and the statements of wrote went through, in order
//       (what the recorder keeps; a key it does not keep fails the check)
//   line SUBFILE INDEX FIELD=VALUE... [deleted]
//       the subfile's line INDEX (from 0) given the values (its setters),
//       marked deleted
//   line SUBFILE new CLASS FIELD=VALUE...
//       a line of the element class added, as the user types one in
//   holds FIELD=VALUE... FIELD~TEXT...
//       the form's fields hold the values; a field's text holds TEXT, in
//       any case
// Other keys of a press (fail=...) are the recorder's (prepare()).
import java.lang.reflect.Method;
import java.util.LinkedHashMap;
import java.util.Map;

final class TransactionForm {
  // What a runtime keeps of a button's work: cleared before the press,
  // read after it. seen() gives, by key (msg, end, wrote), what the work
  // did; a key it leaves out is not recorded by that runtime.
  interface Recorder {
    // A key of the press the recorder takes itself (e.g. fail=): true when
    // taken.
    boolean prepare(String key, String value);
    void clear();
    Map<String, String> seen();
  }

  private final Check check;
  final Object form;

  private TransactionForm(Check check, Object form) {
    this.check = check;
    this.form = form;
  }

  // The form of the class, made with the remote handle -1, initialised and
  // its screen built; null (the failure checked) when one of them throws.
  static TransactionForm open(Class<?> c, Check check) throws ReflectiveOperationException {
    Object o = c.getConstructor(int.class).newInstance(-1);
    if (Check.method(c, "initialize") != null) check.call(o, "initialize", new Class<?>[0]);
    if (Check.method(c, "screen") != null) check.call(o, "screen", new Class<?>[0]);
    return check.failed() ? null : new TransactionForm(check, o);
  }

  static String orNone(String s) { return s == null || s.isEmpty() ? "-" : s; }

  // The field given the value (read as its type).
  private void give(Object target, String name, String text) {
    java.lang.reflect.Field f = Check.field(target.getClass(), name);
    if (f == null) {
      check.fail("no field " + name);
    } else {
      Check.set(target, f, Values.parse(f.getType(), text));
    }
  }

  void press(String[] w, Recorder recorder) {
    String after = String.join(" ", w);
    Map<String, String> expect = new LinkedHashMap<>();
    int times = 1;
    recorder.clear();
    for (int i = 2; i < w.length; i++) {
      String[] kv = w[i].split("=", 2);
      if (kv.length < 2) {
        check.fail("not FIELD=VALUE: " + w[i]);
        continue;
      }
      switch (kv[0]) {
        case "times" -> times = Integer.parseInt(kv[1]);
        case "msg", "status", "end", "wrote" -> expect.put(kv[0], kv[1]);
        default -> {
          if (!recorder.prepare(kv[0], kv[1])) give(form, kv[0], kv[1]);
        }
      }
    }
    com.quenora.QNutil.Confirmed = true;
    // A button of the form is dispatched; a split's server has no buttons:
    // there BUTTON names the routine its client's round trip runs (btn_enter).
    boolean control = Check.field(form.getClass(), w[1]) != null;
    Object button = control ? Check.get(form, w[1]) : null;
    for (int n = 0; n < times; n++) {
      if (control) check.call(form, "actionEventDispatch", new Class<?>[] {Object.class}, button);
      else check.call(form, w[1], new Class<?>[0]);
    }
    Map<String, String> seen = new LinkedHashMap<>(recorder.seen());
    // A work panel has no status line.
    if (Check.field(form.getClass(), "msgStatus") != null)
      seen.put("status", orNone((String) Check.get(form, "msgStatus")));
    for (Map.Entry<String, String> e : expect.entrySet()) {
      if (!seen.containsKey(e.getKey())) {
        check.fail(e.getKey() + " after " + after + ": not recorded by this runtime");
      } else {
        check.equal(e.getValue(), seen.get(e.getKey()), e.getKey() + " after " + after);
      }
    }
  }

  // A line of a subfile: an existing one changed or marked deleted, or a
  // new one added.
  void line(String[] w, ClassLoader loader) throws ReflectiveOperationException {
    Object subfile = Check.get(form, w[1]);
    Object element;
    int from;
    if (w[2].equals("new")) {
      element = loader.loadClass(w[3]).getConstructor().newInstance();
      check.call(subfile, "addElement", new Class<?>[] {com.quenora.QNSubfileElement.class}, element);
      from = 4;
    } else {
      element = check.call(subfile, "getElementAt", new Class<?>[] {int.class}, Integer.parseInt(w[2]));
      from = 3;
    }
    if (element == null) return;
    for (int i = from; i < w.length; i++) {
      if (w[i].equals("deleted")) {
        ((com.quenora.QNSubfileElement) element).setDeleted(1);
        continue;
      }
      String[] kv = w[i].split("=", 2);
      Method setter = null;
      for (Method m : element.getClass().getMethods()) {
        if (m.getName().equals("set" + kv[0]) && m.getParameterCount() == 1) setter = m;
      }
      if (setter == null || kv.length < 2) {
        check.fail("no setter set" + kv[0] + " of " + element.getClass().getSimpleName());
        continue;
      }
      check.call(element, setter.getName(), setter.getParameterTypes(), Values.parse(setter.getParameterTypes()[0], kv[1]));
    }
  }

  // Each FIELD=VALUE from the index on: the form's field holds the value;
  // FIELD~TEXT: the field's text holds TEXT, in any case (a database's
  // message, worded differently by each database).
  void holds(String[] w, int from, String after) {
    for (int i = from; i < w.length; i++) {
      int eq = w[i].indexOf('=');
      int tilde = w[i].indexOf('~');
      boolean part = tilde >= 0 && (eq < 0 || tilde < eq);
      String[] fv = w[i].split(part ? "~" : "=", 2);
      java.lang.reflect.Field f = Check.field(form.getClass(), fv[0]);
      if (f == null || fv.length < 2) {
        check.fail("no field " + fv[0]);
        continue;
      }
      Object value = Check.get(form, fv[0]);
      if (part) {
        String text = String.valueOf(value).toLowerCase(java.util.Locale.ROOT);
        if (!text.contains(fv[1].toLowerCase(java.util.Locale.ROOT)))
          check.fail(fv[0] + " after " + after + ": \"" + value + "\" does not hold \"" + fv[1] + "\"");
        continue;
      }
      check.equal(Values.parse(f.getType(), fv[1]), value, fv[0] + " after " + after);
    }
  }
}
