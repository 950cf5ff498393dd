// Names, hidden values and the small tests of a transaction's logic, and the
// small statements the transaction class gives it (focus, loop once).
#include "logic/program/transaction_logic.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "logic/core/levels.h"
#include "logic/core/lists.h"
#include "logic/navigation/aux_vars.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/javaui/std_buttons.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/java/variables.h"
#include "logic/javaui/events.h"
#include "logic/javaui/form_create.h"
#include "logic/javaui/work_panel.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/old_values.h"
#include "logic/program/expressions.h"
#include "logic/program/java_expr.h"
#include "logic/program/trn_code.h"
#include "logic/sql/pseudo_checks.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/rule_utilities.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;
using namespace trn;

namespace {

// Linear membership test, used on the short attribute and level lists below.
bool in(const std::vector<Term>& list, const Term& x) {
  return std::find(list.begin(), list.end(), x) != list.end();
}

// The rule prop(Name, Value) of the program, upper-cased.
std::optional<std::string> prop_rule(Run& run, std::string_view name) {
  // Takes the first rule_i/2 whose body is prop(Name, Value) with Name equal to the wanted name,
  // compared after cp1252 upper-casing on both sides.
  for (const Term& r : run.facts().clauses("rule_i", 2)) {
    const Term& p = r.arg(2);
    if (p.is_compound() && p.functor() == "prop" && p.arity() == 2 &&
        platform::upper_1252(text_of(p.arg(1))) == platform::upper_1252(name)) {
      return platform::upper_1252(text_of(p.arg(2)));
    }
  }
  return std::nullopt;
}

// The [type, length, 0, 0] list that declare_var takes for every declaration in this file.
Term decl_type(std::string_view type, int64_t length) {
  return Term::list({atom(type), num(length), num(0), num(0)});
}

bool declare(Run& run, const std::string& name, std::string_view type, int64_t length) {
  return declare_var(run, atom(name), decl_type(type, length), "s", Term::nil());
}

// The first button item whose caption is exactly "Enter"; the comparison is case-sensitive.
std::optional<FormItem> enter_button(Run& run) {
  for (const FormItem& f : form_items(run)) {
    if (f.item.is_compound() && f.item.functor() == "button" && f.item.arity() == 1 &&
        text_of(f.item.arg(1)) == "Enter")
      return f;
  }
  return std::nullopt;
}

// The Java text of a one-argument function of an attribute (seudo(, old().
std::string fn_java(Run& run, std::string_view fn, const Term& att) {
  // Converts the tokens fn att ")" to Java text; gives an empty string when exp_to_java yields
  // nothing.
  const Term toks = Term::list({tk(fn, kTokFunction), ta(att), tk(")", kTokClose)});
  auto java = exp_to_java(run, toks, {});
  return java ? join_pieces(java->pieces) : std::string();
}

Term fn_tokens(std::string_view fn, const Term& att) {
  return Term::list({tk(fn, kTokFunction), ta(att), tk(")", kTokClose)});
}

}  // namespace

// Confirmation holds unless the CONFIRM property is NO; a missing property counts as confirming. A
// TRNCFM rule of NONE turns it off, and ALL or NOFIRST turn it on; any other value keeps the
// CONFIRM result. For example, CONFIRM set to NO with TRNCFM set to ALL gives true.
bool trn_confirms(Run& run) {
  // Asked by most routines: answered once an object (trn_confirms_i/1).
  if (auto known = run.facts().first(fact("trn_confirms_i", {var()}))) return known->arg(1) == "true";
  bool confirms = pgm_prop_upper(run, "CONFIRM").value_or("") != "NO";
  if (auto p = prop_rule(run, "TRNCFM")) {
    if (*p == "NONE") confirms = false;
    if (*p == "ALL" || *p == "NOFIRST") confirms = true;
  }
  // Stored as a fact, so later calls return the first answer without reading the properties again.
  run.facts().assertz(fact("trn_confirms_i", {atom(confirms ? "true" : "false")}));
  return confirms;
}

namespace {

// The routine names made so far, asked for by every call of a routine. A
// name depends on the program's identity (pgm_id/1, kept by the derived
// value), the first level (struct_i/4) and whether the program is a
// reorganisation (gen_reo_i/0): the names go when either of those changes.
struct RoutineNames {
  // Owns its prefix text, since a stored key must outlive the caller's string_view.
  struct Key {
    std::string prefix;
    Term level;
    bool operator==(const Key&) const = default;
  };
  // A name is looked up by the caller's prefix in place: no key is made
  // unless the name is new.
  struct Probe {
    // Borrows both parts and is only valid for the single find call it is made for.
    std::string_view prefix;
    const Term& level;
  };
  // Key and Probe hash by the same formula; together with is_transparent, this lets find take a
  // Probe and reach a stored Key.
  struct Hash {
    using is_transparent = void;
    static size_t of(std::string_view prefix, const Term& level) {
      return std::hash<std::string_view>()(prefix) * 31 + std::hash<Term>()(level);
    }
    size_t operator()(const Key& k) const { return of(k.prefix, k.level); }
    size_t operator()(const Probe& p) const { return of(p.prefix, p.level); }
  };
  struct Equal {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a == b; }
    bool operator()(const Probe& a, const Key& b) const {
      return a.prefix == b.prefix && a.level == b.level;
    }
    bool operator()(const Key& a, const Probe& b) const { return (*this)(b, a); }
  };
  // The stamps of struct_i/4 and gen_reo_i/0 at which the names were last valid.
  mutable uint64_t levels_stamp = 0, reo_stamp = 0;
  mutable std::unordered_map<Key, std::string, Hash, Equal> names;
};

// On the first level four prefixes get fixed lower-case names, so GETEQ_ gives geteq. Every other
// pair goes through pgm_unique_name and is lower-cased.
std::string make_routine_name(Run& run, std::string_view prefix, const Term& level) {
  if (level == trn_first_level(run)) {
    if (prefix == "GETEQ_NOMOD") return "geteq_nomod";
    if (prefix == "GETEQ_") return "geteq";
    if (prefix == "SANOMOD_") return "sanomod";
    if (prefix == "AFTER_LEVEL") return "after_level";
  }
  return platform::lower_1252(pgm_unique_name(run, prefix, text_of(level)));
}

}  // namespace

// The table hangs off pgm_id/1 as a derived value and is emptied when either stamp moves. A hit
// costs one hashed probe with no string copy; a miss builds the name once and stores it under an
// owned key.
std::string trn_routine_name(Run& run, std::string_view prefix, const Term& level) {
  static const engine::PredKey kPgmId{engine::Atom("pgm_id"), 1},
      kStruct{engine::Atom("struct_i"), 4}, kReo{engine::Atom("gen_reo_i"), 0};
  static const engine::Atom kTag("trn_routine_names");
  auto& facts = run.facts();
  const auto known = facts.derived<RoutineNames>(
      kPgmId, kTag, [](const std::vector<Term>&) { return RoutineNames(); });
  const uint64_t levels = facts.stamp(kStruct), reo = facts.stamp(kReo);
  if (known->levels_stamp != levels || known->reo_stamp != reo) {
    known->names.clear();
    known->levels_stamp = levels;
    known->reo_stamp = reo;
  }
  auto it = known->names.find(RoutineNames::Probe{prefix, level});
  if (it == known->names.end()) {
    it = known->names
             .emplace(RoutineNames::Key{std::string(prefix), level},
                      make_routine_name(run, prefix, level))
             .first;
  }
  return it->second;
}

Term trn_first_level(const Run& run) {
  // The first level depends on struct_i/4 alone: worked out once while
  // those facts stay as they are.
  static const engine::PredKey kStruct{engine::Atom("struct_i"), 4};
  static const engine::Atom kTag("trn_first_level");
  // The cached term is recomputed by first_level only when the struct_i/4 facts change.
  return *run.facts().derived<Term>(kStruct, kTag,
                                    [&](const std::vector<Term>&) { return first_level(run); });
}

// Collects levels whose struct_i parent argument is this level, skipping a level that names itself
// as its parent.
std::vector<Term> trn_sub_levels(const Run& run, const Term& level) {
  std::vector<Term> out;
  for (const Term& s : run.facts().clauses("struct_i", 4)) {
    if (s.arg(2) == level && !(s.arg(1) == level)) out.push_back(s.arg(1));
  }
  return out;
}

// The in() check keeps a level reached twice from being queued again, so a cycle in the parent
// facts cannot grow the list forever.
std::vector<Term> trn_levels(const Run& run) {
  std::vector<Term> out;
  const Term first = trn_first_level(run);
  out.push_back(first);
  // Breadth first: every level after its parent.
  for (size_t i = 0; i < out.size(); ++i) {
    for (const Term& l : trn_sub_levels(run, out[i])) {
      if (!in(out, l)) out.push_back(l);
    }
  }
  return out;
}

// A level is a subfile level exactly when some repeat_i fact names it.
bool trn_subfile_level(const Run& run, const Term& level) {
  return run.facts().exists(fact("repeat_i", {level, var()}));
}

// Always empty for web specs; otherwise the level's subordinate subfile levels.
std::vector<Term> trn_geteq_reloads(const Run& run, const Term& level) {
  std::vector<Term> out;
  if (spec_kind_in(run, {"web"})) return out;
  for (const Term& sub : trn_sub_levels(run, level)) {
    if (trn_subfile_level(run, sub)) out.push_back(sub);
  }
  return out;
}

// Attributes come from struct_i's third argument followed by las_i's list, with duplicates
// removed. "old(" selects the old-value aux kind; any other function selects the previous-value
// kind.
std::vector<Term> trn_moves(Run& run, const Term& level, std::string_view function) {
  Term atts = Term::nil();
  if (auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()}))) atts = s->arg(3);
  if (auto las = run.facts().first(fact("las_i", {level, var()}))) atts = append(atts, las->arg(2));
  return all_moves(run, num(0), level, function, function == "old(" ? kAuxOld : kAuxPrevious,
                   remove_duplicates(atts));
}

bool call_checket_lvl(Run& run, const Term& level) {
  return call(run, trn_routine_name(run, "CHECKET_", level));
}

std::vector<Term> trn_key_atts(const Run& run, const Term& level) {
  return level_element(run, level, 3).list_items();
}

Term key_change_tokens(const Term& att) { return fn_tokens("seudo(", att); }

// Builds one Key <> seudo(Key) test per key attribute and joins them with .AND., so the condition
// holds only when every key differs.
Term key_changed_cond(const Run& run, const Term& level) {
  std::vector<Term> conds;
  for (const Term& k : trn_key_atts(run, level)) {
    std::vector<Term> c{ta(k), tk("<>", kTokCompare)};
    for (const Term& t : key_change_tokens(k).list_items()) c.push_back(t);
    conds.push_back(Term::list(c));
  }
  return joined(conds, ".AND.");
}

// The first level starts with the program parameters, taking the head of a list-shaped one. Each
// level then adds its structure attributes not in the struct_i exclusion list. The first level
// ends with the variables of every v_i(t, i, _, _) fact.
std::vector<Term> level_own_vars(Run& run, const Term& level) {
  std::vector<Term> out;
  auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()}));
  const std::vector<Term> excluded = s ? s->arg(4).list_items() : std::vector<Term>{};
  const bool first = level == trn_first_level(run);
  if (first) {
    for (const Term& p : get_pgm_parms(run).list_items()) {
      out.push_back(p.is_cons() ? p.head() : p);
    }
  }
  if (s) {
    for (const Term& a : s->arg(3).list_items()) {
      if (!in(excluded, a)) out.push_back(a);
    }
  }
  if (first) {
    for (const Term& v : run.facts().findall(fact("v_i", {atom("t"), atom("i"), var(), var()}))) {
      for (const Term& x : v.arg(4).list_items()) out.push_back(x);
    }
  }
  return out;
}

// Strips a leading ampersand, so &Mode also counts; the compare is case-sensitive.
bool uses_mode_var(Run& run) {
  const auto own = level_own_vars(run, trn_first_level(run));
  return std::any_of(own.begin(), own.end(),
                     [](const Term& v) { return strip_ampersand(text_of(v)) == "Mode"; });
}

std::optional<std::string> enter_button_ctlname(Run& run) {
  if (auto b = enter_button(run)) return form_item_field(run, *b);
  return std::nullopt;
}

// Without an Enter button this gives the Java empty string literal. Server side reads a declared
// variable; otherwise it calls the control's getter, with Tooltiptext mapped to Tooltip, e.g.
// Caption gives btn.getCaption().
std::string enter_property_get(Run& run, std::string_view property) {
  auto btn = enter_button_ctlname(run);
  if (!btn) return "\"\"";
  if (trn_server_side(run)) return enter_property_var(run, property);
  const std::string p(property);
  return *btn + ".get" + (p == "Tooltiptext" ? std::string("Tooltip") : p) + "()";
}

// Same choices as enter_property_get; without an Enter button it emits no statement at all.
std::string enter_property_set(Run& run, std::string_view property, const std::string& value) {
  auto btn = enter_button_ctlname(run);
  if (!btn) return "";
  if (trn_server_side(run)) return enter_property_var(run, property) + " = " + value + ";";
  const std::string p(property);
  return *btn + ".set" + (p == "Tooltiptext" ? std::string("Tooltip") : p) + "(" + value + ");";
}

// Names the variable control_property and declares it as char 128 on every call.
std::string enter_property_var(Run& run, std::string_view property) {
  const std::string v = enter_button_ctlname(run).value_or("") + "_" + std::string(property);
  declare(run, v, "char", 128);
  return v;
}

const std::vector<std::string>& std_button_names() {
  static const std::vector<std::string> names = {"Enter", "Delete", "_QNGet_", "First", "Previous",
                                                 "Next",  "Last",   "Clear",   "Select"};
  return names;
}

// False for names outside std_button_names. Otherwise true only when a button with that caption is
// on the form and the update-mode attribute check fails.
bool std_button_check(Run& run, std::string_view name) {
  const auto& names = std_button_names();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  bool on_form = false;
  for (const FormItem& f : form_items(run)) {
    on_form = on_form || (f.item.is_compound() && f.item.functor() == "button" &&
                          f.item.arity() == 1 && text_of(f.item.arg(1)) == name);
  }
  // User mode keys: the key check of the update mode holds.
  return on_form && !level_atts_mode_check(run, "u");
}

// Only trn specs map events to routines. Get is handled only when some event header is named Get,
// bare or in either kind of quotes. _QNGet_ reaches btn_Get without that check. An unknown event
// gives false.
bool std_button_event(Run& run, std::string_view event) {
  static const std::pair<const char*, const char*> rows[] = {
      {"Enter", "btn_Enter"}, {"Select", "btn_Select"},     {"First", "btn_First"},
      {"Next", "btn_Next"},   {"Previous", "btn_Previous"}, {"Last", "btn_Last"},
      {"Delete", "btn_Delete"}, {"Get", "btn_Get"},         {"_QNGet_", "btn_Get"}};
  if (!spec_kind_in(run, {"trn"})) return false;
  for (const auto& [name, routine] : rows) {
    if (event != name) continue;
    if (std::string_view(name) == "Get") {
      bool has_get = false;
      for (const EventHeader& h : event_headers(run)) {
        has_get = has_get || h.event == "Get" || h.event == "'Get'" || h.event == "\"Get\"";
      }
      if (!has_get) return false;
    }
    return call(run, routine);
  }
  return false;
}

Term trn_level_info(const Run& run, const Term& level) {
  if (!spec_kind_in(run, {"trn"})) return Term::nil();
  return Term::list({level_base_table(run, level), level_element(run, level, 4)});
}

// The fifth name follows the Enter button's kind, matching the variable declare_trn_vars declares.
std::vector<std::string> trn_hidden_vars(Run& run) {
  return {"IsConfirmed", "PreviousTooltip", "trnEnded", "loopOnce",
          enter_button_is_bitmap(run) ? "PreviousBitmap" : "PreviousCaption"};
}

// Level 2 gives nRC_2, nRcdExists_2 and nIsMod_2, but nDel2 without an underscore.
std::string trn_rcd_count_var(const Term& level) { return "nRC_" + text_of(level); }
std::string rcd_exists_var(const Term& level) { return "nRcdExists_" + text_of(level); }
std::string rcd_modified_var(const Term& level) { return "nIsMod_" + text_of(level); }
std::string rcd_deleted_var(const Term& level) { return "nDel" + text_of(level); }

// Each entry is [JavaText, Name, Tokens]. Keys that are already the level's own variables and
// VARCHAR-typed pseudo attributes are left out. An attribute with no known type is tested as an
// empty type atom.
std::vector<Term> trn_hidden_list(Run& run, const Term& level) {
  std::vector<Term> out;
  const auto own = level_own_vars(run, level);
  const auto entry = [&](const std::string& java, const Term& name, const Term& toks) {
    out.push_back(Term::list({str(java), name, toks}));
  };
  // 1. The keys' previous values.
  for (const Term& k : trn_key_atts(run, level)) {
    if (in(own, k)) continue;
    entry(fn_java(run, "seudo(", k), k, key_change_tokens(k));
  }
  // 2. The pseudo values of the change check.
  for (const Term& a : seudo_all_atts(run, level)) {
    if (vchar_type(get_attri_type(run, get_model_num(run).value_or(num(0)), a)
                       .value_or(AttriType{atom(""), num(0), num(0), Term::nil()})
                       .type))
      continue;
    entry(fn_java(run, "seudo(", a), a, key_change_tokens(a));
  }
  // 3. The old values held by the level's moves.
  auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()}));
  const std::vector<Term> own_atts = s ? s->arg(3).list_items() : std::vector<Term>{};
  std::vector<Term> held;
  for (const Term& m : old_value_moves(run, level, Term::nil())) {
    if (m.is_cons()) held.push_back(m.head());
  }
  if (auto las = run.facts().first(fact("las_i", {level, var()}))) {
    for (const Term& a : las->arg(2).list_items()) {
      // Keeps only las_i attributes that the structure does not hold but an old-value move does.
      if (in(own_atts, a) || !in(held, a)) continue;
      entry(fn_java(run, "old(", a), a, fn_tokens("old(", a));
    }
  }
  const bool first = level == trn_first_level(run);
  if (first) {
    // 4. The hidden variables; 5. the caller's URL.
    for (const std::string& v : trn_hidden_vars(run)) {
      entry(v, atom(v), Term::list({tv(v)}));
    }
    entry("sCallerURL", atom("sCallerURL"), Term::list({tv("sCallerURL")}));
    // 6. The record count of every subordinate level, with its index.
    for (const Term& sub : trn_sub_levels(run, level)) {
      const std::string rc = trn_rcd_count_var(sub);
      // The count entry carries the subfile's index variable as its tokens, not the count itself.
      entry(rc, atom(rc), Term::list({tv("nQNsfl_" + text_of(sub) + "_idx")}));
    }
    // 8. The mode.
    entry("Mode", atom("Mode"), Term::list({tv("Mode")}));
  } else {
    // 7. The line's record flags.
    for (const std::string& v : {rcd_exists_var(level), rcd_modified_var(level)}) {
      entry(v, atom(v), Term::list({tv(v)}));
    }
  }
  return out;
}

bool declare_trn_vars(Run& run) {
  bool ok = true;
  // Each declare runs before the && with ok, so one failure still lets every later variable be
  // declared.
  for (const char* v : {"IsConfirmed", "RcdFound", "AnyError"}) ok = declare(run, v, "int", 4) && ok;
  ok = declare(run, "trnEnded", "int", 9) && ok;
  ok = declare(run, "nKeyPressed", "int", 1) && ok;
  ok = declare(run, "nUserReturn", "int", 1) && ok;
  ok = declare(run, "Mode", "char", 3) && ok;
  ok = declare(run, "sCallerURL", "char", 1024) && ok;
  ok = declare(run, "PreviousTooltip", "char", 30) && ok;
  ok = declare(run, enter_button_is_bitmap(run) ? "PreviousBitmap" : "PreviousCaption", "char", 30) &&
       ok;
  const Term first = trn_first_level(run);
  for (const Term& l : trn_levels(run)) {
    const std::string n = text_of(l);
    ok = declare(run, "sMode" + n, "char", 3) && ok;
    // sRcdFound is declared only for levels whose get reloads subfile sublevels.
    if (!trn_geteq_reloads(run, l).empty()) ok = declare(run, "sRcdFound" + n, "int", 4) && ok;
    if (!(l == first) && trn_subfile_level(run, l)) {
      // Non-first subfile levels get the two counters trn_enter_key_lines reads and sets.
      ok = declare(run, "nDelCount" + n, "int", 1) && ok;
      ok = declare(run, "nBlankRcdCount" + n, "int", 3) && ok;
    }
  }
  return ok;
}

// The flags are asked by their keys first: most objects hold neither, and
// the question then makes no term.
bool trn_server_side(const Run& run) {
  static const engine::PredKey kServer{engine::Atom("trn_server_side_i"), 0};
  return run.facts().count(kServer) > 0 && spec_kind_in(run, {"trn"});
}

bool trn_client_side(Run& run) {
  static const engine::PredKey kMultiTier{engine::Atom("trn_multi_tier_i"), 0};
  // Client side needs the multi-tier fact, a trn spec and no server-side flag.
  return run.facts().count(kMultiTier) > 0 && spec_kind_in(run, {"trn"}) && !trn_server_side(run);
}

// Server side sets the loopOnce flag; other programs emit a cleanup() call instead.
bool gen_loop_once(Run& run) {
  return Out(run).pieces({trn_server_side(run) ? "loopOnce = true;" : "cleanup();"}).ok();
}

bool gen_set_focus_next(Run& run) { return Out(run).pieces({"setFocusNext();"}).ok(); }

// Focuses the first form item with the given number. For a subfile column, the server gets a
// "control|row|column" string and the client gets a QNSubfileCell; the row is the index less one.
// With no matching item nothing is emitted and the result is true.
bool gen_set_focus(Run& run, const Term& number) {
  for (const FormItem& f : form_items(run)) {
    if (!(f.number == number)) continue;
    std::string cell;
    if (f.item.is_compound() && f.item.functor() == "s" && f.item.arity() == 2) {
      const Term& sub = f.item.arg(2);
      const std::string ctl = subfile_control_name(run, sub);
      const std::string idx = "nQNsfl_" + text_of(sub) + "_idx - 1";
      const std::string pos = std::to_string(subfile_column_position(run, f.item));
      cell = trn_server_side(run) ? "\"" + ctl + "|\" + (" + idx + ") + \"|" + pos + "\""
                                  : "new QNSubfileCell(" + ctl + ", " + idx + ", " + pos + ")";
    } else {
      // The server has no controls: it names the control's field.
      cell = trn_server_side(run) ? "\"" + form_item_field(run, f) + "\"" : form_item_field(run, f);
    }
    return Out(run).pieces({"setNextFocus(" + cell + ");"}).ok();
  }
  return true;
}

bool trn_focus_first_of(Run& run, const Term& atts) {
  // The form's attribute and variable controls in the window's tab order
  // (then the others in fact order), each [Number, NAME], once an object.
  auto& facts = run.facts();
  auto order = facts.first(fact("trn_focus_order_i", {var()}));
  if (!order) {
    std::vector<Term> entries;
    std::unordered_set<Term> seen;
    const auto add = [&](const FormItem& f) {
      // Subfile columns s(Item, Sub) are judged by their inner item.
      const Term& it = f.item.is_compound() && f.item.functor() == "s" && f.item.arity() == 2
                           ? f.item.arg(1)
                           : f.item;
      // The seen set keys on the item number, so an item already added from a window's tab order
      // keeps that place.
      if (!attvar_item(it) || !seen.insert(f.number).second) return;
      entries.push_back(Term::list({f.number, str(platform::upper_1252(strip_ampersand(text_of(it.arg(1)))))}));
    };
    for (const FormItem& w : form_items(run)) {
      if (!(w.item == "window")) continue;
      for (const FormItem& f : window_tab_order(run, w.container)) add(f);
    }
    for (const FormItem& f : form_items(run)) add(f);
    facts.assertz(fact("trn_focus_order_i", {Term::list(entries)}));
    // Read back from the facts, so order refers to the stored list like a cached one.
    order = facts.first(fact("trn_focus_order_i", {var()}));
  }
  std::vector<std::string> wanted;
  for (const Term& a : atts.list_items()) wanted.push_back(platform::upper_1252(strip_ampersand(text_of(a))));
  // Each error message asks: the entries are read in place.
  for (const Term* e = &order->arg(1); e->is_cons(); e = &e->tail()) {
    const Term& pair = e->head();
    if (std::find(wanted.begin(), wanted.end(), pair.tail().head().text()) != wanted.end()) {
      return gen_set_focus(run, pair.head());
    }
  }
  return true;
}

}  // namespace qn::logic
