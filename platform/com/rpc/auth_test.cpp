// The runtime folder: which folders are refused, and how its files are
// written and read. Where it matters the hostile side is another local user
// (nobody), when the tests run as root.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/com/rpc/auth.h"

namespace qn::com {
namespace {

namespace fs = std::filesystem;

// Runs what in a child process as the user nobody (as ourselves when we
// cannot change user); true when it succeeded.
bool as_other_user(const std::function<bool()>& what) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0) {
      const passwd* pw = ::getpwnam("nobody");
      const uid_t uid = pw ? pw->pw_uid : 65534;
      const gid_t gid = pw ? pw->pw_gid : 65534;
      if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
          ::setresuid(uid, uid, uid) != 0)
        ::_exit(2);
    }
    ::_exit(what() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A scratch folder like /tmp (anyone may add to it), with our own closed
// folder in it; QN_RPC_DIR is put back afterwards.
class RpcFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("QN_RPC_DIR")) saved_ = old;
    root_ = fs::temp_directory_path() / ("qn_rpc_folder_" + std::to_string(::getpid()));
    fs::create_directories(root_);
    ::chmod(root_.c_str(), 01777);
    mine_ = root_ / "mine";
    fs::create_directory(mine_);
    ::chmod(mine_.c_str(), 0700);
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("QN_RPC_DIR", saved_->c_str(), 1);
    } else {
      ::unsetenv("QN_RPC_DIR");
    }
    fs::remove_all(root_);
  }
  std::optional<RpcFolder> open_at(const fs::path& dir, std::string* why = nullptr) {
    ::setenv("QN_RPC_DIR", dir.c_str(), 1);
    return RpcFolder::open(why);
  }

  std::optional<std::string> saved_;
  fs::path root_, mine_;
};

TEST_F(RpcFolderTest, OnlyAClosedFolderOfOurOwnIsTaken) {
  const fs::path link = root_ / "link";
  // Another user's link, in a folder anyone may write, to a folder of ours.
  ASSERT_TRUE(as_other_user([&] { return ::symlink(mine_.c_str(), link.c_str()) == 0; }));
  const fs::path open_to_others = root_ / "open", theirs = root_ / "theirs";
  fs::create_directory(open_to_others);
  ::chmod(open_to_others.c_str(), 0755);
  ASSERT_TRUE(as_other_user([&] { return ::mkdir(theirs.c_str(), 0700) == 0; }));
  const fs::path file = root_ / "file";
  ::close(::open(file.c_str(), O_CREAT | O_WRONLY, 0600));
  struct Case {
    const char* name;
    fs::path dir;
    const char* why;
  };
  const Case cases[] = {
      {"a symbolic link", link, "symbolic link"},
      {"a symbolic link, with a slash", link.string() + "/", "symbolic link"},
      {"open to others", open_to_others, "closed to others"},
      {"a file", file, "not a folder"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(open_at(c.dir, &why)) << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  if (::geteuid() == 0) {
    std::string why;
    EXPECT_FALSE(open_at(theirs, &why)) << "another user's folder";
    EXPECT_NE(why.find("belong to you"), std::string::npos) << why;
  }
  // Ours, and one made when missing (closed to others).
  auto folder = open_at(mine_);
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->path(), mine_.string());
  EXPECT_TRUE(open_at(root_ / "new"));
  EXPECT_EQ(fs::status(root_ / "new").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(RpcFolderTest, FilesAreReachedThroughTheFolderChecked) {
  auto folder = open_at(mine_);
  ASSERT_TRUE(folder);
  // The folder's path now names another folder: the files still go to,
  // and come from, the one that was checked.
  const fs::path moved = root_ / "moved";
  fs::rename(mine_, moved);
  fs::create_directory(mine_);
  Secret secret{};
  random_bytes(secret.data(), secret.size());
  ASSERT_TRUE(folder->write_private_file(secret_name(42), secret.data(), secret.size()));
  EXPECT_TRUE(fs::exists(moved / secret_name(42)));
  EXPECT_FALSE(fs::exists(mine_ / secret_name(42)));
  EXPECT_EQ(fs::status(moved / secret_name(42)).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(folder->read_secret(42), secret);
  // A secret that is a link, or of the wrong size, is no secret.
  fs::create_symlink(moved / secret_name(42), moved / secret_name(43));
  EXPECT_FALSE(folder->read_secret(43));
  ASSERT_TRUE(folder->write_private_file(secret_name(44), secret.data(), secret.size() - 1));
  EXPECT_FALSE(folder->read_secret(44));
  // A file longer than asked for is not read.
  EXPECT_EQ(folder->read_file(secret_name(42), kSecretSize)->size(), kSecretSize);
  EXPECT_FALSE(folder->read_file(secret_name(42), kSecretSize - 1));
  folder->remove(secret_name(42));
  EXPECT_FALSE(fs::exists(moved / secret_name(42)));
}

}  // namespace
}  // namespace qn::com
