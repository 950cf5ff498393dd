/*
 * Exercises OpenKnowledgeBase against knowledge bases that the fixture builds in temporary
 * folders. The tests cover four things: which PEFILES wins when both the current folder and a
 * FILEPATH folder hold one, that the FILEPATH search gets past a missing folder and a trailing
 * slash, that a set already open is not opened again, and that a failing model selector makes the
 * open return 0. A table of broken setups checks the exception text and the error-log line that
 * getisam leaves for each.
 */
#include "kb/kb_open.h"
#include "kb/model_queries.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "kb/kb_records.h"
#include "kb/kb_test_fixture.h"

namespace qn::kb {
namespace {

class KbOpen : public KbFixture {
 protected:
  // FILEPATH is cleared on both sides of every test, so the parameter-file search sees only what
  // the test itself sets.
  void SetUp() override {
    KbFixture::SetUp();
    ::unsetenv("FILEPATH");
  }
  void TearDown() override {
    ::unsetenv("FILEPATH");
    KbFixture::TearDown();
  }
  // Reads the model record by equal key from the set that is open at the time; an empty result
  // means no such record, so a name check also shows which knowledge base was opened.
  static std::string model_name(int model) {
    MdlRecord key, rec;
    key.model = static_cast<int16_t>(model);
    return mdl(kMdlDataFile, kOpReadEqual, 0, key, rec) == kKbDone ? rec.name : "";
  }
};

// Both folders hold model 1 under different names; reading HERE proves that the plain PEFILES was
// readable and FILEPATH was never searched.
TEST_F(KbOpen, CurrentDirectoryBeforeFilepath) {
  build("mdl model=1 name=HERE\n");
  build("mdl model=1 name=THERE\n", dir_ / "prog");
  ::setenv("FILEPATH", (dir_ / "prog").c_str(), 1);
  ASSERT_EQ(OpenKnowledgeBase(1), 1);
  EXPECT_EQ(param_file_name(), "PEFILES");
  EXPECT_EQ(model_name(1), "HERE");
  EXPECT_EQ(current_model(), 1);
}

// The path list starts with a folder that does not exist and ends its second folder with a slash;
// the expected parameter-file name shows that the joined path carries no doubled separator.
TEST_F(KbOpen, FoundAlongFilepathAndNotReopened) {
  build("mdl model=2 name=THERE\n", dir_ / "prog");
  ::setenv("FILEPATH", ((dir_ / "none").string() + ";" + (dir_ / "prog").string() + "/").c_str(),
           1);
  ASSERT_EQ(OpenKnowledgeBase(2), 1);
  EXPECT_EQ(param_file_name(), (dir_ / "prog" / "PEFILES").string());
  // The set stays open: a second open does not read the files again.
  std::filesystem::remove(dir_ / "prog" / "knowledge.db");
  // This succeeds with the database file gone because getisam returns at once while the set is
  // marked open.
  ASSERT_EQ(OpenKnowledgeBase(2), 1);
  EXPECT_EQ(model_name(2), "THERE");
}

TEST_F(KbOpen, ModelSelectionFailure) {
  build("mdl model=1 name=HERE\n");
  set_model_selector([](int) { return -1; });
  EXPECT_EQ(OpenKnowledgeBase(1), 0);
}

// Each case runs in a folder of its own that is made current, so the relative PEFILES name
// resolves to that case's setup.
TEST_F(KbOpen, FailuresEndWithTheirInternalError) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> prepare;
    const char* exception;    // the internal error in the exception text
    const char* log;          // a line of the error-log record
    // Set for the cases where getisam finds no parameter file or a database that does not exist,
    // which are the only ones that get the build hint in front.
    bool hint_first = false;  // the text starts with what to do
  } cases[] = {
      {"no parameter file", [](const auto&) {},
       "Internal Error 1 in function getisam\nISAM error: 13-",
       "Internal ERROR --> 1 in function: getisam\nISAM error: 13-", true},
      {"no database named", [](const auto& d) { std::ofstream(d / "PEFILES") << "# empty\n"; },
       "Internal Error 1 in function getisam\nISAM error: 14-", "ISAM error: 14-"},
      {"database missing",
       [](const auto& d) { std::ofstream(d / "PEFILES") << "DATABASE=gone.db\n"; },
       "Internal Error 3 in function getisam\nISAM error: 12-",
       "Internal ERROR --> 3 in function: getisam", true},
      {"database damaged",
       [](const auto& d) {
         std::ofstream(d / "PEFILES") << "DATABASE=bad.db\n";
         std::ofstream(d / "bad.db") << "not a database";
       },
       "Internal Error 3 in function getisam\nISAM error: 12-", "ISAM error: 12-"},
  };
  for (const auto& c : cases) {
    const auto d = dir_ / c.what;
    std::filesystem::create_directories(d);
    std::filesystem::current_path(d);
    c.prepare(d);
    const std::string text = internal_error([] { OpenKnowledgeBase(1); });
    EXPECT_NE(text.find(c.exception), std::string::npos) << c.what << "\n" << text;
    if (c.hint_first) {
      EXPECT_TRUE(text.starts_with("No knowledge base in ")) << c.what << text;
    }
    EXPECT_NE(error_log().find(c.log), std::string::npos) << c.what << "\n" << error_log();
    // Removing the log keeps the next case's search from matching this case's record, and
    // close_isam keeps any case from leaving the set marked open.
    std::filesystem::remove(dir_ / "qnlog.err");
    close_isam();
  }
}

}  // namespace
}  // namespace qn::kb
