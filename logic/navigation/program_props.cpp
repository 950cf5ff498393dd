/*
 * Answers questions the program writers ask of the run's fact base: which attributes a level
 * selects, which level loads a subfile, the token list of an attribute's default, and the name,
 * generator, properties, file name, URL and target system of a called program. The called-program
 * lookups share one path: call_target_name turns a token into a name, target_key upper-cases it,
 * and main_pgm_of or the pgm_prop_i scan match it against upper-cased stored names.
 * register_object is the only writer. It derives an object's program-file record from spec_i and
 * the rules, then passes it through two host calls, the start call before the write.
 */
#include "logic/navigation/program_props.h"

#include <algorithm>
#include <array>

#include "logic/core/object_kinds.h"
#include "logic/core/host_calls.h"
#include "logic/core/messages.h"
#include "logic/core/host_interface.h"
#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/navigation/later_rounds.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {
// The facts asked level after level and statement after statement: their
// keys are made once.
const engine::PredKey kLasFacts{engine::Atom("las_i"), 2};
const engine::PredKey kRepeatFacts{engine::Atom("repeat_i"), 2};
const engine::PredKey kStructFacts{engine::Atom("struct_i"), 4};
const engine::PredKey kTaFacts{engine::Atom("ta_i"), 2};

// A token term t(Value, Kind), in the form the token lists here are built from; Kind is one of the
// kTok constants.
Term tok(const Term& value, int64_t kind) { return fact("t", {value, num(kind)}); }

// Keeps first-seen order and drops later duplicates; the scan is linear, so building a list is
// quadratic in its length.
void add_unique(std::vector<Term>& list, const Term& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::string upper(std::string_view s) { return platform::upper_1252(s); }

// The called program's name of a target token, upper-cased.
std::optional<std::string> target_key(const Term& token) {
  // A token that names no program (neither a constant nor a link) gives no key, so every lookup
  // that starts here fails for it.
  auto name = call_target_name(token);
  if (!name) return std::nullopt;
  return upper(*name);
}

// Matches pgm_main_i's fourth argument, upper-cased, against an already upper-cased name, so
// stored names in any case match; the first match wins.
std::optional<Term> main_pgm_of(Run& run, const std::string& name) {
  for (const Term& m : run.facts().clauses("pgm_main_i", 4)) {
    if (upper(text_of(m.arg(3))) == name) return m;
  }
  return std::nullopt;
}

// The second letters of the program-file types (type index: the type, or
// the type less 82 from 100 on), as the program files' rebuild writes them.
char second_letter(int64_t type) {
  static constexpr std::string_view kSecond = "DFFJE________I_Z__KKK";
  // Types from 100 on are folded down: type 101 reads index 19 and type 102 reads index 20; types
  // below 100 read their own index.
  const int64_t index = type >= 100 ? type - 82 : type;
  // Any index outside the table, a negative type among them, gives '?' rather than reading past
  // the end.
  return index >= 0 && index < int64_t(kSecond.size()) ? kSecond[size_t(index)] : '?';
}

}  // namespace

std::vector<Term> lsel1(Run& run, const Term& level) {
  std::vector<Term> out;
  // Only the first list inside ta_i's second argument holds the attributes; a level without ta_i
  // gives an empty list.
  if (auto ta = run.facts().first_with(kTaFacts, level)) {
    const auto items = ta->arg(2).list_items();
    if (!items.empty()) {
      for (const Term& a : items[0].list_items()) add_unique(out, a);
    }
  }
  return out;
}

Term level_sel_atts(Run& run, const Term& level) {
  std::vector<Term> out = lsel1(run, level);
  // Each read action of the level (a_i with kind r) is joined by its identifier, the first
  // argument, to the output lists of its v_i(r, o, ...) facts.
  for (const Term& a : run.facts().findall(fact("a_i", {var(), level, atom("r"), var(), var(), var()}))) {
    for (const Term& v : run.facts().findall(fact("v_i", {atom("r"), atom("o"), a.arg(1), var()}))) {
      for (const Term& att : v.arg(4).list_items()) add_unique(out, att);
    }
  }
  return Term::list(out);
}

namespace {

// Whether every attribute of a list is shown by the subfile's element
// controls (in work and web panels a variable control counts too).
bool all_shown(Run& run, const std::vector<Term>& atts, const Term& subfile) {
  // An empty list counts as not shown, so a level that assigns nothing of its own never takes a
  // subfile by this rule.
  if (atts.empty()) return false;
  const bool panel = spec_kind_in(run, {"scr", "web"});
  // Only element controls count as columns, that is lit_i/4 whose third argument is s(Item,
  // Subfile); a bare s(Subfile) has arity 1 and matches nothing here.
  const auto columns = run.facts().findall(fact("lit_i", {var(), var(), fact("s", {var(), subfile}), var()}));
  return std::all_of(atts.begin(), atts.end(), [&](const Term& att) {
    for (const Term& l : columns) {
      const Term& item = l.arg(3).arg(1);
      // Items that are not tokens t(Value, Kind) are skipped rather than failing the whole check.
      if (!item.is_compound() || item.functor() != "t" || item.arity() < 2) continue;
      const Term& kind = item.arg(2);
      if (item.arg(1) == att && (kind == num(kTokAttribute) || (panel && kind == num(kTokVariable))))
        return true;
    }
    return false;
  });
}

// The attributes the level assigns (las_i/2), less its parent's, all shown.
bool assigned_atts_shown(Run& run, const Term& level, const Term& subfile) {
  auto& facts = run.facts();
  std::vector<Term> own;
  // A level without las_i keeps an empty list, and so the answer is false.
  if (auto las = facts.first_with(kLasFacts, level)) own = las->arg(2).list_items();
  // struct_i's second argument is the parent level, and attributes the parent already assigns are
  // removed, so a child is judged only by what it adds. Example: las_i(2,[A,B,C]) with parent
  // las_i(1,[A]) leaves [B,C].
  if (auto st = facts.first_with(kStructFacts, level)) {
    if (auto parent = facts.first_with(kLasFacts, st->arg(2))) {
      const auto theirs = parent->arg(2).list_items();
      std::erase_if(own, [&](const Term& a) {
        return std::find(theirs.begin(), theirs.end(), a) != theirs.end();
      });
    }
  }
  return all_shown(run, own, subfile);
}

// A level of a work panel that repeats (repeat_i/2) and whose repeating
// group the subfile shows whole: its rows are the subfile's lines.
bool repeating_group_shown(Run& run, const Term& level, const Term& subfile) {
  auto r = run.facts().first_with(kRepeatFacts, level);
  // No repeat_i for the level, or an empty group, gives false.
  return r && all_shown(run, r->arg(2).list_items(), subfile);
}

}  // namespace

bool sfl_level(Run& run, const Term& level, const Term& subfile) {
  auto& facts = run.facts();
  // The rules are tried in order and the first that holds decides; an explicit subfile break
  // always wins.
  if (facts.exists(fact("sf_break_i", {level, subfile}))) return true;
  if (assigned_atts_shown(run, level, subfile)) return true;
  // The fallback below applies only to scr objects whose subfile has its own s(Subfile) control.
  if (!spec_kind_in(run, {"scr"}) ||
      !facts.exists(fact("lit_i", {var(), var(), fact("s", {subfile}), var()}))) {
    return false;
  }
  // A work panel's subfile without a level of its own by the rules above
  // shows the level whose repeating group it shows, else the first level.
  // The first level is only the last resort: taken before a level that
  // reads the subfile's rows, it would leave the subfile's load empty.
  const auto levels = facts.clauses("level_i", 2);
  // If any level is taken by the first two rules, the fallback is off. This level already failed
  // them above, so another level owns the subfile.
  for (const Term& l : levels) {
    const Term& n = l.arg(1);
    if (facts.exists(fact("sf_break_i", {n, subfile})) || assigned_atts_shown(run, n, subfile)) return false;
  }
  for (const Term& l : levels) {
    // The first level in level_i order whose repeating group is all shown decides alone; every
    // other level answers false.
    if (repeating_group_shown(run, l.arg(1), subfile)) return level == l.arg(1);
  }
  std::optional<int64_t> first;
  // The smallest integer level number counts as the first level, whatever the clause order.
  // Non-integer level terms are ignored, and with none the answer is false.
  for (const Term& l : levels) {
    if (l.arg(1).is_int() && (!first || l.arg(1).as_int() < *first)) first = l.arg(1).as_int();
  }
  return first && level == num(*first);
}

Term att_default_expr(Run& run, const Term& att) {
  // Only defaults e(Att, _, Kind, Value) for this attribute are read, in clause order; the first
  // one of kind 2 or 3 settles the result.
  for (const Term& d : run.facts().findall(fact("default_i", {fact("e", {att, var(), var(), var()})}))) {
    const Term& kind = d.arg(1).arg(3);
    const Term& value = d.arg(1).arg(4);
    if (kind == num(3)) return value;  // an expression stays (previous( of itself among them)
    // Kinds other than 2 and 3 are skipped, and the next default is tried.
    if (kind != num(2)) continue;
    // Kind 2 values are compared as their text with its quotes, so today matches only when written
    // with quotes around it.
    const std::string v = text_of(value);
    if (v == "'today'" || v == "'Today'" || v == "'Date()'" || v == "'date()'")
      return Term::list({tok(atom("today("), kTokFunction), tok(atom(")"), kTokClose)});
    // 'previous' leaves the loop, so the attribute falls to the nullvalue call below as if it had
    // no default.
    if (v == "'previous'") break;  // no default
    // A function without arguments, time() among them: its call.
    if (v.size() > 2 && v.ends_with("()") && v.front() != '\'')
      return Term::list({tok(atom(v.substr(0, v.size() - 1)), kTokFunction), tok(atom(")"), kTokClose)});
    // Any other kind 2 value becomes one constant token, with its quotes kept.
    return Term::list({tok(value, kTokConstant)});
  }
  // Without a usable default, the expression is nullvalue(Att), the attribute's empty value.
  return Term::list({tok(atom("nullvalue("), kTokFunction), tok(att, kTokAttribute),
                     tok(atom(")"), kTokClose)});
}

std::optional<std::string> call_target_name(const Term& token) {
  if (!token.is_compound() || token.functor() != "t" || token.arity() < 2) return std::nullopt;
  const Term& v = token.arg(1);
  // A constant loses one matching pair of outer quotes, single or double, so 'Pasp' gives Pasp;
  // unquoted or unbalanced text is returned as it stands.
  if (token.arg(2) == num(kTokConstant)) {
    std::string s = text_of(v);
    if (s.size() >= 2 && (s.front() == '\'' || s.front() == '"') && s.back() == s.front())
      s = s.substr(1, s.size() - 2);
    return s;
  }
  // A link token o(Kind, Name) gives the kind's letter followed by the name; the tests expect Pexe
  // for o(proc, exe).
  if (token.arg(2) == num(kTokLink) && v.is_compound() && v.functor() == "o" && v.arity() == 2)
    return kind_letter(text_of(v.arg(1))) + text_of(v.arg(2));
  return std::nullopt;
}

Term drop_comma_token(const Term& tokens) {
  // Only a leading comma token is dropped; any other list, or a non-list, comes back unchanged.
  if (tokens.is_cons()) {
    const Term& h = tokens.head();
    if (h.is_compound() && h.arity() >= 2 && h.arg(2) == num(kTokComma)) return tokens.tail();
  }
  return tokens;
}

int64_t target_generator(Run& run, const Term& token) {
  if (auto key = target_key(token)) {
    if (auto m = main_pgm_of(run, *key)) {
      const auto info = m->arg(4).list_items();
      // The generator is the first element of pgm_main_i's fourth argument; a missing program or a
      // non-integer first element falls back to 11.
      if (!info.empty() && info[0].is_int()) return info[0].as_int();
    }
  }
  return 11;
}

std::optional<Term> target_pgm_prop(Run& run, const Term& token, const Term& property) {
  auto key = target_key(token);
  if (!key) return std::nullopt;
  // The called program's name is pgm_prop_i's third argument, compared upper-cased; the first
  // match for the property gives its fifth argument.
  for (const Term& p : run.facts().findall(fact("pgm_prop_i", {var(), var(), var(), property, var()}))) {
    if (upper(text_of(p.arg(3))) == *key) return p.arg(5);
  }
  return std::nullopt;
}

std::optional<std::string> target_file_name(Run& run, const Term& token) {
  auto name = call_target_name(token);
  if (!name) return std::nullopt;
  // Generator 11, which is also the fallback, takes the Java package prefix; generator 8 gets .exe
  // only when target_os answers nt.
  switch (target_generator(run, token)) {
    case 11:
      return java_package_prefix(run) + *name;
    case 8:
      return target_os(run) == "nt" ? *name + ".exe" : *name;
    case 3:
    case 7:
      return *name + ".ASP";
    default:
      return *name;
  }
}

std::optional<std::string> web_target_link(const Term& token) {
  auto name = call_target_name(token);
  // Only names beginning with H or h are web links. The name is cut at the first quote left in it
  // and lower-cased, so Hpage gives hpage.
  if (!name || name->empty() || (name->front() != 'H' && name->front() != 'h')) return std::nullopt;
  return platform::lower_1252(name->substr(0, name->find_first_of("'\"")));
}

std::optional<std::string> call_target_url(Run& run, const Term& token) {
  auto name = call_target_name(token);
  Term prefix = var();
  // Without a name, or without a prefix from http_prefix, there is no URL; a name that is no web
  // link is appended as it stands.
  if (!name || !http_prefix(run, prefix)) return std::nullopt;
  return text_of(prefix) + web_target_link(token).value_or(*name);
}

std::string target_os(Run& run) {
  // TARGET_OS decides only when it is AIX or NT, in any case; any other value falls through to
  // DTASRC.
  const std::string os = pgm_prop_upper(run, "TARGET_OS").value_or("");
  if (os == "AIX") return "aix";
  if (os == "NT") return "nt";
  const std::string src = dtasrc(run).value_or("");
  if (src == "12") return "nt";
  if (src == "5") return "aix";
  if (src == "8") return "os2";
  // With neither source this text is returned as the system name, and pgm_header_comment prints it
  // as it is.
  return "Neither specified nor inferred.";
}

Term hidden_vars(Run& run) {
  std::vector<Term> out;
  // Collects the first argument of every hidden(Vars, _) rule, in rule order, keeping first
  // occurrences.
  for (const Term& r : run.facts().findall(fact("rule_i", {var(), fact("hidden", {var(), var()})}))) {
    for (const Term& v : r.arg(2).arg(1).list_items()) add_unique(out, v);
  }
  return Term::list(out);
}

// The highest object number a program file's record holds (four digits).
constexpr int64_t kPrgHighestNumber = 9999;

bool register_object(Run& run, int64_t model, std::string_view object) {
  auto& facts = run.facts();
  auto spec = spec_list(run);
  // Without a spec list, or with one that is too short or lacks an integer number, nothing is
  // written and the object still succeeds.
  if (!spec) return true;
  const auto items = spec->list_items();
  if (items.size() < 4 || !items[1].is_int()) return true;
  const std::string kind = text_of(items[0]);
  const int64_t number = items[1].as_int();
  std::string name = upper(object);
  // Objects whose upper-cased name starts with C get no record.
  if (name.starts_with('C')) return true;
  // A stub of a main program another generator makes.
  if (facts.exists(fact("rule_i", {var(), fact("stub", {var()})}))) {
    if (auto m = main_pgm_of(run, upper(text_of(items[3])))) {
      const auto info = m->arg(4).list_items();
      static constexpr int64_t kOthers[] = {3, 7, 1, 2, 4, 9, 10};
      if (!info.empty() && info[0].is_int() &&
          std::find(std::begin(kOthers), std::end(kOthers), info[0].as_int()) != std::end(kOthers))
        return true;
    }
  }
  auto type = obj_classid(kind);
  // A kind without a class id is not recorded.
  if (!type) return true;
  // Number 0 with a name starting QNU, QNR or QNL overrides the class id: QNU gives 101, and QNR
  // and QNL give 102.
  if (number == 0) {
    const std::string head = upper(text_of(items[3])).substr(0, 3);
    if (head == "QNU") type = 101;
    if (head == "QNR" || head == "QNL") type = 102;
  }
  const bool main_pgm = facts.exists(
      fact("rule_i", {num(0), fact("prop", {atom("PGMTYPE"), atom("main")})}));
  // A main program's record name starts with its kind's letter instead of the object's own first
  // letter, so norders of kind trn becomes TORDERS.
  if (main_pgm && !name.empty()) name = upper(kind_letter(kind)) + name.substr(1);
  // The list's first element records whether get_parm_rule finds a parameter rule.
  const int64_t parms = get_parm_rule(run) ? 1 : 0;
  // Both name texts are cut to ten characters. The first has its underscores turned into zeros
  // (PCL_UP becomes PCL0UP); the second has its first letter replaced by second_letter of the
  // type.
  std::string text1 = name.substr(0, 10);
  std::replace(text1.begin(), text1.end(), '_', '0');
  std::string text2 = name.substr(0, 10);
  if (!text2.empty()) text2[0] = second_letter(*type);
  std::array<Term, 3> start{num(model), num(*type), num(11)};
  // The start call comes first; if it fails, no record is written and the object fails without a
  // message.
  if (!call_host(run, "i_stqnprgs", start)) return false;
  std::array<Term, 6> rec{num(model),
                          num(*type),
                          num(number),
                          str(name.substr(0, 10)),  // the record holds ten characters
                          str(text_of(items[2]).substr(0, 30)),
                          Term::list({num(parms), num(1), str(text1), str(text2)})};
  if (call_host(run, "i_wqnprgs", rec)) return true;
  // Say why, or the object's failure names no cause.
  const std::string shown = message_text_first(kind).value_or(kind) + " " + text_of(items[3]);
  // A number above kPrgHighestNumber gets the message about the numbering range; any other write
  // failure points to the model folder.
  show_error_box(run, number > kPrgHighestNumber
                          ? shown + ": the program file cannot record object number " +
                                std::to_string(number) + ": it numbers objects 1 to " +
                                std::to_string(kPrgHighestNumber) + ".\nGive the object a " +
                                "lower number, and generate again."
                          : shown + ": its record could not be written to the program file " +
                                "of its kind.\nCheck that the model folder can be written, and "
                                "generate again.");
  return false;
}

}  // namespace qn::logic
