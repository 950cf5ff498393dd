#include "logic/sql/text_utils.h"

#include <gtest/gtest.h>

#include "engine/clause_io.h"

namespace qn::logic {
namespace {

std::string joined(const std::vector<std::string>& pieces) {
  std::string out;
  for (const std::string& p : pieces) out += "[" + p + "]";
  return out;
}

TEST(TextUtilities, WrapTextPrefixAndContinue) {
  struct Case {
    const char* text;
    size_t width;
    const char* mode;
    const char* cont;
    const char* prefix;
    const char* pieces;
  };
  const Case cases[] = {
      {"abcdef", 6, "ww", "", "", "[abcdef]"},
      // Width - 1 characters a piece outside mode ww.
      {"abcdefghij", 5, "", "", "", "[abcd][efgh][ij]"},
      // Each piece ends with Continue; the rest starts with Prefix.
      {"abcdefghij", 5, "", "+", "  ", "[abcd+][  ef+][  gh+][  ij]"},
      // Mode ww: after the last break at or before Width - 1; a blank at
      // the limit is a break; none: Width - 1.
      {"ab cd ef gh", 6, "ww", "", "", "[ab cd ][ef gh]"},
      {"abcde fgh", 6, "ww", "", "", "[abcde ][fgh]"},
      {"abcdefgh ij", 6, "ww", "", "", "[abcde][fgh ij]"},
      {"select a, b from t", 10, "ww", " &", "   ", "[select a,  &][   b from  &][   t]"},
      // A rest that cannot be cut after its prefix is one piece.
      {"abcdefghij", 4, "", "", "    ", "[abc][    defghij]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(joined(wrap_text(c.text, c.width, c.mode, " ,", c.cont, c.prefix)), c.pieces);
  }
  // SQL: never inside quotes, and the pieces rejoin to the text.
  const std::string sql = "insert into t values ('" + std::string(90, 'x') + " y', 1)";
  std::string back;
  for (const std::string& p : wrap_sql_text(sql)) back += p;
  EXPECT_EQ(back, sql);
  EXPECT_EQ(wrap_sql_text(sql).front(), "insert into t values ");
}

TEST(TextUtilities, CutsPadsAndConversions) {
  EXPECT_EQ(truncate_str("abc", 3), "abc");
  EXPECT_EQ(truncate_str("abcd", 3), "abc");
  EXPECT_EQ(truncate_str("ab", 3), "ab");
  EXPECT_EQ(substr_from("abc", 1), "abc");
  EXPECT_EQ(substr_from("abc", 3), "c");
  EXPECT_EQ(substr_from("abc", 4), "");
  EXPECT_EQ(substr_from("abc", 0), "");
  EXPECT_EQ(spaces(3), "   ");
  EXPECT_EQ(spaces(0), "");
  EXPECT_EQ(spaces(-2), "");
  EXPECT_EQ(any_to_str(*engine::parse_term("[a, 1, 2.5, \"s\"]"), ","), "a,1,2.5,s,");
  EXPECT_EQ(any_to_str(engine::Term::nil(), ","), "");
  EXPECT_EQ(to_string(*engine::parse_term("f(x)")), "f(x)");
  EXPECT_EQ(strip_ends("'abc'"), "abc");
  EXPECT_EQ(strip_ends("a"), "");
  EXPECT_EQ(translate_chars("a'b\"c", {{'\'', "''"}, {'"', "\\\""}}), "a''b\\\"c");
}

}  // namespace
}  // namespace qn::logic
