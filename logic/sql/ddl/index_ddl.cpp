/*
 * Writes the index, foreign-key, synonym and comment statements for one table into the generated
 * program, and runs each one through gen_exec_immediate on the data store of that table. Most
 * writers first build or check every statement, and write only after that, so bad input leaves one
 * error message and no output. The state shared between calls lives in the run's fact base:
 * subor_tables_i caches the referring tables, created_i marks tables whose foreign keys were
 * added, ren_i gives new table names, and rule_i create picks the index space. The create writers
 * drop the old index or constraint before they add the new one.
 */
#include "logic/sql/ddl/index_ddl.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "logic/core/attributes.h"
#include "logic/core/dbms_caps.h"
#include "logic/core/host_interface.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_naming.h"
#include "logic/sql/ddl/ddl_text.h"
#include "logic/sql/ddl/storage_areas.h"
#include "logic/sql/ddl/table_ddl.h"
#include "logic/sql/select_text.h"
#include "logic/sql/sql_statements.h"

namespace qn::logic::ddl {

using engine::Term;

namespace {

// The statement runs on the data store of the table it changes.
bool exec(Run& run, const Term& table, const std::string& statement, std::string_view name,
          std::string_view commit = "n") {
  // The default commit "n" holds for every statement except comments, which pass "y". The data
  // store comes from exec_store for the given table.
  return gen_exec_immediate(run, statement, name, commit, exec_store(run, table));
}

// An index name as the statements name it: qualified like a table except
// where the driver keeps index names unqualified (SQL Server).
std::string index_sql_name(Run& run, const Term& table, std::string_view index) {
  // SQL Server keeps index names unqualified, as the test "DROP INDEX T.IT2" shows, where the
  // table part comes from gen_drop_index.
  if (idx_name_qualified(run, table)) return tbl_qualified_name(run, table, index);
  return tbl_sql_ident(run, table, index);
}

// The index storage clause of Oracle; '' elsewhere or without properties.
std::string index_storage(Run& run, const Term& model, const Term& table, std::string_view index) {
  // Only oracle7 gets a clause. With no index properties set, items stays empty and nothing is
  // added.
  if (table_dbms(run, table) != "oracle7") return "";
  std::string items;
  // Each property that is present adds its piece with n filled in. For example, IDXINISIZE 64
  // alone gives " STORAGE ( INITIAL 64 K)"; the leading blank of each piece separates the pieces.
  for (const auto& [prop, text] : {std::pair<std::string_view, std::string_view>{"IDXINISIZE", " INITIAL $n$ K"},
                                   {"IDXFEXTENT", " NEXT $n$ K"},
                                   {"IDXNEXTENT", " PCTINCREASE $n$"},
                                   {"IDXMINEXTENT", " MINEXTENTS $n$"}}) {
    if (auto v = idx_property(run, model, table, str(index), prop)) items += sql(text, {{"n", *v}});
  }
  if (items.empty()) return "";
  return sql(" STORAGE ($items$)", {{"items", items}});
}

// 'text' with every "'" doubled, as an SQL literal holds it.
std::string sql_quoted(std::string_view text) {
  // For example, O'Neil becomes 'O''Neil', and an empty text becomes ''.
  std::string out = "'";
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out + "'";
}

// The line that adds a text to the reorganisation log of the program.
bool reorg_log(Out& out, std::string_view text) {
  // The text goes through java_quoted, so quotes in table names cannot break the generated Java
  // line. The answer is the state of out after the write.
  return out.pieces({"QNReorganization.addMsg(" + java_quoted(text) + ");"}).ok();
}

// subor_tables_i/2: the tables Table refers to that need reorganisation,
// each [Other, Attributes], asked of the knowledge base once per table.
std::optional<std::vector<Term>> subor_tables(Run& run, const Term& model, const Term& table) {
  // A cached subor_tables_i fact wins, including a cached empty list. A host failure, or an answer
  // that is not a list, gives nullopt and is not cached, so the host is asked again next time.
  if (auto f = run.facts().first(fact("subor_tables_i", {table, var()}))) return f->arg(2).list_items();
  std::array<Term, 3> a{model, table, var()};
  if (!call_host(run, "i_dir_subor", a) || !a[2].is_list()) return std::nullopt;
  std::vector<Term> keep;
  for (const Term& e : a[2].list_items()) {
    // Entries must be [Other, Attributes, ...]. Anything shorter is skipped, because foreign_key
    // reads items 0 and 1.
    if (!e.is_list() || e.list_items().size() < 2) continue;
    std::array<Term, 2> n{model, e.list_items()[0]};
    if (call_host(run, "i_need_reorg", n)) keep.push_back(e);
  }
  // The list is cached only after filtering, so i_need_reorg is asked once per referenced table
  // for each table.
  run.facts().assertz(fact("subor_tables_i", {table, Term::list(keep)}));
  return keep;
}

// Negative (descending) attribute numbers compare equal to their positive form, and any term that
// is not an integer counts as 0.
std::vector<int64_t> abs_numbers(const std::vector<Term>& atts) {
  std::vector<int64_t> out;
  for (const Term& a : atts) out.push_back(a.is_int() ? std::llabs(a.as_int()) : 0);
  return out;
}

// The name of the table's index over exactly these attributes.
std::optional<std::string> index_over(Run& run, const Term& model, const Term& table,
                                      const std::vector<Term>& atts) {
  const std::vector<int64_t> want = abs_numbers(atts);
  // The code treats the fourth argument of i_index_exists as the next index number at or above n.
  // Suppose the table has indexes 1 and 3: n goes 1, 2→3, then 4, and the loop ends when the host
  // fails.
  int64_t n = 1;
  for (int guard = 0; guard < 10000; ++guard) {
    std::array<Term, 4> next{model, table, num(n), var()};
    // The loop also stops if the answer goes backwards, and the guard caps it at 10000 steps, so a
    // bad host answer cannot loop forever.
    if (!call_host(run, "i_index_exists", next) || !next[3].is_int() || next[3].as_int() < n) break;
    n = next[3].as_int();
    std::array<Term, 6> idx{model, table, num(n), var(), var(), var()};
    // The match is exact and keeps order: an index over [2,1] does not name a foreign key over
    // [1,2].
    if (call_host(run, "i_index", idx) && idx[5].is_list() &&
        abs_numbers(idx[5].list_items()) == want) {
      return text_of(idx[3]);
    }
    ++n;
  }
  return std::nullopt;
}

// The constraint of one foreign key: its name and the referenced table.
struct ForeignKey {
  // The SQL name of the index that names the constraint.
  std::string constraint;
  // Columns of the referring table, in attribute order.
  std::vector<std::string> columns;
  // The referenced table as the statement writes it; after a rename, this is the new name.
  std::string referenced;
  // The primary-key columns of the referenced table.
  std::vector<std::string> referenced_columns;
};

// Resolves one [Other, Attributes] entry from subor_tables. The checks run in order: naming index,
// its name, the referring columns, the primary key of the referenced table, its columns, and then
// the referenced name. The first failure reports one message and gives nullopt.
std::optional<ForeignKey> foreign_key(Run& run, const Term& model, const Term& table,
                                      std::string_view table_name, const Term& entry) {
  const std::string what = "Table " + std::string(table_name);
  const Term other = entry.list_items()[0];
  const std::vector<Term> atts = entry.list_items()[1].list_items();
  ForeignKey fk;
  const auto index = index_over(run, model, table, atts);
  if (!index) {
    bad_input(run, what, "no index over the attributes that refer to table " + text_of(other));
    return std::nullopt;
  }
  if (!check_name(run, what, *index)) return std::nullopt;
  // db2400 qualifies the constraint name like a table; every other database gets the bare SQL
  // identifier.
  fk.constraint = dbms_option(run, table) == "db2400" ? tbl_qualified_name(run, table, *index)
                                                      : tbl_sql_ident(run, table, *index);
  for (const Term& a : atts) {
    // Attribute numbers may be negative (descending), so the absolute value picks the column.
    fk.columns.push_back(sql_attname(run, table, num(std::llabs(a.as_int()))));
    if (!check_name(run, what, fk.columns.back())) return std::nullopt;
  }
  std::array<Term, 3> pk{model, other, var()};
  // A referenced table with an empty key list counts as having no primary key, as the test
  // "kb_table(2, 'U', [2], [])" shows.
  if (!call_host(run, "i_obt_prim_key", pk) || !pk[2].is_list() || pk[2].list_items().empty()) {
    bad_input(run, what, "table " + text_of(other) + " that it refers to has no primary key");
    return std::nullopt;
  }
  for (const Term& a : pk[2].list_items()) {
    fk.referenced_columns.push_back(sql_attname(run, other, a));
    if (!check_name(run, what, fk.referenced_columns.back())) return std::nullopt;
  }
  // A table the reorganisation renames (ren_i/2) is referred to by its new
  // name: the old one is gone once the programs have run.
  std::string referenced = table_sql_name(run, "", other);
  fk.referenced = table_sql_name(run, "q", other);
  // The first name in the ren_i list replaces both the checked name and the qualified one. An
  // empty or non-list ren_i keeps the current name.
  if (auto ren = run.facts().first(fact("ren_i", {other, var()}))) {
    const auto names = ren->arg(2).is_list() ? ren->arg(2).list_items() : std::vector<Term>{};
    if (!names.empty()) {
      referenced = text_of(names[0]);
      fk.referenced = tbl_qualified_name(run, other, referenced);
    }
  }
  if (!check_name(run, what, referenced)) return std::nullopt;
  return fk;
}

}  // namespace

// A negative attribute number marks a descending column. DESC is written only where desc_idx_dbms
// holds, and elsewhere the column is plain. For example, [1,-2] gives "Id,Name DESC" or "Id,Name",
// joined with no blank.
std::optional<std::string> sql_idx_atts(Run& run, const Term& table, const std::vector<Term>& attributes) {
  const bool desc = desc_idx_dbms(run, table);
  std::vector<std::string> cols;
  for (const Term& a : attributes) {
    const bool descending = a.is_int() && a.as_int() < 0;
    const Term att = descending ? num(-a.as_int()) : a;
    std::string name = sql_attname(run, table, att);
    if (!check_name(run, "Index column of table " + text_of(table), name)) return std::nullopt;
    cols.push_back(descending && desc ? name + " DESC" : name);
  }
  return joined(cols, ",");
}

// True when any rule_i fact has the form create(X), where X is this index name. create_index_text
// uses this to choose space mode "a" over "p".
bool idx_to_create(Run& run, std::string_view index) {
  for (const Term& f : run.facts().findall(fact("rule_i", {var(), fact("create", {var()})}))) {
    if (text_of(f.arg(2).arg(1)) == index) return true;
  }
  return false;
}

std::optional<std::string> create_index_text(Run& run, const Term& model, const Term& table,
                                             std::string_view table_name, const IndexDef& index) {
  const std::string what = "Index " + index.name + " of table " + std::string(table_name);
  // Both names are checked before the attribute list, so a bad name is the one message even when
  // the list is empty.
  if (!check_name(run, what, index.name) || !check_name(run, what, table_name)) return std::nullopt;
  if (index.attributes.empty()) {
    bad_input(run, what, "it has no attributes");
    return std::nullopt;
  }
  const auto cols = sql_idx_atts(run, table, index.attributes);
  if (!cols) return std::nullopt;
  const bool unique = index.kind == "u";
  // An index a rule creates gets the "a" space mode, and every other index gets "p".
  const std::string space_mode = idx_to_create(run, index.name) ? "a" : "p";
  // UNIQUE and the clustered text apply only to unique indexes. The test shows "CREATE UNIQUE
  // CLUSTERED INDEX IT2 ON T (Name)" for SQL Server.
  return sql("CREATE $unique$$cluster$ INDEX $index$ ON $table$ ($columns$)$space$$storage$",
             {{"unique", unique ? "UNIQUE" : ""},
              {"cluster", unique ? clustered_idx_dbms(run, table).value_or("") : ""},
              {"index", index_sql_name(run, table, index.name)},
              {"table", tbl_qualified_name(run, table, table_name)},
              {"columns", *cols},
              {"space", idx_space_clause(run, model, table, space_mode, index.name)},
              {"storage", index_storage(run, model, table, index.name)}});
}

namespace {

// The index CREATE TABLE declares: the table's primary key, where its
// database declares the key with the table. Any other unique index (an
// alternate key) is created on its own, or its uniqueness would be lost.
bool declared_with_table(Run& run, const Term& model, const Term& table, const IndexDef& index) {
  // A unique index counts as declared only where the database writes the key with CREATE TABLE
  // (primary key or unique constraint). It must then match the primary key exactly, in order and
  // by absolute numbers. An empty key never matches, so an alternate key still gets its own index.
  if (index.kind != "u" || !(pk_as_primary_key(run, table) || unique_as_constraint(run, table))) return false;
  std::array<Term, 3> pk{model, table, var()};
  if (!call_host(run, "i_obt_prim_key", pk) || !pk[2].is_list()) return false;
  auto numbers = [](const std::vector<Term>& atts) {
    std::vector<int64_t> out;
    for (const Term& a : atts) out.push_back(a.is_int() ? std::llabs(a.as_int()) : 0);
    return out;
  };
  const auto key = numbers(pk[2].list_items());
  return !key.empty() && numbers(index.attributes) == key;
}

}  // namespace

bool gen_create_index(Run& run, const Term& model, const Term& table, std::string_view table_name,
                      const IndexDef& index, std::string_view mode) {
  // Mode "a" writes no index at all, as the auxiliary-table test shows.
  if (mode == "a") return true;
  if (declared_with_table(run, model, table, index)) return true;
  const auto text = create_index_text(run, model, table, table_name, index);
  if (!text) return false;
  // The old index is dropped before the create. If the drop writer fails, the create is not
  // written.
  return gen_drop_index(run, table, index.name, table_name) && exec(run, table, *text, "");
}

bool gen_drop_index(Run& run, const Term& table, std::string_view index, std::string_view table_name) {
  const std::string what = "Index " + std::string(index) + " of table " + std::string(table_name);
  if (!check_name(run, what, index) || !check_name(run, what, table_name)) return false;
  const auto driver = dbms_option(run, table);
  const std::string name = index_sql_name(run, table, index);
  // These three drivers want the table before the index name, as in "DROP INDEX T.IT2".
  if (driver == "qebtrieve" || driver == "qedbf" || driver == "qesqlserver") {
    return exec(run, table,
                sql("DROP INDEX $table$.$index$",
                    {{"table", tbl_sql_ident(run, table, table_name)}, {"index", name}}),
                "FNF");
  }
  // "FNF" is passed on to gen_exec_immediate as the statement's name argument; both DROP INDEX
  // forms use it.
  return exec(run, table, sql("DROP INDEX $index$", {{"index", name}}), "FNF");
}

bool gen_pk_or_index(Run& run, const Term& table, const IndexDef& index, std::string_view table_name) {
  // The mirror of declared_with_table, without the key comparison: any unique index is skipped
  // where the database declares keys with the table.
  if (index.kind == "u" && (pk_as_primary_key(run, table) || unique_as_constraint(run, table))) return true;
  return gen_drop_index(run, table, index.name, table_name);
}

bool gen_drop_foreign_keys(Run& run, const Term& model, const Term& table, std::string_view table_name) {
  // Dropping depends on ref_int_in_db, while adding in gen_foreign_keys depends on
  // ref_int_in_db_y.
  if (!ref_int_in_db(run, table)) return true;
  const auto list = subor_tables(run, model, table);
  if (!list) return true;  // the knowledge base knows no relations of the table
  std::vector<std::string> statements;
  // Every constraint is resolved before the first statement, so one bad relation writes nothing.
  for (const Term& e : *list) {
    const auto fk = foreign_key(run, model, table, table_name, e);
    if (!fk) return false;
    statements.push_back(sql("ALTER TABLE $table$ DROP CONSTRAINT $constraint$",
                             {{"table", tbl_qualified_name(run, table, table_name)},
                              {"constraint", fk->constraint}}));
  }
  bool ok = true;
  // The && stops at the first failed exec, and the statements after it are not written.
  for (const std::string& s : statements) ok = ok && exec(run, table, s, "FNF");
  return ok;
}

bool gen_foreign_keys(Run& run, const Term& model, const Term& table, std::string_view table_name) {
  if (!ref_int_in_db_y(run, table)) return true;
  if (!check_name(run, "Table " + std::string(table_name), table_name)) return false;
  const std::string qualified = tbl_qualified_name(run, table, table_name);
  // Every constraint is checked before the first statement is written.
  std::vector<std::string> adds;
  // created_i marks a table whose foreign keys were already added. Its constraints are then
  // dropped but not added again.
  const bool declared = run.facts().exists(fact("created_i", {str(qualified)}));
  if (!declared) {
    // Informix names the constraint after REFERENCES, and the others name it right after ADD
    // CONSTRAINT. The test gives "... REFERENCES U (Name) CONSTRAINT IT2".
    const bool informix = table_dbms(run, table) == "informix";
    for (const Term& e : subor_tables(run, model, table).value_or(std::vector<Term>{})) {
      const auto fk = foreign_key(run, model, table, table_name, e);
      if (!fk) return false;
      const SqlVars v{{"table", qualified},
                      {"constraint", fk->constraint},
                      {"columns", joined(fk->columns, ", ")},
                      {"referenced", fk->referenced},
                      {"key", joined(fk->referenced_columns, ", ")}};
      adds.push_back(informix ? sql("ALTER TABLE $table$ ADD CONSTRAINT FOREIGN KEY ($columns$) REFERENCES "
                                    "$referenced$ ($key$) CONSTRAINT $constraint$", v)
                              : sql("ALTER TABLE $table$ ADD CONSTRAINT $constraint$ FOREIGN KEY ($columns$) "
                                    "REFERENCES $referenced$ ($key$)", v));
    }
  }
  // The drops come before the adds, and they resolve each foreign_key again; if any drop fails, no
  // add runs.
  bool ok = gen_drop_foreign_keys(run, model, table, table_name);
  if (declared) return ok;
  for (const std::string& s : adds) ok = ok && exec(run, table, s, "");
  // The table is marked only when every add was written, so a failed run can be tried again.
  if (ok) run.facts().asserta(fact("created_i", {str(qualified)}));
  return ok;
}

bool gen_synonym(Run& run, const Term& table, std::string_view table_name) {
  // The use_synonyms_y option creates the synonym, use_synonyms_r removes it, and with neither
  // nothing is written.
  const bool create = use_synonyms_y(run, table);
  if (!create && !use_synonyms_r(run, table)) return true;
  if (!check_name(run, "Table " + std::string(table_name), table_name)) return false;
  // The log names the table as the model does; the statements as the SQL
  // writes it.
  const std::string schema = cs_schema(run).value_or("");
  // With no CS_SCHEMA the schema is "", and qualified becomes ".T".
  const SqlVars v{{"name", std::string(table_name)},
                  {"qualified", schema + "." + std::string(table_name)}};
  const std::string ident = tbl_sql_ident(run, table, table_name);
  // The statements use the SQL identifier of the table, while v keeps the model's name for the
  // log.
  const SqlVars s{{"name", ident}, {"qualified", schema + "." + ident}};
  Out out(run);
  // The statement goes to the database as it is: Oracle takes no ";" at
  // the end of a statement it is given to run.
  if (create) {
    // The log line is written before the statement, as the test's first line "Removing synonym T
    // for table S.T" shows.
    reorg_log(out, sql("Creating synonym $name$ for table $qualified$", v));
    if (!out.ok() ||
        !exec(run, table, sql("CREATE PUBLIC SYNONYM $name$ FOR $qualified$", s), "DAE"))
      return false;
    // The generated program tests Err against 106 and logs the warning inside the braces that open
    // here.
    out.pieces({"if ( Err == 106 )"}).open("{");
    reorg_log(out, sql("WARNING: Synonym $name$ already exists. It may point to another table.", v));
  } else {
    reorg_log(out, sql("Removing synonym $name$ for table $qualified$", v));
    if (!out.ok() || !exec(run, table, sql("DROP PUBLIC SYNONYM $name$", s), "FNF")) return false;
    // After the drop, the generated program tests Err against 105 and logs "not found. Ignored."
    // instead of failing.
    out.pieces({"if ( Err == 105 )"}).open("{");
    reorg_log(out, sql("Synonym $name$ not found. Ignored.", v));
  }
  // Closes the brace opened by whichever branch ran.
  return out.close("}").ok();
}

bool gen_comments(Run& run, std::string_view kind, const Term& model, const Term& table,
                  std::string_view name) {
  // With COMMENT ON turned off for the table, this writes nothing and succeeds.
  if (!comment_on_enabled(run, table)) return true;
  if (!check_name(run, "Table " + std::string(name), name)) return false;
  const std::string qualified = tbl_qualified_name(run, table, name);
  std::vector<std::string> statements;
  // Kind "t" writes one table comment, and any other kind writes one comment per attribute, using
  // att_title.
  if (kind == "t") {
    std::array<Term, 7> info{model, num(7), table, var(), var(), var(), var()};
    // If i_obj_info fails, the comment is the empty literal ''.
    const std::string text = call_host(run, "i_obj_info", info) ? text_of(info[5]) : "";
    statements.push_back(sql("COMMENT ON TABLE $table$ IS $text$", {{"table", qualified}, {"text", sql_quoted(text)}}));
  } else {
    const auto atts = table_attributes(run, model, table);
    // No attribute list is reported, and no statement is written.
    if (!atts) return bad_input(run, "Table " + std::string(name), "the knowledge base gives it no attributes");
    for (const Term& a : *atts) {
      const std::string column = sql_attname(run, table, a);
      if (!check_name(run, "Table " + std::string(name), column)) return false;
      const std::string title = att_title(run, model, a);
      statements.push_back(sql("COMMENT ON COLUMN $table$.$column$ IS $text$",
                               {{"table", qualified}, {"column", column}, {"text", sql_quoted(title)}}));
    }
  }
  bool ok = true;
  // Comments commit with "y". The && stops at the first failed exec.
  for (const std::string& s : statements) ok = ok && exec(run, table, s, "", "y");
  return ok;
}

}  // namespace qn::logic::ddl
