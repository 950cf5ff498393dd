#include "logic/core/out.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/clause_io.h"
#include "engine/engine.h"
#include "host/source_writer.h"
#include "platform/binary_file.h"

namespace qn::logic {
namespace {

using Lines = std::vector<std::string>;

TEST(LogicCoreOut, WritesTextAsItAppears) {
  struct Case {
    const char* name;
    std::function<void(Out&)> calls;
    Lines out;
    bool ok = true;
  } cases[] = {
      {"nested indentation",
       [](Out& o) {
         o.emit(R"(
           class A
           {
              void f()
              {
                 x();
              }
           }
         )");
       },
       {"class A", "{", "   void f()", "   {", "      x();", "   }", "}"}},
      {"blank template lines are empty lines; the R\"( and )\" lines are not",
       [](Out& o) { o.emit("\n  a\n\n  \n  b\n"); },
       {"a", "", "", "b"}},
      {"holes, $$ and inner blanks",
       [](Out& o) { o.emit(R"(msg("$kind$ -  $name$ ");  // $$x)"); },
       {"msg(\"trn -  Customer \");  // $x"}},
      {"the margin holds across calls: open, a template, close",
       [](Out& o) { o.open("{").emit("x;").emit("  y;\n    z;\n  w;").close("}"); },
       {"{", "   x;", "   y;", "     z;", "   w;", "}"}},
      {"a template that ends indented leaves the margin there",
       [](Out& o) { o.emit("a\n  b").emit("c").close("d"); },
       {"a", "  b", "  c", "d"}},
      {"explicit shifts ride on the next line",
       [](Out& o) {
         o.shift(7).emit("a\nb").shift(-7).shift(2).pieces({"c"}).shift(-2).emit("\n\nd");
       },
       {"       a", "       b", "  c", "", "d"}},
      {"a negative margin is written at column 0 and counts as 0",
       [](Out& o) { o.close("}").emit("a").emit("     b\n  c\nd").open("{").emit("e"); },
       {"}", "a", "b", "c", "d", "{", "   e"}},
      {"pieces joined by one blank",
       [](Out& o) {
         o.pieces({"a =", 12, engine::Term::atom("b"), ";"}).pieces({});
       },
       {"a = 12 b ;", ""}},
      {"a lone empty line is written", [](Out& o) { o.emit("\n\n"); }, {""}},
      {"the first failure latches",
       [](Out& o) {
         o.emit("a");
         o.shift(0);
       },
       {},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine eng;
    logic::Run run(eng);
    EmitCapture& cap = run.capture_output();
    cap.fail_writes = !c.ok;
    Out out(run, {{"kind", "trn"}, {"name", "Customer"}});
    c.calls(out);
    if (!c.ok) {
      // Writes work again, but the emitter has stopped.
      cap.fail_writes = false;
      out.emit("b").open("c").close("d").pieces({"e"});
    }
    EXPECT_EQ(cap.all_lines(), c.out);
    EXPECT_EQ(out.ok(), c.ok);
  }
}

// The margin lines handed to emit_text/1 are the ones the rules always
// wrote: the step after "{" and before "}".
TEST(LogicCoreOut, MarginLines) {
  struct Case {
    const char* tmpl;
    int before;
    const char* lines;
  } cases[] = {
      {"{\n   x\n}", 0, "[[0,3,[\"{\"]],[\"x\"],[-3,0,[\"}\"]]]"},
      {"  a\n\n     b\n\n  c", 0, "[[0,3,[\"a\"]],[],[\"b\"],[],[-3,0,[\"c\"]]]"},
      {"\n\n  a\nb", 7, "[[],[7,0,[\"a\"]],[-2,0,[\"b\"]]]"},
      {"   a\n b\n      c", 0, "[[\"a\"],[-2,5,[\"b\"]],[\"c\"]]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    EXPECT_EQ(engine::writeq(template_lines(c.tmpl, {}, c.before)), c.lines);
  }
}

// A failed line latches in the run's output: the file's close fails even
// when the generator never looked at ok(); the next file starts clean.
TEST(LogicCoreOut, AnUncheckedFailureFailsTheClose) {
  struct Case {
    const char* name;
    std::function<void(logic::Run&, EmitCapture&)> fail;
  } cases[] = {
      {"a write the output refused",
       [](logic::Run& run, EmitCapture& cap) {
         cap.fail_writes = true;
         Out(run).pieces({"lost"});
         cap.fail_writes = false;
       }},
      {"a piece the line format does not write",
       [](logic::Run& run, EmitCapture&) { Out(run).pieces({"x", engine::Term::fresh_var()}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine eng;
    logic::Run run(eng);
    EmitCapture& cap = run.capture_output();
    ASSERT_TRUE(open_output(run, "a.java"));
    c.fail(run, cap);
    EXPECT_TRUE(Out(run).pieces({"kept"}).ok());
    EXPECT_FALSE(close_output(run));
    ASSERT_TRUE(open_output(run, "b.java"));
    EXPECT_TRUE(close_output(run));
    EXPECT_EQ(cap.all_lines(), Lines{"kept"});
  }
}

// A line is built behind the blanks the line before left in the output's
// buffer, its trailing blanks and tabs still there: after a deeper line, a
// blank one, a shallower one or one given up, every line stands at its own
// margin with nothing of the one before.
TEST(LogicCoreOut, EachLineStandsAtItsOwnMargin) {
  engine::Engine eng;
  logic::Run run(eng);
  EmitCapture& cap = run.capture_output();
  Output& out = run.output();
  out.line(0, 6, "{");
  out.line("a");
  out.begin_line(-6).append("given up");  // never ended: no line, no margin
  out.line("b");
  out.line("");
  out.line("c");
  out.begin_line(-4).append("d");
  out.end_line();
  out.begin_line().append("e");
  out.end_line();
  out.line(5, 0, "f ");
  out.begin_line().append("abandoned");
  out.line(-7, 0, "g");
  out.line(3, 0, "h \t ");
  out.begin_line().append("\t \t");  // blanks and tabs only: an empty line
  out.end_line();
  out.line("i");
  EXPECT_EQ(cap.all_lines(), (Lines{"{", "      a", "      b", "", "      c", "  d", "  e",
                                    "       f", "g", "   h", "", "   i"}));
}

// A run keeps the output it found; capturing afterwards must still move
// every later line into the capture.
TEST(LogicCoreOut, ACaptureTakenLaterGetsTheLines) {
  engine::Engine eng;
  logic::Run run(eng);
  EXPECT_EQ(&run.output(), &writer_output());
  EmitCapture& cap = run.capture_output();
  EXPECT_EQ(&run.output(), &cap);
  ASSERT_TRUE(open_output(run, "a.java"));
  EXPECT_TRUE(Out(run).pieces({"caught"}).ok());
  EXPECT_TRUE(close_output(run));
  EXPECT_EQ(cap.all_lines(), Lines{"caught"});
}

TEST(LogicCoreOut, AHoleWithoutAValueIsAProgrammingError) {
  engine::Engine eng;
  logic::Run run(eng);
  run.capture_output();
  Out out(run, {{"cls", "a"}});
  EXPECT_THROW(out.emit("class $cls$ $other$"), std::logic_error);
  EXPECT_TRUE(run.capture()->all_lines().empty());
}

// A line opened or closed is written as given: a computed condition may
// name a Java field whose name holds '$' (a model name made an identifier).
TEST(LogicCoreOut, OpenAndCloseWriteTheirTextAsGiven) {
  engine::Engine eng;
  logic::Run run(eng);
  run.capture_output();
  Out out(run, {{"cls", "a"}});
  out.open("if (sflMes$20commandes.isEventSource(e))").close("} // $cls$");
  EXPECT_TRUE(out.ok());
  EXPECT_EQ(run.capture()->all_lines(),
            (std::vector<std::string>{"if (sflMes$20commandes.isEventSource(e))", "} // $cls$"}));
}

// A line buffer moves a short text in a few overlapping moves (a piece and
// its blank together) and blanks eight at a time into spare room behind its
// end: whatever the length and wherever it grows, it holds what a string
// given the same appends holds.
TEST(LogicCoreOut, ALineBufferHoldsWhatWasAppended) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += static_cast<char>('a' + i % 26);
  LineBuffer line;
  std::string want;
  for (size_t round = 0; round < 12; ++round) {
    for (size_t n = 0; n <= text.size(); ++n) {
      line.append(std::string_view(text).substr(round % 7, n - std::min(n, round % 7)));
      want.append(std::string_view(text).substr(round % 7, n - std::min(n, round % 7)));
      line.append(n % 11, ' ');
      want.append(n % 11, ' ');
      line += '|';
      want += '|';
      // A text and the character after it, with one look at the room.
      line.append(std::string_view(text).substr(n % 5, n - std::min(n, n % 5)), '#');
      want.append(std::string_view(text).substr(n % 5, n - std::min(n, n % 5))) += '#';
      ASSERT_EQ(line.view(), want) << "round " << round << ", length " << n;
    }
    // Cut back, the next round is built over what was there.
    line.cut(want.size() / 3);
    want.resize(want.size() / 3);
  }
  line.clear();
  EXPECT_EQ(line.view(), "");
}

// The host's writer takes a file's lines in blocks: every file it writes
// holds the lines the capture takes from the same calls, whether a line is
// given up before the next one or the close, a block fills in the middle
// of a file, or a file is left open when the next one opens.
TEST(LogicCoreOut, TheWriterWritesWhatTheCaptureTakes) {
  const auto write = [](logic::Run& run) {
    Output& out = run.output();
    ASSERT_TRUE(open_output(run, "a.java"));
    out.line(0, 6, "{");
    out.line("a");
    out.begin_line(-6).append("given up");
    out.line("b \t ");
    out.put("  as formatted elsewhere \t");
    out.begin_line().append("\t \t");
    out.end_line();
    out.line(-3, 0, "}");
    out.begin_line().append("given up at the close");
    EXPECT_TRUE(close_output(run));
    // Enough for two blocks and more, left open.
    ASSERT_TRUE(open_output(run, "b.java"));
    for (int i = 0; i < 4000; ++i) {
      Out o(run);
      if (i % 7 == 0) o.shift(i % 3 == 0 ? 4 : -4);
      o.pieces({"line", i, "of", "b.java", i % 5 == 0 ? "" : "with some words"});
      if (i == 2000) out.begin_line().append("given up in the middle");
    }
    ASSERT_TRUE(open_output(run, "c.java"));
    out.line("c");
    EXPECT_TRUE(close_output(run));
  };

  engine::Engine eng;
  logic::Run captured(eng);
  EmitCapture& cap = captured.capture_output();
  write(captured);
  ASSERT_EQ(cap.files.size(), 3u);

  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("qn_out_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  host::WriterHost h;
  h.show_status = [](std::string_view) {};
  h.set_line_count = [](int) {};
  h.show_error = [](std::string_view text) { ADD_FAILURE() << text; };
  h.model_dir = [&] { return dir.string(); };
  host::source_writer().set_host(h);
  logic::Run written(eng);
  ASSERT_EQ(&written.output(), &writer_output());
  write(written);
  platform::await_commits();
  for (const CapturedFile& f : cap.files) {
    SCOPED_TRACE(f.path);
    std::string want;
    for (const std::string& l : f.lines) want += l + "\n";
    std::ifstream in(dir / f.path, std::ios::binary);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), want);
  }
  EXPECT_GT(fs::file_size(dir / "b.java"), 2 * host::SourceWriter::kBufferSize);
  host::source_writer().set_host(host::default_writer_host());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qn::logic
