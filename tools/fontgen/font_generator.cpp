/*
 * Runs the generator from title check to written file. The title is converted first, then the
 * sources are read in the order given, and each is measured against the reference glyph before its
 * glyphs are moved on. The placed sources go through coding and encoding together, and the output
 * is written last. Expected failures come back as an error string; exceptions from the encoder
 * pass through to the caller.
 */
#include "tools/fontgen/font_generator.h"

#include <fmt/core.h>

#include "platform/atomic_file.h"
#include "platform/code_page.h"
#include "tools/fontgen/em_placement.h"
#include "tools/fontgen/fon_writer.h"
#include "tools/fontgen/glyph_coding.h"
#include "tools/fontgen/jhf_reader.h"
#include "tools/fontgen/lff_reader.h"

namespace fontgen {
namespace {

constexpr std::size_t kMaxSourceBytes = std::size_t{64} << 20;

// The title as code-page-932 bytes; nullopt when a character has no code
// there or the text is longer than the header holds.
std::optional<std::string> NarrowTitle(const std::string& utf8) {
  const std::u16string wide = platform::Utf8ToUtf16(utf8);
  std::string narrow = platform::WideToCodePage(wide, platform::CodePage::Cp932);
  // A character the code page lacks does not survive the trip there and back, so comparing with
  // the original text finds it.
  if (platform::CodePageToWide(narrow, platform::CodePage::Cp932) != wide) return std::nullopt;
  // The limit counts bytes, not characters: 15 two-byte characters and one single-byte one make 31
  // and fit, 16 two-byte ones make 32 and do not.
  if (narrow.size() > kFonTitleBytes || narrow.find('\0') != std::string::npos) return std::nullopt;
  return narrow;
}

GenerateResult Failure(std::string error) {
  GenerateResult result;
  result.error = std::move(error);
  return result;
}

std::string SkippedWarning(const SourceFile& file, const SkippedGlyphs& skipped) {
  std::string warning = fmt::format("{}: {} malformed glyph(s) left out", file.path.string(), skipped.count);
  for (const std::string& reason : skipped.reasons) warning += fmt::format("\n  {}", reason);
  if (skipped.count > skipped.reasons.size()) warning += "\n  ...";
  return warning;
}

}  // namespace

SourceReadResult ReadSourceFile(const SourceFile& source, char32_t jhfFirstCharacter) {
  const std::optional<std::string> text = platform::ReadWholeFile(source.path, kMaxSourceBytes);
  if (!text) {
    SourceReadResult unreadable;
    unreadable.error = "cannot read the file or it is larger than 64 MiB";
    return unreadable;
  }
  return source.format == SourceFormat::Jhf ? ReadJhf(*text, jhfFirstCharacter) : ReadLff(*text);
}

GenerateResult GenerateFont(const FontgenOptions& options) {
  const std::optional<std::string> title = NarrowTitle(options.title);
  if (!title) return Failure("the title must be code-page-932 text of at most 31 bytes");
  GenerateResult result;
  std::vector<PlacedSource> sources;
  for (const SourceFile& file : options.sources) {
    SourceReadResult read = ReadSourceFile(file, options.jhfFirstCharacter);
    // An unusable source ends the run, while malformed glyphs in a readable one only add a
    // warning.
    if (!read.ok()) return Failure(fmt::format("{}: {}", file.path.string(), read.error));
    if (read.skipped.count > 0) result.warnings.push_back(SkippedWarning(file, read.skipped));
    // Must come before the push_back below, which moves the glyphs out of read.
    const std::optional<SourceMetrics> metrics = MeasureReference(read.glyphs, options.reference);
    if (!metrics) {
      return Failure(fmt::format("{}: no glyph of U+{:04X} with a height to take the cap height from",
                                 file.path.string(), static_cast<uint32_t>(options.reference)));
    }
    sources.push_back({std::move(read.glyphs), *metrics});
  }
  const std::vector<FonGlyph> glyphs = CodeGlyphs(sources, options.codeSpace);
  std::string bytes = EncodeFon(*title, glyphs);
  if (platform::WriteFileAtomically(options.output, bytes) != platform::WriteFileResult::Ok) {
    return Failure(fmt::format("cannot write {}", options.output.string()));
  }
  // Counts stored codes, not source glyphs: a glyph that lost its code to another is not in it.
  result.glyphCount = glyphs.size();
  result.fileBytes = bytes.size();
  return result;
}

}  // namespace fontgen
