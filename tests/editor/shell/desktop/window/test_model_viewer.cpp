// The main window's drawing area as the user sees it: the rendered
// document, grid, selection and background picture, the tools' previews
// over the cached document, and the scroll box's placement and zoom.
// QUILLET_VIEWER_SNAPSHOTS names a folder to keep the rendered windows in.
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdlib>
#include <functional>

#include "editor/model/mdl_group.h"
#include "editor/shell/desktop/kx_open_dlg.h"
#include "editor/shell/desktop/model_viewer.h"
#include "editor/shell/desktop/paint_box.h"
#include "editor/shell/desktop/painter_surface.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/side_info_form.h"
#include "tests/editor/model/model_fixture.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {
namespace {

// Compares rendered pixels with positions and colours worked out from the view transform.
// ViewerWindowTest grabs the shown part of the paint box and looks colours up by paint-box pixel,
// so its checks do not depend on the scroll position. StartedWindowTest repeats the program's
// start and measures where model points fall in the viewport, while PainterSurfaceTest draws into
// a plain image without a window. Zoom is set before scrolling, because the scroll range depends
// on it, and events usually get a turn before a grab so that the geometry has settled.
const QColor kPreviewGreen(0, 128, 0);

// Counts exact matches, with both edges included because QRect's right() and bottom() are the last
// pixels inside. Parts of the rectangle outside the image count as no match, so a caller need not
// clip it.
int CountImagePixels(const QImage& image, const QRect& within, const QColor& colour) {
  int count = 0;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x)
      count += image.valid(x, y) && image.pixelColor(x, y) == colour;
  }
  return count;
}

class ViewerWindowTest : public WindowTest {
 protected:
  // The size is set and settled before the document is started, so the view is first placed in a
  // window of the size the tests use.
  void SetUp() override {
    WindowTest::SetUp();
    form().resize(1280, 800);
    QApplication::processEvents();
    director().StartWithCommandLine(u"/usr/bin/quillet");
    QApplication::processEvents();
  }

  ModelViewer& viewer() { return director().modelViewer(); }

  // The paint-box pixels the scroll box shows.
  QRect Shown() {
    // In paint-box pixels, not viewport pixels: after scrolling 300 to the right, the left edge is
    // 300 and not 0.
    const PixelRect part = viewer().scrollView().VisiblePart(viewer().transform());
    return QRect(part.left, part.top, part.width(), part.height());
  }
  // The drawing area as the window shows it; read it in paint-box pixels
  // through ColourAt.
  QImage Drawing() { return form().ImageMain->grab(Shown()).toImage(); }
  // The grabbed image starts at the shown part's corner, so that corner is subtracted: with the
  // left edge at 300, pixel 350 is column 50. The view must not scroll between the grab and this
  // call. A pixel out of view yields magenta, a colour no check here asks for.
  QColor ColourAt(const QImage& drawing, QPoint pixel) {
    const QPoint at = pixel - Shown().topLeft();
    return drawing.valid(at) ? drawing.pixelColor(at) : QColor(Qt::magenta);
  }
  QPoint At(int32_t x, int32_t y) {
    const PixelPoint p = viewer().PixelOf(VecPoint{x, y, 0});
    return {p.x, p.y};
  }
  // Does nothing unless the folder is named in the environment. The result of saving is ignored,
  // so it cannot make a test fail.
  void Snapshot(const char* name) {
    const char* folder = std::getenv("QUILLET_VIEWER_SNAPSHOTS");
    if (folder == nullptr) return;
    form().grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
  }
  // In the drawing area's pixels.
  int CountPixels(const QImage& drawing, const QRect& within, const QColor& colour) {
    return CountImagePixels(drawing, within.translated(-Shown().topLeft()), colour);
  }
  QRect AreaPixels() {
    // Model y grows upwards and pixel y downwards, so the top left corner is (-half, half). The
    // result is cut to the shown part, since pixels outside it are not in the grabbed image.
    const int32_t half = controller().modelSettings().machine.areaSize / 2;
    return QRect(At(-half, half), At(half, -half)).intersected(Shown());
  }
  void OpenSample() {
    controller().OpenDocument(Sample("sample.LOGO"));
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(controller().filePath(), Sample("sample.LOGO"));
  }
};

TEST_F(ViewerWindowTest, PreviewsAppearAndVanishWithoutRedrawingTheDocument) {
  const QImage before = Drawing();
  // The counter rises when the document itself is rendered. Showing and hiding previews must leave
  // it alone, because they are painted over the cached picture.
  const int redraws = viewer().documentRedraws();
  const QPoint centre = At(0, 0);
  // Spans 20 to 60 across and 20 to 50 down from the centre. (40, 20) therefore lies on its top
  // edge, (60, 35) on its right edge, and (40, 35) inside, where nothing may change.
  const RubberBand box =
      RubberRectangle({centre.x() + 20, centre.y() + 20}, {centre.x() + 60, centre.y() + 50});
  // The second band crosses the left frame of the marking area, ten pixels to either side, to show
  // the pen over black as well as over white.
  const int areaLeft = At(-controller().modelSettings().machine.areaSize / 2, 0).x();
  const RubberBand across = RubberLine({areaLeft - 10, centre.y() + 30}, {areaLeft + 10, centre.y() + 30});
  viewer().ToggleRubberBand(box);
  viewer().ToggleRubberBand(across);
  const QImage during = Drawing();
  EXPECT_EQ(ColourAt(during, {centre.x() + 40, centre.y() + 20}), kPreviewGreen);
  EXPECT_EQ(ColourAt(during, {centre.x() + 60, centre.y() + 35}), kPreviewGreen);
  EXPECT_EQ(ColourAt(during, {centre.x() + 40, centre.y() + 35}),
            ColourAt(before, {centre.x() + 40, centre.y() + 35}));
  // The inverting pen over the black frame of the marking area.
  ASSERT_EQ(ColourAt(before, {areaLeft, centre.y() + 30}), QColor(Qt::black));
  // On white the pen shows its own green (0, 128, 0). On black it shows the inverse: 255 - 0, 255
  // - 128 = 127, 255 - 0.
  EXPECT_EQ(ColourAt(during, {areaLeft, centre.y() + 30}), QColor(255, 127, 255));
  // Passing the same band again takes it away. The picture must then match the first one pixel for
  // pixel.
  viewer().ToggleRubberBand(across);
  viewer().ToggleRubberBand(box);
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(viewer().documentRedraws(), redraws);

  viewer().ToggleRubberBand(box);
  // Redrawing the document drops the previews, so a tool that wants its band back must toggle it
  // again.
  controller().Redraw();
  EXPECT_EQ(std::count(viewer().rubberBands().shown().begin(), viewer().rubberBands().shown().end(), box), 0);
}

TEST_F(ViewerWindowTest, ScrollingRendersTheNewlyShownPartOnce) {
  director().SetZoom(1000);
  director().ScrollTo(0, 0);
  QApplication::processEvents();
  const QPoint centre = At(0, 0);
  // A black dot of the centre cross serves as the landmark. It is addressed in paint-box pixels,
  // so it keeps its coordinates while the view scrolls.
  ASSERT_EQ(ColourAt(Drawing(), {centre.x(), centre.y() + 2}), QColor(Qt::black));
  const int redraws = viewer().documentRedraws();
  QScrollBar& bar = *form().ScrollBox1->horizontalScrollBar();
  bar.setValue(bar.value() + 300);
  // The grab itself makes the newly shown part render, so it has to come before the counter is
  // read.
  const QImage scrolled = Drawing();
  EXPECT_EQ(viewer().documentRedraws(), redraws + 1);
  EXPECT_EQ(Shown().left(), bar.value());
  EXPECT_EQ(ColourAt(scrolled, {centre.x(), centre.y() + 2}), QColor(Qt::black));
  // The white neighbour shows that the picture was not shifted or smeared by a pixel when the view
  // moved.
  EXPECT_EQ(ColourAt(scrolled, {centre.x() + 1, centre.y() + 2}), QColor(Qt::white));
  Drawing();
  EXPECT_EQ(viewer().documentRedraws(), redraws + 1) << "a repaint of the same view reuses the frame";
}

TEST_F(ViewerWindowTest, PaintBoxSitsWhereTheScrollViewPutsIt) {
  for (const int zoom : {10, 100, 3000}) {
    director().SetZoom(zoom);
    QApplication::processEvents();
    // The offset is calculated by the scroll view, the position belongs to the widget. If they
    // differed, pixels worked out from the transform would miss what is on the screen.
    const PixelPoint offset = viewer().scrollView().PaintBoxOffset(viewer().transform());
    EXPECT_EQ(form().ImageMain->pos(), QPoint(offset.x, offset.y)) << zoom;
    EXPECT_EQ(form().ImageMain->width(), viewer().transform().totalSize());
  }
}

TEST_F(ViewerWindowTest, ZoomKeepsThePointInTheMiddleOfTheView) {
  director().SetZoom(500);
  director().ScrollTo(20000, -15000);
  const auto near = [this](VecPoint expected, int zoomFrom) {
    const VecPoint middle = viewer().scrollView().VisibleMiddle(viewer().transform());
    // Allows two pixels at the present zoom plus the rounding left from the zoom where the point
    // was placed: 200000 / 500 = 400 units, or 200000 / 3000 = 66. abs guards against a negative
    // pixel length.
    const int32_t slack = 2 * std::abs(viewer().transform().PixelLengthToModel(1)) + 2 * 100000 / zoomFrom;
    EXPECT_NEAR(middle.x, expected.x, slack);
    EXPECT_NEAR(middle.y, expected.y, slack);
  };
  near({20000, -15000, 0}, 500);
  director().SetZoom(3000);
  near({20000, -15000, 0}, 500);
  // Going in and out again is still measured against the first point, so small errors must not add
  // up over the steps.
  director().SetZoom(200);
  near({20000, -15000, 0}, 3000);
}

// The window as the program starts it: the first document, then the size,
// then shown. What the tests read is where the paint box really sits in the
// scroll box's viewport once the window has settled.
class StartedWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The fixture's window is destroyed before the new one is made, so the two do not use the
    // environment at the same time.
    window_.reset();
    window_ = std::make_unique<EditorWindow>(*environment_);
    director().StartWithCommandLine(u"/usr/bin/quillet");
    // The size comes after the document has been started, so the view must be placed again for a
    // viewport it did not know at first.
    form().resize(1024, 768);
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
    Settle();
  }

  void Settle() {
    // One turn can cause work for the next: a new size brings or removes scroll bars, which
    // changes the viewport and moves the paint box again.
    for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
  }
  const ViewTransform& View() { return director().modelViewer().transform(); }
  QWidget& Viewport() { return *form().ScrollBox1->viewport(); }
  QPoint ViewportMiddle() { return {Viewport().width() / 2, Viewport().height() / 2}; }
  // Where a model point shows in the viewport.
  QPoint InViewport(int32_t x, int32_t y) {
    // mapTo adds the paint box's real position, scrolling included, so this measures what is on
    // the screen and not what the scroll view calculated.
    return form().ImageMain->mapTo(&Viewport(), QPoint(View().ToPixelX(x), View().ToPixelY(y)));
  }
  // The reverse of InViewport, for the middle of the viewport. Taken before a zoom, it gives the
  // point that should still be there afterwards.
  VecPoint ModelInTheMiddle() {
    const QPoint pixel = form().ImageMain->mapFrom(&Viewport(), ViewportMiddle());
    return {View().ToModelX(pixel.x()), View().ToModelY(pixel.y()), 0};
  }
  void ExpectInTheMiddle(const VecPoint& point, const std::string& step) {
    const QPoint shown = InViewport(point.x, point.y);
    // One pixel of tolerance covers rounding between model units and whole pixels.
    EXPECT_LE(std::abs(shown.x() - ViewportMiddle().x()), 1) << step;
    EXPECT_LE(std::abs(shown.y() - ViewportMiddle().y()), 1) << step;
  }
};

// Ctrl and the wheel zoom a step in or out about the point under the
// pointer, which stays under it.
TEST_F(StartedWindowTest, CtrlWheelZoomsAboutThePointUnderThePointer) {
  // Away from the middle on purpose. A zoom from 100 to 200 about the middle would move this point
  // from (120, -80) to (240, -160), far beyond the tolerance.
  const QPoint pointer = ViewportMiddle() + QPoint(120, -80);
  const QPoint inBox = form().ImageMain->mapFrom(&Viewport(), pointer);
  const VecPoint under{View().ToModelX(inBox.x()), View().ToModelY(inBox.y()), 0};
  const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
    // The pointer rests in the viewport while the paint box grows and moves beneath it, so its
    // position in the box is worked out anew for each turn of the wheel.
    const QPoint at = form().ImageMain->mapFrom(&Viewport(), pointer);
    // 120 is the angle Qt reports for one notch of an ordinary wheel; the sign gives the
    // direction.
    QWheelEvent event(QPointF(at), QPointF(form().ImageMain->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form().ImageMain, &event);
    Settle();
  };
  wheel(120, Qt::ControlModifier);
  EXPECT_TRUE(Item("Bairitu200")->isChecked());
  QPoint shown = InViewport(under.x, under.y);
  EXPECT_LE(std::abs(shown.x() - pointer.x()), 1) << shown.x();
  EXPECT_LE(std::abs(shown.y() - pointer.y()), 1) << shown.y();
  // One step in and one out lead back to 200, and the point found before the first zoom must still
  // lie under the pointer.
  wheel(120, Qt::ControlModifier);
  wheel(-120, Qt::ControlModifier);
  EXPECT_TRUE(Item("Bairitu200")->isChecked());
  shown = InViewport(under.x, under.y);
  EXPECT_LE(std::abs(shown.x() - pointer.x()), 1) << shown.x();
  EXPECT_LE(std::abs(shown.y() - pointer.y()), 1) << shown.y();
  wheel(-120, Qt::NoModifier);
  EXPECT_TRUE(Item("Bairitu200")->isChecked()) << "the wheel alone leaves the zoom to the scroll bars";
}

TEST_F(StartedWindowTest, StartShowsTheWholeMarkingAreaInTheMiddle) {
  const int32_t half = controller().modelSettings().machine.areaSize / 2;
  // Two opposite corners are enough: if both are inside the viewport, so is the square between
  // them.
  const QPoint topLeft = InViewport(-half, half), bottomRight = InViewport(half, -half);
  EXPECT_TRUE(Viewport().rect().contains(topLeft)) << topLeft.x() << "," << topLeft.y();
  EXPECT_TRUE(Viewport().rect().contains(bottomRight)) << bottomRight.x() << "," << bottomRight.y();
  ExpectInTheMiddle({0, 0, 0}, "start");
}

TEST_F(StartedWindowTest, ZoomKeepsTheModelPointInTheMiddleOfTheWindow) {
  // The origin the start put in the middle, then wherever the user scrolls.
  ClickButton("BtnZoomIn");
  Settle();
  ExpectInTheMiddle({0, 0, 0}, "zoom in from the start");
  QScrollBar& across = *form().ScrollBox1->horizontalScrollBar();
  QScrollBar& down = *form().ScrollBox1->verticalScrollBar();
  // Moves right by small steps and up by a page, to leave the origin in both directions before the
  // next zooms.
  for (int step = 0; step < 6; ++step) across.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  down.triggerAction(QAbstractSlider::SliderPageStepSub);
  Settle();
  // The steps run in this order, each from the zoom the one before it left, and they include large
  // jumps both ways as well as single steps.
  const std::vector<std::pair<std::string, std::function<void()>>> steps{
      {"zoom in", [this] { ClickButton("BtnZoomIn"); }},
      {"x10 from the menu", [this] { Trigger("Bairitu1000"); }},
      {"x0.25 from the menu", [this] { Trigger("Bairitu025"); }},
      {"zoom in at x0.25", [this] { ClickButton("BtnZoomIn"); }},
  };
  for (const auto& [step, zoom] : steps) {
    // Measured afresh for each step, so that the rounding of one does not count against the next.
    const VecPoint middle = ModelInTheMiddle();
    // With the origin in the middle, a zoom that merely went back to the origin would pass
    // unnoticed.
    ASSERT_GT(std::abs(middle.x), 1000) << step << ": away from the origin";
    zoom();
    Settle();
    ExpectInTheMiddle(middle, step);
  }
}

// In a large window the smallest zoom fits the whole canvas without scroll
// bars; zooming in brings them back and makes the viewport smaller.
TEST_F(StartedWindowTest, ZoomFromAFittingCanvasKeepsItsCentreInTheMiddle) {
  form().resize(1600, 1000);
  Settle();
  Trigger("Bairitu010");
  Settle();
  // The case is real only if the bars are absent here and present after the zoom, so both are
  // asserted.
  ASSERT_FALSE(form().ScrollBox1->horizontalScrollBar()->isVisible());
  ClickButton("BtnZoomIn");
  Settle();
  ASSERT_TRUE(form().ScrollBox1->horizontalScrollBar()->isVisible());
  // The middle meant is that of the reduced viewport. A bar 16 pixels wide moves it by 8, so a
  // position based on the old size would be caught.
  ExpectInTheMiddle({0, 0, 0}, "zoom in from x0.10");
}

TEST_F(ViewerWindowTest, SampleLogoDrawsBlackStrokesInTheWhiteArea) {
  OpenSample();
  director().SetZoom(300);
  director().ScrollTo(0, 0);
  QApplication::processEvents();
  const QImage drawing = Drawing();
  Snapshot("viewer-sample-zoom300");
  // The limits are well on the low side, so they prove that strokes and free area are there
  // without fixing the exact rendering.
  EXPECT_GT(CountPixels(drawing, AreaPixels(), Qt::black), 200);
  EXPECT_GT(CountPixels(drawing, AreaPixels(), Qt::white), 1000);
  EXPECT_GT(viewer().unselectedStrokeCount(), 0);
}

TEST_F(ViewerWindowTest, GridLinesLieEveryPitchFromTheCentre) {
  ASSERT_TRUE(viewer().gridShown());
  director().SetZoom(200);
  director().ScrollTo(0, 0);
  QApplication::processEvents();
  const QImage drawing = Drawing();
  Snapshot("viewer-grid-zoom200");
  const int32_t pitch = viewer().gridPitch();
  const QColor silver(192, 192, 192);
  // Three pitches across, on a vertical line, but half a pitch up, between two horizontal ones.
  // Half a pitch further across lies in the middle of a cell, where the area must be white.
  const QPoint line = At(3 * pitch, pitch / 2);
  EXPECT_EQ(ColourAt(drawing, line), silver);
  EXPECT_EQ(ColourAt(drawing, At(-3 * pitch, -pitch / 2)), silver);
  EXPECT_EQ(ColourAt(drawing, At(3 * pitch + pitch / 2, pitch / 2)), QColor(Qt::white));
}

TEST_F(ViewerWindowTest, HighestZoomShowsTheCentreAndAFractionOfTheCanvas) {
  OpenSample();
  director().SetZoom(30000);
  director().ScrollTo(0, 0);
  QApplication::processEvents();
  const QImage drawing = Drawing();
  Snapshot("viewer-zoom30000");
  const QRect shown = Shown();
  // Just a small part of the paint box fits the window here, less than a hundredth of its width,
  // so this also covers coordinates far from the box's corner.
  EXPECT_LT(shown.width(), viewer().transform().totalSize() / 100);
  const QPoint centre = At(0, 0);
  ASSERT_TRUE(shown.contains(centre));
  // The dotted centre cross: every other pixel black.
  int black = 0;
  // With every other pixel black, 40 pixels in a row hold 20 black ones whichever colour comes
  // first.
  for (int dy = 1; dy <= 40; ++dy)
    black += ColourAt(drawing, {centre.x(), centre.y() + dy}) == Qt::black ? 1 : 0;
  EXPECT_EQ(black, 20);
}

TEST_F(ViewerWindowTest, SelectionDrawsBlueSourceStrokes) {
  OpenSample();
  director().SetZoom(300);
  director().ScrollTo(0, 0);
  // An object near the origin, in view.
  Model* chosen = nullptr;
  for (const auto& child : *controller().root().children()) {
    const auto box = child->boundingBox();
    // An object without a bounding box is passed over. The last match is kept, as the loop runs
    // on; the pointer stays owned by the document.
    if (box && box->minX > -35000 && box->maxX < 35000 && box->minY > -30000 && box->maxY < 30000)
      chosen = child.get();
  }
  ASSERT_NE(chosen, nullptr);
  controller().Select(chosen);
  // The selection reaches the picture through Refresh, which therefore has to come before the
  // grab.
  controller().Refresh();
  QApplication::processEvents();
  const QImage drawing = Drawing();
  Snapshot("viewer-selection");
  EXPECT_GT(CountPixels(drawing, AreaPixels(), Qt::blue), 50);
}

TEST_F(ViewerWindowTest, BackgroundPictureIsProcessedAndPlacedAtTheAreaCorner) {
  // 40 x 20 dots, one millimetre each: black left half, white right half.
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) picture.setPixelColor(x, y, Qt::black);
  }
  const std::filesystem::path file = Scratch("background.png");
  ASSERT_TRUE(picture.save(PathToQString(file)));
  director().SetZoom(200);
  // Brings the upper left part of the marking area into view, where the picture's corner is
  // placed.
  director().ScrollTo(-40000, 40000);
  ASSERT_TRUE(viewer().SetBackground(BackgroundSettings{file, 25, 50, 85, 1}));
  controller().Refresh();
  QApplication::processEvents();
  const QImage drawing = Drawing();
  Snapshot("viewer-background");
  const int32_t half = controller().modelSettings().machine.areaSize / 2;
  // Black through the default look: 0 -> 203.
  EXPECT_EQ(ColourAt(drawing, At(-half + 7300, half - 2700)), QColor(203, 203, 203));
  EXPECT_EQ(ColourAt(drawing, At(-half + 32300, half - 2700)), QColor(Qt::white));

  // A file that cannot be loaded also removes the picture shown before, so the old background does
  // not stay under new settings.
  EXPECT_FALSE(viewer().SetBackground(BackgroundSettings{Scratch("missing.png"), 25, 50, 85, 1}));
  EXPECT_FALSE(viewer().backgroundPresent());
}

TEST_F(ViewerWindowTest, RulersFollowTheScrollPosition) {
  director().SetZoom(1000);
  director().ScrollTo(0, 0);
  QApplication::processEvents();
  const PixelPoint origin = viewer().scrollView().RulerOrigin(viewer().transform());
  const QImage ruler = form().ImageScaleX->grab().toImage();
  // Taken from the palette, so the check holds under whatever colours the desktop gives the ruler.
  const QColor text = form().ImageScaleX->palette().color(QPalette::ButtonText);
  // The long tick of 0 mm, fifteen pixels up from two above the edge.
  const int bottom = ruler.height() - 3;
  EXPECT_EQ(ruler.pixelColor(origin.x, bottom), text);
  EXPECT_EQ(ruler.pixelColor(origin.x, bottom - 14), text);
  EXPECT_NE(ruler.pixelColor(origin.x, bottom - 15), text);
  director().ScrollTo(10000, 0);
  QApplication::processEvents();
  // Scrolling to the right moves the zero mark to the left, by the same 10000 units converted to
  // pixels.
  EXPECT_EQ(viewer().scrollView().RulerOrigin(viewer().transform()).x,
            origin.x - viewer().transform().ModelLengthToPixels(10000));
}

// The logo file dialog previews with the same viewer: the canvas, its
// centre cross and the logo's strokes (among them a 100 mm square), the
// marking area filling the square.
TEST_F(ViewerWindowTest, FileDialogPreviewDrawsTheLogoOnTheCanvas) {
  // Set before the dialog is made and run, so that the preview is on when a file is selected.
  environment_->Settings().filePreview = true;
  TKxOpenDlg dialog(*environment_);
  dialog.BindMachineData(controller().modelSettings());
  ModalScript script;
  // Runs while Execute below is blocked in the dialog. It reports the selection directly, without
  // needing a click in the file list.
  script.Answer([&](QWidget& modal) {
    dialog.DialogOnSelectionChange(PathToQString(Sample("sample.LOGO")));
    const QImage preview = dialog.sidePanel().PreviewImage->pixmap().toImage();
    if (const char* folder = std::getenv("QUILLET_VIEWER_SNAPSHOTS"))
      preview.save(QString::fromUtf8(folder) + "/viewer-file-preview.png");
    ASSERT_EQ(preview.width(), 165);
    EXPECT_EQ(preview.pixelColor(0, 40), QColor(Qt::black));   // the canvas border
    EXPECT_EQ(preview.pixelColor(82, 40), QColor(Qt::black));  // the dotted centre cross
    EXPECT_EQ(preview.pixelColor(82, 41), QColor(Qt::white));
    // Leaves out the border at the left and top. It covers 161 * 161 = 25921 pixels, so more than
    // 20000 white ones mean a mostly free canvas.
    EXPECT_GT(CountImagePixels(preview, QRect(2, 2, 161, 161), Qt::white), 20000);
    EXPECT_GT(CountImagePixels(preview, QRect(2, 2, 161, 161), Qt::black), 300);
    // Ends the dialog without a file being accepted, which is why Execute returns false.
    modal.close();
  });
  EXPECT_FALSE(dialog.Execute(FileDialogMode::Open));
}

// The painter back end with a millimetre a pixel: 101 pixels of canvas in
// a 161-pixel box, the origin at pixel (80, 80).
class PainterSurfaceTest : public ::testing::Test {
 protected:
  // A new QImage has undefined contents, so it is filled with white before anything is drawn or
  // compared.
  PainterSurfaceTest() : image_(161, 161, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    // 101000 units on 101 pixels make 1000 units a pixel, so (10000, 0) falls on pixel (90, 80)
    // and (-20000, -20000) on (60, 100), since y is turned over.
    viewer_.SetEditSize(101000);
    viewer_.SetBaseSize(101);
  }

  void Draw(const std::function<void()>& drawing) {
    QPainter painter(&image_);
    PainterSurface surface(painter, {0, 0, 161, 161});
    // The viewer holds a bare pointer to the local surface. It is cleared before the surface goes,
    // and the painter ends with this method, so the image is complete when it is read.
    viewer_.SetCanvas(&surface);
    drawing();
    viewer_.SetCanvas(nullptr);
  }

  // Groups and lines made in the tests refer to these settings, so they live as long as the
  // fixture.
  ModelSettings settings_ = testing::DefaultModelSettings();
  QImage image_;
  BasicModelViewer viewer_;
};

TEST_F(PainterSurfaceTest, StrokesReachTheirLastPixelAndOnePointStrokesAreDots) {
  Draw([this] {
    // From pixel 80 to pixel 90 with both ends drawn, eleven pixels in all; 91 must stay white. A
    // painter that left out the last point would fail at 90.
    viewer_.DrawStroke({{0, 0, 0}, {10000, 0, 0}}, kBlack);
    // A single point has no length to draw, yet must show as exactly one pixel, so its neighbours
    // to the right and above are checked too.
    viewer_.DrawStroke({{-20000, -20000, 0}}, kBlue);
    viewer_.DrawStroke({{0, 30000, 0}, {10000, 30000, 0}}, kGrey);
  });
  EXPECT_EQ(image_.pixelColor(80, 80), QColor(Qt::black));
  EXPECT_EQ(image_.pixelColor(90, 80), QColor(Qt::black));
  EXPECT_EQ(image_.pixelColor(91, 80), QColor(Qt::white));
  EXPECT_EQ(image_.pixelColor(60, 100), QColor(Qt::blue));
  EXPECT_EQ(image_.pixelColor(61, 100), QColor(Qt::white));
  EXPECT_EQ(image_.pixelColor(60, 99), QColor(Qt::white));
  EXPECT_EQ(image_.pixelColor(90, 50), QColor(128, 128, 128));
}

TEST_F(PainterSurfaceTest, WriteOrderNumberSitsUpAndLeftOfTheStart) {
  MdlGroup root(&settings_);
  root.addChild(testing::MakeLine(settings_, {{0, 0, 0}, {20000, 0, 0}}));
  viewer_.SetWriteOrderDisplay(true);
  Draw([&] { viewer_.DrawGroup(root, false); });
  int green = 0;
  for (int y = 70; y < 80; ++y) {
    for (int x = 70; x < 80; ++x)
      green += image_.pixelColor(x, y).green() > image_.pixelColor(x, y).red() + 40 ? 1 : 0;
  }
  EXPECT_GT(green, 3) << "the digit 1";
  // The square ends just above and left of the start at (80, 80): (78, 78) lies in it, (76, 76)
  // already outside.
  EXPECT_EQ(image_.pixelColor(78, 78), QColor(0, 128, 0));  // the 4 x 4 square
  EXPECT_EQ(image_.pixelColor(76, 76), QColor(Qt::white));
}

}  // namespace
}  // namespace quillet::test
