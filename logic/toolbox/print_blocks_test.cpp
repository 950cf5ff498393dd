/*
 * Tests the print-block analysis on facts parsed from text. Each case builds a fresh Fixture and
 * checks what analyse_print_blocks, printed_vars_once, print_block_lines or parse_headerfooter1
 * asserted or returned. cmd builds command lines in group 0 whose tokens carry no positions.
 */
#include "logic/toolbox/print_blocks.h"

#include "logic/core/rule_terms.h"
#include "logic/toolbox/test_fixture.h"

namespace qn::logic {
namespace {

using namespace webtest;
using engine::Term;

// A command line: b_line_i(N, 1, 0, cmd, 0, Tokens).
std::string cmd(int n, const std::string& tokens) {
  // Line number N, second argument 1, group 0, kind cmd, and the given tokens as the sixth
  // argument.
  return "b_line_i(" + std::to_string(n) + ", 1, 0, cmd, 0, [" + tokens + "]). ";
}

// Each case checks the complete written set of parmevents_i/2. In the quoted case, 'Tail' is keyed
// as tail. In the nested case, custid (depth 1) and ordid (depth 2) leave the attributes while &N
// is still a variable. In the foot case, pb(7) brings in only the controls filed under 7, and the
// nested list of type 24 is walked for &P and price.
TEST(PrintBlocks, WhatEachBlockPrintsItself) {
  struct Case {
    const char* what;
    std::string facts;
    std::string parmevents;  // every parmevents_i/2, written
  } cases[] = {
      {"a block: what its own lines print, and the subroutine it calls",
       cmd(1, "t(sub, 143), t(head, 3)") +
           cmd(2, "t(a, 107), t('&X', 23), t(=, 10), t(custid, 2)") +
           cmd(3, "t(do, 145), t('''Tail''', 3)") + cmd(4, "t(endsub, 144)") +
           cmd(5, "t(sub, 143), t(tail, 3)") +
           cmd(6, "t(a, 107), t('&Y', 23), t(=, 10), t('1', 3)") + cmd(7, "t(endsub, 144)"),
       "parmevents_i(head,[['&X'],[custid],[tail]]) parmevents_i(tail,[['&Y'],[],[]]) "},
      {"a cycle of subroutines: each block its own names",
       cmd(1, "t(sub, 143), t(a, 3)") + cmd(2, "t(do, 145), t(b, 3)") +
           cmd(3, "t(print, 107), t('&A', 23)") + cmd(4, "t(endsub, 144)") +
           cmd(5, "t(sub, 143), t(b, 3)") + cmd(6, "t(do, 145), t(a, 3)") +
           cmd(7, "t(print, 107), t('&B', 23)") + cmd(8, "t(endsub, 144)"),
       "parmevents_i(a,[['&A'],[],[b]]) parmevents_i(b,[['&B'],[],[a]]) "},
      {"attributes of a nested For Each belong to its level, not to the block",
       cmd(1, "t(event, 146), t('''Print''', 3)") + cmd(2, "t(for, 121), t(custid, 2)") +
           cmd(3, "t(for, 121), t(ordid, 2)") + cmd(4, "t(endfor, 128)") +
           cmd(5, "t(a, 107), t('&N', 23), t(=, 10), t(ordid, 2)") + cmd(6, "t(endfor, 128)") +
           cmd(7, "t(a, 107), t('&T', 23), t(=, 10), t(total, 2)") + cmd(8, "t(endevent, 147)"),
       "parmevents_i(print,[['&N','&T'],[total],[]]) "},
      {"the page footer's print blocks: their controls, a call with its arguments",
       "b_group_i(1, 4, foot, 0, 0, 0). b_line_i(9, 1, 4, line, 0, [pb(7)]). "
       "lit_i(1, 7, t(custname, 2), [rect(0, 0, 80, 16)]). "
       "lit_i(2, 7, t([t('&P', 23), t(+, 5), t(price, 2)], 24), []). lit_i(3, 8, t(other, 2), []). "
       "b_line_i(10, 1, 4, cmd, 0, [t(call, 104), t('''Rfoot''', 3), t('&Q', 23)]).",
       "parmevents_i(foot,[['&P','&Q'],[custname,price],[rfoot]]) "},
  };
  for (const auto& c : cases) {
    Fixture f(c.facts);
    analyse_print_blocks(f.run);
    EXPECT_EQ(f.all("parmevents_i", 2), c.parmevents) << c.what;
    // Every analysis must leave no in_foreach_i/1 fact behind.
    EXPECT_EQ(f.eng.facts().count("in_foreach_i", 1), 0u) << c.what;
  }
}

// A block hands out what it prints and what the blocks it calls print,
// through any depth; a block an earlier start walked hands out nothing
// again, and a cycle ends where it closes.
TEST(PrintBlocks, PrintedVariablesThroughTheCalls) {
  // The chain is a calling b, b calling c and prog, c calling a back, and d calling b; prog has no
  // block.
  const std::string chain =
      cmd(1, "t(sub, 143), t(a, 3)") + cmd(2, "t(print, 107), t('&A', 23)") +
      cmd(3, "t(do, 145), t(b, 3)") + cmd(4, "t(endsub, 144)") + cmd(5, "t(sub, 143), t(b, 3)") +
      cmd(6, "t(print, 107), t('&B', 23)") + cmd(7, "t(do, 145), t(c, 3)") +
      cmd(8, "t(call, 104), t(prog, 3)") + cmd(9, "t(endsub, 144)") +
      cmd(10, "t(sub, 143), t(c, 3)") + cmd(11, "t(print, 107), t('&C', 23), t('&A', 23)") +
      cmd(12, "t(do, 145), t(a, 3)") + cmd(13, "t(endsub, 144)") + cmd(14, "t(sub, 143), t(d, 3)") +
      cmd(15, "t(print, 107), t('&D', 23)") + cmd(16, "t(do, 145), t(b, 3)") +
      cmd(17, "t(endsub, 144)");
  // Joins the names with a trailing space, so an empty result is the empty string.
  auto names = [](const std::vector<Term>& vars) {
    std::string out;
    for (const Term& v : vars) out += text_of(v) + " ";
    return out;
  };
  struct Case {
    const char* what;
    std::vector<const char*> order;
    std::vector<std::string> expected;
  } cases[] = {
      {"the first block takes in the whole chain, each name once; the rest nothing new",
       {"a", "b", "c", "d"},
       {"&A &B &C ", "", "", "&D "}},
      {"a block of the chain's middle first: the blocks before it later",
       {"c", "b", "a", "d"},
       {"&C &A &B ", "", "", "&D "}},
      {"the caller last: only its own", {"b", "d"}, {"&B &C &A ", "&D "}},
      {"no such block: nothing", {"prog", "a"}, {"", "&A &B &C "}},
  };
  // In the c-first case, c gives &C and &A, a adds nothing new, and b adds &B; b's call of c stops
  // because c was already walked.
  for (const auto& c : cases) {
    Fixture f(chain);
    analyse_print_blocks(f.run);
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(names(printed_vars_once(f.run, atom(c.order[i]))), c.expected[i])
          << c.what << ": " << c.order[i];
    }
    // A new analysis starts the walks afresh.
    analyse_print_blocks(f.run);
    // The second analysis cleared printed_walked_i/1, so b walks b, c and a again.
    EXPECT_EQ(names(printed_vars_once(f.run, atom("b"))), "&B &C &A ") << c.what;
  }
}

// ordid sits inside a For Each, so it goes to attri_parms_i/1 and not to the attributes. After the
// lines are removed, the same range is still answered from parsed_block_i/5.
TEST(PrintBlocks, ParsedOnceAndNestedAttributesKept) {
  Fixture f(cmd(1, "t(for, 121), t(ordid, 2)") + cmd(2, "t(endfor, 128)") +
            cmd(3, "t(a, 107), t('&X', 23)"));
  const PrintedNames p = print_block_lines(f.run, 1, 3);
  EXPECT_EQ(p.vars, std::vector<std::string>{"&X"});
  EXPECT_TRUE(p.atts.empty());
  EXPECT_EQ(f.all("attri_parms_i", 1), "attri_parms_i([ordid]) ");
  EXPECT_EQ(f.all("parsed_block_i", 5), "parsed_block_i(1,3,['&X'],[],[]) ");
  f.eng.facts().abolish("b_line_i", 6);  // the cached answer stands
  EXPECT_EQ(print_block_lines(f.run, 1, 3).vars, std::vector<std::string>{"&X"});
}

// Start 1 in every case. The first case ends at 4, the line before the end command 5; in the empty
// case the end command directly follows, so no range is returned.
TEST(PrintBlocks, HeaderFooterEndsAtItsEndCommand) {
  struct Case {
    const char* what;
    std::string facts;
    int64_t start;
    std::optional<std::pair<int64_t, int64_t>> expected;
  } cases[] = {
      {"up to the end command", cmd(1, "t(header, 3)") + cmd(2, "t(x, 107)") + cmd(4, "t(x, 107)") +
                                    cmd(5, "t(end, 122)") + cmd(6, "t(x, 107)"),
       1, std::pair<int64_t, int64_t>{2, 4}},
      {"no end command: the last line", cmd(1, "t(header, 3)") + cmd(3, "t(x, 107)"), 1,
       std::pair<int64_t, int64_t>{3, 3}},
      {"an empty block", cmd(1, "t(header, 3)") + cmd(2, "t(end, 122)"), 1, std::nullopt},
      {"nothing follows", cmd(1, "t(header, 3)"), 1, std::nullopt},
  };
  for (const auto& c : cases) {
    Fixture f(c.facts);
    EXPECT_EQ(parse_headerfooter1(f.run, c.start), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace qn::logic
