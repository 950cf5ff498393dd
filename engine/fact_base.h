// The fact base: an ordered clause list per name/arity, with the assert,
// retract and query operations the rules use. Queries hand out snapshots,
// so a loop may assert and retract while it walks. Clauses are indexed on
// their first argument (its value when atomic, its name and arity when
// compound), so a query whose first argument is bound reads only the
// clauses that can match. A predicate whose clauses share a first argument
// by the dozen (a name per program) is indexed on its first two arguments
// as well, from the first query that gives both; a predicate of more than
// a few clauses asked again and again with its first argument open but its
// second given (a kind asked of every name) is indexed on its second
// argument. One run uses a fact base from one thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/term.h"

namespace qn::engine {

struct PredKey {
  Atom name;
  uint32_t arity = 0;
  friend bool operator==(const PredKey&, const PredKey&) = default;
};

namespace detail {

// What FactBase::stamp and FactBase::count read of a predicate, where they
// are asked.
struct PredStamp {
  uint64_t stamp = 0;
  size_t live = 0;  // clauses
};

// A predicate met lately: its name and arity as one word, and its record
// (none for a predicate asked for that has never had clauses).
struct RecentPred {
  // No predicate has this id: its name would be the last atom there can be.
  static constexpr uint64_t kNoId = ~uint64_t{0};
  uint64_t id = kNoId;
  PredStamp* pred = nullptr;
};
inline constexpr int kRecentPredBits = 9;
inline uint64_t pred_id(Atom name, uint32_t arity) {
  return (uint64_t{name.id()} << 32) | arity;
}
inline size_t recent_pred_slot(uint64_t id) {
  return static_cast<size_t>((id * 0x9e3779b97f4a7c15ull) >> (64 - kRecentPredBits));
}

}  // namespace detail

class FactBase {
 public:
  FactBase();
  ~FactBase();
  FactBase(const FactBase&) = delete;
  FactBase& operator=(const FactBase&) = delete;

  // Called on every access; the engine uses it for its interrupt check.
  void set_access_hook(std::function<void()> hook);
  // The same, called only while `attention` is set: an access then costs
  // one load while nothing asks for the check.
  void set_access_hook(std::function<void()> hook, const std::atomic<bool>* attention);

  void asserta(const Term& clause);
  void assertz(const Term& clause);
  // The same taking the clause over: a clause built for the call is kept
  // as it is, with no count of its nodes raised and dropped again.
  void asserta(Term&& clause);
  void assertz(Term&& clause);
  // assert/2: position 0 is first; a position past the end appends.
  void assert_at(const Term& clause, size_t position);
  // assert/1 is assertz.
  void assert_(const Term& clause) { assertz(clause); }

  // retract/1: removes the first clause that unifies with pattern; gives
  // the clause removed.
  std::optional<Term> retract(const Term& pattern);
  // Removes every clause that unifies with pattern; gives how many.
  size_t retract_all(const Term& pattern);
  // abolish/1: drops every clause of name/arity.
  // The overloads naming a predicate by its name are inline, so that a name
  // written in the program is interned where it is written.
  void abolish(std::string_view name, uint32_t arity) { abolish(PredKey{Atom(name), arity}); }
  void abolish(PredKey key);
  void clear();

  // Clauses of name/arity in order (a snapshot).
  std::vector<Term> clauses(std::string_view name, uint32_t arity) const {
    return clauses(PredKey{Atom(name), arity});
  }
  std::vector<Term> clauses(PredKey key) const;
  size_t count(std::string_view name, uint32_t arity) const {
    return count(PredKey{Atom(name), arity});
  }
  // Inlined: rules count the same few predicates again and again, and a
  // predicate met lately costs a probe of the fact base's table of them.
  size_t count(PredKey key) const {
    const std::atomic<bool>* attention = *attention_;
    if (attention && !attention->load(std::memory_order_relaxed)) [[likely]] {
      const uint64_t id = detail::pred_id(key.name, key.arity);
      const detail::RecentPred& r = recent_[detail::recent_pred_slot(id)];
      if (r.id == id) [[likely]]
        return r.pred ? r.pred->live : 0;
    }
    return count_apart(key);
  }
  // How many clauses of name/arity satisfy fn.
  size_t count_if(std::string_view name, uint32_t arity,
                  const std::function<bool(const Term&)>& fn) const;
  // Clauses that unify with pattern, in order (findall/3 over a fact).
  std::vector<Term> findall(const Term& pattern) const;
  // The first clause that unifies with pattern, binding its variables.
  std::optional<Term> first(const Term& pattern) const;
  bool exists(const Term& pattern) const { return first(pattern).has_value(); }
  // The same as first() of a pattern naming the predicate `key` with
  // `first_arg` as its first argument and a fresh variable for each other
  // one, but with no pattern built: the look-up most rules make.
  std::optional<Term> first_with(PredKey key, const Term& first_arg) const;
  // The same with every argument a fresh variable: the first clause of key.
  std::optional<Term> first_of(PredKey key) const;
  // Walks a snapshot of the clauses that unify with pattern; the callback
  // answers false to stop.
  void for_each(const Term& pattern, const std::function<bool(const Term&)>& fn) const;

  // The predicates that have (or had) clauses, in the order first seen.
  std::vector<PredKey> predicates() const;

  // A number that changes whenever the clauses of name/arity change (assert,
  // retract, abolish, clear); 0 for a predicate that has never had clauses.
  // A rule that keeps an index of a predicate rebuilds it when this moves.
  uint64_t stamp(std::string_view name, uint32_t arity) const {
    return stamp(PredKey{Atom(name), arity});
  }
  // Inlined: the memos of the rules ask it of the same few predicates again
  // and again, and a predicate met lately costs a probe of the fact base's
  // table of them.
  uint64_t stamp(PredKey key) const {
    const uint64_t id = detail::pred_id(key.name, key.arity);
    const detail::RecentPred& r = recent_[detail::recent_pred_slot(id)];
    if (r.id == id) [[likely]]
      return r.pred ? r.pred->stamp : 0;
    return stamp_apart(key);
  }

  // A number that moves whenever the stamp of any predicate does, and on
  // clear(): while it stands, every predicate stands as it was. No two fact
  // bases give the same number, nor one base the same number twice.
  uint64_t changes() const { return *clock_; }

  // A value worked out from the clauses of name/arity (an index, a sorted
  // view, a yes or no), kept until those clauses change: `build` gets the
  // clauses on the first call after a change, and every later call naming
  // the same tag shares its result. So a look-up that many rules repeat in
  // a loop reads the whole predicate once per change, not once per call.
  // The value stays valid while the caller holds it, whatever changes.
  template <typename T, typename Build>
  std::shared_ptr<const T> derived(std::string_view name, uint32_t arity, std::string_view tag,
                                   Build&& build) const {
    return derived<T>(PredKey{Atom(name), arity}, Atom(tag), std::forward<Build>(build));
  }
  // The same for a predicate and tag named once by the caller (a static
  // key): a call that finds its value unchanged then interns no name and
  // costs a look-up in a small table of the slots met last.
  template <typename T, typename Build>
  std::shared_ptr<const T> derived(PredKey key, Atom tag, Build&& build) const {
    uint64_t now = 0;
    DerivedSlot& slot = derived_slot(key, tag, now);
    if (!slot.value || slot.stamp != now) {
      slot.value = std::make_shared<const T>(build(clauses(key)));
      slot.stamp = now;
    }
    return std::static_pointer_cast<const T>(slot.value);
  }

  // The clauses of name/arity whose argument Pos (from 1) equals Key, in
  // order, through an index of that argument kept as derived() keeps its
  // values. A key or an argument with variables is matched by unifying, as
  // findall/3 would.
  std::vector<Term> clauses_by_arg(std::string_view name, uint32_t arity, size_t pos,
                                   const Term& key) const;

 private:
  struct DerivedSlot {
    uint64_t stamp = 0;
    std::shared_ptr<const void> value;
  };
  // The slot of a predicate and tag (made when missing; it never moves
  // until clear()), with the predicate's stamp in `now`.
  DerivedSlot& derived_slot(PredKey key, Atom tag, uint64_t& now) const;

  // stamp() of a predicate not met lately.
  uint64_t stamp_apart(PredKey key) const;
  // count() with the access hook due, or of a predicate not met lately.
  size_t count_apart(PredKey key) const;

  struct Impl;
  Impl* impl_;
  const detail::RecentPred* recent_;  // the table of impl_'s predicates met lately
  const std::atomic<bool>* const* attention_;  // impl_'s (see set_access_hook)
  const uint64_t* clock_;                      // impl_'s (see changes())
};

}  // namespace qn::engine
