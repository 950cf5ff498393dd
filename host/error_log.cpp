/*
 * Appends error and message records to an error log in the program directory, sends debug traces
 * to the system output and to a listening monitor, and loads numbered message texts. LogError
 * collects the ISAM error state, errno, the time, the current directory, model and user into one
 * record and appends it. A failed write is kept as a single message for take_error_log_failure.
 * Codes of 0 or more then throw CCTreeException, and ReportScope marks that report as in progress
 * so that a nested one returns 0. DebugTrace holds text until a monitor is ready to take it, and
 * MessageText hands out two alternating static buffers.
 */
#include "host/error_log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include "host/directories.h"
#include "host/run_state.h"
#include "host/user_name.h"
#include "platform/clock.h"
#include "platform/debug_output.h"
#include "platform/folder_index.h"
#include "platform/path.h"
#include "platform/isam/isam.h"
#include "platform/resource_library.h"

namespace qn::host {

namespace {

// True while an internal-error report is being written; a second report
// meanwhile (a failure inside the report itself) returns at once.
bool g_report_in_progress = false;

// Ends the report in progress however LogError is left, so that a report
// abandoned by an unexpected exception (out of memory while formatting)
// does not silence every later one.
struct ReportScope {
  ReportScope() { g_report_in_progress = true; }
  ~ReportScope() { g_report_in_progress = false; }
  ReportScope(const ReportScope&) = delete;
  ReportScope& operator=(const ReportScope&) = delete;
};

std::string time_text() { return platform::ctime_text(platform::local_now()); }

// The error_code overload does not throw; an unreadable directory gives an empty text.
std::string current_dir_text() {
  std::error_code ec;
  auto dir = std::filesystem::current_path(ec);
  return ec ? std::string() : dir.string();
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The length is measured on a copy of the argument list, because vsnprintf consumes the list it is
// given. The size passed is one more than the length to leave room for the terminating NUL. A
// negative count from a bad format gives an empty string.
std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  va_end(args);
  return out;
}

// Codes 0 to 5 and 200 get the ISAM line; kErrIsam (3) and kErrInternal (200) are among them.
bool has_isam_line(short code) { return (code >= 0 && code <= 5) || code == 200; }

// A log that cannot be written is told once, not with every record.
std::mutex g_log_failure_mutex;
bool g_log_failing = false;
std::optional<std::string> g_log_failure;

// A successful write clears the failing state, so a later failure is reported again; while
// failing, further failures add nothing.
void note_log_write(const std::string& path, bool written, int error) {
  std::lock_guard lock(g_log_failure_mutex);
  if (written) {
    g_log_failing = false;
    return;
  }
  if (g_log_failing) return;
  g_log_failing = true;
  g_log_failure = "The error log " + platform::shown_path(path) + " cannot be written (" +
                  std::strerror(error) +
                  "): the errors of this run are shown here only.\nGive the user who runs the "
                  "generator the right to write it, or remove what stands in its place.";
}

}  // namespace

std::optional<std::string> take_error_log_failure() {
  std::lock_guard lock(g_log_failure_mutex);
  // exchange hands the message to one caller only and leaves nothing behind.
  return std::exchange(g_log_failure, std::nullopt);
}

// With an empty program directory the name is relative to the current directory.
std::string error_log_path() {
  const std::string& dir = get_program_dir();
  return dir.empty() ? std::string("qnlog.err") : dir + "qnlog.err";
}

int LogError(short code, std::string_view text) {
  // errno is saved first because the calls below (time, fopen) may change it; it is the third
  // number of the ISAM line.
  int saved_errno = errno;
  short isam = -1;
  short secondary = -1;
  std::optional<ReportScope> report;
  // Only internal errors take the in-progress flag; negative codes are always written and keep the
  // -1 ISAM values.
  if (code >= 0) {
    if (g_report_in_progress) return 0;
    report.emplace();
    isam = isam::IsamLastError();
    secondary = isam::IsamLastSecondaryError();
    if (isam != 24 && isam != 26) isam::IsamCloseSet();
  }
  std::string t(text);
  // With ISAM 3, secondary 0 and errno 2 this gives "\nISAM error:  3- 0- 2"; it is also appended
  // to the thrown text.
  std::string isam_line = format("\nISAM error: %2d-%2d-%2d", isam, secondary, saved_errno);

  std::string record = format("\n%s ON Date %sIn %s:", code < 0 ? "LOG" : "ERROR",
                              time_text().c_str(), get_program_path().c_str());
  record += format("\nCurrent dir   %s", current_dir_text().c_str());
  record += format("\nCurrent Model %d", run_state().current_model_record);
  record += format("\nCurrent user  %s", get_user_name().c_str());
  if (code >= 0) {
    record += format("\nInternal ERROR --> %d in function: %s", code, t.c_str());
    record += has_isam_line(code) ? isam_line : std::string("\n");
  } else if (code == -1) {
    record += "\nMsg:\n" + t;
  } else {
    record += format("\nMsg: %d - \n%s", -code, t.c_str());
  }
  record += "\n";

  const std::string log_path = error_log_path();
  bool written = false;
  int write_error = 0;
  if (std::FILE* log = std::fopen(log_path.c_str(), "ab")) {
    platform::note_created(log_path);
    written = std::fwrite(record.data(), 1, record.size(), log) == record.size();
    if (!written) write_error = errno;
    // A failing fclose also counts as a failed write, since buffered bytes may only reach the file
    // there.
    if (std::fclose(log) != 0 && written) {
      written = false;
      write_error = errno;
    }
  } else {
    write_error = errno;
  }
  note_log_write(log_path, written, write_error);
  if (code < 0) return 1;
  // The exception is thrown even when the log could not be written; ReportScope's destructor
  // clears the flag as it passes.
  throw CCTreeException(format("Internal Error %d in function %s", code, t.c_str()) + isam_line);
}

namespace {

std::mutex g_trace_mutex;
std::string g_kept_trace;  // texts waiting for a monitor
constexpr size_t kMonitorTextLimit = 1024;

}  // namespace

// Text beyond 4095 characters is cut off. It always goes to the debug output, and to the monitor
// only when one can be opened.
void DebugTrace(int wait, const char* format_text, ...) {
  char buf[4096];
  va_list args;
  va_start(args, format_text);
  std::vsnprintf(buf, sizeof buf, format_text, args);
  va_end(args);
  std::string_view text(buf);
  platform::debug_output(text);

  auto monitor = platform::DebugMonitor::open();
  if (!monitor) return;
  std::lock_guard lock(g_trace_mutex);
  // Only the first 1024 characters ever reach the monitor; keep no more.
  g_kept_trace.append(
      text.substr(0, kMonitorTextLimit - std::min(kMonitorTextLimit, g_kept_trace.size())));
  // With 1000 characters kept, a 100-character text adds only 24. Text not sent waits for a later
  // call; wait is passed on to buffer_ready.
  if (monitor->buffer_ready(wait != 0)) {
    monitor->send(g_kept_trace);
    g_kept_trace.clear();
  }
}

const char* MessageText(unsigned id) {
  static std::mutex mutex;
  // The two buffers alternate, so the pointer from the previous call stays valid while the next
  // one is filled, and the third call overwrites the first. Id 42 with no text loaded gives "Msg
  // 42: Text not available".
  static std::string buffers[2];
  static int next = 0;
  std::lock_guard lock(mutex);
  std::string& out = buffers[next];
  next ^= 1;
  std::optional<std::string> text;
  if (auto library = platform::resource_library()) text = library->load_string(id);
  out = text ? *std::move(text) : format("Msg %6u: Text not available", id);
  return out.c_str();
}

}  // namespace qn::host
