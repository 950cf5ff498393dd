/*
 * Checks the clause reader and writer through their public functions only: read_clauses,
 * parse_term, ClauseReader, writeq, write and clause_text. The reader tests give each text an
 * exact expected term or syntax-error line, and the fact-line tests use parse_term as the
 * reference that read_clauses must agree with. The writer tests round-trip every term through
 * writeq and parse_term, and through clause_text and read_clauses. Variables are compared as
 * Term::var(n), numbered from 1 in the order they first appear in a clause.
 */
#include "engine/clause_io.h"

#include <gtest/gtest.h>

#include "engine/test_print.h"

namespace qn::engine {
namespace {

Term A(std::string_view s) { return Term::atom(s); }
Term I(int64_t v) { return Term::integer(v); }
Term R(double v) { return Term::real(v); }
Term S(std::string_view s) { return Term::string(s); }
Term C(std::string_view f, std::vector<Term> args) { return Term::compound(f, std::move(args)); }

// One reader case: a whole clause text, including its final ".", and the single term it must read
// as.
struct ReadCase {
  const char* text;
  Term expected;
};

class EngineReader : public ::testing::Test {};

// Layout is part of the syntax here: "-12" reads as the integer -12, but "- 12" reads as the
// compound -(12). In "f(X, Y, X, _, _)", X reuses var 1, while each "_" gets a new number, giving
// 1, 2, 1, 3, 4.
TEST_F(EngineReader, ReadsTermsOfEveryKind) {
  const ReadCase cases[] = {
      {"foo.", A("foo")},
      {"'it''s'.", A("it's")},
      {"'a\\'b\\\\c\\n'.", A("a'b\\c\n")},
      {"'\\x41\\\\101\\'.", A("AA")},
      {"'C:\\model'.", A("C:\\model")},  // an unknown escape keeps its backslash
      {"[].", A("[]")},
      {"{}.", A("{}")},
      {"'hello world'.", A("hello world")},
      {"\"a \"\"q\"\" \\\"s\\\"\".", S("a \"q\" \"s\"")},
      {"f(\"\").", C("f", {S("")})},
      {"-12.", I(-12)},
      {"- 12.", C("-", {I(12)})},
      {"f(-1, - 1, 2.5, -2.5e3, 1.0e-2).",
       C("f", {I(-1), C("-", {I(1)}), R(2.5), R(-2500.0), R(0.01)})},
      {"0'a.", I(97)},
      {"0x1F.", I(31)},
      {"9223372036854775807.", I(INT64_MAX)},
      {"-9223372036854775808.", I(INT64_MIN)},
      {"[a, [b, [c]], []].",
       Term::list({A("a"), Term::list({A("b"), Term::list({A("c")})}), A("[]")})},
      {"[a|b].", Term::cons(A("a"), A("b"))},
      {"[a,b|[c]].", Term::list({A("a"), A("b"), A("c")})},
      {"a-b-c.", C("-", {C("-", {A("a"), A("b")}), A("c")})},
      {"a:b:c.", C(":", {A("a"), C(":", {A("b"), A("c")})})},
      {"1+2*3.", C("+", {I(1), C("*", {I(2), I(3)})})},
      {"(1+2)*3.", C("*", {C("+", {I(1), I(2)}), I(3)})},
      {"a = b.", C("=", {A("a"), A("b")})},
      {"x(A =< 3, B >= 4, C \\= d).",
       C("x", {C("=<", {Term::var(1), I(3)}), C(">=", {Term::var(2), I(4)}),
               C("\\=", {Term::var(3), A("d")})})},
      {"f(a-1, a - -1, -a, -(-(1))).", C("f", {C("-", {A("a"), I(1)}), C("-", {A("a"), I(-1)}),
                                               C("-", {A("a")}), C("-", {C("-", {I(1)})})})},
      {"f(-, +, a).", C("f", {A("-"), A("+"), A("a")})},
      {"f(x mod y, is).", C("f", {C("mod", {A("x"), A("y")}), A("is")})},
      {"f((a,b)).", C("f", {C(",", {A("a"), A("b")})})},
      {"{a, b}.", C("{}", {C(",", {A("a"), A("b")})})},
      {"f(X, Y, X, _, _).",
       C("f", {Term::var(1), Term::var(2), Term::var(1), Term::var(3), Term::var(4)})},
      {"t('\xE9', '\xD6l\xE7\xFC', \xE9t\xE9).",
       C("t", {A("\xE9"), A("\xD6l\xE7\xFC"), A("\xE9t\xE9")})},
  };
  // Each case is read alone, so one failing case cannot shift the clauses of another. Only the
  // first error's message is printed, and only when there is one.
  for (const auto& c : cases) {
    std::vector<SyntaxError> errors;
    auto terms = read_clauses(c.text, &errors);
    EXPECT_TRUE(errors.empty()) << c.text << ": " << (errors.empty() ? "" : errors[0].message);
    ASSERT_EQ(terms.size(), 1u) << c.text;
    EXPECT_EQ(terms[0], c.expected) << c.text << " read as " << writeq(terms[0]);
  }
}

TEST_F(EngineReader, CommentsAndLineEnds) {
  const char* text =
      "% a comment\r\n"
      "a(1). /* block\r\n comment */ b(2).\r\n"
      "c('x\r\ny').%tail\n"
      "d./* after the end */e.\n"
      "f(+/*c*/).";
  std::vector<SyntaxError> errors;
  auto terms = read_clauses(text, &errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(terms.size(), 6u);
  EXPECT_EQ(terms[0], C("a", {I(1)}));
  EXPECT_EQ(terms[1], C("b", {I(2)}));
  EXPECT_EQ(terms[2], C("c", {A("x\r\ny")}));
  EXPECT_EQ(terms[3], A("d"));
  EXPECT_EQ(terms[4], A("e"));
  EXPECT_EQ(terms[5], C("f", {A("+")}));
}

// Each bad clause adds one error, with the line where that clause starts: b on 2, c on 3, e on 4
// and g on 6. The good clauses around them still read.
TEST_F(EngineReader, SyntaxErrorSkipsOnlyItsClause) {
  const char* text =
      "a(1).\n"
      "b(2,.\n"
      "c(3) d.\n"
      "e('unclosed).\n"
      "f(4).\n"
      "g(5) ` .\n"
      "h(6).\n";
  std::vector<SyntaxError> errors;
  auto terms = read_clauses(text, &errors);
  std::vector<std::string> got;
  for (const auto& t : terms) got.push_back(writeq(t));
  // The unclosed quote runs to the end of the text; reading resumes after
  // the quote and "unclosed)." ends that clause.
  EXPECT_EQ(got, (std::vector<std::string>{"a(1)", "f(4)", "h(6)"}));
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0].line, 2u);
  EXPECT_EQ(errors[1].line, 3u);
  EXPECT_EQ(errors[2].line, 4u);
  EXPECT_EQ(errors[3].line, 6u);
}

// 5000 nested brackets and a chain of 5000 "-1" operators must each give one syntax error. The
// clause after each of them (b or d) must still be read.
TEST_F(EngineReader, OverlyDeepTermsAreSyntaxErrors) {
  std::string deep = "a(" + std::string(5000, '[') + std::string(5000, ']') + ").\nb.\n";
  std::string chain = "c(1";
  for (int i = 0; i < 5000; ++i) chain += "-1";
  chain += ").\nd.\n";
  // Each text is read separately, so the single error and the single term counted for one text
  // belong only to it.
  for (const std::string& text : {deep, chain}) {
    std::vector<SyntaxError> errors;
    auto terms = read_clauses(text, &errors);
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(errors.size(), 1u);
  }
}

// Generated fact files are read by a quicker path that gives up on any
// other shape; either way a clause must read as the general parser reads it
// (parse_term goes that way only), and line numbers must stay right.
TEST_F(EngineReader, FactLinesReadAsTheGeneralParserReadsThem) {
  // The texts include malformed clauses, unterminated clauses, comments after the end and deep
  // bracket nestings. For each text, only agreement with parse_term is checked, not a fixed
  // result.
  const std::string deep = "f(" + std::string(300, '[') + std::string(300, ']') + ").";
  const std::string cases[] = {
      "spec_i([proc, 101, 'Synthetic procedure', 'Proc101', 0, 0]).",
      "lwi_i(2, [[t(custid, 2), t('=', 10), t('&CustId', 23)]]).",
      "b_line_i(6, 3, 0, cmd, 0, [t('msg(', 141), t('\\'L 6\\'', 3), t(')', 4)]).",
      "f('it''s', '', '''', \"s\", \"a\"\"b\", \"\", [], '[]', 'x y'(1)).",
      "f('a\\\\b', 'q\\\"', 'n\\nt\\t', \"s\\n\").",
      "f('C:\\model', 'x\\x41\\', '\\101\\').",
      "f(-12, - 12, -a, 007, -0, 1.5, 1e3, 0'a, 0x1F, 2.0e-1).",
      "f(123456789012345678, 9223372036854775807, -9223372036854775808, 99999999999999999999).",
      "f(a-1, a - b, x mod y, mod, is, -, +, '-'(1), '-', [-1, -], (a, b)).",
      "f(X, _, [a|T], [a|b], {x}, \"line\nend\", 'line\nend').",
      "f(1 , 2 ,\n 3\t,\r\n[ a , b ] ) .",
      "mod(1, 2).",
      "foo.",
      "foo .",
      "is.",
      "f(a)./*c*/",
      "f(a).%c",
      "t('\xE9', \xE9t\xE9, caf\xE9, 'caf\xE9').",
      "f([](1)).",
      "f(a (b)).",
      "f(1.).",
      "f(1(2)).",
      "f(a)b.",
      "f(a).b.",
      "f().",
      "f(1, 2",
      "f('open).",
      "f([a, g(b, [c, 'd'(e)]), [[]], [ ]], h(\"s\")).",
      "f([a)).",
      "f(a]).",
      "f([a, g(b])).",
      "f(g(a), [b]]).",
      "/* a\ncomment */ % and a line\n f(a).",
      "f(a). /* open at the end",
      "f(a). % last\n\n",
      deep,
      "f(" + std::string(199, '[') + std::string(199, ']') + ").",
      "f(" + std::string(200, '[') + std::string(200, ']') + ").",
  };
  for (const std::string& text : cases) {
    std::vector<SyntaxError> errors;
    auto got = read_clauses(text, &errors);
    // parse_term accepts a final "." with layout around it, so it reads the same text as
    // read_clauses. When it rejects the text, read_clauses only has to report some error; the
    // exact message is not checked.
    if (auto expected = parse_term(text)) {
      EXPECT_TRUE(errors.empty()) << text;
      ASSERT_EQ(got.size(), 1u) << text;
      EXPECT_EQ(got[0], *expected) << text << " read as " << writeq(got[0]);
    } else {
      EXPECT_FALSE(errors.empty()) << text;
    }
  }

  const char* lines =
      "a(1).\n"
      "/* a\n comment */ % and a line\n"
      "b('x',\n  [2,\n3]).\n"
      "c(\"two\nlines\").\n"
      "d(4) e.\n"
      "f(5).\n"
      "g(6\n\n7).\n"
      "% the end\n\n";
  std::vector<SyntaxError> errors;
  auto terms = read_clauses(lines, &errors);
  ASSERT_EQ(terms.size(), 4u);
  EXPECT_EQ(terms[1], C("b", {A("x"), Term::list({I(2), I(3)})}));
  EXPECT_EQ(terms[3], C("f", {I(5)}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0].line, 9u);
  EXPECT_EQ(errors[1].line, 11u);
}

// The quick path keeps the names it met by their bytes: names that share
// their first bytes or their length, read once and again, must each stay
// the atom of their own text, near the end of the text too. There are more
// of them than the path keeps, so that some share its places.
TEST_F(EngineReader, FactNamesStayApart) {
  // The 5000 generated names all share the prefix "abcdefgh" and differ only in their decimal
  // suffix.
  std::vector<std::string> names = {
      "a",         "b",         "ab",        "ba",         "abcdefg",
      "abcdefgh",  "abcdefgi",  "abcdefgh1", "abcdefgh2",  "abcdefghijklmnop",
      "abcdefghijklmnoq", "abcdefghijklmnopq", "abcdefghijklmnopr", "x y", "x z"};
  for (int i = 0; i < 5000; ++i) names.push_back("abcdefgh" + std::to_string(i));
  std::string list;
  // Every name is quoted, so "x y" and "x z" are valid atoms inside the list.
  for (const std::string& n : names) list += (list.empty() ? "'" : ", '") + n + "'";
  std::string text;
  // The same list is read twice, as the only argument of f and then of g, so names met again must
  // still map to their own atom.
  for (const char* functor : {"f", "g"}) text += std::string(functor) + "([" + list + "]).\n";
  std::vector<Term> bare;
  // Only the first 13 names are also written as bare clauses. All of them read without quotes,
  // whereas "x y" and "x z" would not.
  for (size_t k = 0; k < 13; ++k) {
    text += names[k] + ".\n";
    bare.push_back(A(names[k]));
  }
  std::vector<SyntaxError> errors;
  auto terms = read_clauses(text, &errors);
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(terms.size(), 2 + bare.size());
  for (size_t i = 0; i < 2; ++i) {
    // The list is the clause's single argument, taken here as arg(1), and it must keep all 5015
    // names in order.
    const auto items = terms[i].arg(1).list_items();
    ASSERT_EQ(items.size(), names.size());
    for (size_t k = 0; k < names.size(); ++k) EXPECT_EQ(items[k], A(names[k])) << names[k];
  }
  EXPECT_EQ(std::vector<Term>(terms.begin() + 2, terms.end()), bare);
}

// A reader hands what it made to the next reader on its thread: the next
// one must read its own text, with its own lines and errors, whatever the
// one before it met or left unread.
TEST_F(EngineReader, EachReaderReadsItsOwnText) {
  // The first reader stops after one clause, leaving a rule and the bad clause "bad(." unread.
  // None of that may reach the second reader.
  const std::string first = "f([a, b | T]).\ng(X) :- h(X).\nbad(.\nlast(1).\n";
  const std::string second = "\np([1, 2 | Y]).\nq(9).\nr(\n";
  {
    ClauseReader reader(first);
    ASSERT_TRUE(reader.next().has_value());
  }
  ClauseReader reader(second);
  auto p = reader.next();
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, *parse_term("p([1, 2 | Y])"));
  EXPECT_TRUE(reader.errors().empty());
  auto q = reader.next();
  ASSERT_TRUE(q.has_value());
  EXPECT_EQ(*q, C("q", {I(9)}));
  EXPECT_FALSE(reader.next().has_value());
  ASSERT_EQ(reader.errors().size(), 1u);
  EXPECT_EQ(reader.errors()[0].line, 4u);
}

// parse_term takes exactly one term: a final "." and surrounding layout are allowed. Two clauses,
// an unfinished term or empty text give nullopt.
TEST_F(EngineReader, ParseTermTakesOneTerm) {
  EXPECT_EQ(parse_term("foo(X, bar)"), C("foo", {Term::var(1), A("bar")}));
  EXPECT_EQ(parse_term("  1 + 2 . "), C("+", {I(1), I(2)}));
  EXPECT_FALSE(parse_term("foo(").has_value());
  EXPECT_FALSE(parse_term("a. b").has_value());
  EXPECT_FALSE(parse_term("").has_value());
}

class EngineWriter : public ::testing::Test {};

// The cases cover atoms that need quotes or could be taken for a comment start or a clause end.
// They also cover negative numbers next to prefix minus, operator precedence and associativity,
// and operator atoms used as operands.
TEST_F(EngineWriter, WritesWhatReadsBack) {
  const Term terms[] = {
      A("foo"),
      A("Foo"),
      A("it's"),
      A(""),
      A("a b"),
      A("[]"),
      A("{}"),
      A(","),
      A("|"),
      A("!"),
      A(";"),
      A("+"),
      A("=.."),
      A("."),
      A("/*"),
      A("+/*"),
      A("\\"),
      A("a\\b\n\t\x01"),
      A("\xE9t\xE9"),
      A("_x"),
      A("1a"),
      I(0),
      I(-5),
      I(INT64_MIN),
      I(INT64_MAX),
      R(1.0),
      R(-0.5),
      R(1e300),
      R(1.5e-7),
      R(123456789.125),
      S("say \"hi\"\\"),
      S(""),
      C("f", {A("a"), I(-1), S("x")}),
      C("-", {A("a"), I(-1)}),
      C("-", {I(1)}),
      C("-", {I(-1)}),
      C("-", {A("a")}),
      C("-", {C("-", {I(1)})}),
      C("-", {C("+", {A("a"), A("b")})}),
      C("-", {A("-")}),
      C("-", {A("-"), A("a")}),
      C("=", {A("="), A("=")}),
      C("*", {C("+", {I(1), I(2)}), I(3)}),
      C("+", {I(1), C("*", {I(2), I(3)})}),
      C("-", {A("a"), C("-", {A("b"), A("c")})}),
      C("^", {I(-1), I(2)}),
      C("^", {C("-", {I(1)}), I(2)}),
      C(",", {A("a"), C(",", {A("b"), A("c")})}),
      C("f", {C(",", {A("a"), A("b")})}),
      C(":-", {A("a"), C(";", {A("b"), A("c")})}),
      C("is", {Term::var(1), C("mod", {A("x"), A("y")})}),
      C("{}", {C(",", {A("a"), A("b")})}),
      C("{}", {A("a"), A("b")}),
      C("[]", {A("a")}),
      C("-", {A("a"), A("b"), A("c")}),
      C(",", {A("a"), A("b"), A("c")}),
      C("|", {A("a"), A("b")}),
      C("f", {A("-"), A("+")}),
      C("\\+", {C("\\+", {A("a")})}),
      C("-", {C("\\+", {A("a")})}),
      Term::list({A("a"), Term::list({}), Term::list({I(1), I(2)})}),
      Term::cons(A("a"), A("b")),
      Term::list({A("-"), A(",")}),
      C("f", {C(":", {A("a"), C("=", {A("b"), A("c")})})}),
      C("-", {C("-", {A("a")}), A("b")}),
      C("-", {A("a"), C("-", {A("b")})}),
      C("+", {C("\\", {A("a")}), C("\\", {I(1)})}),
      C("-", {C(":", {I(0), A("x")})}),
      C(";", {A("+"), C("*", {A(";"), A(";")})}),
      C(":-", {A("+"), A("x")}),
      C(",", {A("-"), A("a")}),
      // Tokens that would fuse without a blank between them.
      C("=..", {A("A"), A("B")}),
      C("=..", {A("a"), A("B")}),
      C("=..", {I(0), A("B")}),
      C("=..", {S("a"), S("b")}),
      C("=..", {R(1.5), A("b")}),
      C("-", {A("=.."), A("B")}),
  };
  // Each term must survive both routes: writeq read back by parse_term, and clause_text read back
  // by read_clauses.
  for (const Term& t : terms) {
    std::string text = writeq(t);
    auto back = parse_term(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, t) << text << " read back as " << writeq(*back);
    // clause_text writes no line end, so one is appended before reading the result back as a file
    // line.
    auto clauses = read_clauses(clause_text(t) + "\n");
    ASSERT_EQ(clauses.size(), 1u) << clause_text(t);
    EXPECT_EQ(clauses[0], t) << clause_text(t);
  }
}

// The exact text is pinned here, not just a round trip. Symbolic operators are written without
// blanks and a word operator such as "is" with blanks. List items are joined by a bare ",". write
// drops the quotes that writeq adds, and writeq escapes a quote inside an atom as \'.
TEST_F(EngineWriter, OperatorsAsTheyAreUsuallyWritten) {
  EXPECT_EQ(writeq(C("-", {A("a"), I(1)})), "a-1");
  EXPECT_EQ(writeq(C("=", {A("a"), C(",", {A("b"), A("c")})})), "a=(b,c)");
  EXPECT_EQ(writeq(C("is", {A("x"), I(2)})), "x is 2");
  EXPECT_EQ(writeq(Term::list({A("a"), A("B"), S("s")})), "[a,'B',\"s\"]");
  EXPECT_EQ(write(Term::list({A("a"), A("B"), S("s")})), "[a,B,s]");
  EXPECT_EQ(writeq(A("it's")), "'it\\'s'");
}

}  // namespace
}  // namespace qn::engine
