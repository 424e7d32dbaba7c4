/*
 * Joins the font engine, the hatch scanner and the optimiser behind the TrueTypeServices
 * interface. HatchRaster copies a glyph's black pixels into a Raster, sizes a window to match and
 * lets BmpToLine produce the segments. CleanUpPoints sends strokes through a flat PointBuffer and
 * back. The class declares no data of its own, so calls share nothing through it.
 */
#include "editor/fonts/true_type_services.h"

#include "editor/fonts/freetype_engine.h"
#include "editor/geometry/hatch/hatch_direction.h"
#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/point_buffer.h"
#include "editor/geometry/raster/bmp_to_line.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

class EditorTrueTypeServices : public TrueTypeServices {
 public:
  std::unique_ptr<TtFontEngine> MakeEngine() const override { return MakeFreeTypeEngine(); }

  // The raster's black pixels are the region the scanner fills; the window
  // is the raster, 1024 pixels to `height`, centred on the raster's middle.
  StrokeList HatchRaster(const GlyphRaster& glyph, int32_t height, uint8_t direction, int32_t interval,
                         int32_t margin) const override {
    StrokeList segments;
    if (glyph.width <= 0 || glyph.width != glyph.height || height <= 0) return segments;
    ParamHatch hatch;
    // Bit 0 is set and the direction goes into the upper four bits: direction 3 gives 49.
    hatch.flags = static_cast<uint8_t>(1 | (direction << 4));
    hatch.interval = 500;
    std::optional<ScanSettings> settings = ScanSettingsFor(hatch);
    if (!settings || interval <= 0) return segments;
    settings->fillColour = kRasterFill;
    // The caller's interval takes the place of whatever ScanSettingsFor chose, so the 500 above
    // does not set the final line spacing.
    settings->interval = interval;
    settings->margin = margin;
    Raster raster(glyph.width);
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        if (glyph.black[static_cast<std::size_t>(y) * glyph.width + x]) raster.set(x, y, kRasterFill);
      }
    }
    RasterWindow window;
    // The cast keeps the division from truncating: with 1024 pixels to the height, a raster of
    // 2048 pixels at height 500 gives a size of 1000.
    window.size = TruncateTowardZero(height * (glyph.width / static_cast<double>(kTtCellHeight)));
    window.pixels = glyph.width;
    SilentFillProgress progress;
    BmpToLine(raster, window, *settings, segments, progress, FillPhase::GeneratingLines);
    return segments;
  }

  bool CleanUpPoints(StrokeList& strokes) const override {
    PointBuffer buffer;
    flattenStrokes(strokes, buffer);
    if (buffer.overflow) return false;
    OptimizeOptions cleanupOnly;
    cleanupOnly.reorder = false;
    cleanupOnly.sparse = false;
    cleanupOnly.splinize = false;
    // The result is written back to the strokes only after this step returns Ok.
    if (optimise(buffer, cleanupOnly, VecPoint{0, 0, 0}) != OptimiseStatus::Ok) return false;
    unflattenToStrokes(buffer, strokes);
    return true;
  }
};

}  // namespace

std::shared_ptr<TrueTypeServices> MakeTrueTypeServices() { return std::make_shared<EditorTrueTypeServices>(); }

}  // namespace quillet
