#pragma once
// Line-by-line reading of a text source with the line numbers error messages
// name. Lines end at "\n"; a "\r" before it is dropped, so files written on
// either system read alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace fontgen {

class LineCursor {
 public:
  explicit LineCursor(std::string_view text);

  // The next line without its end; false when the text is used up.
  bool next(std::string_view& line);
  // 1-based number of the line `next` returned last.
  std::size_t lineNumber() const { return lineNumber_; }

 private:
  std::string_view rest_;
  std::size_t lineNumber_ = 0;
};

// "line N: message", the form every reader error takes.
std::string LineError(std::size_t lineNumber, std::string_view message);

bool IsBlank(std::string_view line);

}  // namespace fontgen
