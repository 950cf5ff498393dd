/*
 * Generates the table access of a navigation level: SELECTs and single-row reads, lock tests,
 * updates, inserts with a duplicate test, and the split of a level's conditions between SQL WHERE
 * text and conditions the program tests on each row. It reads level facts from the run's knowledge
 * base (start_i, struct_i, lwi_i, upd_i, a_i, v_i, index_i) and writes code through Out and the
 * SQL helpers. Conditions SQL cannot take are stored as level_residual_i. When they name
 * attributes that a read action loads, they are stored as level_late_residual_i instead, and
 * late_residual_after_read emits them once the last read they wait for has been generated. Lock
 * tests open a block that gen_record_lock or the caller closes.
 */
#include "logic/navigation/table_access.h"

#include <algorithm>
#include <vector>

#include "logic/core/dbms_caps.h"
#include "logic/core/host_calls.h"
#include "logic/core/java_naming.h"
#include "logic/core/lists.h"
#include "logic/core/messages.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/utilities.h"
#include "logic/java/embedded_sql.h"
#include "logic/java/message_calls.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commit_points.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/msg_actions.h"
#include "logic/navigation/old_values.h"
#include "logic/program/expressions.h"
#include "logic/sql/cursors.h"
#include "logic/sql/select_text.h"
#include "logic/sql/sql_statements.h"
#include "logic/sql/stored_procs.h"
#include "logic/toolbox/declarations.h"

namespace qn::logic {

using engine::Term;

namespace {
// The facts asked level after level and statement after statement: their
// keys are made once.
const engine::PredKey kLateResidualFacts{engine::Atom("level_late_residual_i"), 3};
const engine::PredKey kStartFacts{engine::Atom("start_i"), 4};
const engine::PredKey kStmtCursorFacts{engine::Atom("stmt_cursor_i"), 2};
const engine::PredKey kStructFacts{engine::Atom("struct_i"), 4};

std::string cursor_of(Run& run, const Term& table, const Term& level) {
  return cursor_info(run, table, level);
}

// A token is t(Text, Kind). The result is Kind when it is an integer, else -1 for anything else,
// such as lists, atoms or other compounds.
int64_t token_kind(const Term& t) {
  return t.is_compound() && t.functor() == "t" && t.arity() >= 2 && t.arg(2).is_int() ? t.arg(2).as_int()
                                                                                       : -1;
}

// The start condition of a level: start_i(Level, 0, 0, [Items, Card | _]).
std::optional<Term> start_of(const Run& run, const Term& level) {
  // The lookup is by the level as first argument. A start condition whose fourth argument is not a
  // non-empty list counts as none.
  auto s = run.facts().first_with(kStartFacts, level);
  if (!s || !s->arg(4).is_cons()) return std::nullopt;
  return s->arg(4);
}

// The where items of a start condition's items [Att, ValueType, Value, Op
// | _]: a negative attribute stands for its absolute value, and a value of
// type 2 (an attribute) is read as a variable.
std::vector<Term> start_where_items(const Term& table, const Term& items) {
  std::vector<Term> w;
  for (const Term& i : items.list_items()) {
    const auto e = i.list_items();
    if (e.size() < 4) continue;
    Term att = e[0];
    // For example, attribute -3 becomes 3.
    if (att.is_int() && att.as_int() < 0) att = num(-att.as_int());
    const int64_t vt = e[1].is_int() ? e[1].as_int() : kTokVariable;
    // The op e[3] and value e[2] swap places: [5, 2, x, '='] gives w(Table, 5, '=', t(x,
    // kTokVariable)).
    w.push_back(fact("w", {table, att, e[3], fact("t", {e[2], num(vt == 2 ? kTokVariable : vt)})}));
  }
  return w;
}

// The columns [Table, Att] of the level's attributes (struct_i/4 less the
// excluded ones), else of the attributes given.
std::vector<Term> level_columns(Run& run, const Term& table, const Term& level, const Term& atts) {
  Term list = atts;
  if (auto s = run.facts().first_with(kStructFacts, level)) {
    // When a struct_i exists, its attributes less the excluded ones replace the atts passed in.
    list = subtract(s->arg(3), s->arg(4));
  }
  list = union_(list, break_chain_atts(run, level, table));
  std::vector<Term> cols;
  for (const Term& a : list.list_items()) cols.push_back(Term::list({table, a}));
  return cols;
}

// The attributes of the table's unique index, as the update keys take them.
Term unique_key_atts(const Run& run, const Term& table) {
  // Scans every index_i of the table. An entry whose second item is u is unique, and its third
  // item is returned. With no such entry the result is nil.
  for (const Term& f : run.facts().findall(fact("index_i", {table, var()}))) {
    for (const Term& entry : f.arg(2).list_items()) {
      const auto e = entry.list_items();
      if (e.size() > 2 && e[1] == "u") return e[2];
    }
  }
  return Term::nil();
}

bool level_updates_table(const Run& run, const Term& level, const Term& table) {
  return run.facts().exists(fact("upd_i", {level, table, var(), var()}));
}

// "if (the row is locked) {" and the error message lock naming the table;
// the block is left open.
bool open_lock_test(Run& run, const Term& table, const Term& level, const std::string& name) {
  // If the test line cannot be written, nothing else is generated. The message falls back to an
  // empty Java string literal when msg_text gives none.
  if (!Out(run).pieces({"if (" + locked_cond(run, table, level) + ")"}).open("{").ok())
    return false;
  MsgAction locked;
  locked.kind = 1;
  locked.message = str(msg_text(run, atom("lock"), {str(name)}).value_or("\"\""));
  locked.level = level;
  gen_msg_action(run, locked);
  return true;
}

}  // namespace

// Takes each lwi_i fact whose first argument is the level. Its items are either c(Tokens, ...) or
// bare token lists; a c whose tokens are not a list is dropped, and so is any other item.
std::vector<Term> level_where_conds(Run& run, const Term& level) {
  std::vector<Term> conds;
  for (const Term& f : clauses_by_arg(run, "lwi_i", 2, 1, level)) {
    for (const Term& item : f.arg(2).list_items()) {
      if (item.is_compound() && item.functor() == "c" && item.arity() >= 1) {
        if (item.arg(1).is_cons()) conds.push_back(item.arg(1));
      } else if (item.is_cons()) {
        conds.push_back(item);
      }
    }
  }
  return conds;
}

namespace {

// A where condition that is one comparison of an attribute: attribute,
// operator, value.
bool simple_where(const Term& tokens) {
  // For example, [t(qty, kTokAttribute), t('>', kTokCompare), t(5, _)] is simple. The third token
  // may be of any kind.
  const auto t = tokens.list_items();
  return t.size() == 3 && token_kind(t[0]) == kTokAttribute && token_kind(t[1]) == kTokCompare &&
         t[1].arity() >= 1;
}

}  // namespace

std::vector<Term> level_where_items(Run& run, const Term& table, const Term& level) {
  std::vector<Term> w;
  for (const Term& tokens : level_where_conds(run, level)) {
    if (!simple_where(tokens)) continue;
    const auto t = tokens.list_items();
    // Unlike start_where_items, the value token t[2] is kept as it stands.
    w.push_back(fact("w", {table, t[0].arg(1), t[1].arg(1), t[2]}));
  }
  return w;
}

// Uses the negation of the same test over the same conditions, so each condition lands in this
// list or in level_where_items, never both.
std::vector<Term> level_where_other_conds(Run& run, const Term& level) {
  std::vector<Term> c;
  for (const Term& tokens : level_where_conds(run, level)) {
    if (!simple_where(tokens)) c.push_back(tokens);
  }
  return c;
}

// Bare token lists are wrapped as c(Tokens, []) and tested one at a time. Accepted conditions are
// appended to sql in order; sql is not cleared first. Rejected conditions come back as token
// lists, and a rejected c whose tokens are not a list is dropped.
std::vector<Term> split_sql_conds(Run& run, const std::vector<Term>& tables,
                                  const std::vector<Term>& conds, std::vector<Term>& sql) {
  const TableList tl = make_table_list(run, tables);
  std::vector<Term> residual;
  for (const Term& c : conds) {
    const bool wrapped = c.is_compound() && c.functor() == "c" && c.arity() >= 1;
    const Term tokens = wrapped ? c.arg(1) : c;
    const Term as_sql = wrapped ? c : fact("c", {c, Term::nil()});
    if (conds_to_sql_strict(run, tl, {as_sql})) {
      sql.push_back(as_sql);
    } else if (tokens.is_cons()) {
      residual.push_back(tokens);
    }
  }
  return residual;
}

bool names_attribute(const Term& tokens) {
  for (const Term& t : tokens.list_items()) {
    if (token_kind(t) == kTokAttribute) return true;
    // Recurses into compound tokens whose first argument is a list, so an attribute nested in such
    // a token counts.
    if (t.is_compound() && t.arity() >= 1 && t.arg(1).is_cons() && names_attribute(t.arg(1))) return true;
  }
  return false;
}

std::vector<Term> row_conds(const Term& own) {
  std::vector<Term> c;
  for (const Term& w : own.list_items()) {
    if (names_attribute(w)) c.push_back(w);
  }
  return c;
}

void set_level_residual(Run& run, const Term& level, const std::vector<Term>& residual) {
  // Retracting first leaves at most one residual fact per level. An empty residual leaves none.
  run.facts().retract_all(fact("level_residual_i", {level, var()}));
  if (!residual.empty()) run.facts().assertz(fact("level_residual_i", {level, Term::list(residual)}));
}

namespace {

bool holds(const std::vector<Term>& list, const Term& x) {
  return std::find(list.begin(), list.end(), x) != list.end();
}

// Attributes are collected depth-first, each once, in the order they first appear.
void add_attributes(const Term& tokens, std::vector<Term>& out) {
  for (const Term& t : tokens.list_items()) {
    if (token_kind(t) == kTokAttribute && !holds(out, t.arg(1))) out.push_back(t.arg(1));
    if (t.is_compound() && t.arity() >= 1 && t.arg(1).is_cons()) add_attributes(t.arg(1), out);
  }
}

}  // namespace

std::vector<Term> defer_read_conds(Run& run, const Term& level, const std::vector<Term>& conds) {
  auto& facts = run.facts();
  // Clears the level's earlier late fact, so at most one exists per level.
  facts.retract_all(fact("level_late_residual_i", {level, var(), var()}));
  // The attributes each read action of the level loads.
  std::vector<std::pair<Term, std::vector<Term>>> reads;
  for (const Term& a : facts.findall(fact("a_i", {var(), level, atom("r"), var(), var(), var()}))) {
    std::vector<Term> loads;
    // The attributes a read loads come from v_i(r, o, Id, Loads) facts, gathered across all of
    // them.
    for (const Term& v : facts.findall(fact("v_i", {atom("r"), atom("o"), a.arg(1), var()}))) {
      for (const Term& x : v.arg(4).list_items()) loads.push_back(x);
    }
    reads.emplace_back(a.arg(1), std::move(loads));
  }
  std::vector<Term> now, late;
  std::vector<Term> waits;
  // A condition is deferred when any read loads any attribute it names, and every such read id
  // joins waits once. For example, a condition on qty with read 7 loading [qty] goes to late with
  // waits [7]; a condition naming no loaded attribute is returned to be tested now.
  for (const Term& c : conds) {
    std::vector<Term> atts;
    add_attributes(c, atts);
    bool deferred = false;
    for (const auto& [id, loads] : reads) {
      if (std::none_of(atts.begin(), atts.end(), [&](const Term& x) { return holds(loads, x); })) {
        continue;
      }
      if (!holds(waits, id)) waits.push_back(id);
      deferred = true;
    }
    (deferred ? late : now).push_back(c);
  }
  if (!late.empty()) {
    facts.assertz(fact("level_late_residual_i",
                       {level, Term::list(waits), Term::list(late)}));
  }
  return now;
}

// Meant to be called after each read of the level is generated. It does nothing and returns true
// when the level has no late fact or the fact does not wait on this read.
bool late_residual_after_read(Run& run, const Term& level, const Term& read) {
  auto& facts = run.facts();
  auto f = facts.first_with(kLateResidualFacts, level);
  if (!f || !holds(f->arg(2).list_items(), read)) return true;
  facts.retract(*f);
  // With reads [4, 7] waiting, read 4 leaves [7] and the fact is asserted again; read 7 then
  // empties the list and the conditions are emitted.
  const Term waits = subtract(f->arg(2), Term::list({read}));
  if (!waits.list_items().empty()) {
    facts.assertz(fact("level_late_residual_i", {level, waits, f->arg(3)}));
    return true;
  }
  // The late conditions are joined with .AND. into a single if. The fact was already retracted, so
  // after a failed emit none remains.
  if (!emit_if(run, combine_conds(f->arg(3).list_items(), fact("t", {atom(".AND."), num(kTokLogical)})), {})) {
    return false;
  }
  facts.assertz(fact("residual_block_i", {level}));
  return true;
}

std::string eof_cond(Run& run, const Term& table, const Term& level) {
  return cursor_of(run, table, level) + ".eof()";
}
std::string found_cond(Run& run, const Term& table, const Term& level) {
  return "!" + cursor_of(run, table, level) + ".eof()";
}
std::string locked_cond(Run& run, const Term& table, const Term& level) {
  return cursor_of(run, table, level) + ".locked()";
}

bool level_start_one(const Run& run, const Term& level) {
  auto s = start_of(run, level);
  // The card item after the start items must be the atom one.
  return s && s->tail().is_cons() && s->tail().head() == "one";
}

// Where items come from the start condition, or else from the assignments, followed by the level's
// simple lwi conditions. Cardinality one drops the ordering. Returns whether gen_sql_select
// produced a statement.
bool gen_level_select(Run& run, const Term& kind, const Term& table, const Term& level,
                      const Term& assigns, const Term& conds, const Term& where, const Term& mode,
                      const Term& columns) {
  SelectRequest req;
  req.level = level;
  req.read_kind = text_of(kind);
  req.tables = {Term::list({table})};
  if (auto s = start_of(run, level)) {
    req.where_items = start_where_items(table, s->head());
    if (level_start_one(run, level)) req.cardinality = "one";
  } else {
    req.where_items = seek_where_items(table, assigns);
  }
  for (const Term& w : level_where_items(run, table, level)) req.where_items.push_back(w);
  // The conditions SQL can take go to the WHERE text; the others stay with
  // the program, which tests them on each row it reads (the level's loop;
  // a formula's walk tests its own), so none widens the rows a level reads,
  // updates or deletes.
  std::vector<Term> candidates = conds.list_items();
  for (const Term& c : level_where_other_conds(run, level)) candidates.push_back(c);
  for (const Term& c : row_conds(where)) candidates.push_back(c);
  const std::vector<Term> residual = split_sql_conds(run, {Term::list({table})}, candidates, req.conds);
  // nvg, xfst and scr record the residual for the level's loop. opt leaves it to the formula's
  // walk.
  if (mode == "nvg" || mode == "xfst" || mode == "scr") {
    set_level_residual(run, level, residual);
  } else if (mode != "opt") {
    // Only a level's loop and a select formula's walk (opt) test what the
    // SELECT leaves: elsewhere a condition left out is a generation error.
    for (const Term& c : residual) {
      std::string text;
      for (const Term& t : c.list_items()) {
        // Joins token texts with spaces, taking a compound token's first argument: [t(qty, _),
        // t('>', _), t(5, _)] gives "qty > 5".
        text += (text.empty() ? "" : " ") + text_of(t.is_compound() && t.arity() >= 1 ? t.arg(1) : t);
      }
      show_error_box(run, "The condition " + text +
                              " cannot be written in the SQL statement; the statement would "
                              "reach rows the condition excludes");
    }
  }
  if (req.cardinality != "one") {
    for (const Term& o : break_chain_order(run, level, table)) {
      // A negative entry orders descending.
      if (o.is_int() && o.as_int() < 0) {
        // For example, -4 becomes [Table, -(4)].
        req.order.push_back(Term::list({table, fact("-", {num(-o.as_int())})}));
      } else {
        req.order.push_back(Term::list({table, o}));
      }
    }
  }
  // Nil columns take the level's own columns; otherwise every attribute given is qualified by the
  // table.
  if (columns.is_nil()) {
    req.columns = level_columns(run, table, level, Term::nil());
  } else {
    for (const Term& a : columns.list_items()) req.columns.push_back(Term::list({table, a}));
  }
  return gen_sql_select(run, req.read_kind, req).has_value();
}

bool gen_level_read(Run& run, const Term& kind, const Term& table, const Term& selected,
                    const Term& level, const Term& assigns, const Term& lock, const Term& where) {
  std::vector<Term> cols;
  for (const Term& a : selected.list_items()) cols.push_back(Term::list({table, a}));
  // If the read fails, no lock code is generated.
  if (!gen_sql_select_one(run, text_of(kind), level, table, seek_where_items(table, assigns), cols,
                          where.list_items())) {
    return false;
  }
  if (lock.is_int()) return gen_record_lock(run, lock.as_int(), table, level);
  // A transaction's re-read before its write ([1, Name, 2]): the test of
  // its lock names the table by Name and holds the message alone; the
  // caller's check of the row goes on in its else branch.
  if (lock.is_cons() && level_updates_table(run, level, table)) {
    const auto parts = lock.list_items();
    return open_lock_test(run, table, level, parts.size() > 1 ? text_of(parts[1]) : "");
  }
  return true;
}

// Does nothing unless an upd_i shows that the level updates the table. Flag 0 writes a return
// false, 1 a commit and then a return, and any other flag a continue. The block left open by
// open_lock_test is closed here.
bool gen_record_lock(Run& run, int64_t flag, const Term& table, const Term& level) {
  if (!level_updates_table(run, level, table)) return true;
  if (!open_lock_test(run, table, level, tbl_name_text(run, table))) return false;
  Out act(run);
  if (flag == 0) {
    act.pieces({"if (true) return false;"});
  } else if (flag == 1) {
    gen_commit_cmd(run, level, 1);
    act.pieces({"if (true) return;"});
  } else {
    act.pieces({"if (true) continue;"});
  }
  act.close("}");
  return act.ok();
}

bool gen_lock_read(Run& run, const Term& table, const Term& level, const Term& atts) {
  const std::vector<Term> items = atts.list_items();
  // The auxiliaries are still generated when the select fails; the result reports only the select.
  const bool ok = gen_select_lock(run, level, table, items);
  // The level's held attributes this read loads get their auxiliaries. Most
  // levels hold none: then there is nothing to choose among the loads.
  const std::vector<Term> held = old_value_moves(run, level, Term::nil());
  if (held.empty()) return ok;
  static const Term kRead = atom("r");
  std::vector<Term> allowed;
  allowed.reserve(items.size());
  // Each loaded attribute is paired with r, marking the read as its source.
  for (const Term& a : items) allowed.push_back(Term::list({a, kRead}));
  gen_h_auxs(run, table, Term::list(allowed), Term::list({kRead}), held);
  return ok;
}

namespace {

bool action_read(Run& run, const Term& level, const Term& table, const Term& loads,
                 const Term& action, bool lock) {
  std::vector<Term> seek;
  // Seek keys come from the first item of the action's sixth argument. Each key is [_, Att or
  // path, Value], and a path stands for its last element, so [k, [a, b], v] seeks b by v.
  const auto info = action.arity() >= 6 ? action.arg(6).list_items() : std::vector<Term>{};
  for (const Term& k : info.empty() ? std::vector<Term>{} : info[0].list_items()) {
    const auto key = k.list_items();
    if (key.size() < 3) continue;
    const Term att = key[1].is_list() ? key[1].list_items().back() : key[1];
    seek.push_back(Term::list({key[2], fact("t", {att, num(kTokAttribute)})}));
  }
  const bool ok = gen_level_read(run, atom("r"), table, loads, level, Term::list(seek),
                                 lock ? num(1) : Term::nil(), Term::nil());
  // The lock read runs even when the read failed; both results are combined.
  return gen_lock_read(run, table, level, loads) && ok;
}

}  // namespace

bool gen_lock_read(Run& run, const Term& level, const Term& table, const Term& loads, const Term&,
                   const Term& action, const Term&, const Term&) {
  // Only the level, table, loads and action are used. This read locks with flag 1, which commits
  // and then returns.
  return action_read(run, level, table, loads, action, true);
}

bool gen_aux_reads(Run& run, const Term& level, const Term& table, const Term& loads, const Term&,
                   const Term& action, const Term&, const Term&) {
  return action_read(run, level, table, loads, action, false);
}

bool gen_tbl_update(Run& run, const Term& table, const Term& level, const Term& atts,
                    const Term& keys) {
  // Duplicate attributes are removed, and an empty list generates nothing and returns true. Every
  // assignment has a nil value.
  const Term unique = remove_duplicates(atts);
  if (unique.is_nil()) return true;
  std::vector<SqlAssign> assigns;
  for (const Term& a : unique.list_items()) assigns.push_back({a, Term::nil()});
  return gen_sql_update(run, level, table, assigns, keys.list_items());
}

bool gen_level_updates(Run& run, const Term& level, int64_t, const Term& op) {
  bool ok = true;
  // Each upd_i of the level with this op holds [Fresh, Changed, _, Keys | _]. Keys that are not a
  // list fall back to the unique index. A failed table does not stop the others, and the result is
  // false if any failed.
  for (const Term& u : run.facts().findall(fact("upd_i", {level, var(), op, var()}))) {
    const auto parts = u.arg(4).list_items();
    const Term fresh = parts.size() > 0 ? parts[0] : Term::nil();
    const Term changed = parts.size() > 1 ? parts[1] : Term::nil();
    Term keys = parts.size() > 3 ? parts[3] : Term::nil();
    if (!keys.is_cons()) keys = unique_key_atts(run, u.arg(2));
    ok = gen_tbl_update(run, u.arg(2), level, append(fresh, changed), keys) && ok;
  }
  return ok;
}

bool gen_lock_before_update(Run& run, const Term& table, const Term& level) {
  // Skipped when commit is needed and the table's DBMS is not sqlserver. Otherwise the row is read
  // again and locked with flag 0.
  if (needs_commit(run) && table_dbms(run, table).value_or("") != "sqlserver") return true;
  gen_read_next(run, level, table);
  return gen_record_lock(run, 0, table, level);
}

bool gen_trn_level_updates(Run& run, const Term& level, int64_t) {
  if (!emit_comment(run, {"' Update level parameters"})) return false;
  bool ok = true;
  // Only u updates of tables the level reads through a t or r action, with at least one attribute,
  // are written.
  for (const Term& u : run.facts().findall(fact("upd_i", {level, var(), atom("u"), var()}))) {
    const Term& table = u.arg(2);
    bool read = false;
    // The level's actions by the index of levels (a_i/6 is keyed by action).
    for (const Term& a : clauses_by_arg(run, "a_i", 6, 2, level)) {
      read = read || ((a.arg(3) == "t" || a.arg(3) == "r") && a.arg(4) == table);
    }
    const auto parts = u.arg(4).list_items();
    const Term atts = append(parts.size() > 0 ? parts[0] : Term::nil(),
                             parts.size() > 1 ? parts[1] : Term::nil());
    if (!read || atts.is_nil()) continue;
    Term keys = parts.size() > 3 ? parts[3] : Term::nil();
    if (!keys.is_cons()) keys = unique_key_atts(run, table);
    // With commit needed and a positioned delete, the row is read again and locked with flag 0
    // before its update.
    if (needs_commit(run) && tbl_positioned_delete(run, table)) {
      gen_read_next(run, level, table);
      ok = gen_record_lock(run, 0, table, level) && ok;
    }
    ok = gen_tbl_update(run, table, level, atts, keys) && ok;
  }
  return ok;
}

std::string duplicate_cond(Run& run, const Term& table) {
  // Model 0 is used when there is no model number or it is not an integer.
  const int64_t model = get_model_num(run).value_or(num(0)).is_int()
                            ? get_model_num(run)->as_int()
                            : 0;
  // A statement run through its cursor has its status there.
  if (auto c = run.facts().first_with(kStmtCursorFacts, table)) {
    // The cursor's status is marked as tested when its duplicated() is used.
    mark_status_tested(run, text_of(c->arg(2)));
    return text_of(c->arg(2)) + ".duplicated()";
  }
  // NoTblObjErr is written in place of the table object when table_obj finds none.
  return table_obj(run, model, table).value_or("NoTblObjErr") + ".duplicated()";
}

bool gen_insert_dup(Run& run, const Term& table, const Term& level, std::string_view err_var,
                    std::string_view errmsg_var, std::string_view message) {
  std::vector<Term> atts;
  // The insert's attributes are the first spec item of each i update of the table at this level,
  // in fact order.
  for (const Term& u : run.facts().findall(fact("upd_i", {level, table, atom("i"), var()}))) {
    const auto parts = u.arg(4).list_items();
    if (!parts.empty()) {
      for (const Term& a : parts[0].list_items()) atts.push_back(a);
    }
  }
  std::vector<SqlAssign> assigns;
  for (const Term& a : atts) assigns.push_back({a, Term::nil()});
  // The other attributes the insert values (initialize_new) are the ones
  // the table stores, as the knowledge base lists them: gen_sql_insert
  // takes them when none are given (table_i names a table only).
  gen_sql_insert(run, level, table, assigns, {});
  Out out(run);
  // The duplicate block is left open for the caller. The message is written as given, so it must
  // already be an expression.
  out.pieces({"if (" + duplicate_cond(run, table) + ")"}).open("{");
  out.pieces({std::string(err_var), "=", "1;"});
  out.pieces({std::string(errmsg_var), "=", std::string(message) + ";"});
  return out.ok();
}

bool gen_skip(Run& run, const Term& table, const Term& level) {
  // A break level reads the rows of the top of its same-table chain.
  return gen_read_next(run, top_nvg_level(run, level, table), table);
}

}  // namespace qn::logic
