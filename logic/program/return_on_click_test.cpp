/*
 * Tests return_on_click_lines and the row return code built on it. The first test gives a prompt's
 * Enter event a fixed set of assignments and varies the lines after them, checking both the
 * attribute list returned and the return_on_click_i fact recorded on success. It then checks that
 * a prompt with an unassigned parameter yields no list, and that a recorded return_on_click_i fact
 * answers a later call. The second test runs row_return_link and row_return_routine on each panel
 * kind, each on its own fresh run, and compares the lines written.
 */
#include "logic/program/return_on_click.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/program/expr_fixture.h"

namespace qn::logic {
namespace {

using namespace testing;  // NOLINT
using Lines = std::vector<std::string>;

// An Enter event of level 1 (group 2 is its lit group) after a line of
// another event; the prompt has the parameters &Id, &Name and &Kind.
const char* kPrompt =
    "rule_i(0, parm(['&Id', ['&Name', u], '&Kind'], [])). "
    "b_group_i(1, 2, lit, x, y, z). "
    "b_line_i(10, 1, 2, cmd, x, [t(e, 146), t('Refresh', 3)]). "
    "b_line_i(11, 1, 2, cmd, x, [t(e, 147)]). "
    "b_line_i(20, 1, 2, cmd, x, [t(e, 146), t('Enter', 3)]). ";

TEST(ReturnOnClick, EnterEventThatOnlyHandsValuesBack) {
  // The assignments are out of parameter order, and &Id is assigned twice. The list must still
  // come out as CUSTID, CUSTNAME, CUSTKIND, so the first assignment wins and OTHER is ignored. The
  // lower-case '&name' is expected to count for the parameter &Name.
  const char* assign_all =
      "b_line_i(21, 1, 2, cmd, x, [t(a, 107), t('&name', 23), t('=', 10), t('CUSTNAME', 2)]). "
      "b_line_i(22, 1, 2, cmd, x, [t(a, 107), t('&Kind', 23), t('=', 10), t('CUSTKIND', 2)]). "
      "b_line_i(23, 1, 2, cmd, x, [t(a, 107), t('&Id', 23), t('=', 10), t('CUSTID', 2)]). "
      "b_line_i(24, 1, 2, cmd, x, [t(a, 107), t('&Id', 23), t('=', 10), t('OTHER', 2)]). ";
  // A case whose attributes are nullptr expects "none" from the call and no recorded fact.
  struct Case {
    const char* name;
    const char* lines;
    const char* attributes;  // nullptr: no list
  } cases[] = {
      {"every parameter, in parameter order, the first assignment of each",
       "b_line_i(25, 1, 2, cmd, x, [t(r, 118)]). b_line_i(26, 1, 2, cmd, x, [t(e, 147)]). ",
       "['CUSTID','CUSTNAME','CUSTKIND']"},
      {"not ending in a return", "b_line_i(25, 1, 2, cmd, x, [t(e, 147)]). ", nullptr},
      {"another statement",
       "b_line_i(25, 1, 2, cmd, x, [t(m, 141), t('x', 3)]). "
       "b_line_i(26, 1, 2, cmd, x, [t(r, 118)]). b_line_i(27, 1, 2, cmd, x, [t(e, 147)]). ",
       nullptr},
      {"no end line", "b_line_i(25, 1, 2, cmd, x, [t(r, 118)]). ", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh run. A success records return_on_click_i, and a later call would
    // answer from that record instead of reading the case's lines.
    ExprRun r(std::string(kPrompt) + assign_all + c.lines);
    auto got = return_on_click_lines(r.run);
    EXPECT_EQ(got ? engine::writeq(*got) : "none", c.attributes ? c.attributes : "none");
    // On success exactly one fact is recorded, and its argument wraps the attribute list in a
    // one-element list.
    EXPECT_EQ(r.facts_of("return_on_click_i", 1),
              c.attributes ? "return_on_click_i([" + std::string(c.attributes) + "]) " : "");
  }
  // Two of three parameters assigned: no list.
  ExprRun some(std::string(kPrompt) +
               "b_line_i(21, 1, 2, cmd, x, [t(a, 107), t('&Id', 23), t('=', 10), t('CUSTID', 2)]). "
               "b_line_i(22, 1, 2, cmd, x, [t(a, 107), t('&Kind', 23), t('=', 10), t('K', 2)]). "
               "b_line_i(23, 1, 2, cmd, x, [t(r, 118)]). b_line_i(24, 1, 2, cmd, x, [t(e, 147)]). ");
  // &Name is never assigned, so the call fails even though the lines end in a return before the
  // 147 line.
  EXPECT_FALSE(return_on_click_lines(some.run));
  // A recorded list answers the second call.
  some.eng.facts().asserta(term("return_on_click_i([['A'], x])"));
  auto recorded = return_on_click_lines(some.run);
  ASSERT_TRUE(recorded);
  EXPECT_EQ(engine::writeq(*recorded), "['A']");
}

// The row's return link: only web and work panels whose Enter event hands
// values back. A web panel's subfile links to the page's return call, a
// work panel's names the routine that hands the clicked row's values back.
TEST(ReturnOnClick, RowReturnLink) {
  // One parameter, &Id, which the Enter event assigns from CUSTID before returning. The attri_i
  // facts give both their names and types, which the link's java names (Id, CustId) and
  // conversions come from.
  const std::string hands_back =
      "rule_i(0, parm(['&Id'], [])). b_group_i(1, 2, lit, x, y, z). "
      "attri_i('&Id', ['&Id', int, 6, 0, '']). attri_i('CUSTID', ['CustId', int, 6, 0, '']). "
      "b_line_i(20, 1, 2, cmd, x, [t(e, 146), t('Enter', 3)]). "
      "b_line_i(21, 1, 2, cmd, x, [t(a, 107), t('&Id', 23), t('=', 10), t('CUSTID', 2)]). "
      "b_line_i(22, 1, 2, cmd, x, [t(r, 118)]). b_line_i(23, 1, 2, cmd, x, [t(e, 147)]). ";
  // Declares subfile 1, named Rows, with a column of CUSTID. The work panel's routine name
  // row_return_1 comes from this subfile number.
  const std::string form =
      "lit_i(3, 1, s(1), [ctlname('Rows')]). lit_i(4, 1, s(t('CUSTID', 2), 1), []). ";
  struct Case {
    const char* name;
    std::string facts;
    // An empty Lines means the call writes nothing but must still succeed.
    Lines link;     // row_return_link/2's lines
    Lines routine;  // row_return_routine/2's lines
  } cases[] = {
      {"a work panel",
       "spec_i([scr, 1, 'P', 'P', 0, 0]). " + hands_back + form,
       {"subRows.setLink(\"row_return_1\");"},
       {"protected void row_return_1( )", "{", "   eventLevelContext( );", "   Id = CustId ;",
        "   nUserReturn = 1;", "   cleanup();", "   if (true) return;",
        "   /* End function row_return_1 */", "}", ""}},
      {"a web panel",
       "spec_i([web, 1, 'P', 'P', 0, 0]). " + hands_back + form,
       {"Rows_Link = \"javascript:QN_js_return(\"+QNutil.ltrim( QNutil.str( (double)(CustId), 10, "
        "0))+\")\" ;"},
       {}},
      {"a procedure", "spec_i([proc, 1, 'P', 'P', 0, 0]). " + hands_back + form, {}, {}},
      {"no Enter event", "spec_i([scr, 1, 'P', 'P', 0, 0]). " + form, {}, {}},
      {"no subfile on the form", "spec_i([scr, 1, 'P', 'P', 0, 0]). " + hands_back, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExprRun r(c.facts);
    // row_return_link must succeed in every case, including the procedure and the cases with no
    // Enter event or no subfile.
    ASSERT_TRUE(row_return_link(r.run, engine::Term::integer(1), engine::Term::integer(1)));
    EXPECT_EQ(r.lines(), c.link);
    // The routine runs on its own run so that its lines are not mixed with the link's.
    ExprRun again(c.facts);
    ASSERT_TRUE(row_return_routine(again.run, engine::Term::integer(1), engine::Term::integer(1)));
    EXPECT_EQ(again.lines(), c.routine);
  }
}

}  // namespace
}  // namespace qn::logic
