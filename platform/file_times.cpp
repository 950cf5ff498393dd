/*
 * Reads and sets file timestamps and tells whether two paths name one file; each function calls
 * await_commit on its paths before a single system call and reports failure as false.
 */
#include "platform/file_times.h"

#include <sys/stat.h>
#include <utime.h>

#include <string>

#include "platform/binary_file.h"

namespace qn::platform {

bool file_modification_time(std::string_view path, int64_t& seconds) {
  await_commit(path);
  struct stat st;
  if (::stat(std::string(path).c_str(), &st) != 0) return false;
  seconds = static_cast<int64_t>(st.st_mtime);
  return true;
}

bool set_file_times(std::string_view path, int64_t access, int64_t modification) {
  await_commit(path);
  struct utimbuf times;
  times.actime = static_cast<time_t>(access);
  times.modtime = static_cast<time_t>(modification);
  return ::utime(std::string(path).c_str(), &times) == 0;
}

bool same_file(std::string_view a, std::string_view b) {
  await_commit(a);
  await_commit(b);
  struct stat sa, sb;
  if (::stat(std::string(a).c_str(), &sa) != 0 || ::stat(std::string(b).c_str(), &sb) != 0)
    return false;
  // stat follows symbolic links, so a link and its target, or two hard links, share device and
  // inode and compare equal; a failed stat of either path gives false.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace qn::platform
