#include "logic/navigation/levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "logic/navigation/loop_conditions.h"
#include "logic/navigation/program_start.h"
#include "logic/navigation/table_access.h"
#include "logic/navigation/test_fixture.h"

namespace qn::logic {
namespace {

using navtest::Fixture;
using navtest::Lines;
using navtest::t;
using engine::Term;

const std::string kProc = "spec_i([proc, 2, 'T', 'P', 0, 0]). model_num_i(1). ";
// Level 1 reads INVOICE in order of invid.
const std::string kInvoice =
    kProc + "level_i(1, [invoice, [invoice], [invid], 0, 0, 0, [], 0, 0, []]). "
            "struct_i(1, 0, [invid], []). ";

// Each level kind with its facts: the lines of gen_level_kind/5.
TEST(Navigation, LevelKinds) {
  struct Case {
    const char* name;
    std::string facts;
    const char* kind;
    std::set<std::string> quiet;
    Lines expected;
  } cases[] = {
      {"nvg", kInvoice, "nvg", {},
       {"P00022.fetchFirst();", "while (!P00022.eof())", "{",
        "   /* Check if program is canceled. */", "   P00022.readNext();", "}",
        "P00022.close() ;"}},
      {"nocancel", kInvoice + "rule_i(0, rule([a(13, [nocancel])], 0, 0, 0)). ", "nvg", {},
       {"P00022.fetchFirst();", "while (!P00022.eof())", "{", "   P00022.readNext();", "}",
        "P00022.close() ;"}},
      {"page", kInvoice, "page", {}, {}},
      {"unknown kind", kInvoice, "zzz", {}, {}},
      {"ins without insert", kInvoice, "ins", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts, c.quiet);
    gen_level_kind(f.run, t(c.kind), t("1"), t("[]"), t("[]"), t("[]"));
    EXPECT_EQ(f.lines(), c.expected);
    EXPECT_EQ(f.eng.facts().count("sql_level_i", 1), 0u);
  }
}

}  // namespace
}  // namespace qn::logic

namespace qn::logic {
namespace {

using navtest::Fixture;
using navtest::Lines;
using navtest::t;


std::string where_items(int n) {
  std::string s = "[";
  for (int i = 1; i <= n; ++i) {
    s += std::string(i > 1 ? ", " : "") + "[t('&X', 23), t('>', 10), t('" + std::to_string(i) +
         "', 3)]";
  }
  return s + "]";
}

TEST(Navigation, LoopHeaders) {
  struct Case {
    const char* name;
    const char* kind;
    int residual;
    Lines expected;
  } cases[] = {
      {"many, none", "many", 0, {"while (!cinvoice.eof())", "{"}},
      {"opt ignores conditions", "opt", 2, {"while (!cinvoice.eof())", "{"}},
      {"fst", "fst", 1, {"if (!cinvoice.eof() && ( X > 1 ))", "{"}},
      {"fst, seven: all in the test",
       "fst",
       7,
       {"if (!cinvoice.eof() && ( X > 1 ) && ( X > 2 ) && ( X > 3 ) && ( X > 4 ) && ( X > 5 ) && "
        "( X > 6 ) && ( X > 7 ))",
        "{"}},
      {"seven",
       "many",
       7,
       {"while (!cinvoice.eof() && ( X > 1 ) && ( X > 2 ) && ( X > 3 ) && ( X > 4 ))", "{",
        "   if (!(( X > 5 ) && ( X > 6 ) && ( X > 7 )))", "   {", "      if (true) break;",
        "   }"}},
      {"other kind", "nvg", 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(kProc + "attri_i('&X', ['&X', int, 4, 0, '', 1]). "
                      "level_i(1, [invoice, [invoice], [], 0, 0, 0, " +
              where_items(c.residual) + ", 0, 0, []]). ");
    gen_nav_loop_cond(f.run, t(c.kind), t("invoice"), t("1"), t("[]"));
    EXPECT_EQ(f.lines(), c.expected);
  }
}

// A same-table break chain: level 2 breaks level 1 on INVOICE. The top
// fetches only when the sublevel has not; both share the flag BRK<top>.
TEST(Navigation, BreakChain) {
  const std::string facts =
      kProc + "pgm_id([2, proc, 'P']). "
              "level_i(1, [invoice, [invoice], [custid], 0, 0, 0, [], 0, 0, []]). "
              "level_i(2, [invoice, [invoice], [invid], 0, 0, 0, [], 0, 0, []]). "
              "struct_i(1, 0, [custid], []). struct_i(2, 1, [invid], []). "
              "break_i(2, nvg, 1, 0, 0). ";
  Fixture f(facts, {});
  EXPECT_EQ(top_nvg_level(f.run, t("2"), t("invoice")), t("1"));
  EXPECT_EQ(bottom_nvg_level(f.run, t("1"), t("invoice")), t("2"));
  EXPECT_EQ(brk_flag_var(f.run, t("2"), t("invoice")), "BRK021");
  gen_level_close(f.run, t("nvg"), t("1"), t("yes"));
  EXPECT_EQ(f.lines(), (Lines{"/* Check if program is canceled. */", "if (!BRK021)", "{",
                              "   BRK021 = true;", "}", "}"}));
  Fixture g(facts, {});
  gen_level_close(g.run, t("nvg"), t("2"), t("yes"));
  EXPECT_EQ(g.lines(), (Lines{"/* Check if program is canceled. */", "BRK021 = true;", "}"}));
}

// A chain of three levels on INVOICE orders its one SELECT by each level's
// order in turn, an attribute once (the first entry kept, a descending one
// too); a level of another table below ends the chain.
TEST(Navigation, BreakChainOrder) {
  Fixture f(kProc +
                "level_i(1, [invoice, [invoice], [-3], 0, 0, 0, [], 0, 0, []]). "
                "level_i(2, [invoice, [invoice], [3, invdate], 0, 0, 0, [], 0, 0, []]). "
                "level_i(3, [invoice, [invoice], [invid], 0, 0, 0, [], 0, 0, []]). "
                "level_i(4, [invline, [invline], [lineno], 0, 0, 0, [], 0, 0, []]). "
                "break_i(2, nvg, 1, 0, 0). break_i(3, nvg, 2, 0, 0). break_i(4, nvg, 3, 0, 0). ",
            {});
  EXPECT_EQ(break_chain_order(f.run, t("1"), t("invoice")),
            (std::vector<Term>{t("-3"), t("invdate"), t("invid")}));
  EXPECT_EQ(break_chain_order(f.run, t("2"), t("invoice")),
            (std::vector<Term>{t("3"), t("invdate"), t("invid")}));
  EXPECT_EQ(break_chain_order(f.run, t("4"), t("invline")), (std::vector<Term>{t("lineno")}));
}

// A level whose read of another table is joined: one SELECT over both
// tables with the read's key.
TEST(Navigation, JoinedLevel) {
  Fixture f(kInvoice + "a_i(t1, 1, t, invoice, x, []). v_i(t, o, t1, [custid]). "
                       "a_i(r1, 1, r, customer, x, [[[invoice, custid, custid]]]). "
                       "v_i(r, i, r1, [custid]). v_i(r, o, r1, [custname]). ",
            {"gen_level_actions"});
  gen_level_kind(f.run, t("nvg"), t("1"), t("[]"), t("[]"), t("[]"));
  std::vector<std::string> texts;
  for (const Term& e : f.eng.facts().findall(t("embsql_cursor_i(_, _)"))) {
    texts.push_back(text_of(e.arg(2).list_items().front()));
  }
  // The read action still reads its row by key, after the joined SELECT.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[1].find("SELECT custname  FROM customer "), std::string::npos) << texts[1];
  EXPECT_NE(texts[0].find("SELECT T1.invid, T2.custname "), std::string::npos) << texts[0];
  EXPECT_NE(texts[0].find("T2.custid = T1.custid"), std::string::npos) << texts[0];
}

// Two joined reads on Oracle: each column comes from the table that holds
// it, and the links of the joined tables lock nothing on a level that
// updates nothing.
TEST(Navigation, JoinedReadsColumnsAndLocks) {
  Fixture f(kInvoice + "rule_i(0, prop('DTASRC', '7')). "
                       "a_i(t1, 1, t, invoice, x, []). v_i(t, o, t1, [custid, prodid]). "
                       "a_i(r1, 1, r, customer, x, [[[invoice, custid, custid]]]). "
                       "v_i(r, i, r1, [custid]). v_i(r, o, r1, [custname]). "
                       "a_i(r2, 1, r, product, x, [[[invoice, prodid, prodid]]]). "
                       "v_i(r, i, r2, [prodid]). v_i(r, o, r2, [prodname]). ",
            {"gen_level_actions"});
  gen_level_kind(f.run, t("nvg"), t("1"), t("[]"), t("[]"), t("[]"));
  auto cursors = f.eng.facts().findall(t("embsql_cursor_i(_, _)"));
  ASSERT_FALSE(cursors.empty());
  const std::string join = text_of(cursors.front().arg(2).list_items().front());
  EXPECT_NE(join.find("SELECT T1.invid, T2.custname, T3.prodname  FROM "), std::string::npos) << join;
  EXPECT_EQ(join.find("FOR UPDATE"), std::string::npos) << join;
}

TEST(Navigation, InsertLevel) {
  const std::string facts =
      kProc + "level_i(1, [0, [], [], 0, 0, 0, [], 0, 0, []]). struct_i(1, 0, [], []). "
              "upd_i(1, customer, i, [[custid, custname], [], [], [], []]). ";
  struct Case {
    const char* name;
    std::string facts;
    Lines expected;
  } cases[] = {
      {"standard duplicate test",
       facts,
       {"/*", "   INSERT RECORD ON TABLE customer", "*/", "",
        "P00022.executeUpd(custid, custname) ;", "if (P00022.duplicated())", "{", "   Qn_err = 1;",
        "   Qn_emsg = localUtil.getMessages().getMessage(\"noupdate\");", "}", "else", "{",
        "   Qn_err = 0;", "   Qn_emsg = \"\";", "}", "/* End Insert */"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    gen_level_kind(f.run, t("ins"), t("1"), t("[]"), t("[]"), t("[]"));
    EXPECT_EQ(f.lines(), c.expected);
    EXPECT_EQ(f.eng.facts().count("sql_level_i", 1), 0u);
    // The status goes to the standard variables Err and Errmsg, which the
    // program declares by their names.
    EXPECT_TRUE(f.eng.facts().exists(t("fld_to_dcl_i('Qn_err', _, _)")));
    EXPECT_TRUE(f.eng.facts().exists(t("fld_to_dcl_i('Qn_emsg', _, _)")));
  }
  // A "when duplicate" command runs the INSERT where it stands, after the
  // commands that set the record; the commands after it run for a duplicate.
  Fixture f(facts + "attri_i('&N', ['&N', int, 9, 0, '', 1]). b_group_i(1, 1, cmd, 0, 0, 0). "
                    "b_line_i(1, 1, 1, cmd, 0, [t(custid, 107), t(custid, 1), t('=', 10), t('7', 3)]). "
                    "b_line_i(2, 1, 1, cmd, 0, [t(dup, 129)]). "
                    "b_line_i(3, 1, 1, cmd, 0, [t('&N', 107), t('&N', 23), t('=', 10), t('1', 3)]). ");
  gen_level_kind(f.run, t("ins"), t("1"), t("[]"), t("[]"), t("[]"));
  EXPECT_EQ(f.lines(), (Lines{"/*", "   INSERT RECORD ON TABLE customer", "*/", "", "custid = 7 ;",
                              "P00022.executeUpd(custid, custname) ;", "if (P00022.duplicated())",
                              "{", "   Qn_err = 1;",
                              "   Qn_emsg = localUtil.getMessages().getMessage(\"noupdate\");",
                              "   N = 1 ;", "}", "else", "{", "   Qn_err = 0;",
                              "   Qn_emsg = \"\";", "}", "/* End Insert */"}));
}

}  // namespace
}  // namespace qn::logic

namespace qn::logic {
namespace {

using navtest::Fixture;
using navtest::Lines;
using navtest::t;

// First-record levels: a loop left by the first row that meets the
// level's conditions (a row that fails them goes on to the next one); a
// single-row start leaves after its row. An optimised command that does
// not apply falls back to the navigation.
TEST(Navigation, FirstOnlyAndOptimisedFallback) {
  const std::set<std::string> quiet;
  Fixture f(kInvoice, quiet);
  gen_level_kind(f.run, t("xfst"), t("1"), t("[]"), t("[]"), t("[]"));
  EXPECT_EQ(f.lines(),
            (Lines{"P00022.fetchFirst();", "while (!P00022.eof())", "{", "   if (true) break;",
                   "   P00022.readNext();", "}", "P00022.close() ;"}));
  Fixture g(kInvoice + "start_i(1, 0, 0, [[], one]). ", quiet);
  gen_level_kind(g.run, t("xfst"), t("1"), t("[]"), t("[]"), t("[]"));
  EXPECT_EQ(g.lines(), (Lines{"P00022.fetchFirst();", "while (!P00022.eof())", "{",
                              "   /* Exiting from a For First loop. */", "   if (true) break;", "}",
                              "P00022.close() ;"}));
  // A condition action's block closes before the level's loop.
  Fixture c(kInvoice + "a_i(7, 1, c, 0, 0, []). a_i(8, 1, t, invoice, 0, []). ", quiet);
  gen_level_close(c.run, t("nvg"), t("1"), t("yes"));
  EXPECT_EQ(c.lines(), (Lines{"}", "/* Check if program is canceled. */", "}"}));
  Fixture h(kInvoice + "b_line_i(1, 1, 1, cmd, 0, [t(delete, 121)]). ", quiet);
  gen_level_kind(h.run, t("nvg"), t("1"), t("[]"), t("[]"), t("[]"));
  ASSERT_GE(h.lines().size(), 2u);
  EXPECT_EQ(h.lines()[1], "while (!P00022.eof())");
}

// A for each that deletes its rows (and does more, so it stays a loop)
// deletes the current row of its cursor.
TEST(Navigation, DeleteInsideForEach) {
  Fixture f(kInvoice + "attri_i('&N', ['&N', int, 9, 0, '', 1]). "
                       "index_i(invoice, [i1, u, [invid]]). upd_i(1, invoice, d, []). "
                       "b_group_i(1, 1, cmd, 0, 0, 0). "
                       "b_line_i(1, 1, 1, cmd, 0, [t('&N', 107), t('&N', 23), t('=', 10), t('1', 3)]). "
                       "b_line_i(2, 1, 1, cmd, 0, [t(delete, 113)]). ");
  gen_level_kind(f.run, t("nvg"), t("1"), t("[]"), t("[]"), t("[]"));
  const Lines lines = f.lines();
  const Lines loop(lines.begin() + 12, lines.end());
  EXPECT_EQ(loop, (Lines{"   P00023.fetchFirst(invid);", "   if (!P00023.eof()) {", "      N = 1 ;",
                         "      if (P00022.getStatus() == 0) {",
                         "         P00024.executeUpd(invid) ;", "      }", "   }",
                         "   P00023.close() ;", "   /* Check if program is canceled. */",
                         "   P00022.readNext();", "}", "P00022.close() ;"}));
  std::string stmts;
  for (const auto& c : f.eng.facts().clauses("embsql_cursor_i", 2)) stmts += engine::writeq(c);
  EXPECT_NE(stmts.find("DELETE FROM invoice WHERE invid = ?"), std::string::npos) << stmts;
}

// A subfile level that counts its lines by the subfile's index variable
// ("Index < 10") starts the count at 0 where its SELECT opens; the count
// is tested in the loop's header, at each turn.
TEST(Navigation, SubfileLevelCountsFromZero) {
  const std::string panel =
      "spec_i([scr, 2, 'T', 'W', 0, 0]). model_num_i(1). pgm_id([2, scr, 'W']). "
      "attri_i('&nQNsfl_1_idx', ['&nQNsfl_1_idx', int, 4, 0, '', 1]). "
      "lit_i(3, 1, s(1), [rect(0, 0, 10, 10)]). struct_i(1, 0, [invid], []). ";
  const std::string count = "[[t('&nQNsfl_1_idx', 23), t('<', 10), t('10', 3)]]";
  struct Case {
    const char* name;
    std::string facts;
    bool reset;
  } cases[] = {
      {"the subfile's level", panel + "sf_break_i(1, 1). level_i(1, [invoice, [invoice], [invid], 0, 0, 0, " +
                                  count + ", 0, 0, []]). ",
       true},
      {"another condition", panel + "sf_break_i(1, 1). level_i(1, [invoice, [invoice], [invid], 0, 0, 0, "
                                    "[[t('&nQNsfl_1_idx', 23), t('>', 10), t('10', 3)]], 0, 0, []]). ",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    gen_level_kind(f.run, t("nvg"), t("1"), t("[]"), t("[]"), t("[]"));
    const Lines lines = f.lines();
    const auto reset = std::find(lines.begin(), lines.end(), "nQNsfl_1_idx = 0;");
    EXPECT_EQ(reset != lines.end(), c.reset);
    const auto loop = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.starts_with("while ("); });
    ASSERT_NE(loop, lines.end());
    if (c.reset) {
      EXPECT_LT(reset, loop);
      EXPECT_NE(loop->find("nQNsfl_1_idx < 10"), std::string::npos) << *loop;
    }
  }
}

// A break level on its parent's rows has no SELECT of its own: its
// conditions on the row are tested on each row it is given.
TEST(Navigation, BreakLevelTestsItsConditionsOnTheRow) {
  Fixture f(kProc + "attri_i(custid, [custid, int, 9, 0, '', 1]). attri_i(total, [total, int, 9, 0, '', 1]). "
                    "level_i(1, [invoice, [invoice], [custid], 0, 0, 0, [], 0, 0, []]). "
                    "level_i(2, [invoice, [invoice], [invid], 0, 0, 0, "
                    "[[t(total, 2), t('>', 10), t('100', 3)]], 0, 0, []]). "
                    "struct_i(1, 0, [custid], []). struct_i(2, 1, [invid, total], []). "
                    "break_i(2, nvg, 1, 0, 0). ");
  gen_level_kind(f.run, t("nvg"), t("1"), t("[]"), t("[]"), t("[]"));
  const Lines lines = f.lines();
  const auto test = std::find(lines.begin(), lines.end(), "      if ( ( total > 100 ) )");
  EXPECT_NE(test, lines.end()) << ::testing::PrintToString(lines);
}

// A level's condition on what one of its reads loads waits for that read:
// tested as soon as the level's row is read, it would see the row before's
// value. Conditions on the level's own columns are tested at once.
TEST(Navigation, ALevelConditionWaitsForTheReadOfItsColumn) {
  Fixture f(kProc +
            "attri_i(custname, [custname, char, 30, 0, '', 1]). attri_i(total, [total, int, 9, 0, '', 1]). "
            "attri_i('&N', ['&N', char, 30, 0, '', 1]). "
            "a_i(r1, 1, r, customer, 0, [[[invoice, custid, custid]]]). v_i(r, o, r1, [custname]). "
            "a_i(r2, 1, r, region, 0, [[[invoice, regid, regid]]]). v_i(r, o, r2, [regname]). ");
  const std::vector<Term> conds = {t("[t(custname, 2), t('>=', 10), t('&N', 23)]"),
                                   t("[t(total, 2), t('>', 10), t('1', 3)]")};
  const std::vector<Term> now = defer_read_conds(f.run, t("1"), conds);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0], conds[1]);
  // Another read passes; the read of CUSTOMER opens the test.
  EXPECT_TRUE(late_residual_after_read(f.run, t("1"), t("r2")));
  EXPECT_TRUE(f.lines().empty()) << ::testing::PrintToString(f.lines());
  EXPECT_TRUE(late_residual_after_read(f.run, t("1"), t("r1")));
  const Lines lines = f.lines();
  const auto test = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("if ( ( QNutil.strcmp(") != std::string::npos;
  });
  EXPECT_NE(test, lines.end()) << ::testing::PrintToString(lines);
  EXPECT_TRUE(f.eng.facts().exists(t("residual_block_i(1)")));
  EXPECT_FALSE(f.eng.facts().exists(t("level_late_residual_i(1, _, _)")));
}

}  // namespace
}  // namespace qn::logic

namespace qn::logic {
namespace {

using navtest::Fixture;
using navtest::Lines;
using navtest::t;

// The groups of level 0 and the levels under it run in the order of their
// first lines, a level's first line being the first of its own or of the
// levels under it (the first listed first when two are alike). A line added
// later moves its level: the lines' places, kept between levels, are read
// again. A line of no given level is a line of every level.
TEST(Navigation, GroupsAndLevelsGoByTheirFirstLines) {
  const std::string kLevels =
      kProc +
      "b_group_i(0, 1, cmd, 0, 0, 0). b_group_i(2, 1, cmd, 0, 0, 0). "
      "break_i(1, rpt, 0, 0, 0). break_i(2, rpt, 1, 0, 0). "
      "b_line_i(3, 0, 1, cmd, 0, [t(code, 166), t('A();', 3)]). "
      "b_line_i(5, 2, 1, cmd, 0, [t(code, 166), t('B();', 3)]). ";
  // The code lines written since `before`, without the comments around them.
  const auto write = [](Fixture& f) {
    const size_t before = f.lines().size();
    EXPECT_TRUE(gen_groups_and_levels(f.run, t("0"), t("[]"), t("true"), t("'R'"), t("[]")));
    Lines code;
    const Lines all = f.lines();
    for (size_t i = before; i < all.size(); ++i) {
      if (!all[i].starts_with("/*")) code.push_back(all[i]);
    }
    return code;
  };
  const std::string kLineC = "b_line_i(1, 2, 1, cmd, 0, [t(code, 166), t('C();', 3)]). ";
  const std::string kLineD = "b_line_i(0, _, 1, cmd, 0, [t(code, 166), t('D();', 3)]). ";
  struct Case {
    const char* name;
    std::string lines;
    Lines expected;
  } cases[] = {
      {"group first", "", {"A();", "B();"}},
      {"level first", kLineC, {"C();", "B();", "A();"}},
      {"line of every level", kLineD, {"D();", "B();", "D();", "A();"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(kLevels + c.lines);
    EXPECT_EQ(write(f), c.expected);
  }
  Fixture f(kLevels);
  EXPECT_EQ(write(f), (Lines{"A();", "B();"}));
  ASSERT_TRUE(f.eng.consult_text(kLineC, false));
  EXPECT_EQ(write(f), (Lines{"C();", "B();", "A();"}));
}

}  // namespace
}  // namespace qn::logic
