/*
 * Works out which attribute a program hands back for each parameter when a subfile row is clicked,
 * and writes the code that does this. return_on_click_lines reads the Enter event's assignments,
 * matches them to the program's parameters in parameter order, and caches the answer as a
 * return_on_click_i fact. row_return_link and row_return_routine both call it: the link makes the
 * row's control call the routine, and the routine assigns each parameter and returns. Where there
 * is no answer, both succeed without writing anything.
 */
#include "logic/program/return_on_click.h"

#include <string>
#include <vector>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/javaui/form_create.h"
#include "logic/navigation/commands.h"
#include "logic/program/expressions.h"
#include "logic/sql/optimised_commands.h"
#include "logic/toolbox/declarations.h"
#include "logic/web/page_html.h"
#include "logic/web/page_scripts.h"
#include "logic/web/web_request.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Used both as the scan pattern for a return and to build the return statement in
// row_return_routine.
constexpr int64_t kCodeReturn = 118;

// Reads the integer second argument of a token such as t(a, 118), giving 118; any other term gives
// nothing.
std::optional<int64_t> code_of(const Term& t) {
  if (!t.is_compound() || t.arity() < 2 || !t.arg(2).is_int()) return std::nullopt;
  return t.arg(2).as_int();
}

// The header line of the Enter event: its number and level.
std::optional<std::pair<int64_t, Term>> enter_event(Run& run) {
  // The first matching line in fact order wins: its token list must begin with a sub-start token
  // and then a constant token whose text is Enter.
  for (const Term& f : run.facts().clauses("b_line_i", 6)) {
    if (!f.arg(1).is_int() || !f.arg(6).is_list()) continue;
    const auto t = f.arg(6).list_items();
    if (t.size() >= 2 && code_of(t[0]) == kSubStart && code_of(t[1]) == kTokConstant &&
        text_of(t[1].arg(1)) == "Enter") {
      return std::pair{f.arg(1).as_int(), f.arg(2)};
    }
  }
  return std::nullopt;
}

// Collects arg 2 of each b_group_i/6 fact at this level whose kind is lit, for the block scan.
std::vector<Term> lit_groups(Run& run, const Term& level) {
  std::vector<Term> out;
  for (const Term& g : run.facts().clauses("b_group_i", 6)) {
    if (g.arg(1) == level && g.arg(3) == "lit") out.push_back(g.arg(2));
  }
  return out;
}

// Names are compared in cp1252 upper case, so &total and &TOTAL match.
std::string name_key(const Term& t) { return platform::upper_1252(text_of(t)); }

}  // namespace

std::optional<Term> return_on_click_lines(Run& run) {
  // Only a successful result is cached, so a program with no answer is scanned again on each call.
  if (auto known = run.facts().first(fact("return_on_click_i", {Term::cons(var(), var())}))) {
    return known->arg(1).head();
  }
  auto event = enter_event(run);
  if (!event) return std::nullopt;
  const auto& [line, level] = *event;
  // The scan starts after the header line, stops at the end of the sub, and keeps only statements
  // of the form &Var = Attribute and return.
  BlockScan scan{line + 1, level, {}, lit_groups(run, level), {}, {kSubEnd}, {}};
  scan.patterns = {{{kCodeAssign}, {kTokVariable}, {kTokCompare, -1, "="}, {kTokAttribute}}, {{kCodeReturn}}};
  std::vector<Term> statements;
  if (!group_stmts_nav(run, scan, statements) || statements.empty()) return std::nullopt;
  // The block must end in a return; assignments that are not followed by one give no answer.
  if (code_of(statements.back().list_items()[0]) != kCodeReturn) return std::nullopt;
  // (variable, attribute) of each assignment, in line order.
  std::vector<std::pair<std::string, Term>> pairs;
  for (const Term& s : statements) {
    const auto t = s.list_items();
    if (t.size() != 4) continue;  // the return
    // If a variable is assigned twice, the first assignment is used, because the parameter loop
    // stops at the first match.
    pairs.emplace_back(name_key(t[1].arg(1)), t[3].arg(1));
  }
  std::vector<Term> attributes;
  const auto parms = get_pgm_parms(run).list_items();
  for (const Term& p : parms) {
    // A parameter may be a bare name or a list whose head is the name.
    const Term& name = p.is_cons() ? p.head() : p;
    for (const auto& [variable, att] : pairs) {
      if (variable == name_key(name)) {
        attributes.push_back(att);
        break;
      }
    }
  }
  // Every parameter needs an assignment: with parameters &A and &B and only &A assigned, 1 ≠ 2
  // gives no answer, and so does a program with no parameters.
  if (attributes.empty() || attributes.size() != parms.size()) return std::nullopt;
  const Term list = Term::list(attributes);
  // Stored as return_on_click_i([List]), the shape the lookup above matches.
  run.facts().asserta(fact("return_on_click_i", {Term::list({list})}));
  return list;
}

namespace {

// The subfile's form item s(N), as lit_i/4.
std::optional<Term> subfile_item(Run& run, const Term& subfile) {
  for (const Term& f : run.facts().clauses("lit_i", 4)) {
    const Term& it = f.arg(3);
    if (it.is_compound() && it.functor() == "s" && it.arity() == 1 && it.arg(1) == subfile)
      return f;
  }
  return std::nullopt;
}

std::optional<std::string> ctlname_of(const Term& props) {
  for (const Term& p : props.list_items()) {
    if (p.is_compound() && p.functor() == "ctlname" && p.arity() == 1 && !text_of(p.arg(1)).empty())
      return text_of(p.arg(1));
  }
  return std::nullopt;
}

}  // namespace

std::string row_return_routine_name(const Term& subfile) {
  return "row_return_" + text_of(subfile);
}

bool row_return_link(Run& run, const Term& level, const Term& subfile) {
  (void)level;
  // Unsupported kinds and programs without an answer succeed, so callers never fail on their
  // account.
  if (!spec_kind_in(run, {"web", "scr"})) return true;
  if (!return_on_click_lines(run)) return true;
  if (spec_kind_in(run, {"web"})) {
    // The page's return call: the opener gets the row's values.
    const auto call = web::row_return_link(run);
    const auto item = subfile_item(run, subfile);
    if (!call || !item) return true;
    const auto name = ctlname_of(item->arg(4));
    // If the item has no ctlname, the control's default name is used.
    const std::string control = name ? *name : web::default_ctl_name(*item);
    if (control.empty()) return true;
    return assign_var(run, atom("&" + web::prop_var(run, control, "Link")), *call);
  }
  // A work panel's row runs the routine its Link names (row_return_<N>).
  if (!subfile_item(run, subfile)) return true;
  // Subfile 3 gives "row_return_3", the name of the routine row_return_routine writes under the
  // same conditions.
  return Out(run)
      .pieces({subfile_control_name(run, subfile) + ".setLink(" +
               java_quoted(row_return_routine_name(subfile)) + ");"})
      .ok();
}

bool row_return_routine(Run& run, const Term& level, const Term& subfile) {
  if (!spec_kind_in(run, {"scr"}) || !subfile_item(run, subfile)) return true;
  const auto attributes = return_on_click_lines(run);
  if (!attributes) return true;
  const std::string name = row_return_routine_name(subfile);
  bool ok = begin_local_routine(run, atom(name), Term::nil(), {}) &&
            Out(run).pieces({"eventLevelContext( );"}).ok();
  // The clicked row's values go back as the Enter event hands them:
  // each parameter gets its attribute, then the panel returns.
  const auto parms = get_pgm_parms(run).list_items();
  const auto atts = attributes->list_items();
  // Parameters and attributes are paired by index.
  for (size_t i = 0; i < parms.size() && i < atts.size(); ++i) {
    const Term& parm = parms[i].is_cons() ? parms[i].head() : parms[i];
    // A parameter starting with & is coded as a variable and any other as an attribute, so the
    // statement has the same four-token shape the scan matched.
    const bool variable = text_of(parm).starts_with('&');
    const Term stmt = Term::list({fact("t", {atom("a"), num(kCodeAssign)}),
                                  fact("t", {parm, num(variable ? kTokVariable : kTokAttribute)}),
                                  fact("t", {atom("="), num(kTokCompare)}),
                                  fact("t", {atts[i], num(kTokAttribute)})});
    // Once one step fails, no later statement is written.
    ok = ok && cmd_to_code(run, stmt, Term::nil(), Term::nil(), level, Term::nil());
  }
  ok = ok && cmd_to_code(run, Term::list({fact("t", {atom("r"), num(kCodeReturn)})}), Term::nil(),
                         Term::nil(), level, Term::nil());
  return ok && end_function(run, name, "0");
}

}  // namespace qn::logic
