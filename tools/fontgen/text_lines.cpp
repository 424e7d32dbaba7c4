/*
 * Cuts a text into lines without copying it: the cursor keeps the unread tail as a view, so the
 * text must outlive the cursor and the lines it hands out.
 */
#include "tools/fontgen/text_lines.h"

#include <fmt/core.h>

#include <algorithm>

namespace fontgen {

LineCursor::LineCursor(std::string_view text) : rest_(text) {
  // A UTF-8 byte-order mark is not part of the first line.
  if (rest_.starts_with("\xEF\xBB\xBF")) rest_.remove_prefix(3);
}

bool LineCursor::next(std::string_view& line) {
  // A text that ends in a newline yields no extra empty line: "a\n" gives one line, "a\n\nb" gives
  // three.
  if (rest_.empty()) return false;
  const std::size_t end = rest_.find('\n');
  line = rest_.substr(0, end);
  rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  ++lineNumber_;
  return true;
}

std::string LineError(std::size_t lineNumber, std::string_view message) {
  return fmt::format("line {}: {}", lineNumber, message);
}

bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace fontgen
