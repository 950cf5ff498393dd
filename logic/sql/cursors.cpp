/*
 * Turns a program's navigation levels into the Java that reads rows through SQL cursors. It finds
 * the cursor variable that reads a table from c_num_i/3 facts, builds a seek's WHERE items and
 * one-row SELECTs, and writes the getter assignments that copy a fetched row into attribute
 * variables. All state lives in the run's fact base. A sql_double_select/3 fact for a table makes
 * gen_select_lock write a locking re-read whose block it leaves open, and gen_level_end closes
 * that brace, so both must be called for the same table. gen_table_object_new records in_level_i
 * and level_info_i facts for the level.
 */
#include "logic/sql/cursors.h"

#include <algorithm>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/utilities.h"
#include "logic/java/commands.h"
#include "logic/java/embedded_sql.h"
#include "logic/core/java_naming.h"
#include "logic/java/variables.h"
#include "logic/sql/sql_statements.h"
#include "logic/navigation/old_values.h"
#include "logic/sql/error_context.h"
#include "logic/toolbox/declarations.h"

namespace qn::logic {

using engine::Term;

namespace {
// The facts asked level after level and statement after statement: their
// keys are made once.
const engine::PredKey kLevelFacts{engine::Atom("level_i"), 2};
// sql_double_select(Table, Cursor, Kept): the cursor text is argument 2. Argument 3 is a list
// whose first item lists the key attributes and whose second, when a list, holds extra values for
// the fetch.
const engine::PredKey kDoubleSelectFacts{engine::Atom("sql_double_select"), 3};
// struct_i/4 facts are found by level, and argument 2 is taken as the parent level.
const engine::PredKey kStructFacts{engine::Atom("struct_i"), 4};
// tw_i(Level, Tables): the tables listed for a level, checked by gen_table_object_new.
const engine::PredKey kTwFacts{engine::Atom("tw_i"), 2};
// c_num_i(Level, Tables, Cursors): the head of the cursor list is the cursor that reads any of the
// tables.
const engine::Atom kCursorNumbers("c_num_i");

// Without a model number, or with one that is not an integer, later lookups get model 0.
int64_t model_number(const Run& run) {
  auto m = get_model_num(run);
  return m && m->is_int() ? m->as_int() : 0;
}

// The list of tables names the table (walked in place: no copy of its items).
bool names_table(const Term& tables, const Term& table) {
  // An atom or other non-list names no table. The walk stops at the first tail that is not a cons,
  // so an improper list's last tail is never compared.
  if (!tables.is_list()) return false;
  for (const Term* t = &tables; t->is_cons(); t = &t->tail()) {
    if (t->head() == table) return true;
  }
  return false;
}

// The cursor of a c_num_i/3 entry of the level reading the table.
std::optional<std::string> level_cursor(Run& run, const Term& level, const Term& table) {
  // The first entry in findall order wins. An entry whose cursor list is empty is skipped, and the
  // search goes on.
  for (const Term& f : run.facts().findall(Term::compound(kCursorNumbers, {level, var(), var()}))) {
    if (names_table(f.arg(2), table) && f.arg(3).is_cons()) return text_of(f.arg(3).head());
  }
  return std::nullopt;
}

// With no struct_i fact the parent is num(0), and base_table_of(num(0)) normally finds no level_i
// fact and gives num(0) as well.
Term parent_level(Run& run, const Term& level) {
  if (auto s = run.facts().first_with(kStructFacts, level)) return s->arg(2);
  return num(0);
}

// The base table is the head of the level_i fact's table list. With no fact, or an empty list, it
// is num(0).
Term base_table_of(Run& run, const Term& level) {
  auto f = run.facts().first_with(kLevelFacts, level);
  return f && f->arg(2).is_cons() ? f->arg(2).head() : num(0);
}

// The level is the outermost navigation of the table: its parent reads
// another table.
bool outermost(Run& run, const Term& level, const Term& table) {
  // Example: level 3's parent is 2, and level_i(2, [customer|_]) holds. Then for customer the
  // result is false, and for invoice it is true. A level with no struct_i fact counts as outermost
  // for any table other than num(0).
  return !(base_table_of(run, parent_level(run, level)) == table);
}

}  // namespace

// Three tries, in order: the given level when it is bound and not nil, then each sql_level_i level
// in fact order, then any c_num_i entry naming the table. When all three fail, the text
// NoCurVarErr is returned and written in place of a cursor name.
std::string cursor_info(Run& run, const Term& table, const Term& level) {
  auto& facts = run.facts();
  if (!level.is_nil() && !level.is_var()) {
    if (auto c = level_cursor(run, level, table)) return *c;
  }
  for (const Term& l : facts.findall(fact("sql_level_i", {var()}))) {
    if (auto c = level_cursor(run, l.arg(1), table)) return *c;
  }
  std::optional<std::string> newest;
  // Unlike the two loops above, this one never stops early, so the last matching entry in fact
  // order wins.
  for (const Term& f : facts.findall(Term::compound(kCursorNumbers, {var(), var(), var()}))) {
    if (names_table(f.arg(2), table) && f.arg(3).is_cons()) newest = text_of(f.arg(3).head());
  }
  return newest.value_or("NoCurVarErr");
}

// The level and the last argument are not used; the name is the attribute's variable from
// get_att_var, or nullopt when it has none.
std::optional<std::string> sql_aname(Run& run, const Term&, const Term& att, std::string_view) {
  return get_att_var(run, att);
}

// Each seek item is either Att = Value or a list [Att, Value, ...]; any other form is skipped.
// Example: table customer with seek [id = x] gives w(customer, id, "=", t(x, kTokVariable)).
std::vector<Term> seek_where_items(const Term& table, const Term& seek) {
  std::vector<Term> items;
  for (const Term& s : seek.list_items()) {
    Term att, value;
    if (s.is_compound() && s.functor() == "=" && s.arity() == 2) {
      att = s.arg(1);
      value = s.arg(2);
    } else if (s.is_list() && s.list_items().size() >= 2) {
      att = s.list_items()[0];
      value = s.list_items()[1];
    } else {
      continue;
    }
    // A value already wrapped as t/2 or longer is kept as it is; anything else is wrapped as a
    // variable token.
    if (!(value.is_compound() && value.functor() == "t" && value.arity() >= 2)) {
      value = fact("t", {value, num(kTokVariable)});
    }
    items.push_back(fact("w", {table, att, str("="), value}));
  }
  return items;
}

// Builds a single-row request over this one table. Only whether gen_sql_select produced something
// is returned; its result itself is dropped.
bool gen_sql_select_one(Run& run, std::string_view kind, const Term& level, const Term& table,
                        const std::vector<Term>& seek, const std::vector<Term>& columns,
                        const std::vector<Term>& conds) {
  SelectRequest req;
  req.level = level;
  req.read_kind = std::string(kind);
  req.cardinality = "one";
  req.columns = columns;
  // One item: a list holding the single table.
  req.tables = {Term::list({table})};
  req.where_items = seek;
  req.conds = conds;
  return gen_sql_select(run, kind, req).has_value();
}

// For each attribute it writes Target = Obj.Getter();. Example: object cust, getter getName and
// variable AV1 give the pieces AV1, =, cust.getName();. With no base table object nothing is
// written and the call still succeeds. Attributes lacking a getter or a variable are skipped
// without error.
bool gen_fetch_assign(Run& run, const Term& table, const std::vector<Term>& atts) {
  const int64_t model = model_number(run);
  auto obj = base_table_obj(run, model, table);
  if (!obj) return true;
  Out out(run);
  std::string value;  // one buffer for every attribute's getter call
  for (const Term& att : atts) {
    auto getter = attribute_getter_name(run, model, att);
    auto target = get_att_var(run, att);
    if (!getter || !target) continue;
    // assign restarts the buffer, so no text carries over from the previous attribute.
    value.assign(*obj).append(".").append(*getter).append("();");
    out.pieces({*target, "=", value});
  }
  return out.ok();
}

// With no sql_double_select fact for the table, only the attribute assignments are written.
// Otherwise the key attributes are assigned from the read-only row, qnfetchf runs with the cursor,
// the table object and the kept values, and an if block is opened on the cursor's eof() test. The
// attributes are assigned inside that block, and the brace stays open until gen_level_end.
bool gen_select_lock(Run& run, const Term& level, const Term& table, const std::vector<Term>& atts) {
  auto d = run.facts().first_with(kDoubleSelectFacts, table);
  if (!d) return gen_fetch_assign(run, table, atts);
  emit_comment_block(run, {{"The following code locks the record read by the previous read-only"},
                           {"SELECT statement."}});
  const std::string cursor = text_of(d->arg(2));
  // The key of the row read goes to the attributes' variables, with which
  // the locking SELECT reads the row again.
  const auto kept = d->arg(3).list_items();
  // An empty kept list means no key attributes are assigned before the fetch.
  const std::vector<Term> keys = kept.empty() ? std::vector<Term>{} : kept[0].list_items();
  if (!gen_fetch_assign(run, table, keys)) return false;
  std::vector<std::string> args{cursor};
  // When declare_table_object gives nothing, the fetch gets only the cursor and the kept values.
  if (auto obj = declare_table_object(run, table)) args.push_back(*obj);
  if (kept.size() > 1 && kept[1].is_list()) {
    for (const Term& v : kept[1].list_items()) args.push_back(text_of(v));
  }
  set_oper_ctx(run, str("Fetch"));
  if (!gen_db_command(run, "qnfetchf", args)) return false;
  Out out(run);
  // The condition text comes from gen_sql_stmt_call with the cursor, "s", the table, "eof()" and
  // "<>". If the open fails, the attributes are not assigned.
  out.open("if (" + gen_sql_stmt_call(run, cursor, "s", table, "eof()", "<>") + ") {");
  if (!out.ok()) return false;
  return gen_fetch_assign(run, table, atts);
}

// Does nothing without a double select for the table. Otherwise it closes the brace
// gen_select_lock opened. Only at the table's outermost level does it end the locking cursor and
// retract the facts, so inner levels leave them in place for the outer one.
bool gen_level_end(Run& run, const Term& level, const Term& table) {
  auto& facts = run.facts();
  if (!facts.exists(fact("sql_double_select", {table, var(), var()}))) return true;
  // A temporary Out is enough for the one closing brace.
  if (!Out(run).close("}").ok()) return false;
  if (!outermost(run, level, table)) return true;
  // The locking cursor ends with the row; the read-only one, the level's,
  // goes on to the next row and ends with the level.
  if (auto d = facts.first_with(kDoubleSelectFacts, table)) {
    end_cursor(run, level, text_of(d->arg(2)));
  }
  facts.retract_all(fact("sql_double_select", {table, var(), var()}));
  return true;
}

// Acts only when the level inserts into the table (an upd_i fact with i) or lists it in tw_i, and
// declares the table object only in the insert case. in_level_i is asserted once per level.
// level_info_i is asserted, at the front, on every call, so repeated calls leave duplicate
// entries.
bool gen_table_object_new(Run& run, const Term& table, std::string_view mode, std::string_view card,
                          const Term& atts, const Term& level) {
  auto& facts = run.facts();
  const bool inserts = facts.exists(fact("upd_i", {level, table, atom("i"), var()}));
  bool listed = false;
  if (auto tw = facts.first_with(kTwFacts, level)) listed = names_table(tw->arg(2), table);
  if (!inserts && !listed) return true;
  if (inserts && !declare_table_object(run, table)) return false;
  if (!facts.exists(fact("in_level_i", {level}))) facts.asserta(fact("in_level_i", {level}));
  facts.asserta(fact("level_info_i", {level, Term::list({table, atom(mode), atom(card), atts})}));
  return true;
}

}  // namespace qn::logic
