/*
 * Tests the engine's host services and file helpers through a fixture that initialises and starts
 * an engine as the host does, installs a hook that records each (code, number, extra) and can
 * throw, and gives each test an empty temporary directory. The tests cover initialise and start
 * argument checks, the reset after shutdown, the call gate, and interrupts and pauses requested
 * from other threads. They also cover counters, consult and reconsult with their error switches,
 * and path-mapped file operations. In the threaded tests, the hook throwing is the only way out of
 * the endless entry loops.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/clause_io.h"
#include "engine/files.h"
#include "engine/test_print.h"

namespace qn::engine {
namespace {

namespace fs = std::filesystem;

// The CRLF line ends exercise the CR stripping in initialise.
constexpr std::string_view kConfig = "DBMODE=never\r\nKBDRIVER=no\r\n";

Term T(std::string_view text) { return *parse_term(text); }

// Joins the writeq text of each term with single spaces, e.g. "p(1) p(2)"; the clause lists are
// compared as this text.
std::string texts(const std::vector<Term>& ts) {
  std::string out;
  for (const auto& t : ts) out += (out.empty() ? "" : " ") + writeq(t);
  return out;
}

struct HookCall {
  int code, number, extra;
};

// An engine started as the host starts it, with a hook that records its
// calls and throws for codes 1-5 when asked to.
class EngineServices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(engine.initialise(12, kConfig, "/tmp"), 0);
    ASSERT_EQ(engine.start(1, 0), 0);
    // Each call is recorded before any throw, so calls also holds the call that ended a run.
    engine.set_error_hook([this](int code, int number, int extra) {
      calls.push_back({code, number, extra});
      if (throw_on_hook && code >= 1 && code <= 5)
        throw std::runtime_error("hook " + std::to_string(code));
    });
    // The process id and the test name keep parallel test runs apart; removing the directory first
    // clears leftovers from an earlier run.
    dir = fs::temp_directory_path() /
          ("qn_engine_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string write_file(const std::string& name, std::string_view text) {
    // Binary mode keeps "\r\n" in a test text unchanged on disk.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }

  Engine engine;
  std::vector<HookCall> calls;
  bool throw_on_hook = false;
  fs::path dir;
};

TEST_F(EngineServices, InitialiseChecksItsArguments) {
  // A separate engine, since the fixture's is already started.
  Engine e;
  EXPECT_NE(e.initialise(11, kConfig, "/tmp"), 0);
  EXPECT_NE(e.initialise(12, "no equals sign", "/tmp"), 0);
  EXPECT_NE(e.start(1, 0), 0);  // not initialised
  EXPECT_EQ(e.initialise(12, kConfig, "/tmp"), 0);
  EXPECT_NE(e.initialise(12, kConfig, "/tmp"), 0);  // twice
  // A rejected start leaves the engine initialised, so start(1, 0) still succeeds afterwards.
  EXPECT_NE(e.start(2, 0), 0);
  EXPECT_EQ(e.start(1, 0), 0);
  EXPECT_FALSE(Engine::error_text(kErrBadInit).empty());
}

TEST_F(EngineServices, InitialiseAfterShutdownGivesAFreshEngine) {
  // Facts, counters and the error code set here must all be gone after shutdown and a new
  // initialise.
  engine.facts().assertz(T("a(1)"));
  engine.ctr_set(3, 9);
  engine.set_errcode(kErrSyntax);
  engine.shutdown();
  EXPECT_FALSE(engine.started());
  ASSERT_EQ(engine.initialise(12, kConfig, "/tmp"), 0);
  EXPECT_TRUE(engine.started());
  EXPECT_EQ(engine.facts().count("a", 1), 0u);
  EXPECT_EQ(engine.ctr_is(3), 0);
  EXPECT_EQ(engine.errcode(), 0);
}

TEST_F(EngineServices, CallGateRunsEntriesWithIntegers) {
  std::vector<int64_t> seen;
  // Succeeds only when the first argument is 1, so ok succeeds and bad fails.
  engine.register_entry("gen_main", [&](Engine& e, std::span<const int64_t> args) {
    seen.assign(args.begin(), args.end());
    return args[0] == 1;
  });
  int64_t ok[] = {1, 7};
  int64_t bad[] = {2, 7};
  EXPECT_TRUE(engine.call("gen_main", ok));
  EXPECT_EQ(seen, (std::vector<int64_t>{1, 7}));
  EXPECT_FALSE(engine.call("gen_main", bad));
  EXPECT_FALSE(engine.call("nothing", ok));
  EXPECT_EQ(engine.errcode(), kErrNoEntry);
  engine.register_entry(
      "thrower", [](Engine&, std::span<const int64_t>) -> bool { throw std::logic_error("x"); });
  EXPECT_THROW(engine.call("thrower", ok), std::logic_error);
}

TEST_F(EngineServices, InterruptReachesTheHookAtTheNextCheck) {
  throw_on_hook = true;
  std::atomic<bool> asked{false};
  // The loop never returns normally; only the hook's throw ends it.
  engine.register_entry("loop", [&](Engine& e, std::span<const int64_t>) {
    for (int i = 0;; ++i) {
      e.facts().assertz(Term::compound("n", {Term::integer(i)}));  // fact-base access checks
      if (i == 10) {
        // The thread is joined at once, so the request is pending at the next assertz. That call's
        // check throws before n(11) is added, leaving n(0) to n(10), which is 11 facts.
        std::thread([&] {
          e.request_interrupt(1);
          asked = true;
        }).join();
      }
    }
    return true;
  });
  int64_t none[] = {0};
  EXPECT_THROW(engine.call("loop", std::span<const int64_t>(none, 0)), std::runtime_error);
  EXPECT_TRUE(asked);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, 5);
  EXPECT_EQ(engine.facts().count("n", 1), 11u);
  // The request is used up: the run can go on.
  engine.check_interrupt();
  EXPECT_EQ(calls.size(), 1u);
}

// While paused the run makes no step; an interrupt asked for during the
// pause ends it once it is resumed.
TEST_F(EngineServices, PausedRunWaitsThenMeetsTheInterrupt) {
  throw_on_hook = true;
  std::atomic<int> steps{0};
  engine.register_entry("loop", [&](Engine& e, std::span<const int64_t>) {
    for (int i = 0;; ++i) {
      e.facts().assertz(Term::compound("n", {Term::integer(i)}));
      ++steps;
    }
    return true;
  });
  // Paused before the run starts, so the loop's first fact-base access waits.
  engine.set_paused(true);
  std::atomic<bool> ended{false};
  std::thread run([&] {
    int64_t none[] = {0};
    EXPECT_THROW(engine.call("loop", std::span<const int64_t>(none, 0)), std::runtime_error);
    ended = true;
  });
  // Two equal step counts 50 ms apart show the run made no progress while paused.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int before = steps.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(steps.load(), before);
  EXPECT_FALSE(ended);
  // The interrupt is requested before the resume, so the woken check raises it without another
  // step.
  engine.request_interrupt(1);
  engine.set_paused(false);
  run.join();
  EXPECT_EQ(steps.load(), before);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, 5);
}

// With no hook, default_error throws EngineAbort for the interrupt.
TEST_F(EngineServices, InterruptWithoutHookStillEndsTheRun) {
  Engine e;
  ASSERT_EQ(e.initialise(12, kConfig, ""), 0);
  e.request_interrupt(1);
  EXPECT_THROW(e.check_interrupt(), EngineAbort);
}

TEST_F(EngineServices, Counters) {
  EXPECT_EQ(engine.ctr_is(0), 0);
  engine.ctr_set(0, 5);
  // ctr_inc answers the old value: 5, then 6, leaving 7.
  EXPECT_EQ(engine.ctr_inc(0), 5);
  EXPECT_EQ(engine.ctr_inc(0), 6);
  EXPECT_EQ(engine.ctr_is(0), 7);
}

TEST_F(EngineServices, ReconsultReplacesWhatConsultAdds) {
  engine.facts().assertz(T("p(old)"));
  engine.facts().assertz(T("q(kept)"));
  // Mixed CRLF and LF line ends. consult appends p(1) and p(2) after p(old).
  std::string file = write_file("f.ari", "p(1).\r\np(2).\nr(x).\n");
  ASSERT_TRUE(engine.consult(file));
  EXPECT_EQ(texts(engine.facts().clauses("p", 1)), "p(old) p(1) p(2)");
  // reconsult drops p(asserted) and p(old) too, because p is abolished at its first clause in the
  // file. q is not in the file and is kept; r is abolished and read again, so r(x) appears once.
  engine.facts().asserta(T("p(asserted)"));
  ASSERT_TRUE(engine.reconsult(file));
  EXPECT_EQ(texts(engine.facts().clauses("p", 1)), "p(1) p(2)");
  EXPECT_EQ(texts(engine.facts().clauses("q", 1)), "q(kept)");
  EXPECT_EQ(texts(engine.facts().clauses("r", 1)), "r(x)");
  EXPECT_EQ(engine.errcode(), 0);
}

// A predicate whose clauses come back later in the file keeps those read
// before, however many predicates the file names.
TEST_F(EngineServices, ReconsultDropsEachPredicateOnce) {
  // 3 predicates stay within the 32 in-place keys and 40 spill 8 into the hash set. Every
  // predicate's second clause comes after the others' first clauses, so each is met a second time
  // after the key has changed.
  for (int preds : {3, 40}) {
    std::string text;
    for (int round = 1; round <= 2; ++round) {
      for (int i = 0; i < preds; ++i)
        text += "p" + std::to_string(i) + "(" + std::to_string(round) + ").\n";
    }
    std::string file = write_file("many.spc", text);
    // In the pass with 40, p0 to p2 also carry the clauses left by the pass with 3, and these must
    // go too.
    for (int i = 0; i < preds; ++i) engine.facts().assertz(T("p" + std::to_string(i) + "(old)"));
    ASSERT_TRUE(engine.reconsult(file));
    for (int i = 0; i < preds; ++i) {
      const std::string name = "p" + std::to_string(i);
      EXPECT_EQ(texts(engine.facts().clauses(name, 1)), name + "(1) " + name + "(2)") << preds;
    }
  }
}

TEST_F(EngineServices, LoadingGoesOnPastSyntaxErrors) {
  std::string file = write_file("bad.spc", "a(1).\na(2,.\na(3).\nb(.\nc(.\n");
  engine.set_syntax_errors(false);
  ASSERT_TRUE(engine.reconsult(file));
  EXPECT_EQ(texts(engine.facts().clauses("a", 1)), "a(1) a(3)");
  EXPECT_EQ(engine.errcode(), kErrSyntax);
  EXPECT_TRUE(calls.empty());
  // Switched on, each error reaches the hook with its line.
  engine.set_syntax_errors(true);
  ASSERT_TRUE(engine.reconsult(file));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].code, 1);
  EXPECT_EQ(calls[0].extra, 2);
  EXPECT_EQ(calls[2].extra, 5);
}

TEST_F(EngineServices, MissingFileFailsQuietlyWithFileErrorsOff) {
  engine.set_file_errors(false);
  // With file errors off, the load fails and sets kErrFile without reaching the hook; with them
  // on, it reaches the hook once with code 2.
  EXPECT_FALSE(engine.consult((dir / "missing.ari").string()));
  EXPECT_EQ(engine.errcode(), kErrFile);
  EXPECT_TRUE(calls.empty());
  engine.set_file_errors(true);
  EXPECT_FALSE(engine.reconsult((dir / "missing.ari").string()));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, 2);
  // The error keeps the file and the cause, for its message.
  EXPECT_EQ(engine.file_error_detail(),
            (dir / "missing.ari").string() + ": No such file or directory");
  engine.set_file_errors(false);
  // Another file helper fills in the same detail.
  EXPECT_FALSE(delete_file(engine, (dir / "gone.spc").string()));
  EXPECT_EQ(engine.file_error_detail(),
            (dir / "gone.spc").string() + ": No such file or directory");
}

TEST_F(EngineServices, PathsResolveIgnoringCaseAndBackslashes) {
  fs::create_directories(dir / "Sub");
  write_file("Sub/Data.ARI", "d(1).\n");
  // Backslashes and a different letter case still find Sub/Data.ARI.
  std::string path = dir.string() + "\\sub\\data.ari";
  ASSERT_TRUE(engine.consult(path));
  EXPECT_EQ(engine.facts().count("d", 1), 1u);
}

class EngineFiles : public EngineServices {};

TEST_F(EngineFiles, DirectoryMatchesWildcardsIgnoringCase) {
  for (const char* n : {"b.SPC", "A.spc", "c.txt", "abc.Spc", "x.spc.bak", "noext", ".hidden.spc"})
    write_file(n, "");
  fs::create_directories(dir / "folder.spc");
  std::string base = dir.string() + "/";
  // Matching ignores case and needs the whole extension, so x.spc.bak is left out; hidden files
  // and folders are excluded unless their attributes are asked for.
  EXPECT_EQ(list_files(base + "*.spc"), (std::vector<std::string>{"A.spc", "abc.Spc", "b.SPC"}));
  EXPECT_EQ(list_files(base + "?.SpC"), (std::vector<std::string>{"A.spc", "b.SPC"}));
  EXPECT_EQ(list_files(base + "noext.*"), (std::vector<std::string>{"noext"}));
  // Six entries: every plain file except .hidden.spc, including noext; folder.spc is left out.
  EXPECT_EQ(list_files(base + "*.*").size(), 6u);
  // Asking for directories and hidden files adds .hidden.spc and folder.spc, and folder.spc
  // carries the directory attribute.
  auto all = directory(base + "*.spc", kAttrDirectory | kAttrHidden);
  std::vector<std::string> names;
  for (auto& e : all) names.push_back(e.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{".hidden.spc", "A.spc", "abc.Spc", "b.SPC", "folder.spc"}));
  EXPECT_TRUE(all.back().attributes & kAttrDirectory);
  EXPECT_TRUE(list_files(base + "nowhere/*.spc").empty());
}

TEST_F(EngineFiles, DeleteMkdirChdirAndStreams) {
  std::string base = dir.string() + "/";
  ASSERT_TRUE(make_dir(engine, base + "New"));
  // The second make_dir fails; with file errors on, it reaches the hook once with code 2.
  EXPECT_FALSE(make_dir(engine, base + "New"));  // exists
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].code, 2);
  engine.set_file_errors(false);
  TextStream out;
  // Written through "new\\Out.txt" and read back through "NEW/out.TXT", both of which resolve to
  // New/Out.txt.
  ASSERT_TRUE(out.open(engine, base + "new\\Out.txt", TextStream::Mode::Write));
  EXPECT_TRUE(out.write("line 1\n"));
  EXPECT_TRUE(out.write(T("f('a b')")));
  EXPECT_TRUE(out.close());
  TextStream in;
  ASSERT_TRUE(in.open(engine, base + "NEW/out.TXT", TextStream::Mode::Read));
  // The term is written unquoted: f('a b') comes back as f(a b).
  EXPECT_EQ(in.read_all(), "line 1\nf(a b)");
  in.close();
  fs::path before = fs::current_path();
  // A relative path resolves against the changed directory; the old directory is restored so
  // TearDown and later tests are not affected.
  ASSERT_TRUE(change_dir(engine, base + "NEW"));
  EXPECT_TRUE(delete_file(engine, "OUT.txt"));
  fs::current_path(before);
  // The file is already gone, so this fails with kErrFile. With file errors off, calls stays at
  // the single make_dir call.
  EXPECT_FALSE(delete_file(engine, base + "new/out.txt"));
  EXPECT_EQ(engine.errcode(), kErrFile);
  EXPECT_FALSE(in.open(engine, base + "none/x", TextStream::Mode::Read));
  EXPECT_EQ(calls.size(), 1u);
  // A whole file replaced at once, through the same path mapping.
  write_file("New/State.ari", "old.\n");
  EXPECT_TRUE(replace_file(engine, base + "new\\state.ari", "new.\n"));
  // Out.txt was deleted above, so State.ari is the only entry left in New.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "New"), {}), 1);  // no temporary left
  ASSERT_TRUE(in.open(engine, base + "New/State.ari", TextStream::Mode::Read));
  EXPECT_EQ(in.read_all(), "new.\n");
  in.close();
  // A missing directory makes replace_file fail and set kErrFile.
  EXPECT_FALSE(replace_file(engine, base + "none/x.ari", "x"));
  EXPECT_EQ(engine.errcode(), kErrFile);
}

}  // namespace
}  // namespace qn::engine
