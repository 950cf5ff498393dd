/*
 * Implements the engine behind a private Impl: initialise checks its arguments and resets the fact
 * base, counters and switches, start marks the run started, and shutdown resets again but keeps
 * registered entries. Errors go through raise, which calls the installed hook or falls back to
 * default_error, and default_error throws EngineAbort only for code 5. Interrupts and pauses set
 * an attention flag that check_interrupt reads, and the fact base's access hook calls
 * check_interrupt; the slow path then waits out a pause and consumes an interrupt. consult and
 * reconsult read a file through the platform path mapping and pass its text to consult_text, which
 * asserts each clause and, when replacing, abolishes each predicate the first time the text names
 * it.
 */
#include "engine/engine.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/clause_io.h"
#include "platform/find_files.h"
#include "platform/path.h"
#include "platform/path.h"

namespace qn::engine {

// The message is error_text of the number, so an abort for kErrInterrupted reads "Run
// interrupted"; the code is kept apart for the catcher.
EngineAbort::EngineAbort(int code, int number)
    : std::runtime_error(Engine::error_text(number)), code_(code), number_(number) {}

// Engine keeps raw pointers to facts and attention for its inline accessors, so these members must
// stay where they are for the Engine's lifetime.
struct Engine::Impl {
  FactBase facts;
  // A missing key counts as 0 in ctr_is; ctr_inc and ctr_set create it through operator[].
  std::unordered_map<int, int64_t> counters;
  std::unordered_map<std::string, EntryPredicate> entries;
  ErrorHook hook;
  std::atomic<bool> interrupt{false};
  std::atomic<bool> paused{false};
  // Set with either of the two above and never cleared: until the first
  // interrupt or pause, a fact-base access skips the check.
  std::atomic<bool> attention{false};
  // set_paused stores paused under this mutex, so a waiter that has just seen paused true while
  // holding it is already waiting when the notify comes, and no resume is lost.
  std::mutex pause_mutex;
  std::condition_variable pause_cv;
  bool initialised = false;
  bool started = false;
  bool syntax_errors = true;
  bool file_errors = true;
  int errcode = 0;
  std::string file_error_detail;
  int first_syntax_error_line = 0;
  std::string config;
  std::string predicate_dir;

  // Used by initialise and shutdown; entries, hook, paused, attention, config, file_error_detail
  // and first_syntax_error_line are left as they are.
  void reset() {
    facts.clear();
    counters.clear();
    interrupt.store(false);
    syntax_errors = true;
    file_errors = true;
    errcode = 0;
  }
};

Engine::Engine()
    : impl_(std::make_unique<Impl>()), facts_(&impl_->facts), attention_(&impl_->attention) {
  // Every fact-base access reaches check_interrupt through this hook, which is how an interrupt
  // ends a rule loop that only asserts facts.
  impl_->facts.set_access_hook([this] { check_interrupt(); }, &impl_->attention);
}

Engine::~Engine() = default;

int Engine::initialise(int mode, std::string_view config, std::string_view predicate_dir) {
  if (impl_->initialised) return kErrAlreadyStarted;
  // Only mode 12 is accepted; another value fails before the configuration is looked at.
  if (mode != 12) return kErrBadInit;
  // The configuration text: KEY=value lines.
  size_t pos = 0;
  // Each line, split on LF with a trailing CR dropped, must be empty or contain '='.
  // "DBMODE=never\r\n" passes; "no equals sign" fails the whole call, and in that case nothing is
  // reset or stored.
  while (pos < config.size()) {
    size_t end = config.find('\n', pos);
    if (end == std::string_view::npos) end = config.size();
    std::string_view line = config.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && line.find('=') == std::string_view::npos) return kErrBadInit;
    pos = end + 1;
  }
  impl_->reset();
  impl_->config = std::string(config);
  impl_->predicate_dir = std::string(predicate_dir);
  impl_->initialised = true;
  // A fresh initialise still needs start(1, 0) before the run counts as started.
  impl_->started = false;
  return kOk;
}

int Engine::start(int a, int b) {
  if (!impl_->initialised) return kErrNotStarted;
  if (a != 1 || b != 0) return kErrBadInit;
  impl_->started = true;
  return kOk;
}

void Engine::set_error_hook(ErrorHook hook) { impl_->hook = std::move(hook); }

// how == 0 is ignored. interrupt is used up by one check, but attention stays set for good.
void Engine::request_interrupt(int how) {
  if (how != 0) {
    impl_->interrupt.store(true, std::memory_order_release);
    impl_->attention.store(true, std::memory_order_release);
  }
}

void Engine::set_paused(bool paused) {
  {
    std::lock_guard lock(impl_->pause_mutex);
    impl_->paused.store(paused, std::memory_order_release);
    if (paused) impl_->attention.store(true, std::memory_order_release);
  }
  impl_->pause_cv.notify_all();
}

// Waits before looking at the interrupt, so an interrupt requested during a pause is raised right
// after resume. The relaxed load skips the exchange when nothing is pending; the exchange lets
// only one checker consume a request.
void Engine::check_interrupt_slow() {
  if (impl_->paused.load(std::memory_order_relaxed)) {
    std::unique_lock lock(impl_->pause_mutex);
    impl_->pause_cv.wait(lock, [this] { return !impl_->paused.load(std::memory_order_acquire); });
  }
  if (!impl_->interrupt.load(std::memory_order_relaxed)) return;
  if (!impl_->interrupt.exchange(false, std::memory_order_acq_rel)) return;
  // Set before raising because raise passes number 0, which default_error does not store.
  impl_->errcode = kErrInterrupted;
  raise(5, 0);
}

void Engine::shutdown() {
  impl_->reset();
  impl_->hook = nullptr;
  impl_->initialised = false;
  impl_->started = false;
}

bool Engine::started() const { return impl_->initialised; }

// Number 0 leaves the error code as it was. Codes other than 5 return, so a load goes on past a
// syntax error.
void Engine::default_error(int code, int number, int extra) {
  if (number != 0) impl_->errcode = number;
  // Without a hook an interrupt still has to end the run.
  if (code == 5) throw EngineAbort(code, kErrInterrupted);
}

std::string Engine::error_text(int number) {
  switch (number) {
    case kOk:
      return "No error";
    case kErrSyntax:
      return "Syntax error in a clause file";
    case kErrFile:
      return "File cannot be opened, read or written";
    case kErrBadInit:
      return "Engine initialisation arguments not accepted";
    case kErrNotStarted:
      return "Engine not initialised";
    case kErrAlreadyStarted:
      return "Engine already initialised";
    case kErrNoEntry:
      return "No such entry predicate";
    case kErrInterrupted:
      return "Run interrupted";
    default:
      // For example, error_text(42) gives "Engine error 42".
      return "Engine error " + std::to_string(number);
  }
}

// With a hook installed default_error is not reached, so callers set errcode themselves before
// raising.
void Engine::raise(int code, int number) {
  if (impl_->hook) {
    impl_->hook(code, number, 0);
    return;
  }
  default_error(code, number, 0);
}

void Engine::register_entry(std::string name, EntryPredicate fn) {
  impl_->entries[std::move(name)] = std::move(fn);
}

bool Engine::call(std::string_view name, std::span<const int64_t> args) {
  if (!impl_->initialised) {
    impl_->errcode = kErrNotStarted;
    return false;
  }
  // The key is copied into a std::string because the map is keyed by std::string.
  auto it = impl_->entries.find(std::string(name));
  if (it == impl_->entries.end()) {
    impl_->errcode = kErrNoEntry;
    return false;
  }
  // Copy: the entry may register others while it runs.
  EntryPredicate fn = it->second;
  return fn(*this, args);
}


void Engine::ctr_set(int counter, int64_t value) { impl_->counters[counter] = value; }

// Post-increment: an unset counter answers 0 and becomes 1.
int64_t Engine::ctr_inc(int counter) { return impl_->counters[counter]++; }

int64_t Engine::ctr_is(int counter) const {
  auto it = impl_->counters.find(counter);
  return it == impl_->counters.end() ? 0 : it->second;
}

void Engine::set_syntax_errors(bool on) { impl_->syntax_errors = on; }
void Engine::set_file_errors(bool on) { impl_->file_errors = on; }

const std::string& Engine::file_error_detail() const { return impl_->file_error_detail; }

void Engine::set_file_error_detail(std::string detail) {
  impl_->file_error_detail = std::move(detail);
}
bool Engine::syntax_errors() const { return impl_->syntax_errors; }
bool Engine::file_errors() const { return impl_->file_errors; }
int Engine::errcode() const { return impl_->errcode; }
void Engine::set_errcode(int code) { impl_->errcode = code; }

int Engine::first_syntax_error_line() const { return impl_->first_syntax_error_line; }

bool Engine::consult(std::string_view path) { return load_file(path, false); }
bool Engine::reconsult(std::string_view path) { return load_file(path, true); }

bool Engine::load_file(std::string_view path, bool replace) {
  // A pending interrupt or pause acts before any file I/O.
  check_interrupt();
  impl_->first_syntax_error_line = 0;
  std::string text;
  // A folder or a file that fails while being read counts as unreadable.
  const bool read = platform::read_whole_file(platform::map_path(path), text);
  if (!read) {
    impl_->errcode = kErrFile;
    // For example, "<dir>/missing.ari: No such file or directory".
    impl_->file_error_detail = platform::shown_path(path) + ": " + platform::last_error_text();
    // errcode and the detail are set whatever the switch; only the hook call depends on it, and
    // the load fails even when the hook returns.
    if (impl_->file_errors) raise(2, kErrFile);
    return false;
  }
  return consult_text(text, replace);
}

namespace {

// The name/arity keys met in one text. A file names a few predicates: they
// are kept in place, and only a file of many goes on to a hash set.
class PredicatesMet {
 public:
  // True when `key` was not met before.
  bool insert(uint64_t key) {
    // The first 32 keys go to near_ and every later one to more_, so a key lives in only one of
    // them. With 40 predicates, keys 33 to 40 are scanned against near_ first, then go to the hash
    // set.
    for (size_t i = 0; i < n_; ++i) {
      if (near_[i] == key) return false;
    }
    if (n_ < kNear) {
      near_[n_++] = key;
      return true;
    }
    return more_.insert(key).second;
  }

 private:
  static constexpr size_t kNear = 32;
  uint64_t near_[kNear];
  size_t n_ = 0;
  std::unordered_set<uint64_t> more_;
};

}  // namespace

bool Engine::consult_text(std::string_view text, bool replace) {
  ClauseReader reader(text);
  PredicatesMet seen;
  uint64_t last_key = ~uint64_t{0};   // that of the clause before
  static const Atom neck(":-");
  // How many reader errors have been handed on already; errors() grows as next() reads, and this
  // makes sure each one is handled once.
  size_t reported = 0;
  impl_->first_syntax_error_line = 0;
  for (;;) {
    std::optional<Term> t = reader.next();
    // Each syntax error met on the way to this clause.
    for (; reported < reader.errors().size(); ++reported) {
      impl_->errcode = kErrSyntax;
      const int line = static_cast<int>(reader.errors()[reported].line);
      if (impl_->first_syntax_error_line == 0) impl_->first_syntax_error_line = line;
      if (!impl_->syntax_errors) continue;
      // The hook is called directly rather than through raise, which would pass extra 0; here
      // extra carries the line. If the hook throws, loading stops with the clauses read so far
      // already asserted.
      if (impl_->hook) {
        impl_->hook(1, kErrSyntax, line);
      } else {
        default_error(1, kErrSyntax, line);
      }
    }
    // Errors are handled before this break, so errors found at the end of the text are still
    // reported.
    if (!t) break;
    // Directives are not run.
    if (t->is_compound() && t->arity() == 1 && t->functor() == neck) continue;
    // A top-level number or variable sets kErrSyntax but reaches no hook and records no line.
    if (!t->is_atom() && !t->is_compound()) {
      impl_->errcode = kErrSyntax;
      continue;
    }
    if (replace) {
      // A file lists most predicates' clauses together: the set is asked
      // only when the predicate changes.
      const uint64_t key = (uint64_t{t->functor().id()} << 32) | t->arity();
      // With "p(1). p(2). q(1). p(3)." the set is asked at p(1), q(1) and p(3). p(3) finds p
      // already met, so p(1) and p(2) stay.
      if (key != last_key && seen.insert(key))
        impl_->facts.abolish(PredKey{t->functor(), static_cast<uint32_t>(t->arity())});
      last_key = key;
    }
    // Asserted after the abolish, so the first clause of a replaced predicate survives the drop.
    impl_->facts.assertz(std::move(*t));
  }
  // Syntax errors do not make the load fail; they show only in errcode and
  // first_syntax_error_line.
  return true;
}

}  // namespace qn::engine
