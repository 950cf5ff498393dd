// Program calls: system programs, generated programs with holders and the
// move back, the reference recorded once.
#include "logic/program/pgm_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/program/expressions.h"
#include "logic/toolbox/declarations.h"

namespace qn::logic {
namespace {

using Lines = std::vector<std::string>;

// Dereferences the parse result, so each case's text must parse.
engine::Term t(const std::string& text) { return *engine::parse_term(text); }

// The facts every case shares: a procedure spec, whose first element CallsWithAPlace rewrites, and
// attributes whose types pick the holders. N (int 9) goes in a QNInt and InvDate (date) in a
// QNDate.
const char* kFacts =
    "spec_i([proc, 1, 'T', 'P', 0, 0]). "
    "attri_i(host, ['Host', char, 20, 0, '']). attri_i(user, ['User', char, 20, 0, '']). "
    "attri_i(pwd, ['Pwd', char, 20, 0, '']). attri_i(invdate, ['InvDate', date, 8, 0, '']). "
    "attri_i(n, ['N', int, 9, 0, '']). ";

// Each case writes one udp call and compares the captured lines. An argument through a holder is
// assigned before the call and read back after it.
TEST(PgmCalls, CallLines) {
  struct Case {
    const char* name;
    const char* facts;
    const char* target;
    const char* args;
    // For 'qnxopen', Host is passed as it is, and only N goes through QNt_QNInt1 and is read back.
    // With USE_QNOFFICE set to Y the same call goes to the office module's method. 'APrintInv' has
    // no pgm_parm_i facts, so its one argument is input-output: held, passed and moved back, with
    // the name lower-cased to aprintinv.
    Lines expected;
  } cases[] = {
      {"a system program takes its arguments as they are", "", "'qnftpcon'",
       "[t(host, 2), t(',', 7), t(user, 2), t(',', 7), t(pwd, 2)]",
       {"com.quenora.internet.QNFTP.connect ( Host, User, Pwd );"}},
      {"an output of a system program goes through a holder and back", "", "'qnxopen'",
       "[t(host, 2), t(',', 7), t(n, 2)]",
       {"QNt_QNInt1 = new QNInt(N);", "com.quenora.office.QNOffice.xlsOpen ( Host, QNt_QNInt1 );",
        "N = QNt_QNInt1.getValue();"}},
      {"with USE_QNOFFICE Y the office module's, with its status",
       "rule_i(0, prop('USE_QNOFFICE', 'Y')).", "'qnxopen'", "[t(host, 2), t(',', 7), t(n, 2)]",
       {"QNt_QNInt1 = new QNInt(N);",
        "com.quenora.qnoffice.QnOffice.getQNOffice().qnxopen ( Host, QNt_QNInt1 );",
        "N = QNt_QNInt1.getValue();"}},
      {"a generated program: every argument in a holder", "", "'APrintInv'", "[t(invdate, 2)]",
       {"QNt_QNDate1 = new QNDate(InvDate);",
        "new aprintinv(remoteHandle, context).execute( QNt_QNDate1) ;",
        "InvDate = QNt_QNDate1.getValue();"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine eng;
    logic::Run run(eng);
    ASSERT_TRUE(eng.consult_text(std::string(kFacts) + c.facts, false));
    run.capture_output();
    // Token kind 3 is the constant kind gen_pgm_call requires of a named target once the variable
    // and link cases are set aside.
    ASSERT_TRUE(gen_pgm_call(run, "udp", t(c.target), 3, t(c.args), ExprCtx{}));
    EXPECT_EQ(run.capture()->all_lines(), c.expected);
  }
}

// Two calls of the same program record its reference once, with the
// arguments of the first.
TEST(PgmCalls, ReferenceRecordedOnce) {
  engine::Engine eng;
  logic::Run run(eng);
  ASSERT_TRUE(eng.consult_text(kFacts, false));
  run.capture_output();
  ASSERT_TRUE(gen_pgm_call(run, "udp", t("'acalc'"), 3, t("[t(n, 2)]"), ExprCtx{}));
  // 'ACalc' lower-cases to the same acalc, so this call finds the recorded reference and adds
  // none, though its argument list differs.
  ASSERT_TRUE(gen_pgm_call(run, "udp", t("'ACalc'"), 3, t("[]"), ExprCtx{}));
  const auto refs = eng.facts().clauses("extrn_pgm_ref_i", 2);
  ASSERT_EQ(refs.size(), 1u);
  // The stored reference keeps the first call's arguments, [t(n,2)], after an empty list.
  EXPECT_EQ(engine::writeq(refs[0]), "extrn_pgm_ref_i(\"acalc\",[[],[t(n,2)]])");
  // call_program_name drops the leading quote and cuts at the next one, so 'PrintInv' gives
  // printinv. The trailing "(" of dfrgtxt( is dropped too.
  EXPECT_EQ(call_program_name("'PrintInv'"), "printinv");
  EXPECT_EQ(call_program_name("dfrgtxt("), "dfrgtxt");
}

// A remote call packs the caller's fields, runs the program where its
// main-program entry places it, and reads the values back into the fields,
// in a block of its own (a routine may make two); an argument without a
// field fails the call and writes nothing.
TEST(PgmCalls, RemoteCall) {
  // The entry's fourth argument lists acalc second and the place Server sixth. called_location
  // matches acalc ignoring case and returns server lower-cased, as the expected getRemoteProcedure
  // call shows.
  const std::string facts = std::string(kFacts) +
                            "pgm_main_i(proc, 3, 'Calc', [11, acalc, 'Calc', '', '', 'Server']). ";
  struct Case {
    const char* name;
    const char* target;
    const char* args;
    // An empty expectation marks a failing case: a constant is no attribute or variable, so
    // gen_rpc_call returns before opening its block and nothing is written. 'PTax' has no entry,
    // so its place is the empty string.
    Lines expected;
  } cases[] = {
      {"attributes, at the callee's location", "'ACalc'", "[t(n, 2), t(',', 7), t(host, 2)]",
       {"{", "   QNParameterPacker qnp_o = new QNParameterPacker();", "   qnp_o.writeInt( this.N);",
        "   qnp_o.writeString( this.Host);", "",
        "   QNParameterUnpacker qnp_i = new QNParameterUnpacker( "
        "Application.getRemoteProcedure(context, remoteHandle, \"acalc\", \"server\").execute( "
        "qnp_o.toByteArray()));",
        "", "   N = qnp_i.readInt ();", "   Host = qnp_i.readString ();", "}", ""}},
      {"a program without entry: no location", "'PTax'", "[]",
       {"{", "   QNParameterPacker qnp_o = new QNParameterPacker();", "",
        "   QNParameterUnpacker qnp_i = new QNParameterUnpacker( "
        "Application.getRemoteProcedure(context, remoteHandle, \"ptax\", \"\").execute( "
        "qnp_o.toByteArray()));",
        "", "}", ""}},
      {"a constant has no field", "'ACalc'", "[t('1', 3)]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine eng;
    logic::Run run(eng);
    ASSERT_TRUE(eng.consult_text(facts, false));
    run.capture_output();
    // The call must succeed exactly when lines are expected.
    EXPECT_EQ(gen_pgm_call(run, "rpc", t(c.target), 3, t(c.args), ExprCtx{}), !c.expected.empty());
    EXPECT_EQ(run.capture()->all_lines(), c.expected);
  }
}

// udp( and call( in an expression: the call first, with a temporary for the
// program's return parameter as the last argument, which the expression
// then reads.
TEST(PgmCalls, CallAsFunction) {
  // Without pgm_parm_i facts, the return temporary is int(9) and both holders are moved back. With
  // the facts, N is mode i: it still goes through QNt_QNInt2, because a generated program takes
  // holders only, but it is not moved back. The o parameter of char 10 makes the temporary a char
  // read from a QNString.
  struct Case {
    const char* name;
    const char* facts;
    const char* tokens;
    Lines lines;
    // The return temporary is made first, so it is numbered 1 and the argument holders 2 and 3.
    const char* java;
  } cases[] = {
      {"without a declared return parameter: int(9)", "",
       "[t('udp(', 1), t('\\'PCalc\\'', 3), t(',', 7), t(n, 2), t(')', 4)]",
       {"QNt_QNInt2 = new QNInt(N);", "QNt_QNInt3 = new QNInt(QNt_int1);",
        "new pcalc(remoteHandle, context).execute( QNt_QNInt2, QNt_QNInt3) ;",
        "N = QNt_QNInt2.getValue();", "QNt_int1 = QNt_QNInt3.getValue();"},
       "QNt_int1"},
      {"the return parameter's type", "pgm_parm_i('PCALC', 1, i, [int, 9, 0, 0]). "
                                      "pgm_parm_i('PCALC', 2, o, [char, 10, 0, 0]).",
       "[t('call(', 1), t('\\'PCalc\\'', 3), t(',', 7), t(n, 2), t(')', 4)]",
       {"QNt_QNInt2 = new QNInt(N);", "QNt_QNString3 = new QNString(QNt_char1);",
        "new pcalc(remoteHandle, context).execute( QNt_QNInt2, QNt_QNString3) ;",
        "QNt_char1 = QNt_QNString3.getValue();"},
       "QNt_char1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine eng;
    logic::Run run(eng);
    ASSERT_TRUE(eng.consult_text(std::string(kFacts) + c.facts, false));
    run.capture_output();
    auto java = exp_to_java(run, t(c.tokens), ExprCtx{});
    ASSERT_TRUE(java);
    // The expression is only the temporary; the call itself was written as separate lines before
    // it.
    EXPECT_EQ(join_pieces(java->pieces), c.java);
    EXPECT_EQ(run.capture()->all_lines(), c.lines);
  }
}

// A local routine's call: its name lower-cased, its arguments as they are,
// no holders (a call of kind int).
TEST(PgmCalls, LocalRoutineCall) {
  engine::Engine eng;
  logic::Run run(eng);
  ASSERT_TRUE(eng.consult_text(kFacts, false));
  run.capture_output();
  // Kind int passes the constant 0 and N without holders and lower-cases ZM11.
  ASSERT_TRUE(gen_call_stmt(run, "ZM11", t("[t(0, 3), t(',', 7), t(n, 2)]")));
  EXPECT_EQ(run.capture()->all_lines(), (Lines{"zm11( 0, N) ;"}));
}

// A call of a program of this generator named with its place: created
// here, handed this program's own holders, or reached remotely where the
// program runs.
TEST(PgmCalls, CallsWithAPlace) {
  // Names SUN_RMI as the remote-call protocol. Without it, or in a work panel or transaction,
  // web_pgm_call always makes the udp call.
  const std::string rmi = "rule_i(0, prop('REMOTE_CALLS', 'SUN_RMI')). ";
  // Places acalc at Server, the place used when the call names none.
  const std::string entry = "pgm_main_i(proc, 3, 'Calc', [11, acalc, 'Calc', '', '', 'Server']). ";
  const Lines here = {"QNt_QNInt1 = new QNInt(N);",
                      "new acalc(remoteHandle, context).execute( QNt_QNInt1) ;",
                      "N = QNt_QNInt1.getValue();"};
  // Server is lower-cased to server before it is compared with this program's own place and passed
  // on.
  const Lines remote = {
      "{", "   QNParameterPacker qnp_o = new QNParameterPacker();", "   qnp_o.writeInt( this.N);", "",
      "   QNParameterUnpacker qnp_i = new QNParameterUnpacker( "
      "Application.getRemoteProcedure(context, remoteHandle, \"acalc\", \"server\").execute( "
      "qnp_o.toByteArray()));",
      "", "   N = qnp_i.readInt ();", "}", ""};
  struct Case {
    const char* name;
    const char* kind;
    std::string facts;
    const char* location;
    const char* args;
    // A procedure calling with no arguments hands on its own holders aP0 and aP1, from the parm
    // rule, then rereads N and Host from them. With LOCATION server, the place Server counts as
    // this program's own, so the call stays local. A constant cannot be read back, so the remote
    // call gives way to the local one, where the constant still gets a holder but no move back.
    Lines expected;
  } cases[] = {
      {"no protocol: created here", "proc", "", "Server", "[t(n, 2)]", here},
      {"a work panel: created here", "scr", rmi, "Server", "[t(n, 2)]", here},
      {"a transaction: created here", "trn", rmi, "Server", "[t(n, 2)]", here},
      {"a procedure hands on its own holders", "proc",
       rmi + "rule_i(0, parm([n, host], [])). parm_names_i([[n, 'N'], [host, 'Host']]).",
       "Server", "[]",
       {"new acalc(remoteHandle).execute(aP0, aP1);", "this.N = aP0.getValue();",
        "this.Host = aP1.getValue();"}},
      {"a procedure's arguments go where the program runs", "proc", rmi, "Server", "[t(n, 2)]",
       remote},
      {"a web panel, the place its entry gives", "web", rmi + entry, "", "[t(n, 2)]", remote},
      {"a web panel, the program runs here", "web", rmi + "rule_i(0, prop('LOCATION', server)).",
       "Server", "[t(n, 2)]", here},
      {"a web panel, nobody names a place", "web", rmi, "", "[t(n, 2)]", here},
      {"a constant cannot take a value back: created here", "web", rmi, "Server", "[t('1', 3)]",
       {"QNt_QNInt1 = new QNInt(1);", "new acalc(remoteHandle, context).execute( QNt_QNInt1) ;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine eng;
    logic::Run run(eng);
    std::string facts = kFacts;
    // Replaces the six characters "[proc," with the case's kind, so "scr" gives "[scr," and the
    // attributes stay the same.
    facts.replace(facts.find("[proc,"), 6, std::string("[") + c.kind + ",");
    ASSERT_TRUE(eng.consult_text(facts + c.facts, false));
    run.capture_output();
    // Every case names the program as 'ACalc'; only the place, the arguments and the facts vary.
    EXPECT_TRUE(web_pgm_call(run, "'ACalc'", c.location, t(c.args), ExprCtx{}));
    EXPECT_EQ(run.capture()->all_lines(), c.expected);
  }
}

}  // namespace
}  // namespace qn::logic
