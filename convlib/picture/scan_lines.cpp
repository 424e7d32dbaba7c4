/*
 * Writes the marked pixels of a picture as two-point strokes, one line at a time. The runs of a
 * line are gathered first and turned into strokes afterwards, so that a line can also be written
 * backwards. Rows and columns share this code; only pixel lookup, line length and corner position
 * depend on the direction.
 */
#include "convlib/picture/scan_lines.h"

#include <utility>
#include <vector>

namespace farrow {
namespace {

struct TRun {
  uint32_t begin, end;  // pixels [begin, end) along the line
};

class TScanWriter {
 public:
  TScanWriter(const TPicture& picture, const TMarkTest& test, const TScanLayout& layout, TVectMg& points)
      : picture_(picture), test_(test), layout_(layout), points_(points) {}

  void Run() {
    const uint32_t lines = layout_.alongColumns ? picture_.width : picture_.height;
    std::vector<TRun> runs;
    int linesWithStrokes = 0;
    for (uint32_t line = 0; line < lines; ++line) {
      FindRuns(line, runs);
      if (runs.empty()) continue;
      const bool reversed = layout_.alternate && linesWithStrokes % 2 == 1;
      ++linesWithStrokes;
      if (reversed) {
        // Both the order of the runs and their ends are swapped: [2, 5) and [8, 9) become 9 to 8,
        // then 5 to 2.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) AddStroke(line, run->end, run->begin);
      } else {
        for (const TRun& run : runs) AddStroke(line, run.begin, run.end);
      }
    }
  }

 private:
  bool Marked(uint32_t line, uint32_t along) const {
    return layout_.alongColumns ? test_.Marked(picture_.Row(along)[line])
                                : test_.Marked(picture_.Row(line)[along]);
  }

  void FindRuns(uint32_t line, std::vector<TRun>& runs) const {
    runs.clear();
    const uint32_t length = layout_.alongColumns ? picture_.height : picture_.width;
    for (uint32_t at = 0; at < length;) {
      if (!Marked(line, at)) {
        ++at;
        continue;
      }
      const uint32_t begin = at;
      while (at < length && Marked(line, at)) ++at;
      runs.push_back({begin, at});
    }
  }

  // Corner of the pixel `along` of `line`.
  std::pair<double, double> Corner(uint32_t line, uint32_t along) const {
    const uint32_t column = layout_.alongColumns ? line : along;
    const uint32_t row = layout_.alongColumns ? along : line;
    // Rows count downwards but Y points up: of 10 rows, row 0 lies at 10 pixel heights and the end
    // of a full column, row 10, at 0.
    return {column * layout_.pixelWidth, (static_cast<double>(picture_.height) - row) * layout_.pixelHeight};
  }

  void AddStroke(uint32_t line, uint32_t from, uint32_t to) {
    const auto [x0, y0] = Corner(line, from);
    const auto [x1, y1] = Corner(line, to);
    points_.Add(x0, y0, FARROW3_ATTR_FIRST);
    points_.Add(x1, y1, FARROW3_ATTR_LAST);
  }

  const TPicture& picture_;
  const TMarkTest& test_;
  const TScanLayout& layout_;
  TVectMg& points_;
};

}  // namespace

void AddScanLines(const TPicture& picture, const TMarkTest& test, const TScanLayout& layout,
                  TVectMg& points) {
  TScanWriter(picture, test, layout, points).Run();
}

}  // namespace farrow
