/*
 * Builds the Java text of a message key in the current language, trying in turn the generation
 * time, today's date through the strdate format, the strdate format filled with its arguments, a
 * run-time lookup without arguments, a lookup with an Object array of arguments, a numbered
 * message and a warning text. Only the argument case writes lines of its own, ahead of the
 * expression returned.
 */
#include "logic/java/message_calls.h"

#include "logic/core/host_calls.h"
#include "logic/core/java_naming.h"
#include "logic/core/messages.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/java/variables.h"

namespace qn::logic {

using engine::Atom;
using engine::Term;

std::optional<std::string> msg_text(Run& run, const Term& key) { return msg_text(run, key, {}); }

std::optional<std::string> msg_text(Run& run, const Term& key, const std::vector<Term>& args) {
  // lang picks the month names and the strdate format, and is named in the final warning.
  const Atom lang = current_idiom(run);
  const auto& facts = run.facts();
  // 1. The time of generation.
  if (key == "time") {
    // Parts are written without zero padding: 09:05:03.07 gives 9:5:3.7.
    auto t = host_clock(run);
    return std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
           std::to_string(t.second) + "." + std::to_string(t.hundredth);
  }
  // 2. Today's date in the language's format.
  if (key == "date") {
    auto t = host_clock(run);
    // The month name goes between day and year as strdate's arguments; with no month name or no
    // strdate text the key falls through to the later cases.
    auto month = facts.first(
        Term::compound("str_month", {Term::atom(lang), Term::integer(t.month), Term::fresh_var()}));
    if (month) {
      auto text = msg_text(run, Term::atom("strdate"),
                           {Term::integer(t.day), month->arg(3), Term::integer(t.year)});
      if (text) return text;
    }
  }
  // 3. The date format filled with its arguments.
  if (key == "strdate") {
    auto format = facts.first(
        Term::compound("lit", {Term::atom(lang), Term::atom("strdate"), Term::fresh_var()}));
    if (format) return format_message(text_of(format->arg(3)), args);
  }
  // 4. A message looked up at run time.
  if (args.empty()) {
    // Every key without arguments, numbers included, ends here, so the numbered form below is
    // reached only when arguments are given and the array cannot be declared or written.
    return "localUtil.getMessages().getMessage(" + java_quoted(text_of(key)) + ")";
  }
  // 6. Arguments are passed in an Object array written before the call.
  if (declare_var(run, Term::atom("arguments"),
                  Term::list({Term::compound("obj", {Term::atom("Object[]")}), Term::integer(1),
                              Term::integer(0), Term::integer(0)}),
                  "s", Term::nil())) {
    // Two arguments give arguments = new Object[2]; then arguments[0] and arguments[1], each a
    // string literal.
    Out out(run);
    out.pieces({"arguments = new Object[", static_cast<int64_t>(args.size()), "];"});
    for (size_t i = 0; i < args.size(); ++i) {
      out.pieces({"arguments[", static_cast<int64_t>(i), "] =", to_string_literal(args[i]), ";"});
    }
    if (out.ok()) {
      // Unlike the lookup without arguments, the key here is written through to_string_literal.
      return "localUtil.getMessages().getMessage(" + to_string_literal(key) + ", arguments)";
    }
  }
  // 7. A numbered message.
  if (key.is_int() && key.as_int() != 0) return "F" + std::to_string(key.as_int());
  // 8. No text at all.
  return "WARNING - Message text for '" + text_of(key) + "' lang. '" + lang.name() + "' not found";
}

}  // namespace qn::logic
