#include "logic/java/variables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "logic/core/attributes.h"
#include "logic/core/host_interface.h"
#include "logic/core/java_naming.h"
#include "logic/core/java_types.h"
#include "logic/core/options.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/utilities.h"
#include "logic/javaui/work_panel.h"
#include "logic/navigation/level_actions.h"
#include "logic/program/expressions.h"
#include "platform/cp1252.h"

namespace qn::logic {

using engine::Term;

namespace {

int64_t int_at(const std::vector<Term>& items, size_t i, int64_t def = 0) {
  return i < items.size() && items[i].is_int() ? items[i].as_int() : def;
}

Term item_at(const std::vector<Term>& items, size_t i) {
  return i < items.size() ? items[i] : Term::nil();
}

// The first N items of a list, null past its end: a declaration reads a
// few items of a description without copying the list.
template <size_t N>
std::array<const Term*, N> first_items(const Term& list) {
  std::array<const Term*, N> out{};
  const Term* t = &list;
  for (size_t i = 0; i < N && t->is_cons(); ++i, t = &t->tail()) out[i] = &t->head();
  return out;
}
int64_t int_of(const Term* t, int64_t def = 0) { return t && t->is_int() ? t->as_int() : def; }
Term term_of(const Term* t) { return t ? *t : Term::nil(); }

// The flag of a description [Name, Type, Length, Decimals, Picture, Flag | _]:
// its sixth element when that is 0 or 1, else 1 (signed).
int64_t desc_flag(const Term* sixth) { return int_of(sixth, 1) == 0 ? 0 : 1; }

// A declaration's kind as a term; the kinds asked for all the time are
// interned once.
Term kind_term(std::string_view kind) {
  static const Term s = atom("s"), h = atom("h"), u = atom("u"), rp = atom("rp");
  if (kind == "s") return s;
  if (kind == "h") return h;
  if (kind == "u") return u;
  if (kind == "rp") return rp;
  return atom(kind);
}

// The names of the facts asked for on every declaration and reference,
// interned once when the program starts (the atom table is made on first
// use): read on every call, they need no guard of a local static.
struct FactNames {
  engine::Atom attri_i{"attri_i"}, is_i{"is_i"}, fld_to_dcl_i{"fld_to_dcl_i"},
      is_remote_object{"is_remote_object"}, p_auxname{"p_auxname"},
      model_num_i{"model_num_i"}, need_subfile_variables_i{"need_subfile_variables_i"};
};
const FactNames kNames;
inline const FactNames& names() { return kNames; }

// Name(Args...) made in place, with no vector in between: declarations
// make and ask for several facts each.
template <size_t N>
Term compound_of(engine::Atom name, Term (&&args)[N]) {
  return Term::compound_from(name, args, N);
}

// "" as a term: one shared node serves every declaration.
const Term& empty_string() {
  static const Term empty = str("");
  return empty;
}

// The fld_to_dcl_i/3 stamp before a change of the declarations made here.
uint64_t decl_stamp(Run& run) {
  return run.facts().stamp(engine::PredKey{names().fld_to_dcl_i, 3});
}
// A change of the declarations made here since Before (see known_settled).
void declarations_changed(Run& run, uint64_t before);

// Replaces a clause in place, so the declarations keep their order.
void replace_fact(Run& run, const Term& old_fact, const Term& new_fact) {
  const uint64_t before = decl_stamp(run);
  const auto all = run.facts().clauses(engine::PredKey{names().fld_to_dcl_i, 3});
  const auto at = std::find(all.begin(), all.end(), old_fact);
  run.facts().retract(old_fact);
  run.facts().assert_at(new_fact, static_cast<size_t>(at - all.begin()));
  declarations_changed(run, before);
}

// Asserts the description attri_i(Name, Desc) of a name that has none,
// keeping the references read from the descriptions (see cached_ref).
void assert_description(Run& run, const Term& name, const Term& desc);

// record_var_decl/3, where AttDesc, when given, is the description the
// attribute is known to have (one just asserted as its first). Where
// Settled is given, it is set true when the walk leaves Name's first
// declaration with kind s, h or rp as it saw it (what record_settled would
// find), and left false where that is not known.
bool record_decl(Run& run, const Term& att, const Term& name, std::string_view kind,
                 const Term* att_desc, bool* settled = nullptr);

// The string with the text of the atom Name: the name as a declaration
// recorded as text would hold it.
const Term& string_twin(Run& run, const Term& name);

}  // namespace

bool declare_var(Run& run, const Term& name, const Term& type_desc, std::string_view kind,
                 const Term& initial) {
  return declare_var_as(run, name, name, type_desc, kind, initial);
}

bool declare_var_as(Run& run, const Term& name, const Term& att, const Term& type_desc,
                    std::string_view kind, const Term& initial) {
  auto& facts = run.facts();
  Term fresh;  // the description asserted here, if any
  if (!facts.first_with(engine::PredKey{names().attri_i, 2}, name)) {
    const auto d = first_items<4>(type_desc);
    fresh = Term::list({name, term_of(d[0]), num(int_of(d[1])), num(int_of(d[2])), empty_string(),
                        num(int_of(d[3], 1))});
    assert_description(run, name, fresh);
  }
  // A name without a description before is its own attribute's first one.
  const bool own = !fresh.is_nil() && att == name;
  if (!record_decl(run, att, name, kind, own ? &fresh : nullptr)) return false;
  if (initial.is_nil()) return true;
  return assign_var(run, name, initial);
}

bool record_var_decl(Run& run, const Term& att, const Term& name, std::string_view kind) {
  return record_decl(run, att, name, kind, nullptr);
}

namespace {

bool record_decl(Run& run, const Term& att, const Term& name, std::string_view kind,
                 const Term* att_desc, bool* settled) {
  auto& facts = run.facts();
  // A kind that settles a name whose first declaration it is.
  const bool settling = kind == "s" || kind == "h" || kind == "rp";
  if (facts.count(engine::PredKey{names().is_i, 2}) > 0 &&
      facts.first_with(engine::PredKey{names().is_i, 2}, name)) {
    return true;
  }
  const bool text = name.is_atom() || name.is_string();
  if (text ? name.text().starts_with("*") : text_of(name).starts_with("*")) return true;
  // A name recorded as text and as an atom is one Java variable.
  if (text) {
    Term made;
    const Term& other = name.is_atom() ? string_twin(run, name) : (made = atom(name.text()));
    if (facts.first_with(engine::PredKey{names().fld_to_dcl_i, 3}, other)) {
      return record_decl(run, att, other, kind, att_desc);
    }
  }
  if (auto old = facts.first_with(engine::PredKey{names().fld_to_dcl_i, 3}, name)) {
    const Term& old_kind = old->arg(2);
    if (old_kind == kind || old_kind == "h" || old_kind == "rp") {
      if (settled) *settled = old_kind == "s" || old_kind == "h" || old_kind == "rp";
      return true;
    }
    if (kind == "h") {
      const uint64_t before = decl_stamp(run);
      facts.retract(*old);
      facts.assertz(compound_of(names().fld_to_dcl_i, {name, kind_term("h"), old->arg(3)}));
      declarations_changed(run, before);
      return true;
    }
  } else if (settled) {
    // The clause added below is the name's first.
    *settled = settling;
  }
  std::optional<Term> desc = standard_variable(att);
  const bool standard = desc.has_value();
  if (!desc) desc = att_desc ? std::optional<Term>(*att_desc) : call_attri(run, att);
  if (desc) {
    const auto d = first_items<6>(*desc);
    const int64_t flag = standard ? 1 : desc_flag(d[5]);
    const uint64_t before = decl_stamp(run);
    facts.assertz(compound_of(names().fld_to_dcl_i, {name, kind_term(kind),
                                                     Term::list({att, term_of(d[1]), term_of(d[2]),
                                                                 term_of(d[3]), num(flag)})}));
    declarations_changed(run, before);
    return true;
  }
  const Term model = get_model_num(run).value_or(num(0));
  auto type = get_attri_type(run, model, att);
  if (!type) {
    if (settled) *settled = false;
    return false;
  }
  const uint64_t before = decl_stamp(run);
  facts.assertz(compound_of(names().fld_to_dcl_i,
                            {name, kind_term(kind),
                             Term::list({att, type->type, type->length, type->decimals, num(1)})}));
  declarations_changed(run, before);
  if (!facts.first_with(engine::PredKey{names().attri_i, 2}, name)) {
    assert_description(
        run, name,
        Term::list({name, type->type, type->length, type->decimals, empty_string(), num(1)}));
  }
  return true;
}

}  // namespace

std::optional<std::string> temp_var(Run& run, std::string_view usage, const Term& type_desc) {
  if (usage == "n") return std::nullopt;
  static const engine::Atom kVarDef("var_def_i"), kVarUsed("var_used_i"), kDecl("fld_to_dcl_i");
  static const Term kKindS = atom("s");
  auto& facts = run.facts();
  const auto want = type_desc.list_items();
  const Term type = item_at(want, 0);
  const int64_t length = int_at(want, 1), decimals = int_at(want, 2);
  // The walk changes no var_def_i/2 fact before it returns.
  const std::vector<Term> defs = facts.clauses(engine::PredKey{kVarDef, 2});
  if (usage == "u") {
    std::optional<std::string> want_c_type;  // found once, when first needed
    // The temporaries used in this statement, read once for the walk below.
    const std::vector<Term> used = facts.clauses(engine::PredKey{kVarUsed, 1});
    for (const Term& def : defs) {
      const Term& name = def.arg(1);
      const auto is_name = [&](const Term& u) {
        return u.arg(1) == name ||
               ((u.has_vars() || name.has_vars()) && engine::matches(u.arg(1), name));
      };
      if (std::any_of(used.begin(), used.end(), is_name)) continue;
      auto decl = facts.first(compound_of(kDecl, {name, kKindS, var()}));
      if (!decl) continue;
      // [Attribute, Type, Length, Decimals, Flag]
      const Term* have[5];
      const Term* tail = &decl->arg(3);
      for (auto& h : have) {
        static const Term kNil;
        h = tail->is_cons() ? &tail->arg(1) : &kNil;
        if (tail->is_cons()) tail = &tail->arg(2);
      }
      const Term& have_type = *have[1];
      const int64_t have_length = have[2]->is_int() ? have[2]->as_int() : 0;
      const int64_t have_decimals = have[3]->is_int() ? have[3]->as_int() : 0;
      const bool strings = (fixchar_type(type) && fixchar_type(have_type)) ||
                           (vchar_type(type) && vchar_type(have_type));
      if (strings) {
        if (length > have_length) {
          replace_fact(
              run, *decl,
              compound_of(kDecl,
                          {name, kKindS,
                           Term::list({*have[0], have_type, num(length), *have[3], *have[4]})}));
        }
      } else if (fixchar_type(type) || fixchar_type(have_type)) {
        continue;
      } else {
        if (!want_c_type) want_c_type = get_c_type(type, length, decimals);
        if (*want_c_type != get_c_type(have_type, have_length, have_decimals)) continue;
      }
      facts.assertz(compound_of(kVarUsed, {name}));
      return text_of(name);
    }
  }
  int64_t last = 0;
  for (const Term& def : defs) {
    if (def.arg(2).is_int()) last = std::max(last, def.arg(2).as_int());
  }
  const std::string type_name =
      type.is_compound() && type.functor() == "obj" ? text_of(type.arg(1)) : text_of(type);
  const std::string name = "QNt_" + type_name + std::to_string(last + 1);
  facts.assertz(compound_of(kVarUsed, {atom(name)}));
  facts.assertz(compound_of(kVarDef, {atom(name), num(last + 1)}));
  if (!declare_var(run, atom(name), type_desc, "s", Term::nil())) return std::nullopt;
  return name;
}

std::optional<std::string> auxname(Run& run, const Term& att) {
  // Asked for every variable reference: the names are interned once.
  if (auto p = run.facts().first_with(engine::PredKey{names().p_auxname, 2}, att))
    return text_of(p->arg(2));
  // Most programs define no name by an expression: is_i/2 is then empty.
  if (run.facts().count(engine::PredKey{names().is_i, 2}) == 0) return std::nullopt;
  if (auto is = run.facts().first(Term::compound(names().is_i, {att, Term::cons(var(), var())}))) {
    return translate_var_token(run, is->arg(2).head());
  }
  return std::nullopt;
}

namespace {

// The reference of a variable that no auxiliary name answers: its
// attribute's current name, or its own when it has none (whose "&" is no
// Java; the rest is a model's name), made an identifier. A leading "&" of
// an auxiliary name goes too.
std::string plain_ref(Run& run, const Term& name, std::optional<std::string> ref) {
  if (!ref) {
    auto n = current_attri_name(run, name);
    std::string own = n ? text_of(*n) : text_of(name);
    if (!own.empty() && own.front() == '&') own.erase(0, 1);
    ref = java_identifier(own);
  }
  if (!ref->empty() && ref->front() == '&') ref->erase(0, 1);
  return std::move(*ref);
}

// The reference plain_ref makes of a name with no auxiliary name from the
// attribute's name Own, found as current_attri_name finds it.
std::string own_ref(std::string own) {
  if (!own.empty() && own.front() == '&') own.erase(0, 1);
  return java_identifier(own);
}
// Of a name whose first description is Desc: its first item (the name's
// own where Desc has none).
std::string described_ref(const Term& name, const Term& desc) {
  return own_ref(text_of(desc.is_cons() ? desc.head() : name));
}
// Of a name neither described nor a standard variable, with no is_i/2
// clause: the knowledge base's name of the attribute, else its own.
std::string undescribed_ref(Run& run, const Term& name) {
  std::array<Term, 4> a{get_model_num(run).value_or(num(0)), name, var(), var()};
  return own_ref(text_of(call_host(run, "i_attri_name", a) ? a[2] : name));
}

// The declared names for which recording a reference would change nothing:
// a "*" name, or one whose first fld_to_dcl_i/3 clause has kind s, h or rp,
// as the walk found them. A class declares new names all the time; a name
// found settled stays so unless its declaration goes, so a name of the set
// is checked again (one lookup) when the declarations changed since it was
// last found settled, rather than the set dropped at each new declaration
// and every name walked again.
//
// And the reference of each variable asked for without levels, with what
// recording it needs: it is worked out from the descriptions (attri_i/2),
// the auxiliary names (p_auxname/2), the model's number and the knowledge
// base, and kept while none of those facts changed. Where a name may be
// defined by an expression (is_i/2) or a subfile element's variables are
// asked for, the reference is worked out on every call instead.
struct CachedRef {
  uint64_t generation = 0;      // of the descriptions it was read from
  uint64_t aux = 0, model = 0;  // the stamps it was worked out at
  bool known = false;
  bool field = false;                 // the reference is a field name (record_ref_decl)
  bool from_aux_or_standard = false;  // answered before the descriptions
  std::optional<std::string> aux_name;  // the auxiliary name it was worked out from
  std::optional<Term> desc;             // and the name's first description, if read
  std::string ref;
  Term decl;  // the reference as the declared name
  // The generation of the declarations at which Decl was last found
  // settled (see known_settled), so that a settled reference needs no
  // lookup of its own; none yet.
  uint64_t settled_at = UINT64_MAX;
};

// The generation of an entry to be checked against its descriptions when
// next asked for: one the descriptions never reach.
constexpr uint64_t kStale = UINT64_MAX;

// A variable's type, kept as references are.
struct CachedType {
  uint64_t generation = 0;  // of the descriptions it was read from
  uint64_t model = 0;       // the stamp it was read at
  bool known = false;
  bool standard = false;  // a standard variable: answered before any description
  OptType type;
  // What the type was read from, as references keep it: the name's first
  // description, and where it has none that of the name without its "&"
  // (Stripped, nil for a name without one). Where these are unchanged the
  // type is too, however the other descriptions moved. Checked only where
  // Checkable: the name is an atom or a string.
  bool checkable = false;
  std::optional<Term> desc, stripped_desc;
  Term stripped;
};

struct RecordedVars {
  // Name -> the generation of the declarations at which it was last found
  // settled. The generation moves when fld_to_dcl_i/3 changed since
  // decl_seen, unless the change was made here: every change made here
  // keeps a settled name settled (a clause added last, or one replaced in
  // place or by kind h, is never the first clause of a settled name with
  // another kind).
  std::unordered_map<Term, uint64_t> settled;
  uint64_t decl_seen = 0;
  uint64_t decl_generation = 0;
  // An entry is never taken out of these two: one gone stale is marked
  // (known false) and worked out again in place when next asked for.
  std::unordered_map<Term, CachedRef> refs;
  std::unordered_map<Term, CachedType> types;
  // The kept types of names that begin with "&", by the rest of their text:
  // a type is read for the name without its "&" too, so a new description
  // of the rest marks them stale. Found this way, no "&" name is made to look
  // for them.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<Term>, TextHash, std::equal_to<>> amp_types;
  // The attri_i/2 stamp the kept references are known true at, and a count
  // that moves when a change of the descriptions leaves them all to be
  // checked. Where the only change is a new description asserted here, only
  // its name's entries are marked stale.
  uint64_t attri_seen = 0;
  uint64_t generation = 0;
  // What the kept references and types are checked against, as it stood
  // at FactBase::changes() `changes`: read again only when something in
  // the fact base moved since (most references are asked for again and
  // again between two changes).
  struct Standing {
    uint64_t changes = 0;
    bool taken = false;
    bool expressions = false;        // is_i/2 has clauses
    bool subfile_variables = false;  // need_subfile_variables_i/1 has clauses
    uint64_t generation = 0;         // of the descriptions
    uint64_t aux = 0, model = 0;     // the p_auxname/2 and model_num_i/1 stamps
  } standing;
  // FactBase::changes() when decl_generation was last worked out.
  uint64_t decl_changes = 0;
  bool decl_taken = false;

  // The entry of the atom asked for last in each table: a name is mostly
  // asked for several times in a row (its reference, then its type, then
  // both again), and an entry never leaves its table.
  template <typename T>
  struct Last {
    uint32_t atom = 0;
    T* entry = nullptr;
  };
  Last<CachedRef> last_ref;
  Last<CachedType> last_type;
  // Atom -> the string of its text (string_twin): every declaration of an
  // atom looks for a record of its text, and the string is made once.
  std::unordered_map<uint32_t, Term> string_twins;
  // Name's entry in Table, made when missing (Inserted tells).
  template <typename T>
  static T& entry_of(std::unordered_map<Term, T>& table, Last<T>& last, const Term& name,
                     bool* inserted = nullptr) {
    const bool atom = name.is_atom();
    if (atom && last.entry && last.atom == name.as_atom().id()) return *last.entry;
    auto [it, made] = table.try_emplace(name);
    if (inserted) *inserted = made;
    if (atom) last = {name.as_atom().id(), &it->second};
    return it->second;
  }
};

RecordedVars& recorded_vars(Run& run) {
  std::shared_ptr<void>& slot = run.recorded_vars();
  if (!slot) slot = std::make_shared<RecordedVars>();
  return *static_cast<RecordedVars*>(slot.get());
}

const engine::Atom& decl_atom() { return names().fld_to_dcl_i; }

const Term& string_twin(Run& run, const Term& name) {
  auto [it, made] = recorded_vars(run).string_twins.try_emplace(name.as_atom().id());
  if (made) it->second = engine::Term::string(name.text());
  return it->second;
}

bool record_settled(Run& run, const Term& decl) {
  const bool text = decl.is_atom() || decl.is_string();
  if (text ? decl.text().starts_with("*") : text_of(decl).starts_with("*")) return true;
  auto d = run.facts().first_with(engine::PredKey{decl_atom(), 3}, decl);
  return d && (d->arg(2) == "s" || d->arg(2) == "h" || d->arg(2) == "rp");
}

// The generation of the declarations now.
uint64_t decl_generation(Run& run, RecordedVars& r) {
  const uint64_t changes = run.facts().changes();
  if (r.decl_taken && r.decl_changes == changes) return r.decl_generation;
  r.decl_changes = changes;
  r.decl_taken = true;
  const uint64_t now = decl_stamp(run);
  if (r.decl_seen != now) {
    r.decl_seen = now;
    ++r.decl_generation;
  }
  return r.decl_generation;
}

void declarations_changed(Run& run, uint64_t before) {
  RecordedVars& r = recorded_vars(run);
  if (r.decl_seen == before) r.decl_seen = decl_stamp(run);
}

// The name was walked and found settled, and still is: the generation of
// the declarations it is noted settled at (the current one), else none.
std::optional<uint64_t> settled_generation(Run& run, const Term& decl) {
  RecordedVars& r = recorded_vars(run);
  auto it = r.settled.find(decl);
  if (it == r.settled.end()) return std::nullopt;
  const uint64_t now = decl_generation(run, r);
  if (it->second == now) return now;
  if (record_settled(run, decl)) {
    it->second = now;
    return now;
  }
  r.settled.erase(it);
  return std::nullopt;
}
bool known_settled(Run& run, const Term& decl) {
  return settled_generation(run, decl).has_value();
}

// Notes the name settled now; the generation it is noted at.
uint64_t remember_settled(Run& run, const Term& decl) {
  RecordedVars& r = recorded_vars(run);
  return r.settled[decl] = decl_generation(run, r);
}

// A reference the class can declare as a field: a Java identifier. Others
// ("this.a", a getter call, a qualified column) name what is declared
// elsewhere.
bool field_name(std::string_view ref) {
  // The rule every name made from model text follows: a name it keeps as
  // it is is an identifier.
  return !ref.empty() && java_identifier(ref) == ref;
}

// The declaration of a reference: the Java reference is the declared name,
// the variable its attribute (record_var_decl(Name, Reference, s)). A name
// defined by an is_i/2 expression records nothing, and a reference that is
// no field name is declared by whoever made it. Skipped where it is known
// to change nothing.
void record_ref_decl(Run& run, const Term& name, const std::string& ref) {
  const engine::Atom kIs = names().is_i;
  if (!field_name(ref)) return;
  const Term decl = atom(ref);
  if (known_settled(run, decl)) return;
  if (run.facts().count(engine::PredKey{kIs, 2}) > 0 &&
      run.facts().first_with(engine::PredKey{kIs, 2}, name))
    return;
  bool settled = false;
  record_decl(run, name, decl, "s", nullptr, &settled);
  if (settled || record_settled(run, decl)) remember_settled(run, decl);
}

// record_ref_decl/3 of a cached reference: the same steps, with what the
// reference alone decides already known (no is_i/2 clause exists here).
// The entry notes the generation its name was found settled at; recording
// may declare other names and leave the entry stale (an entry is never
// dropped from the table, so C stays where it is). True where the entry is
// left noted so: read again now, the reference would record nothing.
bool record_cached_ref_decl(Run& run, const Term& name, CachedRef& c) {
  if (!c.field) return true;
  RecordedVars& r = recorded_vars(run);
  const uint64_t now = decl_generation(run, r);
  if (c.settled_at == now) return true;
  const Term decl = c.decl;
  std::optional<uint64_t> at = settled_generation(run, decl);
  if (!at) {
    // The name's first description, where the entry read it, is the one
    // recording would ask for (no is_i/2 clause exists here).
    const std::optional<Term> desc = c.desc;
    bool settled = false;
    record_decl(run, name, decl, "s", desc ? &*desc : nullptr, &settled);
    if (!settled && !record_settled(run, decl)) return false;
    at = remember_settled(run, decl);
  }
  if (!c.known || !(c.decl == decl)) return false;
  c.settled_at = *at;
  return c.settled_at == decl_generation(run, r);
}

// The generation of the descriptions at their stamp Attri.
uint64_t description_generation(RecordedVars& r, uint64_t attri) {
  if (r.attri_seen != attri) {
    r.attri_seen = attri;
    ++r.generation;
  }
  return r.generation;
}

// The facts the kept references and types hang on, as they stand now:
// worked out again only when the fact base changed since last asked.
const RecordedVars::Standing& standing(Run& run, RecordedVars& r) {
  auto& facts = run.facts();
  RecordedVars::Standing& s = r.standing;
  const uint64_t changes = facts.changes();
  if (s.taken && s.changes == changes) return s;
  s.expressions = facts.count(engine::PredKey{names().is_i, 2}) > 0;
  s.subfile_variables = facts.count(engine::PredKey{names().need_subfile_variables_i, 1}) > 0;
  s.generation = description_generation(r, facts.stamp(engine::PredKey{names().attri_i, 2}));
  s.aux = facts.stamp(engine::PredKey{names().p_auxname, 2});
  s.model = facts.stamp(engine::PredKey{names().model_num_i, 1});
  s.changes = changes;
  s.taken = true;
  return s;
}

// The first description of a name: attri_i(Name, Desc).
std::optional<Term> first_description(Run& run, const Term& name) {
  auto d = run.facts().first_with(engine::PredKey{names().attri_i, 2}, name);
  if (!d) return std::nullopt;
  return d->arg(2);
}

// The reference of Name without levels from the cache, worked out again
// where the facts it was read from changed; null where it is not kept.
CachedRef* cached_ref(Run& run, const Term& name) {
  const engine::Atom kAux = names().p_auxname;
  auto& facts = run.facts();
  RecordedVars& r = recorded_vars(run);
  const RecordedVars::Standing& now = standing(run, r);
  if (now.subfile_variables || now.expressions) return nullptr;
  const uint64_t generation = now.generation, aux = now.aux, model = now.model;
  CachedRef& c = r.entry_of(r.refs, r.last_ref, name);
  // Auxiliary names are made all the time, each for a name of its own:
  // where this name's own is unchanged, so is its reference (no is_i/2
  // clause exists here, so p_auxname/2 alone answers auxname/2).
  if (c.known && c.aux != aux && c.model == model) {
    const auto p = facts.first_with(engine::PredKey{kAux, 2}, name);
    if (p ? c.aux_name && *c.aux_name == text_of(p->arg(2)) : !c.aux_name) c.aux = aux;
  }
  if (c.known && c.aux == aux && c.model == model) {
    if (c.generation == generation) return &c;
    // An auxiliary name or a standard variable is answered before any
    // description is read: new descriptions change nothing.
    if (c.from_aux_or_standard) {
      c.generation = generation;
      return &c;
    }
    // Otherwise the reference was read from the name's first description
    // alone (or the knowledge base, where it has none): descriptions of
    // other names change nothing.
    if (first_description(run, name) == c.desc) {
      c.generation = generation;
      return &c;
    }
  }
  // As the general path answers without subfile variables, levels or is_i/2
  // (p_auxname/2 alone answers auxname/2). A name described and no standard
  // variable takes its attribute's name from the description just read.
  std::optional<std::string> ref;
  if (const auto p = facts.first_with(engine::PredKey{kAux, 2}, name)) ref = text_of(p->arg(2));
  c.aux_name = ref;
  c.from_aux_or_standard = ref || standard_variable(name);
  c.desc = c.from_aux_or_standard ? std::nullopt : first_description(run, name);
  if (!ref && c.desc) ref = described_ref(name, *c.desc);
  if (!c.from_aux_or_standard && !c.desc) ref = undescribed_ref(run, name);
  c.ref = parm_var_ref(name, plain_ref(run, name, std::move(ref)));
  // A reference made here from model text is java_identifier's, which an
  // identifier is already: only an auxiliary name is checked.
  c.field = c.aux_name ? field_name(c.ref) : !c.ref.empty();
  c.decl = c.field ? atom(c.ref) : Term();
  c.settled_at = UINT64_MAX;
  c.generation = generation;
  c.aux = aux;
  c.model = model;
  c.known = true;
  return &c;
}

void assert_description(Run& run, const Term& name, const Term& desc) {
  auto& facts = run.facts();
  const uint64_t before = facts.stamp(engine::PredKey{names().attri_i, 2});
  facts.assertz(compound_of(names().attri_i, {name, desc}));
  // The name had no description, and a clause added last is no other
  // name's first: only this name's kept reference can change.
  RecordedVars& r = recorded_vars(run);
  if (r.attri_seen == before) {
    r.attri_seen = facts.stamp(engine::PredKey{names().attri_i, 2});
    // The entries are marked to be checked against the name's first
    // description when next asked for, not dropped: a name is mostly asked
    // for again soon, and mostly described as before (at an earlier object).
    if (auto it = r.refs.find(name); it != r.refs.end()) it->second.generation = kStale;
    // A type is read for the name and for the name without its "&": its
    // entries are checked against their descriptions when next asked for.
    if (auto it = r.types.find(name); it != r.types.end()) it->second.generation = kStale;
    if (name.is_atom()) {
      if (auto it = r.amp_types.find(std::string_view(name.text())); it != r.amp_types.end()) {
        for (const Term& amp : it->second) {
          if (auto t = r.types.find(amp); t != r.types.end()) t->second.generation = kStale;
        }
      }
    }
  }
}

// Whether the descriptions a kept type was read from are still the first
// ones of its names.
bool read_from_same_descriptions(Run& run, const CachedType& c, const Term& name) {
  if (!c.checkable) return false;
  const std::optional<Term> desc = first_description(run, name);
  if (desc != c.desc) return false;
  return desc || c.stripped.is_nil() || first_description(run, c.stripped) == c.stripped_desc;
}

// Notes what Read read the type of Name from (see CachedType).
void note_descriptions(Run& run, CachedType& c, const Term& name) {
  c.checkable = !c.standard && (name.is_atom() || name.is_string());
  if (!c.checkable) return;
  c.desc = first_description(run, name);
  c.stripped = Term();
  c.stripped_desc.reset();
  if (c.desc) return;
  const std::string_view text = name.text();
  if (text.size() > 1 && text.front() == '&') {
    c.stripped = atom(text.substr(1));
    c.stripped_desc = first_description(run, c.stripped);
  }
}

}  // namespace

OptType kept_var_type(Run& run, const Term& name, OptType (*read)(Run&, const Term&)) {
  RecordedVars& r = recorded_vars(run);
  const RecordedVars::Standing& now = standing(run, r);
  if (now.expressions) return read(run, name);
  const uint64_t generation = now.generation, model = now.model;
  bool inserted = false;
  CachedType& c = r.entry_of(r.types, r.last_type, name, &inserted);
  if (inserted && (name.is_atom() || name.is_string()) && name.text().starts_with('&'))
    r.amp_types[name.text().substr(1)].push_back(name);
  if (c.known && c.model == model) {
    if (c.generation == generation || c.standard) return c.type;
    // The descriptions moved (a new object's, or one of this name's just
    // asserted): most names read the same ones again.
    if (read_from_same_descriptions(run, c, name)) {
      c.generation = generation;
      return c.type;
    }
  }
  OptType type = read(run, name);
  c.type = type;
  c.standard = standard_variable(name).has_value();
  note_descriptions(run, c, name);
  c.generation = generation;
  c.model = model;
  c.known = true;
  return type;
}

std::string var_target_ref(Run& run, const Term& name, const Term& levels, std::string_view scope,
                           bool* settled) {
  if (settled) *settled = false;
  if (levels.is_nil()) {
    if (CachedRef* c = cached_ref(run, name)) {
      // Recording may declare other names and leave the entry stale: the
      // reference is read first.
      std::string ref = c->ref;
      if (scope != "nodec") {
        const bool kept = record_cached_ref_decl(run, name, *c);
        if (settled) *settled = kept;
      }
      return ref;
    }
  }
  std::optional<std::string> ref = subfile_element_ref(run, name);
  const auto pairs = levels.list_items();
  for (size_t i = 0; !ref && i < pairs.size(); ++i) {
    const auto pair = pairs[i].list_items();
    if (pair.size() == 2 && pair[0] == name && (pair[1].is_string() || pair[1].is_atom())) {
      ref = text_of(pair[1]);
    }
  }
  if (!ref && levels.is_nil()) ref = auxname(run, name);
  for (size_t i = 0; !ref && i < pairs.size(); ++i) {
    const auto pair = pairs[i].list_items();
    if (pair.size() == 2 && pair[0] == name && pair[1].is_int())
      ref = att_ref_name(run, name, pair[1], "->");
  }
  const std::string out = parm_var_ref(name, plain_ref(run, name, std::move(ref)));
  if (scope != "nodec") record_ref_decl(run, name, out);
  return out;
}

std::optional<std::string> get_att_var(Run& run, const Term& att) {
  auto aux = auxname(run, att);
  if (!aux || !record_var_decl(run, att, atom(*aux), "s")) return std::nullopt;
  return aux;
}

bool names_ctl_var(const Term& control) {
  // Asked for every assignment: a name's text is read in place.
  const bool text = control.is_atom() || control.is_string();
  const std::string copy = text ? std::string() : text_of(control);
  const std::string_view name = text ? std::string_view(control.text()) : copy;
  return !name.empty() && std::string_view("WOlLXE").find(name[0]) != std::string_view::npos;
}

bool declare_ctl_var(Run& run, const Term& control, const Term& att) {
  if (!names_ctl_var(control)) return true;
  auto type = get_attri_type(run, get_model_num(run).value_or(num(0)), att);
  if (!type) return false;
  return declare_var_as(run, control, att,
                        Term::list({type->type, type->length, type->decimals, num(1)}), "s",
                        Term::nil());
}

std::string sql_var_ref(Run& run, const Term& v, std::string_view ref) {
  static const engine::PredKey kSqlLevel{engine::Atom("sql_level_i"), 1};
  bool element = false;
  if (auto level = run.facts().first_of(kSqlLevel)) {
    if (auto elements = level_subfile_elements(run, level->arg(1))) {
      for (const Term& e : *elements) element = element || e == v;
    }
  }
  if (!element) record_ref_decl(run, v, std::string(ref));
  return std::string(ref);
}

std::string read_committed_flag(Run& run) {
  for (const Term& rule :
       run.facts().findall(fact("rule_i", {var(), fact("prop", {var(), var()})}))) {
    const Term& prop = rule.arg(2);
    if (!platform::iequals_1252(text_of(prop.arg(1)), "READUNC")) continue;
    if (platform::iequals_1252(text_of(prop.arg(2)), "Yes")) return "false";
    if (platform::iequals_1252(text_of(prop.arg(2)), "No")) return "true";
  }
  auto kind = spec_kind(run);
  if (!kind) return "false";
  const auto option = [&](std::string_view name) -> std::optional<std::string> {
    auto v = pgm_prop_value(run, name);
    if (!v) return std::nullopt;
    return platform::upper_1252(*v);
  };
  const auto no_or_unset = [&](std::string_view name) {
    auto v = option(name);
    return !v || *v == "NO";
  };
  const auto no = [&](std::string_view name) {
    auto v = option(name);
    return v && *v == "NO";
  };
  if (*kind == "scr") return no_or_unset("READUNC_WKP") ? "true" : "false";
  if (*kind == "rpt") return no_or_unset("READUNC_RPT") ? "true" : "false";
  if (*kind == "web") return no_or_unset("READUNC_WEB") ? "true" : "false";
  if (*kind == "trn") return no("READUNC_TRN") ? "true" : "false";
  if (*kind == "proc") return no("READUNC_PRC") ? "true" : "false";
  return "false";
}

bool trn_client_fields(Run& run) {
  auto kind = spec_kind(run);
  return kind && *kind == "trn" && run.facts().count("trn_server_side_i", 0) == 0;
}

std::string field_visibility(Run& run, const Term& name, std::string_view java_class) {
  return std::string(field_visibility(run, name, java_class, trn_client_fields(run)));
}

std::string_view field_visibility(Run& run, const Term& name, std::string_view java_class,
                                  bool trn_client) {
  if (run.facts().count(engine::PredKey{names().is_remote_object, 1}) > 0 &&
      run.facts().retract(compound_of(names().is_remote_object, {name}))) {
    return "protected";
  }
  if (trn_client) {
    const std::string_view head = java_class.substr(0, 9);
    if (head == "QNSubfile" || head == "GUIObject" || head == "IQNButton") return "public";
  }
  return "protected";
}

std::optional<std::string> gen_nullvalue(Run& run, const Term& variable) {
  const std::string ref = var_target_ref(run, variable, Term::nil(), "");
  if (ref.empty()) return std::nullopt;
  const Term value = Term::list({Term::compound("t", {Term::atom("nullvalue("), Term::integer(1)}),
                                 Term::compound("t", {variable, Term::integer(23)}),
                                 Term::compound("t", {Term::atom(")"), Term::integer(4)})});
  std::vector<int64_t> dims;
  if (auto d = var_dim(run, variable)) {
    for (const Term& n : d->is_list() ? d->list_items() : std::vector<Term>{*d}) {
      if (n.is_int() && n.as_int() > 0) dims.push_back(n.as_int());
    }
  }
  const bool ok = dims.empty() ? assign_var_ref(run, variable, ref, value, {})
                               : gen_array_loop(run, variable, dims, value);
  if (!ok) return std::nullopt;
  return ref;
}

}  // namespace qn::logic
