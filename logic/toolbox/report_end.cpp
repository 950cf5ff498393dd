/*
 * Writes the end of a generated Java program's main routine and the printer and cursor code around
 * it. gen_printer_cmd turns printer commands into Java calls, and the init commands also declare
 * the printer variables and open a try block with a guard. sub_cursors_try and sub_cursors_finally
 * put a try and finally around a navigating subroutine of a printing procedure; the read cursors
 * open before it are noted in sub_cursors_i/1, so only the cursors added inside are closed.
 * gen_pgm_end writes a printer and cursor close in a finally, then cleanup, the routine end and
 * the error handler methods, at most once per object (endpgm_i/0).
 */
#include "logic/toolbox/report_end.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/tokens.h"
#include "logic/core/utilities.h"
#include "logic/java/class_frame.h"
#include "logic/core/java_naming.h"
#include "logic/java/variables.h"
#include "logic/navigation/commands.h"
#include "logic/sql/debug_output.h"
#include "logic/sql/error_context.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/pending.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Example: {"a", "b"} gives "a, b", and an empty list gives "".
std::string joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& a : args) out += (out.empty() ? "" : ", ") + a;
  return out;
}

}  // namespace

// Compares names ignoring case, after stripping the ampersand from the stored name only. An entry
// of parm_names_i/1 or of the program parameters may be a name or a list headed by the name.
bool is_parameter(Run& run, std::string_view name) {
  auto same = [&](const Term& t) {
    return (t.is_atom() || t.is_string()) &&
           platform::lower_1252(strip_ampersand(t.text())) == platform::lower_1252(name);
  };
  if (auto names = run.facts().first(fact("parm_names_i", {var()}))) {
    for (const Term& e : names->arg(1).list_items()) {
      if (same(e.is_list() && !e.list_items().empty() ? e.list_items()[0] : e)) return true;
    }
  }
  for (const Term& p : get_pgm_parms(run).list_items()) {
    // A name, or [Name, Mode | _].
    if (same(p.is_cons() && !p.list_items().empty() ? p.list_items()[0] : p)) return true;
  }
  return false;
}

namespace {

// Declares one printer variable with the given type and length in the "h" section.
void declare_printer_var(Run& run, const char* name, const char* type, int64_t length) {
  declare_var(run, atom(name), Term::list({atom(type), num(length), num(0), num(1)}), "h",
              Term::list({}));
}

}  // namespace

bool gen_printer_cmd(Run& run, std::string_view command, const std::vector<std::string>& args) {
  Out out(run);
  // QnEndPrinter writes endPrinter(); by itself, without getPrinter().
  if (command == "QnEndPrinter") return out.pieces({"endPrinter();"}).ok();
  if (command == "QnPrintInit" || command == "QnPrintTextInit") {
    // The try opened here stays open for the program body.
    out.open("try {");
    declare_printer_var(run, "Qn_page", "int", 6);
    declare_printer_var(run, "Qn_out", "char", 3);
    declare_printer_var(run, "Qn_dev", "char", 1);
    declare_printer_var(run, "Qn_line", "int", 6);
    // A fixed OUTPUT value is written into Qn_out, unless it is ask in any case or the program has
    // an Output parameter.
    if (auto o =
            run.facts().first(fact("rule_i", {var(), fact("prop", {atom("OUTPUT"), var()})}))) {
      const std::string v = text_of(o->arg(2).arg(2));
      if (platform::lower_1252(v) != "ask" && !is_parameter(run, "Output")) {
        out.pieces({"Qn_out =", java_string_literal(v), ";"});
      }
    }
    // Example: QnPrintInit with {"a", "b"} writes if (!initPrinter(a, b)), followed by the
    // cleanup-and-return block.
    out.pieces({command == "QnPrintInit" ? "if (!initPrinter" : "if (!initTextPrinter", "(",
                joined(args), ")", ")"});
    out.emit(R"(
      {
         cleanup();
         return;
      }
    )");
    return out.ok();
  }
  // Any other command becomes a method call on the printer. Example: QnEndPage writes
  // getPrinter().QnEndPage();.
  return out.pieces({"getPrinter()." + std::string(command) + "(" + joined(args) + ")", ";"}).ok();
}

// The names of the embedded-SQL cursors whose entry has s or dyn as its third item, in database
// order.
std::vector<std::string> read_cursor_names(Run& run) {
  std::vector<std::string> cursors;
  for (const Term& c : run.facts().clauses("embsql_cursor_i", 2)) {
    const auto entry = c.arg(2).list_items();
    if (entry.size() > 2 && (entry[2] == "s" || entry[2] == "dyn")) cursors.push_back(text_of(c.arg(1)));
  }
  return cursors;
}

namespace {

// The subroutines (their lower-cased names) among whose lines a level of
// another table starts: read once per object, in one pass over its lines
// in their order.
bool sub_navigates(Run& run, const Term& name) {
  auto& facts = run.facts();
  // The flag fact means the lines are scanned only on the first call for an object, and every
  // later call just looks up sub_navigates_i/1.
  if (!facts.exists(atom("sub_navigates_read_i"))) {
    facts.assertz(atom("sub_navigates_read_i"));
    std::vector<Term> lines;
    for (const Term& b : facts.clauses("b_line_i", 6)) {
      if (b.arg(1).is_int()) lines.push_back(b);
    }
    std::sort(lines.begin(), lines.end(), [](const Term& a, const Term& b) {
      return a.arg(1).as_int() < b.arg(1).as_int();
    });
    std::optional<std::pair<std::string, Term>> in;  // the sub and its own level
    for (const Term& b : lines) {
      const int64_t code = b.arg(4) == "cmd" ? first_token_type(b.arg(6)) : -1;
      // The subroutine's name is the token after the command, lower-cased, and its level is the
      // line's second argument.
      if (code == kCmdSubStart) {
        const Term toks = drop_tok_positions(b.arg(6));
        const Term n = toks.tail().is_cons() ? toks.tail().head() : Term::nil();
        in.emplace(platform::lower_1252(n.is_compound() ? text_of(n.arg(1)) : text_of(n)), b.arg(2));
      } else if (code == kCmdSubEnd) {
        in.reset();
      } else if (in && !(b.arg(2) == in->second)) {
        const Term key = str(in->first);
        if (!facts.exists(fact("sub_navigates_i", {key}))) facts.assertz(fact("sub_navigates_i", {key}));
      }
    }
  }
  const std::string key = platform::lower_1252(name.is_compound() ? text_of(name.arg(1)) : text_of(name));
  return facts.exists(fact("sub_navigates_i", {str(key)}));
}

}  // namespace

// Writes nothing and succeeds unless the object has no event names, prints on a printer and the
// subroutine navigates. Otherwise it replaces any earlier snapshot of the open read cursors, then
// opens the try.
bool sub_cursors_try(Run& run, const Term& name) {
  auto& facts = run.facts();
  if (facts.count("event_name_i", 1) > 0 || !prints_on_printer(run) || !sub_navigates(run, name)) return true;
  std::vector<Term> before;
  for (const std::string& c : read_cursor_names(run)) before.push_back(str(c));
  facts.abolish("sub_cursors_i", 1);
  facts.assertz(fact("sub_cursors_i", {Term::list(before)}));
  return Out(run).open("try {").ok();
}

// Does nothing without a snapshot, and removing the snapshot pairs each finally with the latest
// try. Only cursors that are in the current list but missing from the snapshot are closed.
bool sub_cursors_finally(Run& run) {
  auto& facts = run.facts();
  auto open = facts.first(fact("sub_cursors_i", {var()}));
  if (!open) return true;
  facts.abolish("sub_cursors_i", 1);
  const auto before = open->arg(1).list_items();
  Out out(run);
  out.close("}").pieces({"finally"}).open("{");
  for (const std::string& c : read_cursor_names(run)) {
    if (std::find(before.begin(), before.end(), str(c)) == before.end()) out.pieces({c + ".close()", ";"});
  }
  out.close("}");
  return out.ok();
}

// endpgm_i/0 makes every later call succeed without writing anything. Each step is written as ok =
// step() && ok, so the step runs even after an earlier one failed.
bool gen_pgm_end(Run& run) {
  auto& facts = run.facts();
  if (facts.count("endpgm_i", 0) > 0) return true;
  Out out(run);
  bool ok = true;
  // Only a procedure's or report's class has a printer to end.
  if (facts.count("event_name_i", 1) == 0 && prints_on_printer(run)) {
    // With Line as a parameter, the printer is not this program's own, so the page, document and
    // printer are not ended here.
    const bool own_printer = !is_parameter(run, "Line");
    if (own_printer) {
      const bool no_last_footer = facts.exists(fact("rule_i", {var(), atom("nolastfooter")}));
      // The last page's footer is printed unless a nolastfooter rule exists.
      if (!no_last_footer) out.pieces({"testPage(0, true);"});
      ok = gen_printer_cmd(run, "QnEndPage", {}) && ok;
      ok = gen_printer_cmd(run, "QnEndDocument", {}) && ok;
    }
    // Closes the try opened by the printer init and ignores a ProcessInterruptedException.
    out.close("}").emit(R"(
      catch ( ProcessInterruptedException e )
      {
      }
    )");
    // A cancelled or failed run leaves the body anywhere: every read cursor
    // and the print job are closed on every way out (closing a cursor the
    // body has closed already does nothing).
    const std::vector<std::string> cursors = read_cursor_names(run);
    // The finally is written only when there is a cursor or a printer to close.
    if (own_printer || !cursors.empty()) {
      out.pieces({"finally"}).open("{");
      for (const std::string& c : cursors) out.pieces({c + ".close()", ";"});
      if (own_printer) ok = gen_printer_cmd(run, "QnEndPrinter", {}) && ok;
      out.close("}");
    }
  }
  out.pieces({"cleanup();"});
  // An empty parameter list writes no dump.
  if (auto names = facts.first(fact("parm_names_i", {var()})); names && !names->arg(1).is_nil()) {
    dbg_vars_dump(run, str("Param (output)"), names->arg(1));
  }
  ok = end_routine(run, "") && ok;
  // The routines the error handler's variable names follow the main routine.
  ok = gen_errh_methods(run) && ok;
  facts.assertz(atom("endpgm_i"));
  return ok && out.ok();
}

}  // namespace qn::logic
