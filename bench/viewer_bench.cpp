// One redraw of the main window's drawing area, as the viewer renders it
// into its cached frame: canvas, grid, frames and a document of 10,000
// lines with 131,072 marking points inside a 100 mm marking area, at zoom
// 100 (everything in view) and 30000 (about a millimetre in view), at 96
// dots per inch. The frame is 1280 x 800 pixels, more than the drawing area
// of a 1280 x 800 window shows. Target: 16 ms a frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "editor/editing/viewer/basic_model_viewer.h"
#include "editor/editing/viewer/scroll_view.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"
#include "editor/shell/desktop/painter_surface.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

constexpr int kObjects = 10000;
constexpr int kTotalPoints = 131072;
constexpr int kDensity = 96;
constexpr int32_t kGridPitch = 5000;
constexpr int kVisibleWidth = 1280;
constexpr int kVisibleHeight = 800;

const ModelSettings& Settings() {
  static const ModelSettings settings = testing::DefaultModelSettings();
  return settings;
}

// Zigzags of 13 or 14 points on a 1 mm lattice over 100 mm, every third
// point a spline control point, so both segment kinds are drawn.
Line MakeStroke(int index, int points) {
  Line stroke;
  const int32_t baseX = -50000 + (index % 100) * 1000;
  const int32_t baseY = -50000 + (index / 100) * 1000;
  for (int k = 0; k < points; ++k) {
    const bool interior = k > 0 && k + 1 < points;
    const uint8_t attribute = interior && k % 3 == 1 ? kAttributeSpline : kAttributeStraight;
    stroke.push_back({baseX + k * 70, baseY + (k % 2) * 600, attribute});
  }
  return stroke;
}

std::unique_ptr<MdlGroup> MakeDocument() {
  auto root = std::make_unique<MdlGroup>(&Settings());
  int remaining = kTotalPoints;
  for (int index = 0; index < kObjects; ++index) {
    const int points = remaining / (kObjects - index);
    remaining -= points;
    auto line = std::make_unique<MdlLines>(&Settings());
    line->setStroke(MakeStroke(index, points));
    root->addChild(std::move(line));
  }
  return root;
}

const MdlGroup& Document() {
  static const std::unique_ptr<MdlGroup> document = MakeDocument();
  return *document;
}

// The viewer scrolled so that the model origin is in the middle.
struct View {
  explicit View(int zoom, bool writeOrder) {
    viewer.SetBaseSize(TrueSizeBaseSize(viewer.transform().editSize(), kDensity));
    viewer.SetZoom(zoom);
    viewer.SetMarkingArea(110000);
    viewer.SetViewerGrid(kGridPitch, true);
    viewer.SetWriteOrderDisplay(writeOrder);
    scroll.SetVisibleSize(kVisibleWidth, kVisibleHeight);
    const PixelPoint middle = scroll.ScrollPositionFor(viewer.transform(), 0, 0);
    scroll.SetScrollPosition(middle.x, middle.y);
    part = scroll.VisiblePart(viewer.transform());
    frame = QImage(part.width(), part.height(), QImage::Format_RGB32);
  }

  void Render() {
    const PixelBuffer pixels = PixelBufferOf(frame);
    QPainter painter(&frame);
    PainterSurface surface(painter, part, {part.left, part.top}, pixels);
    viewer.SetCanvas(&surface);
    viewer.PrepareFrame();
    viewer.DrawOverlays();
    viewer.DrawGroup(Document(), false);
    viewer.SetCanvas(nullptr);
  }

  BasicModelViewer viewer;
  ScrollView scroll;
  PixelRect part;
  QImage frame;
};

void BM_Redraw(benchmark::State& state) {
  View view(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    view.Render();
    benchmark::DoNotOptimize(view.frame.constBits());
  }
  state.counters["points"] = static_cast<double>(MarkingPointCount(Document()));
  state.counters["strokes"] = view.viewer.unselectedStrokeCount();
}
BENCHMARK(BM_Redraw)
    ->ArgNames({"zoom", "numbers"})
    ->Args({100, 0})
    ->Args({30000, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
