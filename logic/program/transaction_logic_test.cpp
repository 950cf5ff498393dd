#include "logic/program/transaction_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <string>
#include <vector>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/java/variables.h"
#include "logic/navigation/later_rounds.h"
#include "logic/program/expressions.h"
#include "logic/program/transaction_seams.h"
#include "logic/program/trn_code.h"

namespace qn::logic {
namespace {

using engine::Term;
using Lines = std::vector<std::string>;

struct Fixture {
  explicit Fixture(const std::string& facts) : run(eng) {
    EXPECT_TRUE(eng.consult_text(facts, false)) << facts;
    run.capture_output();
  }
  Lines lines() { return run.capture()->all_lines(); }
  engine::Engine eng;
  Run run;
};

// One level over CUSTOMER, keyed by custid, the Enter button on the form.
const std::string kCustomer =
    "spec_i([trn, 6, 'Customers', 'Customer', 0, 0]).\n"
    "level_i(1, [1, [1], [custid], [], 0, 0, [], 0, 0, []]).\n"
    "struct_i(1, 0, [custid, custname], []).\n"
    "level_i(2, [3, [3], [custid, lineno], [], 0, 0, [], 0, 0, []]).\n"
    "struct_i(2, 1, [custid, lineno, qty], []).\n"
    "repeat_i(2, [lineno, qty]).\n"
    "attri_i(custid, ['CustId', int, 6, 0, 'ZZZZZ9']).\n"
    "attri_i(custname, ['CustName', char, 30, 0, '']).\n"
    "attri_i(lineno, ['LineNo', int, 3, 0, 'ZZ9']).\n"
    "attri_i(qty, ['Qty', int, 5, 0, 'ZZZZ9']).\n"
    "lit_i(1, 1, t(custid, 2), [rect(10, 10, 69, 29)]).\n"
    "lit_i(2, 1, button('Enter'), [rect(10, 40, 69, 59)]).\n"
    "lit_i(3, 1, s(1), [ctlname('Lines'), rect(10, 70, 209, 169)]).\n"
    "lit_i(4, 3, s(t(qty, 2), 1), [rect(0, 0, 49, 19)]).\n";

TEST(TransactionLogic, ConfirmationByRuleAndOption) {
  struct Case {
    const char* name;
    const char* facts;
    bool confirms;
  } cases[] = {
      {"no rule, no option", "", true},
      {"TRNCFM None", "rule_i(0, prop('TRNCFM', 'None')).", false},
      {"TRNCFM All wins over CONFIRM No", "rule_i(0, prop('TRNCFM', 'All')). rule_i(0, prop('CONFIRM', \"No\")).", true},
      {"TRNCFM NoFirst", "rule_i(0, prop('TRNCFM', 'NoFirst')).", true},
      {"CONFIRM No", "rule_i(0, prop('CONFIRM', \"No\")).", false},
      {"CONFIRM Yes", "rule_i(0, prop('CONFIRM', \"Yes\")).", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(kCustomer + c.facts);
    EXPECT_EQ(trn_confirms(f.run), c.confirms);
  }
}

TEST(TransactionLogic, RoutineNamesCarryTheLevel) {
  Fixture f(kCustomer + "pgm_id([6, trn, 'Customer']).");
  // The first level's four fixed names; every other routine, and every
  // routine of another level, is unique for the program and the level:
  // two levels' GETKEY_ are two methods.
  struct Case {
    const char* prefix;
    int64_t level;
    const char* name;
  };
  const Case cases[] = {
      {"GETEQ_", 1, "geteq"},          {"GETEQ_NOMOD", 1, "geteq_nomod"},
      {"SANOMOD_", 1, "sanomod"},      {"AFTER_LEVEL", 1, "after_level"},
      {"GETEQ_", 2, "geteq_062"},      {"GETKEY_", 1, "getkey_061"},
      {"GETKEY_", 2, "getkey_062"},
  };
  // The second pass reads the names kept by the first: each under its own
  // prefix and level.
  for (int pass = 1; pass <= 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.level) + " pass " +
                   std::to_string(pass));
      // The prefix from a buffer of its own, as a caller may hand it.
      const std::string prefix = c.prefix;
      EXPECT_EQ(trn_routine_name(f.run, prefix, num(c.level)), c.name);
    }
  }
}

TEST(TransactionLogic, HiddenValuesOfEachLevel) {
  Fixture f(kCustomer);
  const auto names = [&](const Term& level) {
    std::string out;
    for (const Term& e : trn_hidden_list(f.run, level)) {
      const auto items = e.list_items();
      out += text_of(items[0]) + "|" + engine::writeq(items[2]) + " ";
    }
    return out;
  };
  // The first level: its keys are its own attributes, so no previous key
  // value; the hidden variables, the caller's URL, the record count of the
  // subordinate level with its subfile's index, the mode.
  EXPECT_EQ(names(num(1)),
            "IsConfirmed|[t('IsConfirmed',23)] PreviousTooltip|[t('PreviousTooltip',23)] "
            "trnEnded|[t(trnEnded,23)] loopOnce|[t(loopOnce,23)] "
            "PreviousCaption|[t('PreviousCaption',23)] sCallerURL|[t(sCallerURL,23)] "
            "nRC_2|[t(nQNsfl_2_idx,23)] Mode|[t('Mode',23)] ");
  // A subordinate level: the line's record flags.
  EXPECT_EQ(names(num(2)), "nRcdExists_2|[t(nRcdExists_2,23)] nIsMod_2|[t(nIsMod_2,23)] ");

  // A bitmap Enter button keeps its bitmap, not its caption.
  Fixture bmp(kCustomer + "lit_i(9, 1, button('Enter'), [bitmap('ok.gif')]).");
  bmp.eng.facts().retract(*engine::parse_term("lit_i(2, 1, button('Enter'), [rect(10, 40, 69, 59)])"));
  EXPECT_EQ(trn_hidden_vars(bmp.run).back(), "PreviousBitmap");
}

TEST(TransactionLogic, StandardButtonsAndTheirEvents) {
  EXPECT_EQ(std_button_names(), (std::vector<std::string>{"Enter", "Delete", "_QNGet_", "First", "Previous",
                                                          "Next", "Last", "Clear", "Select"}));
  struct Case {
    const char* event;
    const char* extra;
    Lines lines;
  } cases[] = {
      {"Enter", "", {"btn_enter( ) ;"}},
      {"Last", "", {"btn_last( ) ;"}},
      {"Delete", "", {"btn_delete( ) ;"}},
      // Get only when the event source has a 'Get' event.
      {"Get", "", {}},
      {"Get", "b_line_i(1, 0, 0, cmd, 0, [t('Event', 146), t('\\'Get\\'', 3)]).", {"btn_get( ) ;"}},
      {"Refresh", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    Fixture f(kCustomer + c.extra);
    EXPECT_EQ(std_button_event(f.run, c.event), !c.lines.empty());
    EXPECT_EQ(f.lines(), c.lines);
  }
  // A standard button counts when the form shows it.
  Fixture f(kCustomer);
  EXPECT_TRUE(std_button_check(f.run, "Enter"));
  EXPECT_FALSE(std_button_check(f.run, "Delete"));
  EXPECT_FALSE(std_button_check(f.run, "Cancel"));
}

TEST(TransactionLogic, FocusOnAControlOrASubfileCell) {
  struct Case {
    const char* name;
    bool server;
    const char* item;
    Lines lines;
  } cases[] = {
      {"a control on the client", false, "1", {"setNextFocus(edtcustid);"}},
      {"a control on the server", true, "1", {"setNextFocus(\"edtcustid\");"}},
      {"a subfile column on the client", false, "4",
       {"setNextFocus(new QNSubfileCell(subLines, nQNsfl_1_idx - 1, 0));"}},
      {"a subfile column on the server", true, "4",
       {"setNextFocus(\"subLines|\" + (nQNsfl_1_idx - 1) + \"|0\");"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(kCustomer + (c.server ? "trn_server_side_i." : ""));
    ASSERT_TRUE(gen_set_focus(f.run, *engine::parse_term(c.item)));
    EXPECT_EQ(f.lines(), c.lines);
  }
  // An error's focus in a transaction: the first control showing one of
  // the attributes; none shown, nothing.
  Fixture f(kCustomer);
  EXPECT_TRUE(focus_first_of(f.run, *engine::parse_term("[custname, qty]")));
  EXPECT_TRUE(focus_first_of(f.run, *engine::parse_term("[custname]")));
  EXPECT_EQ(f.lines(), (Lines{"setNextFocus(new QNSubfileCell(subLines, nQNsfl_1_idx - 1, 0));"}));
}

// The side of a split transaction: its flags count in a transaction only,
// and the server side is no client.
TEST(TransactionLogic, SidesOfASplitTransaction) {
  struct Case {
    const char* name;
    std::string facts;
    bool server, client;
  } cases[] = {
      {"a transaction in one piece", kCustomer, false, false},
      {"the client of a split transaction", kCustomer + "trn_multi_tier_i.", false, true},
      {"the server of a split transaction", kCustomer + "trn_multi_tier_i. trn_server_side_i.", true,
       false},
      {"flags left in a procedure",
       "spec_i([proc, 6, 'Calc', 'Calc', 0, 0]). trn_multi_tier_i. trn_server_side_i.", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.facts);
    EXPECT_EQ(trn_server_side(f.run), c.server);
    EXPECT_EQ(trn_client_side(f.run), c.client);
  }
}

TEST(TransactionLogic, LoopOnceOnEachSide) {
  Fixture client(kCustomer);
  ASSERT_TRUE(gen_loop_once(client.run));
  EXPECT_EQ(client.lines(), (Lines{"cleanup();"}));
  Fixture server(kCustomer + "trn_server_side_i.");
  ASSERT_TRUE(gen_loop_once(server.run));
  EXPECT_EQ(server.lines(), (Lines{"loopOnce = true;"}));
}

TEST(TransactionLogic, LastButtonReadsOnInsideTheFoundBranch) {
  // A loop before the test would leave RcdFound 0 and always answer that
  // there is no record to browse.
  Fixture f(kCustomer + "pgm_id([6, trn, 'Customer']). lit_i(9, 1, button('Last'), []).");
  ASSERT_TRUE(trn_button_routines(f.run, num(1)));
  const Lines all = f.lines();
  auto at = std::find(all.begin(), all.end(), "protected void btn_last( )");
  ASSERT_NE(at, all.end());
  std::string body;
  for (auto it = at; it != all.end() && *it != "after_trn061( ) ;"; ++it) body += *it + "\n";
  const size_t norec = body.find("norectobrow"), loop = body.find("while ( ( RcdFound != 0 ) )"),
               next = body.find("scannext_061( ) ;"), end = body.find("scanend_061( ) ;");
  ASSERT_NE(norec, std::string::npos) << body;
  ASSERT_NE(loop, std::string::npos) << body;
  EXPECT_LT(norec, loop);
  EXPECT_LT(loop, next);
  EXPECT_LT(next, end);
}

TEST(TransactionLogic, DeleteOfAReferencedRowDeletesNothing) {
  // INVOICE (table 2) keeps a customer: its row by the customer's key is
  // read first; found, the error del names it, and the DELETE runs only
  // without an error.
  Fixture f(kCustomer + "pgm_id([6, trn, 'Customer']). table_i(1, 'CUSTOMER'). "
                        "table_i(2, 'INVOICE'). tbl_to_delete_i(2, c). index_i(1, [icustomer, u, [custid]]). "
                        "upd_i(1, 1, d, [[], [], [], [custid], []]).");
  f.eng.facts().retract_all(*engine::parse_term("level_i(2, _)"));
  f.eng.facts().retract_all(*engine::parse_term("struct_i(2, _, _, _)"));
  f.run.host().replace("i_all_atrisr", 3, [](logic::Run&, std::span<Term>) { return false; });
  f.run.host().replace("i_tblname", 3, [](logic::Run&, std::span<Term> a) {
    a[2] = Term::string(a[1].is_int() && a[1].as_int() == 2 ? "INVOICE" : "CUSTOMER");
    return true;
  });
  // The message names the table by its description in the knowledge base.
  f.run.host().replace("i_obj_info", 7, [](logic::Run&, std::span<Term> a) {
    a[5] = Term::string(a[2].is_int() && a[2].as_int() == 2 ? "Invoices" : "");
    return true;
  });
  ASSERT_TRUE(trn_level_routines(f.run, num(1)));
  const Lines all = f.lines();
  auto at = std::find(all.begin(), all.end(), "protected void delete( )");
  ASSERT_NE(at, all.end());
  std::string body;
  for (auto it = at; it != all.end() && *it != "protected void updtn1_061( )"; ++it) body += *it + "\n";
  const size_t del = body.find("getMessage(\"del\", new Object[] {\"Invoices\"})");
  const size_t guard = body.find("if ( ( AnyError == 0 ) )", del);
  const size_t stmt = body.find(".executeUpd(");
  ASSERT_NE(del, std::string::npos) << body;
  ASSERT_NE(stmt, std::string::npos) << body;
  EXPECT_LT(del, guard);
  EXPECT_LT(guard, stmt);
}

TEST(TransactionLogic, LinesLoadedIntoAWebPageAreMarkedAsRead) {
  // On a page the line's record-exists flag travels with the line: a line
  // loaded from the table is marked 1 before it is added, a blank line 0;
  // unmarked, the loaded lines came back as new and were inserted again.
  Fixture f(kCustomer + "pgm_id([6, trn, 'Customer']). rule_i(0, prop('PGMTYPE', main)). "
                        "rule_i(0, prop('CALL_PROTOCOL', \"HTTP\")). sf_break_i(2, 1).");
  ASSERT_TRUE(trn_reload_lines(f.run, num(2)));
  ASSERT_TRUE(trn_enter_key_lines(f.run, num(2)));
  const Lines all = f.lines();
  std::vector<std::string> marks;  // the mark before each ADD_ROW_, in order
  for (size_t i = 1; i < all.size(); ++i) {
    if (all[i].find("add_row_062(") != std::string::npos)
      marks.push_back(all[i - 1].substr(all[i - 1].find_first_not_of(' ')));
  }
  // The reload, the reload of a confirmed Enter, the Get's load, the blank lines.
  EXPECT_EQ(marks, (Lines{"nRcdExists_2 = 1 ;", "nRcdExists_2 = 1 ;", "nRcdExists_2 = 1 ;", "nRcdExists_2 = 0 ;"}))
      << ::testing::PrintToString(all);
}

TEST(TransactionLogic, ConstantAssignmentWritesWhatTheTranslatorWrites) {
  // trn::set takes the translator's steps for one constant itself: it must
  // write what assign_var writes, twice over (the constant's Java is kept).
  struct Case {
    const char* name;
    const char* type;  // declared as [Type, Length, 0, 0]; "" not declared
    const char* constant;
    const char* extra;
  } cases[] = {
      {"AnyError", "int", "0", ""},
      {"Mode", "char", "'INS'", ""},
      {"Mode", "char", "\"DLT\"", ""},
      {"Total", "int", "12345678901", ""},
      {"Rate", "int", "1.5", ""},
      {"Flags", "int", "0x1F", ""},
      {"Stamp", "date", "0", ""},
      {"Nothing", "", "1", ""},
      // A variable a control shows: the control takes the value, except on
      // a split transaction's server.
      {"&Qty", "int", "7", "lit_i(8, 1, t('&Qty', 23), [ctrltype(edit, 0)])."},
      {"&Qty", "int", "7", "lit_i(8, 1, t('&Qty', 23), [ctrltype(edit, 0)]). trn_server_side_i."},
      {"AnyError", "int", "AnyError", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = " + c.constant + " " + c.extra);
    const auto write = [&](bool fast) {
      Fixture f(kCustomer + "pgm_id([6, trn, 'Customer']). " + c.extra);
      if (*c.type) {
        declare_var(f.run, atom(c.name), Term::list({atom(c.type), num(9), num(0), num(0)}), "s",
                    Term::nil());
      }
      for (int i = 0; i < 2; ++i) {
        const bool ok = fast ? trn::set(f.run, c.name, c.constant)
                             : assign_var(f.run, atom(c.name), Term::list({trn::tc(c.constant)}));
        EXPECT_TRUE(ok);
      }
      return f.lines();
    };
    const Lines general = write(false);
    EXPECT_FALSE(c.type[0] && general.empty() && std::string(c.constant) != c.name);
    EXPECT_EQ(write(true), general);
  }
}

TEST(TransactionLogic, MessageTextsAreKeptWhileTheExternalProgramsStand) {
  // trn::qnmsg keeps the Java of each key for the run: it must write what
  // the translator writes, and write anew once the model names an external
  // program qnmsg (a program call then).
  Fixture f(kCustomer);
  const auto general = [&](const char* key) {
    const Term toks = Term::list({trn::tk("qnmsg(", kTokFunction),
                                  trn::tc(std::string("'") + key + "'"), trn::tk(")", kTokClose)});
    const auto java = exp_to_java(f.run, toks, {});
    return java ? join_pieces(java->pieces) : std::string("\"\"");
  };
  const char* keys[] = {"noupdate", "keynfound", "noupdate"};
  for (const char* key : keys) EXPECT_EQ(trn::qnmsg(f.run, key), general(key)) << key;
  const std::string before = trn::qnmsg(f.run, "noupdate");
  f.run.facts().assertz(*engine::parse_term("external_program_i('QNMSG', dll, ['qnmsg.exe'])"));
  for (const char* key : keys) EXPECT_EQ(trn::qnmsg(f.run, key), general(key)) << key;
  EXPECT_NE(trn::qnmsg(f.run, "noupdate"), before);
}

TEST(TransactionLogic, ConditionsKeptForTheRunWriteWhatTheTranslatorWrites) {
  // Under a memo the conditions' Java is kept from one transaction to the
  // next: each must write what the translator writes, and write anew once
  // an attribute's type has changed in between.
  const Term by_key = Term::list({trn::ta(atom("custid")), trn::tk("=", kTokCompare), trn::tc("0")});
  const Term found = trn::joined({trn::is("AnyError", "0"), by_key}, ".AND.");
  const auto write = [&](bool kept) {
    Fixture f(kCustomer + "pgm_id([6, trn, 'Customer']).");
    for (const char* v : {"AnyError", "RcdFound"})
      declare_var(f.run, atom(v), Term::list({atom("int"), num(9), num(0), num(0)}), "s", Term::nil());
    std::vector<Lines> out;
    for (const char* type : {"int", "char"}) {
      f.run.facts().retract_all(*engine::parse_term("attri_i(custid, _)"));
      f.run.facts().assertz(
          *engine::parse_term(std::string("attri_i(custid, ['CustId', ") + type + ", 6, 0, ''])"));
      const size_t before = f.lines().size();
      {
        std::optional<trn::Memo> memo;
        if (kept) memo.emplace(f.run);
        for (const Term& cond : {trn::is("AnyError", "0"), by_key, found, by_key}) {
          EXPECT_TRUE(trn::if_(f.run, cond) && trn::close(f.run));
        }
        EXPECT_TRUE(trn::while_(f.run, trn::is_not("RcdFound", "0")) && trn::close(f.run));
        EXPECT_TRUE(trn::case_begin(f.run) && trn::case_when(f.run, by_key) &&
                    trn::case_when(f.run, trn::is_not("RcdFound", "0")) &&
                    trn::case_when(f.run, found) && trn::case_otherwise(f.run) &&
                    trn::case_end(f.run));
      }
      const Lines all = f.lines();
      out.emplace_back(all.begin() + before, all.end());
    }
    return out;
  };
  const std::vector<Lines> general = write(false);
  ASSERT_EQ(general.size(), 2u);
  EXPECT_NE(general[0], general[1]);
  EXPECT_EQ(write(true), general);
}

}  // namespace
}  // namespace qn::logic
