#include "platform/folder_index.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/cp1252.h"
#include "platform/find_files.h"
#include "platform/path.h"

namespace qn::platform {

namespace {

// The names of one folder, keyed by the upper-cased name, a NUL and the name:
// one key order gives both the listing order and the case-insensitive
// look-up (all spellings of a name sit together, smallest first).
using Folder = std::map<std::string, FolderEntry>;

std::string entry_key(std::string_view name) {
  std::string key = upper_1252(name);
  key.push_back('\0');
  key.append(name);
  return key;
}

// The walk of map_indexed_path through the folder part of a path (all but
// its last name), kept for the paths of that folder mapped after it: a run
// reads or writes a file per object in a few folders. Kept only for a walk
// that found every folder along the way in the index and asked nothing of
// the file system; the index's own changes drop what they may alter.
struct FolderWalk {
  std::string dir;    // the folder part as written, up to its last separator
  std::string out;    // what it maps to
  std::string key;    // the key of the folder reached, when key_known
  bool key_known = false;
  // That folder in the index, once read; it stays there while the walk is
  // kept (its removal drops the walk).
  const Folder* folder = nullptr;
  bool exact = true;  // every name found as written
  // The keys of the folders looked in and reached: a name removed from
  // one of them, or one of them removed, may change the walk.
  std::vector<std::string> chain;
};

struct Index {
  std::unordered_map<std::string, Folder> folders;  // by normalised absolute path
  std::string working_dir;                          // read on first use; '/' at the end
  static constexpr size_t kWalks = 8;
  FolderWalk walks[kWalks];  // an empty dir: no walk kept there
  size_t next_walk = 0;      // the slot the next walk kept goes to
  // The keys of the folder paths asked for last, as written: a folder is
  // asked for again and again, and its key is a matter of the text and the
  // working folder alone.
  static constexpr size_t kKeys = 8;
  std::pair<std::string, std::string> keys[kKeys];  // (path, key); key empty: unused
  size_t next_key = 0;
};

std::mutex g_mutex;
std::unique_ptr<Index> g_index;
unsigned long g_run = 0;  // that of g_index; the runs are counted from 1
unsigned long g_runs = 0;

// The working folder of the index. Called under the lock with an index in
// force.
const std::string& working_dir_locked() {
  if (g_index->working_dir.empty()) g_index->working_dir = read_current_dir();
  return g_index->working_dir;
}

// The absolute, lexically normal form of a folder path, without a final '/'.
// Called under the lock with an index in force.
std::string folder_key(std::string_view dir) {
  for (const auto& [path, key] : g_index->keys) {
    if (path.size() == dir.size() && !key.empty() && path == dir) return key;
  }
  std::string p = dir.empty() || dir.front() != '/' ? working_dir_locked() + std::string(dir)
                                                    : std::string(dir);
  // Most paths are normal already: only those with "//", "/." or "/.."
  // in them are rewritten.
  if (p.find("//") != std::string::npos || p.find("/.") != std::string::npos)
    p = std::filesystem::path(p).lexically_normal().string();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  g_index->keys[g_index->next_key] = {std::string(dir), p};
  g_index->next_key = (g_index->next_key + 1) % Index::kKeys;
  return p;
}

bool read_folder(const std::string& dir, Folder& out) {
  DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!handle) return false;
  while (dirent* e = ::readdir(handle)) {
    std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    FolderEntry entry{std::string(name), false};
    if (e->d_type == DT_DIR) {
      entry.is_dir = true;
    } else if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      std::string full = dir + "/" + entry.name;
      entry.is_dir = ::stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    out.emplace(entry_key(name), std::move(entry));
  }
  ::closedir(handle);
  return true;
}

// The folder of that key as the index holds it, read on first use; null
// when it cannot be read. Called under the lock with an index in force.
const Folder* indexed_folder_by_key(const std::string& key) {
  auto it = g_index->folders.find(key);
  if (it != g_index->folders.end()) return &it->second;
  Folder f;
  if (!read_folder(key, f)) return nullptr;  // not kept: it may be created later
  return &g_index->folders.emplace(key, std::move(f)).first->second;
}

const Folder* indexed_folder(std::string_view dir) { return indexed_folder_by_key(folder_key(dir)); }

bool has_wildcard(std::string_view pattern) {
  return pattern.find_first_of("*?") != std::string_view::npos ||
         (!pattern.empty() && pattern.back() == '.');
}

void visit(const Folder& folder, std::string_view pattern,
           const std::function<void(const FolderEntry&)>& each) {
  if (has_wildcard(pattern)) {
    // A name the pattern matches starts with the pattern's characters
    // before its first '*', '?' or '.', ignoring case: only the names from
    // there on are tried ("m*.spc" passes over the other letters).
    std::string lead = upper_1252(pattern.substr(0, pattern.find_first_of("*?.")));
    for (auto it = folder.lower_bound(lead); it != folder.end() && it->first.starts_with(lead);
         ++it) {
      if (wildcard_match(pattern, it->second.name)) each(it->second);
    }
    return;
  }
  // A plain name: only its spellings are looked at.
  std::string prefix = upper_1252(pattern);
  prefix.push_back('\0');
  for (auto it = folder.lower_bound(prefix); it != folder.end() && it->first.starts_with(prefix);
       ++it) {
    each(it->second);
  }
}

// Splits a path into its folder's key and its last name.
bool split(std::string_view path, std::string& folder, std::string& name) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const size_t cut = path.find_last_of('/');
  name.assign(cut == std::string_view::npos ? path : path.substr(cut + 1));
  if (name.empty() || name == "." || name == "..") return false;
  folder = folder_key(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
  return true;
}

// Drops the folder walks kept that `stale` names. Called under the lock
// with an index in force.
template <typename Stale>
void forget_walks(Stale&& stale) {
  for (FolderWalk& w : g_index->walks) {
    if (!w.dir.empty() && stale(w)) w = FolderWalk();
  }
}

bool in_chain(const FolderWalk& w, const std::string& key) {
  return std::find(w.chain.begin(), w.chain.end(), key) != w.chain.end();
}

}  // namespace

FolderIndexScope::FolderIndexScope() {
  std::lock_guard lock(g_mutex);
  owner_ = !g_index;
  if (owner_) {
    g_index = std::make_unique<Index>();
    g_run = ++g_runs;
  }
}

FolderIndexScope::~FolderIndexScope() {
  std::lock_guard lock(g_mutex);
  if (owner_) {
    g_index.reset();
    g_run = 0;
  }
}

std::string indexed_working_dir() {
  std::lock_guard lock(g_mutex);
  return g_index ? working_dir_locked() : std::string();
}

void note_directory_changed() {
  std::lock_guard lock(g_mutex);
  if (!g_index) return;
  g_index->working_dir.clear();
  // A relative path's folders are those of the new working folder.
  forget_walks([](const FolderWalk&) { return true; });
  for (auto& k : g_index->keys) k = {};
}

bool folder_index_active() {
  std::lock_guard lock(g_mutex);
  return g_index != nullptr;
}

unsigned long folder_index_run() {
  std::lock_guard lock(g_mutex);
  return g_run;
}

std::string find_name_ignoring_case(std::string_view dir, std::string_view name) {
  std::string found;
  auto first = [&](const FolderEntry& e) {
    if (found.empty()) found = e.name;
  };
  for_each_entry(
      dir, name.find_first_of("*?") == std::string_view::npos ? name : std::string_view(), first);
  return found;
}

bool for_each_entry(std::string_view dir, std::string_view pattern,
                    const std::function<void(const FolderEntry&)>& each) {
  {
    std::lock_guard lock(g_mutex);
    if (g_index) {
      const Folder* folder = indexed_folder(dir);
      if (!folder) return false;
      // Copied out so that `each` may create or delete files.
      std::vector<FolderEntry> hits;
      visit(*folder, pattern, [&](const FolderEntry& e) { hits.push_back(e); });
      for (const FolderEntry& e : hits) each(e);
      return true;
    }
  }
  Folder folder;
  if (!read_folder(dir.empty() ? std::string(".") : std::string(dir), folder)) return false;
  visit(folder, pattern, each);
  return true;
}

bool map_indexed_path(std::string_view path, std::string& out) {
  std::lock_guard lock(g_mutex);
  if (!g_index) return false;
  out.clear();
  out.reserve(path.size());
  bool resolving = true;   // the folder built so far exists
  std::string key;         // folder_key(out), while key_known
  bool key_known = false;
  bool exact = true;       // every name so far found as written
  bool plain = true;       // nothing so far asked of the file system
  std::vector<std::string>* chain = nullptr;  // the folders looked in, while kept
  const Folder* known = nullptr;  // the folder of `key`, when a kept walk gives it
  // The folder of `key`, read on first use; null when it cannot be read.
  auto folder_of_key = [&]() {
    const Folder* f = known ? known : indexed_folder_by_key(key);
    known = nullptr;
    return f;
  };
  std::string upper;
  auto resolve = [&](std::string& comp, const std::string& done) {
    if (!resolving || comp == ".") return;
    if (comp == "..") {
      key_known = false;
      return;
    }
    if (!key_known) key = folder_key(done);
    key_known = false;
    const Folder* folder = nullptr;
    if (comp.find_first_of("*?") == std::string::npos && comp.back() != '.') {
      // The name as written, else its first spelling ignoring case;
      // nothing more is looked up below a folder that does not exist.
      if (chain) chain->push_back(key);
      folder = folder_of_key();
      upper = upper_1252(comp);
      upper.push_back('\0');
      const size_t prefix = upper.size();
      upper.append(comp);
      if (!folder) {
        resolving = false;
      } else if (folder->find(upper) != folder->end()) {
        key_known = true;
      } else {
        upper.resize(prefix);
        auto it = folder->lower_bound(upper);
        if (it != folder->end() && it->first.starts_with(upper)) {
          comp = it->second.name;
          key_known = true;
          exact = false;
        } else {
          resolving = false;
        }
      }
      if (key_known) {
        if (key.size() > 1) key.push_back('/');
        key.append(comp);
        if (chain) chain->push_back(key);
      }
      return;
    }
    // A pattern for a name: the file system first, then the first entry
    // it matches (none for a wildcard).
    plain = false;
    struct stat st;
    const std::string candidate = done + comp;
    if (::stat(candidate.c_str(), &st) == 0) return;
    std::string found;
    if (comp.find_first_of("*?") == std::string::npos && (folder = folder_of_key())) {
      for (const auto& [k, entry] : *folder) {
        if (wildcard_match(comp, entry.name)) {
          found = entry.name;
          break;
        }
      }
    }
    if (found.empty()) {
      resolving = false;
    } else {
      comp = found;
    }
  };
  // A path of a folder walked lately: only its last name is looked up.
  // The folder part walked alone gives what the whole walk gives up to
  // there (out then ends with its '/').
  const size_t cut = path.find_last_of("\\/");
  if (cut == std::string_view::npos || cut + 1 == path.size()) {
    join_path_parts(path, out, resolve);
    return true;
  }
  const std::string_view dir = path.substr(0, cut + 1);
  for (FolderWalk& w : g_index->walks) {
    if (w.dir.size() == dir.size() && w.dir == dir) {
      out = w.out;
      key_known = w.key_known;
      if (key_known && !w.folder) w.folder = indexed_folder_by_key(w.key);
      known = w.folder;
      // The last name's lookup needs the key only to find its folder.
      if (!known) key = w.key;
      join_path_parts(path.substr(cut + 1), out, resolve);
      return true;
    }
  }
  FolderWalk walk;
  chain = &walk.chain;
  join_path_parts(dir, out, resolve);
  chain = nullptr;
  if (resolving && plain) {
    walk.dir.assign(dir);
    walk.out = out;
    walk.key = key;
    walk.key_known = key_known;
    walk.exact = exact;
    g_index->walks[g_index->next_walk] = std::move(walk);
    g_index->next_walk = (g_index->next_walk + 1) % Index::kWalks;
  }
  join_path_parts(path.substr(cut + 1), out, resolve);
  return true;
}

void note_created(std::string_view path, bool is_dir) {
  std::lock_guard lock(g_mutex);
  if (!g_index) return;
  std::string folder, name;
  if (!split(path, folder, name)) return;
  auto it = g_index->folders.find(folder);
  if (it != g_index->folders.end())
    it->second.insert_or_assign(entry_key(name), FolderEntry{name, is_dir});
  // A name found as written stays found; one found by another spelling
  // may now be found as written, or by a smaller spelling.
  forget_walks([&](const FolderWalk& w) { return !w.exact && in_chain(w, folder); });
}

void note_removed(std::string_view path) {
  std::lock_guard lock(g_mutex);
  if (!g_index) return;
  std::string folder, name;
  if (!split(path, folder, name)) return;
  auto it = g_index->folders.find(folder);
  if (it != g_index->folders.end()) it->second.erase(entry_key(name));
  // The key of what was removed, a folder perhaps: its folder's key and
  // its name (which is neither "." nor ".."), as folder_key(path) gives it.
  std::string removed = folder;
  if (removed.size() > 1) removed.push_back('/');
  removed.append(name);
  g_index->folders.erase(removed);
  // A walk through the name removed, or into the folder removed.
  forget_walks([&](const FolderWalk& w) { return in_chain(w, removed); });
}

}  // namespace qn::platform
