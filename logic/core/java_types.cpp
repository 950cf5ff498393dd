/*
 * Maps the model's data types to Java: the type of a variable, the JDBC and QNTypeConstants
 * constants, the boxing wrappers and holder classes, literal constants and casts, and the setter
 * and getter calls of a generated statement. get_c_type is the hub. It matches a model type, with
 * its length and decimals, against the ordered rows of kJavaVarTypes, and the wrapper, the cast
 * and the capitalised accessor suffix all derive from its answer. The model's database system and
 * driver choose among JDBC types and decide whether a stored-procedure call's int goes through
 * BigDecimal. stmt_setter_call writes its line to the program output, while the other functions
 * only return text.
 */
#include "logic/core/java_types.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "logic/core/attributes.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_naming.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// A bound above any length or decimal count, so a row that carries it accepts every size.
constexpr int64_t kAny = 999999;

// Rows are searched from the top, and the first whose type matches and whose maxima are not
// exceeded wins, so numeric rows run from narrowest to widest. For example, an int of length 5 and
// 0 decimals skips byte (2) and short (4) and gets int. Length 9 with 2 decimals fails every
// integer row, which allow 0 decimals, and lands on double.
constexpr JavaVarTypeRow kJavaVarTypes[] = {
    {"numeric", 2, 0, "byte"},
    {"numeric", 4, 0, "short"},
    {"numeric", 9, 0, "int"},
    {"numeric", 19, 0, "long"},
    {"numeric", kAny, kAny, "double"},
    {"char", kAny, kAny, "String"},
    {"dtime", kAny, kAny, "java.util.Date"},
    {"date", kAny, kAny, "java.util.Date"},
    {"boolean", kAny, kAny, "boolean"},
    {"vchar", kAny, kAny, "String"},
    {"svchar", kAny, kAny, "String"},
    {"bits", kAny, kAny, "String"},
    {"filep", kAny, kAny, "int"},
    {nullptr, kAny, kAny, nullptr},  // obj(Class): Class
};

bool is_obj(const Term& type) {
  return type.is_compound() && type.functor() == "obj" && type.arity() == 1;
}

// A missing position or a non-integer item counts as 0, so a short descriptor still yields a size.
int64_t int_at(const std::vector<Term>& items, size_t i) {
  return i < items.size() && items[i].is_int() ? items[i].as_int() : 0;
}

}  // namespace

std::span<const JavaVarTypeRow> java_var_type_rows() { return kJavaVarTypes; }

// A null row type stands for obj(Class). The "numeric" row accepts whatever numeric_type accepts
// rather than an atom of that name. Any other row needs the type to equal its atom.
bool java_var_type_row_matches(const JavaVarTypeRow& row, const Term& type) {
  if (row.type == nullptr) return is_obj(type);
  if (std::string_view(row.type) == "numeric") return numeric_type(type);
  return type == row.type;
}

std::string get_c_type(const Term& type, int64_t length, int64_t decimals) {
  // Asked for every variable, column and cast: the rows' kinds are told
  // apart once per program and the type is classified once per call, as
  // java_var_type_row_matches would for each row.
  enum class Kind { kObj, kNumeric, kNamed };
  struct Row {
    Kind kind;
    std::string_view type;
  };
  // Built on the first call and kept; each entry mirrors the kJavaVarTypes row at the same index,
  // so the loop reads both arrays by one index.
  static const auto rows = [] {
    std::array<Row, std::size(kJavaVarTypes)> r{};
    for (size_t i = 0; i < r.size(); ++i) {
      const char* t = kJavaVarTypes[i].type;
      r[i] = t == nullptr                           ? Row{Kind::kObj, {}}
             : std::string_view(t) == "numeric"     ? Row{Kind::kNumeric, {}}
                                                    : Row{Kind::kNamed, t};
    }
    return r;
  }();
  // The type's three tests are made once here instead of once per row.
  const bool numeric = numeric_type(type);
  const bool obj = is_obj(type);
  const std::string_view name = type.is_atom() ? std::string_view(type.text()) : std::string_view();
  for (size_t i = 0; i < rows.size(); ++i) {
    const JavaVarTypeRow& row = kJavaVarTypes[i];
    switch (rows[i].kind) {
      case Kind::kObj:
        if (!obj) continue;
        break;
      case Kind::kNumeric:
        if (!numeric) continue;
        break;
      case Kind::kNamed:
        if (!type.is_atom() || name != rows[i].type) continue;
        break;
    }
    // A type match is not enough: an oversized length or decimal count moves on to a wider row of
    // the same kind.
    if (length > row.max_length || decimals > row.max_decimals) continue;
    // Only the obj row has a null java_type, so this falls back to the text of the obj term's
    // argument, the class name.
    return row.java_type ? row.java_type : text_of(type.arg(1));
  }
  // Reached by a type that no row covers.
  return "Undefined";
}

// Differs from get_c_type only for dates, named by the short class Date, and for blob.
std::string java_type_name(const Term& type, int64_t length, int64_t decimals) {
  if (type == "date" || type == "dtime") return "Date";
  if (type == "blob") return "BLOBFile";
  return get_c_type(type, length, decimals);
}

// Gives the suffix of setter and getter names. Dates use Timestamp, and numeric types use the
// primitive get_c_type picks, so capitalised they give names like setInt or getDouble.
std::string accessor_type_name(const Term& type, int64_t length, int64_t decimals) {
  if (type == "date" || type == "dtime") return "Timestamp";
  return get_c_type(type, length, decimals);
}

// Length and decimals are unused. The choice rests on the type, and for char, date and vchar also
// on the model's database system or driver. Other types give nullopt.
std::optional<std::string> jdbc_type(Run& run, const Term& type, int64_t, int64_t) {
  const auto dbms_is = [&](std::string_view d) {
    auto m = model_dbms(run);
    return m && *m == d;
  };
  const auto driver_is = [&](std::string_view d) {
    auto m = model_driver(run);
    return m && *m == d;
  };
  // Rows in their order; "pack" is never reached, as pac is numeric.
  if (numeric_type(type)) return "Types.NUMERIC";
  if (type == "pack") return "Types.DECIMAL";
  if (type == "char") return dbms_is("as400") ? "Types.CHAR" : "Types.VARCHAR";
  // On as400 a date is bound as CHAR, two drivers take dates as TIMESTAMP, and any other date
  // stays DATE.
  if (type == "date") {
    if (dbms_is("as400")) return "Types.CHAR";
    if (driver_is("qeoracle7") || driver_is("qesqlserver")) return "Types.TIMESTAMP";
    return "Types.DATE";
  }
  if (type == "dtime") return "Types.TIMESTAMP";
  if (type == "boolean") return "Types.BIT";
  if (type == "vchar") return driver_is("db2400") ? "Types.VARCHAR" : "Types.LONGVARCHAR";
  if (type == "svchar" || type == "bits") return "Types.VARCHAR";
  return std::nullopt;
}

// Only the numeric primitives of kJavaVarTypes have a wrapper; String, boolean, java.util.Date and
// class names give nullopt.
std::optional<std::string> wrapper_class(std::string_view java_type) {
  static const std::pair<const char*, const char*> rows[] = {{"byte", "Byte"},
                                                             {"short", "Short"},
                                                             {"int", "Integer"},
                                                             {"long", "Long"},
                                                             {"double", "Double"}};
  for (const auto& [t, w] : rows) {
    if (java_type == t) return std::string(w);
  }
  return std::nullopt;
}

// For example, "short" gives "Short.MIN_VALUE"; a type without a wrapper has no minimum.
std::optional<std::string> min_value(std::string_view java_type) {
  auto w = wrapper_class(java_type);
  if (!w) return std::nullopt;
  return *w + ".MIN_VALUE";
}

// Numeric types are tested first, so all of them map to NUMERIC; the five others name their own
// constant, and any remaining type gives nullopt.
std::optional<std::string> qn_type_constant(const Term& type) {
  if (numeric_type(type)) return "QNTypeConstants.NUMERIC";
  static const std::pair<const char*, const char*> rows[] = {{"char", "CHAR"},
                                                             {"svchar", "VARCHAR"},
                                                             {"vchar", "LONGVARCHAR"},
                                                             {"dtime", "DATETIME"},
                                                             {"date", "DATE"}};
  for (const auto& [t, c] : rows) {
    if (type == t) return std::string("QNTypeConstants.") + c;
  }
  return std::nullopt;
}

// Every holder gets the same setValue/getValue pair and a descriptor [Type, Length, Decimals, 0],
// so QNInt gives [int, 9, 0, 0]; an unknown name gives nullopt.
std::optional<HolderClass> holder_class(std::string_view name) {
  static const struct {
    const char* name;
    const char* type;
    int64_t length, decimals;
  } rows[] = {
      {"QNInt", "int", 9, 0},     {"QNShort", "int", 4, 0},        {"QNLong", "int", 19, 0},
      {"QNFloat", nullptr, 0, 0}, {"QNDouble", "int", kAny, kAny}, {"QNByte", "int", 2, 0},
      {"QNString", "char", 1, 0}, {"QNDate", "date", 8, 0},
  };
  for (const auto& r : rows) {
    if (name != r.name) continue;
    // QNFloat holds no model type of its own.
    Term type =
        r.type ? Term::list({atom(r.type), num(r.length), num(r.decimals), num(0)}) : Term::nil();
    return HolderClass{r.name, "setValue", "getValue", type};
  }
  return std::nullopt;
}

// The holder class is QN plus the capitalised java_type_name: an int of length 5 gives int and so
// QNInt, and a date gives QNDate. While call_type_i(int) holds, no holder is named.
std::optional<std::string> get_qnnum_obj(const Run& run, const Term& type, int64_t length,
                                         int64_t decimals) {
  if (run.facts().exists(fact("call_type_i", {atom("int")}))) return std::nullopt;
  return "QN" + capitalize(java_type_name(type, length, decimals));
}

// Dates and date-times become localUtil conversions of the quoted text, a numeric value is written
// as it stands, and any other type becomes a Java string literal.
std::string type_constant(const Term& type, std::string_view value) {
  if (type == "date") return "localUtil.ctod(" + java_quoted(value) + ")";
  if (type == "dtime") return "localUtil.ctot(" + java_quoted(value) + ")";
  if (numeric_type(type)) return std::string(value);
  return java_quoted(value);
}

std::string new_holder_expr(const Term& type, int64_t length, int64_t decimals,
                            std::string_view value) {
  const std::string java = get_c_type(type, length, decimals);
  const std::string constant = type_constant(type, value);
  auto wrapper = wrapper_class(java);
  // Types mapped to String, java.util.Date, boolean or a class keep the bare constant.
  if (!wrapper) return constant;
  std::string inner;
  // An int literal needs no cast, but other primitives do. For example, an int of length 4 with
  // value 7 gives Short.valueOf((short)(7)), and length 2 gives Byte.valueOf((byte)(7)).
  if (java == "int") {
    inner = constant;
  } else {
    for (const std::string& p : cast_expr(Term::list({type, num(length), num(decimals)}), constant))
      inner += p;
  }
  // The boxed value through valueOf: the wrappers' constructors are on their way out of Java.
  return *wrapper + ".valueOf(" + inner + ")";
}

// Maps a standard null or constant variable's name to its Java name and the descriptor [Type,
// Length, Decimals, 0] it is typed as; unknown names give nullopt.
std::optional<StdNullVar> std_null_var(std::string_view name) {
  const auto desc = [](const char* type, int64_t length, int64_t decimals) {
    return Term::list({atom(type), num(length), num(decimals), num(0)});
  };
  // These two keep their name unchanged; any name starting with QNutil.replicate counts as a char
  // of length 8.
  if (name == "QNutil.nullDate()") return StdNullVar{std::string(name), desc("date", 8, 0)};
  if (name.starts_with("QNutil.replicate"))
    return StdNullVar{std::string(name), desc("char", 8, 0)};
  static const struct {
    const char* name;
    const char* java;
    const char* type;
    int64_t length, decimals;
  } rows[] = {
      {"Qnnewline", "QN_nl", "char", 4, 0},
      {"Qnnullvchar", "QN_null_vchar", "vchar", 1, 0},
      {"Qnnulldtime", "QN_null_dtime", "dtime", 10, 8},
      {"Qnnulldate", "QN_null_date", "date", 8, 0},
      {"Qnnullchar", "QN_null_char", "char", 1, 0},
      {"Qnnullsvchar", "QN_null_svchar", "svchar", 1, 0},
  };
  for (const auto& r : rows) {
    if (name == r.name) return StdNullVar{r.java, desc(r.type, r.length, r.decimals)};
  }
  return std::nullopt;
}

// Returns the cast as pieces for the caller to join. The first item of type_desc is the model
// type, and the second and third are its length and decimals.
std::vector<std::string> cast_expr(const Term& type_desc, std::string_view expr) {
  const auto items = type_desc.list_items();
  const Term type = items.empty() ? Term::nil() : items[0];
  // Fixed-character values are never cast and come back as one piece.
  if (fixchar_type(type)) return {std::string(expr)};
  // For example, [int, 9, 2] and x give the pieces of (double)(x).
  return {"(", get_c_type(type, int_at(items, 1), int_at(items, 2)), ")(", std::string(expr), ")"};
}

namespace {

// The numeric accessors of a stored-procedure call go through BigDecimal
// when the model's database system is as400 and the type is int.
bool call_through_big_decimal(Run& run, std::string_view stmt_kind, const Term& type) {
  if (stmt_kind != "call" || !(type == "int")) return false;
  auto dbms = model_dbms(run);
  return dbms && *dbms == "as400";
}

}  // namespace

namespace {

// A text of the pieces, made in one buffer sized once.
std::string concat(std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (std::string_view p : pieces) size += p.size();
  std::string out;
  out.reserve(size);
  for (std::string_view p : pieces) out.append(p);
  return out;
}

}  // namespace

// Writes one line binding value to parameter col of stmt and reports whether the write succeeded.
// The branches are tried in order, so the numeric ones precede the character ones.
bool stmt_setter_call(Run& run, std::string_view stmt_kind, const Term& type, int64_t length,
                      int64_t decimals, std::string_view stmt, std::string_view col,
                      std::string_view value) {
  std::string line;
  if (numeric_type(type) && !call_through_big_decimal(run, stmt_kind, type)) {
    // For example, an int of length 9 gives stmt.setInt(col, value);.
    const std::string name = capitalize(accessor_type_name(type, length, decimals));
    line = concat({stmt, ".set", name, "(", col, ", ", value, ");"});
  } else if (numeric_type(type)) {
    line = concat({stmt, ".setBigDecimal(", col, ", new java.math.BigDecimal(", value,
                   ").setScale(", std::to_string(decimals),
                   ", java.math.BigDecimal.ROUND_HALF_DOWN));"});
  } else if (type == "svchar" && !pgm_prop_is(run, "truncatecharparm", "0")) {
    line = concat({stmt, ".setVarchar(", col, ", ", value, ");"});
  } else if (fixchar_type(type)) {
    line = concat({stmt, ".setString(", col, ", ", value, ", ", std::to_string(length), ");"});
  } else if (type == "vchar") {
    line = concat({stmt, ".setLongVarchar(", col, ", ", value, ");"});
  } else if (type == "dtime") {
    // A length of 0 passes true as the last argument, and any other length passes false.
    line = concat({stmt, ".setDateTime(", col, ", ", value, length == 0 ? ", true);" : ", false);"});
  } else if (type == "date") {
    line = concat({stmt, ".setDate(", col, ", ", value, ");"});
  } else if (type == "blob") {
    line = concat({stmt, ".setBLOBFile(", col, ", ", value, ");"});
  } else {
    // The bare "-> undefined parameter type" would not be Java.
    Out(run).pieces({"/* -> undefined parameter type */"});
    // Nothing was bound, so false is returned even though the comment line was written.
    return false;
  }
  return Out(run).pieces({line}).ok();
}

// Returns the expression reading column col of result rs, or nullopt for a type no branch takes;
// blob is tested before the numeric branches.
std::optional<std::string> rslt_getter_call(Run& run, std::string_view stmt_kind, const Term& type,
                                            int64_t length, int64_t decimals,
                                            std::string_view col, std::string_view rs) {
  if (type == "blob") return concat({rs, ".getBLOBFile(", col, ")"});
  // A procedure's output parameter is registered NUMERIC (jdbc_type): it is
  // read as one, a driver refuses to read it as an int or a double.
  if (numeric_type(type) && stmt_kind != "call" &&
      !call_through_big_decimal(run, stmt_kind, type)) {
    // For example, an int of length 4 read by a query gives rs.getShort(col).
    const std::string name = capitalize(accessor_type_name(type, length, decimals));
    return concat({rs, ".get", name, "(", col, ")"});
  }
  // Every numeric of a stored-procedure call lands here and is read as a BigDecimal to its
  // decimals, then converted. For example, length 9 with 0 decimals gives rs.getBigDecimal(col,
  // 0).intValue().
  if (numeric_type(type)) {
    const std::string java = platform::lower_1252(accessor_type_name(type, length, decimals));
    return concat({rs, ".getBigDecimal(", col, ", ", std::to_string(decimals), ").", java,
                   "Value()"});
  }
  if (fixchar_type(type))
    return concat({rs, ".getString(", col, ", ", std::to_string(length), ")"});
  if (type == "vchar") return concat({rs, ".getLongVarchar(", col, ")"});
  // Every date-time column is read, whatever its length: a column left out
  // would keep the previous row's value.
  if (type == "dtime") return concat({rs, ".getQNDateTime(", col, ")"});
  if (type == "date") return concat({rs, ".getQNDate(", col, ")"});
  return std::nullopt;
}

}  // namespace qn::logic
