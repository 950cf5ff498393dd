// Pieces of a page that the menu writers share with the web-page and print
// writers: a text of the page and line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/term.h"
#include "logic/core/run.h"

namespace qn::logic {

// gen_html_text/1 (Tokens): one piece of the page, the text Tokens (a
// model-language expression) written by the call "qnhtml_text(Text)"; a
// value whose type is no text by "qnhtml_send_web_value(Value)"; an empty
// text (no tokens, or an empty string constant) writes nothing.
bool gen_html_text(Run& run, const engine::Term& tokens);
// gen_skip_lines/1 (N): N line breaks of the output: "skipLines(N);" in a
// web panel or an HTTP main program; elsewhere the Java string of N "\n"
// printed to the standard output (nothing for N < 1).
bool gen_skip_lines(Run& run, int64_t n);

}  // namespace qn::logic
