#include "logic/program/make_bookkeeping.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

#include "logic/core/object_kinds.h"
#include "logic/core/host_calls.h"
#include "logic/core/host_interface.h"
#include "logic/core/rule_terms.h"
#include "logic/core/utilities.h"
#include "logic/sql/stored_procs.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

using Obj = std::pair<int64_t, int64_t>;  // (class, number)

bool pgm_main(Run& run, int64_t cls, int64_t number, bool* other_generator = nullptr) {
  const std::string kind = class_kind(cls);
  if (kind.empty()) return false;
  bool found = false;
  for (const Term& f :
       run.facts().findall(fact("pgm_main_i", {atom(kind), num(number), var(), var()}))) {
    found = true;
    const Term& info = f.arg(4);
    if (other_generator && info.is_list() && !info.list_items().empty() &&
        !(info.list_items()[0] == num(11)))
      *other_generator = true;
  }
  return found;
}

bool class_in_tree(int64_t cls) {
  static const int64_t classes[] = {0, 1, 2, 3, 4, 13, 14, 17};
  return std::find(std::begin(classes), std::end(classes), cls) != std::end(classes);
}

// A stored procedure is known by its object's name, as the host gives it.
bool stored_proc_object(Run& run, int64_t model, int64_t cls, int64_t number) {
  std::array<Term, 7> a{num(model), num(cls), num(number), var(), var(), var(), var()};
  return call_host(run, "i_obj_info", std::span<Term>(a)) && is_stored_proc(run, a[3]);
}

// Whether a callee is kept in the call tree: not a main program of another
// generator, not a stored procedure, and of a class the tree holds.
bool callee_kept(Run& run, int64_t model, const Obj& callee) {
  const auto [c, n] = callee;
  bool other = false;
  pgm_main(run, c, n, &other);
  if (other || stored_proc_object(run, model, c, n)) return false;
  return class_in_tree(c) && make_class_ok(c) && make_class_kind_ok(class_kind(c));
}

// The callees of an object that the call tree keeps. `verdicts` keeps the
// decision of each callee met in one walk: a library called by every main
// program is judged once, not once per caller.
std::vector<Obj> kept_callees(Run& run, int64_t model, int64_t cls, int64_t number,
                              std::map<Obj, bool>& verdicts) {
  std::array<Term, 4> a{num(model), num(cls), num(number), var()};
  std::vector<Obj> out;
  if (!call_host(run, "i_called_pgms", std::span<Term>(a)) || !a[3].is_list()) return out;
  for (const Term& cell : a[3].list_items()) {
    // [RefType | RefNumber]; [998 | Text] names no object.
    if (!cell.is_compound() || !cell.arg(1).is_int() || !cell.arg(2).is_int()) continue;
    const Obj c{cell.arg(1).as_int(), cell.arg(2).as_int()};
    auto it = verdicts.find(c);
    if (it == verdicts.end()) it = verdicts.emplace(c, callee_kept(run, model, c)).first;
    if (it->second) out.push_back(c);
  }
  return out;
}

std::set<Obj> entries_of(Run& run, std::string_view name, int64_t cls, int64_t number) {
  std::set<Obj> out;
  for (const Term& f : run.facts().findall(fact(name, {num(cls), num(number), var(), var()}))) {
    if (f.arg(3).is_int() && f.arg(4).is_int()) out.emplace(f.arg(3).as_int(), f.arg(4).as_int());
  }
  return out;
}

// The callers of every object, read once per pass.
std::map<Obj, std::vector<Obj>> caller_index(Run& run) {
  std::map<Obj, std::vector<Obj>> callers;
  for (const Term& f : run.facts().clauses("called_program_i", 4)) {
    if (!f.arg(1).is_int() || !f.arg(2).is_int() || !f.arg(3).is_int() || !f.arg(4).is_int())
      continue;
    callers[{f.arg(3).as_int(), f.arg(4).as_int()}].emplace_back(f.arg(1).as_int(),
                                                                 f.arg(2).as_int());
  }
  return callers;
}

// What one make-file pass reads of the fact base, read once: the callers of
// every object, the objects that need a make file, and the make files
// handled so far (kept beside main_make_i/2).
struct PassIndex {
  std::map<Obj, std::vector<Obj>> callers;
  std::set<Obj> need;
  std::set<Obj> made;
};

std::set<Obj> objects_needing_makefile(Run& run) {
  std::set<Obj> need;
  for (const Term& f : run.facts().clauses("pgm_main_i", 4)) {
    if (!f.arg(2).is_int()) continue;
    if (auto cls = obj_classid(text_of(f.arg(1)))) need.emplace(*cls, f.arg(2).as_int());
  }
  for (const Term& f : run.facts().clauses("pgm_need_makefile_i", 2)) {
    if (f.arg(1).is_int() && f.arg(2).is_int()) need.emplace(f.arg(1).as_int(), f.arg(2).as_int());
  }
  return need;
}

// The object and its callers upwards, each once, that need a make file and
// have none in this pass yet.
std::vector<Obj> ancestors_to_remake(const PassIndex& index, const Obj& start) {
  std::vector<Obj> out, stack{start};
  std::set<Obj> visited{start};
  while (!stack.empty()) {
    const Obj o = stack.back();
    stack.pop_back();
    if (index.need.count(o) && !index.made.count(o)) out.push_back(o);
    if (auto it = index.callers.find(o); it != index.callers.end()) {
      for (const Obj& c : it->second) {
        if (visited.insert(c).second) stack.push_back(c);
      }
    }
  }
  return out;
}

}  // namespace

void clear_prt_obj_list(Run& run) { run.facts().abolish("prt_obj_list_i", 1); }

bool list_prt_obj(Run& run, const std::string& name) {
  const Term f = fact("prt_obj_list_i", {str(platform::lower_1252(name))});
  if (run.facts().exists(f)) return false;
  run.facts().assertz(f);
  return true;
}

namespace {

// The call tree by caller, read once for a walk (the fact base indexes it by
// class only) and kept up to date with what the walk adds; with the objects
// whose callees the walk has asked already (a leaf has no entries, and is
// asked once however many programs call it) and the callees judged.
struct TreeWalk {
  std::map<Obj, std::vector<Obj>> tree;
  std::set<Obj> asked;
  std::map<Obj, bool> verdicts;
};

TreeWalk tree_walk(Run& run) {
  TreeWalk walk;
  for (const Term& f : run.facts().clauses("called_program_i", 4)) {
    if (f.arg(1).is_int() && f.arg(2).is_int() && f.arg(3).is_int() && f.arg(4).is_int())
      walk.tree[{f.arg(1).as_int(), f.arg(2).as_int()}].emplace_back(f.arg(3).as_int(),
                                                                   f.arg(4).as_int());
  }
  return walk;
}

void update_call_tree(Run& run, TreeWalk& walk, int64_t model, int64_t cls, int64_t number) {
  std::vector<Obj> stack{{cls, number}};
  while (!stack.empty()) {
    const Obj o = stack.back();
    stack.pop_back();
    // An object with entries has them already; one asked in this walk
    // gets the same answer again.
    if (walk.tree.count(o) || !walk.asked.insert(o).second) continue;
    const std::vector<Obj> callees = kept_callees(run, model, o.first, o.second, walk.verdicts);
    std::vector<Obj>& entries = walk.tree[o];
    for (const Obj& c : callees) {
      if (std::find(entries.begin(), entries.end(), c) != entries.end()) continue;
      entries.push_back(c);
      run.facts().assertz(
          fact("called_program_i", {num(o.first), num(o.second), num(c.first), num(c.second)}));
    }
    if (entries.empty()) walk.tree.erase(o);
    // Followed in order: the first callee is taken next.
    for (auto it = callees.rbegin(); it != callees.rend(); ++it) stack.push_back(*it);
  }
}

}  // namespace

void update_call_tree(Run& run, int64_t model, int64_t cls, int64_t number) {
  TreeWalk walk = tree_walk(run);
  update_call_tree(run, walk, model, cls, number);
}

namespace {

std::vector<MakeProgram> called_deps(const TreeWalk& walk, int64_t cls, int64_t number) {
  const auto& tree = walk.tree;
  std::vector<MakeProgram> out;
  std::set<Obj> seen;
  std::vector<Obj> stack{{cls, number}};
  while (!stack.empty()) {
    const Obj o = stack.back();
    stack.pop_back();
    if (!seen.insert(o).second) continue;
    out.push_back({o.first, o.second});
    if (auto it = tree.find(o); it != tree.end()) {
      for (auto c = it->second.rbegin(); c != it->second.rend(); ++c) stack.push_back(*c);
    }
  }
  return out;
}

}  // namespace

std::vector<MakeProgram> make_called_deps(Run& run, int64_t cls, int64_t number) {
  return called_deps(tree_walk(run), cls, number);
}

bool needs_makefile(Run& run, int64_t cls, int64_t number) {
  return pgm_main(run, cls, number) ||
         run.facts().exists(fact("pgm_need_makefile_i", {num(cls), num(number)}));
}

bool object_changed(Run& run, int64_t model, int64_t cls, int64_t number) {
  if (entries_of(run, "called_program_i", cls, number) !=
      entries_of(run, "old_called_program_i", cls, number))
    return true;
  const std::string program = make_program_class(run, model, {cls, number});
  return !program.empty() && class_deps_changed(run, program);
}

std::string make_file_path(Run& run, int64_t model, int64_t cls, int64_t number) {
  const std::string program = make_program_class(run, model, {cls, number});
  return program.empty() ? "" : program + ".mak";
}

namespace {

// The model directory of model_info_i([_, Dir | _]), else the host's.
std::string model_dir(Run& run, int64_t model) {
  std::string dir;
  if (auto f = run.facts().first(fact("model_info_i", {var()}));
      f && f->arg(1).is_list() && f->arg(1).list_items().size() >= 2) {
    dir = text_of(f->arg(1).list_items()[1]);
  } else {
    model_info_dir(run, model, dir);
  }
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/') dir += '\\';
  return dir;
}

}  // namespace

void make_files_pass(Run& run, int64_t model, const MakeFileWriter& writer) {
  show_progress_text(run, str("Calculating make files to recreate"));
  if (!run.facts().exists(fact("call_tree_builded_i", {}))) {
    std::vector<Obj> roots;
    for (const Term& f : run.facts().clauses("pgm_main_i", 4)) {
      if (!f.arg(2).is_int()) continue;
      if (auto cls = obj_classid(text_of(f.arg(1)))) roots.emplace_back(*cls, f.arg(2).as_int());
    }
    for (const Term& f : run.facts().clauses("pgm_need_makefile_i", 2)) {
      if (f.arg(1).is_int() && f.arg(2).is_int())
        roots.emplace_back(f.arg(1).as_int(), f.arg(2).as_int());
    }
    TreeWalk walk = tree_walk(run);
    for (const Obj& o : roots) {
      if (make_kind_ok(class_kind(o.first))) update_call_tree(run, walk, model, o.first, o.second);
    }
    run.facts().assertz(fact("call_tree_builded_i", {}));
  }
  show_progress_text(run, str("Generating make files"));
  PassIndex index{caller_index(run), objects_needing_makefile(run), {}};
  std::vector<Obj> generated;
  std::set<Obj> changed;
  for (const Term& f : run.facts().clauses("generated_object_i", 2)) {
    auto cls = obj_classid(text_of(f.arg(1)));
    if (!cls || !f.arg(2).is_int()) continue;
    const Obj o{*cls, f.arg(2).as_int()};
    generated.push_back(o);
    if (object_changed(run, model, o.first, o.second)) changed.insert(o);
  }
  auto handle = [&](const Obj& a) {
    index.made.insert(a);
    run.facts().assertz(fact("main_make_i", {num(a.first), num(a.second)}));
    clear_prt_obj_list(run);
  };
  // A make file whose writing failed (a full disk, say) lost its former
  // text when it was opened: it is written again in this pass, and kept
  // in the state (make_file_failed_i/2) until it is written whole.
  std::vector<Obj> failed;
  for (const Term& f : run.facts().clauses("make_file_failed_i", 2)) {
    if (f.arg(1).is_int() && f.arg(2).is_int()) failed.emplace_back(f.arg(1).as_int(), f.arg(2).as_int());
  }
  run.facts().abolish("make_file_failed_i", 2);
  auto write = [&](const Obj& a) {
    handle(a);
    if (!writer(run, model, a.first, a.second))
      run.facts().assertz(fact("make_file_failed_i", {num(a.first), num(a.second)}));
  };
  // Each program handled on its own: one that fails does not stop the others.
  for (const Obj& o : generated) {
    if (!changed.count(o) && !index.need.count(o)) continue;
    for (const Obj& a : ancestors_to_remake(index, o)) write(a);
  }
  for (const Obj& a : failed) {
    if (!index.made.count(a) && needs_makefile(run, a.first, a.second)) write(a);
  }
  run.facts().abolish("main_make_i", 2);
  index.made.clear();
  show_progress_text(run, str("Touching make files"));
  const std::string dir = model_dir(run, model);
  for (const Obj& o : generated) {
    if (changed.count(o)) continue;
    for (const Obj& a : ancestors_to_remake(index, o)) {
      handle(a);
      const std::string name = make_file_path(run, model, a.first, a.second);
      if (name.empty() || !append_blank(run, dir + name)) trace_msg(run, {"Failed to touch ", name});
    }
  }
  run.facts().abolish("main_make_i", 2);
}

std::set<std::string> generated_program_classes(Run& run, int64_t model) {
  std::set<std::string> out;
  for (const Term& f : run.facts().clauses("generated_object_i", 2)) {
    auto cls = obj_classid(text_of(f.arg(1)));
    if (!cls || !f.arg(2).is_int()) continue;
    const std::string program = make_program_class(run, model, {*cls, f.arg(2).as_int()});
    if (!program.empty()) out.insert(program);
  }
  // What earlier runs generated, as the state keeps it.
  for (const char* name : {"ij_object_dependency", "ij_main_object"}) {
    for (const Term& f : run.facts().clauses(name, 3))
      out.insert(platform::lower_1252(text_of(f.arg(1))));
  }
  return out;
}

std::vector<MakeProgram> developer_menu_programs(Run& run, int64_t model) {
  const std::set<std::string> generated = generated_program_classes(run, model);
  const TreeWalk walk = tree_walk(run);
  std::vector<MakeProgram> out;
  for (const char* kind : {"mbr", "trn", "scr", "proc", "rpt"}) {
    auto cls = obj_classid(kind);
    if (!cls) continue;
    std::array<Term, 3> start{num(model), num(*cls), num(11)};
    if (!call_host(run, "i_stqnprgs", std::span<Term>(start))) continue;
    std::vector<int64_t> numbers;
    for (;;) {
      // Every record: its second flag says whether another object uses the
      // program, not whether it was generated.
      std::array<Term, 7> rec{num(model), num(*cls), num(0), var(), var(), var(), var()};
      if (!call_host(run, "i_nxqnprgs", std::span<Term>(rec))) break;
      // Names in the program files are cut to nine characters: the number
      // names the object.
      if (rec[3].is_int()) numbers.push_back(rec[3].as_int());
    }
    std::array<Term, 2> close{num(0), num(0)};
    call_host(run, "i_clqnprgs", std::span<Term>(close));
    // Only programs this generator has written: a program of the model that
    // was never generated has no class to build.
    for (int64_t n : numbers) {
      for (const MakeProgram& p : called_deps(walk, *cls, n)) {
        if (generated.count(make_program_class(run, model, p))) out.push_back(p);
      }
    }
  }
  return out;
}

bool developer_menu_pgms(Run& run, int64_t model, std::string_view section, const MakeDirs& dirs,
                         const std::vector<MakeProgram>& programs) {
  run.facts().assertz(fact("creating_developer_menu_i", {}));
  bool ok = true;
  for (const MakeProgram& p : programs) ok = gen_make_entry(run, model, section, dirs, p) && ok;
  run.facts().retract_all(fact("creating_developer_menu_i", {}));
  return ok;
}

}  // namespace qn::logic
