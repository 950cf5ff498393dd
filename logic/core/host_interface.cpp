// The only file of the rule program that includes host headers.
#include "logic/core/host_interface.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config_qn.h"
#include "config/properties/prop_manager.h"
#include "config/settings.h"
#include "host/dialog.h"
#include "host/directories.h"
#include "host/source_writer.h"
#include "host/term_value.h"
#include "kb/attribute_queries.h"
#include "kb/file_copy.h"
#include "kb/kb_records.h"
#include "kb/list_terms.h"
#include "kb/model_queries.h"
#include "kb/program_file_rebuild.h"
#include "kb/saved_property.h"
#include "kb/table_relations.h"
#include "kb/text_utils.h"
#include "logic/core/messages.h"
#include "logic/core/utilities.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/profile.h"

namespace qn::logic {

using engine::Term;
using host::TermValue;

namespace {

// --- terms into slot trees -------------------------------------------------

void build_tree(const Term& t, TermValue& out);

// Set when a tree being built met an integer beyond a slot's 32 bits.
thread_local bool t_int_too_wide = false;

// A host slot holds a 32-bit integer. Anything outside INT32_MIN..INT32_MAX makes build_node raise
// the too-wide flag.
bool fits_slot(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Fills out in place (keeping its storage) with the tree of t.
void build_node(const Term& t, TermValue& out) {
  // Each kind clears the fields it does not use, so a reused TermValue keeps no leftover text or
  // children from an earlier tree.
  switch (t.kind()) {
    case Term::Kind::Var:
      out.kind = host::kTermUnbound;
      out.text.clear();
      out.args.clear();
      break;
    case Term::Kind::Int:
      out.kind = host::kTermInt;
      // The cast below still stores the cut value. term_to_slot reads the flag afterwards and
      // fails the whole call instead.
      if (!fits_slot(t.as_int())) t_int_too_wide = true;
      out.int_value = static_cast<int32_t>(t.as_int());
      out.text.clear();
      out.args.clear();
      break;
    case Term::Kind::Real:
      out.kind = host::kTermReal;
      out.real_value = t.as_real();
      out.text.clear();
      out.args.clear();
      break;
    case Term::Kind::Atom:
    case Term::Kind::String:
      // Atoms and strings both become kTermAtom. On the way back rebuild_node makes an atom, so
      // the difference between the two is not kept.
      out.kind = host::kTermAtom;
      out.text.assign(t.text());
      out.args.clear();
      break;
    case Term::Kind::Compound: {
      out.kind = host::kTermCompound;
      out.text.assign(t.functor().name());
      const auto args = t.args();
      // resize keeps the existing child nodes, which build_tree then overwrites in place.
      out.args.resize(args.size());
      for (size_t i = 0; i < args.size(); ++i) build_tree(args[i], out.args[i]);
      break;
    }
  }
}

// Walks list tails in a loop so that long lists do not nest calls.
void build_tree(const Term& t, TermValue& out) {
  const Term* cur = &t;
  TermValue* dst = &out;
  // Each cons cell becomes a "." node with two children. The head is built by recursion and the
  // tail is followed in this loop. So [a, b] gives .(a, .(b, Tail)), recursing only for heads, and
  // build_node handles the last tail.
  while (cur->is_compound() && cur->is_cons()) {
    const auto cell = cur->args();
    // The kind and functor text are rewritten only when they differ, which keeps the string's
    // storage on reuse.
    if (dst->kind != host::kTermCompound || dst->text != ".") {
      dst->kind = host::kTermCompound;
      dst->text.assign(".");
    }
    // The node may have come from a compound with more children, so it is cut to exactly two.
    dst->args.resize(2);
    build_tree(cell[0], dst->args[0]);
    dst = &dst->args[1];
    cur = &cell[1];
  }
  build_node(*cur, *dst);
}

// --- slot trees back into terms --------------------------------------------

bool rebuild(const TermValue& v, Term& out);

// Unbound and rebindable slots both come back as a new variable. unify_tree skips unbound trees
// before getting here, so the caller's own variable is kept in that case.
bool rebuild_node(const TermValue& v, Term& out) {
  switch (v.kind) {
    case host::kTermUnbound:
    case host::kTermRebindable:
      out = Term::fresh_var();
      return true;
    case host::kTermInt:
      out = Term::integer(v.int_value);
      return true;
    case host::kTermReal:
      out = Term::real(v.real_value);
      return true;
    case host::kTermAtom:
      // The atom text "[]" is read back as the empty list, matching how a list's last tail goes
      // out through build_node.
      out = v.text == "[]" ? Term::nil() : Term::atom(v.text);
      return true;
    case host::kTermCompound: {
      std::vector<Term> args(v.args.size());
      for (size_t i = 0; i < v.args.size(); ++i) {
        if (!rebuild(v.args[i], args[i])) return false;
      }
      out = Term::compound(v.text, std::move(args));
      return true;
    }
    default:  // kind 3 and anything unknown
      return false;
  }
}

bool rebuild(const TermValue& v, Term& out) {
  // Cons chains are gathered into a vector in a loop and rebuilt with Term::list, mirroring
  // build_tree, so a long list only recurses on its items.
  if (!v.is_cons()) return rebuild_node(v, out);
  std::vector<Term> items;
  const TermValue* cur = &v;
  for (; cur->is_cons(); cur = &cur->args[1]) {
    items.emplace_back();
    if (!rebuild(cur->args[0], items.back())) return false;
  }
  Term tail;
  // The tail after the last cell goes through rebuild_node, so a partial list keeps a variable or
  // other tail instead of being forced to [].
  if (!rebuild_node(*cur, tail)) return false;
  out = Term::list(items, std::move(tail));
  return true;
}

// Unifies t with the term of tree v.
bool unify_tree(const Term& t, const TermValue& v, engine::Bindings& b) {
  // An unbound tree matches anything and binds nothing, so an output the host left untouched keeps
  // the caller's term.
  if (v.unbound()) return true;
  const Term& d = b.deref(t);
  // A variable is bound to the whole rebuilt tree. A tree with an unknown kind cannot be rebuilt
  // and fails the unification.
  if (d.is_var()) {
    Term value;
    if (!rebuild(v, value)) return false;
    b.bind(d.var_id(), std::move(value));
    return true;
  }
  switch (v.kind) {
    case host::kTermInt:
      return d.is_int() && d.as_int() == v.int_value;
    case host::kTermReal:
      return d.is_real() && d.as_real() == v.real_value;
    case host::kTermAtom:
      // Atom and string terms both match an atom tree, since build_node merged the two kinds.
      return (d.is_atom() || d.is_string()) && d.text() == v.text;
    case host::kTermCompound: {
      if (!d.is_compound() || d.arity() != v.args.size() || d.functor().name() != v.text) {
        return false;
      }
      // Term arguments are 1-based and tree children 0-based, hence i + 1. Bindings made for
      // earlier children stay in b, so a variable met twice must match its first binding.
      for (size_t i = 0; i < v.args.size(); ++i) {
        if (!unify_tree(d.arg(i + 1), v.args[i], b)) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

bool valid_slot(int slot) { return slot >= 0 && slot < host::kTermSlotCount; }

// The trace hook's text for a failing predicate.
bool failed(Run& run, std::string_view name) {
  // Always returns false, so predicates can write either "return failed(...)" or "ok ||
  // failed(...)". The trace text goes out only on the failing path.
  trace_msg(run, {name, "failed"});
  return false;
}

std::string cut(std::string text, size_t buffer_size) {
  // Acts like a C buffer of buffer_size bytes: at most buffer_size - 1 characters are kept. For
  // example, a 300-character text with a buffer of 256 keeps 255 characters.
  if (text.size() >= buffer_size) text.resize(buffer_size - 1);
  return text;
}

// --- the run's output ------------------------------------------------------------

// The writer's lines, handed to the run's output one by one.
class OutputSink final : public host::LineSink {
 public:
  explicit OutputSink(Output& out) : out_(out) {}
  // The line goes straight to the run's output, and put's result is what the host formatter gets
  // back for that line.
  bool write_line(std::string_view text) override { return out_.put(text); }

 private:
  Output& out_;
};

// The production output: the host's source writer.
class WriterOutput final : public Output {
 public:
  // A file's lines go to the writer in blocks of its buffer's size.
  WriterOutput() : Output(host::SourceWriter::kBufferSize) {}
  // The name is handed to the host's output-path setting rather than kept in this object.
  void set_file_path(std::string_view name) override { host::set_output_path(name); }
  std::string locate_template(std::string_view file) const override {
    return host::source_writer().locate_template(file);
  }
  // The mark is one past the deferred commits counted so far. lost_between later asks whether any
  // commit in a range of such marks failed.
  uint64_t close_mark() override { return platform::deferred_commits() + 1; }
  bool lost_between(uint64_t from, uint64_t to) override {
    // settle waits for the writer's pending work first. A commit that fails after close, such as
    // on a full disk, is therefore counted before the range is checked.
    host::source_writer().settle();
    return platform::deferred_commits_failed(from, to);
  }

 protected:
  bool open_file() override { return host::open_output_file(0, {}, {}); }
  bool close_file() override { return host::close_output_file(); }
  bool write_text(std::string_view finished) override { return writer_.write_line(finished); }
  bool write_block(std::string_view lines, size_t count) override {
    return writer_.write_lines(lines, count);
  }

 private:
  // Every line goes to it: asked for once.
  host::SourceWriter& writer_ = host::source_writer();
};

// Keeps the run's path limit equal to the writer's, so any path Output accepts also fits the
// writer.
static_assert(kMaxOutputPath == host::SourceWriter::kMaxPath);

// --- predicates --------------------------------------------------------------

bool p_program_dir(Run& run, std::span<Term> a) {
  // text_out binds an unbound argument to the directory. A bound one must already equal it,
  // otherwise the call fails.
  if (!text_out(a[0], host::get_program_dir())) return failed(run, "program_dir");
  return true;
}

bool p_i_defoutfile(Run& run, std::span<Term> a) {
  std::string name;
  if (!text_in(a[0], name)) return failed(run, "i_defoutfile");
  // Only records the path. The file is opened later by i_start_rpt.
  run.output().set_path(name);
  return true;
}

// The three arguments are checked and not used.
bool p_i_start_rpt(Run& run, std::span<Term> a) {
  int32_t n = 0;
  std::string b, c;
  if (!int_in(a[0], n) || !text_in(a[1], b) || !text_in(a[2], c)) {
    return failed(run, "i_start_rpt");
  }
  // The "||" keeps a successful open silent and traces only a failure.
  return run.output().open() || failed(run, "i_start_rpt");
}

bool p_i_end_rpt(Run& run, std::span<Term>) {
  return run.output().close() || failed(run, "i_end_rpt");
}

bool p_i_printfglnocol(Run& run, std::span<Term> a) {
  // The lines term is copied into slot 0 before the slots are opened. An integer too wide for 32
  // bits fails the call here.
  if (!term_to_slot(a[0], 0)) return failed(run, "i_printfglnocol");
  host::term_slots_open();
  Output& out = run.output();
  OutputSink sink(out);
  // The formatter indents by the output's running margin, which margin lines move, and each
  // finished line goes through the sink to the output.
  const bool ok = host::format_output_lines(host::term_slot(0), out.running_margin(), sink);
  // The slots are closed on both the success and the failure path, before anything is reported.
  host::term_slots_close();
  return ok || failed(run, "i_printfglnocol");
}

// A template that cannot be expanded (missing file, missing final newline,
// missing argument) fails the predicate rather than passing for success: the
// page writers test it to report the error and write nothing further.
bool p_i_ptemplatenocol(Run& run, std::span<Term> a) {
  bool fits = true;
  // term_to_slot is called before "&& fits", so all four arguments are copied even after one has
  // failed.
  for (int i = 0; i < 4; ++i) fits = term_to_slot(a[static_cast<size_t>(i)], i) && fits;
  if (!fits) return failed(run, "i_ptemplatenocol");
  host::term_slots_open();
  std::string file;
  // Only the file name in slot 0 must be text. The other three slots go to the expander as trees.
  bool ok = host::term_get_text(host::term_slot(0), file);
  if (ok) {
    Output& out = run.output();
    // A name of 260 characters or more gets no template lookup, and the resulting empty path fails
    // the call.
    const std::string path = file.size() < 260 ? out.locate_template(file) : std::string();
    OutputSink sink(out);
    ok = !path.empty() && host::expand_template_file(path, host::term_slot(1), host::term_slot(2),
                                                     host::term_slot(3), out.running_margin(),
                                                     sink);
  }
  host::term_slots_close();
  return ok || failed(run, "i_ptemplatenocol");
}

bool p_i_get_dirgen(Run& run, std::span<Term> a) {
  int32_t model = 0, generator = 0;
  if (!int_in(a[0], model) || !int_in(a[1], generator)) return failed(run, "i_get_dirgen");
  bool fits = true;
  // All five arguments go into slots, including the two integers, so slot numbers match argument
  // places and the directories sit in slots 2 to 4.
  for (int i = 0; i < 5; ++i) fits = term_to_slot(a[static_cast<size_t>(i)], i) && fits;
  if (!fits) return failed(run, "i_get_dirgen");
  host::term_slots_open();
  const host::GenerationDirs dirs =
      host::get_generation_dirs(model, generator, config::get_ide_version_switch());
  // The host unifies u, s and n in this order; the first failure stops.
  const bool unified = host::term_unify_string(dirs.u, host::term_slot(2)) &&
                       host::term_unify_string(dirs.s, host::term_slot(3)) &&
                       host::term_unify_string(dirs.n, host::term_slot(4));
  host::term_slots_close();
  // A given directory that differs from the host's fails the call.
  if (!unified || !term_slot_to_term(a[2], 2) || !term_slot_to_term(a[3], 3) ||
      !term_slot_to_term(a[4], 4)) {
    return failed(run, "i_get_dirgen");
  }
  return true;
}

bool p_i_model_info(Run& run, std::span<Term> a) {
  int32_t model = 0;
  // The path comes from the knowledge-base helper. A bound second argument must be equal to it.
  if (!int_in(a[0], model) || !text_out(a[1], kb::mdl_info_path(model))) {
    return failed(run, "i_model_info");
  }
  return true;
}

bool p_i_get_model(Run& run, std::span<Term> a) {
  int model = 0, offset = 0;
  // The status is the helper's return value, while model and offset come through its references.
  // All three are then unified with the arguments.
  const int status = kb::next_model_entry(model, offset);
  if (!int_out(a[0], model) || !int_out(a[1], status) || !int_out(a[2], offset)) {
    return failed(run, "i_get_model");
  }
  return true;
}

bool p_i_itoa(Run& run, std::span<Term> a) {
  int32_t value = 0, base = 0, width = 0;
  if (!int_in(a[0], value) || !int_in(a[1], base) || !int_in(a[2], width) ||
      !text_out(a[3], config::IntToBaseText(value, base, width))) {
    return failed(run, "i_itoa");
  }
  return true;
}

bool p_i_config(Run& run, std::span<Term> a) {
  std::string key;
  if (!text_in(a[0], key)) return failed(run, "i_config");
  // A missing key fails the call rather than giving an empty value.
  std::optional<std::string> value = config::GetConfigValue(key);
  if (!value || !text_out(a[1], *value)) return failed(run, "i_config");
  return true;
}

bool p_setfilelen(Run& run, std::span<Term> a) {
  int32_t n = 0;
  if (!int_in(a[0], n)) return failed(run, "setfilelen");
  // Dialog calls go through the replaceable dialog_senders hooks, so a test can catch them instead
  // of the host.
  dialog_senders().set_progress_total(n);
  return true;
}

bool p_step_progress(Run&, std::span<Term>) {
  dialog_senders().progress_step();
  return true;
}

bool p_set_progress_len(Run& run, std::span<Term> a) {
  int32_t n = 0;
  if (!int_in(a[0], n)) return failed(run, "set_progress_len");
  dialog_senders().set_step_range(n);
  return true;
}

bool p_show_progress_text(Run& run, std::span<Term> a) {
  std::string text;
  if (!text_in(a[0], text, kShortTextSize)) return failed(run, "show_progress_text");
  dialog_senders().set_progress_text(text);
  return true;
}

bool p_post_status_msg(Run&, std::span<Term> a) {
  const Term::ListView info = a[2].items();
  // Anything but a list of at least five items with 2 in its second place succeeds without doing
  // anything. The first item is never looked at.
  if (info.size() < 5 || !info[1].is_int() || info[1].as_int() != 2) return true;
  std::string description, name;
  if (!text_in(info[2], description, kShortTextSize) || !text_in(info[4], name, kShortTextSize) ||
      !(info[3].is_atom() || info[3].is_string())) {
    // A malformed row is dropped but still succeeds, so posting a status never fails a rule.
    return true;
  }
  // The kind atom is a message key and the row shows its first message text. When no text is
  // found, no row is added.
  const std::optional<std::string> type = message_text_first(info[3].text());
  if (!type) return true;
  // The type text is cut to the same short buffer that limited the name and description on the way
  // in.
  dialog_senders().add_progress_object(cut(*type, kShortTextSize), name, description);
  return true;
}

bool p_ini_read_entry(Run& run, std::span<Term> a) {
  std::string file, section, key, def;
  if (!text_in(a[0], file, kShortTextSize) || !text_in(a[1], section, kShortTextSize) ||
      !text_in(a[2], key, kShortTextSize) || !text_in(a[3], def, kShortTextSize) ||
      !text_out(a[4], platform::profile_string(file, section, key, def, kShortTextSize - 2))) {
    return failed(run, "ini_read_entry");
  }
  return true;
}

bool p_i_upper(Run& run, std::span<Term> a) {
  Term& lower = a[0];
  Term& upper = a[1];
  std::string text;
  // Works in one direction per call, so exactly one argument must be bound. For example,
  // i_upper(abc, U) binds U through the CP-1252 upper mapping. Both bound or both unbound falls
  // through to a failure.
  if (!lower.is_var() && upper.is_var() && text_in(lower, text)) {
    return text_out(upper, platform::upper_1252(text)) || failed(run, "i_upper");
  }
  if (lower.is_var() && !upper.is_var() && text_in(upper, text)) {
    return text_out(lower, platform::lower_1252(text)) || failed(run, "i_upper");
  }
  return failed(run, "i_upper");
}

bool p_str_compare(Run& run, std::span<Term> a) {
  std::string x, y;
  if (!text_in(a[0], x, kShortTextSize) || !text_in(a[1], y, kShortTextSize)) {
    return failed(run, "str_compare");
  }
  // Both texts were cut to the short buffer first. The strcmp sign is then turned into exactly -1,
  // 0 or 1.
  const int c = std::strcmp(x.c_str(), y.c_str());
  return int_out(a[2], c < 0 ? -1 : (c > 0 ? 1 : 0)) || failed(run, "str_compare");
}

// --- knowledge-base queries and text utilities ----------------------------------

// Runs a host routine over term slots: the arguments at places go into slots
// 0, 1, ... in order, the routine reads and fills the trees, and on a result
// other than 0 the trees come back into the arguments.
template <class Routine>
bool through_slots(std::span<Term> a, std::initializer_list<size_t> places, Routine routine) {
  int slot = 0;
  // Slots follow the order of places, not argument numbers: places {1, 4} put a[1] in slot 0 and
  // a[4] in slot 1. The return value of term_to_slot is not checked here.
  for (size_t p : places) term_to_slot(a[p], slot++);
  host::term_slots_open();
  const int result = routine();
  host::term_slots_close();
  // A zero result touches no argument.
  if (result == 0) return false;
  slot = 0;
  for (size_t p : places) {
    // Arguments are read back in order. When one does not match, those before it have already been
    // replaced.
    if (!term_slot_to_term(a[p], slot++)) return false;
  }
  return true;
}

// Reads the first out.size() arguments as 32-bit integers, in order, and stops at the first that
// is not one.
bool ints_in(std::span<Term> a, std::initializer_list<int32_t*> out) {
  size_t i = 0;
  for (int32_t* v : out) {
    if (!int_in(a[i++], *v)) return false;
  }
  return true;
}

bool p_i_nextobj(Run& run, std::span<Term> a) {
  int32_t model = 0, type = 0, number = 0;
  if (!ints_in(a, {&model, &type, &number})) return failed(run, "i_nextobj");
  // A zero from the knowledge base means there is no next object, which fails the call.
  const int next = kb::next_object_number(model, type, number);
  if (next == 0 || !int_out(a[3], next)) return failed(run, "i_nextobj");
  return true;
}

bool p_i_attri_pic(Run& run, std::span<Term> a) {
  int32_t model = 0, att = 0;
  if (!ints_in(a, {&model, &att}) ||
      !through_slots(a, {2}, [&] { return kb::get_attri_pic(model, att, host::term_slot(0)); })) {
    return failed(run, "i_attri_pic");
  }
  return true;
}

// i_attri_name/4 and i_attri_type/5 fail without a trace text.
bool p_i_attri_name(Run&, std::span<Term> a) {
  int32_t model = 0, att = 0;
  int kind = 0;
  // kind is filled by the routine while the slots are open. It is unified with the fourth argument
  // only after the name has come back from slot 0.
  return ints_in(a, {&model, &att}) &&
         through_slots(a, {2},
                       [&] { return kb::get_attri_name(model, att, host::term_slot(0), kind); }) &&
         int_out(a[3], kind);
}

bool p_i_attri_type(Run&, std::span<Term> a) {
  int32_t model = 0, att = 0;
  int type = 0, length = 0, decimals = 0;
  // This one needs no slots: type, length and decimals come back as plain integers, and a false
  // lookup fails the call.
  return ints_in(a, {&model, &att}) && kb::get_attri_type(model, att, type, length, decimals) &&
         int_out(a[2], type) && int_out(a[3], length) && int_out(a[4], decimals);
}

bool p_i_attri_info(Run& run, std::span<Term> a) {
  int32_t model = 0, att = 0;
  if (!ints_in(a, {&model, &att}) || !through_slots(a, {2, 3, 4, 5, 6, 7, 8, 9}, [&] {
        // The eight slots are handed over as one pointer array, in the order of arguments 2 to 9.
        host::TermValue* const terms[8] = {
            &host::term_slot(0), &host::term_slot(1), &host::term_slot(2), &host::term_slot(3),
            &host::term_slot(4), &host::term_slot(5), &host::term_slot(6), &host::term_slot(7)};
        return kb::get_attri_info(model, att, terms);
      })) {
    return failed(run, "i_attri_info");
  }
  return true;
}

bool p_i_vaux(Run& run, std::span<Term> a) {
  int32_t with_v = 0, number = 0, letter = 0;
  // Arguments 0, 2 and 3 are integers, while arguments 1 and 4 travel through slots 0 and 1.
  if (!int_in(a[0], with_v) || !int_in(a[2], number) || !int_in(a[3], letter) ||
      !through_slots(a, {1, 4}, [&] {
        return kb::make_aux_name(with_v, host::term_slot(0), number, letter, host::term_slot(1));
      })) {
    return failed(run, "i_vaux");
  }
  return true;
}

bool p_i_itos(Run& run, std::span<Term> a) {
  int32_t value = 0, width = 0;
  if (!int_in(a[0], value) || !int_in(a[1], width) ||
      !text_out(a[2], kb::int_to_fixed_digits(value, width, kTextBufferSize))) {
    return failed(run, "i_itos");
  }
  return true;
}

// The outputs of i_replace/4, i_replicate/3 and i_dupchar/4 must be unbound.
bool p_i_replace(Run& run, std::span<Term> a) {
  std::string text, from, to;
  // A bound fourth argument fails the call, so the predicate cannot be used to check a given
  // result.
  if (!text_in(a[0], text) || !text_in(a[1], from) || !text_in(a[2], to) || !a[3].is_var()) {
    return failed(run, "i_replace");
  }
  // The characters are translated in place, then the text is bound to the output.
  kb::translate_chars(text, from, to);
  return text_out(a[3], text);
}

bool p_i_replicate(Run& run, std::span<Term> a) {
  int32_t c = 0, n = 0;
  if (!int_in(a[0], c) || !int_in(a[1], n) || !a[2].is_var()) return failed(run, "i_replicate");
  // The count is capped at kTextBufferSize - 1 copies of the character, whatever larger n is asked
  // for.
  return text_out(
      a[2], kb::replicate_char(static_cast<char>(c), std::min<int32_t>(n, kTextBufferSize - 1)));
}

bool p_i_dupchar(Run& run, std::span<Term> a) {
  std::string text, set;
  int32_t keep = 0;
  if (!text_in(a[0], text) || !text_in(a[1], set) || !int_in(a[2], keep) || !a[3].is_var()) {
    return failed(run, "i_dupchar");
  }
  std::string out;
  // keep is read as a flag, so any non-zero value counts as true.
  kb::double_chars(text, set, keep != 0, out, kTextBufferSize);
  return text_out(a[3], out);
}

bool p_i_dir_subor(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  if (!ints_in(a, {&model, &table}) || !through_slots(a, {2}, [&] {
        // The relation table is static, so its storage lives on from one call to the next.
        static kb::RelationTable entries;
        kb::pointed_tables(model, table, entries);
        return kb::relations_to_list(entries, host::term_slot(0));
      })) {
    return failed(run, "i_dir_subor");
  }
  return true;
}

bool p_i_dir_super(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  if (!ints_in(a, {&model, &table}) || !through_slots(a, {2}, [&] {
        static kb::RelationTable entries;
        kb::pointing_tables(model, table, entries);
        return kb::relations_to_list(entries, host::term_slot(0));
      })) {
    return failed(run, "i_dir_super");
  }
  return true;
}

bool p_i_need_reorg(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  // Used as a test: a table that needs no reorganisation fails the call.
  if (!ints_in(a, {&model, &table}) || !kb::table_needs_reorg(model, table))
    return failed(run, "i_need_reorg");
  return true;
}

bool p_i_index(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0, index = 0;
  if (!ints_in(a, {&model, &table, &index}) || !through_slots(a, {3, 4, 5}, [&] {
        kb::AttSet set;
        // getIdx fills slots 0 and 1 and the attribute set, and the set then becomes the integer
        // list in slot 2. Either step failing gives 0.
        return kb::getIdx(model, table, index, host::term_slot(0), host::term_slot(1), set) &&
               kb::ints_to_list(set, host::term_slot(2));
      })) {
    return failed(run, "i_index");
  }
  return true;
}

bool p_i_all_atrisr(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  if (!ints_in(a, {&model, &table}) || !through_slots(a, {2}, [&] {
        static kb::AttList list;
        static kb::ClassList kinds;
        // The counts are reset on each call because list and kinds are static and keep their
        // contents between calls.
        list.count = kinds.count = 0;
        kb::get_table_atts(model, table, list, &kinds, false);
        return kb::ints_to_list(list, host::term_slot(0));
      })) {
    return failed(run, "i_all_atrisr");
  }
  return true;
}

bool p_i_index_exists(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0, index = 0;
  if (!ints_in(a, {&model, &table, &index})) return failed(run, "i_index_exists");
  // Zero means there is no next index.
  const int next = kb::next_index_number(model, table, index);
  if (next == 0 || !int_out(a[3], next)) return failed(run, "i_index_exists");
  return true;
}

bool p_i_obt_prim_key(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  if (!ints_in(a, {&model, &table}) || !through_slots(a, {2}, [&] {
        kb::AttSet set;
        kb::primary_key_atts(model, table, set);
        return kb::ints_to_list(set, host::term_slot(0));
      })) {
    return failed(run, "i_obt_prim_key");
  }
  return true;
}

// Arguments 4 to 6 are the name, the group's name and the description; the
// seventh is accepted and left as it is.
bool p_i_obj_info(Run& run, std::span<Term> a) {
  int32_t model = 0, type = 0, number = 0;
  // Slots 0 to 2 take arguments 3 to 5. The seventh argument never enters a slot, so it stays as
  // the caller gave it.
  if (!ints_in(a, {&model, &type, &number}) || !through_slots(a, {3, 4, 5}, [&] {
        return kb::get_object_info(model, type, number, host::term_slot(0), host::term_slot(1),
                                   host::term_slot(2));
      })) {
    return failed(run, "i_obj_info");
  }
  return true;
}

bool p_i_tblname(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  if (!ints_in(a, {&model, &table}) || !through_slots(a, {2}, [&] {
        std::string name;
        // The name is unified as an atom, whereas text_out binds a string.
        return kb::get_table_name(model, table, name) &&
               host::term_unify_atom(name, host::term_slot(0));
      })) {
    return failed(run, "i_tblname");
  }
  return true;
}

bool p_i_called_pgms(Run& run, std::span<Term> a) {
  int32_t model = 0, type = 0, number = 0;
  if (!ints_in(a, {&model, &type, &number}) || !through_slots(a, {3}, [&] {
        return kb::collect_called_programs(model, type, number, host::term_slot(0));
      })) {
    return failed(run, "i_called_pgms");
  }
  return true;
}

bool p_i_closuret(Run& run, std::span<Term> a) {
  int32_t model = 0, mode = 0, start = 0;
  if (!int_in(a[0], model) || !int_in(a[2], mode) || !int_in(a[3], start) ||
      !through_slots(a, {1, 4, 5}, [&] {
        // Only arguments 1, 4 and 5 are trees. Model, mode and start go in as plain integers.
        return kb::table_closure(model, host::term_slot(0), mode, start, host::term_slot(1),
                                 host::term_slot(2));
      })) {
    return failed(run, "i_closuret");
  }
  return true;
}

// i_dstorepref/4: (Name, Store, Model, Value) the data-store preference.
bool p_i_dstorepref(Run& run, std::span<Term> a) {
  std::string name, value;
  int32_t store = 0, model = 0;
  // A preference the configuration does not have fails the call. So does a bound fourth argument
  // that differs.
  if (!text_in(a[0], name) || !int_in(a[1], store) || !int_in(a[2], model) ||
      !config::DataStorePref(name, store, model, value) || !text_out(a[3], value)) {
    return failed(run, "i_dstorepref");
  }
  return true;
}

// i_tblproperty/4: (Model, Table, Name, Value) a saved table property.
bool p_i_tblproperty(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  std::string name, value;
  // A property that is missing fails the call, as does a bound value that differs.
  if (!int_in(a[0], model) || !int_in(a[1], table) || !text_in(a[2], name) ||
      !kb::TableProperty(model, table, name, value) || !text_out(a[3], value)) {
    return failed(run, "i_tblproperty");
  }
  return true;
}

// i_idxproperty/4: (Model, IndexName, Name, Value) a saved index property.
bool p_i_idxproperty(Run& run, std::span<Term> a) {
  int32_t model = 0;
  std::string index, name, value;
  if (!int_in(a[0], model) || !text_in(a[1], index) || !text_in(a[2], name) ||
      !kb::IndexProperty(model, index, name, value) || !text_out(a[3], value)) {
    return failed(run, "i_idxproperty");
  }
  return true;
}

// The attribute list must be a proper list of integers ([] allowed); the
// name comes in upper case, cut to the object name length of tables.
bool p_i_index_needed(Run& run, std::span<Term> a) {
  int32_t model = 0, table = 0;
  int index = 0;
  if (!ints_in(a, {&model, &table}) ||
      !through_slots(a, {2, 4},
                     [&] {
                       static kb::AttList list;
                       // The static list keeps entries between calls, so its count is reset first.
                       list.count = 0;
                       std::string name;
                       // The list in slot 0 must convert to integers and match an existing index.
                       // Otherwise the routine returns 0.
                       if (!kb::list_to_ints(host::term_slot(0), list) ||
                           !kb::find_matching_index(model, table, list, index, &name)) {
                         return 0;
                       }
                       // The limit is the resolved model's object name length for 7. A limit below
                       // 1, or one not shorter than the name, leaves the name whole; a limit of 8
                       // cuts CUSTOMER_IDX to CUSTOMER.
                       const int len = kb::object_name_length(kb::resolve_model(model), 7);
                       if (len >= 1 && len < static_cast<int>(name.size()))
                         name.resize(static_cast<size_t>(len));
                       return host::term_unify_atom(name, host::term_slot(1)) ? 1 : 0;
                     }) ||
      !int_out(a[3], index)) {
    return failed(run, "i_index_needed");
  }
  return true;
}

bool p_i_append_file(Run& run, std::span<Term> a) {
  if (!through_slots(a, {0, 1},
                     [] { return kb::concat_files(host::term_slot(0), host::term_slot(1)); })) {
    return failed(run, "i_append_file");
  }
  return true;
}

bool p_i_stqnprgs(Run& run, std::span<Term> a) {
  int32_t model = 0, type = 0, generator = 0;
  // All three integers are required and passed to the start of the program-file pass.
  if (!ints_in(a, {&model, &type, &generator}) || !kb::prg_file_start(model, type, generator)) {
    return failed(run, "i_stqnprgs");
  }
  return true;
}

// The two integers are checked and not used.
bool p_i_clqnprgs(Run& run, std::span<Term> a) {
  int32_t x = 0, y = 0;
  // Reading the two integers only checks their type before the program file is closed.
  if (!ints_in(a, {&x, &y}) || !kb::prg_file_close()) return failed(run, "i_clqnprgs");
  return true;
}

// (Model, Type, Mode, Number, Name, Description, [Flag1, Flag2, Text1, Text2])
bool p_i_nxqnprgs(Run& run, std::span<Term> a) {
  int32_t model = 0, type = 0, mode = 0;
  // Arguments 3 to 6 go into slots 0 to 3. Reading them back binds the name, the description and
  // the flags list.
  if (!ints_in(a, {&model, &type, &mode}) || !through_slots(a, {3, 4, 5, 6}, [&] {
        return kb::prg_file_next(model, type, mode, host::term_slot(0), host::term_slot(1),
                                 host::term_slot(2), host::term_slot(3));
      })) {
    return failed(run, "i_nxqnprgs");
  }
  return true;
}

// (Model, Type, Number, Name, Description, [Flag1, Flag2, Text1, Text2])
bool p_i_wqnprgs(Run& run, std::span<Term> a) {
  int32_t model = 0, type = 0, number = 0;
  if (!ints_in(a, {&model, &type, &number}) || !through_slots(a, {3, 4, 5}, [&] {
        // Arguments 3 to 5 go into slots 0 to 2 for the record being written.
        return kb::prg_file_write(model, type, number, host::term_slot(0), host::term_slot(1),
                                  host::term_slot(2));
      })) {
    return failed(run, "i_wqnprgs");
  }
  return true;
}

// One entry per predicate. Predicates of the knowledge base, the
// configuration and the property model join this table in the same way.
constexpr HostPredicateEntry kHostPredicates[] = {
    {"program_dir", 1, p_program_dir},
    {"i_defoutfile", 1, p_i_defoutfile},
    {"i_start_rpt", 3, p_i_start_rpt},
    {"i_end_rpt", 0, p_i_end_rpt},
    {"i_printfglnocol", 1, p_i_printfglnocol},
    {"i_ptemplatenocol", 4, p_i_ptemplatenocol},
    {"i_model_info", 2, p_i_model_info},
    {"i_get_model", 3, p_i_get_model},
    {"i_get_dirgen", 5, p_i_get_dirgen},
    {"i_config", 2, p_i_config},
    {"i_itoa", 4, p_i_itoa},
    {"setfilelen", 1, p_setfilelen},
    {"step_progress", 0, p_step_progress},
    {"set_progress_len", 1, p_set_progress_len},
    {"show_progress_text", 1, p_show_progress_text},
    {"post_status_msg", 3, p_post_status_msg},
    {"ini_read_entry", 5, p_ini_read_entry},
    {"i_upper", 2, p_i_upper},
    {"str_compare", 3, p_str_compare},
    {"i_dstorepref", 4, p_i_dstorepref},
    {"i_tblproperty", 4, p_i_tblproperty},
    {"i_idxproperty", 4, p_i_idxproperty},
    {"i_nextobj", 4, p_i_nextobj},
    {"i_attri_pic", 3, p_i_attri_pic},
    {"i_attri_name", 4, p_i_attri_name},
    {"i_attri_type", 5, p_i_attri_type},
    {"i_attri_info", 10, p_i_attri_info},
    {"i_vaux", 5, p_i_vaux},
    {"i_itos", 3, p_i_itos},
    {"i_replace", 4, p_i_replace},
    {"i_replicate", 3, p_i_replicate},
    {"i_dupchar", 4, p_i_dupchar},
    {"i_dir_subor", 3, p_i_dir_subor},
    {"i_dir_super", 3, p_i_dir_super},
    {"i_need_reorg", 2, p_i_need_reorg},
    {"i_index", 6, p_i_index},
    {"i_all_atrisr", 3, p_i_all_atrisr},
    {"i_index_exists", 4, p_i_index_exists},
    {"i_obt_prim_key", 3, p_i_obt_prim_key},
    {"i_obj_info", 7, p_i_obj_info},
    {"i_tblname", 3, p_i_tblname},
    {"i_called_pgms", 4, p_i_called_pgms},
    {"i_closuret", 6, p_i_closuret},
    {"i_index_needed", 5, p_i_index_needed},
    {"i_append_file", 2, p_i_append_file},
    {"i_stqnprgs", 3, p_i_stqnprgs},
    {"i_clqnprgs", 2, p_i_clqnprgs},
    {"i_nxqnprgs", 7, p_i_nxqnprgs},
    {"i_wqnprgs", 6, p_i_wqnprgs},
};

// Each hook forwards to the matching host dialog call. Errors go to ShowGenerationError and
// notices to ShowGenerationNotice.
DialogSenders default_dialog_senders() {
  DialogSenders s;
  s.set_progress_total = [](int n) { host::set_progress_total(n); };
  s.progress_step = [] { host::progress_step(); };
  s.set_step_range = [](int n) { host::set_step_range(n); };
  s.set_progress_text = [](std::string_view t) { host::set_progress_text(t); };
  s.add_progress_object = [](std::string_view type, std::string_view name,
                             std::string_view description) {
    host::add_progress_object(type, name, description);
  };
  s.show_error = [](std::string_view t) { host::ShowGenerationError(t); };
  s.show_notice = [](std::string_view t) { host::ShowGenerationNotice(t); };
  return s;
}

// The lookups of the knowledge base that a generation asks again and again
// with the same numbers (a statement's columns, a cursor's parameters, each
// assignment's attribute, the name of each program a make file lists): the
// numbers in, the rest out. Their answers stay the same for the whole run,
// so each is read from the base once. A failure is not kept: it says so
// each time. The numbers a lookup takes; 0 for a predicate not kept.
size_t kb_lookup_inputs(HostPredicate fn) {
  // The function pointer identifies the predicate. For example, i_obj_info/7 is keyed on model,
  // type and number, and its four later arguments are the answer.
  if (fn == p_i_attri_name || fn == p_i_attri_type || fn == p_i_tblname || fn == p_i_all_atrisr)
    return 2;
  if (fn == p_i_obj_info) return 3;
  return 0;
}

// An answer is keyed by the table index plus up to three inputs. It stores the output arguments as
// they stood after the first successful call.
struct KbAnswers {
  struct Key {
    size_t index;
    int64_t a, b, c;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      // The three numbers are mixed by repeated multiplication with 1000003, and the index is
      // folded in by xor. Equal numbers for different predicates therefore land apart, while
      // equality still compares every field.
      return std::hash<int64_t>()((k.a * 1000003 + k.b) * 1000003 + k.c) ^
             (k.index * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_map<Key, std::vector<Term>, KeyHash> answers;
};

bool remembered_call(Run& run, size_t index, size_t inputs, std::span<Term> args) {
  const HostPredicate fn = kHostPredicates[index].fn;
  // Only a pure question is remembered: every input an integer and every output an unbound
  // variable. i_tblname(1, 5, N) is remembered, but i_tblname(1, 5, cust) checks a given name and
  // goes straight to the predicate.
  const bool asks =
      args.size() > inputs &&
      std::all_of(args.begin(), args.begin() + inputs, [](const Term& t) { return t.is_int(); }) &&
      std::all_of(args.begin() + inputs, args.end(), [](const Term& t) { return t.is_var(); });
  if (!asks) return fn(run, args);
  // The store hangs on the run as an untyped shared pointer created on first use, so it lasts
  // exactly as long as the run.
  std::shared_ptr<void>& slot = run.kb_answers();
  if (!slot) slot = std::make_shared<KbAnswers>();
  auto& memo = static_cast<KbAnswers*>(slot.get())->answers;
  // For two-input predicates the third key field is 0.
  const KbAnswers::Key key{index, args[0].as_int(), args[1].as_int(),
                           inputs > 2 ? args[2].as_int() : 0};
  const auto out = args.begin() + static_cast<std::ptrdiff_t>(inputs);
  if (auto it = memo.find(key); it != memo.end()) {
    // An argument the answer leaves unbound (i_obj_info's last) stays the
    // caller's own variable.
    for (size_t i = 0; i < it->second.size(); ++i) {
      // Stored answers overwrite the output terms directly. A stored variable is skipped, so the
      // caller's own variable is not swapped for an old one.
      if (!it->second[i].is_var()) out[static_cast<std::ptrdiff_t>(i)] = it->second[i];
    }
    return true;
  }
  // Failures are never stored, so a failing lookup reaches the knowledge base on every call.
  if (!fn(run, args)) return false;
  memo.emplace(key, std::vector<Term>(out, args.end()));
  return true;
}

// Calls the table's entry at index, or the run's replacement of it.
bool call_index(Run& run, size_t index, std::span<Term> args) {
  // A replacement installed on the run takes precedence over both the stored answers and the
  // table's function.
  if (const HostTable::Fn* r = run.host().replacement(index)) return (*r)(run, args);
  if (const size_t inputs = kb_lookup_inputs(kHostPredicates[index].fn))
    return remembered_call(run, index, inputs, args);
  return kHostPredicates[index].fn(run, args);
}

// Calls a table predicate with its arguments in place (a typed form): the
// same path as a call by name, so a replaced entry answers here too.
template <size_t N>
bool call_entry(Run& run, HostPredicate fn, std::array<Term, N>& args) {
  const std::span<Term> a(args.data(), N);
  // The linear search for fn's index runs only when some entry is replaced. Otherwise the function
  // is called directly.
  if (run.host().replaced_any()) {
    for (size_t i = 0; i < std::size(kHostPredicates); ++i) {
      if (kHostPredicates[i].fn == fn) return call_index(run, i, a);
    }
  }
  return fn(run, a);
}

// The hash of a name and arity for the look-up below: the name's first and
// last eight characters (overlapping in a shorter name), its length and the
// arity, mixed. The names of the table differ within those characters.
uint64_t name_hash(std::string_view name, uint32_t arity) {
  // For example, "i_upper" (7 characters) fills only the first seven bytes of head and leaves tail
  // 0, while "i_attri_name" (12) loads bytes 0 to 7 and 4 to 11. The value depends on byte order
  // but is only compared within one process.
  uint64_t head = 0;
  uint64_t tail = 0;
  const size_t n = name.size();
  if (n >= 8) {
    std::memcpy(&head, name.data(), 8);
    std::memcpy(&tail, name.data() + n - 8, 8);
  } else if (n > 0) {
    std::memcpy(&head, name.data(), n);
  }
  const uint64_t h =
      head * 0x9E3779B97F4A7C15ull ^ (tail + n * 0x100000001ull + arity) * 0xC2B2AE3D27D4EB4Full;
  // Folding the high half into the low half lets "% 256" feel bits from the whole product.
  return h ^ (h >> 32);
}

// The index of name/arity in the table, or npos.
size_t host_index(std::string_view name, uint32_t arity) {
  // The rules call the host by name many times per object: the table is
  // searched by a hash made of a few loads, in slots probed in turn, the
  // first entry of a name and arity answering.
  constexpr size_t kSlots = 256;
  // The table is at most half full, so linear probing always reaches an empty slot and every
  // search ends.
  static_assert(std::size(kHostPredicates) * 2 <= kSlots);
  // Each slot holds an entry's index plus one; 0 is an empty slot.
  static const auto slots = [] {
    std::array<uint16_t, kSlots> t{};
    for (size_t i = 0; i < std::size(kHostPredicates); ++i) {
      const HostPredicateEntry& e = kHostPredicates[i];
      size_t at = name_hash(e.name, e.arity) % kSlots;
      // On a collision the probe steps to the next slot, wrapping at 256, until it finds an empty
      // slot or the same name and arity.
      for (; t[at] != 0; at = (at + 1) % kSlots) {
        const HostPredicateEntry& o = kHostPredicates[t[at] - 1];
        if (o.arity == e.arity && o.name == e.name) break;  // the first stays
      }
      // A duplicate name and arity stops at the slot already taken and is not inserted, so the
      // earlier entry wins.
      if (t[at] == 0) t[at] = static_cast<uint16_t>(i + 1);
    }
    return t;
  }();
  // The lookup follows the same probe sequence as the build. Reaching an empty slot ends the
  // search as a miss.
  for (size_t at = name_hash(name, arity) % kSlots; slots[at] != 0; at = (at + 1) % kSlots) {
    const HostPredicateEntry& e = kHostPredicates[slots[at] - 1];
    if (e.arity == arity && e.name == name) return slots[at] - 1u;
  }
  return static_cast<size_t>(-1);
}

}  // namespace

// --- the crossing --------------------------------------------------------------

bool term_to_slot(const Term& term, int slot) {
  if (!valid_slot(slot)) return false;
  // The flag is thread-local and stays set, so it is cleared before each build to report only this
  // term.
  t_int_too_wide = false;
  build_tree(term, host::term_slot(slot));
  // An integer the slot cannot hold fails the call instead of being cut.
  return !t_int_too_wide;
}

// Bindings are local to this call: the argument is replaced by its resolved form only when the
// tree unifies, and left unchanged otherwise.
bool term_slot_to_term(Term& term, int slot) {
  if (!valid_slot(slot)) return false;
  engine::Bindings b;
  if (!unify_tree(term, host::term_slot(slot), b)) return false;
  term = b.resolve(term);
  return true;
}

bool text_in(const Term& arg, std::string& out, size_t buffer_size) {
  if (!arg.is_atom() && !arg.is_string()) return false;
  const std::string& text = arg.text();
  // A buffer_size of 0 gives an empty text. Otherwise at most buffer_size - 1 characters are kept,
  // so 5 keeps "abcd" of "abcdef".
  out.assign(text, 0, buffer_size > 0 ? std::min(text.size(), buffer_size - 1) : 0);
  return true;
}

bool int_in(const Term& arg, int32_t& out) {
  // Integers outside 32 bits fail here rather than being cut.
  if (!arg.is_int() || !fits_slot(arg.as_int())) return false;
  out = static_cast<int32_t>(arg.as_int());
  return true;
}

bool text_out(Term& arg, std::string_view text) {
  if (arg.is_var()) {
    // An unbound argument is bound to a string term. A bound one must be an atom or string with
    // equal text.
    arg = Term::string(text);
    return true;
  }
  return (arg.is_atom() || arg.is_string()) && arg.text() == text;
}

bool int_out(Term& arg, int64_t value) {
  if (arg.is_var()) {
    arg = Term::integer(value);
    return true;
  }
  return arg.is_int() && arg.as_int() == value;
}

std::span<const HostPredicateEntry> host_predicates() { return kHostPredicates; }

const HostPredicateEntry* find_host_predicate(std::string_view name, uint32_t arity) {
  const size_t i = host_index(name, arity);
  // Returns nullptr when the name and arity are not in the table.
  return i < std::size(kHostPredicates) ? &kHostPredicates[i] : nullptr;
}

bool call_host(Run& run, std::string_view name, std::span<Term> args) {
  // The arity is taken from args.size(), so a call with the wrong number of arguments finds no
  // entry and fails.
  const size_t i = host_index(name, static_cast<uint32_t>(args.size()));
  return i < std::size(kHostPredicates) && call_index(run, i, args);
}

void HostTable::replace(std::string_view name, uint32_t arity, Fn fn) {
  const size_t i = host_index(name, arity);
  // Replacing a name and arity the table lacks throws, so a misspelled replacement shows at setup
  // instead of passing unnoticed.
  if (i >= std::size(kHostPredicates)) {
    throw std::invalid_argument("the host has no predicate " + std::string(name) + "/" +
                                std::to_string(arity) + " to replace");
  }
  // On the first replacement the list is grown to the full table size, so it can be indexed like
  // the table.
  if (fns_.size() <= i) fns_.resize(std::size(kHostPredicates));
  fns_[i] = std::move(fn);
}

DialogSenders& dialog_senders() {
  // Built on first use. Tests overwrite single hooks, and reset_dialog_senders restores the host
  // ones.
  static DialogSenders senders = default_dialog_senders();
  return senders;
}

void reset_dialog_senders() { dialog_senders() = default_dialog_senders(); }

Output& writer_output() {
  // There is one production output for the process, built on first use.
  static WriterOutput out;
  return out;
}

std::string EmitCapture::locate_template(std::string_view file) const {
  // Captured runs still find their templates through the host writer, so template expansion works
  // while lines are captured.
  return host::source_writer().locate_template(file);
}

// --- typed forms -----------------------------------------------------------------

bool program_dir(Run& run, Term& dir) {
  // The argument is copied into the array and the call may bind it. It is copied back only on
  // success, so a failed call leaves dir as it was.
  std::array<Term, 1> a{dir};
  if (!call_entry(run, p_program_dir, a)) return false;
  dir = a[0];
  return true;
}

bool i_defoutfile(Run& run, const Term& name) {
  std::array<Term, 1> a{name};
  return call_entry(run, p_i_defoutfile, a);
}

bool i_start_rpt(Run& run, const Term& x, const Term& y, const Term& z) {
  std::array<Term, 3> a{x, y, z};
  return call_entry(run, p_i_start_rpt, a);
}

bool i_end_rpt(Run& run) {
  // An empty array still goes through call_entry, so a replacement of i_end_rpt answers here too.
  std::array<Term, 0> a{};
  return call_entry(run, p_i_end_rpt, a);
}

bool i_printfglnocol(Run& run, const Term& lines) {
  std::array<Term, 1> a{lines};
  return call_entry(run, p_i_printfglnocol, a);
}

bool i_ptemplatenocol(Run& run, const Term& file, const Term& before, const Term& after,
                      const Term& args) {
  std::array<Term, 4> a{file, before, after, args};
  return call_entry(run, p_i_ptemplatenocol, a);
}

bool i_get_dirgen(Run& run, const Term& model, const Term& generator, Term& u, Term& s, Term& n) {
  std::array<Term, 5> a{model, generator, u, s, n};
  // u, s and n are copied back only after all three directories have unified.
  if (!call_entry(run, p_i_get_dirgen, a)) return false;
  u = a[2];
  s = a[3];
  n = a[4];
  return true;
}

bool i_model_info(Run& run, const Term& model, Term& dir) {
  std::array<Term, 2> a{model, dir};
  if (!call_entry(run, p_i_model_info, a)) return false;
  dir = a[1];
  return true;
}

bool i_get_model(Run& run, Term& model, Term& status, Term& offset) {
  std::array<Term, 3> a{model, status, offset};
  if (!call_entry(run, p_i_get_model, a)) return false;
  model = a[0];
  status = a[1];
  offset = a[2];
  return true;
}

bool i_config(Run& run, const Term& key, Term& value) {
  std::array<Term, 2> a{key, value};
  if (!call_entry(run, p_i_config, a)) return false;
  value = a[1];
  return true;
}

bool i_itoa(Run& run, const Term& value, const Term& base, const Term& width, Term& text) {
  std::array<Term, 4> a{value, base, width, text};
  if (!call_entry(run, p_i_itoa, a)) return false;
  text = a[3];
  return true;
}

bool setfilelen(Run& run, const Term& n) {
  std::array<Term, 1> a{n};
  return call_entry(run, p_setfilelen, a);
}

bool step_progress(Run& run) {
  std::array<Term, 0> a{};
  return call_entry(run, p_step_progress, a);
}

bool set_progress_len(Run& run, const Term& n) {
  std::array<Term, 1> a{n};
  return call_entry(run, p_set_progress_len, a);
}

bool show_progress_text(Run& run, const Term& text) {
  std::array<Term, 1> a{text};
  return call_entry(run, p_show_progress_text, a);
}

bool post_status_msg(Run& run, const Term& x, const Term& y, const Term& info) {
  std::array<Term, 3> a{x, y, info};
  return call_entry(run, p_post_status_msg, a);
}

bool ini_read_entry(Run& run, const Term& file, const Term& section, const Term& key,
                    const Term& def, Term& value) {
  std::array<Term, 5> a{file, section, key, def, value};
  if (!call_entry(run, p_ini_read_entry, a)) return false;
  value = a[4];
  return true;
}

bool i_upper(Run& run, Term& lower, Term& upper) {
  // Both terms are copied back, since either direction of the call may have bound one of them.
  std::array<Term, 2> a{lower, upper};
  if (!call_entry(run, p_i_upper, a)) return false;
  lower = a[0];
  upper = a[1];
  return true;
}

bool str_compare(Run& run, const Term& x, const Term& y, Term& result) {
  std::array<Term, 3> a{x, y, result};
  // result receives -1, 0 or 1 only when both texts were accepted.
  if (!call_entry(run, p_str_compare, a)) return false;
  result = a[2];
  return true;
}

}  // namespace qn::logic
