/*
 * Writes a local routine for each vertical formula. Each routine opens a nested SELECT loop per
 * navigated table, accumulates each row's attribute value into its result's auxiliary, and closes
 * the loops innermost first. level_vert_formulas picks the levels, skipping one whose parent
 * shares its base table; gen_formula_routines then writes each formula number once per program and
 * skips numbers an ancestor lists. Routine names are tracked in vert_routine_i, cleared before and
 * after, and while a routine is written no_thisform_var_i and in_formula_i hold its inputs and
 * table. for_on_grp adds sums and counts at a group directly rather than through a routine.
 */
#include "logic/navigation/vert_formulas.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/java/variables.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/loop_conditions.h"
#include "logic/navigation/msg_actions.h"
#include "logic/navigation/old_values.h"
#include "logic/navigation/table_access.h"
#include "logic/program/expressions.h"
#include "logic/sql/cursors.h"
#include "logic/sql/sql_statements.h"
#include "logic/toolbox/declarations.h"

namespace qn::logic {

using engine::Term;

namespace {

// A token t(Value, Kind), the shape the condition and expression writers read.
Term tok(const Term& value, int64_t kind) { return fact("t", {value, num(kind)}); }

// The parent of a level (struct_i/4), if any.
std::optional<Term> parent_level(Run& run, const Term& level) {
  // Reads struct_i(Level, Parent, _, _); a level recorded as its own parent, the top, has none.
  const auto link = run.facts().first(fact("struct_i", {level, var(), var(), var()}));
  if (!link || link->arg(2) == level) return std::nullopt;
  return link->arg(2);
}

// A level above Level lists the formula: it computes it already.
bool computed_above(Run& run, const Term& level, const Term& number) {
  // seen stops the climb if the struct_i links lead back to a level already visited.
  std::vector<Term> seen{level};
  for (auto up = parent_level(run, level);
       up && std::find(seen.begin(), seen.end(), *up) == seen.end(); up = parent_level(run, *up)) {
    seen.push_back(*up);
    for (const Term& f : clauses_by_arg(run, "for_ver_no_red_i", 3, 1, *up)) {
      // An ancestor lists the formula when the head of its fact's second argument is the number.
      if (f.arg(2).is_cons() && f.arg(2).head() == number) return true;
    }
  }
  return false;
}

// One accumulation of a formula: its function text such as sum( or count(, the result attribute,
// and the attribute whose value it adds.
struct Accumulation {
  std::string function;
  Term result, value;
};

// The accumulation's first-row flag: Qn_first for the first, numbered for
// the others, so that one accumulation does not end another's first row.
Term first_flag(size_t k) { return atom(k == 0 ? "Qn_first" : "Qn_first" + std::to_string(k + 1)); }

// The row's value of an attribute of the table (t_a(Table, Att)).
Term row_value(const Term& table, const Term& att) {
  // Five tokens that read as t_a(invoice, total) for table invoice and attribute total.
  return Term::list({tok(atom("t_a("), kTokFunction), tok(table, kTokConstant), tok(atom(","), kTokComma),
                     tok(att, kTokAttribute), tok(atom(")"), kTokClose)});
}

// Writes the routine of one formula number. data is read by position: element 2 holds the
// accumulations [Function, Result, Value], element 3 the table, and element 4 the navigation pairs
// [Table, Level], outer first. Entries too short are skipped.
bool one_routine(Run& run, const Term& level, const Term& number, const std::vector<Term>& data,
                 const Term& context) {
  auto& facts = run.facts();
  const std::string routine = vert_routine_name(run, number);
  std::vector<Accumulation> accs;
  for (const Term& a : (data.size() > 1 ? data[1] : Term::nil()).list_items()) {
    const auto items = a.list_items();
    if (items.size() < 3) continue;
    accs.push_back({text_of(items[0]), items[1], items[2]});
  }
  const Term table = data.size() > 2 ? data[2] : Term::nil();
  std::vector<std::pair<Term, Term>> nav;
  for (const Term& n : (data.size() > 3 ? data[3] : Term::nil()).list_items()) {
    const auto items = n.list_items();
    if (items.size() >= 2) nav.emplace_back(items[0], items[1]);
  }
  // A formula without a table to walk or a value to add cannot be written.
  if (accs.empty() || nav.empty()) {
    // Nothing has been asserted or begun yet, so returning here leaves no state to undo.
    trace_msg(run, {"Vertical formula", text_of(number), "has no navigation"});
    return false;
  }
  const Term inputs = Term::list(vert_formula_inputs(run, level, number));
  // no_thisform_var_i and in_formula_i hold only while this routine is written; both are abolished
  // at its end, so they never reach the next routine.
  facts.assertz(fact("no_thisform_var_i", {inputs}));
  bool ok = begin_local_routine(run, atom(routine), Term::nil(), inputs.list_items()) &&
            emit_comment(run, {Piece("Navigation")});
  facts.assertz(fact("in_formula_i", {Term::list({atom(routine), table, Term::list({})})}));
  // The results' auxiliaries start at zero, each with its first-row flag.
  const Term boolean = Term::list({atom("boolean"), num(1), num(0), num(0)});
  // Each accumulation gets an auxiliary starting at 0 and a flag starting at true; the loop stops
  // at the first failure.
  for (size_t k = 0; ok && k < accs.size(); ++k) {
    const auto type = attri_type_len_dec(run, context, accs[k].result);
    ok = type && make_aux_names(run, accs[k].result, context, kAuxA, atom("n"));
    const auto aux = ok ? first_auxname(run, Term::list({accs[k].result})) : std::nullopt;
    ok = aux && declare_var_as(run, atom(aux->second), accs[k].result,
                               Term::list({type->type, num(type->length), num(type->decimals), num(0)}),
                               "s", Term::list({tok(atom("0"), kTokConstant)})) &&
         declare_var(run, first_flag(k), boolean, "s", Term::list({tok(atom("true"), kTokFunction)}));
  }
  // Each table's rows, the inner ones inside the outer's loop.
  for (size_t k = 0; ok && k < nav.size(); ++k) {
    const auto& [t, nl] = nav[k];
    // A level whose start has cardinality one reads with fst, the others with many; each loop
    // opens inside the one before it and is closed in reverse below.
    const Term kind = atom(level_start_one(run, nl) ? "fst" : "many");
    ok = gen_level_select(run, atom("fvbt"), t, nl, Term::nil(), Term::nil(), Term::nil(), atom("noaux")) &&
         gen_nav_loop_cond(run, kind, t, nl, Term::nil());
  }
  // The row's values, each through its auxiliary.
  std::vector<Term> values;
  for (const Accumulation& a : accs) {
    // count( adds 1 per row and needs no value; a value two accumulations share is read once.
    if (a.function != "count(" && std::find(values.begin(), values.end(), a.value) == values.end())
      values.push_back(a.value);
  }
  // Those made here go at the routine's end: the program's own references
  // to the attributes keep their names.
  std::vector<Term> made;
  for (const Term& v : values) {
    // A value that already has an auxiliary name keeps it; only new names are listed for dropping.
    if (!facts.exists(fact("p_auxname", {v, var()}))) made.push_back(v);
  }
  // The innermost level's read loads the values; with only counts there is nothing to read.
  ok = ok && make_aux_names(run, Term::list(values), context, kAuxA, atom("n")) &&
       (values.empty() || gen_select_lock(run, nav.back().second, nav.back().first, values));
  for (size_t k = 0; ok && k < accs.size(); ++k) {
    const auto aux = first_auxname(run, Term::list({accs[k].result}));
    // Each accumulation goes into its result's auxiliary from the innermost table's row value,
    // with its own flag: k 0 uses Qn_first, k 1 uses Qn_first2.
    ok = aux && gen_accumulation(run, accs[k].function, atom(aux->second),
                                 row_value(nav.back().first, accs[k].value), std::nullopt,
                                 text_of(first_flag(k)));
  }
  // k runs from nav.size()-1 down to 0, so with two levels the inner loop's fetch and brace come
  // first, then the outer's.
  for (size_t k = nav.size(); ok && k-- > 0;) {
    ok = gen_skip(run, nav[k].first, nav[k].second) && emit_close_brace(run) &&
         level_sql_end(run, nav[k].second, nav[k].first);
  }
  // This cleanup runs even when an earlier step failed.
  drop_aux_names(run, Term::list(made));
  facts.abolish("no_thisform_var_i", 1);
  facts.abolish("in_formula_i", 1);
  // end_routine is evaluated before ok, so the routine is closed whatever happened.
  return end_routine(run, "0") && ok;
}

}  // namespace

std::string vert_routine_name(Run& run, const Term& number) {
  // Reports and procedures use the prefix VR and other kinds VE, followed by the formula number.
  const bool report = spec_kind_in(run, {"rpt", "proc"});
  return pgm_unique_name(run, report ? "VR" : "VE", text_of(number));
}

std::vector<Term> vert_formula_inputs(Run& run, const Term& level, const Term& number) {
  std::vector<Term> out;
  // Takes the level's a_i actions (argument 2) of kind v for this number; each v_i(v, i, Action,
  // Vars) adds its variables once, in first-seen order.
  for (const Term& a : clauses_by_arg(run, "a_i", 6, 2, level)) {
    if (!(a.arg(3) == "v") || !(a.arg(6) == number)) continue;
    for (const Term& v : run.facts().findall(fact("v_i", {atom("v"), atom("i"), a.arg(1), var()}))) {
      for (const Term& x : v.arg(4).list_items()) {
        if (std::find(out.begin(), out.end(), x) == out.end()) out.push_back(x);
      }
    }
  }
  return out;
}

bool gen_formula_routines(Run& run, const Term& level, const Term& context) {
  bool ok = true;
  for (const Term& f : clauses_by_arg(run, "for_ver_no_red_i", 3, 1, level)) {
    if (!f.arg(2).is_cons()) continue;
    const Term number = f.arg(2).head();
    // A formula an ancestor lists is left to that level.
    if (computed_above(run, level, number)) continue;
    // One routine of a name per program, however many levels list it.
    const Term done = fact("vert_routine_i", {str(vert_routine_name(run, number))});
    // vert_routine_i marks a routine name as written; the name depends only on the number, so a
    // second level listing it writes nothing.
    if (run.facts().exists(done)) continue;
    run.facts().assertz(done);
    // one_routine is evaluated before ok, so one failure does not stop the later formulas.
    ok = one_routine(run, level, number, f.arg(3).list_items(), context) && ok;
  }
  return ok;
}

bool for_on_grp(Run& run, const Term& level, const std::vector<Term>& held) {
  // The held attributes' auxiliaries are assigned first; if that fails, nothing else is written.
  if (!assign_h_auxs(run, 's', held)) return false;
  const auto formulas = clauses_by_arg(run, "for_ver_no_red_i", 3, 1, level);
  for (const Term& a : clauses_by_arg(run, "a_i", 6, 2, level)) {
    if (!(a.arg(3) == "v")) continue;
    for (const Term& f : formulas) {
      if (!f.arg(2).is_cons() || !(f.arg(2).head() == a.arg(6))) continue;
      const auto data = f.arg(3).list_items();
      for (const Term& acc : (data.size() > 1 ? data[1] : Term::nil()).list_items()) {
        const auto items = acc.list_items();
        // Only sum( and count( add at a group: sum( adds its value attribute, count( adds 1,
        // giving aux = aux + 1.
        if (items.size() < 3 || !(items[0] == "sum(" || items[0] == "count(")) continue;
        const auto aux = auxname(run, items[1]);
        // A result without an auxiliary name is skipped.
        if (!aux) continue;
        const Term added = items[0] == "sum(" ? tok(items[2], kTokAttribute) : tok(atom("1"), kTokConstant);
        if (!assign_var(run, atom(*aux),
                        Term::list({tok(atom(*aux), kTokVariable), tok(atom("+"), kTokAddOp), added})))
          return false;
      }
    }
  }
  return true;
}

bool level_vert_formulas(Run& run, const Term& context) {
  auto& facts = run.facts();
  // Clearing before and after keeps the names written in one run from suppressing routines in the
  // next.
  facts.abolish("vert_routine_i", 1);
  struct Hash {
    size_t operator()(const Term& t) const { return t.hash(); }
  };
  std::vector<Term> levels;
  std::unordered_set<Term, Hash> seen;
  // Each level once, in the order of its first fact.
  for (const Term& f : facts.clauses("for_ver_no_red_i", 3)) {
    if (seen.insert(f.arg(1)).second) levels.push_back(f.arg(1));
  }
  bool ok = true;
  for (const Term& level : levels) {
    const Term own = level_base_table(run, level);
    const auto parent = parent_level(run, level);
    // A level with the same base table as its parent is skipped; base table 0 never counts as
    // shared.
    if (parent && !(own == num(0)) && own == level_base_table(run, *parent)) continue;
    ok = gen_formula_routines(run, level, context) && ok;
  }
  facts.abolish("vert_routine_i", 1);
  return ok;
}

}  // namespace qn::logic
