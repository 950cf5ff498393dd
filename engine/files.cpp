/*
 * Carries out the rule language's file built-ins on top of the platform layer. Most calls map the
 * rule's path with platform::map_path, act on disk, and on failure hand the rule's own path and an
 * errno-style code to report, which answers false. directory takes names from the platform folder
 * index and stats only the ones that match; list_files reuses it with mask 0. TextStream keeps the
 * engine from its last open, so that later write and close calls can report against the path the
 * rules gave.
 */
#include "engine/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/clause_io.h"
#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/find_files.h"
#include "platform/folder_index.h"
#include "platform/path.h"
#include "platform/system_services.h"

namespace qn::engine {

namespace fs = std::filesystem;

namespace {

// The file's path and the system's reason go with the error, so that its
// message names both.
bool report(Engine& engine, std::string_view path, int error) {
  engine.set_file_error_detail(platform::shown_path(path) + ": " + std::strerror(error));
  engine.set_errcode(kErrFile);
  // The error code and detail are set even when file errors are off, so a caller can still read
  // them after a false answer; only the raise depends on the switch.
  if (engine.file_errors()) engine.raise(2, kErrFile);
  return false;
}

}  // namespace

std::vector<DirEntry> directory(std::string_view pattern, int mask) {
  // cut ends just after the last separator: "specs\*.SPC" gives folder "specs\" and name pattern
  // "*.SPC". With no separator the folder is empty and "." is listed.
  size_t cut = pattern.size();
  while (cut > 0 && !platform::is_separator(pattern[cut - 1])) --cut;
  std::string_view folder = pattern.substr(0, cut);
  std::string_view name_pattern = pattern.substr(cut);
  std::string dir = folder.empty() ? std::string(".") : platform::map_path(folder);
  std::vector<DirEntry> out;
  // The run's folder index gives the names (already in listing order); only
  // the entries that match are looked at on disk, one stat each.
  platform::for_each_entry(dir, name_pattern, [&](const platform::FolderEntry& e) {
    const std::string& name = e.name;
    const std::optional<platform::FileInfo> info =
        platform::file_info(platform::join_path(dir, name));
    // An entry that cannot be stat'ed, for instance one removed after the listing, is skipped
    // without an error.
    if (!info) return;
    DirEntry d;
    d.name = name;
    const bool is_dir = info->kind == platform::FileKind::kDirectory;
    if (is_dir) {
      d.attributes |= kAttrDirectory;
    } else {
      d.attributes |= kAttrArchive;
      // A named pipe or a device has no size of its own.
      d.size = info->kind == platform::FileKind::kRegular ? info->size : 0;
    }
    if (name[0] == '.') d.attributes |= kAttrHidden;
    if (!info->owner_writable) d.attributes |= kAttrReadOnly;
    // Filtering comes after the attributes are built, because the hidden test needs them; with
    // mask 0 only plain files that are not hidden are kept.
    if (is_dir && !(mask & kAttrDirectory)) return;
    if ((d.attributes & kAttrHidden) && !(mask & kAttrHidden)) return;
    // Integer division drops the fraction of a second: 1500000000 ns gives 1.
    d.modified = info->modified_ns / 1000000000;
    out.push_back(std::move(d));
  });
  return out;
}

std::vector<std::string> list_files(std::string_view pattern) {
  std::vector<std::string> names;
  for (auto& e : directory(pattern, 0)) names.push_back(std::move(e.name));
  return names;
}

bool delete_file(Engine& engine, std::string_view path) {
  engine.check_interrupt();
  std::error_code ec;
  std::string p = platform::map_path(path);
  if (fs::is_directory(p, ec)) {
    return report(engine, path, EISDIR);
  }
  // A file the rules remove once its outputs are written (a specification
  // file) goes only after their renames are durable.
  if (!platform::sync_deferred_folders()) return report(engine, path, errno);
  // remove answers false without an error code when nothing was there, and that case is reported
  // as ENOENT.
  if (!fs::remove(p, ec) || ec) {
    return report(engine, path, ec ? ec.value() : ENOENT);
  }
  platform::note_removed(p);
  return true;
}

bool delete_files(Engine& engine, const std::vector<std::string>& paths) {
  engine.check_interrupt();
  std::vector<std::string> mapped;
  mapped.reserve(paths.size());
  for (const std::string& p : paths) mapped.push_back(platform::map_path(p));
  // A folder is not removed: unlink refuses it (EISDIR), as delete_file does.
  const std::vector<int> errors = platform::remove_files(mapped);
  bool all = true;
  for (size_t i = 0; i < paths.size(); ++i) {
    if (errors[i] == 0) continue;
    // The loop does not stop at a failure, so the engine's detail ends up naming the last path
    // that failed.
    report(engine, paths[i], errors[i]);
    all = false;
  }
  return all;
}

bool make_dir(Engine& engine, std::string_view path) {
  engine.check_interrupt();
  std::error_code ec;
  const std::string p = platform::map_path(path);
  // create_directory answers false without an error code when the directory already exists, and
  // that case is reported as EEXIST.
  if (!fs::create_directory(p, ec) || ec) {
    return report(engine, path, ec ? ec.value() : EEXIST);
  }
  platform::note_created(p, true);
  return true;
}

bool replace_file(Engine& engine, std::string_view path, std::string_view text) {
  engine.check_interrupt();
  if (!platform::write_file_atomically(platform::map_path(path), text)) return report(engine, path, errno);
  return true;
}

bool change_dir(Engine& engine, std::string_view path) {
  engine.check_interrupt();
  if (!platform::change_directory(platform::map_path(path))) return report(engine, path, errno);
  return true;
}

TextStream::~TextStream() {
  if (file_.is_open()) file_.close();
}

bool TextStream::open(Engine& engine, std::string_view path, Mode mode) {
  engine_ = &engine;
  engine.check_interrupt();
  // Reopening closes the former file first; the clear below resets any fail bits it left, so the
  // new open starts clean.
  if (file_.is_open()) file_.close();
  std::ios::openmode m = std::ios::binary;
  switch (mode) {
    case Mode::Read:
      m |= std::ios::in;
      break;
    case Mode::Write:
      m |= std::ios::out | std::ios::trunc;
      break;
    case Mode::Append:
      m |= std::ios::out | std::ios::app;
      break;
  }
  file_.clear();
  path_.assign(path);
  const std::string p = platform::map_path(path);
  platform::await_commit(p);
  file_.open(p, m);
  if (!file_.is_open()) return report(engine, path, errno);
  if (mode != Mode::Read) platform::note_created(p);
  return true;
}

bool TextStream::write(std::string_view text) {
  // Before any open, engine_ is null and the call answers false without reporting anything.
  if (!file_.is_open()) return engine_ ? report(*engine_, path_, errno) : false;
  file_.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file_) return engine_ ? report(*engine_, path_, errno) : false;
  return true;
}

bool TextStream::write(const Term& t) { return write(engine::write(t)); }

std::optional<std::string> TextStream::read_all() {
  if (!file_.is_open()) return std::nullopt;
  std::ostringstream buf;
  // Streaming the buffer copies everything from the current read position to the end of the file.
  buf << file_.rdbuf();
  return std::move(buf).str();
}

bool TextStream::close() {
  if (!file_.is_open()) return engine_ ? report(*engine_, path_, errno) : false;
  file_.close();
  // Closing flushes the buffered output, so a write failure that only shows up at the flush is
  // reported here.
  if (file_.fail()) return engine_ ? report(*engine_, path_, errno) : false;
  return true;
}

}  // namespace qn::engine
