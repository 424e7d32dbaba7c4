/*
 * Loads marker-font files into one growing glyph list and answers lookups by typed character. File
 * bytes are decoded into records, each becomes a glyph at the end of the list, and an index
 * remembers the first position of each code. A lookup converts the character to a code according
 * to the set's kind, goes through that index and, when metrics are wanted, widens them to the
 * minimum width. Loading never clears, so files add up until clear() is called.
 */
#include "editor/model/kx_font.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <system_error>

#include "editor/model/kx_char_code.h"
#include "formats/fon/fon_file.h"
#include "platform/code_page.h"
#include "platform/path_util.h"

namespace quillet {
namespace {

constexpr char16_t kUndecodable = u'\uFFFD';

// Up to `count` bytes of the stream; fewer when it ends or fails first.
std::string ReadUpTo(std::istream& in, uint64_t count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // gcount() is what really arrived; cutting to it lets callers detect a short read by comparing
  // sizes.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool HasFontExtension(const std::filesystem::path& path) {
  std::string extension = platform::Extension(path);
  // Only A to Z are lowered, so the result doesn't depend on the locale.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return extension == ".fon";
}

// The title field in code page 932. A title with a byte sequence that code
// page cannot decode is no title at all.
std::u16string TitleOf(const formats::fon::Header& header) {
  std::u16string title = platform::CodePageToWide(header.title, platform::CodePage::Cp932);
  // The replacement character marks bytes that had no decoding. This check precedes the cut, so a
  // bad sequence beyond the limit also voids the title.
  if (title.find(kUndecodable) != std::u16string::npos) return {};
  if (title.size() > KxFont::kMaxTitleLength) title.resize(KxFont::kMaxTitleLength);
  return title;
}

// Opens a file for reading with its size; none for anything that is not a
// readable regular file (folders included).
std::optional<std::pair<std::ifstream, uint64_t>> OpenForReading(const std::filesystem::path& path) {
  std::error_code error;
  // Checked before opening, because on some platforms a folder can be opened as a stream.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const uint64_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::make_pair(std::move(in), size);
}

void WidenToMinimum(GlyphMetrics& metrics, uint32_t minimumWidth) {
  // Clamped first, since a larger unsigned value would turn negative in the cast.
  const int32_t minimum =
      static_cast<int32_t>(std::min<uint32_t>(minimumWidth, std::numeric_limits<int32_t>::max()));
  if (metrics.width >= minimum) return;
  // Bearings 200 and 324 around width 500, widened to 600, become 150 and 274. An odd difference
  // loses its half unit here, so the sum then grows by one, and bearings may go negative.
  const int32_t half = (minimum - metrics.width) / 2;
  metrics.left -= half;
  metrics.right -= half;
  metrics.width = minimum;
}

}  // namespace

KxFont::~KxFont() = default;

void KxFont::setMinimumWidth(uint32_t value) { minimumWidth_ = value; }

void KxFont::clear() {
  // The list and the index go together, as the index holds positions in the list. Kind and minimum
  // width stay.
  chars_.clear();
  firstIndexOfCode_.clear();
  title_.clear();
}

FontFileResult KxFont::loadFile(const std::filesystem::path& path) {
  if (!HasFontExtension(path)) return FontFileResult::ReadFailed;
  auto file = OpenForReading(path);
  if (!file) return FontFileResult::CannotOpen;
  const uint64_t used = std::min(file->second, formats::fon::kMaxUsedBytes);
  const std::string bytes = ReadUpTo(file->first, used);
  // The file ended or failed before the size reported earlier, so nothing is decoded and the set
  // stays as it was.
  if (bytes.size() != used) return FontFileResult::ReadFailed;
  return loadBytes(bytes);
}

FontTitle KxFont::readTitle(const std::filesystem::path& path) {
  auto file = OpenForReading(path);
  if (!file) return {FontFileResult::CannotOpen, {}};
  const std::string bytes = ReadUpTo(file->first, formats::fon::kHeaderSize);
  formats::fon::Header header;  // views into `bytes`
  if (formats::fon::DecodeHeader(bytes, header) != formats::fon::ReadResult::Done) {
    return {FontFileResult::ReadFailed, {}};
  }
  return {FontFileResult::Done, TitleOf(header)};
}

// A damaged record ends the load with ReadFailed; the glyphs before it stay.
FontFileResult KxFont::loadBytes(std::string_view bytes) {
  formats::fon::Header header;
  std::vector<formats::fon::Record> records;
  const formats::fon::ReadResult result = formats::fon::Decode(bytes, header, records);
  // Without a whole header neither title nor glyphs are touched. With one, a later fault still
  // lets the title and the decoded records in.
  if (result == formats::fon::ReadResult::Truncated && bytes.size() < formats::fon::kHeaderSize) {
    return FontFileResult::ReadFailed;
  }
  title_ = TitleOf(header);
  chars_.reserve(chars_.size() + records.size());
  for (const formats::fon::Record& record : records) {
    append(KxChar::FromRecord(record.code, formats::fon::UnpackPoints(record.packedPoints)));
  }
  return result == formats::fon::ReadResult::Done ? FontFileResult::Done : FontFileResult::ReadFailed;
}

void KxFont::append(KxChar glyph) {
  // Must run before the push: the current size is the index this glyph is about to get, and its
  // code is read before the move. A repeated code keeps its first index, yet the later glyph is
  // still stored and reachable through glyphAt.
  firstIndexOfCode_.try_emplace(glyph.code, chars_.size());
  chars_.push_back(std::move(glyph));
}

std::optional<StrokeList> KxFont::glyphAt(std::ptrdiff_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= chars_.size()) return std::nullopt;
  return chars_[static_cast<std::size_t>(index)].strokes;
}

const KxChar* KxFont::glyphOf(char16_t character) const {
  const uint16_t code = CharacterToCode(character, CodeSpaceOfKind(kind_));
  // Code 0 means the character has no code in this set, so it must not match a glyph stored under
  // 0.
  if (code == 0) return nullptr;
  const auto found = firstIndexOfCode_.find(code);
  // The pointer goes stale once a glyph is appended or the set is cleared, so the public lookups
  // copy from it at once.
  return found == firstIndexOfCode_.end() ? nullptr : &chars_[found->second];
}

std::optional<StrokeList> KxFont::findGlyph(char16_t character) const {
  const KxChar* glyph = glyphOf(character);
  if (!glyph) return std::nullopt;
  return glyph->strokes;
}

MeasuredGlyph KxFont::findGlyphMetrics(char16_t character) const {
  MeasuredGlyph measured;
  if (const KxChar* glyph = glyphOf(character)) {
    measured.found = true;
    measured.strokes = glyph->strokes;
    measured.metrics = glyph->metrics();
  }
  // Also done for a missing glyph: 512 / 0 / 512 with a minimum of 100 measures 462 / 100 / 462.
  WidenToMinimum(measured.metrics, minimumWidth_);
  return measured;
}

}  // namespace quillet
