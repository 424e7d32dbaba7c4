/*
 * Decodes the text record by record: the header gives the number of pairs, lines are joined until
 * that many are there, and DecodePairs turns them into strokes. The character is not in the
 * record; it follows from how many glyphs came before. The first malformed record ends the read
 * with an error and no glyphs.
 */
#include "tools/fontgen/jhf_reader.h"

#include <fmt/core.h>

#include <optional>
#include <string>

#include "tools/fontgen/text_lines.h"

namespace fontgen {
namespace {

constexpr std::size_t kHeaderColumns = 8;
constexpr std::size_t kCountColumn = 5;
constexpr std::size_t kCountWidth = 3;
constexpr char kOrigin = 'R';

// The pair count of columns 6-8: digits after optional leading spaces.
std::optional<std::size_t> ParseCount(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  std::size_t count = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + static_cast<std::size_t>(c - '0');
  }
  return count;
}

// With 'R' at 82, this range gives coordinates from -50 to 44.
bool IsCoordinate(char c) { return c >= ' ' && c <= '~'; }

double Coordinate(char c) { return static_cast<double>(c - kOrigin); }

// Turns the pair characters of one record (margins first) into a glyph.
std::optional<SourceGlyph> DecodePairs(std::string_view pairs, char32_t character) {
  for (char c : pairs) {
    if (!IsCoordinate(c)) return std::nullopt;
  }
  SourceGlyph glyph;
  glyph.character = character;
  // pairs holds at least these two characters, because ReadJhf refuses a count of zero.
  glyph.advance = AdvanceBox{Coordinate(pairs[0]), Coordinate(pairs[1])};
  SourceStroke stroke;
  for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
    // Has to be tested before decoding; taken as a point, " R" would land at x -50, y 0.
    if (pairs[i] == ' ' && pairs[i + 1] == kOrigin) {
      if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
      stroke.clear();
      continue;
    }
    // "MW" becomes (-5, -5): 'M' is 5 below 'R', and 'W' is 5 above it with the sign turned for y
    // pointing up.
    stroke.push_back({Coordinate(pairs[i]), -Coordinate(pairs[i + 1])});
  }
  if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
  return glyph;
}

// A malformed record makes the whole file unusable: records after it could
// not be told apart reliably.
SourceReadResult Failure(std::size_t lineNumber, std::string_view message) {
  SourceReadResult result;
  result.error = LineError(lineNumber, message);
  return result;
}

}  // namespace

SourceReadResult ReadJhf(std::string_view text, char32_t firstCharacter) {
  SourceReadResult result;
  LineCursor lines(text);
  std::string_view line;
  while (lines.next(line)) {
    if (IsBlank(line)) continue;
    const std::size_t recordLine = lines.lineNumber();
    if (line.size() < kHeaderColumns) return Failure(recordLine, "record shorter than its 8 header columns");
    const std::optional<std::size_t> count = ParseCount(line.substr(kCountColumn, kCountWidth));
    if (!count || *count == 0)
      return Failure(recordLine, "the pair count in columns 6-8 is not a positive number");
    // A record longer than one line goes on with the whole of the next ones.
    std::string pairs(line.substr(kHeaderColumns));
    // A count of 40 needs 80 characters, margins included, so a first line with 64 after its
    // header takes in the next line whole.
    while (pairs.size() < 2 * *count) {
      std::string_view continuation;
      if (!lines.next(continuation)) {
        return Failure(recordLine, fmt::format("the file ends inside a record of {} pairs", *count));
      }
      pairs += continuation;
    }
    if (!IsBlank(std::string_view(pairs).substr(2 * *count))) {
      // Excess text can only be on the line read last, so that line is named, not the record's
      // first.
      return Failure(lines.lineNumber(), fmt::format("more than the {} pairs the record declares", *count));
    }
    pairs.resize(2 * *count);
    // Starting from 32, the 34th record gets 32 + 33 = 65, "A".
    const char32_t character = firstCharacter + static_cast<char32_t>(result.glyphs.size());
    std::optional<SourceGlyph> glyph = DecodePairs(pairs, character);
    if (!glyph) return Failure(recordLine, "a coordinate is not a printable ASCII character");
    result.glyphs.push_back(std::move(*glyph));
  }
  return result;
}

}  // namespace fontgen
