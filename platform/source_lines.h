// The layout of a written source line that the writers of generated files
// share: the running left margin moved by a step without overflowing, and
// the blanks and tabs a finished line loses at its end.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

namespace qn::platform {

// A margin changed by delta, held within an int.
inline int add_margin(int margin, int64_t delta) {
  const int64_t sum = static_cast<int64_t>(margin) + delta;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// The length of a line without its trailing blanks and tabs: a writer that
// hands the line on as a view leaves its buffer as it is.
inline size_t trimmed_size(std::string_view line) {
  size_t n = line.size();
  while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\t')) --n;
  return n;
}

inline void trim_trailing_blanks(std::string& line) { line.resize(trimmed_size(line)); }

}  // namespace qn::platform
