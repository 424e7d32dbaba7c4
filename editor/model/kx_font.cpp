#include "editor/model/kx_font.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <limits>
#include <streambuf>
#include <system_error>

#include "editor/model/kx_char_code.h"
#include "platform/code_page.h"
#include "platform/path_util.h"

namespace quillet {
namespace {

constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kTitleFieldSize = 32;
constexpr std::size_t kCountOffset = 32;
constexpr std::size_t kRecordHeaderSize = 4;  // size and code
constexpr char16_t kUndecodable = u'\uFFFD';

using Header = std::array<uint8_t, kHeaderSize>;

// An istream over bytes held elsewhere, so files and memory share one reader.
class ByteBuffer : public std::streambuf {
 public:
  explicit ByteBuffer(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());
    setg(begin, begin, begin + bytes.size());
  }
};

bool ReadExactly(std::istream& in, uint8_t* out, std::size_t count) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
  return static_cast<std::size_t>(in.gcount()) == count;
}

uint16_t LittleEndian16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

bool HasFontExtension(const std::filesystem::path& path) {
  std::string extension = platform::Extension(path);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return extension == ".fon";
}

// The zero-terminated title field in code page 932. A title with a byte
// sequence that code page cannot decode is no title at all.
std::u16string TitleOf(const Header& header) {
  const char* field = reinterpret_cast<const char*>(header.data());
  const std::string_view bytes(field, strnlen(field, kTitleFieldSize));
  std::u16string title = platform::CodePageToWide(bytes, platform::CodePage::Cp932);
  if (title.find(kUndecodable) != std::u16string::npos) return {};
  if (title.size() > KxFont::kMaxTitleLength) title.resize(KxFont::kMaxTitleLength);
  return title;
}

// Opens a file for reading with its size; none for anything that is not a
// readable regular file (folders included).
std::optional<std::pair<std::ifstream, uint64_t>> OpenForReading(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const uint64_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::make_pair(std::move(in), size);
}

void WidenToMinimum(GlyphMetrics& metrics, uint32_t minimumWidth) {
  const int32_t minimum =
      static_cast<int32_t>(std::min<uint32_t>(minimumWidth, std::numeric_limits<int32_t>::max()));
  if (metrics.width >= minimum) return;
  const int32_t half = (minimum - metrics.width) / 2;
  metrics.left -= half;
  metrics.right -= half;
  metrics.width = minimum;
}

}  // namespace

KxFont::~KxFont() = default;

void KxFont::setMinimumWidth(uint32_t value) { minimumWidth_ = value; }

void KxFont::clear() {
  chars_.clear();
  firstIndexOfCode_.clear();
  title_.clear();
}

FontFileResult KxFont::loadFile(const std::filesystem::path& path) {
  if (!HasFontExtension(path)) return FontFileResult::ReadFailed;
  auto file = OpenForReading(path);
  if (!file) return FontFileResult::CannotOpen;
  return loadStream(file->first, file->second);
}

FontFileResult KxFont::loadBytes(std::string_view bytes) {
  ByteBuffer buffer(bytes);
  std::istream in(&buffer);
  return loadStream(in, bytes.size());
}

FontTitle KxFont::readTitle(const std::filesystem::path& path) {
  auto file = OpenForReading(path);
  if (!file) return {FontFileResult::CannotOpen, {}};
  Header header;
  if (!ReadExactly(file->first, header.data(), header.size())) return {FontFileResult::ReadFailed, {}};
  return {FontFileResult::Done, TitleOf(header)};
}

// Every count and size from the file is held against the bytes that remain
// before anything is read or allocated for it, so a damaged or hostile file
// ends the load with ReadFailed and never makes it allocate beyond its size.
FontFileResult KxFont::loadStream(std::istream& in, uint64_t size) {
  uint64_t remaining = size;
  Header header;
  if (remaining < kHeaderSize || !ReadExactly(in, header.data(), header.size())) {
    return FontFileResult::ReadFailed;
  }
  remaining -= kHeaderSize;
  title_ = TitleOf(header);

  const uint16_t count = LittleEndian16(header.data() + kCountOffset);
  chars_.reserve(chars_.size() + std::min<uint64_t>(count, remaining / kRecordHeaderSize));
  std::vector<uint8_t> points;
  for (uint16_t i = 0; i < count; ++i) {
    uint8_t recordHeader[kRecordHeaderSize];
    if (remaining < kRecordHeaderSize || !ReadExactly(in, recordHeader, kRecordHeaderSize)) {
      return FontFileResult::ReadFailed;
    }
    remaining -= kRecordHeaderSize;
    const uint16_t recordSize = LittleEndian16(recordHeader);
    const uint16_t code = LittleEndian16(recordHeader + 2);
    if (recordSize < kRecordHeaderSize) return FontFileResult::ReadFailed;
    const std::size_t pointBytes = recordSize - kRecordHeaderSize;
    if (pointBytes > remaining) return FontFileResult::ReadFailed;
    points.resize(pointBytes);
    if (!ReadExactly(in, points.data(), pointBytes)) return FontFileResult::ReadFailed;
    remaining -= pointBytes;
    append(KxChar::FromRecord(code, points));
  }
  return FontFileResult::Done;
}

void KxFont::append(KxChar glyph) {
  firstIndexOfCode_.try_emplace(glyph.code, chars_.size());
  chars_.push_back(std::move(glyph));
}

std::optional<StrokeList> KxFont::glyphAt(std::ptrdiff_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= chars_.size()) return std::nullopt;
  return chars_[static_cast<std::size_t>(index)].strokes;
}

const KxChar* KxFont::glyphOf(char16_t character) const {
  const uint16_t code = CharacterToCode(character, CodeSpaceOfKind(kind_));
  if (code == 0) return nullptr;
  const auto found = firstIndexOfCode_.find(code);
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
  WidenToMinimum(measured.metrics, minimumWidth_);
  return measured;
}

}  // namespace quillet
