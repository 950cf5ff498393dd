/*
 * Checks the Java type mapping functions against tables of cases. Each TEST fills an array of
 * inputs and expected results and loops over it under SCOPED_TRACE, so a failing row is named in
 * the report. Model types are written as term text and parsed by t(). Cases that depend on facts
 * (the data source property, a call kind, a truncation setting) get a fresh Fixture, whose engine
 * consults those facts and whose Run then captures output. Setters are checked through the
 * captured lines; every other function is checked through its return value.
 */
#include "logic/core/java_types.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/clause_io.h"
#include "engine/engine.h"

namespace qn::logic {
namespace {

using engine::Term;

// Parses term text such as "obj('QNSubfile')" or "[int, 4, 0]" into a Term; the text given must
// parse.
Term t(const char* text) { return *engine::parse_term(text); }

// eng is declared before run, so it is built first and run can take it in the initializer list. An
// empty facts string consults nothing; a failed consult is reported together with the text.
// Capture is switched on last, so lines() holds only what the code under test writes.
struct Fixture {
  explicit Fixture(const std::string& facts = "") : run(eng) {
    if (!facts.empty()) {
      EXPECT_TRUE(eng.consult_text(facts, false)) << facts;
    }
    run.capture_output();
  }
  // Every line written since capture began; a setter call under test writes exactly one.
  std::vector<std::string> lines() { return run.capture()->all_lines(); }
  engine::Engine eng;
  Run run;
};

// The rows walk the limits of the numeric rows: length 2 gives byte, 3 and 4 short, 9 int, 10
// through 19 long, and 20 or any non-zero decimals double. blob has no row, and char at length
// 1000000 is past its row's limit, so both give "Undefined".
TEST(JavaTypes, JavaVariableTypes) {
  struct Case {
    const char* type;
    int64_t length, decimals;
    const char* java;
  } cases[] = {
      {"int", 2, 0, "byte"},
      {"pac", 3, 0, "short"},
      {"zon", 4, 0, "short"},
      {"bin", 9, 0, "int"},
      {"int", 10, 0, "long"},
      {"int", 19, 0, "long"},
      {"int", 20, 0, "double"},
      {"int", 3, 2, "double"},
      {"int", 1, 1, "double"},
      {"char", 20, 0, "String"},
      {"vchar", 500, 0, "String"},
      {"svchar", 5, 0, "String"},
      {"bits", 5, 0, "String"},
      {"date", 8, 0, "java.util.Date"},
      {"dtime", 10, 8, "java.util.Date"},
      {"boolean", 1, 0, "boolean"},
      {"filep", 4, 0, "int"},
      {"obj('QNSubfile')", 0, 0, "QNSubfile"},
      {"blob", 0, 0, "Undefined"},
      {"char", 1000000, 0, "Undefined"},
  };
  for (const Case& c : cases) {
    // Labels a failure with type and length.decimals, for example "int 3.2".
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.length) + "." +
                 std::to_string(c.decimals));
    EXPECT_EQ(get_c_type(t(c.type), c.length, c.decimals), c.java);
  }
  // java_type_name departs from get_c_type only for date, dtime and blob, so int 4.0 still names
  // short.
  EXPECT_EQ(java_type_name(t("date"), 8, 0), "Date");
  EXPECT_EQ(java_type_name(t("dtime"), 8, 0), "Date");
  EXPECT_EQ(java_type_name(t("blob"), 0, 0), "BLOBFile");
  EXPECT_EQ(java_type_name(t("int"), 4, 0), "short");
  // accessor_type_name renames only the date types; char passes through as String.
  EXPECT_EQ(accessor_type_name(t("dtime"), 8, 0), "Timestamp");
  EXPECT_EQ(accessor_type_name(t("char"), 8, 0), "String");
}

TEST(JavaTypes, JdbcTypeEveryRow) {
  // DTASRC 4 is as400 through the db2400 driver, 7 oracle7 (qeoracle7), 12
  // sqlserver (qesqlserver), 5 db2 (db2cae).
  const std::string as400 = "rule_i(0, prop('DTASRC', '4')).";
  struct Case {
    std::string facts;
    const char* type;
    std::optional<std::string> constant;
  } cases[] = {
      {"", "int", "Types.NUMERIC"},
      {"", "pac", "Types.NUMERIC"},  // numeric before the pack row
      {"", "pack", "Types.DECIMAL"},
      {as400, "char", "Types.CHAR"},
      {"", "char", "Types.VARCHAR"},
      {as400, "date", "Types.CHAR"},
      {"rule_i(0, prop('DTASRC', '7')).", "date", "Types.TIMESTAMP"},
      {"rule_i(0, prop('DTASRC', '12')).", "date", "Types.TIMESTAMP"},
      {"rule_i(0, prop('DTASRC', '5')).", "date", "Types.DATE"},
      {"", "dtime", "Types.TIMESTAMP"},
      {"", "boolean", "Types.BIT"},
      {as400, "vchar", "Types.VARCHAR"},
      {"", "vchar", "Types.LONGVARCHAR"},
      {"", "svchar", "Types.VARCHAR"},
      {"", "bits", "Types.VARCHAR"},
      {"", "blob", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts + " " + c.type);
    // A fresh Fixture per case keeps one row's DTASRC fact out of the next row's engine.
    Fixture f(c.facts);
    // Length 10 and decimals 0 are the same for every row, so only the type and the facts decide
    // the constant; blob, without a row, gives nullopt.
    EXPECT_EQ(jdbc_type(f.run, t(c.type), 10, 0), c.constant);
  }
}

// Only the five primitive types have a wrapper and a smallest value; String and java.util.Date get
// nullopt for both.
TEST(JavaTypes, WrappersSmallestValuesAndTypeConstants) {
  struct Case {
    const char* java;
    std::optional<std::string> wrapper, min;
  } cases[] = {
      {"byte", "Byte", "Byte.MIN_VALUE"},
      {"short", "Short", "Short.MIN_VALUE"},
      {"int", "Integer", "Integer.MIN_VALUE"},
      {"long", "Long", "Long.MIN_VALUE"},
      {"double", "Double", "Double.MIN_VALUE"},
      {"String", {}, {}},
      {"java.util.Date", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.java);
    EXPECT_EQ(wrapper_class(c.java), c.wrapper);
    EXPECT_EQ(min_value(c.java), c.min);
  }
  // zon shares NUMERIC with the other numeric types, and boolean has no runtime constant.
  struct Qn {
    const char* type;
    std::optional<std::string> constant;
  } qn[] = {{"zon", "QNTypeConstants.NUMERIC"},
            {"char", "QNTypeConstants.CHAR"},
            {"svchar", "QNTypeConstants.VARCHAR"},
            {"vchar", "QNTypeConstants.LONGVARCHAR"},
            {"dtime", "QNTypeConstants.DATETIME"},
            {"date", "QNTypeConstants.DATE"},
            {"boolean", std::nullopt}};
  for (const Qn& c : qn) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(qn_type_constant(t(c.type)), c.constant);
  }
}

// Each holder's type is checked through writeq, so the comparison is on the printed term; QNFloat
// holds the empty list rather than a four-element descriptor.
TEST(JavaTypes, HoldersAndHolderExpressions) {
  struct Holder {
    const char* name;
    const char* type;
  } holders[] = {
      {"QNByte", "[int,2,0,0]"},
      {"QNShort", "[int,4,0,0]"},
      {"QNInt", "[int,9,0,0]"},
      {"QNLong", "[int,19,0,0]"},
      {"QNDouble", "[int,999999,999999,0]"},
      {"QNString", "[char,1,0,0]"},
      {"QNDate", "[date,8,0,0]"},
      {"QNFloat", "[]"},
  };
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.name);
    auto c = holder_class(h.name);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->setter, "setValue");
    EXPECT_EQ(c->getter, "getValue");
    EXPECT_EQ(engine::writeq(c->type), h.type);
  }
  EXPECT_FALSE(holder_class("QNBoolean"));

  // No facts here, so no call_type_i fact exists. Names come from java_type_name capitalised: int
  // 12.0 is long, giving QNLong; blob is BLOBFile, giving QNBlobfile, with the letters after the
  // first lowered.
  Fixture f;
  struct Obj {
    const char* type;
    int64_t length, decimals;
    const char* holder;
  } objs[] = {{"int", 2, 0, "QNByte"},  {"int", 4, 0, "QNShort"},    {"int", 9, 0, "QNInt"},
              {"int", 12, 0, "QNLong"}, {"int", 5, 2, "QNDouble"},   {"char", 9, 0, "QNString"},
              {"date", 8, 0, "QNDate"}, {"blob", 0, 0, "QNBlobfile"}};
  for (const Obj& o : objs) {
    SCOPED_TRACE(o.holder);
    EXPECT_EQ(get_qnnum_obj(f.run, t(o.type), o.length, o.decimals), o.holder);
  }
  // With call_type_i(int) present, the same int 4.0 that yields QNShort above yields nothing.
  Fixture in_call("call_type_i(int).");
  EXPECT_EQ(get_qnnum_obj(in_call.run, t("int"), 4, 0), std::nullopt);

  // The expected texts use valueOf: int 9.0 is int and gets no cast, "Integer.valueOf(5)", while
  // int 4.0 is short and its value is cast, "(short)(5)". char gives the quoted literal alone, and
  // the date types give the localUtil conversion of the quoted text.
  struct Expr {
    const char* type;
    int64_t length, decimals;
    const char* value;
    const char* expr;
  } exprs[] = {
      {"int", 9, 0, "5", "Integer.valueOf(5)"},
      {"int", 4, 0, "5", "Short.valueOf((short)(5))"},
      {"int", 2, 0, "1", "Byte.valueOf((byte)(1))"},
      {"int", 15, 0, "7", "Long.valueOf((long)(7))"},
      {"int", 7, 2, "1.5", "Double.valueOf((double)(1.5))"},
      {"char", 5, 0, "abc", "\"abc\""},
      {"date", 8, 0, "01/02/03", "localUtil.ctod(\"01/02/03\")"},
      {"dtime", 10, 8, "01/02/03 10:00", "localUtil.ctot(\"01/02/03 10:00\")"},
  };
  for (const Expr& e : exprs) {
    SCOPED_TRACE(e.expr);
    EXPECT_EQ(new_holder_expr(t(e.type), e.length, e.decimals, e.value), e.expr);
  }
}

// Some names map to their own text, others to a QN_ field. The descriptor is fixed per name: the
// replicate call with count 5 still reads as char of length 8.
TEST(JavaTypes, StandardConstants) {
  struct Case {
    const char* name;
    const char* java;
    const char* type;
  } cases[] = {
      {"QNutil.nullDate()", "QNutil.nullDate()", "[date,8,0,0]"},
      {"QNutil.replicate(\" \", 5)", "QNutil.replicate(\" \", 5)", "[char,8,0,0]"},
      {"Qnnewline", "QN_nl", "[char,4,0,0]"},
      {"Qnnullvchar", "QN_null_vchar", "[vchar,1,0,0]"},
      {"Qnnulldtime", "QN_null_dtime", "[dtime,10,8,0]"},
      {"Qnnulldate", "QN_null_date", "[date,8,0,0]"},
      {"Qnnullchar", "QN_null_char", "[char,1,0,0]"},
      {"Qnnullsvchar", "QN_null_svchar", "[svchar,1,0,0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto v = std_null_var(c.name);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->java, c.java);
    EXPECT_EQ(engine::writeq(v->type), c.type);
  }
  // Qnnullint is not one of the standard names.
  EXPECT_FALSE(std_null_var("Qnnullint"));
}

// A descriptor may carry three or four elements. int 4 is cast to short in five pieces, fixed char
// comes back as the bare expression, and vchar still gets a String cast.
TEST(JavaTypes, Casts) {
  EXPECT_EQ(cast_expr(t("[int, 4, 0]"), "x"),
            (std::vector<std::string>{"(", "short", ")(", "x", ")"}));
  EXPECT_EQ(cast_expr(t("[char, 4, 0, 1]"), "x"), (std::vector<std::string>{"x"}));
  EXPECT_EQ(cast_expr(t("[vchar, 40, 0, 1]"), "x"),
            (std::vector<std::string>{"(", "String", ")(", "x", ")"}));
}

// Facts change the call chosen. With DTASRC 4, a call parameter of int 9.2 goes through
// setBigDecimal with scale 2. svchar uses setVarchar unless truncatecharparm is '0', when it
// becomes setString with the length. dtime passes true at length 0 and false at 10.8.
TEST(JavaTypes, StatementSetters) {
  const std::string as400 = "rule_i(0, prop('DTASRC', '4')). ";
  struct Case {
    std::string facts;
    const char* kind;
    const char* type;
    int64_t length, decimals;
    const char* line;  // nullptr: the setter fails
  } cases[] = {
      {"", "sel", "int", 4, 0, "stmt.setShort(3, v);"},
      {"", "sel", "int", 12, 0, "stmt.setLong(3, v);"},
      {"", "sel", "zon", 7, 2, "stmt.setDouble(3, v);"},
      {as400, "sel", "int", 9, 0, "stmt.setInt(3, v);"},
      {as400, "call", "pac", 9, 0, "stmt.setInt(3, v);"},
      {"", "call", "int", 9, 0, "stmt.setInt(3, v);"},
      {as400, "call", "int", 9, 2,
       "stmt.setBigDecimal(3, new java.math.BigDecimal(v).setScale(2, "
       "java.math.BigDecimal.ROUND_HALF_DOWN));"},
      {"", "sel", "svchar", 5, 0, "stmt.setVarchar(3, v);"},
      {"rule_i(0, prop(truncatecharparm, '0')).", "sel", "svchar", 5, 0,
       "stmt.setString(3, v, 5);"},
      {"", "sel", "char", 20, 0, "stmt.setString(3, v, 20);"},
      {"", "sel", "bits", 8, 0, "stmt.setString(3, v, 8);"},
      {"", "sel", "vchar", 200, 0, "stmt.setLongVarchar(3, v);"},
      {"", "sel", "dtime", 0, 0, "stmt.setDateTime(3, v, true);"},
      {"", "sel", "dtime", 10, 8, "stmt.setDateTime(3, v, false);"},
      {"", "sel", "date", 8, 0, "stmt.setDate(3, v);"},
      {"", "sel", "blob", 0, 0, "stmt.setBLOBFile(3, v);"},
      {"", "sel", "boolean", 1, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts + " " + c.kind + " " + c.type);
    Fixture f(c.facts);
    // The return value and the single written line are checked together; boolean fails but still
    // writes one line, the undefined-parameter comment.
    EXPECT_EQ(stmt_setter_call(f.run, c.kind, t(c.type), c.length, c.decimals, "stmt", "3", "v"),
              c.line != nullptr);
    EXPECT_EQ(f.lines(),
              (std::vector<std::string>{c.line ? c.line : "/* -> undefined parameter type */"}));
  }
}

// Output parameters of a call are read through getBigDecimal(column, decimals) and then narrowed:
// int 4.0 becomes shortValue, 9.0 intValue and 9.2 doubleValue. Plain selects use the typed
// getter, and the character getters take the length.
TEST(JavaTypes, ResultGetters) {
  const std::string as400 = "rule_i(0, prop('DTASRC', '4')). ";
  struct Case {
    std::string facts;
    const char* kind;
    const char* type;
    int64_t length, decimals;
    std::optional<std::string> expr;
  } cases[] = {
      {"", "sel", "int", 9, 0, "rs.getInt(2)"},
      {"", "sel", "int", 3, 1, "rs.getDouble(2)"},
      {as400, "call", "int", 4, 0, "rs.getBigDecimal(2, 0).shortValue()"},
      {as400, "sel", "int", 4, 0, "rs.getShort(2)"},
      // An output parameter registered NUMERIC is read as one on every database.
      {"", "call", "int", 9, 0, "rs.getBigDecimal(2, 0).intValue()"},
      {"", "call", "int", 9, 2, "rs.getBigDecimal(2, 2).doubleValue()"},
      {"", "sel", "svchar", 5, 0, "rs.getString(2, 5)"},
      {"", "sel", "char", 20, 0, "rs.getString(2, 20)"},
      {"", "sel", "vchar", 200, 0, "rs.getLongVarchar(2)"},
      {"", "sel", "dtime", 0, 0, "rs.getQNDateTime(2)"},
      // A date-time of any length is read: left out, a row kept the last one's value.
      {"", "sel", "dtime", 10, 8, "rs.getQNDateTime(2)"},
      {"", "call", "dtime", 10, 5, "rs.getQNDateTime(2)"},
      {"", "sel", "date", 8, 0, "rs.getQNDate(2)"},
      {"", "sel", "blob", 0, 0, "rs.getBLOBFile(2)"},
      {"", "sel", "boolean", 1, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts + " " + c.kind + " " + c.type);
    Fixture f(c.facts);
    // Column "2" and result set "rs" are fixed, so only type, kind and facts shape the expression.
    EXPECT_EQ(rslt_getter_call(f.run, c.kind, t(c.type), c.length, c.decimals, "2", "rs"), c.expr);
  }
}

}  // namespace
}  // namespace qn::logic
