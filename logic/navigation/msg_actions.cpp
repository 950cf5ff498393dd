/*
 * Turns a rule's message actions into Java by their kind number. Kind 1 is an error command, kind
 * 4 a message command and kind 7 nothing. Kind 27 calls the routine named by the third item, and
 * any other kind calls the routine its message token names. A message is either a token translated
 * to Java or a text used unchanged. An error in a transaction also sets AnyError to 1 and then
 * focuses the first control that shows one of the action's attributes.
 */
#include "logic/navigation/msg_actions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "logic/core/attributes.h"
#include "logic/core/host_interface.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/java/commands.h"
#include "logic/javaui/java_functions.h"
#include "logic/navigation/later_rounds.h"
#include "logic/program/pgm_calls.h"
#include "logic/program/expressions.h"
#include "logic/program/trn_code.h"

namespace qn::logic {

using engine::Term;

namespace {

bool is_token(const Term& t) { return t.is_compound() && t.functor() == "t" && t.arity() >= 2; }

bool call_message_routine(Run& run, const MsgAction& a, const Term& message) {
  // A message that is no token, or whose kind is no integer, calls nothing and still succeeds, so
  // the action writes no line.
  if (!is_token(message) || !message.arg(2).is_int()) return true;
  // The token's value names the routine, and its kind is passed on as the call's type; the
  // action's context goes among the call's arguments.
  return gen_pgm_call(run, "udp", message.arg(1), message.arg(2).as_int(), Term::nil(),
                      {a.context, Term::nil()});
}

// The message as Java: a token translated, a text (a message expression
// made already) as it is.
std::optional<std::string> message_java(Run& run, const Term& message) {
  if (message.is_string()) return message.text();
  if (!is_token(message)) return std::nullopt;
  auto java = exp_to_java(run, Term::list({message}), {});
  if (!java) return std::nullopt;
  return join_pieces(java->pieces);
}

// AnyError = 1, as assign_var/2 writes it. In a transaction's program,
// whose controls show variables, trn::set takes the same steps with the
// constant's Java made once.
bool set_any_error(Run& run) {
  if (pgm_kind(run) == "trn") return trn::set(run, "AnyError", "1");
  return assign_var(run, atom("AnyError"), Term::list({fact("t", {atom("1"), num(kTokConstant)})}));
}

}  // namespace

bool gen_msg_action(Run& run, const MsgAction& a) {
  switch (a.kind) {
    case 1:
      return gen_error_msg(run, a.message, a.atts);
    case 4: {
      auto text = message_java(run, a.message);
      return text && gen_msg_call(run, *text);
    }
    case 7:
      return true;
    // With fewer than three items nothing is written; the message itself is not read for this
    // kind.
    case 27: {
      const auto items = a.items.list_items();
      if (items.size() < 3) return true;
      return call_message_routine(run, a, items[2]);
    }
    default:
      // Without a message token the action writes nothing and succeeds.
      if (!is_token(a.message)) return true;
      return call_message_routine(run, a, a.message);
  }
}

bool gen_error_msg(Run& run, const Term& message, const Term& atts) {
  auto text = message_java(run, message);
  // A message that cannot be translated fails before anything is written; the AnyError assignment
  // and then the focus follow the error line, in that order.
  if (!text || !gen_error_cmd(run, *text)) return false;
  if (spec_kind_in(run, {"trn"}) && !set_any_error(run)) return false;
  return focus_first_of(run, atts);
}

bool gen_status_msg(Run& run, const Term& message) {
  // An untranslatable message is passed on as nullopt rather than failing here.
  return gen_status_cmd(run, message_java(run, message));
}

// Looks for a rule item a(Kind, [Att | Rest]) whose Rest equals Set as a set, ignoring order and
// repeats. Example: with a(18, ['A','B','C']) and Att 'A', Set ['C','B'] succeeds, while ['B']
// fails because 'C' is missing from it.
bool rule_assigns_set(Run& run, const Term& kind, const Term& att, const Term& set) {
  const auto want = set.list_items();
  const auto same = [&](const std::vector<Term>& items) {
    const auto has = [](const std::vector<Term>& l, const Term& x) {
      return std::find(l.begin(), l.end(), x) != l.end();
    };
    return std::all_of(items.begin(), items.end(), [&](const Term& x) { return has(want, x); }) &&
           std::all_of(want.begin(), want.end(), [&](const Term& x) { return has(items, x); });
  };
  for (const Term& r : run.facts().clauses("rule_i", 2)) {
    const Term& rule = r.arg(2);
    if (!rule.is_compound() || rule.functor() != "rule" || rule.arity() < 1) continue;
    for (const Term& item : rule.arg(1).list_items()) {
      if (!item.is_compound() || item.functor() != "a" || item.arity() != 2 ||
          !(item.arg(1) == kind) || !item.arg(2).is_cons() || !(item.arg(2).head() == att))
        continue;
      if (same(item.arg(2).tail().list_items())) return true;
    }
  }
  return false;
}

std::string tbl_name_text(Run& run, const Term& table) {
  // The model number is 0 when none is known or it is no integer.
  int64_t model = 0;
  if (auto m = get_model_num(run); m && m->is_int()) model = m->as_int();
  // The description is the knowledge base's (table_i names a table only).
  std::array<Term, 7> info{num(model), num(7), table, var(), var(), var(), var()};
  // Only a numbered table is looked up; the host fills info[5], the fourth free slot, with the
  // description.
  if (table.is_int() && call_host(run, "i_obj_info", info)) {
    std::string s = text_of(info[5]);
    if (!s.empty()) {
      std::replace(s.begin(), s.end(), '"', '\'');
      return s;
    }
  }
  // An empty description or a failed lookup falls back to the short name, and to an empty text
  // when that fails too.
  return tbl_short_name(run, table, model).value_or("");
}

std::optional<DeclType> attri_type_len_dec(Run& run, const Term&, const Term& att) {
  auto t = get_attri_type(run, get_model_num(run).value_or(num(0)), att);
  if (!t) return std::nullopt;
  // A length or decimals that is no integer counts as 0.
  DeclType d{t->type, t->length.is_int() ? t->length.as_int() : 0,
             t->decimals.is_int() ? t->decimals.as_int() : 0, ""};
  // Example: int 18 with 2 decimals becomes 15 and 2, and bits 4 with 3 decimals becomes 4 and 0.
  if (numeric_type(d.type) && d.length > 15) d.length = 15;
  if (d.type == "bits") d.decimals = 0;
  return d;
}

}  // namespace qn::logic
