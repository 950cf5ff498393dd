/*
 * Writes the Java for calling a program remotely through a packed byte array. gen_remote_proc_stub
 * writes the callee's execute(byte[]) entry, which unpacks each in-out parameter, runs the
 * program's calls and packs the values back; gen_remote_call_holders and gen_remote_call_vars
 * write the caller's side, which packs its values, calls execute on the procedure that
 * remote_supplier_expr finds and reads the results back. Both sides write and read the parameters
 * in the same order with the same serialisation types, so each write meets its matching read. The
 * REMOTE_CALLS option, NEVER when unset, picks the protocol.
 */
#include "logic/java/remote_calls.h"

#include <vector>

#include "logic/core/attributes.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/java/variables.h"
#include "logic/program/program_calls.h"
#include "logic/program/program_frame.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commands.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/program_start.h"
#include "logic/toolbox/pending.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

std::string protocol_option(Run& run) {
  // The option is upper-cased, so it matches whatever its case; a missing or empty one counts as
  // NEVER.
  auto v = pgm_prop_value(run, "REMOTE_CALLS");
  return v && !v->empty() ? platform::upper_1252(*v) : "NEVER";
}

bool proc_or_rpt(const Run& run) { return spec_kind_in(run, {"proc", "rpt"}); }

bool has_stub_rule(const Run& run) {
  return run.facts().exists(fact("rule_i", {num(0), fact("stub", {var()})}));
}

// A length or decimals that is not an integer counts as 0.
int64_t int_of(const Term& t) { return t.is_int() ? t.as_int() : 0; }

std::string package_prefix(Run& run) {
  auto p = pgm_prop_value(run, "PACKAGE");
  // With PACKAGE com.demo.app a program Calc is looked up as com.demo.app.Calc; with no package,
  // as Calc alone.
  return p && !p->empty() ? *p + "." : "";
}

// One parameter as the packer sees it: an array passes its variable, any
// other value its holder aP<n>.
struct PackedParm {
  std::string var;
  std::string type;  // serialisation type
  int dims = 0;
};

std::optional<std::vector<PackedParm>> packed_parms(Run& run) {
  auto entries = parm_list(run, inout_parms(run));
  if (!entries) return std::nullopt;
  std::vector<PackedParm> out;
  for (const ParmEntry& e : *entries) {
    if (!e.type_desc) continue;  // an object parameter is not packed
    // The description's first three items are the type, length and decimals that give the
    // serialisation type.
    const auto d = e.type_desc->list_items();
    out.push_back({e.java_name, get_serialization_type(d[0], int_of(d[1]), int_of(d[2])),
                   e.dim_count});
  }
  return out;
}

std::string array_read(const PackedParm& p) {
  // For a serialisation type T, dims 2 reads with qnp_i.readTArray2(); and any other array count
  // with qnp_i.readTArray();.
  return "qnp_i.read" + p.type + (p.dims == 2 ? "Array2" : "Array") + "();";
}

}  // namespace

bool remote_calls_protocol(Run& run) { return protocol_option(run) != "NEVER"; }

bool remote_calls_protocol(Run& run, std::string_view protocol) {
  // Each short protocol name matches one option value; an unknown name never counts as on.
  static const std::pair<const char*, const char*> names[] = {
      {"rmi", "SUN_RMI"}, {"dcom", "DCOM"}, {"voyager", "VOYAGER"}, {"corba", "CORBA"}};
  for (const auto& [p, option] : names) {
    if (protocol == p) return protocol_option(run) == option;
  }
  return false;
}

std::string get_serialization_type(const Term& type, int64_t length, int64_t decimals) {
  return capitalize(java_type_name(type, length, decimals));
}

std::string get_serialization_type_trim(const Term& type, int64_t length, int64_t decimals) {
  const std::string t = get_serialization_type(type, length, decimals);
  // Only a char type gets the Trim reader, its name with Trim appended.
  return type == "char" ? t + "Trim" : t;
}

std::optional<std::string> remote_supplier_expr(Run& run, std::string_view kind,
                                                std::string_view name, std::string_view location) {
  const std::string ctx = context_args();
  const std::string n(name);
  // A proc finds its server through location, written as given, so the caller passes a Java
  // expression; a trn always uses the data host.
  if (kind == "proc") {
    return "Application.getRemoteProcedure(" + ctx + ", " + java_quoted(package_prefix(run) + n) +
           ", " + std::string(location) + ")";
  }
  if (kind == "trn") {
    return "Application.getRemoteProcedure(" + ctx + ", " + java_quoted(package_prefix(run) + n) +
           ", Application.getQNDBHost(" + ctx + "))";
  }
  static const std::pair<const char*, const char*> suppliers[] = {
      {"fwdsup", "getRemoteForwardSupplier"},
      {"updsup", "getRemoteUpdateSupplier"},
      {"sup", "getRemoteSupplier"}};
  // The suppliers come from the application server on the data host, by name and remoteHandle; any
  // other kind gives nullopt.
  for (const auto& [k, getter] : suppliers) {
    if (kind == k) {
      return "Application.getApplicationServer(Application.getQNDBHost(" + ctx + "))." + getter +
             "(\"" + n + "\", remoteHandle)";
    }
  }
  return std::nullopt;
}

std::string remote_db_condition() { return "Application.isRemoteQNDB(" + context_args() + ")"; }

bool remote_entry_needed(Run& run) {
  // A stub never gets the entry; a proc or rpt gets it with remote calls on when it is the main
  // object or of main type, and any object gets it when auto_remote_proc holds.
  if (has_stub_rule(run)) return false;
  if (proc_or_rpt(run) && remote_calls_protocol(run) && (is_main_object(run) || pgmtype_main(run)))
    return true;
  return auto_remote_proc(run);
}

bool remote_call_form(Run& run) {
  // Unlike remote_entry_needed, a stub rule here qualifies a proc or rpt instead of ruling it out.
  return (proc_or_rpt(run) && remote_calls_protocol(run) &&
          (has_stub_rule(run) || is_main_object(run) || pgmtype_main(run))) ||
         auto_remote_proc(run);
}

bool gen_remote_proc_stub(Run& run) {
  // Without the entry nothing is written and the step succeeds.
  if (!remote_entry_needed(run)) return true;
  auto parms = packed_parms(run);
  auto entries = parm_list(run, inout_parms(run));
  if (!parms || !entries) return false;
  Out out(run);
  out.pieces({"public byte[] execute(byte[] parms)"}).open("{");
  out.pieces({"QNParameterPacker qnp_o = new QNParameterPacker();"});
  out.pieces({"try "}).open("{");
  out.pieces({"QNParameterUnpacker qnp_i = new QNParameterUnpacker(parms);"});
  for (size_t i = 0; i < parms->size(); ++i) {
    const PackedParm& p = (*parms)[i];
    // An array is read straight into its variable; a single value gets a new holder of its Java
    // type built from the value read.
    if (p.dims > 0) {
      out.pieces({p.var, "=", array_read(p)});
    } else {
      const std::string& holder = (*entries)[i].java_type;
      out.pieces({holder, p.var, "= new", holder, "(", "qnp_i.read" + p.type, "());"});
    }
  }
  out.pieces({""});
  declare_var(run, atom("isRemote"), Term::list({atom("boolean"), num(1), num(0), num(1)}), "s",
              Term::list({}));
  out.pieces({"isRemote = true;"});
  // The calls' result is kept apart from the writer's, so the closing catch and return are still
  // written when they fail.
  bool ok = gen_execute_int_calls(run);
  out.pieces({""});
  // Values go back in the order they were read: an array whole, a holder by getValue().
  for (const PackedParm& p : *parms) {
    out.pieces({"qnp_o.write" + p.type + "(" + p.var + (p.dims > 0 ? ");" : ".getValue());")});
  }
  out.close("}").pieces({"catch (Throwable e)"}).open("{");
  out.pieces({"PrivateUtilities.throwRemoteException(e);"}).close("}");
  out.pieces({"return qnp_o.toByteArray();"}).close("}").pieces({""});
  return out.ok() && ok;
}

bool gen_remote_call_holders(Run& run, std::string_view location) {
  auto parms = packed_parms(run);
  if (!parms) return false;
  std::string program;
  if (auto c = run.facts().first(fact("current_pgm_i", {var()}))) program = text_of(c->arg(1));
  // The program name comes from current_pgm_i, empty when there is none, and the location is
  // quoted into a literal; kind proc always yields an expression, so *expr is set.
  auto expr = remote_supplier_expr(run, "proc", program, java_quoted(location));
  Out out(run);
  out.pieces({"QNParameterPacker qnp_o = new QNParameterPacker();"});
  for (const PackedParm& p : *parms) {
    out.pieces({"qnp_o.write" + p.type + "(" + p.var + (p.dims > 0 ? ");" : ".getValue());")});
  }
  out.pieces({""});
  out.pieces({"QNParameterUnpacker qnp_i = new QNParameterUnpacker(", *expr + ".execute(",
              "qnp_o.toByteArray()));"});
  out.pieces({""});
  for (const PackedParm& p : *parms) {
    if (p.dims > 0) {
      // The values go into the caller's own array: the parameter holds the
      // caller's reference, and a new array put in its place would never
      // reach the caller.
      std::string read = array_read(p);
      // Dropping the semicolon lets the read be arraycopy's source, e.g.
      // System.arraycopy(qnp_i.readTArray(), 0, v, 0, v.length);.
      read.pop_back();
      out.pieces({"System.arraycopy(" + read + ", 0,", p.var + ", 0,", p.var + ".length);"});
    } else {
      // setValue fills the caller's own holder, so the result reaches the caller.
      out.pieces({p.var + ".setValue(", "qnp_i.read" + p.type + "()", ");"});
    }
  }
  return out.ok();
}

bool gen_remote_call_vars(Run& run, std::string_view program, std::string_view location,
                          const std::vector<RemoteArg>& args) {
  // Here location goes in as given, and each argument's aux names a field that is packed through
  // this. and assigned back.
  auto expr = remote_supplier_expr(run, "proc", program, location);
  Out out(run);
  std::vector<std::string> types;
  // The types are worked out first, so a description with fewer than three items fails before any
  // line is written.
  for (const RemoteArg& a : args) {
    const auto d = a.type_desc.list_items();
    if (d.size() < 3) return false;
    types.push_back(get_serialization_type(d[0], int_of(d[1]), int_of(d[2])));
  }
  out.pieces({"QNParameterPacker qnp_o = new QNParameterPacker();"});
  for (size_t i = 0; i < args.size(); ++i) {
    out.pieces({"qnp_o.write" + types[i] + "( this." + args[i].aux + ");"});
  }
  out.pieces({""});
  out.pieces({"QNParameterUnpacker qnp_i = new QNParameterUnpacker(", *expr + ".execute(",
              "qnp_o.toByteArray()));"});
  out.pieces({""});
  for (size_t i = 0; i < args.size(); ++i) {
    out.pieces({args[i].aux, "=", "qnp_i.read" + types[i], "();"});
  }
  return out.ok();
}

}  // namespace qn::logic
