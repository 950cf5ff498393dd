/*
 * Wraps the naming, type and toolbox predicates of `logic` for the typed translator. Each adapter
 * turns a `TypeDesc` into a descriptor term with `type_term`, calls the predicate, and converts
 * the answer back to a `TypeDesc` or a plain C++ value with `type_from_term`. An empty text, no
 * answer, or a type that cannot be converted becomes `std::nullopt`, so the caller's chain moves
 * to its next rule.
 */
#include "logic/program/type_adapter.h"

#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/java_types.h"
#include "logic/java/variables.h"
#include "logic/toolbox/formats.h"
#include "logic/toolbox/rule_utilities.h"

namespace qn::logic::typed {

using engine::Term;
using namespace std::string_view_literals;

// A reference inside an expression: no levels, the variable recorded.
std::optional<std::string> var_target_ref(Run& run, const Term& name) {
  std::string ref = logic::var_target_ref(run, name, Term::nil(), "dec");
  // The callee marks failure with an empty reference rather than an optional, so empty is mapped
  // to no answer here.
  if (ref.empty()) return std::nullopt;
  return ref;
}
std::optional<std::string> var_target_ref(Run& run, const Term& name, bool* settled) {
  std::string ref = logic::var_target_ref(run, name, Term::nil(), "dec", settled);
  if (ref.empty()) return std::nullopt;
  return ref;
}

std::optional<std::string> temp_var(Run& run, const TypeDesc& type) {
  return logic::temp_var(run, "u", type_term(type));
}

std::optional<std::string> cast_expr(const TypeDesc& type, std::string_view expr) {
  std::string s;
  // The cast comes back as text pieces, which are joined in order; an empty piece list still gives
  // a value, the empty string.
  for (const std::string& p : logic::cast_expr(type_term(type), expr)) s += p;
  return s;
}

std::optional<StdConst> std_null_var(std::string_view name) {
  auto v = logic::std_null_var(name);
  if (!v) return std::nullopt;
  auto t = type_from_term(v->type);
  if (!t) return std::nullopt;
  return StdConst{v->java, *t};
}

std::optional<std::string> java_var_type(const TypeDesc& type) {
  // An object type needs its class, so it becomes `obj(Cls)`; every other type is passed as the
  // bare atom of its name.
  const Term t = type.type == "obj"sv ? fact("obj", {atom(type.cls)}) : atom(type.type);
  std::string j = get_c_type(t, type.length, type.decimals);
  if (j == "Undefined"sv) return std::nullopt;
  return j;
}

bool declare_var(Run& run, std::string_view name, const TypeDesc& type, std::string_view kind) {
  return logic::declare_var(run, str(name), type_term(type), kind, Term::nil());
}

std::optional<std::string> dbms_name(Run& run) { return dstore_dbms(run, num(1)); }
std::optional<int64_t> date_format_code(Run& run, int64_t length) {
  const auto answers = logic::date_format_code(run, length);
  if (answers.empty()) return std::nullopt;
  // Only the first answer counts, and it must be all digits: "12" gives 12, while "" or "D2" gives
  // no answer.
  const std::string& code = answers.front().first;
  if (code.empty() || code.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoll(code);
}

// The ctod order as its code: ANSI 0, MDY 1, DMY 2, MDY4 3, DMY4 4, YMD 5, Y4MD 6.
std::optional<int64_t> ctod_date_fmt(Run& run) {
  static const char* codes[] = {"ANSI", "MDY", "DMY", "MDY4", "DMY4", "YMD", "Y4MD"};
  const std::string fmt = logic::ctod_date_fmt(run);
  // The index in `codes` is the returned code, so "DMY" gives 2 and a name not in the list gives
  // no answer.
  for (int64_t k = 0; k < 7; ++k) {
    if (fmt == codes[k]) return k;
  }
  return std::nullopt;
}

bool gen_user_event(Run& run, std::string_view name) {
  return logic::gen_user_event(run, atom(name), Term::nil());
}

}  // namespace qn::logic::typed
