#include "logic/web/web_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "logic/core/rule_terms.h"
#include "logic/program/expr_fixture.h"
#include "logic/web/page_html.h"
#include "logic/web/web_tokens.h"

namespace qn::logic::web {
namespace {

using logic::testing::ExprRun;
using logic::testing::term;

std::string texts(const engine::Term& tokens) {
  std::string s;
  for (const engine::Term& t : tokens.list_items()) s += (s.empty() ? "" : " ") + text_of(t.arg(1));
  return s;
}

TEST(WebRequest, ControlNames) {
  ExprRun r(
      "lit_i(12, 1, t('Total', 3), []). "
      "lit_i(3, 1, button('Enter'), [ctlname(''), title(['Go'])]). "
      "lit_i(4, 1, s(1), []). "
      "lit_i(5, 1, bitmap('logo.gif'), []). "
      "lit_i(6, 1, t('Named', 3), [ctlname('lblHead')]). "
      "lit_i(7, 1, t('&Qty', 23), [ctlname(''), ctrltype(edit, 0)]). "
      "lit_i(8, 1, rect(1), []). ");
  process_form_literals(r.run);
  EXPECT_EQ(r.facts_of("lit_i", 4),
            "lit_i(12,1,t('Total',3),[ctlname(lbl12)]) "
            "lit_i(3,1,button('Enter'),[ctlname(btt3),title(['Go'])]) "
            "lit_i(4,1,s(1),[ctlname(sub4)]) "
            "lit_i(5,1,bitmap('logo.gif'),[ctlname(img5)]) "
            "lit_i(6,1,t('Named',3),[ctlname(lblHead)]) "
            "lit_i(7,1,t('&Qty',23),[ctrltype(edit,0)]) "
            "lit_i(8,1,rect(1),[]) ");
}

TEST(WebRequest, WebNames) {
  struct Case {
    const char* facts;
    const char* item;
    const char* props;
    const char* name;
  } cases[] = {
      {"", "t('&Qty', 23)", "[ctrltype(edit, 0)]", "_QTY"},
      {"", "t(custname, 2)", "[]", "_CUSTNAME"},
      {"", "t(lbl12, 3)", "[ctlname(lbl12)]", "LBL12"},
      {"", "s(t('&Amt', 23), 2)", "[]", "_AMT"},
      {"rule_i(0, prop(web_var_control_name_prefix, 'v')).", "t('&Qty', 23)", "[]", "VQTY"},
  };
  for (const Case& c : cases) {
    ExprRun r(c.facts);
    EXPECT_EQ(web_ctl_name(r.run, term(c.item), term(c.props)), c.name) << c.item;
  }
}

TEST(WebRequest, PostedValues) {
  const engine::Term name = tl({stok("C")});
  struct Case {
    OptType type;
    PostedControl control;
    const char* tokens;
  } cases[] = {
      {type_desc("int", 5, 2), {"edit", "", engine::Term::nil(), engine::Term::nil()},
       "val( CGIGet( \"C\" ) )"},
      {type_desc("date", 8), {"edit", "", engine::Term::nil(), engine::Term::nil()},
       "ctodl( CGIGet( \"C\" ) )"},
      {type_desc("dtime", 14), {"edit", "", engine::Term::nil(), engine::Term::nil()},
       "ctotl( CGIGet( \"C\" ) )"},
      {type_desc("char", 10), {"combo", "", engine::Term::nil(), engine::Term::nil()},
       "CGIGet( \"C\" )"},
      {type_desc("char", 10), {"edit", "@!", engine::Term::nil(), engine::Term::nil()},
       "upper( CGIGet( \"C\" ) )"},
      {type_desc("char", 10), {"edit", "!!!", engine::Term::nil(), engine::Term::nil()},
       "upper( CGIGet( \"C\" ) )"},
      // an upper-case picture changes only an edit's reading
      {type_desc("char", 10), {"combo", "@!", engine::Term::nil(), engine::Term::nil()},
       "CGIGet( \"C\" )"},
      {type_desc("char", 1), {"checkbox", "", stok("Y"), stok("N")},
       "iif( val( CGIGet( \"C\" ) ) = 1 , \"Y\" , \"N\" )"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts(posted_value_tokens(name, c.type, c.control)), c.tokens) << c.tokens;
}

TEST(WebRequest, RefreshFlagAndEscapes) {
  EXPECT_EQ(refresh_flag(num(0)), "Rfr0gs");
  EXPECT_EQ(refresh_flag(num(-2)), "Rfr2gs");
  EXPECT_EQ(html_escape("a \"b\" <c> & d"), "a &quot;b&quot; &lt;c&gt; &amp; d");
}

// A subfile level's refresh routine writes its lines as a load command
// does: no more than maxrows x maxcols of them.
TEST(WebRequest, RefreshWritesBoundedLines) {
  ExprRun r(
      "spec_i([web, 3, 'W', 'W', 0, 0]). level_i(1, [0]). level_i(2, [0]). "
      "repeat_i(2, [qty]). sf_break_i(2, 2). attri_i(qty, ['Qty', int, 4, 0, '']). "
      "lit_i(4, 1, s(2), [ctlname('Rows'), maxrows(3), maxcols(2)]). "
      "lit_i(5, 1, s(t(qty, 2), 2), []). ");
  ASSERT_TRUE(gen_web_main(r.run, engine::Term::atom("web"), term("1")));
  const auto lines = r.lines();
  const auto rf = std::find(lines.begin(), lines.end(), "protected void rf2( )");
  ASSERT_NE(rf, lines.end());
  const auto bound = std::find(rf, lines.end(), "   if ( ( nQNsfl_2_idx < 6 ) )");
  ASSERT_NE(bound, lines.end());
  EXPECT_EQ(bound[2], "      nQNsfl_2_idx = (short)(nQNsfl_2_idx+1) ;");
}

// A subfile whose level is nested in another subfile's level names its
// lines after the enclosing line's index, so the lines it writes under two
// enclosing lines are named apart; a subfile of the panel's own level has
// its four digits alone.
TEST(WebRequest, NestedSubfileLinesCarryTheEnclosingIndex) {
  ExprRun r(
      "spec_i([web, 3, 'W', 'W', 0, 0]). level_i(1, [0]). level_i(2, [0]). level_i(3, [0]). "
      "struct_i(1, 0, [], []). struct_i(2, 1, [], []). struct_i(3, 2, [], []). "
      "sf_break_i(2, 1). sf_break_i(3, 2). "
      "lit_i(4, 1, s(1), [ctlname('Outer')]). lit_i(5, 1, s(2), [ctlname('Inner')]). ");
  ASSERT_TRUE(next_subfile_line(r.run, term("2")));
  ASSERT_TRUE(next_subfile_line(r.run, term("1")));
  const auto lines = r.lines();
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(
      has("sQNsfl_2_idx = sQNsfl_1_idx+QNutil.padl( QNutil.ltrim( "
          "QNutil.str( (double)(nQNsfl_2_idx), 4, 0)), (short)(4), \"0\") ;"))
      << ::testing::PrintToString(lines);
  EXPECT_TRUE(
      has("sQNsfl_1_idx = QNutil.padl( QNutil.ltrim( QNutil.str( (double)(nQNsfl_1_idx), 4, 0)), "
          "(short)(4), \"0\") ;"))
      << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace qn::logic::web
