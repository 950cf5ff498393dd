/*
 * Generates the Java entry points of a main program. `gen_main_method` writes a static
 * `main(String args[])` that sets the location, declares the parameter holders, parses `args` into
 * them, initialises the application, and runs a new instance built with -1. After closing `main`,
 * it calls `gen_parse_parameters` to write the matching `parseParameters` method. When a stub rule
 * marks an applet, it also writes `init()`, an empty constructor and an applet `parseParameters`.
 * `gen_ref_classes` separately writes `refClasses()`.
 */
#include "logic/javaui/main_method.h"

#include <string>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/java/class_frame.h"
#include "logic/core/java_naming.h"
#include "logic/program/expressions.h"
#include "logic/program/program_calls.h"
#include "logic/program/program_frame.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commands.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/program_start.h"

namespace qn::logic {

using engine::Term;

namespace {

// An applet is recognised by a `rule_i` fact whose first argument is 0 and whose second is a
// `stub/1` term.
bool has_stub_rule(const Run& run) {
  return run.facts().exists(fact("rule_i", {num(0), fact("stub", {var()})}));
}

bool main_program(Run& run) { return is_main_object(run) || pgmtype_main(run); }

// The parameters as input-output values, the way the main method declares
// them.
std::vector<Term> as_inout(const std::vector<Term>& parms) {
  std::vector<Term> out;
  for (const Term& p : parms) {
    auto rp = routine_parms(p);
    // A parameter that `routine_parms` recognises becomes the list [Name, u]; any other term
    // passes through unchanged.
    out.push_back(rp ? Term::list({rp->name, atom("u")}) : p);
  }
  return out;
}

std::string names_of(const std::vector<ParmEntry>& entries) {
  std::string out;
  // Names a and b give "a, b"; no entries give "".
  for (const ParmEntry& e : entries) out += (out.empty() ? "" : ", ") + e.java_name;
  return out;
}

}  // namespace

bool gen_main_method(Run& run, std::string_view cls, const std::vector<Term>& parms) {
  const bool applet = has_stub_rule(run);
  // Writing nothing counts as success here: an HTTP main program, or a program that is neither
  // main nor applet, returns true.
  if (http_main_pgm(run) || !(main_program(run) || applet)) return true;
  auto entries = parm_list(run, as_inout(parms));
  if (!entries) return false;
  const std::string names = names_of(*entries);
  const std::string location = "Application.setCurrentLocation(" +
                               java_quoted(class_location(run)) + ");";
  // These keys fill the $cls$, $names$ and $location$ placeholders of the templates emitted below.
  Out out(run, {{"cls", std::string(cls)}, {"names", names}, {"location", location}});
  out.pieces({"public static void main(String args[])"}).open("{");
  out.pieces({location});
  // Failures are collected in ok rather than returned at once, so the rest of the method is still
  // written.
  bool ok = declare_parms(run, *entries);
  // With no parameters the call passes only args.
  out.pieces({names.empty() ? "parseParameters(args);" : "parseParameters(args, " + names + ");"});
  ok = emit_application_init(run) && ok;
  out.emit(R"(
    $cls$ pgm = new $cls$ (-1);
    Application.realMainProgram = pgm;
    pgm.execute($names$);
  )");
  out.close("}").pieces({""});
  // Because of short-circuiting, `parseParameters` is not generated once an earlier step has
  // failed.
  ok = ok && gen_parse_parameters(run, parms);
  if (applet) {
    out.pieces({"public void init()"}).open("{");
    out.emit(R"(
      Application.mainApplet = this;
      $location$
      Application.init(QNcfg.class);
      remoteHandle = -1;
    )");
    ok = declare_parms(run, *entries) && ok;
    // The applet version takes no args array; its holders read their values through getParameter.
    out.pieces({"parseParameters(" + names + ");"});
    out.pieces({"execute(" + names + ");"});
    out.close("}").pieces({""});
    out.pieces({"public " + std::string(cls) + "()"}).open("{").close("}").pieces({""});
    ok = ok && gen_parse_parameters(run, parms, true);
  }
  return out.ok() && ok;
}

bool gen_parse_parameters(Run& run, const std::vector<Term>& parms, bool applet) {
  auto entries = parm_list(run, as_inout(parms));
  if (!entries) return false;
  std::vector<std::string> decls;
  for (const ParmEntry& e : *entries) decls.push_back(e.java_type + " " + e.java_name + e.dims);
  const std::string header =
      applet ? "private void parseParameters(" : "private static void parseParameters(String args[]";
  std::string line = header;
  for (size_t i = 0; i < decls.size(); ++i) {
    // The applet header has no args parameter, so its first declaration gets no leading comma: a
    // single "String p" gives "private void parseParameters(String p)".
    line += (i == 0 && applet ? "" : ", ") + decls[i];
  }
  Out out(run);
  out.pieces({line + ")"}).open("{");
  // An array argument has no holder to take its text: it keeps its
  // initial value.
  std::vector<std::string> sets;
  for (size_t i = 0; i < entries->size(); ++i) {
    const ParmEntry& e = (*entries)[i];
    if (e.dim_count > 0) continue;
    // i counts every entry, including skipped arrays, so the third entry always reads args[2] or
    // "P2".
    const std::string from = applet ? "getParameter(\"P" + std::to_string(i) + "\")"
                                    : "args[" + std::to_string(i) + "]";
    sets.push_back(e.java_name + ".setValue( " + from + ");");
  }
  // A missing command-line argument throws, so this holder and every later one keep their initial
  // values. The applet path needs no guard.
  if (!applet && !sets.empty()) {
    out.open("try {");
    for (const std::string& s : sets) out.pieces({s});
    out.close("} catch (ArrayIndexOutOfBoundsException e){}");
  } else {
    for (const std::string& s : sets) out.pieces({s});
  }
  out.close("}").pieces({""});
  return out.ok();
}

bool gen_ref_classes(Run& run) {
  // A program that is not main gets no refClasses method, and this is not a failure.
  if (!main_program(run)) return true;
  Out out(run);
  out.pieces({"public static Object refClasses()"}).open("{");
  if (spec_kind_in(run, {"trn", "scr"})) {
    auto spec = spec_list(run);
    const auto items = spec ? spec->list_items() : std::vector<Term>{};
    // The fourth item of the spec list names the program to instantiate; a shorter list writes no
    // instance.
    if (items.size() >= 4) {
      out.pieces({"new " + kind_pgm_name(run, text_of(items[3])) + "(0);"});
    }
  }
  out.pieces({"return new QNcfg();"}).close("}").pieces({""});
  return out.ok();
}

}  // namespace qn::logic
