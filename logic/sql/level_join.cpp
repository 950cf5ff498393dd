/*
 * Answers questions about a program and its navigation levels from the run's fact base: what kind
 * of program it is, which table a level reads, whether a level's table is updated, whether a join
 * is allowed and whether a level starts on one row. Level chains are walked through struct_i
 * facts, down from a level to children with the same base table or up to parents reading a given
 * table, each walk capped at 1000 steps. start_conds turns a level's start_i data into a condition
 * placed before the caller's conditions.
 */
#include "logic/navigation/levels.h"
#include "logic/sql/level_join.h"

#include <algorithm>

#include "logic/core/dbms_caps.h"
#include "logic/core/object_kinds.h"
#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_naming.h"
#include "logic/program/expressions.h"
#include "logic/sql/select_text.h"

namespace qn::logic {

using engine::Term;

namespace {
// The facts asked level after level and statement after statement: their
// keys are made once.
const engine::PredKey kLevelFacts{engine::Atom("level_i"), 2};
const engine::PredKey kSpecFacts{engine::Atom("spec_i"), 1};
const engine::PredKey kStructFacts{engine::Atom("struct_i"), 4};

// The program's kind is the head of the list that is spec_i's only argument; there is no kind
// without a spec_i fact or with an empty or non-list argument.
std::optional<Term> current_kind(Run& run) {
  auto f = run.facts().first_of(kSpecFacts);
  if (!f || !f->arg(1).is_cons()) return std::nullopt;
  return f->arg(1).head();
}

// A level's base table is the first element of its level_i table list, e.g. invline for level_i(1,
// [invline]).
std::optional<Term> base_table(Run& run, const Term& level) {
  auto f = run.facts().first_with(kLevelFacts, level);
  if (!f || !f->arg(2).is_cons()) return std::nullopt;
  return f->arg(2).head();
}

}  // namespace

// Asked for every expression of a program: kept by the fact base until the
// rules change, so a call interns no name and reads no clause.
bool is_main_pgm(Run& run) {
  static const engine::PredKey kRules{engine::Atom("rule_i"), 2};
  static const engine::Atom kTag("is_main_pgm");
  // The lambda sees every rule_i/2 fact and is true when any of them matches rule_i(0,
  // prop('PGMTYPE', main)).
  return *run.facts().derived<bool>(kRules, kTag, [](const std::vector<Term>& rules) {
    const Term pattern = fact("rule_i", {num(0), fact("prop", {atom("PGMTYPE"), atom("main")})});
    return std::any_of(rules.begin(), rules.end(),
                       [&](const Term& r) { return engine::matches(pattern, r); });
  });
}

std::optional<Term> pgm_stub(Run& run) {
  // The stub is X of the first rule_i(0, stub(X)) fact, reached as the second argument's own
  // argument.
  auto f = run.facts().first(fact("rule_i", {num(0), fact("stub", {var()})}));
  if (!f) return std::nullopt;
  return f->arg(2).arg(1);
}

bool web_or_http_main(Run& run) {
  auto k = current_kind(run);
  return (k && *k == "web") || http_main_pgm(run);
}

bool web_http_or_mbr(Run& run) {
  if (web_or_http_main(run)) return true;
  auto k = current_kind(run);
  return k && *k == "mbr";
}

bool is_web_classid(int64_t class_id) {
  for (const char* kind : {"trn", "proc", "rpt", "mnu", "scr", "web", "ext", "mbr"}) {
    // True only when one of the listed kinds has this class id and the kind letter H; no other
    // kind is tried.
    if (obj_classid(kind) == class_id && kind_letter(kind) == "H") return true;
  }
  return false;
}

StartConds start_conds(Run& run, const Term& level, const std::vector<Term>& conds) {
  // Without a usable start_i(Level, 0, 0, Data) fact the conditions come back unchanged with
  // cardinality many.
  StartConds out{conds, atom("many")};
  auto f = run.facts().first(fact("start_i", {level, num(0), num(0), var()}));
  if (!f || !f->arg(4).is_cons()) return out;
  std::vector<Term> data = f->arg(4).list_items();
  if (data.size() < 2 || !data[0].is_list()) return out;
  std::vector<Term> tokens;
  for (const Term& item : data[0].list_items()) {
    // Each item reads [Attribute, Type, Value, Compare] and becomes the tokens Attribute Compare
    // Value; items are joined by .AND., so two items give seven tokens.
    auto it = item.is_list() ? item.list_items() : std::vector<Term>{};
    if (it.size() < 4) continue;  // a malformed item is left out
    Term att = it[0];
    if (att.is_int() && att.as_int() < 0) att = num(-att.as_int());
    // A type of 2 becomes a variable token; any other type is kept as given.
    const Term type = it[1].is_int() && it[1].as_int() == 2 ? num(kTokVariable) : it[1];
    if (!tokens.empty()) tokens.push_back(fact("t", {atom(".AND."), num(kTokLogical)}));
    tokens.push_back(fact("t", {att, num(kTokAttribute)}));
    tokens.push_back(fact("t", {it[3], num(kTokCompare)}));
    tokens.push_back(fact("t", {it[2], type}));
  }
  // The start condition goes first, with an empty second argument, and the cardinality comes from
  // Data's second element.
  out.conds.insert(out.conds.begin(), fact("c", {Term::list(tokens), Term()}));
  out.cardinality = data[1];
  return out;
}

bool updated_at_level(Run& run, const Term& level, const Term& table) {
  Term lv = level;
  // Walks down through children reading the same base table, true as soon as any level passed has
  // a u or d upd_i fact for the table.
  for (int guard = 0; guard < 1000; ++guard) {
    for (const char* op : {"u", "d"}) {
      if (run.facts().exists(fact("upd_i", {lv, table, atom(op), var()}))) return true;
    }
    auto base = base_table(run, lv);
    if (!base) return false;
    std::optional<Term> next;
    // These are the struct_i facts whose second argument is this level, that is its children; the
    // first child with the same base table is followed.
    for (const Term& s : clauses_by_arg(run, "struct_i", 4, 2, lv)) {
      if (base_table(run, s.arg(1)) == base) {
        next = s.arg(1);
        break;
      }
    }
    if (!next) return false;
    lv = *next;
  }
  return false;
}

bool join_allowed(Run& run, const Term& level, const Term& table) {
  if (pgm_prop_is(run, "DBMS_JOINS", "N")) return false;
  return join_lock_ok(run, level, table);
}

bool join_lock_ok(Run& run, const Term& level, const Term& table) {
  if (model_driver(run) == "qeoracle7") return true;
  const bool updated = updated_at_level(run, level, table);
  // On sqlserver an updated table joins only when outer_join_natural fails for it; otherwise a
  // DBMS without FOR UPDATE always allows the join and one with it only for a table not updated
  // here or below.
  if (table_dbms(run, table) == "sqlserver" && updated) return !outer_join_natural(run, table);
  if (!dbms_for_update(run, table)) return true;
  return !updated;
}

bool level_start_one(Run& run, const Term& level, const Term& table) {
  Term lv = level;
  // Walks up through parents, the second argument of each level's struct_i fact, while they read
  // the given table; true when any level passed has a start_i cardinality of one.
  for (int guard = 0; guard < 1000; ++guard) {
    if (auto f = run.facts().first(fact("start_i", {lv, num(0), num(0), var()}))) {
      auto data = f->arg(4).is_list() ? f->arg(4).list_items() : std::vector<Term>{};
      if (data.size() > 1 && data[1] == "one") return true;
    }
    auto s = run.facts().first_with(kStructFacts, lv);
    if (!s || base_table(run, s->arg(2)) != table) return false;
    lv = s->arg(2);
  }
  return false;
}

bool gen_brk_flag_set(Run& run, const Term& level, const Term& table, const Term& value) {
  // No break flag is assigned when the level starts on one row or is both top and bottom of its
  // chain; every path returns true.
  if (level_start_one(run, level, table)) return true;
  if (bottom_nvg_level(run, level, table) == level && top_nvg_level(run, level, table) == level) return true;
  assign_var(run, atom(brk_flag_var(run, level, table)), value);
  return true;
}

}  // namespace qn::logic
