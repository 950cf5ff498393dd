#include "platform/binary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/find_files.h"
#include "platform/full_disk_test.h"

namespace qn::platform {
namespace {

namespace fs = std::filesystem;

TEST(BinaryFile, WritesAndReadsBackEveryByte) {
  fs::path dir = fs::temp_directory_path() / ("qn_binary_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string path = (dir / "data.bin").string();
  std::string bytes(200000, '\0');  // more than the writer's buffer, in pieces of both sizes
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);

  BinaryFileWriter writer;
  ASSERT_TRUE(writer.create(path));
  writer.write(bytes.data(), 10);
  writer.write(bytes.data() + 10, 100000);
  writer.write(bytes.data() + 100010, bytes.size() - 100010);
  EXPECT_TRUE(writer.close());

  BinaryFileReader reader;
  ASSERT_TRUE(reader.open(path));
  std::string back;
  char buf[4096];
  while (size_t n = reader.read(buf, sizeof buf)) back.append(buf, n);
  EXPECT_EQ(back, bytes);

  for (std::string bad : {(dir / "missing" / "x.bin").string(), dir.string(),
                          path + std::string(1, '\0') + "x", std::string()}) {
    SCOPED_TRACE(bad);
    BinaryFileWriter w;
    EXPECT_FALSE(w.create(bad));
    EXPECT_FALSE(w.close());
  }
  fs::remove_all(dir);
}

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("qn_atomic_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    target_ = (dir_ / "state.ari").string();
    std::ofstream(target_) << "old\n";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string content() const {
    std::ifstream in(target_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The names in the folder: the target alone, no temporary left over.
  size_t names() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++n;
    return n;
  }
  fs::path dir_;
  std::string target_;
};

TEST_F(AtomicFile, ReplacesWholeOrNotAtAll) {
  {
    AtomicFileWriter w;
    ASSERT_TRUE(w.create(target_));
    w.write("half");
    EXPECT_EQ(content(), "old\n");  // the target is untouched until commit
  }                                 // dropped without commit
  EXPECT_EQ(content(), "old\n");
  EXPECT_EQ(names(), 1u);

  std::string error;
  fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
  EXPECT_TRUE(write_file_atomically(target_, "new\n", &error)) << error;
  EXPECT_EQ(content(), "new\n");
  EXPECT_EQ(fs::status(target_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
  EXPECT_EQ(names(), 1u);
  {
    // So does one the committer writes and puts in place.
    fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write);
    AtomicFileWriter w;
    w.defer_folder_sync();
    ASSERT_TRUE(w.create(target_));
    w.write("deferred\n");
    ASSERT_TRUE(w.commit());
    await_commits();
    EXPECT_EQ(content(), "deferred\n");
    EXPECT_EQ(fs::status(target_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(names(), 1u);
  }
  const std::string fresh = (dir_ / "fresh.txt").string();
  EXPECT_TRUE(write_file_atomically(fresh, "x"));
  EXPECT_TRUE(fs::exists(fresh));

  EXPECT_FALSE(write_file_atomically((dir_ / "missing" / "x").string(), "x", &error));
  EXPECT_NE(error.find("missing/x"), std::string::npos) << error;
}

// Two writers never share a temporary: a child forked by a process that
// has written a file names its temporaries after itself.
TEST_F(AtomicFile, AForkedChildNamesItsTemporariesAfterItself) {
  auto temporary_of = [this](pid_t pid) {
    const std::string part = "." + std::to_string(pid) + "-";
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string name = e.path().filename().string();
      if (name.starts_with(".state.ari.") && name.find(part) != std::string::npos) return true;
    }
    return false;
  };
  {
    AtomicFileWriter w;
    ASSERT_TRUE(w.create(target_));
    EXPECT_TRUE(temporary_of(::getpid()));
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AtomicFileWriter w;
    ::_exit(w.create(target_) && temporary_of(::getpid()) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A write that fails half way (the file-size limit stands in for a full
// disk) leaves the former content and no temporary.
TEST_F(AtomicFile, FailedWriteKeepsTheFormerFile) {
  std::string error;
  bool ok;
  {
    FullDiskAfter full(100000);
    ok = write_file_atomically(target_, std::string(300000, 'x'), &error);
  }
  EXPECT_FALSE(ok);
  EXPECT_NE(error, "");
  EXPECT_EQ(content(), "old\n");
  EXPECT_EQ(names(), 1u);
}

// A commit that leaves its sync for later shows the file in place at once
// to the program's reads; the next ordinary commit syncs that folder first,
// and a folder removed meanwhile has nothing left to sync, so it fails
// nothing.
TEST_F(AtomicFile, DeferredFolderSyncPutsTheFileInPlaceAtOnce) {
  const fs::path sub = dir_ / "sub";
  fs::create_directories(sub);
  for (const std::string name : {"a.java", "b.java"}) {
    AtomicFileWriter w;
    w.defer_folder_sync();
    ASSERT_TRUE(w.create((sub / name).string()));
    w.write(name);
    ASSERT_TRUE(w.commit());
    std::string text;
    EXPECT_TRUE(read_whole_file((sub / name).string(), text));
    EXPECT_EQ(text, name);
  }
  EXPECT_TRUE(write_file_atomically(target_, "state\n"));
  EXPECT_EQ(content(), "state\n");
  EXPECT_TRUE(sync_deferred_folders());  // nothing left

  AtomicFileWriter w;
  w.defer_folder_sync();
  ASSERT_TRUE(w.create((sub / "c.java").string()));
  ASSERT_TRUE(w.commit());
  await_commits();
  fs::remove_all(sub);
  std::string error;
  EXPECT_TRUE(write_file_atomically(target_, "after\n", &error)) << error;
  EXPECT_EQ(content(), "after\n");
}

// The committer's buffers serve the files held in memory after them: each
// file holds its own bytes alone, a short one after a long one as well, and
// a long one after a short one.
TEST_F(AtomicFile, EachFileHeldInMemoryHoldsItsOwnBytes) {
  const std::string text[] = {std::string(200000, 'l') + "\n", "short\n",
                              std::string(300000, 'm') + "\n", "s\n"};
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < std::size(text); ++i) {
      AtomicFileWriter w;
      w.defer_folder_sync();
      ASSERT_TRUE(w.create((dir_ / (std::to_string(i) + ".java")).string()));
      // In pieces, as a writer hands them over.
      for (size_t at = 0; at < text[i].size(); at += 65536) w.write(text[i].substr(at, 65536));
      ASSERT_TRUE(w.commit());
      await_commits();  // its buffer is free for the next
    }
    for (size_t i = 0; i < std::size(text); ++i) {
      std::string read;
      ASSERT_TRUE(read_whole_file((dir_ / (std::to_string(i) + ".java")).string(), read));
      EXPECT_EQ(read, text[i]) << i;
    }
  }
}

// Deferred commits go to the committer, which puts them in place in the
// order committed: the last content of a name wins, a read of a name waits
// for its pending file, and each commit has its number.
TEST_F(AtomicFile, CommitterPutsFilesInPlaceInOrder) {
  const uint64_t before = deferred_commits();
  const std::string path = (dir_ / "a.java").string();
  for (int i = 1; i <= 50; ++i) {
    AtomicFileWriter w;
    w.defer_folder_sync();
    ASSERT_TRUE(w.create(path));
    w.write("content " + std::to_string(i) + "\n");
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(w.ticket(), before + static_cast<uint64_t>(i));
  }
  std::string text;
  ASSERT_TRUE(read_whole_file(path, text));  // waits for the name's last commit
  EXPECT_EQ(text, "content 50\n");
  EXPECT_EQ(deferred_commits(), before + 50);
  EXPECT_FALSE(deferred_commits_failed(before + 1, before + 51));
  EXPECT_TRUE(sync_deferred_folders());
  EXPECT_EQ(names(), 2u);  // the target and a.java, no temporary
  EXPECT_TRUE(take_commit_failures().empty());
}

// A rename the committer cannot make (the target became a folder after its
// file was started) is kept with the file's path and number: the folder
// stays, the temporary goes, and later commits still take place.
TEST_F(AtomicFile, CommitterKeepsItsFailures) {
  take_commit_failures();
  const fs::path blocked = dir_ / "b.java";
  AtomicFileWriter w;
  w.defer_folder_sync();
  ASSERT_TRUE(w.create(blocked.string()));
  w.write("lost\n");
  fs::create_directories(blocked / "inside");
  ASSERT_TRUE(w.commit());  // handed over: the failure comes later
  const uint64_t ticket = w.ticket();
  ASSERT_NE(ticket, 0u);
  AtomicFileWriter after;
  after.defer_folder_sync();
  ASSERT_TRUE(after.create((dir_ / "c.java").string()));
  after.write("kept\n");
  ASSERT_TRUE(after.commit());

  EXPECT_TRUE(deferred_commits_failed(ticket, ticket + 1));
  EXPECT_FALSE(deferred_commits_failed(ticket + 1, ticket + 2));
  await_commits();
  const std::vector<CommitFailure> failures = take_commit_failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].ticket, ticket);
  EXPECT_EQ(failures[0].path, blocked.string());
  EXPECT_NE(failures[0].error, 0);
  EXPECT_TRUE(take_commit_failures().empty());  // each is taken once
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  std::string text;
  ASSERT_TRUE(read_whole_file((dir_ / "c.java").string(), text));
  EXPECT_EQ(text, "kept\n");
  EXPECT_EQ(names(), 3u);                // the target, the folder and c.java, no temporary
  EXPECT_TRUE(sync_deferred_folders());  // a failed file fails no folder
}

// A deferred file's bytes are written by the committer: a disk that fills
// meanwhile fails that file alone, kept with its path, its number and the
// cause; the target keeps its former content and no temporary is left. A
// folder that cannot take the file fails its start at once, as an
// ordinary file's would.
TEST_F(AtomicFile, CommitterKeepsAWriteFailure) {
  take_commit_failures();
  {
    FullDiskAfter full(0);
    AtomicFileWriter w;
    w.defer_folder_sync();
    ASSERT_TRUE(w.create(target_));
    w.write(std::string(1000, 'x'));
    ASSERT_TRUE(w.commit());
    const uint64_t ticket = w.ticket();
    EXPECT_TRUE(deferred_commits_failed(ticket, ticket + 1));
    const std::vector<CommitFailure> failures = take_commit_failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].ticket, ticket);
    EXPECT_EQ(failures[0].path, target_);
    EXPECT_EQ(failures[0].error, EFBIG);
  }
  EXPECT_EQ(content(), "old\n");
  EXPECT_EQ(names(), 1u);

  AtomicFileWriter w;
  w.defer_folder_sync();
  EXPECT_FALSE(w.create((dir_ / "missing" / "x.java").string()));
  EXPECT_EQ(w.error(), ENOENT);
  EXPECT_FALSE(w.create((dir_ / std::string(250, 'n')).string()));
  EXPECT_EQ(w.error(), ENAMETOOLONG);
}

TEST(BinaryFile, ReaderTakesRegularFilesOnly) {
  fs::path dir = fs::temp_directory_path() / ("qn_reader_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "plain") << "abc";
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool opens;
    FileFailure failure;
  };
  const Case cases[] = {
      {(dir / "plain").string(), true, FileFailure::kNone},
      {(dir / "none").string(), false, FileFailure::kMissing},
      {(dir / "fifo").string(), false, FileFailure::kOther},  // and never waits for a writer
      {dir.string(), false, FileFailure::kOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    BinaryFileReader r;
    EXPECT_EQ(r.open(c.path), c.opens);
    EXPECT_EQ(r.failure(), c.failure);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(r.read_all(bytes), c.opens);
    EXPECT_EQ(bytes.size(), c.opens ? 3u : 0u);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qn::platform
