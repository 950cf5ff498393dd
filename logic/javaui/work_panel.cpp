/*
 * Writes the Java class of a work panel from the facts of the current run. gen_workpanel_class
 * clears per-program memo facts, opens the class file, then writes in a fixed order: header, entry
 * and frame getters, standAlone, subfile load and refresh methods, event source, screen, context
 * copying, rules, prompts and dispatchers, and finally the subfile classes. It closes the output
 * on the first failure. Form controls are ordered by a tab key of class, vertical position and
 * horizontal position; tab-page controls are shifted by the page's offset. Each subfile's element
 * list is computed once and kept as a subfile_elements_i fact, which later methods read back. Most
 * writers emit Java through Out objects and report whether writing succeeded.
 */
#include "logic/javaui/work_panel.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "logic/core/attributes.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/tokens.h"
#include "logic/core/utilities.h"
#include "logic/java/class_frame.h"
#include "logic/java/commands.h"
#include "logic/core/java_naming.h"
#include "logic/java/remote_calls.h"
#include "logic/java/variables.h"
#include "logic/javaui/events.h"
#include "logic/javaui/form_props.h"
#include "logic/javaui/main_method.h"
#include "logic/javaui/std_buttons.h"
#include "logic/javaui/subfile_classes.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/commands.h"
#include "logic/core/levels.h"
#include "logic/navigation/level_actions.h"
#include "logic/navigation/levels.h"
#include "logic/navigation/program_props.h"
#include "logic/navigation/program_start.h"
#include "logic/navigation/vert_formulas.h"
#include "logic/program/expressions.h"
#include "logic/program/java_expr.h"
#include "logic/program/menubar.h"
#include "logic/program/program_calls.h"
#include "logic/program/program_frame.h"
#include "logic/program/return_on_click.h"
#include "logic/program/subfile_commands.h"
#include "logic/sql/error_context.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/pending.h"
#include "logic/web/page_scripts.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// True only for a compound term whose functor and arity both match; an atom or a different arity
// gives false.
bool is(const Term& t, std::string_view f, uint32_t arity) {
  // The arity first: it settles most misses without reading the name.
  return t.is_compound() && t.arity() == arity && t.functor() == f;
}

// The indexes are used throughout this file: 0 and 1 give the horizontal and vertical position, 2
// the width and 3 the height, as the frame getters and the tab key read them.
std::vector<int64_t> rect4(Run&, const Term& props) { return ctl_rect(props); }

// An s/2 item is a control placed inside a subfile, as opposed to the s/1 item that is the subfile
// itself.
bool column_item(const Term& it) { return is(it, "s", 2); }

// Looks up the first lit_i fact whose number matches; arguments 1 to 4 become the item's number,
// container, item term and properties.
std::optional<FormItem> item_numbered(Run& run, const Term& number) {
  if (auto f = run.facts().first(fact("lit_i", {number, var(), var(), var()}))) {
    return FormItem{f->arg(1), f->arg(2), f->arg(3), f->arg(4)};
  }
  return std::nullopt;
}

// The tab pages of a tab control, in fact order.
std::vector<FormItem> pages_of(Run& run, const Term& tabcontrol) {
  std::vector<FormItem> out;
  for (const FormItem& f : form_items(run)) {
    if (f.item == "tabpage" && f.container == tabcontrol) out.push_back(f);
  }
  return out;
}

// A key attribute of the first level (the third element of its level
// list).
// The keys of the form's first level (the level of the lowest number), read
// once for all the controls that are ordered.
std::vector<Term> first_level_keys(Run& run) {
  std::optional<Term> first;
  for (const Term& l : run.facts().clauses("level_i", 2)) {
    // Only integer level numbers count; for example, levels 3 and 1 leave level 1 as the first.
    if (l.arg(1).is_int() && (!first || l.arg(1).as_int() < first->arg(1).as_int())) first = l;
  }
  if (!first) return {};
  const auto items = first->arg(2).list_items();
  // A level list with fewer than three elements has no key list, so no control gets class 0.
  if (items.size() < 3) return {};
  return items[2].list_items();
}

// Lower classes come first in tab order, and add_tab_order keeps only classes 0 to 2 as focusable.
// Class 0 is a first-level key shown with kind 2, 1 is any other attribute, a subfile or a tab
// control, 2 is a button, 4 is a bitmap variable or any unknown kind, and 5 is a rectangle.
int tab_class(Run& run, const FormItem& f, const std::vector<Term>& first_keys) {
  if (attvar_item(f.item) && f.item.arg(2) == num(2) &&
      std::find(first_keys.begin(), first_keys.end(), f.item.arg(1)) != first_keys.end())
    return 0;
  // An attribute's class does not hang on its kind: only a variable's
  // kind (whose type it reads) is worked out.
  if (attvar_item(f.item)) {
    const bool variable = f.item.arg(2) == num(23);
    return variable && form_item_kind(run, f) == "bitmap" ? 4 : 1;
  }
  const std::string kind = form_item_kind(run, f).value_or("");
  if (kind == "subfile" || kind == "tabcontrol") return 1;
  if (kind == "button") return 2;
  if (kind == "rect") return 5;
  return 4;
}

using TabKey = std::tuple<int, int64_t, int64_t>;

// Where a container's controls sit on the form: a control on the K-th page
// of a tab control sits below the pages before it. The same for every
// control of the container, so worked out once for all of them.
std::pair<int64_t, int64_t> container_offset(Run& run, const Term& container) {
  auto page = item_numbered(run, container);
  if (!page || !(page->item == "tabpage")) return {0, 0};
  const auto pages = pages_of(run, page->container);
  // k is the page's 1-based position among its tab control's pages. If the page is not found, k
  // ends one past the count.
  int64_t k = 1;
  for (const FormItem& p : pages) {
    if (p.number == page->number) break;
    ++k;
  }
  const auto pr = rect4(run, page->props);
  // For example, the second page with vertical position 20 and height 15 shifts its controls down
  // by 20 + 2 * 15 = 50, and across by the page's horizontal position.
  return {pr[1] + k * pr[3], pr[0]};
}

TabKey tab_key(Run& run, const FormItem& f, const std::vector<Term>& first_keys,
               std::pair<int64_t, int64_t> offset) {
  auto r = rect4(run, f.props);
  // Tuples compare element by element: class first, then vertical position, then horizontal
  // position, so the order goes top to bottom and then left to right within a class.
  return {tab_class(run, f, first_keys), r[1] + offset.first, r[0] + offset.second};
}

// The controls of a container with their keys, in tab order.
std::vector<std::pair<TabKey, FormItem>> keyed_controls(Run& run, const Term& container,
                                                        bool attvar_only,
                                                        const std::vector<Term>& first_keys) {
  std::vector<std::pair<TabKey, FormItem>> keyed;
  std::optional<std::pair<int64_t, int64_t>> offset;
  for (const FormItem& f : form_items(run)) {
    // Windows, tab pages and subfile columns are never part of a container's ordering.
    if (!(f.container == container) || f.item == "window" || f.item == "tabpage" ||
        column_item(f.item))
      continue;
    if (attvar_only && !attvar_item(f.item)) continue;
    // The offset is worked out lazily, only when the container has a control to place.
    if (!offset) offset = container_offset(run, container);
    keyed.emplace_back(tab_key(run, f, first_keys, *offset), f);
  }
  // The sort is stable, so controls with equal keys keep their fact order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return keyed;
}

std::string field_of(Run& run, const FormItem& f) { return form_item_field(run, f); }

std::string level_of_window(Run& run, const FormItem& w) { (void)run; return text_of(w.container); }

// A variable's program reference, declared with its type.
std::string variable_ref(Run& run, const Term& name) {
  return var_target_ref(run, name, Term::nil(), "");
}

// The closing brace is written even when the body fails, so the braces stay balanced. The result
// is false if either the output or the body failed.
bool method(Run& run, const std::string& header, const std::function<bool(Out&)>& body) {
  Out out(run);
  out.open(header + " {");
  const bool ok = body(out);
  out.close("}");
  return out.ok() && ok;
}

std::string prop_upper(Run& run, std::string_view name) {
  return pgm_prop_upper(run, name).value_or("");
}

std::optional<FormItem> window_of(Run& run) {
  for (const FormItem& f : form_items(run)) {
    if (f.item == "window") return f;
  }
  return std::nullopt;
}

// The break groups of the event source (the program's own level, 0); an
// event source without groups is one group of every command line.
bool event_source(Run& run) {
  const Term top = num(0);
  // When level 0 has any break group, the groups write everything; otherwise each command line of
  // level 0 is written in fact order.
  if (run.facts().exists(fact("b_group_i", {top, var(), var(), var(), var(), var()}))) {
    return each_break_group(run, top, Term::nil(), Term::nil(), Term::nil());
  }
  // Each line goes to the subfile statements' writer, which hands the others
  // to cmd_to_code/5.
  bool ok = true;
  for (const Term& l : run.facts().clauses("b_line_i", 6)) {
    // Only lines of level 0 whose fourth argument is cmd are commands.
    if (!(l.arg(2) == top) || !(l.arg(4) == "cmd")) continue;
    // The command is noted with token positions dropped, while the writer below gets the tokens
    // with their positions.
    note_event_command(run, drop_tok_positions(l.arg(6)));
    // ok comes after the call, so every line is written even after a failure.
    ok = gen_subfile_event_access(run, l.arg(6), Term::nil(), Term::nil(), top, Term::nil()) && ok;
  }
  return ok;
}

bool has_parms(Run& run) { return !get_pgm_parms(run).list_items().empty(); }

}  // namespace

// The same ordering as the tab order, with the keys dropped and non-attribute controls optionally
// filtered out.
std::vector<FormItem> sorted_controls(Run& run, const Term& container, bool attvar_only) {
  std::vector<FormItem> out;
  for (auto& [k, f] : keyed_controls(run, container, attvar_only, first_level_keys(run)))
    out.push_back(std::move(f));
  return out;
}

namespace {

// A control is focusable by its tab class, the first part of its key.
void add_tab_order(Run& run, const Term& level, const std::vector<Term>& first_keys,
                   std::vector<FormItem>& out) {
  // A tab control is replaced by the controls of its pages, in page fact order, through recursion.
  for (auto& [key, f] : keyed_controls(run, level, false, first_keys)) {
    if (f.item == "tabcontrol") {
      for (const FormItem& p : pages_of(run, f.number))
        add_tab_order(run, p.number, first_keys, out);
      continue;
    }
    // Only classes 0 to 2 can take focus: first-level keys, other attributes and subfiles, and
    // buttons. Bitmap variables, rectangles and other class-4 controls are skipped.
    if (std::get<0>(key) <= 2) out.push_back(std::move(f));
  }
}

}  // namespace

std::vector<FormItem> window_tab_order(Run& run, const Term& level) {
  std::vector<FormItem> out;
  add_tab_order(run, level, first_level_keys(run), out);
  return out;
}

bool focus_first_of_form(Run& run, const Term& attributes) {
  std::optional<int64_t> first;
  // The form's first level is the lowest integer level number; with no level_i fact nothing is
  // written and the result is false.
  for (const Term& l : run.facts().clauses("level_i", 2)) {
    if (l.arg(1).is_int() && (!first || l.arg(1).as_int() < *first)) first = l.arg(1).as_int();
  }
  if (!first) return false;
  const auto wanted = attributes.list_items();
  // The loop follows tab order, so the first control in tab order that matches any wanted
  // attribute gets focus, not the first attribute in the list.
  for (const FormItem& f : window_tab_order(run, num(*first))) {
    if (!attvar_item(f.item)) continue;
    for (const Term& a : wanted) {
      // A wanted entry may be a bare name or a compound whose first argument is the name.
      const Term& name = a.is_compound() && a.arity() >= 1 ? a.arg(1) : a;
      // Names are compared in upper case under Windows-1252, so custid matches CustId.
      if (platform::upper_1252(text_of(name)) != platform::upper_1252(text_of(f.item.arg(1)))) continue;
      return Out(run).pieces({"setNextFocus(" + field_of(run, f) + ");"}).ok();
    }
  }
  return false;
}

std::string window_title_expr(Run& run) {
  // The WINTITLE property, the window's title, the description.
  std::string title = pgm_prop_value(run, "WINTITLE").value_or("");
  // The fallback order is the WINTITLE property, then the window control's title property if
  // present and not nil, then the wintitle default.
  if (title.empty()) {
    const auto win = window_of(run);
    if (auto t = ctl_prop_decode(run, "title", win ? win->props : Term::nil()); t && !t->is_nil())
      title = text_of(*t);
  }
  if (title.empty()) title = text_of(*ctl_prop_default(run, "wintitle"));
  return java_quoted(title);
}

bool gen_frame_methods(Run& run) {
  auto win = window_of(run);
  const Term wprops = win ? win->props : Term::nil();
  auto frame = [&](const std::string& type, const std::string& name, const std::string& value) {
    return method(run, "protected " + type + " " + name + "()", [&](Out& o) {
      o.pieces({"return", value, ";"});
      return true;
    });
  };
  // A named menu bar is the menu bar's class (its kind's program name); a
  // transaction that leaves its keys to the runtime shows the runtime's own
  // bar of the standard buttons.
  std::string menubar = "Application.getDefaultMenuBar(this)";
  if (auto mb = pgm_prop_value(run, "MENUBAR"); mb && !mb->empty()) {
    // "*none" in any case gives no menu bar. Any other value names the bar's class: the "mbr" kind
    // letter joined to the value, lowercased, built with this as its argument.
    menubar = platform::upper_1252(*mb) == "*NONE"
                  ? "null"
                  : "new " + platform::lower_1252(kind_letter("mbr") + *mb) + "(this)";
  } else if (spec_kind_in(run, {"trn"}) && no_user_mode_keys(run)) {
    menubar = "new QNMenuBarDefaultTRN(this)";
  }
  std::string top = "0", left = "0";
  // The first popup_offset_i fact gives the left position first and the top position second;
  // without one both stay 0.
  if (auto p = run.facts().first(fact("popup_offset_i", {var(), var()}))) {
    left = text_of(p->arg(1));
    top = text_of(p->arg(2));
  }
  const auto r = rect4(run, wprops);
  bool db = false;
  for (const Term& l : run.facts().clauses("level_i", 2)) {
    const Term& items = l.arg(2);
    // The form has database access when any level's list starts with something other than the
    // integer 0; a table-less level such as [0] leaves it false.
    db = db || (items.is_cons() && !(items.head().is_int() && items.head().as_int() == 0));
  }
  const std::string modal = prop_upper(run, "MODAL");
  // Modal when MODAL is YES, or when it is PARM or unset and the program takes parameters.
  const bool is_modal = modal == "YES" || ((modal == "PARM" || modal.empty()) && has_parms(run));
  const std::string tout = pgm_prop_value(run, "REFRESH_TOUT").value_or("");
  const std::string trig = prop_upper(run, "REFRESH_TOUT_TRIG");
  // The form is painted after its start unless the object, or else the
  // model's preference, shows it before.
  std::string show = prop_upper(run, "SHOW_FRM");
  // Only BEFORE or AFTER on the object count; any other value falls back to the SHOW_FORM
  // preference, which defaults to AFTER.
  if (show != "BEFORE" && show != "AFTER") show = pgm_prop_upper_dft(run, "SHOW_FORM", "AFTER");
  const std::string paint = show == "BEFORE" ? "false" : "true";
  auto yes_no = [&](std::string_view name) {
    // Only an explicit NO disables the button or box; an unset property leaves it on.
    return prop_upper(run, name) == "NO" ? "false" : "true";
  };
  const std::string border = pgm_prop_value(run, "BORSTY").value_or("");
  const std::string icon = pgm_prop_value(run, "ICON").value_or("");
  // Each getter is written even after an earlier one fails, because ok is combined after the call.
  bool ok = frame("String", "getFrmTitle", window_title_expr(run));
  ok = frame("QNMenuBar", "getMenuBar", menubar) && ok;
  ok = frame("int", "getFrmTop", top) && ok;
  ok = frame("int", "getFrmLeft", left) && ok;
  ok = frame("int", "getFrmWidth", std::to_string(r[2])) && ok;
  ok = frame("int", "getFrmHeight", std::to_string(r[3])) && ok;
  ok = frame("int", "getFrmBackground", java_ctl_color(run, "back", wprops)) && ok;
  ok = frame("int", "getFrmForeground", java_ctl_color(run, "fore", wprops)) && ok;
  ok = frame("boolean", "isMainProgram", pgmtype_main(run) ? "true" : "false") && ok;
  ok = frame("boolean", "isModal", is_modal ? "true" : "false") && ok;
  ok = frame("boolean", "hasDBAccess", db ? "true" : "false") && ok;
  ok = frame("int", "getRefreshTimeout", tout.empty() ? "0" : tout) && ok;
  ok = method(run, "public boolean getRefreshTimeoutAlways()", [&](Out& o) {
         // An unset trigger counts as ALL.
         o.pieces({"return", trig.empty() || trig == "ALL" ? "true" : "false", ";"});
         return true;
       }) && ok;
  ok = frame("boolean", "getPaintAfterStart", paint) && ok;
  // An unset border style is written as 2.
  ok = frame("int", "getBorderStyle", border.empty() ? "2" : border) && ok;
  ok = frame("boolean", "getMaxButton", yes_no("MAXBUT")) && ok;
  ok = frame("boolean", "getMinButton", yes_no("MINBUT")) && ok;
  ok = frame("boolean", "getCtrlBox", yes_no("CTRBOX")) && ok;
  ok = frame("boolean", "getShowInTaskbar", yes_no("S_TASK")) && ok;
  ok = frame("String", "getFormIcon", java_quoted(icon)) && ok;
  return ok;
}

namespace {

bool create_container(Run& run, const Term& container) {
  bool ok = true;
  // Attribute controls are created first, in tab order.
  for (const FormItem& f : sorted_controls(run, container, true)) ok = gen_ctl_create(run, f) && ok;
  std::vector<FormItem> others, rects;
  for (const FormItem& f : form_items(run)) {
    if (!(f.container == container) || attvar_item(f.item) || f.item == "window" ||
        f.item == "tabpage" || column_item(f.item))
      continue;
    (is(f.item, "rect", 1) ? rects : others).push_back(f);
  }
  // Other controls are created in reverse fact order and rectangles last, after every other
  // control of the container.
  for (auto it = others.rbegin(); it != others.rend(); ++it) ok = gen_ctl_create(run, *it) && ok;
  for (const FormItem& f : rects) ok = gen_ctl_create(run, f) && ok;
  return ok;
}

void declare_field(Run& run, const std::string& field, const std::string& cls) {
  // The field is recorded as a form field before it is declared; gen_context_methods retracts this
  // record for subfile objects.
  run.facts().assertz(fact("form_field_i", {atom(field)}));
  declare_var(run, atom(field), Term::list({fact("obj", {str(cls)}), num(0), num(0), num(1)}),
              "s", Term::nil());
}

}  // namespace

bool gen_screen(Run& run) {
  bool ok = Out(run).open("protected void screen() {").ok();
  std::vector<Term> levels;
  for (const FormItem& w : form_items(run)) {
    if (!(w.item == "window")) continue;
    // A panel field is named from its window's level, for example QNPanel1 for a window on level
    // 1.
    const std::string panel = "QNPanel" + level_of_window(run, w);
    declare_field(run, panel, "QNPanel");
    const auto r = rect4(run, w.props);
    Out out(run);
    out.pieces({panel, "= new QNPanel(this,", std::to_string(r[0]), ",", std::to_string(r[1]), ",",
                std::to_string(r[2]), ",", std::to_string(r[3]), ");"});
    out.pieces({"this.setIBackground(" + java_ctl_color(run, "back", w.props) + ");"});
    out.pieces({"this.setIForeground(" + java_ctl_color(run, "fore", w.props) + ");"});
    out.pieces({panel + ".refreshFrame();"});
    // The window's controls are created right after its panel, before any tab page is handled.
    ok = out.ok() && create_container(run, w.container) && ok;
    levels.push_back(w.container);
  }
  for (const FormItem& tc : form_items(run)) {
    if (!(tc.item == "tabcontrol")) continue;
    const std::string tcf = field_of(run, tc);
    for (const FormItem& p : pages_of(run, tc.number)) {
      // Each page gets its own declared field and is created on its tab control's field, with the
      // page's title, rectangle and colours.
      const std::string page = tabpage_field(run, p.number);
      declare_field(run, page, "QNTabPage");
      const auto r = rect4(run, p.props);
      const auto title = ctl_property(run, "title", p.props).value_or(str(""));
      Out out(run);
      out.pieces({page, "= new QNTabPage (", tcf, ",", java_quoted(text_of(title)), ",",
                  std::to_string(r[0]), ",", std::to_string(r[1]), ",", std::to_string(r[2]), ",",
                  std::to_string(r[3]), ",", java_ctl_color(run, "back", p.props), ",",
                  java_ctl_color(run, "fore", p.props), ", 0, 0);"});
      ok = out.ok() && create_container(run, p.number) && ok;
    }
  }
  // The window's tab order, also asked for the first focus below: the form
  // and its variables stay as they are while the screen is written.
  const std::vector<FormItem> order =
      levels.empty() ? std::vector<FormItem>{} : window_tab_order(run, levels.front());
  if (!levels.empty()) {
    if (!order.empty()) {
      Out out(run);
      out.pieces({"focusManager.setControlList(new IFocusableControl[] {"}).shift(10);
      for (size_t i = 0; i < order.size(); ++i) {
        // Every field but the last gets a comma, so three fields are written as a, b and c, with a
        // comma after a and b only.
        out.pieces({field_of(run, order[i]) + (i + 1 < order.size() ? "," : "")});
      }
      out.shift(-10).pieces({"});"});
      ok = out.ok() && ok;
    }
  }
  // A control that opens a prompt runs the prompt's routine when clicked;
  // a prompt's rows hand their values back when clicked.
  for (const auto& [number, routine] : web::noweb_prompt_links(run)) {
    if (auto f = item_numbered(run, number))
      ok = Out(run).pieces({field_of(run, *f) + ".setLink(" + java_quoted(routine) + ");"}).ok() &&
           ok;
  }
  // Only the first subfile in the list gets the row-return link.
  if (const auto subfiles = form_subfile_numbers(run); !subfiles.empty())
    ok = row_return_link(run, num(1), subfiles.front()) && ok;
  Out end(run);
  end.close("}");
  end.open("protected void setFocusFirst() {");
  // A subfile of the window loaded at start-up takes the focus first.
  std::optional<FormItem> first_sub;
  // LOAD counts as on unless it is NO in any case; an unset property loads.
  if (!levels.empty() && platform::upper_1252(pgm_prop_value(run, "LOAD").value_or("")) != "NO") {
    for (const FormItem& f : form_items(run)) {
      // The subfile itself is an s/1 item on the first window's level.
      if (is(f.item, "s", 1) && f.container == levels.front()) {
        first_sub = f;
        break;
      }
    }
  }
  if (first_sub) {
    end.pieces({"setFocus(" + field_of(run, *first_sub) + ");"});
  } else if (!levels.empty()) {
    // Without such a subfile, focus goes to whichever comes first in tab order: a button or an
    // attribute that is not a form_token_i.
    for (const FormItem& f : order) {
      const std::string kind = form_item_kind(run, f).value_or("");
      if (kind == "button") {
        end.pieces({"setFocus(" + field_of(run, f) + ", true);"});
        break;
      }
      if (attvar_item(f.item) && !run.facts().exists(fact("form_token_i", {f.item.arg(1)}))) {
        end.pieces({"setFocus(" + field_of(run, f) + ", true);"});
        break;
      }
    }
  }
  end.close("}");
  return end.ok() && ok;
}

namespace {

// Pads with leading zeros up to the width: ("7", 2) gives "07", while ("123", 2) stays "123".
std::string padded(const std::string& digits, size_t width) {
  return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

// The level a subfile shows: its break's, else the first level the subfile
// rules take.
std::optional<Term> subfile_level(Run& run, const Term& number) {
  // A sf_break_i(Level, Subfile) fact wins; otherwise the first level in fact order that
  // is_lvl2sub links to the subfile is used.
  if (auto b = run.facts().first(fact("sf_break_i", {var(), number}))) return b->arg(1);
  for (const Term& l : run.facts().clauses("level_i", 2)) {
    if (is_lvl2sub(run, l.arg(1), number)) return l.arg(1);
  }
  return std::nullopt;
}

// A subfile of the form: its number, control, element class and object.
struct FormSubfile {
  Term number;
  // nn is the two-digit subfile number, control the subfile control's field, element_class the row
  // class, and object the element variable named from that class in lower case.
  std::string nn, control, element_class, object;
};

std::vector<FormSubfile> form_subfiles(Run& run) {
  std::vector<FormSubfile> out;
  int64_t object = 0;
  if (auto spec = spec_list(run)) {
    const auto items = spec->list_items();
    // The object number is the spec list's second element, or 0 when it is missing or not an
    // integer.
    if (items.size() > 1 && items[1].is_int()) object = items[1].as_int();
  }
  const std::string letter = kind_letter(text_of(spec_kind(run).value_or(atom(""))));
  for (const FormItem& f : form_items(run)) {
    // A subfile whose level it does not show has no element class: no
    // member names one.
    if (!is(f.item, "s", 1) || !subfile_shown_level(run, f.item.arg(1))) continue;
    FormSubfile sf;
    sf.number = f.item.arg(1);
    sf.nn = padded(text_of(sf.number), 2);
    sf.control = subfile_control_name(run, sf.number);
    // For example, subfile 1 of object 6 gives sub, the kind letter, 01 and 00006; with the test
    // fixture's trn spec the tests expect subT0100006 and the object subt0100006.
    sf.element_class = "sub" + letter + sf.nn + padded(std::to_string(object), 5);
    sf.object = platform::lower_1252(sf.element_class);
    out.push_back(sf);
  }
  return out;
}

}  // namespace

std::vector<Term> subfile_elements(Run& run, const Term& number) {
  auto& facts = run.facts();
  // The memo holds until gen_workpanel_class abolishes subfile_elements_i for the next program.
  if (auto memo = facts.first(fact("subfile_elements_i", {number, var()}))) {
    return memo->arg(2).list_items();
  }
  std::vector<Term> shown, rest;
  for (const Term& f : run.facts().findall(fact("lit_i", {var(), var(), fact("s", {var(), number}), var()}))) {
    const Term& it = f.arg(3).arg(1);
    // Attributes shown in the subfile's controls come first, in fact order.
    if (attvar_item(it)) shown.push_back(it.arg(1));
  }
  // The level of the subfile's break first, else the first level the
  // subfile rules take.
  const std::optional<Term> level = subfile_level(run, number);
  if (level) {
    if (auto r = run.facts().first(fact("repeat_i", {*level, var()}))) {
      for (const Term& a : r->arg(2).list_items()) {
        // Then the level's repeat_i attributes that are not shown, in their listed order.
        if (std::find(shown.begin(), shown.end(), a) == shown.end()) rest.push_back(a);
      }
    }
  }
  shown.insert(shown.end(), rest.begin(), rest.end());
  // A transaction's line also keeps each attribute's value as read (its
  // pseudo twin), which tells whether the line changed.
  if (spec_kind_in(run, {"trn"})) {
    // n is fixed before the loop so the appended twins are not visited again. For example, shown
    // [qty] plus repeat [lineno, qty] gives [qty, lineno, seudo(qty), seudo(lineno)] when both
    // have attri_i facts.
    const size_t n = shown.size();
    for (size_t i = 0; i < n; ++i) {
      // Only names with an attri_i fact get a twin; a plain variable has none.
      if (facts.exists(fact("attri_i", {shown[i], var()}))) shown.push_back(fact("seudo", {shown[i]}));
    }
  }
  facts.assertz(fact("subfile_elements_i", {number, Term::list(shown)}));
  return shown;
}

std::optional<std::vector<Term>> level_subfile_elements(Run& run, const Term& level) {
  for (const Term& f : run.facts().clauses("lit_i", 4)) {
    const Term& it = f.arg(3);
    // Takes the first subfile in lit_i fact order that the level feeds; a level with no subfile
    // gives nullopt.
    if (is(it, "s", 1) && is_lvl2sub(run, level, it.arg(1))) return subfile_elements(run, it.arg(1));
  }
  return std::nullopt;
}

bool gen_context_methods(Run& run) {
  const auto subfiles = form_subfiles(run);
  bool sub_ok = true;
  for (const FormSubfile& sf : subfiles) {
    declare_field(run, sf.object, sf.element_class);
    // The element object is declared as a variable but must not stay recorded as a form field.
    run.facts().retract_all(fact("form_field_i", {atom(sf.object)}));
    const auto elements = subfile_elements(run, sf.number);
    std::vector<std::pair<std::string, std::string>> moves;  // field, variable
    for (const Term& e : elements) {
      // A pseudo twin moves to and from the pseudo value's auxiliary,
      // declared with its attribute's type: the pseudo check declares it
      // only for the tables it checks (none with PSEUDO_CHECK No), and an
      // attribute read from another table (a price from the price list)
      // has a twin too.
      std::optional<std::string> v;
      if (is(e, "seudo", 1)) {
        v = gen_aux_name(run, e.arg(1), Term::nil(), kAuxPseudo);
        const OptType t = var_type(run, e.arg(1));
        // The auxiliary is declared only when both its name and the attribute's type are known.
        if (v && t) sub_ok = declare_var_as(run, atom(*v), e.arg(1), type_term(t), "s", Term::nil()) && sub_ok;
      }
      // A twin without an auxiliary name falls back to the twin term's own reference.
      moves.emplace_back(subfile_element_name(run, e), v ? *v : variable_ref(run, e));
    }
    sub_ok = method(run, "protected void variablesToSubfile" + sf.nn + "()", [&](Out& o) {
               for (const auto& [field, v] : moves) o.pieces({sf.object + ".set" + field + "(" + v + ");"});
               return true;
             }) && sub_ok;
    sub_ok = method(run, "protected void subfileToVariables" + sf.nn + "()", [&](Out& o) {
               for (const auto& [field, v] : moves) o.pieces({v, "=", sf.object + ".get" + field + "();"});
               return true;
             }) && sub_ok;
  }
  std::vector<std::pair<std::string, std::string>> shown;  // control, variable
  for (const FormItem& f : form_items(run)) {
    // Bitmap controls are skipped in both copying directions.
    if (!attvar_item(f.item) || form_item_kind(run, f) == "bitmap")
      continue;
    shown.emplace_back(field_of(run, f), variable_ref(run, f.item.arg(1)));
  }
  bool ok = method(run, "protected void VariablesToControls()", [&](Out& o) {
    for (const auto& [ctl, v] : shown) o.pieces({ctl + ".setValue(", v, ");"});
    return true;
  });
  ok = method(run, "protected void ControlsToVariables()", [&](Out& o) {
         for (const auto& [ctl, v] : shown) o.pieces({v, "=", ctl + ".getValue()", ";"});
         return true;
       }) && ok;
  ok = method(run, "protected void eventNoLevelContext()", [&](Out& o) {
         o.pieces({"ControlsToVariables();"});
         return true;
       }) && ok;
  ok = method(run, "protected void eventLevelContext()", [&](Out& o) {
         o.pieces({"ControlsToVariables();"});
         for (const FormSubfile& sf : subfiles) {
           // After the controls are read, the current row of each subfile with a valid element is
           // copied in. Its values therefore replace the controls' values for the same variables.
           o.pieces({"if ( " + sf.control + ".inValidElement() )"});
           o.open("{");
           o.pieces({sf.object, "= (", sf.element_class, ")", sf.control + ".getCurrentElement()",
                     ";"});
           o.pieces({"subfileToVariables" + sf.nn + "();"});
           o.close("}");
         }
         return true;
       }) && ok;
  ok = method(run, "protected void eventLevelResetContext()", [&](Out& o) {
         for (const FormSubfile& sf : subfiles) {
           // The reverse of eventLevelContext: variables go back into the element, and the subfile
           // line shows them again.
           o.pieces({"variablesToSubfile" + sf.nn + "();"});
           o.pieces({sf.control + ".refreshLineValue(" + sf.object + ");"});
         }
         return true;
       }) && ok;
  return ok && sub_ok;
}

// Declared here because QNRefresh below needs it; it is defined further down.
bool has_colour_rules(Run& run);

bool gen_var_control_sync(Run& run) {
  // Each subfile's load producer and flow class come first.
  bool classes_ok = true;
  bool load_event = false;
  for (const EventHeader& h : event_headers(run)) {
    std::string e = platform::upper_1252(h.event);
    // One pair of surrounding quotes is dropped, so 'Load' compares as LOAD; only the first
    // character is checked for a quote.
    if (e.size() >= 2 && (e.front() == '\'' || e.front() == '"')) e = e.substr(1, e.size() - 2);
    load_event = load_event || (h.control.is_nil() && e == "LOAD");
  }
  // The form's events stand at level 0: a Load event there writes the
  // load-to-buffer and close methods only when level 0 shows a subfile.
  const Term top = num(0);
  const std::string load_event_digits =
      load_event && sfl_level(run, top, Term::fresh_var()) ? load_digits(run, top) : "";
  for (const Term& n : form_subfile_numbers(run)) {
    if (auto level = subfile_shown_level(run, n)) {
      const std::string nn = level_digits(n);
      classes_ok = gen_load_producer(run, 0, *level, nn) && classes_ok;
      // The producer's callees are written here unless the Load event
      // writes them.
      if (load_event_digits != nn) {
        classes_ok = method(run, "public void loadToBuffer" + nn + "()",
                            [&](Out&) { return gen_subfile_load_to_buffer(run, n); }) &&
                     gen_close_cursors_method(run, *level, nn, load_event) &&
                     classes_ok;
      }
    }
    classes_ok = subfile_flow_control(run, n) && classes_ok;
  }
  // QNRefresh is not written when any subfile class failed.
  if (!classes_ok) return false;
  return method(run, "protected void QNRefresh()", [&](Out& o) {
    bool ok = true;
    // Without subfiles, the Refresh event runs before the stand-alone actions. With subfiles, the
    // controls are read first and the event runs last. The "|| true" keeps a failed event call
    // from failing the refresh.
    if (form_subfile_numbers(run).empty()) {
      ok = gen_event_cmd_call(run, atom("Refresh"), num(1)) || true;
      o.pieces({"standAlone();"});
      o.pieces({"VariablesToControls();"});
    } else {
      o.pieces({"ControlsToVariables();"});
      o.pieces({"standAlone();"});
      o.pieces({"VariablesToControls();"});
      ok = gen_event_cmd_call(run, atom("Refresh"), num(1)) || true;
    }
    if (has_colour_rules(run)) o.pieces({"setConditionalColor( true, \"\");"});
    ok = emit_comment(run, {"Quenora Refresh"}) && ok;
    return ok;
  });
}

std::vector<ActionRule> action_rules(Run& run, int64_t kind) {
  std::vector<ActionRule> out;
  for (const Term& r : run.facts().clauses("rule_i", 2)) {
    const Term& rule = r.arg(2);
    // Only rule/4 terms count; each a(Kind, Args) in the first argument with a matching kind gives
    // one entry, paired with the rule's second argument as the condition.
    if (!is(rule, "rule", 4)) continue;
    for (const Term& a : rule.arg(1).list_items()) {
      if (is(a, "a", 2) && a.arg(1) == num(kind)) out.push_back({a.arg(2).list_items(), rule.arg(2)});
    }
  }
  return out;
}

namespace {

bool names_item(const Term& token, const Term& item) {
  // Both terms need a first argument; the names are compared without ampersands and in upper case
  // under Windows-1252.
  return token.is_compound() && token.arity() >= 1 && item.is_compound() && item.arity() >= 1 &&
         platform::upper_1252(strip_ampersand(text_of(token.arg(1)))) ==
             platform::upper_1252(strip_ampersand(text_of(item.arg(1))));
}

std::string condition_text(Run& run, const Term& condition) {
  std::string s;
  // The condition's pieces are joined with single spaces.
  for (const std::string& p : cond_to_java(run, condition, {})) s += (s.empty() ? "" : " ") + p;
  return s;
}

}  // namespace

// Kind 26 is the kind gen_conditional_color reads.
bool has_colour_rules(Run& run) { return !action_rules(run, 26).empty(); }

bool gen_no_accept(Run& run) {
  const auto rules = action_rules(run, 3);
  return method(run, "public void setNoAccept(Object eventSource)", [&](Out& o) {
    for (const FormItem& f : form_items(run)) {
      // Form tokens never get a no-accept branch.
      if (!attvar_item(f.item) || run.facts().exists(fact("form_token_i", {f.item.arg(1)})))
        continue;
      std::vector<std::string> conds;
      for (const ActionRule& r : rules) {
        if (!r.args.empty() && names_item(r.args[0], f.item))
          conds.push_back(condition_text(run, r.condition));
      }
      if (conds.empty()) continue;
      std::string cond = conds[0];
      // Several conditions are joined with ||: a, b and c give ((a) || (b)) || (c). The control is
      // disabled while the combined condition holds.
      for (size_t i = 1; i < conds.size(); ++i) cond = "(" + cond + ") || (" + conds[i] + ")";
      const std::string ctl = field_of(run, f);
      o.pieces({"if ( " + ctl + ".isEventSource(eventSource) )"});
      o.open("{");
      o.pieces({ctl + ".setEnabled(!(" + cond + "));"});
      o.close("}");
    }
    return true;
  });
}

bool gen_conditional_color(Run& run) {
  const auto rules = action_rules(run, 26);
  return method(run, "public void setConditionalColor(boolean all, Object control)", [&](Out& o) {
    for (const ActionRule& r : rules) {
      if (r.args.size() < 2) continue;
      std::optional<FormItem> item;
      for (const FormItem& f : form_items(run)) {
        // The last attribute control named by the rule's second argument wins.
        if (attvar_item(f.item) && names_item(r.args[1], f.item)) item = f;
      }
      if (!item) continue;
      const auto colours = r.args[0].list_items();
      const std::string ctl = field_of(run, *item);
      const std::string cond = condition_text(run, r.condition);
      // The first colour is the foreground and the second the background; a rule with neither
      // colour writes nothing.
      const auto fore = colours.size() > 0 ? rule_colour(colours[0]) : std::nullopt;
      const auto back = colours.size() > 1 ? rule_colour(colours[1]) : std::nullopt;
      if (!fore && !back) continue;
      o.pieces({"if (all || " + ctl + ".isEventSource(control) )"});
      o.open("{");
      if (fore) o.pieces({ctl + ".setICondForeground(" + cond + ", " + *fore + ");"});
      if (back) o.pieces({ctl + ".setICondBackground(" + cond + ", " + *back + ");"});
      o.close("}");
    }
    return true;
  });
}

bool gen_refresh_array(Run& run) {
  return method(run, "public void refreshArray(String array)", [&](Out& o) {
    for (const Term& d : run.facts().findall(fact("rule_i", {var(), fact("dim", {var(), var()})}))) {
      const Term& array = d.arg(2).arg(1);
      std::vector<std::string> sets;
      for (const FormItem& f : form_items(run)) {
        // Only variable controls defined by an is_i fact whose expression heads with this array's
        // name are refreshed.
        if (!attvar_item(f.item) || !(f.item.arg(2) == num(kTokVariable))) continue;
        auto is = run.facts().first(fact("is_i", {f.item.arg(1), var()}));
        if (!is || !is->arg(2).is_cons()) continue;
        const Term& head = is->arg(2).head();
        if (!head.is_compound() || head.arity() < 1 ||
            platform::upper_1252(text_of(head.arg(1))) != platform::upper_1252(text_of(array)))
          continue;
        // The element's reference: its whole expression (array and
        // subscripts) translated.
        const auto ref = exp_to_java(run, is->arg(2), {});
        if (!ref) continue;
        sets.push_back(field_of(run, f) + ".setValue( " + join_pieces(ref->pieces) + " );");
      }
      // The if block is written even when no control matches, leaving it empty.
      o.open("if (array.equals(" + java_quoted(strip_ampersand(text_of(array))) + ")) {");
      for (const std::string& line : sets) o.pieces({line});
      o.close("}");
    }
    return true;
  });
}

namespace {

// The stand-alone actions of the first level: when it reads no table, its
// actions (rules, formulas, vertical formulas) over the panel's variables,
// in their order, computed on every refresh. A first level with a table
// computes its actions in its navigation instead.
bool gen_standalone_actions(Run& run) {
  const Term level = first_level(run);
  const Term table = level_base_table(run, level);
  // A level whose base table is not the integer 0 writes nothing here.
  if (!(table.is_int() && table.as_int() == 0)) return true;
  std::vector<Term> loaded;
  if (auto s = run.facts().first(fact("struct_i", {level, var(), var(), var()})))
    loaded = s->arg(3).list_items();
  LevelActions actions{level, loaded, false, false, Term::nil(), Term::nil(), {}};
  bool ok = gen_level_actions(run, actions);
  // The same actions are written a second time with pass set to 2, after the first pass.
  actions.pass = 2;
  return gen_level_actions(run, actions) && ok;
}

}  // namespace

bool gen_workpanel_class(Run& run, int64_t model, int64_t number, const Term& spec) {
  const auto items = spec.list_items();
  // The spec's first element is the kind and its third the name; with fewer than three elements
  // nothing is opened.
  if (items.size() < 3) return false;
  const Term& kind = items[0];
  const Term& name = items[2];
  auto& facts = run.facts();
  // Memo facts from an earlier program are cleared so they cannot leak into this class, for
  // example a subfile element list kept by subfile_elements.
  facts.abolish("level_info_i", 2);
  facts.abolish("subfile_struct_i", 2);
  facts.abolish("endscr_i", 0);
  facts.abolish("form_field_i", 1);
  facts.abolish("subfile_elements_i", 2);
  facts.abolish("lvl2sub_i", 2);
  facts.abolish("notlvl2sub_i", 2);
  set_pgm_id(run, number, kind, name);
  set_current_pgm(run, number, kind, name);
  const std::string cls = kind_pgm_name(run, text_of(name));
  // From here on, every failure closes the opened output before returning false.
  if (!class_source_file(run, model, cls, cls, "inm")) return false;
  const Term parm_rule = get_pgm_parms(run);
  // A parameter rule that is neither nil nor a list stops generation.
  if (!parm_rule.is_nil() && !parm_rule.is_cons()) return close_output(run) && false;
  const std::vector<Term> parms = parm_rule.list_items();
  note_event_controls(run);
  pgm_header_comment(run, cls, "/*", "", "*/");
  const bool main = pgmtype_main(run);
  bool ok = gen_imports(run, text_of(kind)) &&
            (gen_pgm_entry(run, name) ||
             gen_routine_start(run, main ? "m" : "p", name, Term::list({}), parms)) &&
            gen_main_method(run, cls, parms) && gen_constructor(run, cls) &&
            gen_frame_methods(run);
  if (ok && statusbar_on(run)) {
    ok = method(run, "protected boolean hasStatusBar()", [](Out& o) {
      o.pieces({"return true;"});
      return true;
    });
  }
  ok = ok && gen_execute_int(run, cls) && Out(run).pieces({"start();"}).ok();
  // endscr_i makes sure the entry routine is ended only once.
  if (ok && !facts.exists(fact("endscr_i", {}))) {
    facts.assertz(fact("endscr_i", {}));
    ok = end_routine(run, "");
  }
  if (!ok) return close_output(run) && false;
  // in_standalone_i exists only while standAlone is being written.
  facts.assertz(fact("in_standalone_i", {}));
  ok = method(run, "protected void standAlone()", [&](Out&) { return gen_standalone_actions(run); });
  facts.abolish("in_standalone_i", 0);
  ok = ok && gen_var_control_sync(run);
  const Term first = num(1);
  ok = ok && event_source(run);
  // The formula auxiliaries of level 1 are selected before its vertical formulas are written.
  select_formula_auxs(run, first);
  ok = ok && level_vert_formulas(run, first) && gen_screen(run);
  ok = ok && gen_no_accept(run) && gen_context_methods(run) && gen_conditional_color(run);
  if (const auto subfiles = form_subfile_numbers(run); !subfiles.empty())
    ok = ok && row_return_routine(run, first, subfiles.front());
  // The routines the prompts' Links name, per level with a prompt.
  std::vector<Term> prompt_levels;
  // Prompt levels are kept once each, in their first-seen order.
  for (const web::PagePrompt& p : web::page_prompts(run)) {
    if (std::find(prompt_levels.begin(), prompt_levels.end(), p.level) == prompt_levels.end())
      prompt_levels.push_back(p.level);
  }
  for (const Term& l : prompt_levels) ok = ok && web::prompt_init_noweb(run, l);
  ok = ok && gen_event_dispatchers(run) && gen_ref_classes(run) && gen_menu_action_performed(run);
  // The Cancel button, when the form has one.
  for (const FormItem& f : form_items(run)) {
    // Only the first button captioned exactly "Cancel", compared with case, gets the getter.
    if (ok && is(f.item, "button", 1) && text_of(f.item.arg(1)) == "Cancel") {
      const std::string field = field_of(run, f);
      ok = method(run, "public IQNButton getCancelButton()", [&](Out& o) {
        o.pieces({"return", field, ";"});
        return true;
      });
      break;
    }
  }
  ok = ok && gen_refresh_array(run);
  ok = ok && gen_do_ask(run);
  // The routines the error handler's variable names.
  ok = ok && gen_errh_methods(run);
  if (!ok) return close_output(run) && false;
  // The subfile classes are written last, after the program's end.
  return gen_program_end(run) && gen_subfile_classes(run, model);
}

}  // namespace qn::logic
