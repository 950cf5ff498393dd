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

// The request's test of a location to go to and of a return, written
// without its parsing, is the statement writer's; with a program named null
// the writer writes it.
TEST(WebRequest, NoLocationTestAsTheWriterWritesIt) {
  for (const char* program : {"", "external_program_i('NULL', executable, ['null.sh']). "}) {
    const std::string facts = std::string("spec_i([web, 3, 'W', 'W', 0, 0]). level_i(1, [0]). ") +
                              "struct_i(1, 0, [], []). " + program;
    ExprRun page(facts);
    ASSERT_TRUE(gen_web_main(page.run, engine::Term::atom("web"), term("1")));
    // The writer's line, the variables declared as the request declares them.
    ExprRun writer(facts + "attri_i('&wjLoc', ['&wjLoc', char, 1024, 0, '']). "
                           "attri_i('&nUserReturn', ['&nUserReturn', int, 1, 0, '']). ");
    ASSERT_TRUE(emit_if(writer.run,
                        tl({fn("null"), vtok("wjLoc"), op(")"), op("AND"), vtok("nUserReturn"),
                            op("<>"), ntok(1)}),
                        {}));
    const std::string line = writer.lines().front();
    const auto lines = page.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      const auto at = l.find_first_not_of(' ');
      return at != std::string::npos && l.substr(at) == line;
    })) << line << "\n" << ::testing::PrintToString(lines);
  }
}

// Tokens are made once and shared: one asked for again, or the same text
// asked for as another kind or by another maker, is the token made fresh.
TEST(WebRequest, TokensMadeOnceAreTheFreshOnes) {
  struct Case {
    engine::Term made;
    const char* written;
  } cases[] = {
      {tok("Name", kTokConstant), "t('Name',3)"},   {tok("Name", kTokAttribute), "t('Name',2)"},
      {tok("Name", kTokConstant), "t('Name',3)"},   {vtok("Name"), "t('&Name',23)"},
      {tok("&Name", kTokVariable), "t('&Name',23)"}, {vtok("Name"), "t('&Name',23)"},
      {stok("Name"), "t('\"Name\"',3)"},             {stok(""), "t('\"\"',3)"},
      {fn("Name"), "t('Name(',1)"},                  {fn("Name"), "t('Name(',1)"},
      {vtok("Other"), "t('&Other',23)"},             {ntok(12), "t('12',3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::writeq(c.made), c.written);
}

// A token list from tokens and lists of tokens: the lists' tokens in their
// places, an empty list none.
TEST(WebRequest, TokenListsFromPieces) {
  const engine::Term a = ntok(1), b = ntok(2), c = ntok(3);
  struct Case {
    engine::Term made;
    const char* written;
  } cases[] = {
      {tl({}), "[]"},
      {tl({a}), "[t('1',3)]"},
      {tl({a, b, c}), "[t('1',3),t('2',3),t('3',3)]"},
      {tl({a, tl({b, c})}), "[t('1',3),t('2',3),t('3',3)]"},
      {tl({tl({a, b}), engine::Term::nil(), c}), "[t('1',3),t('2',3),t('3',3)]"},
      {tl({engine::Term::nil()}), "[]"},
  };
  for (const Case& k : cases) EXPECT_EQ(engine::writeq(k.made), k.written);
}

}  // namespace
}  // namespace qn::logic::web
