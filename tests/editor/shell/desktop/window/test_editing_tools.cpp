// The editing tools in the main window: the mouse on the drawing area and
// the keys of the window, as a user draws, selects, resizes, turns and
// edits points, and undoes each step.
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <functional>

#include "editor/editing/viewer/view_transform.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_rect.h"
#include "editor/shell/desktop/fill_progress_form.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/model_viewer.h"
#include "editor/shell/desktop/paint_box.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {
namespace {

class EditingToolsWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().ImageEditPane->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(form().ImageEditPane->hasFocus());
  }

  QWidget* Image() { return form().ImageMain; }
  // The pixel of the drawing area that shows a model point (µm).
  QPoint Px(int32_t x, int32_t y) {
    const ViewTransform& view = director().Viewer().Transform();
    return {view.ToPixelX(x), view.ToPixelY(y)};
  }
  VecPoint ModelOf(QPoint at) {
    const ViewTransform& view = director().Viewer().Transform();
    return {view.ToModelX(at.x()), view.ToModelY(at.y()), 0};
  }

  void Press(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Image(), button, modifiers, at);
  }
  // A move goes to the paint box as the window system would send it.
  void MoveMouse(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Image()->mapToGlobal(at)), Qt::NoButton, buttons,
                     modifiers);
    QApplication::sendEvent(Image(), &move);
  }
  void DragTo(QPoint at, Qt::KeyboardModifiers modifiers = {}) { MoveMouse(at, Qt::LeftButton, modifiers); }
  // The window reads the release position from the cursor.
  void Release(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
    QCursor::setPos(Image()->mapToGlobal(at));
    QTest::mouseRelease(Image(), button, modifiers, at);
  }
  void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
    Press(at, modifiers, button);
    Release(at, modifiers, button);
  }
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    Press(from, modifiers);
    DragTo(to, modifiers);
    Release(to, modifiers);
  }
  // A move without a button held, as the mouse hovers.
  void HoverAt(QPoint at) { MoveMouse(at, Qt::NoButton, Qt::NoModifier); }
  void UseTool(const char* button) { ClickButton(button); }
  // The hatch tool asks for its parameters first; they are confirmed as
  // they are. The offscreen platform gives no window the focus back after a
  // dialog, as a desktop does, so the test gives it to the main window.
  void UseHatchTool() {
    ModalScript parameters;
    parameters.Click("BtnOk");
    UseTool("BtnAddFill");
    ASSERT_EQ(parameters.seen().size(), 1u);
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().ImageEditPane->setFocus();
  }

  void UndoByKey() { QTest::keyClick(form().ImageEditPane, Qt::Key_Z, Qt::ControlModifier); }
};

TEST_F(EditingToolsWindowTest, LineFromTwoClicksAndARightClickThenUndo) {
  UseTool("BtnAddLine");
  EXPECT_EQ(form().StatusPanel0->text(), "Add Line : Click start of line.");
  const QPoint a = Px(-20000, -10000), b = Px(15000, 10000);
  Click(a);
  EXPECT_EQ(form().StatusPanel0->text(), "Add Line : Right click to exit this mode.");
  Click(b);
  Click(b, {}, Qt::RightButton);
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_EQ(static_cast<MdlLines&>(Child(0)).stroke(), (Line{ModelOf(a), ModelOf(b)}));
  EXPECT_EQ(controller().selection(), std::vector<Model*>{&Child(0)});
  EXPECT_TRUE(form().BtnArrow->isChecked());
  UndoByKey();
  EXPECT_EQ(ObjectCount(), 0u);
}

// While a line or a curve is entered, the drawing area shows the run so
// far: through every placed point and on to the mouse, with the preview's
// inverting green pen over the document as it was drawn.
struct RunCase {
  const char* button;
  // Clicks, then the mouse, on y = 8 mm x (k - 1)^2 - 8 mm at x = -30 mm +
  // 10 mm k: a parabola, which the curve through them follows exactly.
  std::vector<std::pair<int32_t, int32_t>> placed;
  std::pair<int32_t, int32_t> mouse;
  // Points of the first placed segment, along the chord or the curve, and
  // one halfway from the last placed point to the mouse.
  std::vector<std::pair<int32_t, int32_t>> firstSegment;
  std::pair<int32_t, int32_t> towardsMouse;
};

void PrintTo(const RunCase& run, std::ostream* out) { *out << run.button; }

class RunPreview : public EditingToolsWindowTest, public ::testing::WithParamInterface<RunCase> {
 protected:
  // The part of the paint box the scroll box shows, as the window shows it.
  QImage Drawing() {
    shown_ = Image()->visibleRegion().boundingRect();
    return Image()->grab(shown_).toImage();
  }
  // Whether the preview's green pen, inverting what `before` shows, drew
  // the paint-box pixel or one next to it.
  bool PreviewNear(const QImage& before, const QImage& drawing, QPoint at) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p = at + QPoint(dx, dy) - shown_.topLeft();
        if (!drawing.valid(p) || !before.valid(p)) continue;
        const QColor under = before.pixelColor(p);
        const QColor inverted(255 - under.red(), under.green() ^ 0x7F, 255 - under.blue());
        if (drawing.pixelColor(p) == inverted) return true;
      }
    }
    return false;
  }

  QRect shown_;
};

TEST_P(RunPreview, ShowsThePlacedPointsAndTheMouseBeforeTheEnd) {
  UseTool(GetParam().button);
  const QImage before = Drawing();
  const int redraws = director().modelViewer().documentRedraws();
  for (const auto& [x, y] : GetParam().placed) Click(Px(x, y));
  QTest::mouseMove(Image(), Px(GetParam().mouse.first, GetParam().mouse.second));
  const QImage drawing = Drawing();
  for (const auto& [x, y] : GetParam().firstSegment)
    EXPECT_TRUE(PreviewNear(before, drawing, Px(x, y))) << x << "," << y;
  EXPECT_TRUE(
      PreviewNear(before, drawing, Px(GetParam().towardsMouse.first, GetParam().towardsMouse.second)));
  EXPECT_EQ(director().modelViewer().documentRedraws(), redraws);
  EXPECT_EQ(ObjectCount(), 0u);

  Click(Px(GetParam().mouse.first, GetParam().mouse.second), {}, Qt::RightButton);
  EXPECT_FALSE(
      PreviewNear(before, Drawing(), Px(GetParam().firstSegment[1].first, GetParam().firstSegment[1].second)))
      << "the finished object replaces the preview";
}

INSTANTIATE_TEST_SUITE_P(Tools, RunPreview,
                         ::testing::Values(RunCase{"BtnAddLine",
                                                   {{-30000, 0}, {-20000, -8000}, {-10000, 0}},
                                                   {0, 24000},
                                                   {{-27500, -2000}, {-25000, -4000}, {-22500, -6000}},
                                                   {-5000, 12000}},
                                           RunCase{"BtnAddCurve",
                                                   {{-30000, 0}, {-20000, -8000}, {-10000, 0}},
                                                   {0, 24000},
                                                   {{-27500, -3500}, {-25000, -6000}, {-22500, -7500}},
                                                   {-5000, 10000}}),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.button + 3);
                         });

struct ShapeCase {
  const char* button;
  std::vector<std::pair<int32_t, int32_t>> clicks;  // µm
  std::function<bool(Model&)> isExpected;
};

class ShapeTools : public EditingToolsWindowTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTools, ShapeFromItsClicksThenUndo) {
  UseTool(GetParam().button);
  for (const auto& [x, y] : GetParam().clicks) Click(Px(x, y));
  ASSERT_EQ(ObjectCount(), 1u);
  EXPECT_TRUE(GetParam().isExpected(Child(0)));
  EXPECT_EQ(controller().selection(), std::vector<Model*>{&Child(0)});
  UndoByKey();
  EXPECT_EQ(ObjectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTools,
    ::testing::Values(ShapeCase{"BtnAddRect",
                                {{-10000, -5000}, {10000, 5000}},
                                [](Model& made) {
                                  auto* rect = dynamic_cast<MdlRect*>(&made);
                                  return rect && std::abs(rect->rectParam().width - 20000) < 600 &&
                                         std::abs(rect->rectParam().height - 10000) < 600;
                                }},
                      ShapeCase{"BtnAddCircle",
                                {{0, 0}, {0, 12000}},
                                [](Model& made) {
                                  auto* circle = dynamic_cast<MdlCircle*>(&made);
                                  return circle && std::abs(circle->circleParam().radiusX - 12000) < 300;
                                }},
                      ShapeCase{"BtnAddArc", {{0, 0}, {15000, 0}, {0, 15000}}, [](Model& made) {
                                  auto* arc = dynamic_cast<MdlArc*>(&made);
                                  return arc && arc->arcParam().startAngle == 0 &&
                                         arc->arcParam().endAngle == 90000;
                                }}));

TEST_F(EditingToolsWindowTest, HatchToolFillsTheClickedAreaThenUndo) {
  PlaceRect({0, 0, 20000, 20000, 0});
  controller().ClearSelection();
  UseHatchTool();
  EXPECT_EQ(form().StatusPanel0->text(), "Enclosed Area Hatch : Click the enclosed area.");
  Click(Px(10000, 10000));  // inside the square
  ASSERT_EQ(ObjectCount(), 2u);
  EXPECT_EQ(controller().selection(), std::vector<Model*>{&Child(1)});
  // The progress window has come and gone; the main window has the keys again.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  UndoByKey();
  EXPECT_EQ(ObjectCount(), 1u);
}

// The progress window shows while the fill runs and goes away after it.
TEST_F(EditingToolsWindowTest, HatchFillShowsItsProgressWindowUntilDone) {
  PlaceRect({0, 0, 20000, 20000, 0});
  controller().ClearSelection();
  UseHatchTool();
  TFillProgressForm& window = director().fillProgressForm();
  QStringList shown;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (window.isVisible()) shown.push_back(window.StatusLabel->text());
  });
  watch.start(0);
  Click(Px(10000, 10000));
  watch.stop();
  ASSERT_EQ(ObjectCount(), 2u);
  ASSERT_FALSE(shown.isEmpty());
  EXPECT_TRUE(shown.front().startsWith("Searching Closed Area")) << shown.front().toStdString();
  EXPECT_TRUE(shown.back().startsWith("Generating Line Objects")) << shown.back().toStdString();
  EXPECT_EQ(window.windowTitle(), "Hatching In Progress...");
  EXPECT_FALSE(window.isVisible());
}

// Cancel stops the scan: the document stays as it was, and the user is told.
TEST_F(EditingToolsWindowTest, CancelInTheProgressWindowStopsTheFill) {
  PlaceRect({0, 0, 20000, 20000, 0});
  controller().ClearSelection();
  UseHatchTool();
  TFillProgressForm& window = director().fillProgressForm();
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&] {
    if (window.isVisible() && window.StatusLabel->text().startsWith("Generating")) {
      QTest::mouseClick(window.BtnCancel, Qt::LeftButton);
      press.stop();
    }
  });
  press.start(0);
  ModalScript script;
  script.Click("OneBtnOk");
  Click(Px(10000, 10000));
  EXPECT_EQ(ObjectCount(), 1u);
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_FALSE(window.isVisible());
  ClickButton("BtnUndo");  // the rectangle's placing: the cancelled fill recorded nothing
  EXPECT_EQ(ObjectCount(), 0u);
  EXPECT_FALSE(form().BtnUndo->isEnabled());
}

// The optimisation asks for its options first: a level field follows its
// check box, and the options confirmed are the ones used and kept.
// The parameters typed into the hatch tool's dialog are the ones it fills
// with; a number outside its limits is refused with a message.
TEST_F(EditingToolsWindowTest, HatchToolTakesItsParametersFromItsDialog) {
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Parameter");
    auto* interval = dialog.findChild<TKxNumEdit*>("EditHatch");
    interval->edit()->selectAll();
    QTest::keyClicks(interval->edit(), "0.5");
    QTest::keyClick(interval->edit(), Qt::Key_Return);
    auto* direction = dialog.findChild<QComboBox*>("OptimSelect");
    EXPECT_EQ(direction->count(), 8);
    direction->setCurrentIndex(4);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOk"), Qt::LeftButton);
  });
  UseTool("BtnAddFill");
  EXPECT_EQ(script.unanswered(), 0);
  EXPECT_EQ(controller().hatchParameters().interval, 500);
  EXPECT_EQ(controller().hatchParameters().direction, 4);
  EXPECT_EQ(form().StatusPanel0->text(), "Enclosed Area Hatch : Click the enclosed area.");
}

TEST_F(EditingToolsWindowTest, HatchParametersOutOfRangeAreRefusedAndCancelLeavesTheTool) {
  AreaHatchParameters stored = controller().hatchParameters();
  // Both outside their limits; the field that has the focus is pulled into
  // its range when OK takes the focus, the other one stays outside.
  stored.interval = 5;
  stored.margin = 20000;
  controller().SetHatchParametersOfTool(stored);
  ModalScript script;
  script.Answer([](QWidget& dialog) {  // OK, pressed once this answer has returned
    QPushButton* ok = dialog.findChild<QPushButton*>("BtnOk");
    QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
  });
  script.Click("OneBtnOk");  // the message
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.objectName(), "FillParaForm") << "OK did not close it";
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnCancel"), Qt::LeftButton);
  });
  UseTool("BtnAddFill");
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[1].text, "Setting is out of range.");
  EXPECT_EQ(controller().hatchParameters().interval, 5);
  EXPECT_TRUE(form().BtnArrow->isChecked()) << "back to the arrow tool";
}

TEST_F(EditingToolsWindowTest, OptimiseAsksForItsOptionsAndKeepsThem) {
  PlaceLine({{0, 0, 0}, {5000, 0, 0}, {5000, 0, 0}, {10000, 0, 0}});
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Optimize");
    auto* sparse = dialog.findChild<QCheckBox*>("ChkSparsing");
    auto* level = dialog.findChild<TKxNumEdit*>("EditSparseLevel");
    ASSERT_TRUE(sparse != nullptr && level != nullptr);
    const bool wasTicked = sparse->isChecked();
    QTest::mouseClick(sparse, Qt::LeftButton, {}, QPoint(4, sparse->height() / 2));
    EXPECT_NE(sparse->isChecked(), wasTicked);
    EXPECT_EQ(level->edit()->isEnabled(), sparse->isChecked());
    if (!sparse->isChecked()) QTest::mouseClick(sparse, Qt::LeftButton, {}, QPoint(4, sparse->height() / 2));
    level->edit()->selectAll();
    QTest::keyClicks(level->edit(), "0.25");
    QTest::keyClick(level->edit(), Qt::Key_Return);
    QTest::mouseClick(dialog.findChild<QPushButton*>("BtnOK"), Qt::LeftButton);
  });
  script.Click("TwoBtnYes");  // the objects become plain lines
  script.Click("OneBtnOk");   // the report
  ClickButton("BtnOptim");
  EXPECT_EQ(script.unanswered(), 0);
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_TRUE(controller().optimiseOptions().sparse);
  EXPECT_EQ(controller().optimiseOptions().sparseLevel, 250);
  EXPECT_TRUE(script.seen()[2].text.startsWith("Optimization was completed."));
}

TEST_F(EditingToolsWindowTest, OptimiseCancelledInItsDialogChangesNothing) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {5000, 0, 0}, {5000, 0, 0}, {10000, 0, 0}});
  const OptimizeOptions before = controller().optimiseOptions();
  ModalScript script;
  script.Click("BtnCancel");
  ClickButton("BtnOptim");
  ASSERT_EQ(script.seen().size(), 1u) << "no question after Cancel";
  EXPECT_EQ(&Child(0), line);
  EXPECT_EQ(controller().optimiseOptions().sparseLevel, before.sparseLevel);
}

TEST_F(EditingToolsWindowTest, RubberBandSelectsAndCtrlClickAdds) {
  MdlLines* first = PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  MdlLines* second = PlaceLine({{20000, 0, 0}, {25000, 0, 0}});
  controller().ClearSelection();
  Drag(Px(-5000, 5000), Px(10000, -5000));
  EXPECT_EQ(controller().selection(), std::vector<Model*>{first});
  Click(Px(22500, 0), Qt::ControlModifier);
  EXPECT_EQ(controller().selection(), (std::vector<Model*>{first, second}));
  Click(Px(2500, 0), Qt::ControlModifier);
  EXPECT_EQ(controller().selection(), (std::vector<Model*>{first, second}));
  EXPECT_EQ(form().StatusPanel0->text(), "Select Tool : Objects are selected.");
}

TEST_F(EditingToolsWindowTest, HandleDragSnapsToTheGridThenUndo) {
  ASSERT_TRUE(form().ViewGridSnap->isChecked());
  MdlRect* rect = PlaceRect({0, 0, 10000, 10000, 0});
  Click(Px(5000, 10000));  // the top side selects it
  ASSERT_EQ(controller().selection(), std::vector<Model*>{rect});
  Drag(Px(10000, 5000), Px(21000, 6000));  // handle 5 to the grid line x = 20 mm
  EXPECT_EQ(rect->rectParam(), (ParamRect{0, 0, 10000, 20000, 0}));
  UndoByKey();
  EXPECT_EQ(rect->rectParam(), (ParamRect{0, 0, 10000, 10000, 0}));
}

// The rotation handle is told from the sizing handles by its pointer.
TEST_F(EditingToolsWindowTest, PointerOverTheRotationHandleIsARoundArrow) {
  PlaceRect({0, 0, 10000, 10000, 0});
  Click(Px(5000, 10000));
  HoverAt(Px(10000, 0));  // a sizing handle
  EXPECT_EQ(form().ScrollBox1->cursor().shape(), Qt::SizeFDiagCursor);
  HoverAt(Px(10000, 10000));  // the rotation handle
  EXPECT_EQ(form().ScrollBox1->cursor().shape(), Qt::BitmapCursor);
  EXPECT_FALSE(form().ScrollBox1->cursor().pixmap().isNull());
}

// The Layout menu's value dialogs: typed values, confirmed, give one
// recorded command.
class LayoutByValueTest : public EditingToolsWindowTest {
 protected:
  static void Type(QWidget& dialog, const char* field, const char* text) {
    auto* edit = dialog.findChild<TKxNumEdit*>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->edit()->selectAll();
    QTest::keyClicks(edit->edit(), text);
    QTest::keyClick(edit->edit(), Qt::Key_Return);
  }
  static void Press(QWidget& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
  }
  MdlRect* SelectedSquare() {
    MdlRect* rect = PlaceRect({0, 0, 10000, 10000, 0});
    controller().Select(rect);
    controller().Refresh();
    return rect;
  }
};

TEST_F(LayoutByValueTest, MoveByTypedDistancesThenUndo) {
  SelectedSquare();
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Move");
    Type(dialog, "NumMoveX", "5.5");
    Type(dialog, "NumMoveY", "-2");
    Press(dialog, "BtnMove");
  });
  Trigger("LayoutMove");
  EXPECT_EQ(script.unanswered(), 0);
  const MdlRect& moved = static_cast<MdlRect&>(Child(0));
  EXPECT_EQ(moved.rectParam(), (ParamRect{5500, -2000, 10000, 10000, 0}));
  ClickButton("BtnUndo");
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam(), (ParamRect{0, 0, 10000, 10000, 0}));
}

TEST_F(LayoutByValueTest, RotateByATypedAngle) {
  SelectedSquare();
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Rotate");
    Type(dialog, "NumAngle", "30");
    Press(dialog, "BtnOk");
  });
  Trigger("LayoutRotate");
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam().tilt, 30000);
}

TEST_F(LayoutByValueTest, CancelledDialogChangesNothing) {
  SelectedSquare();
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    Type(dialog, "NumAngle", "45");
    Press(dialog, "BtnCancel");
  });
  Trigger("LayoutRotate");
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam(), (ParamRect{0, 0, 10000, 10000, 0}));
}

// A shape keeps its ratio: Y follows X and cannot be typed into.
TEST_F(LayoutByValueTest, ScaleOfAShapeKeepsItsRatio) {
  SelectedSquare();
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Scale");
    auto* y = dialog.findChild<TKxNumEdit*>("NumScaleY");
    EXPECT_FALSE(y->edit()->isEnabled());
    Type(dialog, "NumScaleX", "2.3");
    EXPECT_EQ(y->Value(), 23);
    Press(dialog, "BtnOk");
  });
  Trigger("LayoutScale");
  const ParamRect scaled = static_cast<MdlRect&>(Child(0)).rectParam();
  EXPECT_EQ(scaled.width, 23000);
  EXPECT_EQ(scaled.height, 23000);
}

// Lines scale on each axis by its own factor.
TEST_F(LayoutByValueTest, ScaleOfLinesTakesBothFactors) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {10000, 10000, 0}});
  controller().Select(line);
  controller().Refresh();
  ModalScript script;
  script.Answer([](QWidget& dialog) {
    EXPECT_TRUE(dialog.findChild<TKxNumEdit*>("NumScaleY")->edit()->isEnabled());
    Type(dialog, "NumScaleX", "2");
    Type(dialog, "NumScaleY", "0.5");
    Press(dialog, "BtnOk");
  });
  Trigger("LayoutScale");
  const Line& stroke = Child(0).sourceStrokes().front();
  ASSERT_EQ(stroke.size(), 2u);
  EXPECT_EQ(stroke[1].x - stroke[0].x, 20000);
  EXPECT_EQ(stroke[1].y - stroke[0].y, 5000);
}

TEST_F(EditingToolsWindowTest, RotationHandleSnapsTheAngleThenUndo) {
  PlaceRect({0, 0, 10000, 10000, 0});
  Click(Px(5000, 10000));
  // The diagonal points at 45°; dragged to 77° it turns by 32°, snapped to 30°.
  Drag(Px(10000, 10000), Px(3181, 13780));
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam().tilt, 30000);
  UndoByKey();
  EXPECT_EQ(static_cast<MdlRect&>(Child(0)).rectParam().tilt, 0);
}

TEST_F(EditingToolsWindowTest, DeleteAndAddPointsWhileShiftIsHeld) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {10000, 10000, 0}, {20000, 0, 0}, {30000, 10000, 0}, {40000, 0, 0}});
  Click(Px(5000, 5000));
  UseTool("BtnDelPoint");
  Click(Px(10000, 10000), Qt::ShiftModifier);
  Click(Px(30000, 10000), Qt::ShiftModifier);
  EXPECT_EQ(controller().toolMode(), 10);
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 0}, {20000, 0, 0}, {40000, 0, 0}}));
  QTest::keyRelease(form().ImageEditPane, Qt::Key_Shift);
  EXPECT_TRUE(form().BtnArrow->isChecked());

  UseTool("BtnAddPoint");
  Click(Px(10000, 0), Qt::ShiftModifier);
  Click(Px(30000, 0), Qt::ShiftModifier);
  EXPECT_EQ(line->stroke().size(), 5u);
  EXPECT_TRUE(form().BtnAddPoint->isChecked());
  QTest::keyRelease(form().ImageEditPane, Qt::Key_Shift);
  EXPECT_TRUE(form().BtnArrow->isChecked());

  for (int step = 0; step < 4; ++step) UndoByKey();
  EXPECT_EQ(line->stroke(),
            (Line{{0, 0, 0}, {10000, 10000, 0}, {20000, 0, 0}, {30000, 10000, 0}, {40000, 0, 0}}));
}

TEST_F(EditingToolsWindowTest, MissedPointSaysSoInABox) {
  PlaceLine({{0, 0, 0}, {10000, 10000, 0}, {20000, 0, 0}});
  Click(Px(5000, 5000));
  UseTool("BtnDelPoint");
  ModalScript script;
  script.Click("OneBtnOk");
  Click(Px(5000, 0));
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen().front().text, "Point isn't selected.");
}

TEST_F(EditingToolsWindowTest, StatusBarShowsTheCursorPositionInMillimetres) {
  const QPoint at = Px(12345, -6789);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Image()->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Image(), &move);
  const VecPoint model = ModelOf(at);
  EXPECT_EQ(form().StatusPanel1->text(),
            QString::asprintf("(%.3f,%.3f)", model.x / 1000.0, model.y / 1000.0));
}

TEST_F(EditingToolsWindowTest, ArrowKeysNudgeAndDeleteRemovesTheSelection) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  controller().Select(line);
  QTest::keyClick(form().ImageEditPane, Qt::Key_Right);
  QTest::keyClick(form().ImageEditPane, Qt::Key_Up);
  EXPECT_EQ(line->stroke().front(), (VecPoint{100, 100, 0}));
  QTest::keyClick(form().ImageEditPane, Qt::Key_Delete);
  EXPECT_EQ(ObjectCount(), 0u);
  UndoByKey();
  EXPECT_EQ(ObjectCount(), 1u);
}

TEST_F(EditingToolsWindowTest, BusyIndicatorLeavesTheToolAndTheFocusAlone) {
  MdlLines* line = PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  controller().Select(line);
  UseTool("BtnAddRect");
  Click(Px(-10000, -10000));
  QTest::keyClick(form().ImageEditPane, Qt::Key_Left);
  EXPECT_EQ(line->stroke().front(), (VecPoint{-100, 0, 0}));
  EXPECT_EQ(controller().toolMode(), 3);
  EXPECT_TRUE(form().ImageEditPane->hasFocus());
  Click(Px(10000, 10000));
  EXPECT_EQ(ObjectCount(), 2u);
}

TEST_F(EditingToolsWindowTest, RightClickOpensTheMenuOfWhatIsUnderTheMouse) {
  PlaceLine({{0, 0, 0}, {5000, 0, 0}});
  controller().ClearSelection();
  Click(Px(2500, 0), {}, Qt::RightButton);
  EXPECT_EQ(controller().selection().size(), 1u);
  EXPECT_TRUE(form().PopObj->isVisible());
  EXPECT_FALSE(form().PopNon->isVisible());
  form().PopObj->close();

  Click(Px(2500, 30000), {}, Qt::RightButton);
  EXPECT_TRUE(controller().selection().empty());
  EXPECT_TRUE(form().PopNon->isVisible());
  form().PopNon->close();
}

}  // namespace
}  // namespace quillet::test
