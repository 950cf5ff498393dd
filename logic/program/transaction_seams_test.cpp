#include "logic/program/transaction_seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "logic/program/expr_fixture.h"

namespace qn::logic {
namespace {

using namespace testing;  // NOLINT
using Lines = std::vector<std::string>;

// The row routines of a transaction's subfile level 2 (subfile 1, the
// columns Qty and &Ok, a checkbox): outside web objects an element of the
// subfile; in a web object none for a level without a subfile.
TEST(TransactionSeams, RowRoutines) {
  const std::string form =
      "level_i(1, [0]). level_i(2, [0]). repeat_i(2, [qty]). sf_break_i(2, 1). "
      "attri_i(qty, ['Qty', int, 4, 0, '']). attri_i('&Ok', ['&Ok', char, 1, 0, '']). "
      "lit_i(1, 1, s(1), [ctlname('Lines')]). lit_i(2, 1, s(t(qty, 2), 1), []). "
      "lit_i(3, 1, s(t('&Ok', 23), 1), [ctrltype(checkbox, 0)]). "
      "ctrl_info_i(3, checkbox, ['Y', 'N', 'Ok']). ";
  struct Case {
    const char* name;
    std::string facts;
    const char* level;
    Lines expected;
  } cases[] = {
      {"a transaction",
       "spec_i([trn, 7, 'T', 'T', 0, 0]). " + form,
       "2",
       {"protected void read_row_2( )", "{",
        "   subt0100007 = ( subT0100007 ) subLines.getElementAt(nQNsfl_1_idx) ;",
        "   subfileToVariables01();", "   nQNsfl_1_idx = nQNsfl_1_idx + 1 ;", "}", "",
        "protected void add_row_2( )", "{", "   loadToBuffer01();", "}", ""}},
      {"a level without a subfile", "spec_i([web, 7, 'T', 'T', 0, 0]). " + form, "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExprRun r(c.facts);
    ASSERT_TRUE(trn_row_routines(r.run, term(c.level)));
    EXPECT_EQ(r.lines(), c.expected);
  }
}

// A web object's line goes to the page as input controls named "<NAME>_"
// and the line's four digits, beside its deleted checkbox and its hidden
// flags; READ_ROW_ reads each of those controls back into its variable, and
// every run-time value on the page goes out through the escaping writer.
TEST(TransactionSeams, WebLineControlsAreReadBack) {
  ExprRun r(
      "spec_i([web, 7, 'T', 'T', 0, 0]). level_i(1, [0]). level_i(2, [0]). repeat_i(2, [qty]). "
      "sf_break_i(2, 1). attri_i(qty, ['Qty', int, 4, 0, '']). "
      "attri_i('&Ok', ['&Ok', char, 1, 0, '']). lit_i(1, 1, s(1), [ctlname('Lines')]). "
      "lit_i(2, 1, s(t(qty, 2), 1), []). lit_i(3, 1, s(t('&Ok', 23), 1), [ctrltype(checkbox, 0)]). "
      "ctrl_info_i(3, checkbox, ['Y', 'N', 'Ok']). ");
  ASSERT_TRUE(trn_row_routines(r.run, term("2")));
  const Lines lines = r.lines();
  auto routine = [&](const std::string& header) {
    auto at = std::find(lines.begin(), lines.end(), header);
    auto end = std::find(at, lines.end(), "}");
    return at == lines.end() ? Lines{} : Lines(at, end);
  };
  const Lines add = routine("protected void add_row_2( )");
  const Lines send = routine("protected void send_row_2( )");
  const Lines read = routine("protected void read_row_2( )");
  EXPECT_EQ(add, (Lines{"protected void add_row_2( )", "{",
                        "   nQNsfl_1_idx = (short)(nQNsfl_1_idx+1) ;",
                        "   sQNsfl_1_idx = QNutil.padl( QNutil.ltrim( QNutil.str( (double)(nQNsfl_1_idx), "
                        "4, 0)), (short)(4), \"0\") ;",
                        "   send_row_2( ) ;"}));
  auto has = [](const Lines& in, const std::string& part) {
    return std::any_of(in.begin(), in.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  struct Case {
    const char* control;  // the control's name before the line's digits
    const char* sent;     // how the page writes it
    const char* read;     // the assignment READ_ROW_ makes of the posted value
  } cases[] = {
      {"_QTY_", "<input type=text name=\\\"_QTY_\"+sQNsfl_1_idx",
       "Qty = (short)(QNutil.val( cgiGet( QNt_char1))) ;"},
      {"_OK_", "+\" name=\\\"_OK_\"+sQNsfl_1_idx+\"\\\" value=1 onChange=",
       "Ok = ((QNutil.val( cgiGet( QNt_char1))==1) ? \"Y\" : \"N\") ;"},
      {"_NDEL2_", "+\" name=\\\"_NDEL2_\"+sQNsfl_1_idx+\"\\\" value=1>",
       "nDel2 = (byte)(((QNutil.val( cgiGet( QNt_char1))==1) ? 1 : 0)) ;"},
      {"QNH__NISMOD_2_", "<input type=hidden name=\\\"QNH__NISMOD_2_\"+sQNsfl_1_idx",
       "nIsMod_2 = (short)(QNutil.val( cgiGet( QNt_char1))) ;"},
      {"QNH__NRCDEXISTS_2_", "<input type=hidden name=\\\"QNH__NRCDEXISTS_2_\"+sQNsfl_1_idx",
       "nRcdExists_2 = (short)(QNutil.val( cgiGet( QNt_char1))) ;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_TRUE(has(send, c.sent));
    // The name set just before the read is the control's.
    auto at = std::find_if(read.begin(), read.end(), [&](const std::string& l) {
      return l.find(std::string(" = \"") + c.control + "\"+sQNsfl_1_idx ;") != std::string::npos;
    });
    ASSERT_NE(at, read.end());
    EXPECT_TRUE(has(Lines(at, std::min(at + 3, read.end())), c.read));
  }
  // A change of a control marks the line modified.
  EXPECT_TRUE(has(send, "onChange=\\\"valid_integer( this);QNH__NISMOD_2_\"+sQNsfl_1_idx+\".value=1"));
  // Values go out escaped: the value of an input, of a hidden field.
  for (const char* value : {"Qty", "nIsMod_2", "nRcdExists_2"}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(has(send, std::string("   qnhtml_send_web_value( ") + value + " );"));
  }
  for (const std::string& l : send) {
    if (l.find("qnhtml_text(") == std::string::npos) continue;
    EXPECT_EQ(l.find("+Qty"), std::string::npos) << l;
    EXPECT_EQ(l.find("+nIsMod_2"), std::string::npos) << l;
  }
}

}  // namespace
}  // namespace qn::logic
