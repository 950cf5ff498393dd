/*
 * Turns a web control's design-time look (font, colours, fill) into CSS. design_value reads one
 * property from a form item's property list, property_value and property_style map it to a CSS
 * declaration, and static_style joins the declarations; gen_define_styles writes one class per
 * control into the define_styles routine, and style_string points the control at that class.
 * collect_assigned_properties must run first for a page: it records as dhtml_assigned_i facts the
 * control properties the code assigns. Any such control instead gets a run-time StyleString
 * variable, built by dhtml_dyn_style_prop_exp and gen_style_string and seeded by
 * gen_style_initial_values. Each path has a title variant for s(_,_) items.
 */
#include "logic/web/styles.h"

#include <array>
#include <cstdio>

#include "logic/core/java_naming.h"
#include "logic/core/out.h"
#include "logic/core/output.h"
#include "logic/core/rule_terms.h"
#include "logic/java/variables.h"
#include "logic/javaui/form_controls.h"
#include "logic/program/expressions.h"
#include "logic/program/java_expr.h"
#include "logic/sql/text_utils.h"
#include "logic/toolbox/declarations.h"
#include "logic/web/page_html.h"
#include "logic/web/web_request.h"
#include "logic/web/web_tokens.h"
#include "platform/cp1252.h"

namespace qn::logic::web {

using engine::Term;

namespace {

// Title entries mirror the plain ones; an empty CSS name (the Backstyle pair) means no
// declaration. The loops below walk this order.
constexpr std::array<DhtmlProperty, 18> kProperties{{
    {"Fontname", "font-family"},
    {"Fontsize", "font-size"},
    {"Fontbold", "font-weight"},
    {"Fontitalic", "font-style"},
    {"Fontunderline", "text-decoration"},
    {"Fontstrikethru", "text-decoration"},
    {"Forecolor", "color"},
    {"Backcolor", "background"},
    {"Backstyle", ""},
    {"Titlefontname", "font-family"},
    {"Titlefontsize", "font-size"},
    {"Titlefontbold", "font-weight"},
    {"Titlefontitalic", "font-style"},
    {"Titlefontunderline", "text-decoration"},
    {"Titlefontstrikethru", "text-decoration"},
    {"Titleforecolor", "color"},
    {"Titlebackcolor", "background"},
    {"Titlebackstyle", ""},
}};

// Only a compound term of that functor and arity matches; an atom never does, even with the same
// name.
bool is_item(const Term& item, std::string_view functor, uint32_t arity) {
  return item.is_compound() && item.arity() == arity && item.functor() == functor;
}

// The property without its title prefix.
std::string_view base_name(std::string_view property) {
  // "Title" has 5 characters, so "Titlefontname" gives "fontname" with a lower-case f; this is why
  // property_value compares both spellings.
  return property.starts_with("Title") ? property.substr(5) : property;
}

std::string lower(std::string_view s) { return platform::lower_1252(std::string(s)); }

// A font name as a CSS string: its quote, backslash and "<" escaped (the
// text stands inside the page's style element or attribute).
std::string css_string(std::string_view s) {
  // Quotes and backslashes take a backslash, so O'Neil becomes 'O\'Neil'. The hex escapes end with
  // a space so that a following hex digit is not read into them.
  std::string out = "'";
  for (char c : s) {
    if (c == '\'' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<') {
      out += "\\3C ";
    } else if (c == '"') {
      out += "\\22 ";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // A line break or other control character would end the string.
      char buf[8];
      // A tab gives "\9 " and 0x1F gives "\1F "; the 8-byte buffer holds the longest of these.
      std::snprintf(buf, sizeof buf, "\\%X ", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "'";
}

// An rgb(R, G, B) term, or a non-negative integer whose low byte is red, becomes "#RRGGBB"; other
// shapes give none.
std::optional<std::string> colour_hex(const Term& c) {
  int64_t r, g, b;
  if (is_item(c, "rgb", 3) && c.arg(1).is_int() && c.arg(2).is_int() && c.arg(3).is_int()) {
    r = c.arg(1).as_int(), g = c.arg(2).as_int(), b = c.arg(3).as_int();
  } else if (c.is_int() && c.as_int() >= 0) {
    // 255 (0x0000FF) gives red FF and so "#FF0000", while 0xFF0000 gives "#0000FF". The masks keep
    // this path within 0..255.
    r = c.as_int() & 0xFF, g = (c.as_int() >> 8) & 0xFF, b = (c.as_int() >> 16) & 0xFF;
  } else {
    return std::nullopt;
  }
  // Only the rgb path can fail here, for example rgb(300, 0, 0).
  if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) return std::nullopt;
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", int(r), int(g), int(b));
  return std::string(buf);
}

// The font term font(Name, Size, Styles) of a property list.
std::optional<Term> font_of(const Term& props, bool title) {
  // The first matching item wins. Titles look only at titlefont(font(...)); plain items take
  // font/3 itself or font(font(...)).
  if (!props.is_list()) return std::nullopt;
  for (const Term& p : props.list_items()) {
    if (title) {
      if (is_item(p, "titlefont", 1) && is_item(p.arg(1), "font", 3)) return p.arg(1);
      continue;
    }
    if (is_item(p, "font", 3)) return p;
    if (is_item(p, "font", 1) && is_item(p.arg(1), "font", 3)) return p.arg(1);
  }
  return std::nullopt;
}

// The argument of the first Key(X) item in the list, or none when props is not a list or holds no
// such item.
std::optional<Term> prop_arg(const Term& props, std::string_view key) {
  if (!props.is_list()) return std::nullopt;
  for (const Term& p : props.list_items()) {
    if (is_item(p, key, 1)) return p.arg(1);
  }
  return std::nullopt;
}

bool has_style(const Term& font, std::string_view style) {
  if (!font.arg(3).is_list()) return false;
  for (const Term& s : font.arg(3).list_items()) {
    // Styles are lowered before comparing, so "Bold" matches "bold"; a non-list third argument
    // gives no style.
    if (lower(text_of(s)) == style) return true;
  }
  return false;
}

// The name of a control's property variables: its ctlname, else the name
// of what it shows.
std::string control_name(const Term& lit) {
  // A non-empty ctlname wins. Otherwise the shown item, unwrapped from s(_,_), must be a t token
  // that is not a constant; a literal yields "" and so gets no style at all.
  for (const Term& p : lit.arg(4).list_items()) {
    if (is_item(p, "ctlname", 1) && !text_of(p.arg(1)).empty()) return text_of(p.arg(1));
  }
  const Term& item = is_item(lit.arg(3), "s", 2) ? lit.arg(3).arg(1) : lit.arg(3);
  if (is_item(item, "t", 2) && !(item.arg(2) == num(kTokConstant))) return strip_ampersand(text_of(item.arg(1)));
  return "";
}

std::string prop_name(std::string_view property, bool title) {
  // "Fontname" with title gives "Titlefontname", the spelling kProperties uses.
  return title ? "Title" + lower(property) : std::string(property);
}

Term colour_tokens(const Term& c) {
  // rgb(R, G, B) becomes the tokens rgb( R , G , B ); any other colour becomes one constant token
  // of its text.
  if (is_item(c, "rgb", 3))
    return tl({fn("rgb"), tok(text_of(c.arg(1)), kTokConstant), op(","),
               tok(text_of(c.arg(2)), kTokConstant), op(","), tok(text_of(c.arg(3)), kTokConstant),
               op(")")});
  return tl({tok(text_of(c), kTokConstant)});
}

bool styled_item(const Term& item) {
  // Only buttons and t tokens (bare or inside s(_,_)) are styled.
  if (is_item(item, "button", 1)) return true;
  const Term& inner = is_item(item, "s", 2) ? item.arg(1) : item;
  return is_item(inner, "t", 2);
}

}  // namespace

std::span<const DhtmlProperty> dhtml_properties() { return kProperties; }

std::optional<std::string_view> dhtml_style_value(std::string_view property) {
  // The match is exact and case-sensitive. An entry without a CSS name answers none, just like an
  // unknown name, so Backstyle never becomes a declaration.
  for (const DhtmlProperty& p : kProperties) {
    if (p.name == property) {
      if (p.css.empty()) return std::nullopt;
      return p.css;
    }
  }
  return std::nullopt;
}

std::optional<std::string> property_value(std::string_view property, const Term& value) {
  // Properties without a CSS name are refused first, so Backstyle never reaches colour_hex.
  if (!dhtml_style_value(property)) return std::nullopt;
  const std::string_view p = base_name(property);
  if (p == "Fontname" || p == "fontname") {
    const std::string name = text_of(value);
    if (name.empty()) return std::nullopt;
    return css_string(name);
  }
  if (p == "Fontsize" || p == "fontsize") {
    // 10 gives "10pt"; zero, negative or non-integer sizes give none.
    if (!value.is_int() || value.as_int() <= 0) return std::nullopt;
    return std::to_string(value.as_int()) + "pt";
  }
  // A flag is on only for the integer 1; any other value gives no declaration.
  const bool set = value.is_int() && value.as_int() == 1;
  if (p == "Fontbold" || p == "fontbold") return set ? std::optional<std::string>("bold") : std::nullopt;
  if (p == "Fontitalic" || p == "fontitalic") return set ? std::optional<std::string>("italic") : std::nullopt;
  if (p == "Fontunderline" || p == "fontunderline")
    return set ? std::optional<std::string>("underline") : std::nullopt;
  if (p == "Fontstrikethru" || p == "fontstrikethru")
    return set ? std::optional<std::string>("line-through") : std::nullopt;
  // All that is left are the two colour properties of each kind.
  return colour_hex(value);
}

std::optional<std::string> property_style(std::string_view property, const Term& value) {
  auto css = dhtml_style_value(property);
  auto v = property_value(property, value);
  // Both parts are needed: Forecolor with rgb(255, 0, 0) gives "color:#FF0000".
  if (!css || !v) return std::nullopt;
  return std::string(*css) + ":" + *v;
}

namespace {
// Whether the form fills the control's background (fill or fill(true)).
bool has_fill(const Term& props) {
  // Walks the cons cells directly, so the loop stops at a list's end of any kind; both the atom
  // fill and fill(true) count.
  for (const Term* t = &props; t->is_cons(); t = &t->tail()) {
    const Term& x = t->head();
    if (x == "fill" || (is_item(x, "fill", 1) && text_of(x.arg(1)) == "true")) return true;
  }
  return false;
}
}  // namespace

// Title properties read titlefont, tfore and tback. Font flags come back as 1 or 0 from the font's
// style list. A title's Backstyle is 1 when tback exists, while a control's Backstyle comes from
// fill.
std::optional<Term> design_value(std::string_view property, const Term& props) {
  const bool title = property.starts_with("Title");
  const std::string p = lower(base_name(property));
  if (p.starts_with("font")) {
    auto font = font_of(props, title);
    if (!font) return std::nullopt;
    if (p == "fontname") return font->arg(1);
    if (p == "fontsize") return font->arg(2);
    if (p == "fontbold") return num(has_style(*font, "bold") ? 1 : 0);
    if (p == "fontitalic") return num(has_style(*font, "italic") ? 1 : 0);
    if (p == "fontunderline") return num(has_style(*font, "underline") ? 1 : 0);
    if (p == "fontstrikethru") return num(has_style(*font, "strikethru") ? 1 : 0);
    return std::nullopt;
  }
  if (p == "forecolor") return prop_arg(props, title ? "tfore" : "fore");
  if (p == "backcolor") return prop_arg(props, title ? "tback" : "back");
  if (p == "backstyle") {
    if (title) return num(prop_arg(props, "tback") ? 1 : 0);
    return num(has_fill(props) ? 1 : 0);
  }
  return std::nullopt;
}

void collect_assigned_properties(Run& run) {
  auto& facts = run.facts();
  // Cleared first so a later page keeps no control from an earlier one.
  facts.abolish("dhtml_assigned_i", 2);
  for (const Term& l : facts.clauses("b_line_i", 6)) {
    const Term& toks = l.arg(6);
    if (!toks.is_cons() || !toks.tail().is_cons()) continue;
    const Term& head = toks.head();
    const Term& target = toks.tail().head();
    // Only lines whose first token has kind 107, followed by a nested token of at least two parts
    // (control, property), are read.
    if (!is_item(head, "t", 2) || !(head.arg(2) == num(107))) continue;
    if (!is_item(target, "t", 2) || !(target.arg(2) == num(kTokNested)) || !target.arg(1).is_list())
      continue;
    const auto parts = target.arg(1).list_items();
    if (parts.size() < 2 || !is_item(parts[0], "t", 2) || !is_item(parts[1], "t", 2)) continue;
    // Both names are lowered and the control's "&" is stripped, so lookups must lower theirs too.
    const std::string control = lower(strip_ampersand(text_of(parts[0].arg(1))));
    const std::string property = lower(text_of(parts[1].arg(1)));
    const Term f = fact("dhtml_assigned_i", {str(control), str(property)});
    // Checking first stores each pair once, however many lines assign it.
    if (!facts.exists(f)) facts.assertz(f);
  }
}

bool assigned_property(Run& run, const Term& lit, std::string_view property) {
  // A control without a name can never match a stored pair.
  const std::string name = lower(control_name(lit));
  if (name.empty()) return false;
  return run.facts().exists(fact("dhtml_assigned_i", {str(name), str(lower(property))}));
}

std::string static_style(const Term& props, bool title) {
  // Most controls carry no font and no colour of their own: every
  // declaration below would be empty.
  if (!font_of(props, title) && !prop_arg(props, title ? "tfore" : "fore") &&
      !prop_arg(props, title ? "tback" : "back"))
    return "";
  auto value = [&](std::string_view p) {
    return design_value(title ? "Title" + lower(p) : std::string(p), props);
  };
  auto decl = [&](std::string_view p) -> std::string {
    auto v = value(p);
    if (!v) return "";
    auto s = property_style(title ? "Title" + lower(p) : std::string(p), *v);
    return s ? *s + ";" : "";
  };
  std::string out = decl("Fontname") + decl("Fontsize") + decl("Fontbold") + decl("Fontitalic");
  const auto strike = value("Fontstrikethru");
  // Underline and line-through share text-decoration, so line-through wins when both are set.
  if (!(strike && strike->is_int() && strike->as_int() == 1)) out += decl("Fontunderline");
  out += decl("Fontstrikethru") + decl("Forecolor");
  // The background is written only under Backstyle 1. For example, font('Arial', 10, [bold]) with
  // fore(rgb(0,0,255)) gives "font-family:'Arial';font-size:10pt;font-weight:bold;color:#0000FF;".
  if (auto bs = value("Backstyle"); bs && bs->is_int() && bs->as_int() == 1) out += decl("Backcolor");
  return out;
}

Term dhtml_dyn_style_prop_exp(Run& run, const std::string& control, bool title) {
  // Each property is read from the control's variable named by prop_var. Unlike static_style,
  // family, size and colour are always written; only the flags and background depend on values.
  auto p = [&](std::string_view property) {
    return vtok(prop_var(run, control, prop_name(property, title)));
  };
  // Gives iif(Var = 1, css, ""), so only a flag of 1 adds its declaration.
  auto flag = [&](std::string_view property, const std::string& css) {
    return tl({fn("iif"), p(property), op("="), ntok(1), op(","), stok(css), op(","), stok(""),
               op(")")});
  };
  // The font's name, set at run time, is escaped as a quoted CSS string.
  return tl({stok("font-family:'"), op("+"), fn("QNCssText"), p("Fontname"), op(")"), op("+"),
             stok("';"), op("+"),
             stok("font-size:"), op("+"), fn("ltrim"), fn("str"), p("Fontsize"), op(")"), op(")"),
             op("+"), stok("pt;"), op("+"), flag("Fontbold", "font-weight:bold;"), op("+"),
             flag("Fontitalic", "font-style:italic;"), op("+"), fn("iif"), p("Fontunderline"),
             op("="), ntok(1), op("AND"), p("Fontstrikethru"), op("="), ntok(0), op(","),
             stok("text-decoration:underline;"), op(","), stok(""), op(")"), op("+"),
             flag("Fontstrikethru", "text-decoration:line-through;"), op("+"), stok("color:"),
             op("+"), fn("HtmlColor"), p("Forecolor"), op(")"), op("+"), stok(";"), op("+"),
             fn("iif"), p("Backstyle"), op("="), ntok(1), op(","), stok("background:"), op("+"),
             fn("HtmlColor"), p("Backcolor"), op(")"), op("+"), stok(";"), op(","), stok(""),
             op(")")});
}

namespace {

bool any_assigned(Run& run, const Term& lit, bool title) {
  // Asked for every control: most panels' code changes no style at all.
  if (run.facts().count("dhtml_assigned_i", 2) == 0) return false;
  // Names are lowered to match the stored pairs. A title checks only the Title entries, and a
  // control only the plain ones.
  const std::string name = lower(control_name(lit));
  if (name.empty()) return false;
  const Term control = str(name);
  for (const DhtmlProperty& d : kProperties) {
    if (d.name.starts_with("Title") == title &&
        run.facts().exists(fact("dhtml_assigned_i", {control, str(lower(d.name))})))
      return true;
  }
  return false;
}

std::string class_name(Run& run, const Term& lit, bool title) {
  // The same name serves gen_define_styles' rule and style_string's class attribute, so the two
  // match.
  return web_ctl_name(run, lit.arg(3), lit.arg(4)) + (title ? "_title" : "");
}

}  // namespace

Term style_string(Run& run, const Term& lit, bool title, std::string_view css) {
  const std::string fixed = css.empty() ? "" : " style=\"" + std::string(css) + "\"";
  const std::string name = control_name(lit);
  // A control that can carry no style keeps only the fixed css, or nothing at all.
  if (name.empty() || !styled_item(lit.arg(3))) return fixed.empty() ? Term::nil() : tl({stok(fixed)});
  if (any_assigned(run, lit, title)) {
    // The fixed css follows the run-time text inside the same quotes.
    return tl({stok(" style=\""), op("+"), vtok(std::string(kStyleString)), op("+"),
               stok(std::string(css) + "\"")});
  }
  if (static_style(lit.arg(4), title).empty()) return fixed.empty() ? Term::nil() : tl({stok(fixed)});
  return tl({stok(" class=\"" + class_name(run, lit, title) + "\"" + fixed)});
}

bool gen_style_string(Run& run, const Term& lit, bool title) {
  const std::string name = control_name(lit);
  // Returns true and writes nothing unless the style is built at run time, so callers may call it
  // for every control.
  if (name.empty() || !styled_item(lit.arg(3)) || !any_assigned(run, lit, title)) return true;
  const auto java = exp_to_java(run, dhtml_dyn_style_prop_exp(run, name, title), {});
  if (!java) return false;
  bool ok = declare_var(run, atom(kStyleString),
                        Term::list({atom("char"), num(1024), num(0), num(0)}), "s", Term::nil());
  // A long style keeps the generated line readable: the statement goes on
  // over lines of at most 512 characters, each cut after a "+" outside the
  // string constants (whose own texts hold no escaped quote). The text is
  // built whole at run time: no length cuts it.
  const std::vector<std::string> lines =
      wrap_text_quoted(join_pieces(java->pieces), 512, "ww", "+", '"', "", "");
  Output& out = run.output();
  for (size_t i = 0; i < lines.size() && ok; ++i) {
    const bool first = i == 0, last = i + 1 == lines.size();
    // The lines after the first stand one step in.
    const int64_t after = first == last ? 0 : first ? kMarginStep : last ? -kMarginStep : 0;
    ok = out.line(0, after,
                  (first ? std::string(kStyleString) + " = " : "") + lines[i] + (last ? " ;" : ""));
  }
  return ok;
}

bool gen_define_styles(Run& run) {
  // The writes run in order: routine start, opening style tag, class rules, closing tag, routine
  // end. Once ok is false no further write is tried.
  bool ok = begin_local_routine(run, atom("define_styles"), Term::nil(), {}) &&
            Out(run).pieces({"qnhtml_text(", java_quoted("<style type=\"text/css\">"), ");"}).ok();
  for (const Term& lit : run.facts().clauses("lit_i", 4)) {
    if (control_name(lit).empty() || !styled_item(lit.arg(3))) continue;
    for (bool title : {false, true}) {
      // Only s(_,_) items have a title variant.
      if (title && !is_item(lit.arg(3), "s", 2)) continue;
      const std::string css = static_style(lit.arg(4), title);
      // A control whose style is assigned gets it inline at run time instead of a class.
      if (css.empty() || any_assigned(run, lit, title)) continue;
      ok = ok && Out(run)
                     .pieces({"qnhtml_text(",
                              java_quoted("." + class_name(run, lit, title) + " {" + css + "}"),
                              ");"})
                     .ok();
    }
  }
  return ok && Out(run).pieces({"qnhtml_text(", java_quoted("</style>"), ");"}).ok() &&
         end_function(run, "define_styles", "0");
}

bool gen_style_initial_values(Run& run, const Term& lit, StartValues& values) {
  const std::string name = control_name(lit);
  if (name.empty() || !styled_item(lit.arg(3))) return true;
  bool ok = true;
  for (bool title : {false, true}) {
    if (title && !is_item(lit.arg(3), "s", 2)) continue;
    // A style the panel's code changes is built from every property; a
    // fixed style still gives the code the values the form sets (a font,
    // a colour, a flag that is on), so that the code reads them.
    const bool dynamic = any_assigned(run, lit, title);
    // A fixed style without a font, a colour or a fill gives no value:
    // most controls' (the loop below would find none).
    if (!dynamic && !font_of(lit.arg(4), title) &&
        !prop_arg(lit.arg(4), title ? "tfore" : "fore") &&
        !prop_arg(lit.arg(4), title ? "tback" : "back") && (title || !has_fill(lit.arg(4))))
      continue;
    for (const DhtmlProperty& d : kProperties) {
      if (d.name.starts_with("Title") != title) continue;
      auto v = design_value(d.name, lit.arg(4));
      const std::string base = lower(base_name(d.name));
      if (!dynamic) {
        const bool flag = base.starts_with("fontbold") || base.starts_with("fontitalic") ||
                          base.starts_with("fontunder") || base.starts_with("fontstrike") ||
                          base == "backstyle";
        // For a fixed style, absent values and flags that are off are skipped.
        if (!v || (flag && !(v->is_int() && v->as_int() == 1))) continue;
      }
      if (!v) {
        // Without a design-time value the property keeps its runtime
        // default (a size of 12 rather than the variable's 0).
        const std::string initial = ctrl_prop_initial(run, d.name);
        // Only non-zero, all-digit defaults are kept: "12" gives 12, while "", "0", "-1" or any
        // text is skipped.
        if (initial.empty() || initial == "0" ||
            initial.find_first_not_of("0123456789") != std::string::npos)
          continue;
        v = num(std::stoll(initial));
      }
      Term value;
      // Font names become string tokens, colours rgb tokens or one constant, and everything else
      // one constant.
      if (base == "fontname") value = tl({stok(text_of(*v))});
      else if (base == "forecolor" || base == "backcolor") value = colour_tokens(*v);
      else value = tl({tok(text_of(*v), kTokConstant)});
      // Each value goes to the property's variable, "&" followed by its prop_var name.
      ok = ok && values.assign(atom("&" + prop_var(run, name, d.name)), value);
    }
  }
  return ok;
}

}  // namespace qn::logic::web
