#include "logic/core/output.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/term.h"
#include "logic/core/host_interface.h"
#include "logic/core/run.h"
#include "platform/path.h"
#include "platform/source_lines.h"

namespace qn::logic {

void LineBuffer::grow(size_t more) {
  size_t cap = cap_ == 0 ? 256 : cap_ * 2;
  while (cap - size_ < more + kSpare) cap *= 2;
  auto data = std::make_unique_for_overwrite<char[]>(cap);
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  cap_ = cap;
}

using platform::add_margin;
using platform::trimmed_size;

namespace {

// What a rule writes where it could not generate what the model asks for.
// "Generation error" heads a comment; the others stand in for a name the
// rules did not find, and the compiler would refuse them without a word of
// why.
constexpr std::string_view kErrorMark = "Generation error";
constexpr std::string_view kStandIns[] = {"NoTblObjErr", "getNoAtt", "/* Unhandled type"};

// The blanks, comment marks and separators around a line's words. Every
// line goes through here: a test of the character, not a search of a set.
constexpr bool around(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case ':':
    case '.':
    case '=':
    case '-':
    case '/':
    case '*':
    case '>':
      return true;
    default:
      return false;
  }
}

// Whether a line whose words begin with the character may be the line of
// a generation error's mark: 'G' heads the mark, and a comment mark or
// separator may stand before it. One look in a table for every line.
constexpr auto kMayHeadMark = [] {
  std::array<bool, 256> at{};
  for (int c = 0; c < 256; ++c) {
    at[static_cast<size_t>(c)] = c == 'G' || around(static_cast<char>(c));
  }
  return at;
}();

// A line's text from its first word on; the first `blanks` characters are
// known blanks (the margin the line was built behind).
std::string_view from_words(std::string_view text, size_t blanks = 0) {
  // The margin's blanks first, the most of what goes.
  // Eight blanks at a time: a margin is mostly a few steps of four.
  size_t first = blanks;
  constexpr uint64_t kBlanks = 0x2020202020202020ull;
  for (uint64_t w; first + 8 <= text.size(); first += 8) {
    std::memcpy(&w, text.data() + first, 8);
    if (w != kBlanks) break;
  }
  while (first < text.size() && text[first] == ' ') ++first;
  while (first < text.size() && around(text[first])) ++first;
  return text.substr(first);
}

// A line's text without the blanks, comment marks and separators around it.
std::string_view bare(std::string_view text) {
  text = from_words(text);
  size_t end = text.size();
  while (end > 0 && around(text[end - 1])) --end;
  return text.substr(0, end);
}

// Whether a line holds one of the stand-ins. Every line is asked: two of
// them share "No", so two searches of rare characters serve all three.
bool has_stand_in(std::string_view text) {
  static_assert(kStandIns[0] == "NoTblObjErr" && kStandIns[1] == "getNoAtt" &&
                kStandIns[2] == "/* Unhandled type");
  for (size_t at = text.find("No"); at != text.npos; at = text.find("No", at + 1)) {
    if (text.substr(at).starts_with(kStandIns[0])) return true;
    if (at >= 3 && text.substr(at - 3).starts_with(kStandIns[1])) return true;
  }
  return text.find(kStandIns[2]) != text.npos;
}

// Whether a line's text from `from` (below its size) on may hold a
// stand-in: the first two hold "No", the third "Un", pairs few lines hold,
// and a text shorter than the shortest stand-in holds none. Every line is
// asked: sixteen characters are tested at a time, the last ones overlapping
// the ones before them.
[[gnu::always_inline]] inline bool may_hold_stand_in(std::string_view text, size_t from) {
  static_assert(kStandIns[1].size() == 8 && kStandIns[0].size() >= 8 && kStandIns[2].size() >= 8);
  static_assert(kStandIns[0].starts_with("No") && kStandIns[1].substr(3, 2) == "No" &&
                kStandIns[2].substr(3, 2) == "Un");
  const size_t n = text.size();
  if (n - from < 8) return false;
  const char* p = text.data();
#if defined(__SSE2__)
  const __m128i cap_n = _mm_set1_epi8('N');
  const __m128i small_o = _mm_set1_epi8('o');
  const __m128i cap_u = _mm_set1_epi8('U');
  const __m128i small_n = _mm_set1_epi8('n');
  // Whether a pair starts at a character of `a`, the characters after them
  // being those of `next()`: a line seldom holds an 'N' or a 'U', and the
  // characters after are read only when it does.
  const auto holds = [&](__m128i a, auto next) {
    const __m128i at_n = _mm_cmpeq_epi8(a, cap_n);
    const __m128i at_u = _mm_cmpeq_epi8(a, cap_u);
    if (_mm_movemask_epi8(_mm_or_si128(at_n, at_u)) == 0) return false;
    const __m128i b = next();
    const __m128i no = _mm_and_si128(at_n, _mm_cmpeq_epi8(b, small_o));
    const __m128i un = _mm_and_si128(at_u, _mm_cmpeq_epi8(b, small_n));
    return _mm_movemask_epi8(_mm_or_si128(no, un)) != 0;
  };
  const auto load16 = [&](size_t at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
  };
  const auto load8 = [&](size_t at) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + at));
  };
  if (n - from >= 17) {
    for (size_t at = from; at + 17 < n; at += 16) {
      if (holds(load16(at), [&] { return load16(at + 1); })) return true;
    }
    return holds(load16(n - 17), [&] { return load16(n - 16); });
  }
  if (n - from >= 9) {
    return holds(_mm_unpacklo_epi64(load8(from), load8(n - 9)),
                 [&] { return _mm_unpacklo_epi64(load8(from + 1), load8(n - 8)); });
  }
  // Eight characters hold only the stand-in that is eight long.
  return p[from + 3] == 'N' && p[from + 4] == 'o';
#else
  for (size_t at = from; at + 1 < n; ++at) {
    if ((p[at] == 'N' && p[at + 1] == 'o') || (p[at] == 'U' && p[at + 1] == 'n')) return true;
  }
  return false;
#endif
}

// Shows a generation error found in a written line. Kept out of the check
// every line goes through: it is rarely reached.
[[gnu::noinline]] void report_generation_error(std::string_view path, int64_t line_number,
                                               std::string_view what) {
  // Said in words: runs of blanks that line up the code are one blank here.
  std::string said;
  for (char c : what) {
    if ((c == ' ' || c == '\t') && !said.empty() && said.back() == ' ') continue;
    said += c == '\t' ? ' ' : c;
  }
  std::string file = platform::shown_path(path);
  if (file.starts_with("./")) file.erase(0, 2);
  if (const auto& show = dialog_senders().show_error) {
    show("Generation error in " + file + ", line " + std::to_string(line_number) + ": " + said +
         "\nThe object's specification file stays: correct the model and generate again.");
  }
}

}  // namespace

void Output::set_path(std::string_view name) {
  path_.assign(name);
  set_file_path(name);
}

bool Output::open() {
  // The lines of a file never closed go to it first: the writer puts it in
  // place as the next one opens.
  if (blocks_) hand_over();
  blocks_ = false;
  block_failed_ = false;
  failed_ = false;
  line_number_ = 0;
  error_heading_ = false;
  running_margin() = 0;
  const bool opened = open_file();
  if (opened && block_size_ > 0) {
    blocks_ = true;
    buffer_.clear();
    blank_head_ = 0;
  }
  return opened;
}

bool Output::hand_over() {
  bool ok = true;
  if (block_lines_ > 0) ok = write_block(std::string_view(buffer_.data(), line_end_), block_lines_);
  // A line begun and given up goes with the block.
  buffer_.clear();
  line_end_ = 0;
  block_lines_ = 0;
  return ok;
}

// Reached only by a line the check in put could not pass.
[[gnu::noinline]] void Output::note_generation_error(std::string_view finished, size_t blanks) {
  std::string_view what;
  // The mark heads the line's words, so model text that merely holds the
  // words (a title, a message) is no error.
  if (from_words(finished, blanks).starts_with(kErrorMark)) {
    what = bare(bare(finished).substr(kErrorMark.size()));
    // "Generation error:" alone heads a block: the next line with words says
    // what the error is.
    if (what.empty()) {
      error_heading_ = true;
      return;
    }
  } else if (error_heading_) {
    what = bare(finished);
    if (what.empty()) return;
  } else {
    if (!may_hold_stand_in(finished, blanks) || !has_stand_in(finished)) return;
    what = bare(finished);
  }
  error_heading_ = false;
  ++generation_errors_;
  report_generation_error(path_, line_number_, what);
}

bool Output::close() {
  if (blocks_ && !hand_over()) failed_ = true;
  blocks_ = false;
  block_failed_ = false;
  const bool ok = close_file() && !failed_;
  failed_ = false;
  return ok;
}

[[gnu::always_inline]] inline void Output::check_line(std::string_view finished, size_t blanks) {
  ++line_number_;
  // Most lines hold neither the mark nor a stand-in, and are told apart
  // here without a search: the mark's line has 'G' or a blank, comment
  // mark or separator where its words begin, a stand-in's a "No" or "Un".
  // A line of blanks only is nothing either way.
  if (blanks < finished.size() &&
      (error_heading_ || kMayHeadMark[static_cast<unsigned char>(finished[blanks])] ||
       may_hold_stand_in(finished, blanks))) {
    note_generation_error(finished, blanks);
  }
}

[[gnu::always_inline]] inline bool Output::put(std::string_view finished, size_t blanks) {
  check_line(finished, blanks);
  if (write_text(finished)) return true;
  failed_ = true;
  return false;
}

[[gnu::always_inline]] inline bool Output::put_in_block(size_t size, size_t blanks) {
  check_line(std::string_view(buffer_.data() + line_end_, size), blanks);
  if (block_failed_) {
    buffer_.cut(line_end_);
    return false;
  }
  buffer_.cut_and_end(line_end_ + size, '\n');
  line_end_ = buffer_.size();
  ++block_lines_;
  if (line_end_ < block_size_ || hand_over()) return true;
  block_failed_ = true;
  failed_ = true;
  return false;
}

bool Output::put(std::string_view finished) {
  if (!blocks_) return put(finished, 0);
  buffer_.cut(line_end_);
  buffer_.append(finished);
  return put_in_block(finished.size(), 0);
}

[[gnu::always_inline]] inline bool Output::put_buffer(size_t margin) {
  if (blocks_) {
    const size_t size =
        trimmed_size(std::string_view(buffer_.data() + line_end_, buffer_.size() - line_end_));
    return put_in_block(size, std::min(margin, size));
  }
  // The trailing blanks stay in the buffer, behind the line that goes out:
  // the next line is built over them.
  const size_t size = trimmed_size(buffer_.view());
  // A blank line's margin went with its trailing blanks.
  blank_head_ = std::min(margin, size);
  return put(std::string_view(buffer_.data(), size), blank_head_);
}

void Output::start_line_buffer(size_t blanks) {
  // The blanks the last line started with are still there: most lines
  // stand at the margin of the line before, so only a deeper margin writes
  // blanks.
  if (blanks <= blank_head_) {
    buffer_.cut(blanks);
  } else {
    buffer_.cut(blank_head_);
    buffer_.append(blanks - blank_head_, ' ');
  }
  // What the caller appends goes behind them; a line given up leaves them.
  blank_head_ = blanks;
}

bool Output::line(std::string_view text) {
  const int margin = running_margin();
  const size_t blanks = margin > 0 ? static_cast<size_t>(margin) : 0;
  start_buffer(blanks);
  buffer_.append(text);
  return put_buffer(blanks);
}

bool Output::line(int64_t before, int64_t after, std::string_view text) {
  int& margin = running_margin();
  margin = add_margin(margin, before);
  if (margin <= 0) margin = 0;
  const size_t blanks = static_cast<size_t>(margin);
  start_buffer(blanks);
  margin = add_margin(margin, after);
  buffer_.append(text);
  return put_buffer(blanks);
}

LineBuffer& Output::begin_line(int64_t before) {
  int margin = add_margin(running_margin(), before);
  if (margin <= 0) margin = 0;
  begun_blanks_ = static_cast<size_t>(margin);
  start_buffer(begun_blanks_);
  begun_margin_ = margin;
  return buffer_;
}

bool Output::end_line() {
  if (begun_margin_ >= 0) running_margin() = begun_margin_;
  begun_margin_ = -1;
  return put_buffer(begun_blanks_);
}

bool open_output(Run& run, std::string_view path) {
  Output& out = run.output();
  out.set_path(path);
  if (out.open()) return true;
  out.close();
  return false;
}

bool open_model_output(Run& run, int64_t model, std::string_view file) {
  // The model directory is asked for as the rules always did; the output
  // path is the file itself.
  engine::Term model_dir = engine::Term::fresh_var();
  if (!i_model_info(run, engine::Term::integer(model), model_dir)) return false;
  return open_output(run, file);
}

bool close_output(Run& run) { return run.output().close(); }

}  // namespace qn::logic
