/*
 * Reads level facts out of the fact base. A term counts as a level when some struct_i fact has it
 * first. The functions that pick the first level and the main levels filter struct_i, sf_break_i,
 * lit_i and b_group_i facts. Further functions collect a level's t attributes from a_i facts and
 * extend a condition list from its end_i and start_i facts.
 */
#include "logic/core/levels.h"

#include <algorithm>
#include <optional>

#include "logic/core/lists.h"
#include "logic/core/rule_terms.h"

namespace qn::logic {

using engine::Term;

namespace {

bool is_level(const Run& run, const Term& l) {
  return run.facts().exists(fact("struct_i", {l, var(), var(), var()}));
}

}  // namespace

// Skips struct_i facts whose second argument is itself a level and keeps the least first argument
// in standard term order; with none left the answer is 0.
Term first_level(const Run& run) {
  std::optional<Term> best;
  for (const Term& f : run.facts().clauses("struct_i", 4)) {
    if (is_level(run, f.arg(2))) continue;
    if (!best || engine::compare(f.arg(1), *best) < 0) best = f.arg(1);
  }
  return best.value_or(num(0));
}

namespace {

// First takes each sf_break_i level whose second argument appears as s(...) in the third place of
// some lit_i fact. Under parent_test, a level whose first struct_i fact has a level second is
// dropped.
std::vector<Term> main_levels(const Run& run, bool parent_test) {
  std::vector<Term> out;
  for (const Term& f : run.facts().clauses("sf_break_i", 2)) {
    const Term& level = f.arg(1);
    if (!run.facts().exists(fact("lit_i", {var(), var(), fact("s", {f.arg(2)}), var()}))) continue;
    if (parent_test) {
      auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()}));
      if (s && is_level(run, s->arg(2))) continue;
    }
    out.push_back(level);
  }
  // Only when no sf_break_i level qualifies: struct_i levels with 1 second, lacking both a
  // b_group_i fact naming them second and an sf_break_i fact.
  if (!out.empty()) return out;
  for (const Term& f : run.facts().findall(fact("struct_i", {var(), num(1), var(), var()}))) {
    const Term& level = f.arg(1);
    if (run.facts().exists(fact("b_group_i", {var(), level, var(), var(), var(), var()}))) continue;
    if (run.facts().exists(fact("sf_break_i", {level, var()}))) continue;
    out.push_back(level);
  }
  return out;
}

}  // namespace

std::vector<Term> main_lvls(const Run& run) { return main_levels(run, true); }

std::vector<Term> sfl_or_main_lvl(const Run& run) { return main_levels(run, false); }

// First arguments of a_i facts with this level and t, in fact order, with [] appended, so the
// result is never empty.
std::vector<Term> level_t_att(const Run& run, const Term& level) {
  std::vector<Term> out;
  for (const Term& f :
       run.facts().findall(fact("a_i", {var(), level, atom("t"), var(), var(), var()}))) {
    out.push_back(f.arg(1));
  }
  out.push_back(Term::nil());
  return out;
}

// Adds c(X, []) for each item of the head of the level's end_i list that is in neither the head of
// its start_i list nor the conditions; with no end_i fact the conditions return unchanged.
Term add_end_i_conds(const Run& run, const Term& level, const Term& conds) {
  auto end = run.facts().first(fact("end_i", {level, num(0), num(0), Term::cons(var(), var())}));
  if (!end) return conds;
  Term start_items;
  if (auto start =
          run.facts().first(fact("start_i", {level, num(0), num(0), Term::cons(var(), var())}))) {
    start_items = start->arg(4).head();
  }
  std::vector<Term> out = conds.list_items();
  for (const Term& x : end->arg(4).head().items()) {
    if (on_test(x, start_items)) continue;
    const Term c = fact("c", {x, Term::nil()});
    if (std::find(out.begin(), out.end(), c) != out.end()) continue;
    out.push_back(c);
  }
  return Term::list(out);
}

}  // namespace qn::logic
