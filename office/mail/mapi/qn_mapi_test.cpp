/*
 * Tests the CQnMAPI automation object against a simulated mail server, checking the error code of
 * each member, the dispatch calls it records, and the message boxes it shows. The Mapi fixture
 * creates the object in SetUp, and TearDown releases it and then checks that no objects remain.
 * Its helpers wrap one member each and return the out value. Most tests log in first and then
 * change folder, receive or send, comparing mapi_server().call_texts() after clear_calls().
 * Messages are seeded through put_message and from_ann, and failures are provoked through
 * mail_store().faults and mapi_server().inject, often from tables run in a loop.
 */
#include "office/mail/mapi/qn_mapi.h"

#include <gtest/gtest.h>

#include "office/mail/automation_test_env.h"

namespace qn::office {
namespace {

using namespace com;
using namespace testing_support;
using Texts = std::vector<std::string>;

// A message from Ann Smith (an exchange entry) to the user, Bob in copy and
// a blind copy, with two attachments.
MailMessage from_ann(std::string subject, double received, bool unread = true) {
  // Builds on test_message and overwrites sender, recipients and attachments. The second recipient
  // field is the kind: 1 main, 2 copy, 3 blind copy, as the send trace shows when it writes 0x11.
  MailMessage m = test_message(std::move(subject), received, unread);
  const MailStore& s = mail_store();
  m.sender = s.address_book[2];
  // The blind copy has an SMTP address that is not in the address book, so no receive test can
  // find it by name.
  m.recipients = {{s.user.name, 1, s.user},
                  {"Bob Jones", 2, s.address_book[1]},
                  {"Hidden", 3, MailAddress{"Hidden", "SMTP", "hidden@quenora.test", ""}}};
  // The second attachment has no path, and its bytes include a NUL, so a saved copy must keep both
  // bytes.
  m.attachments = {{"report.txt", "C:\\work\\report.txt", std::make_shared<std::string>("R")},
                   {"data.bin", "", std::make_shared<std::string>(std::string("\0\1", 2))}};
  return m;
}

// Public: the table of error cases drives the fixture from lambdas.
class Mapi : public MailServersEnv {
 public:
  // create is given a null outer object and asks for IID_IQnMAPI. If it fails, ASSERT ends the
  // test with mapi still null.
  void SetUp() override {
    MailServersEnv::SetUp();
    ASSERT_EQ(CQnMAPI::create<CQnMAPI>(nullptr, IID_IQnMAPI, reinterpret_cast<void**>(&mapi)),
              S_OK);
  }
  void TearDown() override {
    // The null check covers a failed SetUp. The release must come before expect_no_objects_left,
    // or the object itself would count as left.
    if (mapi) mapi->Release();
    expect_no_objects_left();
    MailServersEnv::TearDown();
  }
  // Each helper starts its out value at -1, so a member that never writes it shows up as -1. Only
  // login also checks the HRESULT.
  SHORT login(SHORT new_messages = 0, SHORT mark_as_read = 0, const char* profile = "Work") {
    SHORT e = -1;
    EXPECT_EQ(mapi->LoginMAPI(Text(profile), new_messages, mark_as_read, &e), S_OK);
    return e;
  }
  SHORT change(const std::string& path, SHORT new_messages = 0, SHORT mark_as_read = 0) {
    SHORT e = -1;
    // The HRESULT is ignored; these tests judge ChangeFolder only by its error code.
    mapi->ChangeFolder(Text(path), new_messages, mark_as_read, &e);
    return e;
  }
  SHORT send(const char* to, const char* cc = "", const char* bcc = "", const char* attachs = "",
             const char* subject = "Hello") {
    SHORT e = -1;
    // The body is always "Text" and the subject defaults to "Hello", which is why the Outbox call
    // in the send trace carries those two texts.
    mapi->Send(Text(to), Text(cc), Text(bcc), Text(subject), Text("Text"), Text(attachs), &e);
    return e;
  }
  SHORT logout() {
    SHORT e = -1;
    mapi->Logout(&e);
    return e;
  }
  // A count of -1 means get_Count wrote nothing.
  LONG count() {
    LONG n = -1;
    mapi->get_Count(&n);
    return n;
  }
  SHORT error() {
    SHORT e = -1;
    mapi->get_Error(&e);
    return e;
  }
  Received receive() { return receive_from(mapi); }

  IQnMAPI* mapi = nullptr;
};

TEST_F(Mapi, LoginOpensTheInboxAndLogoutEndsTheSession) {
  EXPECT_EQ(login(1, 1), 0);
  // With NewMessages set, login also reads the Inbox messages (0x3D) and puts 1 into the filter
  // before the first 0x86 call. A login with 0 does neither, as the first CallSequences case
  // shows.
  EXPECT_EQ(mapi_server().call_texts(),
            (Texts{"session call 0x77(BSTR \"Work\", missing, missing, missing, missing, missing, "
                   "missing)",
                   "session call 0x99(I4 1)", "folder:Inbox get 0x16()",
                   "messages:Inbox get 0x3D()", "filter:Inbox put 0x2A(I2 1)",
                   "messages:Inbox call 0x86(missing, missing)"}));
  // A second login is refused and leaves the open session alone, so the logout below still
  // succeeds.
  EXPECT_EQ(login(), kMailAlreadyLoggedIn);
  // Clearing the record leaves only the logoff call to compare.
  mapi_server().clear_calls();
  EXPECT_EQ(logout(), 0);
  EXPECT_EQ(mapi_server().call_texts(), Texts{"session call 0x76()"});
  // After logoff the server holds no live objects, so every dispatch object the session took has
  // been released.
  EXPECT_EQ(mapi_server().live_objects(), 0);
  // With no session, each member reports kMailNotLoggedIn. Count writes 0 instead of leaving -1,
  // and Error keeps that code.
  EXPECT_EQ(logout(), kMailNotLoggedIn);
  EXPECT_EQ(send("bob@quenora.test"), kMailNotLoggedIn);
  EXPECT_EQ(change("Projects"), kMailNotLoggedIn);
  EXPECT_EQ(receive().error, kMailNotLoggedIn);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(error(), kMailNotLoggedIn);
}

TEST_F(Mapi, LoginFailures) {
  // The refused logon must still release the session it created, which the next line checks.
  mail_store().faults.refuse_logon = true;
  EXPECT_EQ(login(), kMailLoginFailed);
  EXPECT_EQ(mapi_server().live_objects(), 0);  // the session is released
  mail_store().faults.refuse_logon = false;
  // A logoff that fails still ends the session.
  EXPECT_EQ(login(), 0);
  // 118 is 0x76, the session call that the logout trace in the first test records.
  mapi_server().inject({"session", 118, DISPATCH_METHOD, E_FAIL, 1});
  EXPECT_EQ(logout(), 0);
  EXPECT_EQ(mapi_server().live_objects(), 0);
  // The server cannot be made: the box is shown whatever DisplayMessages
  // says, and the login reports its failure.
  mapi_server().fail_creation(E_OUTOFMEMORY);
  EXPECT_EQ(login(), kMailLoginFailed);
  EXPECT_EQ(boxes_, Texts{"Couldn't CreateDispatch on MAPI"});
  // The Inbox cannot be opened: the session is open, the folder is not.
  mail_store().faults.missing_folder = "Inbox";
  // The session opened but the Inbox did not, so Receive reports no messages rather than no login,
  // and a further login is refused.
  EXPECT_EQ(login(), kMailFolderNotOpened);
  EXPECT_EQ(receive().error, kMailNoMessages);
  EXPECT_EQ(login(), kMailAlreadyLoggedIn);
}

// Each folder holds one message whose subject names it, so a Receive tells
// where a walk ended; "top" is the level of the information stores.
// The calls of the members not shown elsewhere, each from a clean record.
TEST_F(Mapi, CallSequences) {
  // All cases share this one session, so each starts where the one before it ended.
  ASSERT_EQ(login(), 0);
  struct Case {
    std::function<void(Mapi&)> act;
    Texts calls;
  } cases[] = {
      {[](Mapi& t) { t.change("\\Archive\\Old"); },
       {"session call 0x99(I4 1)", "session get 0x39()",
        "infostores get 0x15(BSTR \"Archive\")", "infostore:Archive get 0x3B()",
        "folder:Archive get 0xD()", "folders:Archive get 0x9()",
        "folders:Archive get 0x15(I4 1)", "folder:Old get 0x17()", "folder:Old get 0x16()",
        "messages:Old call 0x86(missing, missing)"}},
      {[](Mapi& t) { t.change("*Sent Items\\..", 1); },
       {"session call 0x99(I4 1)", "session call 0x99(I4 3)", "folder:Sent Items get 0x19()",
        "folders:Mailbox - Quenora User get 0x19()", "folder:Mailbox - Quenora User get 0x16()",
        "messages:Mailbox - Quenora User get 0x3D()",
        "filter:Mailbox - Quenora User put 0x2A(I2 1)",
        "messages:Mailbox - Quenora User call 0x86(missing, missing)"}},
      {[](Mapi& t) { t.count(); }, {"messages:Mailbox - Quenora User get 0x9()"}},
      {[](Mapi& t) { t.receive(); },
       {"messages:Mailbox - Quenora User call 0x6D(BSTR \"IPM.Note\")"}},
      {[](Mapi& t) { t.mapi->put_AddressFormat(1); }, {}},
      {[](Mapi& t) { t.logout(); }, {"session call 0x76()"}},
  };
  // The second case climbs from Sent Items to the mailbox root, which is why the count and Receive
  // records name "Mailbox - Quenora User". AddressFormat records no calls at all, and logout comes
  // last.
  for (const Case& c : cases) {
    mapi_server().clear_calls();
    c.act(*this);
    EXPECT_EQ(mapi_server().call_texts(), c.calls);
  }
}

TEST_F(Mapi, FolderWalks) {
  for (const char* folder : {"Inbox", "Inbox\\Projects", "Inbox\\Projects\\2026", "Outbox",
                             "Sent Items", "Sent Items\\Archived", "Deleted Items", "Drafts",
                             "Case", "case", ""}) {
    // An empty folder name puts the message in the mailbox root, under the subject "Mailbox root".
    put_message(folder, {.subject = *folder ? folder : "Mailbox root"});
  }
  // stores[1] is the store that "\\Archive" reaches, and folders[0] of its root is the folder
  // reached as "\\Archive\\Old".
  mail_store().stores[1]->root.add_message({.subject = "Archive root"});
  mail_store().stores[1]->root.folders[0]->add_message({.subject = "Archive\\Old"});

  struct Step {
    const char* path;
    SHORT error;
    const char* reached;  // the subject read there, "top", or null after an error
  };
  // For example, "..\\CASE" climbs from the Inbox to the mailbox root, finds only "Case" and
  // "case", neither matching exactly, and so gives 5 with nothing read. "*Drafts" fails in the
  // same way because only the four listed default names are known.
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"empty path", {{"", 0, "Inbox"}}},
      {"relative to the Inbox", {{"Projects\\2026", 0, "Inbox\\Projects\\2026"}}},
      {"default folder and subfolder", {{"*Sent Items\\Archived", 0, "Sent Items\\Archived"}}},
      {"blanks around parts", {{" *Sent Items \\ Archived ", 0, "Sent Items\\Archived"}}},
      {"the four default folders",
       {{"*Inbox", 0, "Inbox"}, {"*Outbox", 0, "Outbox"}, {"*Deleted Items", 0, "Deleted Items"}}},
      {"a store by name", {{"\\Archive\\Old", 0, "Archive\\Old"}, {"\\Archive", 0, "Archive root"}}},
      {"case-sensitive names", {{"..\\Case", 0, "Case"}, {"..\\case", 0, "case"}}},
      {"a name in no case", {{"..\\CASE", 5, nullptr}}},
      {"the top level", {{"\\", 0, "top"}, {"\\\\", 0, "top"}, {"*Inbox\\..\\..", 0, "top"}}},
      {"dot keeps the folder", {{"Projects", 0, "Inbox\\Projects"}, {".\\2026", 0, "Inbox\\Projects\\2026"}}},
      {"dot dot climbs", {{"Projects\\2026", 0, "Inbox\\Projects\\2026"}, {"..", 0, "Inbox\\Projects"}}},
      {"dot at the top stays there", {{"\\", 0, "top"}, {".", 0, "top"}, {".\\Archive", 0, "Archive root"}}},
      {"dot dot at the top", {{"\\", 0, "top"}, {"..", 5, nullptr}, {"\\..", 5, nullptr}}},
      {"drafts is no default name here", {{"*Drafts", 5, nullptr}}},
      {"missing names", {{"Projects\\Nothing", 5, nullptr}, {"\\No Store", 5, nullptr}}},
      {"a line break in a name", {{"Pro\r\njects", 5, nullptr}}},
  };
  ASSERT_EQ(login(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins from the Inbox, because an empty path opens it, so relative paths in the
    // steps start there.
    ASSERT_EQ(change(""), 0);
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.path);
      EXPECT_EQ(change(s.path), s.error);
      // For a failed step, the same path is tried again with DisplayMessages on to check the box
      // text, and then switched off so later steps show no boxes.
      if (s.error == kMailFolderNotOpened) {
        boxes_.clear();
        mapi->put_DisplayMessages(1);
        change(s.path);
        mapi->put_DisplayMessages(0);
        // The box quotes the path exactly as given, blanks and line breaks included.
        EXPECT_EQ(boxes_, Texts{std::string("Could not open folder: ") + s.path});
        continue;
      }
      const Received r = receive();
      // "top" is a level with no messages of its own, so Receive finds none and the count is 0.
      if (std::string(s.reached) == "top") {
        EXPECT_EQ(r.error, kMailNoMessages);
        EXPECT_EQ(count(), 0);
      } else {
        EXPECT_EQ(r.error, 0);
        EXPECT_EQ(r.subject, s.reached);
        EXPECT_EQ(count(), 1);
      }
    }
  }
}

// The parent of a folder as its server tells it: a collection (its own
// parent), the session (the root of the folder's store), an information
// store (the top level) or an object of no known kind (the walk stays).
TEST_F(Mapi, ParentsOfEveryKind) {
  put_message("", {.subject = "Mailbox root"});
  put_message("Inbox\\Projects", {.subject = "Projects"});
  // The server reports 2026's parent as the session and Archived's parent as an object of no known
  // kind.
  mail_store().parent_kinds = {{"2026", ParentKind::kSession},
                               {"Archived", ParentKind::kOther}};
  ASSERT_EQ(login(), 0);
  // 2026's parent is the session, so ".." leads to the root of its store, and Receive reads
  // "Mailbox root".
  EXPECT_EQ(change("Projects\\2026\\.."), 0);
  EXPECT_EQ(receive().subject, "Mailbox root");
  // Each ".." below Archived stays at Archived, so "Inbox" is then looked up inside Archived and
  // is not found.
  EXPECT_EQ(change("*Sent Items\\Archived\\..\\..\\..\\Inbox\\Projects"), kMailFolderNotOpened);
  EXPECT_EQ(change("*Sent Items\\Archived\\..\\..\\Projects"), kMailFolderNotOpened);
  // The Inbox's parent is the mailbox root, and the root's parent is the information store, which
  // is the top level with count 0.
  EXPECT_EQ(change("*Inbox\\..\\.."), 0);
  EXPECT_EQ(count(), 0);
  mapi_server().clear_calls();
  // Recorded calls are cleared so the search below sees only this walk. Reading Archived's
  // messages (0x16) shows that the walk ended at Archived.
  EXPECT_EQ(change("*Sent Items\\Archived\\.."), 0);
  const Texts calls = mapi_server().call_texts();
  // The stranger knows none of the names: the walk stays at Archived.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "folder:Archived get 0x16()"), calls.end());
}

TEST_F(Mapi, LongAndHostilePaths) {
  ASSERT_EQ(login(), 0);
  std::string deep = "Projects";
  // The path is "Projects" followed by 999 parts named "x". It fails at the first missing part,
  // but the box still quotes all of it.
  for (int i = 1; i < 1000; ++i) deep += "\\x";
  EXPECT_EQ(change(deep), kMailFolderNotOpened);
  mapi->put_DisplayMessages(1);
  change(deep);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Could not open folder: " + deep);  // the whole path
  mapi->put_DisplayMessages(0);
  // 1000 backslashes reach the top level just as "\\" and "\\\\" do.
  std::string slashes(1000, '\\');
  EXPECT_EQ(change(slashes), 0);
  EXPECT_EQ(count(), 0);
  std::string up = "*Inbox";
  for (int i = 0; i < 1000; ++i) up += "\\..";
  // Two climbs from the Inbox reach the top level, and the third fails just as ".." at the top
  // does.
  EXPECT_EQ(change(up), kMailFolderNotOpened);
  // A text ends at its first NUL, as every text of the module does.
  put_message("Inbox\\Projects", {.subject = "Projects"});
  // The 17 characters are "Projects" (8), a NUL (1) and "\\Nowhere" (8). Only "Projects" is
  // walked, so the change succeeds.
  EXPECT_EQ(change(std::string("Projects\0\\Nowhere", 17)), 0);
  EXPECT_EQ(receive().subject, "Projects");
}

TEST_F(Mapi, ReceiveInEveryAddressFormat) {
  put_message("Inbox", from_ann("First", 46000));
  // Format 0 gives display names, 1 gives addresses, and 2 gives the name followed by the address
  // in parentheses.
  struct Case {
    SHORT format;
    const char* from;
    const char* to;
    const char* cc;
  } cases[] = {
      {0, "Ann Smith", "Quenora User", "Bob Jones"},
      {1, "ann@quenora.test", "user@quenora.test", "bob@quenora.test"},
      {2, "Ann Smith (ann@quenora.test)", "Quenora User (user@quenora.test)",
       "Bob Jones (bob@quenora.test)"},
  };
  ASSERT_EQ(login(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    mapi->put_AddressFormat(c.format);
    // Reopening the Inbox before each Receive makes every format read the same first message
    // again.
    ASSERT_EQ(change(""), 0);
    const Received r = receive();
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(r.from, c.from);
    EXPECT_EQ(r.to, c.to);
    EXPECT_EQ(r.cc, c.cc);  // the blind copy is never listed
    EXPECT_EQ(r.subject, "First");
    EXPECT_EQ(r.text, "Body of First");
    EXPECT_EQ(r.sent, 45999.5);
    EXPECT_EQ(r.received, 46000);
    EXPECT_EQ(r.attachs, "report.txt; data.bin");
  }
}

TEST_F(Mapi, ReceiveCallSequence) {
  put_message("Inbox", from_ann("First", 46000));
  // MarkAsRead is set, so the record ends with writes to the message after its attachments are
  // saved.
  ASSERT_EQ(login(0, 1), 0);
  // AttachDir has no trailing separator, and the saved paths get "/" before the file name.
  mapi->put_AttachDir(Text(out_.string()));
  mapi_server().clear_calls();
  ASSERT_EQ(receive().error, 0);
  const std::string out = out_.string() + "/";
  // Ann's entry takes an extra step through 0xC and a field (0x2B) where the others read 0x2. The
  // blind recipient3 is read only for its kind (0x11) and then skipped.
  EXPECT_EQ(mapi_server().call_texts(),
            (Texts{"messages:Inbox call 0x6D(BSTR \"IPM.Note\")",
                   "message:First get 0x26()",
                   "message:First get 0x27()",
                   "message:First get 0x29()",
                   "message:First get 0x28()",
                   "message:First get 0x20()",
                   "entry:Ann Smith get 0x17()",
                   "entry:Ann Smith get 0x11()",
                   "entry:Ann Smith get 0xC()",
                   "fields:Ann Smith get 0x15(I4 972947486)",
                   "field:Ann Smith get 0x2B()",
                   "message:First get 0x1C()",
                   "recipients:First get 0x9()",
                   "recipients:First get 0x15(I4 1)",
                   "recipient1 get 0x11()",
                   "recipient1 get 0x35()",
                   "entry:Quenora User get 0x17()",
                   "entry:Quenora User get 0x11()",
                   "entry:Quenora User get 0x2()",
                   "recipients:First get 0x15(I4 2)",
                   "recipient2 get 0x11()",
                   "recipient2 get 0x35()",
                   "entry:Bob Jones get 0x17()",
                   "entry:Bob Jones get 0x11()",
                   "entry:Bob Jones get 0x2()",
                   "recipients:First get 0x15(I4 3)",
                   "recipient3 get 0x11()",
                   "message:First get 0x5()",
                   "attachments:First get 0x9()",
                   "attachments:First get 0x15(I4 1)",
                   "attachment1 get 0x17()",
                   "attachment1 get 0x25()",
                   "attachment1 call 0x85(BSTR \"" + out + "report.txt\")",
                   "attachments:First get 0x15(I4 2)",
                   "attachment2 get 0x17()",
                   "attachment2 get 0x25()",
                   "attachment2 call 0x85(BSTR \"" + out + "data.bin\")",
                   "message:First put 0x2A(I2 0)",
                   "message:First call 0x84(missing, missing)"}));
  // Both files are written, and the NUL byte of data.bin survives.
  EXPECT_EQ(read_file(out_ / "report.txt"), "R");
  EXPECT_EQ(read_file(out_ / "data.bin"), std::string("\0\1", 2));
}

// Which messages successive Receives read, by NewMessages and MarkAsRead:
// with both set each Receive takes the first unread message and marks it.
TEST_F(Mapi, NewMessagesAndMarkAsRead) {
  struct Case {
    SHORT new_messages, mark_as_read;
    const char* read;  // the subjects of four Receives ("-" for error 11)
    const char* unread_after;
  } cases[] = {
      {0, 0, "A B C -", "B C"},
      {0, 1, "A B C -", ""},
      {1, 0, "B C - -", "B C"},
      {1, 1, "B C - -", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.new_messages) + std::to_string(c.mark_as_read));
    // Each case needs a fresh store, since the MarkAsRead cases clear unread flags.
    reset_mail_store();
    // A is already read, so with NewMessages set, Receive starts at B.
    put_message("Inbox", from_ann("A", 46000, false));
    put_message("Inbox", from_ann("B", 46001));
    put_message("Inbox", from_ann("C", 46002));
    MailMessage note;
    note.subject = "not a note";
    // The 0x6D call asks only for IPM.Note, so this schedule message is never received, though the
    // count without the filter includes it.
    note.message_class = "IPM.Schedule";
    put_message("Inbox", note);
    ASSERT_EQ(login(c.new_messages, c.mark_as_read), 0);
    EXPECT_EQ(count(), c.new_messages ? 3 : 4);  // the filter counts what it lets through
    std::string read;
    // For example, case 0 1 reads A, B, C and then finds none. It marks B and C as read (A already
    // was), which leaves no unread note.
    for (int i = 0; i < 4; ++i) {
      const Received r = receive();
      read += (i ? " " : "") + (r.error == kMailNoMessages ? std::string("-") : r.subject);
    }
    EXPECT_EQ(read, c.read);
    std::string unread;
    // Only notes are listed, so the unread schedule message never appears in unread_after.
    for (const auto& m : mail_store().folder_at("Inbox")->messages) {
      if (m->unread && m->message_class == "IPM.Note") unread += (unread.empty() ? "" : " ") + m->subject;
    }
    EXPECT_EQ(unread, c.unread_after);
    // Logging out lets the next case log in without being refused as already logged in.
    ASSERT_EQ(logout(), 0);
  }
}

TEST_F(Mapi, SavedAttachmentsStayInAttachDir) {
  MailMessage m = from_ann("Hostile", 46000);
  auto bytes = std::make_shared<std::string>("x");
  // Saving keeps only the last part of each name: "x", "passwd", and nothing for "..". "fine.txt"
  // is saved under its name, not its path.
  m.attachments = {{"..\\..\\x", "", bytes},
                   {"/etc/passwd", "", bytes},
                   {"..", "", bytes},
                   {"fine.txt", "..\\..\\fine.txt", bytes}};
  put_message("Inbox", m);
  ASSERT_EQ(login(), 0);
  // AttachDir may be set before the folder exists; it only has to exist when Receive saves.
  mapi->put_AttachDir(Text((out_ / "deep").string()));
  fs::create_directories(out_ / "deep");
  const Received r = receive();
  EXPECT_EQ(r.error, kMailAttachmentNotSaved);  // "..": no file name
  // The listed names are the trimmed names, and ".." is listed even though it was not saved.
  EXPECT_EQ(r.attachs, "x; passwd; ..; fine.txt");
  std::vector<std::string> written;
  // The whole tree under registry_.dir() is walked, skipping registry.ini, so a file written
  // outside out/deep would show up here.
  for (const auto& e : fs::recursive_directory_iterator(registry_.dir())) {
    if (e.is_regular_file() && e.path().filename() != "registry.ini") {
      written.push_back(fs::relative(e.path(), registry_.dir()).generic_string());
    }
  }
  std::sort(written.begin(), written.end());
  EXPECT_EQ(written, (Texts{"out/deep/fine.txt", "out/deep/passwd", "out/deep/x"}));
}

TEST_F(Mapi, UnsavedAttachmentsAndReceiveFailures) {
  put_message("Inbox", from_ann("First", 46000));
  put_message("Inbox", from_ann("Second", 46001));
  ASSERT_EQ(login(), 0);
  // A trailing backslash on AttachDir still saves to out_/data.bin.
  mapi->put_AttachDir(Text(out_.string() + "\\"));
  mail_store().faults.unreadable_attachment = "report.txt";
  Received r = receive();
  EXPECT_EQ(r.error, kMailAttachmentNotSaved);
  EXPECT_EQ(r.attachs, "report.txt; data.bin");  // the walk goes on
  EXPECT_TRUE(fs::exists(out_ / "data.bin"));
  mapi->put_DisplayMessages(1);
  // 21 is 0x15, the Item read on the recipients that Receive makes for each recipient.
  mapi_server().inject({"recipients", 21, DISPATCH_PROPERTYGET, E_FAIL, 1});
  r = receive();
  EXPECT_EQ(r.error, kMailReceiveError);
  EXPECT_EQ(r.subject, "");  // nothing handed out
  EXPECT_EQ(boxes_, Texts{"Error receiving message"});
  // Dates that cannot be read are 0; the rest is received.
  ASSERT_EQ(change(""), 0);
  // 41 and 40 are 0x29 and 0x28, read in that order in the Receive trace. One fails and the other
  // returns a text that is not a date.
  mapi_server().inject({"message", 41, DISPATCH_PROPERTYGET, E_FAIL, 1});
  mapi_server().inject({"message", 40, DISPATCH_PROPERTYGET, S_OK, 1, 0, text_variant("no date")});
  r = receive();
  EXPECT_EQ(r.error, kMailAttachmentNotSaved);
  EXPECT_EQ(r.sent, 0);
  EXPECT_EQ(r.received, 0);
}

// Wrong answers of the server: each gives the code of its step.
TEST_F(Mapi, WrongAnswersOfTheServer) {
  put_message("Inbox", from_ann("First", 46000));
  struct Case {
    const char* object;
    DISPID id;
    WORD kind;
    VARIANT value;
    const char* action;
    SHORT error;
  } cases[] = {
      {"session", 153, DISPATCH_METHOD, i4_variant(7), "login", kMailFolderNotOpened},
      {"folders", 21, DISPATCH_PROPERTYGET, i4_variant(7), "change", kMailFolderNotOpened},
      {"folders", 9, DISPATCH_PROPERTYGET, text_variant("many"), "change", kMailFolderNotOpened},
      {"messages", 109, DISPATCH_METHOD, text_variant("note"), "receive", kMailReceiveError},
      {"messages", 109, DISPATCH_METHOD, {}, "receive", kMailNoMessages},
      {"message", 32, DISPATCH_PROPERTYGET, {}, "receive", kMailReceiveError},
      {"entry", 2, DISPATCH_PROPERTYGET, i4_variant(7), "receive", 0},  // a number is a text too
      {"message", 5, DISPATCH_PROPERTYGET, i4_variant(7), "receive", kMailReceiveError},
      {"session", 16, DISPATCH_PROPERTYGET, i4_variant(7), "send", kMailNotLoggedIn},
      {"messages", 100, DISPATCH_METHOD, {}, "send", kMailSendFailed},
      {"recipients", 100, DISPATCH_METHOD, i4_variant(7), "send", kMailInvalidRecipient},
  };
  // For example, folders' 0x9 answering "many" stops a folder change, while an entry's 0x2
  // answering a number is taken as its text.
  for (Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " " + std::to_string(c.id));
    reset_mail_store();
    put_message("Inbox", from_ann("First", 46000));
    // An empty value in the table stands for a null object, so it becomes VT_DISPATCH with a
    // zeroed pointer.
    if (c.value.vt == VT_EMPTY) {  // a null object
      c.value = VARIANT{};
      c.value.vt = VT_DISPATCH;
    }
    // The call succeeds but returns the wrong kind of value, so each code shows how that step
    // handles an answer it cannot use.
    mapi_server().inject({c.object, c.id, c.kind, S_OK, -1, 0, c.value});
    const std::string action = c.action;
    SHORT e;
    if (action == "login") {
      e = login();
    } else {
      ASSERT_EQ(login(), 0);
      if (action == "change") {
        e = change("Projects");
      } else if (action == "receive") {
        e = receive().error;
      } else {
        e = send("bob@quenora.test");
      }
    }
    EXPECT_EQ(e, c.error);
    // The logout result is ignored: after a failed login there is no session to end, and this only
    // clears the way for the next case.
    logout();
  }
}

TEST_F(Mapi, SendThroughTheOutboxAndDeliver) {
  write_file(in_ / "a.txt", "alpha");
  write_file(in_ / "b.bin", std::string(100, '\xFF'));
  ASSERT_EQ(login(), 0);
  // AttachDir completes the relative "a.txt" to in_/a.txt; the absolute path of b is used as
  // given.
  mapi->put_AttachDir(Text(in_.string()));
  mapi_server().clear_calls();
  const std::string b = (in_ / "b.bin").string();
  EXPECT_EQ(send(" user@quenora.test ; Ann Smith", "Bob Jones", "x@elsewhere.test",
                 ("a.txt; " + b).c_str()),
            0);
  const std::string a = in_.string() + "/a.txt";
  // Each recipient is added, named, given its kind 1, 2 or 3, and then called with 0x82. Each
  // attachment gets its full path, then its bare name, before the message calls and the session's
  // final 0x6C.
  EXPECT_EQ(mapi_server().call_texts(),
            (Texts{"session get 0x10()",
                   "folder:Outbox get 0x16()",
                   "messages:Outbox call 0x64(BSTR \"Hello\", BSTR \"Text\", missing, missing)",
                   "message:Hello get 0x1C()",
                   "recipients:Hello call 0x64(missing, missing, missing, missing)",
                   "recipient1 put 0x17(BSTR \"user@quenora.test\")",
                   "recipient1 put 0x11(I4 1)",
                   "recipient1 call 0x82(missing)",
                   "recipients:Hello call 0x64(missing, missing, missing, missing)",
                   "recipient2 put 0x17(BSTR \"Ann Smith\")",
                   "recipient2 put 0x11(I4 1)",
                   "recipient2 call 0x82(missing)",
                   "recipients:Hello call 0x64(missing, missing, missing, missing)",
                   "recipient3 put 0x17(BSTR \"Bob Jones\")",
                   "recipient3 put 0x11(I4 2)",
                   "recipient3 call 0x82(missing)",
                   "recipients:Hello call 0x64(missing, missing, missing, missing)",
                   "recipient4 put 0x17(BSTR \"x@elsewhere.test\")",
                   "recipient4 put 0x11(I4 3)",
                   "recipient4 call 0x82(missing)",
                   "message:Hello get 0x5()",
                   "attachments:Hello call 0x64(missing, missing, missing, missing)",
                   "attachment1 put 0x25(BSTR \"" + a + "\")",
                   "attachment1 call 0x7F(BSTR \"" + a + "\")",
                   "attachment1 put 0x17(BSTR \"a.txt\")",
                   "attachment1 put 0x1A(I4 0)",
                   "attachments:Hello call 0x64(missing, missing, missing, missing)",
                   "attachment2 put 0x25(BSTR \"" + b + "\")",
                   "attachment2 call 0x7F(BSTR \"" + b + "\")",
                   "attachment2 put 0x17(BSTR \"b.bin\")",
                   "attachment2 put 0x1A(I4 0)",
                   "message:Hello call 0x84(missing, missing)",
                   "message:Hello call 0x83(missing, I2 0)",
                   "session call 0x6C()"}));
  // Delivered: out of the Outbox, into Sent Items and the user's Inbox.
  EXPECT_TRUE(mail_store().folder_at("Outbox")->messages.empty());
  ASSERT_EQ(mail_store().folder_at("Sent Items")->messages.size(), 1u);
  const auto& inbox = mail_store().folder_at("Inbox")->messages;
  ASSERT_EQ(inbox.size(), 1u);
  const MailMessage& m = *inbox[0];
  EXPECT_EQ(m.sender.address, "user@quenora.test");
  EXPECT_EQ(m.display_to(1), "Quenora User; Ann Smith");
  EXPECT_EQ(m.display_to(2), "Bob Jones");
  EXPECT_EQ(m.display_to(3), "x@elsewhere.test");
  ASSERT_EQ(m.attachments.size(), 2u);
  EXPECT_EQ(*m.attachments[0].bytes, "alpha");
  EXPECT_EQ(*m.attachments[1].bytes, std::string(100, '\xFF'));
  // EditWindow was never written, and the message was not shown.
  EXPECT_FALSE(m.shown);

  // Read back in the same session.
  const Received r = receive();
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.from, "Quenora User (user@quenora.test)");
  // Ann Smith's entry is no SMTP entry: her SMTP address field stands in.
  EXPECT_EQ(r.to, "Quenora User (user@quenora.test); Ann Smith (ann@quenora.test)");
  EXPECT_EQ(r.cc, "Bob Jones (bob@quenora.test)");
  EXPECT_EQ(r.attachs, "a.txt; b.bin");
}

TEST_F(Mapi, SendFailures) {
  write_file(in_ / "a.txt", "alpha");
  ASSERT_EQ(login(), 0);
  mapi->put_AttachDir(Text(in_.string()));
  struct Case {
    const char* to;
    const char* cc;
    const char* attachs;
    std::function<void()> fault;
    SHORT error;
    std::string box;
  } cases[] = {
      {"", "", "", nullptr, kMailNoRecipient, "No main recipient specified"},
      {" ; ", "", "", nullptr, kMailInvalidRecipient, "Invalid recipient: "},
      {"  ", "bob@quenora.test", "", nullptr, kMailNoRecipient, "No main recipient specified"},
      {"bob@quenora.test", "Nobody", "", nullptr, kMailInvalidRecipient, "Invalid recipient: Nobody"},
      {"bob@quenora.test", "a@b\r\nRCPT TO:<c@d>", "", nullptr, kMailInvalidRecipient,
       "Invalid recipient: a@b\r\nRCPT TO:<c@d>"},
      {"bob@quenora.test", "", "", [] { mail_store().faults.unresolvable = "bob@quenora.test"; },
       kMailInvalidRecipient, "Invalid recipient: bob@quenora.test"},
      {"bob@quenora.test", "", "missing.txt", nullptr, kMailInvalidAttachment,
       "Invalid attachment: " + in_.string() + "/missing.txt"},
      {"bob@quenora.test", "", "a.txt;", nullptr, kMailInvalidAttachment,
       "Invalid attachment: " + in_.string() + "/"},
      {"bob@quenora.test", "", "a.txt", [] { mail_store().faults.unreadable_attachment = "a.txt"; },
       kMailInvalidAttachment, "Invalid attachment: " + in_.string() + "/a.txt"},
      {"bob@quenora.test", "", "", [] { mail_store().faults.missing_folder = "Outbox"; },
       kMailNotLoggedIn, "Not logged in"},
      {"bob@quenora.test", "", "",
       [] { mapi_server().inject({"message", 131, DISPATCH_METHOD, E_FAIL, 2}); }, kMailSendFailed,
       "Could not send message"},
      {"bob@quenora.test", "", "",
       [] { mapi_server().inject({"session", 108, DISPATCH_METHOD, E_FAIL, 2}); }, kMailSendFailed,
       "Could not send message"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Faults are reset per case so that one case's setting does not carry into the next.
    mail_store().faults = {};
    if (c.fault) c.fault();
    for (SHORT display : {0, 1}) {
      boxes_.clear();
      mapi->put_DisplayMessages(display);
      EXPECT_EQ(send(c.to, c.cc, "", c.attachs), c.error);
      // The Error property must hold the same code that Send returned.
      EXPECT_EQ(error(), c.error);
      EXPECT_EQ(boxes_, display ? Texts{c.box} : Texts{});
    }
  }
  mapi->put_DisplayMessages(0);
  // Nothing of the failed sends left the Outbox.
  EXPECT_TRUE(mail_store().folder_at("Sent Items")->messages.empty());
}

// The codes no other table shows, with DisplayMessages off and on.
TEST_F(Mapi, MessagesOfTheOtherCodes) {
  put_message("Inbox", from_ann("First", 46000));
  struct Case {
    const char* name;
    std::function<SHORT(Mapi&)> act;
    SHORT error;
    const char* box;
  } cases[] = {
      {"already logged in", [](Mapi& t) { return t.login(); }, kMailAlreadyLoggedIn,
       "Already logged in"},
      {"no message", [](Mapi& t) { t.change("*Outbox"); return t.receive().error; },
       kMailNoMessages, "No messages to receive."},
      {"an attachment not saved",
       [](Mapi& t) {
         // No attachment can be saved, yet only one box appears, naming data.bin, the second
         // attachment.
         t.mapi->put_AttachDir(Text("/no/such/folder"));
         // Reopening the Inbox makes Receive read First again on each DisplayMessages pass.
         t.change("");
         return t.receive().error;
       },
       kMailAttachmentNotSaved, "Could not save attachment: /no/such/folder/data.bin"},
      {"a refused login",
       [](Mapi& t) {
         // The login is refused and then made again, so the next pass and the later cases find a
         // session open.
         t.logout();
         mail_store().faults.refuse_logon = true;
         const SHORT e = t.login();
         mail_store().faults.refuse_logon = false;
         EXPECT_EQ(t.login(), 0);
         return e;
       },
       kMailLoginFailed, "Could not complete login"},
  };
  ASSERT_EQ(login(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (SHORT display : {0, 1}) {
      mapi->put_DisplayMessages(display);
      boxes_.clear();
      EXPECT_EQ(c.act(*this), c.error);
      EXPECT_EQ(boxes_, display ? Texts{c.box} : Texts{});
    }
  }
}

TEST_F(Mapi, TenThousandRecipients) {
  ASSERT_EQ(login(), 0);
  std::string to;
  // 10000 addresses, each followed by ';', and then the user make 10001 recipients.
  for (int i = 0; i < 10000; ++i) to += "r" + std::to_string(i) + "@quenora.test;";
  to += "user@quenora.test";
  EXPECT_EQ(send(to.c_str()), 0);
  ASSERT_EQ(mail_store().folder_at("Sent Items")->messages.size(), 1u);
  EXPECT_EQ(mail_store().folder_at("Sent Items")->messages[0]->recipients.size(), 10001u);
  // Only the last of the 10000 extra recipients cannot be resolved, yet the whole send is refused.
  mail_store().faults.unresolvable = "r9999@quenora.test";
  EXPECT_EQ(send(to.c_str()), kMailInvalidRecipient);
}

TEST_F(Mapi, EditWindowShowsTheDialog) {
  ASSERT_EQ(login(), 0);
  // With EditWindow at 2, the sent message is marked as shown.
  mapi->put_EditWindow(2);
  EXPECT_EQ(send("user@quenora.test"), 0);
  ASSERT_EQ(mail_store().folder_at("Sent Items")->messages.size(), 1u);
  EXPECT_TRUE(mail_store().folder_at("Sent Items")->messages[0]->shown);
}

// Accepted values set error 0, but DisplayMessages sets none; others give
// 17 with the value.
TEST_F(Mapi, PropertyWrites) {
  struct Case {
    HRESULT (IQnMAPI::*put)(SHORT);
    SHORT value;
    SHORT error;
  } cases[] = {
      {&IQnMAPI::put_AddressFormat, 2, 0},           {&IQnMAPI::put_AddressFormat, 3, 17},
      {&IQnMAPI::put_AddressFormat, -1, 17},         {&IQnMAPI::put_EditWindow, 2, 0},
      {&IQnMAPI::put_EditWindow, 3, 17},             {&IQnMAPI::put_DisplayMessages, 2, 2},
      {&IQnMAPI::put_DisplayMessages, 0, 2},         {&IQnMAPI::put_DisplayMessages, 3, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    logout();  // error 2 before each write
    (mapi->*c.put)(c.value);
    EXPECT_EQ(error(), c.error);
  }
  mapi->put_DisplayMessages(1);
  boxes_.clear();
  // A rejected value is quoted in the box when DisplayMessages is on.
  mapi->put_AddressFormat(7);
  EXPECT_EQ(boxes_, Texts{"Invalid value: 7"});
}

TEST_F(Mapi, CurrentDirectoryIsPutBack) {
  put_message("Inbox", from_ann("First", 46000));
  // This makes the simulated server change the process directory during its calls. Each member
  // below must restore it, including on the failing paths.
  mail_store().faults.change_directory = out_.string();
  EXPECT_EQ(login(), 0);
  EXPECT_EQ(fs::current_path(), home_);
  EXPECT_EQ(receive().error, 0);
  EXPECT_EQ(fs::current_path(), home_);
  // 28 is 0x1C, the recipients read, so this Receive fails after the message has been opened.
  mapi_server().inject({"message", 28, DISPATCH_PROPERTYGET, E_FAIL, 1});
  ASSERT_EQ(change(""), 0);
  EXPECT_EQ(receive().error, kMailReceiveError);  // fails part way
  EXPECT_EQ(fs::current_path(), home_);
  EXPECT_EQ(send("Nobody"), kMailInvalidRecipient);
  EXPECT_EQ(fs::current_path(), home_);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(fs::current_path(), home_);
  EXPECT_EQ(logout(), 0);
  EXPECT_EQ(fs::current_path(), home_);
}

}  // namespace
}  // namespace qn::office
