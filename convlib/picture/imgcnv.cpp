/*
 * Loads the source picture as grey and turns it into strokes on the current point list, either by
 * tracing outlines or by scan lines over a resampled and possibly dithered copy. Failures leave
 * through RaiseStatus. Lengths are in drawing millimetres; the pitch and output sizes in the
 * options are divided by 1000 to give output millimetres, and TOutputRatio links the two scales.
 */
#include "convlib/picture/imgcnv.h"

#include <cmath>
#include <utility>

#include "convlib/picture/bmp_reader.h"
#include "convlib/picture/dither.h"
#include "convlib/picture/jpeg_picture.h"
#include "convlib/picture/outline_contours.h"
#include "convlib/picture/picture_grey.h"
#include "convlib/picture/picture_marking.h"
#include "convlib/picture/picture_stretch.h"
#include "convlib/picture/png_picture.h"
#include "convlib/picture/scan_lines.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/conversion.h"
#include "convlib/strokes/rounding.h"

namespace farrow {
namespace {

constexpr double kMillimetresPerInch = 25.4;
// What counts as content before dithering: anything but near-white, or
// (inverted) everything.
constexpr int kDitherContentLevel = 252;
// Dithered pixels are only 0 or 255, so the user's threshold no longer applies and a level between
// the two is used.
constexpr int kDitheredThreshold = 128;

// Every type other than Bmp and Png is read as JPEG.
TPictureLoad ReadPicture(FileType type, const std::filesystem::path& path, TPicture& picture) {
  switch (type) {
    case FileType::Bmp: return LoadBmpPicture(path, picture);
    case FileType::Png: return ReadPngPicture(path, picture);
    default: return ReadJpegPicture(path, picture);
  }
}

TPicture LoadGreyPicture(const TConversion& driver) {
  TPicture picture;
  const TPictureLoad load = ReadPicture(driver.Type(), driver.SourcePath(), picture);
  if (load == TPictureLoad::TooLarge) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
  if (load != TPictureLoad::Ok) RaiseStatus(FARROW3_STATUS_UNREADABLE);
  ConvertToGrey(picture);
  return picture;
}

// Drawing millimetres per output millimetre along X and Y, from the size
// of the picture's content (`width` × `height` millimetres).
struct TOutputRatio {
  double x = 1;
  double y = 1;
};

// The driver has checked that the sizes used here are not zero.
TOutputRatio OutputRatio(const TConvOptions& options, double width, double height) {
  // Content 200 mm wide with sizeX 100000 (100 mm) gives 2: each output millimetre covers two of
  // the drawing.
  auto byWidth = [&] { return width / (options.sizeX / 1000.0); };
  auto byHeight = [&] { return height / (options.sizeY / 1000.0); };
  switch (options.ratio) {
    case RatioType::Free: return {byWidth(), byHeight()};
    case RatioType::ByWidth: return {byWidth(), byWidth()};
    case RatioType::ByHeight: return {byHeight(), byHeight()};
    case RatioType::Kept: break;
  }
  return {};
}

// Pixels of `pixel` millimetres across `length` millimetres, rounded (ties
// to even); none for a negative count, too large beyond the picture limit
// (which a zero pixel size, from a zero pitch, is).
uint32_t WorkingPixels(double length, double pixel) {
  // Tested before the division, which would otherwise give infinity or NaN.
  if (pixel == 0) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
  const double count = RoundHalfEven(length / pixel);
  // NaN compares false with everything, so it needs its own test. Both tests come before the
  // conversion to an integer, which is undefined for values out of range.
  if (std::isnan(count) || count > static_cast<double>(TPicture::kMaxPixels)) {
    RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
  }
  return count > 0 ? static_cast<uint32_t>(count) : 0;
}

// Keeps a reference to the options, which must outlive it, and the size of a source pixel in
// millimetres.
class TPictureStrokes {
 public:
  TPictureStrokes(const TConvOptions& options, double pixelSize) : options_(options), pixel_(pixelSize) {}

  void AddOutlines(const TPicture& picture, TVectMg& points) const {
    const bool simplify = options_.simplifyOutlines;
    const std::size_t limit = simplify ? TImgCnv::kMaxTracedPoints : TVectMg::kMaxPoints;
    const std::vector<TContour> contours = OutlineContours(picture, options_.threshold, simplify, limit);
    for (const TContour& contour : contours) {
      for (std::size_t k = 0; k < contour.size(); ++k) {
        const int16_t attribute = k == 0                    ? FARROW3_ATTR_FIRST
                                  : k + 1 == contour.size() ? FARROW3_ATTR_LAST
                                                            : FARROW3_ATTR_INNER;
        // Picture rows count downwards but Y points up: at 0.1 mm a pixel and height 100, contour
        // point (40, 30) lands at (4, 7) mm.
        points.Add(contour[k].x * pixel_, (static_cast<double>(picture.height) - contour[k].y) * pixel_,
                   attribute);
      }
    }
  }

  // Takes the picture by value because resampling and dithering overwrite it.
  void AddScanLines(TPicture picture, TVectMg& points) const {
    const ImageMode mode = options_.imageMode;
    const bool invert = options_.invert;
    const TMarkTest content = mode == ImageMode::ScanLines
                                  ? TMarkTest{options_.threshold, invert}
                                  : TMarkTest{invert ? 0 : kDitherContentLevel, invert};
    TPictureExtent extent{picture.width, picture.height};
    // Inverted with level 0, everything counts as content, so the full picture is the extent and
    // no search is needed.
    if (!(invert && content.level == 0)) {
      extent = MarkedExtent(picture, content);
      if (extent.width == 0) RaiseStatus(FARROW3_STATUS_NOTHING);
    }
    // The extent is measured on the source picture, before resampling, because the ratio sets the
    // size of the working pixels.
    const TScanLayout layout = Layout(extent);
    // 1000 source pixels of 0.1 mm at a working width of 0.2 mm become 500 columns.
    const uint32_t columns = WorkingPixels(picture.width * pixel_, layout.pixelWidth);
    const uint32_t rows = WorkingPixels(picture.height * pixel_, layout.pixelHeight);
    // Each count is within the limit by itself, but their product may not be; it is formed in 64
    // bits so that it cannot wrap.
    if (uint64_t{columns} * rows > TPicture::kMaxPixels) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
    if (columns != picture.width || rows != picture.height) picture = StretchGrey(picture, columns, rows);

    // Dithering must follow the resampling, which would blend the black and white pixels back into
    // greys.
    if (mode == ImageMode::OrderedDither) OrderedDither(picture);
    if (mode == ImageMode::DiffusionDither) ErrorDiffusionDither(picture);
    const TMarkTest marking{mode == ImageMode::ScanLines ? options_.threshold : kDitheredThreshold, invert};
    // Qualified because the member function of the same name hides the free one.
    farrow::AddScanLines(picture, marking, layout, points);
  }

 private:
  // Along the scan direction the picture keeps its resolution in mode 0;
  // across it, and both ways when dithering, the pitch rules.
  TScanLayout Layout(const TPictureExtent& content) const {
    const TOutputRatio ratio = OutputRatio(options_, content.width * pixel_, content.height * pixel_);
    const double pitch = options_.linePitch / 1000.0;
    TScanLayout layout;
    layout.alongColumns = options_.scanDirection == ScanDirection::Columns;
    layout.alternate = options_.order.type == OrderType::Nearest;
    // The pitch is an output length, so the ratio turns it into drawing millimetres: linePitch 200
    // is 0.2 mm, and with a ratio of 2 the working pixel is 0.4 mm wide.
    layout.pixelWidth = pitch * ratio.x;
    layout.pixelHeight = pitch * ratio.y;
    if (options_.imageMode == ImageMode::ScanLines) {
      if (layout.alongColumns) {
        layout.pixelHeight = pixel_;
      } else {
        layout.pixelWidth = pixel_;
      }
    }
    return layout;
  }

  const TConvOptions& options_;
  const double pixel_;
};

}  // namespace

void TImgCnv::Convert(TMcResult& /*result*/) {
  const TConversion& driver = CurrentConversion();
  const TConvOptions& options = driver.Options();
  TPicture picture = LoadGreyPicture(driver);
  // Checked after loading, so an unreadable picture is reported as such even when the resolution
  // is bad, and before the division below.
  if (options.imageDpi <= 0) RaiseStatus(FARROW3_STATUS_NOTHING);
  const TPictureStrokes strokes(options, kMillimetresPerInch / options.imageDpi);
  switch (options.imageMode) {
    case ImageMode::Outlines: strokes.AddOutlines(picture, CurrentVectMg()); break;
    case ImageMode::ScanLines:
    case ImageMode::OrderedDither:
    case ImageMode::DiffusionDither: strokes.AddScanLines(std::move(picture), CurrentVectMg()); break;
    case ImageMode::None: break;  // no other mode converts anything
  }
}

}  // namespace farrow
