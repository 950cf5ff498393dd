/*
 * Maps the program's path texts onto the file system and builds the folders it works from.
 * map_path asks the folder index first, and otherwise walks the path part by part through
 * join_path_parts, respelling each part by a case-insensitive lookup.
 */
#include "platform/path.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/folder_index.h"

namespace qn::platform {

namespace fs = std::filesystem;

namespace {

bool exists(const std::string& p) {
  std::error_code ec;
  return fs::exists(fs::path(p.empty() ? "." : p), ec);
}

}  // namespace

std::string map_path(std::string_view path) {
  std::string out;
  // During a run the folder index answers.
  if (map_indexed_path(path, out)) return out;
  out.reserve(path.size());
  // Once a part has no match, nothing below it can exist, so the rest is kept as written without
  // lookups: "Mdl001\Gen11\new.ini" over a folder MDL001/GEN11 without new.ini gives
  // "MDL001/GEN11/new.ini".
  bool resolving = true;  // the folder built so far exists
  join_path_parts(path, out, [&](std::string& comp, const std::string& done) {
    if (!resolving || comp == "." || comp == ".." || exists(done + comp)) return;
    std::string match = find_name_ignoring_case(done, comp);
    if (match.empty()) {
      resolving = false;
    } else {
      comp = std::move(match);
    }
  });
  return out;
}

std::string shown_path(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

std::string join_path(std::string_view dir, std::string_view name) {
  while (!name.empty() && is_separator(name.front())) name.remove_prefix(1);
  std::string out(dir);
  if (out.empty()) return std::string(name);
  if (!is_separator(out.back())) out.push_back('/');
  out += name;
  return out;
}

std::string program_dir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  std::string dir = ec ? current_dir() : exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  return dir;
}

std::string current_dir() {
  std::string dir = indexed_working_dir();
  return dir.empty() ? read_current_dir() : dir;
}

std::string read_current_dir() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // getcwd fails while the buffer is too small; doubling from 4096 gives up once the buffer
    // passes 1 MiB.
    if (buf.size() > (1u << 20)) return "./";
    buf.resize(buf.size() * 2);
  }
  std::string dir(buf.data());
  if (dir.empty() || dir.back() != '/') dir.push_back('/');
  return dir;
}

}  // namespace qn::platform
