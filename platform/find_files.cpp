/*
 * Carries out the wildcard search and the small file operations of find_files.h over POSIX calls.
 * Most functions that take a path call await_commit on it first, and creating or removing
 * functions call note_created or note_removed once the system call has succeeded. Failures leave
 * their errno in a per-thread slot, through fail() or set directly, which last_error_text turns
 * into the system's message. Removal first calls sync_deferred_folders, and remove_files spreads
 * its unlink calls over helper threads that share one atomic counter.
 */
#include "platform/find_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/binary_file.h"
#include "platform/cp1252.h"
#include "platform/folder_index.h"

namespace qn::platform {

namespace {

// Per thread, so a failure on one thread never changes the text another thread reports.
thread_local int t_last_error = 0;

// Returns false so that error paths can end with return fail().
bool fail() {
  t_last_error = errno;
  return false;
}

}  // namespace

void remember_errno() { t_last_error = errno; }

bool wildcard_match(std::string_view pattern, std::string_view name) {
  // A final '.' asks for a name without an extension ("*." matches "README",
  // not "a.txt"): the name may hold no more dots than the rest of the
  // pattern, and no star may swallow one.
  if (!pattern.empty() && pattern.back() == '.' &&
      !(pattern.size() >= 2 && pattern[pattern.size() - 2] == '.')) {
    std::string_view stem = pattern.substr(0, pattern.size() - 1);
    auto dots = [](std::string_view s) { return std::count(s.begin(), s.end(), '.'); };
    return dots(name) <= dots(stem) && wildcard_match(stem, name);
  }
  // Greedy matching with one backtrack point: on a mismatch after a star, that star takes one more
  // name character and matching resumes just past it. "*x*y" against "axbxcy": the second star
  // first stops before "b", fails at "c", then grows until "y" meets "y".
  size_t p = 0, n = 0, star_p = std::string_view::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star_p = p++;
      star_n = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || to_upper_1252(static_cast<unsigned char>(pattern[p])) ==
                                         to_upper_1252(static_cast<unsigned char>(name[n])))) {
      ++p;
      ++n;
    } else if (star_p != std::string_view::npos) {
      p = star_p + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // A trailing ".*" also matches a name without an extension, as on
  // Windows ("*.*" matches every name).
  std::string_view rest = pattern.substr(p);
  return rest.empty() || rest == ".*";
}

std::vector<std::string> find_files(std::string_view dir, std::string_view pattern) {
  std::vector<std::string> names;
  // An empty folder means the current one.
  std::string d = dir.empty() ? std::string(".") : std::string(dir);
  const bool read = for_each_entry(d, pattern, [&](const FolderEntry& e) {
    if (e.is_dir) return;
    // A second stat follows symbolic links, so a link to a regular file is listed while folders,
    // named pipes and devices are left out.
    std::string full = d + (d.back() == '/' ? "" : "/") + e.name;
    await_commit(full);
    struct stat st;
    if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(e.name);
  });
  if (!read) {
    t_last_error = errno;
    return names;
  }
  // No match is also recorded as ENOENT, so last_error_text can explain an empty result.
  if (names.empty()) t_last_error = ENOENT;
  return names;
}

bool file_exists(std::string_view path) {
  await_commit(path);
  struct stat st;
  return ::stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileKind file_kind(std::string_view path) {
  await_commit(path);
  const std::string p(path);
  struct stat st;
  // stat fails for a link that leads nowhere too, so lstat tells that case apart; errno is saved
  // because lstat may overwrite it, and restored for the caller. ENOTDIR, a path component that is
  // a file, counts as missing.
  if (::stat(p.c_str(), &st) != 0) {
    const int error = errno;
    struct stat link;
    if (::lstat(p.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      return error == ENOENT ? FileKind::kDanglingLink : FileKind::kOther;
    errno = error;
    return error == ENOENT || error == ENOTDIR ? FileKind::kMissing : FileKind::kOther;
  }
  if (S_ISREG(st.st_mode)) return FileKind::kRegular;
  if (S_ISDIR(st.st_mode)) return FileKind::kDirectory;
  if (S_ISFIFO(st.st_mode)) return FileKind::kFifo;
  return FileKind::kOther;
}

std::optional<FileInfo> file_info(std::string_view path) {
  await_commit(path);
  struct stat st;
  if (::stat(std::string(path).c_str(), &st) != 0) return std::nullopt;
  FileInfo info;
  info.kind = S_ISREG(st.st_mode)    ? FileKind::kRegular
              : S_ISDIR(st.st_mode)  ? FileKind::kDirectory
              : S_ISFIFO(st.st_mode) ? FileKind::kFifo
                                     : FileKind::kOther;
  info.size = static_cast<int64_t>(st.st_size);
  // Seconds and nanoseconds combined: tv_sec 2 and tv_nsec 5 give 2000000005.
  info.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  info.owner_writable = (st.st_mode & S_IWUSR) != 0;
  return info;
}

const char* file_kind_text(FileKind kind) {
  switch (kind) {
    case FileKind::kMissing:
      return "missing";
    case FileKind::kRegular:
      return "a regular file";
    case FileKind::kDirectory:
      return "a folder";
    case FileKind::kFifo:
      return "a named pipe (FIFO)";
    case FileKind::kDanglingLink:
      return "a symbolic link to a file that does not exist";
    // kOther, and any value outside the enumeration, falls through to the general text below.
    case FileKind::kOther:
      break;
  }
  return "not a regular file";
}

bool create_empty_file(std::string_view path) {
  await_commit(path);
  // O_TRUNC empties a file that already exists; the 0644 mode is further narrowed by the process
  // umask.
  int fd = ::open(std::string(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail();
  ::close(fd);
  note_created(path);
  return true;
}

bool remove_file(std::string_view path) {
  // An input removed once its outputs are written goes only after them.
  if (!sync_deferred_folders()) return fail();
  if (::unlink(std::string(path).c_str()) != 0) return fail();
  note_removed(path);
  return true;
}

std::vector<int> remove_files(const std::vector<std::string>& paths) {
  // As remove_file: the inputs go only after the outputs written from them.
  if (!sync_deferred_folders()) return std::vector<int>(paths.size(), errno ? errno : EIO);
  std::vector<int> errors(paths.size(), 0);
  std::atomic<size_t> next{0};
  const auto work = [&] {
    // fetch_add hands each index to one thread only, so each slot of errors has a single writer;
    // the joins below come before errors is read.
    for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < paths.size();) {
      if (::unlink(paths[i].c_str()) != 0) errors[i] = errno;
    }
  };
  // A few dozen files a helper; this thread takes its share too, and alone
  // when no helper can be started. Starting a thread costs this thread
  // about as much as removing dozens of files, and the helpers started
  // first are at work meanwhile: another one is started only while enough
  // files are left for it.
  constexpr size_t kFilesEach = 32, kMostHelpers = 7;
  const auto left = [&] { return paths.size() - std::min(paths.size(), next.load()); };
  std::vector<std::thread> helpers;
  // At most one helper per 32 paths and never more than 7: 300 paths allow min(7, 9) = 7, 40 paths
  // one, 20 paths none. The first helper always starts; each later one only while at least 64
  // paths are still unclaimed.
  for (size_t n = std::min(kMostHelpers, paths.size() / kFilesEach); helpers.size() < n;) {
    if (!helpers.empty() && left() < 2 * kFilesEach) break;
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& h : helpers) h.join();
  // note_removed runs on this thread after all joins, and only for the paths that were unlinked.
  for (size_t i = 0; i < paths.size(); ++i) {
    if (errors[i] == 0) note_removed(paths[i]);
  }
  return errors;
}

bool make_directory(std::string_view path) {
  if (::mkdir(std::string(path).c_str(), 0755) != 0) return fail();
  note_created(path, true);
  return true;
}

bool read_whole_file(std::string_view path, std::string& text) {
  await_commit(path);
  // Opened without waiting (a named pipe would wait for a writer), then
  // refused unless it is a regular file.
  int fd = ::open(std::string(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail();
  struct stat st {};
  const bool stated = ::fstat(fd, &st) == 0;
  if (!stated || !S_ISREG(st.st_mode)) {
    // A folder reports EISDIR, any other kind that is not a regular file EINVAL.
    const int error = !stated ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = error;
    return fail();
  }
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A read cut short by a signal is retried; the text is replaced only after the whole file has
    // been read.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail();
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  text = std::move(out);
  return true;
}

bool copy_whole_file(std::string_view from, std::string_view to) {
  await_commit(from);
  await_commit(to);
  int in = ::open(std::string(from).c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return fail();
  int out = ::open(std::string(to).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (out < 0) {
    fail();
    ::close(in);
    return false;
  }
  // Noted as created right after the open, even if the copy later fails and leaves a partial file.
  note_created(to);
  char buf[65536];
  bool ok = true;
  for (;;) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = fail();
      break;
    }
    if (n == 0) break;
    // write may take fewer bytes than asked, so the rest of the chunk is written from the new
    // offset.
    for (ssize_t off = 0; off < n;) {
      ssize_t w = ::write(out, buf + off, static_cast<size_t>(n - off));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        ok = fail();
        break;
      }
      off += w;
    }
    if (!ok) break;
  }
  ::close(in);
  // Closing can report a write error not seen before; it is recorded only when no earlier step
  // failed, so the first error is the one kept.
  if (::close(out) != 0 && ok) ok = fail();
  return ok;
}

std::string last_error_text() { return std::strerror(t_last_error); }

int folder_write_error(std::string_view folder) {
  const std::string path = folder.empty() ? std::string(".") : std::string(folder);
  // Creating an entry needs both write and search permission on the folder; access checks them for
  // the real user and returns its errno when refused.
  return ::access(path.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

std::string program_file_path() {
  char buf[4096];
  // readlink writes no terminating NUL, so the string is built from the returned length; failure
  // gives an empty path.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  return std::string(buf, static_cast<size_t>(n));
}

}  // namespace qn::platform
