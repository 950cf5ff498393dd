#include "engine/term.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/clause_io.h"
#include "engine/test_print.h"

namespace qn::engine {
namespace {

Term T(std::string_view text) { return *parse_term(text); }

class EngineTerm : public ::testing::Test {};

TEST_F(EngineTerm, StandardOrderAcrossKinds) {
  std::vector<Term> items;
  for (const char* t :
       {"f(a)", "\"str\"", "b", "2", "1.5", "g(a, b)", "1", "a", "f(b)", "1.0", "\"abc\"", "1"}) {
    items.push_back(T(t));
  }
  items.push_back(Term::var(7));
  std::vector<std::string> got;
  for (const Term& t : sort_terms(items)) got.push_back(writeq(t));
  EXPECT_EQ(got, (std::vector<std::string>{"_G7", "1", "1.0", "1.5", "2", "a", "b", "\"abc\"",
                                           "\"str\"", "f(a)", "f(b)", "g(a,b)"}));
}

TEST_F(EngineTerm, KeysortIsStable) {
  std::vector<Term> out;
  ASSERT_TRUE(keysort_terms({T("b-1"), T("a-2"), T("b-0"), T("a-1")}, out));
  std::string s;
  for (const Term& t : out) s += writeq(t) + " ";
  EXPECT_EQ(s, "a-2 a-1 b-1 b-0 ");
  EXPECT_FALSE(keysort_terms({T("a-1"), T("x")}, out));
}

TEST_F(EngineTerm, UnifyBindsAndUndoes) {
  Bindings b;
  Term pattern = T("f(X, g(Y), X)");
  ASSERT_TRUE(unify(pattern, T("f(1, g(h), 1)"), b));
  EXPECT_EQ(b.resolve(pattern), T("f(1, g(h), 1)"));
  Bindings c;
  EXPECT_FALSE(unify(pattern, T("f(1, g(h), 2)"), c));
  EXPECT_EQ(c.mark(), 0u);
  // More variables than the bindings keep inline.
  Bindings many;
  Term wide = T("w(A,B,C,D,E,F,G,H,I,J,K,L,A)");
  ASSERT_TRUE(unify(wide, T("w(1,2,3,4,5,6,7,8,9,10,11,12,1)"), many));
  EXPECT_EQ(many.resolve(wide), T("w(1,2,3,4,5,6,7,8,9,10,11,12,1)"));
  size_t m = many.mark();
  EXPECT_FALSE(unify(T("f(X, X)"), T("f(1, 2)"), many));
  EXPECT_EQ(many.mark(), m);
  many.undo(5);
  EXPECT_EQ(many.deref(Term::var(5)), Term::integer(5));
  EXPECT_TRUE(many.deref(Term::var(6)).is_var());
  EXPECT_TRUE(many.deref(Term::var(12)).is_var());
  EXPECT_TRUE(matches(T("[H|T]"), T("[1,2,3]")));
  EXPECT_FALSE(matches(T("[]"), T("[1]")));
  EXPECT_FALSE(matches(T("1"), T("1.0")));
}

TEST_F(EngineTerm, ListsAndAccess) {
  Term l = Term::list({Term::integer(1), Term::atom("a")});
  EXPECT_TRUE(l.is_list());
  EXPECT_TRUE(l.is_cons());
  EXPECT_EQ(l.list_items().size(), 2u);
  // The items share the list's nodes: they outlive the list, and the
  // memory of nodes freed after it is not theirs. An open tail ends them.
  {
    Term shared = Term::list(std::vector<Term>{Term::string("one"), T("f(x)"), Term::integer(3)},
                             Term::var(1));
    const std::vector<Term> items = shared.list_items();
    shared = Term();
    std::vector<Term> later;
    for (int i = 0; i < 8; ++i) later.push_back(Term::list({Term::string("reused"), T("g(y)")}));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text(), "one");
    EXPECT_EQ(items[1], T("f(x)"));
    EXPECT_EQ(items[2].as_int(), 3);
  }
  // Read in place, a list gives what list_items gives, open or partial
  // tails included; indexing past the end answers '[]'.
  const Term lists[] = {Term(),
                        l,
                        T("[a, f(b), \"c\", [d]]"),
                        T("[1, 2 | X]"),
                        Term::cons(Term::integer(1), Term::atom("x")),
                        T("f(a, b)"),
                        Term::integer(7)};
  for (const Term& list : lists) {
    SCOPED_TRACE(&list - lists);
    const std::vector<Term> want = list.list_items();
    std::vector<Term> seen;
    for (const Term& x : list.items()) seen.push_back(x);
    EXPECT_EQ(seen, want);
    EXPECT_EQ(list.items().size(), want.size());
    EXPECT_EQ(list.items().empty(), want.empty());
    for (size_t i = 0; i <= want.size(); ++i)
      EXPECT_EQ(list.items()[i], i < want.size() ? want[i] : Term::nil()) << i;
  }
  EXPECT_FALSE(Term::cons(Term::integer(1), Term::atom("x")).is_list());
  EXPECT_EQ(l.functor().name(), ".");
  // Whether a list holds a variable is known from its first cell.
  EXPECT_FALSE(l.has_vars());
  EXPECT_TRUE(Term::list({Term::integer(1), Term::var(1)}).has_vars());
  EXPECT_TRUE(Term::list(std::vector<Term>{Term::integer(1)}, Term::var(2)).has_vars());
  EXPECT_TRUE(Term::cons(Term::var(1), Term()).has_vars());
  EXPECT_FALSE(Term::cons(Term::integer(1), l).has_vars());
  EXPECT_TRUE(Term().is_nil());
  EXPECT_EQ(Term::atom("[]"), Term::nil());
  Term f = T("foo(a, \"s\")");
  EXPECT_EQ(f.functor().name(), "foo");
  EXPECT_EQ(f.arity(), 2u);
  EXPECT_EQ(f.arg(2).text(), "s");
  EXPECT_TRUE(f.arg(1) == "a");
  EXPECT_EQ(f.hash(), T("foo(a, \"s\")").hash());
}

// The hash of a term worked out step by step: each kind and word is mixed
// into the hash so far, a compound's arguments but the last by their own
// hash, the last in place. Atoms and integers are hashed inline, the other
// kinds out of line: both must give what this gives, as hash tables keyed
// by terms are walked in the order it makes.
void feed_hash(size_t& h, const Term& t);
size_t reference_hash(const Term& t) {
  size_t h = 0xcbf29ce484222325ull;
  feed_hash(h, t);
  return h;
}
void feed_hash(size_t& h, const Term& t) {
  auto mix = [&h](uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<uint64_t>(t.kind()));
  switch (t.kind()) {
    case Term::Kind::Var:
      return mix(t.var_id());
    case Term::Kind::Int:
      return mix(static_cast<uint64_t>(t.as_int()));
    case Term::Kind::Real: {
      const double d = t.as_real() == 0.0 ? 0.0 : t.as_real();
      uint64_t bits;
      std::memcpy(&bits, &d, sizeof bits);
      return mix(bits);
    }
    case Term::Kind::Atom:
      return mix(t.as_atom().id());
    case Term::Kind::String:
      return mix(std::hash<std::string>()(t.text()));
    case Term::Kind::Compound: {
      mix(t.functor().id());
      mix(t.arity());
      const auto args = t.args();
      for (size_t i = 0; i + 1 < args.size(); ++i) mix(reference_hash(args[i]));
      return feed_hash(h, args.back());
    }
  }
}

TEST_F(EngineTerm, HashAndEqualityOfEveryKind) {
  const Term terms[] = {T("a"),
                        T("[]"),
                        Term::integer(0),
                        Term::integer(-7),
                        Term::integer(int64_t{1} << 40),
                        Term::real(1.0),
                        Term::real(-0.0),
                        Term::string("a"),
                        Term::var(3),
                        T("f(a)"),
                        T("f(a, 1)"),
                        T("f(1, a)"),
                        T("g(h(a, \"s\"), [1, b], 2.5)"),
                        T("[a, b, c]")};
  for (const Term& t : terms) EXPECT_EQ(t.hash(), reference_hash(t)) << writeq(t);
  // Equal only to itself and to a copy made apart: an atom is not the
  // string of its text, an integer not the real of its value, and
  // compounds differing in any argument differ.
  for (size_t i = 0; i < std::size(terms); ++i) {
    for (size_t j = 0; j < std::size(terms); ++j) {
      EXPECT_EQ(terms[i] == terms[j], i == j) << writeq(terms[i]) << " " << writeq(terms[j]);
    }
    const Term again = terms[i].is_var() ? Term::var(3) : T(writeq(terms[i]));
    EXPECT_EQ(terms[i], again) << writeq(terms[i]);
    EXPECT_EQ(again.hash(), terms[i].hash()) << writeq(terms[i]);
  }
}

TEST_F(EngineTerm, LongListsNeedNoDeepStack) {
  std::vector<Term> items(300'000, Term::integer(1));
  Term a = Term::list(items);
  Term b = Term::list(items);
  EXPECT_EQ(a, b);
  EXPECT_EQ(compare(a, b), 0);
  EXPECT_TRUE(matches(a, b));
  EXPECT_EQ(a.hash(), b.hash());
}

TEST_F(EngineTerm, ReleaseAllKeepsWhatIsStillHeld) {
  Term shared = T("g(\"text\", [1, 2, h(x)])");
  std::vector<Term> batch;
  for (int i = 0; i < 100; ++i)
    batch.push_back(Term::compound("f", {Term::integer(i), shared, Term::string("s")}));
  batch.push_back(shared);
  batch.push_back(Term::integer(7));
  Term::release_all(batch);
  for (const Term& t : batch) EXPECT_TRUE(t.is_nil());
  EXPECT_EQ(shared, T("g(\"text\", [1, 2, h(x)])"));
}

// The queue of nodes to drop is kept from one call to the next: drops of
// every size in a row, on two threads, each free their own and keep what is
// still held, also after a drop too large for the queue to be kept.
TEST_F(EngineTerm, ReleaseAllInARowOfSizes) {
  auto drops = [] {
    Term shared = T("k(\"held\", [a, b])");
    for (size_t n : {size_t{3}, size_t{200'000}, size_t{5}, size_t{40'000}, size_t{1}}) {
      std::vector<Term> batch;
      for (size_t i = 0; i < n; ++i) {
        batch.push_back(Term::compound(
            "f",
            {Term::list({Term::integer(static_cast<int64_t>(i)), shared}), Term::string("s")}));
      }
      batch.push_back(Term::list(std::vector<Term>(n, shared)));
      Term::release_all(batch);
      for (const Term& t : batch) ASSERT_TRUE(t.is_nil());
      ASSERT_EQ(shared, T("k(\"held\", [a, b])")) << n;
    }
  };
  drops();
  std::thread other(drops);
  other.join();
  drops();
}

TEST_F(EngineTerm, AtomsInternAcrossThreads) {
  std::vector<std::thread> threads;
  std::vector<uint32_t> ids(8);
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([i, &ids] {
      for (int k = 0; k < 2000; ++k) Atom("thread_atom_" + std::to_string(k));
      ids[i] = Atom("thread_atom_shared").id();
    });
  }
  for (auto& t : threads) t.join();
  for (uint32_t id : ids) EXPECT_EQ(id, ids[0]);
  EXPECT_EQ(Atom::from_id(ids[0]).name(), "thread_atom_shared");
}

// A name in the program's read-only memory is known by its address and
// length; any other text by its bytes. A view of part of a literal is a
// name of its own, and a buffer written over in place names what it holds
// now, not what it held when last asked.
TEST_F(EngineTerm, AtomsOfFixedAndWrittenTextAgree) {
  static constexpr char kLiteral[] = "fixed_name_of_rules";
  char buffer[] = "written_name_one";
  const std::string heap = "fixed_name_of_rules";
  EXPECT_TRUE(detail::is_fixed_text(kLiteral));
  EXPECT_TRUE(detail::is_fixed_text("another literal"));
  EXPECT_FALSE(detail::is_fixed_text(buffer));
  EXPECT_FALSE(detail::is_fixed_text(heap.data()));
  const struct {
    std::string_view text;
    std::string name;
  } cases[] = {
      {kLiteral, "fixed_name_of_rules"},
      {std::string_view(kLiteral, 10), "fixed_name"},
      {std::string_view(kLiteral, 0), ""},
      {std::string_view(kLiteral + 6, 4), "name"},
      {heap, "fixed_name_of_rules"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      const Atom a(c.text);
      EXPECT_EQ(a.name(), c.name) << c.name;
      EXPECT_EQ(a, Atom(std::string(c.name))) << c.name;
    }
  }
  const uint32_t one = Atom(std::string_view(buffer)).id();
  std::memcpy(buffer, "written_name_two", sizeof buffer);
  const Atom two{std::string_view(buffer)};
  EXPECT_NE(two.id(), one);
  EXPECT_EQ(two.name(), "written_name_two");
  EXPECT_EQ(Atom::from_id(one).name(), "written_name_one");
}

// Far more names than the thread's tables of atoms met last have slots, so
// that many share a slot: asked again in another order, each name gives its
// own atom, and each atom its own name.
TEST_F(EngineTerm, AtomsSharingCachedSlotsStayDistinct) {
  constexpr int kNames = 20000;
  std::vector<uint32_t> ids(kNames);
  for (int k = 0; k < kNames; ++k) ids[k] = Atom("slot_atom_" + std::to_string(k)).id();
  for (int round = 0; round < 2; ++round) {
    for (int k = kNames; k-- > 0;) {
      const std::string name = "slot_atom_" + std::to_string(k);
      ASSERT_EQ(Atom(name).id(), ids[k]) << name;
      ASSERT_EQ(Atom::from_id(ids[k]).name(), name);
    }
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

}  // namespace
}  // namespace qn::engine
