// Text utilities of the rule program: wrapping a text into pieces at break
// characters (an SQL statement into pieces of at most 80 characters that
// rejoin byte for byte), cutting, padding and converting texts.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/term.h"

namespace qn::logic {

// wrap_text/7 (Text, Width, Mode, Breaks, Continue, Prefix, Pieces): a text
// of at most Width characters is one piece. Otherwise the piece is its
// first P characters followed by Continue, and Prefix followed by the rest
// is wrapped again. P is Width - 1, or in mode ww the position after the
// last break character at a 0-based position <= Width - 1 (a blank at the
// limit is a break), Width - 1 when there is none. A piece never ends
// inside a leading Prefix: a rest that cannot be cut after it is one piece.
std::vector<std::string> wrap_text(std::string_view text, size_t width, std::string_view mode,
                                   std::string_view breaks, std::string_view cont,
                                   std::string_view prefix);
// wrap_text/7 with a Quote character: characters between two quotes are
// never a break (the quotes open and close along the whole text).
std::vector<std::string> wrap_text_quoted(std::string_view text, size_t width,
                                          std::string_view mode, std::string_view breaks,
                                          char quote, std::string_view cont,
                                          std::string_view prefix);
// wrap_sql_text/2: width 80, mode ww, blanks outside '...', no Continue
// and no Prefix: the pieces rejoin to the text.
std::vector<std::string> wrap_sql_text(std::string_view text);

// truncate_str/3: Text when shorter than N characters, else its first N.
std::string truncate_str(std::string_view text, size_t n);
// substr_from/3: the rest of Text from the 1-based position P; "" when P
// is below 1 or beyond the text.
std::string substr_from(std::string_view text, int64_t p);
// spaces/2: N blanks; "" when N is 0 or less.
std::string spaces(int64_t n);
// to_string/2: strings and atoms by their characters, integers in decimal,
// reals in the engine's general format; anything else as it is written.
std::string to_string(const engine::Term& t);
// any_to_str/3: every element by to_string/2, each followed by Separator.
std::string any_to_str(const engine::Term& list, std::string_view separator);
// strip_ends/2: Text without its first and last character ("" when it has
// fewer than two).
std::string strip_ends(std::string_view text);
// translate_chars/3: each character with a pair [C, To] replaced by To.
std::string translate_chars(std::string_view text,
                            const std::vector<std::pair<char, std::string>>& pairs);

}  // namespace qn::logic
