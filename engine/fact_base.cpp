#include "engine/fact_base.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <charconv>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

namespace qn::engine {

namespace {

// Clauses are kept in order of a sequence number: asserta takes one below
// the first, assertz one above the last, assert/2 one between its
// neighbours (renumbering the predicate when there is no room left).
constexpr int64_t kGap = int64_t{1} << 20;

struct Entry {
  int64_t seq = 0;
  Term clause;
  bool alive = true;
  bool has_vars = false;
};

// Gives the clause's variables ids of their own, so that they cannot meet
// the pattern's.
Term rename_apart(const Term& t, std::vector<std::pair<uint32_t, Term>>& map) {
  if (t.is_var()) {
    for (auto& [id, v] : map) {
      if (id == t.var_id()) return v;
    }
    map.emplace_back(t.var_id(), Term::fresh_var());
    return map.back().second;
  }
  if (!t.is_compound()) return t;
  std::vector<Term> args;
  args.reserve(t.arity());
  for (const Term& a : t.args()) args.push_back(rename_apart(a, map));
  return Term::compound(t.functor(), std::move(args));
}

// Whether a pattern unifies with a clause without variables. The pattern's
// variables can only take parts of the clause, so they are noted by address
// (no term is copied), and a variable met again must meet an equal part:
// between terms without variables, unifying is being equal.
class GroundMatch {
 public:
  bool operator()(const Term& pattern, const Term& clause) {
    const Term* p = &pattern;
    const Term* c = &clause;
    for (;;) {
      if (p->is_var()) return bind(p->var_id(), *c);
      if (!p->has_vars()) return same(*p, *c);
      // p is a compound holding a variable
      if (!c->is_compound() || p->arity() != c->arity() || !(p->functor() == c->functor()))
        return false;
      const Term* pa = p->args().data();
      const Term* ca = c->args().data();
      const size_t n = p->arity();
      // Most arguments of a pattern are a variable or a constant: those are
      // settled here, without a call.
      for (size_t i = 0; i + 1 < n; ++i) {
        const Term& x = pa[i];
        if (x.is_var()) {
          if (!bind(x.var_id(), ca[i])) return false;
        } else if (!x.has_vars()) {
          if (!same(x, ca[i])) return false;
        } else if (!(*this)(x, ca[i])) {
          return false;
        }
      }
      p = &pa[n - 1];
      c = &ca[n - 1];
    }
  }

  // Forgets the variables met, for a match against another clause.
  void reset() {
    n_ = 0;
    more_.clear();
  }

 private:
  // Equality of terms without variables; atoms and integers without a call.
  static bool same(const Term& a, const Term& b) {
    if (a.kind() != b.kind()) return false;
    if (a.is_atom()) return a.as_atom() == b.as_atom();
    if (a.is_int()) return a.as_int() == b.as_int();
    return a == b;
  }

  // A variable met and the part of the clause it took. Left uninitialised
  // until used: a match is tried for every candidate clause.
  struct Bound {
    uint32_t var;
    const Term* value;
  };

  [[gnu::always_inline]] bool bind(uint32_t var, const Term& value) {
    for (size_t i = 0; i < n_; ++i) {
      if (at(i).var == var) return *at(i).value == value;
    }
    if (n_ < kInline) {
      inline_[n_] = {var, &value};
    } else {
      more_.push_back({var, &value});
    }
    ++n_;
    return true;
  }
  Bound& at(size_t i) { return i < kInline ? inline_[i] : more_[i - kInline]; }

  static constexpr size_t kInline = 8;
  Bound inline_[kInline];
  std::vector<Bound> more_;
  size_t n_ = 0;
};

// The clauses of one first-argument value, in order. Most buckets hold one
// clause, kept in place; a bucket that grows moves to a vector with room
// kept at the front, so that asserta and assertz are both cheap.
class Bucket {
 public:
  using iterator = Entry**;
  bool empty() const { return size() == 0; }
  size_t size() const { return v_.empty() ? (one_ ? 1 : 0) : v_.size() - head_; }
  Entry* front() const { return *const_cast<Bucket*>(this)->begin(); }
  Entry* back() const { return v_.empty() ? one_ : v_.back(); }
  iterator begin() { return v_.empty() ? &one_ : v_.data() + head_; }
  iterator end() { return v_.empty() ? &one_ + (one_ ? 1 : 0) : v_.data() + v_.size(); }
  void push_back(Entry* e) {
    if (v_.empty()) {
      if (!one_) {
        one_ = e;
        return;
      }
      spill();
    }
    v_.push_back(e);
  }
  void push_front(Entry* e) {
    if (v_.empty()) {
      if (!one_) {
        one_ = e;
        return;
      }
      spill();
    }
    if (head_ == 0) {
      size_t n = size();
      size_t room = n < 4 ? 4 : n;
      std::vector<Entry*> grown(room + n);
      std::copy(v_.begin(), v_.end(), grown.begin() + static_cast<std::ptrdiff_t>(room));
      v_ = std::move(grown);
      head_ = room;
    }
    v_[--head_] = e;
  }
  void pop_front() {
    if (v_.empty()) {
      one_ = nullptr;
      return;
    }
    if (++head_ == v_.size()) unspill();
  }
  void insert(iterator pos, Entry* e) {
    if (v_.empty()) {
      if (pos == &one_) return push_front(e);
      return push_back(e);
    }
    v_.insert(v_.begin() + (pos - v_.data()), e);
  }
  void erase(iterator pos) {
    if (v_.empty()) {
      one_ = nullptr;
      return;
    }
    v_.erase(v_.begin() + (pos - v_.data()));
    if (head_ == v_.size()) unspill();
  }

 private:
  // One clause in place becomes the vector's first.
  void spill() {
    v_.push_back(one_);
    one_ = nullptr;
    head_ = 0;
  }
  void unspill() {
    v_.clear();
    v_.shrink_to_fit();
    head_ = 0;
  }

  Entry* one_ = nullptr;   // the clause while the vector is empty
  std::vector<Entry*> v_;  // [head_, size) hold the clauses
  size_t head_ = 0;
};

// The first-argument index: each key (the argument itself when it is
// atomic, its name and arity when it is compound) with the bucket of its
// clauses. Open addressing with linear probing; each slot keeps its key's
// hash, so a probe seldom reads a key's term.
class Index {
 public:
  // The bucket of a first argument; nullptr when there is none. Inlined:
  // the look-ups of a fact by its first argument go through it.
  [[gnu::always_inline]] Bucket* find(const Term& first) {
    if (count_ == 0) return nullptr;
    const size_t h = hash_of(first);
    for (size_t i = home(h);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.hash == h && same_key(s, first)) return &s.bucket;
    }
  }
  // The bucket of a first argument, made when missing. Valid until the
  // next get or erase.
  Bucket& get(const Term& first) {
    if ((count_ + 1) * 4 > slots_.size() * 3) grow();
    const size_t h = hash_of(first);
    size_t i = home(h);
    for (;; i = (i + 1) & mask()) {
      Slot& s = slots_[i];
      if (!s.used) break;
      if (s.hash == h && same_key(s, first)) return s.bucket;
    }
    Slot& s = slots_[i];
    s.used = true;
    s.hash = h;
    s.arity = first.is_compound() ? static_cast<uint32_t>(first.arity()) : 0;
    s.key = first.is_compound() ? Term::atom(first.functor()) : first;
    ++count_;
    return s.bucket;
  }
  // Drops the (empty) bucket of a first argument.
  void erase(const Term& first) {
    if (count_ == 0) return;
    const size_t h = hash_of(first);
    size_t i = home(h);
    for (;; i = (i + 1) & mask()) {
      Slot& s = slots_[i];
      if (!s.used) return;
      if (s.hash == h && same_key(s, first)) break;
    }
    // Backward shift: a later slot of the run moves into the hole unless
    // its home lies between the hole and itself.
    for (size_t j = i;;) {
      j = (j + 1) & mask();
      if (!slots_[j].used) break;
      const size_t k = home(slots_[j].hash);
      const bool stays = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (stays) continue;
      slots_[i] = std::move(slots_[j]);
      i = j;
    }
    slots_[i] = Slot();
    --count_;
  }
  // Empties the index. The slots stay allocated: a predicate dropped at
  // each object is filled again to about the same size at the next, and
  // growing its table anew each time cost more than the clauses' reading.
  void clear() {
    if (count_ == 0) return;
    for (Slot& s : slots_) {
      if (s.used) s = Slot();
    }
    count_ = 0;
  }
  // Moves every key that holds a node (a text: a compound's key is its
  // name) out to `out` and empties the index.
  void take_keys(std::vector<Term>& out) {
    if (count_ == 0) return;
    for (Slot& s : slots_) {
      if (!s.used) continue;
      if (s.key.is_string()) out.push_back(std::move(s.key));
      s = Slot();
    }
    count_ = 0;
  }

 private:
  struct Slot {
    size_t hash = 0;
    Term key;
    uint32_t arity = 0;
    bool used = false;
    Bucket bucket;
  };

  // Atoms and integers, the common first arguments, are hashed and
  // compared here without a call; the hashes need only agree within the
  // index.
  [[gnu::always_inline]] static size_t hash_of(const Term& first) {
    if (first.is_atom()) return first.as_atom().id() * 0x9e3779b97f4a7c15ull;
    if (first.is_int()) return static_cast<uint64_t>(first.as_int()) * 0xff51afd7ed558ccdull + 1;
    return hash_of_other(first);
  }
  [[gnu::noinline]] static size_t hash_of_other(const Term& first) {
    switch (first.kind()) {
      case Term::Kind::Compound:
        return (first.functor().id() * 0x9e3779b97f4a7c15ull) ^
               (first.arity() * 0xc4ceb9fe1a85ec53ull);
      case Term::Kind::String:
        return text_hash(first.text());
      default:
        return first.hash();
    }
  }
  // A string's bytes read eight at a time, mixed by multiplying: quicker
  // than the general hash of a term, which goes through the library's. The
  // last few are read as one word too: the last eight bytes of a long text,
  // two words of four of a text of 4 to 7 bytes, three bytes of a shorter.
  static size_t text_hash(const std::string& text) {
    const char* p = text.data();
    const size_t size = text.size();
    size_t n = size;
    uint64_t h = n * 0x9e3779b97f4a7c15ull + 0x51;
    auto mix = [&h](uint64_t w) {
      h = (h ^ w) * 0xff51afd7ed558ccdull;
      h ^= h >> 32;
    };
    for (; n >= 8; n -= 8, p += 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      mix(w);
    }
    if (n == 0) return static_cast<size_t>(h);
    if (size >= 8) {
      uint64_t w;
      std::memcpy(&w, text.data() + size - 8, 8);
      mix(w);
    } else if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + n - 4, 4);
      mix((uint64_t{a} << 32) | b);
    } else {
      const auto c = [p](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
      mix((c(0) << 16) | (c(n / 2) << 8) | c(n - 1));
    }
    return static_cast<size_t>(h);
  }
  [[gnu::always_inline]] static bool same_key(const Slot& s, const Term& first) {
    if (first.is_compound()) return s.arity == first.arity() && s.key.as_atom() == first.functor();
    if (s.arity != 0 || s.key.kind() != first.kind()) return false;
    if (first.is_atom()) return s.key.as_atom() == first.as_atom();
    if (first.is_int()) return s.key.as_int() == first.as_int();
    return same_other_key(s, first);
  }
  // Strings and reals, kept out of the probe so that it saves no registers.
  [[gnu::noinline]] static bool same_other_key(const Slot& s, const Term& first) {
    return s.key == first;
  }
  // The slots' count less one; read on every probe, so kept rather than
  // worked out from the vector's size (a division by the slot's size).
  size_t mask() const { return mask_; }
  size_t home(size_t h) const {
    return static_cast<size_t>((h * 0x9e3779b97f4a7c15ull) >> shift_) & mask_;
  }
  void grow() {
    const size_t n = slots_.empty() ? 8 : slots_.size() * 2;
    std::vector<Slot> old = std::move(slots_);
    slots_.clear();
    slots_.resize(n);
    mask_ = n - 1;
    shift_ = 64 - static_cast<int>(std::countr_zero(n));
    for (Slot& s : old) {
      if (!s.used) continue;
      size_t i = home(s.hash);
      while (slots_[i].used) i = (i + 1) & mask();
      slots_[i] = std::move(s);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
  int shift_ = 64;
};

// The entries of one predicate, made in chunks and reused once removed.
// Dropping every clause keeps the chunks for the clauses asserted next.
class EntryPool {
 public:
  Entry* get() {
    if (!free_.empty()) {
      Entry* e = free_.back();
      free_.pop_back();
      return e;
    }
    if (left_ == 0) {
      if (used_chunks_ == chunks_.size()) {
        const size_t n =
            chunks_.empty() ? 4 : std::min<size_t>(size_t{256}, chunks_.back().size * 2);
        chunks_.push_back({std::make_unique<Entry[]>(n), n});
      }
      const Chunk& c = chunks_[used_chunks_++];
      next_ = c.entries.get();
      left_ = c.size;
    }
    --left_;
    return next_++;
  }
  void put(Entry* e) {
    e->clause = Term();
    free_.push_back(e);
  }
  // Frees the clauses of every entry handed out, all at once (see
  // Term::release_each), leaving each '[]'. The entries stay where they are.
  void release_clauses() {
    for (size_t i = 0; i < used_chunks_; ++i) {
      Entry* first = chunks_[i].entries.get();
      // The last chunk in use is handed out up to next_; an entry not handed
      // out, or put back, holds '[]'.
      const size_t n = i + 1 == used_chunks_ ? size_t(next_ - first) : chunks_[i].size;
      Term::release_each(&first->clause, n, sizeof(Entry));
    }
  }
  // Forgets every entry; their clauses must have been taken out already.
  void reset() {
    free_.clear();
    used_chunks_ = 0;
    next_ = nullptr;
    left_ = 0;
  }

 private:
  struct Chunk {
    std::unique_ptr<Entry[]> entries;
    size_t size;
  };
  std::vector<Chunk> chunks_;
  size_t used_chunks_ = 0;  // chunks_[0, used_chunks_) have been handed out
  std::vector<Entry*> free_;
  Entry* next_ = nullptr;
  size_t left_ = 0;
};

// Puts an entry into a bucket at its place by sequence number.
void bucket_insert(Bucket& bucket, Entry* e) {
  if (bucket.empty() || bucket.back()->seq < e->seq) {
    bucket.push_back(e);
  } else if (bucket.front()->seq > e->seq) {
    bucket.push_front(e);
  } else {
    auto it = std::lower_bound(bucket.begin(), bucket.end(), e->seq,
                               [](const Entry* x, int64_t s) { return x->seq < s; });
    bucket.insert(it, e);
  }
}

// Takes an entry out of its bucket.
void bucket_erase(Bucket& bucket, Entry* e) {
  if (!bucket.empty() && bucket.front() == e) {
    bucket.pop_front();
    return;
  }
  auto pos = std::lower_bound(bucket.begin(), bucket.end(), e->seq,
                              [](const Entry* x, int64_t s) { return x->seq < s; });
  if (pos != bucket.end() && *pos == e) bucket.erase(pos);
}

// A first-argument bucket longer than this makes a look-up that gives the
// second argument as well build the index of both (see Pred::pair_index).
constexpr size_t kPairIndexAfter = 16;

// Look-ups by the second argument that read a predicate in full before its
// second-argument index is made (see Pred::second_index).
constexpr size_t kSecondIndexAfterScans = 4;

// The key of the first two arguments, both without variables.
Term pair_key(const Term& first, const Term& second) {
  const uint64_t h = (uint64_t{first.hash()} * 0x9e3779b97f4a7c15ull) ^ second.hash();
  return Term::integer(static_cast<int64_t>(h ^ (h >> 31)));
}

struct Pred : detail::PredStamp {  // the stamp: see FactBase::stamp
  PredKey key;
  EntryPool pool;            // owns the entries: declared before their users
  std::deque<Entry*> order;  // by seq; may hold removed entries
  size_t dead = 0;
  size_t var_first = 0;  // live clauses whose first argument is a variable
  Index index;
  // Live clauses whose first or second argument holds a variable.
  size_t open_pair = 0;
  // The clauses by their first two arguments (pair_key), made the first
  // time a look-up that gives both meets a long first-argument bucket, and
  // kept from then on: a fact keyed by two values (a name within a program)
  // is found among its own, not among every program's. Holds the clauses
  // whose two arguments are without variables; used while open_pair is 0.
  std::unique_ptr<Index> pair_index;
  // Live clauses whose second argument is a variable.
  size_t var_second = 0;
  // The clauses by their second argument (keyed as the first-argument
  // index keys), made once look-ups that leave the first argument open but
  // give the second have read a long predicate a few times (a look-up made
  // once per table costs no index), and kept from then on: a kind asked of
  // every name (a routine's parameters among all its variables) reads its
  // own clauses only. Used while var_second is 0.
  std::unique_ptr<Index> second_index;
  size_t second_scans = 0;  // such look-ups read in full so far

  Pred() = default;
  Pred(const Pred&) = delete;
  Pred& operator=(const Pred&) = delete;
  ~Pred() {
    std::vector<Term> scratch;
    drop_clauses(scratch);
  }

  // Frees the clauses' terms all at once, where the entry pool holds them
  // (see Term::release_each), and the index's keys listed in `scratch`, a
  // list the caller keeps from one drop to the next.
  void drop_clauses(std::vector<Term>& scratch) {
    scratch.clear();
    index.take_keys(scratch);
    var_first = 0;
    if (!scratch.empty()) {
      Term::release_all(scratch);
      scratch.clear();
    }
    pool.release_clauses();
  }

  void clear(std::vector<Term>& scratch) {
    drop_clauses(scratch);
    order.clear();
    index.clear();
    pair_index.reset();
    second_index.reset();
    pool.reset();
    live = dead = var_first = open_pair = var_second = second_scans = 0;
  }

  bool first_is_var(const Entry& e) const { return key.arity > 0 && e.clause.arg(1).is_var(); }

  bool pair_is_open(const Entry& e) const {
    return e.clause.arg(1).has_vars() || e.clause.arg(2).has_vars();
  }

  void pair_add(Entry* e) {
    if (key.arity < 2) return;
    if (pair_is_open(*e)) {
      ++open_pair;
    } else if (pair_index) {
      bucket_insert(pair_index->get(pair_key(e->clause.arg(1), e->clause.arg(2))), e);
    }
  }

  void pair_remove(Entry* e) {
    if (key.arity < 2) return;
    if (pair_is_open(*e)) {
      --open_pair;
      return;
    }
    if (!pair_index) return;
    const Term k = pair_key(e->clause.arg(1), e->clause.arg(2));
    if (Bucket* found = pair_index->find(k)) {
      bucket_erase(*found, e);
      if (found->empty()) pair_index->erase(k);
    }
  }

  bool second_is_var(const Entry& e) const { return e.clause.arg(2).is_var(); }

  void second_add(Entry* e) {
    if (key.arity < 2) return;
    if (second_is_var(*e)) {
      ++var_second;
    } else if (second_index) {
      bucket_insert(second_index->get(e->clause.arg(2)), e);
    }
  }

  void second_remove(Entry* e) {
    if (key.arity < 2) return;
    if (second_is_var(*e)) {
      --var_second;
      return;
    }
    if (!second_index) return;
    if (Bucket* found = second_index->find(e->clause.arg(2))) {
      bucket_erase(*found, e);
      if (found->empty()) second_index->erase(e->clause.arg(2));
    }
  }

  // Makes second_index from the live clauses.
  void build_second_index() {
    second_index = std::make_unique<Index>();
    for (Entry* e : order) {
      if (e->alive && !second_is_var(*e)) second_index->get(e->clause.arg(2)).push_back(e);
    }
  }

  // Makes pair_index from the live clauses.
  void build_pair_index() {
    pair_index = std::make_unique<Index>();
    for (Entry* e : order) {
      if (e->alive && !pair_is_open(*e)) {
        pair_index->get(pair_key(e->clause.arg(1), e->clause.arg(2))).push_back(e);
      }
    }
  }

  void index_add(Entry* e) {
    if (key.arity == 0) return;
    pair_add(e);
    second_add(e);
    if (first_is_var(*e)) {
      ++var_first;
      return;
    }
    bucket_insert(index.get(e->clause.arg(1)), e);
  }

  void index_remove(Entry* e) {
    if (key.arity == 0) return;
    pair_remove(e);
    second_remove(e);
    if (first_is_var(*e)) {
      --var_first;
      return;
    }
    Bucket* found = index.find(e->clause.arg(1));
    if (!found) return;
    bucket_erase(*found, e);
    if (found->empty()) index.erase(e->clause.arg(1));
  }

  Entry* make(Term&& clause, int64_t seq) {
    Entry* e = pool.get();
    e->seq = seq;
    e->has_vars = clause.has_vars();
    e->clause = std::move(clause);
    e->alive = true;
    order_insert(e);
    ++live;
    index_add(e);
    return e;
  }

  void order_insert(Entry* e) {
    if (order.empty() || order.back()->seq < e->seq) {
      order.push_back(e);
    } else if (order.front()->seq > e->seq) {
      order.push_front(e);
    } else {
      auto it = std::lower_bound(order.begin(), order.end(), e->seq,
                                 [](const Entry* x, int64_t s) { return x->seq < s; });
      // Two live clauses of one sequence number would have no order between
      // them (a retracted one not yet dropped may share it: it is skipped).
      assert(it == order.end() || (*it)->seq != e->seq || !(*it)->alive);
      order.insert(it, e);
    }
  }

  void remove(Entry* e) {
    index_remove(e);
    e->alive = false;
    --live;
    ++dead;
    while (!order.empty() && !order.front()->alive) {
      pool.put(order.front());
      order.pop_front();
      --dead;
    }
    while (!order.empty() && !order.back()->alive) {
      pool.put(order.back());
      order.pop_back();
      --dead;
    }
    if (dead > 64 && dead > live) compact();
  }

  void compact() {
    std::deque<Entry*> kept;
    for (Entry* e : order) {
      if (e->alive) {
        kept.push_back(e);
      } else {
        pool.put(e);
      }
    }
    order = std::move(kept);
    dead = 0;
  }

  void renumber() {
    compact();
    int64_t s = 0;
    for (Entry* e : order) {
      e->seq = s;
      s += kGap;
    }
    assert(std::is_sorted(order.begin(), order.end(),
                          [](const Entry* a, const Entry* b) { return a->seq < b->seq; }));
  }
};

// The longest list of dropped clauses whose memory abolish keeps.
constexpr size_t kKeptDropList = size_t{1} << 16;

using detail::pred_id;

}  // namespace

struct FactBase::Impl {
  std::unordered_map<uint64_t, std::unique_ptr<Pred>> preds;
  // The predicates met last, by a hash of their id: most look-ups name one
  // of a few predicates again. A Pred stays where it is until clear(). A
  // predicate asked for but not there is kept too, with no Pred: a rule
  // asks the stamp or count of a working fact that most objects never
  // assert, again and again. Only get() makes one, and it fills the same
  // slot as it does. FactBase::stamp reads it where it is inlined.
  using Recent = detail::RecentPred;
  Recent recent[size_t{1} << detail::kRecentPredBits];
  static size_t recent_slot(uint64_t id) { return detail::recent_pred_slot(id); }
  // derived() values by predicate and tag. A slot stays where it is until
  // clear(), so that a build that asks for another value cannot move it.
  std::unordered_map<uint64_t, std::vector<std::pair<Atom, std::unique_ptr<DerivedSlot>>>> derived;
  // The derived slots met last, by a hash of predicate and tag, each with
  // its predicate once that has one: a value asked again costs a probe and
  // a load of the stamp.
  struct RecentDerived {
    uint64_t id = 0;
    uint32_t tag = 0;
    DerivedSlot* slot = nullptr;
    Pred* pred = nullptr;
  };
  static constexpr int kRecentDerivedBits = 8;
  RecentDerived recent_derived[size_t{1} << kRecentDerivedBits];
  static size_t recent_derived_slot(uint64_t id, uint32_t tag) {
    const uint64_t h = (id ^ (uint64_t{tag} * 0xc4ceb9fe1a85ec53ull)) * 0x9e3779b97f4a7c15ull;
    return static_cast<size_t>(h >> (64 - kRecentDerivedBits));
  }
  std::vector<PredKey> seen;
  std::function<void()> hook;
  const std::atomic<bool>* attention = nullptr;  // when set, hook is called only while it holds
  // Never goes back, so a stamp is never reused; each fact base starts its
  // own far from every other's, so that no two share a stamp either.
  uint64_t clock = next_clock_start.fetch_add(uint64_t{1} << 40, std::memory_order_relaxed);
  static inline std::atomic<uint64_t> next_clock_start{uint64_t{1} << 40};
  // The clauses of a predicate being dropped: kept from one abolish to the
  // next, as the working facts are dropped by the dozen before each object.
  std::vector<Term> drop_scratch;

  void touch(Pred& p) { p.stamp = ++clock; }

  // Drops every clause of a predicate that has some.
  [[gnu::noinline]] void drop(Pred& p) {
    p.clear(drop_scratch);
    // A very long predicate does not keep its list's memory for good.
    if (drop_scratch.capacity() > kKeptDropList) std::vector<Term>().swap(drop_scratch);
  }

  // Inlined: while nothing asks for the check, an access costs a load.
  [[gnu::always_inline]] void access() {
    if (attention && !attention->load(std::memory_order_relaxed)) return;
    call_hook();
  }
  [[gnu::noinline]] void call_hook() {
    if (hook) hook();
  }

  // Inlined where a predicate is named; a predicate not met lately is
  // looked up apart, so that the common path keeps no stack frame.
  Pred* find(Atom name, uint32_t arity) {
    const uint64_t id = pred_id(name, arity);
    Recent& r = recent[recent_slot(id)];
    if (r.id == id) [[likely]]
      return static_cast<Pred*>(r.pred);
    return find_apart(id, r);
  }
  [[gnu::noinline]] Pred* find_apart(uint64_t id, Recent& r) {
    auto it = preds.find(id);
    Pred* p = it == preds.end() ? nullptr : it->second.get();
    r = {id, p};
    return p;
  }

  Pred& get(Atom name, uint32_t arity) {
    const uint64_t id = pred_id(name, arity);
    Recent& r = recent[recent_slot(id)];
    if (r.pred && r.id == id) return *static_cast<Pred*>(r.pred);
    auto& p = preds[id];
    if (!p) {
      p = std::make_unique<Pred>();
      p->key = PredKey{name, arity};
      seen.push_back(p->key);
    }
    r = {id, p.get()};
    return *p;
  }

  void clear() {
    preds.clear();
    derived.clear();
    seen.clear();
    for (Recent& r : recent) r = Recent();
    for (RecentDerived& r : recent_derived) r = RecentDerived();
  }

  static bool key_of(const Term& t, Atom& name, uint32_t& arity) {
    if (t.is_atom()) {
      name = t.as_atom();
      arity = 0;
      return true;
    }
    if (t.is_compound()) {
      name = t.functor();
      arity = static_cast<uint32_t>(t.arity());
      return true;
    }
    return false;
  }

  // Calls fn for each live clause of the pattern's predicate that may match,
  // in order; fn answers false to stop.
  // With `copy` the clauses are listed first, so that fn may change the
  // predicate and go on; without it fn may change it only as it stops.
  template <typename Fn>
  void candidates(const Term& pattern, Fn&& fn, bool copy = false) {
    Atom name;
    uint32_t arity;
    if (!key_of(pattern, name, arity)) return;
    Pred* p = find(name, arity);
    if (!p || p->live == 0) return;
    Bucket* bucket = nullptr;
    if (arity > 0 && !pattern.arg(1).is_var() && p->var_first == 0) {
      bucket = p->index.find(pattern.arg(1));
      if (!bucket) return;
      if (arity >= 2 && p->open_pair == 0 && (p->pair_index || bucket->size() > kPairIndexAfter) &&
          !pattern.arg(1).has_vars() && !pattern.arg(2).has_vars()) {
        if (!p->pair_index) p->build_pair_index();
        bucket = p->pair_index->find(pair_key(pattern.arg(1), pattern.arg(2)));
        if (!bucket) return;
      }
    } else if (arity >= 2 && p->var_second == 0 && !pattern.arg(2).is_var() &&
               (p->second_index ||
                (p->live > kPairIndexAfter && ++p->second_scans > kSecondIndexAfterScans))) {
      // The first argument leaves the choice open: the second narrows it.
      if (!p->second_index) p->build_second_index();
      bucket = p->second_index->find(pattern.arg(2));
      if (!bucket) return;
    }
    if (bucket) {
      if (!copy) {
        for (Entry* e : *bucket) {
          if (!fn(*p, e)) return;
        }
        return;
      }
      std::vector<Entry*> list(bucket->begin(), bucket->end());
      for (Entry* e : list) {
        if (e->alive && !fn(*p, e)) return;
      }
      return;
    }
    if (!copy) {
      for (Entry* e : p->order) {
        if (e->alive && !fn(*p, e)) return;
      }
      return;
    }
    std::vector<Entry*> list;
    list.reserve(p->live);
    for (Entry* e : p->order) {
      if (e->alive) list.push_back(e);
    }
    for (Entry* e : list) {
      if (e->alive && !fn(*p, e)) return;
    }
  }

  // match() giving the clause instance in `found`, kept out of line for
  // the look-ups that inline their walk.
  [[gnu::noinline]] static bool match_into(const Term& pattern, const Entry& e,
                                           std::optional<Term>& found) {
    Term inst;
    if (!match(pattern, e, &inst)) return false;
    found = std::move(inst);
    return true;
  }

  // Unifies pattern with the entry's clause; gives the clause instance.
  static bool match(const Term& pattern, const Entry& e, Term* out) {
    if (!e.has_vars) {
      if (!GroundMatch()(pattern, e.clause)) return false;
      if (out) *out = e.clause;
      return true;
    }
    Bindings b;
    std::vector<std::pair<uint32_t, Term>> map;
    Term renamed = rename_apart(e.clause, map);
    if (!unify(pattern, renamed, b)) return false;
    if (out) *out = b.resolve(renamed);
    return true;
  }
};

FactBase::FactBase()
    : impl_(new Impl), recent_(impl_->recent), attention_(&impl_->attention), clock_(&impl_->clock) {}
FactBase::~FactBase() { delete impl_; }

void FactBase::set_access_hook(std::function<void()> hook) {
  impl_->hook = std::move(hook);
  impl_->attention = nullptr;
}

void FactBase::set_access_hook(std::function<void()> hook, const std::atomic<bool>* attention) {
  impl_->hook = std::move(hook);
  impl_->attention = attention;
}

void FactBase::asserta(const Term& clause) { asserta(Term(clause)); }

void FactBase::asserta(Term&& clause) {
  impl_->access();
  Atom name;
  uint32_t arity;
  if (!Impl::key_of(clause, name, arity)) return;
  Pred& p = impl_->get(name, arity);
  impl_->touch(p);
  p.make(std::move(clause), p.order.empty() ? 0 : p.order.front()->seq - kGap);
}

void FactBase::assertz(const Term& clause) { assertz(Term(clause)); }

void FactBase::assertz(Term&& clause) {
  impl_->access();
  Atom name;
  uint32_t arity;
  if (!Impl::key_of(clause, name, arity)) return;
  Pred& p = impl_->get(name, arity);
  impl_->touch(p);
  p.make(std::move(clause), p.order.empty() ? 0 : p.order.back()->seq + kGap);
}

void FactBase::assert_at(const Term& clause, size_t position) {
  if (position == 0) return asserta(clause);
  impl_->access();
  Atom name;
  uint32_t arity;
  if (!Impl::key_of(clause, name, arity)) return;
  Pred& p = impl_->get(name, arity);
  impl_->touch(p);
  if (position >= p.live) {
    p.make(Term(clause), p.order.empty() ? 0 : p.order.back()->seq + kGap);
    return;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    // The live clauses at positions - 1 and position.
    Entry* prev = nullptr;
    Entry* next = nullptr;
    size_t n = 0;
    for (Entry* e : p.order) {
      if (!e->alive) continue;
      if (n + 1 == position) prev = e;
      if (n == position) {
        next = e;
        break;
      }
      ++n;
    }
    assert(prev != nullptr && next != nullptr && prev->seq < next->seq);
    if (next->seq - prev->seq >= 2) {
      p.make(Term(clause), prev->seq + (next->seq - prev->seq) / 2);
      return;
    }
    p.renumber();
  }
}

std::optional<Term> FactBase::retract(const Term& pattern) {
  impl_->access();
  std::optional<Term> removed;
  impl_->candidates(pattern, [&](Pred& p, Entry* e) {
    Term inst;
    if (!Impl::match(pattern, *e, &inst)) return true;
    removed = std::move(inst);
    impl_->touch(p);
    p.remove(e);
    return false;
  });
  return removed;
}

size_t FactBase::retract_all(const Term& pattern) {
  impl_->access();
  size_t n = 0;
  impl_->candidates(
      pattern,
      [&](Pred& p, Entry* e) {
        if (Impl::match(pattern, *e, nullptr)) {
          impl_->touch(p);
          p.remove(e);
          ++n;
        }
        return true;
      },
      true);
  return n;
}

void FactBase::abolish(PredKey key) {
  impl_->access();
  if (Pred* p = impl_->find(key.name, key.arity)) {
    impl_->touch(*p);
    // A predicate without clauses keeps its (empty) index and entry pool:
    // most of the working facts dropped before each object have none, and
    // their drop saves no registers for the clauses' freeing.
    if (!p->order.empty()) impl_->drop(*p);
  }
}

void FactBase::clear() {
  impl_->clear();
  ++impl_->clock;  // every stamp went back to 0
}

std::vector<Term> FactBase::clauses(PredKey key) const {
  impl_->access();
  std::vector<Term> out;
  if (Pred* p = impl_->find(key.name, key.arity)) {
    out.reserve(p->live);
    for (const Entry* e : p->order) {
      if (e->alive) out.push_back(e->clause);
    }
  }
  return out;
}

size_t FactBase::count_apart(PredKey key) const {
  impl_->access();
  Pred* p = impl_->find(key.name, key.arity);
  return p ? p->live : 0;
}

size_t FactBase::count_if(std::string_view name, uint32_t arity,
                          const std::function<bool(const Term&)>& fn) const {
  size_t n = 0;
  for (const Term& t : clauses(name, arity)) {
    if (fn(t)) ++n;
  }
  return n;
}

std::vector<Term> FactBase::findall(const Term& pattern) const {
  impl_->access();
  std::vector<Term> out;
  impl_->candidates(pattern, [&](Pred&, Entry* e) {
    Term inst;
    if (Impl::match(pattern, *e, &inst)) out.push_back(std::move(inst));
    return true;
  });
  return out;
}

std::optional<Term> FactBase::first(const Term& pattern) const {
  impl_->access();
  std::optional<Term> found;
  GroundMatch ground;
  // Kept small, so that it is inlined where the candidates are walked: most
  // look-ups try one or two clauses without variables, and a call for each
  // cost as much as the check. A clause with variables goes the general way.
  impl_->candidates(pattern, [&](Pred&, Entry* e) {
    if (!e->has_vars) {
      ground.reset();
      if (!ground(pattern, e->clause)) return true;
      found.emplace(e->clause);
      return false;
    }
    return !Impl::match_into(pattern, *e, found);
  });
  return found;
}

namespace {

// first_with() the general way: through a pattern. Kept apart, so that the
// look-up through the index saves no registers for it.
[[gnu::noinline]] std::optional<Term> first_with_pattern(const FactBase& facts, PredKey key,
                                                         const Term& first_arg) {
  std::vector<Term> args(key.arity);
  if (key.arity > 0) args[0] = first_arg;
  for (size_t i = 1; i < args.size(); ++i) args[i] = Term::fresh_var();
  return facts.first(key.arity > 0 ? Term::compound(key.name, std::move(args))
                                   : Term::atom(key.name));
}

}  // namespace

std::optional<Term> FactBase::first_with(PredKey key, const Term& first_arg) const {
  Impl& im = *impl_;
  Pred* p = key.arity > 0 && !first_arg.has_vars() ? im.find(key.name, key.arity) : nullptr;
  // A clause with a variable in its first argument, or one with a variable
  // anywhere, goes the general way: its instance is made by unifying.
  if (p && p->var_first == 0) {
    im.access();
    if (p->live == 0) return std::nullopt;
    Bucket* bucket = p->index.find(first_arg);
    if (!bucket) return std::nullopt;
    // A key that is not compound is the whole first argument: every clause
    // of its bucket has that argument. A compound key is its name and arity.
    const bool whole_key = !first_arg.is_compound();
    bool general = false;
    for (const Entry* e : *bucket) {
      if (e->has_vars) {
        general = true;
        break;
      }
      if (whole_key || e->clause.arg(1) == first_arg) return e->clause;
    }
    if (!general) return std::nullopt;
  }
  return first_with_pattern(*this, key, first_arg);
}

std::optional<Term> FactBase::first_of(PredKey key) const {
  Impl& im = *impl_;
  if (Pred* p = im.find(key.name, key.arity)) {
    for (const Entry* e : p->order) {
      if (!e->alive) continue;
      // A clause with variables gets fresh ones the general way.
      if (e->has_vars) break;
      im.access();
      return e->clause;
    }
    if (p->live == 0) {
      im.access();
      return std::nullopt;
    }
  }
  std::vector<Term> args(key.arity);
  for (Term& a : args) a = Term::fresh_var();
  return first(key.arity > 0 ? Term::compound(key.name, std::move(args)) : Term::atom(key.name));
}

void FactBase::for_each(const Term& pattern, const std::function<bool(const Term&)>& fn) const {
  for (const Term& t : findall(pattern)) {
    if (!fn(t)) return;
  }
}

std::vector<PredKey> FactBase::predicates() const { return impl_->seen; }

FactBase::DerivedSlot& FactBase::derived_slot(PredKey pred, Atom tag, uint64_t& now) const {
  Impl& im = *impl_;
  const uint64_t id = pred_id(pred.name, pred.arity);
  Impl::RecentDerived& r = im.recent_derived[Impl::recent_derived_slot(id, tag.id())];
  if (!(r.slot && r.id == id && r.tag == tag.id())) {
    auto& slots = im.derived[id];
    DerivedSlot* found = nullptr;
    for (auto& [key, slot] : slots) {
      if (key == tag) {
        found = slot.get();
        break;
      }
    }
    if (!found) found = slots.emplace_back(tag, std::make_unique<DerivedSlot>()).second.get();
    r = {id, tag.id(), found, nullptr};
  }
  // A predicate without clauses yet has no stamp of its own: it is looked
  // for again until it has one.
  if (!r.pred) r.pred = im.find(pred.name, pred.arity);
  now = r.pred ? r.pred->stamp : 0;
  return *r.slot;
}

namespace {

// The clauses of one predicate by the value of one argument, each list in
// clause order; `open` when some clause has a variable in that argument
// (then a look-up unifies instead).
struct ArgIndex {
  std::unordered_map<Term, std::vector<Term>> by_value;
  std::vector<Term> all;
  bool open = false;
};

}  // namespace

std::vector<Term> FactBase::clauses_by_arg(std::string_view name, uint32_t arity, size_t pos,
                                           const Term& key) const {
  if (pos == 0 || pos > arity) return {};
  // The tags of the first few positions, named once: a look-up then interns
  // only the predicate's name.
  static constexpr size_t kNamedTags = 16;
  static const std::array<Atom, kNamedTags + 1> kTags = [] {
    std::array<Atom, kNamedTags + 1> tags{};
    for (size_t i = 1; i <= kNamedTags; ++i) tags[i] = Atom("by_arg_" + std::to_string(i));
    return tags;
  }();
  Atom tag;
  if (pos <= kNamedTags) {
    tag = kTags[pos];
  } else {
    char text[32] = "by_arg_";
    const auto end = std::to_chars(text + 7, text + sizeof text, pos).ptr;
    tag = Atom(std::string_view(text, size_t(end - text)));
  }
  const auto index =
      derived<ArgIndex>(PredKey{Atom(name), arity}, tag, [pos](std::vector<Term> clauses) {
        ArgIndex ix;
        for (const Term& c : clauses) {
          if (c.arg(pos).has_vars()) {
            ix.open = true;
          } else {
            ix.by_value[c.arg(pos)].push_back(c);
          }
        }
        ix.all = std::move(clauses);
        return ix;
      });
  if (index->open || key.has_vars()) {
    std::vector<Term> out;
    for (const Term& c : index->all) {
      std::vector<std::pair<uint32_t, Term>> map;
      Bindings b;
      if (unify(rename_apart(c.arg(pos), map), key, b)) out.push_back(c);
    }
    return out;
  }
  auto it = index->by_value.find(key);
  return it == index->by_value.end() ? std::vector<Term>{} : it->second;
}

uint64_t FactBase::stamp_apart(PredKey key) const {
  const Pred* p = impl_->find(key.name, key.arity);
  return p ? p->stamp : 0;
}

}  // namespace qn::engine
