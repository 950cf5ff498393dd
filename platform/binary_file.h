// Files read and written as raw bytes, for callers that stream data in and
// out (mail attachments, encoded files, archives), and files replaced whole
// so that a crash or a full disk never leaves them half written. Paths are
// file-system paths; a path holding a NUL byte names no file and fails to
// open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qn::platform {

// A file created (or emptied) for writing. Writes are buffered; a failed
// write or close is remembered, so one check of ok() after close() tells
// whether every byte reached the file.
class BinaryFileWriter {
 public:
  BinaryFileWriter() = default;
  ~BinaryFileWriter();
  BinaryFileWriter(const BinaryFileWriter&) = delete;
  BinaryFileWriter& operator=(const BinaryFileWriter&) = delete;

  // Creates the file, or empties an existing one. False when it cannot.
  bool create(std::string_view path);
  void write(const void* data, size_t size);
  // Flushes the buffer and makes the file durable (fsync); with data_only,
  // its bytes and size but not its times or mode (fdatasync), which spares
  // a write of the inode. False when that or any earlier write failed.
  bool sync(bool data_only = false);
  // Flushes and closes; false when any write or the close failed.
  bool close();
  // Flushes and hands over the open file, which the writer no longer owns
  // or closes; -1 (the file closed) when that or an earlier write failed.
  int release();
  bool ok() const { return ok_; }
  // The system's error number of the first failure, 0 without one.
  int error() const { return error_; }

 private:
  void flush();
  void fail();

  int fd_ = -1;
  bool ok_ = false;
  int error_ = 0;
  size_t used_ = 0;
  char buffer_[65536];
};

// Why a file could not be read.
enum class FileFailure {
  kNone,
  kMissing,  // no such file, or a folder of its path is missing
  kDenied,   // no permission
  kOther,    // not a regular file, a read error, anything else
};

// A regular file opened for reading; a folder, a device or a FIFO is not
// opened (and a FIFO is never waited on).
class BinaryFileReader {
 public:
  BinaryFileReader() = default;
  ~BinaryFileReader();
  BinaryFileReader(const BinaryFileReader&) = delete;
  BinaryFileReader& operator=(const BinaryFileReader&) = delete;

  bool open(std::string_view path);
  // Up to `size` bytes; 0 at the end of the file or on a read error.
  size_t read(void* data, size_t size);
  // The rest of the file appended to bytes; false on a read error.
  bool read_all(std::vector<uint8_t>& bytes);
  // Why the last open or read failed.
  FileFailure failure() const { return failure_; }

 private:
  int fd_ = -1;
  FileFailure failure_ = FileFailure::kNone;
};

// A file replaced whole or not at all. The bytes go to a temporary file in
// the target's folder; commit() makes them durable (fsync), renames the
// temporary over the target and makes the rename durable. Until then the
// target keeps its former content, and a failure at any step (a full disk,
// a read-only folder) leaves it so and removes the temporary. A kill at any
// moment leaves the former file or the new one, at worst with a stray
// temporary beside it. A new target is noted in the run's folder index.
//
// A run that writes many files may defer their durability
// (defer_folder_sync() before create()): the bytes are then held in memory,
// and commit() hands them to the process's committer, a thread that
// creates the temporary, writes it, makes it durable and renames it in
// place, in the order committed, while the run goes on; each folder is
// synced once, by sync_deferred_folders(). Such a create() fails only for
// what would refuse the temporary for certain (a missing or read-only
// folder, a name too long), and a write failure (a full disk, an I/O
// error) is the committer's, found after the commit answered. The
// bytes are durable before their rename, so a power loss meanwhile leaves
// each such file whole, its former content or the new one (a new one
// perhaps absent), never a part. Every other commit, and every file
// removed through remove_file(), first waits for the committer and syncs
// the deferred folders: a state file or an input removed never becomes
// durable before the outputs written ahead of it. The program sees a
// handed-over file as in place at once: the folder index names it, and the
// file built-ins that read, list or write a name (await_commit) wait for a
// pending file of that name. A failure of the committer (a create, write,
// sync or rename refused) is kept for take_commit_failures(), with the
// file's path and its commit's number. At most 64 commits wait: a writer
// far ahead of the disk waits for room.
class AtomicFileWriter {
 public:
  // Provided, not defaulted: make_unique would otherwise zero the 64 KiB
  // buffer of every file written before its first byte.
  AtomicFileWriter() {}
  ~AtomicFileWriter() { abandon(); }
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Starts the new content of `path`. False when the temporary cannot be
  // created, and when `path` names something other than a file (a folder,
  // a device, a named pipe), which is never replaced.
  bool create(std::string_view path);
  void write(const void* data, size_t size);
  void write(std::string_view text) { write(text.data(), text.size()); }
  // Leaves the file's writing, durability and rename to the committer;
  // called after create(), only the durability and the rename.
  void defer_folder_sync() { defer_folder_sync_ = true; }
  // Puts the new content in place, or hands it to the committer; false
  // when any step done here failed.
  bool commit();
  // Drops the new content; the target is left as it was.
  void abandon();
  // The system's error number of the first failure, 0 without one.
  int error() const { return error_ != 0 ? error_ : file_.error(); }
  // The number the committer gave the last commit handed to it (see
  // deferred_commits()); 0 when commit() put the file in place itself.
  uint64_t ticket() const { return ticket_; }

 private:
  BinaryFileWriter file_;
  std::string bytes_;  // the content held for the committer
  std::string path_;
  std::string temp_;
  int error_ = 0;
  uint64_t ticket_ = 0;
  bool existed_ = false;  // the target was there when the new content started
  bool defer_folder_sync_ = false;
  bool in_memory_ = false;  // the content is in bytes_, no temporary made yet
  unsigned mode_ = 0;       // the permissions of the file replaced
};

// Waits for the committer, then makes durable the renames whose folders
// commit() left to sync (each folder once); false, with errno set, when a
// folder could not be synced. Also done when the process exits normally.
// A file the committer failed to put in place is no failure here: see
// take_commit_failures().
bool sync_deferred_folders();

// Commits handed to the committer so far; the next one is numbered one
// more (the first is 1).
uint64_t deferred_commits();

// Waits until every commit handed to the committer is done.
void await_commits();

// Waits until no commit of a file named as `path`'s last part (its case
// ignored) is pending: what the program reads, lists or writes under that
// name is then the file it committed. Without such a commit it costs one
// load.
void await_commit(std::string_view path);

// A file the committer could not write or put in place: its temporary is
// gone and the target holds its former content.
struct CommitFailure {
  uint64_t ticket = 0;
  std::string path;
  int error = 0;
};

// The failures of the committer not taken yet, in commit order (without
// waiting).
std::vector<CommitFailure> take_commit_failures();

// Waits for the commits numbered below `to`; whether any numbered from
// `from` on failed.
bool deferred_commits_failed(uint64_t from, uint64_t to);

// Replaces the file at `path` by `bytes` through an AtomicFileWriter. On
// failure, error (when given) says what failed and why, with the path.
bool write_file_atomically(std::string_view path, std::string_view bytes,
                           std::string* error = nullptr);

}  // namespace qn::platform
