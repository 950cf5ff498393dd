#include "logic/navigation/levels.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/clause_io.h"
#include "logic/core/dbms_caps.h"
#include "logic/core/host_calls.h"
#include "logic/core/host_interface.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/core/levels.h"
#include "logic/core/lists.h"
#include "logic/core/messages.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/tokens.h"
#include "logic/core/utilities.h"
#include "logic/java/message_calls.h"
#include "logic/java/variables.h"
#include "logic/javaui/subfile_classes.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commit_points.h"
#include "logic/navigation/level_actions.h"
#include "logic/navigation/loop_conditions.h"
#include "logic/navigation/old_values.h"
#include "logic/navigation/program_props.h"
#include "logic/navigation/table_access.h"
#include "logic/program/expressions.h"
#include "logic/sql/cursors.h"
#include "logic/sql/joined_reads.h"
#include "logic/sql/level_join.h"
#include "logic/sql/optimised_commands.h"
#include "logic/sql/sql_statements.h"
#include "logic/sql/stored_procs.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/pending.h"
#include "logic/toolbox/report_print.h"
#include "logic/toolbox/rule_utilities.h"
#include "logic/web/web_request.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// The command code of a "when duplicate" command of an insert level.
constexpr int64_t kWhenDuplicate = 129;
// The command code of an optimised command.
constexpr int64_t kOptimizedCmd = 121;

int64_t model_number(const Run& run) {
  auto m = get_model_num(run);
  return m && m->is_int() ? m->as_int() : 0;
}

bool is_zero(const Term& t) { return t.is_int() && t.as_int() == 0; }

// The facts of a level, asked for level after level: interned once.
const engine::PredKey kLevelKey{engine::Atom("level_i"), 2};
const engine::PredKey kStructKey{engine::Atom("struct_i"), 4};
const engine::PredKey kTaKey{engine::Atom("ta_i"), 2};
const engine::PredKey kTwKey{engine::Atom("tw_i"), 2};
const engine::PredKey kResidualKey{engine::Atom("level_residual_i"), 2};
const engine::PredKey kLateResidualKey{engine::Atom("level_late_residual_i"), 3};
const engine::PredKey kAttriKey{engine::Atom("attri_i"), 2};
const engine::PredKey kSavedKey{engine::Atom("h_saved_i"), 1};

// The attribute of a level's order entry: a negative entry orders
// descending by the attribute of that number.
Term order_attribute(const Term& o) { return o.is_int() && o.as_int() < 0 ? num(-o.as_int()) : o; }

// The parent of a break level of kind nvg on the same base table.
std::optional<Term> same_table_break_parent(const Run& run, const Term& level, const Term& table) {
  // A chain is walked level by level, many times a level: the kind is
  // interned once.
  static const Term kNvg = atom("nvg");
  auto b = run.facts().first(fact("break_i", {level, kNvg, var(), var(), var()}));
  if (!b) return std::nullopt;
  const Term& parent = b->arg(3);
  if (parent == level || level_base_table(run, parent) != table) return std::nullopt;
  return parent;
}

// A break sublevel of kind nvg on the same base table.
std::optional<Term> same_table_break_child(Run& run, const Term& level, const Term& table) {
  for (const Term& b : clauses_by_arg(run, "break_i", 5, 3, level)) {
    if (b.arg(2) == "nvg" && b.arg(1) != level && level_base_table(run, b.arg(1)) == table) {
      return b.arg(1);
    }
  }
  return std::nullopt;
}

// The command lines of a level, in order.
std::vector<Term> level_lines(Run& run, const Term& level) {
  return clauses_by_arg(run, "b_line_i", 6, 2, level);
}

// The first command line of the level.
std::optional<Term> first_cmd_line(Run& run, const Term& level) {
  for (const Term& l : level_lines(run, level)) {
    if (l.arg(4) == "cmd") return l;
  }
  return std::nullopt;
}

bool has_rule_action(const Run& run, std::string_view flag) {
  for (const Term& r : run.facts().clauses("rule_i", 2)) {
    const Term& body = r.arg(2);
    if (!body.is_compound() || body.functor() != "rule" || body.arity() < 1) continue;
    for (const Term& a : body.arg(1).list_items()) {
      if (a.is_compound() && a.functor() == "a" && a.arity() == 2 && a.arg(1).is_int() &&
          a.arg(1).as_int() == 13) {
        for (const Term& f : a.arg(2).list_items()) {
          if (f == flag) return true;
        }
      }
    }
  }
  return false;
}

// The inserted table and attributes of an insert level.
std::optional<std::pair<Term, Term>> inserted(const Run& run, const Term& level) {
  auto u = run.facts().first(fact("upd_i", {level, var(), atom("i"), var()}));
  if (!u) return std::nullopt;
  const auto parts = u->arg(4).list_items();
  return std::make_pair(u->arg(2), parts.empty() ? Term::nil() : parts[0]);
}

// The saved attributes of the level copied to their auxiliaries (to) or
// back (from).
bool move_saved_atts(Run& run, const Term& level, bool to_aux) {
  bool ok = true;
  for (const Term& att : level_element(run, level, 10).list_items()) {
    auto aux = get_att_var(run, att);
    if (!aux) continue;
    const Term aux_name = atom(*aux);
    if (to_aux) {
      ok = assign_var(run, aux_name, Term::list({fact("t", {att, num(kTokAttribute)})})) && ok;
    } else {
      ok = assign_var(run, att, Term::list({fact("t", {aux_name, num(kTokVariable)})})) && ok;
    }
  }
  return ok;
}

// The tables the level's SELECT joined (level_join/8), kept for the close.
struct Opening {
  Term table;
  Term atts = Term::nil();
  Term joined = Term::nil();
  bool navigates = false;
};

// The SELECT of a level join: the base table and the joined tables, the
// join keys as links between them, the conditions, and the where items of
// the bottom level of the level's same-table chain.
bool gen_join_select(Run& run, const Term& level, const Term& table, const LevelJoin& j) {
  SelectRequest req;
  req.level = level;
  req.read_kind = std::string("b");
  req.cardinality = text_of(j.cardinality);
  // A joined read that finds no row keeps the level's row: where outer
  // joins are natural for its table, the table is outer-joined.
  for (const Term& t : j.tables) {
    const Term joined = t.list_items().front();
    const Term entry = Term::list({joined});
    const bool outer = joined != table && outer_join_natural(run, joined);
    req.tables.push_back(outer ? fact("oj", {entry}) : entry);
  }
  for (const Term& jc : j.joins) {
    const auto e = jc.list_items();
    for (const Term& k : e.size() > 1 ? e[1].list_items() : std::vector<Term>{}) {
      const auto key = k.list_items();
      if (key.size() < 3) continue;
      const Term att = key[1].is_list() ? key[1].list_items().front() : key[1];
      req.joins.push_back(fact("w", {e[0], key[2], str("="), fact("col", {key[0], att})}));
    }
  }
  for (const Term& w : level_where_items(run, table, bottom_nvg_level(run, level, table))) {
    req.where_items.push_back(w);
  }
  // The joined conditions are the level's condition actions, each tested
  // in its own block once the reads it needs are done: one that SQL does
  // not take (a column of an outer-joined table) is left to that block,
  // never tested before its read.
  split_sql_conds(run, req.tables, j.conds, req.conds);
  std::vector<Term> candidates;
  for (const Term& c : level_where_other_conds(run, bottom_nvg_level(run, level, table))) {
    candidates.push_back(c);
  }
  for (const Term& c : row_conds(level_element(run, level, 7))) candidates.push_back(c);
  set_level_residual(run, level, split_sql_conds(run, req.tables, candidates, req.conds));
  if (req.cardinality != "one") {
    for (const Term& o : break_chain_order(run, level, table)) {
      req.order.push_back(Term::list({table, o.is_int() && o.as_int() < 0
                                                 ? fact("-", {num(-o.as_int())})
                                                 : o}));
    }
  }
  Term own = Term::nil();
  if (auto s = run.facts().first_with(kStructKey, level)) {
    own = subtract(s->arg(3), s->arg(4));
  }
  own = union_(own, break_chain_atts(run, level, table));
  for (const Term& a : own.list_items()) req.columns.push_back(Term::list({table, a}));
  // Each joined read's columns are the attributes it loads, from its table.
  for (const Term& r : j.reads) {
    for (const Term& v : run.facts().findall(fact("v_i", {r.arg(3), atom("o"), r.arg(1), var()}))) {
      for (const Term& a : v.arg(4).list_items()) req.columns.push_back(Term::list({r.arg(4), a}));
    }
  }
  return gen_sql_select(run, "b", req).has_value();
}

// A subfile level whose condition "Index < value" counts the lines by the
// subfile's index variable starts that count at 0 where its SELECT opens.
void reset_subfile_index(Run& run, const Term& level) {
  for (const Term& n : form_subfile_numbers(run)) {
    if (!sfl_level(run, level, n)) continue;
    const std::string index = web::sfl_idx_var(text_of(n));
    for (const Term& w : level_element(run, level, 7).list_items()) {
      const auto t = w.list_items();
      if (t.size() < 3 || !t[0].is_compound() || t[0].arity() < 2 || t[1].arity() < 1 ||
          text_of(t[1].arg(1)) != "<") {
        continue;
      }
      std::string name = text_of(t[0].arg(1));
      if (!name.empty() && name.front() == '&') name.erase(0, 1);
      if (platform::lower_1252(name) != platform::lower_1252(index)) continue;
      Out(run).pieces({index, "=", "0;"});
      return;
    }
  }
}

Opening open_navigation(Run& run, const Term& kind, const Term& level, const Term& atts) {
  declare_commit_var(run, level);
  Opening o;
  if (kind == "ins") {
    run.facts().asserta(fact("sql_level_i", {level}));
    auto ins = inserted(run, level);
    if (!ins) return o;
    o.table = ins->first;
    gen_table_object_new(run, o.table, "ins", "one", ins->second, level);
    const std::string name =
        tbl_short_name(run, o.table, model_number(run)).value_or(text_of(o.table));
    emit_comment_block(run, {{"INSERT RECORD ON TABLE", name}});
    Out(run).pieces({""});
    return o;
  }
  o.table = level_base_table(run, level);
  if (is_zero(o.table)) return o;
  o.navigates = true;
  Term ta = Term::nil();
  if (auto f = run.facts().first_with(kTaKey, level)) ta = f->arg(2);
  std::vector<Term> joined_reads;
  std::optional<BreakJoin> bj;
  std::optional<LevelJoin> lj;
  bool selects = false;
  // gen_sql_select pushes the level's SQL level itself.
  if (kind == "nvg" && (bj = break_join(run, level, o.table))) {
    gen_table_object_new(run, o.table, "nvg", "many", ta, level);
    joined_reads = bj->reads;
  } else if (kind == "nvg" && same_table_break_parent(run, level, o.table)) {
    gen_table_object_new(run, o.table, "brk", "many", atts, level);
  } else if ((kind == "nvg" || kind == "xfst" || kind == "scr") &&
             (lj = level_join(run, level, o.table))) {
    selects = true;
    gen_join_select(run, level, o.table, *lj);
    joined_reads = lj->reads;
  } else {
    selects = true;
    Term tw = Term::nil();
    if (auto f = run.facts().first_with(kTwKey, level)) tw = f->arg(2);
    gen_level_select(run, atom("b"), o.table, level, Term::nil(), add_end_i_conds(run, level, tw),
                     level_element(run, level, 7), kind);
  }
  if (selects) {
    reset_subfile_index(run, level);
  } else {
    // A level on the rows of another's SELECT tests its own conditions on
    // each row it is given.
    set_level_residual(run, level, row_conds(level_element(run, level, 7)));
  }
  // A first-record level is a loop too: a row that fails the conditions
  // tested once it is read is passed over, and the loop ends at the first
  // row that meets them (its close leaves the loop).
  gen_nav_loop_cond(run, atom("many"), o.table, level, Term::nil(), false);
  gen_brk_flag_set(run, level, o.table, "false");
  Term own = atts;
  if (auto s = run.facts().first_with(kStructKey, level)) {
    own = subtract(s->arg(3), s->arg(4));
  }
  gen_lock_read(run, o.table, level, own);
  for (const Term& r : joined_reads) {
    if (!run.facts().exists(fact("joined_read_i", {r.arg(1)})))
      run.facts().assertz(fact("joined_read_i", {r.arg(1)}));
    Term loads = Term::nil();
    for (const Term& v : run.facts().findall(fact("v_i", {r.arg(3), atom("o"), r.arg(1), var()}))) {
      loads = append(loads, v.arg(4));
    }
    gen_lock_read(run, r.arg(4), level, loads);
  }
  // The conditions the SELECT does not hold, once the row is read: a row
  // that fails them is passed over, the loop goes on with the next one.
  // A condition on what a read of the level loads waits for that read.
  run.facts().retract_all(fact("residual_block_i", {level}));
  if (auto r = run.facts().first_with(kResidualKey, level)) {
    const std::vector<Term> now = defer_read_conds(run, level, r->arg(2).list_items());
    if (!now.empty() && emit_if(run, combine_conds(now, fact("t", {atom(".AND."), num(kTokLogical)})), {})) {
      run.facts().assertz(fact("residual_block_i", {level}));
    }
  } else {
    run.facts().retract_all(fact("level_late_residual_i", {level, var(), var()}));
  }
  if (bj) {
    for (const Term& out : bj->outputs) o.atts = union_(o.atts, out);
  }
  o.joined = Term::list(joined_reads);
  return o;
}

// The loop end of a navigation, or of an insert.
bool gen_loop_end(Run& run, const Term& kind, const Term& level, const Term& table) {
  Out out(run);
  if (kind == "ins") {
    emit_comment(run, {"End Insert"});
    return out.ok();
  }
  const bool one = level_start_one(run, level);
  if (!one && same_table_break_child(run, level, table)) {
    const std::string flag = brk_flag_var(run, level, table);
    out.pieces({"if (!" + flag + ")"}).open("{");
    out.pieces({flag, "=", "true;"});
    if (!out.ok()) return false;
    gen_skip(run, table, level);
    Out end(run);
    end.close("}");
    if (!end.ok()) return false;
    drop_sql_level(run, level);
    return Out(run).close("}").ok();
  }
  if (one) {
    emit_comment(run, {"Exiting from a For First loop."});
    gen_loop_exit(run);
  } else {
    gen_brk_flag_set(run, level, table, "true");
    gen_skip(run, table, level);
  }
  drop_sql_level(run, level);
  return Out(run).close("}").ok();
}

// One "}" for every condition action of the level.
bool close_condition_blocks(Run& run, const Term& level) {
  Out out(run);
  for (const Term& a : clauses_by_arg(run, "a_i", 6, 2, level)) {
    if (a.arg(3) == "c") out.close("}");
  }
  // The blocks of the reads that must find their row.
  while (run.facts().retract(fact("read_found_block_i", {level}))) out.close("}");
  // The blocks of the conditions tested on the read row: at once, and after
  // the reads they wait for.
  // A condition whose reads were never written was never tested: said, not dropped.
  if (run.facts().first_with(kLateResidualKey, level)) {
    run.facts().retract_all(fact("level_late_residual_i", {level, var(), var()}));
    show_error_box(run, "A condition of level " + text_of(level) +
                            " waits for a read the level does not write; it is not tested");
  }
  const size_t blocks = run.facts().findall(fact("residual_block_i", {level})).size();
  for (size_t i = 0; i < blocks; ++i) out.close("}");
  if (blocks > 0) {
    run.facts().retract_all(fact("residual_block_i", {level}));
    run.facts().retract_all(fact("level_residual_i", {level, var()}));
  }
  return out.ok();
}

// The standard variables Err and Errmsg that an insert sets, by their
// names in the program, declared with the program's fields.
std::pair<std::string, std::string> insert_status_vars(Run& run) {
  record_var_decl(run, atom("Err"), atom("Qn_err"), "s");
  record_var_decl(run, atom("Errmsg"), atom("Qn_emsg"), "s");
  return {"Qn_err", "Qn_emsg"};
}

bool no_when_duplicate(Run& run, const Term& level) {
  for (const Term& l : level_lines(run, level)) {
    if (l.arg(4) == "cmd" && first_token_type(l.arg(6)) == kWhenDuplicate) return false;
  }
  return true;
}

}  // namespace

Term level_element(const Run& run, const Term& level, size_t n) {
  auto f = run.facts().first_with(kLevelKey, level);
  if (!f || n == 0) return Term::nil();
  Term t = f->arg(2);
  for (size_t i = 1; i < n && t.is_cons(); ++i) t = t.tail();
  return t.is_cons() ? t.head() : Term::nil();
}

Term level_base_table(const Run& run, const Term& level) {
  auto f = run.facts().first_with(kLevelKey, level);
  if (!f || !f->arg(2).is_cons()) return num(0);
  return f->arg(2).head();
}

std::vector<Term> clauses_by_arg(Run& run, const char* name, uint32_t arity, size_t pos,
                                 const Term& key) {
  return run.facts().clauses_by_arg(name, arity, pos, key);
}

Term top_nvg_level(Run& run, const Term& level, const Term& table) {
  Term l = level;
  // A chain that names a level twice would never end.
  for (size_t guard = 0; guard < 10000; ++guard) {
    auto p = same_table_break_parent(run, l, table);
    if (!p) break;
    l = *p;
  }
  return l;
}

Term bottom_nvg_level(Run& run, const Term& level, const Term& table) {
  Term l = level;
  for (size_t guard = 0; guard < 10000; ++guard) {
    auto c = same_table_break_child(run, l, table);
    if (!c) break;
    l = *c;
  }
  return l;
}

Term break_chain_atts(Run& run, const Term& level, const Term& table) {
  Term atts = Term::nil();
  Term l = level;
  for (size_t guard = 0; guard < 10000; ++guard) {
    auto c = same_table_break_child(run, l, table);
    if (!c) break;
    l = *c;
    if (auto s = run.facts().first_with(kStructKey, l)) {
      atts = union_(atts, subtract(s->arg(3), s->arg(4)));
    }
  }
  return atts;
}

std::vector<Term> break_chain_order(Run& run, const Term& level, const Term& table) {
  std::vector<Term> order;
  std::vector<Term> seen;
  const auto add = [&](const Term& l) {
    for (const Term& o : level_element(run, l, 3).list_items()) {
      const Term att = order_attribute(o);
      if (std::find(seen.begin(), seen.end(), att) != seen.end()) continue;
      seen.push_back(att);
      order.push_back(o);
    }
  };
  add(level);
  Term l = level;
  for (size_t guard = 0; guard < 10000; ++guard) {
    auto c = same_table_break_child(run, l, table);
    if (!c) break;
    l = *c;
    add(l);
  }
  return order;
}

std::vector<std::string> break_group_conds(Run& run, const Term& level, const Term& table) {
  std::vector<std::string> conds;
  // The levels above this one in its chain, from the top down: each holds
  // its group's values of its own order in their variables.
  std::vector<Term> above;
  Term l = level;
  for (size_t guard = 0; guard < 10000; ++guard) {
    auto p = same_table_break_parent(run, l, table);
    if (!p) break;
    l = *p;
    above.insert(above.begin(), l);
  }
  if (above.empty()) return conds;
  const int64_t model = model_number(run);
  auto obj = base_table_obj(run, model, table);
  if (!obj) return conds;
  std::vector<Term> seen;
  for (const Term& a : above) {
    for (const Term& o : level_element(run, a, 3).list_items()) {
      const Term att = order_attribute(o);
      if (std::find(seen.begin(), seen.end(), att) != seen.end()) continue;
      seen.push_back(att);
      auto getter = attribute_getter_name(run, model, att);
      auto held = get_att_var(run, att);
      if (!getter || !held) continue;
      const std::string row = *obj + "." + *getter + "()";
      std::string type = "int";
      if (auto f = run.facts().first_with(kAttriKey, att)) {
        const auto d = f->arg(2).list_items();
        if (d.size() > 3 && d[2].is_int() && d[3].is_int()) {
          type = java_type_name(d[1], d[2].as_int(), d[3].as_int());
        }
      }
      // A primitive compares by value; a text or a date by its contents.
      conds.push_back(wrapper_class(type) ? row + " == " + *held : row + ".equals(" + *held + ")");
    }
  }
  return conds;
}

std::string brk_flag_var(Run& run, const Term& level, const Term& table) {
  const std::string name = pgm_unique_name(run, "BRK", text_of(top_nvg_level(run, level, table)));
  declare_var(run, atom(name), Term::list({atom("boolean"), num(1), num(0), num(0)}), "s",
              Term::nil());
  return name;
}

bool level_in_chain(Run& run, const Term& level, const Term& table) {
  if (level_start_one(run, level)) return false;
  return !(top_nvg_level(run, level, table) == level &&
           bottom_nvg_level(run, level, table) == level);
}

bool gen_brk_flag_set(Run& run, const Term& level, const Term& table, std::string_view value) {
  if (!level_in_chain(run, level, table)) return true;
  return Out(run).pieces({brk_flag_var(run, level, table), "=", std::string(value) + ";"}).ok();
}

bool gen_loop_exit(Run& run) { return Out(run).pieces({"if (true) break;"}).ok(); }

bool gen_cancel_check(Run& run) {
  if (has_rule_action(run, "nocancel")) return true;
  return emit_comment(run, {"Check if program is canceled."});
}

Term gen_level_body(Run& run, const Term& kind, const Term& level, const Term& atts,
                    const Term& c3, const Term& c4, const Term& c5) {
  step_progress(run);
  std::vector<Term> moves = old_value_moves(run, level, Term::nil());
  run.facts().abolish("h_saved_i", 1);
  const Opening o = open_navigation(run, kind, level, atts);
  // What the level's own reads saved at the top of the row is not saved
  // again after the actions, which may have changed the attribute since.
  std::erase_if(moves, [&](const Term& m) {
    const auto e = m.list_items();
    const Term aux = e.size() >= 3 && e[2].is_cons() ? e[2].head() : Term::nil();
    return aux.is_compound() && aux.arity() >= 1 && run.facts().first_with(kSavedKey, aux.arg(1)).has_value();
  });
  Term level_atts = atts;
  Term excluded = Term::nil();
  if (auto s = run.facts().first_with(kStructKey, level)) {
    if (kind != "ins") level_atts = s->arg(3);
    excluded = s->arg(4);
  }
  level_atts = subtract(union_(level_atts, o.atts), excluded);
  // The moves are saved once the first pass has read what they keep.
  LevelActions actions{level, level_atts.list_items(), false, false, c3, Term::nil(), moves};
  gen_level_actions(run, actions);
  actions.pass = 2;
  gen_level_actions(run, actions);
  move_saved_atts(run, level, true);
  return level_atts;
}

namespace {

// Inside a subfile's load the level's cursors are recorded (load_cursors/1)
// before the close ends them: a load that stops early (its page is full)
// leaves them open, and the subfile's closeCursors closes them.
void record_load_cursors(Run& run, const Term& level) {
  auto& facts = run.facts();
  if (!facts.exists(fact("in_event_load", {}))) return;
  for (const Term& f : facts.findall(fact("c_num_i", {level, var(), var()}))) {
    if (!f.arg(3).is_cons()) continue;
    const Term cursor = f.arg(3).head();
    if (!facts.exists(fact("load_cursors", {cursor}))) facts.assertz(fact("load_cursors", {cursor}));
  }
}

}  // namespace

bool gen_when_duplicate(Run& run, const Term& level) {
  auto ins = inserted(run, level);
  if (!ins) return emit_comment(run, {"When duplicate outside an insert: nothing to insert"});
  // The INSERT runs here, after the commands that set the new record's
  // values; the commands after this one run when the record is a duplicate,
  // and the level's close ends their block with its else-branch.
  const std::string msg = msg_text(run, atom("noupdate")).value_or("\"\"");
  const auto [err, errmsg] = insert_status_vars(run);
  return gen_insert_dup(run, ins->first, level, err, errmsg, msg);
}

bool gen_level_delete(Run& run, const Term& level) {
  const Term table = level_base_table(run, level);
  if (is_zero(table)) return emit_comment(run, {"Delete outside a for each: no record to delete"});
  return gen_sql_delete(run, level, table);
}

bool gen_level_close(Run& run, const Term& kind, const Term& level, const Term& flag) {
  const int64_t model = model_number(run);
  const Term table = kind == "ins" ? (inserted(run, level) ? inserted(run, level)->first : num(0))
                                   : level_base_table(run, level);
  const bool navigates = kind != "ins" && !is_zero(table);
  // The level's commands are written: its loop label is no longer theirs.
  run.facts().retract_all(fact("for_each_label_i", {level, var()}));
  if (navigates) record_load_cursors(run, level);
  bool ok = true;
  if (kind == "ins") {
    const auto [err, errmsg] = insert_status_vars(run);
    if (no_when_duplicate(run, level)) {
      const std::string msg = msg_text(run, atom("noupdate")).value_or("\"\"");
      ok = gen_insert_dup(run, table, level, err, errmsg, msg);
    }
    ok = ok && emit_else(run);
    ok = ok && Out(run).pieces({err, "=", "0;"}).pieces({errmsg, "=", "\"\";"}).ok();
    gen_level_updates(run, level, model, atom("u"));
    ok = ok && emit_close_brace(run);
    gen_upd_lock(run, table, level);
    move_saved_atts(run, level, false);
    ok = ok && gen_loop_end(run, kind, level, table);
    run.facts().retract_all(fact("sql_level_i", {level}));
    return ok;
  }
  if (kind == "xfst") {
    // The first row that meets the level's conditions ends the loop: the
    // exit stands inside their blocks, so a row that fails them goes on to
    // the next row. A single-row start has no next row: its loop end leaves.
    gen_level_updates(run, level, model, atom("u"));
    if (!level_start_one(run, level)) gen_loop_exit(run);
    // The condition blocks opened inside the block of a locking re-read.
    ok = close_condition_blocks(run, level);
    if (navigates) gen_level_end(run, level, table);
    if (navigates) ok = ok && gen_loop_end(run, kind, level, table);
    level_sql_end(run, level, table);
    return ok;
  }
  gen_level_updates(run, level, model, atom("u"));
  move_saved_atts(run, level, false);
  // The condition blocks opened inside the block of a locking re-read.
  ok = close_condition_blocks(run, level);
  if (navigates) gen_level_end(run, level, table);
  gen_upd_lock(run, table, level);
  gen_level_commit(run, level, 1);
  gen_level_commit(run, level, 2);
  ok = ok && gen_cancel_check(run);
  if (navigates) ok = ok && gen_loop_end(run, kind, level, table);
  if (flag != "no") level_sql_end(run, level, table);
  return ok;
}

bool each_break_group(Run& run, const Term& level, const Term& c2, const Term& c3,
                      const Term& c4) {
  const Term sel = level_sel_atts(run, level);
  const bool commands = spec_kind_in(run, {"trn", "scr", "web", "mbr"});
  // A procedure's or report's nested levels run inside this one, where
  // their lines stand among its groups'. The other objects' generators
  // place their levels themselves.
  if (!commands) return gen_groups_and_levels(run, level, sel, c2, c3, c4);
  const bool print_too = spec_kind_in(run, {"web", "mbr"});
  bool ok = true;
  for (const Term& g : clauses_by_arg(run, "b_group_i", 6, 1, level)) {
    if (commands && gen_block_cmds(run, level, g.arg(2), g.arg(3), sel, c2, c3, c4)) continue;
    if (!commands || print_too) ok = gen_print_block(run, level, g.arg(2), g.arg(3), sel, c2, c3, c4) && ok;
  }
  return ok;
}

namespace {

// A group as written (a number as its digits, which is how it writes).
std::string group_key(const Term& group) {
  return group.is_int() ? std::to_string(group.as_int()) : engine::write(group);
}

// Where the numbered lines of a level stand: its first line, and the first
// and last line of each of its groups (by the group as written).
struct LineSpan {
  std::optional<int64_t> first;
  std::unordered_map<std::string, std::pair<int64_t, int64_t>> groups;

  void add(const Term& line) {
    if (!line.arg(1).is_int()) return;
    const int64_t n = line.arg(1).as_int();
    first = first ? std::min(*first, n) : n;
    auto [g, fresh] = groups.try_emplace(group_key(line.arg(3)), n, n);
    if (!fresh) {
      g->second.first = std::min(g->second.first, n);
      g->second.second = std::max(g->second.second, n);
    }
  }
};

// The spans of every level, read from all the lines at once. Each level
// asks for its own and for those of every level under it, and its parent
// asked before: the fact base keeps them until the lines change. A line
// whose level is not given in full belongs to any level that unifies with
// it; then each level reads its lines itself (`ground` is false).
struct LineSpans {
  bool ground = true;
  std::unordered_map<Term, LineSpan> levels;
};

std::shared_ptr<const LineSpans> line_spans(Run& run) {
  static const engine::PredKey kLines{engine::Atom("b_line_i"), 6};
  static const engine::Atom kTag("level_line_spans");
  return run.facts().derived<LineSpans>(kLines, kTag, [](const std::vector<Term>& lines) {
    LineSpans s;
    for (const Term& l : lines) {
      if (l.arg(2).has_vars()) {
        s.ground = false;
        s.levels.clear();
        break;
      }
      s.levels[l.arg(2)].add(l);
    }
    return s;
  });
}

// The spans of one level: from the kept ones, or read into `own`.
const LineSpan& level_span(Run& run, const LineSpans& spans, const Term& level, LineSpan& own) {
  static const LineSpan kNone;
  if (spans.ground && !level.has_vars()) {
    auto it = spans.levels.find(level);
    return it == spans.levels.end() ? kNone : it->second;
  }
  for (const Term& l : level_lines(run, level)) own.add(l);
  return own;
}

}  // namespace

bool gen_groups_and_levels(Run& run, const Term& level, const Term& sel, const Term& c2,
                           const Term& c3, const Term& c4) {
  // Held for the call: the levels written below must not drop it.
  const auto spans = line_spans(run);
  // The first and last line of each group of the level.
  LineSpan read_here;
  const auto& groups = level_span(run, *spans, level, read_here).groups;
  // The first line of a level under this one: its own or its levels'.
  auto subtree_first = [&](const Term& top) {
    std::optional<int64_t> first;
    std::vector<Term> todo{top};
    std::unordered_set<std::string> seen;
    while (!todo.empty()) {
      const Term l = todo.back();
      todo.pop_back();
      if (!seen.insert(engine::write(l)).second) continue;
      LineSpan read_there;
      if (auto f = level_span(run, *spans, l, read_there).first) {
        first = first ? std::min(*first, *f) : *f;
      }
      for (const Term& b : clauses_by_arg(run, "break_i", 5, 3, l)) {
        if (!(b.arg(1) == l)) todo.push_back(b.arg(1));
      }
    }
    return first;
  };
  struct Placed {
    int64_t first;
    Term fact;  // break_i/5 or b_group_i/6
  };
  std::vector<Placed> pieces;
  auto add = [&](std::optional<int64_t> first, const Term& f) {
    pieces.push_back({first.value_or(pieces.empty() ? INT64_MIN : pieces.back().first), f});
  };
  const bool top = level.is_int() && level.as_int() == 0;
  auto add_levels = [&] {
    for (const Term& b : clauses_by_arg(run, "break_i", 5, 3, level)) {
      if (!(b.arg(1) == level)) add(subtree_first(b.arg(1)), b);
    }
  };
  auto add_groups = [&] {
    for (const Term& g : clauses_by_arg(run, "b_group_i", 6, 1, level)) {
      auto f = groups.find(group_key(g.arg(2)));
      add(f == groups.end() ? std::nullopt : std::optional<int64_t>(f->second.first), g);
    }
  };
  // The top navigations and the groups of level 0 go by their first lines.
  // A level under another runs after the groups of its parent, unless its
  // first line stands among the lines of one of them (below).
  if (top) {
    add_levels();
    add_groups();
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Placed& a, const Placed& b) { return a.first < b.first; });
  } else {
    add_groups();
    add_levels();
  }
  bool ok = true;
  auto level_of = [&](const Placed& p) {
    ok = gen_level_kind(run, p.fact.arg(2), p.fact.arg(1), c2, c3, c4) && ok;
  };
  std::vector<size_t> levels;  // by first line
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].fact.functor() == "break_i") levels.push_back(i);
  }
  std::stable_sort(levels.begin(), levels.end(),
                   [&](size_t a, size_t b) { return pieces[a].first < pieces[b].first; });
  auto first_level_after = [&](int64_t line) {
    return std::upper_bound(levels.begin(), levels.end(), line,
                            [&](int64_t n, size_t k) { return n < pieces[k].first; });
  };
  // The levels that stand among a lit group's lines, and the group's items.
  std::vector<char> inside(pieces.size());
  std::unordered_map<size_t, std::vector<Term>> items_of;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Term& f = pieces[i].fact;
    if (f.functor() != "b_group_i" || !(f.arg(3) == "lit")) continue;
    auto span = groups.find(group_key(f.arg(2)));
    if (span == groups.end()) continue;
    auto within = first_level_after(pieces[i].first);
    if (within == levels.end() || pieces[*within].first >= span->second.second) continue;
    std::vector<Term> items = rpt_group_items(run, level, f.arg(2));
    if (items.size() < 2) continue;
    const Term lo = items.front().list_items()[1], hi = items.back().list_items()[1];
    if (!lo.is_int() || !hi.is_int()) continue;
    bool any = false;
    for (auto at = first_level_after(lo.as_int());
         at != levels.end() && pieces[*at].first < hi.as_int(); ++at) {
      inside[*at] = any = true;
    }
    if (any) items_of.emplace(i, std::move(items));
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Placed& p = pieces[i];
    const Term& f = p.fact;
    if (inside[i]) continue;
    if (f.functor() == "break_i") {
      level_of(p);
      continue;
    }
    auto split = items_of.find(i);
    if (split == items_of.end()) {
      ok = gen_print_block(run, level, f.arg(2), f.arg(3), sel, c2, c3, c4) && ok;
      continue;
    }
    const std::vector<Term>& items = split->second;
    const int64_t last = items.back().list_items()[1].as_int();
    auto at = first_level_after(items.front().list_items()[1].as_int());
    std::vector<Term> run_of;
    for (const Term& item : items) {
      const Term n = item.list_items()[1];
      for (; at != levels.end() && pieces[*at].first < last && n.is_int() &&
             pieces[*at].first < n.as_int();
           ++at) {
        if (!inside[*at]) continue;
        ok = rpt_print_items(run, run_of, true, level, c2, c3, c4) && ok;
        run_of.clear();
        level_of(pieces[*at]);
      }
      run_of.push_back(item);
    }
    ok = rpt_print_items(run, run_of, true, level, c2, c3, c4) && ok;
  }
  return ok;
}

bool gen_level_kind(Run& run, const Term& kind, const Term& level, const Term& c3, const Term& c4,
                    const Term& c5) {
  if (kind == "nvg" || kind == "xnvg") {
    if (auto first = first_cmd_line(run, level);
        first && first_token_type(first->arg(6)) == kOptimizedCmd) {
      // The navigation's conditions: its start condition and end items.
      const Term table = level_base_table(run, level);
      // The level's where items are conditions of the statement too. One
      // whose value is an attribute takes it from an outer level's row,
      // which a single statement does not read: such a level keeps its loop.
      std::vector<Term> where;
      bool single = true;
      // The level's own conditions (element 7) hold for the statement as
      // they do for the loop: a DELETE without them would reach rows the
      // level excludes.
      std::vector<Term> items = level_where_conds(run, level);
      for (const Term& c : level_element(run, level, 7).list_items()) items.push_back(c);
      for (const Term& item : items) {
        const auto t = item.list_items();
        const bool outer = t.size() == 3 && t[2].is_compound() && t[2].arity() >= 2 &&
                           t[2].arg(2) == num(kTokAttribute);
        if (t.size() != 3 || outer) single = false;
        where.push_back(fact("c", {item, Term::list({})}));
      }
      const Term conds =
          add_end_i_conds(run, level, Term::list(start_conds(run, level, where).conds));
      Term tables = level_element(run, level, 2);
      if (!tables.is_cons()) tables = Term::list({table});
      const Term sel = level_sel_atts(run, level);
      const Term model = get_model_num(run).value_or(num(0));
      const int64_t line = first->arg(1).is_int() ? first->arg(1).as_int() : 0;
      if (single && optimized_cmd(run, conds, model, tables, line, level, sel)) return true;
    }
    gen_level_body(run, atom("nvg"), level, Term::nil(), c3, c4, c5);
    each_break_group(run, level, c3, c4, c5);
    return gen_level_close(run, atom("nvg"), level, atom("yes"));
  }
  if (kind == "xfst") {
    gen_level_body(run, kind, level, Term::nil(), c3, c4, c5);
    each_break_group(run, level, c3, c4, c5);
    return gen_level_close(run, kind, level, atom("yes"));
  }
  if (kind == "ins" || kind == "xins") {
    auto ins = inserted(run, level);
    if (!ins) return true;
    gen_level_body(run, atom("ins"), level, ins->second, c3, c4, c5);
    each_break_group(run, level, c3, c4, c5);
    return gen_level_close(run, atom("ins"), level, atom("yes"));
  }
  if (kind == "rpt") return each_break_group(run, level, c3, c4, c5);
  // page, and any kind this generator does not know: nothing.
  return true;
}

bool gen_level_load(Run& run, const Term&, const Term& level, const Term& c3, const Term& c4) {
  const Term table = level_base_table(run, level);
  if (is_zero(table)) return gen_user_event(run, atom("Load"), level);
  gen_level_body(run, atom("nvg"), level, Term::nil(), c3, c4, Term::nil());
  gen_user_event(run, atom("Load"), level);
  // In a work panel's load producer each row read becomes a line of the
  // subfile once its Load event has run: the producer's loadToBuffer puts
  // the row's variables into a new line.
  if (spec_kind_in(run, {"scr"}) && run.facts().exists(fact("in_event_load", {})))
    Out(run).pieces({"loadToBuffer();"});
  const bool bottom = bottom_nvg_level(run, level, table) == level;
  return gen_level_close(run, atom("nvg"), level, atom(bottom ? "yes" : "no"));
}

}  // namespace qn::logic
