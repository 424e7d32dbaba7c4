/*
 * Fills the clicked region with hatch lines by drawing, flooding and scanning pixels. HatchFill
 * first rejects unusable clicks and settings, then runs DrawAndFlood twice on the same raster: the
 * first result only fixes the window for the second, and the second leaves the pixels that
 * BmpToLine scans. The segments come back relative to the fine window's centre, and
 * GroupOfSegments wraps them in objects and moves them into place.
 */
#include "editor/geometry/hatch/hatch_fill.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "editor/geometry/hatch/hatch_direction.h"
#include "editor/geometry/raster/bmp_to_line.h"
#include "editor/geometry/raster/flood_fill.h"
#include "editor/geometry/raster/raster.h"
#include "editor/geometry/raster/raster_strokes.h"
#include "editor/geometry/raster/raster_window.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

// The region found by the first pass is widened by this many pixels before
// the second pass is fitted around it.
constexpr int kRegionRoom = 5;

HatchFillResult Failure(HatchFillCode code) { return {code, nullptr}; }

// A click exactly on an edge counts as outside. The 64-bit limits take both the editing area and
// the document box.
bool StrictlyInside(const VecPoint& p, int64_t minX, int64_t minY, int64_t maxX, int64_t maxY) {
  return minX < p.x && p.x < maxX && minY < p.y && p.y < maxY;
}

// Draws the document through `window` and floods the region around the
// click; the box of the flooded pixels, or none.
std::optional<PixelBox> DrawAndFlood(Raster& raster, const RasterWindow& window, const Model& root,
                                     const VecPoint& click, bool framed) {
  // The raster still holds the ink and fill of the previous pass, so it is cleared first. Strokes
  // and frame must be drawn before the flood, because they are what stops it.
  raster.clear();
  DrawDocumentInto(raster, window, root, kRasterInk);
  if (framed) raster.drawFrame(kRasterInk);
  const PixelPosition seed = window.toPixel(click.x, click.y);
  return FloodFill(raster, RoundHalfAwayFromZero(seed.x), RoundHalfAwayFromZero(seed.y), kRasterFill);
}

// The flooded box widened by kRegionRoom pixels (within the raster), in µm.
ModelBox RegionBox(const PixelBox& pixels, const RasterWindow& window) {
  const int last = window.pixels - 1;
  // Clamping keeps the widened box on the raster: with 5305 pixels, left 3 becomes 0 and right
  // 5302 becomes 5304.
  const int left = std::max(pixels.left - kRegionRoom, 0), right = std::min(pixels.right + kRegionRoom, last);
  const int top = std::max(pixels.top - kRegionRoom, 0), bottom = std::min(pixels.bottom + kRegionRoom, last);
  // Pixel rows count downwards while model Y points up, so the bottom row supplies the smaller Y
  // and the top row the larger.
  return {window.centreX + window.windowX(left), window.centreY + window.windowY(bottom),
          window.centreX + window.windowX(right), window.centreY + window.windowY(top)};
}

HatchFillCode ScanFailure(ScanResult result) {
  switch (result) {
    case ScanResult::Cancelled: return HatchFillCode::Cancelled;
    case ScanResult::NoRegion: return HatchFillCode::NoClosedArea;
    default: return HatchFillCode::ScanFailed;
  }
}

// One polyline per segment in a new group, moved from window
// coordinates to the model by the window's centre.
HatchFillResult GroupOfSegments(StrokeList segments, const RasterWindow& window,
                                const ModelSettings& settings) {
  auto group = std::make_unique<MdlGroup>(&settings);
  for (Line& segment : segments) {
    auto line = std::make_unique<MdlLines>(&settings);
    line->setStroke(std::move(segment));
    group->addChild(std::move(line));
  }
  // The whole group is moved once, after its lines are added. If the move fails, the group is
  // released on return and the caller receives only the code.
  const ModelResult moved = group->move(TruncateTowardZero(static_cast<double>(window.centreX)),
                                        TruncateTowardZero(static_cast<double>(window.centreY)));
  if (moved != ModelResult::Ok) return Failure(HatchFillCode::OutOfArea);
  return {HatchFillCode::Done, std::move(group)};
}

}  // namespace

HatchFillResult HatchFill(const VecPoint& click, const ParamHatch& hatch, const MdlGroup& root,
                          const ModelSettings& settings, FillProgress& progress) {
  const int64_t half = settings.HalfEditSize();
  if (!StrictlyInside(click, -half, -half, half, half)) return Failure(HatchFillCode::ClickOutsideArea);
  const std::optional<ScanSettings> scan = ScanSettingsFor(hatch);
  // An interval below 1 is refused here, before any drawing, and shares its code with an unknown
  // direction.
  if (!scan || scan->interval < 1) return Failure(HatchFillCode::NoSegments);

  progress.report(FillPhase::SearchingArea, 0);
  const std::optional<BoundingBox> document = root.boundingBox();
  // A region enclosed by strokes lies within the document's box, so a click outside it can be
  // answered before the large raster is allocated.
  if (!document || !StrictlyInside(click, document->minX, document->minY, document->maxX, document->maxY)) {
    return Failure(HatchFillCode::NoClosedArea);
  }
  Raster raster(kHatchRasterPixels);
  const RasterWindow whole =
      WindowAround({document->minX, document->minY, document->maxX, document->maxY}, kHatchRasterPixels);
  const std::optional<PixelBox> region = DrawAndFlood(raster, whole, root, click, false);
  if (!region) return Failure(HatchFillCode::NoClosedArea);

  progress.report(FillPhase::GeneratingLines, 0);
  // The region's pixels belong to the coarse window, so they are converted with it and not with
  // the new one. The second call below maps the same click through the fine window to find its
  // seed again.
  const RasterWindow fine = WindowAround(RegionBox(*region, whole), kHatchRasterPixels);
  DrawAndFlood(raster, fine, root, click, true);  // an empty flood is the scanner's NoRegion
  StrokeList segments;
  const ScanResult result = BmpToLine(raster, fine, *scan, segments, progress, FillPhase::GeneratingLines);
  if (result != ScanResult::Done) return Failure(ScanFailure(result));
  // A scan can finish normally and still yield no segments, which is reported as a failure instead
  // of returning an empty group.
  if (segments.empty()) return Failure(HatchFillCode::NoSegments);
  return GroupOfSegments(std::move(segments), fine, settings);
}

}  // namespace quillet
