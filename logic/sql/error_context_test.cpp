/*
 * Checks the error-context generation against small fact sets, each loaded into a Fixture, by
 * comparing the captured lines and fld_to_dcl_i facts. The tests cover five things: statements set
 * Qn_ope and Qn_etb only when a handler exists, handler commands assign QNCSERH, handler routines
 * call their subroutines, only the handlers' subroutines and their callees are written, and the
 * produced lines compile as Java.
 */
#include "logic/sql/error_context.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "logic/core/rule_terms.h"
#include "logic/sql/sql_test_fixture.h"
#include "tests/java_check/java_check.h"

namespace qn::logic {
namespace {

using engine::Term;
using sqltest::Fixture;
using sqltest::Lines;
using sqltest::T;

// A default handler named '' is skipped, so it counts as no handler. A code-160 token counts only
// on a line of kind cmd. Without a handler neither call writes or declares anything, yet both
// return true.
TEST(ErrorContext, StatementsSetTheContextOnlyWithAHandler) {
  struct Case {
    const char* name;
    const char* facts;
    Lines lines;
    const char* declared;
  } cases[] = {
      {"no handler", "", {}, ""},
      {"a default handler named ''", "rule_i(1, rule([a(30, [''])], x, y, z)).", {}, ""},
      {"a default handler",
       "rule_i(1, rule([a(30, [errproc])], x, y, z)).",
       {"Qn_ope = \"Delete\" ;", "Qn_etb = \"CUSTOMER\" ;"},
       "fld_to_dcl_i('Qn_ope',s,['Qnoper',char,30,0,1]) "
       "fld_to_dcl_i('Qn_etb',s,['Qnerrtbl',char,30,0,1]) "},
      {"one reset command anywhere",
       "b_line_i(9, 2, 1, cmd, x, [t(errhandler, 160, 1, 1)]).",
       {"Qn_ope = \"Delete\" ;", "Qn_etb = \"CUSTOMER\" ;"},
       "fld_to_dcl_i('Qn_ope',s,['Qnoper',char,30,0,1]) "
       "fld_to_dcl_i('Qn_etb',s,['Qnerrtbl',char,30,0,1]) "},
      {"a 160 token that is no command",
       "b_line_i(9, 2, 1, line, x, [t(errhandler, 160, 1, 1)]).",
       {},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case holds table 1, so only the handler facts differ. The head of the first entry, [1,
    // many], picks table 1, and the second entry is ignored.
    Fixture f(std::string("table_i(1, 'CUSTOMERS'). ") + c.facts);
    EXPECT_TRUE(set_oper_ctx(f.run, str("Delete")));
    EXPECT_TRUE(set_errtbl_ctx(f.run, T("[[1, many], [2, one]]")));
    EXPECT_EQ(f.lines(), c.lines);
    EXPECT_EQ(f.all("fld_to_dcl_i", 3), c.declared);
  }
}

// The tokens go through errh_cmd_name first. Only a second token of type 3 supplies a name, with
// its quotes removed. A type-23 token yields '', so errh_routine writes a reset.
TEST(ErrorContext, HandlerCommands) {
  struct Case {
    const char* name;
    const char* facts;
    const char* tokens;
    Lines lines;
  } cases[] = {
      {"named handler",
       "",
       "[t(errhandler, 160, 1, 1), t('\"fixit\"', 3, 1, 2)]",
       {"// Set error handler to fixit", "QNCSERH = \"U112\";"}},
      {"reset to the default handler",
       "rule_i(1, rule([a(30, [errproc])], x, y, z)).",
       "[t(errhandler, 160, 1, 1)]",
       {"QNCSERH = \"U112\"; // Reset error handler"}},
      {"reset without a default handler",
       "",
       "[t(errhandler, 160, 1, 1)]",
       {"QNCSERH = \"\"; // Reset error handler"}},
      {"a name that is no string resets",
       "",
       "[t(errhandler, 160, 1, 1), t(fixit, 23, 1, 2)]",
       {"QNCSERH = \"\"; // Reset error handler"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    const std::string name = errh_cmd_name(T(c.tokens));
    EXPECT_TRUE(errh_routine(f.run, num(0), atom(name)));
    EXPECT_EQ(f.lines(), c.lines);
    // QNCSERH is declared before the named and reset branches split, so every case records the
    // same declaration.
    EXPECT_EQ(f.all("fld_to_dcl_i", 3), "fld_to_dcl_i('QNCSERH',s,['QNCSERH',char,30,0,0]) ");
  }
}

// The routine QNCSERH names is a method that runs the handler's
// subroutine: the runtime calls it by that name when a statement fails.
TEST(ErrorContext, HandlerRoutinesRunTheirSubroutines) {
  // The quoted name 'ErrProc' on this level-0 subroutine header upper-cases to the same key as
  // errproc and "ErrProc".
  const std::string sub = "b_line_i(20, 0, 0, cmd, 0, [t(sub, 143), t('\\'ErrProc\\'', 3)]). ";
  struct Case {
    const char* name;
    std::string facts;
    Lines lines;
  } cases[] = {
      {"no handler: no routine", sub, {}},
      {"the default handler's routine runs its subroutine",
       sub + "rule_i(1, rule([a(30, ['ErrProc'])], x, y, z)).",
       {"protected void U112( )", "{", "   S12();", "}", ""}},
      {"a command's handler, named once by the default too",
       sub + "rule_i(1, rule([a(30, [errproc])], x, y, z)). "
             "b_line_i(9, 2, 1, cmd, x, [t(errhandler, 160, 1, 1), t('\"ErrProc\"', 3, 1, 2)]).",
       {"protected void U112( )", "{", "   S12();", "}", ""}},
      {"a handler without a subroutine of its name gets none",
       sub + "b_line_i(9, 2, 1, cmd, x, [t(errhandler, 160, 1, 1), t('\"Other\"', 3, 1, 2)]).",
       {}},
  };
  // When the default handler and a command name the same subroutine, the routine is written as one
  // method. A handler whose subroutine is missing gets no method.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    EXPECT_TRUE(gen_errh_methods(f.run));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

// A class that writes no other subroutine of the level (a split
// transaction's) writes those the handlers run and those they call, once
// each, and no other.
TEST(ErrorContext, HandlerSubroutinesComeWithThoseTheyCall) {
  // At level 2, DbErr (b_line_i 3 to 6) calls Log twice, and Other is never called. So only DbErr
  // and Log are expected, and Log is written once.
  Fixture f(
      "spec_i([trn, 6, 'Customers', 'Customer', 0, 0]). "
      "rule_i(1, rule([a(30, ['DbErr'])], x, y, z)). "
      "b_group_i(2, 1, cmd, 0, 0, 0). "
      "b_line_i(1, 2, 1, cmd, 0, [t(sub, 143), t('\\'Other\\'', 3)]). "
      "b_line_i(2, 2, 1, cmd, 0, [t(endsub, 144)]). "
      "b_line_i(3, 2, 1, cmd, 0, [t(sub, 143), t('\\'DbErr\\'', 3)]). "
      "b_line_i(4, 2, 1, cmd, 0, [t(do, 145), t('\\'Log\\'', 3)]). "
      "b_line_i(5, 2, 1, cmd, 0, [t(do, 145), t('\\'Log\\'', 3)]). "
      "b_line_i(6, 2, 1, cmd, 0, [t(endsub, 144)]). "
      "b_line_i(7, 2, 1, cmd, 0, [t(sub, 143), t('\\'Log\\'', 3)]). "
      "b_line_i(8, 2, 1, cmd, 0, [t(endsub, 144)]).");
  ASSERT_TRUE(gen_errh_subroutines(f.run, num(2)));
  EXPECT_EQ(f.lines(), (Lines{"protected void S11()", "{", "   /* 'DbErr'Routine */",
                              "   /* Execute user subroutine: S12 */", "   S12();",
                              "   /* Execute user subroutine: S12 */", "   S12();", "}", "",
                              "protected void S12()", "{", "   /* 'Log'Routine */", "}", ""}));
}

// The lines of a program with a handler, in a method of a class that
// declares the three variables, compile.
TEST(ErrorContext, LinesCompile) {
  ASSERT_TRUE(test::java::available())
      << "no JDK: install the Debian package openjdk-17-jdk-headless";
  // The table name holds a double quote and the handler name a space, so the generated string
  // literals must be escaped to compile.
  Fixture f("table_i(1, 'CUST\"OMERS'). rule_i(1, rule([a(30, [errproc])], x, y, z)).");
  ASSERT_TRUE(set_oper_ctx(f.run, str("Fetch")));
  ASSERT_TRUE(set_errtbl_ctx(f.run, T("[1]")));
  ASSERT_TRUE(errh_routine(f.run, num(0), atom("fix it")));
  ASSERT_TRUE(errh_routine(f.run, num(0), atom("")));
  namespace fs = std::filesystem;
  // The process id keeps concurrent runs from sharing a folder.
  const fs::path dir = fs::temp_directory_path() / ("qn_errh_" + std::to_string(::getpid()));
  fs::create_directories(dir / "classes");
  {
    std::ofstream java(dir / "Errh.java");
    // The three assigned variables are declared as String fields so the captured lines compile
    // inside run().
    java << "public class Errh {\n  String Qn_ope, Qn_etb, QNCSERH;\n  void run() {\n";
    for (const std::string& l : f.lines()) java << "    " << l << "\n";
    java << "  }\n}\n";
  }
  const auto r =
      test::java::compile_against_stub({(dir / "Errh.java").string()}, (dir / "classes").string());
  EXPECT_EQ(r.status, 0) << r.output;
  // EXPECT_EQ does not stop the test, so the folder is removed whether or not compilation
  // succeeded.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qn::logic
