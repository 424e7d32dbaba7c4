#include "tools/fontgen/lff_reader.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include "tools/fontgen/bulge_arc.h"
#include "tools/fontgen/text_lines.h"

namespace fontgen {
namespace {

// Bounds that keep hostile files from costing unbounded memory or stack:
// coordinates of real fonts stay within a few dozen units, bulges near 1.
constexpr double kMaxCoordinate = 1e5;
constexpr double kMaxBulge = 1e3;
constexpr std::size_t kMaxFontPoints = 4'000'000;
constexpr int kMaxReferenceDepth = 32;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// A malformed line; the glyph it belongs to is left out.
struct GlyphError : std::runtime_error {
  GlyphError(std::size_t line, std::string_view message) : std::runtime_error(LineError(line, message)) {}
};

// The font as a whole is too large to read.
struct FontTooLarge : std::runtime_error {
  explicit FontTooLarge(std::size_t line)
      : std::runtime_error(LineError(line, "the font expands to more points than allowed")) {}
};

using Reference = char32_t;
using GlyphItem = std::variant<SourceStroke, Reference>;

struct ParsedGlyph {
  char32_t character = 0;
  std::size_t line = 0;  // of the header
  std::vector<GlyphItem> items;
  bool broken = false;
};

// Counts points against the font-wide limit.
class PointBudget {
 public:
  void spend(std::size_t points, std::size_t line) {
    used_ += points;
    if (used_ > kMaxFontPoints) throw FontTooLarge(line);
  }

 private:
  std::size_t used_ = 0;
};

std::string CodeName(char32_t character) { return fmt::format("U+{:04X}", static_cast<uint32_t>(character)); }

std::optional<char32_t> ParseHexCodePoint(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (ec != std::errc{} || end != digits.data() + digits.size() || value > kMaxCodePoint) return std::nullopt;
  return static_cast<char32_t>(value);
}

// "[hhhh] c" or "[#hhhh] c"; what follows the bracket is the character itself.
std::optional<char32_t> ParseHeader(std::string_view line) {
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view digits = line.substr(1, close - 1);
  if (digits.starts_with('#')) digits.remove_prefix(1);
  return ParseHexCodePoint(digits);
}

double ParseNumber(std::string_view text, double limit, std::size_t lineNumber) {
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) ||
      std::abs(value) > limit) {
    throw GlyphError(lineNumber, fmt::format("\"{}\" is not a number within ±{}", text, limit));
  }
  return value;
}

// One vertex "x,y" or "x,y,A<bulge>", appended to the stroke. The comma
// before "A" is optional: some distributed fonts leave it out.
void AppendVertex(std::string_view vertex, SourceStroke& stroke, std::size_t lineNumber) {
  const std::size_t arc = vertex.find('A');
  std::string_view position = vertex.substr(0, arc);
  if (arc != std::string_view::npos && position.ends_with(',')) position.remove_suffix(1);
  const std::size_t comma = position.find(',');
  if (comma == std::string_view::npos) throw GlyphError(lineNumber, "a vertex needs x and y");
  const SourcePoint point{ParseNumber(position.substr(0, comma), kMaxCoordinate, lineNumber),
                          ParseNumber(position.substr(comma + 1), kMaxCoordinate, lineNumber)};
  if (arc == std::string_view::npos) {
    stroke.push_back(point);
    return;
  }
  AppendBulgeArc(stroke, point, ParseNumber(vertex.substr(arc + 1), kMaxBulge, lineNumber));
}

SourceStroke ParsePolyline(std::string_view line, std::size_t lineNumber, PointBudget& budget) {
  SourceStroke stroke;
  while (!line.empty()) {
    const std::size_t semicolon = line.find(';');
    AppendVertex(line.substr(0, semicolon), stroke, lineNumber);
    // A trailing ";" ends the line without another vertex.
    line = semicolon == std::string_view::npos ? std::string_view{} : line.substr(semicolon + 1);
  }
  budget.spend(stroke.size(), lineNumber);
  return stroke;
}

GlyphItem ParseGlyphLine(std::string_view line, std::size_t lineNumber, PointBudget& budget) {
  if (line.starts_with('C')) {
    const std::optional<char32_t> target = ParseHexCodePoint(line.substr(1));
    if (!target) throw GlyphError(lineNumber, "a reference must be C<hex code point>");
    return Reference{*target};
  }
  return ParsePolyline(line, lineNumber, budget);
}

bool IsComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// Splits the text into glyphs. Lines of a malformed glyph are skipped up to
// the next header; so is a run of data lines outside any glyph.
class GlyphSplitter {
 public:
  GlyphSplitter(PointBudget& budget, SkippedGlyphs& skipped) : budget_(budget), skipped_(skipped) {}

  std::vector<ParsedGlyph> split(std::string_view text) {
    LineCursor lines(text);
    std::string_view line;
    while (lines.next(line)) take(line, lines.lineNumber());
    return std::move(glyphs_);
  }

 private:
  enum class Mode { Between, InGlyph, Skipping };

  void take(std::string_view line, std::size_t lineNumber) {
    if (IsComment(line)) return;
    if (IsBlank(line)) {
      mode_ = Mode::Between;
    } else if (line.starts_with('[')) {
      startGlyph(line, lineNumber);
    } else if (mode_ == Mode::Between) {
      skipped_.add(LineError(lineNumber, "glyph data outside a glyph"));
      mode_ = Mode::Skipping;
    } else if (mode_ == Mode::InGlyph) {
      addLine(line, lineNumber);
    }
  }

  void startGlyph(std::string_view line, std::size_t lineNumber) {
    const std::optional<char32_t> character = ParseHeader(line);
    if (!character) {
      skipped_.add(LineError(lineNumber, "a glyph header must be [hex code point]"));
      mode_ = Mode::Skipping;
      return;
    }
    glyphs_.push_back({*character, lineNumber, {}, false});
    mode_ = Mode::InGlyph;
  }

  void addLine(std::string_view line, std::size_t lineNumber) {
    ParsedGlyph& glyph = glyphs_.back();
    try {
      glyph.items.push_back(ParseGlyphLine(line, lineNumber, budget_));
    } catch (const GlyphError& error) {
      skipped_.add(fmt::format("{} (glyph {})", error.what(), CodeName(glyph.character)));
      glyph.broken = true;
      glyph.items.clear();
      mode_ = Mode::Skipping;
    }
  }

  PointBudget& budget_;
  SkippedGlyphs& skipped_;
  std::vector<ParsedGlyph> glyphs_;
  Mode mode_ = Mode::Between;
};

// Replaces references by strokes. Each glyph is resolved once (depth-first,
// remembering results), so shared parts cost no repeated work, and a cycle is
// found when a glyph is met again while it is being resolved. A glyph that
// cannot be resolved is broken, and so is every glyph that refers to it.
class ReferenceResolver {
 public:
  ReferenceResolver(std::vector<ParsedGlyph>& glyphs, PointBudget& budget, SkippedGlyphs& skipped)
      : glyphs_(glyphs),
        budget_(budget),
        skipped_(skipped),
        state_(glyphs.size(), State::Open),
        resolved_(glyphs.size()) {
    // The first glyph of a character is the one references reach.
    for (std::size_t i = 0; i < glyphs.size(); ++i) firstOf_.try_emplace(glyphs[i].character, i);
  }

  // Whether the glyph came out whole; its strokes are then in `take`.
  bool resolve(std::size_t index, int depth = 0) {
    switch (state_[index]) {
      case State::Done: return true;
      case State::Broken: return false;
      case State::Resolving: return false;  // callers test for it to report the cycle
      case State::Open: break;
    }
    ParsedGlyph& glyph = glyphs_[index];
    if (glyph.broken) return markBroken(index, {});
    if (depth > kMaxReferenceDepth) return markBroken(index, "references nested too deeply");
    state_[index] = State::Resolving;
    std::vector<SourceStroke> strokes;
    for (GlyphItem& item : glyph.items) {
      if (SourceStroke* stroke = std::get_if<SourceStroke>(&item)) {
        strokes.push_back(std::move(*stroke));
        continue;
      }
      const char32_t target = std::get<Reference>(item);
      const auto found = firstOf_.find(target);
      const char* problem = found == firstOf_.end()                     ? "refers to the missing glyph"
                            : state_[found->second] == State::Resolving ? "refers back to itself through"
                            : !resolve(found->second, depth + 1)        ? "refers to the broken glyph"
                                                                        : nullptr;
      if (problem != nullptr) return markBroken(index, fmt::format("{} {}", problem, CodeName(target)));
      for (const SourceStroke& part : resolved_[found->second]) {
        budget_.spend(part.size(), glyph.line);
        strokes.push_back(part);
      }
    }
    state_[index] = State::Done;
    resolved_[index] = std::move(strokes);
    return true;
  }

  // Hands over a resolved glyph's strokes; call once all are resolved.
  std::vector<SourceStroke> take(std::size_t index) { return std::move(resolved_[index]); }

 private:
  enum class State { Open, Resolving, Done, Broken };

  // Marks a glyph broken; a reason is reported unless the parse already did.
  bool markBroken(std::size_t index, const std::string& reason) {
    state_[index] = State::Broken;
    if (!reason.empty()) {
      skipped_.add(LineError(glyphs_[index].line,
                             fmt::format("glyph {} {}", CodeName(glyphs_[index].character), reason)));
    }
    return false;
  }

  std::vector<ParsedGlyph>& glyphs_;
  PointBudget& budget_;
  SkippedGlyphs& skipped_;
  std::vector<State> state_;
  std::vector<std::vector<SourceStroke>> resolved_;
  std::map<char32_t, std::size_t> firstOf_;
};

}  // namespace

SourceReadResult ReadLff(std::string_view text) {
  SourceReadResult result;
  try {
    PointBudget budget;
    std::vector<ParsedGlyph> parsed = GlyphSplitter(budget, result.skipped).split(text);
    ReferenceResolver resolver(parsed, budget, result.skipped);
    std::vector<bool> whole(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) whole[i] = resolver.resolve(i);
    for (std::size_t i = 0; i < parsed.size(); ++i) {
      if (whole[i]) result.glyphs.push_back({parsed[i].character, resolver.take(i), std::nullopt});
    }
  } catch (const FontTooLarge& error) {
    result.glyphs.clear();
    result.error = error.what();
  }
  return result;
}

}  // namespace fontgen
