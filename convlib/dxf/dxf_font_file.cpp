#include "convlib/dxf/dxf_font_file.h"

#include <algorithm>
#include <optional>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/file_utils_w.h"
#include "convlib/strokes/source_file.h"
#include "platform/ini_document.h"
#include "platform/path_util.h"

namespace farrow {
namespace {

constexpr std::size_t kHeaderSize = 64;
constexpr std::size_t kCountOffset = 32;
constexpr std::size_t kRecordHeadSize = 4;
constexpr std::size_t kPointSize = 3;

uint16_t LittleEndian16(std::string_view bytes, std::size_t offset) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                               static_cast<unsigned char>(bytes[offset + 1]) << 8);
}

bool HasFontExtension(const std::filesystem::path& path) {
  return platform::EqualsNoCaseAscii(platform::Extension(path), ".FON");
}

// The file's bytes; none when it cannot be read whole.
std::optional<std::string> ReadFontFile(const std::filesystem::path& path) {
  try {
    const TSourceBytes bytes = ReadSourceFile(path, TFontFile::kMaxFileBytes);
    return std::string(bytes.View());
  } catch (const TConvError&) {
    return std::nullopt;
  }
}

}  // namespace

TFontFile::TFontFile(const std::array<std::string_view, 3>& paths) {
  const bool anyPath = std::any_of(paths.begin(), paths.end(), [](std::string_view path) { return !path.empty(); });
  if (!anyPath) status_ = FARROW3_STATUS_DXF_NO_FONT;
  for (const std::string_view path : paths) {
    if (!path.empty() && !Load(path) && status_ == 0) status_ = FARROW3_STATUS_DXF_FONT_UNREADABLE;
  }
}

// Every record must lie inside the file; a file whose records run past its
// end, or with a record too short for its own size and code, is not read
// whole and adds no glyph.
bool TFontFile::Load(std::string_view path) {
  const std::filesystem::path resolved = ResolvePath(path);
  if (!IsFile(resolved) || !HasFontExtension(resolved)) return false;
  std::optional<std::string> bytes = ReadFontFile(resolved);
  if (!bytes || bytes->size() < kHeaderSize) return false;
  const std::string_view view = *bytes;
  const uint16_t count = LittleEndian16(view, kCountOffset);
  std::vector<std::pair<uint16_t, TGlyphRecord>> records;
  records.reserve(std::min<std::size_t>(count, view.size() / kRecordHeadSize));
  std::size_t offset = kHeaderSize;
  for (uint16_t i = 0; i < count; ++i) {
    if (view.size() - offset < kRecordHeadSize) return false;
    const std::size_t size = LittleEndian16(view, offset);
    if (size < kRecordHeadSize || view.size() - offset < size) return false;
    const uint16_t code = LittleEndian16(view, offset + 2);
    records.push_back({code, {nullptr, offset + kRecordHeadSize, (size - kRecordHeadSize) / kPointSize}});
    offset += size;
  }
  files_.push_back(std::make_unique<std::string>(std::move(*bytes)));
  for (auto& [code, record] : records) {
    record.bytes = files_.back().get();
    glyphs_.emplace(code, record);
  }
  return true;
}

bool TFontFile::FindGlyph(uint16_t code, std::vector<TGlyphPoint>& points) const {
  points.clear();
  const auto found = glyphs_.find(code);
  if (found == glyphs_.end()) return false;
  const TGlyphRecord& record = found->second;
  for (std::size_t i = 0; i < record.count; ++i) {
    const char* p = record.bytes->data() + record.offset + i * kPointSize;
    const auto b0 = static_cast<unsigned char>(p[0]), b1 = static_cast<unsigned char>(p[1]);
    const auto f = static_cast<unsigned char>(p[2]);
    points.push_back({b0 * 4 + (f >> 6), b1 * 4 + ((f >> 4) & 3), static_cast<uint8_t>(f & 0x0F)});
  }
  return true;
}

}  // namespace farrow
