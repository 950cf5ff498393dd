/*
 * Tests of level actions, each run on a fresh navtest Fixture built from facts written as clause
 * text, checked by the Java lines the run wrote (f.lines()) or by the ids of the placed actions.
 * The ordering cases call order_all_actions for level 1 with K as the only loaded variable. The
 * writing cases call each_att_action directly with one action. TwoPasses calls gen_level_actions
 * twice on one fixture and compares only the lines the second call adds. NullValues covers
 * gen_nullvalue on a scalar and on one- and two-dimensional arrays.
 */
#include "logic/navigation/level_actions.h"

#include <gtest/gtest.h>

#include "engine/clause_io.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/java/variables.h"
#include "logic/navigation/nav_fixture.h"

namespace qn::logic {
namespace {

using engine::Term;
using navtest::Fixture;
using navtest::Lines;
using navtest::t;

// Each action's id (its first argument) followed by a space, so every expected order ends in a
// space, and no actions give "".
std::string ids(const std::vector<Term>& actions) {
  std::string s;
  for (const Term& a : actions) s += text_of(a.arg(1)) + " ";
  return s;
}

// Traces for the first two cases: with facts f1, r1, c1, pass one skips f1 (P not loaded yet) and
// places r1, which loads P. Pass two then places f1, which loads T, and then c1. In the second
// case, f1 is placed and marked for_calc. The next pass places r1, whose output Q has
// ca_i(f1,'Q'); that retracts for_calc and puts f1 back in, so f1 is placed again.
TEST(LevelActions, Order) {
  struct Case {
    const char* name;
    const char* facts;
    bool break_pass;
    const char* order;
  } cases[] = {
      {"given out of order: each after its inputs",
       "a_i(f1, 1, f, 'T', x, []). v_i(f, i, f1, ['P']). v_i(f, o, f1, ['T']). "
       "a_i(r1, 1, r, 20, x, []). v_i(r, i, r1, ['K']). v_i(r, o, r1, ['P']). "
       "a_i(c1, 1, c, 'C', x, []). v_i(c, i, c1, ['T']).",
       false, "r1 f1 c1 "},
      {"a read recomputes a formula that depends on what it loads",
       "a_i(r1, 1, r, 20, x, []). v_i(r, i, r1, ['T']). v_i(r, o, r1, ['Q']). "
       "a_i(f1, 1, f, 'T', x, []). v_i(f, i, f1, ['K']). v_i(f, o, f1, ['T']). ca_i(f1, 'Q').",
       false, "f1 r1 f1 "},
      {"inputs that never appear leave the action out",
       "a_i(f1, 1, f, 'T', x, []). v_i(f, i, f1, ['Nowhere']). "
       "a_i(b1, 1, b, 'B', x, []). v_i(b, i, b1, ['K']).",
       false, "b1 "},
      {"a kind outside the table is never placed", "a_i(z1, 1, z, 'Z', x, []).", false, ""},
      {"break pass: conditions first, rules not placed",
       "a_i(r1, 1, r, 20, x, []). a_i(b1, 1, b, 'B', x, []). a_i(c1, 1, c, 'C', x, []).",
       true, "c1 r1 "},
      {"another level's actions stay out",
       "a_i(r1, 2, r, 20, x, []). a_i(r2, 1, r, 21, x, []).", false, "r2 "},
  };
  // A case whose actions never become ready ends the loop when a pass places nothing, as the
  // Nowhere and z cases show. In the break pass, b1 is moved to the front but skipped, and c1 has
  // no inputs, so it is ready at once.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    EXPECT_EQ(ids(order_all_actions(f.run, num(1), {atom("K")}, c.break_pass).actions), c.order);
  }
}

// las_i(1, ['A']) gives level 1 only A, so the b case writes A and not B. p_auxname makes AB the
// auxiliary of B.
TEST(LevelActions, WriteByKind) {
  const char* facts =
      "attri_i('A', ['A', int, 5, 0, '', 0]). attri_i('B', ['B', int, 5, 0, '', 0]). "
      "attri_i('OB', ['OB', int, 5, 0, '', 0]). las_i(1, ['A']). p_auxname('B', 'AB'). "
      // Table 20 is named by its number (no knowledge base here).
      "p(x, y, fv, k, [intname, 20]). table_i(20, 'ORDERS'). spec_i([proc, 2, 'P', 'P', 0, 0]). ";
  struct Case {
    const char* name;
    const char* action;
    const char* io;
    Lines lines;
  } cases[] = {
      {"r: the read, then its held attributes saved", "a_i(r1, 1, r, 20, x, [])",
       "v_i(r, o, r1, ['B']).", {"P00022.fetchFirst(dbo20);", "AB = dbo20.getB();", "OB = AB ;"}},
      {"f: the formula to the attribute", "a_i(f1, 1, f, 'A', x, [[[t(7, 3)], []]])", "",
       {"A = 7 ;"}},
      {"f: the formula to the holder of a held attribute",
       "a_i(f1, 1, f, 'B', x, [[[t(7, 3)], [t('A', 2), t('>', 10), t(1, 3)]]])", "",
       {"if ( ( A > 1 ) )", "{", "   AB = 7 ;", "}"}},
      {"b: the assignments of the level's attributes",
       "a_i(b1, 1, b, 'A', x, [a('A', [t(1, 3)]), a('B', [t(2, 3)])])", "", {"A = 1 ;"}},
      {"v: the vertical formula's routine called with the inputs", "a_i(v1, 1, v, 'A', x, 7)",
       "a_i(v1, 1, v, 'A', x, 7). v_i(v, i, v1, ['B']). v_i(v, o, v1, ['A']).", {"vr7( AB) ;"}},
      {"c: a block the level closes", "a_i(c1, 1, c, 'A', x, [t('A', 2), t('>', 10), t(1, 3)])",
       "", {"if ( ( A > 1 ) )", "{"}},
      {"t: the level's table, read by the driver", "a_i(t1, 1, t, 'A', x, [])", "", {}},
      {"an unknown kind", "a_i(z1, 1, zz, 'A', x, [])", "", {"/* N/A Actionzz A */"}},
  };
  // The held entry ['B', h, 'OB'] is why the read that loads B ends with "OB = AB". The kind zz is
  // longer than one letter, so no branch matches, and its text follows "Action" with no space.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(std::string(facts) + c.io);
    LevelActions args{num(1), {}, false, false, num(0), Term::nil(), {t("['B', h, 'OB']")}};
    ASSERT_TRUE(each_att_action(f.run, args, {t(c.action)}));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

// v in a work panel or transaction: after the routine's call, the control
// showing a result takes it from the result's auxiliary; a procedure has no
// controls, nor has a result no control shows.
TEST(LevelActions, VerticalFormulaShowsItsResult) {
  // Only T has a control (lit_i), so the output N gets no setValue line. K's value is passed
  // through its auxiliary AK.
  const std::string facts =
      "attri_i('K', ['K', int, 5, 0, '', 0]). attri_i('T', ['T', int, 9, 0, '', 0]). "
      "attri_i('N', ['N', int, 9, 0, '', 0]). p_auxname('K', 'AK'). p_auxname('T', 'AT'). "
      "p_auxname('N', 'AN'). level_i(1, [0]). lit_i(1, 1, t('T', 2), [ctrltype(edit, 0), rect(1, 1, 50, 20)]). "
      "a_i(v1, 1, v, 'T', x, 7). v_i(v, i, v1, ['K']). v_i(v, o, v1, ['T', 'N']). ";
  struct Case {
    const char* kind;
    Lines lines;
  } cases[] = {
      {"scr", {"ve7( AK) ;", "edtT.setValue(AT);"}},
      {"trn", {"ve7( AK) ;", "edtT.setValue(AT);"}},
      {"proc", {"vr7( AK) ;"}},
  };
  // The kind is appended to the shared facts, so only the object kind differs between cases. The
  // procedure writes no refresh because each_att_action skips gen_control_refresh for rpt and
  // proc.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Fixture f(facts + "spec_i([" + c.kind + ", 2, 'P', 'P', 0, 0]). ");
    LevelActions args{num(1), {}, false, false, num(0), Term::nil(), {}};
    ASSERT_TRUE(each_att_action(f.run, args, {t("a_i(v1, 1, v, 'T', x, 7)")}));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

// s: the field of the subfile the level shows, set from the attribute; the
// setter names old values and variables as the element class does.
TEST(LevelActions, SubfileAssignment) {
  const char* facts =
      "attri_i('Price', ['Price', int, 6, 0, '', 0]). attri_i('&Qty', ['Qty', int, 4, 0, '', 0]). "
      "spec_i([scr, 8, 'B', 'B', 0, 0]). level_i(1, [0]). level_i(2, [0]). ";
  struct Case {
    const char* name;
    const char* more;
    const char* action;
    Lines lines;
  } cases[] = {
      {"an attribute of the level's subfile", "lit_i(1, 1, s(1), []). sf_break_i(1, 1). ",
       "a_i(s1, 1, s, 'Price', x, [])", {"subw0100008.setPrice( Price );"}},
      {"a variable: its V field", "lit_i(1, 1, s(1), []). sf_break_i(1, 1). ",
       "a_i(s1, 1, s, '&Qty', x, [])", {"subw0100008.setVQty( Qty );"}},
      {"the second subfile of the form", "lit_i(1, 1, s(1), []). lit_i(2, 1, s(2), []). "
       "sf_break_i(2, 2). ", "a_i(s1, 2, s, 'Price', x, [])", {"subw0200008.setPrice( Price );"}},
      {"a level that shows no subfile writes nothing", "", "a_i(s1, 1, s, 'Price', x, [])", {}},
  };
  // The last case has neither lit_i nor sf_break_i, so the level shows no subfile and nothing is
  // written.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(std::string(facts) + c.more);
    const Term action = t(c.action);
    // The level comes from the action's second argument, so the "second subfile" case runs as
    // level 2.
    LevelActions args{action.arg(2), {}, false, false, num(0), Term::nil(), {}};
    ASSERT_TRUE(each_att_action(f.run, args, {action}));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

// The first pass leaves the vertical formula and the condition on its
// result to the second, and saves the held moves at its end; the second
// writes only what the first left.
TEST(LevelActions, TwoPasses) {
  // Trace: the first pass leaves out v1 (verticals off). c1 needs V, which only v1 loads, so only
  // r1 is placed; then the held move writes "OA = A". The second pass places v1, c1 and r1 and
  // drops r1, which the first pass wrote.
  Fixture f(
      "attri_i('A', ['A', int, 5, 0, '', 0]). attri_i('OA', ['OA', int, 5, 0, '', 0]). "
      "a_i(v1, 1, v, 'V', x, 1). v_i(v, i, v1, ['K']). v_i(v, o, v1, ['V']). "
      "a_i(c1, 1, c, 'C', x, [t('A', 2), t('>', 10), t(1, 3)]). v_i(c, i, c1, ['V']). "
      "a_i(r1, 1, r, 20, x, []). v_i(r, i, r1, ['K']). v_i(r, o, r1, ['P']). "
      "p(x, y, fv, k, [intname, 20]). table_i(20, 'ORDERS'). spec_i([proc, 2, 'P', 'P', 0, 0]). ");
  LevelActions args{num(1), {atom("K")}, false, false, num(0), Term::nil(), {t("['A', h, 'OA']")}};
  ASSERT_TRUE(gen_level_actions(f.run, args));
  EXPECT_EQ(f.lines(), (Lines{"P00022.fetchFirst(dbo20);", "OA = A ;"}));
  args.pass = 2;
  // Lines accumulate across calls on the same fixture, so the second call's output is the tail
  // after this count.
  const size_t before = f.lines().size();
  ASSERT_TRUE(gen_level_actions(f.run, args));
  const Lines all = f.lines();
  EXPECT_EQ(Lines(all.begin() + before, all.end()),
            (Lines{"vr1( K) ;", "if ( ( A > 1 ) )", "{"}));
}

// The dim rules give V three elements and M two by four. The expected loops count from 1 and
// subtract 1 when indexing, with an inner QN_J loop for M's second dimension; S has no dim rule,
// so it gets a single assignment.
TEST(LevelActions, NullValues) {
  const char* facts =
      "attri_i('&S', ['S', int, 5, 0, '', 0]). attri_i('&V', ['V', char, 4, 0, '', 0]). "
      "attri_i('&M', ['M', date, 8, 0, '', 0]). "
      "rule_i(1, dim('&V', [3])). rule_i(1, dim('&M', [2, 4])).";
  struct Case {
    const char* var;
    Lines lines;
  } cases[] = {
      {"'&S'", {"S = 0 ;"}},
      {"'&V'",
       {"QN_I = (short)(1) ;", "while ( ( QN_I <= 3 ) )", "{", "   V[QN_I-1] = \"\" ;",
        "   QN_I = (short)(QN_I+1) ;", "}"}},
      {"'&M'",
       {"QN_I = (short)(1) ;", "while ( ( QN_I <= 2 ) )", "{", "   QN_J = (short)(1) ;", "   while ( ( QN_J <= 4 ) )",
        "   {", "      M[QN_I-1][QN_J-1] = QNutil.nullDate() ;", "      QN_J = (short)(QN_J+1) ;", "   }",
        "   QN_I = (short)(QN_I+1) ;", "}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.var);
    Fixture f(facts);
    EXPECT_TRUE(gen_nullvalue(f.run, t(c.var)));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

}  // namespace
}  // namespace qn::logic

namespace qn::logic {
namespace {

// A formula's result held in an auxiliary and never read is declared all
// the same: the class would not compile without it.
TEST(LevelActions, FormulaHolderDeclared) {
  navtest::Fixture f(
      "attri_i('B', ['B', int, 5, 0, '', 0]). p_auxname('B', 'AB'). "
      "a_i(f1, 1, f, 'B', x, [[[t(7, 3)], []]]).");
  // The holder AB is never read afterwards, yet fld_to_dcl_i must still record it with B's
  // attribute type.
  LevelActions args{num(1), {}, false, false, num(0), Term::nil(), {}};
  ASSERT_TRUE(each_att_action(f.run, args, {navtest::t("a_i(f1, 1, f, 'B', x, [[[t(7, 3)], []]])")}));
  EXPECT_EQ(f.lines(), (navtest::Lines{"AB = 7 ;"}));
  EXPECT_EQ(f.all("fld_to_dcl_i", 3), "fld_to_dcl_i('AB',s,['B',int,5,0,0]) ");
}

}  // namespace
}  // namespace qn::logic
