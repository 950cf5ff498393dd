// Answers kept while the predicates they are read from stand as they were.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/fact_base.h"
#include "logic/core/run.h"

namespace qn::logic {

// The stamps (FactBase::stamp) of the predicates a memo's answers are read
// from, as they were when the memo last took them. Keys is an array of
// PredKeys with static storage, named once per program. The options' own
// caches use it, and so do the memos of the rules above them that keep an
// answer while the same few predicates stay as they were.
template <const auto& Keys>
class KeptWhile {
 public:
  static constexpr size_t kSize = std::size(Keys);
  using Stamps = std::array<uint64_t, kSize>;

  // The predicates' stamps as they are now.
  static Stamps now(const Run& run) {
    const engine::FactBase& facts = run.facts();
    Stamps s;
    for (size_t i = 0; i < kSize; ++i) s[i] = facts.stamp(Keys[i]);
    return s;
  }
  // The predicates stand as they were when last taken. While nothing at
  // all moved in the fact base since then, that is one comparison.
  bool fresh(const Run& run) const {
    if (!taken_) return false;
    const engine::FactBase& facts = run.facts();
    if (facts.changes() == changes_) return true;
    for (size_t i = 0; i < kSize; ++i) {
      if (facts.stamp(Keys[i]) != stamps_[i]) return false;
    }
    return true;
  }
  // The stamps last taken are those given (taken earlier with now()).
  bool fresh(const Stamps& then) const { return taken_ && stamps_ == then; }
  // Takes the stamps as they are now; true when one moved since they were
  // last taken, or none were: what was kept under the old ones is to be
  // dropped. An answer worked out afresh may itself record a fact (a
  // setting read once): taking the stamps after it keeps that answer.
  bool take(const Run& run) {
    const engine::FactBase& facts = run.facts();
    const uint64_t changes = facts.changes();
    if (taken_ && changes == changes_) return false;
    changes_ = changes;
    bool moved = !taken_;
    for (size_t i = 0; i < kSize; ++i) {
      const uint64_t s = facts.stamp(Keys[i]);
      if (s != stamps_[i]) {
        stamps_[i] = s;
        moved = true;
      }
    }
    taken_ = true;
    return moved;
  }

 private:
  Stamps stamps_{};
  uint64_t changes_ = 0;  // FactBase::changes() when last taken
  bool taken_ = false;
};

}  // namespace qn::logic
