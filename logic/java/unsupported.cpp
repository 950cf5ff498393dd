/*
 * Decides whether an object can be generated in Java. For one that cannot, it writes a class whose
 * main method and generated method body print a "not currently supported" message naming the
 * object's kind and name.
 */
#include "logic/java/unsupported.h"

#include <string>

#include "engine/clause_io.h"
#include "logic/core/java_naming.h"
#include "logic/toolbox/declarations.h"
#include "logic/core/host_calls.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/java/class_frame.h"
#include "logic/navigation/program_start.h"

namespace qn::logic {

using engine::Term;

namespace {

bool repeats(const Run& run, const Term& level) {
  // True when any repeat_i fact exists for the given level.
  return run.facts().exists(fact("repeat_i", {level, var()}));
}

}  // namespace

bool object_supported(const Run& run) {
  // An object with no spec kind counts as supported.
  auto kind = spec_kind(run);
  if (!kind) return true;
  // A trn object needs a first level that does not repeat, every other level_i level repeating,
  // and an Enter button literal.
  if (*kind == "trn") {
    const Term first = first_level(run);
    if (repeats(run, first)) return false;
    for (const Term& level : run.facts().clauses("level_i", 2)) {
      if (level.arg(1) == first) continue;
      if (!repeats(run, level.arg(1))) return false;
    }
    const Term enter = fact("lit_i", {var(), var(), fact("button", {atom("Enter")}), var()});
    if (!run.facts().exists(enter)) return false;
  }
  // mnu objects are not supported; every other kind is.
  if (*kind == "mnu") return false;
  return true;
}

bool gen_unsupported_object(Run& run, int64_t number, const Term& spec) {
  const auto items = spec.list_items();
  // The spec list gives the kind first and the name third; a list of fewer than three items fails
  // at once.
  if (items.size() < 3) return false;
  const Term& kind = items[0];
  const Term& name = items[2];
  int64_t model = 0;
  // The model comes from the first model_num_i fact, or 0 when there is none or it is not an
  // integer.
  if (auto m = run.facts().first(fact("model_num_i", {var()})); m && m->arg(1).is_int()) {
    model = m->arg(1).as_int();
  }
  set_pgm_id(run, number, kind, name);
  set_current_pgm(run, number, kind, name);
  clear_pgm_facts(run);
  const std::string cls = kind_pgm_name(run, text_of(name));
  // A failure opening the source, writing imports or writing the header returns before any body is
  // written.
  if (!class_source_file(run, model, cls, cls, "inm") || !gen_imports(run, text_of(kind)) ||
      !gen_class_header(run, model, "dummy", cls, SourceMode::Same)) {
    return false;
  }
  // The $cls$, $kind$ and $name$ markers in the templates below are replaced with these values.
  Out out(run, {{"cls", cls}, {"kind", text_of(kind)}, {"name", text_of(name)}});
  out.emit(R"(
    public static void main(String args[])
    {
       PrivateUtilities.msg("Object not currently supported $kind$ - $name$ ");
    }

    public $cls$(int remoteHandle, ModelContext context)
    {
    }

    public $cls$(int remoteHandle)
    {
    }

  )");
  // A failed write latches in the run's output: the close reports it.
  const bool framed = placeholder_execute_int(run);
  out.emit(R"(
         QNutil.msg(this, "Object not currently supported $kind$ - $name$ ");
      }

  )");
  const bool declared = gen_var_declarations(run);
  out.close("}");
  const bool closed = close_output(run);
  // The output is closed even if the framing or the declarations failed; the result is true only
  // when all three succeeded.
  return framed && declared && closed;
}

}  // namespace qn::logic
