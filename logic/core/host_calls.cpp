/*
 * Wraps host-interface predicates and engine built-ins as plain C++ calls. Each query builds fresh
 * variables or integer and string terms and calls the typed predicate form. On success it reads
 * the bound terms back with text_of or as_int; on failure it returns false (or an empty string)
 * and assigns no output. The dialog wrappers forward to the dialog_senders hooks when they are
 * set. The file helpers go to engine routines, or, for append_blank, straight to the filesystem
 * through the mapped path.
 */
#include "logic/core/host_calls.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/system.h"
#include "logic/core/host_interface.h"
#include "logic/core/rule_terms.h"
#include "platform/find_files.h"
#include "platform/path.h"

namespace qn::logic {

using engine::Term;

std::string program_directory(Run& run) {
  Term dir = Term::fresh_var();
  // A failed program_dir gives an empty string, which callers cannot tell apart from an empty
  // directory.
  if (!program_dir(run, dir)) return {};
  return text_of(dir);
}

bool get_model(Run& run, int64_t& model, int64_t& status, int64_t& offset) {
  Term m = Term::fresh_var(), st = Term::fresh_var(), off = Term::fresh_var();
  // The outputs are assigned only after the predicate succeeds, so a failure leaves model, status
  // and offset as the caller had them.
  if (!i_get_model(run, m, st, off)) return false;
  model = m.as_int();
  status = st.as_int();
  offset = off.as_int();
  return true;
}

bool i_get_dirgen(Run& run, int64_t model, int64_t generator, std::string& u, std::string& s,
                  std::string& n) {
  Term tu = Term::fresh_var(), ts = Term::fresh_var(), tn = Term::fresh_var();
  // Model and generator go in as integer terms. The three fresh variables receive the u, s and n
  // directories that p_i_get_dirgen unifies in that order.
  if (!i_get_dirgen(run, Term::integer(model), Term::integer(generator), tu, ts, tn)) return false;
  u = text_of(tu);
  s = text_of(ts);
  n = text_of(tn);
  return true;
}

bool model_info_dir(Run& run, int64_t model, std::string& dir) {
  Term t = Term::fresh_var();
  if (!i_model_info(run, Term::integer(model), t)) return false;
  dir = text_of(t);
  return true;
}

void files_bar_total(Run& run, int64_t n) { setfilelen(run, Term::integer(n)); }
void object_bar_range(Run& run, int64_t n) { set_progress_len(run, Term::integer(n)); }

void post_object_row(Run& run, const Term& kind, const Term& name, const Term& title) {
  // The list's layout is what p_post_status_msg needs to add a row: 2 in the second place, then
  // description, kind and name at items 2, 3 and 4. Any other shape is silently ignored there.
  post_status_msg(run, Term::integer(0), Term::integer(0),
                  Term::list({Term::integer(0), Term::integer(2), title, kind, name}));
}

void show_error_box(Run&, std::string_view text) {
  // An unset hook makes the call do nothing. The run argument is not used.
  if (dialog_senders().show_error) dialog_senders().show_error(text);
}

void show_notice(Run&, std::string_view text) {
  if (dialog_senders().show_notice) dialog_senders().show_notice(text);
}

std::string ini_read(Run& run, std::string_view file, std::string_view section,
                     std::string_view key, std::string_view def) {
  Term value = Term::fresh_var();
  if (!ini_read_entry(run, Term::string(file), Term::string(section), Term::string(key),
                      Term::string(def), value)) {
    // Any failure, including a text too long for the predicate's checks, gives back the caller's
    // default itself rather than an empty string.
    return std::string(def);
  }
  return text_of(value);
}

std::vector<std::string> list_directory(Run&, std::string_view pattern) {
  return engine::list_files(pattern);
}

bool delete_file(Run& run, std::string_view path) {
  return engine::delete_file(run.engine(), path);
}
bool delete_files(Run& run, const std::vector<std::string>& paths) {
  return engine::delete_files(run.engine(), paths);
}
bool replace_file(Run& run, std::string_view path, std::string_view text) {
  return engine::replace_file(run.engine(), path, text);
}
bool append_blank(Run&, std::string_view path) {
  // The path is mapped once and used both for the check and for the write, so both reach the same
  // real file.
  const std::string real = platform::map_path(path);
  std::error_code ec;
  // Checking first stops the append mode from creating a missing file. A directory or an
  // unreadable path also fails here.
  if (!std::filesystem::is_regular_file(real, ec)) return false;
  std::ofstream out(real, std::ios::binary | std::ios::app);
  out << ' ';
  out.close();
  // close flushes the stream, so a failed write that only shows on flush is still caught by
  // fail().
  return !out.fail();
}
bool make_directory(Run& run, std::string_view path) {
  return engine::make_dir(run.engine(), path);
}
std::string folder_write_error(Run&, std::string_view path) {
  // An empty path is passed through unmapped.
  const int error = platform::folder_write_error(path.empty() ? "" : platform::map_path(path));
  if (error == 0) return {};
  std::string why = std::strerror(error);
  // Only the first letter of the system message is lowered, e.g. "Permission denied" becomes
  // "permission denied".
  if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
  return why;
}
bool directory_exists(Run&, std::string_view path) {
  // Only an entry that carries the directory attribute counts. An empty listing, as for a missing
  // path, gives false.
  for (const engine::DirEntry& e : engine::directory(path, engine::kAttrDirectory)) {
    if (e.attributes & engine::kAttrDirectory) return true;
  }
  return false;
}

ClockTime host_clock(Run&) {
  const Term date = engine::date_now();
  const Term time = engine::time_now();
  // Term arguments are 1-based. The date gives year, month and day, and the time gives hour,
  // minute, second and hundredth, in the order ClockTime declares them.
  auto at = [](const Term& t, size_t n) { return static_cast<int>(t.arg(n).as_int()); };
  return ClockTime{at(date, 1), at(date, 2), at(date, 3), at(time, 1),
                   at(time, 2), at(time, 3), at(time, 4)};
}

}  // namespace qn::logic
