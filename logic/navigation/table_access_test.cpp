/*
 * Checks the table access generators against small fact bases. Each test builds a Fixture from
 * fact text, calls one generator, then compares its captured lines, the statement texts of
 * embsql_cursor_i/2 or the level_residual_i/2 fact. The cases cover the end-of-data and lock
 * tests, the ORDER BY and single-row WHERE of a level's SELECT, and the split of where conditions
 * between SQL and the loop. They also cover the error gen_sql_select reports for a condition it
 * cannot hold, and the UPDATE keyed by a unique index.
 */
#include "logic/navigation/table_access.h"

#include <gtest/gtest.h>

#include <set>

#include "logic/core/host_interface.h"
#include "logic/navigation/levels.h"
#include "logic/sql/select_text.h"
#include "logic/sql/sql_statements.h"
#include "logic/navigation/test_fixture.h"

namespace qn::logic {
namespace {

using engine::Term;
using navtest::Fixture;
using navtest::Lines;
using navtest::t;

// The procedure spec and model number every case builds on; its kind proc is what makes the lock
// message a comment in RecordLock.
const std::string kProc = "spec_i([proc, 2, 'T', 'P', 0, 0]). model_num_i(1). ";

TEST(Navigation, EndOfDataTests) {
  Fixture f(kProc);
  // The fixture's c_num_i fact names the cursor of invoice cinvoice, so the end test is its eof()
  // call and the found test its negation.
  EXPECT_EQ(eof_cond(f.run, t("invoice"), t("1")), "cinvoice.eof()");
  EXPECT_EQ(found_cond(f.run, t("invoice"), t("1")), "!cinvoice.eof()");
  // Without cursor_info the cursor is unnamed, and both tests fall back to NoCurVarErr.
  Fixture g(kProc, {"cursor_info"});
  EXPECT_EQ(found_cond(g.run, t("invoice"), t("1")), "!NoCurVarErr.eof()");
}

// The lock test by its flag; a table the level does not update has none.
TEST(Navigation, RecordLock) {
  // Level 1 updates invoice (attribute total), so the lock test is written for invoice, but for
  // customer below it is not.
  const std::string facts = kProc + "upd_i(1, invoice, u, [[total], [], [], [], []]). ";
  // The lock message of a procedure is only a comment; its argument, the
  // table's name, is made all the same.
  const Lines head = {"if (cinvoice.locked())", "{", "   arguments = new Object[ 1 ];",
                      "   arguments[ 0 ] = \"\" ;",
                      "   /* An error message should be issued here. */"};
  // Each flag with the two lines it adds after the shared head: 0 returns false, 1 returns, and 2
  // continues the loop to retry.
  struct Case {
    int64_t flag;
    Lines tail;
  } cases[] = {
      {0, {"   if (true) return false;", "}"}},
      {1, {"   if (true) return;", "}"}},
      {2, {"   if (true) continue;", "}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    // A fresh fixture per case, so the captured lines hold only this call's output.
    Fixture f(facts);
    gen_record_lock(f.run, c.flag, t("invoice"), t("1"));
    Lines expected = head;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(f.lines(), expected);
  }
  Fixture f(facts);
  gen_record_lock(f.run, 0, t("customer"), t("1"));
  EXPECT_TRUE(f.lines().empty());
}

// The statements' texts (embsql_cursor_i/2): the order of a level, none
// for a start of one row; an update without keys by the unique index.
std::vector<std::string> statements(Fixture& f) {
  // Takes the first item of the second argument of each embsql_cursor_i/2 fact, which is the
  // statement's text, in the order findall returns the facts.
  std::vector<std::string> texts;
  for (const Term& e : f.eng.facts().findall(engine::parse_term("embsql_cursor_i(_, _)").value())) {
    texts.push_back(text_of(e.arg(2).list_items().front()));
  }
  return texts;
}

TEST(Navigation, SelectAndUpdateStatements) {
  // Element 3, [-invdate], is the level's order, and the minus gives DESC; struct_i lists the
  // columns invid and invdate.
  const std::string level =
      kProc + "level_i(1, [invoice, [invoice], [-invdate], 0, 0, 0, [], 0, 0, []]). "
              "struct_i(1, 0, [invid, invdate], []). ";
  struct Case {
    const char* name;
    std::string facts;
    const char* has;
    const char* lacks;
  } cases[] = {
      {"many, ordered", level, "SELECT invid, invdate  FROM invoice", "WHERE"},
      {"many, ordered", level, "ORDER BY invdate DESC", "WHERE"},
      {"start of one row", level + "start_i(1, 0, 0, [[[invid, 3, 7, '=']], one]). ",
       "WHERE invid = 7", "ORDER BY"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    EXPECT_TRUE(gen_level_select(f.run, t("b"), t("invoice"), t("1"), t("[]"), t("[]"), t("[]"),
                                 t("nvg")));
    const auto texts = statements(f);
    // Each case writes exactly one statement, the level's SELECT.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(c.has), std::string::npos) << texts[0];
    EXPECT_EQ(texts[0].find(c.lacks), std::string::npos) << texts[0];
  }
}

// The level's where conditions, in either shape of lwi_i/2, and its own
// conditions (element 7): SQL takes what it can, the rest is left to the
// level's loop (level_residual_i/2), none is dropped.
TEST(Navigation, WhereConditionsOfALevel) {
  // '&N' is a program variable (int, length 9), so a comparison with it reaches SQL as the
  // parameter ?.
  const std::string vars = "attri_i('&N', ['&N', int, 9, 0, '', 1]). ";
  const std::string level =
      kProc + vars + "struct_i(1, 0, [invid, total], []). ";
  // plain is invid = &N, one comparison of an attribute; arith is total > &N * 2, whose value side
  // is an expression.
  const std::string plain = "[t(invid, 2), t('=', 10), t('&N', 23)]";
  const std::string arith = "[t(total, 2), t('>', 10), t('&N', 23), t('*', 6), t('2', 3)]";
  // Builds level_i with the given own conditions as element 7 and an empty order.
  const auto with7 = [&](const std::string& own) {
    return level + "level_i(1, [invoice, [invoice], [], 0, 0, 0, " + own + ", 0, 0, []]). ";
  };
  struct Case {
    const char* name;
    std::string facts;
    const char* where;
    const char* residual;
  } cases[] = {
      {"a plain where item", with7("[]") + "lwi_i(1, [" + plain + "]). ", "WHERE invid = ?", ""},
      {"the same item as c(Tokens, Kind)", with7("[]") + "lwi_i(1, [c(" + plain + ", [])]). ",
       "WHERE invid = ?", ""},
      {"a where condition SQL cannot take stays with the loop",
       with7("[]") + "lwi_i(1, [c(" + arith + ", [])]). ", "", "total"},
      {"the level's own condition SQL takes", with7("[" + plain + "]"), "WHERE (invid = ?)", ""},
      {"the level's own condition SQL cannot take", with7("[" + arith + "]"), "", "total"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    EXPECT_TRUE(gen_level_select(f.run, t("b"), t("invoice"), t("1"), t("[]"), t("[]"),
                                 level_element(f.run, t("1"), 7), t("nvg")));
    const auto texts = statements(f);
    ASSERT_EQ(texts.size(), 1u);
    // An empty where means the statement must have no WHERE at all.
    if (*c.where) {
      EXPECT_NE(texts[0].find(c.where), std::string::npos) << texts[0];
    } else {
      EXPECT_EQ(texts[0].find("WHERE"), std::string::npos) << texts[0];
    }
    auto r = f.eng.facts().first(engine::parse_term("level_residual_i(1, _)").value());
    // The residual fact exists exactly when a condition is left to the loop, and then it holds
    // that single condition.
    EXPECT_EQ(r.has_value(), *c.residual != 0);
    if (r) {
      EXPECT_EQ(r->arg(2).list_items().size(), 1u);
    }
  }
  // A statement that cannot hold a condition it is given reports it: the
  // statement would reach rows the condition excludes.
  std::vector<std::string> errors;
  {
    // Through gen_level_select the arith condition goes to the residual, so nothing is reported.
    Fixture f(with7("[" + arith + "]"));
    dialog_senders().show_error = [&](std::string_view e) { errors.emplace_back(e); };
    gen_level_select(f.run, t("b"), t("invoice"), t("1"), t("[]"), t("[]"),
                     level_element(f.run, t("1"), 7), t("nvg"));
    EXPECT_TRUE(errors.empty());
  }
  {
    // Called directly, gen_sql_select has nowhere else to put the same condition, so exactly one
    // error names it.
    Fixture f(kProc + vars);
    dialog_senders().show_error = [&](std::string_view e) { errors.emplace_back(e); };
    SelectRequest req;
    req.level = t("1");
    req.read_kind = "b";
    req.tables = {t("[invoice]")};
    req.columns = {t("[invoice, invid]")};
    req.conds = {engine::parse_term("c(" + arith + ", [])").value()};
    gen_sql_select(f.run, "b", req);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "The condition total > &N * 2 cannot be written in the SQL statement; the statement "
              "would reach rows the condition excludes");
  }
  // Restores the senders, so no later call writes into errors through the capturing lambda once
  // this test ends.
  reset_dialog_senders();
  // Both shapes are read as their tokens.
  Fixture g(kProc + "lwi_i(1, [" + plain + ", c(" + arith + ", k)]). ");
  // The Kind k of the c/2 entry is dropped; only the tokens come back, in the fact's order.
  EXPECT_EQ(level_where_conds(g.run, t("1")), (std::vector<Term>{t(plain), t(arith)}));
}

TEST(Navigation, UpdateStatement) {
  // total appears twice in New and must appear once in SET; with no keys, the WHERE comes from i2,
  // the unique (u) index, not from i1 of kind d.
  Fixture f(kProc + "upd_i(1, invoice, u, [[total, total], [paid], [], [], []]). "
                    "index_i(invoice, [[i1, d, [invdate]], [i2, u, [invid]]]). ");
  gen_level_updates(f.run, t("1"), 1, t("u"));
  EXPECT_EQ(statements(f),
            std::vector<std::string>{"\"UPDATE invoice SET total = ?, paid = ? WHERE invid = ?\""});
}

}  // namespace
}  // namespace qn::logic
