#include "host/source_writer.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/dialog.h"
#include "host/error_log.h"
#include "platform/binary_file.h"
#include "platform/find_files.h"
#include "platform/folder_index.h"
#include "platform/path.h"
#include "platform/source_lines.h"

namespace qn::host {

namespace {

using platform::add_margin;
using platform::trim_trailing_blanks;

void append_blanks(std::string& line, int margin) {
  if (margin > 0) line.append(static_cast<size_t>(margin), ' ');
}

void append_int(std::string& out, int32_t value) {
  char buf[16];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

// One piece followed by its blank; false for a piece that is neither an
// integer nor a text.
bool append_piece(std::string& line, const TermValue& piece) {
  if (piece.kind == kTermInt) {
    append_int(line, piece.int_value);
  } else if (piece.kind == kTermAtom || piece.kind == kTermText) {
    line += piece.text;
  } else {
    return false;
  }
  line += ' ';
  return true;
}

bool is_list_value(const TermValue& v) { return v.is_cons() || v.is_nil(); }

// The k-th element (1-based) of a list, or nullptr.
const TermValue* list_element(const TermValue& list, long k) {
  const TermValue* cell = &list;
  for (long i = 1; cell->is_cons(); ++i, cell = &cell->args[1]) {
    if (i == k) return &cell->args[0];
  }
  return nullptr;
}

// The margin line [Before, After, Items] of a line, when it is one: gives
// its three parts.
bool margin_line_parts(const TermValue& line, const TermValue*& before, const TermValue*& after,
                       const TermValue*& items) {
  if (!line.is_cons()) return false;
  const TermValue& c2 = line.args[1];
  if (!c2.is_cons()) return false;
  const TermValue& c3 = c2.args[1];
  if (!c3.is_cons() || !is_list_value(c3.args[0])) return false;
  before = &line.args[0];
  after = &c2.args[0];
  items = &c3.args[0];
  return true;
}

// A placeholder's argument in a template line.
enum class ArgClass { kMissing, kPlain, kList };

ArgClass classify_arg(const TermValue* arg) {
  if (arg == nullptr) return ArgClass::kMissing;
  if (is_list_value(*arg)) return ArgClass::kList;
  if (arg->kind == kTermInt || arg->kind == kTermAtom || arg->kind == kTermText) {
    return ArgClass::kPlain;
  }
  return ArgClass::kMissing;
}

bool append_value(std::string& out, const TermValue& v) {
  if (v.kind == kTermInt) {
    append_int(out, v.int_value);
    return true;
  }
  if (v.kind == kTermAtom || v.kind == kTermText) {
    out += v.text;
    return true;
  }
  return false;
}

struct Segment {
  size_t pos = 0;  // literal: start in the line
  size_t len = 0;  // literal: length
  long arg = -1;   // placeholder: argument number (0 = no valid number)
  bool literal = true;
};

// Splits a template line into literal runs and placeholders. "##" is a
// literal "#"; "#" takes the next character as the start of its number and
// the digits that follow it.
void split_template_line(const std::string& text, std::vector<Segment>& out) {
  out.clear();
  size_t lit_start = 0;
  size_t i = 0;
  auto flush_literal = [&](size_t end) {
    if (end > lit_start) out.push_back({lit_start, end - lit_start, -1, true});
  };
  while (i < text.size()) {
    if (text[i] != '#') {
      ++i;
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '#') {
      flush_literal(i + 1);  // keeps one '#'
      i += 2;
      lit_start = i;
      continue;
    }
    flush_literal(i);
    size_t j = i + 1;
    long number = 0;
    if (j < text.size()) {
      const bool valid = text[j] >= '0' && text[j] <= '9';
      size_t k = j + 1;
      while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
      if (valid) {
        for (size_t d = j; d < k; ++d) {
          number = number * 10 + (text[d] - '0');
          if (number > 1000000) number = 1000000;  // far beyond any argument list
        }
      }
      j = k;
    }
    out.push_back({0, 0, number, false});
    i = j;
    lit_start = i;
  }
  flush_literal(text.size());
}

// Writes one template line (its placeholders replaced) at the margin.
bool expand_template_line(const std::string& text, const TermValue& args, int margin,
                          LineSink& sink) {
  std::vector<Segment> segs;
  split_template_line(text, segs);
  bool repeated = false;
  for (const Segment& s : segs) {
    if (!s.literal && classify_arg(list_element(args, s.arg)) == ArgClass::kList) repeated = true;
  }
  std::string line;
  for (long k = 1;; ++k) {
    line.clear();
    append_blanks(line, margin);
    for (const Segment& s : segs) {
      if (s.literal) {
        line.append(text, s.pos, s.len);
        continue;
      }
      const TermValue* arg = list_element(args, s.arg);
      switch (classify_arg(arg)) {
        case ArgClass::kMissing:
          return repeated;  // ends the copies of a repeated line; fails otherwise
        case ArgClass::kPlain:
          append_value(line, *arg);
          break;
        case ArgClass::kList: {
          const TermValue* elem = list_element(*arg, k);
          if (elem == nullptr || !append_value(line, *elem)) return true;
          break;
        }
      }
    }
    if (!sink.write_line(line)) return false;
    if (!repeated) return true;
  }
}

// Reads the next line of a template with fgets semantics.
bool read_piece(std::FILE* f, std::vector<char>& buf, std::string& out) {
  if (std::fgets(buf.data(), static_cast<int>(buf.size()), f) == nullptr) return false;
  out.append(buf.data());
  return true;
}

// A template is a regular file that opens for reading; a folder of the
// same name does not stop the search.
bool readable(const std::string& fs_path) {
  if (!platform::file_exists(fs_path)) return false;
  std::FILE* f = std::fopen(fs_path.c_str(), "r");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

std::string& line_buffer() {
  static std::string buffer;
  return buffer;
}

}  // namespace

bool format_output_lines(const TermValue& tree, int& margin, LineSink& sink) {
  std::string& line = line_buffer();
  for (const TermValue* cell = &tree; cell->is_cons(); cell = &cell->args[1]) {
    const TermValue& elem = cell->args[0];
    if (!elem.is_cons() && !elem.is_nil()) return false;
    line.clear();
    const TermValue* before = nullptr;
    const TermValue* after = nullptr;
    const TermValue* items = &elem;
    if (margin_line_parts(elem, before, after, items)) {
      if (before->kind != kTermInt || after->kind != kTermInt) return false;
      margin = add_margin(margin, before->int_value);
      if (margin > 0) {
        append_blanks(line, margin);
      } else {
        margin = 0;
      }
      margin = add_margin(margin, after->int_value);
    } else {
      append_blanks(line, margin);
    }
    for (const TermValue* p = items; p->is_cons(); p = &p->args[1]) {
      if (!append_piece(line, p->args[0])) return false;
    }
    trim_trailing_blanks(line);
    if (!sink.write_line(line)) return false;
  }
  return true;
}

bool expand_template_file(const std::string& path, const TermValue& before, const TermValue& after,
                          const TermValue& args, int& margin, LineSink& sink) {
  if (before.kind != kTermInt || after.kind != kTermInt) return false;
  margin = add_margin(margin, before.int_value);
  if (margin <= 0) margin = 0;
  const int line_margin = margin;
  margin = add_margin(margin, after.int_value);

  std::FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return false;
  const int room = 4096 - (line_margin > 4094 ? 4094 : line_margin);
  std::vector<char> buf(static_cast<size_t>(room));
  std::string text;
  bool ok = true;
  for (;;) {
    text.clear();
    if (!read_piece(f, buf, text)) break;  // end of the template
    bool complete = true;
    for (;;) {
      if (text.empty() || text.back() != '\n') {
        complete = false;  // a line without its newline
        break;
      }
      text.pop_back();
      if (!text.empty() && text.back() == '\r') text.pop_back();
      const size_t n = text.size();
      if (n >= 2 && text[n - 1] == '\\' && text[n - 2] == '\\') {
        text.pop_back();  // "\\" keeps one backslash
        break;
      }
      if (n >= 1 && text[n - 1] == '\\') {
        text[n - 1] = '\n';  // joined with the next line
        if (!read_piece(f, buf, text)) {
          complete = false;
          break;
        }
        continue;
      }
      break;
    }
    if (!complete || !expand_template_line(text, args, line_margin, sink)) {
      ok = false;
      break;
    }
  }
  // A read error ends the template as the end of the file would: it fails.
  if (std::ferror(f)) ok = false;
  if (std::fclose(f) != 0) ok = false;
  return ok;
}

WriterHost default_writer_host() {
  WriterHost h;
  h.show_status = [](std::string_view text) { show_status(text); };
  h.set_line_count = [](int n) { set_line_count(n); };
  h.show_error = [](std::string_view text) { ShowGenerationError(text); };
  return h;
}

SourceWriter::SourceWriter() : host_(default_writer_host()) {}

SourceWriter::~SourceWriter() {
  // A file the rules never closed is not put in place: what it holds may
  // be incomplete.
  if (file_) file_->abandon();
}

void SourceWriter::set_output_path(std::string_view name) {
  std::string path;
  bool has_separator = false;
  for (char c : name) has_separator = has_separator || platform::is_separator(c);
  if (has_separator) {
    path.assign(name);
  } else {
    const std::string dir = host_.model_dir ? host_.model_dir() : std::string();
    if (!dir.empty()) {
      path = dir;
      if (!platform::is_separator(path.back())) path += '\\';
    }
    path.append(name);
  }
  if (path.size() >= 2 && path[0] == '.' && platform::is_separator(path[1])) path.erase(0, 2);
  if (path.size() > kMaxPath) path.resize(kMaxPath);
  path_ = std::move(path);
}

bool SourceWriter::open_output_file(int, std::string_view, std::string_view) {
  margin_ = 0;
  // A file given up after a failure is never closed by the rules: it is
  // dropped here, its former content left in place, and the new file
  // starts clean, so one full disk does not silently fail every later file.
  // One left open without a failure is put in place, as its close would.
  if (file_) {
    if (error_ == 0 && flush_buffer() && commit_file()) {
      written_paths_.insert(open_path_);
    } else {
      file_->abandon();
    }
    file_.reset();
  }
  report_commit_failures();
  buffered_ = 0;
  error_ = 0;
  close_failed_ = false;
  line_count_ = 0;
  if (host_.show_status) host_.show_status("Generating to " + platform::shown_path(path_));
  std::string fs_path = platform::map_path(path_);
  // The file takes the name the rules give it: an earlier file whose name
  // differs only in case (which the path resolved to) goes once the new one
  // is in place, so the class and its file name agree.
  replaced_variant_.clear();
  {
    size_t cut = path_.size();
    while (cut > 0 && !platform::is_separator(path_[cut - 1])) --cut;
    const std::string_view given = std::string_view(path_).substr(cut);
    const size_t slash = fs_path.rfind('/');
    const std::string_view found =
        slash == std::string::npos ? std::string_view(fs_path) : std::string_view(fs_path).substr(slash + 1);
    if (!given.empty() && found != given) {
      replaced_variant_ = fs_path;
      fs_path = (slash == std::string::npos ? std::string() : fs_path.substr(0, slash + 1)) +
                std::string(given);
    }
  }
  // The lines go to a file beside the target, renamed over it when the file
  // is closed whole: a kill or a full disk meanwhile leaves the former file
  // as it was, never a part of the new one.
  auto file = std::make_unique<platform::AtomicFileWriter>();
  // A run's many files are written, made durable and renamed into place by
  // the committer while the rules go on, their folders synced once before
  // anything written or removed after them (see AtomicFileWriter): a
  // failure to write one is told when the committer has found it. A file
  // that replaces a name of another case is put in place here: the other
  // name goes only once it is.
  if (replaced_variant_.empty()) file->defer_folder_sync();
  if (!file->create(fs_path)) {
    // Only a file is replaced: a folder, a device or a named pipe of that
    // name stays what it is.
    const platform::FileKind kind = platform::file_kind(fs_path);
    if (kind == platform::FileKind::kDirectory || kind == platform::FileKind::kFifo ||
        kind == platform::FileKind::kOther) {
      if (host_.show_error) {
        host_.show_error("The file " + platform::shown_path(path_) + " cannot be written: it is " +
                         platform::file_kind_text(kind) +
                         ".\nRemove it or give the object another name, then generate again.");
      }
      error_ = 1;
      return false;
    }
    // Said here, where the reason is known: a folder that cannot be written
    // or a name that is no file name would otherwise write nothing unseen.
    const std::string why = std::strerror(file->error() != 0 ? file->error() : errno);
    if (host_.show_error) {
      host_.show_error("The file " + platform::shown_path(path_) + " cannot be written: " + why +
                       ".\nCheck that its folder exists and can be written, and that the "
                       "object's name is a file name (no '/'), then generate again.");
    }
    error_ = 1;
    return false;
  }
  file_ = std::move(file);
  open_path_ = path_;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferRoom);
  return true;
}

void SourceWriter::show_write_error(const std::string& path, int error) {
  // The message names the file and the cause: on a full disk every later
  // file fails too, and the user needs to know which files are not whole.
  if (host_.show_error) {
    std::string text = MessageText(kWriteErrorMsg);
    text += "\nFile: " + platform::shown_path(path);
    if (error != 0) text += std::string("\nCause: ") + std::strerror(error);
    host_.show_error(text);
  }
}

void SourceWriter::report_write_error(int error) {
  show_write_error(path_, error);
  error_ = 1;
}

bool SourceWriter::flush_buffer() {
  if (buffered_ == 0 || !file_) return true;
  file_->write(buffer_.get(), buffered_);
  buffered_ = 0;
  // The writer keeps its first failure; it shows as soon as a write fails.
  if (file_->error() != 0) {
    report_write_error(file_->error());
    return false;
  }
  return true;
}

bool SourceWriter::write_buffered(std::string_view text) {
  if (error_ != 0 || !file_) return false;
  ++line_count_;
  if (host_.set_line_count) host_.set_line_count(line_count_);
  if (buffered_ + text.size() >= kBufferRoom) {
    // A line longer than the room left goes out after what is buffered,
    // on its own.
    if (!flush_buffer()) return false;
    if (text.size() >= kBufferRoom) {
      file_->write(text.data(), text.size());
      file_->write("\n", 1);
      if (file_->error() == 0) return true;
      report_write_error(file_->error());
      return false;
    }
  }
  std::memcpy(buffer_.get() + buffered_, text.data(), text.size());
  buffered_ += text.size();
  buffer_[buffered_++] = '\n';
  // A write error shows when the buffer goes out: the line that fills it
  // fails, and so does every later line of the file.
  if (buffered_ >= kBufferSize) return flush_buffer();
  return true;
}

bool SourceWriter::write_lines(std::string_view lines, size_t count) {
  if (error_ != 0 || !file_) return false;
  line_count_ = static_cast<uint16_t>(line_count_ + count);
  if (host_.set_line_count) host_.set_line_count(line_count_);
  if (!flush_buffer()) return false;
  file_->write(lines.data(), lines.size());
  if (file_->error() == 0) return true;
  report_write_error(file_->error());
  return false;
}

bool SourceWriter::output_lines(const TermValue& tree) {
  return format_output_lines(tree, margin_, *this);
}

bool SourceWriter::close_output_file() {
  bool ok = error_ == 0;
  if (!file_ && close_failed_) ok = false;
  if (file_) {
    if (ok) ok = flush_buffer();
    if (ok) {
      // An error the system reports only when the file is made durable or
      // renamed into place still gets its one box.
      if (!commit_file()) {
        report_write_error(file_->error());
        ok = false;
      }
    } else {
      file_->abandon();
    }
    file_.reset();
    if (ok) written_paths_.insert(open_path_);
  }
  report_commit_failures();
  buffered_ = 0;
  line_count_ = 0;
  error_ = 0;
  close_failed_ = !ok;
  return ok;
}

bool SourceWriter::commit_file() {
  if (!file_->commit()) return false;
  if (file_->ticket() != 0) handed_over_.emplace(file_->ticket(), open_path_);
  if (!replaced_variant_.empty() && platform::remove_file(replaced_variant_))
    platform::note_removed(replaced_variant_);
  return true;
}

bool SourceWriter::report_commit_failures() {
  bool ok = true;
  for (const platform::CommitFailure& f : platform::take_commit_failures()) {
    const auto handed = handed_over_.find(f.ticket);
    if (handed == handed_over_.end()) continue;  // another writer's
    ok = false;
    lost_since_settled_ = true;
    // The file keeps what it held before: it is no file this run wrote.
    written_paths_.erase(handed->second);
    show_write_error(handed->second, f.error);
    handed_over_.erase(handed);
  }
  return ok;
}

bool SourceWriter::settle() {
  platform::await_commits();
  report_commit_failures();
  handed_over_.clear();  // every other one is in place
  const bool ok = !lost_since_settled_;
  lost_since_settled_ = false;
  return ok;
}

void SourceWriter::abandon_output_file() {
  if (file_) {
    file_->abandon();
    file_.reset();
  }
  buffered_ = 0;
  line_count_ = 0;
  error_ = 0;
  close_failed_ = false;
}

std::string SourceWriter::locate_template(std::string_view file) const {
  const std::string name(file);
  std::string path = platform::map_path(name);
  if (readable(path)) return path;
  const std::string gen = host_.generator_dir ? host_.generator_dir() : std::string();
  if (!gen.empty()) {
    path = platform::map_path(gen + "\\" + name);
    if (readable(path)) return path;
  }
  path = platform::map_path(platform::program_dir() + name);
  if (readable(path)) return path;
  return std::string();
}

bool SourceWriter::print_template(std::string_view file, const TermValue& before,
                                  const TermValue& after, const TermValue& args) {
  if (file.size() >= 260) return false;
  const std::string path = locate_template(file);
  if (path.empty()) return false;
  return expand_template_file(path, before, after, args, margin_, *this);
}

SourceWriter& source_writer() {
  static SourceWriter writer;
  return writer;
}

void set_output_path(std::string_view name) { source_writer().set_output_path(name); }

bool open_output_file(int a, std::string_view b, std::string_view c) {
  return source_writer().open_output_file(a, b, c);
}

bool output_lines(const TermValue& tree) { return source_writer().output_lines(tree); }

bool close_output_file() { return source_writer().close_output_file(); }

bool print_template(std::string_view file, const TermValue& before, const TermValue& after,
                    const TermValue& args) {
  return source_writer().print_template(file, before, after, args);
}

}  // namespace qn::host
