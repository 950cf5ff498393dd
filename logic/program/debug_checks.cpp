/*
 * Writes Java debugging and checking code into the generated program when the program's properties
 * ask for it. dbg_trace_call writes one QN_dbg call per item. array_index_check guards subscripts
 * with range tests, and each test's body comes from gen_error_exit, which prints a message and
 * exits.
 */
#include "logic/program/debug_checks.h"

#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_naming.h"

namespace qn::logic {

using engine::Term;

bool gen_debug_info(Run& run) { return pgm_prop_is(run, "GEN_DEBUG_INFO", "Y"); }

bool dbg_trace_call(Run& run, const Term& label, const std::vector<Term>& items) {
  // Without debug info nothing is written and the call counts as succeeded.
  if (!gen_debug_info(run)) return true;
  Out out(run);
  for (const Term& item : items) {
    std::string text;
    if (item.is_list()) {
      // A list item's elements are joined each followed by a space, so [a,b] becomes "a b ".
      for (const Term& e : item.list_items()) text += text_of(e) + " ";
    } else {
      text = item.is_int() ? std::to_string(item.as_int()) : text_of(item);
    }
    out.pieces({"QN_dbg(", label, ",", java_quoted(text), ");"});
  }
  return out.ok();
}

bool array_index_check(Run& run, const std::vector<std::string>& dims, std::string_view name,
                       const std::vector<std::string>& subscripts) {
  // Checks are written when CHECK_ARRAY_INDEXES is Y or debug info is on.
  if (!pgm_prop_is(run, "CHECK_ARRAY_INDEXES", "Y") && !gen_debug_info(run)) return true;
  bool ok = true;
  // At most the first two subscripts are checked.
  for (size_t k = 0; k < 2 && k < dims.size() && k < subscripts.size(); ++k) {
    // A second dimension of "0" gets no check.
    if (k > 0 && dims[k] == "0") continue;
    const std::string& i = subscripts[k];
    // ok is tested last, so a failed check still lets the later ones be written.
    ok = Out(run).pieces({"if (", i, ">", dims[k], "||", i, "< 1)"}).open("{").ok() &&
         gen_error_exit(run, "Index of " + std::string(name) + " out of range.", 2) &&
         Out(run).close("}").ok() && ok;
  }
  return ok;
}

bool gen_error_exit(Run& run, std::string_view message, int64_t code) {
  return Out(run)
      .pieces({"System.out.println(", java_quoted(message), ");"})
      .pieces({"System.exit(", code, ");"})
      .ok();
}

}  // namespace qn::logic
