/*
 * Tests wildcard matching, the listing of regular files and the removal of many files at once.
 * Each case table and folder exercises one rule of the code: case folding with Windows-1252
 * letters, the final '.' and trailing ".*" rules, folders left out of listings, and one error per
 * path, kept in the order of the paths.
 */
#include "platform/find_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qn::platform {
namespace {

namespace fs = std::filesystem;

// Cases include the empty pattern, which matches no nonempty name, and "read*." against
// "readme.txt", where the name holds a dot that the final-dot rule refuses.
TEST(Wildcard, Matches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"a*b?c", "AxxBzC", true},
      {"a*b?c", "AxxBC", false},
      {"x.*", "X", true},
      {"*.jar", "A.JAR", true},
      {"*.jar", "a.jar.old", false},
      {"a?c.*", "abc.txt", true},
      {"a?c.*", "ac.txt", false},
      {"*.*", "README", true},
      {"READ*", "readme.txt", true},
      {"*x*y", "axbxcy", true},
      {"*x*y", "axbxc", false},
      {"", "a", false},
      {"*.", "README", true},
      {"*.", "a.txt", false},
      {"*.", "a.b.c", false},
      {"a.b.", "A.B", true},
      {"read*.", "readme.txt", false},
      {"\xC9t\xE9.txt", "\xE9T\xC9.TXT", true},  // Windows-1252 letters ignore case too
  };
  for (const Case& c : cases)
    EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FindFiles, RegularFilesSortedIgnoringCase) {
  fs::path dir = fs::temp_directory_path() / ("qn_find_" + std::to_string(::getpid()));
  // A folder named to match "*.jar" checks that folders are left out of the results.
  fs::create_directories(dir / "sub.jar");
  for (const char* name : {"b.jar", "A.JAR", "c.txt"}) std::ofstream(dir / name) << name;
  // Expects "A.JAR" ahead of "b.jar", the order of the upper-cased bytes, and a missing folder to
  // give an empty list.
  EXPECT_THAT(find_files(dir.string(), "*.jar"), ::testing::ElementsAre("A.JAR", "b.jar"));
  EXPECT_TRUE(find_files((dir / "missing").string(), "*").empty());
  fs::remove_all(dir);
}

// Many files go side by side; each path's own error comes back in its place,
// and a folder is refused, not removed.
TEST(FindFiles, RemoveFilesTellsEachPathsError) {
  fs::path dir = fs::temp_directory_path() / ("qn_remove_" + std::to_string(::getpid()));
  fs::create_directories(dir / "folder");
  std::vector<std::string> paths;
  std::vector<int> want;
  // 300 paths exceed 64, enough for remove_files to start helper threads. Indices 7, 107 and 207
  // are never created (ENOENT), and index 150 is replaced by a folder, which unlink refuses with
  // EISDIR.
  for (int i = 0; i < 300; ++i) {
    const fs::path file = dir / ("f" + std::to_string(i) + ".spc");
    if (i % 100 == 7) {  // never made
      want.push_back(ENOENT);
    } else if (i == 150) {
      want.push_back(EISDIR);
      paths.push_back((dir / "folder").string());
      continue;
    } else {
      std::ofstream(file) << i;
      want.push_back(0);
    }
    paths.push_back(file.string());
  }
  EXPECT_EQ(remove_files(paths), want);
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  // Every file was removed and the remaining folder is not listed, so the listing is empty; an
  // empty request gives an empty result.
  EXPECT_THAT(find_files(dir.string(), "*"), ::testing::IsEmpty());
  EXPECT_TRUE(remove_files({}).empty());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace qn::platform
