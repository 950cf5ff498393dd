/*
 * Fills the "$name$" holes of statement texts, joins texts with a separator, and checks names
 * before a writer emits anything. A name that fails the check is reported once through
 * show_error_box, and the caller gets false. check_name joins plain_name and bad_input, so a
 * writer can stop at its first bad name and leave no statement behind.
 */
#include "logic/sql/ddl/ddl_text.h"

#include <stdexcept>

#include "logic/core/dbms_caps.h"
#include "logic/core/host_calls.h"

namespace qn::logic::ddl {

// Scans left to right. Text up to each '$' is copied as it is, and the name up to the next '$' is
// looked up in vars by a linear search, where the first pair with that key wins. For example,
// "DROP INDEX $t$.$i$" with t=T and i=IT2 gives "DROP INDEX T.IT2". Values are not scanned again,
// so a '$' inside a value stays literal.
std::string sql(std::string_view text, const SqlVars& vars) {
  std::string out;
  out.reserve(text.size() + 32);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('$', at);
    if (open == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, open - at));
    const std::size_t close = text.find('$', open + 1);
    // A lone '$' with no partner is a programming error, like a hole with no value.
    if (close == std::string_view::npos) throw std::logic_error("unclosed hole in " + std::string(text));
    const std::string_view name = text.substr(open + 1, close - open - 1);
    bool found = false;
    for (const auto& [k, v] : vars) {
      if (k == name) {
        out += v;
        found = true;
        break;
      }
    }
    if (!found) throw std::logic_error("no value for $" + std::string(name) + "$");
    // Resume after the closing '$', so "$a$$b$" fills two holes in a row.
    at = close + 1;
  }
  return out;
}

// The separator goes only between parts: an empty list gives "", and one part comes back alone.
std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

bool plain_name(std::string_view name) {
  // The check runs on the name as sql_ident_bare returns it, and the message in check_name quotes
  // that same form.
  name = sql_ident_bare(name);
  if (name.empty()) return false;
  for (unsigned char c : name) {
    // The test c <= ' ' rejects blank, tab and every other control byte, and 0x7f is DEL. Because
    // c is unsigned, bytes from 0x80 up pass, and so do '.' and '_' (as in "SALES.ORDERS_2").
    if (c <= ' ' || c == '\'' || c == '"' || c == 0x7f) return false;
  }
  return true;
}

// Always answers false, so that `return bad_input(...)` both reports and fails in one step.
bool bad_input(Run& run, std::string_view what, std::string_view why) {
  show_error_box(run, std::string(what) + ": " + std::string(why));
  return false;
}

bool check_name(Run& run, std::string_view what, std::string_view name) {
  if (plain_name(name)) return true;
  return bad_input(run, what,
                   "the name \"" + std::string(sql_ident_bare(name)) +
                       "\" is empty or holds a quote or a blank");
}

}  // namespace qn::logic::ddl
