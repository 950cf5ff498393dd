/*
 * Writes a generated program's entry points: its constructors, the public execute method that
 * takes value holders, and the opening of the private execute_int that unwraps them into fields.
 * The holder names aP<n> must match in three places. parm_list numbers them in the signatures with
 * counter 2, gen_parm_fields restarts the same counter, and execute_int_args numbers the call
 * arguments with counter 0. All three skip arrays, so the names line up. The parameter list comes
 * from parm_names_i, and gen_parm_fields records each holder in obj_parm_byref_i. gen_execute_int
 * writes execute before opening execute_int and leaves execute_int open for its caller.
 */
#include "logic/program/program_calls.h"

#include "logic/core/attributes.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/java/class_frame.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/java/variables.h"
#include "logic/program/expressions.h"
#include "logic/program/program_frame.h"
#include "logic/java/remote_calls.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commands.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/program_start.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/pending.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Shared with parm_list in program_frame, which numbers the holders in the signature; restarting
// it here reproduces the same aP numbers.
constexpr int kHolderCounter = 2;
// Used only for the argument list execute passes on to execute_int.
constexpr int kCallHolderCounter = 0;

// Accepts a bare name or [Name, Mode]; the name matches "line" in any letter case.
bool is_line_parm(const Term& p) {
  auto rp = routine_parms(p);
  return rp && (rp->name.is_atom() || rp->name.is_string()) &&
         platform::lower_1252(rp->name.text()) == "line";
}

// Only a stub rule stored at rule index 0 counts.
bool has_stub_rule(const Run& run) {
  return run.facts().exists(fact("rule_i", {num(0), fact("stub", {var()})}));
}

std::string object_kind(const Run& run) {
  auto k = spec_kind(run);
  return k ? text_of(*k) : "";
}

}  // namespace

// No LOCATION property gives an empty location.
std::string pgm_location(Run& run) {
  auto v = pgm_prop_value(run, "LOCATION");
  return v ? platform::lower_1252(*v) : "";
}

std::string class_location(Run& run) {
  // A pgm_main_i entry matches when its first argument equals the stub's argument and its third
  // equals the program's name, compared upper-cased; the first match with at least six info items
  // decides.
  if (auto stub = run.facts().first(fact("rule_i", {num(0), fact("stub", {var()})}))) {
    auto pgm = run.facts().first(fact("pgm_id", {var()}));
    const auto id = pgm ? pgm->arg(1).list_items() : std::vector<Term>{};
    if (id.size() >= 3) {
      const std::string upper = platform::upper_1252(text_of(id[2]));
      for (const Term& f : run.facts().clauses("pgm_main_i", 4)) {
        if (text_of(f.arg(1)) != text_of(stub->arg(2).arg(1)) ||
            platform::upper_1252(text_of(f.arg(3))) != upper) {
          continue;
        }
        const auto info = f.arg(4).list_items();
        if (info.size() >= 6) return platform::lower_1252(text_of(info[5]));
      }
    }
  }
  return pgm_location(run);
}

// The report handler object goes just before the Line parameter, so both appear in the signature
// and are passed together.
std::vector<Term> execute_parms(const Run& run) {
  std::vector<Term> out;
  for (const Term& p : inout_parms(run)) {
    if (is_line_parm(p)) {
      out.push_back(Term::list({fact("obj", {str("IReportHandler")}), str("reportHandler")}));
    }
    out.push_back(p);
  }
  return out;
}

bool gen_constructor(Run& run, std::string_view cls) {
  const std::string kind = object_kind(run);
  const std::string model_context = std::string(cls) + ".class";
  Out out(run);
  // An HTTP main program gets a no-argument constructor and a handle-only one, with no location
  // and no context overload.
  if (http_main_pgm(run)) {
    out.pieces({"public " + std::string(cls) + "()"}).open("{");
    out.pieces({"super();"}).close("}").pieces({""});
    out.pieces({"public " + std::string(cls) + "(int remoteHandle)"}).open("{");
    out.pieces({"super(remoteHandle, new ModelContext(", model_context, "));"});
    out.close("}").pieces({""});
    return out.ok();
  }
  // web and scr objects call super without the location argument.
  const bool plain = kind == "web" || kind == "scr";
  // The location is written as a quoted Java string literal.
  const std::string location = java_quoted(class_location(run));
  out.pieces({"public " + std::string(cls) + "(int remoteHandle)"}).open("{");
  if (plain) {
    out.pieces({"super(remoteHandle, new ModelContext(", model_context, "));"});
  } else {
    out.pieces({"super(remoteHandle, new ModelContext(", model_context, "),", location, ");"});
  }
  out.close("}").pieces({""});
  out.pieces({"public " + std::string(cls) + "(int remoteHandle, ModelContext context)"}).open("{");
  if (plain) {
    out.pieces({"super(remoteHandle, context);"});
  } else {
    out.pieces({"super(remoteHandle, context,", location, ");"});
  }
  out.close("}").pieces({""});
  return out.ok();
}

std::string execute_int_args(Run& run) {
  // Restarted per call, so parameters A, Line, B give "aP0, reportHandler, aP1, aP2".
  run.engine().ctr_set(kCallHolderCounter, 0);
  std::string args;
  for (const Term& p : inout_parms(run)) {
    std::string arg;
    auto rp = routine_parms(p);
    // An array passes its auxiliary name and uses up no holder number, as in parm_list.
    if (rp && var_dim(run, rp->name)) {
      arg = parm_aux_name(run, rp->name);
    } else if (is_line_parm(p)) {
      arg = "reportHandler, aP" + std::to_string(run.engine().ctr_inc(kCallHolderCounter));
    } else {
      arg = "aP" + std::to_string(run.engine().ctr_inc(kCallHolderCounter));
    }
    args += (args.empty() ? "" : ", ") + arg;
  }
  return args;
}

bool gen_execute_int_calls(Run& run) {
  return Out(run).pieces({"execute_int(" + execute_int_args(run) + ");"}).ok();
}

bool gen_execute_method(Run& run) {
  auto entries = parm_list(run, execute_parms(run));
  if (!entries) return false;
  Out header(run);
  // The signature is built from execute_parms, so a Line parameter brings its reportHandler with
  // it.
  if (!format_parm_list(header, "public void execute(", {")"}, *entries) || !header.open("{").ok())
    return false;
  bool ok = true;
  // For an HTTP main program the method is only opened and closed.
  if (!http_main_pgm(run)) {
    // In remote call form, a remote invocation sets up the holders and exits the application;
    // otherwise execute_int runs with the holders.
    if (remote_call_form(run)) {
      Out out(run);
      out.pieces({"if (isRemoteProcedure())"}).open("{");
      // ok is combined after each step, so the rest of the method is still written after a
      // failure.
      ok = gen_remote_call_holders(run, class_location(run)) && ok;
      out.pieces({"exitApplication();"}).close("}").pieces({"else"}).open("{");
      ok = gen_execute_int_calls(run) && ok;
      ok = out.close("}").ok() && ok;
    } else {
      ok = gen_execute_int_calls(run);
    }
  }
  return emit_method_end(run) && ok;
}

bool gen_parm_fields(Run& run) {
  if (is_own_stub_entry(run)) return true;
  // Restarted so the holder numbers match those parm_list gave the execute_int signature.
  run.engine().ctr_set(kHolderCounter, 0);
  auto names = run.facts().first(fact("parm_names_i", {var()}));
  if (!names) return true;
  const Term model = get_model_num(run).value_or(num(0));
  Out out(run);
  for (const Term& e : names->arg(1).list_items()) {
    const auto pair = e.list_items();
    if (pair.size() < 2) continue;
    const Term& name = pair[0];
    const std::string aux = text_of(pair[1]);
    auto at = get_attri_type(run, model, name);
    // A parameter whose length or decimals are not integers fails the whole method.
    if (!at || !at->length.is_int() || !at->decimals.is_int()) return false;
    const Term desc = Term::list({at->type, at->length, at->decimals, num(1)});
    // An array field takes the reference received under the same auxiliary name.
    if (var_dim(run, name)) {
      declare_var_as(run, str(aux), name, desc, "s", Term::list({}));
      out.pieces({"this." + aux, "=", aux, ";"});
      continue;
    }
    auto holder = get_qnnum_obj(run, at->type, at->length.as_int(), at->decimals.as_int());
    if (!holder) return false;
    // Each scalar field gets its holder's unwrapped value; the holder is kept as a field and
    // recorded as by-reference so cleanup can write values back into it.
    const std::string h = "aP" + std::to_string(run.engine().ctr_inc(kHolderCounter));
    out.pieces({"this." + aux + " = " + h + ".getValue();"});
    run.facts().assertz(fact("obj_parm_byref_i", {str(h)}));
    declare_var_as(run, str(aux), name, desc, "s", Term::list({}));
    declare_var(run, str(h), Term::list({fact("obj", {str(*holder)}), num(0), num(0), num(1)}), "s",
                Term::list({}));
    out.pieces({"this." + h, "=", h, ";"});
  }
  return out.ok();
}

bool reread_parm_fields(Run& run) {
  if (is_own_stub_entry(run)) return true;
  auto names = run.facts().first(fact("parm_names_i", {var()}));
  if (!names) return true;
  Out out(run);
  // Arrays are skipped, so this local count gives each field the same holder number
  // gen_parm_fields gave it.
  int64_t holder = 0;  // numbered as gen_parm_fields/0 numbers them
  for (const Term& e : names->arg(1).list_items()) {
    const auto pair = e.list_items();
    if (pair.size() < 2 || var_dim(run, pair[0])) continue;
    out.pieces({"this." + text_of(pair[1]) + " = aP" + std::to_string(holder++) + ".getValue();"});
  }
  return out.ok();
}

bool gen_execute_int(Run& run, std::string_view) {
  const std::string kind = object_kind(run);
  if (http_main_pgm(run)) {
    Out out(run);
    // An HTTP main program gets an empty execute and an execute_int with no parameters that starts
    // by calling the parameter initialiser.
    out.pieces({"public void execute( )"}).open("{").close("}").pieces({""});
    out.pieces({"private void execute_int( )"}).open("{");
    return out.ok() && gen_initpars_call(run);
  }
  // execute is written first; its parm_list run restarts the holder counter, so the execute_int
  // signature below numbers holders from aP0 again.
  if (!gen_execute_method(run)) return false;
  auto entries = parm_list(run, execute_parms(run));
  if (!entries) return false;
  Out header(run);
  if (!format_parm_list(header, "private void execute_int(", {")"}, *entries) ||
      !header.open("{").ok() || !gen_parm_fields(run)) {
    return false;
  }
  Out out(run);
  // proc and rpt objects set up their variables and formulas at the start of execute_int.
  if (kind == "proc" || kind == "rpt") out.pieces({"initialize();"});
  if (uses_ask(run)) {
    // Set by initialize() from the ask dialog.
    declare_var(run, atom("askCanceled"), Term::list({atom("boolean"), num(1), num(0), num(1)}),
                "s", Term::list({}));
    // The program ends at once when the user cancelled the ask dialog.
    out.pieces({"if (askCanceled) return;"});
  }
  // Only a main procedure without a stub rule, and only under the remote-calls protocol, sets the
  // application's current location.
  if (kind == "proc" && (is_main_object(run) || pgmtype_main(run)) && !has_stub_rule(run) &&
      remote_calls_protocol(run)) {
    out.pieces({"Application.setCurrentLocation(", java_quoted(class_location(run)), ");"});
  }
  // The Start event runs once the variables are initialised, so that its
  // assignments stand; nothing else calls a procedure's Start.
  if ((kind == "proc" || kind == "rpt") && defines_qn_event(run, "Start")) {
    out.pieces({"QNStart();"});
  }
  // The method is left open; its body and closing brace come from the caller.
  return out.ok();
}

}  // namespace qn::logic
