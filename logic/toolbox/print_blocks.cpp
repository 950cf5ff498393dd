/*
 * Works out what each print block of an object prints. An Analyser reads the object's b_line_i/6
 * lines once, sorted by number, and groups the lit_i/4 controls by block; parse then walks a
 * numbered range of lines and collects variable and attribute tokens and the names that DO, CALL
 * and call-program commands call. analyse_print_blocks finds the foot group's lines and each
 * subroutine and event range, parses each name's first range, and asserts one parmevents_i/2 per
 * name. printed_vars_once walks those facts through the called blocks and marks each one in
 * printed_walked_i/1, which only the next analyse_print_blocks clears. Parses are cached in
 * parsed_block_i/5, and in_foreach_i/1 exists only while a parse runs.
 */
#include "logic/toolbox/print_blocks.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "logic/core/rule_terms.h"
#include "logic/core/tokens.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Token type codes, compared with the second argument of a t/2 token as first_token_type returns
// it; the commands that open, close or call blocks are recognised only by these values.
constexpr int64_t kCall = 104;
constexpr int64_t kInsertStart = 117;
constexpr int64_t kForEach = 121;
constexpr int64_t kBlockEnd = 122;
constexpr int64_t kInsertEnd = 127;
constexpr int64_t kEndFor = 128;
constexpr int64_t kSubBegin = 143;
constexpr int64_t kSubFinish = 144;
constexpr int64_t kDo = 145;
constexpr int64_t kEventStart = 146;
constexpr int64_t kEventEnd = 147;
constexpr int64_t kCallPgm = 158;

// A b_line_i/6 fact with its integer line number pulled out, so the lines can be sorted and
// binary-searched by number.
struct Line {
  int64_t number = 0;
  Term fact;
};

// The name a DO or a block start gives. A token's position does not change
// its name; only a nested token list, written out as the name, is written
// without the positions of its tokens.
std::string block_name(const Term& token) {
  // Only a t/2 token whose type is kTokNested or kTokCtrlMethod has its nested list stripped of
  // positions; any other term is keyed by its first argument as it stands.
  if (token.is_compound() && token.functor() == "t" && token.arity() >= 2 &&
      token.arg(2).is_int() &&
      (token.arg(2).as_int() == kTokNested || token.arg(2).as_int() == kTokCtrlMethod)) {
    return print_block_key(drop_tok_positions(token.arg(1)));
  }
  return print_block_key(token.arg(1));
}

// Appends a name only when seen accepts it, so the output keeps first-met order with no
// duplicates; seen must be cleared before each new run.
void add_once(std::vector<std::string>& to, std::unordered_set<std::string>& seen,
              const std::string& name) {
  if (seen.insert(name).second) to.push_back(name);
}

// atoms and names_of convert between name lists and list terms, so a parse result can be stored in
// parsed_block_i/5 and read back unchanged.
Term atoms(const std::vector<std::string>& names) {
  std::vector<Term> items;
  items.reserve(names.size());
  for (const auto& n : names) items.push_back(atom(n));
  return Term::list(items);
}

std::vector<std::string> names_of(const Term& list) {
  std::vector<std::string> out;
  for (const Term& t : list.list_items()) out.push_back(text_of(t));
  return out;
}

// The object's lines in number order and the controls of each print block,
// read once.
class Analyser {
 public:
  // Lines whose number is not an integer are dropped. stable_sort keeps lines with equal numbers
  // in database order, and each control is filed under the written form of lit_i's second
  // argument, so a pb(X) item finds it by writing X the same way.
  explicit Analyser(Run& run) : run_(run) {
    for (const Term& l : run.facts().clauses("b_line_i", 6)) {
      if (!l.arg(1).is_int()) continue;
      lines_.push_back({l.arg(1).as_int(), l});
    }
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return a.number < b.number; });
    for (const Term& c : run.facts().clauses("lit_i", 4)) {
      controls_[engine::write(c.arg(2))].push_back(c.arg(3));
    }
  }

  const std::vector<Line>& lines() const { return lines_; }

  // A range parsed before is answered from parsed_block_i/5, so a repeated range asserts no
  // attri_parms_i/1 facts a second time.
  PrintedNames parse(int64_t start, int64_t end) {
    static const engine::Atom kInForEach("in_foreach_i");
    static const engine::PredKey kInForEachKey{kInForEach, 1};
    auto& facts = run_.facts();
    if (auto cached = facts.first(fact("parsed_block_i", {num(start), num(end), var(), var(), var()}))) {
      return {names_of(cached->arg(3)), names_of(cached->arg(4)), names_of(cached->arg(5))};
    }
    PrintedNames out;
    // Without this clearing, a name met in an earlier range would be left out of this range's
    // lists.
    seen_vars_.clear();
    seen_atts_.clear();
    seen_procs_.clear();
    // in_foreach_i/1 starts at 0 for every parse and holds exactly one fact while the lines are
    // walked.
    facts.abolish(kInForEachKey);
    int64_t depth = 0;
    facts.assertz(Term::compound(kInForEach, {num(0)}));
    auto first = std::lower_bound(lines_.begin(), lines_.end(), start,
                                  [](const Line& l, int64_t n) { return l.number < n; });
    for (auto it = first; it != lines_.end() && it->number <= end; ++it) {
      const Term& l = it->fact;
      // The tokens are read with their positions: a token's name and type
      // stand before them, and no walk below reads them.
      const Term& tokens = l.arg(6);
      // A print line counts only through its pb(Block) items: every control of that block is
      // collected at the current depth, and the line's other items are not read.
      if (l.arg(4) == "line") {
        for (const Term& item : tokens.list_items()) {
          if (item.is_compound() && item.functor().name() == "pb" && item.arity() == 1) {
            for (const Term& control : controls_[engine::write(item.arg(1))]) {
              collect(control, depth, out);
            }
          }
        }
        continue;
      }
      const auto items = tokens.list_items();
      // Depth rises at a For Each or insert start and falls at their end, never below zero, so a
      // stray end at the top is ignored. Example: for, for, endfor give depths 1, 2, 1.
      const int64_t code = first_token_type(tokens);
      const int64_t was = depth;
      if (code == kForEach || code == kInsertStart) {
        ++depth;
      } else if ((code == kEndFor || code == kInsertEnd) && depth > 0) {
        --depth;
      }
      // The fact is replaced only when the depth changed.
      if (depth != was) {
        facts.abolish(kInForEachKey);
        facts.assertz(Term::compound(kInForEach, {num(depth)}));
      }
      // items[0] is the command token and items[1] the called name; a call with no name is not
      // recorded.
      if ((code == kDo || code == kCall || code == kCallPgm) && items.size() > 1) {
        add_once(out.procs, seen_procs_, block_name(items[1]));
      }
      // Starts at 1 so the command token itself is not collected.
      for (size_t i = 1; i < items.size(); ++i) collect(items[i], depth, out);
    }
    // Removed again so no in_foreach_i/1 fact outlives the parse.
    facts.abolish(kInForEachKey);
    facts.assertz(fact("parsed_block_i", {num(start), num(end), atoms(out.vars), atoms(out.atts),
                                          atoms(out.procs)}));
    return out;
  }

 private:
  // Every variable and attribute token within T (expressions and nested
  // token lists included).
  void collect(const Term& t, int64_t depth, PrintedNames& out) {
    // A list, whether empty or not, is walked item by item.
    if (t.is_cons() || t.is_nil()) {
      for (const Term& e : t.list_items()) collect(e, depth, out);
      return;
    }
    if (!t.is_compound()) return;
    // In a t/2 token, a variable is always kept, and an attribute only at depth 0; a deeper
    // attribute is asserted as attri_parms_i([Name]) each time it is met, with no duplicate check.
    // Any other type is walked through its first argument, for example a nested expression list.
    if (t.functor().name() == "t" && t.arity() >= 2 && t.arg(2).is_int()) {
      const int64_t type = t.arg(2).as_int();
      if (type == kTokVariable) {
        add_once(out.vars, seen_vars_, text_of(t.arg(1)));
      } else if (type == kTokAttribute) {
        if (depth == 0) {
          add_once(out.atts, seen_atts_, text_of(t.arg(1)));
        } else {
          run_.facts().assertz(fact("attri_parms_i", {Term::list({t.arg(1)})}));
        }
      } else {
        collect(t.arg(1), depth, out);
      }
      return;
    }
    // Any other compound, such as a control, is walked through every argument.
    for (size_t i = 1; i <= t.arity(); ++i) collect(t.arg(i), depth, out);
  }

  Run& run_;
  std::vector<Line> lines_;
  std::unordered_map<std::string, std::vector<Term>> controls_;
  std::unordered_set<std::string> seen_vars_, seen_atts_, seen_procs_;
};

// Takes the lines after Start, up to the line before the first command whose first token is
// kBlockEnd, or up to the last line when there is none. If that command comes straight after
// Start, last falls below first and nothing is returned.
std::optional<std::pair<int64_t, int64_t>> block_after(const std::vector<Line>& lines,
                                                       int64_t start) {
  auto it = std::upper_bound(lines.begin(), lines.end(), start,
                             [](int64_t n, const Line& l) { return n < l.number; });
  if (it == lines.end()) return std::nullopt;
  const int64_t first = it->number;
  int64_t last = lines.back().number;
  for (; it != lines.end(); ++it) {
    if (it->fact.arg(4) == "cmd" && first_token_type(it->fact.arg(6)) == kBlockEnd) {
      last = it->number - 1;
      break;
    }
  }
  if (last < first) return std::nullopt;
  return std::pair{first, last};
}

}  // namespace

// Strips one pair of matching quotes, then lower-cases. Example: the text 'Tail' with its quotes
// gives Tail, which gives tail.
std::string print_block_key(const Term& name) {
  std::string s = text_of(name);
  if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front()) {
    s = s.substr(1, s.size() - 2);
  }
  return platform::lower_1252(s);
}

// Each call builds a new Analyser and so rereads every line and control, but a range already
// parsed is still answered from parsed_block_i/5.
PrintedNames print_block_lines(Run& run, int64_t start, int64_t end) {
  Analyser a(run);
  return a.parse(start, end);
}

std::optional<std::pair<int64_t, int64_t>> parse_headerfooter1(Run& run, int64_t start) {
  Analyser a(run);
  return block_after(a.lines(), start);
}

void analyse_print_blocks(Run& run) {
  auto& facts = run.facts();
  // Clears the previous analysis. Dropping printed_walked_i/1 makes printed_vars_once walk every
  // block again.
  facts.abolish("parmevents_i", 2);
  facts.abolish("printed_walked_i", 1);
  facts.abolish("attri_parms_i", 1);
  Analyser a(run);
  const auto& lines = a.lines();

  // The blocks: name → (first line, last line).
  std::vector<std::pair<std::string, std::pair<int64_t, int64_t>>> blocks;
  // The group numbers (second argument) of every b_group_i/6 of kind foot.
  std::set<int64_t> foot_groups;
  for (const Term& g : facts.clauses("b_group_i", 6)) {
    if (g.arg(3) == "foot" && g.arg(2).is_int()) foot_groups.insert(g.arg(2).as_int());
  }
  int64_t foot_first = -1, foot_last = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Term& l = lines[i].fact;
    // The foot range runs from the first to the last line of any foot group, so lines of other
    // groups numbered between them fall inside it too.
    if (l.arg(3).is_int() && foot_groups.count(l.arg(3).as_int())) {
      if (foot_first < 0) foot_first = lines[i].number;
      foot_last = lines[i].number;
    }
    if (!(l.arg(4) == "cmd")) continue;
    // A token keeps its type whether or not it carries its position: only
    // the lines that open a block need their tokens without.
    const int64_t code = first_token_type(l.arg(6));
    // Only a subroutine start or an event start opens a block, and a start line without a name is
    // skipped.
    if (code != kSubBegin && code != kEventStart) continue;
    const auto items = l.arg(6).list_items();
    if (items.size() < 2) continue;
    // The block ends at the first matching end command after its start, with that end line
    // included; without one it runs to the last line.
    const int64_t end_code = code == kSubBegin ? kSubFinish : kEventEnd;
    int64_t last = lines.back().number;
    for (size_t j = i + 1; j < lines.size(); ++j) {
      if (lines[j].fact.arg(4) == "cmd" && first_token_type(lines[j].fact.arg(6)) == end_code) {
        last = lines[j].number;
        break;
      }
    }
    blocks.push_back({block_name(items[1]), {lines[i].number, last}});
  }
  // Put first so that foot's parmevents_i/2 is asserted before those of the other blocks.
  if (foot_first >= 0) blocks.insert(blocks.begin(), {"foot", {foot_first, foot_last}});

  // Names as numbers, each atom made once: the merge below touches every
  // name a block takes in.
  std::unordered_map<std::string, int> ids;
  std::vector<Term> atom_of;
  // Gives each distinct name a number the first time it is seen and builds its atom once.
  auto id = [&](const std::string& n) {
    auto [it, fresh] = ids.try_emplace(n, static_cast<int>(atom_of.size()));
    if (fresh) atom_of.push_back(atom(n));
    return it->second;
  };
  struct Own {
    std::vector<int> vars, atts, procs;
  };
  std::unordered_map<std::string, size_t> index;
  std::vector<Own> own;
  for (const auto& [name, range] : blocks) {
    if (index.count(name)) continue;  // a name defined twice: the first block
    const PrintedNames p = a.parse(range.first, range.second);
    Own o;
    for (const auto& v : p.vars) o.vars.push_back(id(v));
    for (const auto& v : p.atts) o.atts.push_back(id(v));
    for (const auto& v : p.procs) o.procs.push_back(id(v));
    index.emplace(name, own.size());
    own.push_back(std::move(o));
  }
  // Each block with its own names; what the blocks it calls print is
  // taken in when a subroutine starts (printed_vars_once): a chain of n
  // blocks each calling the next would hold n * n names here.
  auto list = [&](const std::vector<int>& v) {
    std::vector<Term> items;
    items.reserve(v.size());
    for (int i : v) items.push_back(atom_of[i]);
    return Term::list(items);
  };
  // written ensures each name is asserted only once, in the order of its first block.
  std::vector<char> written(own.size());
  for (const auto& [name, range] : blocks) {
    (void)range;
    const size_t b = index.at(name);
    if (written[b]) continue;  // the second block of a name
    written[b] = 1;
    facts.assertz(
        fact("parmevents_i",
             {atom(name), Term::list({list(own[b].vars), list(own[b].atts), list(own[b].procs)})}));
  }
}

// Walks depth-first with a stack. Called names are pushed in reverse, so the first called block is
// walked first, and a block is marked before its callees are pushed, so a cycle stops when it gets
// back to it. Example: with a calling b, b calling c and c calling a, a gives &A &B &C and a later
// call for b gives nothing.
std::vector<Term> printed_vars_once(Run& run, const Term& key) {
  auto& facts = run.facts();
  std::vector<Term> vars;
  std::unordered_set<std::string> seen;
  std::vector<Term> todo{key};
  bool top = true;
  while (!todo.empty()) {
    const Term block = todo.back();
    todo.pop_back();
    auto own = facts.first(fact("parmevents_i", {block, var()}));
    // A name with no parmevents_i/2 adds nothing; when it is the key itself, the stack is empty
    // and the result is empty.
    if (!own) {  // a program, or no such block
      top = false;
      continue;
    }
    // A block walked before: everything it calls was walked with it.
    if (facts.exists(fact("printed_walked_i", {block}))) {
      // The key itself was walked before, so the result is empty.
      if (top) return vars;
      continue;
    }
    top = false;
    facts.assertz(fact("printed_walked_i", {block}));
    const auto parts = own->arg(2).list_items();
    // A malformed entry adds nothing and its callees are not followed.
    if (parts.size() < 3) continue;
    // Only the variables are returned; attributes are not.
    for (const Term& v : parts[0].list_items()) {
      if (seen.insert(text_of(v)).second) vars.push_back(v);
    }
    const auto procs = parts[2].list_items();
    for (auto p = procs.rbegin(); p != procs.rend(); ++p) todo.push_back(*p);
  }
  return vars;
}

}  // namespace qn::logic
