/*
 * Tests of the subfile generators. Each test builds an ExprRun from a string of facts, calls one
 * generator and searches the text it wrote, which all_text joins into one string. Together they
 * cover element names, the element and flow classes of a transaction, a work panel's element
 * class, the multi-tier getData/sendData methods, a subfile that shows no level, and reloading a
 * subfile whichever shape its level's conditions take.
 */
#include "logic/javaui/subfile_classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/core/rule_terms.h"
#include "logic/program/expr_fixture.h"

namespace qn::logic {
namespace {

using namespace testing;  // NOLINT
using Lines = std::vector<std::string>;

// Each line gets its newline back, so an expectation can span several output lines with one find.
std::string all_text(ExprRun& r) {
  std::string s;
  for (const std::string& l : r.lines()) s += l + "\n";
  return s;
}

TEST(SubfileClasses, ElementNames) {
  // price is an attribute and '&Sum' is a variable of an is_i/2 fact, so '&Sum' keeps its name as
  // "Sum", while '&Total', which has neither, takes the "V" prefix. old('&Total') is then "O" +
  // "VTotal".
  ExprRun r("attri_i(price, ['Price', int, 6, 0, '']). is_i('&Sum', [t(price, 2)]). ");
  const struct {
    const char* element;
    const char* name;
  } cases[] = {
      {"price", "Price"},          {"old(price)", "OPrice"},
      {"seudo(price)", "ZPrice"},  {"previous(price)", "EPrice"},
      {"'&Total'", "VTotal"},      {"'&Sum'", "Sum"},
      {"old('&Total')", "OVTotal"},
  };
  // The element's text goes into the failure message, so a failing case names its input.
  for (const auto& c : cases) EXPECT_EQ(subfile_element_name(r.run, term(c.element)), c.name) << c.element;
  // Without the object's facts: no kind letter, object 0.
  EXPECT_EQ(subf_obj_att_name(r.run, term("1"), term("old(price)"), "get"), "sub0100000.getOPrice");
}

// A transaction's line knows whether a field with a Z twin changed; a work
// panel's has no isChanged. Its flow refreshes nothing by itself and reads
// the line's mode before its no-accept tests.
TEST(SubfileClasses, TransactionElementAndFlow) {
  // A trn object numbered 5 whose subfile 1 has seudo twins for price, note and day, and an old
  // value for price only.
  ExprRun r(
      "spec_i([trn, 5, 'I', 'Inv', 0, 0]). current_pgm_i(tinv). level_i(1, [0]). "
      "level_i(2, [0]). sf_break_i(2, 1). "
      "attri_i(price, ['Price', int, 6, 0, '']). attri_i(note, ['Note', char, 10, 0, '']). "
      "attri_i(day, ['Day', date, 8, 0, '']). "
      "subfile_elements_i(1, [price, note, day, seudo(price), seudo(note), seudo(day), old(price)]). "
      "lit_i(1, 1, s(1), []). lit_i(2, 1, s(t(price, 2), 1), []). "
      "rule_i(1, rule([a(3, [t(price, 2)])], [t(day, 2), t('=', 10), t(day, 2)], [], [])). ");
  ASSERT_TRUE(write_subfile_element_class(r.run, term("1")));
  const std::string element = all_text(r);
  // The class name traced: "sub" + the kind's letter T + subfile 1 padded to "01" + object 5
  // padded to "00005".
  EXPECT_NE(element.find("public final class subT0100005 extends QNSubfileElement"), std::string::npos);
  EXPECT_NE(element.find("   private int OPrice = 0 ;\n"), std::string::npos);
  // Only elements with a seudo twin are compared, each by its type: int with ==, char through
  // QNutil.strcmp, date with equals. The method returns 0 when all are equal and 1 otherwise;
  // old(price) has no twin and is not compared.
  EXPECT_NE(element.find("   public int isChanged() {\n      return (true && ( ZPrice == Price )"
                         "&& ( QNutil.strcmp(ZNote,Note) == 0)&& (ZDay.equals(Day)))?0:1;\n   }\n"),
            std::string::npos)
      << element;

  // A second run whose rule tests price > 5, so the flow class gets a no-accept branch for column
  // 0.
  ExprRun flow_run(
      "spec_i([trn, 5, 'I', 'Inv', 0, 0]). current_pgm_i(tinv). level_i(1, [0]). "
      "level_i(2, [0]). sf_break_i(2, 1). attri_i(price, ['Price', int, 6, 0, '']). "
      "lit_i(1, 1, s(1), []). lit_i(2, 1, s(t(price, 2), 1), []). "
      "rule_i(1, rule([a(3, [t(price, 2)])], [t(price, 2), t('>', 10), t('5', 3)], [], [])). ");
  ASSERT_TRUE(subfile_flow_control(flow_run.run, term("1")));
  const std::string flow = all_text(flow_run);
  EXPECT_NE(flow.find("public final class tinv_flow01 implements QNSubfileFlow"), std::string::npos);
  EXPECT_NE(flow.find("public void autoRefresh(QNSubfile subfile, boolean loadedFirstTime) {}\n"),
            std::string::npos)
      << flow;
  // Expected order: the line's mode first, then the generic element cast to the element class,
  // then the column test reading price through the element object.
  EXPECT_NE(flow.find("      String Qn_mode = element.getMode();\n"
                      "      subT0100005 subt0100005 = (subT0100005) element;\n"
                      "      if ( col == 0)\n      {\n"
                      "         return (( subt0100005.getPrice() > 5 ));\n"),
            std::string::npos)
      << flow;
  // Writing a no-accept condition leaves subfile_noaccept_i/0 behind.
  EXPECT_TRUE(flow_run.eng.facts().exists(Term::compound("subfile_noaccept_i", {})));

  // A work panel (scr) with price repeated in level 1; its element class must not contain
  // isChanged.
  ExprRun panel("spec_i([scr, 5, 'P', 'P', 0, 0]). level_i(1, [0]). repeat_i(1, [price]). "
                "attri_i(price, ['Price', int, 6, 0, '']). lit_i(1, 1, s(1), []). ");
  ASSERT_TRUE(write_subfile_element_class(panel.run, term("1")));
  EXPECT_EQ(all_text(panel).find("isChanged"), std::string::npos);
}

// In a multi-tier application a line travels through the parameter packer,
// each element by its type's packer suffix, after the base class's fields.
TEST(SubfileClasses, MultiTierTransfer) {
  const std::string facts =
      "spec_i([trn, 5, 'I', 'Inv', 0, 0]). level_i(1, [0]). level_i(2, [0]). sf_break_i(2, 1). "
      "attri_i(price, ['Price', int, 6, 0, '']). attri_i(day, ['Day', date, 8, 0, '']). "
      "subfile_elements_i(1, [price, day]). lit_i(1, 1, s(1), []). ";
  // REMOTE_CALLS together with a non-empty QNDB_LOCATION make multi_tier hold.
  const std::string remote = "rule_i(0, prop('REMOTE_CALLS', 'SUN_RMI')). rule_i(0, prop('QNDB_LOCATION', 'Srv')). ";
  ExprRun r(facts + remote);
  ASSERT_TRUE(write_subfile_element_class(r.run, term("1")));
  const std::string text = all_text(r);
  // The base class's fields go first, then each element in subfile_elements_i order with its
  // type's packer suffix: int gives Int and date gives Date.
  EXPECT_NE(text.find("   protected void getData(QNParameterUnpacker qnu) {\n"
                      "      super.getData(qnu);\n      setPrice(qnu.readInt());\n"
                      "      setDay(qnu.readDate());\n   }\n"
                      "   protected void sendData(QNParameterPacker qnp) {\n"
                      "      super.sendData(qnp);\n      qnp.writeInt(getPrice());\n"
                      "      qnp.writeDate(getDay());\n   }\n}\n"),
            std::string::npos)
      << text;
  // Two single-tier runs: one with no remote properties, and one with them but with MTIER_OPT
  // 'No', which multi_tier tests first. Neither run may write getData.
  for (const std::string& single : {facts, facts + remote + "rule_i(0, prop('MTIER_OPT', 'No')). "}) {
    ExprRun one(single);
    ASSERT_TRUE(write_subfile_element_class(one.run, term("1")));
    EXPECT_EQ(all_text(one).find("getData"), std::string::npos) << single;
  }
}

// A subfile that shows no level gets no element class and the
// generation-error line in place of its flow class.
TEST(SubfileClasses, SubfileWithoutLevel) {
  // The facts contain no level_i, so subfile 1 shows no level.
  ExprRun r("spec_i([trn, 5, 'I', 'Inv', 0, 0]). lit_i(1, 1, s(1), []). ");
  ASSERT_TRUE(gen_subfile_classes(r.run, 1));
  EXPECT_EQ(r.lines(), Lines{});
  // No torename_i/3 fact is left for the missing element class.
  EXPECT_EQ(r.eng.facts().count("torename_i", 3), 0u);
  ASSERT_TRUE(subfile_flow_control(r.run, term("1")));
  EXPECT_EQ(r.lines(), (Lines{"// -> Generation error : subfile 1 / level not shown"}));
}

// A change of a variable the level's conditions name reloads the subfile,
// whichever shape the condition has: a token list or c(Tokens, Kind).
TEST(SubfileClasses, ReloadOnEitherShapeOfTheLevelsConditions) {
  // Level 2 lists ordid and is filtered by a condition that compares ordcust with '&CustId', and
  // the form shows '&CustId'.
  const std::string facts =
      "spec_i([scr, 21, 'O', 'OrdList', 0, 0]). level_i(1, [0]). level_i(2, [0]). "
      "sf_break_i(2, 1). repeat_i(2, [ordid]). attri_i(ordid, ['OrdId', int, 6, 0, '']). "
      "attri_i(ordcust, ['OrdCust', int, 6, 0, '']). "
      "attri_i('&CustId', ['&CustId', int, 6, 0, '']). "
      "lit_i(1, 1, s(1), []). lit_i(2, 1, t('&CustId', 23), []). ";
  // The same condition appears once as a bare token list and once wrapped in c(Tokens, Kind).
  for (const char* where : {"lwi_i(2, [[t(ordcust, 2), t('=', 10), t('&CustId', 23)]]). ",
                            "lwi_i(2, [c([t(ordcust, 2), t('=', 10), t('&CustId', 23)], [])]). "}) {
    ExprRun r(facts + where);
    ASSERT_TRUE(subfile_flow_control(r.run, term("1")));
    // The reload test compares the variable with its copy QNr_CustId.
    EXPECT_NE(all_text(r).find("( CustId != QNr_CustId )"), std::string::npos)
        << where << all_text(r);
  }
}

}  // namespace
}  // namespace qn::logic
