// The generated-source writer: every file the generator writes goes through
// it. The rules name the next output file, open it, write lines given as
// term-value trees and close it; templates are copied into the current
// output with their "#n" placeholders replaced by arguments.
//
// Line format (the format of every generated file): a line is a list of
// pieces, each written followed by one blank (integers in decimal), at the
// running left margin, with trailing blanks and tabs removed. A line
// [Before, After, Items] whose third element is a list is a margin line:
// the margin changes by Before for this line and by After for the lines
// that follow; a margin that is not positive counts as 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "host/term_value.h"
#include "platform/binary_file.h"


namespace qn::host {

// Receives the finished lines of output_lines and print_template.
class LineSink {
 public:
  virtual ~LineSink() = default;
  // False stops the caller with failure.
  virtual bool write_line(std::string_view text) = 0;
};

// Forms the lines of tree (a list of lines) at the running margin and hands
// them to sink one by one. False at the first element that is not a line,
// at a bad margin line or piece, or when the sink fails; the lines before
// it stay written.
bool format_output_lines(const TermValue& tree, int& margin, LineSink& sink);

// Expands the template file into sink (see print_template). The file is
// located by the caller; path is the file-system path.
bool expand_template_file(const std::string& path, const TermValue& before, const TermValue& after,
                          const TermValue& args, int& margin, LineSink& sink);

// What the writer needs from the rest of the host. The defaults are the
// dialog senders and the error box, with neither directory known; the program
// adds the directories from the layers above, a test installs recording
// stand-ins.
struct WriterHost {
  std::function<void(std::string_view)> show_status;  // the dialog's action line
  std::function<void(int)> set_line_count;            // 16-bit line count
  std::function<void(std::string_view)> show_error;   // synchronous error box
  // Directory of the current model (bare output names go there); empty for
  // the current directory.
  std::function<std::string()> model_dir;
  // The installation's generator directory (template look-up); empty when
  // it is not known.
  std::function<std::string()> generator_dir;
};

WriterHost default_writer_host();

class SourceWriter final : public LineSink {
 public:
  static constexpr size_t kMaxPath = 259;
  static constexpr unsigned kWriteErrorMsg = 62018;
  // Lines go out to the file in writes of about this size.
  static constexpr size_t kBufferSize = 64 * 1024;

  SourceWriter();
  ~SourceWriter() override;
  SourceWriter(const SourceWriter&) = delete;
  SourceWriter& operator=(const SourceWriter&) = delete;

  void set_host(WriterHost host) { host_ = std::move(host); }
  const WriterHost& host() const { return host_; }

  // The next output path: a name with a separator ('\' or '/') as it is,
  // else the model directory followed by the name; a leading ".\" is
  // dropped; at most 259 characters.
  void set_output_path(std::string_view name);
  const std::string& output_path() const { return path_; }

  // Starts the output path's new content and shows "Generating to <path>".
  // The lines go to a file beside it that replaces it only when it is
  // closed whole: until then (a kill, a full disk, a cancel) the former
  // file stays as it was. The arguments are not used. A previous file still
  // open is closed first (dropped after a failure), and the new one starts
  // with no error.
  bool open_output_file(int a = 0, std::string_view b = {}, std::string_view c = {});
  // Writes the lines of tree; true when every line was written.
  bool output_lines(const TermValue& tree);
  // True when no write error occurred in this file; resets the line
  // counter and the error state. With nothing open, false when the last
  // close failed and no file was opened since.
  bool close_output_file();
  // Drops the file being written, if any: what it holds is incomplete (a
  // cancelled run); the former file of that name stays.
  void abandon_output_file();
  // Copies a template into the output, "#n" replaced by argument n of args.
  bool print_template(std::string_view file, const TermValue& before, const TermValue& after,
                      const TermValue& args);
  // Where print_template finds a template: the name itself, the generator
  // directory, the program directory; empty when none is readable.
  std::string locate_template(std::string_view file) const;

  // One line with its newline, into the file's buffer. Fails when the error
  // state is set. A write error shows message 62018 once, with the file's
  // path and the cause. A file the committer writes (see open_output_file)
  // has it found there, and told as settle() tells it; one written here has
  // it found when the buffer goes out or at close, and it fails the rest of
  // the file and its close.
  // The most of the lines fit the buffer and are copied in here, where the
  // caller inlines them; the rest (a buffer to write out, an error, no
  // file) take write_buffered.
  bool write_line(std::string_view text) override {
    if (error_ != 0 || !file_ || buffered_ + text.size() + 1 >= kBufferSize) {
      return write_buffered(text);
    }
    ++line_count_;
    if (host_.set_line_count) host_.set_line_count(line_count_);
    std::memcpy(buffer_.get() + buffered_, text.data(), text.size());
    buffered_ += text.size();
    buffer_[buffered_++] = '\n';
    return true;
  }

  // `count` lines gathered by the caller, each followed by its newline, as
  // write_line would write them one by one: what is buffered goes out
  // first, then the lines, in one write. Fails as write_line does; a write
  // error shows message 62018 once and fails the rest of the file.
  bool write_lines(std::string_view lines, size_t count);

  // Files closed without an error since the count was last reset (a run's
  // summary); a file written again counts once.
  int files_written() const { return static_cast<int>(written_paths_.size()); }
  void reset_files_written() { written_paths_.clear(); }

  // Waits until every file this writer handed to the committer (see
  // platform::AtomicFileWriter) is in place or failed, and reports each
  // that failed (message 62018 with its path and the cause); such a file no
  // longer counts as written. Files that failed are also reported, without
  // waiting, at the next open or close. False when one failed since the
  // last settle.
  bool settle();

  bool is_open() const { return file_ != nullptr; }
  bool error_state() const { return error_ != 0; }
  uint16_t line_count() const { return line_count_; }
  int margin() const { return margin_; }

 private:
  WriterHost host_;
  std::string path_;
  std::unique_ptr<platform::AtomicFileWriter> file_;
  std::string open_path_;  // the path file_ was opened for
  // An earlier file of the same name in another case, removed when the new
  // file is in place.
  std::string replaced_variant_;
  int16_t error_ = 0;
  // The last close failed and no file was opened since: a further close,
  // with nothing open, fails too, so the failure is not lost.
  bool close_failed_ = false;
  uint16_t line_count_ = 0;
  int margin_ = 0;
  std::unordered_set<std::string> written_paths_;
  // The lines not yet written to the file: kBufferSize bytes and room for
  // one line more, allocated once; each line is copied in with its newline.
  std::unique_ptr<char[]> buffer_;
  size_t buffered_ = 0;
  static constexpr size_t kBufferRoom = kBufferSize + 4096;

  // The files handed to the committer and not yet known in place, by the
  // committer's number: their paths as the rules named them.
  std::unordered_map<uint64_t, std::string> handed_over_;
  bool lost_since_settled_ = false;

  // write_line for a line that fills the buffer, or with an error or no
  // file.
  bool write_buffered(std::string_view text);
  bool flush_buffer();
  // Message 62018 for the file at path, with the cause.
  void show_write_error(const std::string& path, int error);
  void report_write_error(int error);
  // Puts the open file in place (or hands it over); false when that failed.
  bool commit_file();
  // Reports the handed-over files that failed; false when one did.
  bool report_commit_failures();
};

// The process's writer.
SourceWriter& source_writer();

// The writer's operations under the names the host-interface predicates use.
void set_output_path(std::string_view name);
bool open_output_file(int a, std::string_view b, std::string_view c);
bool output_lines(const TermValue& tree);
bool close_output_file();
bool print_template(std::string_view file, const TermValue& before, const TermValue& after,
                    const TermValue& args);

}  // namespace qn::host
