// The property panel's shape pages: rectangle, ellipse and arc, five fields
// each, sent back whole on any change.
#include <QGridLayout>
#include <QGroupBox>

#include "editor/editing/tools/gui_director.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_rect.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/obj_info_layout.h"

namespace quillet {
namespace {

// One row of a shape page. The name becomes a Qt object name and is held as a bare pointer, so it
// has to outlive the building of the page; the tables below use string literals.
struct FieldSpec {
  const char* name;
  TextId label;
  NumFieldLimits limits;
  TextId unit;
};

// The page and its five fields, connected to `changed`.
template <typename Handler>
std::array<TKxNumEdit*, 5> BuildShapePage(TObjInfoFrame* frame, QWidget*& page, QGroupBox*& box,
                                          const char* pageName, const char* boxName, TextId caption,
                                          const std::array<FieldSpec, 5>& fields, Handler changed) {
  // The page has no parent yet and is returned through the reference, as is its box. Both member
  // pointers are therefore set before the fields are built.
  page = new QWidget();
  page->setObjectName(pageName);
  QGridLayout* grid = nullptr;
  box = PageBox(page, boxName, caption, grid);
  std::array<TKxNumEdit*, 5> built{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The position in the table fixes both the row order on the page and the index in the returned
    // array, which the callers unpack by number.
    built[i] = AddNumRow(*grid, fields[i].name, fields[i].label, fields[i].limits, fields[i].unit);
    // The frame is the receiver, so Qt drops the connection when either the field or the frame is
    // destroyed.
    QObject::connect(built[i], &TKxNumEdit::OnChange, frame, changed);
  }
  return built;
}

// Fields and values are paired by position. The array types fix the count at five but not the
// order, so both lists of a call must be changed together.
void ShowValues(const std::array<TKxNumEdit*, 5>& fields, const std::array<int32_t, 5>& values) {
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->SetValue(values[i]);
}

}  // namespace

void TObjInfoFrame::BuildShapePages() {
  constexpr TextId mm = TextId::UnitMillimetre;
  constexpr TextId deg = TextId::UnitDegree;
  const auto rect = BuildShapePage(this, SheetMdlRect, RectBox, "SheetMdlRect", "RectBox", TextId::CaptionRectangle,
                                   {{{"RectNumXPos", TextId::StartXLabel, kPositionLimits, mm},
                                     {"RectNumYPos", TextId::StartYLabel, kPositionLimits, mm},
                                     {"RectNumHeight", TextId::HeightLabel, kSizeLimits, mm},
                                     {"RectNumWidth", TextId::WidthLabel, kSizeLimits, mm},
                                     {"RectNumAngle", TextId::AngleLabel, kAngleLimits, deg}}},
                                   &TObjInfoFrame::onChangeRect);
  // The indices repeat the order of the table above, with height at 2 and width at 3. Moving a row
  // there without changing this line would swap members without any compile error.
  RectNumXPos = rect[0], RectNumYPos = rect[1], RectNumHeight = rect[2], RectNumWidth = rect[3],
  RectNumAngle = rect[4];
  const auto circle = BuildShapePage(this, SheetMdlCircle, CircleBox, "SheetMdlCircle", "CircleBox",
                                     TextId::CaptionCircle,
                                     {{{"CircleNumXPos", TextId::CentreXLabel, kPositionLimits, mm},
                                       {"CircleNumYPos", TextId::CentreYLabel, kPositionLimits, mm},
                                       {"CircleNumRx", TextId::RadiusXLabel, kSizeLimits, mm},
                                       {"CircleNumRy", TextId::RadiusYLabel, kSizeLimits, mm},
                                       {"CircleNumAngle", TextId::AngleLabel, kAngleLimits, deg}}},
                                     &TObjInfoFrame::onChangeCircle);
  CircleNumXPos = circle[0], CircleNumYPos = circle[1], CircleNumRx = circle[2], CircleNumRy = circle[3],
  CircleNumAngle = circle[4];
  const auto arc = BuildShapePage(this, SheetMdlArc, ArcBox, "SheetMdlArc", "ArcBox", TextId::CaptionArc,
                                  {{{"ArcNumXPos", TextId::CentreXLabel, kPositionLimits, mm},
                                    {"ArcNumYPos", TextId::CentreYLabel, kPositionLimits, mm},
                                    {"ArcNumRadius", TextId::RadiusLabel, kSizeLimits, mm},
                                    {"ArcNumStartAngle", TextId::StartAngleLabel, kAngleLimits, deg},
                                    {"ArcNumEndAngle", TextId::EndAngleLabel, kAngleLimits, deg}}},
                                  &TObjInfoFrame::onChangeArc);
  // Here index 3 is the start angle and 4 the end angle, where the other two shapes have their
  // last size and their tilt.
  ArcNumXPos = arc[0], ArcNumYPos = arc[1], ArcNumRadius = arc[2], ArcNumStartAngle = arc[3],
  ArcNumEndAngle = arc[4];
}

// Picks the page by the object's run-time type and copies its record into the fields. An object of
// none of the three types leaves the page as it was but still fills the bold pane. No guard is set
// here, so updating_ has to be set around the call, or the fields could send their values back
// while half filled.
void TObjInfoFrame::FillShape(Model& object) {
  if (const auto* rect = dynamic_cast<const MdlRect*>(&object)) {
    ShowPage(SheetMdlRect, PanelKind::Rect);
    const ParamRect& p = rect->rectParam();
    // Height stands before width in both lists. A rectangle with height 3000 and width 5000 puts
    // 3000 in the third field and 5000 in the fourth.
    ShowValues({RectNumXPos, RectNumYPos, RectNumHeight, RectNumWidth, RectNumAngle},
               {p.x, p.y, p.height, p.width, p.tilt});
  } else if (const auto* circle = dynamic_cast<const MdlCircle*>(&object)) {
    ShowPage(SheetMdlCircle, PanelKind::Circle);
    const ParamCircle& p = circle->circleParam();
    ShowValues({CircleNumXPos, CircleNumYPos, CircleNumRx, CircleNumRy, CircleNumAngle},
               {p.centreX, p.centreY, p.radiusX, p.radiusY, p.tilt});
  } else if (const auto* arc = dynamic_cast<const MdlArc*>(&object)) {
    ShowPage(SheetMdlArc, PanelKind::Arc);
    const ParamArc& p = arc->arcParam();
    ShowValues({ArcNumXPos, ArcNumYPos, ArcNumRadius, ArcNumStartAngle, ArcNumEndAngle},
               {p.centreX, p.centreY, p.radius, p.startAngle, p.endAngle});
  }
  // A single object passes its own state, so the grayed box is offered only if its record already
  // holds kBoldMixed.
  FillBoldPane(object.boldParam(), object.boldParam().state());
  // Hatching off and bold on; FillTrueTypeText passes the first two flags the other way round.
  ShowPanes(false, true, true);
}

void TObjInfoFrame::onChangeRect() {
  // Stops while the panel is filling its own fields and while no object is shown, when the fields
  // hold nothing that belongs to a selection.
  if (updating_ || !objectShown_) return;
  // The values are passed by position, height before width, and have to keep the order in which
  // FillShape shows them.
  director_.SetRectParameters({RectNumXPos->Value(), RectNumYPos->Value(), RectNumHeight->Value(),
                               RectNumWidth->Value(), RectNumAngle->Value()});
}

void TObjInfoFrame::onChangeCircle() {
  if (updating_ || !objectShown_) return;
  // The two radii are sent separately, so a change to one leaves the other at the value its field
  // shows.
  director_.SetCircleParameters({CircleNumXPos->Value(), CircleNumYPos->Value(), CircleNumRx->Value(),
                                 CircleNumRy->Value(), CircleNumAngle->Value()});
}

void TObjInfoFrame::onChangeArc() {
  if (updating_ || !objectShown_) return;
  // The angles go out as entered and are not put in order, so an end angle below the start angle
  // reaches the director unchanged.
  director_.SetArcParameters({ArcNumXPos->Value(), ArcNumYPos->Value(), ArcNumRadius->Value(),
                              ArcNumStartAngle->Value(), ArcNumEndAngle->Value()});
}

}  // namespace quillet
