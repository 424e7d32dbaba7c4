#pragma once
// The lines of a DXF file held in memory. Lines end at CR, LF or CR LF; text
// after the last line end is one more line, and a final line end does not
// start an empty line. Lines are views into the text: nothing is copied.
#include <string_view>

namespace farrow {

class TDxfLineReader {
 public:
  explicit TDxfLineReader(std::string_view text) : text_(text) {}

  // The next line, false at the end of the text.
  bool Next(std::string_view& line) {
    const char* const end = text_.data() + text_.size();
    const char* start = text_.data() + pos_;
    if (start >= end) return false;
    const char* stop = start;
    while (stop < end && *stop != '\n' && *stop != '\r') ++stop;
    line = std::string_view(start, static_cast<std::size_t>(stop - start));
    if (stop < end && *stop == '\r' && stop + 1 < end && stop[1] == '\n') ++stop;
    pos_ = static_cast<std::size_t>(stop - text_.data()) + (stop < end ? 1 : 0);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Blanks and control characters removed from both ends.
inline std::string_view TrimDxfBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

}  // namespace farrow
