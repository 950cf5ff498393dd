/*
 * Reads generation settings from the fact base: the model number comes from the first model_num_i
 * fact, and a program's parameter list comes from the rule_i facts. A rule whose first list is
 * [a(10, Params)] is preferred over rule_i(0, parm(Params, _)).
 */
#include "logic/core/utilities.h"

#include "logic/core/rule_terms.h"

namespace qn::logic {

using engine::Term;

std::optional<Term> get_model_num(const Run& run) {
  static const engine::PredKey kModelNum{engine::Atom("model_num_i"), 1};
  if (auto f = run.facts().first_of(kModelNum)) return f->arg(1);
  return std::nullopt;
}

// Asked for every variable a program starts: the fact base keeps the
// answer until the rules change.
std::optional<Term> get_parm_rule(const Run& run) {
  static const engine::PredKey kRules{engine::Atom("rule_i"), 2};
  static const engine::Atom kTag("parm_rule");
  // All rule_i/2 facts are scanned twice, so a match of the first pattern anywhere wins over a
  // parm rule earlier in the fact base.
  return *run.facts().derived<std::optional<Term>>(
      kRules, kTag, [](const std::vector<Term>& rules) -> std::optional<Term> {
        const Term a10 = fact(
            "rule_i",
            {var(), fact("rule", {Term::list({fact("a", {num(10), var()})}), var(), var(), var()})});
        for (const Term& f : rules) {
          if (engine::matches(a10, f)) return f.arg(2).arg(1).head().arg(2);
        }
        const Term parm = fact("rule_i", {num(0), fact("parm", {var(), var()})});
        for (const Term& f : rules) {
          if (engine::matches(parm, f)) return f.arg(2).arg(1);
        }
        return std::nullopt;
      });
}

// With no parameter rule the answer is the empty list, not a failure.
Term get_pgm_parms(const Run& run) { return get_parm_rule(run).value_or(Term::nil()); }

}  // namespace qn::logic
