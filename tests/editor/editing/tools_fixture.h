#pragma once
// The editing tools driven as the window drives them: mouse presses, moves
// and releases at pixels of the drawing area and keys, on a controller with
// a recording director. The view is zoomed so that a pixel is about 0.2 mm;
// snapping is off unless a test switches it on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "editor/editing/tools/editing_tools.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/units.h"
#include "tests/editor/editing/controller_fixture.h"

namespace quillet::test {

class ToolsTest : public ControllerTest {
 protected:
  static constexpr int kZoom = 2000;
  static constexpr int32_t kPitch = 5000;

  void SetUp() override {
    ControllerTest::SetUp();
    director().SetZoom(kZoom);
    director().ConfigureSnapping(kPitch, 15000);
    controller().SetGrid(false, false);
  }

  void SnapOn() { controller().SetGrid(false, true); }

  const ViewTransform& View() { return director().viewer.transform; }
  // The pixel of a model point (µm).
  PixelPoint Px(int32_t x, int32_t y) { return {View().ToPixelX(x), View().ToPixelY(y)}; }
  VecPoint ModelOf(PixelPoint at) { return {View().ToModelX(at.x), View().ToModelY(at.y), 0}; }
  static PixelPoint Offset(PixelPoint at, int dx, int dy) { return {at.x + dx, at.y + dy}; }

  void Press(PixelPoint at, InputModifiers modifiers = {}, MouseButton button = MouseButton::Left) {
    director().HandleMouseDown(button, modifiers, at.x, at.y);
  }
  void MoveTo(PixelPoint at, InputModifiers modifiers = {}) {
    director().HandleMouseMove(modifiers, at.x, at.y);
  }
  void DragTo(PixelPoint at, InputModifiers modifiers = {}) {
    modifiers.leftButton = true;
    MoveTo(at, modifiers);
  }
  void Release(PixelPoint at, InputModifiers modifiers = {}, MouseButton button = MouseButton::Left) {
    director().HandleMouseUp(button, modifiers, at.x, at.y);
  }
  void Click(PixelPoint at, InputModifiers modifiers = {}, MouseButton button = MouseButton::Left) {
    Press(at, modifiers, button);
    Release(at, modifiers, button);
  }
  // Press, move with the left button held, release.
  void Drag(PixelPoint from, PixelPoint to, InputModifiers modifiers = {}) {
    Press(from, modifiers);
    DragTo(to, modifiers);
    Release(to, modifiers);
  }
  void Key(int key, InputModifiers modifiers = {}) {
    if (!director().HandleShortCut(key, modifiers)) director().HandleKeyDown(key, modifiers);
  }

  // Objects placed straight into the document, outside the history: the
  // first recorded command is the tools' own.
  Model* Place(std::unique_ptr<Model> object) {
    Model* placed = object.get();
    controller().root().addChild(std::move(object));
    return placed;
  }
  MdlLines* PlaceLine(Line points) {
    auto line = std::make_unique<MdlLines>(&controller().modelSettings());
    line->setStroke(std::move(points));
    return static_cast<MdlLines*>(Place(std::move(line)));
  }
  MdlRect* PlaceRect(const ParamRect& param) {
    auto rect = std::make_unique<MdlRect>(&controller().modelSettings());
    EXPECT_EQ(rect->setRectParam(param), ModelResult::Ok);
    return static_cast<MdlRect*>(Place(std::move(rect)));
  }
  MdlCircle* PlaceCircle(const ParamCircle& param) {
    auto circle = std::make_unique<MdlCircle>(&controller().modelSettings());
    EXPECT_EQ(circle->setCircleParam(param), ModelResult::Ok);
    return static_cast<MdlCircle*>(Place(std::move(circle)));
  }
  MdlArc* PlaceArc(const ParamArc& param) {
    auto arc = std::make_unique<MdlArc>(&controller().modelSettings());
    EXPECT_EQ(arc->setArcParam(param), ModelResult::Ok);
    return static_cast<MdlArc*>(Place(std::move(arc)));
  }
  void SelectOnly(Model* object) {
    controller().Select(object);
    controller().Refresh();
  }

  const std::vector<Model*>& Selection() { return controller().selection(); }
  Model& Child(std::size_t index) { return *controller().root().children()->at(index); }
  const Line& StrokeOf(Model& object) { return object.sourceStrokes().front(); }
  // The shown previews of one kind.
  std::vector<RubberBand> Shown(RubberKind kind) {
    std::vector<RubberBand> shown;
    for (const RubberBand& band : director().viewer.shownBands) {
      if (band.kind == kind) shown.push_back(band);
    }
    return shown;
  }
};

}  // namespace quillet::test
