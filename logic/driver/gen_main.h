// The main entry of a generation: model set-up, the loop over the
// specification files and the dispatch of every object to the generator of
// its kind.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/term.h"
#include "logic/core/run.h"

namespace qn::logic {

// The specification-file name patterns, in processing order.
const std::vector<std::string>& spec_file_patterns();
// The object kinds the loop hands to a generator.
const std::vector<std::string>& supported_kinds();

// gen_main/2: the whole generation; false when a step before the loop
// failed (nothing was generated then).
bool gen_main(Run& run, int64_t first, int64_t model);

// Reads the loop's next specification file on a thread of its own while the
// current object generates, one file ahead. The thread starts with the
// first file asked for; it is stopped and joined when the reader goes,
// however the loop ends. Its reads only spare the parse: the load compares
// them with the file as it is at its turn.
class SpecReadAhead {
 public:
  SpecReadAhead() = default;
  ~SpecReadAhead();
  SpecReadAhead(const SpecReadAhead&) = delete;
  SpecReadAhead& operator=(const SpecReadAhead&) = delete;
  // Starts reading `file` (named as the loop names it) from `path`; a read
  // not taken before is dropped.
  void start(const std::string& file, std::string path);
  // The read of `file` when it is the one started, once it has ended.
  std::optional<engine::ReadText> take(const std::string& file);
  // Whether the thread runs (for tests).
  bool running() const { return thread_.joinable(); }

 private:
  void work();
  void drop_read(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable cv_;
  std::string file_;  // the file started, as named, and its path
  std::string path_;
  bool asked_ = false;  // started, not taken by the thread yet
  bool busy_ = false;   // being read
  bool quit_ = false;
  std::atomic<bool> stop_{false};
  std::optional<engine::ReadText> read_;
  engine::NodeExchange exchange_;
  std::thread thread_;
};

bool setup_model(Run& run, int64_t model, std::string& user_dir);
void load_menu_spec(Run& run, std::string_view dir);
void delete_menu_spec(Run& run, std::string_view dir);
void process_spec_files(Run& run, int64_t model, std::string_view dir);
int64_t count_spec_files(Run& run, std::string_view dir);
void spec_file_loop(Run& run, int64_t model, std::string_view dir);
void set_object_progress(Run& run, const engine::Term& kind);
// process_spec_file/8: generates one object; false when its file is kept.
bool process_spec_file(Run& run, const engine::Term& kind, const std::string& file, int64_t model,
                       int64_t number, const engine::Term& spec);
// The auxiliary names of the object's attributes, made afresh before it is
// generated.
bool object_aux_names(Run& run);
bool dispatch_object(Run& run, int64_t model, const engine::Term& kind, int64_t number,
                     const engine::Term& spec);
bool gen_by_kind(Run& run, int64_t model, const engine::Term& kind, int64_t number,
                 const engine::Term& spec);
bool before_object(Run& run, int64_t model, const engine::Term& kind, int64_t number,
                   const engine::Term& spec);
bool after_object(Run& run, int64_t model, const engine::Term& kind, int64_t number,
                  const engine::Term& spec);

}  // namespace qn::logic
