#include "logic/core/java_naming.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "logic/core/attributes.h"
#include "logic/core/host_interface.h"
#include "logic/core/kept_while.h"
#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

struct Prefixes {
  const char* kind;
  const char* cls;
  const char* obj;  // nullptr: the kind names no object
};
constexpr Prefixes kPrefixes[] = {
    {"tab", "dbc", "dbo"},
    {"sup", "supc", "supo"},
    {"updsup", "US", "US"},
    {"tabsup", "DatabaseClass", nullptr},
    {"supsup", "QNDBSupplier", nullptr},
};

const Prefixes* prefixes_of(std::string_view kind) {
  for (const Prefixes& p : kPrefixes) {
    if (kind == p.kind) return &p;
  }
  return nullptr;
}

int64_t current_model(const Run& run) {
  auto m = get_model_num(run);
  return m && m->is_int() ? m->as_int() : 0;
}

std::string base36(int64_t n) {
  static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (n < 0) return "-" + base36(-n);
  std::string out;
  do {
    out.insert(out.begin(), digits[n % 36]);
    n /= 36;
  } while (n > 0);
  return out;
}

// The key of a subroutine: its name lower-cased, a leading quote dropped.
std::string routine_key(const Term& routine) {
  std::string key = platform::lower_1252(text_of(routine));
  if (!key.empty() && key.front() == '\'') key.erase(0, 1);
  return key;
}

}  // namespace

std::optional<std::string> class_prefix(std::string_view kind) {
  if (const Prefixes* p = prefixes_of(kind)) return std::string(p->cls);
  return std::nullopt;
}

std::optional<std::string> obj_prefix(std::string_view kind) {
  if (const Prefixes* p = prefixes_of(kind); p && p->obj) return std::string(p->obj);
  return std::nullopt;
}

std::optional<std::string> class_name(std::string_view kind, std::string_view name) {
  auto p = class_prefix(kind);
  if (!p) return std::nullopt;
  return java_identifier(*p + std::string(name));
}

std::optional<std::string> obj_name(std::string_view kind, std::string_view name) {
  auto p = obj_prefix(kind);
  if (!p) return std::nullopt;
  return java_identifier(*p + std::string(name));
}

namespace {

// The fv entries p(_, _, fv, X, Body): bare, or as the body of an object rule.
std::vector<Term> fv_entries(const Run& run, const Term& x, const Term& body) {
  const auto& facts = run.facts();
  const Term p = fact("p", {var(), var(), atom("fv"), x, body});
  std::vector<Term> out = facts.findall(p);
  for (const Term& r : facts.findall(fact("rule_i", {var(), p}))) out.push_back(r.arg(2));
  return out;
}

// An fv entry could stand in a p/5 clause: its third argument fv or open.
bool may_be_fv(const Term& p) {
  static const engine::Atom kFv("fv");
  if (!p.is_compound() || p.arity() != 5) return p.is_var();
  const Term& kind = p.arg(3);
  return kind.is_var() || kind == kFv;
}

// Whether the object has an fv entry at all, bare or in a rule: most
// objects have none, and the look-ups for one are then not made. Read once
// per change of p/5 and rule_i/2.
bool has_fv_entries(const Run& run) {
  static const engine::PredKey kP{engine::Atom("p"), 5};
  static const engine::PredKey kRules{engine::Atom("rule_i"), 2};
  static const engine::Atom kTag("has_fv_entries");
  const auto& facts = run.facts();
  const auto any = [](bool in_rule) {
    return [in_rule](const std::vector<Term>& clauses) {
      for (const Term& c : clauses) {
        if (may_be_fv(in_rule ? c.arg(2) : c)) return true;
      }
      return false;
    };
  };
  return *facts.derived<bool>(kP, kTag, any(false)) ||
         *facts.derived<bool>(kRules, kTag, any(true));
}

}  // namespace

bool fv_intname_rule(const Run& run, const Term& name) {
  if (!has_fv_entries(run)) return false;
  for (const Term& rule : fv_entries(run, var(), Term::cons(atom("intname"), Term::cons(name, var())))) {
    const Term x = rule.arg(4);
    if (fv_entries(run, x, Term::cons(atom("table"), var())).empty()) return true;
  }
  return false;
}

bool fv_rule_without_table(const Run& run) {
  return has_fv_entries(run) && !fv_entries(run, var(), var()).empty() &&
         fv_entries(run, var(), Term::cons(atom("table"), var())).empty();
}

std::optional<std::string> table_fact_name(const Run& run, const Term& table) {
  static const engine::PredKey kTableKey{engine::Atom("table_i"), 2};
  auto t = run.facts().first_with(kTableKey, table);
  if (!t || !(t->arg(2).is_atom() || t->arg(2).is_string())) return std::nullopt;
  return text_of(t->arg(2));
}

std::optional<std::string> tbl_short_name(Run& run, const Term& table, int64_t model) {
  if (table.is_int() && table.as_int() == 0) return std::string();
  if (auto name = table_fact_name(run, table)) return name->substr(0, 8);
  std::array<Term, 3> a{num(model), table, var()};
  if (call_host(run, "i_tblname", a)) return text_of(a[2]);
  return std::nullopt;
}

namespace {

std::optional<std::string> read_table_class_name(Run& run, const Term& table, int64_t model) {
  const auto& facts = run.facts();
  if (facts.count("i_is_temp_table", 0) > 0) {
    if (auto t = facts.first(fact("ttable_i", {table, Term::cons(var(), var())}))) {
      return text_of(t->arg(2).head());
    }
  }
  if (fv_intname_rule(run, table)) return text_of(table);
  std::array<Term, 3> a{num(model == 0 ? current_model(run) : model), table, var()};
  if (call_host(run, "i_tblname", a)) return text_of(a[2]);
  return tbl_short_name(run, table, model);
}

// The class and object names of the tables, asked by every statement and
// cursor that names a table: each answer walks the object's fv entries and
// rules and asks the knowledge base. They stand while the facts they read
// do: the temporary-table flag and classes, the fv entries and rules, the
// model and the table names; the knowledge base is fixed for the run. The
// object (spec_i/1) holds the memo itself.
const engine::PredKey kTableNamePreds[] = {{engine::Atom("i_is_temp_table"), 0},
                                           {engine::Atom("ttable_i"), 2},
                                           {engine::Atom("p"), 5},
                                           {engine::Atom("rule_i"), 2},
                                           {engine::Atom("model_num_i"), 1},
                                           {engine::Atom("table_i"), 2}};

struct TableNames {
  int64_t model = 0;
  std::optional<std::string> cls;                  // table_class_name/3
  std::optional<std::optional<std::string>> obj;   // table_obj/3, once asked
};

struct TableNameMemo {
  mutable KeptWhile<kTableNamePreds> kept;
  // By table, an entry per model asked (most tables are asked in one).
  mutable std::unordered_map<Term, std::vector<TableNames>> tables;
};

// The names of the table in Model, worked out when not kept. The entry
// stays valid while the memo is held and no other table is added.
TableNames& table_names(Run& run, const TableNameMemo& memo, const Term& table, int64_t model) {
  if (memo.kept.fresh(run)) {
    if (auto it = memo.tables.find(table); it != memo.tables.end()) {
      for (TableNames& n : it->second) {
        if (n.model == model) return n;
      }
    }
  }
  TableNames fresh{model, read_table_class_name(run, table, model), std::nullopt};
  if (memo.kept.take(run)) memo.tables.clear();
  return memo.tables[table].emplace_back(std::move(fresh));
}

std::shared_ptr<const TableNameMemo> table_name_memo(const Run& run) {
  static const engine::PredKey kSpec{engine::Atom("spec_i"), 1};
  static const engine::Atom kTag("table_class_names");
  return run.facts().derived<TableNameMemo>(
      kSpec, kTag, [](const std::vector<Term>&) { return TableNameMemo{}; });
}

}  // namespace

std::optional<std::string> table_class_name(Run& run, const Term& table, int64_t model) {
  const auto memo = table_name_memo(run);
  return table_names(run, *memo, table, model).cls;
}

std::string table_src_class_name(const Term& table) { return padl(text_of(table), 3, '0'); }

std::optional<std::string> table_kind_class_name(Run& run, int64_t model, const Term& table,
                                                 std::string_view kind) {
  auto name = table_class_name(run, table, model);
  if (!name) return std::nullopt;
  return class_name(kind, *name);
}

std::optional<std::string> table_obj(Run& run, int64_t model, const Term& table) {
  const auto memo = table_name_memo(run);
  TableNames& names = table_names(run, *memo, table, model);
  if (!names.obj) {
    names.obj.emplace();
    if (names.cls) *names.obj = java_identifier(*obj_prefix("tab") + platform::lower_1252(*names.cls));
  }
  return *names.obj;
}

std::optional<std::string> base_table_obj(Run& run, int64_t model, const Term& table) {
  auto obj = table_obj(run, model, table);
  if (!obj) return std::nullopt;
  static const engine::PredKey kInSub{engine::Atom("in_sub_i"), 1};
  // The object's name is an identifier already; only a subroutine's key
  // added to it may need escaping.
  // Mostly outside a subroutine: no look-up of the missing fact.
  if (run.facts().count(kInSub) == 0) return obj;
  if (auto sub = run.facts().first_of(kInSub)) return java_identifier(*obj + text_of(sub->arg(1)));
  return obj;
}

std::string call_class_name(std::string_view name) {
  return java_identifier("call" + std::string(name));
}
std::string fwd_cursor_class_name(std::string_view name) {
  return java_identifier("f" + std::string(name));
}
std::string upd_cursor_class_name(std::string_view name) {
  return java_identifier("d" + std::string(name));
}

namespace {

std::optional<std::string> accessor_name(Run& run, int64_t model, const Term& att,
                                         const char* verb) {
  auto kind = spec_kind(run);
  std::optional<std::string> name;
  if (kind && *kind == "ce") {
    std::array<Term, 4> a{num(model), att, var(), var()};
    if (call_host(run, "i_attri_name", a)) name = text_of(a[2]);
  } else if (auto n = get_attri_name(run, num(model), att)) {
    name = text_of(*n);
  }
  if (!name) return std::nullopt;
  return java_identifier(verb + capitalize(*name));
}

}  // namespace

std::optional<std::string> attribute_getter_name(Run& run, int64_t model, const Term& att) {
  return accessor_name(run, model, att, "get");
}

std::optional<std::string> attribute_setter_name(Run& run, int64_t model, const Term& att) {
  return accessor_name(run, model, att, "set");
}

std::string pgm_unique_name(Run& run, std::string_view prefix, std::string_view suffix) {
  std::string name;
  static const engine::PredKey kPgmId{engine::Atom("pgm_id"), 1};
  const std::optional<Term> id = run.facts().first_of(kPgmId);
  static const Term kNone;
  const Term::ListView items = (id ? id->arg(1) : kNone).items();
  if (items.size() >= 2 && items[0].is_int()) {
    const Term& kind = items[1];
    std::string letter;
    if (kind == "scr") letter = "V";
    if (kind == "proc" && run.facts().count("gen_reo_i", 0) > 0) letter = "R";
    if (kind == "mnu") letter = "M";
    name = std::string(prefix) + letter + padl(base36(items[0].as_int()), 2, '0') +
           std::string(suffix);
  } else if (items.size() >= 3 && items[1] == "scr") {
    // A work panel known by its name only: characters 3 to 7 of the name.
    const std::string object = text_of(items[2]);
    return java_identifier(std::string(prefix) + (object.size() > 2 ? object.substr(2, 5) : ""));
  } else {
    name = std::string(prefix) + std::string(suffix);
  }
  return java_identifier(name.substr(0, 20));
}

std::string proc_id_name(Run& run, const Term& routine) {
  const bool event = routine.is_cons() || routine.is_nil();
  std::string key;
  if (event) {
    // A nested token (a menu bar's item, t([t('Menubar', _), Item], 29))
    // counts as its tokens, so the header and a call name it alike.
    std::vector<Term> pieces;
    for (const Term& t : routine.items()) {
      const Term& piece = t.is_compound() && t.functor() == "t" ? t.arg(1) : t;
      if (piece.is_cons()) {
        for (const Term& inner : piece.items())
          pieces.push_back(inner.is_compound() && inner.functor() == "t" ? inner.arg(1) : inner);
      } else {
        pieces.push_back(piece);
      }
    }
    for (const Term& piece : pieces)
      key += (key.empty() ? "" : " ") + platform::lower_1252(text_of(piece));
  } else {
    key = routine_key(routine);
  }
  return routine_id_name(run, event ? "proc_id" : "subproc_id", key, event ? "E" : "S", "");
}

namespace {

// The last routine number of the program, with the stamps of subproc_id/3
// and proc_id/3 it was read at. Each new routine takes the next number, so
// a program of n routines would read all of them n times; the number is
// read again only after some other rule changed those facts.
struct LastRoutineNumber {
  mutable uint64_t sub_stamp = 0;
  mutable uint64_t proc_stamp = 0;
  mutable int64_t last = 10;
  mutable bool known = false;
};

}  // namespace

std::string routine_id_name(Run& run, std::string_view pred, const std::string& key,
                            std::string_view letter, std::string_view suffix) {
  auto& facts = run.facts();
  const Term name_of = str(key);
  if (auto known = facts.first_with({engine::Atom(pred), 3}, name_of)) return text_of(known->arg(3));
  // Kept by the fact base under a name no clause has, so it lives as long
  // as the fact base and is checked against the stamps below.
  const auto holder = facts.derived<LastRoutineNumber>(
      "$last_routine_number", 0, "last",
      [](const std::vector<Term>&) { return LastRoutineNumber{}; });
  static const engine::PredKey kSub{engine::Atom("subproc_id"), 3};
  static const engine::PredKey kProc{engine::Atom("proc_id"), 3};
  if (!holder->known || holder->sub_stamp != facts.stamp(kSub) ||
      holder->proc_stamp != facts.stamp(kProc)) {
    int64_t last = 10;
    for (const engine::PredKey& p : {kSub, kProc}) {
      for (const Term& f : facts.clauses(p)) {
        if (f.arg(2).is_int() && f.arg(2).as_int() > last) last = f.arg(2).as_int();
      }
    }
    holder->last = last;
  }
  const int64_t number = holder->last + 1;
  const std::string name =
      pgm_unique_name(run, std::string(letter) + std::to_string(number), suffix);
  facts.asserta(fact(pred, {name_of, num(number), str(name)}));
  holder->last = number;
  holder->sub_stamp = facts.stamp(kSub);
  holder->proc_stamp = facts.stamp(kProc);
  holder->known = true;
  return name;
}

std::string numbered_obj_name(const Run& run, int64_t number, std::string_view suffix) {
  std::string obj;
  static const engine::PredKey kCurrentPgm{engine::Atom("current_pgm_i"), 1};
  if (auto p = run.facts().first_of(kCurrentPgm)) obj = text_of(p->arg(1));
  return java_identifier(obj + std::string(suffix) + padl(std::to_string(number), 2, '0'));
}

std::string capitalize(std::string_view text) {
  std::string out = platform::lower_1252(text);
  if (!out.empty())
    out[0] = static_cast<char>(platform::to_upper_1252(static_cast<unsigned char>(out[0])));
  return out;
}

std::string padl(std::string_view text, size_t length, char fill) {
  // A longer text is kept whole (its trace goes to the silent trace).
  if (text.size() >= length) return std::string(text);
  return std::string(length - text.size(), fill) + std::string(text);
}

namespace {

// The bytes of the code page that are letters, and so may stand in a Java
// identifier: the accented Latin letters, ƒ, Š, Œ, Ž, š, œ, ž, Ÿ, ª, µ, º.
bool letter_1252(unsigned char c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  switch (c) {
    case 0x83: case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

bool java_keyword(std::string_view name) {
  // Every keyword is "_" or 2 to 12 lower-case letters: most names are
  // told apart by their first letter or their length alone.
  if (name.empty() || name.size() > 12) return false;
  if (name.front() != '_' && (name.front() < 'a' || name.front() > 'z')) return false;
  static constexpr std::string_view kKeywords[] = {
      "_",          "abstract",  "assert",     "boolean",   "break",     "byte",
      "case",       "catch",     "char",       "class",     "const",     "continue",
      "default",    "do",        "double",     "else",      "enum",      "extends",
      "false",      "final",     "finally",    "float",     "for",       "goto",
      "if",         "implements", "import",    "instanceof", "int",      "interface",
      "long",       "native",    "new",        "null",      "package",   "private",
      "protected",  "public",    "return",     "short",     "static",    "strictfp",
      "super",      "switch",    "synchronized", "this",    "throw",     "throws",
      "transient",  "true",      "try",        "void",      "volatile",  "while"};
  // The keywords by their first letter ('_' last): a name is compared with
  // a handful of them at most.
  static const auto by_first = [] {
    std::array<std::vector<std::string_view>, 27> b;
    for (std::string_view k : kKeywords) b[k.front() == '_' ? 26 : k.front() - 'a'].push_back(k);
    return b;
  }();
  for (std::string_view k : by_first[name.front() == '_' ? 26 : name.front() - 'a']) {
    if (name == k) return true;
  }
  return false;
}

}  // namespace

std::string java_identifier(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  // Which bytes a name keeps as they are, asked for every variable written.
  static const auto kept = [] {
    std::array<bool, 256> k{};
    for (int c = 0; c < 256; ++c) {
      const auto u = static_cast<unsigned char>(c);
      k[u] = letter_1252(u) || std::isdigit(u) || c == '_' || c == '$';
    }
    return k;
  }();
  std::string out;
  const bool digit_first = !name.empty() && std::isdigit(static_cast<unsigned char>(name.front()));
  size_t plain = 0;
  while (plain < name.size() && kept[static_cast<unsigned char>(name[plain])]) ++plain;
  if (plain == name.size() && !digit_first) {
    out.assign(name);
  } else {
    out.reserve(name.size() + 3);
    if (digit_first) out += '_';
    for (char ch : name) {
      const unsigned char c = static_cast<unsigned char>(ch);
      if (kept[c]) {
        out += ch;
      } else {
        out += '$';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
      }
    }
  }
  if (java_keyword(out)) out += '$';
  return out;
}

std::string java_comment_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '/' && !out.empty() && out.back() == '*') {
      out += " /";
    } else if (c < 0x20 && ch != '\t') {
      out += ' ';
    } else if (c == 0x7F) {
      out += ' ';
    } else if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
      out += '?';
    } else {
      out += ch;
    }
  }
  return out;
}

namespace {

// The bytes a Java string literal holds as they are: not a control
// character, a backslash, a quote or a byte the code page leaves undefined.
constexpr std::array<bool, 256> kQuotedAsIs = [] {
  std::array<bool, 256> t{};
  for (int c = 0x20; c < 256; ++c) t[static_cast<size_t>(c)] = true;
  for (int c : {int{'\\'}, int{'"'}, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
    t[static_cast<size_t>(c)] = false;
  return t;
}();

}  // namespace

namespace {

// Eight bytes of a text that a literal holds as they are, told at once:
// none at or above 0x80 (among them the undefined ones), none a control
// character, a quote or a backslash. A word that fails is looked at byte
// by byte.
bool word_quoted_as_is(const char* p) {
  constexpr uint64_t kOnes = 0x0101010101010101ull;
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  // Some byte is below N (N <= 0x80), for bytes below 0x80.
  const auto below = [](uint64_t x, uint64_t n) { return (x - kOnes * n) & ~x & kHigh; };
  return ((w & kHigh) | below(w, 0x20) | below(w ^ (kOnes * '"'), 1) |
          below(w ^ (kOnes * '\\'), 1)) == 0;
}

}  // namespace

std::string java_quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  // Characters written as they are go in runs, not one by one; most texts
  // are plain ASCII, and their runs are found a word at a time.
  size_t plain = 0;
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    if (i + 8 <= n && word_quoted_as_is(text.data() + i)) {
      i += 8;
      continue;
    }
    const size_t end = std::min(i + 8, n);
    for (; i < end; ++i) {
      const char ch = text[i];
      const unsigned char c = static_cast<unsigned char>(ch);
      if (kQuotedAsIs[c]) continue;
      out.append(text.substr(plain, i - plain));
      plain = i + 1;
      switch (ch) {
        case '\\':
          out += "\\\\";
          break;
        case '"':
          out += "\\\"";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default: {
          char buf[8];
          if (c < 0x20) {
            std::snprintf(buf, sizeof buf, "\\%03o", c);
          } else {
            std::snprintf(buf, sizeof buf, "\\u%04X", c);
          }
          out += buf;
        }
      }
    }
  }
  out.append(text.substr(plain));
  out += '"';
  return out;
}

std::string java_string_literal(std::string_view text) {
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'') {
    text = text.substr(1, text.size() - 2);
  }
  return java_quoted(text);
}

std::string package_dir(Run& run) {
  auto package = pgm_prop_value(run, "PACKAGE");
  if (!package || package->empty()) return "";
  std::string dir = *package;
  for (char& c : dir) {
    if (c == '.') c = '\\';
  }
  return dir + "\\";
}

std::optional<int64_t> generated_model_num(const Run& run) {
  auto m = run.facts().first(fact("model_i", {var(), var()}));
  if (m && m->arg(1).is_int()) return m->arg(1).as_int();
  return std::nullopt;
}

std::string kind_letter(std::string_view kind) {
  static const std::pair<const char*, const char*> letters[] = {
      {"trn", "T"}, {"proc", "P"}, {"rpt", "R"}, {"mnu", "M"},
      {"scr", "W"}, {"web", "H"},  {"mbr", "B"}};
  for (const auto& [k, l] : letters) {
    if (kind == k) return l;
  }
  return "";
}

std::optional<std::string> main_letter(std::string_view kind) {
  static const std::pair<const char*, const char*> letters[] = {
      {"trn", "N"}, {"proc", "A"}, {"rpt", "O"}, {"mnu", "L"}, {"scr", "U"}};
  for (const auto& [k, l] : letters) {
    if (kind == k) return std::string(l);
  }
  return std::nullopt;
}

namespace {

// The letter kind_pgm_name puts before a name; none when the object has no
// spec_i/1.
std::optional<std::string> read_pgm_name_prefix(Run& run) {
  auto kind = spec_kind(run);
  if (!kind) return std::nullopt;
  const auto& facts = run.facts();
  const std::string k = kind->is_atom() ? kind->text() : "";
  auto stub = facts.first(
      Term::compound("rule_i", {Term::integer(0), Term::compound("stub", {Term::fresh_var()})}));
  const bool is_main = facts.exists(Term::compound(
      "rule_i",
      {Term::integer(0), Term::compound("prop", {Term::atom("PGMTYPE"), Term::atom("main")})}));
  if (stub && stub->arg(2).arg(1).is_atom()) return kind_letter(stub->arg(2).arg(1).text());
  if (is_main && main_letter(k)) return *main_letter(k);
  if (k == "proc" && facts.count("gen_reo_i", 0) > 0) return "";
  return kind_letter(k);
}

// The letter, asked for every program named: it stands while the object
// (spec_i/1, which holds the memo), its rules (rule_i/2: a stub, the
// program type) and the reorganisation flag (gen_reo_i/0) do.
const engine::PredKey kPgmPrefixPreds[] = {{engine::Atom("rule_i"), 2},
                                           {engine::Atom("gen_reo_i"), 0}};

struct PgmPrefixMemo {
  mutable KeptWhile<kPgmPrefixPreds> kept;
  mutable std::optional<std::string> prefix;
};

}  // namespace

std::string kind_pgm_name(Run& run, std::string_view name) {
  static const engine::PredKey kSpec{engine::Atom("spec_i"), 1};
  static const engine::Atom kTag("pgm_name_prefix");
  const auto memo = run.facts().derived<PgmPrefixMemo>(
      kSpec, kTag, [](const std::vector<Term>&) { return PgmPrefixMemo{}; });
  if (!memo->kept.fresh(run)) {
    memo->prefix = read_pgm_name_prefix(run);
    memo->kept.take(run);
  }
  if (!memo->prefix) return std::string(name);
  std::string text;
  text.reserve(memo->prefix->size() + name.size());
  text.append(*memo->prefix).append(name);
  return java_identifier(platform::lower_1252(text));
}

std::string java_source_extension() { return ".java"; }


}  // namespace qn::logic
