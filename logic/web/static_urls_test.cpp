/*
 * Tests the helpers behind static web pages. They decide whether static generation holds for the
 * current program and for a target program. They build a static page's file-name expression from
 * key tokens, choosing a conversion per key type. They build the whole file path for the current
 * program, and split or take argument tokens at commas of the top nesting level. Each case loads
 * facts into an ExprRun and compares the texts of the resulting tokens, flattened by texts().
 */
#include "logic/web/static_urls.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/core/rule_terms.h"
#include "logic/program/expr_fixture.h"

namespace qn::logic {
namespace {

using namespace testing;  // NOLINT

// The tokens' texts joined by blanks.
std::string texts(const engine::Term& tokens) {
  // Each token's text is its first argument; a blank goes only between texts, so tokens "&A" and
  // "," give "&A ,".
  std::string s;
  for (const engine::Term& t : tokens.list_items()) s += (s.empty() ? "" : " ") + text_of(t.arg(1));
  return s;
}

// Each case pairs model facts with the expected static flag for the current program and for the
// target hcust; the table's own comments state which mode wins.
TEST(StaticUrls, Mode) {
  struct Case {
    const char* facts;
    bool static_here;
    bool static_target;
  } cases[] = {
      {"", false, false},
      {"rule_i(0, prop('WEB_GEN_MODE', 'Dynamic')). config_i('WEB_GEN_MODE', 'Static'). "
       "pgm_gen_i(hcust, 11).",
       false, true},
      {"rule_i(0, prop('WEB_GEN_MODE', static)).", true, false},
      {"config_i('WEB_GEN_MODE', 'Static'). pgm_gen_i(hcust, 8).", true, true},
      // another generator's pages are never static
      {"config_i('WEB_GEN_MODE', 'Static'). pgm_gen_i('HCust', 3).", true, false},
      // a target without a generator is this generator's
      {"config_i('WEB_GEN_MODE', 'Static'). pgm_gen_i(other, 3).", true, true},
      // the target's own mode wins over the model's, either way
      {"config_i('WEB_GEN_MODE', 'Static'). pgm_prop_i(1, 2, 'HCust', 'WEB_GEN_MODE', 'Dynamic').",
       true, false},
      {"pgm_prop_i(1, 2, hcust, 'WEB_GEN_MODE', 'Static'). pgm_gen_i(hcust, 11).", false, true},
      {"pgm_prop_i(1, 2, hcust, 'WEB_GEN_MODE', 'Static'). pgm_gen_i(hcust, 3).", false, false},
  };
  for (const Case& c : cases) {
    // A fresh run per case keeps one case's facts out of the next; streaming the facts names the
    // failing case.
    ExprRun r(c.facts);
    EXPECT_EQ(web_static_generation(r.run), c.static_here) << c.facts;
    EXPECT_EQ(target_static_mode(r.run, atom("hcust")), c.static_target) << c.facts;
  }
}

// The program name is lowered; the first key follows "_", later keys follow ",", and ".html" ends
// the expression.
TEST(StaticUrls, FileNames) {
  const Term five = toks({{"5", 3}});
  const Term ab = toks({{"\"A B\"", 3}});
  EXPECT_EQ(texts(static_file_expr("Customer", {{five, type_desc("int", 4)},
                                                {ab, type_desc("char", 10)}})),
            "\"customer\" + \"_\" + ltrim( str( 5 , 4 , 0 ) ) + \",\" + encodeStaticParm( "
            "rtrim( \"A B\" ) ) + \".html\"");
  // Without keys no "_" is written, only the name and ".html".
  EXPECT_EQ(texts(static_file_expr("Customer", {})), "\"customer\" + \".html\"");
  struct Case {
    TypeDesc type;
    const char* expr;
  } cases[] = {
      {type_desc("vchar", 100), "encodeStaticParm( rtrim( &A ) )"},
      {type_desc("int", 7, 2), "ltrim( str( &A , 7 , 2 ) )"},
      {type_desc("date", 8), "QNWebDate2Str( &A )"},
      {type_desc("dtime", 14), "QNWebTime2Str( &A )"},
      {type_desc("bits", 100), "&A"},
  };
  // The type picks the conversion: numbers go through str with their length and decimals,
  // character types through rtrim and encodeStaticParm, dates and times through their web
  // converters, and "bits" passes the token unchanged.
  for (const Case& c : cases)
    EXPECT_EQ(texts(static_parm_expr(toks({{"&A", 23}}), c.type)), c.expr) << c.expr;
}

TEST(StaticUrls, CurrentProgramFile) {
  ExprRun r(
      "spec_i([web, 1, 'Customer list', 'Customers']). rule_i(0, parm(['&Id', '&From'], x)). "
      "attri_i('&Id', ['&Id', int, 6, 0, '', 0]). attri_i('&From', ['&From', date, 8, 0, '', 0]). ");
  // The keys follow the order of the parm rule, and each key's attri_i type picks its conversion:
  // int 6,0 gives str( &Id , 6 , 0 ), date gives QNWebDate2Str.
  EXPECT_EQ(texts(static_file_path(r.run)),
            "staticdir( ) + \"hcustomers\" + \"_\" + ltrim( str( &Id , 6 , 0 ) ) + \",\" + "
            "QNWebDate2Str( &From ) + \".html\"");
}

TEST(StaticUrls, ArgumentTokens) {
  // The dim fact makes &Arr a dimensioned variable, so the tokens after it are read one level
  // deeper.
  ExprRun r("rule_i(0, dim('&Arr', [5])).");
  // tokens written as text/kind pairs; groups joined by " | "
  struct Case {
    std::vector<Tk> tokens;
    const char* groups;
  } cases[] = {
      {{}, ""},
      {{{"&A", 23}}, "&A"},
      {{{"&A", 23}, {",", 7}, {"1", 3}}, "&A | 1"},
      {{{"str(", 1}, {"&A", 23}, {",", 7}, {"5", 3}, {")", 4}, {",", 7}, {"&B", 23}},
       "str( &A , 5 ) | &B"},
      {{{"(", 0}, {"&A", 23}, {",", 7}, {"1", 3}, {")", 4}, {",", 7}, {"2", 3}}, "( &A , 1 ) | 2"},
      // a dimensioned variable's subscripts are one level deeper
      {{{"&Arr", 23}, {"&I", 23}, {",", 7}, {"1", 3}, {")", 4}, {",", 7}, {"&B", 23}},
       "&Arr &I , 1 ) | &B"},
      // a plain variable before a comma is not
      {{{"&A", 23}, {",", 7}, {"&B", 23}}, "&A | &B"},
      // the keyword "true" opens no level
      {{{"true", 1}, {",", 7}, {"&B", 23}}, "true | &B"},
      {{{"&A", 23}, {",", 17}, {"&B", 23}, {",", 19}, {"&C", 23}}, "&A | &B | &C"},
  };
  for (const Case& c : cases) {
    std::string got;
    // Each group's texts are joined, and the groups are separated by " | ".
    for (const Term& g : split_arg_tokens(r.run, toks(c.tokens)))
      got += (got.empty() ? "" : " | ") + texts(g);
    EXPECT_EQ(got, c.groups);
  }
  // A call's arguments up to its ")" and what follows it.
  TakenArgs t = take_arg_tokens(
      r.run, toks({{"&A", 23}, {"upper(", 1}, {"&B", 23}, {")", 4}, {")", 4}, {"if", 3}}), 0,
      {int64_t{kTokClose}});
  // Starting at index 0, the ")" of upper( closes its own level, so the stop comes at the second
  // ")". That token is in neither list: taken holds what precedes it and rest what follows it.
  EXPECT_TRUE(t.stopped);
  EXPECT_EQ(texts(Term::list(t.taken)), "&A upper( &B )");
  EXPECT_EQ(texts(Term::list(t.rest)), "if");
  t = take_arg_tokens(r.run, toks({{"&A", 23}}), 0, {int64_t{kTokClose}});
  // With no close token the whole input is taken, nothing is left and stopped is false.
  EXPECT_FALSE(t.stopped);
  EXPECT_TRUE(t.rest.empty());
}

}  // namespace
}  // namespace qn::logic
