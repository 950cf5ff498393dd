// The table classes as whole files: each golden case of testdata/ runs as
// the object loop runs it, its files are compared with expected/, and every
// class it writes compiles against the runtime stand-in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/golden/golden.h"
#include "logic/core/host_calls.h"
#include "logic/core/out.h"
#include "logic/java/db_classes.h"
#include "logic/core/attributes.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "tests/java_check/java_check.h"
#include "tests/ini_check/ini_check.h"
#include "tests/make_check/make_check.h"

namespace qn::logic {
namespace {

namespace fs = std::filesystem;
using engine::Term;

// The class a source declares ("class X" of its header).
std::string declared_class(const std::string& text) {
  // Returns the name after the first "class " in the text, where the name is made of word
  // characters and "$". For example, "public final class fSEL7 extends QNDBForwardSupplier" gives
  // "fSEL7". It returns an empty string when no header matches, and callers skip such files.
  std::smatch m;
  // Static, so the pattern is compiled once and then shared by every call.
  static const std::regex header(R"(class ([\w$]+))");
  return std::regex_search(text, m, header) ? m[1].str() : "";
}

// Each parameter is the name of a case folder under logic/java/testdata.
class TableClassCase : public ::testing::TestWithParam<std::string> {};

TEST_P(TableClassCase, MatchesExpectedAndCompiles) {
  const fs::path area = fs::path(QN_SOURCE_DIR) / "logic" / "java";
  const fs::path dir = area / "testdata" / GetParam();
  golden::Options options;
  // rfind(prefix, 0) == 0 is a starts-with test. A case named "make_x" finds "make_" at position 0
  // and sets pass_end, while "x_make_" does not.
  options.pass_end = GetParam().rfind("cfg_", 0) == 0 || GetParam().rfind("make_", 0) == 0 ||
                     GetParam().rfind("crtjdbc_", 0) == 0;
  // The reorganisation's programs log their steps with the message file's
  // texts, which a run has loaded by then.
  options.prepare = [dir](qn::logic::Run& run) {
    // The message texts are consulted into the run's engine before the case runs, and a consult
    // that fails is reported without stopping the case.
    EXPECT_TRUE(run.engine().consult_text(golden::read_text(QN_SOURCE_DIR "/data/QNMSGJ.ARI"), false));
    // The case's data views, in the folder the run works in (no source
    // folder is set: the current one is read).
    for (const auto& e : fs::directory_iterator(dir)) {
      // Only files whose extension is exactly ".dv" are copied; every other file in the case
      // folder stays where it is.
      if (e.path().extension() == ".dv") fs::copy_file(e.path(), fs::current_path() / e.path().filename());
    }
  };
  // The files the case wrote come back in outcome.files as name and text; the checks below read
  // them from there.
  const golden::Outcome outcome = golden::run_case(dir, options);
  const fs::path actual = fs::path(QN_BINARY_DIR) / "golden/logic/java" / GetParam() / "actual";
  // compare returns an empty string when the written files match expected/, so any text it returns
  // is shown as the failure.
  EXPECT_EQ(golden::compare(dir / "expected", outcome, actual), "");

  // Every make file as GNU make reads it, every configuration file as a
  // strict INI reader reads it.
  for (const golden::File& f : outcome.files) {
    // extension() keeps the dot, so the tests below compare against ".mak" and ".cfg".
    const std::string ext = fs::path(f.name).extension().string();
    if (ext == ".mak") {
      // This is checked only when a case writes a make file, so cases without one need no make;
      // the ASSERT ends the test at the first such file.
      ASSERT_TRUE(test::make::available()) << "make is missing: install the Debian package make";
      // The text is split into lines for the make check, and an empty result means make raised no
      // error.
      EXPECT_EQ(test::make::check_make_n(f.name, golden::split_lines(f.text)), "");
    } else if (ext == ".cfg") {
      EXPECT_EQ(test::ini::strict_ini_errors(f.name, f.text), "");
    }
  }

  // Placed after the golden comparison and the make and INI checks, so those results are recorded
  // even when no JDK is present.
  ASSERT_TRUE(test::java::available())
      << "no JDK when the build was configured: install openjdk-17-jdk-headless";
  // The process id keeps folders of test processes running side by side apart. remove_all first
  // clears anything left from an earlier run that had the same id.
  const fs::path src = fs::temp_directory_path() / ("qn_dbclass_" + std::to_string(::getpid()));
  fs::remove_all(src);
  fs::create_directories(src / "classes");
  std::vector<std::string> files;
  for (const golden::File& f : outcome.files) {
    const std::string ext = fs::path(f.name).extension().string();
    // Only Java sources and .jtm files are compiled; each is saved as "<class>.java" because javac
    // wants a public class in a file of its own name.
    if (ext != ".java" && ext != ".jtm") continue;
    const std::string cls = declared_class(f.text);
    if (cls.empty()) continue;
    // The reorganisation's programs call conversion programs and the
    // configuration class of a whole run: logic/reorg compiles them with
    // those.
    if (cls == "Reorganization" || cls == "qncrtdb" || cls.rfind("qnrgz", 0) == 0) continue;
    // The file is named by its declared class, so two outputs that declare the same class leave
    // only the last one on disk.
    const fs::path p = src / (cls + ".java");
    // Binary mode writes the text byte for byte, with no line-ending translation.
    std::ofstream(p, std::ios::binary) << f.text;
    files.push_back(p.string());
  }
  // A case's javac/ folder holds hand-written classes its sources call.
  if (const fs::path javac = dir / "javac"; fs::is_directory(javac)) {
    for (const auto& e : fs::directory_iterator(javac)) {
      if (e.path().extension() == ".java") files.push_back(e.path().string());
    }
  }
  // javac is not started for a case that yields no class to compile.
  if (!files.empty()) {
    // The compiled classes go to src/classes; a status of 0 means the compile succeeded, and
    // otherwise the compiler output is printed.
    const auto r = test::java::compile_against_stub(files, (src / "classes").string());
    EXPECT_EQ(r.status, 0) << r.output;
  }
  fs::remove_all(src);
}

// The classes of a program's embedded statements, appended to its source
// or, with remote calls, each in a source of its own: calls, update and read
// cursors, with and without parameters, compile against the runtime
// stand-in.
TEST(CursorClasses, CallsUpdateAndReadCursorsCompile) {
  ASSERT_TRUE(test::java::available())
      << "no JDK when the build was configured: install openjdk-17-jdk-headless";
  // Two parameters, an int of 6 and a char of 10, with no setter. The expected method headers show
  // them as "int P1, String P2".
  const std::vector<CursorParam> two{{Term::atom("int"), 6, 0, ""}, {Term::atom("char"), 10, 0, ""}};
  // Parameters past the names made in advance (P1 to P63), the first a
  // column of the table.
  std::vector<CursorParam> seventy(70, CursorParam{Term::atom("int"), 6, 0, ""});
  // Only the first parameter gets a setter, so the checks expect "dbot.setA(P1);" once, plus
  // stmt.setInt calls past the 63 names made in advance (64 and 70).
  seventy.front().setter = "setA";
  // name labels failures, in feeds gen_cursor_class, and each entry of lines must equal a whole
  // written line, leading blanks included.
  struct Case {
    const char* name;
    CursorClassInput in;
    std::vector<std::string> lines;
  } cases[] = {
      {"update with two parameters",
       {"UPD1", "SP00022", "UPDATE T SET A = ? WHERE \"K\" = ?", "upd", two, "dbcT", false, "", {}, true, false},
       {"final class dUPD1 extends QNDBUpdateSupplier", "      cursorId = \"SP00022\" ;",
        "      SQL = \"UPDATE T SET A = ? WHERE \\\"K\\\" = ?\" ;",
        "   public void executeUpd(int P1, String P2)", "         setParameters( P1, P2 );"}},
      {"delete without parameters",
       {"DLT2", "SP00023", "DELETE FROM T", "dlt", {}, "dbcT", false, "", {}, true, false},
       {"   public void executeUpd()", "         setParameters();"}},
      {"stored-procedure call", {"PROC3", "SP00024", "{call P(?, ?)}", "call", two, "", false, "", {}, true, false},
       {"final class callPROC3 extends QNJDBCProcedure", "      isCall = true;",
        "      cstmt.registerOutParameter( 1 , Types.NUMERIC );"}},
      {"call without parameters", {"PROC4", "SP00025", "{call Q}", "call", {}, "", false, "", {}, true, false},
       {"   protected void registerOutParameters() throws SQLException"}},
      {"read with two parameters, the first a column",
       {"SEL5", "SP00026", "SELECT A, B FROM T WHERE A = ? AND B > ?", "sel",
        {{Term::atom("int"), 6, 0, "setA"}, {Term::atom("char"), 10, 0, ""}}, "dbcT", false, "dbot",
        {{Term::atom("int"), 6, 0, "setA"}, {Term::atom("char"), 10, 0, "setB"}}, true, true},
       {"final class fSEL5 extends QNDBForwardSupplier", "      readOnly = true ;",
        "      readBuffer = 16384;", "   public void fetchFirst(dbcT dbot, int P1, String P2)",
        "         dbot.setA(P1);", "         setParameters( P1, P2 );",
        "      dbot.setB(rslt.getString(2, 10));"}},
      {"read without parameters",
       {"SEL6", "SP00027", "SELECT A FROM T", "sel", {}, "dbcT", false, "dbot",
        {{Term::atom("int"), 6, 0, "setA"}}, false, false},
       {"   public void fetchFirst(dbcT dbot)", "         setParameters();",
        "      readOnly = false ;"}},
      {"read with seventy parameters",
       {"SEL10", "SP00031", "SELECT A FROM T WHERE A = ?", "sel", seventy, "dbcT", false, "dbot",
        {{Term::atom("int"), 6, 0, "setA"}}, true, false},
       {"         dbot.setA(P1);", "         stmt.setInt(9, P9);", "         stmt.setInt(10, P10);",
        "         stmt.setInt(63, P63);", "         stmt.setInt(64, P64);",
        "         stmt.setInt(70, P70);",
        "      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "
        "\"fSEL10\" + \".fetchFirst\", e); }",
        "      } catch (SQLException e) { Application.QNLocalException(context, remoteHandle, "
        "supplierName + \".setParameters\", e); }"}},
      // With remote calls each class is a source of its own with the
      // remote branches.
      {"remote read with two parameters, the first a column",
       {"SEL7", "SP00028", "SELECT A, B FROM T WHERE A = ? AND B > ?", "sel",
        {{Term::atom("int"), 6, 0, "setA"}, {Term::atom("char"), 10, 0, ""}}, "dbcT", true, "dbot",
        {{Term::atom("int"), 6, 0, "setA"}, {Term::atom("char"), 10, 0, "setB"}}, true, true},
       {"public final class fSEL7 extends QNDBForwardSupplier",
        "      qnp.writeInt(rslt.getInt(1));", "      qnp.writeString(rslt.getString(2, 10));",
        "   public void loadFromArrayToDBO()", "      if (!eof) {",
        "         dbot.setA(qnu.readInt());", "         dbot.setB(qnu.readString());",
        "      if (Application.isRemoteQNDB(context, remoteHandle)) {", "         qnp.reset();",
        "         qnp.writeInt(P1);", "         qnp.writeString(P2);",
        "         bytes = getRemoteSupplier().fetchFirst(qnp.toByteArray());",
        "         qnu.reset(bytes);", "         eof = qnu.eof();", "         dbot.setA(P1);",
        "         loadFromArrayToDBO();", "      else", "            setParameters( P1, P2 );",
        "   public void setParameters(byte[] parms)", "         stmt.setInt(1, qnu.readInt());"}},
      {"remote read without parameters",
       {"SEL8", "SP00029", "SELECT A FROM T", "sel", {}, "dbcT", true, "dbot",
        {{Term::atom("int"), 6, 0, "setA"}}, false, false},
       {"         qnp.reset();", "            setParameters();"}},
      {"remote update with two parameters",
       {"UPD9", "SP00030", "UPDATE T SET A = ? WHERE K = ?", "upd", two, "dbcT", true, "", {}, true, false},
       {"public final class dUPD9 extends QNDBUpdateSupplier",
        "      if (Application.isRemoteQNDB(context, remoteHandle)) {", "         qnp.writeInt(P1);",
        "         getRemoteSupplier().executeUpd(qnp.toByteArray());", "      else",
        "            setParameters( P1, P2 );"}},
  };
  // Per-process folder, as in the golden test; the class files in src/classes are kept across the
  // cases.
  const fs::path src = fs::temp_directory_path() / ("qn_cursors_" + std::to_string(::getpid()));
  fs::remove_all(src);
  fs::create_directories(src / "classes");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh engine and run for each case, so that facts and objects declared by one case never
    // reach the next.
    engine::Engine eng;
    logic::Run run(eng);
    // Output files are held in memory as lines; the loop below writes them to disk itself.
    EmitCapture& capture = run.capture_output();
    // i_config and i_dstorepref always fail, and i_model_info always answers "mdl", so the written
    // classes do not depend on any configuration.
    run.host().replace("i_config", 2, [](logic::Run&, std::span<Term>) { return false; });
    run.host().replace("i_dstorepref", 4, [](logic::Run&, std::span<Term>) { return false; });
    run.host().replace("i_model_info", 2, [](logic::Run&, std::span<Term> a) {
      a[1] = Term::string("mdl");
      return true;
    });
    // Prog.java is open before the cursor class is generated; whether the class is appended to it
    // or put in a source of its own, the checks look through every captured file.
    ASSERT_TRUE(open_output(run, "Prog.java"));
    Out(run).pieces({"import com.quenora.*; import com.quenora.db.driver.*; import java.sql.*;"})
        .pieces({"public class Prog {}"});
    ASSERT_TRUE(gen_cursor_class(run, 0, c.in));
    ASSERT_TRUE(close_output(run));
    std::vector<std::string> lines;
    std::vector<std::string> files;
    // The file name is the part after the last "/" or "\". With no separator, find_last_of returns
    // npos, and npos + 1 wraps to 0, so the whole path is used.
    for (const CapturedFile& f : capture.files) {
      lines.insert(lines.end(), f.lines.begin(), f.lines.end());
      const fs::path p = src / f.path.substr(f.path.find_last_of("\\/") + 1);
      std::ofstream o(p, std::ios::binary);
      for (const std::string& l : f.lines) o << l << '\n';
      if (files.empty()) {
        o << "final class dbcT extends DatabaseClass { "
             "dbcT(ModelContext c, int r, boolean ro) {} dbcT() {} "
             "void setA(int a) {} void setB(String b) {} "
             "static String getDataSourceName() { return \"\"; } }\n";
      }
      files.push_back(p.string());
    }
    // std::find needs an exact whole-line match; a substring of a line does not count.
    for (const std::string& l : c.lines)
      EXPECT_TRUE(std::find(lines.begin(), lines.end(), l) != lines.end()) << l;
    const auto r = test::java::compile_against_stub(files, (src / "classes").string());
    EXPECT_EQ(r.status, 0) << r.output;
    // Each case's sources are removed, so the next compile gets only that case's files.
    for (const std::string& f : files) fs::remove(f);
  }
  fs::remove_all(src);
}

// The statements a program recorded become its cursor classes: the SQL
// literal of an entry is written once quoted, a read cursor's select list
// (its items matched to the table's columns by name) fills the data object, and a parameter on a column of the table is set
// on it; the program compiles with its classes.
TEST(CursorClasses, RecordedStatementsBecomeClasses) {
  ASSERT_TRUE(test::java::available())
      << "no JDK when the build was configured: install openjdk-17-jdk-headless";
  engine::Engine eng;
  logic::Run run(eng);
  EmitCapture& capture = run.capture_output();
  run.host().replace("i_config", 2, [](logic::Run&, std::span<Term>) { return false; });
  run.host().replace("i_dstorepref", 4, [](logic::Run&, std::span<Term>) { return false; });
  // The table name lookup answers "T" for any table, but it succeeds only for table number 7, the
  // one the entries below refer to.
  run.host().replace("i_tblname", 3, [](logic::Run&, std::span<Term> a) {
    a[2] = Term::string("T");
    return a[1] == Term::integer(7);
  });
  // Every table has attributes 1 and 2, which are A (int 6) and B (char 10) in the facts below.
  run.host().replace("i_all_atrisr", 3, [](logic::Run&, std::span<Term> a) {
    a[2] = Term::list({Term::integer(1), Term::integer(2)});
    return true;
  });
  // The entries have the shape add_entry records: the quoted SQL, the tables, the mode, the tables
  // again, the parameters, the kind and the context. In UPD1, t(2, 2) and t(1, 2) name B and then
  // A, which gives executeUpd(String P1, int P2).
  ASSERT_TRUE(eng.consult_text(R"(
    spec_i([proc, 1, 'P', 'P', 0, 0]).
    model_num_i(1).
    attri_i(1, ['A', int, 6, 0]).
    attri_i(2, ['B', char, 10, 0]).
    embsql_cursor_i('SEL1', ['"SELECT A, B FROM T WHERE A = ?"', [7], s, [7], [t(1, 2)], s, 1]).
    embsql_cursor_i('SEL2', ['"SELECT DISTINCT T1.B , A FROM T WHERE A = ?"', [7], s, [7], [t(1, 2)], s, 1]).
    embsql_cursor_i('UPD1', ['"UPDATE T SET B = ? WHERE A = ?"', [7], n, [7], [t(2, 2), t(1, 2)], upd, 1]).
  )", false));
  ASSERT_TRUE(open_output(run, "Prog.java"));
  Out(run).pieces({"import com.quenora.*; import com.quenora.db.driver.*; import java.sql.*;"})
      .pieces({"public class Prog {}"});
  // Writes a class for every embsql_cursor_i entry into the open Prog.java.
  EXPECT_TRUE(gen_embedded_cursor_classes(run));
  ASSERT_TRUE(close_output(run));
  // Every class must land in the first captured file, Prog.java; at() throws when nothing was
  // captured.
  const std::vector<std::string>& lines = capture.files.at(0).lines;
  // In SEL2 the select list names B before A, so setB reads column 1 and setA reads column 2, the
  // reverse of SEL1.
  for (const char* l : {"final class fSEL1 extends QNDBForwardSupplier",
                        "      SQL = \"SELECT A, B FROM T WHERE A = ?\" ;",
                        "      dbot.setA(rslt.getInt(1));", "      dbot.setB(rslt.getString(2, 10));",
                        "   public void fetchFirst(dbcT dbot, int P1)", "         dbot.setA(P1);",
                        // A select list with DISTINCT, a qualified column and blanks
                        // around its comma.
                        "final class fSEL2 extends QNDBForwardSupplier",
                        "      dbot.setB(rslt.getString(1, 10));", "      dbot.setA(rslt.getInt(2));",
                        "final class dUPD1 extends QNDBUpdateSupplier",
                        "   public void executeUpd(String P1, int P2)"}) {
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), l) != lines.end()) << l;
  }
  const fs::path src = fs::temp_directory_path() / ("qn_embsql_" + std::to_string(::getpid()));
  fs::remove_all(src);
  fs::create_directories(src / "classes");
  {
    // The stream lives in its own block, so the file is flushed and closed before javac reads it.
    std::ofstream o(src / "Prog.java", std::ios::binary);
    for (const std::string& l : lines) o << l << '\n';
    o << "final class dbcT extends DatabaseClass { "
         "dbcT(ModelContext c, int r, boolean ro) {} dbcT() {} "
         "void setA(int a) {} void setB(String b) {} "
         "static String getDataSourceName() { return \"\"; } }\n";
  }
  const auto r = test::java::compile_against_stub({(src / "Prog.java").string()},
                                                  (src / "classes").string());
  EXPECT_EQ(r.status, 0) << r.output;
  fs::remove_all(src);
}

// Each text must survive quoting and unquoting unchanged. The texts cover quotes, a backslash, a
// tab, a newline and a control byte.
TEST(CursorClasses, JavaLiteralsReadBack) {
  const std::vector<std::string> texts{"plain", "a \"quoted\" \\ path", "tab\tline\nend",
                                       std::string("ctl\x01", 4)};
  for (const std::string& text : texts) {
    EXPECT_EQ(java_unquoted(java_quoted(text)), text);
  }
}

// One test is made per case folder, and the name generator gives the folder name itself as the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Golden, TableClassCase,
    ::testing::ValuesIn(golden::case_names(fs::path(QN_SOURCE_DIR) / "logic" / "java")),
    [](const auto& param_info) { return param_info.param; });

}  // namespace
}  // namespace qn::logic
