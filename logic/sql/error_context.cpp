#include "logic/sql/error_context.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "logic/core/java_naming.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/java/class_frame.h"
#include "logic/java/variables.h"
#include "logic/navigation/old_values.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/pending.h"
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
  static const engine::PredKey kRules{engine::Atom("rule_i"), 2};
  static const engine::Atom kTag("default_errh");
  return *run.facts().derived<std::optional<std::string>>(
      kRules, kTag, [](const std::vector<Term>& rules) -> std::optional<std::string> {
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
  static const engine::PredKey kLines{engine::Atom("b_line_i"), 6};
  static const engine::Atom kTag("has_errh_cmd");
  return *run.facts().derived<bool>(kLines, kTag, [](const std::vector<Term>& lines) {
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

namespace {

// The command code of a line's tokens (its first token's type), -1 for none.
int64_t line_code(const std::vector<Term>& tokens) {
  if (tokens.empty() || !tokens[0].is_compound() || tokens[0].args().size() < 2 ||
      !tokens[0].arg(2).is_int()) {
    return -1;
  }
  return tokens[0].arg(2).as_int();
}

// The upper-cased name a subroutine's header or call line gives (its second
// token), "" when it names none.
std::string named_sub(const std::vector<Term>& tokens) {
  if (tokens.size() < 2 || !tokens[1].is_compound() || tokens[1].args().empty()) return "";
  return platform::upper_1252(unquoted(text_of(tokens[1].arg(1))));
}

// The handlers of the program: the default one, then those the commands
// name; and its subroutines by their upper-cased names, with the token that
// names each (its method is named from it, as its header is).
struct Handlers {
  std::vector<std::string> names;
  std::map<std::string, Term> subs;
};

Handlers program_handlers(Run& run) {
  Handlers h;
  if (auto d = default_errh(run)) h.names.push_back(*d);
  for (const Term& f : run.facts().clauses("b_line_i", 6)) {
    if (!(f.arg(4) == "cmd")) continue;
    const auto tokens = f.arg(6).list_items();
    const int64_t code = line_code(tokens);
    if (code == kErrhCmd) {
      if (std::string n = errh_cmd_name(f.arg(6)); !n.empty())
        h.names.push_back(platform::upper_1252(n));
    } else if (code == kSubStartCmd && !named_sub(tokens).empty()) {
      h.subs.emplace(named_sub(tokens), tokens[1].arg(1));
    }
  }
  return h;
}

}  // namespace

bool gen_errh_subroutines(Run& run, const Term& level) {
  if (!has_error_handler(run)) return true;
  // The level's command lines in order, and the lines each subroutine
  // spans (its header to its end line).
  std::vector<std::pair<int64_t, std::vector<Term>>> lines;
  for (const Term& f : run.facts().clauses("b_line_i", 6)) {
    if (f.arg(1).is_int() && f.arg(2) == level && f.arg(4) == "cmd")
      lines.emplace_back(f.arg(1).as_int(), f.arg(6).list_items());
  }
  std::sort(lines.begin(), lines.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::map<std::string, std::pair<size_t, size_t>> spans;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (line_code(lines[i].second) != kSubStartCmd) continue;
    size_t end = i + 1;
    while (end < lines.size() && line_code(lines[end].second) != kSubEndCmd) ++end;
    if (end < lines.size()) spans.emplace(named_sub(lines[i].second), std::make_pair(i, end));
  }
  // The handlers' subroutines and those they call, each once.
  std::set<std::string> chosen;
  std::vector<std::string> todo = program_handlers(run).names;
  while (!todo.empty()) {
    const std::string name = todo.back();
    todo.pop_back();
    const auto span = spans.find(name);
    if (span == spans.end() || !chosen.insert(name).second) continue;
    for (size_t i = span->second.first; i <= span->second.second; ++i) {
      if (line_code(lines[i].second) == kDoSubCmd) todo.push_back(named_sub(lines[i].second));
    }
  }
  std::set<int64_t> keep;
  for (const std::string& name : chosen) {
    const auto [first, last] = spans.at(name);
    for (size_t i = first; i <= last; ++i) keep.insert(lines[i].first);
  }
  if (keep.empty()) return true;
  bool ok = true;
  for (const Term& g : run.facts().clauses("b_group_i", 6)) {
    if (!(g.arg(1) == level)) continue;
    ok = gen_block_cmds(run, level, g.arg(2), g.arg(3), Term::nil(), Term::nil(), Term::nil(),
                        Term::nil(), [&](int64_t n) { return keep.count(n) > 0; }) &&
         ok;
  }
  return ok;
}

bool gen_errh_methods(Run& run) {
  if (!has_error_handler(run)) return true;
  const Handlers program = program_handlers(run);
  const std::map<std::string, Term>& subs = program.subs;
  Out out(run);
  std::set<std::string> written;
  for (const std::string& h : program.names) {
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
