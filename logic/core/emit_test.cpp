#include "logic/core/emit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "host/source_writer.h"
#include "logic/core/host_interface.h"
#include "platform/binary_file.h"
#include "platform/full_disk_test.h"

namespace qn::logic {
namespace {

namespace fs = std::filesystem;
using engine::Term;
using Lines = std::vector<std::string>;

Term T(const char* text) {
  auto t = engine::parse_term(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(Term());
}

class EmitTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
  logic::Run run_{engine_};
};

TEST_F(EmitTest, LineFormat) {
  struct Case {
    const char* name;
    const char* lines;
    bool ok;
    Lines out;
  } cases[] = {
      {"[[]] writes nothing", "[[]]", true, {}},
      {"an empty line, then x", "[[], [x]]", true, {"", "x"}},
      {"pieces joined by one blank",
       "[[public, class, 'Cust', '{']]",
       true,
       {"public class Cust {"}},
      {"integers and strings", "[[\"a = \", 12, ';']]", true, {"a =  12 ;"}},
      {"trailing blanks removed", "[['x   ', '']]", true, {"x"}},
      {"margin lines",
       "[[0, 3, [if, a, '{']], ['b();'], [-3, 0, ['}']]]",
       true,
       {"if a {", "   b();", "}"}},
      {"a negative margin counts as 0", "[[-4, 0, [a]], [2, 0, [b]]]", true, {"a", "  b"}},
      {"a bad line fails the whole call", "[[a], b, [c]]", false, {"a"}},
      {"a margin line with a text margin fails", "[[x, 0, [a]]]", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmitCapture& cap = run_.capture_output();
    cap.files.clear();
    cap.running_margin() = 0;
    EXPECT_EQ(emit_text(run_, T(c.lines)), c.ok);
    EXPECT_EQ(cap.all_lines(), c.out);
  }
}

TEST_F(EmitTest, EveryLineIsAnInterruptCheck) {
  run_.capture_output();
  engine_.set_error_hook([](int code, int, int) {
    if (code == 5) throw std::runtime_error("cancelled");
  });
  engine_.request_interrupt();
  EXPECT_THROW(emit_text(run_, T("[[a]]")), std::runtime_error);
  EXPECT_TRUE(run_.capture()->all_lines().empty());
  EXPECT_TRUE(emit_text(run_, T("[[a]]")));
}

TEST_F(EmitTest, CapturedFiles) {
  EmitCapture& cap = run_.capture_output();
  ASSERT_TRUE(open_rpt_file(run_, T("0"), T("'QN001\\\\A.java'")));
  emit_text(run_, {Term::list({T("class"), T("'A'")})});
  EXPECT_TRUE(close_rpt_file(run_));
  ASSERT_TRUE(open_rpt_file(run_, T("0"), T("'B.java'")));
  emit_text(run_, T("[[b]]"));
  cap.fail_writes = true;
  EXPECT_FALSE(emit_text(run_, T("[[c]]")));
  EXPECT_FALSE(close_rpt_file(run_));
  // Closed again with nothing open, the failed file is still no success.
  EXPECT_FALSE(close_rpt_file(run_));
  ASSERT_EQ(cap.files.size(), 2u);
  EXPECT_EQ(cap.files[0].path, "QN001\\A.java");
  EXPECT_EQ(cap.files[0].lines, Lines{"class A"});
  EXPECT_EQ(cap.files[1].lines, Lines{"b"});
  EXPECT_TRUE(cap.files[1].closed);
}

// A generation error a rule writes into a program, in any of the shapes the
// rules write one, is reported once as its line goes out, with the file and
// the line; the lines around it are not.
TEST_F(EmitTest, GenerationErrorsWrittenAreReported) {
  std::vector<std::string> boxes;
  dialog_senders().show_error = [&](std::string_view t) { boxes.emplace_back(t); };
  struct Case {
    const char* name;
    const char* lines;
    const char* told;  // after "Generation error in P.java, line "; null: nothing
  } cases[] = {
      {"a comment line", "[[a], ['// -> Generation error : control', x, '/', 1, ' not supported']]",
       "2: control x / 1 not supported"},
      {"a heading, the what below it",
       "[['/*'], ['Generation error:'], ['================'], ['Subfile s shows no level.'], ['*/']]",
       "4: Subfile s shows no level"},
      {"a one-line comment", "[['/* Generation error. Fail to call program p location 2 */']]",
       "1: Fail to call program p location 2"},
      {"a stand-in for a table object", "[['x = NoTblObjErr.getNoAtt();']]",
       "1: x = NoTblObjErr.getNoAtt();"},
      {"a type the rules do not handle", "[['int v = 0 /* Unhandled type [] */;']]",
       "1: int v = 0 /* Unhandled type [] */;"},
      {"a getter stand-in after other capital Ns", "[['QNv = QNt.getNoAtt();']]",
       "1: QNv = QNt.getNoAtt();"},
      {"behind a margin", "[[6, 0, ['Generation error: deep']]]", "1: deep"},
      {"a stand-in that is the whole line", "[[getNoAtt]]", "1: getNoAtt"},
      {"a stand-in in the last characters of a long line",
       "[['int a_rather_long_variable_name = t.getNoAtt']]",
       "1: int a_rather_long_variable_name = t.getNoAtt"},
      // Lines are scanned sixteen characters at a time, the short ones
      // and the last characters of the long ones apart: a stand-in found
      // in each place.
      {"a stand-in across the sixteenth character", "[['abcdefghijklmnoNoTblObjErr.run();']]",
       "1: abcdefghijklmnoNoTblObjErr.run();"},
      {"a stand-in in a line of seventeen characters", "[['int v = getNoAtt;']]",
       "1: int v = getNoAtt;"},
      {"a stand-in at the end of a short line", "[['1234567getNoAtt']]", "1: 1234567getNoAtt"},
      {"a stand-in at the start of a short line", "[['NoTblObjErr.x']]", "1: NoTblObjErr.x"},
      {"a stand-in alone behind a margin", "[[4, 0, [getNoAtt]]]", "1: getNoAtt"},
      {"a type not handled in a long line",
       "[['private static final int v = 0 /* Unhandled type x */;']]",
       "1: private static final int v = 0 /* Unhandled type x */;"},
      {"plain code", "[['String s = \"error\";'], ['/* generation */']]", nullptr},
      {"the words of a stand-in without their mark",
       "[['s = \"Unhandled type\"; QNo = Note;'], ['/*Unhandled type */']]", nullptr},
      {"model text holding the words",
       "[[' *       Description: Generation error: Unhandled type list'], ['m(\"Generation error\");']]",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    run_.capture_output();
    const int64_t before = run_.output().generation_errors();
    ASSERT_TRUE(open_rpt_file(run_, T("0"), T("'P.java'")));
    EXPECT_TRUE(emit_text(run_, T(c.lines)));
    EXPECT_TRUE(close_rpt_file(run_));
    EXPECT_EQ(run_.output().generation_errors() - before, c.told ? 1 : 0);
    if (c.told) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].substr(0, boxes[0].find('\n')),
                std::string("Generation error in P.java, line ") + c.told);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
  reset_dialog_senders();
}

// The host writer behind the rules: a failed open closes the output again,
// a write error fails the file, told once, and the next file is clean.
TEST_F(EmitTest, HostWriterFailures) {
  const fs::path dir = fs::temp_directory_path() / ("qn_emit_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  int boxes = 0;
  host::WriterHost h = host::default_writer_host();
  h.show_status = [](std::string_view) {};
  h.set_line_count = [](int) {};
  h.show_error = [&](std::string_view) { ++boxes; };
  host::source_writer().set_host(h);

  EXPECT_FALSE(open_rpt_file(run_, T("0"), Term::string((dir / "no/such/x.java").string())));
  EXPECT_FALSE(host::source_writer().error_state());
  EXPECT_EQ(boxes, 1);  // the file that cannot be written is named
  boxes = 0;
  {
    // The committer writes the file after its close: the full disk shows
    // once the writer has waited for it, in one box.
    ASSERT_TRUE(open_rpt_file(run_, T("0"), Term::string((dir / "full.java").string())));
    EXPECT_TRUE(emit_text(run_, T("[[a], [b]]")));
    platform::FullDiskAfter full(0);
    EXPECT_TRUE(close_rpt_file(run_));
    EXPECT_FALSE(host::source_writer().settle());
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(fs::exists(dir / "full.java"));
  }
  const std::string ok_path = (dir / "ok.java").string();
  ASSERT_TRUE(open_rpt_file(run_, T("0"), Term::string(ok_path)));
  EXPECT_TRUE(emit_text(run_, T("[[ok]]")));
  EXPECT_TRUE(close_rpt_file(run_));
  platform::await_commits();  // what the writer closed is in place
  std::ifstream in(ok_path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "ok\n");
  host::source_writer().set_host(host::default_writer_host());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qn::logic
