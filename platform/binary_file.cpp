#include "platform/binary_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/cp1252.h"
#include "platform/folder_index.h"

namespace qn::platform {

namespace {

int open_path(std::string_view path, int flags) {
  if (path.empty() || path.find('\0') != std::string_view::npos) return -1;
  int fd;
  do {
    fd = ::open(std::string(path).c_str(), flags | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The process's id, asked of the system once and again in a forked child:
// a temporary's name and every look for a pending file need it.
std::atomic<pid_t> g_pid{0};
void note_pid() { g_pid.store(::getpid(), std::memory_order_relaxed); }
pid_t process_id() {
  static const bool kept = [] {
    note_pid();
    return ::pthread_atfork(nullptr, nullptr, note_pid) == 0;
  }();
  return kept ? g_pid.load(std::memory_order_relaxed) : ::getpid();
}

// Writes all of bytes; the system's error number of a failure, else 0.
int write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t w = ::write(fd, p, left);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno != 0 ? errno : EIO;
    if (w == 0) return ENOSPC;
    p += w;
    left -= static_cast<size_t>(w);
  }
  return 0;
}

}  // namespace

BinaryFileWriter::~BinaryFileWriter() { close(); }

void BinaryFileWriter::fail() {
  if (ok_ || error_ == 0) error_ = errno != 0 ? errno : EIO;
  ok_ = false;
}

bool BinaryFileWriter::create(std::string_view path) {
  close();
  // A file handed to the committer under that name would replace this one.
  await_commit(path);
  error_ = 0;
  errno = 0;
  fd_ = open_path(path, O_WRONLY | O_CREAT | O_TRUNC);
  ok_ = true;
  used_ = 0;
  if (fd_ < 0) fail();
  return ok_;
}

void BinaryFileWriter::write(const void* data, size_t size) {
  if (fd_ < 0) return;
  const char* p = static_cast<const char*>(data);
  if (used_ + size > sizeof buffer_) {
    flush();
    if (size >= sizeof buffer_) {
      while (size > 0 && ok_) {
        ssize_t w = ::write(fd_, p, size);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
          if (w == 0) errno = ENOSPC;
          fail();
          break;
        }
        p += w;
        size -= static_cast<size_t>(w);
      }
      return;
    }
  }
  std::memcpy(buffer_ + used_, p, size);
  used_ += size;
}

void BinaryFileWriter::flush() {
  size_t off = 0;
  while (off < used_ && ok_) {
    ssize_t w = ::write(fd_, buffer_ + off, used_ - off);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      if (w == 0) errno = ENOSPC;
      fail();
      break;
    }
    off += static_cast<size_t>(w);
  }
  used_ = 0;
}

bool BinaryFileWriter::sync(bool data_only) {
  if (fd_ < 0) return false;
  flush();
  if (ok_ && (data_only ? ::fdatasync(fd_) : ::fsync(fd_)) != 0) fail();
  return ok_;
}

bool BinaryFileWriter::close() {
  if (fd_ < 0) return ok_;
  flush();
  if (::close(fd_) != 0) fail();
  fd_ = -1;
  return ok_;
}

int BinaryFileWriter::release() {
  if (fd_ < 0) return -1;
  flush();
  if (!ok_) {
    close();
    return -1;
  }
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

namespace {

FileFailure failure_of(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FileFailure::kMissing;
    case EACCES:
    case EPERM:
      return FileFailure::kDenied;
    default:
      return FileFailure::kOther;
  }
}

}  // namespace

BinaryFileReader::~BinaryFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool BinaryFileReader::open(std::string_view path) {
  await_commit(path);
  if (fd_ >= 0) ::close(fd_);
  failure_ = FileFailure::kNone;
  errno = 0;
  // Without O_NONBLOCK the open of a FIFO would wait for a writer.
  fd_ = open_path(path, O_RDONLY | O_NONBLOCK);
  if (fd_ < 0) {
    failure_ = errno == 0 ? FileFailure::kMissing : failure_of(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    failure_ = FileFailure::kOther;
    return false;
  }
  return true;
}

size_t BinaryFileReader::read(void* data, size_t size) {
  if (fd_ < 0) return 0;
  for (;;) {
    ssize_t n = ::read(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure_ = FileFailure::kOther;
    return n > 0 ? static_cast<size_t>(n) : 0;
  }
}

bool BinaryFileReader::read_all(std::vector<uint8_t>& bytes) {
  if (fd_ < 0) return false;
  uint8_t buffer[65536];
  while (size_t n = read(buffer, sizeof buffer)) bytes.insert(bytes.end(), buffer, buffer + n);
  return failure_ == FileFailure::kNone;
}

// ---------------------------------------------------------------- atomic replacement

namespace {

// The folder part of a path ("." for a bare name) and the name.
std::pair<std::string, std::string> split_folder(std::string_view path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {".", std::string(path)};
  return {slash == 0 ? "/" : std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

// Makes a rename in the folder durable. A file system that cannot sync a
// folder has nothing more to make durable.
bool sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  ::close(fd);
  return ok;
}

// Whether a file can be made in the folder; errno says why not. A folder
// found writable is not asked again: a run writes many files to few
// folders, and one that changes later fails its file at the committer.
bool folder_writable(const std::string& folder) {
  static std::mutex mutex;
  static std::vector<std::string> writable;
  std::lock_guard lock(mutex);
  for (auto it = writable.rbegin(); it != writable.rend(); ++it) {
    if (*it == folder) return true;
  }
  errno = 0;
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  writable.push_back(folder);
  return true;
}

// The folders of renames not yet made durable, each once.
std::mutex g_deferred_mutex;
std::vector<std::string> g_deferred_folders;

// What is left to make durable is done when the process exits normally.
void sync_at_exit() {
  static const bool at_exit = [] { return std::atexit([] { sync_deferred_folders(); }) == 0; }();
  (void)at_exit;
}

void defer_folder(std::string folder) {
  sync_at_exit();
  std::lock_guard lock(g_deferred_mutex);
  // Files come folder by folder: the last one noted is the likely match.
  for (auto it = g_deferred_folders.rbegin(); it != g_deferred_folders.rend(); ++it) {
    if (*it == folder) return;
  }
  g_deferred_folders.push_back(std::move(folder));
}

// The buffers of contents the committer has written, kept for the next
// files held in memory: a run's files are written one after the other, so a
// file's bytes seldom move as they grow, and no block is asked of the
// system for each file.
class SpareBuffers {
 public:
  // The largest kept: the file taken next may be the largest of the run.
  std::string take() {
    std::lock_guard lock(mutex_);
    if (spare_.empty()) return {};
    auto largest = spare_.begin();
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
      if (it->capacity() > largest->capacity()) largest = it;
    }
    std::string bytes = std::move(*largest);
    spare_.erase(largest);
    return bytes;
  }

  // Kept empty, in place of the smallest kept when there is no room; one
  // too big to hold on to goes.
  void give(std::string& bytes) {
    std::string dropped;  // freed outside the lock
    if (bytes.capacity() > kLargest) {
      dropped.swap(bytes);
      return;
    }
    bytes.clear();
    std::lock_guard lock(mutex_);
    if (spare_.size() < kKept) {
      spare_.push_back(std::move(bytes));
      return;
    }
    auto smallest = spare_.begin();
    for (auto it = spare_.begin(); it != spare_.end(); ++it) {
      if (it->capacity() < smallest->capacity()) smallest = it;
    }
    if (smallest->capacity() < bytes.capacity()) {
      dropped.swap(*smallest);
      smallest->swap(bytes);
    } else {
      dropped.swap(bytes);
    }
  }

 private:
  static constexpr size_t kKept = 4;
  static constexpr size_t kLargest = size_t{4} << 20;
  std::mutex mutex_;
  std::vector<std::string> spare_;
};

SpareBuffers& spare_buffers() {
  // Never destroyed: the committer's threads may still give one back while
  // static objects are destroyed.
  static SpareBuffers* spare = new SpareBuffers();
  return *spare;
}

// The committer: threads that make handed-over files durable and rename
// them in place, in the order handed over, so that the thread writing them
// never waits for the disk. Several files are made durable at once (the
// file system joins their waits for the disk into one), and each is renamed
// only once it is durable and every file handed over before it is in place.
class Committer {
 public:
  // What is left of a commit: the new content, held in memory or in a
  // temporary written whole and still open.
  struct Job {
    uint64_t ticket = 0;
    int fd = -1;             // the temporary; -1 while the content is in bytes
    std::string bytes;       // the content, when the temporary is still to make
    mode_t mode = 0;         // the permissions of the file replaced
    int error = 0;           // the system's error number of a failed write
    bool written = false;    // the temporary holds the content (or failed to)
    bool synced = false;     // durable and closed (or failed to)
    bool data_only = false;  // fdatasync: a new file's inode holds nothing worth a write
    bool existed = false;    // the target was there before
    std::string temp;
    std::string path;
  };

  // Creates the temporary of a job held in memory and writes its content;
  // the failure is kept in the job.
  static void write(Job& job) {
    if (job.fd >= 0) return;
    errno = 0;
    job.fd = open_path(job.temp, O_WRONLY | O_CREAT | O_TRUNC);
    if (job.fd < 0) {
      job.error = errno != 0 ? errno : EIO;
    } else {
      // The new file keeps the permissions of the one it replaces.
      if (job.existed) ::fchmod(job.fd, job.mode);
      job.error = write_all(job.fd, job.bytes);
    }
    spare_buffers().give(job.bytes);
  }

  // Writes the job's content when that is not done yet, makes it durable
  // and closes it; a failure is kept in the job.
  static void make_durable(Job& job) {
    auto error_now = [] { return errno != 0 ? errno : EIO; };
    if (!job.written) {
      write(job);
      job.written = true;
    }
    if (job.fd >= 0) {
      if (job.error == 0 && (job.data_only ? ::fdatasync(job.fd) : ::fsync(job.fd)) != 0)
        job.error = error_now();
      if (::close(job.fd) != 0 && errno != EINTR && job.error == 0) job.error = error_now();
      job.fd = -1;
    }
  }

  // Renames a durable job into place, its folder left to sync; the
  // system's error number of a failure (the temporary then removed, and a
  // new file no longer noted), else 0.
  static int finish(Job& job) {
    auto error_now = [] { return errno != 0 ? errno : EIO; };
    int error = job.error;
    if (error == 0 && ::rename(job.temp.c_str(), job.path.c_str()) != 0) error = error_now();
    if (error != 0) {
      ::unlink(job.temp.c_str());
      if (!job.existed) note_removed(job.path);
      return error;
    }
    defer_folder(split_folder(job.path).first);
    return 0;
  }

  // Gives the job its number and queues it; false (the job untouched) when
  // no thread can be started, and the caller commits the file itself.
  bool hand_over(Job& job) {
    std::condition_variable* wake = nullptr;
    {
      std::unique_lock lock(mutex_);
      if (!started_ && !start()) return false;
      // Each job holds a file's bytes or descriptor: a writer far ahead of
      // the disk waits.
      room_.wait(lock, [this] { return queue_.size() < kMaxQueued; });
      job.ticket = ++handed_;
      job.written = job.fd >= 0;
      ++pending_names_[name_key(job.path)];
      pending_.store(handed_ - done_, std::memory_order_release);
      // One wake-up: a job to write goes to the writing thread, which passes
      // it on when written; the committer writes it itself without one.
      const bool to_writer = !job.written && writer_started_;
      queue_.push_back(std::move(job));
      wake = to_writer ? &write_cv_ : syncers_ != 0 ? &sync_cv_ : &work_;
    }
    // Woken after the lock is let go, the thread does not wait for it at once.
    wake->notify_one();
    return true;
  }

  uint64_t handed() {
    std::lock_guard lock(mutex_);
    return handed_;
  }

  void await_all() {
    if (!any_pending()) return;
    std::unique_lock lock(mutex_);
    const uint64_t until = handed_;
    done_cv_.wait(lock, [&] { return done_ >= until; });
  }

  void await_below(uint64_t to) {
    if (!any_pending()) return;
    std::unique_lock lock(mutex_);
    done_cv_.wait(lock, [&] { return done_ + 1 >= to; });
  }

  void await_name(std::string_view path) {
    if (!any_pending()) return;
    std::unique_lock lock(mutex_);
    const std::string key = name_key(path);
    done_cv_.wait(lock, [&] { return pending_names_.find(key) == pending_names_.end(); });
  }

  std::vector<CommitFailure> take_failures() {
    std::lock_guard lock(mutex_);
    std::vector<CommitFailure> out(failures_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                   failures_.end());
    taken_ = failures_.size();
    return out;
  }

  bool failed_between(uint64_t from, uint64_t to) {
    await_below(to);
    std::lock_guard lock(mutex_);
    for (const CommitFailure& f : failures_) {
      if (f.ticket >= from && f.ticket < to) return true;
    }
    return false;
  }

 private:
  // Jobs are waiting, and this process runs the thread: a child forked
  // from it has none, and must not wait for one (at its exit, say).
  bool any_pending() const {
    return pending_.load(std::memory_order_acquire) != 0 &&
           owner_.load(std::memory_order_acquire) == process_id();
  }

  static constexpr size_t kMaxQueued = 64;
  static constexpr int kSyncThreads = 4;

  // A file name as the folder index matches it: its case ignored.
  static std::string name_key(std::string_view path) {
    const size_t slash = path.rfind('/');
    std::string key(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (char& c : key) c = static_cast<char>(to_upper_1252(static_cast<unsigned char>(c)));
    return key;
  }

  // Called with the lock held. Only the committer's own thread is made
  // here: it makes its helpers itself, so that the thread handing over the
  // first file does not wait for each one's making (every thread's start
  // fills its own block of thread-local storage).
  bool start() {
    // Counted before they run: the jobs handed over meanwhile wait for them.
    writer_started_ = true;
    syncers_ = kSyncThreads;
    try {
      std::thread([this] { run(); }).detach();
    } catch (const std::system_error&) {
      writer_started_ = false;
      syncers_ = 0;
      return false;
    }
    started_ = true;
    owner_.store(process_id(), std::memory_order_release);
    sync_at_exit();
    return true;
  }

  // A second thread creates and writes the files ahead of the committer,
  // so that the making of a file's inode overlaps the wait for the disk of
  // the ones before it; without it the thread that makes a file durable
  // writes it too. Threads make files durable side by side; without any
  // the committer makes each durable itself before its rename. Those that
  // cannot be made are no longer counted, and their jobs go to the others.
  // A thread that makes files durable comes first: it writes a file the
  // writing thread has not taken yet, so the first files wait for no other.
  void start_helpers() {
    int syncers = 0;
    bool writer = false;
    for (int i = 0; i < kSyncThreads; ++i) {
      try {
        std::thread([this] { run_syncer(); }).detach();
        ++syncers;
      } catch (const std::system_error&) {
        break;
      }
      if (i == 0) {
        try {
          std::thread([this] { run_writer(); }).detach();
          writer = true;
        } catch (const std::system_error&) {
        }
      }
    }
    if (writer && syncers == kSyncThreads) return;
    std::lock_guard lock(mutex_);
    writer_started_ = writer;
    syncers_ = syncers;
    sync_cv_.notify_all();
    work_.notify_all();
  }

  // The next job to write, the one after the last taken (each taken once,
  // in order), or nullptr.
  Job* next_to_write() {
    while (write_next_ <= handed_) {
      Job& job = queue_[static_cast<size_t>(write_next_ - done_ - 1)];
      ++write_next_;
      if (!job.written) return &job;
    }
    return nullptr;
  }

  void run_writer() {
    std::unique_lock lock(mutex_);
    for (;;) {
      Job* job = nullptr;
      write_cv_.wait(lock, [&] { return (job = next_to_write()) != nullptr; });
      lock.unlock();
      write(*job);
      lock.lock();
      // The job is made durable only once it is written.
      job->written = true;
      if (syncers_ != 0) {
        sync_cv_.notify_one();
      } else {
        work_.notify_one();
      }
    }
  }

  // The next job to make durable, in the order handed over, once it is
  // written or before the writing thread takes it; nullptr when there is
  // none yet. It is taken.
  Job* next_to_sync() {
    if (sync_next_ > handed_) return nullptr;
    Job& job = queue_[static_cast<size_t>(sync_next_ - done_ - 1)];
    // A job taken for writing is the writing thread's until written; one
    // it has not taken yet is written by the thread that makes it durable.
    if (!job.written) {
      if (write_next_ > job.ticket) return nullptr;
      write_next_ = job.ticket + 1;
    }
    ++sync_next_;
    return &job;
  }

  void run_syncer() {
    std::unique_lock lock(mutex_);
    for (;;) {
      Job* job = nullptr;
      sync_cv_.wait(lock, [&] { return (job = next_to_sync()) != nullptr; });
      lock.unlock();
      make_durable(*job);
      lock.lock();
      job->synced = true;
      work_.notify_one();
    }
  }

  void run() {
    start_helpers();
    std::unique_lock lock(mutex_);
    for (;;) {
      // Without threads of its own to make files durable the committer
      // makes the next one durable itself.
      Job* to_sync = nullptr;
      work_.wait(lock, [&] {
        if (queue_.empty()) return false;
        if (queue_.front().synced) return true;
        return syncers_ == 0 && (to_sync = next_to_sync()) != nullptr;
      });
      Job& job = queue_.front();
      lock.unlock();
      if (to_sync != nullptr) make_durable(*to_sync);
      const int error = finish(job);
      lock.lock();
      if (error != 0) failures_.push_back({job.ticket, job.path, error});
      const auto name = pending_names_.find(name_key(job.path));
      if (--name->second == 0) pending_names_.erase(name);
      queue_.pop_front();
      ++done_;
      pending_.store(handed_ - done_, std::memory_order_release);
      room_.notify_one();
      done_cv_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_;     // a job was queued
  std::condition_variable room_;     // the queue has room
  std::condition_variable done_cv_;  // a job is done
  std::deque<Job> queue_;            // front: the job being finished
  std::unordered_map<std::string, int> pending_names_;
  std::atomic<uint64_t> pending_{0};  // jobs handed and not done
  std::condition_variable write_cv_;  // a job to write was queued
  uint64_t handed_ = 0;
  uint64_t done_ = 0;
  uint64_t write_next_ = 1;  // the number of the next job the writing thread looks at
  std::condition_variable sync_cv_;  // a job to make durable is ready
  uint64_t sync_next_ = 1;           // the number of the next job to make durable
  int syncers_ = 0;                  // threads that make jobs durable
  bool writer_started_ = false;
  std::vector<CommitFailure> failures_;  // in ticket order
  size_t taken_ = 0;
  bool started_ = false;
  std::atomic<pid_t> owner_{0};
};

// Made by the first file handed over, and lives for the whole process: its
// thread may still finish a job while static objects are destroyed. Until
// then there is nothing to wait for, and asking makes none: a library that
// is loaded, writes its files in place and is unloaded leaves nothing behind.
std::atomic<Committer*> g_committer{nullptr};

Committer& committer() {
  static Committer* c = [] {
    auto* made = new Committer();
    g_committer.store(made, std::memory_order_release);
    return made;
  }();
  return *c;
}

Committer* committer_if_any() { return g_committer.load(std::memory_order_acquire); }

}  // namespace

uint64_t deferred_commits() {
  Committer* c = committer_if_any();
  return c ? c->handed() : 0;
}

void await_commits() {
  if (Committer* c = committer_if_any()) c->await_all();
}

void await_commit(std::string_view path) {
  if (Committer* c = committer_if_any()) c->await_name(path);
}

std::vector<CommitFailure> take_commit_failures() {
  Committer* c = committer_if_any();
  return c ? c->take_failures() : std::vector<CommitFailure>{};
}

bool deferred_commits_failed(uint64_t from, uint64_t to) {
  Committer* c = committer_if_any();
  return c != nullptr && c->failed_between(from, to);
}

bool sync_deferred_folders() {
  await_commits();
  std::vector<std::string> folders;
  {
    std::lock_guard lock(g_deferred_mutex);
    folders.swap(g_deferred_folders);
  }
  bool ok = true;
  int first_error = 0;
  for (const std::string& folder : folders) {
    // A folder removed since has no rename left to make durable.
    if (!sync_folder(folder) && errno != ENOENT && ok) {
      ok = false;
      first_error = errno != 0 ? errno : EIO;
    }
  }
  if (!ok) errno = first_error;
  return ok;
}

bool AtomicFileWriter::create(std::string_view path) {
  abandon();
  error_ = 0;
  if (path.empty() || path.back() == '/' || path.find('\0') != std::string_view::npos) {
    error_ = ENOENT;
    return false;
  }
  static std::atomic<unsigned> serial{0};
  const auto [folder, name] = split_folder(path);
  path_.assign(path);
  // Only a file is replaced: a folder, a device or a named pipe of that
  // name stays what it is.
  // The run's folder index tells a new name without a look at the disk.
  struct stat st {};
  const bool absent = folder_index_active() &&
                      find_name_ignoring_case(folder == "." ? "" : folder, name).empty();
  existed_ = !absent && ::stat(path_.c_str(), &st) == 0;
  if (existed_ && !S_ISREG(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  // Hidden and per writer, so no listing of the folder's own names takes
  // it for one of them and two writers never share it.
  temp_ = (folder == "/" ? std::string() : folder) + "/." + name + "." +
          std::to_string(process_id()) + "-" + std::to_string(serial++) + ".tmp";
  if (defer_folder_sync_) {
    // The committer makes the temporary: the bytes wait in memory. What
    // would refuse it for certain is told here, as a create would.
    if (temp_.size() - temp_.rfind('/') - 1 > NAME_MAX) {
      error_ = ENAMETOOLONG;
    } else if (!folder_writable(folder)) {
      error_ = errno != 0 ? errno : EACCES;
    }
    if (error_ != 0) {
      temp_.clear();
      return false;
    }
    in_memory_ = true;
    mode_ = existed_ ? st.st_mode & 07777 : 0;
    if (bytes_.capacity() <= std::string().capacity()) bytes_ = spare_buffers().take();
    bytes_.clear();
    return true;
  }
  if (!file_.create(temp_)) {
    temp_.clear();
    return false;
  }
  // The new file keeps the permissions of the one it replaces.
  if (existed_) ::chmod(temp_.c_str(), st.st_mode & 07777);
  return true;
}

void AtomicFileWriter::write(const void* data, size_t size) {
  if (temp_.empty()) return;
  if (in_memory_) {
    bytes_.append(static_cast<const char*>(data), size);
  } else {
    file_.write(data, size);
  }
}

bool AtomicFileWriter::commit() {
  if (temp_.empty()) return false;
  ticket_ = 0;
  if (defer_folder_sync_) {
    // The committer writes what is held in memory, syncs and renames, and
    // keeps any failure of those for take_commit_failures(). A temporary
    // made here has its last bytes written here, so a full disk fails this
    // commit.
    Committer::Job job;
    if (in_memory_) {
      job.bytes = std::move(bytes_);
      job.mode = mode_;
      in_memory_ = false;
    } else if ((job.fd = file_.release()) < 0) {
      abandon();
      return false;
    }
    job.data_only = !existed_;
    job.existed = existed_;
    job.temp = std::move(temp_);
    job.path = path_;
    temp_.clear();
    // Noted before the rename: the program sees the file in place from its
    // commit on (await_commit covers what is asked of the disk).
    if (!existed_) note_created(path_);
    if (committer().hand_over(job)) {
      ticket_ = job.ticket;
      return true;
    }
    // No thread to hand it to: the file is finished here.
    Committer::make_durable(job);
    error_ = Committer::finish(job);
    return error_ == 0;
  }
  // Renames left to sync go first, so this one is never durable before them.
  if (!sync_deferred_folders()) {
    error_ = errno;
    abandon();
    return false;
  }
  // A new file has no mode or times worth a write of its inode; a
  // replacement keeps its predecessor's mode, which must last too.
  const bool written = file_.sync(!existed_);
  if (!file_.close() || !written) {
    abandon();
    return false;
  }
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    error_ = errno;
    abandon();
    return false;
  }
  temp_.clear();
  if (!sync_folder(split_folder(path_).first)) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  if (!existed_) note_created(path_);
  return true;
}

void AtomicFileWriter::abandon() {
  if (temp_.empty()) return;
  if (in_memory_) {
    in_memory_ = false;
    bytes_.clear();
    temp_.clear();
    return;
  }
  file_.close();
  ::unlink(temp_.c_str());
  temp_.clear();
}

bool write_file_atomically(std::string_view path, std::string_view bytes, std::string* error) {
  AtomicFileWriter file;
  bool ok = file.create(path);
  if (ok) {
    file.write(bytes);
    ok = file.commit();
  }
  if (!ok && error) *error = "Cannot write " + std::string(path) + ": " + std::strerror(file.error());
  return ok;
}

}  // namespace qn::platform
