// Terms of the rule program: integers, reals, interned atoms, strings,
// compounds and variables. A Term is a small value (16 bytes) that shares
// immutable heap nodes, so copying one is cheap and facts can be handed out
// by value.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qn::engine {

// An interned name. Two atoms are equal when their names are equal; the
// comparison is one integer comparison.
class Atom {
 public:
  Atom() = default;  // the atom '[]'
  explicit Atom(std::string_view name);
  static Atom from_id(uint32_t id) {
    Atom a;
    a.id_ = id;
    return a;
  }

  inline const std::string& name() const;
  uint32_t id() const { return id_; }

  friend bool operator==(Atom a, Atom b) { return a.id_ == b.id_; }
  bool operator==(std::string_view name) const { return this->name() == name; }

 private:
  uint32_t id_ = 0;  // id 0 is '[]'
};

namespace detail {

// Interns a name by its bytes: a name that is not in read-only memory.
uint32_t intern_text(std::string_view name);

// The names written in the program lie in its read-only memory, where the
// bytes at an address never change: such a name is known by its address
// and length alone. Each thread keeps the ones it met last by address, so
// that a name written in the rules costs a probe, with no byte of it read
// and no hashing of its text. The bounds are those
// of the read-only part of the program this engine is linked into; they
// are set once at start-up, and stay empty (every name goes by its bytes)
// until then.
struct FixedNameSlot {
  const char* text;
  uint32_t size;  // the read-only part is far shorter than 4 GB
  uint32_t id;
};
inline constexpr int kFixedNameBits = 10;
inline constexpr size_t kFixedNameSlots = size_t{1} << kFixedNameBits;
extern thread_local constinit FixedNameSlot t_fixed_names[kFixedNameSlots];
inline constinit uintptr_t fixed_text_begin = 0;
inline constinit uintptr_t fixed_text_size = 0;

inline bool is_fixed_text(const char* p) {
  return reinterpret_cast<uintptr_t>(p) - fixed_text_begin < fixed_text_size;
}
inline size_t fixed_name_slot(const char* p) {
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(p) * 0x9e3779b97f4a7c15ull) >>
                             (64 - kFixedNameBits));
}
// Interns a name in read-only memory the thread's table did not hold, and
// keeps it in `slot`.
uint32_t intern_fixed(std::string_view name, FixedNameSlot& slot);

}  // namespace detail

inline Atom::Atom(std::string_view name) {
  if (detail::is_fixed_text(name.data())) [[likely]] {
    detail::FixedNameSlot& slot = detail::t_fixed_names[detail::fixed_name_slot(name.data())];
    id_ = slot.text == name.data() && slot.size == name.size() ? slot.id
                                                               : detail::intern_fixed(name, slot);
  } else {
    id_ = detail::intern_text(name);
  }
}

struct TermNode;  // shared immutable payload of strings and compounds

class Term {
 public:
  enum class Kind : uint8_t { Var, Int, Real, Atom, String, Compound };

  constexpr Term() : kind_(Kind::Atom) { u_.atom = 0; }  // the atom '[]'
  Term(const Term& o) : kind_(o.kind_), u_(o.u_) { retain(); }
  Term(Term&& o) noexcept : kind_(o.kind_), u_(o.u_) {
    o.kind_ = Kind::Atom;
    o.u_.atom = 0;
  }
  Term& operator=(const Term& o) {
    if (this != &o) {
      Term tmp(o);
      swap(tmp);
    }
    return *this;
  }
  Term& operator=(Term&& o) noexcept {
    if (this != &o) {
      Term tmp(std::move(o));
      swap(tmp);
    }
    return *this;
  }
  inline ~Term();
  void swap(Term& o) noexcept {
    std::swap(kind_, o.kind_);
    std::swap(u_, o.u_);
  }

  static inline Term integer(int64_t v);
  static inline Term real(double v);
  static inline Term atom(Atom a);
  static Term atom(std::string_view name) { return atom(Atom(name)); }
  static Term string(std::string_view text);
  // A variable. Ids are unique within one clause or pattern; the reader
  // numbers a clause's variables from 1, and `fresh_var` gives ids that
  // never clash with them.
  static inline Term var(uint32_t id);
  static inline Term fresh_var();
  static Term compound(Atom functor, std::vector<Term> args);
  // The same with the arguments copied: a braced list of arguments needs
  // no vector of its own.
  static Term compound(Atom functor, std::initializer_list<Term> args);
  // Builds a compound taking the arguments out of [args, args + n).
  static Term compound_from(Atom functor, Term* args, size_t n);
  static Term compound(std::string_view functor, std::vector<Term> args) {
    return compound(Atom(functor), std::move(args));
  }
  static Term compound(std::string_view functor, std::initializer_list<Term> args) {
    return compound(Atom(functor), args);
  }
  static Term nil() { return Term(); }
  // Drops many terms at once, leaving each '[]'. Their nodes are freed
  // breadth-first with the memory of the next ones fetched ahead, which is
  // much quicker than dropping scattered terms one after another.
  static void release_all(std::span<Term> terms);
  // The same for `count` terms lying `stride` bytes apart from `first` on:
  // a field of each element of an array, dropped in place.
  static void release_each(Term* first, size_t count, size_t stride);
  static Term cons(Term head, Term tail);
  static Term list(std::span<const Term> items, Term tail = Term());
  static Term list(std::initializer_list<Term> items) {
    return list(std::span<const Term>(items.begin(), items.size()));
  }

  Kind kind() const { return kind_; }
  bool is_var() const { return kind_ == Kind::Var; }
  bool is_int() const { return kind_ == Kind::Int; }
  bool is_real() const { return kind_ == Kind::Real; }
  bool is_number() const { return is_int() || is_real(); }
  bool is_atom() const { return kind_ == Kind::Atom; }
  bool is_string() const { return kind_ == Kind::String; }
  bool is_compound() const { return kind_ == Kind::Compound; }
  bool is_nil() const { return kind_ == Kind::Atom && u_.atom == 0; }
  inline bool is_cons() const;  // '.'(H, T)
  // True when the term is or holds a variable (constant time).
  inline bool has_vars() const;
  // A proper list: '[]' or cons cells ending in '[]'.
  bool is_list() const;

  int64_t as_int() const { return u_.i; }
  double as_real() const { return u_.d; }
  // Integers and reals as a double.
  double as_number() const { return is_int() ? static_cast<double>(u_.i) : u_.d; }
  Atom as_atom() const { return Atom::from_id(u_.atom); }
  uint32_t var_id() const { return u_.var; }
  // The characters of an atom or string; "" for other kinds.
  inline const std::string& text() const;

  // Compound access. `arg` is 1-based as in the rule language. An atom has
  // arity 0 and is its own functor.
  inline Atom functor() const;
  inline size_t arity() const;
  inline const Term& arg(size_t n) const;
  inline std::span<const Term> args() const;

  // Elements of a list (stops at the first tail that is not a cons cell).
  std::vector<Term> list_items() const;
  // The same elements read in place, with no vector and no counts touched:
  // for (const Term& x : list.items()). The list must outlive the walk, so
  // a temporary has no view.
  class ListView;
  inline ListView items() const&;
  void items() const&& = delete;
  const Term& head() const { return arg(1); }
  const Term& tail() const { return arg(2); }

  // Structural identity (==/2): same kinds, values and arguments. Atoms
  // and integers, most of what is compared, are settled inline.
  friend bool operator==(const Term& a, const Term& b) {
    if (a.kind_ != b.kind_) return false;
    if (a.kind_ == Kind::Atom) return a.u_.atom == b.u_.atom;
    if (a.kind_ == Kind::Int) return a.u_.i == b.u_.i;
    return equal_apart(a, b);
  }
  // True for an atom with this name.
  bool operator==(std::string_view atom_name) const { return is_atom() && text() == atom_name; }
  bool operator==(const char* atom_name) const { return *this == std::string_view(atom_name); }
  bool operator==(Atom a) const { return is_atom() && u_.atom == a.id(); }

  // Hash consistent with operator==. An atom's or an integer's is worked
  // out inline (two mixing steps, the first of them folded away).
  size_t hash() const {
    if (kind_ == Kind::Atom) return hash_word(Kind::Atom, u_.atom);
    if (kind_ == Kind::Int) return hash_word(Kind::Int, static_cast<uint64_t>(u_.i));
    return hash_apart();
  }

 private:
  bool has_node() const { return kind_ == Kind::String || kind_ == Kind::Compound; }
  inline void retain() const;
  // Frees the node of a term whose count dropped to zero.
  [[gnu::noinline]] void destroy();
  // operator== of terms of one kind that is neither atom nor integer.
  static bool equal_apart(const Term& a, const Term& b);
  // The hash's steps: each mixes one word into the hash so far.
  static constexpr size_t kHashStart = 0xcbf29ce484222325ull;
  static constexpr size_t hash_mix(size_t h, uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  }
  // The hash of a term that is its kind and one word.
  static constexpr size_t hash_word(Kind kind, uint64_t v) {
    return hash_mix(hash_mix(kHashStart, static_cast<uint64_t>(kind)), v);
  }
  // hash() of a term that is not an atom or an integer.
  size_t hash_apart() const;

  Kind kind_;
  union {
    int64_t i;
    double d;
    uint32_t atom;
    uint32_t var;
    TermNode* node;  // strings and compounds: shared, immutable, counted
  } u_{};

  friend struct TermNode;
  friend struct TermAccess;
};

// The header of a shared node. A compound's arguments follow it; a string's
// std::string follows it. Declared here so that reading a term's parts is
// inlined where the rules read them.
struct TermNode {
  mutable std::atomic<uint32_t> refs{1};
  uint32_t arity = 0;     // compounds
  uint32_t functor = 0;   // compounds
  uint32_t has_vars = 0;  // compounds: some argument holds a variable

  Term* args() { return reinterpret_cast<Term*>(this + 1); }
  const Term* args() const { return reinterpret_cast<const Term*>(this + 1); }
  std::string& text() { return *reinterpret_cast<std::string*>(this + 1); }
  const std::string& text() const { return *reinterpret_cast<const std::string*>(this + 1); }

  static size_t compound_bytes(size_t arity) { return sizeof(TermNode) + arity * sizeof(Term); }
  static size_t string_bytes() { return sizeof(TermNode) + sizeof(std::string); }
  static TermNode* make_compound(uint32_t functor, size_t arity);
  static TermNode* make_string(std::string_view s);
};

namespace detail {
// What arg() answers past the arguments.
inline constinit const Term kNoArg;
// The id of '.', the functor of list cells: the atom table makes it second,
// after '[]'.
inline constexpr uint32_t kConsId = 1;
inline uint32_t cons_id() { return kConsId; }
// The next id of Term::fresh_var.
inline constinit std::atomic<uint32_t> next_fresh_var{0x40000000u};
// The atom table's names, in chunks of 4096 that never move; a chunk not
// made yet is null.
inline constexpr uint32_t kAtomChunkBits = 12;
inline constinit std::atomic<const std::string*> atom_chunks[1u << 14] = {};
// The name of an atom id, for an id whose chunk is not known to exist.
const std::string& atom_name_slow(uint32_t id);
inline const std::string& atom_name(uint32_t id) {
  const std::string* c = atom_chunks[id >> kAtomChunkBits].load(std::memory_order_acquire);
  if (!c) [[unlikely]]
    return atom_name_slow(id);
  return c[id & ((1u << kAtomChunkBits) - 1)];
}
inline const std::string kEmptyText;
}  // namespace detail

inline const std::string& Atom::name() const { return detail::atom_name(id_); }

inline void Term::retain() const {
  if (has_node()) u_.node->refs.fetch_add(1, std::memory_order_relaxed);
}

inline Term::~Term() {
  if (has_node() && u_.node->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
}

inline Term Term::integer(int64_t v) {
  Term t;
  t.kind_ = Kind::Int;
  t.u_.i = v;
  return t;
}

inline Term Term::real(double v) {
  Term t;
  t.kind_ = Kind::Real;
  t.u_.d = v;
  return t;
}

inline Term Term::atom(Atom a) {
  Term t;
  t.u_.atom = a.id();
  return t;
}

inline Term Term::var(uint32_t id) {
  Term t;
  t.kind_ = Kind::Var;
  t.u_.var = id;
  return t;
}

inline Term Term::fresh_var() {
  return var(detail::next_fresh_var.fetch_add(1, std::memory_order_relaxed));
}

inline const std::string& Term::text() const {
  if (kind_ == Kind::Atom) return detail::atom_name(u_.atom);
  if (kind_ == Kind::String) return u_.node->text();
  return detail::kEmptyText;
}

inline bool Term::is_cons() const {
  return kind_ == Kind::Compound && u_.node->arity == 2 && u_.node->functor == detail::cons_id();
}

inline bool Term::has_vars() const {
  if (kind_ == Kind::Var) return true;
  return kind_ == Kind::Compound && u_.node->has_vars != 0;
}

inline Atom Term::functor() const {
  if (kind_ == Kind::Compound) return Atom::from_id(u_.node->functor);
  if (kind_ == Kind::Atom) return Atom::from_id(u_.atom);
  return Atom();
}

class Term::ListView {
 public:
  struct End {};
  class iterator {
   public:
    using value_type = Term;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(const Term* cell) : cell_(cell) {}
    const Term& operator*() const { return cell_->u_.node->args()[0]; }
    const Term* operator->() const { return &**this; }
    iterator& operator++() {
      cell_ = &cell_->u_.node->args()[1];
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(End) const { return !cell_->is_cons(); }
    bool operator==(const iterator& o) const { return cell_ == o.cell_; }

   private:
    const Term* cell_ = nullptr;
  };

  explicit ListView(const Term& list) : list_(&list) {}
  iterator begin() const { return iterator(list_); }
  End end() const { return {}; }
  bool empty() const { return !list_->is_cons(); }
  // Walks the cells: linear in the length.
  size_t size() const {
    size_t n = 0;
    for (iterator i = begin(); i != end(); ++i) ++n;
    return n;
  }
  // The n-th element (0-based), or '[]' past the end.
  const Term& operator[](size_t n) const {
    iterator i = begin();
    for (; n > 0 && i != end(); --n) ++i;
    return i == end() ? detail::kNoArg : *i;
  }

 private:
  const Term* list_;
};

inline Term::ListView Term::items() const& { return ListView(*this); }

inline size_t Term::arity() const { return kind_ == Kind::Compound ? u_.node->arity : 0; }

inline const Term& Term::arg(size_t n) const {
  if (kind_ != Kind::Compound || n == 0 || n > u_.node->arity) return detail::kNoArg;
  return u_.node->args()[n - 1];
}

inline std::span<const Term> Term::args() const {
  if (kind_ != Kind::Compound) return {};
  return {u_.node->args(), u_.node->arity};
}

// The standard order of terms: Var < Number < Atom < String < Compound;
// numbers by value (an integer before an equal real), atoms and strings by
// their bytes, compounds by arity, then name, then arguments left to right.
// Answers <0, 0 or >0.
int compare(const Term& a, const Term& b);

// sort/2: ascending standard order, duplicates removed.
std::vector<Term> sort_terms(std::vector<Term> items);
// keysort/2: stable sort of K-V pairs ('-'(K, V)) on K; duplicates kept.
// Items that are not pairs make it fail (returns false, leaves out alone).
bool keysort_terms(const std::vector<Term>& items, std::vector<Term>& out);

// Variable bindings of one unification. Terms with variables are matched
// against facts (which may themselves hold variables: those are renamed
// apart by the caller's use of fresh ids, see Term::fresh_var).
class Bindings {
 public:
  // The term bound to a variable, following chains; the term itself when
  // it is not a bound variable. The reference stays valid until the next
  // bind or undo.
  const Term& deref(const Term& t) const;
  void bind(uint32_t var_id, Term value);
  // Copy of t with every bound variable replaced by its value.
  Term resolve(const Term& t) const;
  size_t mark() const { return size_; }
  void undo(size_t mark);
  void clear() { undo(0); }

 private:
  struct Binding {
    uint32_t var = 0;
    Term value;
  };
  static constexpr size_t kInline = 8;  // most patterns bind a few variables

  const Binding& at(size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }

  Binding inline_[kInline];
  std::vector<Binding> more_;
  size_t size_ = 0;
};

// Unifies a and b, extending `b`indings; on failure the bindings are left
// as they were.
bool unify(const Term& a, const Term& b, Bindings& bindings);
// Whether `pattern` unifies with `t` (no bindings kept).
bool matches(const Term& pattern, const Term& t);

}  // namespace qn::engine

template <>
struct std::hash<qn::engine::Term> {
  size_t operator()(const qn::engine::Term& t) const { return t.hash(); }
};
