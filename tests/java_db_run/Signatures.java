// The runtime of the runs keeps the public signatures of the stand-in it
// replaces: for every class of runtime/, each public or protected
// constructor, method and field of its stand-in is in the runtime's class
// with the same types and static-ness.
//   java Signatures STUB_CLASSES RUNTIME_SOURCES RUNTIME_CLASSES
import java.io.IOException;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.Member;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import java.util.stream.Stream;

public final class Signatures {
  private Signatures() {}

  static boolean visible(int modifiers) { return Modifier.isPublic(modifiers) || Modifier.isProtected(modifiers); }

  static String scope(int m) { return (Modifier.isStatic(m) ? "static " : "") + (Modifier.isPublic(m) ? "public " : "protected "); }

  // What the user-interface runs read of the stand-in (tests/java_ui_run):
  // recorders of the stand-in, no part of the runtime that programs call.
  static final Set<String> RECORDERS = Set.of(
      "com.quenora.QNutil: static public java.lang.String shown",
      "com.quenora.db.driver.QNDBUpdateSupplier: static public java.util.List<java.lang.String> written",
      "com.quenora.db.driver.QNDBUpdateSupplier: static public java.util.Set<java.lang.String> failing");

  // A class's members with those it inherits from its superclasses.
  static Set<String> inherited(Class<?> c) {
    Set<String> out = new TreeSet<>();
    for (Class<?> k = c; k != null && k != Object.class; k = k.getSuperclass()) out.addAll(members(k));
    return out;
  }

  static Set<String> members(Class<?> c) {
    Set<String> out = new TreeSet<>();
    for (Constructor<?> k : c.getDeclaredConstructors()) {
      if (visible(k.getModifiers())) out.add(scope(k.getModifiers()) + k.toGenericString().replaceAll("^.*?(?=[\\w.$]+\\()", ""));
    }
    for (Method m : c.getDeclaredMethods()) {
      if (visible(m.getModifiers()) && !m.isSynthetic()) {
        out.add(scope(m.getModifiers()) + m.getGenericReturnType().getTypeName() + " " + m.getName() + "("
            + String.join(",", Stream.of(m.getGenericParameterTypes()).map(t -> t.getTypeName()).toList()) + ")");
      }
    }
    for (Field f : c.getDeclaredFields()) {
      if (visible(f.getModifiers())) out.add(scope(f.getModifiers()) + f.getGenericType().getTypeName() + " " + f.getName());
    }
    return out;
  }

  public static void main(String[] args) throws Exception {
    Path sources = Path.of(args[1]);
    ClassLoader stub = new URLClassLoader(new URL[] {Path.of(args[0]).toUri().toURL()}, ClassLoader.getPlatformClassLoader());
    ClassLoader runtime = new URLClassLoader(new URL[] {Path.of(args[2]).toUri().toURL()}, ClassLoader.getPlatformClassLoader());
    List<String> missing = new ArrayList<>();
    int classes = 0;
    try (Stream<Path> all = Files.walk(sources)) {
      for (Path p : all.filter(f -> f.toString().endsWith(".java")).sorted().toList()) {
        String name = sources.relativize(p).toString().replace('/', '.').replaceAll("\\.java$", "");
        Class<?> s;
        try {
          s = Class.forName(name, false, stub);
        } catch (ClassNotFoundException e) {
          continue;  // a class of the runtime's own
        }
        classes++;
        Set<String> have = inherited(Class.forName(name, false, runtime));
        for (String m : members(s)) {
          if (!have.contains(m) && !RECORDERS.contains(name + ": " + m)) missing.add(name + ": " + m);
        }
      }
    }
    for (String m : missing) System.out.println("not in the runtime: " + m);
    System.out.println(classes + " classes compared, " + missing.size() + " signatures missing");
    System.exit(missing.isEmpty() ? 0 : 1);
  }
}
