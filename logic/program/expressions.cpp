#include "logic/program/expressions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>
#include <span>
#include <unordered_set>
#include <utility>

#include "logic/core/attributes.h"
#include "logic/core/emit.h"
#include "logic/core/host_interface.h"
#include "logic/core/java_naming.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/state_file.h"
#include "logic/core/utilities.h"
#include "logic/java/remote_calls.h"
#include "logic/java/variables.h"
#include "logic/javaui/control_props.h"
#include "logic/javaui/java_functions.h"
#include "logic/javaui/subfile_classes.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commit_points.h"
#include "logic/navigation/level_actions.h"
#include "logic/navigation/table_access.h"
#include "logic/program/debug_checks.h"
#include "logic/program/pgm_calls.h"
#include "logic/program/pictures.h"
#include "logic/program/type_adapter.h"
#include "logic/sql/cursors.h"
#include "logic/sql/level_join.h"
#include "logic/sql/sql_statements.h"
#include "logic/sql/stored_procs.h"
#include "logic/toolbox/declarations.h"
#include "logic/web/static_urls.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;
// Texts are compared with literals as views of known length: a comparison
// with a C string measures it first, out of line.
using namespace std::string_view_literals;
using Toks = std::vector<Term>;
// A run of tokens inside a list the caller keeps: the parser reads a nested
// level or an argument in place, without copying its tokens.
using TokSpan = std::span<const Term>;
// A call's arguments, each a run of its tokens.
using Args = std::vector<TokSpan>;

namespace {

int64_t kind_of(const Term& tok) {
  return tok.is_compound() && tok.arity() >= 2 && tok.arg(2).is_int() ? tok.arg(2).as_int() : -1;
}
std::string text_tok(const Term& tok) {
  return tok.is_compound() && tok.arity() >= 1 ? text_of(tok.arg(1)) : text_of(tok);
}
// text_tok(Tok) == Text, without a copy of an atom's or a string's text.
bool tok_text_is(const Term& tok, std::string_view text) {
  const Term& t = tok.is_compound() && tok.arity() >= 1 ? tok.arg(1) : tok;
  return t.is_atom() || t.is_string() ? t.text() == text : text_of(t) == text;
}

// text_tok(Tok) ends in "(" (a function that opens a nesting).
bool tok_text_ends_open(const Term& tok) {
  const Term& t = tok.is_compound() && tok.arity() >= 1 ? tok.arg(1) : tok;
  if (t.is_atom() || t.is_string()) return t.text().ends_with('(');
  return text_of(t).ends_with('(');
}

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string tokens_listed(TokSpan toks) {
  std::string s;
  for (const Term& t : toks) s += "t( " + text_tok(t) + ", " + std::to_string(kind_of(t)) + ") ";
  return s;
}

std::optional<int64_t> arr_base(Run& run, const Term& v) {
  if (auto f = run.facts().first(fact("rule_i", {var(), fact("arrbase", {v, var()})}))) {
    auto items = f->arg(2).arg(2).list_items();
    if (!items.empty() && items[0].is_int()) return items[0].as_int();
  }
  return std::nullopt;
}

// One default argument: the value at a position, or none.
using DefaultFn = std::function<std::optional<JavaText>(Run&, const OptType& first)>;
struct DefaultArg {
  std::vector<const char*> keys;
  std::vector<std::pair<int, DefaultFn>> positions;
};

JavaText jnum(int64_t n) { return {{std::to_string(n)}, type_desc("int", 9)}; }
JavaText jstr(std::string_view s) {
  return {{java_quoted(s)}, type_desc("char", int64_t(s.size()))};
}
DefaultFn fixed(JavaText t) {
  return [t](Run&, const OptType&) -> std::optional<JavaText> { return t; };
}

std::optional<JavaText> date_code_default(Run& run, const OptType& first) {
  auto code = typed::date_format_code(run, first && first->type == "date"sv ? first->length : 8);
  if (!code) return std::nullopt;
  return jnum(*code);
}
std::optional<JavaText> ctod_default(Run& run, const OptType&) {
  auto code = typed::ctod_date_fmt(run);
  if (!code) return std::nullopt;
  return jnum(*code);
}
// 12-hour time: the option time_fmt 12, or an English model when it is
// neither 12 nor 24.
std::optional<JavaText> twelve_hours_default(Run& run, const OptType&) {
  auto fmt = pgm_prop_value(run, "time_fmt");
  if (fmt && *fmt == "12") return jnum(1);
  if (fmt && *fmt == "24") return jnum(0);
  auto idiom = run.facts().first(fact("idiom", {var()}));
  return jnum(!idiom || text_of(idiom->arg(1)) == "eng" ? 1 : 0);
}
std::optional<JavaText> dbms_default(Run& run, const OptType&) {
  auto name = typed::dbms_name(run);
  if (!name) return std::nullopt;
  return jstr(*name);
}
// The ctod order coded for ttoc(: ANSI 0, YMD 1, MDY 2, DMY 3, else 2 (the
// ctod codes are ANSI 0, MDY 1, DMY 2, MDY4 3, DMY4 4, YMD 5, Y4MD 6).
std::optional<JavaText> ttoc_order_default(Run& run, const OptType&) {
  auto code = typed::ctod_date_fmt(run);
  return jnum(!code ? 2 : *code == 0 ? 0 : *code == 5 ? 1 : *code == 1 ? 2 : *code == 2 ? 3 : 2);
}
// The model's date order for ttocl(: YMD 1, DMY 3, else 2.
std::optional<JavaText> ttocl_order_default(Run& run, const OptType&) {
  auto code = typed::ctod_date_fmt(run);
  return jnum(code && (*code == 5 || *code == 6) ? 1 : code && (*code == 2 || *code == 4) ? 3 : 2);
}
std::optional<JavaText> ttoc_length(Run&, const OptType& f) {
  return jnum(f && f->type == "dtime"sv ? f->length : 10);
}
std::optional<JavaText> ttoc_decimals(Run&, const OptType& f) {
  return jnum(f && f->type == "dtime"sv ? f->decimals : 8);
}
std::optional<JavaText> dtocl_code(Run& run, const OptType& f) {
  return date_code_default(run, f && f->type == "date"sv ? f : OptType{});
}
const JavaText kContext{{"context"}, type_desc("int", 9)};
const JavaText kRemote{{"remoteHandle"}, type_desc("int", 9)};

const std::vector<DefaultArg>& default_rows() {
  static const std::vector<DefaultArg> rows = {
      {{"shell("}, {{2, fixed(jnum(0))}}},
      {{"concat("}, {{3, fixed(jstr(""))}}},
      {{"str("}, {{2, fixed(jnum(10))}, {3, fixed(jnum(0))}}},
      {{"age("},
       {{2,
         [](Run& run, const OptType&) { return fn_token_to_java(run, "now(", Term::nil(), {}); }}}},
      {{"ctodl(", "testcdate(", "testcdt(", "ctotl("}, {{2, date_code_default}}},
      {{"ctod(", "ctot("}, {{2, ctod_default}}},
      {{"padr(", "padl("}, {{3, fixed(jstr(" "))}}},
      {{"cmonth(", "cdow("},
       {{2,
         [](Run& run, const OptType&) -> std::optional<JavaText> {
           auto idiom = run.facts().first(fact("idiom", {var()}));
           return jstr(idiom ? text_of(idiom->arg(1)) : "eng");
         }}}},
      {{"ttoc("},
       {{2, ttoc_length},
        {3, ttoc_decimals},
        {4, fixed(jnum(0))},
        {5, ttoc_order_default},
        {6, fixed(jstr("/"))},
        {7, fixed(jstr(":"))},
        {8, fixed(jstr(" "))}}},
      {{"ttocl("},
       {{2, ttoc_length},
        {3, ttoc_decimals},
        {4, twelve_hours_default},
        {5, ttocl_order_default},
        {6, fixed(jstr("/"))},
        {7, fixed(jstr(":"))},
        {8, fixed(jstr(" "))}}},
      {{"dtoc("}, {{2, ctod_default}, {3, fixed(jstr("/"))}}},
      {{"dtocl("}, {{2, dtocl_code}, {3, fixed(jstr("/"))}}},
      {{"testcdt("}, {{3, twelve_hours_default}}},
      {{"dfrgtxt(", "dfwptxt("},
       {{2,
         [](Run&, const OptType& f) -> std::optional<JavaText> {
           return jnum(f ? f->length : 0);
         }}}},
      {{"dfwpnum("},
       {{2,
         [](Run&, const OptType& f) -> std::optional<JavaText> {
           return jnum(f ? f->decimals : 0);
         }}}},
      {{"dfwpdate(", "dfrgdate(", "dfrpdate("}, {{2, fixed(jstr("ymd"))}, {3, fixed(jstr("-"))}}},
      {{"dfropen("}, {{2, fixed(jnum(1024))}, {3, fixed(jstr(","))}, {4, fixed(jstr("\""))}}},
      {{"dfwopen("}, {{2, fixed(jstr(","))}, {3, fixed(jstr("\""))}}},
      {{"qnmsend("}, {{7, fixed(jnum(1))}}},
      {{"qnmloginsmtp("}, {{4, fixed(jstr(""))}, {5, fixed(jstr(""))}, {6, fixed(jnum(30))}}},
      {{"qnmloginpop3("}, {{4, fixed(jnum(1))}, {5, fixed(jnum(1))}, {6, fixed(jnum(30))}}},
      {{"userid("}, {{2, fixed(kContext)}, {3, fixed(kRemote)}, {4, dbms_default}}},
      {{"servertime(", "servernow(", "serverdate("},
       {{1, fixed(kContext)}, {2, fixed(kRemote)}, {3, dbms_default}}},
  };
  return rows;
}

}  // namespace

// --- small tables ---------------------------------------------------------------

size_t function_default_rows() { return default_rows().size(); }

std::optional<JavaText> function_default_arg(Run& run, std::string_view fn, int position,
                                             const OptType& first) {
  for (const DefaultArg& d : default_rows()) {
    for (const char* k : d.keys) {
      if (fn != k) continue;
      for (const auto& [at, value] : d.positions) {
        if (at == position) return value(run, first);
      }
    }
  }
  return std::nullopt;
}

std::string java_operator(int64_t kind, std::string_view op) {
  if (kind == kTokNot && (op == ".NOT."sv || op == "NOT"sv)) return "!";
  if (kind == kTokLogical && (op == ".AND."sv || op == "AND"sv)) return "&&";
  if (kind == kTokLogical && (op == ".OR."sv || op == "OR"sv)) return "||";
  if (kind == kTokCompare && op == "="sv) return "==";
  if (kind == kTokCompare && op == "<>"sv) return "!=";
  if (kind == kTokCompare && op == ".LIKE."sv) return "like";
  return std::string(op);
}

std::string escape_quotes(std::string_view text) {
  if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') &&
      text.back() == text.front()) {
    return java_quoted(text.substr(1, text.size() - 2));
  }
  return std::string(text);
}

JavaText literal_to_java(Run&, const Term& constant) {
  if (constant.is_int()) {
    const int64_t v = constant.as_int();
    const std::string digits = std::to_string(v < 0 ? -v : v);
    const bool big = digits.size() > 9;
    return {{(v < 0 ? "-" : "") + digits + (big ? "L" : "")},
            type_desc("int", big ? int64_t(digits.size()) : 9)};
  }
  if (constant.is_real()) {
    std::string s = engine::write(constant);
    return {{s}, type_desc("int", 19, 2)};
  }
  // An atom's or a string's text is read in place.
  std::string written;
  const std::string_view text = constant.is_atom() || constant.is_string()
                                    ? std::string_view(constant.text())
                                    : std::string_view(written = text_of(constant));
  if (text.starts_with("0b")) {
    return {{"'" + std::string(text.substr(2)) + "'"}, type_desc("byte", 1)};
  }
  if (text.starts_with("0x")) {
    auto cast = typed::cast_expr(type_desc("int", 9, 0, 1), text);
    return {{cast ? *cast : std::string(text)}, type_desc("int", 10, 0, 1)};
  }
  if (all_digits(text)) {
    std::string d(text.substr(std::min(text.find_first_not_of('0'), text.size())));
    if (d.empty()) d = "0";
    if (d.size() > 9) return {{d + "L"}, type_desc("int", int64_t(d.size()))};
    return {{d}, type_desc("int", 9)};
  }
  const size_t dot = text.find('.');
  if (dot != std::string_view::npos && text.find('.', dot + 1) == std::string_view::npos &&
      (dot == 0 || all_digits(text.substr(0, dot))) && all_digits(text.substr(dot + 1))) {
    return {{number_literal_text(text, type_desc("int", 19, 2))}, type_desc("int", 19, 2)};
  }
  if (!text.empty() && (text.front() == '\'' || text.front() == '"')) {
    return {{escape_quotes(text)},
            type_desc("char", int64_t(text.size() >= 2 ? text.size() - 2 : 0))};
  }
  if (auto std_const = typed::std_null_var(text)) return {{std_const->java}, std_const->type};
  return {{std::string(text)}, std::nullopt};
}

std::optional<std::string> control_type_prefix(std::string_view t) {
  static const std::pair<const char*, const char*> rows[] = {
      {"listbx", "lst"},       {"dynlistbx", "dlt"}, {"rect", "rct"},   {"label", "lbl"},
      {"button", "btt"},       {"radio", "rad"},     {"edit", "edt"},   {"combo", "cmb"},
      {"dyncombo", "dyn"},     {"checkbox", "chk"},  {"bitmap", "img"}, {"subfile", "sub"},
      {"tabcontrol", "tctrl"}, {"tabpage", "tpage"}};
  for (const auto& [type, prefix] : rows) {
    if (t == type) return prefix;
  }
  return std::nullopt;
}

namespace {
// Interned when the program starts: asked before every assignment and
// condition, it needs no guard of a local static.
const engine::PredKey kVarUsed{engine::Atom("var_used_i"), 1};
}  // namespace

void reset_exp_state(Run& run) { run.facts().abolish(kVarUsed); }

namespace {

OptType read_var_type(Run& run, const Term& name) {
  // [Name, Type, Length, Decimals | _], read in place: no copy of the list.
  auto from_desc = [](const Term& d) -> OptType {
    const Term* a[4];
    const Term* at = &d;
    for (const Term*& item : a) {
      if (!at->is_cons()) return std::nullopt;
      item = &at->head();
      at = &at->tail();
    }
    // An object's type obj(Class), as the declarations give it.
    if (a[1]->is_compound() && a[1]->functor() == "obj" && a[1]->arity() == 1)
      return obj_type(text_of(a[1]->arg(1)));
    if (!a[1]->is_atom()) return std::nullopt;
    return TypeDesc{a[1]->text(), "", a[2]->is_int() ? a[2]->as_int() : 0,
                    a[3]->is_int() ? a[3]->as_int() : 0, 1};
  };
  // A described name, a standard variable or an is_i/2 name.
  if (auto d = call_attri(run, name)) return from_desc(*d);
  // A variable may be described without its "&".
  const std::string text = text_of(name);
  const Term stripped = text.size() > 1 && text.front() == '&' ? Term::atom(text.substr(1)) : name;
  if (!(stripped == name)) {
    if (auto d = call_attri(run, stripped)) return from_desc(*d);
  }
  // Neither is described (call_attri/2 failed for both just above): the
  // knowledge base answers, as get_attri_type/5 would ask it.
  if (auto model = get_model_num(run)) {
    for (const Term* n : {&name, &stripped}) {
      if (n == &stripped && stripped == name) break;
      std::array<Term, 5> a{*model, *n, var(), var(), var()};
      if (!call_host(run, "i_attri_type", a) || !a[2].is_int()) continue;
      if (auto type = attri_type_code(a[2].as_int())) {
        return TypeDesc{std::string(type->name()), "", a[3].is_int() ? a[3].as_int() : 0,
                        a[4].is_int() ? a[4].as_int() : 0, 1};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Asked for every variable an expression or an assignment names.
OptType var_type(Run& run, const Term& name) { return kept_var_type(run, name, read_var_type); }

bool http_main_pgm(Run& run) {
  return is_main_pgm(run) && pgm_prop_is(run, "CALL_PROTOCOL", "HTTP");
}
bool remote_procedure(Run& run) { return remote_entry_needed(run); }
std::optional<std::string> subfile_element_ref(Run& run, const Term& name) {
  return subfile_element_var_ref(run, name);
}

std::optional<std::string> translate_var_token(Run& run, const Term& token) {
  // An is_i/2 chain that names itself again would never end.
  static thread_local int depth = 0;
  if (depth > 8) return std::nullopt;
  ++depth;
  auto x = exp_to_java(run, Term::list({token}), {});
  --depth;
  if (!x || x->pieces.size() != 1) return std::nullopt;
  return x->pieces.front();
}
std::optional<std::string> att_ref_name(Run& run, const Term& att, const Term& table,
                                        std::string_view separator) {
  // An entry without a table names a standard variable.
  if (table.is_nil() || (table.is_int() && table.as_int() == 0)) {
    auto desc = call_attri(run, att);
    if (!desc || !desc->is_cons()) return std::nullopt;
    return text_of(desc->head());
  }
  return sql_aname(run, table, att, separator);
}

// --- the parser -----------------------------------------------------------------

namespace {

// var_dim/2: it runs for every variable token.
bool has_dims(Run& run, const Term& v) { return var_dim(run, v).has_value(); }

// A dimensioned variable followed by its subscripts opens a subscript list
// that a ")" closes. Followed by nothing, or by what no operand starts with
// (")", ",", an operator), it stands for the whole array.
bool opens_subscripts(Run& run, TokSpan t, size_t at) {
  if (kind_of(t[at]) != kTokVariable || at + 1 >= t.size()) return false;
  switch (kind_of(t[at + 1])) {
    case kTokClose:
    case kTokComma:
    case kTokAddOp:
    case kTokMulOp:
    case kTokLogical:
    case kTokCompare:
      return false;
    default:
      return has_dims(run, t[at].arg(1));
  }
}

std::optional<JavaText> call_to_java(Run& run, const std::string& fn, TokSpan args,
                                     const ExprCtx& ctx);
// The same, with Args already split at their depth-0 commas (Split).
std::optional<JavaText> call_split(Run& run, const std::string& fn, TokSpan args,
                                   const Args& split, const ExprCtx& ctx);

// An assignment's target as its caller has just read it, where reading its
// reference again now would record nothing more: an expression that begins
// with it (nothing read before it) takes that reference and type, not asked
// again.
struct KnownOperand {
  const Term& name;
  const std::string& ref;
  const OptType& type;
};

class Parser {
 public:
  Parser(Run& run, TokSpan toks, const ExprCtx& ctx, const KnownOperand* first = nullptr)
      : run_(run), t_(toks), ctx_(ctx), first_(first) {}

  std::optional<JavaText> whole() {
    // One token is an operand alone: no operator's level needs to see it.
    std::optional<JavaText> e =
        t_.size() == 1 && !at(kTokNot) && !at(kTokAddOp) ? primary() : logical();
    if (pos_ != t_.size()) e.reset();
    return e;
  }

 private:
  bool at(int64_t kind) const { return pos_ < t_.size() && kind_of(t_[pos_]) == kind; }
  std::string text() const { return text_tok(t_[pos_]); }

  static JavaText truth(JavaText x) {
    if (is_numeric(x.type)) {
      std::vector<std::string> p{"("};
      p.insert(p.end(), x.pieces.begin(), x.pieces.end());
      p.insert(p.end(), {"!=", "0", ")"});
      return {p, type_desc("boolean", 1)};
    }
    return x;
  }

  // An operand of AND / OR: NOT prefixes a comparison-level operand.
  std::optional<JavaText> logical_operand() {
    if (at(kTokNot)) {
      const std::string op = java_operator(kTokNot, text());
      ++pos_;
      auto x = logical_operand();
      if (!x) return std::nullopt;
      JavaText y = truth(*x);
      std::vector<std::string> p{op + "("};
      p.insert(p.end(), y.pieces.begin(), y.pieces.end());
      p.push_back(")");
      return JavaText{p, type_desc("boolean", 1)};
    }
    return comparison();
  }

  // Each level gives back the one object it builds (no copy on the way up
  // through the levels an operand passes).
  std::optional<JavaText> logical() {
    std::optional<JavaText> left = logical_operand();
    while (left && at(kTokLogical)) {
      const std::string op = java_operator(kTokLogical, text());
      ++pos_;
      auto right = logical_operand();
      if (!right) {
        left.reset();
        break;
      }
      JavaText l = truth(std::move(*left)), r = truth(std::move(*right));
      l.pieces.push_back(op);
      l.pieces.insert(l.pieces.end(), std::make_move_iterator(r.pieces.begin()),
                      std::make_move_iterator(r.pieces.end()));
      l.type = type_desc("boolean", 1);
      left = std::move(l);
    }
    return left;
  }

  // A computed string operand goes to a temporary first.
  JavaText single(JavaText x) {
    if (!is_string(x.type) || x.pieces.size() <= 1) return x;
    auto tmp = typed::temp_var(run_, type_desc("char", x.type->length));
    if (!tmp) return x;
    Out(run_).pieces({*tmp, "=", join_pieces(x.pieces), ";"});
    return {{*tmp}, x.type};
  }

  std::optional<JavaText> comparison() {
    std::optional<JavaText> left = additive();
    while (left && at(kTokCompare)) {
      const std::string op = java_operator(kTokCompare, text());
      ++pos_;
      auto right = additive();
      if (!right) {
        left.reset();
        break;
      }
      JavaText l = single(std::move(*left)), r = single(std::move(*right));
      if (op == "like"sv && !is_string(l.type)) {
        // A number on the left of .LIKE. is compared as its text.
        const int64_t len = l.type ? l.type->length : 10, dec = l.type ? l.type->decimals : 0;
        auto s = call_with("str(", {l, jnum(len), jnum(dec)});
        if (s) l = *s;
      }
      const OptType type = merge_types(l.type, r.type);
      left = JavaText{java_compare_expr(type, l, op, r), type_desc("boolean", 1)};
    }
    return left;
  }

  std::optional<JavaText> binary(JavaText&& l, const std::string& op, const JavaText& r) {
    if (auto d = java_date_arith(run_, l, op, r)) return d;
    JavaText x = std::move(l);
    x.pieces.push_back(op);
    x.pieces.insert(x.pieces.end(), r.pieces.begin(), r.pieces.end());
    x.type = merge_types(x.type, r.type);
    return x;
  }

  std::optional<JavaText> additive() {
    std::optional<JavaText> left = multiplicative();
    while (left && at(kTokAddOp)) {
      const std::string op = text();
      ++pos_;
      auto right = multiplicative();
      if (!right) {
        left.reset();
        break;
      }
      left = binary(std::move(*left), op, *right);
    }
    return left;
  }

  std::optional<JavaText> multiplicative() {
    std::optional<JavaText> left = power();
    while (left && at(kTokMulOp) && !tok_text_is(t_[pos_], "^")) {
      const std::string op = text();
      ++pos_;
      auto right = power();
      if (!right) {
        left.reset();
        break;
      }
      left = binary(std::move(*left), op, *right);
    }
    return left;
  }

  std::optional<JavaText> power() {
    std::optional<JavaText> left = unary();
    if (left && at(kTokMulOp) && tok_text_is(t_[pos_], "^")) {
      ++pos_;
      auto right = power();
      if (!right) {
        left.reset();
      } else {
        left = binary(std::move(*left), "^", *right);
      }
    }
    return left;
  }

  // A sign where an operand is expected: "-" is joined to the operand, "+"
  // dropped; a date or a text takes no sign.
  std::optional<JavaText> unary() {
    if (!at(kTokAddOp)) return primary();
    const std::string sign = text();
    ++pos_;
    auto x = unary();
    if (!x || is_date(x->type) || is_string(x->type)) return std::nullopt;
    if (sign == "+"sv) return x;
    const std::string inner = join_pieces(x->pieces);
    return JavaText{{x->pieces.size() == 1 ? "-" + inner : "-(" + inner + ")"}, x->type};
  }

  // The tokens up to the ")" that closes the level just opened; pos_ ends
  // past that ")". Where Parts is given, the tokens are split there too at
  // their own level's commas, as split_args splits them: a call's
  // arguments are split in the same walk.
  std::optional<TokSpan> to_close(Args* parts = nullptr) {
    int depth = 1;
    const size_t first = pos_;
    size_t part = first;  // where the argument being read starts
    if (parts) parts->clear();
    while (pos_ < t_.size()) {
      const size_t at = pos_++;
      const Term& tok = t_[at];
      const int64_t k = kind_of(tok);
      if (k == kTokClose && --depth == 0) {
        // No tokens at all are no argument.
        if (parts && at > first) parts->push_back(t_.subspan(part, at - part));
        return t_.subspan(first, at - first);
      }
      if (parts && k == kTokComma && depth == 1) {
        parts->push_back(t_.subspan(part, at - part));
        part = at + 1;
      } else if (k == kTokOpen || (k == kTokFunction && tok_text_ends_open(tok)) ||
                 opens_subscripts(run_, t_, at)) {
        ++depth;
      }
    }
    return std::nullopt;
  }

  std::optional<JavaText> primary() {
    if (pos_ >= t_.size()) return std::nullopt;
    const Term& tok = t_[pos_];
    const int64_t k = kind_of(tok);
    if (k == kTokOpen) {
      ++pos_;
      auto inner = to_close();
      if (!inner) return std::nullopt;
      auto x = Parser(run_, *inner, ctx_).whole();
      if (!x) return std::nullopt;
      std::vector<std::string> p{"("};
      p.insert(p.end(), x->pieces.begin(), x->pieces.end());
      p.push_back(")");
      return JavaText{p, x->type};
    }
    if (k == kTokFunction) {
      ++pos_;
      const std::string name = text_tok(tok);
      TokSpan args;
      Args split;
      if (!name.empty() && name.back() == '(') {
        auto inner = to_close(&split);
        if (!inner) return std::nullopt;
        args = *inner;
      }
      return call_split(run_, name, args, split, ctx_);
    }
    if (opens_subscripts(run_, t_, pos_)) {
      ++pos_;
      auto inner = to_close();
      if (!inner) return std::nullopt;
      return array_element(tok, *inner);
    }
    if (k == kTokClose || k == kTokAddOp || k == kTokMulOp || k == kTokComma || k == kTokNot ||
        k == kTokLogical || k == kTokCompare)
      return std::nullopt;
    ++pos_;
    return token_to_java(tok);
  }

  std::optional<JavaText> array_element(const Term& tok, TokSpan subs) {
    auto ref = typed::var_target_ref(run_, tok.arg(1));
    const std::string name = ref ? *ref : strip_ampersand(text_tok(tok));
    std::string s = name;
    auto base = arr_base(run_, tok.arg(1));
    const std::string offset = base && *base == 0 ? "" : "-" + std::to_string(base ? *base : 1);
    std::vector<std::string> subscripts;
    for (TokSpan sub : split_args(run_, subs)) {
      auto x = Parser(run_, sub, ctx_).whole();
      if (!x) return std::nullopt;
      subscripts.push_back(conv_to_type(type_desc("int", 9), x->type, join_pieces(x->pieces)));
      s += "[" + subscripts.back() + offset + "]";
    }
    // The subscripts checked against the dimensions, where the options ask.
    if (!offset.empty()) {
      std::vector<std::string> dims;
      if (auto d = var_dim(run_, tok.arg(1))) {
        for (const Term& n : d->is_list() ? d->list_items() : std::vector<Term>{*d})
          dims.push_back(n.is_int() ? std::to_string(n.as_int()) : text_of(n));
      }
      array_index_check(run_, dims, name, subscripts);
    }
    return JavaText{{s}, var_type(run_, tok.arg(1))};
  }

  std::optional<JavaText> token_to_java(const Term& tok) {
    const int64_t k = kind_of(tok);
    if (k == kTokAttribute || k == kTokVariable) {
      if (first_ && &tok == t_.data() && tok.arg(1) == first_->name)
        return JavaText{{first_->ref}, first_->type};
      if (auto ref = typed::var_target_ref(run_, tok.arg(1)))
        return JavaText{{std::move(*ref)}, var_type(run_, tok.arg(1))};
      return JavaText{{text_tok(tok)}, std::nullopt};
    }
    if (k == kTokNested) {
      auto items = tok.arg(1).list_items();
      if (items.size() < 2) return std::nullopt;
      return gen_ctl_property(run_, items[0], items[1], "get");
    }
    if (k == kTokCtrlMethod) return ctl_method_expr(run_, tok.arg(1), ctx_);
    if (k == kTokConstant) return literal_to_java(run_, tok.arg(1));
    if (k == kTokLink) return JavaText{{java_quoted(text_tok(tok))}, type_desc("char", 128)};
    return JavaText{{text_tok(tok)}, std::nullopt};
  }

  std::optional<JavaText> call_with(const char* fn, const std::vector<JavaText>& args);

 public:
  // The arguments of a list, split at its depth-0 "," (an array element's
  // subscripts are one level deeper).
  static Args split_args(Run& run, TokSpan toks) {
    Args out;
    if (toks.empty()) return out;
    int depth = 0;
    size_t part = 0;
    for (size_t at = 0; at < toks.size(); ++at) {
      const Term& tok = toks[at];
      const int64_t k = kind_of(tok);
      if (k == kTokComma && depth == 0) {
        out.push_back(toks.subspan(part, at - part));
        part = at + 1;
        continue;
      }
      if (k == kTokOpen || (k == kTokFunction && tok_text_ends_open(tok)) ||
          opens_subscripts(run, toks, at))
        ++depth;
      if (k == kTokClose) --depth;
    }
    out.push_back(toks.subspan(part));
    return out;
  }

 private:
  Run& run_;
  TokSpan t_;
  const ExprCtx& ctx_;
  const KnownOperand* first_;
  size_t pos_ = 0;
};

// A function called with arguments already translated.
std::optional<JavaText> call_translated(Run& run, std::string_view fn,
                                        const std::vector<JavaText>& args);

std::optional<JavaText> Parser::call_with(const char* fn, const std::vector<JavaText>& args) {
  return call_translated(run_, fn, args);
}

std::optional<JavaText> translate_toks(Run& run, TokSpan toks, const ExprCtx& ctx,
                                       const KnownOperand* first = nullptr) {
  return Parser(run, toks, ctx, first).whole();
}

std::vector<Toks> split(Run& run, const Term& args) {
  const Toks toks = args.list_items();
  std::vector<Toks> out;
  for (TokSpan a : Parser::split_args(run, toks)) out.emplace_back(a.begin(), a.end());
  return out;
}

}  // namespace

std::vector<std::vector<Term>> split_arguments(Run& run, const Term& tokens) {
  return split(run, tokens);
}

namespace {

// Argument rules: an argument converted to its parameter's type.
std::string convert_arg(Run& run, const FnParm& parm, const JavaText& arg) {
  const OptType& pt = parm.type;
  const OptType& at = arg.type;
  std::string text = join_pieces(arg.pieces);
  if (is_fixed_string(pt) && is_numeric(at)) {
    auto s = call_translated(run, "str(", {arg, jnum(at->length), jnum(at->decimals)});
    if (s) return join_pieces(s->pieces);
  }
  if (pt && pt->type == "vchar"sv && is_fixed_string(at)) {
    if (auto tmp = typed::temp_var(run, type_desc("vchar", at->length))) {
      Out(run).pieces({*tmp, "=", text, ";"});
      return *tmp;
    }
  }
  if (is_string(pt) && is_string(at) && arg.pieces.size() > 1) {
    if (auto tmp = typed::temp_var(run, type_desc("char", at->length))) {
      Out(run).pieces({*tmp, "=", text, ";"});
      return *tmp;
    }
  }
  if (pt && at && pt->type == "dtime"sv && at->type == "date"sv) {
    if (auto tmp = typed::temp_var(run, *pt)) {
      Out(run).pieces({*tmp, "=", text, ";"});
      return *tmp;
    }
  }
  if (pt && at && pt->type == "date"sv && at->type == "dtime"sv)
    return "QNutil.resetTime(" + text + ")";
  // A number is cast to its parameter's Java type whenever the two differ,
  // widening too: the runtime's overloads are chosen by it. A by-reference
  // argument is the variable the method writes, never a cast.
  if (is_numeric(pt) && is_numeric(at) && !parm.by_ref) {
    const auto jp = typed::java_var_type(*pt), ja = typed::java_var_type(*at);
    if (jp && ja && *jp == *ja) return text;
    if (auto cast = typed::cast_expr(*pt, text)) return *cast;
  }
  return conv_to_type(pt, at, text);
}

std::string written_call(std::string_view java, const std::vector<std::string>& args) {
  std::string s = std::string(java) + "( ";
  for (size_t k = 0; k < args.size(); ++k) s += (k ? ", " : "") + args[k];
  return s + ")";
}

std::optional<JavaText> default_arg(Run& run, std::string_view fn, int position,
                                    const OptType& first) {
  return function_default_arg(run, fn, position, first);
}

// The call of a table function on its arguments: missing ones take their
// defaults, each is converted to its parameter's type; the table's
// parameters decide how many are written.
std::optional<JavaText> table_call(Run& run, std::string_view fn,
                                   const std::vector<std::optional<JavaText>>& args) {
  const OptType first = !args.empty() && args[0] ? args[0]->type : OptType{};
  auto row = java_function(run, fn, first);
  if (!row) return std::nullopt;
  if (row->xml) typed::declare_var(run, "xml", obj_type("XMLFunctions"), "s");
  std::vector<std::string> written;
  for (size_t p = 0; p < std::max(row->parms.size(), args.size()); ++p) {
    const bool given = p < args.size() && args[p];
    if (p >= row->parms.size()) {
      if (given) written.push_back(join_pieces(args[p]->pieces));
      continue;
    }
    const FnParm& parm = row->parms[p];
    std::optional<JavaText> default_value;
    if (!given) default_value = default_arg(run, row->key, int(p + 1), first);
    const JavaText* value = given ? &*args[p] : default_value ? &*default_value : nullptr;
    if (!value) {
      written.push_back(empty_value(parm.type));
      continue;
    }
    written.push_back(convert_arg(run, parm, *value));
  }
  OptType result = row->result;
  static constexpr std::string_view char_result[] = {"trim(",  "ltrim(",   "rtrim(", "upper(",
                                                     "lower(", "packstr(", "substr("};
  for (std::string_view k : char_result) {
    if (fn == k && first && is_string(first)) result = type_desc("char", first->length);
  }
  return JavaText{{written_call(row->java, written)}, result};
}

std::optional<JavaText> call_translated(Run& run, std::string_view fn,
                                        const std::vector<JavaText>& args) {
  std::vector<std::optional<JavaText>> a(args.begin(), args.end());
  return table_call(run, fn, a);
}

std::optional<JavaText> wrap(std::string_view open, const JavaText& x, std::string_view close,
                             OptType type) {
  return JavaText{{std::string(open) + join_pieces(x.pieces) + std::string(close)}, type};
}

}  // namespace

std::optional<JavaText> exp_to_java(Run& run, const Term& tokens, const ExprCtx& ctx) {
  return translate_toks(run, tokens.list_items(), ctx);
}

// --- function calls -------------------------------------------------------------

namespace {

using Rule = std::function<std::optional<JavaText>(Run&, const std::string&,
                                                   const Args&, const ExprCtx&)>;

std::optional<JavaText> arg(Run& run, const Args& a, size_t k, const ExprCtx& ctx) {
  if (k >= a.size() || a[k].empty()) return std::nullopt;
  return translate_toks(run, a[k], ctx);
}

std::optional<JavaText> special_function(Run& run, const std::string& fn,
                                         const Args& a, const ExprCtx& ctx) {
  if (fn == "ask("sv && a.size() == 2) return JavaText{{""}, std::nullopt};
  if (fn == "qnmsg("sv && !a.empty() && a[0].size() == 1) {
    std::string id = text_tok(a[0][0]);
    if (id.size() >= 2 && (id.front() == '\'' || id.front() == '"'))
      id = id.substr(1, id.size() - 2);
    std::string s = "localUtil.getMessages().getMessage(" + java_quoted(id);
    if (a.size() > 1) {
      std::string list;
      for (size_t k = 1; k < a.size(); ++k) {
        auto x = arg(run, a, k, ctx);
        if (!x) continue;
        list += (list.empty() ? "" : ",") + join_pieces(x->pieces);
      }
      s += ", new Object[] {" + list + "}";
    }
    return JavaText{{s + ")"}, type_desc("char", 80)};
  }
  if (fn == "cursor("sv && a.size() == 1 && a[0].size() == 1) {
    if (auto aux = auxname(run, a[0][0].arg(1))) {
      return JavaText{{"QNCursor(" + java_quoted(*aux) + ")"}, type_desc("boolean", 1)};
    }
  }
  if (fn == "link("sv && !a.empty() && (web_object(run) || pgm_kind(run) == "mbr")) {
    auto target = arg(run, a, 0, ctx);
    if (!target) return std::nullopt;
    std::string s =
        "formatLink(" +
        conv_to_type(type_desc("char", 254), target->type, join_pieces(target->pieces)) + ") ";
    for (size_t k = 1; k < a.size(); ++k) {
      auto x = arg(run, a, k, ctx);
      if (!x) return std::nullopt;
      const std::string v = join_pieces(x->pieces);
      const std::string t = x->type ? x->type->type : "";
      const std::string enc = t == "bits"sv        ? v
                              : is_string(x->type) ? "QNutil.rtrim(" + v + ")"
                              : t == "date"sv      ? "formatDateParm(" + v + ")"
                              : t == "dtime"sv     ? "formatDateTimeParm(" + v + ")"
                                                   : "\"\" +" + v;
      s += (k == 1 ? "+ \"?\" + " : " + \",\" + ") + std::string("java.net.URLEncoder.encode(") +
           enc + ")";
    }
    return JavaText{{s}, type_desc("char", 2048)};
  }
  return std::nullopt;
}

// The functions whose rule after the function table's translates every
// argument they are given: len( null( null1( loadbitmap( qnvlen( qnvdata(
// qnnullterm( of one argument, iif( of three.
bool translated_later(std::string_view fn, size_t args) {
  static const std::unordered_set<std::string_view> one = {
      "len(", "null(", "null1(", "loadbitmap(", "qnvlen(", "qnvdata(", "qnnullterm("};
  return args <= 1 ? one.contains(fn) : args == 3 && fn == "iif("sv;
}

const std::vector<Rule>& fn_rules() {
  static const std::vector<Rule> rules = {
      // 1. link( of an object whose pages are static: the address of its
      // page's file, the page written first when it is missing.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "link("sv || a.empty() || !web_object(run)) return std::nullopt;
        std::vector<Term> args;
        for (TokSpan x : a) args.push_back(Term::list(std::vector<Term>(x.begin(), x.end())));
        auto toks = static_link_tokens(run, args);
        if (!toks) return std::nullopt;
        return translate_toks(run, toks->list_items(), ctx);
      },
      // 2. First chance.
      special_function,
      // 3. toformattedstring( of an attribute or variable: its value
      // through its edit picture.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "toformattedstring("sv || a.size() != 1 || a[0].size() != 1) return std::nullopt;
        const Term& t = a[0][0];
        if (!t.is_compound() || t.arity() < 2 ||
            !(t.arg(2) == num(kTokAttribute) || t.arg(2) == num(kTokVariable))) {
          return std::nullopt;
        }
        auto type = get_attri_type(run, get_model_num(run).value_or(num(0)), t.arg(1));
        if (!type) return std::nullopt;
        const Term triple = Term::list({type->type, type->length, type->decimals});
        return translate_toks(run, formatted_string_exp(run, t, triple).list_items(), ctx);
      },
      // 4. Functions without arguments.
      [](Run& run, const std::string& fn, const Args&,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn == "true"sv || fn == "false"sv) return JavaText{{fn}, type_desc("boolean", 1, 0, 1)};
        if (fn == "trn"sv || fn == "confirm"sv) {
          return JavaText{{"true /* " + fn + " function */"}, type_desc("boolean", 1, 0, 1)};
        }
        // Mode = "INS" and the like, built once.
        static const auto test = [](const char* mode) {
          return Toks{fact("t", {atom("Mode"), num(kTokVariable)}),
                      fact("t", {atom("="), num(kTokCompare)}),
                      fact("t", {str(std::string("\"") + mode + "\""), num(kTokConstant)})};
        };
        static const Toks ins = test("INS"), upd = test("UPD"), dlt = test("DLT");
        const Toks* mode = fn == "insert"sv   ? &ins
                           : fn == "update"sv ? &upd
                           : fn == "delete"sv ? &dlt
                                              : nullptr;
        if (!mode) return std::nullopt;
        auto x = translate_toks(run, *mode, ctx);
        if (x) x->type = type_desc("boolean", 1, 0, 1);
        return x;
      },
      // 5. mod(
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "mod("sv || a.size() != 2) return std::nullopt;
        auto x = arg(run, a, 0, ctx), y = arg(run, a, 1, ctx);
        if (!x || !y) return std::nullopt;
        return JavaText{{"((" + join_pieces(x->pieces) + ") % (" + join_pieces(y->pieces) + "))"},
                        type_desc("int", 15)};
      },
      // 6. ex( of a select formula's number: a formula without arguments
      // calls its routine, which computes the aggregate (or the other
      // attribute of the row that holds a maximum or minimum) and returns
      // it; one with arguments reads the auxiliary its routine leaves the
      // aggregate in.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx&) -> std::optional<JavaText> {
        if (fn != "ex("sv || a.size() != 1 || a[0].size() != 1) return std::nullopt;
        const Term& n = a[0][0].is_compound() ? a[0][0].arg(1) : a[0][0];
        const Term number = n.is_int() ? n : all_digits(text_of(n)) ? num(std::stoll(text_of(n))) : n;
        auto f = run.facts().first(fact("function_i", {var(), number, atom("yes"), atom("select"),
                                                       var(), var(), var(), var(), var()}));
        if (!f) return std::nullopt;
        const auto [counted, name] = count_aux_name(f->arg(5), f->arg(8), f->arg(7));
        if (f->arg(6).is_nil() && number.is_int()) {
          const auto info = f->arg(9).list_items();
          const bool other = (f->arg(5) == "max(" || f->arg(5) == "min(") && info.size() > 3 &&
                             !info[3].is_nil() && !(info[3] == counted);
          const Term returned = other ? info[3] : counted;
          OptType type =
              returned == "Qncount" ? OptType(type_desc("int", 9)) : var_type(run, returned);
          return JavaText{
              {platform::lower_1252(aux_unique_name(run, number.as_int(), name)) + "( )"}, type};
        }
        std::string aux;
        if (auto known = run.facts().first(fact("p_auxname", {counted, var()}))) {
          aux = text_of(known->arg(2));
        } else if (auto made = gen_aux_name(run, counted, num(0), kAuxResult)) {
          aux = *made;
        } else {
          return std::nullopt;
        }
        OptType type = counted == "Qncount" ? OptType(type_desc("int", 9)) : var_type(run, counted);
        return JavaText{{aux}, type};
      },
      // 7. link( in a web panel or an HTTP main program.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "link("sv || !web_object(run)) return std::nullopt;
        std::string s = "Qn_link(";
        for (size_t k = 0; k < a.size(); ++k) {
          auto x = arg(run, a, k, ctx);
          if (!x) return std::nullopt;
          std::string v = join_pieces(x->pieces);
          if (k == 0 && !is_string(x->type)) v = java_quoted(v);
          s += (k ? ", " : "") + v;
        }
        return JavaText{{s + ")"}, type_desc("char", 2048)};
      },
      // 8. old( seudo( previous( of an attribute: the auxiliary that keeps
      // the earlier value, declared with the attribute's type; ByRef( of a
      // variable is its bare reference.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (a.size() != 1 || a[0].size() != 1) return std::nullopt;
        if (fn == "ByRef("sv) return arg(run, a, 0, ctx);
        int64_t type = 0;
        if (fn == "old("sv) type = kAuxOld;
        if (fn == "seudo("sv) type = kAuxPseudo;
        if (fn == "previous("sv) type = kAuxPrevious;
        if (!type) return std::nullopt;
        const Term att = a[0][0].is_compound() ? a[0][0].arg(1) : a[0][0];
        const OptType att_type = var_type(run, att);
        if (!att_type) return std::nullopt;
        auto aux = gen_aux_name(run, att, ctx.ctx1, type);
        if (!aux || !declare_var_as(run, atom(*aux), att, type_term(att_type), "s", Term::nil()))
          return std::nullopt;
        return JavaText{{*aux}, att_type};
      },
      // 9. Transaction functions.
      [](Run&, const std::string& fn, const Args&, const ExprCtx&) -> std::optional<JavaText> {
        auto f = fixed_value_function(fn);
        if (!f) return std::nullopt;
        return JavaText{{f->java}, f->result};
      },
      // 10. The function table. A function it does not know whose
      // arguments a later rule translates is left to that rule: translated
      // here as well, they would be written twice (a temporary made for
      // them would be dead).
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (translated_later(fn, a.size()) && !java_function(run, fn, std::nullopt))
          return std::nullopt;
        std::vector<std::optional<JavaText>> args;
        args.reserve(a.size());
        for (size_t k = 0; k < a.size(); ++k) {
          if (a[k].empty()) {
            args.push_back(std::nullopt);
            continue;
          }
          auto x = translate_toks(run, a[k], ctx);
          if (!x) return std::nullopt;
          args.push_back(std::move(x));
        }
        return table_call(run, fn, args);
      },
      // 11. len(
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "len("sv) return std::nullopt;
        auto x = arg(run, a, 0, ctx);
        if (!x) return std::nullopt;
        return JavaText{{join_pieces(x->pieces) + ".length( )"}, len_function().result};
      },
      // 12. null( null1(
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "null("sv && fn != "null1("sv) return std::nullopt;
        auto x = arg(run, a, 0, ctx);
        if (!x) return std::nullopt;
        JavaText v = *x;
        if (is_string(v.type)) {
          if (auto t = call_translated(run, "rtrim(", {v})) v = JavaText{t->pieces, x->type};
        }
        JavaText e{{empty_value(x->type)}, x->type};
        return wrap("(", JavaText{java_compare_expr(x->type, v, "==", e), {}}, ")",
                    type_desc("boolean", 1));
      },
      // 13. loadbitmap( NEW( nullvalue( cursor(
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn == "loadbitmap("sv) return arg(run, a, 0, ctx);
        if (fn == "NEW("sv && !a.empty() && !a[0].empty()) {
          const std::string cls = text_tok(a[0][0]);
          std::string s = "new " + cls + "(";
          for (size_t k = 1; k < a.size(); ++k) {
            auto x = arg(run, a, k, ctx);
            if (!x) return std::nullopt;
            s += (k > 1 ? "," : "") + join_pieces(x->pieces);
          }
          return JavaText{{s + ")"}, obj_type(cls)};
        }
        if (fn == "nullvalue("sv && a.size() == 1 && a[0].size() == 1) {
          OptType t = var_type(run, a[0][0].arg(1));
          return JavaText{{empty_value(t)}, t};
        }
        if (fn == "cursor("sv) {
          return JavaText{{"false /* cursor function */"}, type_desc("boolean", 1)};
        }
        return std::nullopt;
      },
      // 14. udp( call( are program calls of subsystem 7: the call is
      // written first with one more argument, a temporary that takes the
      // program's return parameter (the parameter after the arguments
      // given, else int(9) signed), and the expression is that temporary.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if ((fn != "udp("sv && fn != "call("sv) || a.empty() || a[0].size() != 1)
          return std::nullopt;
        const Term& target = a[0][0];
        if (!target.is_compound() || target.arity() < 2 || !target.arg(2).is_int()) {
          return std::nullopt;
        }
        TypeDesc result = type_desc("int", 9, 0, 1);
        if (target.arg(2).as_int() == kTokConstant) {
          const std::string upper = platform::upper_1252(call_program_name(text_of(target.arg(1))));
          for (const Term& f : run.facts().clauses("pgm_parm_i", 4)) {
            if (platform::upper_1252(text_of(f.arg(1))) != upper || !f.arg(2).is_int() ||
                f.arg(2).as_int() != static_cast<int64_t>(a.size())) {
              continue;
            }
            const auto d = f.arg(4).list_items();
            if (d.size() >= 3 && d[1].is_int() && d[2].is_int()) {
              result = type_desc(text_of(d[0]), d[1].as_int(), d[2].as_int());
            }
          }
        }
        auto tmp = typed::temp_var(run, result);
        if (!tmp) return std::nullopt;
        std::vector<Term> args;
        for (size_t k = 1; k < a.size(); ++k) {
          args.insert(args.end(), a[k].begin(), a[k].end());
          args.push_back(fact("t", {atom(","), num(kTokComma)}));
        }
        args.push_back(fact("t", {atom(*tmp), num(kTokVariable)}));
        if (!gen_pgm_call(run, "udp", target.arg(1), target.arg(2).as_int(), Term::list(args), ctx)) {
          return std::nullopt;
        }
        return JavaText{{*tmp}, result};
      },
      // 15. iif(
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "iif("sv || a.size() != 3) return std::nullopt;
        auto c = arg(run, a, 0, ctx), x = arg(run, a, 1, ctx), y = arg(run, a, 2, ctx);
        if (!c || !x || !y) return std::nullopt;
        return JavaText{{"(" + join_pieces(c->pieces) + " ? " + join_pieces(x->pieces) + " : " +
                         join_pieces(y->pieces) + ")"},
                        merge_types(x->type, y->type)};
      },
      // 16. usercls(
      [](Run&, const std::string& fn, const Args&, const ExprCtx&) -> std::optional<JavaText> {
        if (fn != "usercls("sv) return std::nullopt;
        return JavaText{{"\"\""}, type_desc("char", 1)};
      },
      // 17. qnvlen( qnvdata( qnnullterm(
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx& ctx) -> std::optional<JavaText> {
        if (fn != "qnvlen("sv && fn != "qnvdata("sv && fn != "qnnullterm("sv) return std::nullopt;
        auto x = arg(run, a, 0, ctx);
        if (x && fn == "qnvlen("sv) x->type = type_desc("int", 15);
        return x;
      },
      // 18. eof( noteof( of a table: its end-of-data and row-found tests.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx&) -> std::optional<JavaText> {
        if ((fn != "eof("sv && fn != "noteof("sv) || a.size() != 1 || a[0].size() != 1)
          return std::nullopt;
        const Term table = a[0][0].arity() >= 1 ? a[0][0].arg(1) : a[0][0];
        const std::string cond = fn == "eof("sv ? eof_cond(run, table, Term::nil())
                                                : found_cond(run, table, Term::nil());
        return JavaText{{cond}, type_desc("boolean", 1)};
      },
      // 19. t_a( table, attribute: the attribute's column reference.
      [](Run& run, const std::string& fn, const Args& a,
         const ExprCtx&) -> std::optional<JavaText> {
        if (fn != "t_a("sv || a.size() != 2 || a[0].size() != 1 || a[1].size() != 1)
          return std::nullopt;
        auto ref = att_ref_name(run, a[1][0].arg(1), a[0][0].arg(1), "->");
        if (!ref) return std::nullopt;
        return JavaText{{*ref}, var_type(run, a[1][0].arg(1))};
      },
  };
  return rules;
}

// The two tables (rules 9 and 10) may know any function; each other rule
// knows the functions it names, listed here so that a call of any other
// function asks the tables alone.
constexpr size_t kFixedValues = 8, kFunctionTable = 9;
bool named_by_a_rule(std::string_view fn) {
  static const std::unordered_set<std::string_view> names = {
      "link(",       "ask(",        "qnmsg(",    "cursor(",    "toformattedstring(",
      "true",        "false",       "trn",       "confirm",    "insert",
      "update",      "delete",      "mod(",      "ex(",        "ByRef(",
      "old(",        "seudo(",      "previous(", "len(",       "null(",
      "null1(",      "loadbitmap(", "NEW(",      "nullvalue(", "udp(",
      "call(",       "iif(",        "usercls(",  "qnvlen(",    "qnvdata(",
      "qnnullterm(", "eof(",        "noteof(",   "t_a("};
  return names.contains(fn);
}

std::optional<JavaText> call_to_java(Run& run, const std::string& fn, TokSpan args,
                                     const ExprCtx& ctx) {
  return call_split(run, fn, args, Parser::split_args(run, args), ctx);
}

std::optional<JavaText> call_split(Run& run, const std::string& fn, TokSpan args,
                                   const Args& a, const ExprCtx& ctx) {
  std::optional<JavaText> out;
  // A function that names an external program is a program call (rule 14)
  // and nothing else.
  const bool external =
      fn.size() > 1 && fn.back() == '(' && get_external_program(run, fn.substr(0, fn.size() - 1));
  const auto& rules = fn_rules();
  const bool named = external || named_by_a_rule(fn);
  for (size_t k = external ? 13 : 0; k < (external ? 14 : rules.size()); ++k) {
    if (!named && k != kFixedValues && k != kFunctionTable) continue;
    if ((out = rules[k](run, fn, a, ctx))) return out;
  }
  // No rule knows it: the call as written.
  std::string s = fn;
  for (const Term& t : args) s += " " + text_tok(t);
  if (!fn.empty() && fn.back() == '(') s += " )";
  return JavaText{{s}, std::nullopt};
}

}  // namespace

std::optional<JavaText> fn_token_to_java(Run& run, std::string_view name, const Term& args,
                                         const ExprCtx& ctx) {
  return call_to_java(run, std::string(name), args.list_items(), ctx);
}

// --- conditions and blocks --------------------------------------------------------

std::vector<std::string> cond_to_java(Run& run, const Term& tokens, const ExprCtx& ctx) {
  if (tokens.is_nil()) return {"true"};
  reset_exp_state(run);
  const Toks toks = tokens.list_items();
  if (auto x = translate_toks(run, toks, ctx)) {
    if (is_numeric(x->type)) return {"(", join_pieces(x->pieces), "!=", "0", ")"};
    return std::move(x->pieces);
  }
  emit_flush_comment_block(run, {{"Generation error:"},
                                 {"================"},
                                 {"Fail to edit expression."},
                                 {tokens_listed(toks)}});
  return {"false"};
}

bool emit_cond_block(Run& run, const Term& tokens, std::string_view keyword, const ExprCtx& ctx) {
  std::vector<Piece> line{Piece(keyword), Piece("(")};
  for (const std::string& p : cond_to_java(run, tokens, ctx)) line.emplace_back(p);
  line.emplace_back(")");
  Out out(run);
  out.pieces(line).open("{");
  return out.ok();
}

bool emit_if(Run& run, const Term& tokens, const ExprCtx& ctx) {
  return emit_cond_block(run, tokens, "if", ctx);
}
bool emit_while(Run& run, const Term& tokens, const ExprCtx& ctx) {
  return emit_cond_block(run, tokens, "while", ctx);
}
bool emit_else(Run& run) { return Out(run).close("}").pieces({"else"}).open("{").ok(); }
bool emit_close_brace(Run& run) { return Out(run).close("}").ok(); }
bool emit_close_blocks(Run& run, const Term& what) {
  int64_t n = what.is_int() ? what.as_int() : int64_t(what.list_items().size());
  if (what.is_int() && n < 1) n = 1;
  Out out(run);
  for (int64_t k = 0; k < n; ++k) out.close("}");
  return out.ok();
}
bool do_case_begin(Run& run) {
  run.facts().asserta(fact("into_do_case_i", {}));
  return true;
}
bool do_case_case(Run& run, const Term& tokens, const ExprCtx& ctx) {
  if (run.facts().retract(fact("into_do_case_i", {}))) return emit_if(run, tokens, ctx);
  return emit_close_brace(run) && emit_cond_block(run, tokens, "else if", ctx);
}
bool do_case_otherwise(Run& run) { return emit_else(run); }
bool do_case_end(Run& run) { return emit_close_brace(run); }
bool emit_continue(Run& run) { return Out(run).pieces({"continue;"}).ok(); }
bool emit_return(Run& run, std::string_view value) {
  return dbg_trace_call(run, num(1), {str("Returning to caller")}) &&
         Out(run).pieces({"return", value, ";"}).ok();
}

// --- assignments ----------------------------------------------------------------------

namespace {

// The value of tokens that need no parsing, as the translator writes it:
// one constant, or nullvalue( of one variable or attribute (most variables'
// start value). The translator reads nullvalue('s argument first, as it
// reads the arguments of any function the table does not know, and that
// reading may declare the variable: it is read here too. Nullopt for any
// other tokens, and where a program named nullvalue makes it a call. Where
// the variable is the target, Own is the target's type, as var_type/2 gave
// it just before: it is not asked again.
std::optional<JavaText> plain_value(Run& run, const Term& tokens, const Term& target,
                                    const OptType* own) {
  const Term* items[3];
  size_t n = 0;
  for (const Term* t = &tokens; t->is_cons(); t = &t->tail()) {
    if (n == 3) return std::nullopt;
    items[n++] = &t->head();
  }
  if (n == 1 && kind_of(*items[0]) == kTokConstant) return literal_to_java(run, items[0]->arg(1));
  if (n != 3 || kind_of(*items[0]) != kTokFunction || kind_of(*items[2]) != kTokClose) {
    return std::nullopt;
  }
  const int64_t k = kind_of(*items[1]);
  if ((k != kTokAttribute && k != kTokVariable) || !(items[0]->arg(1) == "nullvalue(") ||
      get_external_program(run, "nullvalue")) {
    return std::nullopt;
  }
  const Term& name = items[1]->arg(1);
  typed::var_target_ref(run, name);
  const OptType type = own && name == target ? *own : var_type(run, name);
  return JavaText{{empty_value(type)}, type};
}

bool assign_text(Run& run, const OptType& target_type, const Term& target, const std::string& ref,
                 const JavaText& x, int64_t target_kind);

// gen_assign_value/7, with the target's own type where it is known; Settled
// where Ref was just read and reading it again would record nothing more.
bool assign_value(Run& run, const OptType& target_type, const Term& tokens, const Term& target,
                  const std::string& ref, const ExprCtx& ctx, int64_t target_kind,
                  const OptType* own, bool settled = false) {
  if (tokens.is_nil()) {
    return gen_control_set(run, target_type, target, ref,
                           JavaText{{empty_value(target_type)}, target_type}, target_kind);
  }
  auto x = plain_value(run, tokens, target, own);
  if (!x) {
    const std::optional<KnownOperand> first =
        settled && own ? std::optional<KnownOperand>({target, ref, *own}) : std::nullopt;
    x = translate_toks(run, tokens.list_items(), ctx, first ? &*first : nullptr);
  }
  if (!x) {
    emit_flush_comment_block(run, {{"Generation error:"},
                                   {"================"},
                                   {"Fail to assign value to: " + ref},
                                   {"Internal variable type: " + type_text(target_type)}});
    return true;
  }
  return assign_text(run, target_type, target, ref, *x, target_kind);
}

// Whether gen_control_set/6 writes the line "Ref = Value ;" and nothing
// else: a plain target (no control property) that is no value holder (its
// setter), no date taking a date-time's date, and named as no form control's
// variable (declared first), where no control shows it: outside work panels
// and transactions, or while the program starts or loads (a bits target
// there may be a bitmap's).
bool plain_assignment(Run& run, const OptType& target_type, const Term& target,
                      const OptType& value_type, int64_t target_kind) {
  static const engine::PredKey kLoad{engine::Atom("in_event_load"), 0},
      kInit{engine::Atom("initializing_i"), 0};
  if (target_kind == kTokNested || names_ctl_var(target)) return false;
  if (target_type &&
      (target_type->type == "obj"sv ||
       (target_type->type == "date"sv && value_type && value_type->type == "dtime"sv)))
    return false;
  // Asked first: most variables are started so, and the program's kind is
  // not needed then.
  if ((!target_type || target_type->type != "bits"sv) &&
      (run.facts().count(kInit) > 0 || run.facts().count(kLoad) > 0))
    return true;
  const std::string kind = pgm_kind(run);
  return kind != "scr"sv && kind != "trn"sv;
}

// The assignment of a translated value.
bool assign_text(Run& run, const OptType& target_type, const Term& target, const std::string& ref,
                 const JavaText& x, int64_t target_kind) {
  // A variable assigned to itself writes nothing.
  if (x.pieces.size() == 1 ? x.pieces.front() == ref : joins_to(x.pieces, ref)) return true;
  if (plain_assignment(run, target_type, target, x.type, target_kind)) {
    if (!Out(run).pieces({ref, "=", assigned_value_text(target_type, x), ";"}).ok()) return false;
  } else if (!gen_control_set(run, target_type, target, ref, x, target_kind)) {
    return false;
  }
  gen_nullvalue_assign(run, target, ref);
  return true;
}

}  // namespace

bool gen_assign_value(Run& run, const OptType& target_type, const Term& tokens, const Term& target,
                      const std::string& ref, const ExprCtx& ctx, int64_t target_kind) {
  return assign_value(run, target_type, tokens, target, ref, ctx, target_kind, nullptr);
}

namespace {

// assign_var_ref/5; Settled where Ref was just read and reading it again
// would record nothing more.
bool assign_read_ref(Run& run, const Term& target, const std::string& ref, const Term& tokens,
                     const ExprCtx& ctx, bool settled) {
  reset_exp_state(run);
  const OptType own = var_type(run, target);
  OptType t = own;
  if (t) t->flag = 1;
  return assign_value(run, t, tokens, target, ref, ctx, kTokVariable, &own, settled);
}

}  // namespace

bool assign_var_ref(Run& run, const Term& target, const std::string& ref, const Term& tokens,
                    const ExprCtx& ctx) {
  return assign_read_ref(run, target, ref, tokens, ctx, false);
}

namespace {

// The constant of a value that is one constant's token t(Constant, K), K the
// constant kind; null for any other value.
const Term* one_constant(const Term& value) {
  if (!value.is_cons() || !value.tail().is_nil()) return nullptr;
  const Term& t = value.head();
  if (!t.is_compound() || t.arity() != 2 || !t.arg(2).is_int() ||
      t.arg(2).as_int() != kTokConstant)
    return nullptr;
  return &t.arg(1);
}

// assign_var/2 of one constant to Name (Ref its reference), the steps of
// assign_var_ref/5 in their order without a token list.
bool assign_constant(Run& run, const Term& name, const std::string& ref, const Term& constant) {
  reset_exp_state(run);
  const OptType own = var_type(run, name);
  OptType t = own;
  if (t) t->flag = 1;
  return assign_text(run, t, name, ref, literal_to_java(run, constant), kTokVariable);
}

}  // namespace

bool assign_var(Run& run, const Term& name, const Term& value) {
  bool settled = false;
  auto ref = typed::var_target_ref(run, name, &settled);
  if (!ref) return false;
  if (!value.is_list()) return assign_constant(run, name, *ref, value);
  if (const Term* c = one_constant(value)) return assign_constant(run, name, *ref, *c);
  return assign_read_ref(run, name, *ref, value, {}, settled);
}

Term nullvalue_tokens(const Term& att) {
  static const engine::Atom t("t");
  static const Term fn = atom("nullvalue("), close = atom(")"), fn_kind = num(kTokFunction),
                    var_kind = num(kTokVariable), close_kind = num(kTokClose);
  return Term::list({Term::compound(t, {fn, fn_kind}), Term::compound(t, {att, var_kind}),
                     Term::compound(t, {close, close_kind})});
}

bool assign_empty_value(Run& run, const Term& name, const Term& att) {
  // The steps of assign_var/2 with these tokens, in their order, as
  // plain_value/4 reads them.
  bool settled = false;
  auto ref = typed::var_target_ref(run, name, &settled);
  if (!ref) return false;
  reset_exp_state(run);
  const OptType own = var_type(run, name);
  OptType t = own;
  if (t) t->flag = 1;
  // A program named nullvalue makes it a call.
  if (get_external_program(run, "nullvalue")) {
    return assign_value(run, t, nullvalue_tokens(att), name, *ref, {}, kTokVariable, &own);
  }
  // The attribute's reference is read as the translator reads nullvalue('s
  // argument: not again where it is the name's own and reading it again
  // would record nothing.
  if (att == name && settled) {
    return assign_text(run, t, name, *ref, JavaText{{empty_value(own)}, own}, kTokVariable);
  }
  typed::var_target_ref(run, att);
  const OptType type = att == name ? own : var_type(run, att);
  return assign_text(run, t, name, *ref, JavaText{{empty_value(type)}, type}, kTokVariable);
}

namespace {

// The alternatives from First on, nested: "if" of a condition, its
// assignment, and the rest in the else-branch, one "}" each.
bool assign_chain(Run& run, const Term& target, const std::vector<Term>& alts, size_t first,
                  const ExprCtx& ctx) {
  const auto alt = alts[first].list_items();
  const Term value = alt.empty() ? Term::nil() : alt[0];
  const Term cond = alt.size() > 1 ? alt[1] : Term::nil();
  if (cond.is_nil()) return assign_var(run, target, value);
  bool ok = emit_if(run, cond, ctx) && assign_var(run, target, value);
  if (first + 1 < alts.size()) {
    ok = ok && emit_else(run) && assign_chain(run, target, alts, first + 1, ctx);
  }
  return ok && emit_close_brace(run);
}

}  // namespace

bool gen_assign_stmt(Run& run, const Term& att, const Term&, const Term& ctx,
                     const Term& formula, const Term& c5, const Term& level, const Term&,
                     const Term&) {
  const std::vector<Term> alts = formula.list_items();
  if (alts.empty()) return true;
  // The holder of a held entry [Attribute, h, Auxiliary]; the auxiliary may
  // come as [t(Name, Type)].
  Term target = att;
  if (auto held = att_hold_entry(run, att, level, {})) {
    const auto e = held->list_items();
    Term aux = e.size() > 2 ? e[2] : Term::nil();
    if (aux.is_cons()) aux = aux.head();
    if (aux.is_compound() && aux.functor() == "t") aux = aux.arg(1);
    // The holder is declared as the attribute's variable, as a read of it
    // would declare it: a result only assigned is declared too.
    if (aux.is_atom() || aux.is_string()) {
      record_var_decl(run, att, aux, "s");
      target = aux;
    }
  }
  return assign_chain(run, target, alts, 0, {ctx, c5});
}

bool assign_unless_mode(Run& run, const Term& v, const Term& value) {
  if (strip_ampersand(text_of(v)) == "Mode") return true;
  return assign_var(run, v, value);
}

// --- null values and plus-minus texts ------------------------------------------------

bool gen_nullvalue_assign(Run&, const Term&, std::string_view) { return false; }
std::string null_indicator_name(Run&, const Term&) { return ""; }

std::string split_plus_minus(Run& run, std::string_view text, const ExprCtx& ctx) {
  // A term as Java: a variable or an attribute translated alone, anything
  // else through the event names.
  const auto term = [&](const std::string& t) -> std::string {
    if (t.empty()) return t;
    std::optional<Term> tok;
    if (t.front() == '&') {
      tok = fact("t", {atom(t), num(kTokVariable)});
    } else if (run.facts().exists(fact("attri_i", {atom(t), var()}))) {
      tok = fact("t", {atom(t), num(kTokAttribute)});
    } else {
      const std::string up = platform::upper_1252(t);
      for (const Term& a : run.facts().clauses("attri_i", 2)) {
        if (platform::upper_1252(text_of(a.arg(1))) == up) {
          tok = fact("t", {a.arg(1), num(kTokAttribute)});
          break;
        }
      }
    }
    if (!tok) return raise_event_ref(run, t);
    const Toks one{*tok};
    auto x = translate_toks(run, one, ctx);
    return x ? join_pieces(x->pieces) : t;
  };
  std::string out, cur;
  for (char c : text) {
    if (c == '+' || c == '-') {
      out += term(cur) + c;
      cur.clear();
    } else {
      cur += c;
    }
  }
  return out + term(cur);
}

}  // namespace qn::logic
