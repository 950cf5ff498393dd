#include "logic/program/transaction_seams.h"

#include <algorithm>
#include <vector>

#include "logic/core/attributes.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/java/remote_calls.h"
#include "logic/java/variables.h"
#include "logic/javaui/subfile_classes.h"
#include "logic/javaui/work_panel.h"
#include "logic/program/expressions.h"
#include "logic/program/transaction_logic.h"
#include "logic/program/trn_code.h"
#include "logic/web/page_html.h"
#include "logic/web/web_request.h"

namespace qn::logic {

using engine::Term;
using namespace trn;

namespace {

bool web_like(Run& run) { return spec_kind_in(run, {"web"}) || http_main_pgm(run); }

std::string routine(Run& run, std::string_view prefix, const Term& level) {
  return trn_routine_name(run, prefix, level);
}

// The subfile of the form that shows the level.
std::optional<Term> shown_subfile(Run& run, const Term& level) {
  for (const Term& n : form_subfile_numbers(run)) {
    if (is_lvl2sub(run, level, n)) return n;
  }
  return std::nullopt;
}

std::string nn(const Term& subfile) {
  std::string s = text_of(subfile);
  return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

}  // namespace

// Outside web objects a line is read by READ_ROW_ (the element at the line
// index into the variables, the index one further) and added by ADD_ROW_
// (the subfile's load-to-buffer method: the variables into the element, the
// element onto the lines). A web object's lines are rows of its page:
// ADD_ROW_ takes the next line index and sends the row (SEND_ROW_, the row
// of the page's table: the line's controls, its deleted checkbox and hidden
// values); READ_ROW_ takes the next line index and reads what the line's
// controls post back into the variables.
bool trn_row_routines(Run& run, const Term& level) {
  const auto n = shown_subfile(run, level);
  if (!n) return true;
  if (web_like(run)) {
    std::optional<Term> lit;
    for (const Term& f : run.facts().clauses("lit_i", 4)) {
      const Term& it = f.arg(3);
      if (it.is_compound() && it.functor() == "s" && it.arity() == 1 && it.arg(1) == *n) lit = f;
    }
    if (!lit) return true;
    // The line's flags are the level's variables; its hidden values go
    // with it to the page and come back with the post.
    web::TrnLine line{rcd_deleted_var(level), rcd_modified_var(level), {}};
    for (const std::string& v : {rcd_modified_var(level), rcd_exists_var(level)})
      declare_var(run, atom(v), Term::list({atom("int"), num(4), num(0), num(0)}), "s", Term::nil());
    for (const Term& h : trn_hidden_list(run, level)) {
      const auto e = h.list_items();
      if (e.size() >= 2 && !text_of(e[0]).empty()) line.hidden.emplace_back(text_of(e[0]), e[1]);
    }
    const std::string send = routine(run, "SEND_ROW_", level);
    bool ok = routine_begin(run, routine(run, "ADD_ROW_", level)) &&
              web::next_subfile_line(run, *n) && call(run, send) && routine_end(run);
    ok = ok && routine_begin(run, send) && web::gen_trn_line_row(run, *lit, line) && routine_end(run);
    return ok && routine_begin(run, routine(run, "READ_ROW_", level)) &&
           web::next_subfile_line(run, *n) && web::read_subfile_line(run, *n, &line) &&
           routine_end(run);
  }
  bool ok = routine_begin(run, routine(run, "READ_ROW_", level)) && read_subfile_row(run, *n) &&
            routine_end(run);
  ok = ok && routine_begin(run, routine(run, "ADD_ROW_", level)) &&
       Out(run).pieces({"loadToBuffer" + nn(*n) + "();"}).ok() && routine_end(run);
  return ok;
}

bool trn_mark_line(Run& run, const Term& level, bool read) {
  if (!web_like(run)) return true;
  return set(run, rcd_exists_var(level), read ? "1" : "0");
}

// The lines of the level shown again from the table: the load started, each
// row of the level's scan read and added, the load ended.
bool trn_reload_lines(Run& run, const Term& level) {
  if (!shown_subfile(run, level)) return true;
  bool ok = start_load(run, level) && call(run, routine(run, "SCANSTART_", level)) &&
            while_(run, is_not("RcdFound", "0")) && call(run, routine(run, "GETEQ_", level)) &&
            trn_mark_line(run, level, true) && call(run, routine(run, "ADD_ROW_", level)) && call(run, routine(run, "SCANNEXT_", level)) &&
            close(run) && call(run, routine(run, "SCANEND_", level));
  return ok && end_load(run, level);
}

// The rows of the level listed for the user to pick one: the list titled as
// the form, one column per attribute the level reads from its table (its
// key first, each headed by the attribute's title), each row of the level's
// scan added. A row picked gives the key its values; none picked takes the
// key back to the record shown. A web page or the server of a split
// transaction has no window to list them in: it keeps the key it was given.
bool trn_selection_list(Run& run, const Term& level) {
  if (web_like(run) || trn_server_side(run)) return true;
  std::vector<Term> columns = trn_key_atts(run, level);
  const std::size_t keys = columns.size();
  for (const Term& a : trn_table_atts(run, level)) {
    if (std::find(columns.begin(), columns.end(), a) == columns.end()) columns.push_back(a);
  }
  struct Column {
    std::string ref, title;
    OptType type;
  };
  std::vector<Column> shown;
  const Term model = get_model_num(run).value_or(num(0));
  for (const Term& a : columns) {
    auto java = exp_to_java(run, Term::list({ta(a)}), {});
    if (!java || !java->type) return false;
    std::string title = att_title(run, model, a);
    if (title.empty()) {
      if (auto n = get_attri_name(run, model, a)) title = strip_ampersand(text_of(*n));
    }
    shown.push_back({join_pieces(java->pieces), title, java->type});
  }
  Out out(run);
  out.pieces({"QNSelectionList selList = new QNSelectionList( me(), " + window_title_expr(run) + " ) ;"});
  std::string row;
  for (const Column& c : shown) {
    out.pieces({"selList.addColumn( " + java_quoted(c.title) + " ) ;"});
    row += (row.empty() ? "" : ", ") + c.ref;
  }
  bool ok = out.ok() && call(run, routine(run, "SCANSTART_", level)) && while_(run, is_not("RcdFound", "0"));
  ok = ok && Out(run).pieces({"selList.addRow( new Object[] { " + row + " } ) ;"}).ok() &&
       call(run, routine(run, "SCANNEXT_", level)) && close(run) && call(run, routine(run, "SCANEND_", level));
  ok = ok && Out(run).pieces({"if ( selList.select() )"}).open("{").ok();
  for (std::size_t i = 0; i < keys && ok; ++i) {
    const Column& c = shown[i];
    const std::string getter =
        "get" + get_serialization_type(atom(c.type->type), c.type->length, c.type->decimals);
    ok = Out(run).pieces({c.ref, "=", "selList." + getter + "( " + std::to_string(i) + " )", ";"}).ok();
  }
  ok = ok && else_(run);
  for (std::size_t i = 0; i < keys && ok; ++i) ok = assign_var(run, columns[i], key_change_tokens(columns[i]));
  return ok && close(run);
}

bool trn_read_row(Run& run, const Term& level) { return call(run, routine(run, "READ_ROW_", level)); }

}  // namespace qn::logic
