#include "convlib/dxf/dxf_mtext_lines.h"

namespace farrow {
namespace {

bool DropsCode(char c) { return c == 'O' || c == 'o' || c == 'L' || c == 'l' || c == '~'; }

bool DropsCodeWithArgument(char c) {
  switch (c) {
    case 'C':
    case 'F':
    case 'f':
    case 'H':
    case 'S':
    case 'T':
    case 'Q':
    case 'W':
    case 'A': return true;
    default: return false;
  }
}

class TLineBuilder {
 public:
  explicit TLineBuilder(std::size_t maxCharacters) : max_(maxCharacters) {}

  void AddCharacter(std::string_view character) {
    lines_.back() += character;
    wrapped_ = false;
    if (++count_ >= max_) {
      NewLine();
      wrapped_ = openedByWrap_ = true;
    }
  }

  void Break() {
    if (wrapped_) {
      wrapped_ = false;
      return;
    }
    NewLine();
  }

  // A line opened by wrapping that got nothing is no line.
  std::vector<std::string> Finish() && {
    if (openedByWrap_ && lines_.back().empty()) lines_.pop_back();
    return std::move(lines_);
  }

 private:
  void NewLine() {
    lines_.emplace_back();
    count_ = 0;
    openedByWrap_ = wrapped_ = false;
  }

  std::size_t max_;
  std::vector<std::string> lines_{1};
  std::size_t count_ = 0;
  bool wrapped_ = false;       // the current line was just opened by wrapping
  bool openedByWrap_ = false;  // the current line was opened by wrapping
};

}  // namespace

std::vector<std::string> MTextLines(std::string_view text, std::size_t maxCharacters, TextLocale locale) {
  TLineBuilder lines(maxCharacters);
  // One character at `i`: one byte, or two from a lead byte on.
  auto character = [&](std::size_t i) {
    const bool twoBytes = IsLeadByte(static_cast<unsigned char>(text[i]), locale) && i + 1 < text.size();
    return text.substr(i, twoBytes ? 2 : 1);
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '{' || c == '}') {
      ++i;
      continue;
    }
    if (c != '\\') {
      const std::string_view kept = character(i);
      lines.AddCharacter(kept);
      i += kept.size();
      continue;
    }
    if (i + 1 >= text.size()) break;  // a backslash at the end
    const char code = text[i + 1];
    if (code == 'P') {
      lines.Break();
      i += 2;
    } else if (DropsCode(code)) {
      i += 2;
    } else if (DropsCodeWithArgument(code)) {
      const std::size_t end = text.find(';', i + 2);
      i = end == std::string_view::npos ? text.size() : end + 1;
    } else {
      const std::string_view kept = character(i + 1);
      lines.AddCharacter(kept);
      i += 1 + kept.size();
    }
  }
  return std::move(lines).Finish();
}

}  // namespace farrow
