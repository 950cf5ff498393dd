// A transaction's class written into captured output: one level of 10
// attributes, and five levels of 20 (the first, and four subordinate levels
// shown in subfiles: their row routines, loads, element and flow classes).
// Aim: the transaction of one level written in 2 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "engine/term.h"
#include "logic/core/run.h"
#include "logic/javaui/transaction_class.h"

namespace {

// Builds the fact text for a transaction of `levels` levels, each with `atts` attributes; for
// example, levels=2 and atts=3 gives level 2 the names k1, k2 and a2_2.
std::string transaction(int levels, int atts) {
  std::string f = "spec_i([trn, 6, 'Big', 'Big', 0, 0]). ";
  f += "lit_i(1, 1, window, [rect(0, 0, 799, 599)]). ";
  int n = 2;
  // Each literal takes the next number, starting from 2, because literal 1 is the window.
  auto lit = [&](const std::string& container, const std::string& item, const std::string& props) {
    f += "lit_i(" + std::to_string(n++) + ", " + container + ", " + item + ", " + props + "). ";
  };
  for (int l = 1; l <= levels; ++l) {
    const std::string L = std::to_string(l);
    std::string list, keys = l == 1 ? "[k1]" : "[k1, k" + L + "]";
    std::vector<std::string> names;
    // Subordinate levels start with k1, so their keys are [k1, kL]; the loop then fills names up
    // to `atts` in all.
    if (l > 1) names.push_back("k1");
    names.push_back("k" + L);
    for (int a = static_cast<int>(names.size()); a < atts; ++a)
      names.push_back("a" + L + "_" + std::to_string(a));
    for (const std::string& a : names) {
      list += (list.empty() ? "" : ", ") + a;
      // k1 gets one attri_i fact, at level 1; later levels list it without declaring it again.
      if (a != "k1" || l == 1) f += "attri_i(" + a + ", ['" + a + "', int, 9, 0, 'ZZZZZZZZ9']). ";
    }
    f += "table_i(" + L + ", 'T" + L + "'). ";
    f += "level_i(" + L + ", [" + L + ", [" + L + "], " + keys + ", [], 0, 0, [], 0, 0, []]). ";
    f += "struct_i(" + L + ", " + (l == 1 ? "0" : "1") + ", [" + list + "], []). ";
    f += "ta_i(" + L + ", [[" + list + "]]). ";
    f += "a_i(" + L + ", " + L + ", t, " + L + ", [], []). v_i(t, o, " + L + ", [" + list + "]). ";
    for (const char* op : {"i", "u", "d"}) {
      f += "upd_i(" + L + ", " + L + ", " + op + ", [[" + list + "], [], [], " + keys + ", []]). ";
    }
    // Level 1 lays its attributes out as a column of text controls 25 apart: tops at 10, 35, 60
    // and so on, each 19 high.
    if (l == 1) {
      int top = 10;
      for (const std::string& a : names) {
        lit("1", "t(" + a + ", 2)",
            "[rect(120, " + std::to_string(top) + ", 219, " + std::to_string(top + 19) + ")]");
        top += 25;
      }
    } else {
      std::string rest;
      for (size_t i = 1; i < names.size(); ++i) rest += (rest.empty() ? "" : ", ") + names[i];
      f += "repeat_i(" + L + ", [" + rest + "]). sf_break_i(" + L + ", " + L + "). ";
      // Holds the literal number of s(L), which the column literals below name as their container.
      const int sub = n;
      lit("1", "s(" + L + ")", "[rect(300, 10, 699, 109)]");
      for (size_t i = 1; i < names.size(); ++i)
        lit(std::to_string(sub), "s(t(" + names[i] + ", 2), " + L + ")", "[]");
    }
  }
  // The seven buttons come after every level's literals, so their numbers follow the last column.
  for (const char* b : {"Enter", "Delete", "First", "Next", "Previous", "Last", "Cancel"}) {
    lit("1", std::string("button('") + b + "')", "[]");
  }
  return f;
}

// The facts are built once outside the loop, but each iteration consults them into a fresh engine,
// so the timing includes loading.
void run_transaction(benchmark::State& state, int levels, int atts, double aim_ms = 0) {
  const std::string facts = transaction(levels, atts);
  const qn::engine::Term spec = *qn::engine::parse_term("[trn, 'Big', 'Big', 0, 0]");
  size_t lines = 0;
  bool written = false;
  for (auto _ : state) {
    qn::engine::Engine engine;
    engine.consult_text(facts, false);
    qn::logic::Run run(engine);
    run.capture_output();
    // Stands in for host predicates: i_called_pgms gives an empty list and i_all_atrisr always
    // fails.
    run.host().replace("i_called_pgms", 4, [](qn::logic::Run&, std::span<qn::engine::Term> a) {
      a[3] = qn::engine::Term::list({});
      return true;
    });
    run.host().replace("i_all_atrisr", 3,
                       [](qn::logic::Run&, std::span<qn::engine::Term>) { return false; });
    run.host().replace("i_tblname", 3, [](qn::logic::Run&, std::span<qn::engine::Term> a) {
      // i_tblname answers "T" plus the level number, which matches the table_i facts; a
      // non-integer level gets "T0".
      a[2] = qn::engine::Term::string("T" + std::to_string(a[1].is_int() ? a[1].as_int() : 0));
      return true;
    });
    written = qn::logic::gen_transaction_class(run, 0, 6, spec);
    lines = run.capture()->all_lines().size();
  }
  // Both counters come from the last iteration only.
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["written"] = written ? 1 : 0;
  state.counters["levels"] = levels;
  // Only the one-level benchmark passes an aim.
  if (aim_ms > 0) state.counters["aim_ms"] = aim_ms;
}

void BM_TransactionOneLevel(benchmark::State& state) { run_transaction(state, 1, 10, 2.0); }
void BM_TransactionFiveLevels(benchmark::State& state) { run_transaction(state, 5, 20); }
BENCHMARK(BM_TransactionOneLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransactionFiveLevels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
