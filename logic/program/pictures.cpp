/*
 * Builds the display form and edit picture of typed values for generated output. display_wrap
 * picks a formatting call from a type triple [Type, Length, Decimals], and picture_exp_list places
 * it around a token list. formatted_string_exp instead wraps an attribute or variable token in a
 * transform call that carries its picture literal. attribute_picture reads the attribute's type
 * and own picture from the current model and passes them to default_picture, which uses
 * numeric_picture for numbers.
 */
#include "logic/program/pictures.h"

#include <algorithm>
#include <vector>

#include "logic/core/attributes.h"
#include "logic/core/rule_terms.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/toolbox/formats.h"

namespace qn::logic {

using engine::Term;

namespace {

// Builds an expression token t(Text, Kind), the shape the wrappers below produce and that
// formatted_string_exp tests for.
Term tok(std::string_view text, int64_t kind) { return fact("t", {atom(text), num(kind)}); }

// A decoded type triple; a part that is missing or not an integer stays 0, and the type stays a
// default Term.
struct Triple {
  Term type;
  int64_t length = 0, decimals = 0;
};

// Anything that is not a list yields the empty triple, which then matches no type test below.
Triple triple(const Term& type) {
  Triple t;
  if (!type.is_list()) return t;
  const auto items = type.list_items();
  if (!items.empty()) t.type = items[0];
  if (items.size() > 1 && items[1].is_int()) t.length = items[1].as_int();
  if (items.size() > 2 && items[2].is_int()) t.decimals = items[2].as_int();
  return t;
}

// The wrapping of the display form, as the tokens before and after.
std::optional<FormatCall> display_wrap(const Term& type) {
  const Triple t = triple(type);
  // vchar and numeric types try number formatting first; if format_number_call gives nothing, the
  // type falls through to the date, dtime and fixed-character tests below.
  if (t.type == "vchar" || numeric_type(t.type)) {
    if (auto call = format_number_call(type)) return call;
  }
  const char* fn = t.type == "date"        ? "dtocl("
                   : t.type == "dtime"     ? "ttocl("
                   : fixchar_type(t.type) ? "rtrim("
                                           : nullptr;
  if (!fn) return std::nullopt;
  // The opening token already holds its parenthesis, so a date value X becomes [dtocl(, X, )].
  return FormatCall{Term::list({tok(fn, kTokFunction)}), Term::list({tok(")", kTokClose)})};
}

}  // namespace

Term picture_exp_list(const Term& tokens, const Term& type) {
  auto wrap = display_wrap(type);
  if (!wrap) return tokens;
  // Order is the before tokens, then the given tokens, then the after tokens; without a wrap the
  // tokens come back unchanged.
  std::vector<Term> out = wrap->before.list_items();
  for (const Term& t : tokens.list_items()) out.push_back(t);
  for (const Term& t : wrap->after.list_items()) out.push_back(t);
  return Term::list(out);
}

Term picture_exp(const Term& token, const Term& type) {
  return picture_exp_list(Term::list({token}), type);
}

Term formatted_string_exp(Run& run, const Term& token, const Term& type) {
  const Term alone = Term::list({token});
  // Only a t/2-or-wider token whose kind is attribute or variable is transformed; constants and
  // operators stay alone.
  if (!token.is_compound() || token.functor() != "t" || token.arity() < 2) return alone;
  if (!(token.arg(2) == num(kTokAttribute) || token.arg(2) == num(kTokVariable))) return alone;
  const Triple t = triple(type);
  const char* fn = t.type == "date"        ? "transformDate("
                   : t.type == "dtime"     ? "transformDateTime("
                   : fixchar_type(t.type) ? "transformChar("
                   : numeric_type(t.type) ? "transformNumeric("
                                           : nullptr;
  if (!fn) return alone;
  // The token's first argument is the attribute name; when the model does not describe it, the
  // token stays unwrapped.
  auto literal = picture_literal(run, token.arg(1));
  if (!literal) return alone;
  // Result shape: [transformDate(, token, ",", quoted picture constant, )], so the callee gets the
  // value and its picture as two arguments.
  return Term::list({tok(fn, kTokFunction), token, tok(",", kTokComma),
                     fact("t", {str(*literal), num(kTokConstant)}), tok(")", kTokClose)});
}

std::optional<std::string> picture_literal(Run& run, const Term& att) {
  auto picture = attribute_picture(run, att);
  if (!picture) return std::nullopt;
  return java_quoted(*picture);
}

std::optional<std::string> attribute_picture(Run& run, const Term& att) {
  // Without a current model number, model 0 is asked.
  auto t = attri_type_pic(run, get_model_num(run).value_or(num(0)), att);
  if (!t) return std::nullopt;
  const int64_t length = t->length.is_int() ? t->length.as_int() : 0;
  const int64_t decimals = t->decimals.is_int() ? t->decimals.as_int() : 0;
  // An own picture is taken only from an atom or string; anything else counts as none and the
  // default is derived.
  const std::string own = t->picture.is_atom() || t->picture.is_string() ? t->picture.text() : "";
  return default_picture(t->type, length, decimals, own);
}

std::string default_picture(const Term& type, int64_t length, int64_t decimals,
                            std::string_view own_picture) {
  // A non-empty own picture wins over every derived default.
  if (!own_picture.empty()) return std::string(own_picture);
  // One X per place; a negative length gives an empty picture.
  if (fixchar_type(type)) return std::string(static_cast<size_t>(std::max<int64_t>(length, 0)), 'X');
  if (numeric_type(type)) return numeric_picture(length, decimals);
  if (type == "date") return "99/99/99";
  // For example, length 10 with decimals 5 gives "99/99/9999 99:99".
  if (type == "dtime" && (length == 10 || length == 8)) {
    const std::string date = length == 10 ? "99/99/9999" : "99/99/99";
    switch (decimals) {
      case 8: return date + " 99:99:99";
      case 5: return date + " 99:99";
      case 2: return date + " 99";
      case 0: return date;
      default: break;
    }
  }
  // Other types, other dtime lengths or decimals fall through to an empty picture.
  return "";
}

std::string numeric_picture(int64_t length, int64_t decimals) {
  const auto nines = [](int64_t n) { return std::string(static_cast<size_t>(std::max<int64_t>(n, 0)), '9'); };
  if (decimals <= 0) return nines(length);
  // The point takes one place: length 7, decimals 2 gives "9999" + "." + "99"; length 2, decimals
  // 2 gives ".99", since nines of a negative count is empty.
  return nines(length - decimals - 1) + "." + nines(decimals);
}

}  // namespace qn::logic
