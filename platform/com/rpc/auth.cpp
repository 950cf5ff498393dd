/*
 * Supplies the cryptographic pieces of the remoting handshake and the checked runtime folder that
 * holds each exporter's secret. Random bytes come from getrandom, proofs are HMAC-SHA-256 over a
 * side tag and both nonces, and proofs are compared with CRYPTO_memcmp. RpcFolder::open picks the
 * folder from the environment and refuses links, non-folders and folders not closed to their
 * owner, then keeps a descriptor to it. read_file, read_secret, write_private_file and remove all
 * work relative to that descriptor with the openat family of calls, never by the folder's path.
 */
#include "platform/com/rpc/auth.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace qn::com {

void random_bytes(void* out, std::size_t n) {
  auto* p = static_cast<std::uint8_t*>(out);
  // getrandom may return fewer bytes than asked, so the loop advances by what came back; EINTR
  // retries, and any other failure or a zero return aborts rather than hand back predictable
  // bytes.
  while (n > 0) {
    const ssize_t got = ::getrandom(p, n, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) std::abort();
    p += got;
    n -= static_cast<std::size_t>(got);
  }
}

void init_crypto() { OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr); }

Digest hmac_sha256(const Secret& key, const std::uint8_t* data, std::size_t n) {
  Digest d{};
  // HMAC stores its output length here; SHA-256 gives 32 bytes, the size of Digest.
  unsigned int len = 0;
  ::HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data, n, d.data(), &len);
  return d;
}

Digest handshake_proof(const Secret& secret, char side, const std::uint8_t* client_nonce,
                       const std::uint8_t* server_nonce, const std::uint8_t* extra,
                       std::size_t extra_size) {
  // The message is the side byte, the client nonce, the server nonce, then extra: with no extra
  // that is 1 + 16 + 16 = 33 bytes. Because the side byte differs, a proof seen in one direction
  // does not match the one expected from the other side.
  std::vector<std::uint8_t> m;
  m.push_back(static_cast<std::uint8_t>(side));
  m.insert(m.end(), client_nonce, client_nonce + kNonceSize);
  m.insert(m.end(), server_nonce, server_nonce + kNonceSize);
  if (extra) m.insert(m.end(), extra, extra + extra_size);
  return hmac_sha256(secret, m.data(), m.size());
}

bool same_bytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  return CRYPTO_memcmp(a, b, n) == 0;
}

std::optional<RpcFolder> RpcFolder::open(std::string* why) {
  // The reason is stored only when the caller gave somewhere to put it, so why may be null.
  auto fail = [&](std::string text) -> std::optional<RpcFolder> {
    if (why) *why = std::move(text);
    return std::nullopt;
  };
  std::string dir;
  // QN_RPC_DIR wins when it is set and non-empty; an empty variable counts as unset and falls
  // through to XDG_RUNTIME_DIR.
  if (const char* named = std::getenv("QN_RPC_DIR"); named && *named) {
    dir = named;
  } else if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
    dir = std::string(run) + "/qn-rpc";
  } else {
    return fail("no folder for the remoting secrets: set XDG_RUNTIME_DIR or QN_RPC_DIR");
  }
  // A trailing slash would make the last name be followed even if it is a
  // symbolic link.
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // Mode 0700 applies only to a folder made here; an existing folder keeps its mode and is judged
  // by the fstat checks below.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
    return fail("cannot make the folder " + dir);
  // The folder itself, never what a link in its place points to: whoever
  // may write where the link is could point it elsewhere at any time.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // O_NOFOLLOW makes the open fail on a symbolic link; lstat then tells a link apart from other
  // failures, such as a plain file refused by O_DIRECTORY.
  if (fd < 0) {
    struct stat link {};
    if (::lstat(dir.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      return fail(dir + " is a symbolic link: name the folder itself");
    return fail(dir + " is not a folder");
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail(dir + " is not a folder");
  }
  // Mask 077 covers every group and other bit, so 0700 passes while 0750 or 0701 fails; the owner
  // is compared with the effective uid.
  if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    ::close(fd);
    return fail(dir + " must belong to you and be closed to others (chmod 700)");
  }
  return RpcFolder(fd, dir);
}

// The moved-from object is left with fd_ set to -1, so its destructor closes nothing.
RpcFolder::RpcFolder(RpcFolder&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

RpcFolder& RpcFolder::operator=(RpcFolder&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

RpcFolder::~RpcFolder() {
  if (fd_ >= 0) ::close(fd_);
}

std::string secret_name(std::uint64_t oxid) {
  char name[32];
  // Sixteen zero-padded lowercase hex digits: OXID 42 gives 000000000000002a.secret, 23
  // characters, within the 32-byte buffer.
  std::snprintf(name, sizeof name, "%016" PRIx64 ".secret", oxid);
  return name;
}

std::optional<std::string> RpcFolder::read_file(const std::string& name, std::size_t most) const {
  // O_NONBLOCK keeps the open from waiting on a FIFO under this name; the S_ISREG check then turns
  // it away.
  const int fd = ::openat(fd_, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    // Stops once the total passes most, so at most most plus one buffer is read; a file of exactly
    // most bytes is accepted.
    if (text.size() > most) {
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return text;
}

std::optional<Secret> RpcFolder::read_secret(std::uint64_t oxid) const {
  // The limit rejects longer files and the size check shorter ones, so only a file of exactly 32
  // bytes becomes a Secret.
  const auto bytes = read_file(secret_name(oxid), kSecretSize);
  if (!bytes || bytes->size() != kSecretSize) return std::nullopt;
  Secret s{};
  std::memcpy(s.data(), bytes->data(), s.size());
  return s;
}

bool RpcFolder::write_private_file(const std::string& name, const void* data,
                                   std::size_t n) const {
  // A random tag of 16 hex digits keeps temporary names apart, and O_EXCL with O_NOFOLLOW refuses
  // a name that already exists, a link included.
  std::uint8_t tag[8];
  random_bytes(tag, sizeof tag);
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%02x%02x%02x%02x%02x%02x%02x%02x.tmp", tag[0], tag[1],
                tag[2], tag[3], tag[4], tag[5], tag[6], tag[7]);
  const std::string temp = name + suffix;
  const int fd =
      ::openat(fd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  const auto* p = static_cast<const std::uint8_t*>(data);
  bool ok = true;
  while (ok && n > 0) {
    const ssize_t done = ::write(fd, p, n);
    if (done < 0 && errno == EINTR) continue;
    ok = done > 0;
    if (ok) {
      p += done;
      n -= static_cast<std::size_t>(done);
    }
  }
  // The data is flushed before the rename so the final name does not point to unwritten data;
  // close's result counts too, as it can report deferred write errors.
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  // Renaming within the same folder replaces name in one step, so readers see either the old file
  // or the complete new one.
  ok = ok && ::renameat(fd_, temp.c_str(), fd_, name.c_str()) == 0;
  // On any failure the temporary file is unlinked rather than left under its .tmp name.
  if (!ok) ::unlinkat(fd_, temp.c_str(), 0);
  return ok;
}

// Errors, including a name that does not exist, are not reported.
void RpcFolder::remove(const std::string& name) const { ::unlinkat(fd_, name.c_str(), 0); }

}  // namespace qn::com
