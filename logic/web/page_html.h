// The HTML a web panel writes at run time, as calls of the page writer
// (qnhtml_text for a text, qnhtml_send_web_value for a run-time value, which
// the runtime escapes): the page frame, the designed HTML with its controls
// and subfiles, the hidden fields and the page's end; the reading of the
// posted form and of its buttons; the controls' initial properties.
//
// The designed HTML is html_i(Number, Part) in fact order, each Part
// text(Text), ctl(LiteralNumber) (a control of lit_i/4) or
// sfl(LiteralNumber) (a subfile).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/term.h"
#include "logic/core/run.h"
#include "logic/program/java_expr.h"
#include "logic/web/web_request.h"

namespace qn::logic::web {

// The page from its start to the end of the designed HTML.
bool gen_html_page(Run& run);
// The end of the response: the hidden fields, then the form, body and page
// closed.
bool gen_page_end(Run& run);
// The posted values of the form's controls into their variables
// ("Read saved values.", "Read variables values.", "Read hidden variables.").
bool read_posted_values(Run& run, const engine::Term& first_level);
// gen_web_list_check/7: the check of a posted value read into Target:
// a list control's value must be one it lists (Values: [Value, Text]
// pairs), else its first; a number beyond its type's integer digits gives
// the message "badnum", a date or date-time that does not read the
// messages "faildate" or "baddatetime", and sets wbErr.
bool posted_value_check(Run& run, const engine::Term& name, const engine::Term& target,
                        const OptType& type, const PostedControl& control,
                        const std::vector<engine::Term>& values);
// The values a transaction's line keeps on its page besides its columns:
// its deleted flag (a checkbox of the line), its modified flag (set by the
// line's controls when the user changes one) and the hidden values of its
// level, each [Java text, name].
struct TrnLine {
  std::string deleted;
  std::string modified;
  std::vector<std::pair<std::string, engine::Term>> hidden;
};
// The posted values of the current line of subfile N (its columns' controls
// "<NAME>_" + the line's four digits) into their variables, each checked as
// a control of the form is; a transaction's line also reads its deleted
// checkbox and its hidden values back.
bool read_subfile_line(Run& run, const engine::Term& subfile, const TrnLine* trn = nullptr);
// A transaction's line as a row of its page (the subfile's lit_i/4 entry
// s(N)): the deleted checkbox, each column an input control named "<NAME>_"
// and the line's four digits holding the column's value, the line's hidden
// values; every run-time value escaped by the page writer.
bool gen_trn_line_row(Run& run, const engine::Term& subfile_lit, const TrnLine& line);
// The buttons' events: a DO CASE with a case per named button.
bool read_web_buttons(Run& run, const engine::Term& first_level);
// The start values of a page's properties: each an assignment (assign_var/2),
// which writes one constant's line directly where it can.
class StartValues {
 public:
  explicit StartValues(Run& run) : run_(run) {}
  // Name := Tokens, Name a property's variable with its "&".
  bool assign(const engine::Term& name, const engine::Term& tokens);

 private:
  Run& run_;
};

// The initial properties of the form's items, in lit_i/4 order.
bool gen_initial_properties(Run& run);
// The initial focus: QN_FocusControl set to the web name of the first
// control (in lit_i/4 order) that shows an attribute or variable.
bool focus_first_level_att(Run& run, const engine::Term& first_level);
// focus_first_of/1 in web objects: QN_FocusControl set to the web name of
// the first control (in lit_i/4 order, no radio, no subfile column) that
// shows one of the attributes or variables; nothing when none does.
bool web_focus_first_of(Run& run, const engine::Term& attributes);
// gen_grid_row/2: a row of a subfile's table (its lit_i/4 entry s(N)):
// "<tr>", a cell per column with the column's value, "</tr>".
bool gen_grid_row(Run& run, const engine::Term& subfile_lit);
// The HTML-escaped text of a design-time constant (&, <, > and ").
std::string html_escape(std::string_view text);
// The variable that holds a property of a control in a web panel:
// "<control>_<Property>", declared with the property's type.
std::string prop_var(Run& run, std::string_view control, std::string_view property);
// The page writer's call Routine(Java); on a line of its own.
bool page_call(Run& run, std::string_view routine, std::string_view java);
// The Java of texts joined with "+" (Text + Var + Text ..., each part a
// string constant or a text variable or attribute), as the translator
// writes those tokens, without their parsing; none for any other tokens.
std::optional<std::string> text_concat_java(Run& run, const engine::Term& tokens);
// The Java of null(Var) (Var a variable's name without "&") as the
// translator writes it for a variable of type char: its rtrim( compared
// with the empty text; none for any other type, and where a program named
// null makes the name a call.
std::optional<std::string> null_test_java(Run& run, const std::string& var);
// "if (.NOT. null(Var))", Var's test written by null_test_java when it
// gives one, else by the statement writer.
bool emit_if_not_null(Run& run, const std::string& var);

}  // namespace qn::logic::web
