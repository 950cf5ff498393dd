#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause_io.h"
#include "logic/core/rule_terms.h"
#include "logic/program/expr_fixture.h"
#include "logic/program/transaction_logic.h"

namespace qn::logic {
namespace {

using testing::ExprRun;
using testing::term;

// A level that shows custid, custname, regid and regname; its read of
// REGION (action 2) loads regname.
const std::string kLevel =
    "spec_i([trn, 6, 'C', 'Customer']). "
    "struct_i(1, 0, [custid, custname, regid, regname], []). "
    "a_i(1, 1, t, 1, [], []). v_i(t, o, 1, [custid, custname, regid]). "
    "a_i(2, 1, r, 6, [], []). v_i(r, o, 2, [regname]). ";

std::string atts(ExprRun& r) {
  std::string out;
  for (const engine::Term& a : trn_table_atts(r.run, num(1))) out += engine::write(a) + " ";
  return out;
}

// A level's own attributes are those of its structure that no read of
// another table loads. They are kept while the run writes the level; each
// change of what they are made of gives what a fresh run gives.
TEST(TransactionLevels, TableAttsFollowTheirFacts) {
  struct Step {
    const char* name;
    const char* retract;
    const char* add;
    const char* atts;
  } steps[] = {
      {"as read", "", "", "custid custname regid "},
      {"the read loads one more", "", "v_i(r, o, 2, [regid])", "custid custname "},
      {"the structure grows", "struct_i(_, _, _, _)",
       "struct_i(1, 0, [custid, custname, regid, regname, custmail], [])",
       "custid custname custmail "},
      {"the read is gone", "a_i(2, _, _, _, _, _)", "",
       "custid custname regid regname custmail "},
  };
  ExprRun kept(kLevel);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (*s.retract) kept.eng.facts().retract_all(term(s.retract));
    if (*s.add) kept.eng.facts().assertz(term(s.add));
    EXPECT_EQ(atts(kept), s.atts);
    EXPECT_EQ(atts(kept), s.atts);  // asked again, from what was kept
  }
}

}  // namespace
}  // namespace qn::logic
