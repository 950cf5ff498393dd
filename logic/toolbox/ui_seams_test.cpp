// The page text and the line breaks of the output: what each writes, by the
// kind of program and the kind of text.
#include "logic/toolbox/ui_seams.h"

#include "logic/toolbox/test_fixture.h"

namespace qn::logic {
namespace {

using webtest::Fixture;
using webtest::Lines;
using webtest::t;

// A web panel: gen_skip_lines writes skipLines(N) for it.
constexpr const char* kWebPanel = "spec_i([web, 1, 'Page', 'Page', 0, 0]). ";
// The same procedure made a main program called over HTTP by these two properties, which the cases
// expect to write skipLines(N) like a web panel.
constexpr const char* kHttpMain =
    "spec_i([proc, 6, 'Day', 'Day', 0, 0]). rule_i(0, prop('PGMTYPE', main)). "
    "rule_i(0, prop('CALL_PROTOCOL', 'HTTP')). ";
// The procedure without those properties, so its line breaks go to System.out.print.
constexpr const char* kProcedure = "spec_i([proc, 6, 'Day', 'Day', 0, 0]). ";

// Outside a page, N = 2 gives one print of two escaped "\n", and N = 0 gives no statement at all,
// yet the call still succeeds.
TEST(UiSeams, SkipLinesByKindOfProgram) {
  struct Case {
    const char* what;
    const char* program;
    int64_t n;
    Lines lines;
  } cases[] = {
      {"a web panel's page", kWebPanel, 1, {"skipLines(1);"}},
      {"an HTTP main program's page", kHttpMain, 3, {"skipLines(3);"}},
      {"elsewhere: the standard output", kProcedure, 2, {R"(System.out.print("\n\n");)"}},
      {"no line, no statement", kProcedure, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f(c.program);
    EXPECT_TRUE(gen_skip_lines(f.run, c.n));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

// &Name is char and &Count int: the text built with Name stays inside qnhtml_text, while the
// number alone goes to qnhtml_send_web_value.
TEST(UiSeams, HtmlTextOfAPage) {
  const std::string vars = std::string(kWebPanel) +
                           "attri_i('&Name', ['&Name', char, 20, 0, '']). "
                           "attri_i('&Count', ['&Count', int, 4, 0, 'ZZZ9']). ";
  struct Case {
    const char* what;
    const char* tokens;
    Lines lines;
  } cases[] = {
      {"a constant text", "[t('''<b>''', 3)]", {R"(qnhtml_text( "<b>") ;)"}},
      {"a text built from a variable",
       "[t('''<b>''', 3), t(+, 5), t('&Name', 23), t(+, 5), t('''</b>''', 3)]",
       {R"(qnhtml_text( "<b>"+Name+"</b>") ;)"}},
      {"a number is a value the runtime writes", "[t('&Count', 23)]",
       {"qnhtml_send_web_value( Count) ;"}},
      {"an empty string writes nothing", "[t('''''', 3)]", {}},
      {"no tokens write nothing", "[]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh fixture per case keeps each case's written lines apart.
    Fixture f(vars);
    EXPECT_TRUE(gen_html_text(f.run, t(c.tokens)));
    EXPECT_EQ(f.lines(), c.lines);
  }
}

}  // namespace
}  // namespace qn::logic
