/*
 * Writes the Java statements that declare and create a form's controls. gen_ctl_create takes the
 * item's kind from form_item_kind and hands it to one writer per kind: label, rectangle, button,
 * image, tab control, subfile, or attribute/variable control. Each writer records the control's
 * field (a form_field_i fact plus a variable declaration) and writes its creation line through
 * Out, and some also add listener or item lines. Field names come from form_item_field. That
 * function, form_items and uncoloured_controls keep their results as values derived from the
 * lit_i/4 or rule_i/2 facts, so the results follow those facts. Subfiles gather their columns s(_,
 * N) into QNColumnDefinition entries, and column set-up lines go after the subfile's constructor.
 */
#include "logic/javaui/form_create.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "logic/core/attributes.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/java/variables.h"
#include "logic/javaui/control_classes.h"
#include "logic/javaui/control_props.h"
#include "logic/javaui/events.h"
#include "logic/javaui/form_props.h"
#include "logic/javaui/java_functions.h"
#include "logic/program/expressions.h"
#include "logic/program/pictures.h"
#include "logic/toolbox/declarations.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

bool is(const Term& t, std::string_view f, uint32_t arity) {
  // The arity first: it settles most misses without reading the name.
  return t.is_compound() && t.arity() == arity && t.functor() == f;
}

// x , y , w , h of the item's rectangle, as the creation lines write them.
std::vector<int64_t> rect_of(Run&, const Term& props) { return ctl_rect(props); }

// The vector must hold at least four values. [5,2,10,2] gives "5 , 2 , 10 , 2".
std::string spaced_rect(const std::vector<int64_t>& r) {
  return std::to_string(r[0]) + " , " + std::to_string(r[1]) + " , " + std::to_string(r[2]) +
         " , " + std::to_string(r[3]);
}

// All entries are joined by sep, so an empty vector gives "". With ", " the vector [1,2,3,4] gives
// "1, 2, 3, 4".
std::string tight_rect(const std::vector<int64_t>& r, std::string_view sep) {
  std::string s;
  for (size_t i = 0; i < r.size(); ++i) s += (i ? std::string(sep) : "") + std::to_string(r[i]);
  return s;
}

// The field of a class, declared with its Java class.
void declare_field(Run& run, const std::string& field, const std::string& cls) {
  // The variable is declared with type obj(Class), length and decimals 0, and scope "s". The Java
  // class therefore travels with the field.
  run.facts().assertz(fact("form_field_i", {atom(field)}));
  declare_var(run, atom(field), Term::list({fact("obj", {str(cls)}), num(0), num(0), num(1)}),
              "s", Term::nil());
}

// The back colour is written only when the fill property reads "true". Otherwise the colour
// argument is Integer.MAX_VALUE.
std::string back_or_none(Run& run, const Term& props) {
  const bool fill = ctl_property_text(run, "fill", props) == "true";
  return fill ? java_ctl_color(run, "back", props) : "Integer.MAX_VALUE";
}

// "A\r\nB" gives the escaped "A", then a backslash and n, then the escaped "B". Because carriage
// returns are dropped, CRLF and LF texts give the same line.
std::string label_text(std::string_view text) {
  // The lines, each escaped, joined with a backslash and n.
  std::string out, line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      out += reformat_text(line) + "\\n";
      line.clear();
    } else {
      line += c;
    }
  }
  return out + reformat_text(line);
}

// The values listed for a control (ctrl_info_i/3 by its number).
std::vector<Term> ctrl_info(Run& run, const Term& number) {
  // Only the first ctrl_info_i fact of the number is read. A control without one gets an empty
  // list, which the writers treat as a control with no listed values.
  if (auto f = run.facts().first(fact("ctrl_info_i", {number, var(), var()}))) {
    return f->arg(3).list_items();
  }
  return {};
}

// The holder gets the shown type's length and decimals and the value as text.
std::string value_holder(const ShownType& t, const Term& value) {
  return new_holder_expr(t.type, t.length, t.decimals, text_of(value));
}

// The edit's picture: the attribute's default picture; a name the model
// does not describe takes the default of the type it is shown with.
std::string picture_of(Run& run, const Term& att, const ShownType& t) {
  if (auto picture = attribute_picture(run, att)) return *picture;
  return default_picture(t.type, t.length, t.decimals, "");
}

// The attribute's sixth description item marks a password unless it is the integer 0. A shorter
// description, or a name without one, gives false. For example, ['&Pic', bits, 100, 0, '', 0] is
// not a password.
bool password_of(Run& run, const Term& att) {
  if (auto d = call_attri(run, att)) {
    const auto items = d->list_items();
    return items.size() > 5 && !(items[5].is_int() && items[5].as_int() == 0);
  }
  return false;
}

// Numeric types are tested first. bits maps to CHAR like char does, and any type not named here
// also gets CHAR.
std::string edit_type_constant(const Term& type) {
  const std::string t = text_of(type);
  if (numeric_type(type)) return "QNTypeConstants.NUMERIC";
  if (t == "char" || t == "bits") return "QNTypeConstants.CHAR";
  if (t == "svchar") return "QNTypeConstants.VARCHAR";
  if (t == "vchar") return "QNTypeConstants.LONGVARCHAR";
  if (t == "dtime") return "QNTypeConstants.DATETIME";
  if (t == "date") return "QNTypeConstants.DATE";
  return "QNTypeConstants.CHAR";
}

// A dynamic combo or list box filled from a table by its dyncombo rule
// (rule_i(_, dyncombo(Item, [Table, ValueAttribute, TextAttribute, Sort])),
// Sort the atom sort when the items are sorted): the table's data object,
// the two attribute numbers and the sort flag.
std::optional<std::string> dyncombo_component(Run& run, const Term& item, const std::string& kind) {
  // Item names are compared upper-cased, so case does not matter. The first matching rule settles
  // the answer: if it has fewer than four values or its table has no class name, the answer is
  // nullopt, and component_of then falls back to the plain constructor. The model number defaults
  // to 0.
  for (const Term& r : run.facts().findall(fact("rule_i", {var(), fact("dyncombo", {var(), var()})}))) {
    const Term& rule = r.arg(2);
    if (platform::upper_1252(text_of(rule.arg(1))) != platform::upper_1252(text_of(item))) continue;
    const auto args = rule.arg(2).list_items();
    if (args.size() < 4) return std::nullopt;
    const int64_t model = get_model_num(run).value_or(num(0)).as_int();
    auto cls = table_kind_class_name(run, model, args[0], "tab");
    if (!cls) return std::nullopt;
    return std::string(kind == "dyncombo" ? "new QNComboBox(" : "new QNListBox(") + "new " + *cls +
           "(context, remoteHandle, " + read_committed_flag(run) + "), " + text_of(args[1]) +
           ", " + text_of(args[2]) + ", " + (args[3] == "sort" ? "true" : "false") + ")";
  }
  return std::nullopt;
}

// The controls a colour rule names without colours, by name without its
// ampersand: read from the rules once while they stay unchanged, since every
// edit control of a form asks.
std::shared_ptr<const std::unordered_set<std::string>> uncoloured_controls(Run& run) {
  // A colour rule is a rule/4 whose first argument lists a(26, [Colours, t(Name, _)|_]). A name
  // qualifies when every colour text is empty, and an empty colour list qualifies too. Names are
  // kept without the ampersand so that &X and X match.
  static const engine::PredKey kRules{engine::Atom("rule_i"), 2};
  static const engine::Atom kTag("uncoloured_controls");
  return run.facts().derived<std::unordered_set<std::string>>(
      kRules, kTag, [](const std::vector<Term>& rules) {
        std::unordered_set<std::string> names;
        for (const Term& rule_fact : rules) {
          const Term& rule = rule_fact.arg(2);
          if (!is(rule, "rule", 4)) continue;
          for (const Term& a : rule.arg(1).list_items()) {
            if (!is(a, "a", 2) || !(a.arg(1) == num(26))) continue;
            const auto args = a.arg(2).list_items();
            if (args.size() < 2 || !is(args[1], "t", 2)) continue;
            bool empty = true;
            for (const Term& c : args[0].list_items()) empty = empty && text_of(c).empty();
            if (empty) names.insert(strip_ampersand(text_of(args[1].arg(1))));
          }
        }
        return names;
      });
}

// gen_ctl_items_init/8: the component of an attribute or variable control.
std::string component_of(Run& run, const FormItem& f, const std::string& kind,
                         const ShownType& t, const std::vector<int64_t>& r,
                         const std::string& panel, const std::string& font, bool in_subfile) {
  // att is the name inside t(Name, Kind). For a checkbox, info[0] and info[1] become value holders
  // and info[2] the caption, which is left out inside a subfile. A radio refers to the rectangle
  // field rct<number>, which create_attvar declares and assigns before this line.
  const Term& att = f.item.arg(1);
  const auto info = ctrl_info(run, f.number);
  if (kind == "dyncombo" || kind == "dynlistbx") {
    if (auto dyn = dyncombo_component(run, att, kind)) return *dyn;
  }
  if (kind == "checkbox" && info.size() >= 3) {
    const std::string caption = in_subfile ? "" : reformat_text(text_of(info[2]));
    return "new QNCheckBox(\"" + caption + "\" , " + value_holder(t, info[0]) + ", " +
           value_holder(t, info[1]) + ")";
  }
  if (kind == "radio" && !info.empty()) {
    const std::string title = reformat_text(ctl_property_text(run, "title", f.props));
    return "UIFactory.getQNRadioButton(\"" + title + "\" , " + std::to_string(info.size()) +
           ", rct" + text_of(f.number) + ", " + panel + ", " + tight_rect(r, ", ") + ")";
  }
  if (kind == "edit") {
    // A colour rule naming the control without colours leaves its colours
    // to the runtime.
    const bool fill_colour = uncoloured_controls(run)->contains(strip_ampersand(text_of(att)));
    return "new QNEdit(" + std::to_string(t.length) + ", \"" +
           reformat_text(picture_of(run, att, t)) + "\", " + font + "," + tight_rect(r, ", ") +
           ", " + panel + ", " + (fill_colour ? "true" : "false") + ", " +
           ctl_property_text(run, "outstyle", f.props) + ", " + edit_type_constant(t.type) +
           ", " + (password_of(run, att) ? "true" : "false") + ")";
  }
  // This table covers the kinds without a branch above and those whose branch did not apply, such
  // as a radio without values. Each gets a constructor call with no arguments, and any other kind
  // gets "".
  static const std::pair<const char*, const char*> ctors[] = {
      {"rect", "UIFactory.getQNRectangle("}, {"label", "UIFactory.getLabel("},
      {"button", "UIFactory.getQNButton("},   {"radio", "UIFactory.getQNRadioButton("},
      {"listbx", "new QNListBox("},           {"dynlistbx", "new QNListBox("},
      {"combo", "new QNComboBox("},           {"dyncombo", "new QNComboBox("},
      {"checkbox", "new QNCheckBox("},        {"bitmap", "UIFactory.getQNImage("}};
  for (const auto& [k, c] : ctors) {
    if (kind == k) return std::string(c) + ")";
  }
  return "";
}

// gen_ctl_items/4: the item initialisation of an attribute or variable control.
void items_init(Run& run, Out& out, const FormItem& f, const std::string& kind,
                const std::string& cls, const std::string& ctl, const ShownType& t) {
  // Each listed value is a [Value, Text] pair: addButton for radios, addItem for combos and list
  // boxes. Pairs with fewer than two entries are skipped. The component is cast to cls before the
  // call.
  const auto info = ctrl_info(run, f.number);
  if (kind == "radio" || kind == "combo" || kind == "listbx") {
    const char* method = kind == "radio" ? "addButton" : "addItem";
    for (const Term& pair : info) {
      const auto pv = pair.list_items();
      if (pv.size() < 2) continue;
      out.pieces({"((" + cls + ") " + ctl + ".getQNComponent())." + method + "( " +
                  value_holder(t, pv[0]) + ",\"" + reformat_text(text_of(pv[1])) + "\");"});
    }
  }
  if (kind == "edit") {
    const std::string pic = picture_of(run, f.item.arg(1), t);
    // A picture starting with '@' and containing 'J' forces right alignment. For example, "@J"
    // gives ILabel.RIGHT, while "9999" keeps the align property's value.
    const std::string align = !pic.empty() && pic[0] == '@' && pic.find('J') != std::string::npos
                                  ? "ILabel.RIGHT"
                                  : ctl_property_text(run, "align", f.props);
    out.pieces({"((QNEdit) " + ctl + ".getQNComponent()).setAlignment(" + align + ");"});
  }
}

bool first_level_form_token(Run& run, const FormItem& f) {
  // A form token shows an attribute of the first level that is not
  // accepted: its control is created disabled.
  return f.item.arg(2) == num(2) &&
         run.facts().exists(fact("form_token_i", {f.item.arg(1)}));
}

bool create_attvar(Run& run, const FormItem& f, const std::string& kind) {
  // The bitmap branch comes before the type lookup, so an image control needs no shown type. A
  // name without a shown type gets only the error comment, with no field declared.
  const std::string panel = control_panel_expr(run, f.container);
  const auto r = rect_of(run, f.props);
  const std::string field = form_item_field(run, f);
  Out out(run);
  if (kind == "bitmap") {
    declare_field(run, field, "IQNImage");
    out.pieces({field + " = UIFactory.getQNImage(" + panel + ",\"\"," + tight_rect(r, ",") + ");"});
    return out.ok();
  }
  auto t = shown_type(run, f.item.arg(1));
  if (!t) {
    out.pieces({"// -> Generation error : control", text_of(f.item.arg(1)), "/",
                text_of(f.container), " not supported"});
    return out.ok();
  }
  const std::string font = font_expr(ctl_property(run, "font", f.props).value_or(Term::nil()));
  const std::string cls = gui_object_class(*t);
  declare_field(run, field, cls);
  // The radio's rectangle is declared and assigned first, because the radio component built below
  // names rct<number>.
  if (kind == "radio" && !ctrl_info(run, f.number).empty()) {
    const std::string rct = "rct" + text_of(f.number);
    declare_field(run, rct, "IQNRectangle");
    out.pieces({rct + " = UIFactory.getQNRectangle(" + panel + " , " +
                ctl_property_text(run, "bwidth", f.props) + " , " + spaced_rect(r) + " , " +
                back_or_none(run, f.props) + " , " + java_ctl_color(run, "fore", f.props) +
                " , " + ctl_property_text(run, "outstyle", f.props) + " );"});
  }
  const std::string back =
      kind == "checkbox" ? "Integer.MAX_VALUE" : back_or_none(run, f.props);
  // The name passed last is the auxiliary name when auxname_c has one, else the token's own name,
  // written without its ampersand.
  const std::string aux = text_of(auxname_c(run, f.item.arg(1)).value_or(f.item.arg(1)));
  out.pieces({field + " = new " + cls + " ( " +
              component_of(run, f, kind, *t, r, panel, font, false) + " , " + panel + " , " +
              spaced_rect(r) + " , " + back + " , " + java_ctl_color(run, "fore", f.props) +
              " , " + font + " , " + (first_level_form_token(run, f) ? "false" : "true") +
              " , \"" + strip_ampersand(aux) + "\" );"});
  // Without a Java class for the kind, the item lines cast to Object.
  const auto jc = ctl_java_class(kind, f.props, false);
  items_init(run, out, f, kind, jc ? jc->cls : "Object", field, *t);
  out.pieces({field + ".addFocusListener(this);"});
  // The result is true only if both the output and the listener registration succeed.
  return out.ok() && register_listeners(run, f.number, field, kind);
}

// "3" becomes "03". Texts of two or more characters are returned unchanged.
std::string two_digits(const Term& n) {
  std::string t = text_of(n);
  return t.size() < 2 ? std::string(2 - t.size(), '0') + t : t;
}

// gen_column_definition/1: one column of the subfile N.
std::optional<std::string> column_definition(Run& run, const FormItem& col, const Term& sub_props,
                                             int64_t row_height, const std::string& column_ref,
                                             std::vector<std::string>& inits) {
  // Only t(Name, 2 or 23) columns with a shown type give a definition. The others give nullopt,
  // take no position and are left out of the column array.
  const Term& shown = col.item.arg(1);
  if (!attvar_item(shown)) return std::nullopt;
  auto t = shown_type(run, shown.arg(1));
  if (!t) return std::nullopt;
  const auto ct = ctl_prop_decode(run, "ctype", col.props);
  const std::string kind = ct && !ct->list_items().empty() ? text_of(ct->list_items()[0]) : "edit";
  // An integer width property is used, and an absent or non-integer width is taken as 1.
  const int64_t width = ctl_property(run, "width", col.props).value_or(num(1)).is_int()
                            ? ctl_property(run, "width", col.props)->as_int()
                            : 1;
  const std::vector<int64_t> r{0, 0, width, row_height};
  const std::string font =
      font_expr(ctl_property(run, "sfont", sub_props).value_or(Term::nil()));
  // The copy's item is the shown token rather than s(...), so component_of reads the column's name
  // as item.arg(1).
  FormItem inner{col.number, col.container, shown, col.props};
  std::string component = text_of(t->type) == "bits"
                              ? "new SubfileImage()"
                              : component_of(run, inner, kind, *t, r, "null", font, true);
  std::string title = ctl_property_text(run, "title", col.props);
  const Term model = get_model_num(run).value_or(num(0));
  // The title comes from the column's title property, then the model's attribute title, then the
  // attribute's name.
  if (title.empty()) title = att_title(run, model, shown.arg(1));
  // An attribute without a title in the knowledge base is shown by its name.
  if (title.empty()) {
    if (auto name = get_attri_name(run, model, shown.arg(1))) title = strip_ampersand(text_of(*name));
  }
  const std::string aux = strip_ampersand(text_of(auxname_c(run, shown.arg(1)).value_or(shown.arg(1))));
  const std::string enabled = "true";
  const std::string w = std::to_string(width), h = std::to_string(row_height);
  // The set-up line is queued in inits rather than written here, because column_ref points into
  // the subfile, which exists only once the subfile's constructor has run.
  if (kind == "combo" || kind == "dyncombo") {
    inits.push_back("((QNComboBox) " + column_ref + ".getQNComponent()).setTransactionMode();");
  }
  return "new QNColumnDefinition( new " + gui_object_class(*t) + " ( " + component +
         " , null, 0 , 0 , " + w + " , " + h + " , " + back_or_none(run, col.props) + " , " +
         java_ctl_color(run, "fore", col.props) + " , " + font + " , " + enabled + " , \"" + aux +
         "\" ), " + java_quoted(title) + " , " + java_ctl_color(run, "tfore", col.props) + " , " +
         java_ctl_color(run, "tback", col.props) + " , " + w + " , " +
         font_expr(ctl_property(run, "stfont", sub_props).value_or(Term::nil())) + " , " + enabled +
         " )";
}

// A transaction gets a QNSubfileTRN with only a flow producer. Other programs get a QNSubfile with
// load and flow producers and the LOADALL flag.
bool create_subfile(Run& run, const FormItem& f) {
  const Term& n = f.item.arg(1);
  const std::string sub = form_item_field(run, f);
  // A transaction's subfile is loaded by the transaction itself: no load
  // producer.
  const bool trn = spec_kind_in(run, {"trn"});
  declare_field(run, sub, trn ? "QNSubfileTRN" : "QNSubfile");
  const auto r = rect_of(run, f.props);
  const std::string panel = control_panel_expr(run, f.container);
  const auto th = ctl_prop_decode(run, "th", f.props);
  const int64_t title_h = th && th->is_int() ? th->as_int() : 0;
  const auto rowh = ctl_prop_decode(run, "rowh", f.props);
  std::optional<int64_t> row = rowh && rowh->is_int() ? std::optional<int64_t>(rowh->as_int()) : std::nullopt;
  const int64_t rows = subfile_visible_rows(r[3], title_h, row);
  // A positive rowh is used as given. Otherwise, a rectangle height of 100 with a title height of
  // 20 gives 100−20+1 = 81.
  const int64_t row_height = row && *row > 0 ? *row : r[3] - title_h + 1;
  const auto spec = spec_list(run);
  const auto items = spec ? spec->list_items() : std::vector<Term>{};
  // The producers' class names join the program name from the fourth spec item with the subfile
  // number in two digits, for example <name>_load03 and <name>_flow03. Without that item the name
  // is empty.
  const std::string obj = items.size() > 3 ? kind_pgm_name(run, text_of(items[3])) : "";
  const std::string nn = two_digits(n);
  const bool loadall = pgm_prop_upper(run, "LOADALL").value_or("") == "YES";
  Out out(run);
  if (trn) {
    out.pieces({"addSubfile ( " + sub + " = new QNSubfileTRN ( new " + obj + "_flow" + nn +
                "() , new QNColumnDefinition[] {"});
  } else {
    out.pieces({"addSubfile ( " + sub + " = new QNSubfile ( new " + obj + "_load" + nn + "(), new " +
                obj + "_flow" + nn + "(), " + (loadall ? "true" : "false") +
                " , new QNColumnDefinition[] {"});
  }
  out.shift(3);
  std::vector<std::string> defs, inits;
  // pos counts only columns that produced a definition, so getColumn(pos) indexes the same entry
  // of the array being written.
  int pos = 0;
  for (const FormItem& c : form_items(run)) {
    // Columns belong to this subfile when their item is s(_, N) with this subfile's number. They
    // follow the order of the form's items.
    if (!(c.item.is_compound() && c.item.functor() == "s" && c.item.arity() == 2 && c.item.arg(2) == n))
      continue;
    const std::string ref = sub + ".getColumn(" + std::to_string(pos) + ")";
    if (auto d = column_definition(run, c, f.props, row_height, ref, inits)) {
      defs.push_back(*d);
      ++pos;
    }
  }
  // Every definition but the last gets a trailing comma, as the Java array initializer needs.
  for (size_t i = 0; i < defs.size(); ++i) out.pieces({defs[i] + (i + 1 < defs.size() ? "," : "")});
  out.shift(-3);
  out.pieces({"}, " + std::to_string(rows) + " , " + std::to_string(title_h) + " , " + panel +
              " , " + spaced_rect(r) + " , " + std::to_string(row_height) + " ));"});
  // The queued column lines follow the constructor, once the subfile field holds the new object.
  for (const std::string& i : inits) out.pieces({i});
  out.pieces({sub + ".addActionListener(this);"});
  out.pieces({sub + ".addFocusListener(this);"});
  return out.ok() && register_listeners(run, f.number, sub, "subfile");
}

}  // namespace

FormItems form_items(Run& run) {
  // Every control's writer walks the form again: the items are read from
  // the facts once while they stay unchanged.
  static const engine::PredKey kLits{engine::Atom("lit_i"), 4};
  static const engine::Atom kTag("form_items");
  return FormItems(
      run.facts().derived<std::vector<FormItem>>(kLits, kTag, [](const std::vector<Term>& lits) {
        std::vector<FormItem> out;
        out.reserve(lits.size());
        // lit_i(Number, Container, Item, Props) becomes a FormItem in fact order.
        for (const Term& f : lits) out.push_back({f.arg(1), f.arg(2), f.arg(3), f.arg(4)});
        return out;
      }));
}

bool attvar_item(const Term& item) {
  // Kind 2 tokens are attributes and kind 23 tokens are variables. Any other token is neither.
  return is(item, "t", 2) && (item.arg(2) == num(2) || item.arg(2) == num(23));
}

std::optional<ShownType> shown_type(Run& run, const Term& name) {
  // obj types are excluded, so a control on an object variable has no shown type and gets the
  // error comment.
  if (auto t = var_type(run, name); t && t->type != "obj") {
    return ShownType{atom(t->type), t->length, t->decimals};
  }
  return std::nullopt;
}

std::string gui_object_class(const ShownType& t) {
  std::string n = java_type_name(t.type, t.length, t.decimals);
  // Only the first letter is upper-cased. A type name abc would give GUIObjectAbc, and an empty
  // name gives GUIObject.
  if (!n.empty()) n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
  return "GUIObject" + n;
}

std::optional<std::string> form_item_kind(Run& run, const FormItem& f) {
  const Term& it = f.item;
  // The checks go in this order: plain atoms, then text tokens (kind 3) as labels, then
  // rect/button/bitmap by their functor. s/1 is the subfile itself, while columns s(_, _) match
  // none of these and give nullopt.
  if (it == "window" || it == "tabcontrol" || it == "tabpage") return text_of(it);
  if (is(it, "t", 2) && it.arg(2) == num(3)) return "label";
  if (is(it, "rect", 1) || is(it, "button", 1) || is(it, "bitmap", 1)) {
    return std::string(it.functor().name());
  }
  if (is(it, "s", 1)) return "subfile";
  if (attvar_item(it)) {
    // A bits item is an image whatever its ctrltype says.
    if (auto t = shown_type(run, it.arg(1)); t && text_of(t->type) == "bits") return "bitmap";
    // The first ctrltype(Type, _) of the properties names the control, else
    // an edit (the default ctype); read in place, as every writer asks it.
    for (const Term* p = &f.props; p->is_cons(); p = &p->tail()) {
      if (is(p->head(), "ctrltype", 2)) return text_of(p->head().arg(1));
    }
    return "edit";
  }
  return std::nullopt;
}

namespace {

// The Java fields of the form's items. A field's name is made of the
// item's kind, its token (its number, or its attribute or variable), the
// form's items (their ctlname) and whether the program is a web object,
// so it is kept with those as its key while the items stay as they are:
// the screen, the controls' creation and the event dispatchers each ask
// it again for every item.
struct ItemFields {
  struct Key {
    Term token;
    std::string kind;
    // web is part of the key because the generated name depends on whether the program is a web
    // object.
    bool web;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      // The token hash and kind hash are combined, then doubled with web added, so the same token
      // and kind get distinct hashes in web and non-web programs.
      return (std::hash<Term>()(k.token) * 31 + std::hash<std::string>()(k.kind)) * 2 + k.web;
    }
  };
  // mutable lets names be filled on demand inside the shared const derived value, which goes away
  // with the lit_i facts it was derived from.
  mutable std::unordered_map<Key, std::string, Hash> names;
};

}  // namespace

std::string form_item_field(Run& run, const FormItem& f) {
  static const engine::PredKey kLits{engine::Atom("lit_i"), 4};
  static const engine::Atom kTag("form_item_fields");
  const auto known = run.facts().derived<ItemFields>(
      kLits, kTag, [](const std::vector<Term>&) { return ItemFields(); });
  // Attribute and variable items are keyed by their token, so two items of the same kind showing
  // one name share a field. Other items are keyed by their number.
  ItemFields::Key key{attvar_item(f.item) ? f.item : f.number, form_item_kind(run, f).value_or(""),
                      web_object(run)};
  auto it = known->names.find(key);
  if (it == known->names.end()) {
    std::string name = control_java_name(run, Term(), key.kind, key.token);
    it = known->names.emplace(std::move(key), std::move(name)).first;
  }
  return it->second;
}

std::string subfile_control_name(Run& run, const Term& subfile) {
  // The first lit_i whose item is s(Subfile) decides. ctlname('Lines') gives
  // java_identifier("subLines"), and item 5 without a ctlname gives "sub5". With no such item, the
  // subfile term's own text is used.
  if (auto f = run.facts().first(fact("lit_i", {var(), var(), fact("s", {subfile}), var()}))) {
    // The name the control's field has (control_java_name/4).
    if (auto n = ctl_prop_decode(run, "ctlname", f->arg(4)); n && !text_of(*n).empty())
      return java_identifier("sub" + text_of(*n));
    return "sub" + text_of(f->arg(1));
  }
  return "sub" + text_of(subfile);
}

int64_t subfile_column_position(Run& run, const Term& column) {
  // Counts the lit_i facts of columns s(_, N) in fact order until the shown item matches. A term
  // that is not s/2, or a column that is not found, gives 0.
  if (!is(column, "s", 2)) return 0;
  int64_t pos = 0;
  for (const Term& f : run.facts().findall(fact("lit_i", {var(), var(), fact("s", {var(), column.arg(2)}), var()}))) {
    if (f.arg(3).arg(1) == column.arg(1)) return pos;
    ++pos;
  }
  return 0;
}

std::string subfile_column_ref(Run& run, const Term& column) {
  return subfile_control_name(run, column.arg(2)) + ".getColumn(" +
         std::to_string(subfile_column_position(run, column)) + ")";
}

bool gen_ctl_create(Run& run, const FormItem& f) {
  const auto kind = form_item_kind(run, f);
  const std::string panel = control_panel_expr(run, f.container);
  const Term& p = f.props;
  Out out(run);
  // The label's text lines are escaped and joined by label_text before they go into the Java
  // string.
  if (kind && *kind == "label") {
    const std::string lbl = form_item_field(run, f);
    declare_field(run, lbl, "ILabel");
    const auto r = rect_of(run, p);
    out.pieces({lbl + " = UIFactory.getLabel(" + panel + ", \"" +
                label_text(text_of(f.item.arg(1))) + "\", " +
                ctl_property_text(run, "align", p) + ", " + back_or_none(run, p) + ", " +
                java_ctl_color(run, "fore", p) + ", " +
                font_expr(ctl_property(run, "font", p).value_or(Term::nil())) + ", " +
                ctl_property_text(run, "wrap", p) + ", " + ctl_property_text(run, "outstyle", p) +
                " , " + spaced_rect(r) + " );"});
    return out.ok();
  }
  if (kind && *kind == "rect") {
    const std::string rct = form_item_field(run, f);
    declare_field(run, rct, "IQNRectangle");
    out.pieces({rct + " = UIFactory.getQNRectangle(" + panel + " , " +
                ctl_property_text(run, "bwidth", p) + " , " + spaced_rect(rect_of(run, p)) +
                " , " + back_or_none(run, p) + " , " + java_ctl_color(run, "fore", p) + " , " +
                ctl_property_text(run, "outstyle", p) + " );"});
    return out.ok();
  }
  if (kind && *kind == "button") {
    const std::string btt = form_item_field(run, f);
    declare_field(run, btt, "IQNButton");
    const std::string caption = text_of(f.item.arg(1));
    const auto bitmap = ctl_prop_decode(run, "bitmap", p);
    std::string shown;
    // A bitmap property replaces caption and font with the lower-cased path of its first entry.
    if (bitmap && !bitmap->list_items().empty()) {
      shown = "\"" + reformat_text(platform::lower_1252(text_of(bitmap->list_items()[0]))) + "\"";
    }
    std::string tip;
    // The tooltip is the caption without '&' and '<', so "&Ok" gives "Ok".
    for (char c : caption) {
      if (c != '&' && c != '<') tip += c;
    }
    const std::string rect = spaced_rect(rect_of(run, p));
    out.pieces({btt + " = UIFactory.getQNButton(" + panel + " , " +
                (bitmap && !bitmap->list_items().empty() ? shown + " , " + rect
                                                         : java_quoted(caption) + " , " + rect +
                                                               " , " + font_expr(ctl_property(run, "font", p).value_or(Term::nil()))) +
                " );"});
    out.pieces({btt + ".setTooltip(" + java_quoted(tip) + ");"});
    out.pieces({btt + ".addActionListener(this);"});
    return out.ok();
  }
  // Only bitmap(Path) items are written here. Bits variables, which also have the kind bitmap, go
  // to create_attvar.
  if (kind && *kind == "bitmap" && is(f.item, "bitmap", 1)) {
    const std::string img = form_item_field(run, f);
    declare_field(run, img, "IQNImage");
    out.pieces({img + " = UIFactory.getQNImage(" + panel + ",\"" +
                reformat_text(norm_path_slashes(text_of(f.item.arg(1)))) + "\"," +
                tight_rect(rect_of(run, p), ",") + ");"});
    return out.ok();
  }
  if (kind && *kind == "tabcontrol") {
    const std::string tc = form_item_field(run, f);
    declare_field(run, tc, "QNTabControl");
    bool hide = false;
    // The hidetabs atom anywhere in the property list hides the tabs.
    for (const Term& x : p.list_items()) hide = hide || x == "hidetabs";
    out.pieces({tc + " = new QNTabControl (this, " + panel + " , " + spaced_rect(rect_of(run, p)) +
                " , " + java_ctl_color(run, "back", p) + " , " + java_ctl_color(run, "fore", p) +
                " , 0, 0, 0, " + (hide ? "true" : "false") + " );"});
    return out.ok();
  }
  if (kind && *kind == "subfile") return create_subfile(run, f);
  // Kinds without a branch here, window and tabpage among them, and items with no kind reach the
  // comment line below.
  if (kind && attvar_item(f.item)) return create_attvar(run, f, *kind);
  // The line stays a comment, so the class still compiles.
  out.pieces({"// -> Generation error : control", engine::writeq(f.item), "/",
              text_of(f.container), " not supported"});
  return out.ok();
}

}  // namespace qn::logic
