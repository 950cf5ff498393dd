/*
 * Tests the program property queries by loading facts into a Fixture, calling each function and
 * comparing the result, as text or written terms, with the expected value. Host calls are replaced
 * by lambdas: target_os sees i_config fail, and register_object's program-file calls are captured
 * as text instead of being performed.
 */
#include "logic/navigation/program_props.h"

#include <gtest/gtest.h>

#include "engine/clause_io.h"
#include "logic/core/rule_terms.h"
#include "logic/navigation/nav_fixture.h"

namespace qn::logic {
namespace {

using engine::Term;
using navtest::Fixture;
using navtest::t;

// Writes each token's value, not its kind, followed by a space, so a token list is compared as one
// string such as 'today(' ')' with a trailing space.
std::string toks_text(const Term& toks) {
  std::string s;
  for (const Term& k : toks.list_items()) s += engine::writeq(k.arg(1)) + " ";
  return s;
}

TEST(ProgramProps, DefaultExpressions) {
  // Each case is one default_i fact for the queried attribute D; the last one defaults E, so D
  // falls back to nullvalue(D).
  struct Case {
    const char* facts;
    const char* expr;
  } cases[] = {
      {"default_i(e('D', x, 2, '''Date()''')).", "'today(' ')' "},
      {"default_i(e('D', x, 2, '''today''')).", "'today(' ')' "},
      {"default_i(e('D', x, 2, 'time()')).", "'time(' ')' "},
      {"default_i(e('D', x, 2, '''previous''')).", "'nullvalue(' 'D' ')' "},
      {"default_i(e('D', x, 2, '''abc''')).", "'\\'abc\\'' "},
      {"default_i(e('D', x, 3, [t('previous(', 1), t('D', 2), t(')', 4)])).", "'previous(' 'D' ')' "},
      {"default_i(e('D', x, 3, [t('A', 2), t('+', 5), t(1, 3)])).", "'A' + 1 "},
      {"default_i(e('E', x, 2, '''Date()''')).", "'nullvalue(' 'D' ')' "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts);
    // A fresh fixture per case, so an earlier default never answers for a later one.
    Fixture f(c.facts);
    EXPECT_EQ(toks_text(att_default_expr(f.run, atom("D"))), c.expr);
  }
}

TEST(ProgramProps, CallTargets) {
  Fixture f(
      "pgm_main_i(1, 4, 'PASP', [3]). pgm_main_i(1, 5, 'PEXE', [8]). "
      "pgm_prop_i(1, 2, 'pasp', 'URL', 'http://x'). rule_i(1, prop('PACKAGE', 'com.acme')). "
      "rule_i(1, prop('TARGET_OS', 'nt')).");
  // Pasp loses its quotes and matches PASP, generator 3, giving .ASP. PEXE has generator 8, and
  // TARGET_OS nt adds .exe. Cust has no pgm_main_i, so generator 11 takes the PACKAGE prefix.
  // t('X', 2) is neither a constant nor a link and fails both.
  struct Case {
    const char* token;
    const char* name;
    const char* file;
  } cases[] = {
      {"t('''Pasp''', 3)", "Pasp", "Pasp.ASP"},
      {"t(o(proc, exe), 28)", "Pexe", "Pexe.exe"},
      {"t(o(trn, cust), 28)", "Tcust", "com.acme.Tcust"},
      {"t('X', 2)", "FAIL", "FAIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    EXPECT_EQ(call_target_name(t(c.token)).value_or("FAIL"), c.name);
    EXPECT_EQ(target_file_name(f.run, t(c.token)).value_or("FAIL"), c.file);
  }
  // The stored name pasp matches the token's PASP because both sides are upper-cased.
  EXPECT_EQ(text_of(*target_pgm_prop(f.run, t("t('PASP', 3)"), atom("URL"))), "http://x");
  EXPECT_EQ(web_target_link(t("t('''Hpage''', 3)")).value_or("FAIL"), "hpage");
  // The prefix by the option http_protocol.
  EXPECT_EQ(call_target_url(f.run, t("t('''Hpage''', 3)")).value_or("FAIL"), "http:hpage");
  // Each protocol value gives its own prefix, and none leaves the bare link.
  for (const auto& [protocol, url] : {std::pair{"secure", "https:hpage"}, {"none", "hpage"},
                                      {"plain", "http:hpage"}}) {
    Fixture p(std::string("rule_i(0, prop(http_protocol, ") + protocol + ")).");
    EXPECT_EQ(call_target_url(p.run, t("t('''Hpage''', 3)")).value_or("FAIL"), url) << protocol;
  }
  // The model's configuration, when the program sets no protocol.
  Fixture m("config_i('HTTP_PROTOCOL', 'Secure').");
  EXPECT_EQ(call_target_url(m.run, t("t('''Hpage''', 3)")).value_or("FAIL"), "https:hpage");
  EXPECT_FALSE(web_target_link(t("t('''Pasp''', 3)")));
  // Only the leading comma token goes.
  EXPECT_EQ(engine::writeq(drop_comma_token(t("[t(',', 7), t(a, 2)]"))), "[t(a,2)]");
  Fixture h("rule_i(1, hidden(['&A', '&B'], x)). rule_i(2, hidden(['&B', '&C'], y)).");
  // &B appears in both rules but is listed once, at its first place.
  EXPECT_EQ(engine::writeq(hidden_vars(h.run)), "['&A','&B','&C']");
}

TEST(ProgramProps, TargetOs) {
  // The DTASRC cases have no TARGET_OS, and 7 matches none of the known sources, so the fallback
  // text is expected.
  struct Case {
    const char* facts;
    const char* os;
  } cases[] = {
      {"rule_i(1, prop('TARGET_OS', aix)).", "aix"},
      {"rule_i(1, prop('TARGET_OS', 'Nt')).", "nt"},
      {"rule_i(1, prop('DTASRC', '12')).", "nt"},
      {"rule_i(1, prop('DTASRC', '5')).", "aix"},
      {"rule_i(1, prop('DTASRC', '8')).", "os2"},
      {"rule_i(1, prop('DTASRC', '7')).", "Neither specified nor inferred."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts);
    Fixture f(c.facts);
    // Fails the host call i_config in every case, so no configuration answer is available to
    // target_os.
    f.run.host().replace("i_config", 2, [](logic::Run&, std::span<Term>) { return false; });
    EXPECT_EQ(target_os(f.run), c.os);
  }
}

TEST(ProgramProps, LevelAttributesAndSubfiles) {
  Fixture f(
      "ta_i(1, [['A', 'B'], x]). a_i(7, 1, r, 10, x, []). v_i(r, o, 7, ['B', 'C']). "
      "level_i(1, [x]). level_i(2, [x]). struct_i(2, 1, [], []). "
      "las_i(1, ['A']). las_i(2, ['A', 'B', 'C']). sf_break_i(3, 'S1'). "
      "lit_i(1, 2, s(t('B', 2), 'S2'), []). lit_i(2, 2, s(t('C', 23), 'S2'), []). "
      "lit_i(3, 1, s('S3'), []).");
  // ta_i gives A and B; read action 7 on level 1 outputs B and C, and B is not repeated.
  EXPECT_EQ(engine::writeq(level_sel_atts(f.run, num(1))), "['A','B','C']");
  // Level 2 assigns B and C beyond its parent's A. S2 shows B as an attribute but C only by a
  // variable control, which counts in scr panels only. S3 has just its own control, so only the
  // first-level fallback can take it, and only in scr.
  struct Case {
    const char* kind;
    int64_t level;
    const char* subfile;
    bool loads;
  } cases[] = {
      {"trn", 3, "'S1'", true},   // a subfile break
      {"trn", 2, "'S2'", false},  // C is a variable control
      {"scr", 2, "'S2'", true},   // which panels count
      {"scr", 1, "'S3'", true},   // the first level of a work panel with subfile controls
      {"trn", 1, "'S3'", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.level) + c.subfile);
    // The one fixture is reused; replacing spec_i changes only the object kind between cases.
    f.eng.facts().retract_all(fact("spec_i", {var()}));
    f.eng.facts().assertz(fact("spec_i", {Term::list({atom(c.kind), num(1), str("T"), atom("N")})}));
    EXPECT_EQ(sfl_level(f.run, num(c.level), t(c.subfile)), c.loads);
  }
}

// A work panel's subfile shows the level that repeats what it shows, even
// when the first level (the last resort) comes before it; with its
// repeating group not all shown, or another level's break, not.
TEST(ProgramProps, WorkPanelSubfileTakesItsRepeatingLevel) {
  // Levels 1 and 2 on subfile 1, which shows a and b and has its own control; level 2's repeating
  // group varies per case. In the third case, level 3's break turns the fallback off, so neither
  // level loads the subfile.
  struct Case {
    const char* facts;
    bool first_loads;
    bool second_loads;
  } cases[] = {
      {"repeat_i(2, [a, b]).", false, true},
      {"repeat_i(2, [a, c]).", true, false},        // c is not shown
      {"repeat_i(2, [a, b]). sf_break_i(3, 1). level_i(3, [0]).", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts);
    Fixture f(std::string("spec_i([scr, 8, 'T', 'N']). level_i(1, [0]). level_i(2, [4]). "
                          "lit_i(1, 1, s(1), []). lit_i(2, 1, s(t(a, 2), 1), []). "
                          "lit_i(3, 1, s(t(b, 2), 1), []). ") +
              c.facts);
    EXPECT_EQ(sfl_level(f.run, num(1), num(1)), c.first_loads);
    EXPECT_EQ(sfl_level(f.run, num(2), num(1)), c.second_loads);
  }
}

TEST(ProgramProps, RegisterObject) {
  // In order: a plain record; a parameter rule and an underscore in the name; a main program
  // renamed by its kind letter; number 0 with QNU, giving type 101; a name cut to ten and a title
  // cut to thirty; a name starting C; a kind without a class id; a stub of a generator 3 main
  // program; and a stub of a generator 11 main program, which is written.
  struct Case {
    const char* facts;
    const char* object;
    const char* record;  // "" when nothing is written
  } cases[] = {
      {"spec_i([trn, 5, 'Customers', 'Customer']).", "tcustomer",
       "i_stqnprgs(6,0,11) i_wqnprgs(6,0,5,\"TCUSTOMER\",\"Customers\",[0,1,\"TCUSTOMER\",\"DCUSTOMER\"])"},
      {"spec_i([proc, 7, 'Cleanup', 'Cl_up']). rule_i(1, rule([a(10, ['&A'])], x, y, z)).", "pcl_up",
       "i_stqnprgs(6,1,11) i_wqnprgs(6,1,7,\"PCL_UP\",\"Cleanup\",[1,1,\"PCL0UP\",\"FCL_UP\"])"},
      {"spec_i([trn, 8, 'Orders', 'Orders']). rule_i(0, prop('PGMTYPE', main)).", "norders",
       "i_stqnprgs(6,0,11) i_wqnprgs(6,0,8,\"TORDERS\",\"Orders\",[0,1,\"TORDERS\",\"DORDERS\"])"},
      {"spec_i([proc, 0, 'Util', 'QnuTools']).", "pqnutools",
       "i_stqnprgs(6,101,11) i_wqnprgs(6,101,0,\"PQNUTOOLS\",\"Util\",[0,1,\"PQNUTOOLS\",\"KQNUTOOLS\"])"},
      {"spec_i([proc, 9, 'A title longer than the thirty characters kept', 'Longname']).",
       "pa_procedure_named_at_length_of_forty",
       "i_stqnprgs(6,1,11) i_wqnprgs(6,1,9,\"PA_PROCEDU\",\"A title longer than the thirty\","
       "[0,1,\"PA0PROCEDU\",\"FA_PROCEDU\"])"},
      {"spec_i([ce, 1, 'Create', 'Createdb']).", "createdb", ""},
      {"spec_i([ce, 1, 'Reorg', 'Reorg']).", "reorg", ""},  // no class id
      {"spec_i([proc, 3, 'Stub', 'Pay']). rule_i(0, stub(proc)). pgm_main_i(1, 3, 'PAY', [3]).",
       "ppay", ""},
      {"spec_i([proc, 3, 'Stub', 'Pay']). rule_i(0, stub(proc)). pgm_main_i(1, 3, 'PAY', [11]).",
       "ppay", "i_stqnprgs(6,1,11) i_wqnprgs(6,1,3,\"PPAY\",\"Stub\",[0,1,\"PPAY\",\"FPAY\"])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facts);
    Fixture f(c.facts);
    std::string calls;
    // Both program-file host calls are replaced by recorders that append each call as a written
    // term, so the expected text lists the calls in order.
    for (const char* p : {"i_stqnprgs", "i_wqnprgs"}) {
      const uint32_t arity = std::string(p) == "i_stqnprgs" ? 3 : 6;
      f.run.host().replace(p, arity, [&calls, p](logic::Run&, std::span<Term> a) {
        calls += (calls.empty() ? "" : " ") + engine::writeq(Term::compound(p, {a.begin(), a.end()}));
        return true;
      });
    }
    // Every case succeeds, whether or not a record is written.
    EXPECT_TRUE(register_object(f.run, 6, c.object));
    EXPECT_EQ(calls, c.record);
  }
  // A record that cannot be written fails the object.
  Fixture f("spec_i([trn, 5, 'Customers', 'Customer']).");
  // The start call succeeds but the write fails, which takes the error-box path and makes the
  // object fail.
  f.run.host().replace("i_stqnprgs", 3, [](logic::Run&, std::span<Term>) { return true; });
  f.run.host().replace("i_wqnprgs", 6, [](logic::Run&, std::span<Term>) { return false; });
  EXPECT_FALSE(register_object(f.run, 6, "tcustomer"));
}

}  // namespace
}  // namespace qn::logic
