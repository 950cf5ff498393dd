// Ctrl-C typed in a terminal, or a signal sent to qngen, while qngen drives
// a run: the run is asked about (Ctrl-C) and cancelled, qngen waits for the
// server and tells the cancel in its exit status, and no process of the run
// is left behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/run_control/subprocess.h"

namespace qn::test {
namespace {

namespace fs = std::filesystem;

const std::string kProgramDir = QN_PROGRAM_DIR;

struct TerminalRun {
  int status = -1;
  bool timed_out = false;
  bool group_left_behind = false;  // a process of the run outlived qngen
  std::string screen;
};

// Runs argv with a new pseudo-terminal as its controlling terminal (stdin,
// stdout and stderr); env entries "NAME=value" are set, a bare "NAME" is
// removed. After each piece of output `type` gets the whole
// screen so far and answers what to type next (often nothing).
TerminalRun run_on_terminal(const std::vector<std::string>& argv,
                            const std::vector<std::string>& env,
                            const std::function<std::string(const std::string&)>& type) {
  TerminalRun result;
  int master = -1;
  winsize size{};
  size.ws_row = 40;
  size.ws_col = 120;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    ADD_FAILURE() << "forkpty failed";
    return result;
  }
  if (pid == 0) {
    for (const std::string& e : env) {
      if (e.find('=') == std::string::npos) {
        ::unsetenv(e.c_str());
      } else {
        ::putenv(const_cast<char*>(e.c_str()));
      }
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int raw = 0;
  bool ended = false;
  while (!ended) {
    if (std::chrono::steady_clock::now() > deadline) {
      result.timed_out = true;
      ::kill(-pid, SIGKILL);
      break;
    }
    pollfd p{master, POLLIN, 0};
    if (::poll(&p, 1, 100) > 0) {
      char buf[4096];
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n > 0) {
        result.screen.append(buf, static_cast<size_t>(n));
        const std::string keys = type(result.screen);
        if (!keys.empty()) (void)!::write(master, keys.data(), keys.size());
      }
    }
    const pid_t r = ::waitpid(pid, &raw, WNOHANG);
    if (r == pid) ended = true;
  }
  if (!ended) ::waitpid(pid, &raw, 0);
  // qngen led the process group of the run; the server was in it too.
  result.group_left_behind = ::kill(-pid, 0) == 0;
  if (result.group_left_behind) ::kill(-pid, SIGKILL);
  ::close(master);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return result;
}

#ifdef QN_SAMPLE_KB_DIR
// A copy of the sample model with `menus` more menus to generate (numbered
// from 100): enough that a run is still going when the test acts, even on a
// loaded machine.
fs::path sample_model_with_menus(const TempDir& dir, int menus) {
  const fs::path model = fs::path(dir.path()) / "model";
  fs::copy(std::string(QN_SOURCE_DIR) + "/examples/sample-model", model,
           fs::copy_options::recursive);
  for (const char* f : {"PEFILES", "knowledge.db"})
    fs::copy_file(fs::path(QN_SAMPLE_KB_DIR) / f, model / f);
  for (int i = 100; i < 100 + menus; ++i) {
    write_file((model / "DEMO/MDL001/GEN00" / ("m" + std::to_string(i) + ".spc")).string(),
               "spec_i([mnu, " + std::to_string(i) + ", 'Menu', 'Menu" + std::to_string(i) +
                   "', 0, 0]).\n");
  }
  return model;
}

size_t spec_files_left(const fs::path& model) {
  size_t n = 0;
  for (const auto& e : fs::directory_iterator(model / "DEMO/MDL001/GEN00")) {
    if (e.path().extension() == ".spc") ++n;
  }
  return n;
}

std::string tail_of(const std::string& text) {
  return text.substr(text.size() > 2000 ? text.size() - 2000 : 0);
}

// Ctrl-C asks; the run waits while the question is open; "y" or a second
// Ctrl-C cancels at once, with no further key to press.
TEST(RunControlInterrupt, CtrlCReachesTheDialogAndQngenWaitsForTheServer) {
  struct Case {
    const char* term;
    bool escapes;        // the progress view moves the cursor
    const char* answer;  // typed at the question
  } cases[] = {{"TERM=xterm", true, "y"}, {"TERM=dumb", false, "\x03"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    TempDir dir;
    const fs::path model = sample_model_with_menus(dir, 9900);  // object numbers end at 9999
    int step = 0;
    size_t left_at_question = 0, left_later = 0;
    TerminalRun r = run_on_terminal(
        {kProgramDir + "/qngen", "--user", "DEMO", model.string(), "1", "1"},
        {c.term, "QN_REGISTRY_FILE=" + dir / "registry.ini", "QNUSER"},
        [&](const std::string& screen) -> std::string {
          // Any menu on the screen: the screen is redrawn many times a
          // second, and one name can be gone before the screen is read.
          if (step == 0 && screen.find("Menu") != std::string::npos) {
            ++step;
            return "\x03";  // Ctrl-C
          }
          if (step == 1 && screen.find("Do you want to cancel?") != std::string::npos &&
              screen.find("(y/n)") != std::string::npos) {
            ++step;
            // Nothing is generated while the question waits.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            left_at_question = spec_files_left(model);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            left_later = spec_files_left(model);
            return c.answer;
          }
          return {};
        });
    ASSERT_FALSE(r.timed_out) << tail_of(r.screen);
    EXPECT_EQ(step, 2);
    EXPECT_EQ(left_later, left_at_question);
    EXPECT_EQ(r.status, 5) << tail_of(r.screen);
    const size_t question = r.screen.find("Do you want to cancel?");
    EXPECT_NE(r.screen.find("Operation cancelled by user", question), std::string::npos);
    EXPECT_EQ(r.screen.find("(press Enter)"), std::string::npos) << tail_of(r.screen);
    EXPECT_FALSE(r.group_left_behind);
    EXPECT_EQ(r.screen.find("\x1b[") != std::string::npos, c.escapes);
    // The run ended early: its state was not saved, the objects it did not
    // reach keep their specification files.
    EXPECT_FALSE(fs::exists(model / "sm11_1.ari"));
    EXPECT_TRUE(fs::exists(model / "DEMO/MDL001/GEN00/m9999.spc"));
  }
}

// A signal sent to qngen by another program (kill -INT, kill -TERM) cancels
// the run at once, without a question: the same end as a cancel typed in.
TEST(RunControlInterrupt, SignalToQngenCancelsTheRun) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    TempDir dir;
    const fs::path model = sample_model_with_menus(dir, 4000);
    ProcessResult r =
        run_process({kProgramDir + "/qngen", "--user", "DEMO", model.string(), "1", "1"},
                    ProcessOptions()
                        .signal_when("Menu1", sig)
                        .with_env("QN_REGISTRY_FILE", dir / "registry.ini")
                        .with_env("QNUSER", std::nullopt)
                        .with_env("TERM", "dumb"));
    ASSERT_FALSE(r.timed_out) << tail_of(r.err);
    EXPECT_EQ(r.status, 5) << tail_of(r.err);
    EXPECT_NE(r.err.find("Operation cancelled by user"), std::string::npos) << tail_of(r.err);
    EXPECT_NE(r.err.find("qngen: the generation of model 1 was cancelled"), std::string::npos);
    EXPECT_FALSE(fs::exists(model / "sm11_1.ari"));
    EXPECT_TRUE(fs::exists(model / "DEMO/MDL001/GEN00/m4099.spc"));
    for (const auto& e : fs::directory_iterator(model)) {
      if (e.path().extension() != ".java") continue;
      EXPECT_TRUE(read_file(e.path().string()).ends_with("}\n")) << e.path();
    }
  }
}

// The client goes away during a run (its end of the server's input
// closes): the server cancels the run, keeps no half-written file and no
// state, tells the cancel, and ends.
TEST(RunControlInterrupt, InputEndingDuringARunCancelsIt) {
  TempDir dir;
  const fs::path model = sample_model_with_menus(dir, 4000);
  const std::string requests =
      R"({"jsonrpc":"2.0","method":"SetModelPath","params":[")" + model.string() +
      R"("],"id":1})"
      "\n"
      R"({"jsonrpc":"2.0","method":"SetUserName","params":["DEMO"],"id":2})"
      "\n"
      R"({"jsonrpc":"2.0","method":"Generate","params":[1,1],"id":3})"
      "\n";
  ProcessResult r = run_process({kProgramDir + "/qnjavagen", "-Automation"},
                                ProcessOptions()
                                    .with_input(requests)
                                    .close_input_when("Menu1")
                                    .with_env("QN_REGISTRY_FILE", dir / "registry.ini")
                                    .with_env("QNUSER", std::nullopt)
                                    .with_env("TERM", "dumb"));
  ASSERT_FALSE(r.timed_out) << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
  EXPECT_NE(r.out.find("\"RunCancelled\""), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Operation cancelled by user"), std::string::npos);
  EXPECT_FALSE(fs::exists(model / "sm11_1.ari"));
  // Some specification files were left for the next run, and every source
  // that was kept is whole.
  EXPECT_TRUE(fs::exists(model / "DEMO/MDL001/GEN00/m4099.spc"));
  for (const auto& e : fs::directory_iterator(model)) {
    if (e.path().extension() != ".java") continue;
    const std::string text = read_file(e.path().string());
    EXPECT_TRUE(text.ends_with("}\n")) << e.path();
  }
}
#endif

}  // namespace
}  // namespace qn::test
