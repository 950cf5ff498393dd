/*
 * Decides which reads of other tables and which conditions a navigation level's SELECT on its base
 * table takes in, and which of a break level's reads its top level's SELECT already serves.
 * place_joinable filters a level's a_i actions through joinable, then orders them by data flow
 * from the variables of the level's t action. level_join turns the placed actions into table,
 * join-key and condition lists, renaming attributes through mapped_names. break_join matches the
 * top level's placed reads to the break level's own reads by table. Actions are read by position:
 * argument 1 is the id, 3 the kind (t, r or c), 4 the table and 6 the info list, while v_i facts
 * give each action's input and output variables.
 */
#include "logic/sql/joined_reads.h"

#include <algorithm>

#include "logic/core/dbms_caps.h"
#include "logic/core/levels.h"
#include "logic/core/lists.h"
#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/navigation/levels.h"
#include "logic/sql/level_join.h"
#include "logic/sql/select_text.h"

namespace qn::logic {

using engine::Term;

namespace {

bool contains(const std::vector<Term>& list, const Term& t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

// The variables of an action's inputs (i) or outputs (o).
std::vector<Term> io_vars(Run& run, const Term& action, const char* dir) {
  // Concatenates the lists of every v_i fact matching the action's kind, direction and id. The
  // result is empty when no such fact exists.
  std::vector<Term> vars;
  for (const Term& v : run.facts().findall(fact("v_i", {action.arg(3), atom(dir), action.arg(1), var()}))) {
    for (const Term& x : v.arg(4).list_items()) vars.push_back(x);
  }
  return vars;
}

// For a read, the first info item is its key list and the third its [Attribute, Name] rename
// pairs. Each key is a list whose first item is a table and whose second and third items are
// attribute names.
std::vector<Term> info_items(const Term& action) { return action.arg(6).list_items(); }

std::vector<Term> read_keys(const Term& action) {
  const auto info = info_items(action);
  return info.empty() ? std::vector<Term>{} : info[0].list_items();
}

// The table stores the attribute: the knowledge base's attributes of the
// table (a table_i fact names a table, it lists none).
bool stores(Run& run, const Term& table, const Term& att) { return table_holds(run, table, att); }

// [A, M] pairs of the level's reads: the name M under which a read of a
// table that does not store A knows it.
std::vector<std::pair<Term, Term>> mapped_names(Run& run, const std::vector<Term>& actions) {
  // Only reads with at least three info items contribute, and only their two-item pairs. Pairs are
  // kept in action order, duplicates included; later lookups take the first match.
  std::vector<std::pair<Term, Term>> out;
  for (const Term& a : actions) {
    if (!(a.arg(3) == "r")) continue;
    const auto info = info_items(a);
    if (info.size() < 3) continue;
    for (const Term& p : info[2].list_items()) {
      const auto pair = p.list_items();
      if (pair.size() == 2 && !stores(run, a.arg(4), pair[0])) out.emplace_back(pair[0], pair[1]);
    }
  }
  return out;
}

// A condition joins unless it is fixed. A read joins only if it is not fixed, uses the base
// table's data store, and passes the checks below. Every other kind, the t action included, never
// joins.
bool joinable(Run& run, const Term& level, const Term& base, const std::vector<Term>& fixed,
              const std::vector<Term>& actions, const Term& a) {
  if (contains(fixed, a.arg(1))) return false;
  if (a.arg(3) == "c") return true;
  if (!(a.arg(3) == "r")) return false;
  const Term& table = a.arg(4);
  if (!same_dstore(run, table, base)) return false;
  const auto keys = read_keys(a);
  // Two reads of one table where either takes a key value under another
  // attribute's name: the joined SELECT would read both from one row of
  // the table, so neither joins (the read with the plain key included).
  auto renamed = [](const Term& read) {
    const auto ks = read_keys(read);
    return std::any_of(ks.begin(), ks.end(), [](const Term& k) {
      const auto e = k.list_items();
      // A key renames when its second and third names differ, e.g. [20, custno, custid].
      return e.size() >= 3 && !(e[1] == e[2]);
    });
  };
  auto same_table_read = [&](const Term& b) { return b.arg(3) == "r" && b.arg(4) == table; };
  const bool another = std::any_of(actions.begin(), actions.end(), [&](const Term& b) {
    return same_table_read(b) && !(b.arg(1) == a.arg(1));
  });
  // The renamed read may be a itself, so a plain read and a renamed read of one table both stay
  // out. A renamed read with no other read of its table still joins.
  if (another && std::any_of(actions.begin(), actions.end(),
                             [&](const Term& b) { return same_table_read(b) && renamed(b); })) {
    return false;
  }
  if (!join_lock_ok(run, level, table)) return false;
  // On this driver, when outer_join_natural holds for the first key's table, a later key with the
  // same two attribute names but another table keeps the read out.
  if (model_driver(run) == "qeoracle7" && !keys.empty()) {
    const auto first = keys[0].list_items();
    if (!first.empty() && outer_join_natural(run, first[0])) {
      for (size_t i = 1; i < keys.size(); ++i) {
        const auto e = keys[i].list_items();
        if (e.size() >= 3 && first.size() >= 3 && e[1] == first[1] && e[2] == first[2] &&
            !(e[0] == first[0])) {
          return false;
        }
      }
    }
  }
  return true;
}

// One ordering pass over the level's joinable actions: an action is placed
// once all its inputs are available, and its outputs become available.
// Fails when the level has no t action.
std::optional<std::vector<Term>> place_joinable(Run& run, const Term& level, const Term& base) {
  const std::vector<Term> actions = clauses_by_arg(run, "a_i", 6, 2, level);
  // Only the first t action found seeds the available variables, with its inputs and outputs.
  auto t = std::find_if(actions.begin(), actions.end(), [](const Term& a) { return a.arg(3) == "t"; });
  if (t == actions.end()) return std::nullopt;
  std::vector<Term> available = io_vars(run, *t, "i");
  for (const Term& v : io_vars(run, *t, "o")) available.push_back(v);
  // [] counts as available, so an input listed as [] never blocks placement.
  available.push_back(Term::nil());
  Term own = Term::nil();
  if (auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()}))) {
    // The level's own attributes are the third argument of its struct_i fact minus the fourth, and
    // they are available from the start.
    own = subtract(s->arg(3), s->arg(4));
  }
  for (const Term& a : own.list_items()) available.push_back(a);
  std::vector<Term> fixed;
  // The first level of a panel keeps the reads of its own attributes apart.
  if (spec_kind_in(run, {"scr", "web"})) {
    auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()}));
    if (s && s->arg(2) == num(0)) fixed = own.list_items();
  }
  std::vector<Term> pending;
  for (const Term& a : actions) {
    if (joinable(run, level, base, fixed, actions, a)) pending.push_back(a);
  }
  std::vector<Term> placed;
  // Passes repeat until one places nothing, so an action can be placed after one listed later that
  // feeds it. For the test level t1, c1, r1: the first pass skips c1 (custname missing) and places
  // r1, and the second places c1, giving [r1, c1]. Actions whose inputs never become available are
  // left out without failing.
  for (bool moved = true; moved;) {
    moved = false;
    for (auto it = pending.begin(); it != pending.end();) {
      const auto in = io_vars(run, *it, "i");
      if (std::all_of(in.begin(), in.end(), [&](const Term& v) { return contains(available, v); })) {
        for (const Term& v : io_vars(run, *it, "o")) available.push_back(v);
        placed.push_back(*it);
        it = pending.erase(it);
        moved = true;
      } else {
        ++it;
      }
    }
  }
  // An empty vector is returned, not nullopt, when nothing joins.
  return placed;
}

// Rebuilds an attribute token t(A, kTokAttribute, ...) with the mapped name M in place of A,
// keeping its other arguments. Every other token passes unchanged.
Term mapped_tokens(const Term& tokens, const std::vector<std::pair<Term, Term>>& names) {
  std::vector<Term> out;
  for (const Term& tok : tokens.list_items()) {
    Term t = tok;
    if (tok.is_compound() && tok.functor() == "t" && tok.arity() >= 2 && tok.arg(2).is_int() &&
        tok.arg(2).as_int() == kTokAttribute) {
      for (const auto& [a, m] : names) {
        if (a == tok.arg(1)) {
          std::vector<Term> args{m};
          for (uint32_t i = 2; i <= tok.arity(); ++i) args.push_back(tok.arg(i));
          t = fact("t", args);
          break;
        }
      }
    }
    out.push_back(t);
  }
  return Term::list(out);
}

// A key [T, A, B] with A and B different and A not stored by T gets A replaced by [A, M] from the
// first pair naming A. For example, [20, custno, custid] becomes [20, [custno, cno], custid]. When
// no pair matches, the key comes back with its items unchanged.
Term mapped_keys(Run& run, const Term& keys, const std::vector<std::pair<Term, Term>>& names) {
  std::vector<Term> out;
  for (const Term& k : keys.list_items()) {
    auto e = k.list_items();
    if (e.size() >= 3 && !(e[1] == e[2]) && !stores(run, e[0], e[1])) {
      for (const auto& [a, m] : names) {
        if (a == e[1]) {
          e[1] = Term::list({a, m});
          break;
        }
      }
      out.push_back(Term::list(e));
    } else {
      out.push_back(k);
    }
  }
  return Term::list(out);
}

}  // namespace

std::optional<LevelJoin> level_join(Run& run, const Term& level, const Term& table) {
  // There is no join for trn specs, when join_allowed fails, or when the level has no t action.
  if (spec_kind_in(run, {"trn"})) return std::nullopt;
  if (!join_allowed(run, level, table)) return std::nullopt;
  auto placed = place_joinable(run, level, table);
  if (!placed) return std::nullopt;
  // Names are gathered from every action of the level, not only from the placed ones.
  const auto names = mapped_names(run, clauses_by_arg(run, "a_i", 6, 2, level));
  LevelJoin j;
  // The base table comes first, marked many; each joined read's table follows, marked one.
  j.tables.push_back(Term::list({table, atom("many")}));
  std::vector<Term> conds;
  for (const Term& a : *placed) {
    if (a.arg(3) == "r") {
      j.tables.push_back(Term::list({a.arg(4), atom("one")}));
      const auto info = info_items(a);
      j.joins.push_back(Term::list({a.arg(4), mapped_keys(run, info.empty() ? Term::nil() : info[0], names)}));
      j.reads.push_back(a);
    } else {
      conds.push_back(fact("c", {mapped_tokens(a.arg(6), names), Term::nil()}));
    }
    for (const Term& v : io_vars(run, a, "o")) j.loaded.push_back(v);
  }
  // Placed conditions alone do not make a join; at least one read must be placed.
  if (j.reads.empty()) return std::nullopt;
  StartConds s = start_conds(run, level, conds);
  // start_conds works on the collected conditions, and add_end_i_conds then extends its result;
  // the cardinality comes from start_conds.
  j.conds = add_end_i_conds(run, level, Term::list(s.conds)).list_items();
  j.cardinality = s.cardinality;
  return j;
}

std::optional<BreakJoin> break_join(Run& run, const Term& level, const Term& table) {
  const Term top = top_nvg_level(run, level, table);
  // A level that is its own top has no break join.
  if (top == level) return std::nullopt;
  if (!join_allowed(run, top, table)) return std::nullopt;
  // The join is checked and placed on the top level's actions, with the table as base.
  auto placed = place_joinable(run, top, table);
  if (!placed) return std::nullopt;
  const auto own = clauses_by_arg(run, "a_i", 6, 2, level);
  BreakJoin b;
  for (const Term& a : *placed) {
    if (!(a.arg(3) == "r")) continue;
    // Each placed read of the top is matched to the level's first own read of the same table; top
    // reads without such a match are skipped.
    auto r = std::find_if(own.begin(), own.end(),
                          [&](const Term& x) { return x.arg(3) == "r" && x.arg(4) == a.arg(4); });
    if (r == own.end()) continue;
    b.reads.push_back(*r);
    b.outputs.push_back(Term::list(io_vars(run, *r, "o")));
  }
  // A value is returned even when no read matched, with empty reads and outputs.
  return b;
}

}  // namespace qn::logic
