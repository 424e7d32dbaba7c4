#pragma once
// What TrueType text needs of a font engine: a face chosen by family name
// and style, scaled so that its cell (ascent + descent) is 1024 font units,
// and per character its outline as contours of straight and quadratic
// records, its three widths, the face's descent and its kerning pairs. The
// model stays free of the engine behind this interface; the editor's
// program supplies the engine.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/vec_point.h"

namespace quillet {

inline constexpr int32_t kTtCellHeight = 1024;

struct FontPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const FontPoint&, const FontPoint&) = default;
};

// One record of a contour: points joined by straight lines, or a quadratic
// B-spline whose last point lies on the curve and whose other points are
// control points with implied on-curve midpoints between them.
struct OutlineRecord {
  enum class Kind : uint8_t { Polyline, QuadraticSpline };
  Kind kind = Kind::Polyline;
  std::vector<FontPoint> points;
};

struct OutlineContour {
  FontPoint start;
  std::vector<OutlineRecord> records;
};

// Font units, relative to the character's origin on the baseline, y up.
using GlyphOutline = std::vector<OutlineContour>;

// The space before the glyph, its black box and the space after it.
struct GlyphWidths {
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t advance() const { return a + b + c; }
};

struct KerningPair {
  char16_t first = 0;
  char16_t second = 0;
  int32_t amount = 0;  // font units
};

// A one-bit picture of a glyph: `width` × `height` pixels, row 0 at the top.
struct GlyphRaster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> black;  // one byte per pixel, non-zero for black
};

class TtFontEngine {
 public:
  virtual ~TtFontEngine() = default;

  // Chooses the face; an unknown family gets the engine's own substitute,
  // one that holds the characters of `coverage` where one does. Returns the
  // family actually chosen.
  virtual std::u16string selectFace(const std::u16string& family, bool bold, bool italic,
                                    std::u16string_view coverage) = 0;
  // Of the chosen face, in font units.
  virtual int32_t descent() const = 0;
  // None when the face has no glyph for the character or its outline cannot
  // be read.
  virtual std::optional<GlyphOutline> outline(char16_t character) = 0;
  virtual std::optional<GlyphWidths> widths(char16_t character) = 0;
  // The pairs the face lists, as its `kern` table does.
  virtual std::vector<KerningPair> kerningPairs() = 0;
  // The kerning of one pair in font units by the face's positioning rules,
  // for faces whose pairs cannot be listed; 0 for a pair it does not kern.
  virtual int32_t pairKerning(char16_t first, char16_t second) = 0;
  // The character drawn black on white into a square of `size` pixels with
  // its cell's top-left corner at (`offset`, `offset`), 1024 pixels to the
  // cell's height.
  virtual std::optional<GlyphRaster> raster(char16_t character, int size, int offset) = 0;
};

// What TrueType text needs of the program beyond the model: an engine for
// each text, the hatching of a glyph's raster and the point clean-up of its
// strokes. The program assembles them into the model settings.
class TrueTypeServices {
 public:
  virtual ~TrueTypeServices() = default;
  virtual std::unique_ptr<TtFontEngine> MakeEngine() const = 0;
  // The hatch segments of the black pixels of `raster` (drawn with 1024
  // pixels to `height` µm), relative to the raster's centre, for hatch
  // lines `interval` µm apart, shortened by `margin` at each end.
  virtual StrokeList HatchRaster(const GlyphRaster& raster, int32_t height, uint8_t direction,
                                       int32_t interval, int32_t margin) const = 0;
  // Removes the points that do not change the strokes' course; false (and
  // the strokes unchanged) when they are more than the clean-up can hold.
  virtual bool CleanUpPoints(StrokeList& strokes) const = 0;
};

}  // namespace quillet
