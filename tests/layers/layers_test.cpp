// The generator's folders form layers, bottom up; a file may include headers
// of its own layer and of the layers below it, never of one above. The rule
// folders under logic/ are one layer: rules call each other in cycles. The
// runtime modules (office/, remote/) stand beside the generator on the
// platform layer alone: neither side includes the other.
//
// Two narrower rules hold for production code (tests and fuzz targets may
// reach further to set up what they check): the rule program reaches the
// host, config and knowledge-base layers through one crossing file only, and
// only the platform layer includes operating-system headers.
//
// Inside logic/ the rule program has layers of its own, one library each,
// listed bottom up in logic/layers.txt; the build makes its libraries from
// that list, and the checks here hold the sources' includes and the
// libraries' links to it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* folder;
  int level;
  const char* stack;  // the layers of one deliverable; platform/ serves all
};
constexpr Layer kLayers[] = {
    {"platform", 0, ""},        {"engine", 1, "generator"}, {"host", 2, "generator"},
    {"config", 3, "generator"}, {"kb", 4, "generator"},     {"logic", 5, "generator"},
    {"app", 6, "generator"},    {"office", 1, "office"},    {"remote", 1, "remote"},
};

// The layer of a path's first folder; null for a folder outside the layers
// (tools, tests and benchmarks sit on top of everything).
const Layer* layer_of(const std::string& relative) {
  const std::string first = relative.substr(0, relative.find('/'));
  for (const Layer& l : kLayers) {
    if (first == l.folder) return &l;
  }
  return nullptr;
}

bool allowed(const Layer& from, const Layer* to) {
  if (to == nullptr) return true;
  if (to->level > from.level) return false;
  return to->level == 0 || std::string_view(to->stack) == from.stack;
}

// The one file of logic/ that includes host/, config/ and kb/ headers.
constexpr std::string_view kCrossingFile = "logic/core/host_interface.cpp";

// Tests, fuzz targets and the headers that serve only them.
bool is_test_code(const std::string& relative) {
  static const std::regex kTest(R"((_test|_fuzz)\.cpp$|(test|fixture)[^/]*\.h$)");
  return std::regex_search(relative, kTest) || relative == "tests/golden/golden.h";
}

// The include rules, each giving a reason when a file (path relative to the
// root) may not include a header.
const char* broken_rule(const Layer& layer, const std::string& file, const std::string& header,
                        bool system) {
  static const std::regex kOsHeader(R"(^(unistd|fcntl|dlfcn|link)\.h$|^sys/)");
  if (system) {
    if (layer.level > 0 && !is_test_code(file) && std::regex_search(header, kOsHeader))
      return "an operating-system header above platform/";
    return nullptr;
  }
  if (!allowed(layer, layer_of(header))) return "runs upward";
  const std::string first = header.substr(0, header.find('/'));
  if (std::string_view(layer.folder) == "logic" && file != kCrossingFile && !is_test_code(file) &&
      (first == "host" || first == "config" || first == "kb")) {
    return "logic/ past its crossing file";
  }
  return nullptr;
}

// Calls each(layer, path relative to root, match) for every line of every
// source file under the layers' folders that the pattern finds.
template <class Each>
void for_each_match(const fs::path& root, const std::regex& pattern, Each each) {
  for (const Layer& layer : kLayers) {
    const fs::path dir = root / layer.folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      const fs::path relative = fs::relative(entry.path(), root);
      std::ifstream in(entry.path());
      std::smatch m;
      for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, pattern)) each(layer, relative, m);
      }
    }
  }
}

// "file: header (reason)" for every include under root that breaks a rule.
std::vector<std::string> broken_includes(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
  std::vector<std::string> found;
  for_each_match(root, kInclude,
                 [&](const Layer& layer, const fs::path& relative, const std::smatch& m) {
                   const std::string file = relative.generic_string();
                   if (const char* why = broken_rule(layer, file, m[2].str(), m[1].str() == "<"))
                     found.push_back(file + ": " + m[2].str() + " (" + why + ")");
                 });
  return found;
}

// "file: qn::name" for every namespace a file opens that is not named after
// its folder: the top folder (qn::logic for logic/java/), or below platform/
// the service's own folder (qn::com for platform/com/rpc/).
std::vector<std::string> misnamed_namespaces(const fs::path& root) {
  static const std::regex kNamespace(R"(^namespace qn(::(\w+))?)");
  std::vector<std::string> found;
  for_each_match(root, kNamespace,
                 [&](const Layer&, const fs::path& relative, const std::smatch& m) {
                   std::vector<std::string> folders;
                   for (const auto& part : relative.parent_path()) folders.push_back(part.string());
                   const std::string name = m[2].str();
                   const bool below_platform = folders.size() > 1 && folders[0] == "platform";
                   if (name != folders[0] && !(below_platform && name == folders[1]))
                     found.push_back(relative.generic_string() + ": qn::" + name);
                 });
  return found;
}

// The rule program's layers as logic/layers.txt lists them: a line holds a
// library and the folders it is built from, bottom up; # starts a comment.
struct RuleLayers {
  std::map<std::string, int> library_level;
  std::map<std::string, int> folder_level;  // "sql/ddl", "java"
};

RuleLayers read_rule_layers(const fs::path& file) {
  RuleLayers layers;
  std::ifstream in(file);
  int level = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string library;
    words >> library;
    layers.library_level[library] = level;
    for (std::string folder; words >> folder;) layers.folder_level[folder] = level;
    ++level;
  }
  return layers;
}

// The layer of a path below logic/ ("sql/ddl/x.h"): that of the longest
// listed folder holding it; -1 for a folder the list does not name.
int rule_level(const RuleLayers& layers, const std::string& below_logic) {
  int level = -1;
  size_t longest = 0;
  for (const auto& [folder, l] : layers.folder_level) {
    if (below_logic.compare(0, folder.size() + 1, folder + "/") == 0 && folder.size() > longest) {
      longest = folder.size();
      level = l;
    }
  }
  return level;
}

// "file: header (reason)" for every include of production code under
// root/logic that runs upward between the rule layers, and "file (reason)"
// for a file in a folder the list leaves out.
std::vector<std::string> broken_rule_includes(const fs::path& root, const RuleLayers& layers) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"logic/([^"]+)")re");
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / "logic")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), root).generic_string();
    if (is_test_code(file)) continue;
    const int level = rule_level(layers, file.substr(std::string("logic/").size()));
    if (level < 0) {
      found.push_back(file + " (a folder logic/layers.txt does not list)");
      continue;
    }
    std::ifstream in(entry.path());
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
      if (std::regex_search(line, m, kInclude) && rule_level(layers, m[1].str()) > level)
        found.push_back(file + ": logic/" + m[1].str() + " (runs upward)");
    }
  }
  return found;
}

// "target: library" for every link of a rule library to one of its own or
// a higher layer, read from the links the build wrote (a line holds a
// target and what it links, separated by ';'). A folder's own name for its
// layer's library (qn_logic_java) links that library and nothing above.
std::vector<std::string> upward_links(const std::string& links, const RuleLayers& layers) {
  std::vector<std::string> found;
  std::istringstream lines(links);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string target, linked;
    words >> target;
    std::getline(words, linked);
    int level = -1;
    const bool layer_library = layers.library_level.count(target) > 0;
    if (layer_library) {
      level = layers.library_level.at(target);
    } else {
      for (const auto& [folder, l] : layers.folder_level) {
        std::string name = "qn_logic_" + folder;
        std::replace(name.begin(), name.end(), '/', '_');
        if (name == target) level = l;
      }
    }
    if (level < 0) {
      found.push_back(target + " (a library logic/layers.txt does not list)");
      continue;
    }
    std::istringstream items(linked);
    for (std::string item; std::getline(items, item, ';');) {
      item.erase(0, item.find_first_not_of(' '));
      const auto other = layers.library_level.find(item);
      if (other == layers.library_level.end()) continue;  // below logic/
      if (other->second > level || (other->second == level && layer_library))
        found.push_back(target + ": " + item);
    }
  }
  return found;
}

std::string read_all(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string lines_of(const std::vector<std::string>& found) {
  std::string report;
  for (const std::string& f : found) report += "\n  " + f;
  return report;
}

TEST(RuleLayers, IncludesRunDownward) {
  const RuleLayers layers = read_rule_layers(fs::path(QN_SOURCE_DIR) / "logic/layers.txt");
  ASSERT_EQ(layers.library_level.at("qn_logic_core"), 0) << "core is the bottom layer";
  const std::vector<std::string> found = broken_rule_includes(QN_SOURCE_DIR, layers);
  EXPECT_TRUE(found.empty()) << "includes between the rule layers that run upward:"
                             << lines_of(found);
}

// The libraries link as the list says, each only what lies below it, and
// nothing of the build puts them back into one group that hides a cycle.
TEST(RuleLayers, LibrariesLinkDownward) {
  const RuleLayers layers = read_rule_layers(fs::path(QN_SOURCE_DIR) / "logic/layers.txt");
  const std::string links = read_all(fs::path(QN_BINARY_DIR) / "logic_links.txt");
  for (const auto& [library, level] : layers.library_level)
    EXPECT_NE(links.find(library + " "), std::string::npos) << library << " is not built";
  const std::vector<std::string> found = upward_links(links, layers);
  EXPECT_TRUE(found.empty()) << "links to a library of the same or a higher layer:"
                             << lines_of(found);
  std::vector<fs::path> cmake_files = {fs::path(QN_SOURCE_DIR) / "cmake/qn.cmake"};
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(QN_SOURCE_DIR) / "logic")) {
    if (entry.path().filename() == "CMakeLists.txt") cmake_files.push_back(entry.path());
  }
  for (const fs::path& file : cmake_files) {
    const std::string text = read_all(file);
    for (const char* word : {"LINK_GROUP", "RESCAN", "LINK_INTERFACE_MULTIPLICITY"})
      EXPECT_EQ(text.find(word), std::string::npos) << file << " links with " << word;
  }
}

// The checks themselves, on a made-up tree and links.
TEST(RuleLayers, ChecksFindWhatRunsUpward) {
  const fs::path root = fs::temp_directory_path() / ("qn_rule_layers_" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::vector<std::pair<std::string, std::string>> files = {
      {"logic/layers.txt", "# bottom up\nlib_core core\nlib_rules java sql\nlib_ddl sql/ddl\n"},
      {"logic/core/a.cpp", "#include \"logic/core/b.h\"\n#include \"logic/java/c.h\"\n"},
      {"logic/core/a_test.cpp", "#include \"logic/java/c.h\"\n"},
      {"logic/java/c.h", "#include \"logic/sql/d.h\"\n#include \"logic/core/b.h\"\n"},
      {"logic/sql/d.cpp", "#include \"logic/sql/ddl/e.h\"\n#include \"logic/java/c.h\"\n"},
      {"logic/sql/ddl/e.cpp", "#include \"logic/sql/d.h\"\n"},
      {"logic/extra/f.cpp", "#include \"logic/core/b.h\"\n"},
  };
  for (const auto& [path, text] : files) {
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  }
  const RuleLayers layers = read_rule_layers(root / "logic/layers.txt");
  std::vector<std::string> found = broken_rule_includes(root, layers);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{
                       "logic/core/a.cpp: logic/java/c.h (runs upward)",
                       "logic/extra/f.cpp (a folder logic/layers.txt does not list)",
                       "logic/sql/d.cpp: logic/sql/ddl/e.h (runs upward)",
                   }));
  fs::remove_all(root);

  const std::string links =
      "lib_core qn_engine;lib_rules\n"
      "lib_rules lib_core;lib_rules\n"
      "qn_logic_java lib_rules\n"
      "qn_logic_sql lib_ddl\n"
      "lib_ddl lib_rules; lib_core\n"
      "qn_logic_other lib_core\n";
  EXPECT_EQ(upward_links(links, layers), (std::vector<std::string>{
                                             "lib_core: lib_rules",
                                             "lib_rules: lib_rules",
                                             "qn_logic_sql: lib_ddl",
                                             "qn_logic_other (a library logic/layers.txt does not list)",
                                         }));
}

TEST(Layers, EachFolderHasItsNamespace) {
  const std::vector<std::string> found = misnamed_namespaces(QN_SOURCE_DIR);
  std::string report;
  for (const std::string& f : found) report += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "namespaces not named after their folder:" << report;
  // The check itself.
  const fs::path fake = fs::temp_directory_path() / ("qn_namespaces_" + std::to_string(::getpid()));
  fs::remove_all(fake);
  for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
           {"app/a.cpp", "namespace qn::host {\n"},
           {"platform/isam/b.h", "namespace qn::kb {\n}  // namespace qn::kb\n"},
           {"platform/com/rpc/c.h", "namespace qn::com {\n"},
           {"logic/java/d.cpp", "namespace qn::logic {\nnamespace {\n"},
       }) {
    fs::create_directories((fake / path).parent_path());
    std::ofstream(fake / path) << text;
  }
  std::vector<std::string> wrong = misnamed_namespaces(fake);
  std::sort(wrong.begin(), wrong.end());
  EXPECT_EQ(wrong, (std::vector<std::string>{"app/a.cpp: qn::host", "platform/isam/b.h: qn::kb"}));
  fs::remove_all(fake);
}

TEST(Layers, EveryIncludeKeepsTheRules) {
  const std::vector<std::string> found = broken_includes(QN_SOURCE_DIR);
  std::string report;
  for (const std::string& f : found) report += "\n  " + f;
  EXPECT_TRUE(found.empty()) << "includes that break the layers:" << report;
}

// The check itself: an include of a higher layer or of another deliverable
// is found, and so are logic/ reaching past its crossing file and an
// operating-system header above platform/; one of the same or a lower
// layer, other system headers, tests and an outside folder are not.
TEST(Layers, CheckFindsAnUpwardInclude) {
  const fs::path root = fs::temp_directory_path() / ("qn_layers_" + std::to_string(::getpid()));
  fs::remove_all(root);
  struct File {
    const char* path;
    const char* text;
  } files[] = {
      {"host/a.cpp", "#include \"kb/model.h\"\n#include \"platform/path.h\"\n#include <string>\n"},
      {"platform/isam/b.h", "  # include \"engine/term.h\"\n#include \"platform/path.h\"\n"},
      {"logic/java/c.cpp",
       "#include \"logic/core/run.h\"\n#include \"tests/x.h\"\n#include \"app/g.h\"\n"},
      {"kb/d.txt", "#include \"app/g.h\"\n"},
      {"office/e.cpp",
       "#include \"office/mail/m.h\"\n#include \"platform/com/c.h\"\n"
       "#include \"engine/term.h\"\n#include \"remote/r.h\"\n"},
      {"app/f.cpp", "#include \"office/o.h\"\n#include \"logic/core/run.h\"\n"},
      {"logic/core/host_interface.cpp", "#include \"kb/k.h\"\n#include \"host/h.h\"\n"},
      {"logic/core/g.cpp", "#include \"config/c.h\"\n#include <sys/stat.h>\n"},
      {"logic/core/g_test.cpp", "#include \"kb/k.h\"\n#include <unistd.h>\n"},
      {"platform/p.cpp", "#include <fcntl.h>\n#include <dlfcn.h>\n"},
      {"config/q.cpp", "#include <fcntl.h>\n#include <cerrno>\n#include <system_error>\n"},
      {"remote/r.cpp", "#include <dlfcn.h>\n"},
  };
  for (const File& f : files) {
    fs::create_directories((root / f.path).parent_path());
    std::ofstream(root / f.path) << f.text;
  }
  std::vector<std::string> found = broken_includes(root);
  std::sort(found.begin(), found.end());
  const std::string up = " (runs upward)";
  const std::string os = " (an operating-system header above platform/)";
  EXPECT_EQ(found, (std::vector<std::string>{
                       "app/f.cpp: office/o.h" + up,
                       "config/q.cpp: fcntl.h" + os,
                       "host/a.cpp: kb/model.h" + up,
                       "logic/core/g.cpp: config/c.h (logic/ past its crossing file)",
                       "logic/core/g.cpp: sys/stat.h" + os,
                       "logic/java/c.cpp: app/g.h" + up,
                       "office/e.cpp: engine/term.h" + up,
                       "office/e.cpp: remote/r.h" + up,
                       "platform/isam/b.h: engine/term.h" + up,
                       "remote/r.cpp: dlfcn.h" + os,
                   }));
  fs::remove_all(root);
}

}  // namespace
