/*
 * Converts between the marker's flat point file and the model. Reading decodes the bytes into grid
 * points, offsets and scales them, and gathers them into one polyline per closed stroke; readInfo
 * stops earlier and reports the title and bounds in raw grid units. Writing counts the records a
 * tree needs, maps its marking strokes onto the grid and gives up at the first point outside it.
 * Both directions use the scales and offsets set by bindSettings and setScaleOffset, so these must
 * be in place before decode or encode.
 */
#include "editor/files/vec_file_io.h"

#include <algorithm>
#include <vector>

#include "editor/files/file_transfer.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/units.h"
#include "formats/vec/vec_file.h"

namespace quillet {
namespace {

// 64 + 131072 × 5 = 655424 bytes; the read limit below adds 1 MiB to that, making 1704000.
constexpr std::size_t kMaxFileBytes =
    TVecFileIo::kHeaderSize + static_cast<std::size_t>(TVecFileIo::kMaxPoints) * TVecFileIo::kRecordSize;
// Room past the largest file, so that a file of too many records is judged
// by the format's rule and not refused as too large to read.
constexpr std::size_t kReadLimit = kMaxFileBytes + 1024 * 1024;

// A decoded file with its title already widened but its points still in grid units, before any
// offset or scale.
struct VecContents {
  std::u16string title;
  std::vector<formats::vec::Record> points;
};

// Reads the header and every record; a count outside 0..131072 is
// VecCountOutOfRange, a file shorter or longer than its records Damaged.
FileResult DecodeContents(std::string_view bytes, platform::CodePage narrow, VecContents& contents) {
  formats::vec::File file;
  switch (formats::vec::Decode(bytes, file)) {
    case formats::vec::ReadResult::Done: break;
    case formats::vec::ReadResult::CountOutOfRange: return FileResult::VecCountOutOfRange;
    case formats::vec::ReadResult::Truncated:
    case formats::vec::ReadResult::TrailingBytes: return FileResult::Damaged;
  }
  // Reached only after a complete decode, so on failure the caller's contents stay as they were.
  contents.title = platform::CodePageToWide(file.title, narrow);
  contents.points = std::move(file.records);
  return FileResult::Done;
}

FileResult ReadContents(const std::filesystem::path& path, platform::CodePage narrow, VecContents& contents) {
  const std::optional<std::string> bytes = ReadFileBytes(path, kReadLimit);
  // A file that cannot be loaded gets the same result as one with a broken layout.
  if (!bytes) return FileResult::Damaged;
  return DecodeContents(*bytes, narrow, contents);
}

}  // namespace

TVecFileIo::TVecFileIo(const ModelSettings* settings, platform::CodePage narrow)
    : settings_(settings), narrow_(narrow) {
  // bindSettings dereferences its argument, so null is filtered out here and leaves the default
  // scales and grid in force.
  if (settings) bindSettings(settings);
}

void TVecFileIo::bindSettings(const ModelSettings* settings) {
  settings_ = settings;
  const MachineInfo& machine = settings->machine;
  // Without a grid size the earlier scales and half grid stay, which also avoids dividing by zero.
  // An area of 100000 on 40000 pixels gives scale 2.5 and half grid 20000. With 80000 pixels the
  // half would be 40000 and is cut to 32767, the most a 16-bit point can hold.
  if (machine.workPixels > 0) {
    scaleX_ = scaleY_ = static_cast<double>(machine.areaSize) / machine.workPixels;
    halfGrid_ = std::min<int32_t>(machine.workPixels / 2, INT16_MAX);
  }
}

// Replaces the scales bindSettings derived, and a later bindSettings may replace them again; the
// half grid is not touched. The scales must not be zero, since writing divides by them.
void TVecFileIo::setScaleOffset(int32_t offsetX, int32_t offsetY, double scaleX, double scaleY) {
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

FileResult TVecFileIo::readInfo(TFileInfo& info) const {
  VecContents contents;
  const FileResult result = ReadContents(info.path, narrow_, contents);
  if (result != FileResult::Done) return result;
  info.kind = FileKind::Vec;
  info.title = contents.title;
  info.machine.clear();
  info.min = info.max = VecPoint{};
  if (!contents.points.empty()) {
    // The box starts at the first point, not at the origin: for points between 100 and 200, a
    // start at 0 would leave the minimum at 0.
    info.min = info.max = VecPoint{contents.points.front().x, contents.points.front().y, 0};
  }
  for (const formats::vec::Record& p : contents.points) {
    info.min.x = std::min<int32_t>(info.min.x, p.x);
    info.min.y = std::min<int32_t>(info.min.y, p.y);
    info.max.x = std::max<int32_t>(info.max.x, p.x);
    info.max.y = std::max<int32_t>(info.max.y, p.y);
  }
  return FileResult::Done;
}

FileResult TVecFileIo::read(TFileInfo& info, MdlGroup& group) const {
  const std::optional<std::string> bytes = ReadFileBytes(info.path, kReadLimit);
  if (!bytes) return FileResult::Damaged;
  return decode(*bytes, info, group);
}

// Strokes join the group as they close, so a Damaged result from a later record leaves the earlier
// ones in it and info already filled.
FileResult TVecFileIo::decode(std::string_view bytes, TFileInfo& info, MdlGroup& group) const {
  if (!settings_) return FileResult::Damaged;  // polylines need the machine settings
  VecContents contents;
  const FileResult result = DecodeContents(bytes, narrow_, contents);
  if (result != FileResult::Done) return result;
  info.kind = FileKind::Vec;
  info.title = contents.title;
  info.machine.clear();
  Line buffer;
  for (const formats::vec::Record& raw : contents.points) {
    // The offset is added in grid units, before scaling: raw 100 with offset 10 and scale 2.5
    // gives 275.
    const VecPoint point{RoundHalfAwayFromZero((raw.x + static_cast<double>(offsetX_)) * scaleX_),
                         RoundHalfAwayFromZero((raw.y + static_cast<double>(offsetY_)) * scaleY_),
                         static_cast<uint8_t>(raw.flags & formats::kAttributeMask)};
    switch (raw.flags & formats::kPositionMask) {
      // Starting a stroke discards the points of one that was never closed.
      case kFirst: buffer.assign(1, point); break;
      case kInterior: buffer.push_back(point); break;
      case kLast: {
        buffer.push_back(point);
        auto line = std::make_unique<MdlLines>(settings_);
        line->setStroke(std::move(buffer));
        group.addChild(std::move(line));
        // A moved-from vector has unspecified contents, so it is emptied before another record can
        // append to it.
        buffer.clear();
        break;
      }
      default: return FileResult::Damaged;  // a record without a position
    }
  }
  return FileResult::Done;  // points after the last closed stroke are dropped
}

namespace {

// Appends to a vector owned by the caller, which must outlive the writer. encode fills the members
// by position, so their order matters.
struct RecordWriter {
  std::vector<formats::vec::Record>& out;
  double scaleX, scaleY;
  int32_t offsetX, offsetY, halfGrid;

  // False when the point lies beyond the grid.
  bool Point(const VecPoint& p, uint8_t position) {
    const int32_t gx = RoundHalfAwayFromZero((static_cast<double>(p.x) + offsetX) / scaleX);
    const int32_t gy = RoundHalfAwayFromZero((static_cast<double>(p.y) + offsetY) / scaleY);
    // Both edges are allowed: with a half grid of 20000, 20000 passes and 20001 fails. As
    // bindSettings caps the half grid at 32767, the casts to int16 below lose nothing.
    if (gx < -halfGrid || gx > halfGrid || gy < -halfGrid || gy > halfGrid) return false;
    out.push_back({static_cast<int16_t>(gx), static_cast<int16_t>(gy),
                   static_cast<uint8_t>(position | (p.attribute & formats::kAttributeMask))});
    return true;
  }

  bool Stroke(const Line& stroke) {
    if (stroke.empty()) return true;
    // A one-point stroke is written as a first and a last record at one place.
    if (!Point(stroke.front(), TVecFileIo::kFirst)) return false;
    // Five points give a first, three interior and a last record. Writing the bound as i + 1
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
      if (!Point(stroke[i], TVecFileIo::kInterior)) return false;
    }
    return Point(stroke.back(), TVecFileIo::kLast);
  }

  // Flattens groups in child order and stops at the first point outside the grid, leaving the
  // records before it in out.
  bool Tree(const Model& model) {
    if (const ModelPtrList* children = model.children()) {
      return std::all_of(children->begin(), children->end(), [&](const auto& child) { return Tree(*child); });
    }
    const StrokeList& strokes = model.markingStrokes();
    return std::all_of(strokes.begin(), strokes.end(), [&](const Line& stroke) { return Stroke(stroke); });
  }
};

// Records the tree needs: a point each, one more for every one-point stroke.
std::size_t RecordCount(const Model& model) {
  if (const ModelPtrList* children = model.children()) {
    std::size_t count = 0;
    for (const auto& child : *children) count += RecordCount(*child);
    return count;
  }
  std::size_t count = 0;
  // Must agree with Stroke: strokes of 0, 1 and 5 points need 0 + 2 + 5 = 7 records.
  for (const Line& stroke : model.markingStrokes()) count += stroke.size() == 1 ? 2 : stroke.size();
  return count;
}

}  // namespace

FileResult TVecFileIo::encode(const TFileInfo& info, const Model& root, std::string& bytes) const {
  const std::size_t count = RecordCount(root);
  // Checked before any record is built; exactly 131072 still fits. bytes is assigned only once
  // every point has passed.
  if (count > static_cast<std::size_t>(kMaxPoints)) return FileResult::TooLarge;
  std::vector<formats::vec::Record> records;
  records.reserve(count);
  RecordWriter writer{records, scaleX_, scaleY_, offsetX_, offsetY_, halfGrid_};
  if (!writer.Tree(root)) return FileResult::OutsideGrid;
  bytes = formats::vec::Encode(NarrowCut(info.title, narrow_, formats::vec::kTitleBytes),
                               formats::vec::kFieldGrid, records);
  return FileResult::Done;
}

FileResult TVecFileIo::write(const TFileInfo& info, const Model& root) const {
  std::string bytes;
  const FileResult result = encode(info, root, bytes);
  // A tree that cannot be encoded returns here, before anything is written to disk.
  if (result != FileResult::Done) return result;
  return WriteThroughTemporary(info.path, bytes);
}

}  // namespace quillet
