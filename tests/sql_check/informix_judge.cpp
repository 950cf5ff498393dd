/*
 * Checks the Informix OUTER join form of a SELECT. The statement is tokenised, its top-level FROM
 * list is cut out at the first clause keyword, and FromParser reads it into a tree of groups in
 * which each ", OUTER" item or parenthesised list becomes a child of the group it follows. Each
 * qualified column-to-column equality in WHERE must then join tables that share a group or stand
 * in a parent-child relation. An empty string means no objection, including a statement with no
 * FROM or no OUTER; otherwise it returns a message.
 */
#include "tests/sql_check/informix_judge.h"

#include <cctype>
#include <map>
#include <vector>

namespace qn::sqlcheck {

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// '.' is a word character, so "t.col" stays one token, and the qualifier check in WHERE relies on
// this.
bool word_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '.' ||
         c == ':' || c == '&' || c == '@' || c == '#';
}

// Words (names, numbers), quoted literals, operators of <, >, =, ! and
// single characters, blanks dropped.
std::vector<std::string> tokens(const std::string& sql) {
  std::vector<std::string> out;
  for (size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '\'' || c == '"') {
      // To the closing quote; a doubled quote stands for itself.
      size_t j = i + 1;
      while (j < sql.size()) {
        if (sql[j] != c) {
          ++j;
        } else if (j + 1 < sql.size() && sql[j + 1] == c) {
          j += 2;
        } else {
          break;
        }
      }
      out.push_back(sql.substr(i, j + 1 - i));
      i = j + 1;
    } else if (word_char(c)) {
      size_t j = i;
      while (j < sql.size() && word_char(sql[j])) ++j;
      out.push_back(sql.substr(i, j - i));
      i = j;
    } else if (c == '<' || c == '>' || c == '=' || c == '!') {
      // A run such as "<>" or ">=" becomes one token, so an "=" token is always a plain equality.
      size_t j = i;
      while (j < sql.size() && (sql[j] == '<' || sql[j] == '>' || sql[j] == '=' || sql[j] == '!'))
        ++j;
      out.push_back(sql.substr(i, j - i));
      i = j;
    } else {
      out.push_back(std::string(1, c));
      ++i;
    }
  }
  return out;
}

// A token starting with '.' is not a word, while a number such as 12 is.
bool is_word(const std::string& t) { return !t.empty() && word_char(t[0]) && t[0] != '.'; }

bool clause_end(const std::string& t) {
  const std::string u = upper(t);
  return u == "WHERE" || u == "ORDER" || u == "GROUP" || u == "HAVING" || u == "FOR" ||
         u == "UNION" || u == "INTO";
}

// The FROM list's groups: each one's dominant group (-1 for the top), and
// the group each table name or alias belongs to.
struct FromParser {
  // parent[g] is group g's dominant group, with index 0 as the top group whose parent is -1.
  // group_of maps each uppercase table name or alias to its group.
  const std::vector<std::string>& toks;
  size_t pos;
  size_t end;
  std::vector<int> parent;
  std::map<std::string, int> group_of;
  std::string error;

  bool at(const std::string& t) const { return pos < end && toks[pos] == t; }

  bool table(int group) {
    if (pos >= end || !is_word(toks[pos]) || upper(toks[pos]) == "OUTER") {
      error = "a table expected at \"" + (pos < end ? toks[pos] : std::string("the end")) + "\"";
      return false;
    }
    std::string name = upper(toks[pos++]);
    // When an alias follows, it replaces the table name as the key, so "orders o" records only O.
    if (pos < end && is_word(toks[pos]) && upper(toks[pos]) != "OUTER") name = upper(toks[pos++]);
    if (group_of.count(name)) {
      error = "the table or alias " + name + " is named twice";
      return false;
    }
    group_of[name] = group;
    return true;
  }

  // A list of items of the group; its first item is the group's dominant
  // table.
  bool list(int group) {
    if (!table(group)) return false;
    while (at(",")) {
      ++pos;
      if (pos < end && upper(toks[pos]) == "OUTER") {
        ++pos;
        // A new group's index is its position in parent, and its parent is the current group;
        // nested OUTER lists give deeper groups.
        const int sub = static_cast<int>(parent.size());
        parent.push_back(group);
        if (at("(")) {
          ++pos;
          if (!list(sub)) return false;
          if (!at(")")) {
            error = "\")\" expected after an OUTER group";
            return false;
          }
          ++pos;
        } else if (!table(sub)) {
          return false;
        }
      } else if (!table(group)) {
        return false;
      }
    }
    return true;
  }
};

}  // namespace

std::string informix_outer_verdict(const std::string& sql) {
  const std::vector<std::string> toks = tokens(sql);
  // The top-level FROM and the clauses after it.
  size_t from = toks.size();
  int depth = 0;
  for (size_t i = 0; i < toks.size(); ++i) {
    if (toks[i] == "(") ++depth;
    if (toks[i] == ")") --depth;
    if (depth == 0 && upper(toks[i]) == "FROM") {
      from = i;
      break;
    }
  }
  if (from == toks.size()) return "";
  size_t end = from + 1;
  depth = 0;
  bool outer = false;
  // The FROM list ends at a clause keyword at depth 0, or at a closing parenthesis that takes the
  // depth below zero when the SELECT is itself parenthesised.
  for (; end < toks.size(); ++end) {
    if (toks[end] == "(") ++depth;
    if (toks[end] == ")") --depth;
    if (depth < 0 || (depth == 0 && clause_end(toks[end]))) break;
    if (upper(toks[end]) == "OUTER") outer = true;
  }
  if (!outer) return "";
  FromParser p{toks, from + 1, end, {-1}, {}, {}};
  if (!p.list(0)) return "FROM: " + p.error;
  // Tokens left unparsed, such as a JOIN keyword, are refused.
  if (p.pos != end) return "FROM: unexpected \"" + toks[p.pos] + "\"";
  // The WHERE part's column-to-column equalities.
  if (end < toks.size() && upper(toks[end]) == "WHERE") {
    depth = 0;
    // The bound i + 1 < size keeps toks[i + 1] in range; i starts past the WHERE keyword, so
    // toks[i - 1] is always valid.
    for (size_t i = end + 1; i + 1 < toks.size(); ++i) {
      if (toks[i] == "(") ++depth;
      if (toks[i] == ")") --depth;
      if (depth == 0 && clause_end(toks[i])) break;
      if (toks[i] != "=" || !is_word(toks[i - 1]) || !is_word(toks[i + 1])) continue;
      const std::string& l = toks[i - 1];
      const std::string& r = toks[i + 1];
      const size_t ld = l.rfind('.'), rd = r.rfind('.');
      // Unqualified columns are skipped; the qualifier runs up to the last dot, so "s.t.c" gives
      // S.T.
      if (ld == std::string::npos || rd == std::string::npos) continue;
      const std::string lt = upper(l.substr(0, ld)), rt = upper(r.substr(0, rd));
      if (!p.group_of.count(lt) || !p.group_of.count(rt)) {
        return "WHERE: " + l + " = " + r + " names a table the FROM list lacks";
      }
      const int lg = p.group_of[lt], rg = p.group_of[rt];
      // Example with FROM a, OUTER (b, OUTER c): a is group 0, b is group 1 with parent 0, and c
      // is group 2 with parent 1. Then a.x = b.x and b.y = c.y pass, but a.z = c.z is refused,
      // since parent[0] is -1 and parent[2] is 1.
      if (lg == rg || p.parent[lg] == rg || p.parent[rg] == lg) continue;
      return "WHERE: " + l + " = " + r + " joins " + lt + " and " + rt +
             ", neither of them in the other's dominant group";
    }
  }
  return "";
}

}  // namespace qn::sqlcheck
