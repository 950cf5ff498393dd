/*
 * Breaks texts into pieces to fit a line width, and provides small helpers that cut, pad and
 * convert texts and terms. wrap_text_quoted does the wrapping: each round marks the quoted
 * positions of the rest, picks a cut, emits the piece plus Continue, then restarts on Prefix plus
 * the remainder.
 */
#include "logic/sql/text_utils.h"

#include <algorithm>

#include "engine/clause_io.h"
#include "engine/text.h"

namespace qn::logic {

std::vector<std::string> wrap_text_quoted(std::string_view text, size_t width,
                                          std::string_view mode, std::string_view breaks,
                                          char quote, std::string_view cont,
                                          std::string_view prefix) {
  std::vector<std::string> out;
  // A width of at least 2 keeps the fallback cut of width - 1 above zero, so every round shortens
  // the rest.
  if (width < 2) width = 2;
  std::string rest(text);
  bool in_quote = false;  // at the start of the rest's own characters
  size_t own = 0;         // where they start: after the Prefix added
  std::vector<bool> quoted;
  while (rest.size() > width) {
    quoted.assign(rest.size(), false);
    bool in = in_quote;
    // Scanning starts after the added prefix, so quotes in the prefix never flip the state; a
    // quote character itself is marked quoted and so is never a break.
    for (size_t i = own; i < rest.size(); ++i) {
      if (quote != '\0' && rest[i] == quote) {
        in = !in;
        quoted[i] = true;
        continue;
      }
      quoted[i] = in;
    }
    const size_t protect = rest.starts_with(prefix) ? prefix.size() : 0;
    size_t cut = 0;  // P, the length of this piece
    if (mode == "ww") {
      // The rest is longer than width here, so p starts at width - 1: "abcde fgh" with width 6
      // finds the blank at 5 and cuts at 6, giving "abcde ".
      for (size_t p = std::min(width - 1, rest.size() - 1) + 1; p-- > 0;) {
        if (p < protect) break;
        if (!quoted[p] && breaks.find(rest[p]) != std::string_view::npos) {
          cut = p + 1;
          break;
        }
      }
    }
    if (cut == 0) cut = width - 1;
    // Width 4 with a four-blank prefix gives a cut of 3, inside the prefix, so the whole rest
    // stays one piece.
    if (cut <= protect) break;  // never inside the prefix
    // Carries the quote state over the characters cut off, so the next round starts on the right
    // side of a quote.
    for (size_t i = own; i < cut; ++i) {
      if (quote != '\0' && rest[i] == quote) in_quote = !in_quote;
    }
    out.push_back(rest.substr(0, cut) + std::string(cont));
    rest = std::string(prefix) + rest.substr(cut);
    own = prefix.size();
  }
  out.push_back(std::move(rest));
  return out;
}

std::vector<std::string> wrap_text(std::string_view text, size_t width, std::string_view mode,
                                   std::string_view breaks, std::string_view cont,
                                   std::string_view prefix) {
  return wrap_text_quoted(text, width, mode, breaks, '\0', cont, prefix);
}

std::vector<std::string> wrap_sql_text(std::string_view text) {
  return wrap_text_quoted(text, 80, "ww", " ", '\'', "", "");
}

std::string truncate_str(std::string_view text, size_t n) {
  return std::string(text.substr(0, std::min(n, text.size())));
}

std::string substr_from(std::string_view text, int64_t p) {
  // Position 3 of "abc" gives "c"; positions 0 and 4 give "".
  if (p < 1 || static_cast<size_t>(p) > text.size()) return "";
  return std::string(text.substr(static_cast<size_t>(p) - 1));
}

std::string spaces(int64_t n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : ""; }

std::string to_string(const engine::Term& t) {
  if (t.is_atom() || t.is_string()) return t.text();
  if (t.is_int()) return engine::int_text(t.as_int());
  if (t.is_real()) return engine::float_text(t.as_real(), engine::Term::atom("general")).value_or("");
  return engine::write(t);
}

std::string any_to_str(const engine::Term& list, std::string_view separator) {
  std::string out;
  // The separator follows the last element too.
  for (const engine::Term& e : list.list_items()) out += to_string(e) + std::string(separator);
  return out;
}

std::string strip_ends(std::string_view text) {
  return text.size() < 2 ? "" : std::string(text.substr(1, text.size() - 2));
}

std::string translate_chars(std::string_view text,
                            const std::vector<std::pair<char, std::string>>& pairs) {
  std::string out;
  for (char c : text) {
    // When two pairs share a character, the first one wins.
    auto it = std::find_if(pairs.begin(), pairs.end(), [c](const auto& p) { return p.first == c; });
    if (it == pairs.end()) {
      out += c;
    } else {
      out += it->second;
    }
  }
  return out;
}

}  // namespace qn::logic
