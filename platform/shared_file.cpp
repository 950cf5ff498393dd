/*
 * Keeps one open file under an open-file-description write lock and serves reads from a 64 KiB
 * buffer. Reads and writes go through pread and pwrite at pos_, so the descriptor's own offset is
 * never used. A write empties the buffer, and close drops the descriptor together with its lock.
 */
#include "platform/shared_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace qn::platform {

namespace {
constexpr size_t kBufferSize = 65536;
}

SharedFile::~SharedFile() { close(); }

SharedFile::SharedFile(SharedFile&& other) noexcept { *this = std::move(other); }

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::kClosed);
    pos_ = std::exchange(other.pos_, 0);
    buffer_ = std::move(other.buffer_);
    buffer_start_ = other.buffer_start_;
    buffer_used_ = std::exchange(other.buffer_used_, 0);
  }
  return *this;
}

SharedFile::State SharedFile::open(std::string_view path, bool create) {
  close();
  const std::string p(path);
  // A path with a NUL byte would be cut short by c_str and name another file, so it is refused.
  if (p.find('\0') != std::string::npos) return state_ = State::kClosed;
  // Never truncate here: the file may be held by another open.
  const int fd = ::open(p.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
  if (fd < 0) return state_ = State::kClosed;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // the whole file, however it grows
  // The non-blocking set fails with EAGAIN or EACCES when another open holds the lock, which is
  // told apart as kInUse.
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    const int err = errno;
    ::close(fd);
    return state_ = (err == EAGAIN || err == EACCES) ? State::kInUse : State::kClosed;
  }
  // Emptying comes only after the lock is held, so a failed open never cuts a file held by another
  // open to zero.
  if (create && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return state_ = State::kClosed;
  }
  fd_ = fd;
  pos_ = 0;
  buffer_used_ = 0;
  return state_ = State::kOpen;
}

int64_t SharedFile::size() {
  if (fd_ < 0) return -1;
  // Moving the descriptor's offset here is harmless, since reads and writes pass pos_ explicitly.
  const off_t end = ::lseek(fd_, 0, SEEK_END);
  return end < 0 ? -1 : static_cast<int64_t>(end);
}

bool SharedFile::seek(int64_t offset) {
  if (fd_ < 0 || offset < 0) return false;
  pos_ = offset;
  return true;
}

int64_t SharedFile::read(void* data, size_t size) {
  if (fd_ < 0) return -1;
  char* out = static_cast<char*>(data);
  size_t done = 0;
  while (done < size) {
    // Bytes come from the buffer while pos_ lies in it; otherwise the buffer is refilled from
    // pos_. With 65536 bytes buffered from 0, a 10-byte read at 65530 copies 6, refills at 65536,
    // then copies 4.
    if (pos_ >= buffer_start_ && pos_ < buffer_start_ + static_cast<int64_t>(buffer_used_)) {
      const size_t at = static_cast<size_t>(pos_ - buffer_start_);
      const size_t n = std::min(size - done, buffer_used_ - at);
      std::memcpy(out + done, buffer_.get() + at, n);
      done += n;
      pos_ += static_cast<int64_t>(n);
      continue;
    }
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    ssize_t got;
    do {
      got = ::pread(fd_, buffer_.get(), kBufferSize, pos_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      buffer_used_ = 0;
      return -1;
    }
    buffer_start_ = pos_;
    buffer_used_ = static_cast<size_t>(got);
    if (got == 0) break;
  }
  return static_cast<int64_t>(done);
}

bool SharedFile::write(const void* data, size_t size) {
  if (fd_ < 0) return false;
  // What the buffer holds of the written range is stale now.
  buffer_used_ = 0;
  const char* in = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd_, in + done, size - done, pos_ + static_cast<int64_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  // pos_ moves only once every byte is written, so a failed write leaves it where it was.
  pos_ += static_cast<int64_t>(done);
  return true;
}

bool SharedFile::close() {
  if (fd_ < 0) {
    // With no descriptor, a kInUse state is left as it is, so state() still tells why the last
    // open failed.
    if (state_ == State::kOpen) state_ = State::kClosed;
    return true;
  }
  const bool ok = ::close(fd_) == 0;  // the lock goes with the last descriptor of the open
  fd_ = -1;
  state_ = State::kClosed;
  buffer_used_ = 0;
  return ok;
}

}  // namespace qn::platform
