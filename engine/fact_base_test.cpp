#include "engine/fact_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "engine/clause_io.h"
#include "engine/test_print.h"

namespace qn::engine {
namespace {

Term T(std::string_view text) {
  auto t = parse_term(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t ? *t : Term();
}

std::string texts(const std::vector<Term>& ts) {
  std::string out;
  for (const auto& t : ts) out += (out.empty() ? "" : " ") + writeq(t);
  return out;
}

class EngineFactBase : public ::testing::Test {
 protected:
  FactBase fb;
};

// A look-up by the first two arguments among many clauses of one first
// argument goes through the index of both (made on the first such look-up
// and kept): it must give what a scan gives, in order, through asserts at
// either end, retracts, and a clause with a variable in the second argument.
TEST_F(EngineFactBase, FirstTwoArgumentsAmongMany) {
  for (int p = 0; p < 40; ++p) {
    fb.assertz(T("used(n, p" + std::to_string(p) + ", " + std::to_string(p) + ")"));
  }
  EXPECT_EQ(texts(fb.findall(T("used(n, p7, X)"))), "used(n,p7,7)");
  fb.asserta(T("used(n, p7, first)"));
  fb.assertz(T("used(n, p7, last)"));
  fb.assertz(T("used(n, [a, b], list)"));
  EXPECT_EQ(texts(fb.findall(T("used(n, p7, X)"))),
            "used(n,p7,first) used(n,p7,7) used(n,p7,last)");
  EXPECT_EQ(texts(fb.findall(T("used(n, [a, b], X)"))), "used(n,[a,b],list)");
  EXPECT_EQ(texts(fb.findall(T("used(n, p99, X)"))), "");
  ASSERT_TRUE(fb.retract(T("used(n, p7, 7)")));
  EXPECT_EQ(texts(fb.findall(T("used(n, p7, X)"))), "used(n,p7,first) used(n,p7,last)");
  EXPECT_EQ(fb.retract_all(T("used(n, p7, _)")), 2u);
  EXPECT_EQ(texts(fb.findall(T("used(n, p7, X)"))), "");
  // A clause whose second argument is a variable matches every program.
  fb.assertz(T("used(n, _, any)"));
  EXPECT_EQ(texts(fb.findall(T("used(n, p3, X)"))), "used(n,p3,3) used(n,p3,any)");
  ASSERT_TRUE(fb.retract(T("used(n, _, any)")));
  EXPECT_EQ(texts(fb.findall(T("used(n, p3, X)"))), "used(n,p3,3)");
  // A pattern whose second argument holds a variable reads the first
  // argument's bucket.
  EXPECT_EQ(texts(fb.findall(T("used(n, [_, b], X)"))), "used(n,[a,b],list)");
  fb.assertz(T("used(n, [a, b], again)"));
  EXPECT_EQ(texts(fb.findall(T("used(n, [_, b], X)"))), "used(n,[a,b],list) used(n,[a,b],again)");
  EXPECT_EQ(fb.count("used", 3), 41u);
  fb.abolish("used", 3);
  fb.assertz(T("used(n, p1, 1)"));
  EXPECT_EQ(texts(fb.findall(T("used(n, p1, X)"))), "used(n,p1,1)");
}

// Look-ups that leave the first argument open but give the second, among
// many clauses, go through the second-argument index once a few have been
// made (it is kept from then on): they must give what a scan gives, in
// order, through asserts at either end and between, retracts, compound
// second arguments, and a clause whose second argument is a variable
// (which matches any).
TEST_F(EngineFactBase, SecondArgumentWithTheFirstOpen) {
  for (int n = 0; n < 40; ++n) {
    fb.assertz(
        Term::compound("decl", {Term::integer(n), T(n % 10 == 3 ? "rp" : "s"), Term::integer(n)}));
  }
  EXPECT_EQ(texts(fb.findall(T("decl(_, rp, X)"))),
            "decl(3,rp,3) decl(13,rp,13) decl(23,rp,23) decl(33,rp,33)");
  fb.asserta(T("decl(first, rp, 0)"));
  fb.assertz(T("decl(last, rp, 0)"));
  fb.assert_at(T("decl(middle, rp, 0)"), 10);
  fb.assertz(T("decl(c, f(a), 0)"));
  EXPECT_EQ(texts(fb.findall(T("decl(N, rp, _)"))),
            "decl(first,rp,0) decl(3,rp,3) decl(middle,rp,0) decl(13,rp,13) decl(23,rp,23) "
            "decl(33,rp,33) decl(last,rp,0)");
  EXPECT_EQ(texts(fb.findall(T("decl(N, f(_), _)"))), "decl(c,f(a),0)");
  EXPECT_EQ(texts(fb.findall(T("decl(N, none, _)"))), "");
  EXPECT_EQ(fb.first(T("decl(N, rp, 13)")), T("decl(13, rp, 13)"));
  ASSERT_TRUE(fb.retract(T("decl(_, rp, _)")));
  EXPECT_EQ(fb.retract_all(T("decl(_, rp, 3)")), 1u);
  EXPECT_EQ(texts(fb.findall(T("decl(N, rp, _)"))),
            "decl(middle,rp,0) decl(13,rp,13) decl(23,rp,23) decl(33,rp,33) decl(last,rp,0)");
  // A clause whose second argument is a variable matches every kind.
  fb.assertz(T("decl(any, _, 0)"));
  EXPECT_EQ(fb.findall(T("decl(_, rp, _)")).size(), 6u);
  EXPECT_EQ(fb.findall(T("decl(_, s, _)")).size(), 37u);
  ASSERT_TRUE(fb.retract(T("decl(any, _, 0)")));
  EXPECT_EQ(fb.retract_all(T("decl(_, rp, _)")), 5u);
  EXPECT_EQ(texts(fb.findall(T("decl(_, rp, _)"))), "");
  EXPECT_EQ(fb.findall(T("decl(_, s, _)")).size(), 36u);
  fb.abolish("decl", 3);
  fb.assertz(T("decl(x, rp, 1)"));
  EXPECT_EQ(texts(fb.findall(T("decl(_, rp, X)"))), "decl(x,rp,1)");
}

TEST_F(EngineFactBase, AssertOrder) {
  fb.assertz(T("p(b)"));
  fb.asserta(T("p(a)"));
  fb.assertz(T("p(d)"));
  fb.assert_at(T("p(c)"), 2);
  fb.assert_at(T("p(first)"), 0);
  fb.assert_at(T("p(last)"), 99);
  fb.assert_(T("p(z)"));
  EXPECT_EQ(texts(fb.clauses("p", 1)), "p(first) p(a) p(b) p(c) p(d) p(last) p(z)");
  EXPECT_EQ(fb.count("p", 1), 7u);
  EXPECT_EQ(fb.count_if("p", 1, [](const Term& t) { return t.arg(1).text().size() == 1; }), 5u);
  EXPECT_EQ(fb.count("p", 2), 0u);
}

// A clause handed over by value is kept as one handed over by reference:
// its variables are still seen (so a look-up unifies with it), and a
// clause the caller keeps is left as it was.
TEST_F(EngineFactBase, ClauseTakenOverIsKeptAsOneCopied) {
  const Term kept = T("m(X, X, f(Y))");
  Term given = T("m(Z, z, Z)");
  fb.assertz(kept);
  fb.asserta(std::move(given));
  fb.assertz(T("m(a, b, f(1))"));
  fb.asserta(T("m(W, w, 0)"));
  EXPECT_EQ(writeq(kept), "m(_G1,_G1,f(_G2))");
  EXPECT_EQ(fb.clauses("m", 3).size(), 4u);
  EXPECT_EQ(texts({fb.first(T("m(a, z, B)")).value_or(Term())}), "m(a,z,a)");
  EXPECT_EQ(texts({fb.first(T("m(a, w, B)")).value_or(Term())}), "m(a,w,0)");
  EXPECT_EQ(texts({fb.first(T("m(a, A, f(1))")).value_or(Term())}), "m(a,a,f(1))");
  const std::vector<Term> found = fb.findall(T("m(c, c, B)"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(writeq(found[0].arg(2)), "c");
  EXPECT_TRUE(found[0].arg(3).arg(1).is_var());
}

TEST_F(EngineFactBase, AssertBetweenNeighboursManyTimes) {
  // Repeated inserts at one place exhaust the gaps and force renumbering.
  fb.assertz(T("q(0)"));
  fb.assertz(T("q(999)"));
  for (int i = 100; i >= 1; --i) fb.assert_at(Term::compound("q", {Term::integer(i)}), 1);
  auto all = fb.clauses("q", 1);
  ASSERT_EQ(all.size(), 102u);
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(all[i].arg(1).as_int(), i);
  EXPECT_EQ(all[101].arg(1).as_int(), 999);
  EXPECT_EQ(texts(fb.findall(T("q(50)"))), "q(50)");
}

TEST_F(EngineFactBase, RetractByPattern) {
  for (const char* c : {"r(1, a)", "r(2, b)", "r(1, c)", "r(3, a)", "r(X, var)"}) fb.assertz(T(c));
  EXPECT_EQ(fb.retract(T("r(1, _)")), T("r(1, a)"));
  EXPECT_EQ(fb.retract(T("r(_, a)")), T("r(3, a)"));
  EXPECT_FALSE(fb.retract(T("r(9, zz)")).has_value());
  EXPECT_EQ(texts(fb.clauses("r", 2)), "r(2,b) r(1,c) r(_G1,var)");
  // A clause holding a variable matches any first argument.
  EXPECT_EQ(texts(fb.findall(T("r(7, X)"))), "r(7,var)");
  EXPECT_EQ(fb.retract_all(T("r(_, _)")), 3u);
  EXPECT_EQ(fb.count("r", 2), 0u);
}

TEST_F(EngineFactBase, QueriesByFirstArgumentAndPattern) {
  for (int i = 0; i < 1000; ++i) {
    fb.assertz(Term::compound("k", {Term::integer(i % 10), Term::integer(i)}));
  }
  fb.asserta(T("k(f(x), first)"));
  fb.assertz(T("k(\"s\", str)"));
  fb.assertz(T("k(k, atom)"));
  fb.assertz(T("k(1.0, real)"));
  EXPECT_EQ(fb.findall(T("k(3, _)")).size(), 100u);
  EXPECT_EQ(fb.findall(T("k(3, _)"))[0], T("k(3, 3)"));
  EXPECT_EQ(texts(fb.findall(T("k(1.0, _)"))), "k(1.0,real)");
  EXPECT_EQ(texts(fb.findall(T("k(f(_), X)"))), "k(f(x),first)");
  EXPECT_EQ(texts(fb.findall(T("k(\"s\", X)"))), "k(\"s\",str)");
  EXPECT_EQ(fb.first(T("k(X, 995)")), T("k(5, 995)"));
  EXPECT_TRUE(fb.exists(T("k(k, atom)")));
  EXPECT_FALSE(fb.exists(T("k(k, real)")));
  EXPECT_EQ(fb.findall(T("k(X, X)")).size(), 10u);  // k(0,0) ... k(9,9)
  EXPECT_TRUE(fb.findall(T("none(1)")).empty());
}

// Many keys come and go (the index grows, and its runs of colliding keys
// close up as keys leave): every key still finds exactly its own clauses,
// in order.
TEST_F(EngineFactBase, FirstArgumentIndexUnderChurn) {
  std::map<int, std::vector<int>> model;  // key -> second arguments in order
  // Integers, strings shorter than a word, strings of several words, and
  // strings of every length up to fourteen that differ only at their end
  // (a string's last bytes are hashed apart from its words).
  auto key = [](int k) {
    if (k % 4 == 0) return Term::integer(k);
    if (k % 4 == 3) return Term::string(std::string(k / 4 % 12, '-') + std::to_string(k));
    return Term::string((k % 4 == 1 ? "key" : "a longer key, number ") + std::to_string(k));
  };
  std::mt19937 rng(5);
  for (int step = 0; step < 20000; ++step) {
    const int k = static_cast<int>(rng() % 700);
    if (rng() % 3 != 0) {
      fb.assertz(Term::compound("c", {key(k), Term::integer(step)}));
      model[k].push_back(step);
    } else if (fb.retract(Term::compound("c", {key(k), Term::var(1)}))) {
      ASSERT_FALSE(model[k].empty());
      model[k].erase(model[k].begin());
    } else {
      ASSERT_TRUE(model[k].empty());
    }
  }
  for (int k = 0; k < 700; ++k) {
    std::vector<int> got;
    for (const Term& t : fb.findall(Term::compound("c", {key(k), Term::var(1)}))) {
      got.push_back(static_cast<int>(t.arg(2).as_int()));
    }
    ASSERT_EQ(got, model[k]) << k;
  }
}

// A predicate dropped and filled again, as each object's facts are, keeps
// its index and entries for the next fill: no clause of an earlier fill
// may show through, whether it was live, retracted or moved to the front.
TEST_F(EngineFactBase, RefilledAfterAbolishHoldsOnlyItsNewClauses) {
  for (int round = 0; round < 4; ++round) {
    const int n = round % 2 == 0 ? 300 : 40;
    std::map<int, std::vector<int>> model;
    for (int i = 0; i < n; ++i) {
      const int k = (i * 7 + round) % 50;
      if (i % 5 == 0) {
        fb.asserta(Term::compound("r", {Term::integer(k), Term::integer(i)}));
        model[k].insert(model[k].begin(), i);
      } else {
        fb.assertz(Term::compound("r", {Term::integer(k), Term::integer(i)}));
        model[k].push_back(i);
      }
    }
    for (int k = 0; k < 50; k += 3) {
      if (model[k].empty()) continue;
      ASSERT_TRUE(fb.retract(Term::compound("r", {Term::integer(k), Term::var(1)})));
      model[k].erase(model[k].begin());
    }
    size_t total = 0;
    for (int k = 0; k < 60; ++k) {
      std::vector<int> got;
      for (const Term& t : fb.findall(Term::compound("r", {Term::integer(k), Term::var(1)}))) {
        got.push_back(static_cast<int>(t.arg(2).as_int()));
      }
      ASSERT_EQ(got, model[k]) << "round " << round << " key " << k;
      total += got.size();
    }
    EXPECT_EQ(fb.count("r", 2), total);
    fb.abolish("r", 2);
    EXPECT_EQ(fb.count("r", 2), 0u);
    EXPECT_FALSE(fb.exists(Term::compound("r", {Term::integer(round), Term::var(1)})));
  }
}

TEST_F(EngineFactBase, ForEachWalksASnapshot) {
  for (int i = 0; i < 5; ++i) fb.assertz(Term::compound("s", {Term::integer(i)}));
  int seen = 0;
  fb.for_each(T("s(_)"), [&](const Term& t) {
    ++seen;
    fb.retract(t);
    fb.assertz(Term::compound("s", {Term::integer(100 + seen)}));
    return true;
  });
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(texts(fb.clauses("s", 1)), "s(101) s(102) s(103) s(104) s(105)");
  seen = 0;
  fb.for_each(T("s(_)"), [&](const Term&) { return ++seen < 2; });
  EXPECT_EQ(seen, 2);
}

// Abolish frees the clauses where the predicate keeps them, over every
// block of them, whatever their shape and whether retracted before: a
// clause still held outside stays whole, and the predicate filled again
// holds only its new clauses.
TEST_F(EngineFactBase, AbolishLeavesClausesHeldOutsideWhole) {
  const char* shapes[] = {"h(N, a)", "h(N, \"text\")", "h(N, g(b, \"s\"))", "h(N, [1, x, \"y\"])",
                          "h(g(N), f(N))"};
  std::vector<std::vector<Term>> held;
  std::vector<std::vector<std::string>> wanted;
  for (int round = 0; round < 3; ++round) {
    std::vector<std::string> want;
    for (int i = 0; i < 120 + round * 50; ++i) {
      std::string text = shapes[i % std::size(shapes)];
      text.replace(text.find('N'), 1, std::to_string(i));
      if (const size_t again = text.find('N'); again != std::string::npos)
        text.replace(again, 1, std::to_string(i));
      fb.assertz(T(text));
      if (i % 7 != 3) want.push_back(writeq(T(text)));
    }
    for (int i = 3; i < 120 + round * 50; i += 7) {
      ASSERT_TRUE(fb.retract(Term::compound("h", {Term::integer(i), Term::var(1)})) ||
                  fb.retract(Term::compound("h", {T("g(" + std::to_string(i) + ")"), Term::var(1)})))
          << i;
    }
    held.push_back(fb.clauses("h", 2));
    wanted.push_back(want);
    fb.abolish("h", 2);
    EXPECT_EQ(fb.count("h", 2), 0u);
  }
  // Read after every refill: a clause freed twice would have lost its
  // memory to a later one.
  for (size_t round = 0; round < held.size(); ++round) {
    ASSERT_EQ(held[round].size(), wanted[round].size());
    for (size_t i = 0; i < held[round].size(); ++i)
      EXPECT_EQ(writeq(held[round][i]), wanted[round][i]) << round;
  }
}

TEST_F(EngineFactBase, AbolishAndPredicates) {
  fb.assertz(T("a(1)"));
  fb.assertz(T("b"));
  fb.assertz(T("a(1, 2)"));
  fb.abolish("a", 1);
  EXPECT_EQ(fb.count("a", 1), 0u);
  EXPECT_EQ(fb.count("a", 2), 1u);
  EXPECT_TRUE(fb.exists(T("b")));
  auto preds = fb.predicates();
  ASSERT_EQ(preds.size(), 3u);
  EXPECT_EQ(preds[0], (PredKey{Atom("a"), 1}));
  EXPECT_EQ(preds[1], (PredKey{Atom("b"), 0}));
}

// The stamp moves with every change of its own predicate and with nothing
// else: reads, failed retracts and other predicates leave it.
TEST_F(EngineFactBase, StampMovesOnlyWhenThePredicateChanges) {
  EXPECT_EQ(fb.stamp("p", 1), 0u);
  const std::function<void()> changes[] = {
      [&] { fb.assertz(T("p(a)")); },      [&] { fb.asserta(T("p(b)")); },
      [&] { fb.assert_at(T("p(c)"), 1); }, [&] { fb.retract(T("p(b)")); },
      [&] { fb.retract_all(T("p(_)")); },  [&] { fb.abolish("p", 1); },
  };
  for (const auto& change : changes) {
    const uint64_t before = fb.stamp("p", 1);
    change();
    const uint64_t after = fb.stamp("p", 1);
    EXPECT_NE(after, before);
    fb.assertz(T("q(1)"));
    fb.retract(T("p(nothing)"));
    (void)fb.first(T("p(_)"));
    (void)fb.clauses("p", 1);
    EXPECT_EQ(fb.stamp("p", 1), after);
  }
  // After clear() a predicate asserted again never shows an old stamp.
  fb.assertz(T("p(a)"));
  const uint64_t old = fb.stamp("p", 1);
  fb.clear();
  EXPECT_EQ(fb.stamp("p", 1), 0u);
  fb.assertz(T("p(a)"));
  EXPECT_GT(fb.stamp("p", 1), old);
}

// A predicate asked for while it has no clauses is known to be missing
// until it gets one, by whichever assert: then every look-up finds it.
TEST_F(EngineFactBase, PredicateAskedForBeforeItsFirstClause) {
  const std::function<void(const Term&)> asserts[] = {
      [&](const Term& c) { fb.assertz(c); },
      [&](const Term& c) { fb.asserta(c); },
      [&](const Term& c) { fb.assert_at(c, 0); },
  };
  int n = 0;
  for (const auto& add : asserts) {
    const std::string name = "late" + std::to_string(n++);
    const Term clause = Term::compound(name, {Term::atom("x")});
    const PredKey key{Atom(name), 1};
    EXPECT_EQ(fb.stamp(key), 0u);
    EXPECT_EQ(fb.count(key), 0u);
    EXPECT_FALSE(fb.first_with(key, Term::atom("x")));
    EXPECT_FALSE(fb.first_of(key));
    add(clause);
    EXPECT_NE(fb.stamp(key), 0u) << name;
    EXPECT_EQ(fb.count(key), 1u) << name;
    EXPECT_TRUE(fb.first_with(key, Term::atom("x"))) << name;
    EXPECT_TRUE(fb.first_of(key)) << name;
    EXPECT_EQ(fb.clauses(key).size(), 1u) << name;
  }
}

TEST_F(EngineFactBase, DerivedValueIsBuiltOncePerChange) {
  int builds = 0;
  auto sum = [&] {
    return *fb.derived<int>("n", 1, "sum", [&](const std::vector<Term>& cs) {
      ++builds;
      int s = 0;
      for (const Term& c : cs) s += static_cast<int>(c.arg(1).as_int());
      return s;
    });
  };
  EXPECT_EQ(sum(), 0);
  fb.assertz(T("n(2)"));
  fb.assertz(T("n(3)"));
  EXPECT_EQ(sum(), 5);
  EXPECT_EQ(sum(), 5);
  fb.assertz(T("other(9)"));
  EXPECT_EQ(sum(), 5);
  EXPECT_EQ(builds, 2);
  // Each change of the predicate is seen; a held value stays as it was.
  auto held = fb.derived<int>("n", 1, "sum", [](const std::vector<Term>&) { return -1; });
  fb.retract(T("n(2)"));
  EXPECT_EQ(sum(), 3);
  EXPECT_EQ(*held, 5);
  fb.abolish("n", 1);
  EXPECT_EQ(sum(), 0);
  fb.assertz(T("n(7)"));
  fb.clear();
  EXPECT_EQ(sum(), 0);
  EXPECT_EQ(builds, 5);
}

// A key and tag made once name the same value as the strings do; values
// of many tags of one predicate stay apart, and a build may ask for another
// value of its own predicate (whose slot is made while the first is open).
TEST_F(EngineFactBase, DerivedValueByKeyIsSharedWithTheNamedOne) {
  const PredKey key{Atom("n"), 1};
  int builds = 0;
  auto count = [&](const std::vector<Term>& cs) {
    ++builds;
    return static_cast<int>(cs.size());
  };
  fb.assertz(T("n(1)"));
  EXPECT_EQ(*fb.derived<int>(key, Atom("count"), count), 1);
  EXPECT_EQ(*fb.derived<int>("n", 1, "count", count), 1);
  EXPECT_EQ(builds, 1);
  fb.assertz(T("n(2)"));
  EXPECT_EQ(*fb.derived<int>("n", 1, "count", count), 2);
  EXPECT_EQ(*fb.derived<int>(key, Atom("count"), count), 2);
  EXPECT_EQ(builds, 2);

  auto nested = [&](const std::vector<Term>& cs) {
    int inner = 0;
    for (int i = 0; i < 40; ++i) {
      inner += *fb.derived<int>(
          key, Atom("tag" + std::to_string(i)),
          [i](const std::vector<Term>& c) { return i + static_cast<int>(c.size()); });
    }
    return inner + static_cast<int>(cs.size());
  };
  // 40 tags: 0 + 1 + ... + 39 = 780, plus two clauses each, plus two.
  EXPECT_EQ(*fb.derived<int>(key, Atom("outer"), nested), 780 + 80 + 2);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(*fb.derived<int>(key, Atom("tag" + std::to_string(i)),
                               [](const std::vector<Term>&) { return -1; }),
              i + 2);
  }
  EXPECT_EQ(*fb.derived<int>(key, Atom("count"), count), 2);
  EXPECT_EQ(builds, 2);
}

TEST_F(EngineFactBase, ClausesByArgumentFollowChangesAndUnifyVariables) {
  for (const char* c : {"e(1, a, x)", "e(2, b, y)", "e(3, a, z)", "e(4, f(a), w)"})
    fb.assertz(T(c));
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 2, T("a"))), "e(1,a,x) e(3,a,z)");
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 2, T("f(a)"))), "e(4,f(a),w)");
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 2, T("c"))), "");
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 9, T("a"))), "");
  fb.asserta(T("e(0, a, v)"));
  fb.retract(T("e(3, _, _)"));
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 2, T("a"))), "e(0,a,v) e(1,a,x)");
  // A key with a variable, and a clause with one, match as unifying does.
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 2, T("f(_)"))), "e(4,f(a),w)");
  fb.assertz(T("e(5, _, u)"));
  EXPECT_EQ(texts(fb.clauses_by_arg("e", 3, 2, T("b"))), "e(2,b,y) e(5,_G1,u)");
}

TEST_F(EngineFactBase, AccessHookRunsOnEveryAccess) {
  int calls = 0;
  fb.set_access_hook([&] { ++calls; });
  fb.assertz(T("a(1)"));
  fb.findall(T("a(_)"));
  fb.retract(T("a(_)"));
  EXPECT_EQ(calls, 3);
  fb.set_access_hook([] { throw std::runtime_error("stop"); });
  EXPECT_THROW(fb.assertz(T("a(2)")), std::runtime_error);
  fb.set_access_hook(nullptr);
  EXPECT_EQ(fb.count("a", 1), 0u);
}

// Given a flag, the hook runs only while the flag is set; the plain
// overload drops the flag again.
TEST_F(EngineFactBase, AccessHookWithAFlagRunsOnlyWhileItIsSet) {
  int calls = 0;
  std::atomic<bool> attention{false};
  fb.set_access_hook([&] { ++calls; }, &attention);
  fb.assertz(T("a(1)"));
  (void)fb.first(T("a(_)"));
  EXPECT_EQ(calls, 0);
  attention = true;
  (void)fb.first(T("a(_)"));
  (void)fb.count("a", 1);
  EXPECT_EQ(calls, 2);
  attention = false;
  fb.set_access_hook([&] { ++calls; });
  (void)fb.first(T("a(_)"));
  EXPECT_EQ(calls, 3);
}

// With the hook's flag down, count() of a predicate met lately is read in
// place: after every kind of change it is the number of clauses, and
// changes() has moved, while reads leave it. No two fact bases start from
// the same number.
TEST_F(EngineFactBase, CountAndChangesFollowEveryChange) {
  std::atomic<bool> attention{false};
  fb.set_access_hook([] {}, &attention);
  const PredKey key{Atom("p"), 1};
  const std::function<void()> changes[] = {
      [&] { fb.assertz(T("p(a)")); },      [&] { fb.asserta(T("p(b)")); },
      [&] { fb.assert_at(T("p(c)"), 1); }, [&] { fb.retract(T("p(b)")); },
      [&] { fb.retract_all(T("p(_)")); },  [&] { fb.assertz(T("p(d)")); },
      [&] { fb.abolish("p", 1); },         [&] { fb.assertz(T("p(e)")); },
      [&] { fb.clear(); },
  };
  int step = 0;
  for (const auto& change : changes) {
    SCOPED_TRACE(step++);
    (void)fb.count(key);
    const uint64_t before = fb.changes();
    change();
    const uint64_t after = fb.changes();
    EXPECT_NE(after, before);
    EXPECT_EQ(fb.count(key), fb.clauses(key).size());
    fb.retract(T("p(nothing)"));
    (void)fb.first(T("p(_)"));
    EXPECT_EQ(fb.changes(), after);
  }
  const FactBase a, b;
  EXPECT_NE(a.changes(), b.changes());
}

// A variable met twice in a pattern must take equal parts of the clause,
// whether the clause is found through the index or by a walk.
TEST_F(EngineFactBase, FirstBindsARepeatedVariableOnce) {
  for (const char* c :
       {"r(k, a, b, x)", "r(k, b, b, y)", "r(k, f(1), f(1), z)", "s(1, 2)", "s(3, 3)"})
    fb.assertz(T(c));
  EXPECT_EQ(texts({fb.first(T("r(k, X, X, _)")).value_or(Term())}), "r(k,b,b,y)");
  EXPECT_EQ(texts({fb.first(T("r(k, f(X), f(X), _)")).value_or(Term())}), "r(k,f(1),f(1),z)");
  EXPECT_FALSE(fb.first(T("r(k, a, X, X)")).has_value());
  EXPECT_EQ(texts({fb.first(T("s(X, X)")).value_or(Term())}), "s(3,3)");
}

// first_with(key, a) looks up what first() of key(a, _, ...) looks up,
// without the pattern: it must give the same clause, also where the
// clause or the argument holds variables, and follow retracts and asserts.
TEST_F(EngineFactBase, FirstWithGivesWhatFirstOfItsPatternGives) {
  for (const char* c : {"at(a, 1)", "at(b, 2)", "at(a, 3)", "at(f(1), one)", "at(f(2), two)",
                        "at(g(x), [p])", "v(k, 1)", "v(_, any)", "v(a, 2)", "w(a, _, open)",
                        "w(a, 2, shut)", "n(1, int)", "n(1.0, real)", "n(\"s\", text)",
                        "n(\"t\", other)"})
    fb.assertz(T(c));
  struct Case {
    const char* name;
    uint32_t arity;
    const char* first_arg;
    const char* want;  // "" for none
  };
  const Case cases[] = {
      {"at", 2, "a", "at(a,1)"},
      {"at", 2, "b", "at(b,2)"},
      {"at", 2, "c", ""},
      {"at", 2, "f(2)", "at(f(2),two)"},
      {"at", 2, "f(3)", ""},
      {"at", 2, "f(_)", "at(f(1),one)"},
      {"at", 2, "g(_)", "at(g(x),[p])"},
      {"at", 3, "a", ""},
      {"none", 2, "a", ""},
      {"v", 2, "a", "v(a,any)"},
      {"v", 2, "k", "v(k,1)"},
      {"v", 2, "z", "v(z,any)"},
      {"w", 3, "a", "w(a,_,open)"},
      {"n", 2, "1.0", "n(1.0,real)"},
      {"n", 2, "1", "n(1,int)"},
      {"n", 2, "\"t\"", "n(\"t\",other)"},
      {"n", 2, "\"u\"", ""},
      {"n", 2, "s", ""},
  };
  const auto pattern = [](const Case& c) {
    std::string p = std::string(c.name) + "(" + c.first_arg;
    for (uint32_t i = 1; i < c.arity; ++i) p += ", _";
    return T(p + ")");
  };
  // A variable's name depends on the ids it was given.
  const auto shown = [](const std::optional<Term>& t) {
    if (!t) return std::string();
    std::string out;
    for (const Term& a : t->args()) out += (out.empty() ? "" : ",") + (a.is_var() ? "_" : writeq(a));
    return t->functor().name() + "(" + out + ")";
  };
  const auto check_all = [&] {
    for (const Case& c : cases) {
      const auto got = fb.first_with(PredKey{Atom(c.name), c.arity}, T(c.first_arg));
      EXPECT_EQ(shown(got), c.want) << c.name << " " << c.first_arg;
      EXPECT_EQ(shown(got), shown(fb.first(pattern(c)))) << c.name << " " << c.first_arg;
    }
  };
  check_all();
  ASSERT_TRUE(fb.retract(T("at(a, 1)")));
  EXPECT_EQ(shown(fb.first_with(PredKey{Atom("at"), 2}, T("a"))), "at(a,3)");
  ASSERT_TRUE(fb.retract(T("at(a, 3)")));
  EXPECT_FALSE(fb.first_with(PredKey{Atom("at"), 2}, T("a")).has_value());
  fb.asserta(T("at(a, 1)"));
  check_all();
  // first_of(key) is first() of key with every argument open.
  for (const auto& [name, arity] : {std::pair{"at", 2u}, {"v", 2u}, {"w", 3u}, {"none", 1u}}) {
    std::string p = std::string(name) + "(_";
    for (uint32_t i = 1; i < arity; ++i) p += ", _";
    EXPECT_EQ(shown(fb.first_of(PredKey{Atom(name), arity})), shown(fb.first(T(p + ")"))))
        << name;
  }
  EXPECT_EQ(shown(fb.first_of(PredKey{Atom("at"), 2})), "at(a,1)");
  ASSERT_TRUE(fb.retract(T("at(a, 1)")));
  EXPECT_EQ(shown(fb.first_of(PredKey{Atom("at"), 2})), "at(b,2)");
  EXPECT_EQ(shown(fb.first_of(PredKey{Atom("w"), 3})), "w(a,_,open)");
  fb.abolish("at", 2);
  EXPECT_FALSE(fb.first_of(PredKey{Atom("at"), 2}).has_value());
}

}  // namespace
}  // namespace qn::engine
