#include "logic/toolbox/declarations.h"

#include "logic/core/java_naming.h"
#include "logic/core/out.h"
#include "logic/driver/gen_targets.h"
#include "logic/toolbox/test_fixture.h"

namespace qn::logic {
namespace {

using namespace webtest;

TEST(Declarations, CommentsAndRoutineEnds) {
  struct Case {
    const char* what;
    std::function<void(logic::Run&)> write;
    Lines expected;
  } cases[] = {
      {"one piece", [](logic::Run& r) { emit_comment(r, {"x"}); }, {"/* x */"}},
      {"end function",
       [](logic::Run& r) {
         emit_comment(r, {"End function", "f"});
       },
       {"/* End function f */"}},
      {"comment end inside",
       [](logic::Run& r) {
         emit_comment(r, {"a*/b", "*/*/"});
       },
       {"/* a* /b * /* / */"}},
      {"block",
       [](logic::Run& r) {
         emit_comment_block(r, {{"a"}, {"b", 2}, {"c*/"}});
       },
       {"/*", "   a", "   b 2", "   c* /", "*/"}},
      {"end without value",
       [](logic::Run& r) {
         Out(r).open("{");
         end_routine(r, "0");
       },
       {"{", "}", ""}},
      {"end with value",
       [](logic::Run& r) {
         Out(r).open("{");
         end_function(r, "f", "x");
       },
       {"{", "   /* End function f */", "   return x ;", "}", ""}},
  };
  for (const auto& c : cases) {
    Fixture f;
    c.write(f.run);
    EXPECT_EQ(f.lines(), c.expected) << c.what;
  }
}

// A text kept as it is must be one the comment writer would not change:
// every byte, between letters and after a star, comes out as
// java_comment_text makes it.
TEST(Declarations, CommentTextsKeptOnlyWhenSafe) {
  for (int c = 1; c < 256; ++c) {
    for (const char* before : {"a", "*"}) {
      const std::string text = before + std::string(1, static_cast<char>(c)) + "b";
      Fixture f;
      emit_comment(f.run, {Piece(text)});
      EXPECT_EQ(f.lines(), (Lines{"/* " + java_comment_text(text) + " */"})) << "byte " << c;
    }
  }
}

// A line that could not be written is reported, not taken for written.
TEST(Declarations, WriteFailuresAreReported) {
  Fixture f;
  f.run.capture()->fail_writes = true;
  EXPECT_FALSE(emit_comment(f.run, {"x"}));
  EXPECT_FALSE(gen_set_errtbl(f.run, engine::Term::atom("t")));
  EXPECT_FALSE(gen_set_oper(f.run, engine::Term::atom("o")));
}

TEST(Declarations, RoutineEndForgetsItsParameters) {
  Fixture f(
      "fld_to_dcl_i(p, rp, [p, int, 4, 0, 1]). fld_to_dcl_i(v, s, [v, int, 4, 0, 1]). "
      "in_main_program_i. local_routine_parms_i([[u, '&A', p]]).");
  end_routine(f.run, "0");
  EXPECT_EQ(f.all("fld_to_dcl_i", 3), "fld_to_dcl_i(v,s,[v,int,4,0,1]) ");
  EXPECT_EQ(f.all("in_main_program_i", 0) + f.all("local_routine_parms_i", 1), "");
}

TEST(Declarations, EveryTypeInTableOrderOnce) {
  Fixture f(
      // Declared out of table order, with kinds the writer leaves alone.
      "fld_to_dcl_i(\"D\", s, ['D', date, 8, 0, 1]). "
      "fld_to_dcl_i(\"Big\", s, ['Big', int, 12, 0, 1]). "
      "fld_to_dcl_i(\"Amount\", s, ['Amount', pac, 9, 2, 1]). "
      "fld_to_dcl_i(\"B\", s, ['B', int, 2, 0, 1]). "
      "fld_to_dcl_i(\"S\", s, ['S', int, 4, 0, 1]). "
      "fld_to_dcl_i(\"I\", s, ['I', zon, 9, 0, 1]). "
      "fld_to_dcl_i(\"C\", s, ['C', char, 20, 0, 1]). "
      "fld_to_dcl_i(\"T\", s, ['T', dtime, 10, 8, 1]). "
      "fld_to_dcl_i(\"Ok\", s, ['Ok', boolean, 1, 0, 1]). "
      "fld_to_dcl_i(\"V\", s, ['V', vchar, 200, 0, 1]). "
      "fld_to_dcl_i(\"Sv\", s, ['Sv', svchar, 40, 0, 1]). "
      "fld_to_dcl_i(\"Pic\", s, ['Pic', bits, 1024, 0, 1]). "
      "fld_to_dcl_i(\"Fp\", s, ['Fp', filep, 4, 0, 1]). "
      "fld_to_dcl_i(\"Sf\", s, ['Sf', obj('QNSubfile'), 0, 0, 0]). "
      "fld_to_dcl_i(\"Held\", h, ['Held', date, 8, 0, 1]). "
      "fld_to_dcl_i(\"ByCaller\", u, ['ByCaller', int, 4, 0, 1]). "
      "fld_to_dcl_i(\"Parm\", rp, ['Parm', int, 4, 0, 1]). "
      "fld_to_dcl_i(\"Ptr\", s, ['Ptr', charp, 4, 0, 1]). "
      "fld_to_dcl_i(\"Odd\", s, ['Odd', blob, 4, 0, 1]). "
      // Arrays of one and two dimensions (a second of 0 is none), initial values.
      "fld_to_dcl_i(\"Arr\", s, ['&Arr', int, 4, 0, 1]). rule_i(0, dim('&Arr', [10])). "
      "fld_to_dcl_i(\"Grid\", s, ['&Grid', char, 5, 0, 1]). rule_i(0, dim('&Grid', [3, 4])). "
      "fld_to_dcl_i(\"Row\", s, ['&Row', char, 5, 0, 1]). rule_i(0, dim('&Row', [3, 0])). "
      "fld_to_dcl_i(\"QN_I\", s, ['QN_I', int, 3, 0, 1]). fld_initial_i(\"QN_I\", 1). ");
  ASSERT_TRUE(gen_var_declarations(f.run));
  EXPECT_EQ(f.lines(),
            (Lines{"protected byte B ;", "protected short S ;", "protected short Arr[] ;",
                   "protected short QN_I = 1 ;", "protected int I ;", "protected long Big ;",
                   "protected double Amount ;", "protected String C ;",
                   "protected String Grid[][] ;", "protected String Row[] ;",
                   "protected java.util.Date T ;", "protected java.util.Date D ;",
                   "protected boolean Ok ;", "protected String V ;", "protected String Sv ;",
                   "protected String Pic ;", "protected int Fp ;", "protected QNSubfile Sf ;",
                   "/* Error: Attribute Odd type blob has an unrecognized type. */"}));
  // Written once: a second call writes nothing; h, u, rp and charp stay.
  f.run.capture()->files.clear();
  ASSERT_TRUE(gen_var_declarations(f.run));
  EXPECT_EQ(f.lines(), Lines{});
  EXPECT_EQ(
      f.all("fld_to_dcl_i", 3),
      "fld_to_dcl_i(\"Held\",h,['Held',date,8,0,1]) "
      "fld_to_dcl_i(\"ByCaller\",u,['ByCaller',int,4,0,1]) "
      "fld_to_dcl_i(\"Parm\",rp,['Parm',int,4,0,1]) fld_to_dcl_i(\"Ptr\",s,['Ptr',charp,4,0,1]) ");
}

// The initial values, read once for all the declarations, give each name
// what fld_initial_i/2 would answer it: the first value for that name, a
// name of another kind (an atom for a string) not matched, and a value
// under an open name for every name without one of its own before it.
TEST(Declarations, InitialValuesAsAsked) {
  struct Case {
    const char* what;
    const char* facts;
    Lines expected;
  } cases[] = {
      {"first value, kinds apart",
       "fld_to_dcl_i(\"A\", s, ['A', int, 4, 0, 1]). fld_to_dcl_i(\"B\", s, ['B', int, 4, 0, 1]). "
       "fld_to_dcl_i(\"C\", s, ['&C', int, 4, 0, 1]). rule_i(0, dim('&C', [5])). "
       "fld_initial_i(\"A\", 1). fld_initial_i(\"A\", 2). fld_initial_i('B', 3).",
       {"protected short A = 1 ;", "protected short B ;", "protected short C[] ;"}},
      {"open name",
       "fld_to_dcl_i(\"A\", s, ['A', int, 4, 0, 1]). fld_to_dcl_i(\"B\", s, ['B', int, 4, 0, 1]). "
       "fld_initial_i(\"B\", 1). fld_initial_i(_, 9).",
       {"protected short A = 9 ;", "protected short B = 1 ;"}},
  };
  for (const auto& c : cases) {
    Fixture f(c.facts);
    ASSERT_TRUE(gen_var_declarations(f.run)) << c.what;
    EXPECT_EQ(f.lines(), c.expected) << c.what;
  }
}

// The client part of a transaction makes its subfile fields public, save a
// remote object's; its server part and other programs keep them protected.
TEST(Declarations, FieldVisibilityByProgram) {
  const std::string fields =
      "fld_to_dcl_i(\"Sf\", s, ['Sf', obj('QNSubfile'), 0, 0, 0]). "
      "fld_to_dcl_i(\"Rf\", s, ['Rf', obj('QNSubfile'), 0, 0, 0]). is_remote_object(\"Rf\"). "
      "fld_to_dcl_i(\"C\", s, ['C', char, 20, 0, 1]). ";
  struct Case {
    const char* program;
    Lines expected;
  } cases[] = {
      {"spec_i([trn, 1, 'T', t]).",
       {"protected String C ;", "public QNSubfile Sf ;", "protected QNSubfile Rf ;"}},
      {"spec_i([trn, 1, 'T', t]). trn_server_side_i.",
       {"protected String C ;", "protected QNSubfile Sf ;", "protected QNSubfile Rf ;"}},
      {"spec_i([scr, 1, 'W', w]).",
       {"protected String C ;", "protected QNSubfile Sf ;", "protected QNSubfile Rf ;"}},
  };
  for (const auto& c : cases) {
    Fixture f(fields + c.program);
    ASSERT_TRUE(gen_var_declarations(f.run)) << c.program;
    EXPECT_EQ(f.lines(), c.expected) << c.program;
  }
}

// The rows a compound type matches are kept for the thread by its name and
// arity: each class of obj/1 has the object row and writes its own class,
// while a compound of another name or arity has none, even after obj/1
// was met.
TEST(Declarations, CompoundTypesByNameAndArity) {
  Fixture f(
      "fld_to_dcl_i(\"A\", s, ['A', obj('First'), 0, 0, 0]). "
      "fld_to_dcl_i(\"B\", s, ['B', obj('Second'), 0, 0, 0]). "
      "fld_to_dcl_i(\"F\", s, ['F', foo('First'), 0, 0, 0]). "
      "fld_to_dcl_i(\"P\", s, ['P', obj('First', 'Second'), 0, 0, 0]). ");
  ASSERT_TRUE(gen_var_declarations(f.run));
  EXPECT_EQ(f.lines(), (Lines{"protected First A ;", "protected Second B ;",
                              "/* Error: Attribute F type foo(First) has an unrecognized type. */",
                              "/* Error: Attribute P type obj(First,Second) has an unrecognized "
                              "type. */"}));
}

TEST(Declarations, NamesAndSmallPieces) {
  Fixture f(
      "local_routine_parms_i([[s, '&A', p1], [u, '&A', p2], [s, '&B', p3]]). "
      "parm_names_i([['&P', in]]). p_auxname('&Q', \"AV_Q\"). "
      "attri_i('Cust', ['CUSTNAME', char, 30, 0, '', 0]). rule_i(0, stub(applet)).");
  struct Case {
    const char* var;
    const char* parm_name;  // "" for none
    const char* aux;        // "" for none
  } cases[] = {
      {"'&A'", "p2", "'&A'"},        // [u, ...] before an earlier entry
      {"'&B'", "p3", "'&B'"},        // any kind
      {"'&P'", "'&P'", "'&P'"},      // a program parameter keeps its name
      {"'&Q'", "", "\"AV_Q\""},      // the auxiliary name first
      {"'Cust'", "", "'CUSTNAME'"},  // then the attribute's name
      {"7", "", ""},                 // no text: no name
  };
  for (const auto& c : cases) {
    auto n = routine_parm_name(f.run, t(c.var));
    EXPECT_EQ(n ? engine::writeq(*n) : "", c.parm_name) << c.var;
    auto a = auxname_c(f.run, t(c.var));
    EXPECT_EQ(a ? engine::writeq(*a) : "", c.aux) << c.var;
  }
  EXPECT_EQ(engine::writeq(as_to_tok(t("['CustName', 12, '&V1', '&Total']"))),
            "[t('CustName',2),t(12,2),t('&V1',23),t('&Total',2)]");
  EXPECT_EQ(dquote("a b"), "\"a b\"");
  EXPECT_TRUE(is_stub_object(f.run, "applet"));
  EXPECT_FALSE(is_stub_object(f.run, "servlet"));
  gen_set_errtbl(f.run, t("'CUSTOMER'"));
  gen_set_oper(f.run, t("'Say \"hi\"'"));
  EXPECT_EQ(f.lines(), (Lines{"Qn_etb = \"CUSTOMER\" ;", "Qn_ope = \"Say \\\"hi\\\"\" ;"}));
}

}  // namespace
}  // namespace qn::logic
