#include "logic/program/transaction_seams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/program/expr_fixture.h"

namespace qn::logic {
namespace {

using namespace testing;  // NOLINT
using Lines = std::vector<std::string>;

// The row routines of a transaction's subfile level 2 (subfile 1, the
// columns Qty and &Ok, a checkbox): outside web objects an element of the
// subfile, in a web object a row of the page and the line's posted values.
TEST(TransactionSeams, RowRoutines) {
  const std::string form =
      "level_i(1, [0]). level_i(2, [0]). repeat_i(2, [qty]). sf_break_i(2, 1). "
      "attri_i(qty, ['Qty', int, 4, 0, '']). attri_i('&Ok', ['&Ok', char, 1, 0, '']). "
      "lit_i(1, 1, s(1), [ctlname('Lines')]). lit_i(2, 1, s(t(qty, 2), 1), []). "
      "lit_i(3, 1, s(t('&Ok', 23), 1), [ctrltype(checkbox, 0)]). "
      "ctrl_info_i(3, checkbox, ['Y', 'N', 'Ok']). ";
  const char* kNext = "   nQNsfl_1_idx = (short)(nQNsfl_1_idx+1) ;";
  const char* kDigits =
      "   sQNsfl_1_idx = QNutil.padl( QNutil.ltrim( QNutil.str( (double)(nQNsfl_1_idx), 4, 0)), "
      "(short)(4), \"0\") ;";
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
      {"a web object",
       "spec_i([web, 7, 'T', 'T', 0, 0]). " + form,
       "2",
       {"protected void add_row_2( )",
        "{",
        kNext,
        kDigits,
        "   send_row_2( ) ;",
        "}",
        "",
        "protected void send_row_2( )",
        "{",
        "   qnhtml_text( \"<tr>\" );",
        "   qnhtml_text( \"<td valign=top align=\\\"left\\\">\" );",
        "   qnhtml_send_web_value( Qty );",
        "   qnhtml_text( \"</td>\" );",
        "   qnhtml_text( \"<td valign=top align=\\\"left\\\">\" );",
        "   qnhtml_send_web_value( Ok );",
        "   qnhtml_text( \"</td>\" );",
        "   qnhtml_text( \"</tr>\" );",
        "}",
        "",
        "protected void read_row_2( )",
        "{",
        kNext,
        kDigits,
        "   QNt_char1 = \"_QTY_\"+sQNsfl_1_idx ;",
        "   Qty = (short)(QNutil.val( cgiGet( QNt_char1))) ;",
        "   if ( ( java.lang.Math.abs( (double)(Qty)) >= 10000 ) )",
        "   {",
        "      qncgi_pusherror( localUtil.getMessages().getMessage(\"badnum\")) ;",
        "      wbErr = true ;",
        "   }",
        "   QNt_char1 = \"_OK_\"+sQNsfl_1_idx ;",
        "   QNt_char2 = \"_OK_\"+sQNsfl_1_idx ;",
        "   Ok = ((QNutil.val( cgiGet( QNt_char2))==1) ? \"Y\" : \"N\") ;",
        "}",
        ""}},
      {"a level without a subfile", "spec_i([web, 7, 'T', 'T', 0, 0]). " + form, "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExprRun r(c.facts);
    ASSERT_TRUE(trn_row_routines(r.run, term(c.level)));
    EXPECT_EQ(r.lines(), c.expected);
  }
}

}  // namespace
}  // namespace qn::logic
