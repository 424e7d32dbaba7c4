#include "convlib/dxf/dxf_font_file.h"

#include <algorithm>
#include <optional>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/file_utils_w.h"
#include "convlib/strokes/source_file.h"
#include "formats/fon/fon_file.h"
#include "platform/ini_document.h"
#include "platform/path_util.h"

namespace farrow {
namespace {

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
  const bool anyPath =
      std::any_of(paths.begin(), paths.end(), [](std::string_view path) { return !path.empty(); });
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
  if (!bytes) return false;
  files_.push_back(std::make_unique<std::string>(std::move(*bytes)));
  formats::fon::Header header;
  std::vector<formats::fon::Record> records;
  if (formats::fon::Decode(*files_.back(), header, records) != formats::fon::ReadResult::Done) {
    files_.pop_back();
    return false;
  }
  for (const formats::fon::Record& record : records) glyphs_.emplace(record.code, record.packedPoints);
  return true;
}

bool TFontFile::FindGlyph(uint16_t code, std::vector<TGlyphPoint>& points) const {
  points.clear();
  const auto found = glyphs_.find(code);
  if (found == glyphs_.end()) return false;
  for (const formats::fon::Point& p : formats::fon::UnpackPoints(found->second)) {
    points.push_back({p.x, p.y, p.flags});
  }
  return true;
}

}  // namespace farrow
