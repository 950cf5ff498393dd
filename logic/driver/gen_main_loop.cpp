// gen_main/2 and the object loop (the file name keeps clear of the build's
// *_main.cpp rule for program entry files).
#include "logic/driver/gen_main.h"

#include "engine/clause_io.h"
#include "logic/core/dbms_caps.h"
#include "logic/driver/gen_targets.h"
#include "logic/core/host_calls.h"
#include "logic/core/messages.h"
#include "logic/core/rule_terms.h"
#include "logic/core/spec_files.h"
#include "logic/core/state_file.h"
#include "logic/core/tokens.h"
#include "logic/core/java_naming.h"
#include "logic/java/unsupported.h"
#include "logic/navigation/aux_vars.h"
#include "logic/navigation/program_props.h"
#include "logic/program/menubar.h"
#include "logic/program/proc_class.h"
#include "logic/web/web_class.h"
#include "platform/cp1252.h"
#include "platform/find_files.h"
#include "platform/folder_index.h"
#include "platform/path.h"
#include "platform/system_services.h"

namespace qn::logic {

using engine::Term;

namespace {

constexpr std::string_view kMenuSpec = "qnmenu.spc";
constexpr std::string_view kMenuSkip = "QNMENU.SPC";

// An empty directory (the current one) stays empty.
std::string with_backslash(std::string dir) {
  if (!dir.empty() && !platform::is_separator(dir.back())) dir += '\\';
  return dir;
}

int64_t count_pred(const Run& run, const char* name, uint32_t arity) {
  return static_cast<int64_t>(run.facts().count(name, arity));
}

std::string state_file_shown(int64_t model) { return state_file_name(model).substr(2); }

// Whether a missing state file loses something: this model's classes were
// generated before (in the model folder or its package folder) and no
// specification file waits to be generated again, so what those objects
// used cannot come back from this run alone.
bool state_expected(Run& run, std::string_view user_dir) {
  const std::string package = package_dir(run);
  if (list_directory(run, "*.java").empty() &&
      (package.empty() || list_directory(run, package + "*.java").empty())) {
    return false;
  }
  for (const std::string& pattern : spec_file_patterns()) {
    for (const std::string& name : list_directory(run, std::string(user_dir) + pattern)) {
      if (name != kMenuSkip) return false;
    }
  }
  return true;
}

// The object of a specification file is generated, its files closed from
// output mark `from` on (see Output::close_mark); the file goes once those
// files are in place and the run's state is on disk
// (delete_done_spec_files), so a kill in between leaves it for the next run
// instead of losing what the object uses.
void spec_file_done(Run& run, const std::string& file, uint64_t from) {
  const auto mark = [](uint64_t m) { return Term::integer(static_cast<int64_t>(m)); };
  run.facts().assertz(Term::compound(
      "spec_file_done_i", {Term::string(file), mark(from), mark(run.output().close_mark())}));
}

// An object's file that could not be put in place after its close
// answered (the writer reports it by name) keeps the object's
// specification file, as a close that fails does.
void keep_spec_files_of_lost_files(Run& run) {
  for (const Term& done : run.facts().clauses("spec_file_done_i", 3)) {
    if (!run.output().lost_between(static_cast<uint64_t>(done.arg(2).as_int()),
                                   static_cast<uint64_t>(done.arg(3).as_int())))
      continue;
    run.facts().retract(done);
    show_error_box(run, "The specification file " + platform::shown_path(text_of(done.arg(1))) +
                            " stays for the next run: a file generated from it could not be put "
                            "in place.\nCorrect what the messages before this one name, and "
                            "generate again.");
  }
}

// The names of a folder that match a pattern, whatever they are: a folder,
// a named pipe or a link to nothing in place of a specification file is
// listed too, so that the loop reports it instead of passing it over.
std::vector<std::string> spec_names(std::string_view dir, const std::string& pattern) {
  std::vector<std::string> names;
  const std::string fs_dir = dir.empty() ? std::string(".") : platform::map_path(dir);
  platform::for_each_entry(fs_dir, pattern, [&](const platform::FolderEntry& e) {
    if (e.name != kMenuSkip) names.push_back(e.name);
  });
  return names;
}

// A specification file the loop cannot use is reported, named with its
// path below the model folder, and stays where it is.
void report_spec_file(Run& run, const std::string& file, const std::string& what,
                      const std::string& todo) {
  show_error_box(run, "The specification file " + platform::shown_path(file) + " " + what +
                          "\n" + todo);
}

// Why a specification file could not be loaded: only regular files are read.
void report_unreadable(Run& run, const std::string& file) {
  const platform::FileKind kind = platform::file_kind(platform::map_path(file));
  if (kind == platform::FileKind::kMissing) return;  // gone since the listing
  if (kind != platform::FileKind::kRegular) {
    report_spec_file(run, file,
                     std::string("is skipped: it is ") + platform::file_kind_text(kind) + ".",
                     "Only regular files are read: put the object's specification file in its "
                     "place, or remove it.");
    return;
  }
  report_spec_file(run, file, "is skipped: it cannot be read (" + platform::last_error_text() + ").",
                   "Make it readable for the user who runs the generator, and generate again.");
}

// The message file gives the kinds' names and texts of the rules: without
// it no object is generated, which the run says instead of ending as a
// clean one that found nothing to do.
void report_message_file(Run& run, const std::string& file) {
  const platform::FileKind kind = platform::file_kind(platform::map_path(file));
  std::string why;
  if (kind == platform::FileKind::kMissing) {
    why = "it does not exist";
  } else if (kind != platform::FileKind::kRegular) {
    why = std::string("it is ") + platform::file_kind_text(kind);
  } else {
    why = "it cannot be read (" + platform::last_error_text() + ")";
  }
  show_error_box(run, "The message file " + platform::shown_path(file) + " could not be loaded: " +
                          why +
                          ".\nNo object was generated and every specification file stays: put "
                          "the generator's QNMSGJ.ARI back in its program folder, and generate "
                          "again.");
}

// A loaded file that names no object: its first fact must be
// spec_i([Kind, Number, Title, Name | ...]).
void report_no_object(Run& run, const std::string& file) {
  if (const int line = run.engine().first_syntax_error_line(); line > 0) {
    report_spec_file(run, file,
                     "is skipped: syntax error at line " + std::to_string(line) + ".",
                     "Correct the file, or specify the object again, and generate again.");
    return;
  }
  report_spec_file(run, file,
                   "is skipped: it names no object (no fact spec_i([Kind, Number, Title, Name "
                   "| ...])).",
                   "Specify the object again, or remove the file.");
}

// A user name the model folder has no specification folder for (none
// given, or misspelt) would generate nothing without a word.
void report_missing_spec_folder(Run& run, const std::string& user_dir) {
  std::string folder = user_dir;
  while (!folder.empty() && platform::is_separator(folder.back())) folder.pop_back();
  if (folder.empty() || directory_exists(run, folder)) return;
  const std::string user = folder.substr(0, folder.find_first_of("\\/"));
  // The environment variable wins over the name the client gave: the
  // message says so, or the user would look for the fault elsewhere.
  const bool from_env = platform::environment_value("QNUSER").has_value();
  show_error_box(run,
                 "The specification folder " +
                     platform::shown_path(platform::join_path(platform::current_dir(), folder)) +
                     " does not exist: there is nothing to generate for the user " + user +
                     (from_env ? ", whom the environment variable QNUSER names.\nSet QNUSER "
                                 "to the user whose folder below the model folder holds the "
                                 "specification files, or unset it."
                               : ".\nGenerate as the user whose folder below the model "
                                 "folder holds the specification files (qngen --user "
                                 "NAME)."));
}

// Every class, configuration and make file goes into the model folder: one
// that cannot be written is said once, and nothing is generated, instead of
// every object failing on its own and the run ending on the first file.
bool model_folder_writable(Run& run, int64_t model) {
  std::string dir;
  if (!model_info_dir(run, model, dir)) return true;  // the loop says what is missing
  const std::string why = folder_write_error(run, dir);
  if (why.empty()) return true;
  std::string folder = platform::shown_path(dir);
  while (folder.size() > 1 && platform::is_separator(folder.back())) folder.pop_back();
  if (folder.empty() || folder == ".") folder = platform::current_dir();
  while (folder.size() > 1 && platform::is_separator(folder.back())) folder.pop_back();
  show_error_box(run, "The model folder " + folder + " cannot be written: " + why +
                          ".\nNothing was generated: give the user who runs the generator the "
                          "right to write the folder, and generate again.");
  return false;
}

void delete_done_spec_files(Run& run) {
  std::vector<std::string> done;
  for (const Term& fact : run.facts().clauses("spec_file_done_i", 3))
    done.push_back(text_of(fact.arg(1)));
  delete_files(run, done);
  run.facts().abolish("spec_file_done_i", 3);
}

}  // namespace

const std::vector<std::string>& spec_file_patterns() {
  static const std::vector<std::string> patterns = {
      "qnr*.spc", "qnu*.spc", "qnl*.spc", "y*.spc", "h*.spc", "a*.spc",
      "p*.spc",   "o*.spc",   "r*.spc",   "m*.spc", "l*.spc", "n*.spc",
      "t*.spc",   "u*.spc",   "w*.spc",   "c*.spc", "b*.spc"};
  return patterns;
}

const std::vector<std::string>& supported_kinds() {
  static const std::vector<std::string> kinds = {"web", "proc", "rpt", "mbr",
                                                 "mnu", "ce",   "trn", "scr"};
  return kinds;
}

bool gen_main(Run& run, int64_t first, int64_t model) {
  auto& facts = run.facts();
  facts.abolish("model_i", 2);
  facts.assertz(Term::compound("model_i", {Term::integer(first), Term::integer(model)}));
  facts.abolish("reorg_written_i", 2);
  facts.asserta(Term::compound("menu_type_i", {Term::atom("user")}));
  facts.asserta(Term::compound(
      "p_i", {Term::atom("model"), Term::list({Term::atom("generator"), Term::integer(11)})}));
  std::string user_dir;
  if (!setup_model(run, model, user_dir)) return false;
  if (!model_folder_writable(run, model)) return false;
  report_missing_spec_folder(run, user_dir);
  load_menu_spec(run, user_dir);
  const StateFound state = load_state(run, model);
  if (state == StateFound::kDamaged) {
    show_error_box(run, "The state file " + state_file_shown(model) +
                            " is damaged: what can be read of it is kept, and the state of every "
                            "object generated in this run is saved again.");
  } else if (state == StateFound::kMissing && state_expected(run, user_dir)) {
    show_error_box(run, "The state file " + state_file_shown(model) +
                            " is missing although objects of this model were generated before: "
                            "the state of every object generated in this run is saved again.");
  }
  // The run's own files fail it as a failed close does, also when they fail
  // after it.
  const auto own_files = [&run](auto&& write) {
    const uint64_t from = run.output().close_mark();
    return write() && !run.output().lost_between(from, run.output().close_mark());
  };
  if (!own_files([&] { return java_gen_start(run, model); })) return false;
  process_spec_files(run, model, user_dir);
  if (!own_files([&] { return java_gen_end(run, model); })) return false;
  keep_spec_files_of_lost_files(run);
  // The run's summary counts the objects generated.
  run.facts().abolish("objects_generated_i", 1);
  run.facts().assertz(Term::compound("objects_generated_i",
                                     {Term::integer(count_pred(run, "spec_file_done_i", 3))}));
  // No specification file goes before its object's state is on disk.
  if (save_state(run, model)) {
    delete_done_spec_files(run);
  } else {
    run.facts().abolish("spec_file_done_i", 3);
    show_error_box(run, "The state file " + state_file_shown(model) +
                            " could not be written: the specification files of this run are "
                            "kept, and the next run generates their objects again.");
  }
  delete_menu_spec(run, user_dir);
  return true;
}

bool setup_model(Run& run, int64_t model, std::string& user_dir) {
  auto& facts = run.facts();
  int64_t selected = 0, status = 0, offset = 0;
  if (!get_model(run, selected, status, offset) || selected != model) return false;
  facts.asserta(Term::compound("offset_i", {Term::integer(offset)}));
  load_model_files(run, model);
  set_gen_dirs(run, model);
  auto dir = facts.first(Term::compound("dir_i", {Term::atom("u"), Term::fresh_var()}));
  if (!dir) return false;
  user_dir = text_of(dir->arg(2));
  set_trn_logging_flag(run);
  return true;
}

void load_menu_spec(Run& run, std::string_view dir) {
  const std::string path = std::string(dir) + std::string(kMenuSpec);
  if (!list_directory(run, path).empty()) load_spec_file(run, path);
}

void delete_menu_spec(Run& run, std::string_view dir) {
  const std::string path = std::string(dir) + std::string(kMenuSpec);
  if (!list_directory(run, path).empty()) delete_file(run, path);
}

void process_spec_files(Run& run, int64_t model, std::string_view dir) {
  auto& eng = run.engine();
  const std::string msg_file = with_backslash(program_directory(run)) + "QNMSGJ.ARI";
  const bool syntax = eng.syntax_errors();
  const bool files = eng.file_errors();
  eng.set_syntax_errors(false);
  eng.set_file_errors(false);
  const bool loaded = load_spec_file(run, msg_file);
  eng.set_file_errors(files);
  eng.set_syntax_errors(syntax);
  if (!loaded) {
    report_message_file(run, msg_file);
    return;
  }
  eng.ctr_set(kCtrFileSeq, 0);
  spec_file_loop(run, model, dir);
}

int64_t count_spec_files(Run& run, std::string_view dir) {
  auto& eng = run.engine();
  eng.ctr_set(kCtrFiles, 0);
  for (const std::string& pattern : spec_file_patterns()) {
    for (size_t i = spec_names(dir, pattern).size(); i > 0; --i) eng.ctr_inc(kCtrFiles);
  }
  const int64_t count = eng.ctr_is(kCtrFiles);
  files_bar_total(run, count + 1);
  return count;
}

void spec_file_loop(Run& run, int64_t model, std::string_view dir) {
  count_spec_files(run, dir);
  for (const std::string& pattern : spec_file_patterns()) {
    for (const std::string& name : spec_names(dir, pattern)) {
      const std::string file = std::string(dir) + name;
      if (!load_spec_file(run, file)) {
        report_unreadable(run, file);
        continue;
      }
      auto spec = spec_list(run);
      const auto items = spec ? spec->list_items() : std::vector<Term>{};
      if (items.size() < 4 || !items[1].is_int()) {
        report_no_object(run, file);
        continue;
      }
      // A file that does not read whole (cut short, a clause mistyped) is no
      // object to generate from: what the rest would give could replace a
      // good class by a lesser one. It stays, and so does what an earlier
      // run wrote for its object.
      if (const int line = run.engine().first_syntax_error_line(); line > 0) {
        report_spec_file(run, file, "is skipped: syntax error at line " + std::to_string(line) + ".",
                         "It stays, and what an earlier run generated for its object stays as "
                         "it was: correct the file and generate again.");
        continue;
      }
      const Term& kind = items[0];
      const int64_t number = items[1].as_int();
      const Term rest = spec->tail().tail();  // [Title, Name | Rest]
      run.engine().ctr_inc(kCtrFileSeq);
      post_object_row(run, kind, items[3], items[2]);
      set_object_progress(run, kind);
      const int64_t errors_before = run.output().generation_errors();
      if (!process_spec_file(run, kind, file, model, number, rest)) {
        const std::string shown_kind = message_text_first(text_of(kind)).value_or(text_of(kind));
        const bool written = run.output().generation_errors() != errors_before;
        show_error_box(run, shown_kind + " " + text_of(items[3]) +
                                (written ? " was generated with errors" : " was not generated") +
                                ": its specification file " + platform::shown_path(file) +
                                " stays for the next run.\nCorrect what the messages before "
                                "this one name, and generate again.");
      }
    }
  }
}

void set_object_progress(Run& run, const Term& kind) {
  const auto& facts = run.facts();
  int64_t len = 0;
  const int64_t levels = count_pred(run, "level_i", 2);
  if (kind == "trn") {
    len = 16 * levels + 10;
  } else if (kind == "scr" || kind == "web") {
    int64_t data_levels = 0;
    for (const Term& l : facts.clauses("level_i", 2)) {
      const Term& data = l.arg(2);
      if (data.is_cons() && !(data.head().is_int() && data.head().as_int() == 0)) ++data_levels;
    }
    int64_t subs = 0;
    for (const Term& b : facts.clauses("b_line_i", 6)) {
      if (b.arg(4) == "cmd" && first_token_type(b.arg(6)) == kSubStart) ++subs;
    }
    len = 2 * data_levels + 4 + subs;
  } else {
    len = 2 * levels + 2;
  }
  object_bar_range(run, len);
}

bool process_spec_file(Run& run, const Term& kind, const std::string& file, int64_t model,
                       int64_t number, const Term& spec) {
  // 1. A kind this generator does not handle: the file is dropped.
  bool known = false;
  for (const std::string& k : supported_kinds()) {
    if (kind == k) known = true;
  }
  // The user is told, as the file is gone afterwards.
  if (!known) {
    if (delete_file(run, file)) {
      show_notice(run, "The specification file " + platform::shown_path(file) + " is of kind " +
                           text_of(kind) +
                           ", which this generator does not generate: the file was removed.");
      return true;
    }
  }
  // An object whose programs hold a generation error keeps its file, as one
  // that failed does: the next run generates it again once corrected.
  const int64_t errors_before = run.output().generation_errors();
  auto without_errors = [&] { return run.output().generation_errors() == errors_before; };
  const uint64_t first_output = run.output().close_mark();
  // 2. Database creation and reorganisation. One that fails keeps its file;
  // it is not tried again as any other object, which would write its
  // programs (and report its errors) a second time.
  // The database programs (QNCrtDB, qnrgza, qnrgzb, qnrgzc, Reorganization,
  // its make file and REORGPGM.GEN) have fixed names: a second creation or
  // reorganisation of the run would overwrite the first one's. It waits,
  // its file kept, for a run of its own. A reindex (mode ridx) writes none.
  if (kind == "ce" && !spec.is_nil()) {
    const auto items = spec.list_items();
    const Term name = items.size() >= 2 ? items[1] : Term::integer(number);
    const bool programs = !(items.size() >= 4 && items[3] == "ridx");
    const Term first = Term::compound("reorg_written_i", {Term::fresh_var(), Term::fresh_var()});
    auto done = programs ? run.facts().first(first) : std::nullopt;
    if (done) {
      show_error_box(run, "Database programs " + text_of(name) + " (object " +
                              std::to_string(number) +
                              ") cannot be generated in this run: the database programs QNCrtDB, "
                              "qnrgza, qnrgzb, qnrgzc and Reorganization, with their make file, "
                              "were already written in this run by " +
                              text_of(done->arg(2)) + " (object " + text_of(done->arg(1)) +
                              "); they are kept as they are.\n"
                              "Generate " +
                              text_of(name) + " in a run of its own.");
      return false;
    }
    const bool written = dispatch_object(run, model, kind, number, spec);
    if (written && programs)
      run.facts().assertz(Term::compound("reorg_written_i", {Term::integer(number), name}));
    if (!written || !without_errors()) return false;
    spec_file_done(run, file, first_output);
    return true;
  }
  // 3. Any other object.
  do {
    const auto items = spec.list_items();
    if (items.size() < 2) break;
    const std::string program = kind_pgm_name(run, text_of(items[1])) + java_source_extension();
    std::string model_dir;
    if (!model_info_dir(run, model, model_dir)) break;
    model_dir = with_backslash(model_dir);
    if (!object_aux_names(run)) break;
    if (!dispatch_object(run, model, kind, number, spec)) break;
    if (!register_object(run, model, kind_pgm_name(run, text_of(items[1])))) break;
    if (!without_errors()) break;
    // The new class replaced the old one of its folder whole. A source of
    // an earlier run in the other folder (beside the model, or the package
    // folder where sources go when PACKAGE is set) goes now, not before: a
    // run that stops meanwhile keeps a class of the object.
    if (const std::string package = package_dir(run); !package.empty()) {
      for (const std::string& old : list_directory(run, model_dir + program))
        delete_file(run, model_dir + old);
    }
    spec_file_done(run, file, first_output);
    return true;
  } while (false);
  // 4. The file stays for the next run; what was written stays too.
  return false;
}

bool object_aux_names(Run& run) {
  run.facts().abolish("p_auxname", 2);
  bool ok = true;
  for (const Term& attr : run.facts().clauses("attri_i", 2)) {
    ok = make_aux_names(run, attr.arg(1), Term::integer(0), kAuxA, Term::atom("n")) && ok;
  }
  return ok;
}

bool dispatch_object(Run& run, int64_t model, const Term& kind, int64_t number, const Term& spec) {
  return before_object(run, model, kind, number, spec) &&
         gen_by_kind(run, model, kind, number, spec) &&
         after_object(run, model, kind, number, spec);
}

bool before_object(Run& run, int64_t model, const Term& kind, int64_t number, const Term& spec) {
  auto& facts = run.facts();
  facts.assertz(Term::compound("generated_object_i", {kind, Term::integer(number)}));
  if (auto cls = obj_classid(text_of(kind))) {
    const Term pattern = Term::compound(
        "called_program_i",
        {Term::integer(*cls), Term::integer(number), Term::fresh_var(), Term::fresh_var()});
    for (const Term& c : facts.findall(pattern)) {
      facts.retract(c);
      facts.assertz(
          Term::compound("old_called_program_i", {c.arg(1), c.arg(2), c.arg(3), c.arg(4)}));
    }
  }
  if (!java_before_object(run, model, kind, number, spec)) return false;
  reset_odbc_calls(run);
  return true;
}

bool after_object(Run& run, int64_t model, const Term& kind, int64_t number, const Term& spec) {
  java_after_object(run, model, kind, number, spec);
  if (after_object_make_step(run, model, kind, number) && generating_reorg(run)) {
    const auto items = spec.list_items();
    if (items.size() >= 2) run.facts().assertz(Term::compound("reorg_pgm_i", {items[1]}));
  }
  return true;
}

namespace {

// One generator entry point: Spec is the object's specification without its
// kind, WithKind the same with the kind in front.
struct KindEntry {
  const char* kind;
  bool (*generate)(Run& run, int64_t model, int64_t number, const Term& spec,
                   const Term& with_kind);
};

// Each generator leaves its last class open; the output is closed after it.
bool closed(Run& run, bool generated) { return generated && close_output(run); }

// The generator of each object kind, tried in this order; a kind may have
// more than one row, and the first that succeeds generates the object.
constexpr KindEntry kKindTable[] = {
    {"web",
     [](Run& run, int64_t, int64_t number, const Term&, const Term& with_kind) {
       return closed(run, gen_webpanel_object(run, number, with_kind));
     }},
    {"rpt",
     [](Run& run, int64_t model, int64_t number, const Term&, const Term& with_kind) {
       return closed(run, gen_proc_object(run, model, number, with_kind));
     }},
    {"proc",
     [](Run& run, int64_t model, int64_t number, const Term&, const Term& with_kind) {
       return closed(run, gen_proc_object(run, model, number, with_kind));
     }},
    // A reorganisation of the indexes only has nothing to write.
    {"ce",
     [](Run&, int64_t, int64_t, const Term& spec, const Term&) {
       const auto items = spec.list_items();
       return items.size() >= 4 && items[3] == "ridx";
     }},
    {"ce",
     [](Run& run, int64_t model, int64_t number, const Term& spec, const Term&) {
       return spec.is_cons() && closed(run, gen_reorg_programs(run, model, number, spec.tail()));
     }},
    {"scr",
     [](Run& run, int64_t model, int64_t number, const Term&, const Term& with_kind) {
       return closed(run, gen_workpanel_object(run, model, number, with_kind));
     }},
    {"trn",
     [](Run& run, int64_t, int64_t number, const Term&, const Term& with_kind) {
       return closed(run, gen_transaction_object(run, number, with_kind));
     }},
    {"mbr",
     [](Run& run, int64_t model, int64_t number, const Term&, const Term& with_kind) {
       return closed(run, gen_menubar_object(run, model, number, with_kind));
     }},
    // A menu gets the placeholder class above; this row is reached when that
    // failed, and succeeds only when the output closes cleanly.
    {"mnu", [](Run& run, int64_t, int64_t, const Term&, const Term&) { return close_output(run); }},
};

}  // namespace

bool gen_by_kind(Run& run, int64_t model, const Term& kind, int64_t number, const Term& spec) {
  const Term with_kind = Term::cons(kind, spec);
  if (!object_supported(run) && gen_unsupported_object(run, number, with_kind)) return true;
  for (const KindEntry& entry : kKindTable) {
    if (kind == entry.kind && entry.generate(run, model, number, spec, with_kind)) return true;
  }
  return false;
}

}  // namespace qn::logic
