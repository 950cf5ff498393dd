/*
 * Finds and caches the program's own path and directory, builds the per-model generation folder
 * paths and creates them, and copies or deletes the support files named in a list file. The
 * program path is computed once under a mutex and then kept; a test override drops the cached
 * directory so that it is derived again from the new path. CopySupportFiles reads the list one
 * line at a time. A line starting with "=" names a marker file, and any other line goes to
 * SupportWalk::line, which copies matches from the program folder or, for a leading "-", deletes
 * matches in the model folder. Paths are built with backslashes and turned into platform paths by
 * map_path just before each file operation.
 */
#include "host/directories.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "host/dialog.h"
#include "host/file_copy.h"
#include "host/user_name.h"
#include "platform/find_files.h"
#include "platform/path.h"

namespace qn::host {

namespace {

// The mutex guards both cached values below; an empty optional means the value has not been
// computed yet.
std::mutex g_path_mutex;
std::optional<std::string> g_program_path;
std::optional<std::string> g_program_dir;

// The caller must hold g_path_mutex. The directory keeps the last separator, so "C:\\qn\\gen.exe"
// gives "C:\\qn\\", and a path with no separator gives an empty directory.
void compute_paths_locked() {
  if (!g_program_path) g_program_path = platform::program_file_path();
  if (!g_program_dir) {
    const std::string& path = *g_program_path;
    size_t cut = path.find_last_of("/\\");
    g_program_dir = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  }
}

// The text is cut to fit 63 characters; with the format "QNSPC%03d\\GEN%02d\\", model 7 and
// generation 3 give "QNSPC007\\GEN03\\".
std::string two_digits_path(const char* format, int model, int generation) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, model, generation);
  return buf;
}

// Part of `path` up to and including its last separator.
std::string_view dir_part(std::string_view path) {
  size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1);
}

// Only leading spaces and tabs are removed; trailing blanks stay.
std::string skip_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return std::string(s);
}

}  // namespace

const std::string& get_program_path() {
  std::lock_guard lock(g_path_mutex);
  compute_paths_locked();
  return *g_program_path;
}

const std::string& get_program_dir() {
  std::lock_guard lock(g_path_mutex);
  compute_paths_locked();
  return *g_program_dir;
}

const std::string& get_exe_dir() { return get_program_dir(); }

// A nullopt makes the next getter ask the platform again; the directory is always reset so that it
// follows the new path.
void set_program_path_for_tests(std::optional<std::string> path) {
  std::lock_guard lock(g_path_mutex);
  g_program_path = std::move(path);
  g_program_dir.reset();
}

// With version_switch 0 every generation maps to GEN00. The user name is cut to 8 characters and
// an empty one becomes ".", so model 12, generation 3, switch 1 and user "abcdefghij" give u =
// "abcdefgh\\MDL012\\GEN03\\".
GenerationDirs generation_dir_texts(int model, int generation, std::string_view user_name8,
                                    int version_switch) {
  int g = version_switch != 0 ? generation : 0;
  GenerationDirs dirs;
  dirs.s = two_digits_path("QNSPC%03d\\GEN%02d\\", model, g);
  dirs.n = two_digits_path("QNSPC%03d\\GEN%02d\\NVG\\", model, g);
  dirs.u = std::string(user_name8.empty() ? std::string_view(".") : user_name8.substr(0, 8)) +
           "\\" + two_digits_path("MDL%03d\\GEN%02d\\", model, g);
  return dirs;
}

GenerationDirs get_generation_dirs(int model, int generation, int version_switch) {
  GenerationDirs dirs = generation_dir_texts(model, generation, put_user_name8(), version_switch);
  // Each text ends in a backslash, which is dropped before the folder is made; s comes before n,
  // which lies inside it, and a user path starting with "." is not created.
  for (const std::string* path : {&dirs.u, &dirs.s, &dirs.n}) {
    if (path->starts_with(".")) continue;
    std::string dir = path->substr(0, path->size() - 1);
    platform::make_directory(platform::map_path(dir));
  }
  return dirs;
}

std::string get_user_dir() {
  std::string user = put_user_name8();
  if (user.empty()) user = ".";
  return user + "\\";
}

namespace {

// A list path must stay inside its folder: an absolute path ("\\x", "/x",
// "C:x") or one whose ".." climbs above the folder would copy or delete
// files elsewhere.
bool leaves_folder(std::string_view rel) {
  // An empty path counts as staying inside; a leading separator or a colon in the second position
  // counts as absolute.
  if (rel.empty()) return false;
  if (platform::is_separator(rel.front()) || (rel.size() >= 2 && rel[1] == ':')) return true;
  // depth counts the folders entered so far: for "a\\..\\..\\b" it goes 1, 0, -1 and returns true
  // at the second "..", while "a\\..\\b" stays inside; "." and empty components from doubled
  // separators do not change it.
  int depth = 0;
  size_t i = 0;
  while (i < rel.size()) {
    size_t end = i;
    while (end < rel.size() && !platform::is_separator(rel[end])) ++end;
    std::string_view comp = rel.substr(i, end - i);
    if (comp == "..") {
      if (--depth < 0) return true;
    } else if (!comp.empty() && comp != ".") {
      ++depth;
    }
    i = end + 1;
  }
  return false;
}

constexpr const char* kOutsideFolder = "the path leaves its folder";

// A path for a status line, with '/' as this platform writes it.
std::string shown(std::string_view path) { return platform::shown_path(path); }

// program_dir is the source of copies, model_dir is their target and the source of deletions, and
// show turns on the progress lines.
struct SupportWalk {
  std::string program_dir;
  std::string model_dir;
  bool show;

  // text must not be empty, because front() is read. "-*.tmp" gives the pattern model_dir +
  // "\\*.tmp"; any other line is looked up under program_dir. The check runs on the relative part
  // before any search.
  void line(std::string_view text) {
    bool deletion = text.front() == '-';
    const std::string rel = deletion ? skip_blanks(text.substr(1)) : std::string(text);
    std::string pattern = (deletion ? model_dir : program_dir) + "\\" + rel;
    if (leaves_folder(rel)) {
      show_status_printf("Error copying %s to %s: %s\n", shown(pattern).c_str(),
                         shown(model_dir).c_str(), kOutsideFolder);
      return;
    }
    // The pattern is split at its last separator, so "P\\sub\\*.dat" searches "P\\sub\\" for
    // "*.dat"; the target drops the sub-directory and puts each copy directly in model_dir.
    std::string source_dir(dir_part(pattern));
    std::string name_pattern = pattern.substr(source_dir.size());
    std::vector<std::string> names =
        platform::find_files(platform::map_path(source_dir), name_pattern);
    // A copy line with no match is reported; a deletion with nothing to delete is silent.
    if (names.empty()) {
      if (!deletion)
        show_status_printf("Error copying %s to %s: %s\n", shown(pattern).c_str(),
                           shown(model_dir).c_str(), platform::last_error_text().c_str());
      return;
    }
    for (const std::string& name : names) {
      std::string source = source_dir + name;
      std::string target = model_dir + "\\" + name;
      if (deletion) {
        // The file that matched is the one removed, also when the pattern
        // names a sub-directory.
        if (show) show_status_printf("Deleting %s...\n", shown(source).c_str());
        platform::remove_file(platform::map_path(source));
      } else {
        if (show)
          show_status_printf("Copying %s to %s...\n", shown(source).c_str(), shown(target).c_str());
        // The copy keeps the source's time; a file never copies onto itself.
        if (copy_named_file(source, target, false) != 0)
          show_status_printf("Error copying to %s: %s\n", shown(target).c_str(),
                             platform::last_error_text().c_str());
      }
    }
  }
};

}  // namespace

// Returns 0 when the list cannot be opened or the model folder cannot be written, and 1 otherwise,
// even when single lines fail.
int CopySupportFiles(std::string_view program_dir, std::string_view model_dir,
                     std::string_view list_name, int show) {
  std::string list_path =
      platform::map_path(std::string(program_dir) + "\\" + std::string(list_name));
  std::FILE* list = std::fopen(list_path.c_str(), "r");
  if (!list) return 0;
  // A model folder that takes no file gets no copy: the generation says so
  // once, with the folder and the cause, where it checks the folder.
  if (platform::folder_write_error(platform::map_path(std::string(model_dir))) != 0) {
    std::fclose(list);
    return 0;
  }
  SupportWalk walk{std::string(program_dir), std::string(model_dir), show == 1};
  std::optional<std::string> marker;
  bool marker_exists = false;
  char buf[200];
  // fgets reads at most 199 characters at a time, so a longer line is handled in pieces.
  while (std::fgets(buf, sizeof buf, list)) {
    size_t n = std::strlen(buf);
    // "\n" and then "\r" are stripped, so lists with CRLF endings read the same.
    if (n > 0 && buf[n - 1] == '\n') buf[--n] = '\0';
    if (n > 0 && buf[n - 1] == '\r') buf[--n] = '\0';
    std::string_view text(buf, n);
    if (text.empty()) continue;
    // An existing marker stops the walk and the remaining lines are skipped; a missing one is
    // remembered and the walk goes on. With several "=" lines, only the last one seen is kept for
    // creation.
    if (text.front() == '=') {
      const std::string name = skip_blanks(text.substr(1));
      if (leaves_folder(name)) {
        show_status_printf("Error copying %s to %s: %s\n",
                           shown(walk.model_dir + "\\" + name).c_str(),
                           shown(walk.model_dir).c_str(), kOutsideFolder);
        continue;
      }
      marker = walk.model_dir + "\\" + name;
      marker_exists = platform::file_exists(platform::map_path(*marker));
      if (marker_exists) break;
      continue;
    }
    walk.line(text);
  }
  std::fclose(list);
  // The marker is created after the walk, so a later run with the same list and folder stops at
  // that line.
  if (marker && !marker_exists) platform::create_empty_file(platform::map_path(*marker));
  return 1;
}

}  // namespace qn::host
