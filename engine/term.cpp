#include "engine/term.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_map>

#include "platform/loaded_module.h"

namespace qn::engine {

// ---------------------------------------------------------------------------
// Atom table: ids handed out in creation order, names kept in fixed chunks so
// that a name's address never changes and can be read without the lock.

namespace {

constexpr uint32_t kChunkBits = detail::kAtomChunkBits;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr uint32_t kMaxChunks = std::size(detail::atom_chunks);  // 64 M atoms

struct TransparentHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

class AtomTable {
 public:
  AtomTable() {
    intern("[]");  // id 0
    intern(".");   // id 1, detail::kConsId
  }

  uint32_t intern(std::string_view name) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = ids_.find(name);
    if (it != ids_.end()) return it->second;
    uint32_t id = count_;
    uint32_t chunk = id >> kChunkBits;
    if (chunk >= kMaxChunks) throw std::bad_alloc();
    std::string* c = chunks_[chunk];
    if (!c) {
      c = new std::string[kChunkSize];
      chunks_[chunk] = c;
      detail::atom_chunks[chunk].store(c, std::memory_order_release);
    }
    c[id & (kChunkSize - 1)] = std::string(name);
    const std::string& stored = c[id & (kChunkSize - 1)];
    ids_.emplace(std::string_view(stored), id);
    count_ = id + 1;
    return id;
  }

  const std::string& name(uint32_t id) const { return detail::atom_name(id); }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string_view, uint32_t, TransparentHash, std::equal_to<>> ids_;
  uint32_t count_ = 0;
  std::string* chunks_[kMaxChunks] = {};  // written under the lock, read through atom_chunks
};

AtomTable& atom_table() {
  static AtomTable* table = new AtomTable();  // lives for the whole process
  return *table;
}

}  // namespace

namespace {

// Rules name the same few predicates over and over: each thread keeps the
// atoms it met last in a small table of its own, read without the lock. A
// stored name never moves or changes, so a slot stays valid for good.
struct AtomCacheSlot {
  const std::string* name;
  uint32_t id;
};
constexpr size_t kAtomCacheSlots = 1024;
thread_local constinit AtomCacheSlot t_atom_cache[kAtomCacheSlots] = {};

// The slot of a name: its bytes read eight at a time (a name of 4 to 8
// bytes as two overlapping words of four), mixed by multiplying.
size_t atom_cache_slot(std::string_view name) {
  const char* p = name.data();
  size_t n = name.size();
  uint64_t h = n * 0x9e3779b97f4a7c15ull;
  auto mix = [&h](uint64_t w) {
    h = (h ^ w) * 0xff51afd7ed558ccdull;
    h ^= h >> 32;
  };
  for (; n > 8; n -= 8, p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    mix(w);
  }
  if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, p, 4);
    std::memcpy(&b, p + n - 4, 4);
    mix((uint64_t{a} << 32) | b);
  } else if (n > 0) {
    const auto c = [p](size_t i) { return uint64_t{static_cast<unsigned char>(p[i])}; };
    mix((c(0) << 16) | (c(n / 2) << 8) | c(n - 1));
  }
  return static_cast<size_t>(h ^ (h >> 29)) & (kAtomCacheSlots - 1);
}

// Behind the thread's small table of atoms, a larger one of its own: a name
// that lost its slot to another name sharing it is found again here, without
// the lock and the hashing of the shared table. Slots are picked by other
// bits of the hash than the small table's, so that names sharing a slot
// there seldom share one here.
constexpr size_t kSecondSlots = 4096;
thread_local constinit AtomCacheSlot t_second_cache[kSecondSlots] = {};

size_t second_slot(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
  return static_cast<size_t>(h ^ (h >> 32)) & (kSecondSlots - 1);
}

// Interns a name the thread's small table did not hold, and keeps it in
// `slot`.
[[gnu::noinline]] uint32_t intern_slow(std::string_view name, AtomCacheSlot& slot) {
  AtomCacheSlot& second = t_second_cache[second_slot(name)];
  if (second.name && *second.name == name) {
    slot = second;
    return second.id;
  }
  const uint32_t id = atom_table().intern(name);
  slot.name = &atom_table().name(id);
  slot.id = id;
  second = slot;
  return id;
}

}  // namespace

uint32_t detail::intern_text(std::string_view name) {
  AtomCacheSlot& slot = t_atom_cache[atom_cache_slot(name)];
  if (slot.name && slot.name->size() == name.size() &&
      std::memcmp(slot.name->data(), name.data(), name.size()) == 0) {
    return slot.id;
  }
  return intern_slow(name, slot);
}

thread_local constinit detail::FixedNameSlot detail::t_fixed_names[detail::kFixedNameSlots] = {};

uint32_t detail::intern_fixed(std::string_view name, FixedNameSlot& slot) {
  const uint32_t id = intern_text(name);
  slot = {name.data(), static_cast<uint32_t>(name.size()), id};
  return id;
}

namespace {

// The bounds of the read-only memory of the program (or library) this
// engine is part of; set before any rule runs.
struct FixedTextBounds {
  FixedTextBounds() {
    const platform::MemorySpan span = platform::read_only_span(&fixed_text_marker);
    detail::fixed_text_begin = span.begin;
    detail::fixed_text_size = span.size;
  }
  static constexpr char fixed_text_marker[] = "fixed text";
};
const FixedTextBounds g_fixed_text_bounds;

}  // namespace

const std::string& detail::atom_name_slow(uint32_t id) {
  atom_table();  // makes the table, and so its first chunk
  return atom_chunks[id >> kChunkBits].load(std::memory_order_acquire)[id & (kChunkSize - 1)];
}

// ---------------------------------------------------------------------------
// Shared nodes

// Node memory comes from per-thread pools of 16-byte size classes: reading
// a large file makes and frees millions of small nodes. The free blocks of a
// class are kept as a stack of addresses, so that the blocks about to be
// reused can be fetched into the cache ahead of time (freed blocks lie
// scattered). A node may be freed on another thread than the one that made
// it; its block simply joins that thread's pool. Blocks are never handed
// back to the system.
namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = 17;  // blocks up to 256 bytes
constexpr size_t kChunkBytes = 256 * 1024;
constexpr size_t kPrefetchAhead = 8;

struct FreeStack {
  void** items = nullptr;
  size_t top = 0;
  size_t cap = 0;
};

struct Pool {
  FreeStack free[kClasses];
  char* chunk = nullptr;
  size_t left = 0;
};

thread_local Pool t_pool;  // trivially destructible: usable until the thread ends

// Every chunk and stack stays listed here, so that leak checkers see them
// reachable after their thread has gone.
std::mutex g_pool_mutex;
std::vector<void*>& all_blocks() {
  static auto* blocks = new std::vector<void*>();
  return *blocks;
}

void keep(void* block, void* replaced) {
  std::lock_guard<std::mutex> lock(g_pool_mutex);
  auto& v = all_blocks();
  if (replaced) {
    for (auto& b : v) {
      if (b == replaced) {
        b = block;
        return;
      }
    }
  }
  v.push_back(block);
}

// A block cut from the thread's chunk, when its class has none free. Kept
// apart, so that the common paths save and restore no registers for it.
[[gnu::noinline]] void* pool_carve(size_t c) {
  Pool& p = t_pool;
  size_t size = c * kGrain;
  if (p.left < size) {
    p.chunk = static_cast<char*>(::operator new(kChunkBytes));
    p.left = kChunkBytes;
    keep(p.chunk, nullptr);
  }
  void* r = p.chunk;
  p.chunk += size;
  p.left -= size;
  return r;
}

inline void* pool_alloc(size_t bytes) {
  size_t c = (bytes + kGrain - 1) / kGrain;
  if (c >= kClasses) return ::operator new(bytes);
  FreeStack& f = t_pool.free[c];
  if (f.top > 0) {
    void* b = f.items[--f.top];
    if (f.top >= kPrefetchAhead) __builtin_prefetch(f.items[f.top - kPrefetchAhead], 1);
    return b;
  }
  return pool_carve(c);
}

// Doubles the free stack of a class that is full.
[[gnu::noinline]] void grow_free_stack(FreeStack& f) {
  size_t cap = f.cap ? f.cap * 2 : 1024;
  auto** items = static_cast<void**>(::operator new(cap * sizeof(void*)));
  if (f.top) std::memcpy(items, f.items, f.top * sizeof(void*));
  keep(items, f.items);
  ::operator delete(f.items);
  f.items = items;
  f.cap = cap;
}

// Gives a block of `c` grains back to the pool `p`.
inline void pool_push(Pool& p, size_t c, void* mem) {
  if (c >= kClasses) {
    ::operator delete(mem);
    return;
  }
  FreeStack& f = p.free[c];
  if (f.top == f.cap) grow_free_stack(f);
  f.items[f.top++] = mem;
}

inline void pool_free(void* mem, size_t bytes) {
  pool_push(t_pool, (bytes + kGrain - 1) / kGrain, mem);
}

}  // namespace

namespace {

inline TermNode* new_compound(uint32_t functor, size_t arity) {
  void* mem = pool_alloc(TermNode::compound_bytes(arity));
  auto* n = new (mem) TermNode();
  n->arity = static_cast<uint32_t>(arity);
  n->functor = functor;
  return n;
}

}  // namespace

TermNode* TermNode::make_compound(uint32_t functor, size_t arity) {
  return new_compound(functor, arity);
}

TermNode* TermNode::make_string(std::string_view s) {
  void* mem = pool_alloc(string_bytes());
  auto* n = new (mem) TermNode();
  new (&n->text()) std::string(s);
  return n;
}

static_assert(sizeof(Term) == 16, "a term is two words");
static_assert(sizeof(TermNode) == 16);

// Nodes whose count dropped to zero are freed without recursion, so that a
// list of a million elements goes away without exhausting the stack. Dead
// compounds wait in a list linked through their functor and flag words,
// which are no longer needed.
static_assert(offsetof(TermNode, functor) == 8 && offsetof(TermNode, has_vars) == 12);

namespace {

void set_next_dead(TermNode* n, TermNode* next) {
  std::memcpy(reinterpret_cast<char*>(n) + 8, &next, sizeof next);
}

TermNode* next_dead(TermNode* n) {
  TermNode* next;
  std::memcpy(&next, reinterpret_cast<char*>(n) + 8, sizeof next);
  return next;
}

void free_string(TermNode* n) {
  n->text().~basic_string();
  pool_free(n, TermNode::string_bytes());
}

}  // namespace

struct TermAccess {
  static TermNode* node(const Term& t) { return t.u_.node; }
};

namespace {

// Gives a dead compound's block back to the pool `p` (the thread's, read
// once by the caller): a compound of n arguments takes n + 1 grains.
static_assert(sizeof(TermNode) == kGrain && sizeof(Term) == kGrain);
inline void free_compound(Pool& p, TermNode* n, uint32_t arity) {
  pool_push(p, size_t{arity} + 1, n);  // compound_bytes(arity) / kGrain
}

}  // namespace

void Term::destroy() {
  TermNode* n = u_.node;
  if (kind_ == Kind::String) return free_string(n);
  Pool& pool = t_pool;
  set_next_dead(n, nullptr);
  TermNode* dead = n;
  do {
    TermNode* cur = dead;
    dead = next_dead(cur);
    const Term* a = cur->args();
    // Read once: the atomic drops below make the compiler read it again on
    // every turn otherwise.
    const uint32_t arity = cur->arity;
    // Most arguments are atoms and numbers, with no count to drop: a pass
    // to fetch the children's counts ahead would cost more than it saves
    // (a large drop goes through release_all, which fetches ahead).
    for (uint32_t i = 0; i < arity; ++i) {
      const Kind kind = a[i].kind_;
      if (kind != Kind::Compound && kind != Kind::String) continue;
      TermNode* child = a[i].u_.node;
      if (child->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) continue;
      if (kind == Kind::String) {
        free_string(child);
      } else {
        set_next_dead(child, dead);
        dead = child;
      }
    }
    free_compound(pool, cur, arity);
  } while (dead);
}

namespace {

// A node whose count is to drop: its address, with the low bit set for a
// string's (nodes lie on 16-byte boundaries, so the bit is free).
using Drop = uintptr_t;
constexpr Drop kStringDrop = 1;

// The queue of release_all, the thread's own and kept from one call to the
// next: the working facts are dropped by the dozen before each object, and
// a queue grown anew each time cost a third of the dropping. Trivially
// destructible like the pool, and listed with its blocks.
struct DropQueue {
  Drop* items = nullptr;
  size_t cap = 0;
};
thread_local constinit DropQueue t_drop_queue;

// The longest queue whose memory is kept after a call.
constexpr size_t kKeptDropQueue = size_t{1} << 16;

// Doubles the queue, keeping its first `size` items.
[[gnu::noinline]] void grow_drop_queue(DropQueue& q, size_t size) {
  const size_t cap = q.cap ? q.cap * 2 : 1024;
  auto* items = static_cast<Drop*>(::operator new(cap * sizeof(Drop)));
  if (size) std::memcpy(items, q.items, size * sizeof(Drop));
  keep(items, q.items);
  ::operator delete(q.items);
  q.items = items;
  q.cap = cap;
}

// Gives back the memory of a queue grown past kKeptDropQueue.
[[gnu::noinline]] void shrink_drop_queue(DropQueue& q) {
  {
    std::lock_guard<std::mutex> lock(g_pool_mutex);
    auto& v = all_blocks();
    for (auto& b : v) {
      if (b == q.items) {
        b = v.back();
        v.pop_back();
        break;
      }
    }
  }
  ::operator delete(q.items);
  q = DropQueue();
}

}  // namespace

void Term::release_all(std::span<Term> terms) {
  release_each(terms.data(), terms.size(), sizeof(Term));
}

void Term::release_each(Term* first, size_t count, size_t stride) {
  // Nodes whose count is to drop, in the order met; a node is fetched
  // kAhead places before its turn. The queue's place and fill are kept in
  // locals: the counts' atomic drops would make every push read them again
  // from the thread's memory otherwise.
  constexpr size_t kAhead = 16;
  DropQueue& queue = t_drop_queue;
  Pool& pool = t_pool;
  Drop* items = queue.items;
  size_t cap = queue.cap;
  size_t size = 0;
  const auto push = [&](Drop d) {
    if (size == cap) [[unlikely]] {
      grow_drop_queue(queue, size);
      items = queue.items;
      cap = queue.cap;
    }
    items[size++] = d;
  };
  char* at = reinterpret_cast<char*>(first);
  for (size_t i = 0; i < count; ++i, at += stride) {
    Term& t = *reinterpret_cast<Term*>(at);
    if (t.kind_ == Kind::Compound) {
      push(reinterpret_cast<Drop>(t.u_.node));
    } else if (t.kind_ == Kind::String) {
      push(reinterpret_cast<Drop>(t.u_.node) | kStringDrop);
    }
    t.kind_ = Kind::Atom;
    t.u_.atom = 0;
  }
  for (size_t i = 0; i < size; ++i) {
    if (i + kAhead < size) {
      __builtin_prefetch(reinterpret_cast<const void*>(items[i + kAhead] & ~kStringDrop), 1);
    }
    const Drop d = items[i];
    TermNode* node = reinterpret_cast<TermNode*>(d & ~kStringDrop);
    if (node->refs.fetch_sub(1, std::memory_order_acq_rel) != 1) continue;
    if (d & kStringDrop) {
      free_string(node);
      continue;
    }
    const uint32_t arity = node->arity;
    const Term* a = node->args();
    for (uint32_t k = 0; k < arity; ++k) {
      const Kind kind = a[k].kind_;
      if (kind == Kind::Compound) {
        push(reinterpret_cast<Drop>(a[k].u_.node));
      } else if (kind == Kind::String) {
        push(reinterpret_cast<Drop>(a[k].u_.node) | kStringDrop);
      }
    }
    free_compound(pool, node, arity);
  }
  if (queue.cap > kKeptDropQueue) shrink_drop_queue(queue);
}

// ---------------------------------------------------------------------------
// Construction

Term Term::string(std::string_view text) {
  Term t;
  t.kind_ = Kind::String;
  t.u_.node = TermNode::make_string(text);
  return t;
}

Term Term::compound_from(Atom functor, Term* args, size_t n) {
  if (n == 0) return atom(functor);
  TermNode* node = new_compound(functor.id(), n);
  Term* dst = node->args();
  bool vars = false;
  for (size_t i = 0; i < n; ++i) {
    new (&dst[i]) Term(std::move(args[i]));
    if (dst[i].is_var() || (dst[i].is_compound() && dst[i].u_.node->has_vars)) vars = true;
  }
  node->has_vars = vars ? 1 : 0;
  Term t;
  t.kind_ = Kind::Compound;
  t.u_.node = node;
  return t;
}

Term Term::compound(Atom functor, std::vector<Term> args) {
  return compound_from(functor, args.data(), args.size());
}

Term Term::compound(Atom functor, std::initializer_list<Term> args) {
  const size_t n = args.size();
  if (n == 0) return atom(functor);
  TermNode* node = new_compound(functor.id(), n);
  Term* dst = node->args();
  bool vars = false;
  size_t i = 0;
  for (const Term& a : args) {
    new (&dst[i]) Term(a);
    if (a.has_vars()) vars = true;
    ++i;
  }
  node->has_vars = vars ? 1 : 0;
  Term t;
  t.kind_ = Kind::Compound;
  t.u_.node = node;
  return t;
}

Term Term::cons(Term head, Term tail) {
  TermNode* node = new_compound(detail::kConsId, 2);
  node->has_vars = head.has_vars() || tail.has_vars() ? 1 : 0;
  new (&node->args()[0]) Term(std::move(head));
  new (&node->args()[1]) Term(std::move(tail));
  Term t;
  t.kind_ = Kind::Compound;
  t.u_.node = node;
  return t;
}

Term Term::list(std::span<const Term> items, Term tail) {
  // Built from the last cell back, each cell taking the list so far.
  Term result = std::move(tail);
  for (size_t i = items.size(); i-- > 0;) {
    TermNode* node = new_compound(detail::kConsId, 2);
    node->has_vars = items[i].has_vars() || result.has_vars() ? 1 : 0;
    new (&node->args()[0]) Term(items[i]);
    new (&node->args()[1]) Term(std::move(result));
    result.kind_ = Kind::Compound;
    result.u_.node = node;
  }
  return result;
}

// ---------------------------------------------------------------------------
// Access

bool Term::is_list() const {
  const Term* t = this;
  while (t->is_cons()) t = &t->u_.node->args()[1];
  return t->is_nil();
}

std::vector<Term> Term::list_items() const {
  // Counted first, so that the vector is made once.
  size_t n = 0;
  for (const Term* t = this; t->is_cons(); t = &t->u_.node->args()[1]) ++n;
  // Made as n '[]' and filled in place: no growth check per item.
  std::vector<Term> out(n);
  const Term* t = this;
  for (Term& item : out) {
    const TermNode* cell = t->u_.node;
    item.kind_ = cell->args()[0].kind_;
    item.u_ = cell->args()[0].u_;
    item.retain();
    t = &cell->args()[1];
  }
  return out;
}

bool Term::equal_apart(const Term& x, const Term& y) {
  const Term* a = &x;
  const Term* b = &y;
  for (;;) {
    if (a->kind_ != b->kind_) return false;
    switch (a->kind_) {
      case Term::Kind::Var:
        return a->u_.var == b->u_.var;
      case Term::Kind::Int:
        return a->u_.i == b->u_.i;
      case Term::Kind::Real:
        return a->u_.d == b->u_.d || (a->u_.d != a->u_.d && b->u_.d != b->u_.d);
      case Term::Kind::Atom:
        return a->u_.atom == b->u_.atom;
      case Term::Kind::String:
        return a->u_.node == b->u_.node || a->u_.node->text() == b->u_.node->text();
      case Term::Kind::Compound: {
        const TermNode* na = a->u_.node;
        const TermNode* nb = b->u_.node;
        if (na == nb) return true;
        if (na->arity != nb->arity || na->functor != nb->functor) return false;
        for (uint32_t i = 0; i + 1 < na->arity; ++i) {
          if (!(na->args()[i] == nb->args()[i])) return false;
        }
        a = &na->args()[na->arity - 1];
        b = &nb->args()[nb->arity - 1];
        break;
      }
    }
  }
}

size_t Term::hash_apart() const {
  size_t h = kHashStart;
  auto mix = [&h](uint64_t v) { h = hash_mix(h, v); };
  const Term* t = this;
  for (;;) {
    mix(static_cast<uint64_t>(t->kind_));
    switch (t->kind_) {
      case Kind::Var:
        mix(t->u_.var);
        return h;
      case Kind::Int:
        mix(static_cast<uint64_t>(t->u_.i));
        return h;
      case Kind::Real: {
        double d = t->u_.d == 0.0 ? 0.0 : t->u_.d;
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        mix(bits);
        return h;
      }
      case Kind::Atom:
        mix(t->u_.atom);
        return h;
      case Kind::String:
        mix(std::hash<std::string>()(t->u_.node->text()));
        return h;
      case Kind::Compound: {
        const TermNode* n = t->u_.node;
        mix(n->functor);
        mix(n->arity);
        for (uint32_t i = 0; i + 1 < n->arity; ++i) mix(n->args()[i].hash());
        t = &n->args()[n->arity - 1];
        break;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Standard order

namespace {

int kind_rank(Term::Kind k) {
  switch (k) {
    case Term::Kind::Var:
      return 0;
    case Term::Kind::Int:
    case Term::Kind::Real:
      return 1;
    case Term::Kind::Atom:
      return 2;
    case Term::Kind::String:
      return 3;
    case Term::Kind::Compound:
      return 4;
  }
  return 5;
}

int compare_bytes(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  int c = n ? std::memcmp(a.data(), b.data(), n) : 0;
  if (c != 0) return c < 0 ? -1 : 1;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int compare_numbers(const Term& a, const Term& b) {
  if (a.is_int() && b.is_int()) {
    return a.as_int() < b.as_int() ? -1 : a.as_int() > b.as_int() ? 1 : 0;
  }
  double x = a.as_number();
  double y = b.as_number();
  if (x < y) return -1;
  if (x > y) return 1;
  // Equal by value: an integer comes before a real.
  if (a.is_int() != b.is_int()) return a.is_int() ? -1 : 1;
  return 0;
}

}  // namespace

int compare(const Term& x, const Term& y) {
  const Term* a = &x;
  const Term* b = &y;
  for (;;) {
    int ra = kind_rank(a->kind());
    int rb = kind_rank(b->kind());
    if (ra != rb) return ra < rb ? -1 : 1;
    switch (a->kind()) {
      case Term::Kind::Var:
        return a->var_id() < b->var_id() ? -1 : a->var_id() > b->var_id() ? 1 : 0;
      case Term::Kind::Int:
      case Term::Kind::Real:
        return compare_numbers(*a, *b);
      case Term::Kind::Atom:
        if (a->as_atom() == b->as_atom()) return 0;
        return compare_bytes(a->text(), b->text());
      case Term::Kind::String:
        return compare_bytes(a->text(), b->text());
      case Term::Kind::Compound: {
        if (a->arity() != b->arity()) return a->arity() < b->arity() ? -1 : 1;
        if (!(a->functor() == b->functor())) {
          return compare_bytes(a->functor().name(), b->functor().name());
        }
        auto aa = a->args();
        auto bb = b->args();
        for (size_t i = 0; i + 1 < aa.size(); ++i) {
          int c = compare(aa[i], bb[i]);
          if (c != 0) return c;
        }
        a = &aa.back();
        b = &bb.back();
        break;
      }
    }
  }
}

std::vector<Term> sort_terms(std::vector<Term> items) {
  std::sort(items.begin(), items.end(),
            [](const Term& a, const Term& b) { return compare(a, b) < 0; });
  items.erase(std::unique(items.begin(), items.end(),
                          [](const Term& a, const Term& b) { return compare(a, b) == 0; }),
              items.end());
  return items;
}

bool keysort_terms(const std::vector<Term>& items, std::vector<Term>& out) {
  static const Atom minus("-");
  for (const Term& t : items) {
    if (!t.is_compound() || t.arity() != 2 || !(t.functor() == minus)) return false;
  }
  std::vector<Term> sorted = items;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Term& a, const Term& b) { return compare(a.arg(1), b.arg(1)) < 0; });
  out = std::move(sorted);
  return true;
}

// ---------------------------------------------------------------------------
// Unification

const Term& Bindings::deref(const Term& t) const {
  const Term* cur = &t;
  while (cur->is_var()) {
    const Term* found = nullptr;
    for (size_t i = size_; i-- > 0;) {
      const Binding& b = at(i);
      if (b.var == cur->var_id()) {
        found = &b.value;
        break;
      }
    }
    if (!found) return *cur;
    cur = found;
  }
  return *cur;
}

void Bindings::bind(uint32_t var_id, Term value) {
  if (size_ < kInline) {
    inline_[size_].var = var_id;
    inline_[size_].value = std::move(value);
  } else {
    more_.push_back(Binding{var_id, std::move(value)});
  }
  ++size_;
}

Term Bindings::resolve(const Term& t) const {
  const Term& d = deref(t);
  if (!d.is_compound() || size_ == 0) return d;
  if (!TermAccess::node(d)->has_vars) return d;
  // Lists are resolved along their spine without recursion.
  if (d.is_cons()) {
    std::vector<Term> items;
    const Term* cur = &d;
    while (cur->is_cons()) {
      items.push_back(resolve(cur->arg(1)));
      cur = &deref(cur->arg(2));
    }
    return Term::list(items, resolve(*cur));
  }
  std::vector<Term> args;
  args.reserve(d.arity());
  for (const Term& a : d.args()) args.push_back(resolve(a));
  return Term::compound(d.functor(), std::move(args));
}

void Bindings::undo(size_t mark) {
  if (mark >= size_) return;
  for (size_t i = mark; i < size_ && i < kInline; ++i) inline_[i].value = Term();
  more_.resize(mark > kInline ? mark - kInline : 0);
  size_ = mark;
}

namespace {

bool unify_rec(const Term& x, const Term& y, Bindings& b) {
  const Term* a = &b.deref(x);
  const Term* c = &b.deref(y);
  for (;;) {
    if (a->is_var()) {
      if (c->is_var() && c->var_id() == a->var_id()) return true;
      b.bind(a->var_id(), *c);
      return true;
    }
    if (c->is_var()) {
      b.bind(c->var_id(), *a);
      return true;
    }
    if (a->kind() != c->kind()) return false;
    if (!a->is_compound()) return *a == *c;
    if (a->arity() != c->arity() || !(a->functor() == c->functor())) return false;
    auto aa = a->args();
    auto cc = c->args();
    for (size_t i = 0; i + 1 < aa.size(); ++i) {
      if (!unify_rec(aa[i], cc[i], b)) return false;
    }
    a = &b.deref(aa.back());
    c = &b.deref(cc.back());
  }
}

}  // namespace

bool unify(const Term& a, const Term& b, Bindings& bindings) {
  size_t m = bindings.mark();
  if (unify_rec(a, b, bindings)) return true;
  bindings.undo(m);
  return false;
}

bool matches(const Term& pattern, const Term& t) {
  Bindings b;
  return unify(pattern, t, b);
}

}  // namespace qn::engine
