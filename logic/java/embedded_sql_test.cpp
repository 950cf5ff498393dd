// The data objects that SQL statements declare for their tables.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/core/run.h"
#include "logic/core/rule_terms.h"
#include "logic/java/embedded_sql.h"

namespace qn::logic {
namespace {

using engine::Term;

// Table 1 is named by the knowledge base; table 4 only by a table_i/2 fact.
struct Fixture {
  Fixture() : run(eng) {
    EXPECT_TRUE(eng.consult_text("spec_i([proc, 3, 'Title', 'Calc', 0, 0]).", false));
    run.capture_output();
    run.host().replace("i_tblname", 3, [](Run&, std::span<Term> a) {
      if (!a[1].is_int() || a[1].as_int() != 1) return false;
      a[2] = Term::string("CUSTOMER");
      return true;
    });
  }
  // The start value recorded for a declared object.
  std::optional<std::string> init_of(const std::string& obj) {
    auto f = eng.facts().first(fact("obj_initialize_with_i", {str(obj), var()}));
    if (!f) return std::nullopt;
    return f->arg(2).text();
  }
  // What declaring the object recorded: its declaration and start value.
  std::string declaration(const std::string& obj) {
    std::string out;
    const std::pair<const char*, uint32_t> kRecorded[] = {
        {"fld_to_dcl_i", 3}, {"attri_i", 2}, {"obj_initialize_with_i", 2}};
    for (const auto& [name, arity] : kRecorded) {
      auto f = eng.facts().first_with(engine::PredKey{engine::Atom(name), arity}, str(obj));
      out += f ? engine::writeq(*f) + " " : std::string("none ");
    }
    return out;
  }
  engine::Engine eng;
  Run run;
};

// Each step changes a fact the answer reads; the table is then asked twice,
// and both answers must be what a run that never asked before gives.
TEST(EmbeddedSql, TableObjectFollowsTheFactsItReads) {
  struct Step {
    const char* change;  // clauses added, or a predicate name to clear
    int64_t table;
    std::optional<std::string> obj;
  };
  const Step steps[] = {
      {"", 1, "dbocustomer"},
      {"", 4, std::nullopt},
      {"table_i(4, 'LOCALTABLE').", 4, "dbolocaltab"},
      {"in_sub_i('S1').", 1, "dbocustomerS1"},
      {"p(0, 0, fv, 7, [intname, 4]).", 4, "dbo4S1"},
  };
  Fixture f;
  std::string changes;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.change) + " table " + std::to_string(s.table));
    changes += std::string(s.change) + "\n";
    ASSERT_TRUE(f.eng.consult_text(s.change, false));
    EXPECT_EQ(declare_table_object(f.run, num(s.table)), s.obj);
    EXPECT_EQ(declare_table_object(f.run, num(s.table)), s.obj);
    Fixture fresh;
    ASSERT_TRUE(fresh.eng.consult_text(changes, false));
    EXPECT_EQ(declare_table_object(fresh.run, num(s.table)), s.obj);
    if (s.obj) {
      // The object asked for is the one declared, as a fresh run declares it.
      EXPECT_EQ(f.declaration(*s.obj).find("none"), std::string::npos) << f.declaration(*s.obj);
      EXPECT_EQ(f.declaration(*s.obj), fresh.declaration(*s.obj));
    }
  }
}

// The start value follows the isolation option even for a table asked before
// (a new object starts without the start values of the last).
TEST(EmbeddedSql, TableObjectStartValueFollowsTheOptions) {
  Fixture f;
  ASSERT_EQ(declare_table_object(f.run, num(1)), "dbocustomer");
  EXPECT_EQ(f.init_of("dbocustomer"), "new dbcCUSTOMER(context, remoteHandle, false)");
  f.eng.facts().retract_all(fact("obj_initialize_with_i", {var(), var()}));
  ASSERT_TRUE(f.eng.consult_text("rule_i(0, prop('READUNC', 'No')).", false));
  ASSERT_EQ(declare_table_object(f.run, num(1)), "dbocustomer");
  EXPECT_EQ(f.init_of("dbocustomer"), "new dbcCUSTOMER(context, remoteHandle, true)");
}

}  // namespace
}  // namespace qn::logic
