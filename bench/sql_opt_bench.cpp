// The block scan of optimised commands, index selection and the stored-
// procedure test. Aims: group_stmts_nav/8 over 2,000 lines under 1 ms; a
// program of N lines in blocks of ten, each block scanned and the error
// handler asked before each line, in time that grows with N (per line
// flat from 500 to 8,000 lines);
// valid_indexes/3 of 40 indexes under 200 us; is_stored_proc/1 against a
// 500-name CS_RPCPGML, cached, under 2 us.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/core/rule_terms.h"
#include "logic/sql/error_context.h"
#include "logic/sql/index_selection.h"
#include "logic/sql/optimised_commands.h"
#include "logic/sql/stored_procs.h"

namespace {

using qn::engine::Term;
using namespace qn::logic;

void BM_GroupStmtsNav(benchmark::State& state) {
  qn::engine::Engine eng;
  Run run(eng);
  std::string facts = "b_line_i(1, 1, 1, cmd, 0, [t(for, 121, 0, 0)]). ";
  const int n = 2000;
  for (int i = 2; i < n; ++i) {
    facts += "b_line_i(" + std::to_string(i) +
             ", 1, 1, cmd, 0, [t(x, 107, 0, 0), t('&T', 23, 0, 0), t('=', 10, 0, 0), "
             "t('&T', 23, 0, 0), t('+', 5, 0, 0), t(price, 2, 0, 0)]). ";
  }
  facts += "b_line_i(" + std::to_string(n) + ", 1, 1, cmd, 0, [t(e, 128, 0, 0)]). ";
  eng.consult_text(facts, false);
  const LinePattern sum{{kCodeAssign},     {kTokVariable, 0}, {kTokCompare, -1, "="},
                        {kTokVariable, 0}, {kTokAddOp},       {kTokAttribute}};
  const BlockScan scan{2, num(1), {}, {num(1)}, {kCodeIgnored}, {kCodeNavEnd}, {sum}};
  std::vector<Term> matched;
  for (auto _ : state) {
    bool ok = group_stmts_nav(run, scan, matched);
    benchmark::DoNotOptimize(ok);
  }
  state.counters["matched"] = static_cast<double>(matched.size());
}
BENCHMARK(BM_GroupStmtsNav)->Unit(benchmark::kMicrosecond);

// N lines in blocks of ten (a FOR EACH line, eight sums, an end line): each
// block scanned as the generation of its FOR EACH does, and the error
// handler asked before every line as each statement's context is set.
void BM_ProgramOfNLines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  qn::engine::Engine eng;
  Run run(eng);
  std::string facts;
  for (int i = 1; i <= n; ++i) {
    const int in_block = (i - 1) % 10;
    facts += "b_line_i(" + std::to_string(i) + ", 1, 1, cmd, 0, ";
    if (in_block == 0) {
      facts += "[t(for, 121, 0, 0)]). ";
    } else if (in_block == 9) {
      facts += "[t(e, 128, 0, 0)]). ";
    } else {
      facts += "[t(x, 107, 0, 0), t('&T', 23, 0, 0), t('=', 10, 0, 0), "
               "t('&T', 23, 0, 0), t('+', 5, 0, 0), t(price, 2, 0, 0)]). ";
    }
  }
  facts += "rule_i(0, rule([a(12, [x])], [], [], [])). ";
  eng.consult_text(facts, false);
  const LinePattern sum{{kCodeAssign},     {kTokVariable, 0}, {kTokCompare, -1, "="},
                        {kTokVariable, 0}, {kTokAddOp},       {kTokAttribute}};
  size_t matched_total = 0;
  for (auto _ : state) {
    matched_total = 0;
    for (int start = 2; start <= n; start += 10) {
      const BlockScan scan{start, num(1), {}, {num(1)}, {kCodeIgnored}, {kCodeNavEnd}, {sum}};
      std::vector<Term> matched;
      if (group_stmts_nav(run, scan, matched)) matched_total += matched.size();
      for (int line = start; line < start + 10; ++line) {
        bool errh = default_errh(run).has_value() || has_errh_cmd(run);
        benchmark::DoNotOptimize(errh);
      }
    }
  }
  state.counters["matched"] = static_cast<double>(matched_total);
  state.counters["per_line"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProgramOfNLines)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_ValidIndexes(benchmark::State& state) {
  qn::engine::Engine eng;
  Run run(eng);
  const int n = 40;
  run.host().replace("i_config", 2, [](Run&, std::span<Term> a) {
    if (a[0].text() != "DTASRC") return false;
    a[1] = str("5");
    return true;
  });
  run.host().replace("i_dstorepref", 4, [](Run&, std::span<Term>) { return false; });
  run.host().replace("i_index_exists", 4, [n](Run&, std::span<Term> a) {
    if (a[2].as_int() > n) return false;
    a[3] = a[2];
    return true;
  });
  run.host().replace("i_index", 6, [](Run&, std::span<Term> a) {
    const int64_t i = a[2].as_int();
    a[3] = atom("I");
    a[4] = num(i % 5 == 0 ? 1 : 0);
    a[5] = Term::list({num(1 + i % 7), num(-(2 + i % 3)), num(4 + i % 11)});
    return true;
  });
  std::vector<Term> atts;
  for (int i = 1; i <= 20; ++i) atts.push_back(num(i));
  const Term table_atts = Term::list(atts);
  run.host().replace("i_all_atrisr", 3, [&](Run&, std::span<Term> a) {
    a[2] = table_atts;
    return true;
  });
  eng.consult_text("model_num_i(5). model_i(1, 1005).", false);
  for (auto _ : state) {
    Term out;
    valid_indexes(run, num(5), num(1), out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ValidIndexes)->Unit(benchmark::kMicrosecond);

void BM_IsStoredProc(benchmark::State& state) {
  qn::engine::Engine eng;
  Run run(eng);
  std::string list;
  for (int i = 0; i < 500; ++i) list += "PGM" + std::to_string(i) + " ";
  run.host().replace("i_config", 2, [&list](Run&, std::span<Term> a) {
    if (a[0].text() != "CS_RPCPGML") return false;
    a[1] = str(list);
    return true;
  });
  run.host().replace("i_dstorepref", 4, [](Run&, std::span<Term>) { return false; });
  eng.consult_text("model_num_i(5). model_i(1, 1005).", false);
  const Term last = atom("pgm499");
  is_stored_proc(run, last);  // the list is read and cached once
  for (auto _ : state) {
    bool yes = is_stored_proc(run, last);
    benchmark::DoNotOptimize(yes);
  }
}
BENCHMARK(BM_IsStoredProc)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
