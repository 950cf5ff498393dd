// The DDL writers' statements judged by real databases and dialect
// parsers. The statements are the texts the generated program hands the
// direct-SQL executor, in the order written (tests/sql_check/
// java_statements.h reads them from the Java).
//
// - PostgreSQL 15 (a throw-away cluster, tests/sql_check) and SQLite run
//   the statements of a DB2 model and of a model of the other database
//   systems (Access), then their catalogues are compared with the model:
//   columns, types, nullability, keys, indexes, foreign keys.
// - python3-sqlglot parses the Oracle and SQL Server statements, and
//   node-sql-parser the DB2 ones.
// Where a dialect writes a statement differently from the judge, the
// difference is listed below with its reason; nothing else is changed or
// left out. A missing judge fails, naming its package.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/sql/ddl/ddl_fixture.h"
#include "logic/sql/ddl/index_ddl.h"
#include "logic/sql/ddl/table_ddl.h"
#include "tests/sql_check/ddl_judges.h"
#include "tests/sql_check/java_statements.h"

namespace qn::logic::ddl {
namespace {

using engine::Term;
using test::DdlFixture;
using sqlcheck::Difference;
using sqlcheck::for_judge;
using sqlcheck::JavaStatement;
using sqlcheck::kPgCatalogue;
using sqlcheck::kSqliteCatalogue;
using sqlcheck::Lacking;
using sqlcheck::ParserRun;
using sqlcheck::without;

// The cluster goes before the scratch folder does.
struct PgEnvironment : ::testing::Environment {
  // A global environment's TearDown runs after every test, so the PostgreSQL cluster is stopped
  // only once all judges are done.
  void TearDown() override { sqlcheck::stop_postgres(); }
};
// Registered during static initialisation; gtest takes ownership of the environment object.
const auto* const kPgEnv = ::testing::AddGlobalTestEnvironment(new PgEnvironment);

// The statements a fixture's writers handed the direct-SQL executor, each
// with the statuses it tolerates, read from the Java as a judge of a whole
// program reads them.
std::vector<JavaStatement> sent_statements(DdlFixture& f) {
  // Every captured line is joined into one Java text, and the statements are read back from it. An
  // extraction error fails the expectation, but the statements found are still returned.
  std::string java;
  for (const std::string& l : f.lines()) java += l + "\n";
  const auto got = sqlcheck::direct_sql_statements(java);
  EXPECT_EQ(got.error, "");
  return got.statements;
}
// The same statements without their tolerated statuses, for judges that only parse.
std::vector<std::string> statements(DdlFixture& f) { return sqlcheck::texts(sent_statements(f)); }

// Tables 1 (CUSTOMER: CustId, CustName, key CustId) and 2 (INVOICE: InvId, CustId, InvDate,
// InvNote, Amount, Stamp, key InvId). Attributes 8 to 10 are in no table and are added later by
// gen_alter_add. The index attribute -2 comes out as CustName DESC on DB2 below. kb_ref makes
// INVOICE refer to CUSTOMER through CustId, and the options switch on foreign keys and comments.
const char* kModel = R"(
attri_i(1, ['CustId', int, 6, 0]).
attri_i(2, ['CustName', char, 30, 0]).
attri_i(3, ['InvId', int, 8, 0]).
attri_i(4, ['InvDate', date, 8, 0]).
attri_i(5, ['InvNote', vchar, 200, 0]).
attri_i(6, ['Amount', pac, 9, 2]).
attri_i(7, ['Stamp', dtime, 14, 0]).
attri_i(8, ['Short', svchar, 40, 0]).
attri_i(9, ['Phone', char, 20, 0]).
attri_i(10, ['Since', date, 8, 0]).
kb_att(1, 'Customer number'). kb_att(2, 'Customer''s name').
kb_table(1, 'Customer''s file', [1, 2], [1]).
kb_table(2, 'Invoices', [3, 1, 4, 5, 6, 7], [3]).
kb_tblname(1, 'CUSTOMER'). kb_tblname(2, 'INVOICE').
kb_index(1, 1, 'ICUSTOMER1', 1, [1]). kb_index(1, 2, 'ICUSTOMER2', 0, [-2]).
kb_index(2, 1, 'IINVOICE1', 1, [3]). kb_index(2, 2, 'IINVOICE2', 0, [1]).
kb_ref(2, 1, [1]).
ddl_option('DCL_REF_INT_DB', 'Y').
ddl_option('COMMENT_ON', 'Y').
)";

// What a reorganisation writes for the two tables, in program order.
std::vector<JavaStatement> program(const std::string& options) {
  // The options go after the model, so each test picks its dialect with a DTASRC fact.
  DdlFixture f(std::string(kModel) + options);
  Run& r = f.run;
  const Term m = num(5);
  EXPECT_TRUE(create_table(r, m, num(1), "CUSTOMER", "ICUSTOMER1", "pk", {num(1)}, "p"));
  EXPECT_TRUE(create_table(r, m, num(2), "INVOICE", "IINVOICE1", "pk", {num(3)}, "p"));
  // Secondary indexes come after both tables exist; the foreign key comes after the index on
  // INVOICE's CustId.
  EXPECT_TRUE(gen_create_index(r, m, num(1), "CUSTOMER", {"ICUSTOMER2", "d", {num(-2)}}, "p"));
  EXPECT_TRUE(gen_create_index(r, m, num(2), "INVOICE", {"IINVOICE2", "d", {num(1)}}, "p"));
  EXPECT_TRUE(gen_foreign_keys(r, m, num(2), "INVOICE"));
  // Short alone is added to INVOICE. Phone and Since come in a single call, so one statement adds
  // both: the form the Difference rules below rewrite or leave out.
  EXPECT_TRUE(gen_alter_add(r, m, num(2), "INVOICE", {num(8)}));
  EXPECT_TRUE(gen_alter_add(r, m, num(1), "CUSTOMER", {num(9), num(10)}));
  // Every writer call must succeed without an error box.
  EXPECT_EQ(f.errors, std::vector<std::string>{});
  return sent_statements(f);
}

// Every statement ran, but for the refusals it tolerates.
void expect_ran(const std::vector<JavaStatement>& sent, const sqlcheck::ScriptResult& r) {
  // unexpected_refusals lists each refused statement that did not tolerate its refusal; an empty
  // list means all the rest ran.
  EXPECT_EQ(sqlcheck::unexpected_refusals(sent, r), std::vector<std::string>{});
}

TEST(LogicDdlJudges, Db2StatementsOnPostgresAndSqlite) {
  const std::vector<JavaStatement> sent = program("ddl_option('DTASRC', '5').");
  // Each Difference is a pattern, its replacement and the reason, applied by for_judge to the
  // statement texts. Example: ALTER TABLE CUSTOMER ADD Phone CHAR(20) ADD Since DATE becomes ALTER
  // TABLE CUSTOMER ADD Phone CHAR(20), ADD Since DATE.
  const std::vector<Difference> pg = {
      {"LONG VARCHAR", "TEXT", "DB2's long text type; PostgreSQL calls it TEXT"},
      {"(ADD [^,]+) ADD ", "$1, ADD ",
       "DB2 adds several columns as ADD ... ADD ...; PostgreSQL separates the actions by commas"},
  };
  const auto pg_sent = for_judge(sent, pg);
  // The catalogue query runs after the statements, and its output lines are the rows compared
  // below.
  const auto p = sqlcheck::postgres_script(sqlcheck::texts(pg_sent), kPgCatalogue);
  expect_ran(pg_sent, p);
  // The key columns are NOT NULL. The key constraints carry PostgreSQL's default table_pkey names,
  // and the foreign key is named iinvoice2, like INVOICE's index on CustId. Only ICUSTOMER2 is
  // descending.
  EXPECT_EQ(p.rows, (std::vector<std::string>{
                        "col customer custid numeric 6 0 NO",
                        "col customer custname character 30 - YES",
                        "col customer phone character 20 - YES",
                        "col customer since date - - YES",
                        "col invoice amount numeric 8 2 YES",
                        "col invoice custid numeric 6 0 YES",
                        "col invoice invdate date - - YES",
                        "col invoice invid numeric 8 0 NO",
                        "col invoice invnote text - - YES",
                        "col invoice short character varying 40 - YES",
                        "col invoice stamp timestamp without time zone - - YES",
                        "con customer customer_pkey PRIMARY KEY (custid)",
                        "con invoice iinvoice2 FOREIGN KEY (custid) REFERENCES customer(custid)",
                        "con invoice invoice_pkey PRIMARY KEY (invid)",
                        "idx CREATE INDEX icustomer2 ON public.customer USING btree (custname DESC)",
                        "idx CREATE INDEX iinvoice2 ON public.invoice USING btree (custid)",
                        "idx CREATE UNIQUE INDEX customer_pkey ON public.customer USING btree (custid)",
                        "idx CREATE UNIQUE INDEX invoice_pkey ON public.invoice USING btree (invid)",
                    }));

  // An empty replacement leaves the statement out: the SQLite rows below have no foreign key, no
  // Phone and no Since, whose two-column ALTER TABLE matches the third rule, but Short, added
  // alone, is there.
  const std::vector<Difference> lite = {
      {"^ALTER TABLE \\w+ (ADD|DROP) CONSTRAINT", "",
       "SQLite declares foreign keys only inside CREATE TABLE"},
      {"^COMMENT ON", "", "SQLite keeps no comments"},
      {"ADD [^,]+ ADD ", "", "SQLite adds one column per ALTER TABLE"},
  };
  const auto lite_sent = for_judge(sent, lite);
  const auto s = sqlcheck::sqlite_script(sqlcheck::texts(lite_sent), kSqliteCatalogue);
  expect_ran(lite_sent, s);
  // The key columns show 1 1 and the others 0 0. The type names are kept as written in the
  // statements, LONG VARCHAR included.
  EXPECT_EQ(s.rows, (std::vector<std::string>{
                        "col CUSTOMER CustId NUMERIC(6) 1 1",
                        "col CUSTOMER CustName CHAR(30) 0 0",
                        "col INVOICE Amount NUMERIC(8,2) 0 0",
                        "col INVOICE CustId NUMERIC(6) 0 0",
                        "col INVOICE InvDate DATE 0 0",
                        "col INVOICE InvId NUMERIC(8) 1 1",
                        "col INVOICE InvNote LONG VARCHAR 0 0",
                        "col INVOICE Short VARCHAR(40) 0 0",
                        "col INVOICE Stamp TIMESTAMP 0 0",
                        // SQLite keeps the text after "CREATE INDEX" as written.
                        "idx CREATE INDEX ICUSTOMER2 ON CUSTOMER (CustName DESC)",
                        "idx CREATE INDEX IINVOICE2 ON INVOICE (CustId)",
                    }));
}

// Table, column and index names that no database takes as they stand (a
// '-', a leading digit) are delimited by every DDL writer: the tables, the
// columns, the key, the indexes, the foreign key, the comments and an added
// column all come out under the model's own names, as written (PostgreSQL
// keeps a delimited name's case; INVID, a plain name, it folds).
TEST(LogicDdlJudges, NamesThatAreNoIdentifiersAreDelimited) {
  // A '-' or a leading digit in every kind of name, plus INVID as the one plain name, so
  // PostgreSQL's case folding can be told apart from delimiting.
  DdlFixture f(R"(
attri_i(1, ['CUST-ID', int, 6, 0]).
attri_i(2, ['2NAME', char, 30, 0]).
attri_i(3, ['INVID', int, 8, 0]).
attri_i(4, ['ORD-NOTE', svchar, 40, 0]).
kb_att(1, 'Customer number'). kb_att(2, 'Name').
kb_table(1, 'Customers', [1, 2], [1]).
kb_table(2, 'Invoices', [3, 1], [3]).
kb_tblname(1, 'CUST-FILE'). kb_tblname(2, '2INVOICE').
kb_index(1, 1, 'ICUST1', 1, [1]). kb_index(1, 2, 'I-CUST2', 0, [-2]).
kb_index(2, 1, 'IINV1', 1, [3]). kb_index(2, 2, 'I-INV2', 0, [1]).
kb_ref(2, 1, [1]).
ddl_option('DCL_REF_INT_DB', 'Y').
ddl_option('COMMENT_ON', 'Y').
ddl_option('DTASRC', '5').
)");
  auto& r = f.run;
  const Term m = num(5);
  EXPECT_TRUE(create_table(r, m, num(1), "CUST-FILE", "ICUST1", "pk", {num(1)}, "p"));
  EXPECT_TRUE(create_table(r, m, num(2), "2INVOICE", "IINV1", "pk", {num(3)}, "p"));
  EXPECT_TRUE(gen_create_index(r, m, num(1), "CUST-FILE", {"I-CUST2", "d", {num(-2)}}, "p"));
  EXPECT_TRUE(gen_create_index(r, m, num(2), "2INVOICE", {"I-INV2", "d", {num(1)}}, "p"));
  EXPECT_TRUE(gen_foreign_keys(r, m, num(2), "2INVOICE"));
  // A single added column, so no multi-column ADD needs rewriting for either judge.
  EXPECT_TRUE(gen_alter_add(r, m, num(2), "2INVOICE", {num(4)}));
  EXPECT_EQ(f.errors, std::vector<std::string>{});
  const std::vector<JavaStatement> sent = sent_statements(f);

  // No Difference rules here: the delimited statements must run on PostgreSQL exactly as written.
  const auto p = sqlcheck::postgres_script(sqlcheck::texts(sent), kPgCatalogue);
  expect_ran(sent, p);
  EXPECT_EQ(
      p.rows,
      (std::vector<std::string>{
          "col 2INVOICE CUST-ID numeric 6 0 YES",
          // (ordered by byte: a plain name, folded, after the upper-case ones)
          "col 2INVOICE ORD-NOTE character varying 40 - YES",
          "col 2INVOICE invid numeric 8 0 NO",
          "col CUST-FILE 2NAME character 30 - YES",
          "col CUST-FILE CUST-ID numeric 6 0 NO",
          "con \"2INVOICE\" 2INVOICE_pkey PRIMARY KEY (invid)",
          "con \"2INVOICE\" I-INV2 FOREIGN KEY (\"CUST-ID\") REFERENCES \"CUST-FILE\"(\"CUST-ID\")",
          "con \"CUST-FILE\" CUST-FILE_pkey PRIMARY KEY (\"CUST-ID\")",
          "idx CREATE INDEX \"I-CUST2\" ON public.\"CUST-FILE\" USING btree (\"2NAME\" DESC)",
          "idx CREATE INDEX \"I-INV2\" ON public.\"2INVOICE\" USING btree (\"CUST-ID\")",
          "idx CREATE UNIQUE INDEX \"2INVOICE_pkey\" ON public.\"2INVOICE\" USING btree (invid)",
          "idx CREATE UNIQUE INDEX \"CUST-FILE_pkey\" ON public.\"CUST-FILE\" USING btree "
          "(\"CUST-ID\")",
      }));

  // \S+ in place of the \w+ of the first test, because the delimited table names hold quotes, '-'
  // and digits that \w does not match.
  const std::vector<Difference> lite = {
      {"^ALTER TABLE \\S+ (ADD|DROP) CONSTRAINT", "",
       "SQLite declares foreign keys only inside CREATE TABLE"},
      {"^COMMENT ON", "", "SQLite keeps no comments"},
  };
  const auto lite_sent = for_judge(sent, lite);
  const auto s = sqlcheck::sqlite_script(sqlcheck::texts(lite_sent), kSqliteCatalogue);
  expect_ran(lite_sent, s);
  // SQLite keeps INVID in the case it was written, where PostgreSQL folded it to invid.
  EXPECT_EQ(s.rows, (std::vector<std::string>{
                        "col 2INVOICE CUST-ID NUMERIC(6) 0 0",
                        "col 2INVOICE INVID NUMERIC(8) 1 1",
                        "col 2INVOICE ORD-NOTE VARCHAR(40) 0 0",
                        "col CUST-FILE 2NAME CHAR(30) 0 0",
                        "col CUST-FILE CUST-ID NUMERIC(6) 1 1",
                        "idx CREATE INDEX \"I-CUST2\" ON \"CUST-FILE\" (\"2NAME\" DESC)",
                        "idx CREATE INDEX \"I-INV2\" ON \"2INVOICE\" (\"CUST-ID\")",
                    }));
}

TEST(LogicDdlJudges, OtherSystemsStatementsOnPostgresAndSqlite) {
  // DTASRC 3 selects the other database systems.
  const std::vector<JavaStatement> sent = program("ddl_option('DTASRC', '3').");
  // Example: ADD (Phone CHAR(20), Since DATE) loses its parentheses under the first rule, and the
  // second rule then gives ADD Phone CHAR(20), ADD Since DATE.
  const std::vector<Difference> pg = {
      {"ADD \\((.*)\\)$", "ADD $1",
       "the other systems list added columns in parentheses; PostgreSQL takes one ADD per column"},
      {"ADD (\\w+ [A-Z]+(\\(\\d+\\))?), (\\w+)", "ADD $1, ADD $3", "(the same, for the second column)"},
  };
  const auto pg_sent = for_judge(sent, pg);
  const auto p = sqlcheck::postgres_script(sqlcheck::texts(pg_sent), kPgCatalogue);
  expect_ran(pg_sent, p);
  // Every column is nullable and there are no constraints or key indexes: this dialect's program
  // leaves no primary or foreign key in the catalogue. Stamp is a date, and ICUSTOMER2 is not
  // descending.
  EXPECT_EQ(p.rows, (std::vector<std::string>{
                        "col customer custid numeric 6 0 YES",
                        "col customer custname character 30 - YES",
                        "col customer phone character 20 - YES",
                        "col customer since date - - YES",
                        "col invoice amount numeric 8 2 YES",
                        "col invoice custid numeric 6 0 YES",
                        "col invoice invdate date - - YES",
                        "col invoice invid numeric 8 0 YES",
                        "col invoice invnote character varying 200 - YES",
                        "col invoice short character varying 40 - YES",
                        "col invoice stamp date - - YES",
                        "idx CREATE INDEX icustomer2 ON public.customer USING btree (custname)",
                        "idx CREATE INDEX iinvoice2 ON public.invoice USING btree (custid)",
                    }));

  // The first rule matches only one parenthesized column followed by the end of the statement; the
  // second then leaves out any ADD of several columns.
  const std::vector<Difference> lite = {
      {"ADD \\((\\w+ [A-Z]+(\\(\\d+\\))?)\\)$", "ADD $1",
       "the other systems put an added column in parentheses; SQLite takes it bare"},
      {"ADD \\(.*, .*\\)$", "", "SQLite adds one column per ALTER TABLE"},
  };
  const auto lite_sent = for_judge(sent, lite);
  const auto s = sqlcheck::sqlite_script(sqlcheck::texts(lite_sent), kSqliteCatalogue);
  expect_ran(lite_sent, s);
  // Phone and Since come in one ALTER TABLE, which SQLite is not given.
  EXPECT_EQ(s.rows, (std::vector<std::string>{
                        "col CUSTOMER CustId NUMERIC(6) 0 0",
                        "col CUSTOMER CustName CHAR(30) 0 0",
                        "col INVOICE Amount NUMERIC(8,2) 0 0",
                        "col INVOICE CustId NUMERIC(6) 0 0",
                        "col INVOICE InvDate DATE 0 0",
                        "col INVOICE InvId NUMERIC(8) 0 0",
                        "col INVOICE InvNote VARCHAR(200) 0 0",
                        "col INVOICE Short VARCHAR(40) 0 0",
                        "col INVOICE Stamp DATE 0 0",
                        "idx CREATE INDEX ICUSTOMER2 ON CUSTOMER (CustName)",
                        "idx CREATE INDEX IINVOICE2 ON INVOICE (CustId)",
                    }));
}

// A renamed table: the reorganisation built it under its auxiliary name,
// and a row is in it; DB2 copies it into its final name, Oracle renames it.
// Both leave the one table under the new name, row and key included.
std::vector<JavaStatement> renamed(const std::string& options, bool copy) {
  // The table is built first as CUSTAUX, and then copied or renamed to CUSTOMER with the same key.
  DdlFixture f(std::string(kModel) + options);
  Run& r = f.run;
  const Term m = num(5);
  EXPECT_TRUE(create_table(r, m, num(1), "CUSTAUX", "ICUSTOMER1", "pk", {num(1)}, "a"));
  const TableKey key{"ICUSTOMER1", "pk", {num(1)}};
  EXPECT_TRUE(copy ? gen_copy_table(r, m, num(1), "CUSTAUX", "CUSTOMER", key, "y")
                   : gen_rename_table(r, m, num(1), "CUSTAUX", "CUSTOMER", key, "y"));
  EXPECT_EQ(f.errors, std::vector<std::string>{});
  std::vector<JavaStatement> out = sent_statements(f);
  // The conversion program's row, before the rename step.
  out.insert(out.begin() + 2, JavaStatement{"INSERT INTO CUSTAUX (CustId, CustName) VALUES (7, 'Ann')", "", "", {}});
  return out;
}

TEST(LogicDdlJudges, RenamedTableOnPostgresAndSqlite) {
  // Each row query is joined to the front of the catalogue query with UNION ALL, giving the row
  // "row 7 Ann". trim drops the CHAR(30) padding of the name.
  const char* pg_rows = "SELECT 'row ' || custid || ' ' || trim(custname) FROM customer UNION ALL ";
  const char* lite_rows = "SELECT 'row ' || CustId || ' ' || trim(CustName) FROM CUSTOMER UNION ALL ";
  const std::vector<Difference> pg = {
      {"^COMMENT ON", "", "(the comments are judged above)"},
      {"^RENAME (\\w+) TO (\\w+)$", "ALTER TABLE $1 RENAME TO $2",
       "Oracle's RENAME statement; PostgreSQL renames with ALTER TABLE"},
  };
  const std::vector<Difference> lite = {
      {"^COMMENT ON", "", "SQLite keeps no comments"},
      {"^RENAME (\\w+) TO (\\w+)$", "ALTER TABLE $1 RENAME TO $2",
       "Oracle's RENAME statement; SQLite renames with ALTER TABLE"},
  };
  // The copy creates the table's final structure with its key; the rename
  // keeps the auxiliary table as it was built, without key: the key's index
  // comes with the indexes of the later step.
  for (const auto& [options, copy] : {std::pair<const char*, bool>{"ddl_option('DTASRC', '5').", true},
                                      {"ddl_option('DTASRC', '7').", false}}) {
    std::vector<std::string> pg_want = {"col customer custid numeric 6 0 NO",
                                        "col customer custname character 30 - YES"};
    if (copy) {
      pg_want.push_back("con customer customer_pkey PRIMARY KEY (custid)");
      pg_want.push_back("idx CREATE UNIQUE INDEX customer_pkey ON public.customer USING btree (custid)");
    }
    pg_want.push_back("row 7 Ann");
    SCOPED_TRACE(options);
    const std::vector<JavaStatement> sent = renamed(options, copy);
    const auto pg_sent = for_judge(sent, pg);
    // PostgreSQL folds the unquoted CUSTOMER to customer, which is why its row query uses lower
    // case.
    const auto p = sqlcheck::postgres_script(sqlcheck::texts(pg_sent), std::string(pg_rows) + kPgCatalogue);
    expect_ran(pg_sent, p);
    EXPECT_EQ(p.rows, pg_want);
    const auto lite_sent = for_judge(sent, lite);
    const auto s = sqlcheck::sqlite_script(sqlcheck::texts(lite_sent), std::string(lite_rows) + kSqliteCatalogue);
    expect_ran(lite_sent, s);
    // CustId is NOT NULL either way. Its key flag is 1 only after the copy, since the rename
    // leaves the table without its key.
    EXPECT_EQ(s.rows, (std::vector<std::string>{
                          std::string("col CUSTOMER CustId NUMERIC(6) 1 ") + (copy ? "1" : "0"),
                          "col CUSTOMER CustName CHAR(30) 0 0",
                          "row 7 Ann",
                      }));
  }
}

// --- dialect parsers ---------------------------------------------------------------------

// Oracle and SQL Server statements: the golden cases' storage and index
// writers on both systems, and the table program above.
std::vector<std::pair<std::string, std::string>> oracle_and_sqlserver() {
  // Each statement is paired with the sqlglot dialect that parses it: oracle for DTASRC 7 (with a
  // schema, synonyms and storage properties), and tsql for DTASRC 12 (with filegroups).
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [options, dialect] :
       {std::pair<const char*, const char*>{"ddl_option('DTASRC', '7'). ddl_option('CS_SCHEMA', 'SALES'). "
                                            "ddl_option('create_and_use_synonyms', 'y'). gen_reo_i. "
                                            "kb_tblprop(1, 'TBLSTOAREA', 'DATA'). kb_tblprop(1, 'TBLINISIZE', '64'). "
                                            "kb_idxprop('ICUSTOMER1', 'IDXSTOAREA', 'IDX'). "
                                            "kb_idxprop('ICUSTOMER2', 'IDXINISIZE', '16').",
                                            "oracle"},
        {"ddl_option('DTASRC', '12'). ddl_pref(1, 'SQLSERVER_VERSION', '7'). "
         "kb_tblprop(1, 'TBLSTOAREA', 'FG1'). kb_tblprop(1, 'TBLIDXSTOAREA', 'FGIDX'). "
         "kb_tblprop(2, 'TBLTXTSTOAREA', 'FGTEXT').",
         "tsql"}}) {
    DdlFixture f(std::string(kModel) + options);
    Run& r = f.run;
    const Term m = num(5);
    EXPECT_TRUE(create_table(r, m, num(1), "CUSTOMER", "ICUSTOMER1", "pk", {num(1)}, "p"));
    EXPECT_TRUE(create_table(r, m, num(2), "INVOICE", "IINVOICE1", "pk", {num(3)}, "p"));
    EXPECT_TRUE(gen_create_index(r, m, num(1), "CUSTOMER", {"ICUSTOMER2", "d", {num(-2)}}, "p"));
    // IINVOICE3 is in no kb_index fact; it exercises a unique index over two columns, InvDate then
    // InvId.
    EXPECT_TRUE(gen_create_index(r, m, num(2), "INVOICE", {"IINVOICE3", "u", {num(4), num(3)}}, "p"));
    EXPECT_TRUE(gen_foreign_keys(r, m, num(2), "INVOICE"));
    EXPECT_TRUE(gen_alter_add(r, m, num(1), "CUSTOMER", {num(9), num(10)}));
    // The same two columns are added and then dropped, so both multi-column forms are written.
    EXPECT_TRUE(gen_alter_drop(r, m, num(1), "CUSTOMER", {num(9), num(10)}));
    EXPECT_TRUE(gen_comments(r, "t", m, num(1), "CUSTOMER"));
    EXPECT_TRUE(gen_synonym(r, num(1), "CUSTOMER"));
    EXPECT_TRUE(gen_rename_table(r, m, num(1), "CUSTAUX", "CUSTOMER", {"ICUSTOMER1", "pk", {num(1)}}, "y"));
    EXPECT_EQ(f.errors, std::vector<std::string>{});
    for (const std::string& s : statements(f)) out.emplace_back(s, dialect);
  }
  return out;
}

TEST(LogicDdlJudges, OracleAndSqlServerStatementsParse) {
  // Each Lacking entry is a pattern and the reason; without takes out every statement matching any
  // pattern before parsing.
  const std::vector<Lacking> lacking = {
      {"^COMMENT ON ", "sqlglot 10 has no COMMENT ON (Oracle documents it)"},
      {"USING INDEX", "no using_index_clause of an Oracle constraint"},
      {"STORAGE \\(", "no Oracle storage_clause"},
      {" DROP CONSTRAINT ", "no ALTER TABLE ... DROP CONSTRAINT"},
      {" ADD CONSTRAINT \\S+ FOREIGN KEY", "no ALTER TABLE ... ADD CONSTRAINT name FOREIGN KEY"},
      {" ADD \\(", "no Oracle ADD (column, ...)"},
      {" DROP \\(", "no Oracle DROP (column, ...)"},
      {"^CREATE PUBLIC SYNONYM ", "CREATE PUBLIC SYNONYM is read only as an opaque command"},
      {"PRIMARY KEY\\(\\w+\\) ON ", "no filegroup of a SQL Server table constraint (ON filegroup)"},
      {"TEXTIMAGE_ON ", "no SQL Server TEXTIMAGE_ON"},
      {"\\) ON \\w+$", "no filegroup of a SQL Server table or index (ON filegroup)"},
      {"^ALTER TABLE \\w+ ADD \\w+ .*, ", "no SQL Server ADD of several columns"},
      {" DROP COLUMN \\w+, ", "no SQL Server DROP COLUMN of several columns"},
      {"^EXEC sp_rename '", "sqlglot 10 has no EXEC of a procedure (SQL Server documents EXEC procedure 'value', ...)"},
      {"^RENAME \\S+ TO ", "sqlglot 10 has no RENAME statement (Oracle documents RENAME old TO new)"},
      {"^CREATE UNIQUE INDEX \\w+\\.\\w+ ON ", "sqlglot 10 takes no schema before an index name (Oracle "
                                              "documents CREATE INDEX schema.index)"},
      {"^CREATE UNIQUE CLUSTERED INDEX ", "sqlglot 10 reads CREATE CLUSTERED INDEX only as an opaque command"},
  };
  const auto given = without(oracle_and_sqlserver(), lacking);
  // Guards against the lacking list removing every statement, which would let the parse pass on
  // nothing.
  EXPECT_FALSE(given.empty());
  const ParserRun r = sqlcheck::sqlglot_parse(given);
  // ASSERT stops the test on a missing parser package, naming it, before the status is checked.
  ASSERT_EQ(r.missing, "");
  EXPECT_EQ(r.status, 0) << r.output;
}

// The DB2 table program and a copy into a new name.
std::vector<std::string> db2_program() {
  // The DB2 table program followed by the copy into the final name, as plain texts.
  std::vector<std::string> out = sqlcheck::texts(program("ddl_option('DTASRC', '5')."));
  for (const std::string& s : sqlcheck::texts(renamed("ddl_option('DTASRC', '5').", true))) out.push_back(s);
  return out;
}

TEST(LogicDdlJudges, Db2StatementsParse) {
  // node-sql-parser's DB2 grammar covers only part of what DB2 documents.
  const std::vector<Lacking> lacking = {
      {"^COMMENT ON ", "no COMMENT ON, which DB2 documents"},
      {"LONG VARCHAR", "no LONG VARCHAR column type, which DB2 documents"},
      {"^CREATE +(UNIQUE)? *INDEX ", "no CREATE INDEX"},
      {"^DROP INDEX \\w+$", "no DROP INDEX without ON (DB2's own form)"},
      {" DROP CONSTRAINT ", "no ALTER TABLE ... DROP CONSTRAINT"},
      {" ADD .* ADD ", "no ALTER TABLE with several ADD clauses, DB2's way of adding columns"},
  };
  // Statements matching none of the patterns are all handed to the DB2 grammar.
  const auto given = without(db2_program(), lacking);
  EXPECT_FALSE(given.empty());
  // A non-zero status fails the test with the parser's output.
  const ParserRun r = sqlcheck::node_sql_parser_parse(given, "db2");
  ASSERT_EQ(r.missing, "");
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
}  // namespace qn::logic::ddl
