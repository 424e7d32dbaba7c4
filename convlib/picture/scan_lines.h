#pragma once
// Scan-line strokes of a working picture: every run of marked pixels along
// a row (or a column) becomes one stroke of two points.
#include "convlib/picture/picture.h"
#include "convlib/picture/picture_marking.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {

struct TScanLayout {
  double pixelWidth = 0;   // millimetres
  double pixelHeight = 0;  // millimetres
  bool alongColumns = false;
  // Every second line that has strokes is written from its other end.
  bool alternate = false;
};

// Lines are the rows from the top, or the columns from the left; along a
// line pixels go left to right (top to bottom). A run starts at the corner
// of its first pixel and ends at the corner of the first pixel after it
// (one beyond the line's end for a run that reaches it). Pixel (i, j) has
// its corner at x = i × pixelWidth, y = (rows - j) × pixelHeight, Y up.
// Raises FARROW3_STATUS_TOO_MANY_POINTS when the points do not fit.
void AddScanLines(const TPicture& picture, const TMarkTest& test, const TScanLayout& layout, TVectMg& points);

}  // namespace farrow
