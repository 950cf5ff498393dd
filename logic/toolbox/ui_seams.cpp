#include "logic/toolbox/ui_seams.h"

#include <vector>

#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/javaui/java_functions.h"
#include "logic/program/expressions.h"
#include "logic/toolbox/declarations.h"

namespace qn::logic {

using engine::Term;

bool gen_html_text(Run& run, const Term& tokens) {
  // An empty text writes nothing: no tokens, or one empty string constant.
  const std::vector<Term> items = tokens.list_items();
  if (items.empty()) return true;
  if (items.size() == 1 && items[0].is_compound() && items[0].functor() == "t" &&
      items[0].arity() == 2 && items[0].arg(2) == num(kTokConstant)) {
    const std::string t = text_of(items[0].arg(1));
    if (t.empty() || t == "''" || t == "\"\"") return true;
  }
  // A value that is no text is sent through the runtime, which writes it
  // for the page.
  if (items.size() == 1 && items[0].is_compound() && items[0].functor() == "t" &&
      items[0].arity() == 2 && items[0].arg(2) == num(kTokConstant)) {
    // One constant, most texts of a page: its Java is the constant's, and the
    // call is written as a call of one argument of kind int is written (the
    // writer takes no value holder), without translating it twice.
    const JavaText java = literal_to_java(run, items[0].arg(1));
    const bool text = !java.type || is_string(java.type);
    run.facts().abolish("call_type_i", 1);
    return Out(run)
        .pieces({std::string(text ? "qnhtml_text" : "qnhtml_send_web_value") + "( " +
                     join_pieces(java.pieces) + ")",
                 ";"})
        .ok();
  }
  const auto java = exp_to_java(run, tokens, ExprCtx{});
  const bool text = !java || !java->type || is_string(java->type);
  return gen_call_stmt(run, text ? "qnhtml_text" : "qnhtml_send_web_value", tokens);
}

bool gen_skip_lines(Run& run, int64_t n) {
  if (web_object(run)) return Out(run).pieces({"skipLines(" + std::to_string(n) + ");"}).ok();
  // Outside a page the line breaks go to the program's standard output: a
  // string on its own would be no Java statement.
  if (n <= 0) return true;
  std::string breaks;
  for (int64_t i = 0; i < n; ++i) breaks += "\\n";
  return Out(run).pieces({"System.out.print(\"" + breaks + "\");"}).ok();
}

}  // namespace qn::logic
