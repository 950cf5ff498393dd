#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "logic/driver/gen_main.h"
#include "logic/core/host_calls.h"
#include "logic/core/host_interface.h"
#include "logic/core/run.h"

namespace qn::logic {
namespace {

using engine::Term;

// The object bar's range for each kind: 16L+10 for a transaction, 2 x data
// levels + 4 + subroutines for work and web panels, 2L+2 for the others.
TEST(LogicCoreObjectLoop, ObjectProgressRangeByKind) {
  const char* three_levels = "level_i(1, [a]). level_i(2, [b]). level_i(3, [c]).";
  const char* panel =
      "level_i(1, [0]). level_i(2, [t]). level_i(3, [u, v]). level_i(4, []). "
      "b_line_i(1, 1, 1, cmd, x, [t(sub, 146), t(a, 1)]). "
      "b_line_i(1, 2, 1, cmd, x, [t(sub, 146)]). "
      "b_line_i(1, 3, 1, cmd, x, [t(a, 1), t(sub, 146)]). "
      "b_line_i(1, 4, 1, evt, x, [t(sub, 146)]). "
      "b_line_i(1, 5, 1, cmd, x, []).";
  struct Case {
    const char* kind;
    const char* facts;
    int range;
  } cases[] = {
      {"trn", three_levels, 58}, {"trn", "", 10}, {"scr", panel, 2 * 2 + 4 + 2},
      {"web", panel, 10},        {"web", "", 4},  {"scr", three_levels, 10},
      {"proc", three_levels, 8}, {"rpt", "", 2},  {"mbr", panel, 10},
      {"ce", three_levels, 8},
  };
  std::vector<int> ranges;
  DialogSenders& d = dialog_senders();
  d.set_step_range = [&](int n) { ranges.push_back(n); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + ": " + c.facts);
    engine::Engine engine;
    logic::Run run(engine);
    ASSERT_TRUE(engine.consult_text(c.facts, false));
    ranges.clear();
    set_object_progress(run, Term::atom(c.kind));
    EXPECT_EQ(ranges, std::vector<int>{c.range});
  }
  reset_dialog_senders();
}

// The dispatch by kind: a reorganisation of the indexes only writes nothing
// and succeeds; a kind without a generator is not generated; a menu whose
// class failed at its close is not taken for generated.
TEST(LogicCoreObjectLoop, DispatchByKind) {
  engine::Engine engine;
  logic::Run run(engine);
  EmitCapture& cap = run.capture_output();
  const Term ridx = *engine::parse_term("['T', 'N', x, ridx]");
  EXPECT_TRUE(gen_by_kind(run, 1, Term::atom("ce"), 1, ridx));
  EXPECT_TRUE(cap.files.empty());
  EXPECT_FALSE(gen_by_kind(run, 1, Term::atom("ext"), 2, ridx));
  EXPECT_TRUE(cap.files.empty());

  cap.next_path = "m.java";
  ASSERT_TRUE(open_output(run, "m.java"));
  cap.fail_writes = true;
  EXPECT_FALSE(close_output(run));
  EXPECT_FALSE(gen_by_kind(run, 1, Term::atom("mnu"), 4, ridx));
}

// The read ahead gives the read of the file it was started on, and only
// that; a second start drops the read before; its thread is joined when it
// goes with a read under way or not taken, on an exception too.
TEST(LogicCoreObjectLoop, SpecReadAheadGivesOnlyTheFileStarted) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("qn_read_ahead_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const char* text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  };
  const std::string a = write("a.spc", "spec_i([web, 1, t, n]).\nx(.\n");
  const std::string b = write("b.spc", "b(1).\n");
  {
    SpecReadAhead ahead;
    EXPECT_FALSE(ahead.take("a").has_value());  // nothing started
    EXPECT_FALSE(ahead.running());
    ahead.start("a", a);
    EXPECT_TRUE(ahead.running());
    EXPECT_FALSE(ahead.take("b").has_value());
    std::optional<engine::ReadText> read = ahead.take("a");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->whole);
    EXPECT_EQ(read->terms.size(), 1u);
    ASSERT_EQ(read->errors.size(), 1u);
    EXPECT_EQ(read->errors[0].line, 2);
    EXPECT_FALSE(ahead.take("a").has_value());  // taken once
    ahead.start("a", a);
    ahead.start("b", b);
    EXPECT_FALSE(ahead.take("a").has_value());
    read = ahead.take("b");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text, "b(1).\n");
    // A file that cannot be read gives no read.
    ahead.start("gone", (dir / "gone.spc").string());
    EXPECT_FALSE(ahead.take("gone").has_value());
    ahead.start("b", b);  // left under way
  }
  EXPECT_THROW(
      {
        SpecReadAhead ahead;
        ahead.start("a", a);
        throw std::runtime_error("cancelled");
      },
      std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qn::logic
