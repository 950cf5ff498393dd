/*
 * Records what the current program object depends on as facts in the run's fact base: the classes
 * it uses, the tables it reads with their generated class names, its main-object entry and
 * location, and whether it is a web procedure. Every record is keyed by the name from
 * cur_pgm_name, which is cached per spec_i/1 object and read again when its watched facts change.
 * object_dependency_steps runs the per-object steps in order, moving the previous dependency fact
 * aside before tables are recorded afresh, so a regeneration starts from an empty class list. List
 * arguments are updated by retracting a fact and asserting the new one at the end.
 */
#include "logic/toolbox/dependencies.h"

#include <optional>
#include <string>
#include <vector>

#include "logic/core/java_naming.h"
#include "logic/core/kept_while.h"
#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/java_naming.h"
#include "logic/program/expressions.h"
#include "logic/toolbox/pending.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

Term pgm(Run& run) { return atom(cur_pgm_name(run)); }

bool contains(const Term& list, const Term& x) {
  for (const Term& i : list.list_items()) {
    if (i == x) return true;
  }
  return false;
}

Term appended(const Term& list, const Term& x) {
  auto items = list.list_items();
  items.push_back(x);
  return Term::list(items);
}

// True while generating a reorganisation or when any trn_server_side_i/0 fact exists;
// add_object_dependency then records nothing.
bool suspended(Run& run) {
  return generating_reorg(run) || run.facts().count("trn_server_side_i", 0) > 0;
}

// The object's pgm_main_i/4 list, found by the kind and number of spec_i/1.
std::optional<std::vector<Term>> main_list(Run& run) {
  auto spec = spec_list(run);
  if (!spec) return std::nullopt;
  const auto s = spec->list_items();
  if (s.size() < 2) return std::nullopt;
  // Only the first matching pgm_main_i fact is read; a missing spec, a spec of fewer than two
  // items, or a non-list fourth argument all give nullopt.
  auto f = run.facts().first(fact("pgm_main_i", {s[0], s[1], var(), var()}));
  if (!f || !f->arg(4).is_list()) return std::nullopt;
  return f->arg(4).list_items();
}

// The sixth element lower-cased; '' when the list has none.
std::string location_of(const std::vector<Term>& l) {
  return l.size() > 5 ? platform::lower_1252(text_of(l[5])) : std::string();
}

}  // namespace

namespace {

std::string read_pgm_name(Run& run) {
  auto spec = spec_list(run);
  if (!spec) return "";
  const auto s = spec->list_items();
  // The fourth spec item goes through kind_pgm_name; a spec of three items or fewer gives the
  // empty name.
  return s.size() > 3 ? kind_pgm_name(run, text_of(s[3])) : "";
}

// The name, asked by every step that records the object's dependencies:
// kept while the object (spec_i/1), its rules (rule_i/2, a stub or its
// program type) and the reorganisation flag (gen_reo_i/0) stand.
const engine::PredKey kPgmNamePreds[] = {{engine::Atom("rule_i"), 2},
                                         {engine::Atom("gen_reo_i"), 0}};

struct PgmNameMemo {
  mutable KeptWhile<kPgmNamePreds> kept;
  mutable std::optional<std::string> name;
};

const engine::PredKey kSpecKey{engine::Atom("spec_i"), 1};
const engine::Atom kPgmNameTag("cur_pgm_name");

}  // namespace

std::string cur_pgm_name(Run& run) {
  const auto memo = run.facts().derived<PgmNameMemo>(
      kSpecKey, kPgmNameTag, [](const std::vector<Term>&) { return PgmNameMemo{}; });
  // The name is read again when kept.take reports true or nothing is cached yet; otherwise the
  // cached string is returned.
  if (memo->kept.take(run) || !memo->name) memo->name = read_pgm_name(run);
  return *memo->name;
}

bool add_object_dependency(Run& run, const Term& cls) {
  if (suspended(run)) return true;
  auto& facts = run.facts();
  const Term p = pgm(run);
  // Only the program's first ij_object_dependency fact is used; a class already listed leaves the
  // fact where it is, so each class appears once in order of first use.
  if (auto f = facts.first(fact("ij_object_dependency", {p, var(), var()}))) {
    if (contains(f->arg(2), cls)) return true;
    // Replacing the class list by retract and assertz moves the updated fact to the end of the
    // database.
    facts.retract(*f);
    facts.assertz(fact("ij_object_dependency", {p, appended(f->arg(2), cls), f->arg(3)}));
    return true;
  }
  // Returns true in every case, including when suspended or when the class was already listed.
  facts.assertz(fact("ij_object_dependency", {p, Term::list({cls}), Term::list({})}));
  return true;
}

void record_table_def(Run& run, const Term& table, const Term& data_class,
                      const Term& supplier_class, const Term& list) {
  auto& facts = run.facts();
  // A three-argument fact is the older form: it is replaced by the four-argument one with the new
  // list as given, not merged.
  if (facts.retract(fact("ij_table_def", {table, var(), var()}))) {
    facts.assertz(fact("ij_table_def", {table, data_class, supplier_class, list}));
    return;
  }
  // Merge: the new list's items first, then the old list's, each kept at its first position; old
  // [y,x,z] and new [x,w,x] give [x,w,y,z]. The given classes replace the old ones.
  if (auto f = facts.retract(fact("ij_table_def", {table, var(), var(), var()}))) {
    std::vector<Term> merged;
    auto add = [&](const Term& l) {
      for (const Term& i : l.list_items()) {
        if (!contains(Term::list(merged), i)) merged.push_back(i);
      }
    };
    add(list);
    add(f->arg(4));
    facts.assertz(fact("ij_table_def", {table, data_class, supplier_class, Term::list(merged)}));
    return;
  }
  facts.assertz(fact("ij_table_def", {table, data_class, supplier_class, list}));
}

void reset_object_dependencies(Run& run) {
  auto& facts = run.facts();
  const Term p = pgm(run);
  // Only the current program's fact moves aside with its arguments; other programs' dependency
  // facts stay in place.
  if (auto f = facts.retract(fact("ij_object_dependency", {p, var(), var()}))) {
    facts.assertz(fact("old_ij_object_dependency", {f->arg(1), f->arg(2), f->arg(3)}));
  }
  facts.retract(fact("ij_main_object", {p, var(), var()}));
  facts.retract(fact("ij_automatic_remote_object", {p, var()}));
}

void record_table_dependencies(Run& run) {
  // Unlike add_object_dependency, only a reorganisation stops this; the server side of a
  // transaction still records its tables.
  if (generating_reorg(run)) return;
  auto& facts = run.facts();
  const Term p = pgm(run);
  for (const Term& ti : facts.clauses("table_i", 2)) {
    const Term table = ti.arg(1);
    // A table without a class name, or with a missing sup or tab name, gets no definition but is
    // still added to the dependency's table list below.
    auto cls = table_class_name(run, table, 0);
    if (cls) {
      auto sup = class_name("sup", *cls);
      auto tab = class_name("tab", *cls);
      if (sup && tab) record_table_def(run, table, atom(*tab), atom(*sup), Term::list({}));
    }
    if (auto f = facts.first(fact("ij_object_dependency", {p, var(), var()}))) {
      // A table already listed is skipped, so duplicate table_i clauses add it once, though
      // record_table_def above merged its definition again and moved it to the end.
      if (contains(f->arg(3), table)) continue;
      facts.retract(*f);
      facts.assertz(fact("ij_object_dependency", {p, f->arg(2), appended(f->arg(3), table)}));
    } else {
      facts.assertz(fact("ij_object_dependency", {p, Term::list({}), Term::list({table})}));
    }
  }
}

void record_main_location(Run& run) {
  auto l = main_list(run);
  if (!l) return;
  const std::string loc = location_of(*l);
  // An empty or missing sixth element records no location, and an ij_location fact already present
  // is not asserted twice.
  if (loc.empty()) return;
  const Term f = fact("ij_location", {atom(loc)});
  if (!run.facts().exists(f)) run.facts().assertz(f);
}

void record_main_object(Run& run) {
  const Term p = pgm(run);
  if (auto l = main_list(run)) {
    // A main list of two items or fewer records the empty atom as the object; the location is the
    // lower-cased sixth item or ''.
    const Term object = l->size() > 2 ? (*l)[2] : atom("");
    run.facts().assertz(fact("ij_main_object", {p, object, atom(location_of(*l))}));
    return;
  }
  // Without a main entry, only an auto-remote procedure is recorded, with its AUTO_REMOTE value
  // lower-cased, or '' when unset.
  if (auto_remote_proc(run)) {
    const std::string v = platform::lower_1252(pgm_prop_value(run, "AUTO_REMOTE").value_or(""));
    run.facts().assertz(fact("ij_automatic_remote_object", {p, atom(v)}));
  }
}

void record_webproc(Run& run) {
  if (!http_main_pgm(run)) return;
  const Term f = fact("is_webproc_i", {pgm(run)});
  if (!run.facts().exists(f)) run.facts().assertz(f);
}

void object_dependency_steps(Run& run) {
  reset_object_dependencies(run);
  record_table_dependencies(run);
  record_main_location(run);
  record_main_object(run);
  // The flag is cleared before record_webproc, so a program that no longer qualifies loses it and
  // one that does keeps a single fact.
  run.facts().retract(fact("is_webproc_i", {pgm(run)}));
  record_webproc(run);
}

}  // namespace qn::logic
