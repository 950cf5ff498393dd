/*
 * Reads control properties out of a lit_i/4 property list and renders them as the Java expression
 * text that creation statements embed. ctl_property asks decode_one for each list entry in turn
 * under a key, takes the first answer, and otherwise falls back to that key's default. The helpers
 * below turn the results into colour, font, panel, path and row-count text. Colour text depends on
 * web_or_http_main(run): hex in that mode, a comma-separated triple otherwise; the only other
 * state is function-local statics.
 */
#include "logic/javaui/form_props.h"

#include <algorithm>
#include <cstdio>

#include "logic/core/rule_terms.h"
#include "logic/javaui/control_props.h"
#include "logic/javaui/java_functions.h"
#include "logic/program/expressions.h"
#include "logic/sql/level_join.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Needs a compound with exactly this functor and arity; atoms never match.
bool is(const Term& t, std::string_view f, uint32_t arity) {
  return t.is_compound() && t.functor() == f && t.arity() == arity;
}

// Only integer terms count; any other coordinate makes a rect entry be skipped.
std::optional<int64_t> int_of(const Term& t) {
  if (t.is_int()) return t.as_int();
  return std::nullopt;
}

// An rgb/3 colour becomes its text; otherwise the term passes unchanged when raw, or an unbound
// term comes back, which the caller reads as no match.
Term colour_or_raw(Run& run, const Term& c, bool raw) {
  if (auto t = rgb_text(run, c)) return str(*t);
  if (raw) return c;
  return Term();
}

// The value one list term gives for a key, or an unbound term.
std::optional<Term> decode_one(Run& run, std::string_view k, const Term& p) {
  // Bare atoms: fill and wrap mean true, and noclip answers two keys, wrap as false and autoresize
  // as 1.
  if (k == "fill" && p == "fill") return atom("true");
  if (k == "wrap" && p == "wrap") return atom("true");
  if (k == "wrap" && p == "noclip") return atom("false");
  if (k == "autoresize" && p == "noclip") return num(1);
  // Every remaining pattern is compound, so any other atom is no match.
  if (!p.is_compound()) return std::nullopt;
  if ((k == "back" || k == "fore" || k == "tfore" || k == "tback") && is(p, k, 1)) {
    // Only tfore and tback keep a non-rgb colour as given; a back or fore without rgb is no match,
    // so later entries or the default apply.
    Term v = colour_or_raw(run, p.arg(1), k == "tfore" || k == "tback");
    if (v.is_var()) return std::nullopt;
    return v;
  }
  // These give the rgb term itself rather than its text.
  if (k == "backrgb" && is(p, "back", 1)) return p.arg(1);
  if (k == "forergb" && is(p, "fore", 1)) return p.arg(1);
  // rect(10,20,109,39) gives [10,20,100,20] as x, y, width, height; rectpixel keeps the corners
  // [10,20,109,39].
  if ((k == "rect" || k == "rectpixel") && is(p, "rect", 4)) {
    auto x1 = int_of(p.arg(1)), y1 = int_of(p.arg(2)), x2 = int_of(p.arg(3)),
         y2 = int_of(p.arg(4));
    if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
    if (k == "rectpixel") return Term::list({num(*x1), num(*y1), num(*x2), num(*y2)});
    return Term::list({num(*x1), num(*y1), num(*x2 - *x1 + 1), num(*y2 - *y1 + 1)});
  }
  if ((k == "font" || k == "tfont") && is(p, k, 3)) {
    return Term::list({p.arg(1), p.arg(2), p.arg(3)});
  }
  // The font/3 wrapped in font/1 or titlefont/1 is decoded again under the font key, giving the
  // same [Name, Size, Styles] list.
  if (k == "sfont" && is(p, "font", 1) && is(p.arg(1), "font", 3)) {
    return ctl_prop_decode(run, "font", Term::list({p.arg(1)}));
  }
  if (k == "stfont" && is(p, "titlefont", 1) && is(p.arg(1), "font", 3)) {
    return ctl_prop_decode(run, "font", Term::list({p.arg(1)}));
  }
  if (k == "rowh" && is(p, "height", 1)) return p.arg(1);
  if (k == "width" && is(p, "width", 1)) return p.arg(1);
  if (k == "bwidth" && is(p, "border", 1)) return p.arg(1);
  // title([]) gives nil and title(['Id']) gives 'Id'; any other argument is not taken.
  if (k == "title" && is(p, "title", 1)) {
    if (p.arg(1).is_nil()) return Term::nil();
    if (p.arg(1).is_cons()) return p.arg(1).list_items()[0];
    return std::nullopt;
  }
  if (k == "frame" && is(p, "outstyle", 1)) return p.arg(1);
  if ((k == "ctype" || k == "ctrltype") && is(p, "ctrltype", 2)) {
    return Term::list({p.arg(1), p.arg(2)});
  }
  if (k == "bitmap" && is(p, "bitmap", 1)) return Term::list({p.arg(1)});
  if (k == "pos" && is(p, "pos", 1)) return p.arg(1);
  if (k == "th" && is(p, "th", 1)) return p.arg(1);
  if (k == "ctlname" && is(p, "ctlname", 1)) return p.arg(1);
  // The prop name is compared lowercased with the key, so prop('WinTitle', X) answers wintitle.
  if ((k == "pgmtype" || k == "wintitle" || k == "icon") && is(p, "prop", 2) &&
      platform::lower_1252(text_of(p.arg(1))) == k) {
    return p.arg(2);
  }
  // Any value other than right or center still matches and gives LEFT.
  if (k == "align" && is(p, "align", 1)) {
    if (p.arg(1) == "right") return atom("ILabel.RIGHT");
    if (p.arg(1) == "center") return atom("ILabel.CENTER");
    return atom("ILabel.LEFT");
  }
  // Likewise any unknown style gives BORDER_NONE, while the frame key above returns the raw style
  // atom.
  if (k == "outstyle" && is(p, "outstyle", 1)) {
    if (p.arg(1) == "single") return atom("ILabel.BORDER_SINGLE");
    if (p.arg(1) == "3d") return atom("ILabel.BORDER_3D");
    return atom("ILabel.BORDER_NONE");
  }
  return std::nullopt;
}

// Same [Name, Size, Styles] order that font_expr reads.
Term default_font(bool bold) {
  return Term::list(
      {str("MS Sans Serif"), num(8), bold ? Term::list({atom("bold")}) : Term::nil()});
}

}  // namespace

// The first entry in list order that decode_one answers wins; an empty list gives nullopt.
std::optional<Term> ctl_prop_decode(Run& run, std::string_view key, const Term& props) {
  for (const Term& p : props.list_items()) {
    if (auto v = decode_one(run, key, p)) return v;
  }
  return std::nullopt;
}

// Keys without a default here, such as rowh, th, ctlname, pos, forergb, ctrltype or rectpixel,
// give nullopt.
std::optional<Term> ctl_prop_default(Run& run, std::string_view k) {
  // Built once: asked for every control's colours.
  static const Term black = fact("rgb", {num(0), num(0), num(0)});
  static const Term white = fact("rgb", {num(255), num(255), num(255)});
  if (k == "wintitle") {
    // The window title is the third element of the spec_i list, e.g. 'Products' for spec_i([scr,
    // 8, 'Products', ...]); empty text when there is no spec_i or the list is shorter.
    if (auto spec = run.facts().first(fact("spec_i", {var()}))) {
      const auto items = spec->arg(1).list_items();
      if (items.size() > 2) return items[2];
    }
    return str("");
  }
  if (k == "icon" || k == "pgmtype" || k == "title") return str("");
  if (k == "backrgb") return white;
  // Already in x, y, width, height form, the same as the ctl_rect fallback.
  if (k == "rect") return Term::list({num(1), num(10), num(100), num(200)});
  if (k == "fill" || k == "wrap") return atom("false");
  if (k == "width" || k == "bwidth") return num(1);
  if (k == "frame") return atom("single");
  if (k == "ctype") return Term::list({atom("edit"), num(0)});
  if (k == "bitmap") return Term::nil();
  if (k == "font") return default_font(false);
  if (k == "tfont" || k == "sfont" || k == "stfont") return default_font(true);
  // Both fixed terms hold three integers, so rgb_text returns text for them; the result follows
  // the web mode.
  if (k == "back") return str(*rgb_text(run, white));
  if (k == "fore" || k == "tfore" || k == "tback") return str(*rgb_text(run, black));
  if (k == "align") return atom("ILabel.LEFT");
  if (k == "outstyle") return atom("ILabel.BORDER_NONE");
  if (k == "autoresize") return num(0);
  return std::nullopt;
}

// nullopt only when neither the list nor the defaults know the key.
std::optional<Term> ctl_property(Run& run, std::string_view key, const Term& props) {
  if (auto v = ctl_prop_decode(run, key, props)) return v;
  return ctl_prop_default(run, key);
}

// Walks the list itself and needs no Run: the first rect/4 with four integer corners wins,
// converted to width and height as in decode_one.
std::vector<int64_t> ctl_rect(const Term& props) {
  for (const Term* p = &props; p->is_cons(); p = &p->tail()) {
    const Term& r = p->head();
    if (!is(r, "rect", 4)) continue;
    auto x1 = int_of(r.arg(1)), y1 = int_of(r.arg(2)), x2 = int_of(r.arg(3)), y2 = int_of(r.arg(4));
    if (x1 && y1 && x2 && y2) return {*x1, *y1, *x2 - *x1 + 1, *y2 - *y1 + 1};
  }
  return {1, 10, 100, 200};
}

// Empty text when the key has neither a decoded value nor a default.
std::string ctl_property_text(Run& run, std::string_view key, const Term& props) {
  auto v = ctl_property(run, key, props);
  return v ? text_of(*v) : "";
}

// rgb(1,2,3) gives "1, 2, 3", or "0x010203" in web or http main mode, where each channel keeps
// only its low byte (256 prints as 00).
std::optional<std::string> rgb_text(Run& run, const Term& c) {
  if (!is(c, "rgb", 3)) return std::nullopt;
  auto r = int_of(c.arg(1)), g = int_of(c.arg(2)), b = int_of(c.arg(3));
  if (!r || !g || !b) return std::nullopt;
  if (web_or_http_main(run)) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02X%02X%02X", static_cast<unsigned>(*r & 0xff),
                  static_cast<unsigned>(*g & 0xff), static_cast<unsigned>(*b & 0xff));
    return std::string(buf);
  }
  return std::to_string(*r) + ", " + std::to_string(*g) + ", " + std::to_string(*b);
}

// Matched case-insensitively by uppercasing the name; the result is a parenthesised triple,
// nullopt for unknown names.
std::optional<std::string> legacy_color_rgb(std::string_view name) {
  static const std::pair<const char*, const char*> rows[] = {
      {"BLK", "(0,0,0)"},        {"BLU", "(0,0,128)"},      {"BLU+", "(0,0,255)"},
      {"GRN", "(0,128,0)"},      {"CYN", "(0,128,128)"},    {"GRN+", "(0,255,0)"},
      {"CYN+", "(0,255,255)"},   {"RED", "(128,0,0)"},      {"MGN", "(128,0,128)"},
      {"BRW", "(128,128,0)"},    {"BLK+", "(128,128,128)"}, {"WHT", "(192,192,192)"},
      {"RED+", "(255,0,0)"},     {"MGN+", "(255,0,255)"},   {"YLW", "(255,255,0)"},
      {"WHT+", "(255,255,255)"}, {"BLACK", "(0,0,0)"},      {"MAROON", "(128,0,0)"},
      {"GREEN", "(0,128,0)"},    {"OLIVE", "(128,128,0)"},  {"NAVY", "(0,0,128)"},
      {"PURPLE", "(128,0,128)"}, {"TEAL", "(0,128,128)"},   {"GRAY", "(128,128,128)"},
      {"SILVER", "(192,192,192)"}, {"LIME", "(0,255,0)"},   {"YELLOW", "(255,255,0)"},
      {"BLUE", "(0,0,255)"},     {"FUCHSIA", "(255,0,255)"}, {"AQUA", "(0,255,255)"},
      {"WHITE", "(255,255,255)"},
  };
  const std::string up = platform::upper_1252(std::string(name));
  for (const auto& [n, rgb] : rows) {
    if (up == n) return rgb;
  }
  return std::nullopt;
}

// A list of words is joined without separators before the lookup; an empty or unknown name gives
// nullopt, a known one "UIFactory.getColor" followed by its triple.
std::optional<std::string> rule_colour(const Term& c) {
  std::string name;
  if (c.is_cons()) {
    for (const Term& w : c.list_items()) name += text_of(w);
  } else {
    name = text_of(c);
  }
  if (name.empty()) return std::nullopt;
  if (auto rgb = legacy_color_rgb(name)) return "UIFactory.getColor" + *rgb;
  return std::nullopt;
}

// Styles not listed here are dropped by font_expr.
std::optional<std::string> font_style(std::string_view style) {
  if (style == "bold") return "IFont.BOLD";
  if (style == "italic") return "IFont.ITALIC";
  if (style == "underline") return "IFont.UNDERLINE";
  if (style == "strikethru") return "IFont.STRIKETHRU";
  return std::nullopt;
}

// [Name, Size, [bold]] gives UIFactory.getFont( "Name", IFont.BOLD, Size); missing entries fall
// back to MS Sans Serif and 8, several styles join with " + ", and none gives 0.
std::string font_expr(const Term& font) {
  const auto items = font.list_items();
  const std::string name = items.size() > 0 ? text_of(items[0]) : "MS Sans Serif";
  const std::string size = items.size() > 1 ? text_of(items[1]) : "8";
  std::string styles;
  if (items.size() > 2) {
    for (const Term& s : items[2].list_items()) {
      if (auto c = font_style(text_of(s))) styles += (styles.empty() ? "" : " + ") + *c;
    }
  }
  if (styles.empty()) styles = "0";
  return "UIFactory.getFont( \"" + reformat_text(name) + "\", " + styles + ", " + size + ")";
}

// back(rgb(1,2,3)) gives UIFactory.getColor(1, 2, 3); with no colour the default applies, so back
// is white and fore black.
std::string java_ctl_color(Run& run, std::string_view key, const Term& props) {
  return "UIFactory.getColor(" + ctl_property_text(run, key, props) + ")";
}

std::string tabpage_field(Run& run, const Term& number) {
  return control_type_prefix("tabpage").value_or("") + token_ctl_name(run, number);
}

// Container 0 gives null; a container that is a tabpage item gives its field's panel; any other
// number n gives QNPanel<n>.
std::string control_panel_expr(Run& run, const Term& container) {
  if (container == num(0)) return "null";
  if (run.facts().exists(fact("lit_i", {container, var(), atom("tabpage"), var()}))) {
    return tabpage_field(run, container) + ".getQNPanel()";
  }
  return "QNPanel" + text_of(container);
}

// Only double quotes and backslashes get a backslash before them; every other character, newlines
// included, passes unchanged.
std::string reformat_text(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A .bmp suffix in any case becomes .gif, backslashes become slashes and the whole path is
// lowercased, so Logo.BMP gives logo.gif.
std::string norm_path_slashes(std::string_view path) {
  std::string p(path);
  const std::string low = platform::lower_1252(p);
  if (low.size() >= 4 && low.compare(low.size() - 4, 4, ".bmp") == 0) {
    p = p.substr(0, p.size() - 4) + ".gif";
  }
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  return platform::lower_1252(p);
}

// Height 100, title 20 and rows 18 give a body of 81 and 81 / 18 = 4 rows; with no positive row
// height the body is one row.
int64_t subfile_visible_rows(int64_t height, int64_t title_height,
                             std::optional<int64_t> row_height) {
  const int64_t body = height - title_height + 1;
  const int64_t rowh = row_height && *row_height > 0 ? *row_height : body;
  // Reached only when the title is taller than the body, which leaves a zero or negative row
  // height.
  if (rowh <= 0) return 1;
  return std::max<int64_t>(1, body / rowh);
}

}  // namespace qn::logic
