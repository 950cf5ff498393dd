/*
 * Checks the message lookups, the idiom taken from model facts, the dates of the installed message
 * file in each language, and the Java expressions msg_text writes. Every case builds its own
 * Engine and Run, so the facts one case asserts never reach another. The clock is fixed only
 * around the date and time checks.
 */
#include "logic/core/messages.h"
#include "logic/java/message_calls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/core/spec_files.h"
#include "platform/clock.h"

namespace qn::logic {
namespace {

using engine::Term;

// Checks entry counts and the first entry of several keys: "ce" is not in the table, so it has no
// entries; badtok's single text is the empty string; and newidx's second row is the list one.
TEST(LogicCoreMessages, KeyTable) {
  struct Case {
    const char* key;
    const char* first;  // writeq of the first entry; "" for none
    size_t entries;
  } cases[] = {
      {"trn", "\"Transaction\"", 1},
      {"web", "\"Web Panel\"", 1},
      {"yesno", "[\"Yes\",\"No\"]", 1},
      {"newidx", "\"Table indices\"", 2},
      {"badtok", "\"\"", 1},
      {"ce", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    auto entries = message_text(c.key);
    ASSERT_EQ(entries.size(), c.entries);
    if (c.entries) {
      // writeq keeps the double quotes of string terms, which is why the expected texts carry
      // escaped quotes.
      EXPECT_EQ(engine::writeq(entries[0]), c.first);
    }
  }
  // write prints the list items without quotes.
  EXPECT_EQ(engine::write(message_text("newidx")[1]),
            "[A temporary index will be created for,on table]");
  EXPECT_EQ(get_message("zzz").text(), "No message available for zzz");
}

// The last case shows that a preset idiom(por) is kept over the model's 'Spa'. Every case ends
// with exactly one idiom/1 fact.
TEST(LogicCoreMessages, LanguageFromTheModelFacts) {
  struct Case {
    const char* facts;
    const char* idiom;
  } cases[] = {
      {"p_i(model, [lang, 'Spa']).", "spa"},   {"p_i(model, [lang, 'POR']).", "por"},
      {"p_i(model, [lang, ita]).", "ita"},     {"p_i(model, [lang, ger]).", "eng"},
      {"p_i(model, [generator, 11]).", "eng"}, {"idiom(por). p_i(model, [lang, 'Spa']).", "por"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.facts);
    engine::Engine eng;
    logic::Run run(eng);
    ASSERT_TRUE(eng.consult_text(c.facts, false));
    set_idiom(run);
    EXPECT_EQ(current_idiom(run).name(), c.idiom);
    EXPECT_EQ(eng.facts().count("idiom", 1), 1u);
  }
}

// The installed message file has the date format and the month names of
// every language.
TEST(LogicCoreMessages, MessageFileDatesByLanguage) {
  struct Case {
    const char* lang;
    const char* date;  // 10, month 5, 2026
  } cases[] = {
      {"eng", "May 10, 2026"},
      {"spa", "10 de mayo de 2026"},
      {"por", "10 de maio de 2026"},
      {"ita", "10 maggio 2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    engine::Engine eng;
    logic::Run run(eng);
    // The message file is loaded afresh for each language before the idiom fact is asserted.
    ASSERT_TRUE(load_spec_file(run, QN_SOURCE_DIR "/data/QNMSGJ.ARI"));
    EXPECT_EQ(eng.errcode(), 0);
    eng.facts().assertz(Term::compound("idiom", {Term::atom(c.lang)}));
    for (int m = 1; m <= 12; ++m) {
      EXPECT_TRUE(eng.facts().exists(
          Term::compound("str_month", {Term::atom(c.lang), Term::integer(m), Term::fresh_var()})))
          << m;
    }
    auto month = eng.facts().first(
        Term::compound("str_month", {Term::atom(c.lang), Term::integer(5), Term::fresh_var()}));
    ASSERT_TRUE(month);
    // The day, the month name read from str_month/3 and the year fill the strdate message; 10, May
    // and 2026 give the expected texts.
    auto text = msg_text(run, Term::atom("strdate"),
                         {Term::integer(10), month->arg(3), Term::integer(2026)});
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.date);
    // The date and time of generation come from the clock.
    platform::set_clock_for_tests([] { return platform::LocalTime{2026, 5, 10, 9, 5, 3, 7, 0}; });
    EXPECT_EQ(msg_text(run, Term::atom("date")), c.date);
    EXPECT_EQ(msg_text(run, Term::atom("time")), "9:5:3.7");
    // Cleared after each case so that the fixed clock does not reach other cases.
    platform::set_clock_for_tests(nullptr);
  }
}

// Without arguments the expression is the getMessage call alone and nothing is written. With
// arguments, an arguments array is written first, each value quoted as text (7 as "7"), and the
// call then passes that array.
TEST(LogicCoreMessages, MessageExpressions) {
  engine::Engine eng;
  logic::Run run(eng);
  auto& capture = run.capture_output();
  EXPECT_EQ(msg_text(run, Term::atom("k")), "localUtil.getMessages().getMessage(\"k\")");
  EXPECT_TRUE(capture.all_lines().empty());
  EXPECT_EQ(msg_text(run, Term::atom("k"), {Term::atom("a"), Term::integer(7)}),
            "localUtil.getMessages().getMessage(\"k\", arguments)");
  EXPECT_EQ(capture.all_lines(),
            (std::vector<std::string>{"arguments = new Object[ 2 ];", "arguments[ 0 ] = \"a\" ;",
                                      "arguments[ 1 ] = \"7\" ;"}));
}

}  // namespace
}  // namespace qn::logic
