#include "logic/javaui/control_props.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "logic/web/web_request.h"

#include "logic/core/attributes.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/java/variables.h"
#include "logic/javaui/control_classes.h"
#include "logic/javaui/form_create.h"
#include "logic/javaui/java_functions.h"
#include "logic/program/expressions.h"
#include "logic/program/type_adapter.h"
#include "logic/javaui/form_controls.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

const AccessorRow kAccessors[] = {
    {"Webtags", "getWebtags", "setWebtags"},
    {"Sort", "getSort", "setSort"},
    {"Checkedvalue", "getCheckedValue", "setCheckedValue"},
    {"Name", "getName", "setName"},
    {"Value", "getValue", "setValue"},
    {"Tooltiptext", "getTooltip", "setTooltip"},
    {"Backcolor", "getIBackground", "setIBackground"},
    {"Background", "getIBackground", "setIBackground"},
    {"Tag", "getTag", "setTag"},
    {"Redraw", "getRedraw", "setRedraw"},
    {"Lineselector", "getLineSelector", "setLineSelector"},
    {"Title", "getTitle", "setTitle"},
    {"Qnincrementalsearch", "getIncrementalSearch", "setIncrementalSearch"},
    {"Titleforecolor", "getTitleForeColor", "setTitleForeColor"},
    {"Titlebackcolor", "getTitleBackColor", "setTitleBackColor"},
    {"Titlefontbold", "getTitleFontBold", "setTitleFontBold"},
    {"Titlefontitalic", "getTitleFontItalic", "setTitleFontItalic"},
    {"Titlefontunderline", "getTitleFontUnderline", "setTitleFontUnderline"},
    {"Titlefontstrikethru", "getTitleFontStrikethru", "setTitleFontStrikethru"},
    {"Titlefontsize", "getTitleFontSize", "setTitleFontSize"},
    {"Titlefontname", "getTitleFontName", "setTitleFontName"},
    {"Ispassword", "getIsPassword", "setIsPassword"},
    {"Titlebackstyle", "getTitleBackStyle", "setTitleBackStyle"},
    {"Fillcolor", "getIForeground", "setIForeground"},
    {"Forecolor", "getIForeground", "setIForeground"},
    {"Fillstyle", "getFillstyle", "setFillstyle"},
    {"Caption", "getCaption", "setCaption"},
    {"Linktarget", "getLinkTarget", "setLinkTarget"},
    {"Enabled", "getEnabled", "setEnabled"},
    {"Fontbold", "getFontBold", "setFontBold"},
    {"Fontitalic", "getFontItalic", "setFontItalic"},
    {"Fontstrikethru", "getFontStrikethru", "setFontStrikethru"},
    {"Fontunderline", "getFontUnderline", "setFontUnderline"},
    {"Fontname", "getFontName", "setFontName"},
    {"Fontsize", "getFontSize", "setFontSize"},
    {"Link", "getLink", "setLink"},
    {"Jump", "getJump", "setJump"},
    {"Height", "getHeight", "setHeight"},
    {"Left", "getLeft", "setLeft"},
    {"Top", "getTop", "setTop"},
    {"Width", "getWidth", "setWidth"},
    {"Backstyle", "getBackstyle", "setBackstyle"},
    {"Visible", "getVisible", "setVisible"},
    {"Autosize", "getAutoresize", "setAutoresize"},
    {"Bitmap", "getBitmap", "setBitmap"},
    {"Description", "getDescription", "setDescription"},
    {"Text", "getDescription", "setDescription"},
    {"Count", "getItemCount", "setItemCount"},
    {"Windowstate", "getWindowState", "setWindowState"},
    {"Activepage", "getActivePage", "setActivePage"},
    {"Pagecount", "getPageCount", ""},
};

bool choice_or_label(std::string_view t) {
  return t == "label" || t == "checkbox" || t == "combo" || t == "radio" || t == "dyncombo" ||
         t == "dynlistbx" || t == "listbx";
}

Term level_pattern(const Term& context) {
  return context.is_nil() || context.is_var() ? var() : context;
}

// A flag fact is there when its predicate has a clause: asked by its key,
// with no term made for the question.
bool server_side(Run& run) {
  static const engine::PredKey kServer{engine::Atom("trn_server_side_i"), 0};
  return run.facts().count(kServer) > 0;
}

// The item that a control named by a text is: the form item whose ctlname
// the text is.
std::optional<Term> item_of_ctlname(Run& run, const std::string& name) {
  for (const Term& f : run.facts().findall(fact("lit_i", {var(), var(), var(), var()}))) {
    for (const Term& p : f.arg(4).list_items()) {
      if (p.is_compound() && p.functor() == "ctlname" && p.arity() == 1 &&
          text_of(p.arg(1)) == name) {
        return f.arg(3);
      }
    }
  }
  return std::nullopt;
}

std::string ctl_class(Run& run, std::string_view type) {
  auto c = ctl_java_class(type, Term::nil(), web_panel(run));
  return c ? c->cls : "Object";
}

std::string bare_var(Run& run, const std::string& ctl, const std::string& prop) {
  const std::string v = java_identifier(ctl + "_" + prop);
  typed::declare_var(run, v, ctrl_prop_type(prop), "s");
  return v;
}

}  // namespace

std::span<const AccessorRow> accessor_rows() { return kAccessors; }

std::string token_ctl_name(Run& run, const Term& token) {
  const Term& v = token.is_compound() && token.arity() >= 1 ? token.arg(1) : token;
  // Whether the program is a web object is asked once a call, not per test.
  std::optional<bool> web;
  const auto web_obj = [&] {
    if (!web) web = web_object(run);
    return *web;
  };
  if (v.is_int()) {
    for (const Term& f : run.facts().findall(fact("lit_i", {v, var(), var(), var()}))) {
      for (const Term& p : f.arg(4).list_items()) {
        if (p.is_compound() && p.functor() == "ctlname" && p.arity() == 1) {
          const std::string n = text_of(p.arg(1));
          if (n.empty()) return std::to_string(v.as_int());
          // The name the form's naming gives an unnamed item is its prefix
          // and number; outside web objects the Java name adds the prefix
          // itself, so such a name stands for the number (btt3, not bttbtt3).
          if (!web_obj() && n == web::default_ctl_name(f)) return std::to_string(v.as_int());
          return n;
        }
      }
    }
    if (auto sv = standard_variable(v)) return text_of(sv->list_items()[0]);
  }
  // A control named by the form's default name (btt3): outside web objects
  // its number, as for the literal itself.
  const std::string text = text_of(v);
  if (!web_obj()) {
    const size_t digits = text.find_first_of("0123456789");
    if (digits == 3 && text.find_first_not_of("0123456789", digits) == std::string::npos &&
        text.size() < 13) {
      const Term number = num(std::stoll(text.substr(digits)));
      if (auto f = run.facts().first_with(engine::PredKey{engine::Atom("lit_i"), 4}, number);
          f && web::default_ctl_name(*f) == text) {
        return text.substr(digits);
      }
    }
  }
  return strip_ampersand(text);
}

std::string control_java_name(Run& run, const Term&, std::string_view ctl_type, const Term& token) {
  if (token.is_nil()) return "this";
  if (token.is_compound() && token.functor() == "s" && token.arity() == 2) {
    return control_java_name(run, Term(), ctl_type, token.arg(1));
  }
  auto prefix = control_type_prefix(ctl_type);
  // A control named in the model may hold what an identifier may not.
  return java_identifier((prefix ? *prefix : "") + token_ctl_name(run, token));
}

std::optional<Accessor> control_property_method(std::string_view p, std::string_view t, bool web) {
  if (!web) {
    if (p == "Style" && (t == "combo" || t == "dyncombo"))
      return Accessor{"getQNStyle", "setQNStyle"};
    if (p == "Enabled" && (t == "label" || t == "button"))
      return Accessor{"getQNEnabled", "setQNEnabled"};
    if (p == "Visible" &&
        (t == "subfilecol" || t == "button" || t == "bitmap" || t == "label" || t == "rect")) {
      return Accessor{"getQNVisible", "setQNVisible"};
    }
  }
  for (const AccessorRow& r : kAccessors) {
    if (p == r.property) return Accessor{r.getter, r.setter};
  }
  return std::nullopt;
}

std::optional<JavaText> gen_ctl_property(Run& run, const Term& control, const Term& property,
                                         std::string_view mode, const Term& context) {
  const std::string prop =
      text_of(property.is_compound() && property.arity() >= 1 ? property.arg(1) : property);
  const bool get = mode == "get";
  const TypeDesc ptype = ctrl_prop_type(prop);
  const bool web = web_object(run);
  Term item = control;
  // 10. A control named by a text is the item whose ctlname it is.
  if (control.is_compound() && control.functor() == "t" && control.arity() == 2 &&
      control.arg(2) == num(kTokConstant)) {
    if (auto it = item_of_ctlname(run, text_of(control.arg(1)))) {
      if (!(it->is_compound() && it->functor() == "t"))
        item = control;
      else
        item = *it;
    }
  }
  const bool column = item.is_compound() && item.functor() == "s" && item.arity() == 2;
  const std::string type = item_ctrl_type(run, item, level_pattern(context)).value_or("");
  const std::string ctl = control_java_name(run, context, type, item);
  const std::string name = token_ctl_name(run, column ? item.arg(1) : item);
  auto accessor = control_property_method(prop, column ? "subfilecol" : type, web);
  auto call = [&](const std::string& on, const std::string& method) {
    return JavaText{{on + "." + method + (get ? "()" : "(")}, ptype};
  };
  const std::string method = accessor ? (get ? accessor->getter : accessor->setter) : "";
  // 1. Web objects.
  if (web && !column) {
    if (choice_or_label(type) && accessor && !method.empty()) return call(ctl, method);
    return JavaText{{bare_var(run, name, prop)}, ptype};
  }
  // 2. The server side of a split transaction.
  if (server_side(run) && !column) return JavaText{{bare_var(run, name, prop)}, ptype};
  // 3. A property of a whole subfile.
  if (!web && control.is_compound() && control.arity() == 2 && control.arg(2) == num(kTokSubfile)) {
    return JavaText{{name + "." + prop + "()"}, type_desc("int", 1)};
  }
  // 4. Count.
  if (!web && prop == "Count" && get) {
    return JavaText{
        {"((" + ctl_class(run, type) + ") " + ctl + ".getQNComponent()).getItemCount()"}, ptype};
  }
  // 5. Tabstop of work panels and transactions.
  const std::string kind = pgm_kind(run);
  if (prop == "Tabstop" && (kind == "scr" || kind == "trn")) {
    return JavaText{{get ? "this.getTabstop(" + ctl + ")" : "this.setTabstop(" + ctl + ", "},
                    type_desc("int", 1)};
  }
  if (accessor && !method.empty()) {
    // 6, 7. A subfile column.
    if (column && web) {
      auto prefix = control_type_prefix(type);
      return call((prefix ? *prefix : "") + name, method);
    }
    if (column) return call(subfile_column_ref(run, item), method);
    // 8. Style and the incremental search reach the component.
    if (prop == "Style" || prop == "Qnincrementalsearch") {
      return call("((" + ctl_class(run, type) + ") " + ctl + ".getQNComponent())", method);
    }
    // 9. Any other property.
    return call(ctl, method);
  }
  // 11. A failed write of the comment latches in the run's output, so the
  // close of the file reports it.
  Out(run).pieces({"/*", "* Property " + prop + " not supported in", kind, "*/"});
  return std::nullopt;
}

std::optional<std::string> control_method_java(std::string_view key) {
  static const std::pair<const char*, const char*> rows[] = {{"value(", "getItemValue("},
                                                             {"text(", "getItemText("},
                                                             {"selected(", "isSelected("},
                                                             {"websend(", "printHTML(htmlOut"},
                                                             {"setfocus(", "setFocus("},
                                                             {"additem(", "addItem("},
                                                             {"clear(", "removeAllItems("},
                                                             {"removeitem(", "removeItem("},
                                                             {"repaint(", "repaint("},
                                                             {"refresh(", "refresh("},
                                                             {"sort(", "sort("},
                                                             {"load(", "load("},
                                                             {"reload(", "reload("},
                                                             {"printform(", "printForm("}};
  for (const auto& [k, j] : rows) {
    if (key == k) return j;
  }
  return std::nullopt;
}

namespace {

struct MethodCall {
  Term control;
  std::string key;
  std::vector<std::string> args;
  std::vector<JavaText> typed;
};

std::optional<MethodCall> read_method(Run& run, const Term& tokens, const ExprCtx& ctx) {
  std::vector<Term> items = tokens.list_items();
  if (items.size() < 2) return std::nullopt;
  MethodCall m;
  m.control = items[0];
  m.key = text_of(items[1].is_compound() ? items[1].arg(1) : items[1]);
  std::vector<Term> rest(items.begin() + 2, items.end());
  if (!rest.empty() && rest.back().is_compound() && rest.back().arity() >= 2 &&
      rest.back().arg(2) == num(kTokClose)) {
    rest.pop_back();
  }
  for (const auto& a : split_arguments(run, Term::list(rest))) {
    auto x = exp_to_java(run, Term::list(a), ctx);
    if (!x) return std::nullopt;
    m.args.push_back(join_pieces(x->pieces));
    m.typed.push_back(*x);
  }
  return m;
}

std::string arg_text(const MethodCall& m) {
  std::string s;
  for (size_t k = 0; k < m.args.size(); ++k) s += (k ? ", " : "") + m.args[k];
  return s + ")";
}

}  // namespace

std::optional<JavaText> ctl_method_expr(Run& run, const Term& tokens, const ExprCtx& ctx) {
  auto m = read_method(run, tokens, ctx);
  if (!m) return std::nullopt;
  auto java = control_method_java(m->key);
  if (!java) return std::nullopt;
  const Term level = level_pattern(ctx.ctx1);
  const std::string type = item_ctrl_type(run, m->control, level).value_or("");
  const std::string ctl = control_java_name(run, ctx.ctx1, type, m->control);
  const bool web = web_object(run);
  const std::string args = arg_text(*m);
  if ((type == "combo" || type == "dyncombo") &&
      (m->key == "additem(" || m->key == "removeitem(" || m->key == "clear(")) {
    return JavaText{
        {"((" + ctl_class(run, type) + ") " + ctl + ".getQNComponent())." + *java + args}, {}};
  }
  if (m->key == "setfocus(" && type == "button" &&
      run.facts().first_of(engine::PredKey{engine::Atom("in_event_i"), 1})) {
    return JavaText{{"setFocus(" + ctl + ")"}, {}};
  }
  if (m->key == "value(" || m->key == "text(" || m->key == "selected(") {
    OptType t = m->key == "selected(" ? type_desc("boolean", 1) : type_desc("char", 254);
    if (m->key == "value(" && !web && m->control.is_compound() && m->control.arity() >= 1) {
      if (auto vt = var_type(run, m->control.arg(1))) t = vt;
    }
    return JavaText{{ctl + "." + *java + args}, t};
  }
  if (m->key == "sort(" && m->control.is_compound() && m->control.functor() == "s" &&
      m->control.arity() == 2) {
    return JavaText{{subfile_column_ref(run, m->control) + ".sort()"}, {}};
  }
  if (m->control.is_compound() && m->control.arity() >= 1 && text_of(m->control.arg(1)) == "Form") {
    return JavaText{{*java + args}, {}};
  }
  return JavaText{{ctl + "." + *java + args}, {}};
}

bool gen_ctl_method_stmt(Run& run, const Term& tokens, const ExprCtx& ctx) {
  auto m = read_method(run, tokens, ctx);
  if (!m) return false;
  auto java = control_method_java(m->key);
  if (!java) return false;
  const bool web = web_object(run);
  const std::string type = item_ctrl_type(run, m->control, level_pattern(ctx.ctx1)).value_or("");
  // A method the web page cannot carry out is a comment, not a call.
  if (!ctrl_method_supported(run, type, m->key)) {
    std::vector<Piece> pieces{"/*"};
    for (const std::string& p : unsupported_method_comment(type, m->key)) pieces.emplace_back(p);
    pieces.emplace_back("*/");
    return Out(run).pieces(pieces).ok();
  }
  const std::string ctl = control_java_name(run, ctx.ctx1, type, m->control);
  const std::string args = arg_text(*m);
  std::string text;
  if ((type == "combo" || type == "dyncombo" || type == "listbx" || type == "dynlistbx") &&
      (m->key == "additem(" || m->key == "removeitem(" || m->key == "clear(" ||
       m->key == "reload(" || m->key == "text(")) {
    text = web ? ctl + "." + *java + args
               : "((" + ctl_class(run, type) + ") " + ctl + ".getQNComponent())." + *java + args;
  } else if (m->key == "setfocus(") {
    text = web ? "QN_FocusControl = \"" + ctl + "\"" : "setFocus(" + ctl + ")";
  } else if (m->key == "sort(" && pgm_kind(run) == "scr" && m->control.is_compound() &&
             m->control.functor() == "s" && m->control.arity() == 2) {
    text = subfile_column_ref(run, m->control) + ".sort(" + args;
  } else {
    text = ctl + "." + *java + args;
  }
  return Out(run).pieces({text, ";"}).ok();
}

namespace {

// conv_to_type/3 for a pair of types, kept: the conversion depends on the
// two types alone and writes the value's text once, as it is, between two
// ends (none where the value needs no cast). Every assignment asks it, and
// asking costs two Java type names and a cast each time.
struct TypePair {
  TypeDesc target;
  OptType source;
  friend bool operator==(const TypePair&, const TypePair&) = default;
};
struct TypePairHash {
  size_t operator()(const TypePair& p) const {
    const std::hash<std::string> h;
    size_t k = h(p.target.type) * 31 + size_t(p.target.length) * 7 + size_t(p.target.decimals);
    if (p.source) {
      k = k * 131 + h(p.source->type) * 31 + size_t(p.source->length) * 7 +
          size_t(p.source->decimals);
    }
    return k;
  }
};
struct Conversion {
  bool kept = false;  // false: the text's place was not found, conv_to_type is asked each time
  std::string before, after;
};

std::string converted(const OptType& target, const OptType& source, const std::string& text) {
  if (!target) return text;
  thread_local std::unordered_map<TypePair, Conversion, TypePairHash> known;
  // Assignments come in runs of one pair of types: the pair asked last is
  // compared before the table is hashed (its entry stays where it is).
  thread_local std::pair<const TypePair, Conversion>* last = nullptr;
  bool fresh = false;
  if (!last || !(last->first.target == *target && last->first.source == source)) {
    auto [it, added] = known.try_emplace(TypePair{*target, source});
    last = &*it;
    fresh = added;
  }
  Conversion& c = last->second;
  if (fresh) {
    // A text no value holds shows where the value's text goes.
    static const std::string kMark = "\x01\x02";
    const std::string marked = conv_to_type(target, source, kMark);
    const size_t at = marked.find(kMark);
    if (at != std::string::npos && marked.find(kMark, at + 1) == std::string::npos) {
      c.kept = true;
      c.before = marked.substr(0, at);
      c.after = marked.substr(at + kMark.size());
    }
  }
  if (!c.kept) return conv_to_type(target, source, text);
  if (c.before.empty() && c.after.empty()) return text;
  std::string out;
  out.reserve(c.before.size() + text.size() + c.after.size());
  return out.append(c.before).append(text).append(c.after);
}

std::string value_text(const OptType& target, const JavaText& value) {
  // A value of one piece, most of them, is read where it stands.
  std::string joined;
  const std::string& v =
      value.pieces.size() == 1 ? value.pieces.front() : (joined = join_pieces(value.pieces));
  if (v == "0" || v == "null") return v;
  if (value.pieces.size() > 1 || !(is_string(value.type) || is_date(value.type))) {
    return converted(target, value.type, v);
  }
  return v;
}

// One line of texts separated by blanks: Out::pieces writes each text into
// the output's own line behind its blank, so no line is made beforehand.
bool write_line(Run& run, std::initializer_list<PieceRef> texts) {
  return Out(run).pieces(texts).ok();
}

// java_assign_stmt/5.
bool java_assign_stmt(Run& run, const OptType& target_type, const Term& target,
                      const std::string& ref, const JavaText& value, int64_t kind) {
  const bool setter = !ref.empty() && ref.back() == '(';
  if (kind == kTokNested && setter) {
    return write_line(run, {ref, value_text(target_type, value), ");"});
  }
  if (target_type && target_type->type == "date" && value.type && value.type->type == "dtime") {
    return write_line(run, {ref, "=", "QNutil.resetTime(", join_pieces(value.pieces), ");"});
  }
  // A value-holder object takes the value through its setter; its own empty
  // value (null) is assigned to the object as any other.
  if (target_type && target_type->type == "obj" &&
      join_pieces(value.pieces) != empty_value(target_type)) {
    if (auto holder = holder_class(target_type->cls)) {
      const std::string v = value_text(type_from_term(holder->type), value);
      return Out(run).pieces({ref + "." + holder->setter + "(" + v + ");"}).ok();
    }
  }
  // The variable behind a form control is declared first; a control without
  // a type still gets its assignment.
  declare_ctl_var(run, target, target);
  return write_line(run, {ref, "=", value_text(target_type, value), ";"});
}

}  // namespace

namespace {

// Work panels and transactions, outside a transaction's server side: the
// controls show what is assigned to their variables.
// Asked for every assignment: the answer is kept while the program's kind
// (pgm_id/1, the derived value's own, and spec_i/1) and its side
// (trn_server_side_i/0) stay as they are.
struct ShowsControls {
  mutable uint64_t spec_stamp = 0, server_stamp = 0;
  mutable std::optional<bool> value;
};

bool shows_controls(Run& run) {
  static const engine::PredKey kPgmId{engine::Atom("pgm_id"), 1}, kSpec{engine::Atom("spec_i"), 1},
      kServer{engine::Atom("trn_server_side_i"), 0};
  static const engine::Atom kTag("shows_controls");
  const auto& facts = run.facts();
  const auto known =
      facts.derived<ShowsControls>(kPgmId, kTag, [](const std::vector<Term>&) { return ShowsControls(); });
  const uint64_t spec = facts.stamp(kSpec), server = facts.stamp(kServer);
  if (!known->value || known->spec_stamp != spec || known->server_stamp != server) {
    const std::string pkind = pgm_kind(run);
    known->value = (pkind == "scr" || pkind == "trn") && !server_side(run);
    known->spec_stamp = spec;
    known->server_stamp = server;
  }
  return *known->value;
}

bool control_show(Run& run, bool panel, const Term& target, int64_t kind, const std::string& ref) {
  // Outside Load and the initialisation, and not on a transaction's server
  // side: an array is refreshed, a control showing the variable takes its
  // value.
  static const engine::PredKey kLoad{engine::Atom("in_event_load"), 0},
      kInit{engine::Atom("initializing_i"), 0};
  if (!panel || run.facts().count(kLoad) > 0 || run.facts().count(kInit) > 0) {
    return true;
  }
  Out out(run);
  if (var_dim(run, target))
    out.pieces({"refreshArray(", java_quoted(strip_ampersand(text_of(target))), ");"});
  // Most variables a program assigns are on no control: those are known
  // without a token made for the question.
  if (kind == kTokVariable && !variable_on_control(run, target)) return out.ok();
  static const engine::Atom kTok("t");
  const Term tok = Term::compound(kTok, {target, num(kind)});
  if (auto type = item_ctrl_type(run, tok, var()); type && *type != "bitmap") {
    out.pieces({control_java_name(run, Term(), *type, tok) + ".setValue(" + ref + ");"});
  }
  return out.ok();
}

}  // namespace

std::string assigned_value_text(const OptType& target, const JavaText& value) {
  return value_text(target, value);
}

bool gen_control_set(Run& run, const OptType& target_type, const Term& target,
                     const std::string& ref, const JavaText& value, int64_t kind) {
  const bool setter = !ref.empty() && ref.back() == '(';
  // 1. Web objects: a runtime property setter.
  if (kind == kTokNested && setter && web_object(run)) {
    return write_line(run, {ref, value_text(target_type, value), ");"});
  }
  // Only a plain target shows in a control: a property setter needs no
  // look at the program's kind.
  const bool panel = kind != kTokNested && shows_controls(run);
  // 3. A bits attribute shown by a bitmap.
  if (panel && kind != kTokNested && target_type && target_type->type == "bits") {
    const Term tok = fact("t", {target, num(kind)});
    if (item_ctrl_type(run, tok, var()) == std::optional<std::string>("bitmap")) {
      return Out(run)
          .pieces({control_java_name(run, Term(), "bitmap", tok) + ".setBitmap(",
                   value_text(target_type, value), ");"})
          .ok();
    }
  }
  // 4, 5. A date target takes the date part of a date-time.
  const bool date_part =
      target_type && target_type->type == "date" && value.type && value.type->type == "dtime";
  if (date_part) {
    const char* fn = value.type->decimals > 0 ? "QNutil.resetDate(" : "QNutil.resetTime(";
    const JavaText v{{fn + join_pieces(value.pieces) + ")"}, target_type};
    if (!java_assign_stmt(run, target_type, target, ref, v, kind)) return false;
  } else if (!java_assign_stmt(run, target_type, target, ref, value, kind)) {
    return false;
  }
  // 2. Work panels and transactions: the controls show the new value.
  return kind == kTokNested || control_show(run, panel, target, kind, ref);
}

bool gen_control_show(Run& run, const Term& target, int64_t kind, const std::string& ref) {
  return control_show(run, shows_controls(run), target, kind, ref);
}

std::string raise_event_ref(Run& run, std::string_view ident) {
  const std::string up = platform::upper_1252(std::string(ident));
  if (up.rfind("RAISEEVENT", 0) != 0) return std::string(ident);
  std::string name(ident.substr(10));
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  typed::gen_user_event(run, name);
  return "";
}

}  // namespace qn::logic
