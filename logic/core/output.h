// The output seam: the one object through which a run writes its files.
//
// The run owns it (Run::output()). In production it is the host's source
// writer (logic/core/host_interface.cpp); a test's run keeps the files in
// memory (EmitCapture, run.h). Both take the same finished lines: the
// formatting of a line at the running margin is done here, once.
//
// Line format: a line's text stands at the running left margin, trailing
// blanks and tabs removed. A margin line changes the margin by Before for
// itself (a margin that is not positive then counts as 0) and by After for
// the lines that follow; the margin is 0 at the opening of every file.
//
// The first failed write of a file latches: the close of that file fails,
// so a failure is never lost, whoever wrote the line.
//
// A generation error a rule writes into a program (a "Generation error"
// comment, or a stand-in name for a table object, a getter or a type the
// rules could not find) is reported as the line goes out, with the file and
// the line: whoever wrote it, the run's summary, exit status and error log
// count it, and the driver keeps the object's specification file.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace qn::logic {

class Run;

// The longest output path, as the host's writer keeps it.
inline constexpr size_t kMaxOutputPath = 259;

// The characters a line is built of: a string that only grows at its end
// and is cut back, kept with room to spare behind its end, so that the
// short texts a line is mostly made of are copied in a few moves each,
// without a call.
class LineBuffer {
 public:
  LineBuffer() = default;
  LineBuffer(const LineBuffer&) = delete;
  LineBuffer& operator=(const LineBuffer&) = delete;

  const char* data() const { return data_.get(); }
  size_t size() const { return size_; }
  std::string_view view() const { return {data_.get(), size_}; }

  LineBuffer& append(std::string_view text) {
    const size_t n = text.size();
    if (cap_ - size_ < n + kSpare) grow(n);
    copy(data_.get() + size_, text.data(), n);
    size_ += n;
    return *this;
  }
  // A text and one character after it (a piece of a line and its blank),
  // with one look at the room left.
  LineBuffer& append(std::string_view text, char after) {
    const size_t n = text.size();
    if (cap_ - size_ < n + 1 + kSpare) grow(n + 1);
    char* at = data_.get() + size_;
    copy(at, text.data(), n);
    at[n] = after;
    size_ += n + 1;
    return *this;
  }
  LineBuffer& append(const char* text) { return append(std::string_view(text)); }
  // n blanks (or any character).
  LineBuffer& append(size_t n, char c) {
    if (cap_ - size_ < n + kSpare) grow(n);
    char* at = data_.get() + size_;
    // Eight at a time: what goes behind the end is spare room.
    const uint64_t word = 0x0101010101010101ull * static_cast<unsigned char>(c);
    for (size_t i = 0; i < n; i += 8) std::memcpy(at + i, &word, 8);
    size_ += n;
    return *this;
  }
  LineBuffer& operator+=(char c) {
    if (cap_ - size_ < 1 + kSpare) grow(1);
    data_[size_++] = c;
    return *this;
  }
  // Keeps the first n characters (n not above the size).
  void cut(size_t n) { size_ = n; }
  // Keeps the first n characters (n not above the size) and puts c after
  // them: the room that every append leaves behind the end holds it, so no
  // room is looked for.
  void cut_and_end(size_t n, char c) {
    assert(n + 1 <= cap_);
    data_[n] = c;
    size_ = n + 1;
  }
  void clear() { size_ = 0; }

 private:
  // Room behind the end that a move may write over.
  static constexpr size_t kSpare = 8;
  // n characters (from one to two words' width) as a word from the front
  // and one that ends at the end, overlapping in the middle.
  template <typename Word>
  static void copy_two_moves(char* at, const char* from, size_t n) {
    Word head;
    Word tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(at, &head, sizeof(Word));
    std::memcpy(at + n - sizeof(Word), &tail, sizeof(Word));
  }
  struct Word16 {
    char bytes[16];
  };
  // Two moves that may overlap cover a text of up to twice their width.
  static void copy(char* at, const char* from, size_t n) {
    if (n <= 16) {
      if (n >= 8) {
        copy_two_moves<uint64_t>(at, from, n);
      } else if (n >= 4) {
        copy_two_moves<uint32_t>(at, from, n);
      } else if (n > 0) {
        at[0] = from[0];
        at[n / 2] = from[n / 2];
        at[n - 1] = from[n - 1];
      }
    } else if (n <= 32) {
      copy_two_moves<Word16>(at, from, n);
    } else {
      std::memcpy(at, from, n);
    }
  }
  // Makes room for `more` characters and the spare room after them.
  void grow(size_t more);

  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t cap_ = 0;
};

class Output {
 public:
  virtual ~Output() = default;

  // The next output path.
  void set_path(std::string_view name);
  // Opens the file at the output path (truncating): margin 0, no failure.
  // False when it cannot be opened.
  bool open();
  // Closes the file; false when a write of it failed or the close did.
  bool close();

  // One line of text at the running margin.
  bool line(std::string_view text);
  // One margin line.
  bool line(int64_t before, int64_t after, std::string_view text);
  // A line built in place, as line(text) (or line(before, 0, text) for a
  // margin line) writes it: begin_line gives the buffer that ends with the
  // line's margin, the caller appends the text, and end_line writes it. A
  // line given up in between (never ended) writes nothing and moves no
  // margin.
  LineBuffer& begin_line() {
    const int margin = running_margin();
    begun_blanks_ = margin > 0 ? static_cast<size_t>(margin) : 0;
    begun_margin_ = -1;
    start_buffer(begun_blanks_);
    return buffer_;
  }
  LineBuffer& begin_line(int64_t before);
  bool end_line();
  // A line formatted elsewhere (the term crossing), as it goes to the file.
  bool put(std::string_view finished);
  // A line that could not be formatted: latched as a failed write.
  void fail() { failed_ = true; }

  // A writer may put a file in place after its close has answered (the
  // host's writer hands it to a thread that makes it durable): such files
  // are numbered in close order, and a mark is the number the next one
  // takes. An output that puts every file in place at its close answers 0.
  virtual uint64_t close_mark() { return 0; }
  // Waits until every file closed so far is in place or failed, each that
  // failed reported with its name; whether one closed from mark `from` up
  // to mark `to` failed.
  virtual bool lost_between(uint64_t from, uint64_t to) {
    (void)from;
    (void)to;
    return false;
  }

  // The running margin of the current file (the term crossing formats
  // against it). Every line reads it: the output keeps it itself.
  int& running_margin() { return margin_; }
  // Where a template of that name is found; empty when it is not.
  virtual std::string locate_template(std::string_view file) const = 0;

  // A write failed since the file was opened.
  bool failed() const { return failed_; }
  // Generation errors the rules wrote into the files so far (see put): a
  // count that only grows, so a caller tells whether one was written
  // while an object was generated.
  int64_t generation_errors() const { return generation_errors_; }

 protected:
  // A writer that takes a file's lines together gives the size of a block
  // (0: one line at a time, through write_text). The lines of a file it
  // opened gather in the output's buffer, each followed by its newline, and
  // go to write_block once they fill a block, at the close and before the
  // next open: a failed write of a block fails the line that filled it and
  // every later line of the file, as a failed write of a line would.
  explicit Output(size_t block_size = 0) : block_size_(block_size) {}

  virtual void set_file_path(std::string_view name) = 0;
  virtual bool open_file() = 0;
  virtual bool close_file() = 0;
  virtual bool write_text(std::string_view finished) = 0;
  // `count` lines, each followed by its newline.
  virtual bool write_block(std::string_view lines, size_t count) {
    (void)lines;
    (void)count;
    return false;
  }

 private:
  // `blanks`: how many of the line's first characters are known blanks.
  // put asks it only of a line that may hold a generation error.
  void note_generation_error(std::string_view finished, size_t blanks);
  // Counts a finished line and notes a generation error it holds.
  void check_line(std::string_view finished, size_t blanks);
  bool put(std::string_view finished, size_t blanks);
  // The buffer's line from line_end_ on, `size` long, into the block.
  bool put_in_block(size_t size, size_t blanks);
  // The block's lines to the writer; the buffer is emptied.
  bool hand_over();
  // The buffer's line, built behind `margin` blanks, as it goes out.
  bool put_buffer(size_t margin);
  // Empties the buffer to `blanks` blanks, the margin of a line to build.
  void start_buffer(size_t blanks) {
    if (blocks_) {
      // Behind the block's lines; a line given up before goes.
      buffer_.cut(line_end_);
      buffer_.append(blanks, ' ');
      return;
    }
    start_line_buffer(blanks);
  }
  // The same when a line at a time goes out.
  void start_line_buffer(size_t blanks);

  const size_t block_size_;
  // A file opened with blocks is being written.
  bool blocks_ = false;
  // A block of the file failed: so does every later line.
  bool block_failed_ = false;
  // Where the block's lines end in the buffer: a line is built behind them.
  size_t line_end_ = 0;
  size_t block_lines_ = 0;

  bool failed_ = false;
  int margin_ = 0;
  LineBuffer buffer_;
  // How many of the buffer's first characters are blanks: a line's margin
  // as it went out, kept for the next line (a line at a time only).
  size_t blank_head_ = 0;
  // The margin a begun margin line sets when it is ended; -1 for none.
  int begun_margin_ = -1;
  // The blanks a begun line's buffer starts with.
  size_t begun_blanks_ = 0;
  std::string path_;         // the file being written, as the rules named it
  int64_t line_number_ = 0;  // of the file being written
  int64_t generation_errors_ = 0;
  // A "Generation error:" heading whose what follows on a later line.
  bool error_heading_ = false;
};

// The production output over the host's source writer.
Output& writer_output();

// The output files of a C++ generator, through the run's output.
// A path as it is (the state file).
bool open_output(Run& run, std::string_view path);
// A file of the model's directory (the model record's directory is asked
// for first, as the rules do).
bool open_model_output(Run& run, int64_t model, std::string_view file);
// Closes the current file; false when a write of it failed.
bool close_output(Run& run);

}  // namespace qn::logic
