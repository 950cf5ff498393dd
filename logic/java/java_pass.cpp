/*
 * Hooks run around the objects of a Java generation pass: the start clears directory and rename
 * records and prepares the package directory, each object's start clears the facts the last object
 * left, a main object's end records its array parameters, and the pass end writes the model's
 * closing files. The stub_info_array_i facts are the one state carried across objects: a main
 * program stores them after it is generated, and a later applet stub for it reads them back as dim
 * rules.
 */
#include "logic/java/java_pass.h"

#include "logic/core/host_calls.h"
#include "logic/core/host_interface.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/attributes.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/navigation/program_start.h"
#include "logic/program/program_frame.h"
#include "logic/sql/level_join.h"
#include "platform/cp1252.h"
#include "logic/java/class_frame.h"
#include "logic/java/embedded_sql.h"
#include "logic/java/runtime_config.h"
#include "logic/navigation/nav_names.h"
#include "logic/sql/stored_procs.h"
#include "logic/program/make_files.h"
#include "logic/toolbox/dependencies.h"

namespace qn::logic {

using engine::Term;

// The copy list written at the pass end reads torename_i facts, so clearing them here keeps it to
// this pass's renames.
bool java_gen_start(Run& run, int64_t model) {
  run.facts().abolish("dir_i", 2);
  run.facts().abolish("torename_i", 3);
  return prepare_package_dir(run, model);
}

bool java_before_object(Run& run, int64_t, const Term&, int64_t, const Term&) {
  garbage_collect(run);
  // Each fact here describes one object only; one left out would carry its state into the next
  // object.
  static const std::pair<const char*, uint32_t> per_object[] = {
      {"level_info_i", 2},       {"parmevents_i", 2},    {"parsed_block_i", 5},
      {"load_cursors", 1},       {"cursor_loaded_i", 1}, {"fn_parm_info_i", 3},
      {"subproc_id", 3},         {"proc_id", 3},         {"dcl_cursor_i", 4},    {"last_fetchfirst_i", 1},
      {"optimized_delete", 1},   {"load_in_event_noload_i", 1},
      {"event_info_i", 2},       {"lvl2sub_i", 2},       {"notlvl2sub_i", 2},
      // A line loop left open (no end) names no loop of the next object.
      {"sfl_loop_i", 1}};
  for (const auto& [name, arity] : per_object) run.facts().abolish(name, arity);
  reset_nav_names(run);
  object_dependency_steps(run);
  // An applet stub declares the array parameters of the program it stands
  // for with the dimensions recorded after that program.
  if (pgm_stub(run)) {
    // The fourth spec item names the program the stub stands for; a shorter spec adds no dim
    // rules.
    auto spec = spec_list(run);
    const auto items = spec ? spec->list_items() : std::vector<Term>{};
    if (items.size() >= 4) {
      const Term program = atom(kind_pgm_name(run, text_of(items[3])));
      for (const Term& f : run.facts().findall(fact("stub_info_array_i", {program, var(), var()}))) {
        // The second argument is the parameter's place n and becomes the name Pn: place 2 with
        // dimensions [10] gives rule_i(0, dim('P2', [10])); a non-integer place is skipped.
        if (!f.arg(2).is_int()) continue;
        const Term dim = fact("dim", {atom("P" + std::to_string(f.arg(2).as_int())), f.arg(3)});
        if (!run.facts().exists(fact("rule_i", {num(0), dim})))
          run.facts().assertz(fact("rule_i", {num(0), dim}));
      }
    }
  }
  return true;
}

bool java_after_object(Run& run, int64_t, const Term& kind, int64_t, const Term& spec) {
  if (!is_main_object(run)) return true;
  const auto items = spec.list_items();
  if (items.size() < 2) return true;
  const Term program =
      atom(platform::lower_1252(kind_letter(text_of(kind)) + text_of(items[1])));
  // Facts of an earlier run of the same program are dropped first, so it never keeps arrays it no
  // longer has.
  run.facts().retract_all(fact("stub_info_array_i", {program, var(), var()}));
  // n counts every parameter, also those without dimensions, so it is the place in the list:
  // '&Amounts' second and '&Names' third give 2 and 3.
  int64_t n = 0;
  for (const Term& p : get_pgm_parms(run).list_items()) {
    ++n;
    const auto rp = routine_parms(p);
    if (!rp) continue;
    if (auto dims = var_dim(run, rp->name))
      run.facts().assertz(fact("stub_info_array_i", {program, num(n), *dims}));
  }
  return true;
}

bool gen_copy_classes_list(Run& run, int64_t model) {
  // Without a reorg_pgm_i fact no _COPYCLS.GEN is written; each line holds the two names of a cpm
  // rename.
  if (run.facts().count("reorg_pgm_i", 1) == 0) return true;
  if (!open_model_output(run, model, "_COPYCLS.GEN")) return false;
  Out out(run);
  for (const Term& t : run.facts().findall(fact("torename_i", {var(), var(), atom("cpm")}))) {
    out.pieces({t.arg(1), t.arg(2)});
  }
  return out.ok() && close_output(run);
}

bool java_gen_end(Run& run, int64_t model) {
  // The last object's facts are still loaded: the end files take the
  // model's options, not that object's.
  clear_spec_facts(run);
  // The results of these steps are not checked, so a failing step stops none of the later ones and
  // the end still succeeds.
  gen_devmenu_and_cfg(run, model);
  gen_copy_classes_list(run, model);
  step_progress(run);
  gen_crtjdbccalls(run, model);
  gen_reorg_make(run, model);
  return true;
}

}  // namespace qn::logic
