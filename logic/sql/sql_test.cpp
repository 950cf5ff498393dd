// SELECT text, statements and their Java; every statement text is judged
// by SQLite and PostgreSQL (tests/sql_check/), each case naming the
// verdict it expects of each judge ("ok", or "-" for a construct that
// judge's database lacks), so lost coverage shows in this table.
#include <gtest/gtest.h>

#include <random>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/core/host_interface.h"
#include "logic/core/rule_terms.h"
#include "logic/core/run.h"
#include "logic/sql/cursors.h"
#include "logic/sql/select_text.h"
#include "logic/sql/sql_statements.h"
#include "logic/sql/text_utils.h"
#include "tests/sql_check/informix_judge.h"
#include "tests/sql_check/sql_check.h"

namespace qn::logic {
namespace {

using engine::Term;
// Builds a term from its written form, so cases can give requests, facts and lists as text such as
// "[1, 'CustId']" and compare them with what the generators produce.
Term t(const std::string& text) { return *engine::parse_term(text); }

// The cluster goes before the scratch folder does.
struct PgEnvironment : ::testing::Environment {
  // Runs once after every test has finished, because gtest calls an environment's TearDown at the
  // end of the whole run. It stops the PostgreSQL server that postgres_verdict and postgres_script
  // depend on.
  void TearDown() override { sqlcheck::stop_postgres(); }
};
// The environment is registered from a namespace-scope initializer, so gtest owns it before any
// test starts. The pointer is kept only to force that initialization and is never read.
const auto* const kPgEnv = ::testing::AddGlobalTestEnvironment(new PgEnvironment);

// Each attri_i entry is [Name, Type, Length, Decimals, '', Flag]. fn_in_sel reads the sixth item:
// 0 makes the aggregate unsigned. OrdTotal is the only attribute with 0, which is why FnInSel
// expects sign 0 for its sum.
const char* kModel = R"(
attri_i('CustId', ['CustId', int, 6, 0, '', 1]).
attri_i('CustName', ['CustName', char, 30, 0, '', 1]).
attri_i('CustDate', ['CustDate', date, 8, 0, '', 1]).
attri_i('CustNote', ['CustNote', vchar, 200, 0, '', 1]).
attri_i('OrdId', ['OrdId', int, 6, 0, '', 1]).
attri_i('OrdTotal', ['OrdTotal', pac, 10, 2, '', 0]).
attri_i('&Name', ['&Name', char, 30, 0, '', 1]).
attri_i('&Id', ['&Id', int, 6, 0, '', 1]).
attri_i('ItemQty', ['ItemQty', int, 4, 0, '', 1]).
table_i(1, 'CUSTOMER').
table_i(2, 'ORDERS').
table_i(3, 'ITEMS').
)";

// The judges' tables mirror the model's types. An int of 6 is NUMERIC(6,0), a pac of 10 with 2
// decimals is NUMERIC(10,2), and the vchar CustNote is VARCHAR(200). A statement that names a
// column the model lacks is therefore rejected by both databases.
const sqlcheck::Schema kSchema{{
    "CREATE TABLE CUSTOMER (CustId NUMERIC(6,0), CustName CHAR(30), CustDate DATE, CustNote VARCHAR(200))",
    "CREATE TABLE ORDERS (OrdId NUMERIC(6,0), CustId NUMERIC(6,0), OrdTotal NUMERIC(10,2))",
    "CREATE TABLE ITEMS (OrdId NUMERIC(6,0), ItemQty NUMERIC(4,0))",
}};

// One engine and a Run on it, loaded with the model, an object spec, the DTASRC property and any
// extra facts. The Run's output is captured, so lines() returns everything the generators wrote
// since construction.
struct Fixture {
  // dtasrc becomes the DTASRC property the generators read, extra is consulted with the model, and
  // kind becomes the head of spec_i. object_kind_is checks that head, so "trn" turns off the
  // double SELECT.
  explicit Fixture(const std::string& dtasrc, const std::string& extra = "",
                   const std::string& kind = "proc")
      : run(eng) {
    // The spec's second item 3 and its name 'Calc' feed cursor_base. CursorNames replaces this
    // spec to show the base following it.
    const std::string facts = std::string(kModel) + "spec_i([" + kind + ", 3, 'Title', 'Calc', 0, 0]).\n" +
                              "rule_i(0, prop('DTASRC', '" + dtasrc + "')).\n" + extra;
    // consult_text is given false, as at every other call in this file. The whole text is printed
    // on failure, so a malformed case shows the facts it produced.
    EXPECT_TRUE(eng.consult_text(facts, false)) << facts;
    // Capture must start before any generator runs; lines() reads the capture, and output written
    // earlier would be lost.
    run.capture_output();
    // The knowledge base's table names; its attribute lists are not needed.
    run.host().replace("i_all_atrisr", 3, [](Run&, std::span<Term>) { return false; });
    // The stub answers table numbers 1 to 3 through a[1] and writes the name into a[2]. For
    // example, 2 gives "ORDERS".
    run.host().replace("i_tblname", 3, [](Run&, std::span<Term> a) {
      static const char* const kNames[] = {"CUSTOMER", "ORDERS", "ITEMS"};
      // A non-integer or out-of-range number fails the call instead of indexing past kNames.
      if (!a[1].is_int() || a[1].as_int() < 1 || a[1].as_int() > 3) return false;
      // Index 1 maps to kNames[0], so the numbering stays the model's table_i numbering.
      a[2] = engine::Term::string(kNames[a[1].as_int() - 1]);
      return true;
    });
  }
  // Returns every captured line from construction on. Tests compare either the whole list or its
  // tail after a known count.
  std::vector<std::string> lines() { return run.capture()->all_lines(); }
  engine::Engine eng;
  logic::Run run;
};

// Both judges' verdicts against what the case expects.
void judge(const std::string& sql, const std::string& sqlite, const std::string& pg) {
  // A verdict is the empty string when the database accepts the statement against kSchema, and an
  // error text otherwise.
  const std::string sv = sqlcheck::sqlite_verdict(kSchema, sql);
  const std::string pv = sqlcheck::postgres_verdict(kSchema, sql);
  // "ok" demands acceptance. Any other expectation names the construct the database lacks and
  // demands a rejection; the name appears only in the failure message.
  if (sqlite == "ok") {
    EXPECT_EQ(sv, "") << "SQLite: " << sql;
  } else {
    // Expecting a rejection keeps the table honest: once a database starts accepting a construct,
    // the case must be changed to "ok".
    EXPECT_NE(sv, "") << "SQLite accepts " << sql << " (expected to lack " << sqlite << ")";
  }
  if (pg == "ok") {
    EXPECT_EQ(pv, "") << "PostgreSQL: " << sql;
  } else {
    EXPECT_NE(pv, "") << "PostgreSQL accepts " << sql << " (expected to lack " << pg << ")";
  }
}

// Writes each parameter with writeq and a trailing space, e.g. "t('&Name',23) ". No parameters
// give "", which is what marker-free cases expect.
std::string params_text(const std::vector<Term>& params) {
  std::string out;
  for (const Term& p : params) out += engine::writeq(p) + " ";
  return out;
}

// Fields are filled by aggregate initialization in declaration order, so a row of kSelects must
// give them in exactly this order. Only joins has a default.
struct SelectCase {
  const char* name;
  const char* dtasrc;
  // Facts consulted with the model, for example a JOIN_TYPE property or upd_i and level_i facts
  // that change the locking clause.
  const char* extra;  // more facts
  // Reaches only the spec_i fact; "trn" is what triggers the FIRST_ROWS hint case.
  const char* kind;   // object kind
  const char* read_kind;
  const char* cardinality;
  const char* columns;  // a list of column terms
  // Entries are [N] for a joined table and oj([N]) for an outer-joined one. The first entry is the
  // table the request is about.
  const char* tables;
  const char* where_items;
  const char* conds;
  const char* order;
  // Copied to SelectRequest.updated. The sqlserver case with true expects (UPDLOCK) without any
  // upd_i fact.
  bool updated;
  // Compared character for character, so the double spaces sql_select_stmt leaves between clauses
  // are part of each expectation.
  const char* text;
  const char* params;
  // Each comment of the result is followed by "|". An empty string means the generation wrote no
  // comments.
  const char* comments;
  const char* sqlite;
  const char* pg;
  // Links between joined tables are kept apart from where_items. The "links lock nothing" case
  // shows that they add no FOR UPDATE OF columns.
  const char* joins = "[]";  // the links of joined tables
};

// Parses a written list and returns its items; "[]" gives an empty vector, so an unused field adds
// nothing to the request.
std::vector<Term> items(const char* list) { return t(list).list_items(); }

// Builds a request at level 1 and calls sql_select_stmt directly. No cursor, fact or Java is
// written, so only text, parameters and comments are checked. The case's extra and kind reach only
// the fixture.
SelectText run_select(Fixture& f, const SelectCase& c) {
  SelectRequest s;
  // Every case reads at level 1; upd_i and struct_i facts in extra are written for that level or
  // for level 2 under it.
  s.level = num(1);
  s.read_kind = c.read_kind;
  s.cardinality = c.cardinality;
  s.columns = items(c.columns);
  s.tables = items(c.tables);
  s.joins = items(c.joins);
  s.where_items = items(c.where_items);
  s.conds = items(c.conds);
  s.order = items(c.order);
  s.updated = c.updated;
  // The result holds the text, its parameters and the comments; generating it leaves the fixture's
  // facts unchanged.
  return sql_select_stmt(f.run, s);
}

// A worked row: the first case's LIKE on &Name becomes one "?" whose parameter is t('&Name',23).
// The order -('CustId') becomes DESC, and both judges accept the text after their own rewrites.
const SelectCase kSelects[] = {
    {"one table, LIKE and descending order on sqlserver", "12", "", "proc", "b", "many",
     "[[1, 'CustId'], [1, 'CustName']]", "[[1]]", "[]",
     "[c([t('CustName', 2), t('.LIKE.', 10), t('&Name', 23)], [])]", "[[1, -('CustId')]]", false,
     "SELECT CustId, CustName  FROM CUSTOMER (NOLOCK) WHERE (CustName LIKE (rtrim(?) + '%')) ORDER BY "
     "CustId DESC  ",
     "t('&Name',23) ", "", "ok", "ok"},
    {"sqlserver table updated at the level", "12", "", "proc", "s", "many", "[[1, 'CustName']]", "[[1]]",
     "[]", "[]", "[]", true, "SELECT CustName  FROM CUSTOMER (UPDLOCK)    ", "", "", "ok", "ok"},
    {"two tables aliased, joined by a where item, on oracle", "7", "", "proc", "b", "many",
     "[[1, 'CustName'], [2, 'OrdTotal']]", "[[1], [2]]",
     "[w(2, 'CustId', '=', col(1, 'CustId')), w(1, 'CustId', '=', t('&Id', 23))]", "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal  FROM CUSTOMER T1, ORDERS T2 WHERE T2.CustId = T1.CustId AND "
     "T1.CustId = ?   FOR UPDATE OF CustId, CustId NOWAIT",
     "t('&Id',23) ", "", "ok", "ok"},
    {"informix LIKE pads with trim TRAILING", "11", "", "proc", "b", "many", "[[1, 'CustId']]", "[[1]]",
     "[]", "[c([t('CustName', 2), t('.LIKE.', 10), t('&Name', 23)], [])]", "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE (CustName LIKE (trim( TRAILING FROM ?) || '%'))   ",
     "t('&Name',23) ", "", "ok", "ok"},
    {"db2 LIKE with CONCAT and FOR FETCH ONLY", "5", "", "proc", "ro", "many", "[[1, 'CustId']]", "[[1]]",
     "[]", "[c([t('CustName', 2), t('.LIKE.', 10), t('&Name', 23)], [])]", "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE (CustName LIKE (rtrim(?) CONCAT '%'))   FOR FETCH ONLY",
     "t('&Name',23) ", "", "ok", "ok"},
    {"oracle null( of a character column, month(", "7", "", "proc", "ro", "many", "[[1, 'CustId']]",
     "[[1]]", "[]",
     "[c([t('null(', 1), t('CustName', 2), t(')', 4), t('.OR.', 9), t('month(', 1), t('CustDate', 2), "
     "t(')', 4), t('=', 10), t(12, 3)], [])]",
     "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE ((RTRIM(CustName) IS NULL) OR to_number( to_char(CustDate, "
     "'MM')) = 12)   ",
     "", "", "ok", "ok"},
    {"as400 empty date and char of blanks", "4", "", "proc", "ro", "many", "[[1, 'CustId']]", "[[1]]", "[]",
     "[c([t('null(', 1), t('CustDate', 2), t(')', 4), t('AND', 9), t('null(', 1), t('CustName', 2), "
     "t(')', 4)], [])]",
     "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE ((CustDate='00000000') AND (CustName='                              "
     "'))   FOR FETCH ONLY",
     "", "", "ok", "-'00000000' as a date"},
    {"an untranslatable condition drops, a numeric LIKE stays program code", "5", "", "proc", "ro", "many",
     "[[1, 'CustId']]", "[[1]]", "[]",
     "[c([t('CustId', 2), t('+', 5), t(1, 3), t('>', 10), t(5, 3)], []), c([t('CustId', 2), "
     "t('.LIKE.', 10), t('&Name', 23)], []), c([t('CustId', 2), t('>', 10), t('&Id', 23)], [])]",
     "[]", false, "SELECT CustId  FROM CUSTOMER WHERE (CustId > ?)   FOR FETCH ONLY", "t('&Id',23) ", "",
     "ok", "ok"},
    {"Qndbopts: no order, blocks of 20, fast first rows on db2", "5",
     "b_line_i(7, 1, 0, cmd, 0, [t(a, 107), t('&Qndbopts', 23), t('=', 10), "
     "t('\" order = *none ; BlockSize=20;fastfirstrows=yes;Colour=red\"', 3)]).",
     "proc", "b", "many", "[[1, 'CustId']]", "[[1]]", "[]", "[]", "[[1, 'CustName']]", false,
     "SELECT CustId  FROM CUSTOMER    FOR FETCH ONLY OPTIMIZE FOR 20 ROWS", "",
     "Fast first rows optimization enabled. FastFirstRows=YES specified.|Fetching in blocks of 20 records. "
     "BLOCKSIZE= 20 specified.|Order clause NOT generated. ORDER=*NONE specified.|",
     "ok", "ok"},
    {"oracle transaction: first rows hint", "7", "", "trn", "b", "many",
     "[['count(', 1, 'CustId'], ['sum(', 1, 'CustId']]", "[[1]]", "[]", "[]", "[]", false,
     "SELECT /*+ FIRST_ROWS */ COUNT(*), SUM(CustId)  FROM CUSTOMER    ", "", "", "ok", "ok"},
    {"left join on db2", "5", "rule_i(0, prop('JOIN_TYPE', 'outer')).", "proc", "ro", "many",
     "[[1, 'CustName'], [2, 'OrdTotal']]", "[[1], oj([2])]",
     "[w(2, 'CustId', '=', col(1, 'CustId')), w(1, 'CustName', '=', t('\"A\"', 3))]", "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal  FROM (CUSTOMER T1 LEFT JOIN ORDERS T2 ON T2.CustId = T1.CustId) "
     "WHERE T1.CustName = 'A'   FOR UPDATE OF CustId, CustName",
     "", "", "ok", "ok"},
    {"informix outer table", "11", "rule_i(0, prop('JOIN_TYPE', 'outer')).", "proc", "ro", "many",
     "[[1, 'CustName']]", "[[1], oj([2])]", "[]", "[]", "[]", false,
     "SELECT T1.CustName  FROM CUSTOMER T1, OUTER ORDERS T2    ", "", "", "-, OUTER", "-, OUTER"},
    {"sqlserver table updated by the level's own rule", "12",
     "upd_i(1, 1, u, [['CustName'], [], [], [], []]).",
     "proc", "b", "many", "[[1, 'CustName']]", "[[1]]", "[]", "[]", "[]", false,
     "SELECT CustName  FROM CUSTOMER (UPDLOCK)    ", "", "", "ok", "ok"},
    {"qedbase table deleted from by a subordinate level over it",
     "1",
     "level_i(1, [1]). level_i(2, [1]). struct_i(2, 1, [], []). "
     "upd_i(2, 1, d, [[], [], [], [], []]).",
     "proc", "b", "many", "[[1, 'CustName']]", "[[1]]", "[]", "[]", "[]", false,
     "SELECT CustName  FROM CUSTOMER (LOCKING=RECORD)    ", "", "", "ok", "ok"},
    {"a read-only read of an updated table takes no lock", "12",
     "upd_i(1, 1, u, [['CustName'], [], [], [], []]).",
     "proc", "ro", "many", "[[1, 'CustName']]", "[[1]]", "[]", "[]", "[]", false,
     "SELECT CustName  FROM CUSTOMER (NOLOCK)    ", "", "", "ok", "ok"},
    {"joined tables on oracle: their links lock nothing", "7", "", "proc", "b", "many",
     "[[1, 'CustName'], [2, 'OrdTotal']]", "[[1], [2]]", "[]", "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal  FROM CUSTOMER T1, ORDERS T2 WHERE T2.CustId = T1.CustId   ", "", "",
     "ok", "ok", "[w(2, 'CustId', '=', col(1, 'CustId'))]"},
    {"a chain of left joins on db2: each link in the ON of its later table", "5",
     "rule_i(0, prop('JOIN_TYPE', 'outer')).", "proc", "b", "many",
     "[[1, 'CustName'], [2, 'OrdTotal'], [3, 'ItemQty']]", "[[1], oj([2]), oj([3])]",
     "[w(1, 'CustId', '=', t('&Id', 23))]", "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal, T3.ItemQty  FROM ((CUSTOMER T1 LEFT JOIN ORDERS T2 ON T2.CustId = "
     "T1.CustId) LEFT JOIN ITEMS T3 ON T3.OrdId = T2.OrdId) WHERE T1.CustId = ?   FOR UPDATE OF CustId",
     "t('&Id',23) ", "", "ok", "ok",
     "[w(3, 'OrdId', '=', col(2, 'OrdId')), w(2, 'CustId', '=', col(1, 'CustId'))]"},
    // Informix: a table outer-joined through another outer-joined table
    // goes into that table's group; tables outer-joined to the first stand
    // side by side.
    {"an informix chain of outer joins: the third table in the second's group", "11",
     "rule_i(0, prop('JOIN_TYPE', 'outer')).", "proc", "b", "many",
     "[[1, 'CustName'], [2, 'OrdTotal'], [3, 'ItemQty']]", "[[1], oj([2]), oj([3])]",
     "[w(1, 'CustId', '=', t('&Id', 23))]", "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal, T3.ItemQty  FROM CUSTOMER T1, OUTER (ORDERS T2, OUTER ITEMS T3) "
     "WHERE T3.OrdId = T2.OrdId AND T2.CustId = T1.CustId AND T1.CustId = ?   FOR UPDATE OF CustId",
     "t('&Id',23) ", "", "-, OUTER", "-, OUTER",
     "[w(3, 'OrdId', '=', col(2, 'OrdId')), w(2, 'CustId', '=', col(1, 'CustId'))]"},
    {"two informix outer tables joined to the first", "11", "rule_i(0, prop('JOIN_TYPE', 'outer')).", "proc",
     "ro", "many", "[[1, 'CustName'], [2, 'OrdTotal'], [3, 'ItemQty']]", "[[1], oj([2]), oj([3])]", "[]",
     "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal, T3.ItemQty  FROM CUSTOMER T1, OUTER ORDERS T2, OUTER ITEMS T3 WHERE "
     "T2.CustId = T1.CustId AND T3.OrdId = T1.CustId   ",
     "", "", "-, OUTER", "-, OUTER",
     "[w(2, 'CustId', '=', col(1, 'CustId')), w(3, 'OrdId', '=', col(1, 'CustId'))]"},
    {"an informix chain under an inner join: the inner table in the first's group", "11",
     "rule_i(0, prop('JOIN_TYPE', 'outer')).", "proc", "ro", "many",
     "[[1, 'CustName'], [2, 'OrdTotal'], [3, 'ItemQty']]", "[[1], [2], oj([3])]", "[]", "[]", "[]", false,
     "SELECT T1.CustName, T2.OrdTotal, T3.ItemQty  FROM CUSTOMER T1, ORDERS T2, OUTER ITEMS T3 WHERE "
     "T2.CustId = T1.CustId AND T3.OrdId = T2.OrdId   ",
     "", "", "-, OUTER", "-, OUTER",
     "[w(2, 'CustId', '=', col(1, 'CustId')), w(3, 'OrdId', '=', col(2, 'OrdId'))]"},
    {"oracle null( of a variable-character column", "7", "", "proc", "ro", "many", "[[1, 'CustId']]",
     "[[1]]", "[]", "[c([t('null(', 1), t('CustNote', 2), t(')', 4)], [])]", "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE ((RTRIM(CustNote) IS NULL))   ", "", "", "ok", "ok"},
    // Elsewhere a long text's null( is its NULL or its empty text, never dropped.
    {"db2 null( of a variable-character column", "5", "", "proc", "ro", "many",
     "[[1, 'CustId']]", "[[1]]", "[]", "[c([t('null(', 1), t('CustNote', 2), t(')', 4)], [])]", "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE ((CustNote IS NULL OR CustNote LIKE ''))   FOR FETCH ONLY", "", "",
     "ok", "ok"},
    {"informix null( of a variable-character column", "11", "", "proc", "ro", "many", "[[1, 'CustId']]",
     "[[1]]", "[]", "[c([t('null(', 1), t('CustNote', 2), t(')', 4)], [])]", "[]", false,
     "SELECT CustId  FROM CUSTOMER WHERE ((CustNote IS NULL))   ", "", "", "ok", "ok"},
    {"single-row read with where items on sqlserver: no locking clause", "12", "", "proc", "s", "one",
     "[[1, 'CustName']]", "[[1]]", "[w(1, 'CustId', '=', t('&Id', 23))]", "[]", "[]", false,
     "SELECT CustName  FROM CUSTOMER (NOLOCK) WHERE CustId = ?   ", "t('&Id',23) ", "", "ok", "ok"},
};

// Runs every kSelects row in its own fixture, so facts a case adds or a generator asserts cannot
// leak into the next case.
TEST(SelectText, CasesAndJudges) {
  for (const SelectCase& c : kSelects) {
    // Names the failing case in every expectation message inside this iteration.
    SCOPED_TRACE(c.name);
    // A new fixture per case also restarts cursor numbering and clears any level facts.
    Fixture f(c.dtasrc, c.extra, c.kind);
    SelectText st = run_select(f, c);
    EXPECT_EQ(st.sql.text, c.text);
    EXPECT_EQ(params_text(st.sql.params), c.params);
    std::string comments;
    for (const std::string& s : st.comments) comments += s + "|";
    // Comments are compared as one joined string, so their order matters. The Qndbopts case
    // expects the fast-first-rows, block-size and no-order comments in that order.
    EXPECT_EQ(comments, c.comments);
    // Markers and parameters agree.
    EXPECT_EQ(std::count(st.sql.text.begin(), st.sql.text.end(), '?'),
              static_cast<long>(st.sql.params.size()));
    // Judges the text as written, with its dialect-specific clauses; sqlcheck rewrites what each
    // judge's database does not share.
    judge(st.sql.text, c.sqlite, c.pg);
    // Every text must pass the Informix outer-join check, including texts for other databases. A
    // text with no OUTER in its FROM passes, as the 'x, OUTER y' literal case shows.
    EXPECT_EQ(sqlcheck::informix_outer_verdict(st.sql.text), "") << st.sql.text;
  }
}

// A condition with arithmetic on the column, CustId * 2 > 1, has no translation.
TEST(SelectText, StrictTranslationFailsWhereLenientDrops) {
  Fixture f("7");
  TableList tl = make_table_list(f.run, {t("[1]")});
  std::vector<Term> conds = {t("c([t('CustId', 2), t('>', 10), t(1, 3)], [])"),
                             t("c([t('CustId', 2), t('*', 6), t(2, 3), t('>', 10), t(1, 3)], [])")};
  // The lenient translation keeps the first condition and drops the second, giving one piece.
  EXPECT_EQ(conds_to_sql(f.run, tl, conds).size(), 1u);
  // The strict form gives no result at all when any condition fails, so the caller can test the
  // whole condition in its loop instead.
  EXPECT_FALSE(conds_to_sql_strict(f.run, tl, conds));
  // With only the translatable condition the strict form succeeds.
  EXPECT_TRUE(conds_to_sql_strict(f.run, tl, {conds[0]}));
}

// Each table names its own columns: an attribute the object's map renames
// on one table keeps its own name on the other, wherever the statement
// names it (select list, join, where items, order, locking clause).
TEST(SelectText, ColumnsByTable) {
  struct Case {
    const char* tables;
    const char* order;
    const char* sql;
  };
  // map_i renames CustId to CUST_ID on ORDERS only. In the joined case the select list, link,
  // where items, MAX and order use T2.CUST_ID for table 2 and T1.CustId for table 1. The
  // single-table case also locks FOR UPDATE OF CUST_ID.
  const Case cases[] = {
      {"[[1], [2]]", "[[2, 'CustId'], [1, 'CustId']]",
       "SELECT T1.CustId, T2.CUST_ID, MAX(T1.CustId)  FROM CUSTOMER T1, ORDERS T2 WHERE T2.CUST_ID = "
       "T1.CustId AND T2.CUST_ID = ? AND T1.CustId = ? ORDER BY T2.CUST_ID, T1.CustId  "},
      {"[[2]]", "[]", "SELECT CUST_ID, MAX(CUST_ID)  FROM ORDERS WHERE CUST_ID = ?   FOR UPDATE OF CUST_ID"},
  };
  for (const Case& c : cases) {
    // The same rename fact serves both cases; each gets a new fixture, so cursor and level facts
    // start empty.
    Fixture f("5", "map_i(2, a, 'CustId', ['CUST_ID']).");
    SelectRequest req;
    req.level = num(1);
    req.read_kind = "b";
    req.cardinality = "many";
    req.tables = t(c.tables).list_items();
    // Decides between the two request shapes: two tables add table 1's columns, the link and a
    // second where item.
    const bool two = req.tables.size() > 1;
    // The aggregate takes the column name of the table it names: ['max(', 1, 'CustId'] gives
    // MAX(T1.CustId) and ['max(', 2, ...] gives MAX(CUST_ID).
    req.columns = two ? std::vector<Term>{t("[1, 'CustId']"), t("[2, 'CustId']"), t("['max(', 1, 'CustId']")}
                      : std::vector<Term>{t("[2, 'CustId']"), t("['max(', 2, 'CustId']")};
    if (two) req.joins = {t("w(2, 'CustId', '=', col(1, 'CustId'))")};
    // The table 2 item is always present, so each expected text has a WHERE that uses the mapped
    // name.
    req.where_items = {t("w(2, 'CustId', '=', t('&Id', 23))")};
    if (two) req.where_items.push_back(t("w(1, 'CustId', '=', t('&Id', 23))"));
    req.order = t(c.order).list_items();
    // The table list is printed on failure to tell the two cases apart.
    EXPECT_EQ(sql_select_stmt(f.run, req).sql.text, c.sql) << c.tables;
  }
}

// A condition on a long text (vchar) column is never left out of a
// statement in silence, on any database: the statement holds it, or the
// generation says it cannot (and the navigation tests it in its loop).
// null( of such a column is always written: its NULL or its empty text,
// and on the judges' databases it keeps exactly those rows (Oracle's form
// reads its own empty text as NULL, which they do not).
TEST(SelectText, LongTextConditionsAreNeverDropped) {
  // Eight DTASRC values, each paired with all five conditions below, so each database is covered
  // for each form.
  const char* const dtasrcs[] = {"1", "3", "4", "5", "6", "7", "11", "12"};
  const std::string null_of = "c([t('null(', 1), t('CustNote', 2), t(')', 4)], [])";
  // The forms are null(, comparison with a literal, comparison with a variable, LIKE, and
  // comparison with nullvalue(. All of them name the vchar column CustNote.
  const std::string conds[] = {
      null_of,
      "c([t('CustNote', 2), t('=', 10), t('\\'x\\'', 3)], [])",
      "c([t('CustNote', 2), t('>=', 10), t('&Name', 23)], [])",
      "c([t('CustNote', 2), t('.LIKE.', 10), t('&Name', 23)], [])",
      "c([t('CustNote', 2), t('=', 10), t('nullvalue(', 1), t('CustNote', 2), t(')', 4)], [])",
  };
  for (const char* dtasrc : dtasrcs) {
    for (const std::string& cond : conds) {
      SCOPED_TRACE(std::string(dtasrc) + " " + cond);
      // A new fixture per pair, because the dialog sender installed below must see one translation
      // only.
      Fixture f(dtasrc);
      std::vector<std::string> errors;
      // Errors shown to the user are collected here. A dropped condition must say so through
      // exactly one of them.
      dialog_senders().show_error = [&](std::string_view e) { errors.emplace_back(e); };
      TableList tl = make_table_list(f.run, {t("[1]")});
      const auto sql = conds_to_sql(f.run, tl, {t(cond)});
      // The default senders are restored before any expectation can end the iteration, so later
      // tests do not write into this local vector.
      reset_dialog_senders();
      // An empty result is allowed only when an error was reported, and never for null( of the
      // long text.
      if (sql.empty()) {
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_NE(cond, null_of) << "null( of a long text is always written";
      } else {
        // A written condition is a single piece that still names CustNote and raises no error.
        ASSERT_EQ(sql.size(), 1u);
        EXPECT_TRUE(errors.empty());
        EXPECT_NE(sql[0].text.find("CustNote"), std::string::npos) << sql[0].text;
      }
      // Only a written null( goes on to be run against data; the other conditions are checked for
      // their text alone.
      if (cond != null_of || sql.empty() || std::string(dtasrc) == "7") continue;
      // NULL, '', 'x': null( keeps the NULL and, but on Informix, whose
      // long text has no empty value of its own, the empty text.
      const std::vector<std::string> script = {
          "CREATE TABLE CUSTOMER (CustId NUMERIC(6,0), CustNote VARCHAR(200))",
          "INSERT INTO CUSTOMER VALUES (1, NULL), (2, ''), (3, 'x')"};
      // Runs the generated condition on three rows whose CustNote is NULL, '' and 'x', with ids 1,
      // 2 and 3.
      const std::string query = "SELECT CustId FROM CUSTOMER WHERE " + sql[0].text + " ORDER BY CustId";
      // The expected ids: "1" and "2" (NULL and empty text), but only "1" for DTASRC 11.
      const std::vector<std::string> rows =
          std::string(dtasrc) == "11" ? std::vector<std::string>{"1"} : std::vector<std::string>{"1", "2"};
      // Each judge runs the two setup statements and then the query; neither a setup error nor a
      // statement error may occur.
      for (const auto& r : {sqlcheck::sqlite_script(script, query), sqlcheck::postgres_script(script, query)}) {
        EXPECT_EQ(r.setup_error, "");
        EXPECT_EQ(r.errors, std::vector<std::string>({"", ""}));
        EXPECT_EQ(r.rows, rows) << query;
      }
    }
  }
}

// att_sql_type gives the SQL literal of an attribute's empty value for the DTASRC in use.
// sql_insert_stmt writes that literal for attributes the insert leaves unassigned when
// initialize_new is on.
TEST(SelectText, EmptyValues) {
  struct Case {
    const char* dtasrc;
    const char* att;
    // nullopt means the column has no empty value. sql_insert_stmt then leaves the column out so
    // it takes its default, as for CustNote on 7.
    std::optional<std::string> value;
  };
  // The CustName literal on 4 is its full width: 30 blanks between quotes, the attribute's length.
  // On 7 a single blank stands for it.
  const Case cases[] = {
      {"4", "CustName", "'" + std::string(30, ' ') + "'"},
      {"7", "CustName", "' '"},
      {"7", "CustNote", std::nullopt},
      {"12", "CustDate", "'1753-01-01'"},
      {"7", "CustDate", "TO_DATE('0001-01-01', 'YYYY-MM-DD')"},
      {"11", "CustDate", "DATETIME( 0001-01-01) YEAR TO DAY"},
      {"5", "CustDate", "'0001-01-01'"},
      {"4", "CustDate", "'00000000'"},
      {"3", "CustDate", "''"},
      {"7", "OrdTotal", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dtasrc) + " " + c.att);
    Fixture f(c.dtasrc);
    // The attribute is passed as a quoted atom and the table as number 1, matching the model's
    // facts.
    EXPECT_EQ(att_sql_type(f.run, t(std::string("'") + c.att + "'"), num(1)), c.value);
  }
}

TEST(SelectText, DbOpts) {
  // Keys are matched regardless of case and spaces around "=" and ";" are ignored. The valid later
  // BlockSize of 7 wins over "abc", and the unknown item "x" is skipped.
  DbOpts o = parse_dbopts("BlockSize=abc; blocksize = 7 ;ORDER=*none;FastFirstRows=no;x");
  EXPECT_EQ(o.block_size, 7);
  EXPECT_TRUE(o.order_none);
  // The FastFirstRows value is kept upper-cased, so "no" reads as "NO".
  EXPECT_EQ(o.fast_first_rows, "NO");
  // An unparsable block size alone leaves the default of 0.
  EXPECT_EQ(parse_dbopts("BlockSize=abc").block_size, 0);
}

// A level's options are those of its last line assigning Qndbopts; they
// follow the lines as these change, and a line whose level is left open
// belongs to every level.
TEST(SelectText, LevelDbOpts) {
  // Builds a b_line_i fact of line n that assigns a quoted option string to &var at the given
  // level. A level of "_" leaves the level open.
  const auto line = [](int n, const std::string& level, const std::string& var, const std::string& opts) {
    return "b_line_i(" + std::to_string(n) + ", " + level + ", 0, cmd, 0, [t(a, 107), t('&" + var +
           "', 23), t('=', 10), t('\"" + opts + "\"', 3)]).\n";
  };
  Fixture f("5", line(1, "1", "Qndbopts", "BlockSize=20") + line(2, "1", "Qndbopts", "BlockSize=30") +
                     line(3, "2", "Qndbopts", "Order=*none") + line(4, "1", "Other", "BlockSize=5"));
  // 30 because the later of level 1's two lines wins. The BlockSize=5 of &Other is not an option.
  EXPECT_EQ(level_dbopts(f.run, num(1)).block_size, 30);
  EXPECT_TRUE(level_dbopts(f.run, num(2)).order_none);
  // A level with no line of its own gets the defaults, so block size 0.
  EXPECT_EQ(level_dbopts(f.run, num(3)).block_size, 0);
  f.eng.facts().retract(fact("b_line_i", {num(2), var(), var(), var(), var(), var()}));
  ASSERT_TRUE(f.eng.consult_text(line(5, "3", "Qndbopts", "BlockSize=40"), false));
  // The answer follows the facts as they are now, so level 1 is back to 20.
  EXPECT_EQ(level_dbopts(f.run, num(1)).block_size, 20);
  EXPECT_EQ(level_dbopts(f.run, num(3)).block_size, 40);
  ASSERT_TRUE(f.eng.consult_text(line(6, "_", "Qndbopts", "BlockSize=50"), false));
  const DbOpts open = level_dbopts(f.run, num(2));
  EXPECT_EQ(open.block_size, 50);
  EXPECT_FALSE(open.order_none);
  // A level with no lines at all, here 9, still takes the open line.
  EXPECT_EQ(level_dbopts(f.run, num(9)).block_size, 50);
}

TEST(SelectText, BlockSizes) {
  struct Case {
    const char* dtasrc;
    const char* read_kind;
    bool repeats;
    int64_t lines;
    int64_t size;
  };
  // The read-only and single-row kinds give 1 and 0 on 7. The same "b" read gives 15 once it
  // repeats over 12 lines, and only then.
  const Case cases[] = {{"12", "b", false, 0, 100}, {"4", "dc", false, 0, 50}, {"7", "fvbt", false, 0, 10},
                        {"7", "b", true, 12, 15},   {"7", "ro", false, 0, 1},  {"7", "s", false, 0, 0}};
  for (const Case& c : cases) {
    Fixture f(c.dtasrc);
    SelectRequest s;
    s.level = num(1);
    s.read_kind = c.read_kind;
    // repeats and repeat_lines are the only inputs besides DTASRC and read kind; order and columns
    // are left empty.
    s.repeats = c.repeats;
    s.repeat_lines = c.lines;
    s.tables = {t("[1]")};
    std::vector<std::string> comments;
    // The comments the calculation writes are collected but not checked here.
    EXPECT_EQ(block_size(f.run, s, DbOpts{}, comments), c.size) << c.dtasrc << " " << c.read_kind;
  }
}

TEST(SelectText, CursorNames) {
  // The prefix option supplies the first letter of each name: 'Qx' gives names starting with Q.
  Fixture f("7", "rule_i(0, prop('statement_id_prefix', 'Qx')).");
  // Expected names are exact, and the counter runs 32, 33, 34 over this test's three new cursors.
  EXPECT_EQ(cursor_name(f.run, num(1), t("[1]"), "S", "W"), "QP00032");
  // The open cursor of the same level and tables is reused.
  EXPECT_EQ(cursor_name(f.run, num(1), t("[1]"), "S", "W"), "QP00032");
  // Another level over the same tables is another cursor and takes the next number.
  EXPECT_EQ(cursor_name(f.run, num(2), t("[1]"), "S", "W"), "QP00033");
  // The base follows the program's option and its object.
  f.eng.facts().retract(t("rule_i(0, prop('statement_id_prefix', _))"));
  ASSERT_TRUE(f.eng.consult_text("rule_i(0, prop('statement_id_prefix', 'Zy')).", false));
  // After the prefix changes to 'Zy', new names start with Z and the counter keeps counting.
  EXPECT_EQ(cursor_name(f.run, num(3), t("[1]"), "S", "W"), "ZP00034");
  // Replaces the spec with one whose second item is 12; cursor_base reads it afresh, so the base
  // becomes ZP0012.
  f.eng.facts().abolish("spec_i", 1);
  ASSERT_TRUE(f.eng.consult_text("spec_i([proc, 12, 'Title', 'Calc', 0, 0]).", false));
  EXPECT_EQ(cursor_base(f.run), "ZP0012");
  // With gen_reo_i present, the base is built from the spec's name 'Calc' instead of its number.
  f.eng.facts().assertz(t("gen_reo_i"));
  EXPECT_EQ(cursor_base(f.run), "ZCalc");
  // A fixture loaded with gen_reo_i and no prefix option gives the fixed base expected from this
  // long object name.
  Fixture reo("7", "gen_reo_i.", "proc");
  reo.eng.facts().abolish("spec_i", 1);
  reo.eng.consult_text("spec_i([proc, 3, 'T', 'QNRGZABCDEFGH', 0, 0]).", false);
  EXPECT_EQ(cursor_base(reo.run), "LGZABCDEFG");
}

// --- statements ------------------------------------------------------------------------------

// The table's unique index (index_i/2 of kind u) and the connection mode
// (CS_CONNECT beginning with "S" gives mode s).
void model_facts(Fixture& f, const char* unique = "['CustId']", bool connect_f = true) {
  // "[]" writes no index fact, so unique_keys finds no key. Updates and deletes without keys of
  // their own then get only a comment.
  if (std::string(unique) != "[]") {
    // An index entry of kind u on table 1 is what unique_index_atts reads; its attributes become
    // the key of searched statements.
    EXPECT_TRUE(f.eng.consult_text(std::string("index_i(1, [icust, u, ") + unique + "]).", false));
  }
  // A CS_CONNECT starting with "S" switches connection mode f off, so gen_exec_immediate writes no
  // transaction bracket.
  if (!connect_f) f.eng.facts().assertz(fact("config_i", {atom("CS_CONNECT"), str("SERVER")}));
}

TEST(SqlStatements, DoubleSelectOnDb2OrderedRead) {
  // The same ordered, locking read is made for both object kinds. Only proc takes the double
  // SELECT, because gen_sql_select skips it when object_kind_is("trn").
  for (const char* kind : {"proc", "trn"}) {
    SCOPED_TRACE(kind);
    Fixture f("5", "", kind);
    // The unique key CustId is what makes the double SELECT possible; without it gen_sql_select
    // writes the single statement.
    model_facts(f);
    SelectRequest s;
    s.level = num(1);
    s.read_kind = "b";
    s.columns = {t("[1, 'CustName']")};
    s.tables = {t("[1]")};
    // Ordering by CustName gives atts = [CustId, CustName]: the unique key first, then each order
    // attribute not already there.
    s.order = {t("[1, 'CustName']")};
    auto cursor = gen_sql_select(f.run, "s", s);
    ASSERT_TRUE(cursor);
    auto entries = f.eng.facts().clauses("embsql_cursor_i", 2);
    if (std::string(kind) == "trn") {
      // For trn a single statement is written and executed at once, with the cursor named under
      // the trn spec's base.
      EXPECT_EQ(entries.size(), 1u);
      EXPECT_EQ(f.lines(), (std::vector<std::string>{"T00032.fetchFirst(dbocustomer);"}));
      continue;
    }
    ASSERT_EQ(entries.size(), 2u);
    // The read-only statement is written first and the locking one second, so entries keep that
    // order.
    const std::string ro = entries[0].arg(2).head().text();
    const std::string lock = entries[1].arg(2).head().text();
    // The read-only SELECT reads the key the locking one reads the row by:
    // the row's key is taken from the data object it filled.
    EXPECT_EQ(ro, "\"SELECT CustName, CustId  FROM CUSTOMER  ORDER BY CustName  FOR FETCH ONLY\"");
    // The locking statement reads table 1 alone by every attribute of atts, each as "= ?", and
    // locks those columns.
    EXPECT_EQ(lock, "\"SELECT CustName  FROM CUSTOMER WHERE CustId = ? AND CustName = ?   FOR UPDATE OF "
                    "CustId, CustName\"");
    EXPECT_EQ(f.lines(), (std::vector<std::string>{
                             "/*",
                             "   The DBMS does not support FOR UPDATE clause in ORDERed SELECT",
                             "   statements. Two statements are generated to warranty ORDER and",
                             "   locking requirements.",
                             "*/",
                             // The read-only cursor is executed.
                             "P00032.fetchFirst(dbocustomer);"}));
    // The double SELECT is recorded under the locking cursor P00033. gen_select_lock later finds
    // it by the table.
    EXPECT_TRUE(f.eng.facts().exists(fact("sql_double_select", {num(1), str("P00033"), var()})));
    // Kind "s" is not "as", so the level is pushed onto the SQL level stack.
    EXPECT_TRUE(f.eng.facts().exists(t("sql_level_i(1)")));
    // For each row the locking cursor reads it again by its key and order
    // (the key's assignment from the row needs the knowledge base's
    // getters: the golden case for_update shows it).
    const size_t before = f.lines().size();
    ASSERT_TRUE(gen_select_lock(f.run, num(1), num(1), {t("'CustName'")}));
    const auto relock = f.lines();
    // The first four lines after that count are left unchecked. The last two must be the locking
    // fetch with the key and order values and the eof test that opens its block.
    EXPECT_EQ(std::vector<std::string>(relock.begin() + static_cast<long>(before) + 4,
                                       relock.end()),
              (std::vector<std::string>{"P00033.fetchFirst(dbocustomer, CustId, CustName);",
                                        "if (!P00033.eof()) {"}));
    // The level's end closes the block and the locking cursor; the next
    // row comes from the read-only cursor.
    ASSERT_TRUE(gen_level_end(f.run, num(1), num(1)));
    // With the locking cursor's c_num_i gone, the only cursor of level 1 that reads table 1 is
    // P00032, so the next row is read from it.
    gen_read_next(f.run, num(1), num(1));
    const auto end = f.lines();
    // The closing brace, the locking cursor's close and the read-only cursor's readNext come last,
    // in that order.
    EXPECT_EQ(std::vector<std::string>(end.end() - 3, end.end()),
              (std::vector<std::string>{"}", "P00033.close() ;", "P00032.readNext();"}));
  }
}

// On 7 the ordered locking read needs a single statement: FOR UPDATE with NOWAIT sits after the
// ORDER BY.
TEST(SqlStatements, OracleOrderedReadLocksInOneSelect) {
  Fixture f("7");
  model_facts(f);
  SelectRequest s;
  s.level = num(1);
  s.read_kind = "s";
  // Cardinality one sets the error context to Fetch; the Java is still a fetchFirst of the new
  // cursor.
  s.cardinality = "one";
  s.columns = {t("[1, 'CustName']")};
  s.tables = {t("[1]")};
  s.where_items = {t("w(1, 'CustId', '=', t('&Id', 23))")};
  s.order = {t("[1, 'CustName']")};
  auto cursor = gen_sql_select(f.run, "s", s);
  ASSERT_TRUE(cursor);
  auto e = f.eng.facts().clauses("embsql_cursor_i", 2);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].arg(2).head().text(),
            "\"SELECT CustName  FROM CUSTOMER WHERE CustId = ? ORDER BY CustName  FOR UPDATE OF CustId NOWAIT\"");
  // The marker's value is &Id's Java name, Id, passed after the data object dbocustomer.
  EXPECT_EQ(f.lines(), (std::vector<std::string>{"P00032.fetchFirst(dbocustomer, Id);"}));
  // The data object and the cursor object are declared once.
  EXPECT_TRUE(f.eng.facts().exists(t("obj_initialize_with_i(\"P00032\", \"new fP00032(context, remoteHandle)\")")));
  // A second SELECT of the level and tables reuses the open cursor.
  EXPECT_EQ(gen_sql_select(f.run, "s", s), cursor);
  EXPECT_EQ(f.eng.facts().count("embsql_cursor_i", 2), 1u);
}

struct DmlCase {
  const char* name;
  const char* dtasrc;
  const char* extra;
  // Chooses which of the three text builders the row calls.
  int op;  // 0 insert, 1 update, 2 delete
  // A written list of key attributes. "[]" makes update and delete fall back to the unique index,
  // or to a positioned form when a read cursor is given.
  const char* keys;
  // True passes P00032 as the read cursor; false passes an empty name, which rules out WHERE
  // CURRENT OF.
  bool read_cursor;
  const char* text;
  const char* sqlite;
  const char* pg;
};

// In the initialize_new row, CustId and CustName are assigned, CustDate takes the literal from
// att_sql_type, and CustNote is left out because it has no empty value. The update on 7 with a
// read cursor is still searched by CustId, because the positioned form is not used there.
const DmlCase kDml[] = {
    {"insert", "12", "", 0, "[]", false,
     "INSERT INTO CUSTOMER (CustId, CustName) VALUES (?, ?)", "ok", "ok"},
    {"insert with initialize_new on oracle", "7", "rule_i(0, prop('initialize_new', 'yes')).", 0, "[]", false,
     "INSERT INTO CUSTOMER (CustId, CustName, CustDate) VALUES (?, ?, TO_DATE('0001-01-01', 'YYYY-MM-DD'))",
     "ok", "ok"},
    {"positioned update on as400", "4", "", 1, "[]", true,
     "UPDATE CUSTOMER SET CustId = ?, CustName = ? WHERE CURRENT OF P00032", "-WHERE CURRENT OF",
     "ok"},
    {"searched update on oracle by the unique index", "7", "", 1, "[]", true,
     "UPDATE CUSTOMER SET CustId = ?, CustName = ? WHERE CustId = ?", "ok", "ok"},
    {"searched update by its own keys", "12", "", 1, "['CustName']", false,
     "UPDATE CUSTOMER SET CustId = ?, CustName = ? WHERE CustName = ?", "ok", "ok"},
    {"positioned delete on as400", "4", "", 2, "[]", true, "DELETE FROM CUSTOMER WHERE CURRENT OF P00032",
     "-WHERE CURRENT OF", "ok"},
    {"searched delete on db2", "5", "", 2, "[]", true, "DELETE FROM CUSTOMER WHERE CustId = ?", "ok", "ok"},
};

TEST(SqlStatements, DmlTexts) {
  // CustId is given a value token. CustName is given none, so marker_param makes its parameter the
  // attribute's own token.
  const std::vector<SqlAssign> assigns = {{t("'CustId'"), t("t('&Id', 23)")}, {t("'CustName'"), Term()}};
  // All four attributes are passed as the table's others; sql_insert_stmt skips the assigned ones
  // itself.
  const std::vector<Term> others = {t("'CustId'"), t("'CustName'"), t("'CustDate'"), t("'CustNote'")};
  for (const DmlCase& c : kDml) {
    SCOPED_TRACE(c.name);
    Fixture f(c.dtasrc, c.extra);
    model_facts(f);
    // P00032 matches no cursor of this fixture; the builders only put the name into the text.
    const std::string cursor = c.read_cursor ? "P00032" : "";
    std::optional<SqlText> s;
    if (c.op == 0) s = sql_insert_stmt(f.run, num(1), assigns, others);
    if (c.op == 1) s = sql_update_stmt(f.run, num(1), assigns, items(c.keys), cursor);
    if (c.op == 2) s = sql_delete_stmt(f.run, num(1), items(c.keys), cursor);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text, c.text);
    // Every "?" must have exactly one parameter, whichever WHERE form was chosen.
    EXPECT_EQ(std::count(s->text.begin(), s->text.end(), '?'), static_cast<long>(s->params.size()));
    judge(s->text, c.sqlite, c.pg);
  }
}

TEST(SqlStatements, UpdateWithoutAttributesOrKeyWritesOnlyAComment) {
  Fixture f("7");
  model_facts(f, "[]");
  // An empty assignment list is caught before any key is looked for, and gives the "No attributes"
  // comment.
  EXPECT_TRUE(gen_sql_update(f.run, num(1), num(1), {}, {}));
  // With assignments but no key, no unique index and no read cursor, sql_update_stmt gives nothing
  // and only a comment is written.
  EXPECT_TRUE(gen_sql_update(f.run, num(1), num(1), {{t("'CustName'"), Term()}}, {}));
  // The delete takes the same path and returns true, so a navigation without a key goes on.
  EXPECT_TRUE(gen_sql_delete(f.run, num(1), num(1)));
  EXPECT_EQ(f.lines(), (std::vector<std::string>{"/* No attributes to update on table CUSTOMER */",
                                                 "/* No key to update table CUSTOMER */",
                                                 "/* No key to delete from table CUSTOMER */"}));
  // None of the three wrote a cursor statement.
  EXPECT_EQ(f.eng.facts().count("embsql_cursor_i", 2), 0u);
}

TEST(SqlStatements, DataObjectInsertOfALevel) {
  // dcl_cursor_i for level 1 and ins makes run_data_stmt return at once. The insert is then
  // written through the table's data object and not through a cursor update call.
  Fixture f("7", "rule_i(0, prop('initialize_new', 'y')). dcl_cursor_i(1, ins, [[1]], ['X', 1, 1]).");
  model_facts(f);
  ASSERT_TRUE(gen_sql_insert(f.run, num(1), num(1), {{t("'CustId'"), t("t(5, 3)")}}, {}));
  // The data object is set from the assignment's value, marked fully loaded, and inserted.
  EXPECT_EQ(f.lines(), (std::vector<std::string>{"dbocustomer.setCustid(5);", "dbocustomer.setAllLoaded();",
                                                 "dbocustomer.insert();"}));
  // The statement's cursor is ended with it.
  EXPECT_EQ(f.eng.facts().count("c_num_i", 3), 0u);
}

// Without a data object of the level the statement runs through its
// cursor, with the values of its markers.
TEST(SqlStatements, LevelStatementWithoutDataObjectRunsThroughItsCursor) {
  struct Case {
    int op;  // 0 insert, 1 update, 2 delete
    const char* last;
  };
  // The insert's values follow its assignments (Id from &Id, then CustName). The update passes
  // CustName and then its key CustId from the unique index, and the delete passes the key alone.
  const Case cases[] = {{0, "P00032.executeUpd(Id, CustName) ;"},
                        {1, "P00032.executeUpd(CustName, CustId) ;"},
                        {2, "P00032.executeUpd(CustId) ;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    Fixture f("7");
    model_facts(f);
    const std::vector<SqlAssign> assigns = {{t("'CustName'"), Term()}};
    // Every call runs in a new fixture with no dcl_cursor_i, so run_data_stmt writes through the
    // cursor.
    const bool ok = c.op == 0   ? gen_sql_insert(f.run, num(1), num(1),
                                                 {{t("'CustId'"), t("t('&Id', 23)")}, assigns[0]}, {})
                    : c.op == 1 ? gen_sql_update(f.run, num(1), num(1), assigns, {})
                                : gen_sql_delete(f.run, num(1), num(1));
    ASSERT_TRUE(ok);
    const auto lines = f.lines();
    ASSERT_FALSE(lines.empty());
    // The executeUpd call is the last line, because without a read cursor no status block is
    // opened around it.
    EXPECT_EQ(lines.back(), c.last);
    // One statement per operation, written under its own cursor.
    EXPECT_EQ(f.eng.facts().count("embsql_cursor_i", 2), 1u);
  }
}

// A searched update that changes the key finds its row by the key as read
// (the data object's), not by the new value the statement writes.
TEST(SqlStatements, SearchedUpdateOfItsKeyFindsTheRowRead) {
  // The c_num_i fact gives level 1 a read cursor P00032 on table 1. The update is then wrapped in
  // a status test on it, and its key is taken as the row read.
  Fixture f("7", "c_num_i(1, [1], ['P00032']).");
  model_facts(f);
  // CustId is both assigned and the unique key, which is the case old_key handles.
  const std::vector<SqlAssign> assigns = {{t("'CustId'"), t("t('&Id', 23)")}, {t("'CustName'"), Term()}};
  ASSERT_TRUE(gen_sql_update(f.run, num(1), num(1), assigns, {}));
  const auto lines = f.lines();
  ASSERT_FALSE(lines.empty());
  // The second-to-last line is checked because the last one closes the status block. The key
  // marker's value is the data object's getter, not the variable Id.
  EXPECT_TRUE(lines[lines.size() - 2].ends_with(".executeUpd(Id, CustName, dbocustomer.getCustid()) ;"))
      << lines[lines.size() - 2];
  // Without a row read there is no earlier key: the value is the variable's.
  Fixture g("7");
  model_facts(g);
  ASSERT_TRUE(gen_sql_update(g.run, num(1), num(1), assigns, {}));
  // With no block to close, the call is the last line. The statement's cursor gets P00032, the
  // first number.
  EXPECT_EQ(g.lines().back(), "P00032.executeUpd(Id, CustName, CustId) ;");
}

TEST(SqlStatements, DynamicStatementAndNoStatementCalls) {
  Fixture f("7");
  const std::string sql = "UPDATE CUSTOMER SET CustName = 'a long name that does not fit on one line of eighty' "
                          "WHERE CustId = 1";
  // Kind d writes a once-only prepare of the text, split into cmdbuf pieces, guarded by a flag
  // named after the cursor.
  ASSERT_TRUE(gen_sql_cursor_stmt(f.run, num(1), "P00032", "d", num(1), sql, {}, {}, num(1)));
  EXPECT_EQ(f.lines(), (std::vector<std::string>{
                           "if (!sQNP00032) {",
                           "   sQNP00032 = true;",
                           "   cmdbuf = \"UPDATE CUSTOMER SET CustName = \";",
                           "   cmdbuf += \"'a long name that does not fit on one line of eighty' WHERE CustId = 1\";",
                           "   // PREPARE sQNP00032 FROM cmdbuf",
                           "}"}));
  // The text passed in is itself valid SQL for both judges.
  judge(sql, "ok", "ok");
  // With CS_CONNECT beginning with S no statement call is written.
  Fixture s("7", "rule_i(0, prop('CS_CONNECT', 'Server')).");
  // Both calls return false and record nothing, so gen_sql_select would give no cursor and
  // gen_sql_insert would return false.
  EXPECT_FALSE(gen_sql_select_call(s.run, "C", num(1), t("[1]"), "SELECT 1", {}, "s", num(1)));
  EXPECT_FALSE(gen_sql_cursor_stmt(s.run, num(1), "C", "ins", num(1), "INSERT", {}, {}, num(1)));
  EXPECT_TRUE(s.lines().empty());
  EXPECT_EQ(s.eng.facts().count("embsql_cursor_i", 2), 0u);
}

TEST(SqlStatements, LevelEnd) {
  struct Case {
    const char* extra;
    // The number of close lines expected, one per cursor ended.
    size_t closed;  // cursors closed
  };
  // With no extra facts both cursors of level 2 are closed. When the parent level reads table 1
  // only the SQL level is dropped, and an insert break keeps both cursors and the SQL level.
  const Case cases[] = {
      {"", 2},
      {"struct_i(2, 1, [], []). level_i(1, [1]).", 0},  // the parent reads the same table
      {"break_i(2, ins, 0, 0, 0).", 0},                  // an insert break keeps everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    // level_i(2, [1]) is present in every case; the parent case adds level 1 over table 1 and the
    // struct fact linking them.
    Fixture f("7", std::string("level_i(2, [1]). ") + c.extra);
    model_facts(f);
    // Pushes level 2 so that the count below can show whether level_sql_end dropped it.
    push_sql_level(f.run, num(2));
    // Two cursor names for level 2, one per table list, give two c_num_i facts for level_sql_end
    // to find.
    cursor_name(f.run, num(2), t("[1]"), "", "");
    cursor_name(f.run, num(2), t("[1, 2]"), "", "");
    ASSERT_TRUE(level_sql_end(f.run, num(2), num(1)));
    // end_cursor writes one close line for each distinct cursor.
    EXPECT_EQ(f.lines().size(), c.closed);
    // sql_level_i is left only in the break case, the one case whose extra starts with 'b'; the
    // two other cases drop it.
    EXPECT_EQ(f.eng.facts().count("sql_level_i", 1), c.closed == 0 && c.extra[0] == 'b' ? 1u : 0u);
  }
}

TEST(SqlStatements, StatusTests) {
  Fixture f("7");
  struct Case {
    const char* kind;
    const char* test;
    const char* op;
    const char* java;
  };
  // A test ending in "()" becomes a method call, negated for "<>". A number is compared with
  // getStatus() using the operator given, and kind ins tests the data object dbocustomer.
  const Case cases[] = {{"s", "eof()", "==", "C.eof()"},        {"s", "eof()", "<>", "!C.eof()"},
                        {"s", "locked()", "=", "C.locked()"},   {"s", "104", "=", "C.getStatus() == 104"},
                        {"s", "0", "!=", "C.getStatus() != 0"}, {"ins", "duplicated()", "=", "dbocustomer.duplicated()"}};
  for (const Case& c : cases) {
    EXPECT_EQ(gen_sql_stmt_call(f.run, "C", c.kind, num(1), c.test, c.op), c.java);
  }
  // deleted maps to status 104 in status_cond_text's table.
  EXPECT_EQ(status_cond_text("deleted"), "104");
  // An unknown status gives no test, so status_if returns false and the caller stops.
  EXPECT_EQ(status_cond_text("bogus"), std::nullopt);
}

TEST(SqlStatements, FnInSel) {
  Fixture f("7");
  // count( is fixed at [int,9,0,0], whatever attribute it counts.
  EXPECT_EQ(engine::writeq(*fn_in_sel(f.run, "count(", t("'OrdTotal'"))), "[int,9,0,0]");
  // sum( widens the length by 2, 10 to 12. It keeps the decimals and takes sign 0 from OrdTotal's
  // sixth item.
  EXPECT_EQ(engine::writeq(*fn_in_sel(f.run, "sum(", t("'OrdTotal'"))), "[pac,12,2,0]");
  // max( keeps CustId's type, length and decimals, and its sixth item 1 gives sign 1.
  EXPECT_EQ(engine::writeq(*fn_in_sel(f.run, "max(", t("'CustId'"))), "[int,6,0,1]");
  // Any other aggregate falls to the last branch, which sets sign 0 whatever the attribute says.
  EXPECT_EQ(engine::writeq(*fn_in_sel(f.run, "avg(", t("'CustId'"))), "[int,6,0,0]");
}

TEST(SqlStatements, ExecImmediate) {
  // The DEFAULT text holds a doubled quote, so the wrapping is checked against a literal with an
  // escaped quote.
  const std::string stmt = "CREATE TABLE CUSTOMER2 (CustId NUMERIC(6,0), CustName CHAR(30), "
                           "CustNote VARCHAR(200), Remark CHAR(40) DEFAULT 'it''s a long default value')";
  // Connection mode f brackets the statement with the end and begin of the
  // transaction; both write nothing in Java.
  for (bool connect_f : {true, false}) {
    SCOPED_TRACE(connect_f);
    Fixture f("1");
    // intt_i is loaded as in the per-store commit test.
    f.eng.consult_text("intt_i.", false);
    // No unique index. The mode is f when connect_f is true and s otherwise.
    model_facts(f, "[]", connect_f);
    // Commit "n" brackets the statement with gen_commit 4 and 5 when the mode is f. The expected
    // lines are the same in both modes, since for this model neither bracket writes Java.
    ASSERT_TRUE(gen_exec_immediate(f.run, stmt, "FNF", "n"));
    std::vector<std::string> expected;
    // The first piece assigns cmdBuffer and each later one appends to it, one line per wrapped
    // piece.
    for (const std::string& p : wrap_sql_text(stmt)) {
      expected.push_back((expected.empty() ? "cmdBuffer = \"" : "cmdBuffer += \"") + p + "\";");
    }
    // The name FNF is passed as the call's last argument.
    expected.push_back("ExecuteDirectSQL.execute(context, remoteHandle, \"qedbase\", cmdBuffer, \"FNF\") ;");
    EXPECT_EQ(f.lines(), expected);
  }
  // The pieces rejoin to the statement, which both judges run.
  std::string joined;
  // Wrapping only splits the text; joined again, the pieces must equal the original exactly.
  for (const std::string& p : wrap_sql_text(stmt)) joined += p;
  EXPECT_EQ(joined, stmt);
  // Both judges run it with no schema, because it creates its own table.
  EXPECT_EQ(sqlcheck::sqlite_verdict({}, stmt), "");
  EXPECT_EQ(sqlcheck::postgres_verdict({}, stmt), "");
}

TEST(SqlStatements, CommitPerDataStore) {
  // datastore_i adds store 2, named Orders, next to the default one. The commit and the rollback
  // therefore each write one call per store.
  Fixture f("7", "intt_i. datastore_i([2, 'Orders', 7]).");
  // Kind 1 commits and kind 2 rolls back; each writes its calls for every store before the next
  // call starts.
  ASSERT_TRUE(gen_commit(f.run, 1));
  ASSERT_TRUE(gen_commit(f.run, 2));
  // The store name Orders appears as ORDERS, and the default store comes first.
  EXPECT_EQ(f.lines(), (std::vector<std::string>{
                           "Application.commit(context, remoteHandle, \"DEFAULT\");",
                           "Application.commit(context, remoteHandle, \"ORDERS\");",
                           "Application.rollback(context, remoteHandle, \"DEFAULT\");",
                           "Application.rollback(context, remoteHandle, \"ORDERS\");"}));
}

// --- wrapping --------------------------------------------------------------------------------------

TEST(TextUtils, WrapText) {
  struct Case {
    const char* text;
    // The width each piece must keep to.
    size_t width;
    // Characters after which a piece may break.
    const char* breaks;
    // '\0' means no quote character is given.
    char quote;
    // Appended to every piece except the last, as the "+" case shows.
    const char* cont;
    // A prefix longer than the width leaves the text whole, as the PREFIXLONG case shows.
    const char* prefix;
    std::vector<std::string> pieces;
  };
  // For example, "aaa bbb ccc" at width 5 breaks after each blank. With no break character,
  // "abcdefghij" at width 4 is cut into abc, def and ghij. An empty text gives one empty piece.
  const Case cases[] = {
      {"aaa bbb ccc", 5, " ", '\0', "", "", {"aaa ", "bbb ", "ccc"}},
      {"abcdefghij", 4, " ", '\0', "", "", {"abc", "def", "ghij"}},
      {"x 'a b c d' y", 6, " ", '\'', "", "", {"x ", "'a b ", "c d' y"}},
      // Continue ends each piece but the last.
      {"x 'a b c d' y", 6, " ", '\'', "+", "", {"x +", "'a b +", "c d' y"}},
      {"PREFIXLONG tail", 4, " ", '\0', "", "PREFIXLONG", {"PREFIXLONG tail"}},
      {"", 80, " ", '\0', "", "", {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrap_text_quoted(c.text, c.width, "ww", c.breaks, c.quote, c.cont, c.prefix),
              c.pieces)
        << c.text;
  }
}

TEST(TextUtils, WrappedStatementsRejoin) {
  // A fixed seed makes the 1000 statements the same on every run, so a failure can be reproduced.
  std::mt19937 rng(30);
  // The alphabet mixes keywords, a quoted literal, markers, commas and brackets, so random cuts
  // land in and around literals.
  const std::string alphabet = "SELECT abc FROM WHERE 'x y' = ? , ()  ";
  for (int i = 0; i < 1000; ++i) {
    std::string s;
    // Lengths run from 0 to 399, so both empty texts and texts of several pieces occur.
    const size_t len = rng() % 400;
    for (size_t j = 0; j < len; ++j) s += alphabet[rng() % alphabet.size()];
    std::string joined;
    for (const std::string& p : wrap_sql_text(s)) {
      // Each piece must fit a line of 80.
      EXPECT_LE(p.size(), 80u);
      joined += p;
    }
    // ASSERT stops at the first failing text, so one cause is not reported a thousand times.
    ASSERT_EQ(joined, s);
  }
}

// --- the judges' own rewrites ----------------------------------------------------------------------

TEST(SqlCheck, Rewrites) {
  // The PostgreSQL rewrite numbers markers outside literals only, so '?' survives. It also drops
  // the column list of FOR UPDATE OF but keeps NOWAIT.
  EXPECT_EQ(sqlcheck::rewrite_for_postgres("SELECT a FROM t WHERE b = ? AND c = '?' FOR UPDATE OF a, b NOWAIT"),
            "SELECT a FROM t WHERE b = $1 AND c = '?' FOR UPDATE NOWAIT");
  // The SQLite rewrite removes (NOLOCK) and the whole locking clause.
  EXPECT_EQ(sqlcheck::rewrite_for_sqlite("SELECT a FROM t (NOLOCK) FOR UPDATE OF a NOWAIT"), "SELECT a FROM t ");
  // The braces of {fn x} and the FOR FETCH ONLY OPTIMIZE clause are removed.
  EXPECT_EQ(sqlcheck::rewrite_for_sqlite("SELECT {fn x} FROM t FOR FETCH ONLY OPTIMIZE FOR 5 ROWS"),
            "SELECT fn x FROM t  ");
  // CONCAT becomes || outside literals only.
  EXPECT_EQ(sqlcheck::rewrite_for_sqlite("SELECT a CONCAT 'CONCAT' FROM t"), "SELECT a || 'CONCAT' FROM t");
  // A rewrite whose pattern holds a quote reads the literals too.
  EXPECT_EQ(sqlcheck::rewrite_for_postgres("EXEC sp_rename 'INVLINE', 'ORDLINE'"),
            "ALTER TABLE INVLINE RENAME TO ORDLINE");
  // SQLite's DROP INDEX takes the index name without its table.
  EXPECT_EQ(sqlcheck::rewrite_for_sqlite("DROP INDEX NOTE.INOTE3"), "DROP INDEX INOTE3");
  // A LIKE pattern padded as SQL Server and Informix pad it.
  EXPECT_EQ(sqlcheck::rewrite_for_postgres("SELECT a FROM t WHERE b LIKE (rtrim(?) + '%')"),
            "SELECT a FROM t WHERE b LIKE (rtrim($1) || '%')");
  // Informix's trim TRAILING becomes rtrim for SQLite.
  EXPECT_EQ(sqlcheck::rewrite_for_sqlite("SELECT a FROM t WHERE b LIKE (trim( TRAILING FROM ?) || '%')"),
            "SELECT a FROM t WHERE b LIKE (rtrim(?) || '%')");
  // Outer joins of other dialects become LEFT JOINs; their links come
  // first in WHERE, the outer table's alias first.
  struct Outer {
    const char* sql;
    const char* left;
  } outer[] = {
      {"SELECT a FROM A T1, B T2 WHERE T2.k (+) = T1.k ORDER BY T1.a",
       "SELECT a FROM A T1 LEFT JOIN B T2 ON T2.k = T1.k ORDER BY T1.a"},
      {"SELECT a FROM A T1, B T2 WHERE T2.k (+) = T1.k AND (T1.n >= ?)",
       "SELECT a FROM A T1 LEFT JOIN B T2 ON T2.k = T1.k WHERE (T1.n >= $1)"},
      {"SELECT a FROM A T1, OUTER B T2 WHERE T2.k = T1.k ORDER BY T1.a",
       "SELECT a FROM A T1 LEFT JOIN B T2 ON T2.k = T1.k ORDER BY T1.a"},
      {"SELECT a FROM A T1, OUTER (B T2, OUTER C T3) WHERE T2.k = T1.k AND T3.j = T2.j AND T1.n = ?",
       "SELECT a FROM A T1 LEFT JOIN B T2 ON T2.k = T1.k LEFT JOIN C T3 ON T3.j = T2.j WHERE T1.n = $1"},
      // A condition that is no link of the outer table stays as it is.
      {"SELECT a FROM A T1, OUTER B T2 WHERE T1.k = T2.k", "SELECT a FROM A T1, OUTER B T2 WHERE T1.k = T2.k"},
      {"SELECT a FROM A T1, B T2 WHERE T1.k (+) = T2.k", "SELECT a FROM A T1, B T2 WHERE T1.k (+) = T2.k"},
  };
  // A link to the (+) or OUTER table moves into the ON of a LEFT JOIN, and any other condition
  // stays in WHERE. The two last cases, whose condition names the outer table second or marks the
  // first table, stay unchanged.
  for (const Outer& o : outer) EXPECT_EQ(sqlcheck::rewrite_for_postgres(o.sql), o.left) << o.sql;
  // FOR UPDATE OF a column the table lacks is an error for both.
  EXPECT_NE(sqlcheck::sqlite_verdict(kSchema, "SELECT CustId FROM CUSTOMER FOR UPDATE OF Nope"), "");
}

// The judge of Informix's outer join: its grammar, and each join condition
// between a table and one of its own group or its dominant group.
TEST(SqlCheck, InformixOuterJoins) {
  struct Case {
    const char* sql;
    // True when informix_outer_verdict must give an empty verdict.
    bool sound;
  } cases[] = {
      {"SELECT a FROM A T1, OUTER B T2 WHERE T2.k = T1.k AND (T2.n >= ?)", true},
      {"SELECT a FROM A T1, OUTER B T2, OUTER C T3 WHERE T2.k = T1.k AND T3.k = T1.k", true},
      {"SELECT a FROM A T1, OUTER (B T2, OUTER C T3) WHERE T3.j = T2.j AND T2.k = T1.k ORDER BY "
       "T1.k",
       true},
      {"SELECT a FROM A T1, B T2, OUTER C T3 WHERE T2.k = T1.k AND T3.j = T2.j", true},
      {"SELECT a FROM A WHERE a = 'x, OUTER y'", true},
      // A chain written flat: C is subservient to A, its link names B.
      {"SELECT a FROM A T1, OUTER B T2, OUTER C T3 WHERE T2.k = T1.k AND T3.j = T2.j", false},
      {"SELECT a FROM A T1, OUTER (B T2, OUTER (C T3, OUTER D T4)) WHERE T4.m = T2.m", false},
      {"SELECT a FROM A T1, OUTER WHERE a = 1", false},
      {"SELECT a FROM OUTER B T2", false},
      {"SELECT a FROM A T1, OUTER (B T2 WHERE a = 1", false},
      {"SELECT a FROM A T1, OUTER B T1", false},
      {"SELECT a FROM A T1, OUTER B T2 WHERE T2.k = T9.k", false},
  };
  for (const Case& c : cases) {
    // The verdict is printed on failure, so a case expected to be sound shows the reason it was
    // rejected.
    EXPECT_EQ(sqlcheck::informix_outer_verdict(c.sql).empty(), c.sound)
        << c.sql << ": " << sqlcheck::informix_outer_verdict(c.sql);
  }
}

}  // namespace
}  // namespace qn::logic
