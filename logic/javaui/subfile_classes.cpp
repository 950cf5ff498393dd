/*
 * Writes the Java classes behind a form's subfiles, plus the statements that fill them. For each
 * subfile shown on a level, an element class holds one field per element with getters and setters,
 * clear, compareTo by column, isEmpty and cell transfer. In transactions it also gets isChanged,
 * and in multi-tier applications it also gets packing and unpacking. A flow class gives load at
 * startup, auto refresh on variable changes, search, conditional colours and non-accept tests.
 * Class and object names come from the subfile number padded to two digits and the object number
 * padded to five. While the flow class is written, need_subfile_variables_i lets
 * subfile_element_var_ref turn element names into accessor calls.
 */
#include "logic/javaui/subfile_classes.h"

#include <algorithm>
#include <functional>

#include "logic/core/attributes.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/core/options.h"
#include "logic/core/out.h"
#include "logic/core/output.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/java/class_frame.h"
#include "logic/java/remote_calls.h"
#include "logic/java/variables.h"
#include "logic/javaui/form_create.h"
#include "logic/javaui/form_props.h"
#include "logic/javaui/java_functions.h"
#include "logic/javaui/work_panel.h"
#include "logic/navigation/program_props.h"
#include "logic/navigation/table_access.h"
#include "logic/program/expressions.h"
#include "logic/program/java_expr.h"
#include "logic/program/subfile_commands.h"
#include "logic/toolbox/declarations.h"
#include "logic/toolbox/dependencies.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

// Atoms and terms with another name or arity fail.
bool is(const Term& t, std::string_view f, uint32_t arity) {
  return t.is_compound() && t.functor() == f && t.arity() == arity;
}

// Left-pads with zeros only when shorter: "7" with width 2 gives "07", and "123" stays "123".
std::string padded(const std::string& digits, size_t width) {
  return digits.size() < width ? std::string(width - digits.size(), '0') + digits : digits;
}

std::string nn_of(const Term& subfile) { return padded(text_of(subfile), 2); }

// The second item of the spec list when it is an integer; otherwise 0, which pads to "00000".
int64_t object_number(Run& run) {
  if (auto spec = spec_list(run)) {
    const auto items = spec->list_items();
    if (items.size() > 1 && items[1].is_int()) return items[1].as_int();
  }
  return 0;
}

// An empty atom stands in when the spec has no kind.
std::string kind_text(Run& run) { return text_of(spec_kind(run).value_or(atom(""))); }

bool in_transaction(Run& run) { return spec_kind_in(run, {"trn"}); }

// The attribute or variable an element stands for: old(X), seudo(X) and
// previous(X) stand for X.
Term element_base(const Term& element) {
  // Only the outer wrapper is removed: old(seudo(x)) gives seudo(x).
  if ((is(element, "old", 1) || is(element, "seudo", 1) || is(element, "previous", 1)))
    return element.arg(1);
  return element;
}

// One field of an element class: its name, Java type and model type.
struct Field {
  // The element as listed by subfile_elements; columns are matched back to fields by it.
  Term element;
  std::string name;
  std::string java;   // the field's Java type
  OptType type;       // the model type, nullopt when unknown
};

// Starts as int with no type; a known model type gives the mapped Java type, and an obj type gives
// its class name.
Field field_of(Run& run, const Term& element) {
  Field f{element, subfile_element_name(run, element), "int", std::nullopt};
  f.type = var_type(run, element_base(element));
  if (f.type && f.type->type != "obj") {
    f.java = get_c_type(atom(f.type->type), f.type->length, f.type->decimals);
  } else if (f.type) {
    f.java = f.type->cls;
  }
  return f;
}

enum class Form { Number, Text, Date, Other };
// An unknown type counts as a number, so it gets == and numeric comparison.
Form form_of(const OptType& t) {
  if (!t) return Form::Number;
  const std::string& k = t->type;
  if (k == "char" || k == "svchar" || k == "bits" || k == "vchar") return Form::Text;
  if (k == "date" || k == "dtime") return Form::Date;
  if (k == "boolean" || k == "obj") return Form::Other;
  return Form::Number;
}

// The equality test of two values by the type's form (isChanged, isEmpty).
std::string equal_test(const OptType& t, const std::string& a, const std::string& b) {
  switch (form_of(t)) {
    case Form::Text:
      return "( QNutil.strcmp(" + a + "," + b + ") == 0)";
    case Form::Date:
      return "(" + a + ".equals(" + b + "))";
    default:
      return "( " + a + " == " + b + " )";
  }
}

// The columns of subfile N: the items s(t(Name, Kind), N) in form order.
std::vector<Term> subfile_columns(Run& run, const Term& subfile) {
  // Only items s(Item, N) of this subfile whose Item passes attvar_item; the name inside Item is
  // kept. Their position in this list is the column index used by compareTo, setColumn, setField
  // and getNoaccept.
  std::vector<Term> out;
  for (const FormItem& f : form_items(run)) {
    if (is(f.item, "s", 2) && f.item.arg(2) == subfile && attvar_item(f.item.arg(1)))
      out.push_back(f.item.arg(1).arg(1));
  }
  return out;
}

// Opens the header with a brace, runs body with its own Out, and closes it; the result is that
// Out's ok, so a body's failures are seen only through it.
bool method(Run& run, const std::string& header, const std::function<void(Out&)>& body) {
  Out out(run);
  out.open(header + " {");
  body(out);
  out.close("}");
  return out.ok();
}

// Compares the token's first argument with the name, with ampersands stripped and case folded in
// cp1252, so t('&CustId', 23) names custid.
bool names(const Term& token, const Term& name) {
  return token.is_compound() && token.arity() >= 1 &&
         platform::upper_1252(strip_ampersand(text_of(token.arg(1)))) ==
             platform::upper_1252(strip_ampersand(text_of(name)));
}

// Joins with single spaces; an empty list gives "".
std::string joined(const std::vector<std::string>& pieces) {
  std::string s;
  for (const std::string& p : pieces) s += (s.empty() ? "" : " ") + p;
  return s;
}

// A condition translated in the element context of subfile N.
std::string element_condition(Run& run, const Term& tokens, const Term& context) {
  // asserta puts this context first while cond_to_java runs; the fact is retracted right after, so
  // it holds only for this one translation.
  auto& facts = run.facts();
  facts.asserta(fact("in_event_i", {context}));
  const std::string text = joined(cond_to_java(run, tokens, {}));
  facts.retract(fact("in_event_i", {context}));
  return text;
}

// The variable tokens of a token list (kind 23), each once.
void variable_tokens(const Term& tokens, std::vector<Term>& out) {
  for (const Term& t : tokens.list_items()) {
    if (t.is_compound() && t.functor() == "t" && t.arity() >= 2) {
      if (t.arg(2) == num(kTokVariable)) {
        if (std::find(out.begin(), out.end(), t.arg(1)) == out.end()) out.push_back(t.arg(1));
      } else if (t.arg(1).is_cons()) {
        variable_tokens(t.arg(1), out);
      }
    }
  }
}

// A multi-tier application (the transactions' multi_tier/0): the option
// MTIER_OPT is not No, a remote-call protocol is set and the database's
// location is not empty. Its lines travel through the parameter packer.
bool multi_tier_transfer(Run& run) {
  // All three conditions must hold; a missing MTIER_OPT counts as not No, but a missing database
  // location fails the test.
  return platform::upper_1252(pgm_prop_value(run, "MTIER_OPT").value_or("")) != "NO" &&
         remote_calls_protocol(run) && !pgm_prop_value(run, "QNDB_LOCATION").value_or("").empty();
}

}  // namespace

// --- names and levels ----------------------------------------------------------

bool is_lvl2sub(Run& run, const Term& level, const Term& subfile) {
  // The answer is cached as a fact: the first call asks sfl_level and asserts lvl2sub_i or
  // notlvl2sub_i, and later calls read that fact.
  auto& facts = run.facts();
  if (facts.exists(fact("lvl2sub_i", {level, subfile}))) return true;
  if (facts.exists(fact("notlvl2sub_i", {level, subfile}))) return false;
  const bool shown = sfl_level(run, level, subfile);
  facts.assertz(fact(shown ? "lvl2sub_i" : "notlvl2sub_i", {level, subfile}));
  return shown;
}

// The break's level is tried first; otherwise the first level_i in fact order that shows the
// subfile wins.
std::optional<Term> subfile_shown_level(Run& run, const Term& subfile) {
  // The level of the subfile's break first, as its elements take it.
  if (auto b = run.facts().first(fact("sf_break_i", {var(), subfile}))) {
    if (is_lvl2sub(run, b->arg(1), subfile)) return b->arg(1);
  }
  for (const Term& l : run.facts().clauses("level_i", 2)) {
    if (is_lvl2sub(run, l.arg(1), subfile)) return l.arg(1);
  }
  return std::nullopt;
}

namespace {

// Wrappers add a letter and nest: old(seudo(x)) gives "OZ" plus the name of x. A variable with an
// is_i fact keeps its own name, ampersand stripped. A name without a leading '&' is looked up as
// an attribute of the model. Anything else, such as '&total' without is_i, gives "Vtotal".
std::string element_model_name(Run& run, const Term& element) {
  if (is(element, "old", 1)) return "O" + element_model_name(run, element.arg(1));
  if (is(element, "seudo", 1)) return "Z" + element_model_name(run, element.arg(1));
  if (is(element, "previous", 1)) return "E" + element_model_name(run, element.arg(1));
  if (run.facts().exists(fact("is_i", {element, var()}))) return strip_ampersand(text_of(element));
  if (text_of(element).rfind('&', 0) != 0) {
    if (auto n = get_attri_name(run, get_model_num(run).value_or(num(0)), element))
      return text_of(*n);
  }
  return "V" + strip_ampersand(text_of(element));
}

}  // namespace

// The field of the element class and the name in its accessors: the model's
// name may hold what an identifier may not.
std::string subfile_element_name(Run& run, const Term& element) {
  return java_identifier(element_model_name(run, element));
}

// For subfile 3 of object 42 this gives "sub", the kind's letter, "03" and "00042".
std::string subfile_class_name(Run& run, const Term& subfile) {
  return "sub" + kind_letter(kind_text(run)) + nn_of(subfile) +
         padded(std::to_string(object_number(run)), 5);
}

std::string subfile_class_stem(Run& run, const Term& subfile) {
  return "s" + nn_of(subfile) + padded(std::to_string(object_number(run)), 5);
}

// The object variable is the class name in lower case, so field references and casts both use it.
std::string subfile_obj_name(Run& run, const Term& subfile) {
  return platform::lower_1252(subfile_class_name(run, subfile));
}

// The accessor call on the subfile's current element object, as in its lower-cased name followed
// by ".setCustId".
std::string subf_obj_att_name(Run& run, const Term& subfile, const Term& element,
                              const std::string& prefix) {
  return subfile_obj_name(run, subfile) + "." + prefix + subfile_element_name(run, element);
}

// The subfile numbers, from the form's s(N) items in form order.
std::vector<Term> form_subfile_numbers(Run& run) {
  std::vector<Term> out;
  for (const FormItem& f : form_items(run)) {
    if (is(f.item, "s", 1)) out.push_back(f.item.arg(1));
  }
  return out;
}

// Answers only while the flow class is being written, which is when need_subfile_variables_i is
// present; the element must be one of that subfile's elements.
std::optional<std::string> subfile_element_var_ref(Run& run, const Term& name) {
  auto& facts = run.facts();
  if (facts.count("need_subfile_variables_i", 1) == 0) return std::nullopt;
  auto need = facts.first(fact("need_subfile_variables_i", {var()}));
  if (!need) return std::nullopt;
  const Term subfile = need->arg(1);
  for (const Term& e : subfile_elements(run, subfile)) {
    // The element is read through its getter on the current element object.
    if (e == name) return subfile_obj_name(run, subfile) + ".get" + subfile_element_name(run, e) + "()";
  }
  return std::nullopt;
}

// --- the element class -------------------------------------------------------

bool gen_subfile_element_class(Run& run, int64_t model, const Term& subfile) {
  // Other kinds of object, and subfiles shown on no level, need no class; that is not an error.
  if (!spec_kind_in(run, {"scr", "trn", "web"}) || !subfile_shown_level(run, subfile)) return true;
  if (!class_source_file(run, model, subfile_class_name(run, subfile),
                         subfile_class_stem(run, subfile), "cpm"))
    return false;
  const bool ok = write_subfile_element_class(run, subfile);
  // The output is closed even when writing failed, and either failure makes the result false.
  return close_output(run) && ok;
}

bool write_subfile_element_class(Run& run, const Term& subfile) {
  const std::string cls = subfile_class_name(run, subfile);
  std::vector<Field> fields;
  for (const Term& e : subfile_elements(run, subfile)) fields.push_back(field_of(run, e));
  std::vector<Field> columns;
  // Columns keep form order; a column with no matching element is left out, which shifts the later
  // column indexes.
  for (const Term& c : subfile_columns(run, subfile)) {
    for (const Field& f : fields) {
      if (f.element == c) {
        columns.push_back(f);
        break;
      }
    }
  }
  // The imports and the header open the class; the closing brace is written at the end, by the
  // last statement.
  if (!gen_imports(run, "sfobj") || !gen_class_header(run, 0, "sfobj", cls, SourceMode::Same))
    return false;
  Out out(run);
  // Each field starts empty, as clear() leaves it: a new line's isEmpty and
  // compareTo read no null.
  for (const Field& f : fields) out.pieces({"private " + f.java, f.name, "=", empty_value(f.type), ";"});
  // One getter and one setter per field, named after the field.
  for (const Field& f : fields) {
    method(run, "public " + f.java + " get" + f.name + "()", [&](Out& o) {
      o.pieces({"return", f.name, ";"});
    });
    method(run, "public void set" + f.name + "(" + f.java + " value)", [&](Out& o) {
      o.pieces({f.name + " = value;"});
    });
  }
  method(run, "public void clear()", [&](Out& o) {
    for (const Field& f : fields) o.pieces({f.name, "=", empty_value(f.type), ";"});
  });
  // The column number is the position in columns. Numbers give 1, -1 or 0; text is compared
  // case-insensitively with strcmp; dates use datecmp.
  method(run, "public int compareTo(QNSubfileElement element, int column)", [&](Out& o) {
    o.pieces({"switch (column)"}).open("{");
    for (size_t k = 0; k < columns.size(); ++k) {
      const Field& f = columns[k];
      const std::string other = "((" + cls + ") element).get" + f.name + "()";
      o.pieces({"case", static_cast<int64_t>(k), ":"}).shift(kMarginStep);
      switch (form_of(f.type)) {
        case Form::Number:
          o.pieces({"if ( " + f.name + " > " + other + " ) return 1;"});
          o.pieces({"if ( " + f.name + " < " + other + " ) return -1;"});
          o.pieces({"return 0;"});
          break;
        case Form::Text:
          o.pieces({"return QNutil.strcmp( QNutil.upper( " + f.name + " ), QNutil.upper( " +
                    other + " ));"});
          break;
        case Form::Date:
          o.pieces({"return QNutil.datecmp( " + f.name + " , " + other + " );"});
          break;
        case Form::Other:
          // Booleans and objects have no order: their lines stay as they are.
          o.pieces({"return 0;"});
          break;
      }
      o.shift(-kMarginStep);
    }
    // Closes the switch; a column outside it compares as equal.
    o.close("}").pieces({"return 0;"});
  });
  // Only in transactions: each plain field that also has a seudo copy is tested against its Z
  // field. For custname and seudo(custname) it writes "return (true && (
  // QNutil.strcmp(Zcustname,custname) == 0))?0:1;", which gives 0 when unchanged and 1 when
  // changed.
  if (in_transaction(run)) {
    std::string test = "return (true ";
    for (const Field& f : fields) {
      if (!is(f.element, "old", 1) && !is(f.element, "seudo", 1) && !is(f.element, "previous", 1) &&
          std::any_of(fields.begin(), fields.end(), [&](const Field& z) {
            return is(z.element, "seudo", 1) && z.element.arg(1) == f.element;
          })) {
        test += "&& " + equal_test(f.type, "Z" + f.name, f.name);
      }
    }
    method(run, "public int isChanged()", [&](Out& o) { o.pieces({test + ")?0:1;"}); });
  }
  // A line is empty when every field still equals its empty value; with no fields it is always
  // empty.
  std::string empty = "return (true ";
  for (const Field& f : fields)
    empty += "&& " + equal_test(f.type, "get" + f.name + "()", empty_value(f.type));
  method(run, "public boolean isEmpty()", [&](Out& o) { o.pieces({empty + ");"}); });
  // Puts the field of column k into the cell; an unknown column leaves the cell as it is.
  method(run, "public void setColumn(QNComponent cell, int field)", [&](Out& o) {
    o.open("switch (field) {");
    for (size_t k = 0; k < columns.size(); ++k) {
      o.pieces({"case", static_cast<int64_t>(k), ":"}).shift(kMarginStep);
      o.pieces({"cell.setValue(" + columns[k].name + ");"});
      o.shift(-kMarginStep).pieces({"break;"});
    }
    o.close("}");
  });
  // Reads the cell as the capitalized Java type name, so an int field reads getIntValue(); obj
  // fields read getObjectValue().
  method(run, "public void setField(int i, QNComponent value)", [&](Out& o) {
    o.pieces({"switch (i)"}).open("{");
    for (size_t k = 0; k < columns.size(); ++k) {
      const Field& f = columns[k];
      const std::string type =
          f.type && f.type->type != "obj"
              ? capitalize(java_type_name(atom(f.type->type), f.type->length, f.type->decimals))
              : "Object";
      o.pieces({"case", static_cast<int64_t>(k), ":"}).shift(kMarginStep);
      o.pieces({f.name, "= value.get" + type + "Value()", ";"});
      o.shift(-kMarginStep).pieces({"break;"});
    }
    o.close("}");
  });
  // Registers the element class as an object the program depends on.
  add_object_dependency(run, atom(cls));
  if (multi_tier_transfer(run)) {
    auto suffix = [](const Field& f) {
      return f.type && f.type->type != "obj"
                 ? get_serialization_type(atom(f.type->type), f.type->length, f.type->decimals)
                 : std::string("Object");
    };
    // getData and sendData walk the fields in the same order with matching reader and writer
    // suffixes; the two sides must agree, or values land in the wrong fields.
    method(run, "protected void getData(QNParameterUnpacker qnu)", [&](Out& o) {
      o.pieces({"super.getData(qnu);"});
      for (const Field& f : fields) o.pieces({"set" + f.name + "(qnu.read" + suffix(f) + "());"});
    });
    method(run, "protected void sendData(QNParameterPacker qnp)", [&](Out& o) {
      o.pieces({"super.sendData(qnp);"});
      for (const Field& f : fields) o.pieces({"qnp.write" + suffix(f) + "(get" + f.name + "());"});
    });
  }
  // Writes the class's closing brace; the result also carries the failures of the field lines.
  return Out(run).close("}").ok() && out.ok();
}

// Every subfile is tried even after a failure; the result is false when any one fails.
bool gen_subfile_classes(Run& run, int64_t model) {
  bool ok = true;
  for (const Term& n : form_subfile_numbers(run)) ok = gen_subfile_element_class(run, model, n) && ok;
  return ok;
}

// --- the flow class ----------------------------------------------------------

namespace {

// The variables whose change reloads the level's subfile (if_change/3), in
// the order they are met: the level's conditions, its start conditions,
// then its ninth level_i/2 element.
std::vector<Term> refresh_variables(Run& run, const Term& level) {
  // Candidates are gathered in order and without duplicates, then filtered by
  // refresh_var_of_level.
  std::vector<Term> candidates;
  // Both shapes of a level's conditions (a token list or c(Tokens, Kind)),
  // read as the level's SELECT reads them.
  for (const Term& c : level_where_conds(run, level)) variable_tokens(c, candidates);
  for (const Term& s : run.facts().clauses("start_i", 4)) {
    if (!(s.arg(1) == level)) continue;
    const auto parts = s.arg(4).list_items();
    if (parts.empty()) continue;
    // Only the first list of the start condition's fourth argument is read; each entry is a list
    // whose second item is the kind and whose third is the name.
    for (const Term& item : parts[0].list_items()) {
      const auto i = item.list_items();
      if (i.size() >= 3 && (i[1] == num(kTokVariable) || i[1] == num(kTokAttribute)) &&
          std::find(candidates.begin(), candidates.end(), i[2]) == candidates.end())
        candidates.push_back(i[2]);
    }
  }
  if (auto l = run.facts().first(fact("level_i", {level, var()}))) {
    const auto items = l->arg(2).list_items();
    // A pair A-B or [A, B]: its second part lists [[], Variable, _] entries.
    Term second = Term::nil();
    // The ninth element may be A-B or [A, B]; any other shape leaves an empty list, so nothing is
    // added.
    if (items.size() >= 9) {
      const Term& pair = items[8];
      if (pair.is_compound() && pair.arity() == 2 && !pair.is_cons()) second = pair.arg(2);
      if (pair.is_cons() && pair.list_items().size() == 2) second = pair.list_items()[1];
    }
    {
      for (const Term& e : second.list_items()) {
        const auto entry = e.list_items();
        if (entry.size() >= 2 && entry[0].is_nil() &&
            std::find(candidates.begin(), candidates.end(), entry[1]) == candidates.end())
          candidates.push_back(entry[1]);
      }
    }
  }
  std::vector<Term> out;
  for (const Term& v : candidates) {
    if (refresh_var_of_level(run, v, level)) out.push_back(v);
  }
  return out;
}

// A refresh variable's reference, its QNr_ copy and its type.
struct RefreshCopy {
  std::string var, copy;
  OptType type;
};

// Variables with no type are skipped before anything is declared. Each copy is declared, and it
// inherits the variable's defaults, each added once, so that copy and variable start equal.
std::vector<RefreshCopy> refresh_copies(Run& run, const Term& level) {
  std::vector<RefreshCopy> out;
  for (const Term& v : refresh_variables(run, level)) {
    RefreshCopy c;
    c.var = var_target_ref(run, v, Term::nil(), "");
    c.copy = "QNr_" + c.var;
    c.type = var_type(run, v);
    if (!c.type) continue;
    declare_var(run, atom(c.copy), type_term(c.type), "s", Term::nil());
    // The copy starts from the variable's default.
    for (const Term& d : run.facts().findall(fact("default_i", {fact("e", {v, var(), var(), var()})}))) {
      const Term& e = d.arg(1);
      const Term copy_default = fact("default_i", {fact("e", {atom(c.copy), e.arg(2), e.arg(3), e.arg(4)})});
      if (!run.facts().exists(copy_default)) run.facts().assertz(copy_default);
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

bool subfile_flow_control(Run& run, const Term& subfile) {
  const std::string nn = nn_of(subfile);
  auto level = subfile_shown_level(run, subfile);
  // An unshown level writes a generation error comment in place of the class and returns whether
  // that line was written.
  if (!level) {
    return Out(run)
        .pieces({"// -> Generation error : subfile", text_of(subfile), "/", "level not shown"})
        .ok();
  }
  auto& facts = run.facts();
  const std::string cls = subfile_class_name(run, subfile);
  const std::string obj = subfile_obj_name(run, subfile);
  std::string object;
  // Without a current_pgm_i fact, the prefix of the flow class name is empty.
  if (auto c = facts.first(fact("current_pgm_i", {var()}))) object = text_of(c->arg(1));
  const std::string flow = object + "_flow" + nn;
  if (!gen_class_header(run, 0, "subfflow", flow, SourceMode::Same)) return false;
  // Must come before any method body, because conditions translated below refer to subfile
  // elements; it is retracted once the methods are written.
  facts.asserta(fact("need_subfile_variables_i", {subfile}));
  const bool trn = in_transaction(run);
  bool ok = method(run, "public boolean isLoadAtStartup()", [&](Out& o) {
    // Only LOAD set to No, in any case, turns off loading at startup.
    const bool no = platform::upper_1252(pgm_prop_value(run, "LOAD").value_or("")) == "NO";
    o.pieces({no ? "return false;" : "return true;"});
  });
  const std::string refresh_header =
      "public void autoRefresh(QNSubfile subfile, boolean loadedFirstTime)";
  std::vector<RefreshCopy> copies;
  // Transactions get an empty autoRefresh and no copies, so their resetSubfileConditions is empty
  // too.
  if (trn) {
    ok = Out(run).pieces({refresh_header + " {}"}).ok() && ok;
  } else {
    copies = refresh_copies(run, *level);
    std::string cond;
    for (const RefreshCopy& c : copies) {
      const auto test =
          java_compare_expr(c.type, JavaText{{c.var}, c.type}, "!=", JavaText{{c.copy}, c.type});
      cond += (cond.empty() ? "" : " || ") + joined(test);
    }
    // With no refresh variables, only the first-load branch can reload: a subfile not loaded at
    // startup loads on its first refresh.
    if (cond.empty()) cond = "false";
    ok = method(run, refresh_header, [&](Out& o) {
           o.open("if ((" + cond + ") || (!loadedFirstTime && !isLoadAtStartup())) {");
           o.pieces({"QNRefresh();"});
           o.pieces({"subfile.load();"});
           o.pieces({"resetSubfileConditions();"});
           o.close("}");
         }) && ok;
  }
  // After each reload, the copies take the current values, so the next refresh reloads only on a
  // new change.
  ok = method(run, "public void resetSubfileConditions()", [&](Out& o) {
         for (const RefreshCopy& c : copies) o.pieces({c.copy, "=", c.var, ";"});
       }) && ok;
  ok = method(run, "public void refreshScreen()", [&](Out& o) {
         o.pieces({"VariablesToControls();"});
       }) && ok;
  ok = method(run, "public QNSubfileElement getNewSubfileElement()", [&](Out& o) {
         o.pieces({"return new", cls, "();"});
       }) && ok;
  // The search rule, when its condition reads a column of the level.
  std::optional<Term> search;
  const auto elements = subfile_elements(run, subfile);
  // The first search rule, in fact order, whose tokens name an element of this subfile; search
  // rules on other data are ignored.
  for (const Term& r : facts.clauses("rule_i", 2)) {
    if (!is(r.arg(2), "search", 1)) continue;
    for (const Term& t : r.arg(2).arg(1).list_items()) {
      if (t.is_compound() && t.arity() >= 2 &&
          std::find(elements.begin(), elements.end(), t.arg(1)) != elements.end()) {
        search = r.arg(2).arg(1);
        break;
      }
    }
    if (search) break;
  }
  // Without such a rule every line matches; with it, the element is cast to the class, so the
  // condition's accessors can read it.
  ok = method(run, "public boolean getSearch(QNSubfileElement subfileElement)", [&](Out& o) {
         if (!search) {
           o.pieces({"return true;"});
           return;
         }
         o.pieces({cls, obj, "= (" + cls + ") subfileElement;"});
         o.pieces({"return (" + element_condition(run, *search, atom("Search")) + ");"});
       }) && ok;
  const auto columns = subfile_columns(run, subfile);
  const auto colours = action_rules(run, 26);
  ok = method(run, "public void setConditionalColor(GUIObject comp, QNSubfileElement element)",
              [&](Out& o) {
                bool cast = false;
                for (const Term& col : columns) {
                  std::vector<std::pair<std::string, std::pair<std::optional<std::string>,
                                                               std::optional<std::string>>>>
                      rules;
                  // A rule applies when its second argument names the column; its first argument
                  // lists the foreground and then the background colour, and a rule with neither
                  // colour is dropped.
                  for (const ActionRule& r : colours) {
                    if (r.args.size() < 2 || !names(r.args[1], col)) continue;
                    const auto cs = r.args[0].list_items();
                    auto fore = cs.size() > 0 ? rule_colour(cs[0]) : std::nullopt;
                    auto back = cs.size() > 1 ? rule_colour(cs[1]) : std::nullopt;
                    if (!fore && !back) continue;
                    rules.push_back({element_condition(run, r.condition, fact("s", {subfile})),
                                     {fore, back}});
                  }
                  if (rules.empty()) continue;
                  // The cast is written once, before the first column that has rules, and only if
                  // one does.
                  if (!cast) {
                    o.pieces({cls, obj, "= (" + cls + ") element;"});
                    cast = true;
                  }
                  const std::string name = strip_ampersand(
                      text_of(auxname_c(run, col).value_or(col)));
                  // Each matching cell first gets back its last colours; the rules then form an if
                  // / else if chain, so the first true condition sets the colours.
                  o.open("if (comp.getQNCursor().equals(" + java_quoted(name) + ")) {");
                  o.pieces({"comp.setIForeground(comp.getLastForeground());"});
                  o.pieces({"comp.setIBackground(comp.getLastBackground());"});
                  for (size_t i = 0; i < rules.size(); ++i) {
                    if (i == 0) {
                      o.open("if (" + rules[i].first + ") {");
                    } else {
                      o.close("} else {").shift(kMarginStep);
                      o.open("if (" + rules[i].first + ") {");
                    }
                    if (rules[i].second.first)
                      o.pieces({"comp.setICondForeground(" + *rules[i].second.first + ");"});
                    if (rules[i].second.second)
                      o.pieces({"comp.setICondBackground(" + *rules[i].second.second + ");"});
                  }
                  // The last rule's test and every "else" end here.
                  for (size_t i = 0; i < rules.size(); ++i) o.close("}");
                  o.close("}");
                }
                // A method with no colour rules gets a single empty line as its body.
                if (!cast) o.pieces({""});
              }) && ok;
  const auto noaccept = action_rules(run, 3);
  ok = method(run, "public boolean getNoaccept(int col, QNSubfileElement element, boolean enabled)",
              [&](Out& o) {
                // In transactions, the element's mode is put in Qn_mode, which the translated
                // conditions can read.
                if (trn) o.pieces({"String Qn_mode = element.getMode();"});
                bool cast = false;
                for (size_t p = 0; p < columns.size(); ++p) {
                  std::vector<std::string> conds;
                  // All rules naming the column are joined with ||: with conditions a, b and c,
                  // the test is ((a) || (b)) || (c).
                  for (const ActionRule& r : noaccept) {
                    if (!r.args.empty() && names(r.args[0], columns[p]))
                      conds.push_back(element_condition(run, r.condition, fact("s", {subfile})));
                  }
                  if (conds.empty()) continue;
                  std::string cond = conds[0];
                  for (size_t i = 1; i < conds.size(); ++i) cond = "(" + cond + ") || (" + conds[i] + ")";
                  if (!cast) {
                    o.pieces({cls, obj, "= (" + cls + ") element;"});
                    cast = true;
                  }
                  // Records once that some subfile has a non-accept condition.
                  if (!facts.exists(fact("subfile_noaccept_i", {})))
                    facts.assertz(fact("subfile_noaccept_i", {}));
                  o.pieces({"if ( col == " + std::to_string(p) + ")"}).open("{");
                  o.pieces({"return (" + cond + ");"});
                  o.close("}");
                }
                // Columns without rules are accepted exactly when the cell is enabled.
                o.pieces({"return !enabled;"});
              }) && ok;
  // From here on, element names no longer resolve to accessor calls.
  facts.retract_all(fact("need_subfile_variables_i", {var()}));
  return Out(run).close("}").ok() && ok;
}

// The order matters: the variables are copied into the current element, that object is added to
// the control, and only then is a new element made for the next line.
bool gen_subfile_load_to_buffer(Run& run, const Term& subfile) {
  const std::string obj = subfile_obj_name(run, subfile);
  Out out(run);
  out.pieces({"variablesToSubfile" + nn_of(subfile) + "();"});
  out.pieces({subfile_control_name(run, subfile) + ".addElement(" + obj + ");"});
  out.pieces({obj, "= new", subfile_class_name(run, subfile), "();"});
  return out.ok();
}

// Only the first subfile shown on the level is loaded; a level that shows none writes nothing.
bool gen_load_to_buffer(Run& run, const Term& level) {
  for (const Term& n : form_subfile_numbers(run)) {
    if (is_lvl2sub(run, level, n)) return gen_subfile_load_to_buffer(run, n);
  }
  return true;
}

// Each attribute column of the first subfile shown on the level is set from its auxiliary
// variable; attributes without one are skipped, and the function returns after that subfile.
bool gen_load_element_sets(Run& run, const Term& level) {
  for (const Term& n : form_subfile_numbers(run)) {
    if (!is_lvl2sub(run, level, n)) continue;
    Out out(run);
    for (const FormItem& f : form_items(run)) {
      if (!is(f.item, "s", 2) || !(f.item.arg(2) == n) || !is(f.item.arg(1), "t", 2) ||
          !(f.item.arg(1).arg(2) == num(kTokAttribute)))
        continue;
      const Term& att = f.item.arg(1).arg(1);
      if (auto aux = get_att_var(run, att))
        out.pieces({subf_obj_att_name(run, n, att, "set") + "(", *aux, ");"});
    }
    return out.ok();
  }
  return true;
}

}  // namespace qn::logic
