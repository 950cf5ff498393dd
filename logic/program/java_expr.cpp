#include "logic/program/java_expr.h"

#include <string_view>

#include "engine/clause_io.h"

namespace qn::logic {

using engine::Term;

// The type names compared as views of known length: asked for nearly every
// operand the translator meets.
using namespace std::string_view_literals;

bool is_fixed_string(const OptType& t) {
  if (!t) return false;
  const std::string_view n = t->type;
  return n == "char"sv || n == "svchar"sv || n == "bits"sv;
}
bool is_string(const OptType& t) { return is_fixed_string(t) || (t && t->type == "vchar"sv); }
bool is_date(const OptType& t) {
  if (!t) return false;
  const std::string_view n = t->type;
  return n == "date"sv || n == "dtime"sv;
}
bool is_numeric(const OptType& t) {
  if (!t) return false;
  const std::string_view n = t->type;
  return n == "int"sv || n == "pac"sv || n == "zon"sv || n == "bin"sv;
}

OptType merge_types(const OptType& a, const OptType& b) {
  if (!a) return b;
  if (!b) return a;
  TypeDesc m = *a;
  if (b->length > m.length) m.length = b->length;
  // A number with decimals makes the result a decimal number, whichever
  // side it stands on, as Java promotes it.
  if (is_numeric(a) && is_numeric(b) && b->decimals > m.decimals) m.decimals = b->decimals;
  return m;
}

Term type_term(const OptType& t) {
  if (!t) return Term::nil();
  Term type =
      t->type == "obj"sv ? Term::compound("obj", {Term::atom(t->cls)}) : Term::atom(t->type);
  return Term::list(
      {type, Term::integer(t->length), Term::integer(t->decimals), Term::integer(t->flag)});
}

OptType type_from_term(const Term& t) {
  if (!t.is_list() || t.is_nil()) return std::nullopt;
  std::vector<Term> a = t.list_items();
  if (a.empty()) return std::nullopt;
  TypeDesc d;
  if (a[0].is_compound() && a[0].functor() == "obj" && a[0].arity() == 1) {
    d.type = "obj";
    d.cls = engine::write(a[0].arg(1));
  } else if (a[0].is_atom()) {
    d.type = a[0].text();
  } else {
    return std::nullopt;
  }
  auto num = [&](size_t i) { return i < a.size() && a[i].is_int() ? a[i].as_int() : 0; };
  d.length = num(1);
  d.decimals = num(2);
  d.flag = num(3);
  return d;
}

std::string type_text(const OptType& t) { return engine::write(type_term(t)); }

std::string join_pieces(const std::vector<std::string>& pieces) {
  // Most texts are one piece; the others are sized once.
  if (pieces.size() == 1) return pieces.front();
  size_t size = 0;
  for (const std::string& p : pieces) size += p.size() + 1;
  std::string out;
  out.reserve(size);
  for (const std::string& p : pieces) {
    if (!out.empty() && !p.empty() && p.front() == out.back() &&
        (p.front() == '+' || p.front() == '-')) {
      out += ' ';
    }
    out += p;
  }
  return out;
}

bool joins_to(const std::vector<std::string>& pieces, std::string_view text) {
  if (pieces.size() == 1) return pieces.front() == text;
  // Text is matched piece by piece, where join_pieces would put a blank too.
  size_t at = 0;
  for (const std::string& p : pieces) {
    if (at > 0 && !p.empty() && p.front() == text[at - 1] &&
        (p.front() == '+' || p.front() == '-')) {
      if (at == text.size() || text[at] != ' ') return false;
      ++at;
    }
    if (text.substr(at, p.size()) != p) return false;
    at += p.size();
  }
  return at == text.size();
}

}  // namespace qn::logic
