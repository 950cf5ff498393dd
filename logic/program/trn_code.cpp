#include "logic/program/trn_code.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "logic/javaui/control_props.h"
#include "logic/navigation/msg_actions.h"
#include "logic/program/expressions.h"
#include "logic/program/java_expr.h"
#include "logic/program/type_adapter.h"
#include "logic/toolbox/declarations.h"
#include "platform/cp1252.h"

namespace qn::logic::trn {

using engine::Term;

namespace {

// "Name Op Value". The routines test a few fixed comparisons ("AnyError = 0"
// before each step) thousands of times: each is made once per thread and
// shared after (a copy of a term is a retain).
Term comparison(std::string_view name, std::string_view op, std::string_view value) {
  thread_local std::unordered_map<std::string, Term> made;
  thread_local std::string key;
  key.assign(name);
  key += '\n';
  key += op;
  key += '\n';
  key += value;
  auto it = made.find(key);
  if (it == made.end()) {
    it = made.emplace(key, Term::list({tv(name), tk(op, kTokCompare), tc(value)})).first;
  }
  return it->second;
}

}  // namespace

Term is(std::string_view name, std::string_view value) { return comparison(name, "=", value); }
Term is_not(std::string_view name, std::string_view value) {
  return comparison(name, "<>", value);
}

Term joined(const std::vector<Term>& conds, std::string_view op) {
  std::vector<Term> out;
  for (const Term& c : conds) {
    if (!out.empty()) out.push_back(tk(op, kTokLogical));
    for (const Term& t : c.list_items()) out.push_back(t);
  }
  return Term::list(out);
}

bool routine_begin(Run& run, const std::string& name) {
  return begin_local_routine(run, atom(name), Term::nil(), {});
}
bool routine_end(Run& run) { return end_routine(run, "0"); }

// A routine of the program itself takes no arguments: its call is written
// at once, as gen_call_stmt/6 writes it, without asking whether the name is
// a system program's.
bool call(Run& run, const std::string& name) {
  return Out(run).pieces({platform::lower_1252(name) + "( )", ";"}).ok();
}

namespace {

// A condition's Java, with the references and types of its variables
// that the Java was made of (nullopt for a variable without one).
struct Cond {
  std::vector<std::optional<std::pair<std::string, OptType>>> vars;
  std::vector<Piece> java;
  // The whole "if (...)", "while (...)" and "else if (...)" lines, made at
  // their first use.
  std::vector<Piece> lines[3];
};

// The conditions' Java is kept for the run: every transaction tests the
// same few, and each use checks its variables' references and types
// before it writes the kept Java.
struct KeptConds {
  mutable std::unordered_map<Term, Cond> conds;
  // The conditions met last by the node of their tokens: the tokens the
  // routines make once (is(), is_not()) are found without hashing them.
  // Each entry holds its tokens, so that no other list takes their node.
  mutable std::unordered_map<const Term*, std::pair<Term, Cond*>> by_node;
};

// The kept Java of a plain condition (a list), null when none.
Cond* find_kept(const KeptConds& kept, const Term& tokens) {
  const Term* node = tokens.args().data();
  if (auto n = kept.by_node.find(node); n != kept.by_node.end()) return n->second.second;
  auto it = kept.conds.find(tokens);
  if (it == kept.conds.end()) return nullptr;
  // Tokens made anew for each use would only fill it.
  if (kept.by_node.size() >= 256) kept.by_node.clear();
  kept.by_node.emplace(node, std::pair{tokens, &it->second});
  return &it->second;
}

std::shared_ptr<const KeptConds> kept_conds(Run& run) {
  static const engine::PredKey kExternal{engine::Atom("external_program_i"), 3};
  static const engine::Atom kTag("trn_cond_java");
  return run.facts().derived<KeptConds>(kExternal, kTag,
                                        [](const std::vector<Term>&) { return KeptConds(); });
}

// What a memo keeps while one transaction's routines are written.
struct MemoData {
  Run* run = nullptr;
  std::shared_ptr<const KeptConds> conds;
  std::unordered_map<Term, std::optional<JavaText>> kept;
};

thread_local MemoData* g_memo = nullptr;

MemoData* memo_of(Run& run) { return g_memo && g_memo->run == &run ? g_memo : nullptr; }

int64_t token_kind(const Term& t) {
  if (!t.is_compound() || t.arity() != 2 || !t.arg(2).is_int()) return -1;
  return t.arg(2).as_int();
}

// Operands (variables, attributes, constants) joined by comparisons and
// logical operators: the translator writes such a condition from the
// references and types of its variables alone (a constant's Java is its
// text), reading them in token order.
bool plain_condition(const Term& tokens) {
  bool operand = true;
  size_t n = 0;
  for (const Term* t = &tokens; t->is_cons(); t = &t->tail(), operand = !operand, ++n) {
    const int64_t k = token_kind(t->head());
    if (operand ? (k != kTokVariable && k != kTokAttribute && k != kTokConstant)
                : (k != kTokCompare && k != kTokLogical))
      return false;
  }
  return n >= 3 && !operand;
}

// The references and types of a plain condition's variables, read as the
// translator reads them (a variable's declaration is recorded by it).
std::vector<std::optional<std::pair<std::string, OptType>>> condition_vars(Run& run,
                                                                           const Term& tokens) {
  std::vector<std::optional<std::pair<std::string, OptType>>> out;
  for (const Term* t = &tokens; t->is_cons(); t = &t->tail()) {
    const int64_t k = token_kind(t->head());
    if (k != kTokVariable && k != kTokAttribute) continue;
    const Term& name = t->head().arg(1);
    auto ref = typed::var_target_ref(run, name);
    if (ref) {
      out.emplace_back(std::pair{std::move(*ref), var_type(run, name)});
    } else {
      out.emplace_back(std::nullopt);
    }
  }
  return out;
}

// Whether a plain condition's variables keep the references and types
// they had when its Java was made: each is read as condition_vars reads
// it, without a list of them.
bool same_vars(Run& run, const Term& tokens,
               const std::vector<std::optional<std::pair<std::string, OptType>>>& kept) {
  bool same = true;
  size_t i = 0;
  for (const Term* t = &tokens; t->is_cons(); t = &t->tail()) {
    const int64_t k = token_kind(t->head());
    if (k != kTokVariable && k != kTokAttribute) continue;
    const Term& name = t->head().arg(1);
    auto ref = typed::var_target_ref(run, name);
    const auto* was = i < kept.size() ? &kept[i] : nullptr;
    ++i;
    if (!ref) {
      same = same && was && !*was;
      continue;
    }
    // The type is read for each variable with a reference, as before.
    const OptType type = var_type(run, name);
    same = same && was && *was && (*was)->first == *ref && (*was)->second == type;
  }
  return same && i == kept.size();
}

// The pieces of "Keyword (Condition)", as the translator's block statements
// write them.
std::vector<Piece> block_line(std::string_view keyword, const std::vector<Piece>& java) {
  std::vector<Piece> line;
  line.reserve(java.size() + 3);
  line.emplace_back(keyword);
  line.emplace_back("(");
  line.insert(line.end(), java.begin(), java.end());
  line.emplace_back(")");
  return line;
}

bool write_line(Run& run, const std::vector<Piece>& line) {
  return Out(run).pieces(line).open("{").ok();
}

bool write_block(Run& run, std::string_view keyword, const std::vector<Piece>& java) {
  return write_line(run, block_line(keyword, java));
}

std::vector<Piece> as_pieces(const std::vector<std::string>& java) {
  return std::vector<Piece>(java.begin(), java.end());
}

// The block of a condition. The transaction writes the same few
// conditions ("AnyError = 0" before each step) again and again: a plain
// one is translated once and written again while its variables keep their
// references and types.
bool cond_block(Run& run, MemoData& memo, std::string_view keyword, const Term& tokens) {
  if (!plain_condition(tokens))
    return write_block(run, keyword, as_pieces(cond_to_java(run, tokens, {})));
  if (Cond* kept = find_kept(*memo.conds, tokens)) {
    reset_exp_state(run);
    if (same_vars(run, tokens, kept->vars)) {
      // Only if_, while_ and case_when write blocks of a condition.
      std::vector<Piece>& line = kept->lines[keyword == "if" ? 0 : keyword == "while" ? 1 : 2];
      if (line.empty()) line = block_line(keyword, kept->java);
      return write_line(run, line);
    }
  }
  const std::vector<std::string> pieces = cond_to_java(run, tokens, {});
  std::vector<Piece> java = as_pieces(pieces);
  // A condition that failed wrote its error: it is not kept.
  if (pieces != std::vector<std::string>{"false"}) {
    memo.conds->conds[tokens] = Cond{condition_vars(run, tokens), java, {}};
  }
  return write_block(run, keyword, java);
}

}  // namespace

Memo::Memo(Run& run) {
  if (memo_of(run)) return;
  data_ = new MemoData{&run, kept_conds(run), {}};
  outer_ = g_memo;
  g_memo = static_cast<MemoData*>(data_);
}

Memo::~Memo() {
  if (!data_) return;
  g_memo = static_cast<MemoData*>(outer_);
  delete static_cast<MemoData*>(data_);
}

bool if_(Run& run, const Term& cond) {
  MemoData* memo = memo_of(run);
  return memo ? cond_block(run, *memo, "if", cond) : emit_if(run, cond, {});
}
bool else_(Run& run) { return emit_else(run); }
bool close(Run& run, int n) { return emit_close_blocks(run, num(n)); }
bool while_(Run& run, const Term& cond) {
  MemoData* memo = memo_of(run);
  return memo ? cond_block(run, *memo, "while", cond) : emit_while(run, cond, {});
}

namespace {

// The Java of one constant, as the translator reads a constant token: it
// depends on the text alone, and the routines assign the same few ("0",
// "1", "'INS'") thousands of times.
const JavaText& constant_java(Run& run, std::string_view constant) {
  thread_local std::unordered_map<std::string, JavaText> made;
  thread_local std::string key;
  key.assign(constant);
  auto it = made.find(key);
  if (it == made.end()) it = made.emplace(key, literal_to_java(run, atom(constant))).first;
  return it->second;
}

}  // namespace

// The steps of assign_var/2 for a value of one constant token, in their
// order: the target's reference, its type, the constant's Java, the
// assignment (none where the value is the target's own reference).
bool set(Run& run, std::string_view name, std::string_view constant) {
  const Term target = atom(name);
  auto ref = typed::var_target_ref(run, target);
  if (!ref) return false;
  reset_exp_state(run);
  OptType type = var_type(run, target);
  if (type) type->flag = 1;
  const JavaText& x = constant_java(run, constant);
  if (x.pieces.size() == 1 ? x.pieces.front() == *ref : join_pieces(x.pieces) == *ref) return true;
  if (!gen_control_set(run, type, target, *ref, x, kTokVariable)) return false;
  gen_nullvalue_assign(run, target, *ref);
  return true;
}
bool set_toks(Run& run, std::string_view name, const Term& tokens) {
  return assign_var(run, atom(name), tokens);
}
bool comment(Run& run, std::string_view text) { return emit_comment(run, {Piece(text)}); }

namespace {

// The Java of each message read by its key. qnmsg('Key') is written from
// the key alone, unless the model names an external program qnmsg (its
// call is then a program call): the texts are kept for the whole run while
// the external programs stay as they are.
struct MessageJava {
  mutable std::unordered_map<std::string, std::string> texts;
};

}  // namespace

std::string qnmsg(Run& run, std::string_view key) {
  static const engine::PredKey kExternal{engine::Atom("external_program_i"), 3};
  static const engine::Atom kTag("trn_qnmsg_java");
  const auto kept = run.facts().derived<MessageJava>(
      kExternal, kTag, [](const std::vector<Term>&) { return MessageJava(); });
  thread_local std::string name;
  name.assign(key);
  if (auto it = kept->texts.find(name); it != kept->texts.end()) return it->second;
  const Term toks = Term::list({tk("qnmsg(", kTokFunction), tc("'" + name + "'"),
                                tk(")", kTokClose)});
  auto java = exp_to_java(run, toks, {});
  std::string text = java ? join_pieces(java->pieces) : std::string("\"\"");
  kept->texts.emplace(name, text);
  return text;
}
std::optional<JavaText> kept_java(Run& run, const Term& tokens) {
  MemoData* memo = memo_of(run);
  if (!memo) return exp_to_java(run, tokens, {});
  auto it = memo->kept.find(tokens);
  if (it == memo->kept.end()) it = memo->kept.emplace(tokens, exp_to_java(run, tokens, {})).first;
  return it->second;
}
bool error_msg(Run& run, std::string_view key, const Term& atts) {
  return gen_error_msg(run, str(qnmsg(run, key)), atts);
}
bool status_msg(Run& run, std::string_view key) { return gen_status_msg(run, str(qnmsg(run, key))); }

bool case_begin(Run& run) { return do_case_begin(run); }
// The steps of do_case_case/3: the first case opens an "if", each later
// one closes the case before and opens an "else if".
bool case_when(Run& run, const Term& cond) {
  MemoData* memo = memo_of(run);
  if (!memo) return do_case_case(run, cond, {});
  if (run.facts().retract(fact("into_do_case_i", {}))) return cond_block(run, *memo, "if", cond);
  return emit_close_brace(run) && cond_block(run, *memo, "else if", cond);
}
bool case_otherwise(Run& run) { return do_case_otherwise(run); }
bool case_end(Run& run) { return do_case_end(run); }

}  // namespace qn::logic::trn
