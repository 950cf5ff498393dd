#include "logic/sql/error_context.h"

#include <map>
#include <set>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_naming.h"
#include "logic/java/class_frame.h"
#include "logic/java/variables.h"
#include "logic/navigation/old_values.h"
#include "logic/toolbox/declarations.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

std::string unquoted(std::string text) {
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
      text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

// The handler's routine name: the U-numbered subroutine of Name. Both the
// named handler and the default one take suffix 2, so a handler named in a
// command and as the default gets one routine.
std::string routine_of(Run& run, const std::string& name) {
  return u_proc_name(run, atom(name), "2");
}

bool declare_handler_var(Run& run) {
  return declare_var(run, atom("QNCSERH"), Term::list({atom("char"), num(30), num(0), num(0)}), "s",
                     Term::list({}));
}

}  // namespace

// Both answers are asked before every statement: the fact base keeps each
// until its facts change, so a program of many lines reads them once.
std::optional<std::string> default_errh(Run& run) {
  // rule_i(_, rule([a(30, [Name])], _, _, _))
  return *run.facts().derived<std::optional<std::string>>(
      "rule_i", 2, "default_errh", [](const std::vector<Term>& rules) -> std::optional<std::string> {
        for (const Term& f : rules) {
          const Term& r = f.arg(2);
          if (!r.is_compound() || r.functor().name() != "rule" || r.args().size() != 4) continue;
          const auto acts = r.arg(1).list_items();
          if (acts.size() != 1) continue;
          const Term& a = acts[0];
          if (!a.is_compound() || a.functor().name() != "a" || a.args().size() != 2 ||
              !(a.arg(1).is_int()) || a.arg(1).as_int() != 30) {
            continue;
          }
          const auto names = a.arg(2).list_items();
          if (names.size() != 1) continue;
          const std::string name = text_of(names[0]);
          if (name.empty()) continue;
          return platform::upper_1252(name);
        }
        return std::nullopt;
      });
}

bool has_error_handler(Run& run) { return default_errh(run).has_value() || has_errh_cmd(run); }

bool has_errh_cmd(Run& run) {
  return *run.facts().derived<bool>("b_line_i", 6, "has_errh_cmd", [](const std::vector<Term>& lines) {
    for (const Term& f : lines) {
      if (!(f.arg(4) == "cmd") || !f.arg(6).is_cons()) continue;
      const Term& first = f.arg(6).head();
      if (first.is_compound() && first.args().size() >= 2 && first.arg(2).is_int() &&
          first.arg(2).as_int() == kErrhCmd) {
        return true;
      }
    }
    return false;
  });
}

bool set_oper_ctx(Run& run, const Term& operation) {
  if (!has_error_handler(run)) return true;
  record_var_decl(run, atom("Qnoper"), atom("Qn_ope"), "s");
  return gen_set_oper(run, operation);
}

bool set_errtbl_ctx(Run& run, const Term& tables) {
  if (!has_error_handler(run)) return true;
  const auto list = tables.list_items();
  if (list.empty()) return true;
  // A table entry may carry its cardinality: [Table, many].
  const Term table = list[0].is_cons() ? list[0].head() : list[0];
  const auto model = run.facts().first(fact("model_num_i", {var()}));
  const auto name =
      tbl_short_name(run, table, model && model->arg(1).is_int() ? model->arg(1).as_int() : 0);
  if (!name) return true;
  record_var_decl(run, atom("Qnerrtbl"), atom("Qn_etb"), "s");
  return gen_set_errtbl(run, str(*name));
}

std::string errh_cmd_name(const Term& tokens) {
  const auto t = tokens.list_items();
  if (t.size() < 2 || !t[1].is_compound() || t[1].args().size() < 2) return "";
  if (!t[1].arg(2).is_int() || t[1].arg(2).as_int() != kTokConstant) return "";
  return unquoted(text_of(t[1].arg(1)));
}

std::string errh_routine_name(Run& run, const std::string& name) { return routine_of(run, name); }

bool gen_errh_methods(Run& run) {
  if (!has_error_handler(run)) return true;
  // The handlers: the default one, then those the commands name.
  std::vector<std::string> handlers;
  if (auto d = default_errh(run)) handlers.push_back(*d);
  // The subroutines of the program by their upper-cased names, with the
  // token that names each (its method is named from it, as its header is).
  std::map<std::string, Term> subs;
  for (const Term& f : run.facts().clauses("b_line_i", 6)) {
    if (!(f.arg(4) == "cmd")) continue;
    const auto tokens = f.arg(6).list_items();
    if (tokens.empty() || !tokens[0].is_compound() || tokens[0].args().size() < 2 ||
        !tokens[0].arg(2).is_int()) {
      continue;
    }
    const int64_t code = tokens[0].arg(2).as_int();
    if (code == kErrhCmd) {
      if (std::string n = errh_cmd_name(f.arg(6)); !n.empty())
        handlers.push_back(platform::upper_1252(n));
    } else if (code == kSubStartCmd && tokens.size() >= 2 && tokens[1].is_compound() &&
               tokens[1].args().size() >= 1) {
      subs.emplace(platform::upper_1252(unquoted(text_of(tokens[1].arg(1)))), tokens[1].arg(1));
    }
  }
  Out out(run);
  std::set<std::string> written;
  for (const std::string& h : handlers) {
    const auto sub = subs.find(h);
    if (sub == subs.end()) continue;
    const std::string routine = routine_of(run, h);
    if (!written.insert(routine).second) continue;
    const std::string method = proc_id_name(run, sub->second);
    out.pieces({"protected void " + routine + "( )"}).open("{");
    // A report's subroutine may end the run: the runtime's call is no place for it.
    if (has_print_lines(run)) {
      out.open("try {").pieces({method + "();"}).close("}");
      out.pieces({"catch ( ProcessInterruptedException e )"}).open("{").close("}");
    } else {
      out.pieces({method + "();"});
    }
    out.close("}").pieces({""});
  }
  return out.ok();
}

bool errh_routine(Run& run, const Term&, const Term& name_term) {
  const std::string name = text_of(name_term);
  if (!declare_handler_var(run)) return false;
  Out out(run);
  if (!name.empty()) {
    out.pieces({"// Set error handler to", name});
    out.pieces({"QNCSERH = " + java_quoted(routine_of(run, name)) + ";"});
  } else {
    const auto def = default_errh(run);
    const std::string routine = def ? routine_of(run, *def) : "";
    out.pieces({"QNCSERH = " + java_quoted(routine) + ";", "// Reset error handler"});
  }
  return out.ok();
}

}  // namespace qn::logic
