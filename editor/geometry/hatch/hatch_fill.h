#pragma once
// Hatching a closed area of the document: the user clicks inside a region
// enclosed by marking strokes and gets a new group of evenly spaced hatch
// segments filling it.
//
// The document is rasterised twice into one raster of 5305 × 5305 pixels
// (about 27 MiB, allocated once for the call). The first pass covers the
// whole document and flood-fills the clicked region to find its extent; the
// second covers only that region (with a frame along the raster's border so
// that the flood cannot leak out), floods it again at the finer scale, and
// the scanner turns the flooded pixels into segments.
#include <cstdint>
#include <memory>

#include "editor/geometry/raster/fill_progress.h"
#include "editor/model/mdl_group.h"
#include "editor/model/model_settings.h"
#include "editor/model/params.h"

namespace quillet {

inline constexpr int kHatchRasterPixels = 5305;

// The result codes of the hatch fill (the factory's failure codes).
enum class HatchFillCode : uint8_t {
  Done = 1,
  Cancelled = 107,
  ScanFailed = 113,        // too many segments for a logo
  NoClosedArea = 121,      // outside the document, on a stroke, or no flooded pixel
  NoSegments = 198,        // nothing left after the margin, or unusable parameters
  ClickOutsideArea = 199,  // not strictly inside the editing area
  OutOfArea = 200,         // a hatch segment leaves the editing area
};

struct HatchFillResult {
  HatchFillCode code = HatchFillCode::Done;
  // Done: the group (not yet in the document, without a name) holding one
  // polyline per segment, in scan order. Any other code: none.
  std::unique_ptr<MdlGroup> group;
};

// Hatches the region around `click` with the interval, margin and direction
// of `hatch`. `root` is the document; `settings` (the document's, which must
// outlive the group) give the editing area and go to the new objects.
// Progress is reported to `progress`, which may cancel during the scan.
HatchFillResult HatchFill(const VecPoint& click, const ParamHatch& hatch, const MdlGroup& root,
                          const ModelSettings& settings, FillProgress& progress);

}  // namespace quillet
