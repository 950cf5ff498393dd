#include "platform/folder_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/find_files.h"
#include "platform/path.h"
#include "platform/system_services.h"

namespace qn::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class FolderIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = (fs::temp_directory_path() / ("qn_index_" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(dir_);
    fs::create_directories(dir_ + "Sub");
    for (const char* name : {"b.java", "A.JAVA", "a.java", "c.txt"})
      std::ofstream(dir_ + name) << name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> names(const std::string& pattern) {
    std::vector<std::string> out;
    for_each_entry(dir_, pattern, [&](const FolderEntry& e) { out.push_back(e.name); });
    return out;
  }

  std::string dir_;
};

// With or without an index, the answers are the same: names ignoring case,
// sorted by their upper-cased bytes, the smallest spelling first.
TEST_F(FolderIndexTest, AnswersLikeTheFileSystem) {
  for (bool indexed : {false, true}) {
    SCOPED_TRACE(indexed ? "indexed" : "direct");
    std::optional<FolderIndexScope> scope;
    if (indexed) scope.emplace();
    EXPECT_EQ(folder_index_active(), indexed);
    EXPECT_THAT(names("*.java"), ElementsAre("A.JAVA", "a.java", "b.java"));
    EXPECT_THAT(names("a*"), ElementsAre("A.JAVA", "a.java"));
    EXPECT_THAT(names("B?JAVA"), ElementsAre("b.java"));
    EXPECT_THAT(names("sub.*"), ElementsAre("Sub"));
    EXPECT_THAT(names("B.JAVA"), ElementsAre("b.java"));
    EXPECT_THAT(names("sub"), ElementsAre("Sub"));
    EXPECT_TRUE(names("none").empty());
    EXPECT_EQ(find_name_ignoring_case(dir_, "A.java"), "A.JAVA");
    EXPECT_EQ(map_path(dir_ + "SUB\\X.TXT"), dir_ + "Sub/X.TXT");
    EXPECT_THAT(find_files(dir_, "*.JAVA"), ElementsAre("A.JAVA", "a.java", "b.java"));
    EXPECT_FALSE(for_each_entry(dir_ + "missing", "*", [](const FolderEntry&) {}));
  }
}

// Inside a run map_path walks the index a folder at a time; whatever the
// shape of the path, it must give what the file system gives.
TEST_F(FolderIndexTest, MapsPathsLikeTheFileSystem) {
  fs::create_directories(dir_ + "Sub/Deep");
  std::ofstream(dir_ + "Sub/Deep/File.Txt") << "x";
  std::ofstream(dir_ + "Sub/noext") << "x";
  const std::string paths[] = {
      dir_ + "SUB\\deep\\file.txt",  dir_ + "sub/DEEP/",          dir_ + "Sub\\.\\Deep\\FILE.TXT",
      dir_ + "sub\\deep\\..\\NOEXT", dir_ + "sub/NOEXT.",           dir_ + "sub/noext./x",
      dir_ + "sub/*.txt/x",            dir_ + "missing\\Sub\\x",    dir_ + "c.txt\\below",
      dir_ + "a.JAVA",                 dir_ + "a.java",             "/",
      "//tmp",                         "",                          ".",
      ".\\SUB\\deep\\file.TXT",      "sub\\..\\SUB\\Deep\\",      "..\\",
      "sub\\DEEP\\file.txt\\x",
  };
  const fs::path old = fs::current_path();
  fs::current_path(dir_);
  std::vector<std::string> direct;
  for (const std::string& p : paths) direct.push_back(map_path(p));
  {
    FolderIndexScope scope;
    for (int pass = 0; pass < 2; ++pass) {  // read from disk, then from memory
      for (size_t i = 0; i < direct.size(); ++i) EXPECT_EQ(map_path(paths[i]), direct[i]) << paths[i];
    }
    // A folder the run makes is walked through at once.
    ASSERT_TRUE(make_directory(dir_ + "Sub/Deep/Made"));
    EXPECT_EQ(map_path("SUB\\deep\\MADE\\x"), "Sub/Deep/Made/x");
  }
  fs::current_path(old);
}

// The walk through a folder mapped before is kept for the next path of that
// folder: the run's own changes along it must still show, and a kept walk
// answers for its own folder only.
TEST_F(FolderIndexTest, KeptFolderWalksFollowOwnChanges) {
  fs::create_directories(dir_ + "Sub/deep");
  fs::create_directories(dir_ + "Sub/Dose");
  FolderIndexScope scope;
  EXPECT_EQ(map_path(dir_ + "SUB\\DEEP\\x"), dir_ + "Sub/deep/x");
  EXPECT_EQ(map_path(dir_ + "SUB\\DOSE\\x"), dir_ + "Sub/Dose/x");
  ASSERT_TRUE(make_directory(dir_ + "Sub/DEEP"));
  EXPECT_EQ(map_path(dir_ + "SUB\\DEEP\\x"), dir_ + "Sub/DEEP/x");
  fs::remove(dir_ + "Sub/DEEP");
  note_removed(dir_ + "Sub/DEEP");
  EXPECT_EQ(map_path(dir_ + "SUB\\DEEP\\x"), dir_ + "Sub/deep/x");
}

// A folder path's key is kept for the next ask of that path: the run's change
// of working folder must show, and a kept key answers for its own path only.
TEST_F(FolderIndexTest, KeptFolderKeysFollowWorkingFolder) {
  fs::create_directories(dir_ + "One");
  fs::create_directories(dir_ + "Two");
  std::ofstream(dir_ + "One/in_one") << "x";
  std::ofstream(dir_ + "Two/in_two") << "x";
  const fs::path old = fs::current_path();
  {
    FolderIndexScope scope;
    ASSERT_TRUE(change_directory(dir_ + "One"));
    EXPECT_EQ(find_name_ignoring_case("./", "IN_ONE"), "in_one");
    EXPECT_EQ(find_name_ignoring_case("..", "ONE"), "One");
    ASSERT_TRUE(change_directory(dir_ + "Two"));
    EXPECT_EQ(find_name_ignoring_case("./", "IN_TWO"), "in_two");
  }
  fs::current_path(old);
}

// Inside a run a folder is read once: what others change later is not seen,
// while the program's own creates and deletes are.
TEST_F(FolderIndexTest, ReadOnceAndKeptTrueByOwnChanges) {
  EXPECT_EQ(folder_index_run(), 0u);
  unsigned long before = 0;
  {
    FolderIndexScope earlier;
    before = folder_index_run();
    EXPECT_NE(before, 0u);
  }
  EXPECT_EQ(folder_index_run(), 0u);
  FolderIndexScope scope;
  const unsigned long run = folder_index_run();
  EXPECT_NE(run, 0u);
  EXPECT_NE(run, before);  // each run its own number
  EXPECT_THAT(names("*.txt"), ElementsAre("c.txt"));
  std::ofstream(dir_ + "outside.txt") << "x";
  EXPECT_THAT(names("*.txt"), ElementsAre("c.txt"));
  ASSERT_TRUE(create_empty_file(dir_ + "New.txt"));
  ASSERT_TRUE(copy_whole_file(dir_ + "c.txt", dir_ + "d.txt"));
  ASSERT_TRUE(remove_file(dir_ + "c.txt"));
  EXPECT_THAT(names("*.txt"), ElementsAre("d.txt", "New.txt"));
  EXPECT_EQ(map_path(dir_ + "NEW.TXT"), dir_ + "New.txt");
  ASSERT_TRUE(make_directory(dir_ + "Made"));
  EXPECT_THAT(names("made"), ElementsAre("Made"));
  EXPECT_TRUE(for_each_entry(dir_ + "Made", "*", [](const FolderEntry&) {}));
  {
    FolderIndexScope inner;  // keeps the run's index
    EXPECT_THAT(names("*.txt"), ElementsAre("d.txt", "New.txt"));
    EXPECT_EQ(folder_index_run(), run);
  }
  EXPECT_TRUE(folder_index_active());
  EXPECT_EQ(folder_index_run(), run);
  // Relative and absolute spellings of a folder are one folder.
  const fs::path old = fs::current_path();
  fs::current_path(dir_);
  EXPECT_EQ(find_name_ignoring_case("", "new.TXT"), "New.txt");
  EXPECT_EQ(find_name_ignoring_case("./Sub/..", "new.TXT"), "New.txt");
  fs::current_path(old);
}

}  // namespace
}  // namespace qn::platform
