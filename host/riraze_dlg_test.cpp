/*
 * Tests for the progress dialog: each test starts a dialog through RunningDialog, drives it with
 * the senders of host/dialog.h from the test thread or a generator thread, then stops it and
 * checks the log of what the view was told. The log holds events in arrival order, error texts,
 * notices and the count of cancel questions. The tests cover event order, freeing of posted heap
 * copies, bar limits, the line-count timer, the synchronous error box, the plain box with no
 * dialog, and the three cancel outcomes.
 */
#include "host/riraze_dlg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

#include "host/dialog.h"
#include "host/running_dialog_test.h"
#include "platform/message_box.h"
#include "platform/resource_library.h"

namespace qn::host {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

TEST(ProgressDialog, ShowsPostedMessagesAndFreesTheirCopies) {
  RunningDialog d;
  set_dialog_title("Quenora Java Generator");
  set_progress_text("Generating Customer");
  set_step_range(3);
  progress_step();
  progress_step();
  set_progress_total(2);
  add_progress_object("Transaction", "Customer", "Customers of the shop");
  show_status_printf("Copying %s...\n", "a.jar");
  clear_status();
  const auto& log = d.stop();
  // Adding a row also steps the files bar, so "files:1/2" follows the row; clear_status shows as a
  // single blank action text.
  EXPECT_THAT(log.events, ElementsAre("title:Quenora Java Generator", "step:Generating Customer",
                                      "objects:0/3", "objects:1/3", "objects:2/3", "files:0/2",
                                      "row:Customer|Customers of the shop|Transaction", "files:1/2",
                                      "action:Copying a.jar...\n", "action: "));
  EXPECT_TRUE(log.closed);
  EXPECT_EQ(live_dialog_message_copies(), 0);
  EXPECT_FALSE(CRirazeDlg::exists());
  // With the dialog gone, a sender's copy is freed at once.
  set_progress_text("late");
  add_progress_object("a", "b", "c");
  EXPECT_EQ(live_dialog_message_copies(), 0);
}

TEST(ProgressDialog, StatusFromANumberedMessage) {
  platform::set_resource_library(platform::ResourceLibrary::load(QN_PROGRAM_DIR, "qnresc32"));
  RunningDialog d;
  // Message 12345 has no text in the loaded library, so the action line gets the fallback text
  // with that number.
  status_printf_id(62212, "", 250);
  status_printf_id(12345, 1);
  // Unset so that later tests do not read texts from this library.
  platform::set_resource_library(nullptr);
  EXPECT_THAT(
      d.stop().events,
      ElementsAre(
          "action:Too little free disk space on the current drive: at least 250 KB are needed.",
          "action:Msg  12345: Text not available"));
}

TEST(ProgressDialog, BarsStopAtTheirRange) {
  RunningDialog d;
  set_step_range(1);
  progress_step();
  progress_step();
  // With range 1, the second step leaves the bar at 1/1 rather than passing the range.
  EXPECT_THAT(d.stop().events, ElementsAre("objects:0/1", "objects:1/1", "objects:1/1"));
}

TEST(ProgressDialog, TimerShowsTheLineCount) {
  set_line_count(42);
  RunningDialog d;
  // The waits give the dialog's timer time to show each count; a count of 0 shows as an empty line
  // text.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  set_line_count(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_THAT(d.stop().events, ElementsAre("line:Line:42", "line:"));
}

TEST(ProgressDialog, ErrorBoxIsSynchronous) {
  std::atomic<bool> box_closed{false};
  // The box callback sleeps before marking itself closed, so box_closed is true after join only if
  // the sender waited for the box.
  RunningDialog d(true, nullptr, [&](std::string_view) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    box_closed = true;
  });
  int result = 0;
  std::thread generator([&] { result = ShowGenerationError("Operation cancelled by user"); });
  generator.join();
  EXPECT_TRUE(box_closed);  // the sender waited until the box was closed
  EXPECT_EQ(result, 1);
  EXPECT_THAT(d.stop().errors, ElementsAre("Operation cancelled by user"));
  EXPECT_EQ(live_dialog_message_copies(), 0);
}

TEST(ProgressDialog, ErrorWithoutDialogIsAPlainBox) {
  std::vector<std::string> boxes;
  auto previous = platform::set_message_box_hook([&](std::string_view text,
                                                     std::string_view caption, unsigned flags) {
    boxes.push_back(std::string(caption) + "|" + std::string(text) + "|" + std::to_string(flags));
    return platform::kIdOk;
  });
  EXPECT_EQ(ShowGenerationError("General Exception"), 1);
  // The previous hook is put back so later tests see the usual box.
  platform::set_message_box_hook(previous);
  EXPECT_THAT(boxes, ElementsAre("Generation Error|General Exception|48"));
}

// One cancel question: the user's answer, what the cancel request returns, how often it should be
// called, whether the dialog ends by itself, and the expected notice.
struct CancelCase {
  const char* name;
  bool answer;
  int running;  // what the cancel request answers
  int expect_requests;
  bool expect_end;               // the dialog ends by itself
  const char* notice = nullptr;  // what the dialog then tells
};

// The case's name in test listings and failures, in place of its raw bytes.
void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class DialogCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(DialogCancel, AsksAndActs) {
  const CancelCase& c = GetParam();
  std::atomic<int> requests{0};
  RunningDialog d(c.answer, [&] {
    ++requests;
    return c.running;
  });
  std::vector<bool> pauses;  // the run is held while the question is open
  d.dialog().set_pause_handler([&](bool paused) { pauses.push_back(paused); });
  d.dialog().PostCancel();
  // A dialog that ends by itself is joined; otherwise the test waits briefly and checks that it
  // still runs.
  if (c.expect_end) {
    d.join();
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(CRirazeDlg::exists());
  }
  const auto& log = d.stop();
  EXPECT_EQ(log.cancel_questions, 1);
  EXPECT_EQ(requests, c.expect_requests);
  // In every case the run is held once when the question opens and released once it is answered.
  EXPECT_THAT(pauses, ElementsAre(true, false));
  if (c.notice) {
    EXPECT_THAT(log.notices, ElementsAre(c.notice));
  } else {
    EXPECT_TRUE(log.notices.empty());
  }
}

// The third argument names each instance after its case, so listings show the case names.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogCancel,
    ::testing::Values(CancelCase{"no_changes_nothing", false, 0, 0, false},
                      CancelCase{"yes_while_idle_ends_the_dialog", true, 0, 1, true,
                                 "No generation is running: nothing was cancelled."},
                      CancelCase{"yes_while_running_keeps_the_dialog", true, 1, 1, false}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace qn::host
