/*
 * Unit tests of the expression translator: the operator table, constants, the grammar, argument
 * splitting, function rules and their defaults, condition blocks, DO CASE, assignments, plus-minus
 * texts and table functions. Most cases build a fresh ExprRun from fact text (kVars plus the
 * case's own facts), translate a token list and compare the joined Java text and its type, or the
 * lines the run wrote. Several tests write one assignment two or three ways in separate runs,
 * through a shortcut and through the general steps, and require equal lines and equal
 * fld_to_dcl_i/3 and attri_i/2 facts afterwards.
 */
#include "logic/program/expressions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "logic/core/rule_terms.h"
#include "logic/javaui/control_props.h"
#include "logic/program/expr_fixture.h"
#include "logic/program/type_adapter.h"

namespace qn::logic {
namespace {

using namespace testing;  // NOLINT

// Both the dotted and the bare spellings of NOT, AND and OR give the Java operator; = and <>
// become == and !=, .LIKE. the word like, and an add or multiply operator, ^ included, comes back
// as given, the grammar writing ^ as Math.pow.
TEST(Expressions, OperatorTable) {
  struct Case {
    int64_t kind;
    const char* op;
    const char* java;
  } cases[] = {
      {kTokNot, ".NOT.", "!"},         {kTokNot, "NOT", "!"},       {kTokLogical, ".AND.", "&&"},
      {kTokLogical, "AND", "&&"},      {kTokLogical, ".OR.", "||"}, {kTokLogical, "OR", "||"},
      {kTokCompare, "=", "=="},        {kTokCompare, "<>", "!="},   {kTokCompare, "<", "<"},
      {kTokCompare, ">", ">"},         {kTokCompare, ">=", ">="},   {kTokCompare, "<=", "<="},
      {kTokCompare, ".LIKE.", "like"}, {kTokAddOp, "+", "+"},       {kTokMulOp, "^", "^"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    EXPECT_EQ(java_operator(c.kind, c.op), c.java);
  }
}

// Types read [Type, Length, Decimals, Flag]. Leading zeros are dropped: '007' gives 7 and '000'
// gives 0. An integer of ten or more digits ('1234567890', 12345678901) gets the L suffix and its
// digit count as length, while 7 is [int,9,0,0]. Both decimal constants are [int,19,2,0], and '.5'
// gains its leading 0. A text's length counts its characters once unquoted: say "hi" is 8. A
// constant none of these match stays its own text with no type.
TEST(Expressions, Constants) {
  struct Case {
    const char* constant;  // a term
    const char* java;
    const char* type;
  } cases[] = {
      {"'0b65'", "'65'", "[byte,1,0,0]"},
      {"'0x1F'", "(int)(0x1F)", "[int,10,0,1]"},
      {"'007'", "7", "[int,9,0,0]"},
      {"'000'", "0", "[int,9,0,0]"},
      {"7", "7", "[int,9,0,0]"},
      {"'1234567890'", "1234567890L", "[int,10,0,0]"},
      {"12345678901", "12345678901L", "[int,11,0,0]"},
      {"'.5'", "0.5", "[int,19,2,0]"},
      {"'0012.50'", "12.50", "[int,19,2,0]"},
      // Model strings become Java literals; what Java must escape is escaped.
      {"'''abc'''", "\"abc\"", "[char,3,0,0]"},
      {"'''say \"hi\"'''", "\"say \\\"hi\\\"\"", "[char,8,0,0]"},
      {"'\"O''Brien\"'", "\"O'Brien\"", "[char,7,0,0]"},
      {"'''C:\\\\dir'''", "\"C:\\\\dir\"", "[char,6,0,0]"},
      {"'Qnnewline'", "QN_nl", "[char,4,0,0]"},
      {"'QNutil.nullDate()'", "QNutil.nullDate()", "[date,8,0,0]"},
      {"'Something'", "Something", "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.constant);
    ExprRun r;
    JavaText x = literal_to_java(r.run, term(c.constant));
    EXPECT_EQ(spaced(x.pieces), c.java);
    EXPECT_EQ(type_text(x.type), c.type);
  }
  // A text without surrounding quotes comes back as it is.
  EXPECT_EQ(escape_quotes("plain"), "plain");
}

// Pieces compared with a text answer as their join compared with it: the
// blank the join puts between two signs is matched too.
TEST(Expressions, PiecesJoinToATextAsJoinPiecesJoinsThem) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"A"}, "A"},
      {{"A"}, "AB"},
      {{}, ""},
      {{}, "A"},
      {{"(", "A", ")"}, "(A)"},
      {{"(", "A", ")"}, "(A"},
      {{"(", "A", ")"}, "(A))"},
      {{"A", "+", "+1"}, "A+ +1"},
      {{"A", "+", "+1"}, "A++1"},
      {{"-", "-1"}, "- -1"},
      {{"", "+", "B"}, "+B"},
      {{"A", "-", "B"}, "A-B"},
  };
  for (const auto& [pieces, text] : cases) {
    SCOPED_TRACE(text);
    // Only agreement is checked: joins_to must say no where the join differs, as "(A" and "(A))"
    // differ from "(A)", and yes where it matches; an empty piece list is tried against both ""
    // and "A".
    EXPECT_EQ(joins_to(pieces, text), join_pieces(pieces) == text);
  }
}

TEST(Expressions, ControlTypePrefixes) {
  const std::pair<const char*, const char*> rows[] = {
      {"listbx", "lst"},       {"dynlistbx", "dlt"}, {"rect", "rct"},   {"label", "lbl"},
      {"button", "btt"},       {"radio", "rad"},     {"edit", "edt"},   {"combo", "cmb"},
      {"dyncombo", "dyn"},     {"checkbox", "chk"},  {"bitmap", "img"}, {"subfile", "sub"},
      {"tabcontrol", "tctrl"}, {"tabpage", "tpage"}};
  // Each control type of the table gives its own prefix, tabcontrol and tabpage the only ones
  // longer than three letters.
  for (const auto& [type, prefix] : rows) EXPECT_EQ(control_type_prefix(type), prefix) << type;
  // A type outside the table, such as window, gives no prefix.
  EXPECT_EQ(control_type_prefix("window"), std::nullopt);
}

// Variables of the cases: numbers A, B, C; text Name of 10; date D;
// date-time T.
const char* kVars =
    "attri_i('&A', ['A', int, 5, 0, '', 0]). attri_i('&B', ['B', int, 4, 0, '', 0]). "
    "attri_i('&C', ['C', int, 9, 2, '', 0]). attri_i('&Name', ['Name', char, 10, 0, '', 0]). "
    "attri_i('&D', ['D', date, 8, 0, '', 0]). attri_i('&T', ['T', dtime, 10, 8, '', 0]). "
    "attri_i('&Arr', ['Arr', int, 4, 0, '', 0]). attri_i('&Arr0', ['Arr0', int, 4, 0, '', 0]). "
    "rule_i(1, dim('&Arr', [10])). rule_i(1, dim('&Arr0', [3, 4])). rule_i(1, arrbase('&Arr0', "
    "[0])). ";

// Each expected text is the joined Java pieces, " : " and the type, or FAIL when exp_to_java gives
// nothing. In kVars A is int 5, B int 4 and C int 9 with 2 decimals; these sums and products come
// out as [int,9,0,1], while A / B, done in double, is [int,15,5,0] and the ^ chain [int,15,5,1].
TEST(Expressions, Grammar) {
  struct Case {
    const char* name;
    // Pairs of text and token kind. A function token carries its "(", and an array element is its
    // variable token followed by the subscripts and a closing ")", with no "(" token; a variable
    // with no ")" after it is the whole array.
    std::vector<Tk> tokens;
    // Worked rules: B ^ 2 ^ 3 takes the right ^ first, pow(B, pow(2,3)); Arr has base 1, so
    // subscript A+1 is written A+1-1, while arrbase makes Arr0 base 0 and its subscripts go
    // unchanged; a sign before a text or a date, a missing operand, a token left over and an
    // unclosed call or parenthesis all give FAIL.
    const char* java;
  } cases[] = {
      {"one arithmetic level each: * before +",
       {{"&A", kTokVariable},
        {"+", kTokAddOp},
        {"&B", kTokVariable},
        {"*", kTokMulOp},
        {"2", kTokConstant}},
       "A + B * 2 : [int,9,0,1]"},
      {"^ binds closer than + and is right-associative",
       {{"&A", kTokVariable},
        {"+", kTokAddOp},
        {"&B", kTokVariable},
        {"^", kTokMulOp},
        {"2", kTokConstant},
        {"^", kTokMulOp},
        {"3", kTokConstant}},
       "A + java.lang.Math.pow(B,java.lang.Math.pow(2,3)) : [int,15,5,1]"},
      {"parentheses",
       {{"(", kTokOpen},
        {"&A", kTokVariable},
        {"+", kTokAddOp},
        {"1", kTokConstant},
        {")", kTokClose},
        {"*", kTokMulOp},
        {"2", kTokConstant}},
       "( A + 1 ) * 2 : [int,9,0,1]"},
      {"division is done in double",
       {{"&A", kTokVariable}, {"/", kTokMulOp}, {"&B", kTokVariable}},
       "A / (double) ( B ) : [int,15,5,0]"},
      {"a minus sign joins its operand",
       {{"-", kTokAddOp},
        {"&A", kTokVariable},
        {"-", kTokAddOp},
        {"-", kTokAddOp},
        {"2", kTokConstant}},
       "-A - -2 : [int,9,0,1]"},
      {"a sign before a parenthesis",
       {{"-", kTokAddOp},
        {"(", kTokOpen},
        {"&A", kTokVariable},
        {"+", kTokAddOp},
        {"1", kTokConstant},
        {")", kTokClose}},
       "-((A+1)) : [int,9,0,1]"},
      {"a plus sign is dropped", {{"+", kTokAddOp}, {"5", kTokConstant}}, "5 : [int,9,0,0]"},
      {"no sign before a text", {{"-", kTokAddOp}, {"'x'", kTokConstant}}, "FAIL"},
      {"no sign before a date", {{"-", kTokAddOp}, {"&D", kTokVariable}}, "FAIL"},
      {"NOT prefixes the comparison",
       {{"NOT", kTokNot}, {"&A", kTokVariable}, {"=", kTokCompare}, {"1", kTokConstant}},
       "!( ( A == 1 ) ) : [boolean,1,0,0]"},
      {"an int operand of AND and NOT is compared with 0",
       {{"&A", kTokVariable}, {".AND.", kTokLogical}, {".NOT.", kTokNot}, {"&B", kTokVariable}},
       "( A != 0 ) && !( ( B != 0 ) ) : [boolean,1,0,0]"},
      {"texts compare through strcmp",
       {{"&Name", kTokVariable}, {"<>", kTokCompare}, {"'X'", kTokConstant}},
       "( QNutil.strcmp(Name, \"X\") != 0 ) : [boolean,1,0,0]"},
      {"dates compare through their methods",
       {{"&D", kTokVariable}, {"<=", kTokCompare}, {"&D", kTokVariable}},
       "((D.before(D)) || (D.equals(D))) : [boolean,1,0,0]"},
      {"a date plus days",
       {{"&D", kTokVariable}, {"+", kTokAddOp}, {"&C", kTokVariable}},
       "QNutil.dadd(D,+((int)(C))) : [date,8,0,1]"},
      {"a number on the left of LIKE is compared as text",
       {{"&A", kTokVariable}, {".LIKE.", kTokCompare}, {"'1%'", kTokConstant}},
       "QNutil.like(QNutil.str( (double)(A), 5, 0),QNutil.padr(\"1%\",(short)(254), \"%\")) : "
       "[boolean,1,0,0]"},
      {"an array element with base 1",
       {{"&Arr", kTokVariable},
        {"&A", kTokVariable},
        {"+", kTokAddOp},
        {"1", kTokConstant},
        {")", kTokClose}},
       "Arr[A+1-1] : [int,4,0,1]"},
      {"a two-dimensional array with base 0",
       {{"&Arr0", kTokVariable},
        {"1", kTokConstant},
        {",", kTokComma},
        {"&A", kTokVariable},
        {")", kTokClose}},
       "Arr0[1][A] : [int,4,0,1]"},
      {"a whole array", {{"&Arr", kTokVariable}}, "Arr : [int,4,0,1]"},
      {"a whole array as an argument",
       {{"NEW(", kTokFunction},
        {"Vec", kTokAttribute},
        {",", kTokComma},
        {"&Arr", kTokVariable},
        {")", kTokClose}},
       "new Vec(Arr) : [obj(Vec),0,0,0]"},
      {"an element of two dimensions as an argument",
       {{"str(", kTokFunction},
        {"&Arr0", kTokVariable},
        {"1", kTokConstant},
        {",", kTokComma},
        {"2", kTokConstant},
        {")", kTokClose},
        {")", kTokClose}},
       "QNutil.str( (double)(Arr0[1][2]), 10, 0) : [char,254,0,0]"},
      {"a left-out argument takes its default",
       {{"str(", kTokFunction},
        {"&A", kTokVariable},
        {",", kTokComma},
        {",", kTokComma},
        {"2", kTokConstant},
        {")", kTokClose}},
       "QNutil.str( (double)(A), 10, 2) : [char,254,0,0]"},
      {"a call's commas inside a nested call are the nested call's",
       {{"padr(", kTokFunction},
        {"str(", kTokFunction},
        {"&A", kTokVariable},
        {",", kTokComma},
        {"5", kTokConstant},
        {",", kTokComma},
        {"0", kTokConstant},
        {")", kTokClose},
        {",", kTokComma},
        {"(", kTokOpen},
        {"8", kTokConstant},
        {")", kTokClose},
        {")", kTokClose}},
       "QNutil.padr( QNutil.str( (double)(A), 5, 0), (short)((8)), \" \") : [char,254,0,0]"},
      {"a call without arguments", {{"now(", kTokFunction}, {")", kTokClose}}, "QNutil.now( ) : [dtime,10,8,0]"},
      {"an unclosed call", {{"str(", kTokFunction}, {"&A", kTokVariable}}, "FAIL"},
      {"an operand missing", {{"&A", kTokVariable}, {"+", kTokAddOp}}, "FAIL"},
      {"a token left over", {{"&A", kTokVariable}, {"1", kTokConstant}}, "FAIL"},
      {"an unclosed parenthesis", {{"(", kTokOpen}, {"&A", kTokVariable}}, "FAIL"},
      {"a link text", {{"Page one", kTokLink}}, "\"Page one\" : [char,128,0,0]"},
      {"any other token is its text", {{"x.y", 42}}, "x.y : []"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh run per case, so no case sees facts another one left.
    ExprRun r(kVars);
    EXPECT_EQ(translated(r, c.tokens), c.java);
  }
}

// A call's arguments split at their own commas only: those of a nested
// call, a parenthesis or an array element's subscripts are deeper; an
// argument left out is empty.
TEST(Expressions, SplitArguments) {
  // Worked case: str( &A , 5 ) is 5 tokens, ( 1 , ) 4, &Arr0 1 , 2 ) 5 and &Arr 1, since the
  // commas inside the call, the parenthesis and the subscripts stay in their argument. A leading
  // and a trailing comma give empty first and last arguments: 0, 1, 0.
  struct Case {
    const char* name;
    std::vector<Tk> tokens;
    std::vector<size_t> sizes;  // the tokens of each argument
  } cases[] = {
      {"none", {}, {}},
      {"one", {{"&A", kTokVariable}}, {1}},
      {"left out and at the end",
       {{",", kTokComma}, {"&A", kTokVariable}, {",", kTokComma}},
       {0, 1, 0}},
      {"a nested call, a parenthesis and subscripts",
       {{"str(", kTokFunction},
        {"&A", kTokVariable},
        {",", kTokComma},
        {"5", kTokConstant},
        {")", kTokClose},
        {",", kTokComma},
        {"(", kTokOpen},
        {"1", kTokConstant},
        {",", kTokComma},
        {")", kTokClose},
        {",", kTokComma},
        {"&Arr0", kTokVariable},
        {"1", kTokConstant},
        {",", kTokComma},
        {"2", kTokConstant},
        {")", kTokClose},
        {",", kTokComma},
        {"&Arr", kTokVariable}},
       {5, 4, 5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExprRun r(kVars);
    const Term list = toks(c.tokens);
    const auto parts = split_arguments(r.run, list);
    std::vector<size_t> sizes;
    std::vector<Term> joined;
    // Rejoining the arguments with one comma between each must rebuild the original list, which
    // shows no token was dropped, copied or reordered; with no arguments there is nothing to
    // rebuild.
    for (size_t k = 0; k < parts.size(); ++k) {
      sizes.push_back(parts[k].size());
      if (k > 0) joined.push_back(tok({",", kTokComma}));
      joined.insert(joined.end(), parts[k].begin(), parts[k].end());
    }
    EXPECT_EQ(sizes, c.sizes);
    // The arguments are the tokens themselves, in their order.
    EXPECT_TRUE(parts.empty() || Term::list(joined) == list);
  }
}

TEST(Expressions, ComputedTextGoesToATemporaryBeforeAComparison) {
  ExprRun r(kVars);
  // Name + 'b' is text computed at run time: the translator writes it to the temporary QNt_char1
  // in a line before the condition and compares the temporary through strcmp, so that line is the
  // only one the run writes.
  auto c = cond_to_java(r.run,
                        toks({{"&Name", kTokVariable},
                              {"+", kTokAddOp},
                              {"'b'", kTokConstant},
                              {"=", kTokCompare},
                              {"'c'", kTokConstant}}),
                        {});
  EXPECT_EQ(spaced(c), "( QNutil.strcmp(QNt_char1, \"c\") == 0 )");
  EXPECT_EQ(r.lines(), (std::vector<std::string>{"QNt_char1 = Name+\"b\" ;"}));
}

// Case names start with the number of the rule they exercise. Worked: previous( of CUSTOMERNAME
// gives ECUSTOMERN, ten characters, its prefix and the first nine of the name; link( translates
// only with pgm_id of kind web; ex( finds the function_i fact by its number, and number 5, marked
// no, stays as written; an external_program_i named STR makes str( a program call, left
// untranslated.
TEST(Expressions, FunctionCallRules) {
  struct Case {
    const char* name;
    std::vector<Tk> tokens;
    const char* java;
    // Facts appended to kVars for this case only; none by default.
    const char* facts = "";
  } cases[] = {
      {"2: qnmsg( without arguments",
       {{"qnmsg(", kTokFunction}, {"'M01'", kTokConstant}, {")", kTokClose}},
       "localUtil.getMessages().getMessage(\"M01\") : [char,80,0,0]"},
      {"2: qnmsg( with arguments",
       {{"qnmsg(", kTokFunction},
        {"12", kTokConstant},
        {",", kTokComma},
        {"&A", kTokVariable},
        {",", kTokComma},
        {"'x'", kTokConstant},
        {")", kTokClose}},
       "localUtil.getMessages().getMessage(\"12\", new Object[] {A,\"x\"}) : [char,80,0,0]"},
      {"2: ask( writes nothing",
       {{"ask(", kTokFunction},
        {"'a'", kTokConstant},
        {",", kTokComma},
        {"'b'", kTokConstant},
        {")", kTokClose}},
       " : []"},
      {"2: link( in a web panel",
       {{"link(", kTokFunction},
        {"'hpage'", kTokConstant},
        {",", kTokComma},
        {"&A", kTokVariable},
        {",", kTokComma},
        {"&D", kTokVariable},
        {")", kTokClose}},
       "formatLink(\"hpage\") + \"?\" + java.net.URLEncoder.encode(\"\" +A) + \",\" + "
       "java.net.URLEncoder.encode(formatDateParm(D)) : [char,2048,0,0]",
       "pgm_id([1, web, 'H'])."},
      {"3: toformattedstring( of a number",
       {{"toformattedstring(", kTokFunction}, {"&C", kTokVariable}, {")", kTokClose}},
       "localUtil.format( C, \"999999.99\") : [char,254,0,0]"},
      {"3: toformattedstring( of a date",
       {{"toformattedstring(", kTokFunction}, {"&D", kTokVariable}, {")", kTokClose}},
       "localUtil.format( D, \"99/99/99\") : [char,254,0,0]"},
      {"3: toformattedstring( of a text with its own picture",
       {{"toformattedstring(", kTokFunction}, {"CUSTNAME", kTokAttribute}, {")", kTokClose}},
       "localUtil.format( CUSTNAME, \"!!!\") : [char,254,0,0]",
       "attri_i('CUSTNAME', ['CUSTNAME', char, 20, 0, '!!!', 0])."},
      {"3: toformattedstring( of a vchar is its value",
       {{"toformattedstring(", kTokFunction}, {"CUSTMEMO", kTokAttribute}, {")", kTokClose}},
       "CUSTMEMO : [vchar,400,0,1]",
       "attri_i('CUSTMEMO', ['CUSTMEMO', vchar, 400, 0, '', 0])."},
      {"4: true", {{"true", kTokFunction}}, "true : [boolean,1,0,1]"},
      {"4: trn is a boolean", {{"trn", kTokFunction}}, "true /* trn function */ : [boolean,1,0,1]"},
      {"4: confirm is a boolean",
       {{"confirm", kTokFunction}},
       "true /* confirm function */ : [boolean,1,0,1]"},
      {"4: insert tests Mode",
       {{"insert", kTokFunction}},
       "( QNutil.strcmp(Mode, \"INS\") == 0 ) : [boolean,1,0,1]"},
      {"5: mod(",
       {{"mod(", kTokFunction},
        {"&A", kTokVariable},
        {"+", kTokAddOp},
        {"1", kTokConstant},
        {",", kTokComma},
        {"&B", kTokVariable},
        {")", kTokClose}},
       "((A+1) % (B)) : [int,15,0,0]"},
      {"6: ex( calls the select formula's routine, which returns the aggregate",
       {{"ex(", kTokFunction}, {"3", kTokConstant}, {")", kTokClose}},
       "ev03total( ) : [int,9,2,1]",
       "attri_i('CUSTBAL', ['CUSTBAL', int, 9, 2, '', 0]). "
       "function_i(1, 3, yes, select, 'sum(', [], 'Total', 'CUSTBAL', [])."},
      {"6: ex( of a count calls the routine that counts into Qncount",
       {{"ex(", kTokFunction}, {"4", kTokConstant}, {")", kTokClose}},
       "ev04qncount( ) : [int,9,0,0]",
       "function_i(1, 4, yes, select, 'count(', [], 'N', 'CUSTBAL', [])."},
      {"6: ex( of a maximum returning another attribute is of that attribute's type",
       {{"ex(", kTokFunction}, {"7", kTokConstant}, {")", kTokClose}},
       "ev07top( ) : [int,6,0,1]",
       "attri_i('CUSTBAL', ['CUSTBAL', int, 9, 2, '', 0]). attri_i('CUSTID', ['CUSTID', int, 6, 0, "
       "'', 0]). "
       "function_i(1, 7, yes, select, 'max(', [], 'Top', 'CUSTBAL', [[], 1, [], 'CUSTID'])."},
      {"6: ex( of a formula with arguments reads the auxiliary its routine leaves",
       {{"ex(", kTokFunction}, {"8", kTokConstant}, {")", kTokClose}},
       "XCUSTBAL : [int,9,2,1]",
       "attri_i('CUSTBAL', ['CUSTBAL', int, 9, 2, '', 0]). attri_i('CUSTID', ['CUSTID', int, 6, 0, "
       "'', 0]). "
       "function_i(1, 8, yes, select, 'sum(', ['CUSTID'], 'Total', 'CUSTBAL', [])."},
      {"6: ex( of no select formula stays as written",
       {{"ex(", kTokFunction}, {"5", kTokConstant}, {")", kTokClose}},
       "ex( 5 ) : []",
       "function_i(1, 5, no, select, 'sum(', [], 'N', 'CUSTBAL', [])."},
      {"8: old(",
       {{"old(", kTokFunction}, {"CUSTNAME", kTokAttribute}, {")", kTokClose}},
       "OCUSTNAME : [char,20,0,1]",
       "attri_i('CUSTNAME', ['CUSTNAME', char, 20, 0, '', 0])."},
      {"8: seudo(",
       {{"seudo(", kTokFunction}, {"CUSTNAME", kTokAttribute}, {")", kTokClose}},
       "ZCUSTNAME : [char,20,0,1]",
       "attri_i('CUSTNAME', ['CUSTNAME', char, 20, 0, '', 0])."},
      {"8: previous( (names equal after ten characters share one variable)",
       {{"previous(", kTokFunction}, {"CUSTOMERNAME", kTokAttribute}, {")", kTokClose}},
       "ECUSTOMERN : [char,20,0,1]",
       "attri_i('CUSTOMERNAME', ['CUSTOMERNAME', char, 20, 0, '', 0])."},
      {"8: ByRef( is the bare reference",
       {{"ByRef(", kTokFunction}, {"&A", kTokVariable}, {")", kTokClose}},
       "A : [int,5,0,1]"},
      {"9: a transaction function",
       {{"level(", kTokFunction}, {")", kTokClose}},
       "true /* Level */ : [boolean,1,0,0]"},
      {"10: the table with defaults",
       {{"str(", kTokFunction}, {"&A", kTokVariable}, {")", kTokClose}},
       "QNutil.str( (double)(A), 10, 0) : [char,254,0,0]"},
      {"10: no arguments",
       {{"today(", kTokFunction}, {")", kTokClose}},
       "QNutil.today( ) : [date,8,0,0]"},
      {"10: a numeric argument of a text parameter goes through str(",
       {{"trim(", kTokFunction}, {"&C", kTokVariable}, {")", kTokClose}},
       "QNutil.trim( QNutil.str( C, 9, 2)) : [char,254,0,0]"},
      {"10: string functions keep the length of their first argument",
       {{"upper(", kTokFunction}, {"&Name", kTokVariable}, {")", kTokClose}},
       "QNutil.upper( Name) : [char,10,0,0]"},
      {"10: a date-time argument of a date parameter",
       {{"dow(", kTokFunction}, {"&T", kTokVariable}, {")", kTokClose}},
       "QNutil.dow( QNutil.resetTime(T)) : [int,1,0,0]"},
      {"10: a wider number is cast",
       {{"chr(", kTokFunction}, {"&C", kTokVariable}, {")", kTokClose}},
       "QNutil.chr( (short)(C)) : [char,1,0,0]"},
      {"11: len(",
       {{"len(", kTokFunction}, {"&Name", kTokVariable}, {")", kTokClose}},
       "Name.length( ) : [int,9,0,1]"},
      {"12: null( of a text",
       {{"null(", kTokFunction}, {"&Name", kTokVariable}, {")", kTokClose}},
       "((QNutil.strcmp(QNutil.rtrim( Name), \"\")==0)) : [boolean,1,0,0]"},
      {"12: null( of a number",
       {{"null(", kTokFunction}, {"&A", kTokVariable}, {")", kTokClose}},
       "((A==0)) : [boolean,1,0,0]"},
      {"13: NEW(",
       {{"NEW(", kTokFunction},
        {"Vector", kTokConstant},
        {",", kTokComma},
        {"10", kTokConstant},
        {")", kTokClose}},
       "new Vector(10) : [obj(Vector),0,0,0]"},
      {"13: nullvalue(",
       {{"nullvalue(", kTokFunction}, {"&D", kTokVariable}, {")", kTokClose}},
       "QNutil.nullDate() : [date,8,0,1]"},
      {"13: loadbitmap(",
       {{"loadbitmap(", kTokFunction}, {"'a.gif'", kTokConstant}, {")", kTokClose}},
       "\"a.gif\" : [char,5,0,0]"},
      {"15: iif(",
       {{"iif(", kTokFunction},
        {"&A", kTokVariable},
        {">", kTokCompare},
        {"1", kTokConstant},
        {",", kTokComma},
        {"'a'", kTokConstant},
        {",", kTokComma},
        {"'bcd'", kTokConstant},
        {")", kTokClose}},
       "((A>1) ? \"a\" : \"bcd\") : [char,3,0,0]"},
      {"16: usercls(", {{"usercls(", kTokFunction}, {")", kTokClose}}, "\"\" : [char,1,0,0]"},
      {"17: qnvlen(",
       {{"qnvlen(", kTokFunction}, {"&Name", kTokVariable}, {")", kTokClose}},
       "Name : [int,15,0,0]"},
      {"17: qnnullterm( gives its argument",
       {{"qnnullterm(", kTokFunction}, {"&Name", kTokVariable}, {")", kTokClose}},
       "Name : [char,10,0,1]"},
      {"a function no rule knows stays as written",
       {{"myfn(", kTokFunction}, {"&A", kTokVariable}, {")", kTokClose}},
       "myfn( &A ) : []"},
      {"an external program's name is a program call only",
       {{"str(", kTokFunction}, {"&A", kTokVariable}, {")", kTokClose}},
       "str( &A ) : []",
       "external_program_i('STR', dll, ['str.exe'])."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case's own facts join kVars in a fresh run, so a function_i or external_program_i fact
    // of one case never changes another.
    ExprRun r(std::string(kVars) + c.facts);
    EXPECT_EQ(translated(r, c.tokens), c.java);
  }
}

TEST(Expressions, DefaultArguments) {
  // Every row of the default table, each key of it once.
  struct Case {
    const char* fn;
    int position;
    // The first argument's type, as a term; [] for none.
    const char* first;  // type of the first argument
    // The default's Java text, or none when the table has no default at that position.
    const char* java;
  } cases[] = {
      {"shell(", 2, "[]", "0"},
      {"concat(", 3, "[]", "\"\""},
      {"str(", 2, "[]", "10"},
      {"str(", 3, "[]", "0"},
      {"age(", 2, "[]", "QNutil.now( )"},
      {"ctodl(", 2, "[date,8,0,0]", "2"},  // DMY of a Spanish model
      {"testcdate(", 2, "[]", "2"},
      {"testcdt(", 2, "[]", "2"},
      {"ctotl(", 2, "[]", "2"},
      {"ctod(", 2, "[]", "1"},
      {"ctot(", 2, "[]", "1"},
      {"padr(", 3, "[]", "\" \""},
      {"padl(", 3, "[]", "\" \""},
      {"cmonth(", 2, "[]", "\"spa\""},
      {"cdow(", 2, "[]", "\"spa\""},
      {"ttoc(", 2, "[dtime,12,3,0]", "12"},
      {"ttoc(", 3, "[dtime,12,3,0]", "3"},
      {"ttoc(", 2, "[date,8,0,0]", "10"},
      {"ttoc(", 3, "[]", "8"},
      {"ttoc(", 4, "[]", "0"},
      {"ttoc(", 5, "[]", "2"},
      {"ttoc(", 6, "[]", "\"/\""},
      {"ttoc(", 7, "[]", "\":\""},
      {"ttoc(", 8, "[]", "\" \""},
      {"ttocl(", 4, "[]", "0"},  // a Spanish model without time_fmt
      {"ttocl(", 5, "[]", "2"},
      {"ttocl(", 8, "[]", "\" \""},
      {"dtoc(", 3, "[]", "\"/\""},
      {"dtocl(", 3, "[]", "\"/\""},
      {"testcdt(", 3, "[]", "0"},
      {"dfrgtxt(", 2, "[char,30,0,0]", "30"},
      {"dfwptxt(", 2, "[char,12,0,0]", "12"},
      {"dfwpnum(", 2, "[int,9,2,0]", "2"},
      {"dfwpdate(", 2, "[]", "\"ymd\""},
      {"dfrgdate(", 3, "[]", "\"-\""},
      {"dfrpdate(", 2, "[]", "\"ymd\""},
      {"dfropen(", 2, "[]", "1024"},
      {"dfropen(", 3, "[]", "\",\""},
      {"dfropen(", 4, "[]", "\"\\\"\""},
      {"dfwopen(", 2, "[]", "\",\""},
      {"dfwopen(", 3, "[]", "\"\\\"\""},
      {"qnmsend(", 7, "[]", "1"},
      {"qnmloginsmtp(", 5, "[]", "\"\""},
      {"qnmloginsmtp(", 6, "[]", "30"},
      {"qnmloginpop3(", 4, "[]", "1"},
      {"qnmloginpop3(", 6, "[]", "30"},
      {"userid(", 2, "[]", "context"},
      {"userid(", 3, "[]", "remoteHandle"},
      {"servertime(", 1, "[]", "context"},
      {"servernow(", 2, "[]", "remoteHandle"},
      {"serverdate(", 1, "[]", "context"},
      {"str(", 4, "[]", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fn) + " " + std::to_string(c.position));
    // Every case runs with idiom(spa), so the defaults that depend on the idiom, such as "spa" of
    // cmonth(, come from it.
    ExprRun r("idiom(spa).");
    // Defaults that depend on the first argument read its type: ttoc( of [dtime,12,3,0] gives 12
    // and 3 at positions 2 and 3 but 10 at position 2 for a date; dfrgtxt( of [char,30,0,0] gives
    // its length 30 and dfwpnum( of [int,9,2,0] its 2 decimals.
    auto d = function_default_arg(r.run, c.fn, c.position, type_from_term(term(c.first)));
    EXPECT_EQ(d ? spaced(d->pieces) : "none", c.java);
  }
  // The row count pins the table's size, so adding or removing a row fails here until the cases
  // above say so.
  EXPECT_EQ(function_default_rows(), 23u);
  // The function table decides how many are written: ttoc( has three.
  ExprRun r(kVars);
  // T is [dtime,10,8]: its length and decimals become the two defaults, cast to byte, and no
  // argument beyond the third is written.
  EXPECT_EQ(translated(r, {{"ttoc(", kTokFunction}, {"&T", kTokVariable}, {")", kTokClose}}),
            "localUtil.ttoc( T, (byte)(10), (byte)(8)) : [char,254,0,0]");
  // dtoc( is written with the date alone: the function table asks for none of the table's defaults
  // here.
  EXPECT_EQ(translated(r, {{"dtoc(", kTokFunction}, {"&D", kTokVariable}, {")", kTokClose}}),
            "localUtil.dtoc( D) : [char,254,0,0]");
  // A parameter without a default takes the empty value of its type.
  EXPECT_EQ(translated(r, {{"padr(", kTokFunction}, {"&Name", kTokVariable}, {")", kTokClose}}),
            "QNutil.padr( Name, 0, \" \") : [char,254,0,0]");
}

TEST(Expressions, ConditionsAndBlocks) {
  ExprRun r(kVars);
  const ExprCtx ctx;
  // An empty condition is true; each opened block indents what follows it by three spaces.
  ASSERT_TRUE(emit_if(r.run, Term::nil(), ctx));
  ASSERT_TRUE(emit_while(
      r.run, toks({{"&A", kTokVariable}, {">", kTokCompare}, {"1", kTokConstant}}), ctx));
  // emit_else closes the while's block and opens the else block at the while's level.
  ASSERT_TRUE(emit_else(r.run));
  ASSERT_TRUE(
      emit_if(r.run, toks({{"&A", kTokVariable}}), ctx));  // an int alone is compared with 0
  // Three braces close the inner if, the else and the outer if, back to the left margin.
  ASSERT_TRUE(emit_close_blocks(r.run, num(3)));
  ASSERT_TRUE(
      emit_if(r.run, toks({{"&A", kTokVariable}, {"+", kTokAddOp}}), ctx));  // a parse error
  // A two-element list writes two braces, both at the left margin, as the expected lines show.
  ASSERT_TRUE(emit_close_blocks(r.run, term("[a, b]")));
  // "*/" inside the comment would end it.
  ASSERT_TRUE(emit_if(r.run, toks({{"a*/b", 42}, {"c", 42}}), ctx));
  ASSERT_TRUE(emit_close_brace(r.run));
  ASSERT_TRUE(emit_continue(r.run));
  ASSERT_TRUE(emit_return(r.run, "0"));
  EXPECT_EQ(r.lines(), (std::vector<std::string>{
                           "if ( true )",
                           "{",
                           "   while ( ( A > 1 ) )",
                           "   {",
                           "   }",
                           "   else",
                           "   {",
                           "      if ( ( A != 0 ) )",
                           "      {",
                           "      }",
                           "   }",
                           "}",
                           "/*",
                           "Generation error:",
                           "================",
                           "Fail to edit expression.",
                           "t( &A, 23) t( +, 5)",
                           "*/",
                           "if ( false )",
                           "{",
                           "}",
                           "}",
                           "/*",
                           "Generation error:",
                           "================",
                           "Fail to edit expression.",
                           "t( a* /b, 42) t( c, 42)",
                           "*/",
                           "if ( false )",
                           "{",
                           "}",
                           "continue;",
                           "return 0 ;",
                       }));
}

// The first case is an if, each later one an else if, and otherwise an else; every branch is
// closed before the next begins, a brace pair each, nine lines in all.
TEST(Expressions, DoCase) {
  ExprRun r(kVars);
  const ExprCtx ctx;
  do_case_begin(r.run);
  do_case_case(r.run, toks({{"&A", kTokVariable}, {"=", kTokCompare}, {"1", kTokConstant}}), ctx);
  do_case_case(r.run, toks({{"&A", kTokVariable}, {"=", kTokCompare}, {"2", kTokConstant}}), ctx);
  do_case_otherwise(r.run);
  do_case_end(r.run);
  EXPECT_EQ(r.lines(),
            (std::vector<std::string>{"if ( ( A == 1 ) )", "{", "}", "else if ( ( A == 2 ) )", "{",
                                      "}", "else", "{", "}"}));
}

TEST(Expressions, Assignments) {
  // The lit_i fact shows &Name in an edit control of a panel of kind scr, so an assignment to Name
  // also sets the control.
  ExprRun r(
      kVars +
      std::string("lit_i(1, 1, t('&Name', 23), [ctrltype(edit, 0)]). pgm_id([1, scr, 'W'])."));
  const ExprCtx ctx;
  // B * 2 into A needs no cast: the product's type is written as the plain expression B*2.
  EXPECT_TRUE(assign_var(r.run, atom("&A"),
                         toks({{"&B", kTokVariable}, {"*", kTokMulOp}, {"2", kTokConstant}})));
  // C has two decimals and nine digits while B is int 4, so the value is cast, here to short.
  EXPECT_TRUE(
      assign_var(r.run, atom("&B"), toks({{"&C", kTokVariable}})));  // a narrower target: cast
  // A variable assigned to itself writes no line.
  EXPECT_TRUE(assign_var(r.run, atom("&A"), toks({{"&A", kTokVariable}})));  // itself: nothing
  // An empty value list assigns the empty value of the type, "" for a text, and the control
  // showing Name gets setValue.
  EXPECT_TRUE(assign_var(r.run, atom("&Name"), Term::nil()));  // no value: the empty value
  // A date-time into a date goes through QNutil.resetDate.
  EXPECT_TRUE(
      assign_var(r.run, atom("&D"), toks({{"&T", kTokVariable}})));  // the date of a date-time
  // An expression that does not parse still returns true: the comment block names the target and
  // its internal type, [int,5,0,1] for A.
  EXPECT_TRUE(assign_var(r.run, atom("&A"),
                         toks({{"&A", kTokVariable}, {"+", kTokAddOp}})));  // cannot be translated
  // Nothing is written for a target named &Mode; the expected lines end with A's comment block.
  EXPECT_TRUE(assign_unless_mode(r.run, atom("&Mode"), toks({{"'INS'", kTokConstant}})));
  EXPECT_EQ(r.lines(), (std::vector<std::string>{
                           "A = B*2 ;",
                           "B = (short)(C) ;",
                           "Name = \"\" ;",
                           "edtName.setValue(Name);",
                           "D = QNutil.resetDate(T) ;",
                           "/*",
                           "Generation error:",
                           "================",
                           "Fail to assign value to: A",
                           "Internal variable type: [int,5,0,1]",
                           "*/",
                       }));
}

// A variable's empty start value writes what the assignment of nullvalue(Att)
// writes, and leaves the same declarations; with a program named nullvalue
// it is that program's call. Lines left empty: as the assignment writes.
TEST(Expressions, AnEmptyStartValueIsTheAssignmentOfNullvalue) {
  struct Case {
    const char* name;
    const char* facts;
    const char* var;
    const char* att;
    std::vector<std::string> lines;
  } cases[] = {
      {"a number", "", "&A", "&A", {"A = 0 ;"}},
      {"a date", "", "&D", "&D", {"D = QNutil.nullDate() ;"}},
      {"a text shown by a control",
       "lit_i(1, 1, t('&Name', 23), [ctrltype(edit, 0)]). pgm_id([1, scr, 'W']). ",
       "&Name",
       "&Name",
       {"Name = \"\" ;", "edtName.setValue(Name);"}},
      {"an auxiliary takes its attribute's empty value", "", "&B", "&Name", {}},
      {"a name without a description", "", "&Z", "&Z", {}},
      {"a variable with an auxiliary name", "p_auxname('&A', 'Ax'). ", "&A", "&A", {"Ax = 0 ;"}},
      {"a variable its caller declares", "fld_to_dcl_i('A', u, ['&A', int, 5, 0, 0]). ", "&A",
       "&A", {"A = 0 ;"}},
      {"a program named nullvalue", "external_program_i('NULLVALUE', dll, ['n.exe']). ", "&A",
       "&A", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two separate runs with the same facts, one through the general assignment of the nullvalue
    // tokens and one through the shortcut, so their lines and facts can be compared.
    ExprRun general(kVars + std::string(c.facts)), direct(kVars + std::string(c.facts));
    EXPECT_TRUE(assign_var(general.run, atom(c.var), nullvalue_tokens(atom(c.att))));
    EXPECT_TRUE(assign_empty_value(direct.run, atom(c.var), atom(c.att)));
    EXPECT_EQ(direct.lines(), general.lines());
    // Cases with no listed lines check only that both ways write the same, nonempty, lines.
    if (!c.lines.empty()) {
      EXPECT_EQ(direct.lines(), c.lines);
    }
    EXPECT_FALSE(direct.lines().empty());
    // The declarations both ways leave must match too, not just the text.
    EXPECT_EQ(direct.facts_of("fld_to_dcl_i", 3), general.facts_of("fld_to_dcl_i", 3));
    EXPECT_EQ(direct.facts_of("attri_i", 2), general.facts_of("attri_i", 2));
  }
}

// One constant assigned writes what the general steps of the assignment
// write, and leaves the same declarations: where the line is written
// directly, and where a work panel's control shows the variable, a value
// holder takes it through its setter or a date takes it, which it may not.
TEST(Expressions, OneConstantIsAssignedAsTheGeneralStepsAssignIt) {
  const std::string holder = "attri_i('&O', ['O', obj('QNInt'), 0, 0, '', 0]). ";
  const std::string panel =
      "lit_i(1, 1, t('&Name', 23), [ctrltype(edit, 0)]). pgm_id([1, scr, 'W']). ";
  struct Case {
    const char* name;
    std::string facts;
    const char* var;
    const char* constant;
    std::vector<std::string> lines;
  } cases[] = {
      {"a number", "", "&A", "5", {"A = 5 ;"}},
      {"zero", "", "&A", "0", {"A = 0 ;"}},
      {"a number converted to its target", "", "&C", "'7'", {}},
      {"a text", "", "&Name", "'''abc'''", {"Name = \"abc\" ;"}},
      {"a date", "", "&D", "'QNutil.nullDate()'", {}},
      {"a variable assigned to itself", "", "&A", "'A'", {}},
      {"a name without a description", "", "&Z", "1", {}},
      {"a value holder", holder, "&O", "3", {}},
      {"a text shown by a work panel's control",
       panel,
       "&Name",
       "'''x'''",
       {"Name = \"x\" ;", "edtName.setValue(Name);"}},
      {"a form control's variable, declared itself where its reference is another's",
       "attri_i('WA', ['WA', int, 4, 0, '', 0]). p_auxname('WA', 'Wx'). ",
       "WA",
       "2",
       {"Wx = (short)(2) ;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Term tokens = Term::list({fact("t", {term(c.constant), num(kTokConstant)})});
    // Three runs: general takes the reference from var_target_ref and calls assign_var_ref, direct
    // gives assign_var a one-token list, bare gives it the constant term itself.
    ExprRun general(kVars + c.facts), direct(kVars + c.facts), bare(kVars + c.facts);
    auto ref = typed::var_target_ref(general.run, atom(c.var));
    // Without a reference the general steps cannot run, so the case stops here.
    ASSERT_TRUE(ref);
    EXPECT_TRUE(assign_var_ref(general.run, atom(c.var), *ref, tokens, {}));
    EXPECT_TRUE(assign_var(direct.run, atom(c.var), tokens));
    // A constant given alone, not as a token list, is assigned the same.
    EXPECT_TRUE(assign_var(bare.run, atom(c.var), term(c.constant)));
    EXPECT_EQ(direct.lines(), general.lines());
    EXPECT_EQ(bare.lines(), general.lines());
    // An empty list checks only that all three runs agree; WA, for one, is int 4 and its auxiliary
    // name Wx takes the constant cast to short.
    if (!c.lines.empty()) {
      EXPECT_EQ(direct.lines(), c.lines);
    }
    EXPECT_EQ(direct.facts_of("fld_to_dcl_i", 3), general.facts_of("fld_to_dcl_i", 3));
    EXPECT_EQ(direct.facts_of("attri_i", 2), general.facts_of("attri_i", 2));
  }
}

// An expression that begins with its own target is translated as the
// general steps translate it, and leaves the same declarations: the target
// read again, or another name read in its place.
TEST(Expressions, AnExpressionBeginningWithItsTargetIsTranslatedAsAnyOther) {
  struct Case {
    const char* name;
    std::string facts;
    const char* var;
    std::vector<Tk> value;
    std::vector<std::string> lines;
  } cases[] = {
      {"the target first",
       "",
       "&A",
       {{"&A", kTokVariable}, {"+", kTokAddOp}, {"1", kTokConstant}},
       {"A = A+1 ;"}},
      {"another name first",
       "",
       "&A",
       {{"&B", kTokVariable}, {"+", kTokAddOp}, {"1", kTokConstant}},
       {"A = B+1 ;"}},
      {"the target with an auxiliary name",
       "p_auxname('&A', 'Ax'). ",
       "&A",
       {{"&A", kTokVariable}, {"*", kTokMulOp}, {"&B", kTokVariable}},
       {"Ax = Ax*B ;"}},
      {"the target its caller declares",
       "fld_to_dcl_i('A', u, ['&A', int, 5, 0, 0]). ",
       "&A",
       {{"&A", kTokVariable}, {"-", kTokAddOp}, {"1", kTokConstant}},
       {"A = A-1 ;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExprRun general(kVars + c.facts), direct(kVars + c.facts);
    auto ref = typed::var_target_ref(general.run, atom(c.var));
    ASSERT_TRUE(ref);
    // With the target first in the expression, the general steps read it again under its Java
    // name, so A = A+1 and, with an auxiliary name, Ax = Ax*B.
    EXPECT_TRUE(assign_var_ref(general.run, atom(c.var), *ref, toks(c.value), {}));
    EXPECT_TRUE(assign_var(direct.run, atom(c.var), toks(c.value)));
    EXPECT_EQ(direct.lines(), general.lines());
    EXPECT_EQ(direct.lines(), c.lines);
    EXPECT_EQ(direct.facts_of("fld_to_dcl_i", 3), general.facts_of("fld_to_dcl_i", 3));
  }
}

// An assignment writes what the controls' setter (gen_control_set/6) writes
// for the same value, and leaves the same declarations, where the line is
// written in place as where it is handed on: in a program and in a work
// panel or transaction whose control shows the variable, also while it starts
// or loads; to a value holder, to a date from a date-time, to a bits variable
// a bitmap shows, to a form control's variable and through a property setter.
TEST(Expressions, AnAssignmentWritesWhatTheControlsSetterWrites) {
  const std::string shown = "lit_i(1, 1, t('&Name', 23), [ctrltype(edit, 0)]). ";
  const std::string panel = shown + "pgm_id([1, scr, 'W']). ";
  const std::string bitmap =
      "attri_i('&P', ['P', bits, 0, 0, '', 0]). lit_i(1, 2, t('&P', 23), [ctrltype(bitmap, 0)]). "
      "pgm_id([1, scr, 'W']). ";
  struct Case {
    const char* name;
    std::string facts;
    const char* target;
    Tk value;
    int64_t target_kind;
    std::vector<std::string> lines;
  } cases[] = {
      {"a number", "", "&A", {"5", kTokConstant}, kTokVariable, {"A = 5 ;"}},
      {"a number converted", "", "&B", {"&C", kTokVariable}, kTokVariable, {"B = (short)(C) ;"}},
      {"an attribute", "", "&A", {"&B", kTokVariable}, kTokAttribute, {"A = B ;"}},
      {"a text a work panel shows",
       panel,
       "&Name",
       {"'x'", kTokConstant},
       kTokVariable,
       {"Name = \"x\" ;", "edtName.setValue(Name);"}},
      {"a text a transaction shows",
       shown + "pgm_id([1, trn, 'T']). ",
       "&Name",
       {"'x'", kTokConstant},
       kTokVariable,
       {"Name = \"x\" ;", "edtName.setValue(Name);"}},
      {"a text a work panel shows, while it starts",
       panel + "initializing_i. ",
       "&Name",
       {"'x'", kTokConstant},
       kTokVariable,
       {"Name = \"x\" ;"}},
      {"a text a work panel shows, while it loads",
       panel + "in_event_load. ",
       "&Name",
       {"'x'", kTokConstant},
       kTokVariable,
       {"Name = \"x\" ;"}},
      {"a bits variable a bitmap shows", bitmap, "&P", {"'a.bmp'", kTokConstant}, kTokVariable, {}},
      {"a bits variable a bitmap shows, while the panel starts",
       bitmap + "initializing_i. ",
       "&P",
       {"'a.bmp'", kTokConstant},
       kTokVariable,
       {}},
      {"the date of a date-time",
       "",
       "&D",
       {"&T", kTokVariable},
       kTokVariable,
       {"D = QNutil.resetDate(T) ;"}},
      {"a value holder",
       "attri_i('&O', ['O', obj('QNInt'), 0, 0, '', 0]). ",
       "&O",
       {"3", kTokConstant},
       kTokVariable,
       {}},
      {"a form control's variable",
       "attri_i('WA', ['WA', int, 4, 0, '', 0]). ",
       "WA",
       {"2", kTokConstant},
       kTokVariable,
       {}},
      {"a property setter", "", "&A", {"5", kTokConstant}, kTokNested, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExprRun assigned(kVars + c.facts), set(kVars + c.facts);
    const Term target = atom(c.target);
    const Term tokens = toks({c.value});
    // The same reference and type for both runs: the type gets flag 1, and for a property setter
    // (kind kTokNested) the reference is handed on as the setter's opening text, Ref plus ".set(".
    const auto steps = [&](ExprRun& r) {
      auto ref = typed::var_target_ref(r.run, target);
      EXPECT_TRUE(ref);
      OptType type = var_type(r.run, target);
      if (type) type->flag = 1;
      const std::string written = c.target_kind == kTokNested ? ref.value_or("") + ".set(" : *ref;
      return std::make_tuple(written, type);
    };
    const auto [ref, type] = steps(assigned);
    // One side translates and assigns in one call; the other translates with exp_to_java, then
    // hands the result to gen_control_set.
    EXPECT_TRUE(gen_assign_value(assigned.run, type, tokens, target, ref, {}, c.target_kind));
    const auto [set_ref, set_type] = steps(set);
    auto x = exp_to_java(set.run, tokens, {});
    ASSERT_TRUE(x);
    EXPECT_TRUE(gen_control_set(set.run, set_type, target, set_ref, *x, c.target_kind));
    // In a work panel or a transaction, a shown text also writes setValue; while the panel starts
    // (initializing_i) or loads (in_event_load) it writes the assignment alone.
    EXPECT_EQ(assigned.lines(), set.lines());
    if (!c.lines.empty()) {
      EXPECT_EQ(assigned.lines(), c.lines);
    }
    // A case with no listed lines must still write something, on both sides alike.
    EXPECT_FALSE(assigned.lines().empty());
    EXPECT_EQ(assigned.facts_of("fld_to_dcl_i", 3), set.facts_of("fld_to_dcl_i", 3));
    EXPECT_EQ(assigned.facts_of("attri_i", 2), set.facts_of("attri_i", 2));
  }
}

// The options that add run-time checks and traces, on and off.
TEST(Expressions, ArrayIndexChecksAndTraces) {
  // Arr has one dimension of 10 and base 1, so its subscript B must lie from 1 to 10; out of
  // range, the program prints a message and exits with 2.
  const std::vector<std::string> check = {
      "if ( B > 10 || B < 1)", "{", "   System.out.println( \"Index of Arr out of range.\" );",
      "   System.exit( 2 );", "}"};
  const std::string assignment = "A = Arr[B-1]+Arr0[1][A] ;";
  struct Case {
    const char* options;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {assignment, "return A ;"}},
      {"rule_i(1, prop('CHECK_ARRAY_INDEXES', 'Y')). ", {assignment, "return A ;"}},
      {"rule_i(1, prop('GEN_DEBUG_INFO', 'Yes')). ",
       {assignment, "QN_dbg( 1 , \"Returning to caller\" );", "return A ;"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.options);
    // Either option adds the range check before the assignment; the debug option also writes a
    // trace line before the return.
    if (*c.options) c.lines.insert(c.lines.begin(), check.begin(), check.end());
    // Arr0 has base 0: no offset, so no check.
    ExprRun r(kVars + std::string(c.options));
    // Arr's subscript B is written B-1, for base 1, and Arr0's 1 and A stay as they are.
    EXPECT_TRUE(assign_var(r.run, atom("&A"),
                           toks({{"&Arr", kTokVariable},
                                 {"&B", kTokVariable},
                                 {")", kTokClose},
                                 {"+", kTokAddOp},
                                 {"&Arr0", kTokVariable},
                                 {"1", kTokConstant},
                                 {",", kTokComma},
                                 {"&A", kTokVariable},
                                 {")", kTokClose}})));
    EXPECT_TRUE(emit_return(r.run, "A"));
    EXPECT_EQ(r.lines(), c.lines);
  }
}

TEST(Expressions, PlusMinusTextsAndNullValues) {
  ExprRun r(kVars + std::string("attri_i(qty, ['Qty', int, 4, 0, '', 1]). "));
  // &A is a variable, so A; QTY, upper-cased, matches the attribute qty and is written as its name
  // Qty; 1 goes through raise_event_ref and comes back as 1; the signs are kept between them.
  EXPECT_EQ(split_plus_minus(r.run, "&A+QTY-1", {}), "A+Qty-1");
  // A leading minus sign stays in front of the first term, and x, neither a variable nor an
  // attribute, comes back as it is.
  EXPECT_EQ(split_plus_minus(r.run, "-&B+x", {}), "-B+x");
  EXPECT_EQ(split_plus_minus(r.run, "", {}), "");
  // No null indicators in this generator.
  EXPECT_FALSE(gen_nullvalue_assign(r.run, atom("&A"), "A"));
  EXPECT_EQ(null_indicator_name(r.run, atom("&A")), "");
  EXPECT_TRUE(cs_connect_hook(r.run));
  // None of these calls writes a line.
  EXPECT_TRUE(r.lines().empty());
}

}  // namespace
}  // namespace qn::logic

namespace qn::logic {
namespace {

struct NavRun {
  // The case's facts are consulted before output is captured; the cursor and auxiliary facts come
  // after, on top of them.
  explicit NavRun(const std::string& facts) : run(eng) {
    EXPECT_TRUE(eng.consult_text(facts, false));
    run.capture_output();
    // The cursor that reads customer, and the auxiliary of custid.
    EXPECT_TRUE(eng.consult_text(
        "c_num_i(0, [customer], [ccustomer]). p_auxname(custid, 'ACustId').", false));
  }
  // eng is declared before run, so it is built first and run(eng) gets a constructed engine;
  // swapping the two would hand run an unbuilt one.
  engine::Engine eng;
  Run run;
};

// eof( and noteof( of a table, t_a( and a standard variable's name.
TEST(Expressions, TableFunctions) {
  NavRun r("attri_i(today, ['Today', date, 8, 0, '', 1]). "
           "attri_i(custid, ['CustId', int, 6, 0, '', 1]).");
  const auto text = [&](const char* tokens) {
    auto x = exp_to_java(r.run, *engine::parse_term(tokens), {});
    return x ? join_pieces(x->pieces) : std::string("fail");
  };
  // The c_num_i fact names ccustomer as the cursor reading customer, so eof( asks that cursor and
  // noteof( negates it.
  EXPECT_EQ(text("[t('eof(', 1), t(customer, 2), t(')', 4)]"), "ccustomer.eof()");
  EXPECT_EQ(text("[t('noteof(', 1), t(customer, 2), t(')', 4)]"), "!ccustomer.eof()");
  // t_a( of a table and an attribute gives the attribute's auxiliary, ACustId from p_auxname.
  EXPECT_EQ(text("[t('t_a(', 1), t(customer, 2), t(',', 7), t(custid, 2), t(')', 4)]"),
            "ACustId");
  // Table 0: the standard variable's name, Today, the name in today's attri_i description.
  EXPECT_EQ(att_ref_name(r.run, engine::Term::atom("today"), engine::Term::integer(0), "->"),
            "Today");
  // An attribute with no description gives no name.
  EXPECT_EQ(att_ref_name(r.run, engine::Term::atom("nothing"), engine::Term::nil(), "->"),
            std::nullopt);
}

// A formula's alternatives nest as if / else; a holder takes the value.
TEST(Expressions, AssignStatement) {
  // Both descriptions keep the "&" in the name, yet the lines below write X and H without it.
  const char* x = "attri_i('&X', ['&X', int, 9, 0, '', 1]). attri_i('&H', ['&H', int, 9, 0, '', 1]).";
  // One alternative: a value token list of one constant token (kind 3) and its condition, [] for
  // none.
  const auto alt = [](const char* v, const char* c) {
    return "[[t('" + std::string(v) + "', 3)], " + c + "]";
  };
  const std::string cond = "[t('&X', 23), t('>', 10), t('1', 3)]";
  struct Case {
    std::string formula;
    bool held;
    std::vector<std::string> expected;
  } cases[] = {
      {"[" + alt("5", "[]") + "]", false, {"X = 5 ;"}},
      {"[" + alt("5", "[]") + "]", true, {"H = 5 ;"}},
      {"[" + alt("5", cond.c_str()) + "]", false, {"if ( ( X > 1 ) )", "{", "   X = 5 ;", "}"}},
      {"[" + alt("5", cond.c_str()) + ", " + alt("6", "[]") + "]",
       false,
       {"if ( ( X > 1 ) )", "{", "   X = 5 ;", "}", "else", "{", "   X = 6 ;", "}"}},
      {"[]", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    // Held: the attribute is a formula of level 1 with its auxiliary.
    NavRun r(std::string(x) + (c.held ? " a_i(f1, 1, f, '&X', x, []). p_auxname('&X', '&H')." : ""));
    // Table 0, level 1 and empty Ctx, C5, C7 and C8. A conditioned first alternative and an
    // unconditioned second give if, then else, each with its own braces; an empty formula writes
    // nothing.
    gen_assign_stmt(r.run, engine::Term::atom("&X"), engine::Term::integer(0), engine::Term::nil(),
                    *engine::parse_term(c.formula), engine::Term::nil(), engine::Term::integer(1),
                    engine::Term::nil(), engine::Term::nil());
    EXPECT_EQ(r.run.capture()->all_lines(), c.expected);
  }
}

}  // namespace
}  // namespace qn::logic
