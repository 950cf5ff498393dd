// Assembles the page a web panel's class writes for a GET request, read
// from its Java source with the JDK's compiler tree (parsing only):
// webExecute is followed, each method of the class inlined at its first
// call; of an if/else chain the first branch that writes is taken; a loop's
// body runs once; "+" joins; a conditional gives its first value; a variable
// its last assignment of a constant, else its initial value; a call of a
// known name gives its argument (convertURL, rtrim, ltrim, trim), a colour
// (getColor or rgb of three numbers) its "#RRGGBB", getHTMLColor that colour
// (white when it is not known); any other value "v" (listed on standard
// error for review). qnhtml_text writes its text, and qnhtml_send_web_value
// the HTML-escaped constant its argument holds, else "v".
// With a FILL, each run-time text it cannot know is that text instead of
// "v" (a number is 1): qnhtml_send_web_value writes it escaped as the
// runtime does, the runtime's escapes (jsText, cssText, ownPageURL) and
// URLEncoder.encode are applied to it, and qnhtml_text writes it as it
// stands. The class's initialize() sets the values first, as the runtime
// does; an assignment of a run-time value makes the variable unknown.
// A run-time part of a text qnhtml_text writes (a "v" it cannot fold) must
// not stand inside a value="..." or a text area: such a value goes out
// unescaped.
//
//   java -cp <dir> HtmlRuns FILE.java [FILL] > page.html
//
// Exit status 0 when the page was assembled, 1 when the class has no
// webExecute, 2 on a usage error, 3 when a run-time text stands unescaped
// inside a value or a text area.
import com.sun.source.tree.*;
import com.sun.source.util.JavacTask;
import java.nio.charset.Charset;
import java.util.*;
import javax.tools.*;

public final class HtmlRuns {
  private final Map<String, MethodTree> methods = new HashMap<>();
  private final Set<String> inlined = new HashSet<>();
  private final Map<String, String> values = new HashMap<>();
  private final Set<String> unknown = new TreeSet<>();
  // The declared Java type of each field and local variable.
  private final Map<String, String> types = new HashMap<>();
  private static String fill = "v";
  // A number it cannot know: "v" alone, 1 with a fill (a script's number).
  private static String number = "v";

  public static void main(String[] args) throws Exception {
    if (args.length != 1 && args.length != 2) {
      System.err.println("usage: HtmlRuns FILE.java [FILL]");
      System.exit(2);
    }
    if (args.length == 2) {
      fill = args[1];
      number = "1";
    }
    JavaCompiler compiler = ToolProvider.getSystemJavaCompiler();
    HtmlRuns runs = new HtmlRuns();
    try (StandardJavaFileManager files =
             compiler.getStandardFileManager(null, null, Charset.forName("windows-1252"))) {
      JavacTask task = (JavacTask) compiler.getTask(null, files, null, List.of("-proc:none"), null,
          files.getJavaFileObjects(args[0]));
      for (CompilationUnitTree unit : task.parse()) {
        for (Tree t : unit.getTypeDecls()) {
          if (!(t instanceof ClassTree)) continue;
          for (Tree m : ((ClassTree) t).getMembers()) {
            if (m instanceof MethodTree) {
              runs.methods.putIfAbsent(((MethodTree) m).getName().toString(), (MethodTree) m);
            } else if (m instanceof VariableTree) {
              runs.types.put(((VariableTree) m).getName().toString(),
                             ((VariableTree) m).getType().toString());
              if (((VariableTree) m).getInitializer() != null) {
                String v = runs.constant(((VariableTree) m).getInitializer());
                if (v != null) runs.values.put(((VariableTree) m).getName().toString(), v);
              }
            }
          }
        }
        new com.sun.source.util.TreeScanner<Void, Void>() {
          @Override
          public Void visitVariable(VariableTree v, Void p) {
            runs.types.putIfAbsent(v.getName().toString(), v.getType().toString());
            return super.visitVariable(v, p);
          }
        }.scan(unit, null);
      }
    }
    // The runtime sets the page's values before it runs the page.
    MethodTree init = runs.methods.get("initialize");
    if (init != null && runs.inlined.add("initialize")) runs.block(init.getBody(), new StringBuilder());
    MethodTree start = runs.methods.get("webExecute");
    if (start == null) {
      System.err.println("HtmlRuns: no webExecute in " + args[0]);
      System.exit(1);
    }
    StringBuilder page = new StringBuilder();
    runs.inlined.add("webExecute");
    runs.block(start.getBody(), page);
    String unescaped = unescapedHole(page.toString());
    java.io.PrintStream utf8 = new java.io.PrintStream(System.out, true, "UTF-8");
    utf8.print(filled(page.toString()));
    utf8.flush();
    for (String u : runs.unknown) System.err.println("v: " + u);
    if (unescaped != null) {
      System.err.println("HtmlRuns: a run-time text written unescaped inside " + unescaped);
      System.exit(3);
    }
  }

  // Where qnhtml_text writes a text it cannot fold, and a number.
  private static final String HOLE = "\u0001";
  private static final String NUMBER = "\u0002";

  // The page with its holes filled.
  private static String filled(String text) {
    return text.replace(HOLE, fill).replace(NUMBER, number);
  }

  // A variable declared of a type other than String (the runtime's own
  // fields, such as CGI_Referer, are texts).
  private boolean isNumber(String name) {
    String t = types.get(name);
    return t != null && !t.equals("String");
  }

  private static String htmlEscape(String text) {
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        .replace("\"", "&quot;").replace("'", "&#39;");
  }

  // The first place a hole stands inside a value="..." attribute or a text
  // area's content, else null.
  private static String unescapedHole(String page) {
    for (int at = page.indexOf(HOLE); at >= 0; at = page.indexOf(HOLE, at + 1)) {
      String before = page.substring(0, at).replace(HOLE, "v");
      String lower = before.toLowerCase(Locale.ROOT);
      int value = lower.lastIndexOf("value=\"");
      if (value >= 0 && before.indexOf('"', value + 7) < 0) {
        return "a value: " + before.substring(Math.max(0, value - 40)) + "<here>";
      }
      int area = lower.lastIndexOf("<textarea");
      if (area >= 0 && lower.indexOf("</textarea>", area) < 0 && lower.indexOf('>', area) >= 0) {
        return "a text area: " + before.substring(area) + "<here>";
      }
    }
    return null;
  }

  private void block(BlockTree b, StringBuilder out) {
    if (b == null) return;
    for (StatementTree s : b.getStatements()) statement(s, out);
  }

  private void statement(StatementTree s, StringBuilder out) {
    if (s instanceof BlockTree) {
      block((BlockTree) s, out);
    } else if (s instanceof ExpressionStatementTree) {
      expression(((ExpressionStatementTree) s).getExpression(), out);
    } else if (s instanceof IfTree) {
      IfTree i = (IfTree) s;
      // A "not empty" test of a text it knows is decided: what it guards is
      // written only for a text (a link, a focus control's name). Other
      // tests keep the first branch that writes, the page's own.
      ExpressionTree c = i.getCondition();
      while (c instanceof ParenthesizedTree) c = ((ParenthesizedTree) c).getExpression();
      Boolean known = c.getKind() == Tree.Kind.LOGICAL_COMPLEMENT ? test(c) : null;
      if (known != null) {
        if (known) statement(i.getThenStatement(), out);
        else if (i.getElseStatement() != null) statement(i.getElseStatement(), out);
        return;
      }
      StringBuilder then = new StringBuilder();
      statement(i.getThenStatement(), then);
      if (then.length() > 0 || i.getElseStatement() == null) {
        out.append(then);
      } else {
        statement(i.getElseStatement(), out);
      }
    } else if (s instanceof WhileLoopTree) {
      statement(((WhileLoopTree) s).getStatement(), out);
    } else if (s instanceof ForLoopTree) {
      statement(((ForLoopTree) s).getStatement(), out);
    } else if (s instanceof DoWhileLoopTree) {
      statement(((DoWhileLoopTree) s).getStatement(), out);
    } else if (s instanceof TryTree) {
      block(((TryTree) s).getBlock(), out);
    } else if (s instanceof VariableTree && ((VariableTree) s).getInitializer() != null) {
      String v = constant(((VariableTree) s).getInitializer());
      if (v != null) values.put(((VariableTree) s).getName().toString(), v);
    }
  }

  // The truth of a test of known texts (QNutil.strcmp(A, B) == 0 or != 0,
  // under ! and parentheses), else null.
  private Boolean test(ExpressionTree e) {
    while (e instanceof ParenthesizedTree) e = ((ParenthesizedTree) e).getExpression();
    if (e.getKind() == Tree.Kind.LOGICAL_COMPLEMENT) {
      Boolean b = test(((UnaryTree) e).getExpression());
      return b == null ? null : !b;
    }
    if (!(e instanceof BinaryTree)) return null;
    BinaryTree b = (BinaryTree) e;
    if (e.getKind() != Tree.Kind.EQUAL_TO && e.getKind() != Tree.Kind.NOT_EQUAL_TO) return null;
    ExpressionTree left = b.getLeftOperand();
    while (left instanceof ParenthesizedTree) left = ((ParenthesizedTree) left).getExpression();
    if (!(left instanceof MethodInvocationTree) || !"0".equals(b.getRightOperand().toString())) {
      return null;
    }
    MethodInvocationTree call = (MethodInvocationTree) left;
    if (!call.getMethodSelect().toString().endsWith("strcmp") || call.getArguments().size() != 2) {
      return null;
    }
    String x = value(call.getArguments().get(0)), y = value(call.getArguments().get(1));
    if (x.contains(HOLE) || x.contains(NUMBER) || y.contains(HOLE) || y.contains(NUMBER)) return null;
    boolean same = x.replaceAll("\\s+$", "").equals(y.replaceAll("\\s+$", ""));
    return e.getKind() == Tree.Kind.EQUAL_TO ? same : !same;
  }

  private void expression(ExpressionTree e, StringBuilder out) {
    if (e instanceof AssignmentTree) {
      AssignmentTree a = (AssignmentTree) e;
      String name = a.getVariable().toString().replaceFirst("^this\\.", "");
      String v = constant(a.getExpression());
      if (v == null) v = isNumber(name) ? NUMBER : value(a.getExpression());
      values.put(name, v);
      return;
    }
    if (!(e instanceof MethodInvocationTree)) return;
    MethodInvocationTree call = (MethodInvocationTree) e;
    String name = call.getMethodSelect().toString().replaceFirst("^this\\.", "");
    if (name.equals("qnhtml_text") && call.getArguments().size() == 1) {
      out.append(value(call.getArguments().get(0)));
    } else if (name.equals("qnhtml_send_web_value") && call.getArguments().size() == 1) {
      out.append(htmlEscape(filled(value(call.getArguments().get(0)))));
    } else if (methods.containsKey(name) && inlined.add(name)) {
      block(methods.get(name).getBody(), out);
    }
  }

  // A constant's text (a literal, or a variable known to hold one), else null.
  private String constant(ExpressionTree e) {
    while (e instanceof ParenthesizedTree) e = ((ParenthesizedTree) e).getExpression();
    while (e instanceof TypeCastTree) e = ((TypeCastTree) e).getExpression();
    if (e instanceof LiteralTree) return String.valueOf(((LiteralTree) e).getValue());
    if (e instanceof IdentifierTree) return values.get(e.toString());
    if (e instanceof MethodInvocationTree) return colour((MethodInvocationTree) e);
    return null;
  }

  // A colour of three constant numbers as "#RRGGBB", else null.
  private String colour(MethodInvocationTree call) {
    String name = call.getMethodSelect().toString();
    if (!(name.endsWith("getColor") || name.endsWith("rgb")) || call.getArguments().size() != 3) {
      return null;
    }
    StringBuilder hex = new StringBuilder("#");
    for (ExpressionTree a : call.getArguments()) {
      while (a instanceof TypeCastTree) a = ((TypeCastTree) a).getExpression();
      if (!(a instanceof LiteralTree) || !(((LiteralTree) a).getValue() instanceof Integer)) return null;
      hex.append(String.format("%02X", (Integer) ((LiteralTree) a).getValue() & 0xFF));
    }
    return hex.toString();
  }

  private String value(ExpressionTree e) {
    while (e instanceof ParenthesizedTree) e = ((ParenthesizedTree) e).getExpression();
    while (e instanceof TypeCastTree) e = ((TypeCastTree) e).getExpression();
    if (e instanceof LiteralTree) return String.valueOf(((LiteralTree) e).getValue());
    if (e instanceof BinaryTree && e.getKind() == Tree.Kind.PLUS) {
      BinaryTree b = (BinaryTree) e;
      return value(b.getLeftOperand()) + value(b.getRightOperand());
    }
    if (e instanceof ConditionalExpressionTree) {
      return value(((ConditionalExpressionTree) e).getTrueExpression());
    }
    if (e instanceof IdentifierTree && values.containsKey(e.toString())) {
      return values.get(e.toString());
    }
    if (e instanceof MethodInvocationTree) {
      MethodInvocationTree call = (MethodInvocationTree) e;
      String name = call.getMethodSelect().toString();
      if ((name.endsWith("convertURL") || name.endsWith("rtrim") || name.endsWith("ltrim")
           || name.endsWith(".trim")) && call.getArguments().size() == 1) {
        return value(call.getArguments().get(0));
      }
      if ((name.endsWith("padl") || name.endsWith("padr")) && !call.getArguments().isEmpty()) {
        return value(call.getArguments().get(0));
      }
      if (name.endsWith("getHTMLColor") && call.getArguments().size() == 1) {
        String c = constant(call.getArguments().get(0));
        return c != null && c.startsWith("#") ? c : "#FFFFFF";
      }
      String c = colour(call);
      if (c != null) return c;
      if (call.getArguments().size() == 1) {
        String inner = filled(value(call.getArguments().get(0)));
        if (name.endsWith(".jsText")) return com.quenora.webpanels.QNWebPanel.jsText(inner);
        if (name.endsWith(".cssText")) return com.quenora.webpanels.QNWebPanel.cssText(inner);
        if (name.endsWith("ownPageURL")) {
          com.quenora.webpanels.QNWebPanel panel = new com.quenora.webpanels.QNWebPanel();
          panel.CGI_Host = "localhost";
          return panel.ownPageURL(inner);
        }
        if (name.endsWith("URLEncoder.encode")) {
          return java.net.URLEncoder.encode(inner, java.nio.charset.StandardCharsets.UTF_8);
        }
      }
      if (name.endsWith("QNutil.str") || name.endsWith("formatLong")) {
        unknown.add(e.toString());
        return NUMBER;
      }
    }
    unknown.add(e.toString());
    if (e instanceof IdentifierTree && isNumber(e.toString())) return NUMBER;
    return HOLE;
  }
}
