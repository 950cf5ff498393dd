/*
 * List helpers over engine terms in the manner of Prolog list predicates. Each walks a list's
 * items and builds a new list instead of binding variables. Membership tests match the probe
 * against each element with engine::matches, while remove_duplicates and add_end_i_conds-style
 * checks compare with ==. Where the Prolog form would give several answers (on, append splits),
 * every answer is returned in list order.
 */
#include "logic/core/lists.h"

#include <algorithm>

#include "logic/core/rule_terms.h"

namespace qn::logic {

using engine::Term;

namespace {

// The elements read in place; `list` must outlive the walk.
Term::ListView items(const Term& list) { return list.items(); }

// True when x matches some element of list.
bool member(const Term& x, const Term& list) {
  for (const Term& e : list.items())
    if (engine::matches(x, e)) return true;
  return false;
}

}  // namespace

// Every matching element in list order, so a probe matching two elements returns both.
std::vector<Term> on(const Term& x, const Term& list) {
  std::vector<Term> out;
  for (const Term& e : items(list)) {
    if (engine::matches(x, e)) out.push_back(e);
  }
  return out;
}

// Only the first match; nullopt when nothing matches.
std::optional<Term> on_test(const Term& x, const Term& list) {
  for (const Term& e : items(list)) {
    if (engine::matches(x, e)) return e;
  }
  return std::nullopt;
}

// Positions count from n0: with n0 = 1 and matches at the first and third elements, the result is
// {1, 3}.
std::vector<int64_t> on_position(const Term& x, const Term& list, int64_t n0) {
  std::vector<int64_t> out;
  int64_t n = n0;
  for (const Term& e : items(list)) {
    if (engine::matches(x, e)) out.push_back(n);
    ++n;
  }
  return out;
}

bool on_or_empty(const Term& x, const Term& list) {
  if (list.is_nil() && (x.is_nil() || x.is_var())) return true;  // X is or becomes []
  return on_test(x, list).has_value();
}

// b becomes the tail of the new list, so it is not walked.
Term append(const Term& a, const Term& b) { return Term::list(a.list_items(), b); }

// Every split into prefix and suffix, from ([], list) to (whole list, []): [a,b] gives three
// pairs. The loop stops at the first tail that is not a cons.
std::vector<std::pair<Term, Term>> append_split(const Term& list) {
  std::vector<std::pair<Term, Term>> out;
  const std::vector<Term> v = list.list_items();
  const Term* back = &list;
  for (size_t i = 0;; ++i) {
    out.emplace_back(Term::list(std::span<const Term>(v.data(), i)), *back);
    if (!back->is_cons()) break;
    back = &back->arg(2);
  }
  return out;
}

Term append_lists(const Term& lists) {
  std::vector<Term> all;
  for (const Term& l : items(lists)) {
    for (const Term& e : items(l)) all.push_back(e);
  }
  return Term::list(all);
}

// Reversed items placed in front of acc: [1,2] with acc [3] gives [2,1,3].
Term reverse_acc(const Term& list, const Term& acc) {
  std::vector<Term> v = list.list_items();
  std::reverse(v.begin(), v.end());
  return Term::list(v, acc);
}

// [a,b,c] with separator s gives [a,s,b,s,c]; an empty or one-item list comes back with no
// separator.
Term insert_separator(const Term& list, const Term& sep) {
  std::vector<Term> out;
  for (const Term& e : items(list)) {
    if (!out.empty()) out.push_back(sep);
    out.push_back(e);
  }
  return Term::list(out);
}

// Elements of a that match nothing in b, followed by b as the tail; repeats within a are kept.
Term union_(const Term& a, const Term& b) {
  std::vector<Term> out;
  for (const Term& e : items(a)) {
    if (!member(e, b)) out.push_back(e);
  }
  return Term::list(out, b);
}

// The same filter as union_, without b appended.
Term subtract(const Term& a, const Term& b) {
  std::vector<Term> out;
  for (const Term& e : items(a)) {
    if (!member(e, b)) out.push_back(e);
  }
  return Term::list(out);
}

// Keeps each first occurrence; equality here is ==, not matching.
Term remove_duplicates(const Term& list) {
  std::vector<Term> out;
  for (const Term& e : items(list)) {
    if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
  }
  return Term::list(out);
}

bool subset(const Term& a, const Term& b) {
  for (const Term& e : items(a)) {
    if (!member(e, b)) return false;
  }
  return true;
}

// Sizes must also agree, so [a,a,b] and [a,b] are not the same set.
bool same_set(const Term& a, const Term& b) {
  return items(a).size() == items(b).size() && subset(a, b) && subset(b, a);
}

// Removes only the first matching element; with no match the list is returned as given.
Term delete_one(const Term& x, const Term& list) {
  std::vector<Term> v = list.list_items();
  for (size_t i = 0; i < v.size(); ++i) {
    if (engine::matches(x, v[i])) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      return Term::list(v);
    }
  }
  return list;
}

// n = 0 gives ([], list); a negative n or a list shorter than n gives nullopt.
std::optional<std::pair<Term, Term>> split_at(const Term& list, int64_t n) {
  if (n < 0) return std::nullopt;
  std::vector<Term> front;
  const Term* rest = &list;
  for (int64_t i = 0; i < n; ++i) {
    if (!rest->is_cons()) return std::nullopt;
    front.push_back(rest->head());
    rest = &rest->arg(2);
  }
  return std::make_pair(Term::list(front), *rest);
}

// An empty list gives [] for both parts.
std::pair<Term, Term> split_last(const Term& list) {
  std::vector<Term> v = list.list_items();
  if (v.empty()) return {Term::nil(), Term::nil()};
  Term last = v.back();
  v.pop_back();
  return {Term::list(v), last};
}

// The items before the first match and the tail after it; the matched element itself is in neither
// part.
std::optional<std::pair<Term, Term>> split_on(const Term& list, const Term& x) {
  std::vector<Term> before;
  for (const Term* t = &list; t->is_cons(); t = &t->arg(2)) {
    if (engine::matches(x, t->head())) return std::make_pair(Term::list(before), t->arg(2));
    before.push_back(t->head());
  }
  return std::nullopt;
}

// Counts from 1; n of 0 or below, or past the end, gives nullopt.
std::optional<Term> nth_member(const Term& list, int64_t n) {
  int64_t i = 1;
  for (const Term* t = &list; t->is_cons(); t = &t->arg(2), ++i) {
    if (i == n) return t->head();
  }
  return std::nullopt;
}

// Elements with fewer than two items are skipped, and items past the second are ignored.
std::pair<Term, Term> unzip_pairs(const Term& list) {
  std::vector<Term> a, b;
  for (const Term& e : items(list)) {
    const Term::ListView v = items(e);
    if (v.size() < 2) continue;
    a.push_back(v[0]);
    b.push_back(v[1]);
  }
  return {Term::list(a), Term::list(b)};
}

std::tuple<Term, Term, Term> unzip_triples(const Term& list) {
  std::vector<Term> a, b, c;
  for (const Term& e : items(list)) {
    const Term::ListView v = items(e);
    if (v.size() < 3) continue;
    a.push_back(v[0]);
    b.push_back(v[1]);
    c.push_back(v[2]);
  }
  return {Term::list(a), Term::list(b), Term::list(c)};
}

// Compares as numbers; on a tie b is returned.
Term max_of(const Term& a, const Term& b) { return a.as_number() > b.as_number() ? a : b; }

// Only non-empty atoms or strings qualify; the result is built with str() for either kind.
std::optional<Term> drop_first_char(const Term& text) {
  if ((!text.is_atom() && !text.is_string()) || text.text().empty()) return std::nullopt;
  return str(std::string_view(text.text()).substr(1));
}

namespace {

// Only an integer or real below zero is negated; zero, positives and non-numbers give nullopt.
std::optional<Term> negate_if_negative(const Term& n) {
  if (n.is_int() && n.as_int() < 0) return Term::integer(-n.as_int());
  if (n.is_real() && n.as_real() < 0) return Term::real(-n.as_real());
  return std::nullopt;
}

}  // namespace

std::optional<Term> neg_to_abs(const Term& n) { return negate_if_negative(n); }

// -5 gives 5 with the strings "(" and ")"; any other term comes back as is with two empty atoms.
ParenNumber paren_negative(const Term& n) {
  if (auto a = negate_if_negative(n)) return {*a, str("("), str(")")};
  return {n, atom(""), atom("")};
}

// Negatives become positive and other elements stay; no parentheses are added here.
Term paren_negatives(const Term& list) {
  std::vector<Term> out;
  for (const Term& e : items(list)) out.push_back(negate_if_negative(e).value_or(e));
  return Term::list(out);
}

}  // namespace qn::logic
