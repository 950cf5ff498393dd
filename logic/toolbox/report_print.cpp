/*
 * Turns a report's print groups into Java calls on the printer object. group_items reads a group's
 * items from b_line_i/6. Each item is either a print block, drawn control by control through
 * draw_control and draw_text, or a command line, which print_command turns into arithmetic on
 * Line, P_lines and lineHeight or passes to cmd_to_code. The qnfont_i/11 fact remembers the last
 * font written, so QnAttris is written only when the font changes. Page and foot groups only raise
 * a flag here and are printed later under that flag. Subroutines found inside navigating levels
 * are held in rpt_deferred_i until rpt_deferred_routines writes them.
 */
#include "logic/toolbox/report_print.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>

#include "logic/core/attributes.h"
#include "logic/core/host_calls.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/tokens.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/java/class_frame.h"
#include "logic/java/variables.h"
#include "logic/javaui/work_panel.h"
#include "logic/navigation/commands.h"
#include "logic/navigation/levels.h"
#include "logic/program/expressions.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/report_end.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Codes of a line's first token that print_command treats as print commands; any other code goes
// to the command translator.
constexpr int64_t kEject = 100;
constexpr int64_t kNoskip = 101;
constexpr int64_t kLineno = 102;
constexpr int64_t kPrnCmd = 103;
constexpr int64_t kCallCmd = 104;
constexpr int64_t kCondPage = 131;

std::string itos(int64_t n) { return std::to_string(n); }

// The compound Name/Arity among a control's properties.
std::optional<Term> prop(const Term& props, std::string_view name, size_t arity) {
  for (const Term& p : props.list_items()) {
    // With arity 0 the property must be the atom Name itself, such as noclip; otherwise it must be
    // a compound Name/Arity, such as font(Name, Size, Attrs).
    if (arity == 0 ? p == name : (p.is_compound() && p.functor().name() == name && p.arity() == arity)) {
      return p;
    }
  }
  return std::nullopt;
}

// Reals are truncated toward zero. Text must be an optional sign followed by digits only, so
// "12a", "-", "" or a value beyond int64 (stoll throws) all give nullopt.
std::optional<int64_t> int_of(const Term& t) {
  if (t.is_int()) return t.as_int();
  if (t.is_real()) return static_cast<int64_t>(t.as_real());
  if (t.is_atom() || t.is_string()) {
    const std::string& s = t.text();
    if (s.empty()) return std::nullopt;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    for (size_t j = i; j < s.size(); ++j) {
      if (s[j] < '0' || s[j] > '9') return std::nullopt;
    }
    try {
      return std::stoll(s);
    } catch (...) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// [x, y, width, height] of a window's rect or rectpixels, as a list or four
// arguments; its height.
std::optional<int64_t> window_height(const Term& props, std::string_view name) {
  for (const Term& p : props.list_items()) {
    if (!p.is_compound() || p.functor().name() != name) continue;
    std::vector<Term> v;
    if (p.arity() == 1) v = p.arg(1).list_items();
    else for (size_t i = 1; i <= p.arity(); ++i) v.push_back(p.arg(i));
    // The fourth element is the height: rect(0, 0, 400, 480) gives 480. A property with fewer than
    // four elements is passed over for the next one of that name.
    if (v.size() >= 4) return int_of(v[3]);
  }
  return std::nullopt;
}

bool window_is_text(Run& run) {
  // Looks through every window literal of every block, so one text window makes the whole report
  // text.
  for (const Term& l : clauses_by_arg(run, "lit_i", 4, 3, atom("window"))) {
    if (prop(l.arg(4), "text", 0)) return true;
  }
  return false;
}

// The first window literal's properties go to *window, and any later ones are ignored. Every other
// literal is returned as a control, in clause order.
std::vector<Term> block_controls(Run& run, const Term& block, std::optional<Term>* window) {
  std::vector<Term> out;
  for (const Term& l : clauses_by_arg(run, "lit_i", 4, 2, block)) {
    if (l.arg(3) == "window") {
      if (window && !*window) *window = l.arg(4);
    } else {
      out.push_back(l);
    }
  }
  return out;
}

// grid_i(Width, Height): the character cell of the report.
const engine::PredKey kGridKey{engine::Atom("grid_i"), 2};

// Uses the grid's height when it is positive; otherwise a text window gets 240 and any other
// window gets 16.
int64_t line_height(Run& run) {
  if (auto g = run.facts().first_of(kGridKey)) {
    if (auto h = int_of(g->arg(2)); h && *h > 0) return *h;
  }
  return window_is_text(run) ? 240 : 16;
}

// Element N (1-based) of a list fact's list; nullopt when absent.
std::optional<Term> list_fact_item(Run& run, const char* name, size_t n) {
  auto f = run.facts().first_of(engine::PredKey{engine::Atom(name), 1});
  if (!f) return std::nullopt;
  const auto items = f->arg(1).list_items();
  if (items.size() < n) return std::nullopt;
  return items[n - 1];
}

// Falls back to dflt when the fact, the element or a readable integer is missing.
int64_t list_fact_int(Run& run, const char* name, size_t n, int64_t dflt) {
  if (auto t = list_fact_item(run, name, n)) {
    if (auto v = int_of(*t)) return *v;
  }
  return dflt;
}

bool declare_int(Run& run, const char* name, std::string_view kind, const Term& initial) {
  // The type is one term for the program: each declaration made it afresh.
  static const Term kInt = Term::list({atom("int"), num(6), num(0), num(1)});
  return declare_var(run, atom(name), kInt, kind, initial);
}

// Returns "" when exp_to_java fails, and callers take an empty result as untranslatable.
std::string java_of_tokens(Run& run, const Term& tokens, OptType* type = nullptr) {
  auto j = exp_to_java(run, tokens, ExprCtx{Term::nil(), Term::nil()});
  if (!j) return "";
  if (type) *type = j->type;
  return join_pieces(j->pieces);
}

bool printer_cmd(Run& run, const char* cmd, std::vector<std::string> args) {
  return gen_printer_cmd(run, cmd, args);
}

// Arguments in order: Qn_out, the page resolution variables, the ini file, the printer, then
// twelve paper values. The printer is the prt rule's expression, with a bare term wrapped as one
// constant token, or an empty literal when there is none.
bool gen_rpt_printer_init(Run& run, bool line_parm, bool text, int64_t page_length) {
  std::vector<std::string> args = {"Qn_out", "qnXPage", "qnYPage", java_quoted("QNPRN.INI")};
  std::string printer = java_quoted("");
  if (auto prt = run.facts().first(fact("rule_i", {var(), fact("prt", {var(), var()})}))) {
    const Term& e = prt->arg(2).arg(1);
    const std::string j = java_of_tokens(run, e.is_list() ? e : Term::list({fact("t", {e, num(kTokConstant)})}));
    if (!j.empty()) printer = j;
  }
  args.push_back(printer);
  std::vector<std::string> paper;
  if (run.facts().first_of(engine::PredKey{engine::Atom("paper_info_i"), 1})) {
    // The dialog argument is "1" with a Line parameter or when PRN_DLG is N, and "2" otherwise.
    // The next argument depends on whether paper element 10 is zero.
    const bool no_dialog = line_parm || pgm_prop_upper(run, "PRN_DLG").value_or("") == "N";
    auto el = [&](size_t n) { return itos(list_fact_int(run, "paper_info_i", n, 0)); };
    paper = {java_quoted(""), no_dialog ? "1" : "2",
             list_fact_int(run, "paper_info_i", 10, 0) == 0 ? "2" : "1",
             el(2), el(5), el(4), "0", "1", "1", "0", "1", "1"};
  } else {
    // Without paper_info_i a fixed set of paper values is used.
    paper = {java_quoted(""), "1", "1", "1", "0", "0", "0", "1", "1", "0", "1", "1"};
  }
  bool ok;
  // A text printer takes the first arguments, paper values 0, 1, 4 and 5, then the cell width and
  // height from grid_i (120 and 240 when missing or unreadable) and the page length.
  if (text) {
    std::vector<std::string> t(args.begin(), args.end());
    t.push_back(paper[0]);
    t.push_back(paper[1]);
    t.push_back(paper[4]);
    t.push_back(paper[5]);
    int64_t cw = 120, ch = 240;
    if (auto g = run.facts().first_of(kGridKey)) {
      cw = int_of(g->arg(1)).value_or(cw);
      ch = int_of(g->arg(2)).value_or(ch);
    }
    t.push_back(itos(cw));
    t.push_back(itos(ch));
    t.push_back(itos(page_length));
    ok = printer_cmd(run, "QnPrintTextInit", t);
  } else {
    args.insert(args.end(), paper.begin(), paper.end());
    ok = printer_cmd(run, "QnPrintInit", args);
  }
  // The document name is the output_file rule's first argument, as tokens or as plain text; its
  // second argument, upper-cased, is the format. Without that rule the window title names the
  // document.
  if (auto f = run.facts().first(fact("rule_i", {var(), fact("output_file", {var(), var()})}))) {
    const Term& name = f->arg(2).arg(1);
    std::string n = name.is_list() ? java_of_tokens(run, name) : java_string_literal(text_of(name));
    // Each call is written even after an earlier one failed; ok is false if any call failed.
    ok = printer_cmd(run, "QnSetDocName", {n}) && ok;
    ok = printer_cmd(run, "QnSetDocFormat",
                     {java_quoted(platform::upper_1252(text_of(f->arg(2).arg(2))))}) && ok;
  } else {
    ok = printer_cmd(run, "QnSetDocName", {window_title_expr(run)}) && ok;
  }
  // RV_MAXIMIZE takes precedence over RV_ONTOP, and at most one of the two calls is written.
  if (pgm_prop_upper(run, "RV_MAXIMIZE").value_or("") == "Y") {
    ok = printer_cmd(run, "QnPrintMax", {}) && ok;
  } else if (pgm_prop_upper(run, "RV_ONTOP").value_or("") == "Y") {
    ok = printer_cmd(run, "QnPrintOnTop", {}) && ok;
  }
  return ok;
}

bool gen_rpt_page_setup(Run& run, bool line_parm) {
  const bool text = window_is_text(run);
  // Defaults: 96 pixels per inch in both directions, a bottom margin of 6 lines and a page length
  // of 66.
  const int64_t x = list_fact_int(run, "ppi_i", 1, 96);
  const int64_t y = list_fact_int(run, "ppi_i", 2, 96);
  const int64_t h = line_height(run);
  const int64_t bottom = list_fact_int(run, "page_layout_i", 3, 6);
  const int64_t length = list_fact_int(run, "page_layout_i", 1, 66);
  bool ok = declare_int(run, "lineHeight", "h", num(h)) && declare_int(run, "ToSkip", "h", Term::nil()) &&
            declare_int(run, "PrtOffset", "h", num(0)) && declare_int(run, "P_lines", "h", Term::nil()) &&
            declare_int(run, "qnXPage", "h", num(x)) && declare_int(run, "qnYPage", "h", num(y));
  ok = gen_rpt_printer_init(run, line_parm, text, length) && ok;
  Out out(run);
  // P_lines is the page height less the bottom margin. For example, qnYPage 1056, lineHeight 16
  // and a margin of 6 give 1056 - 96 = 960 at run time.
  out.pieces({"P_lines = qnYPage - (lineHeight * " + itos(bottom) + ") ;"});
  ok = printer_cmd(run, "setPageLines", {"P_lines"}) && ok;
  ok = printer_cmd(run, "setLineHeight", {"lineHeight"}) && ok;
  ok = declare_int(run, "Qn_PrnObject", "h", Term::nil()) && ok;
  return ok && out.ok();
}

// rpt_advance_lines/3.
bool advance_lines(Run& run, bool section, int64_t n, const std::string& height) {
  // Forgets the last font, so the next text writes its attributes again.
  run.facts().abolish("qnfont_i", 11);
  Out out(run);
  if (n == 9999) {
    out.pieces({"Qn_OldLine = Line;"}).pieces({"Line = P_lines + 1;"});
  } else if (n < 0 || (!section && n == 0)) {
    return true;
  } else if (!section) {
    out.pieces({"Qn_OldLine = Line;"}).pieces({"Line = Line + " + itos(n) + ";"});
  } else {
    out.pieces({"testPage(" + height + ", false);"});
  }
  return out.ok();
}

bool eject(Run& run) {
  // Saves Line in Qn_OldLine, which Noskip restores, and moves Line one past P_lines.
  return Out(run).pieces({"Qn_OldLine = Line;"}).pieces({"Line = P_lines + 1;"}).ok();
}

// The argument of a command: the Java of its tokens after the command.
std::string cmd_argument(Run& run, const std::vector<Term>& items) {
  // items[0] is the command itself, so with no item after it the argument is "". One constant
  // integer token is written as the number, such as "3"; anything else becomes a Java expression.
  if (items.size() < 2) return "";
  std::vector<Term> rest(items.begin() + 1, items.end());
  if (rest.size() == 1) {
    if (auto n = int_of(rest[0].arg(1)); n && rest[0].arg(2) == num(kTokConstant)) return itos(*n);
  }
  return java_of_tokens(run, Term::list(rest));
}

bool print_command(Run& run, const Term& line, bool section, bool no_printer, const Term& level,
                   const Term& c2, const Term& c3, const Term& c4) {
  // Only the print commands read the line's tokens here, without their
  // positions; the others go to the translator as they stand.
  const int64_t code = first_token_type(line.arg(6));
  const bool reads_tokens =
      code == kLineno || code == kCondPage || code == kPrnCmd || code == kCallCmd;
  const std::vector<Term> items =
      reads_tokens ? drop_tok_positions(line.arg(6)).list_items() : std::vector<Term>{};
  // gen_pgm_end acts once per object, so only the first subroutine or event start ends the main
  // routine.
  auto translate = [&] {
    // The main routine ends where the first subroutine or event starts:
    // their methods follow it.
    bool ended = true;
    if (code == kCmdSubStart || code == kCmdEventStart) ended = gen_pgm_end(run);
    const CmdLineAt at(run, line);
    return cmd_to_code(run, line.arg(6), c2, c3, level, c4) && ended;
  };
  // Without a printer (a panel's or menu bar's group with print lines) the
  // print commands have no page to act on: every line is a statement.
  if (no_printer) return translate();
  Out out(run);
  switch (code) {
    case kEject:
      // Outside a section, Eject is translated like any other command.
      if (!section) return translate();
      return emit_comment(run, {"Eject command"}) && eject(run);
    case kNoskip:
      // Restores Line to the value saved before the last advance.
      return emit_comment(run, {"Noskip command"}) && out.pieces({"Line = Qn_OldLine;"}).ok();
    case kLineno:
    case kCondPage: {
      const std::string n = cmd_argument(run, items);
      // A missing count is reported and the line is left out. The result stays true, so generation
      // goes on.
      if (n.empty()) {
        show_error_box(run, "Print line " + text_of(line.arg(1)) + ": the command needs a number of lines");
        return true;
      }
      if (code == kCondPage) {
        bool ok = emit_comment(run, {"Cp command"});
        out.open("if (P_lines - Line < lineHeight * " + n + ") {");
        ok = eject(run) && ok;
        out.close("}");
        return ok && out.ok();
      }
      bool ok = emit_comment(run, {"Lineno command"});
      // When Line is already at or past line n, the page is ejected first (and tested, in a
      // section). Then Line becomes n lines, so n 10 with lineHeight 16 sets Line to 160.
      out.open("if (Line >= " + n + " * lineHeight) {");
      ok = eject(run) && advance_lines(run, section, 0, "0") && ok;
      out.close("}");
      out.pieces({"Qn_OldLine = Line;"}).pieces({"Line = " + n + " * lineHeight;"});
      return ok && out.ok();
    }
    case kPrnCmd: {
      // Raw printer codes are written only for a text window; otherwise the line is translated.
      if (!window_is_text(run)) return translate();
      bool ok = emit_comment(run, {"Prncmd command"});
      std::vector<int> codes;
      // Commas are skipped, and an empty or empty-quoted item ends the codes. A value that is not
      // a number from 0 to 255 is reported and left out, while the rest are still written.
      for (size_t i = 1; i < items.size(); ++i) {
        if (items[i].arg(2) == num(kTokComma)) continue;
        const std::string text = text_of(items[i].arg(1));
        if (text.empty() || text == "''" || text == "\"\"") break;
        auto v = int_of(items[i].arg(1));
        if (!v || *v < 0 || *v > 255) {
          show_error_box(run, "Print line " + text_of(line.arg(1)) + ": printer code " + text +
                                  " is not a number from 0 to 255; left out");
          continue;
        }
        codes.push_back(static_cast<int>(*v));
      }
      return printer_cmd(run, "QnPrnCmd", {printer_codes_literal(codes)}) && ok;
    }
    case kCallCmd: {
      // When any argument is Line, compared case-insensitively without its ampersand, the lines
      // first advance by zero (in a section, testPage(0, false)) and then the call is translated.
      bool line_arg = false;
      for (size_t i = 1; i < items.size(); ++i) {
        if (platform::lower_1252(strip_ampersand(text_of(items[i].arg(1)))) == "line") line_arg = true;
      }
      bool ok = true;
      if (line_arg) ok = advance_lines(run, section, 0, "0");
      return translate() && ok;
    }
    default:
      return translate();
  }
}

struct Font {
  std::string name;
  int64_t size = 0;
  std::vector<std::string> attrs;
  // Compares name, then size, then the attribute lists, so that controls sharing a font sort next
  // to each other.
  bool operator<(const Font& o) const {
    return std::tie(name, size, attrs) < std::tie(o.name, o.size, o.attrs);
  }
};

Font font_of(const Term& props) {
  Font f;
  if (auto p = prop(props, "font", 3)) {
    f.name = text_of(p->arg(1));
    // A control without a font gets an empty name and size 0.
    f.size = int_of(p->arg(2)).value_or(0);
    for (const Term& a : p->arg(3).list_items()) f.attrs.push_back(text_of(a));
  }
  return f;
}

struct Rect {
  int64_t l = 0, t = 0, r = 0, b = 0;
};

std::optional<Rect> rect_of(const Term& props) {
  auto p = prop(props, "rect", 4);
  if (!p) return std::nullopt;
  auto l = int_of(p->arg(1)), t = int_of(p->arg(2)), r = int_of(p->arg(3)), b = int_of(p->arg(4));
  if (!l || !t || !r || !b) return std::nullopt;
  return Rect{*l, *t, *r, *b};
}

std::vector<std::string> rect_args(const Rect& r) {
  // x stays as given, while y is offset by Qn_line, so the block is drawn at the current print
  // position.
  return {itos(r.l), "Qn_line + " + itos(r.t), itos(r.r), "Qn_line + " + itos(r.b)};
}

bool draw_text(Run& run, const Term& props, const std::string& text, const Rect& r,
               const std::string& flags) {
  const Font f = font_of(props);
  const Rgb fore = rpt_ctl_color(props, "fore");
  const Rgb back = rpt_ctl_color(props, "back");
  auto has = [&](const char* a) { return std::find(f.attrs.begin(), f.attrs.end(), a) != f.attrs.end(); };
  const bool white = back.r == 255 && back.g == 255 && back.b == 255;
  // The key has eleven values: name, size, four style flags, the fore red, fore green*256+blue,
  // whether the background is white, the back red and back green*256+blue.
  std::vector<Term> key = {str(f.name), num(f.size), num(has("bold")), num(has("italic")),
                           num(has("underline")), num(has("strikethru")), num(fore.r),
                           num(fore.g * 256 + fore.b), num(white), num(back.r),
                           num(back.g * 256 + back.b)};
  bool ok = true;
  auto& facts = run.facts();
  // QnAttris is written only when the key differs from the remembered font. The old fact is
  // removed first, so at most one font is held.
  if (!facts.exists(fact("qnfont_i", key))) {
    auto b = [](bool v) { return std::string(v ? "true" : "false"); };
    ok = printer_cmd(run, "QnAttris",
                     {java_quoted(f.name), itos(f.size), b(has("bold")), b(has("italic")),
                      b(has("underline")), b(has("strikethru")), "0", itos(fore.r), itos(fore.g),
                      itos(fore.b), white ? "0" : "1", itos(back.r), itos(back.g), itos(back.b)});
    facts.abolish("qnfont_i", 11);
    facts.assertz(fact("qnfont_i", key));
  }
  std::vector<std::string> args = {text};
  for (auto& a : rect_args(r)) args.push_back(a);
  args.push_back(flags);
  return printer_cmd(run, "QnDrawText", args) && ok;
}

// The type of an attribute or variable, lower-cased; "" when unknown.
std::string type_of(Run& run, const Term& name, Term* picture) {
  if (auto t = attri_type_pic(run, num(0), name)) {
    if (picture) *picture = t->picture;
    return platform::lower_1252(text_of(t->type));
  }
  return "";
}

bool draw_control(Run& run, const Term& control) {
  const Term& item = control.arg(3);
  const Term& props = control.arg(4);
  const auto rect = rect_of(props);
  if (!rect) {
    show_error_box(run, "Print block " + text_of(control.arg(2)) + ": control " + engine::writeq(item) +
                            " has no rect(Left, Top, Right, Bottom); left out");
    return true;
  }
  const bool noclip = prop(props, "noclip", 0).has_value();
  const bool wrap = prop(props, "wrap", 0).has_value();
  if (item.is_compound() && item.functor().name() == "t" && item.arity() >= 2) {
    const auto kind = int_of(item.arg(2)).value_or(-1);
    if (kind == kTokConstant) {
      // The noclip and wrap flags are appended as Java sums, and the generated code adds them up.
      std::string flags = itos(rpt_align_code(run, props, ""));
      if (noclip) flags += " + 256";
      if (wrap) flags += " + 16";
      std::string text = text_of(item.arg(1));
      // One matching pair of outer quotes is stripped, so 'abc' becomes abc.
      if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
      }
      // One text per line of the literal, each rectangle below the last.
      std::vector<std::string> parts;
      size_t start = 0;
      // The loop runs to i == size so that the last part is kept, and "\r\n" counts as one break.
      // "A\r\nB" in a rect with top 0 and bottom 20 draws A at 0–20 and B at 20–40.
      for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
          parts.push_back(text.substr(start, i - start));
          if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
          start = i + 1;
        }
      }
      bool ok = true;
      Rect r = *rect;
      const int64_t h = r.b - r.t;
      for (const std::string& p : parts) {
        ok = draw_text(run, props, java_quoted(p), r, flags) && ok;
        r.t += h;
        r.b += h;
      }
      return ok;
    }
    // An item of kind 24 takes its value and type from exp_to_java; attributes and variables take
    // their type and picture from the attribute table.
    if (kind == kTokAttribute || kind == kTokVariable || kind == 24) {
      Term picture = Term::nil();
      std::string type;
      std::string value;
      if (kind == 24) {
        OptType t;
        value = java_of_tokens(run, item.arg(1).is_list() ? item.arg(1) : Term::list({item.arg(1)}), &t);
        type = t ? platform::lower_1252(t->type) : "";
      } else {
        type = type_of(run, item.arg(1), &picture);
        value = java_of_tokens(run, Term::list({fact("t", {item.arg(1), num(kind)})}));
      }
      if (value.empty()) {
        show_error_box(run, "Print block " + text_of(control.arg(2)) + ": " + engine::writeq(item) +
                                " cannot be printed; left out");
        return true;
      }
      // A value of type bits is drawn as a bitmap in the rect, without alignment or a picture.
      if (type == "bits") {
        std::vector<std::string> args = {value};
        for (auto& a : rect_args(*rect)) args.push_back(a);
        return printer_cmd(run, "QnDrawBitMap", args);
      }
      std::string flags = itos(rpt_align_code(run, props, type));
      if (noclip) flags += " + 256";
      // A picture wraps the value as format(value, "picture").
      const std::string pic = picture.is_nil() || picture.is_var() ? "" : text_of(picture);
      if (!pic.empty()) value = "format(" + value + ", " + java_quoted(pic) + ")";
      return draw_text(run, props, value, *rect, flags);
    }
  }
  if (item.is_compound() && item.functor().name() == "bitmap" && item.arity() == 1) {
    const Term& b = item.arg(1);
    std::string name;
    // A t(...) term names a bitmap variable; any other term is a file path, lower-cased and with
    // backslashes turned into forward slashes.
    if (b.is_compound() && b.functor().name() == "t") {
      name = java_of_tokens(run, Term::list({fact("t", {b.arg(1), num(kTokVariable)})}));
    } else {
      std::string path = platform::lower_1252(text_of(b));
      std::replace(path.begin(), path.end(), '\\', '/');
      name = java_quoted(path);
    }
    std::vector<std::string> args = {name};
    for (auto& a : rect_args(*rect)) args.push_back(a);
    return printer_cmd(run, "QnDrawBitMap", args);
  }
  if (item == "rect" || (item.is_compound() && item.functor().name() == "rect")) {
    const Rgb fore = rpt_ctl_color(props, "fore");
    std::vector<std::string> args = rect_args(*rect);
    // A rect of zero width or height is drawn as a line of bwidth (default 1). Otherwise a
    // rectangle is drawn with its border width, fill (fill(true) or a bare fill) and back colour.
    if (rect->l == rect->r || rect->t == rect->b) {
      int64_t w = 1;
      if (auto bw = prop(props, "bwidth", 1)) w = int_of(bw->arg(1)).value_or(1);
      for (auto s : {itos(w), itos(fore.r), itos(fore.g), itos(fore.b)}) args.push_back(s);
      return printer_cmd(run, "QnDrawLine", args);
    }
    int64_t w = 1;
    if (auto bw = prop(props, "border", 1)) w = int_of(bw->arg(1)).value_or(1);
    bool fill = false;
    if (auto f = prop(props, "fill", 1)) fill = f->arg(1) == "true";
    else fill = prop(props, "fill", 0).has_value();
    const Rgb back = rpt_ctl_color(props, "back");
    for (auto s : {itos(w), itos(fore.r), itos(fore.g), itos(fore.b), std::string(fill ? "1" : "0"),
                   itos(back.r), itos(back.g), itos(back.b)}) {
      args.push_back(s);
    }
    return printer_cmd(run, "QnDrawRect", args);
  }
  show_error_box(run, "Print block " + text_of(control.arg(2)) + ": " + engine::writeq(item) +
                          " is no printable control; left out");
  return true;
}

bool print_block(Run& run, const Term& block, bool section) {
  std::optional<Term> window;
  std::vector<Term> controls = block_controls(run, block, &window);
  int64_t height = 0;
  // A text window's rect height is rounded to the nearest whole line: 500 with lines of 240 gives
  // (500+120)/240*240 = 480. Other windows use rectpixels, else rect. Without a window the height
  // is 0.
  if (window) {
    const bool text = window_is_text(run);
    if (text) {
      if (auto h = window_height(*window, "rect")) {
        const int64_t lh = line_height(run);
        height = (*h + lh / 2) / lh * lh;
      }
    } else if (auto h = window_height(*window, "rectpixels")) {
      height = *h;
    } else if (auto h2 = window_height(*window, "rect")) {
      height = *h2;
    }
  }
  Out out(run);
  if (section) out.pieces({"testPage(" + itos(height) + ", false);"});
  // The stable sort groups controls of the same font and keeps their order, so the attributes
  // change as few times as possible.
  std::stable_sort(controls.begin(), controls.end(), [](const Term& a, const Term& b) {
    return font_of(a.arg(4)) < font_of(b.arg(4));
  });
  bool ok = true;
  for (const Term& c : controls) ok = draw_control(run, c) && ok;
  // After drawing, Line moves down by the block's height, and the old value is kept for Noskip.
  out.pieces({"Qn_OldLine = Line;"}).pieces({"Line = Line + " + itos(height) + ";"});
  run.facts().abolish("qnfont_i", 11);
  return ok && out.ok();
}

}  // namespace

int rpt_align_code(Run& run, const Term& props, std::string_view type) {
  std::string align;
  if (auto a = prop(props, "align", 1)) align = text_of(a->arg(1));
  else if (type == "int") align = "right";
  else if (type == "char" || type == "vchar" || type == "svchar") align = "left";
  const bool report = spec_kind_in(run, {"rpt", "prc"});
  // An align property takes precedence; otherwise int aligns right and the char types align left.
  // Centre gives 1 and right gives 2 in a rpt or prc, the two swapped elsewhere; anything else
  // gives 0.
  if (align == "center") return report ? 1 : 2;
  if (align == "right") return report ? 2 : 1;
  return 0;
}

Rgb rpt_ctl_color(const Term& props, std::string_view which) {
  // Back defaults to white and fore to black.
  Rgb dflt = which == "back" ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  auto p = prop(props, which, 1);
  if (!p) return dflt;
  const Term& c = p->arg(1);
  if (c.is_compound() && c.functor().name() == "rgb" && c.arity() == 3) {
    auto r = int_of(c.arg(1)), g = int_of(c.arg(2)), b = int_of(c.arg(3));
    if (r && g && b) {
      // rgb values are clamped, so rgb(300, -5, 10) gives 255, 0, 10.
      auto clamp = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 255)); };
      return {clamp(*r), clamp(*g), clamp(*b)};
    }
    return dflt;
  }
  std::string s = platform::upper_1252(text_of(c));
  if (s.size() >= 3 && s.starts_with("&H")) {
    s = s.substr(2);
    if (!s.empty() && s.back() == '&') s.pop_back();
    unsigned v = 0;
    if (s.empty() || s.size() > 6 || s.find_first_not_of("0123456789ABCDEF") != std::string::npos) return dflt;
    v = static_cast<unsigned>(std::stoul(s, nullptr, 16));
    // Up to six hex digits with an optional trailing &; the low byte is red, then green, then
    // blue. "&H00FF00&" gives 0, 255, 0.
    return {static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF)};
  }
  return dflt;
}

std::string printer_codes_literal(const std::vector<int>& codes) {
  std::string out = "\"";
  for (int c : codes) {
    switch (c) {
      case 10: out += "\\n"; break;
      case 13: out += "\\r"; break;
      case 34: out += "\\\""; break;
      case 92: out += "\\\\"; break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u00%02X", c & 0xFF);
        out += buf;
      }
    }
  }
  return out + "\"";
}

bool gen_rpt_vars_print(Run& run) {
  const bool line_parm = is_parameter(run, "Line");
  // The report's variables: fields of the report class, which the
  // program's own variables of these names cannot hide.
  bool ok = true;
  for (const char* v : {"Line", "lineHeight", "P_lines", "ToSkip", "PrtOffset", "qnXPage", "qnYPage",
                        "Qn_line", "Qn_page", "Qn_PrnObject"}) {
    ok = declare_int(run, v, "h", Term::nil()) && ok;
  }
  // Qn_OldLine is declared with kind s, unlike the report fields above, which have kind h.
  ok = declare_int(run, "Qn_OldLine", "s", Term::nil()) && ok;
  Out out(run);
  // With a Line parameter the program prints into its caller's report. It takes the caller's
  // handler and page metrics and opens a try that the program end closes, and it writes no printer
  // initialisation.
  if (line_parm) {
    out.open("try {");
    out.pieces({"setPrinter(reportHandler);"})
        .pieces({"P_lines = getPrinter().getPageLines();"})
        .pieces({"lineHeight = getPrinter().getLineHeight();"});
    // The output and the device come from the caller when they are
    // parameters too.
    if (!is_parameter(run, "Output"))
      ok = declare_var(run, atom("Qn_out"), Term::list({atom("char"), num(3), num(0), num(0)}), "h",
                       Term::nil()) && ok;
    if (!is_parameter(run, "Outdev"))
      ok = declare_var(run, atom("Qn_dev"), Term::list({atom("char"), num(1), num(0), num(0)}), "h",
                       Term::nil()) && ok;
    return ok && out.ok();
  }
  // With its own printer, the program forgets any font, clears the attributes and then writes the
  // initialisation and page setup.
  run.facts().abolish("qnfont_i", 11);
  ok = printer_cmd(run, "QnClearAttris", {}) && ok;
  return gen_rpt_page_setup(run, line_parm) && ok && out.ok();
}

namespace {

const engine::PredKey kLinesKey{engine::Atom("b_line_i"), 6};

const engine::Atom kCmdAtom("cmd");
const engine::Atom kLineAtom("line");
const engine::Atom kPbAtom("pb");

// An item of a group, [Kind, Line, What | _], read apart. An item made
// here has no list until one is asked for (term_of).
struct GroupItem {
  Term term;  // the item as given; [] for one made here
  bool shaped = false;  // three elements at least
  Term kind, number, what;
  // The item's command line, when read with the items.
  std::optional<Term> line;
};

Term term_of(const GroupItem& i) {
  return i.term.is_nil() ? Term::list({i.kind, i.number, i.what}) : i.term;
}

// A group's items, and the command line that item_cmd_line would find for
// each [cmd, N, N] item, read in the one walk over the level's lines. The
// lines are taken as the items' own only where no line can stand in for
// another: the level and all its lines without variables, their numbers
// rising in the order of the clauses (so the first line with a number is
// its only one). Kept while b_line_i/6 stands as it was read.
struct GroupItems {
  // resolved is true when each cmd item carries its own line. stamp records b_line_i/6 as it was
  // when read, so later changes can be detected.
  std::vector<GroupItem> items;
  bool resolved = false;
  uint64_t stamp = 0;
};

// Items given as lists: their command lines are looked up one by one.
GroupItems given_items(const std::vector<Term>& items) {
  GroupItems g;
  g.items.reserve(items.size());
  for (const Term& item : items) {
    GroupItem& i = g.items.emplace_back();
    i.term = item;
    // An item with fewer than three elements stays unshaped, and print_items skips it.
    if (!item.is_cons() || !item.tail().is_cons() || !item.tail().tail().is_cons()) continue;
    i.shaped = true;
    i.kind = item.head();
    i.number = item.tail().head();
    i.what = item.tail().tail().head();
  }
  return g;
}

GroupItems group_items(Run& run, const Term& level, const Term& group) {
  static const Term kCmd = Term::atom(kCmdAtom);
  static const Term kLine = Term::atom(kLineAtom);
  static const Term kPb = Term::atom(kPbAtom);
  GroupItems g;
  g.stamp = run.facts().stamp(kLinesKey);
  // Lines whose number is not an integer are left out. Any variable in the level or a line, or a
  // number that does not rise, clears rising: numbers 1, 2, 2 give false.
  const std::vector<Term> all = clauses_by_arg(run, "b_line_i", 6, 2, level);
  std::vector<std::pair<int64_t, const Term*>> lines;
  lines.reserve(all.size());
  bool rising = !level.has_vars();
  bool first = true;
  int64_t last = 0;
  for (const Term& l : all) {
    if (l.has_vars()) rising = false;
    if (!l.arg(1).is_int()) continue;
    const int64_t n = l.arg(1).as_int();
    if (!first && n <= last) rising = false;
    first = false;
    last = n;
    if (l.arg(3) == group) lines.push_back({n, &l});
  }
  // Lines whose numbers rise are in line order already.
  if (!rising) {
    // The stable sort keeps clause order among equal numbers.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  g.resolved = rising;
  g.items.reserve(lines.size());
  for (const auto& [n, l] : lines) {
    const Term& kind = l->arg(4);
    // A cmd line becomes [cmd, N, N]. A line line becomes [pb, N, Block] when it has a pb(Block)
    // token (the last one counts), else [line, N, []]. Lines of other kinds give no item.
    if (kind == kCmdAtom) {
      GroupItem& i = g.items.emplace_back();
      i.shaped = true;
      i.kind = kCmd;
      i.number = num(n);
      i.what = i.number;
      if (rising) i.line = *l;
    } else if (kind == kLineAtom) {
      Term block = Term::nil();
      for (const Term& t : l->arg(6).items()) {
        if (t.is_compound() && t.functor() == kPbAtom && t.arity() == 1) block = t.arg(1);
      }
      GroupItem& i = g.items.emplace_back();
      i.shaped = true;
      i.kind = block.is_nil() ? kLine : kPb;
      i.number = num(n);
      i.what = block;
    }
  }
  return g;
}

}  // namespace

std::vector<Term> rpt_group_items(Run& run, const Term& level, const Term& group) {
  std::vector<Term> out;
  for (const GroupItem& i : group_items(run, level, group).items) out.push_back(term_of(i));
  return out;
}

namespace {

// The command line of a [cmd, N, N] item at the level.
std::optional<Term> item_cmd_line(Run& run, const Term& number, const Term& level) {
  static const engine::Atom kLine("b_line_i");
  static const Term kCmd = atom("cmd");
  // A level given in full is matched as the line's own: the first line
  // that has it is found without listing the others.
  if (level.is_var() || !level.has_vars()) {
    // A level that is unbound or fully bound is matched directly by the lookup; a partly bound
    // level goes through the scan below.
    return run.facts().first(
        Term::compound(kLine, {number, level.is_var() ? var() : level, var(), kCmd, var(), var()}));
  }
  // Scans all cmd lines numbered N and returns the first whose level compares equal.
  for (const Term& l :
       run.facts().findall(Term::compound(kLine, {number, var(), var(), kCmd, var(), var()}))) {
    if (l.arg(2) == level) return l;
  }
  return std::nullopt;
}

// The command code of a line: its first token's type (a token keeps its
// type whether or not it carries its position).
int64_t line_code(const std::optional<Term>& line) {
  return line ? first_token_type(line->arg(6)) : -1;
}

// A level whose lines run inside a loop or a block of the main routine:
// itself or a level above it (break_i/5) navigates (any kind but rpt and
// page). A parent cycle ends.
bool inside_navigation(Run& run, const Term& level) {
  Term at = level;
  // Follows the first break_i/5 clause's parent link upward. A level with no clause is not
  // navigating, and after 1000 steps a cycle counts as not navigating.
  for (int depth = 0; depth < 1000; ++depth) {
    const auto b = clauses_by_arg(run, "break_i", 5, 1, at);
    if (b.empty()) return false;
    const Term& kind = b.front().arg(2);
    if (!(kind == "rpt") && !(kind == "page")) return true;
    at = b.front().arg(3);
  }
  return false;
}

// The items in order, with the command lines read with them used while
// the lines stand as they were read.
bool print_items(Run& run, const GroupItems& group, bool section, const Term& level,
                 const Term& c2, const Term& c3, const Term& c4) {
  const std::vector<GroupItem>& items = group.items;
  // The command line of the item at `at`.
  auto cmd_line = [&](size_t at) -> std::optional<Term> {
    // The line read with the items is used only when the items were resolved and b_line_i/6 has
    // not changed since; otherwise it is looked up again.
    if (group.resolved && group.stamp == run.facts().stamp(kLinesKey)) return items[at].line;
    return item_cmd_line(run, items[at].what, level);
  };
  // A subroutine or an event among the lines of a navigating level would
  // be a method inside the loop: it is kept, with its lines up to its end,
  // for the program's generator to write after the main routine
  // (rpt_deferred_routines). Only procedures and reports have one.
  const bool defer = section && !run.facts().exists(atom("rpt_deferring_done_i")) &&
                     spec_kind_in(run, {"proc", "rpt"}) && !level.is_var();
  // The object's kind stays what it is while its lines are written: whether
  // it has a printer is asked once for all of them.
  const bool no_printer = has_no_printer(run);
  bool ok = true;
  for (size_t at = 0; at < items.size(); ++at) {
    const GroupItem& item = items[at];
    if (!item.shaped) continue;
    const Term& kind = item.kind;
    const Term& what = item.what;
    if (kind == kPbAtom) {
      // A panel's page or a menu bar has no printer to draw the block on:
      // its statements would stand outside any method of the class.
      if (no_printer) {
        show_error_box(run, "Print block " + text_of(what) + " (line " + text_of(item.number) +
                                "): only a procedure or report prints; left out");
        continue;
      }
      ok = print_block(run, what, section) && ok;
      continue;
    }
    if (!(kind == kCmdAtom)) continue;
    const std::optional<Term> line = cmd_line(at);
    const int64_t code = line_code(line);
    if (defer && (code == kCmdSubStart || code == kCmdEventStart) && inside_navigation(run, level)) {
      // Collects the items up to and including the matching end. When there is no end, the rest of
      // the group is taken, and the routine is stored under its level.
      const int64_t end_code = code == kCmdSubStart ? kCmdSubEnd : kCmdEventEnd;
      std::vector<Term> routine{term_of(item)};
      while (at + 1 < items.size()) {
        const GroupItem& next = items[++at];
        routine.push_back(term_of(next));
        if (next.shaped && next.kind == kCmdAtom && line_code(cmd_line(at)) == end_code) break;
      }
      run.facts().assertz(fact("rpt_deferred_i", {level, Term::list(routine)}));
      continue;
    }
    // An item whose command line cannot be found writes nothing. The line's own level is passed
    // on.
    if (line) ok = print_command(run, *line, section, no_printer, line->arg(2), c2, c3, c4) && ok;
  }
  return ok;
}

}  // namespace

bool rpt_print_items(Run& run, const std::vector<Term>& items, bool section, const Term& level,
                     const Term& c2, const Term& c3, const Term& c4) {
  // Items given as lists are never resolved, so each command line is looked up.
  return print_items(run, given_items(items), section, level, c2, c3, c4);
}

bool rpt_deferred_routines(Run& run, const Term& c2, const Term& c3, const Term& c4) {
  auto& facts = run.facts();
  // The fact stops print_items from deferring again while the routines are printed. Both facts are
  // removed afterwards, so a second call finds nothing to print.
  facts.assertz(atom("rpt_deferring_done_i"));
  bool ok = true;
  for (const Term& d : facts.clauses("rpt_deferred_i", 2)) {
    ok = rpt_print_items(run, d.arg(2).list_items(), true, d.arg(1), c2, c3, c4) && ok;
  }
  facts.abolish("rpt_deferred_i", 2);
  facts.abolish("rpt_deferring_done_i", 0);
  return ok;
}

std::string header_flag(Run& run, const Term& level, const Term& group) {
  // Groups are numbered within their level: a number that a page or foot
  // group of another level has too takes the level into the name, else
  // two groups would share one flag.
  bool shared = false;
  for (const Term& g : run.facts().clauses("b_group_i", 6)) {
    if ((g.arg(3) == "page" || g.arg(3) == "foot") && g.arg(2) == group && !(g.arg(1) == level)) {
      shared = true;
      break;
    }
  }
  // A group 2 at level a, when level b also has a page group 2, gives "QnHdra_2"; otherwise the
  // name is "QnHdr2".
  return "QnHdr" + (shared ? text_of(level) + "_" : std::string()) + text_of(group);
}

bool gen_print_group(Run& run, const Term& level, const Term& group, const Term& kind,
                     const Term& c2, const Term& c3, const Term& c4) {
  // A page or foot group only declares its flag and sets it to true, and rpt_break_groups_print
  // prints the group later. Any other group is printed now as a section.
  if (kind == "page" || kind == "foot") {
    const std::string flag = header_flag(run, level, group);
    bool ok = declare_var(run, atom(flag), Term::list({atom("boolean"), num(1), num(0), num(0)}), "s",
                          Term::nil());
    return Out(run).pieces({flag + " = true;"}).ok() && ok;
  }
  const GroupItems g = group_items(run, level, group);
  return print_items(run, g, true, level, c2, c3, c4);
}

bool rpt_break_groups_print(Run& run, std::string_view which) {
  bool ok = true;
  for (const Term& g : run.facts().clauses("b_group_i", 6)) {
    if (!(g.arg(3) == which)) continue;
    run.facts().abolish("qnfont_i", 11);
    Out out(run);
    // Each group of the asked kind is printed under its flag, not as a section, with the font
    // forgotten before and after.
    out.open("if (" + header_flag(run, g.arg(1), g.arg(2)) + ") {");
    const GroupItems items = group_items(run, g.arg(1), g.arg(2));
    ok = print_items(run, items, false, g.arg(1), atom("true"), Term::nil(), Term::list({})) && ok;
    out.close("}");
    ok = out.ok() && ok;
  }
  run.facts().abolish("qnfont_i", 11);
  return ok;
}

}  // namespace qn::logic
