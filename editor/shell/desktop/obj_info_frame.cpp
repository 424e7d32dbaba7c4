/*
 * Assembles the property panel and switches it between the list of objects and the page of one
 * object. ShowGroupInfo and ShowObjectInfo are the ways in: each holds a Filling while it works,
 * so that signals raised by setting the controls are not taken for the user's edits. The page, the
 * fields and the visible panes are then chosen by the object's kind. While faceBoxOpen_ is set,
 * both return early and the controls keep what they had.
 */
#include "editor/shell/desktop/obj_info_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editor/editing/tools/gui_director.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/shell/desktop/obj_info_layout.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"

namespace quillet {

TObjInfoFrame::TObjInfoFrame(GuiDirector& director, QWidget* parent) : QWidget(parent), director_(director) {
  setObjectName("ObjInfoFrame");
  ApplyCatalogueFont(*this);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  PageControlObjInfo = new QStackedWidget(this);
  PageControlObjInfo->setObjectName("PageControlObjInfo");
  column->addWidget(PageControlObjInfo);
  BuildPages();
  column->addStretch(1);
  BuildHatchPane();
  BuildBoldPane();
  BuildNamePane();
  column->addWidget(HatchPane);
  column->addWidget(BoldPane);
  column->addWidget(NamePane);
  // The pane and button members are plain pointers with no initial value, so this and the loop
  // below must come after the Build calls.
  ShowPanes(false, false, false);
  // The controller enables the list's commands once something is selected.
  for (QPushButton* button : {RootBtnUp, RootBtnDown, RootBtnDel, RootBtnEnGroup, RootBtnUnGroup}) {
    button->setEnabled(false);
  }
  ApplyFormLanguage();
}

void TObjInfoFrame::BuildPages() {
  BuildRootPage();
  BuildLinesPage();
  BuildShapePages();
  BuildFontPage();
  BuildGroupPage();
  BuildFontListPage();
  // The Build calls above create these pages and must run first; addWidget then makes the stack
  // the parent and owner of each page.
  for (QWidget* page : {SheetMdlRoot, SheetMdlLines, SheetMdlRect, SheetMdlCircle, SheetMdlArc, SheetMdlFont,
                        SheetMdlGroup, SheetFontList}) {
    PageControlObjInfo->addWidget(page);
  }
}

void TObjInfoFrame::ApplyFormLanguage() {
  ApplyCatalogueFont(*this);
  for (QWidget* list : std::initializer_list<QWidget*>{RootChildList, GroupChildList, LinesPointList}) {
    list->setFont(CatalogueFixedFont());
  }
}

void TObjInfoFrame::ShowPage(QWidget* page, PanelKind kind) {
  shownKind_ = kind;
  PageControlObjInfo->setCurrentWidget(page);
  // The page control is as tall as the page shown, so that the panes sit
  // right below it.
  for (int i = 0; i < PageControlObjInfo->count(); ++i) {
    QWidget* each = PageControlObjInfo->widget(i);
    // A stacked widget asks for the size of its largest page, but a page with the Ignored policy
    // counts for nothing. With a shown page 200 pixels high and a hidden one of 400, the stack
    // asks for 200.
    each->setSizePolicy(QSizePolicy::Preferred, each == page ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  }
  PageControlObjInfo->updateGeometry();
}

void TObjInfoFrame::ShowPanes(bool hatch, bool bold, bool name) {
  HatchPane->setVisible(hatch);
  BoldPane->setVisible(bold);
  NamePane->setVisible(name);
}

void TObjInfoFrame::ShowGroupInfo(MdlGroup& root, const std::vector<Model*>& selection) {
  if (faceBoxOpen_) return;
  // Clearing the list and selecting rows emit itemSelectionChanged; without the guard
  // RootChildListClick would send a half-filled selection to the director.
  Filling filling(*this);
  ShowPage(SheetMdlRoot, PanelKind::Root);
  objectShown_ = false;
  rootObjects_.clear();
  RootChildList->clear();
  // With the list option off, rootObjects_ stays empty like the list, so the loop below touches no
  // row.
  if (showObjectList_) FillObjectList(*RootChildList, root, rootObjects_);
  for (std::size_t row = 0; row < rootObjects_.size(); ++row) {
    const bool selected = std::find(selection.begin(), selection.end(), rootObjects_[row]) != selection.end();
    RootChildList->item(static_cast<int>(row))->setSelected(selected);
  }
  ShowPanes(false, false, false);
}

void TObjInfoFrame::ShowObjectInfo(Model& object, int pointIndex) {
  const std::optional<PanelKind> kind = PanelKindOf(object);
  // An object without a panel kind leaves the page already shown in place.
  if (!kind || faceBoxOpen_) return;
  Filling filling(*this);
  shownBold_ = object.boldParam();
  shownHatch_ = object.hatchParam();
  switch (*kind) {
    // The casts in this switch are unchecked: they rely on PanelKindOf naming the object's real
    // class.
    case PanelKind::Group: FillGroup(static_cast<MdlGroup&>(object)); break;
    case PanelKind::Lines: FillLines(static_cast<MdlLines&>(object), pointIndex); break;
    case PanelKind::MarkerText: FillMarkerText(static_cast<MdlKxFont&>(object)); break;
    case PanelKind::TrueTypeText: FillTrueTypeText(static_cast<MdlTtFont&>(object)); break;
    case PanelKind::Rect:
    case PanelKind::Circle:
    case PanelKind::Arc: FillShape(object); break;
    case PanelKind::Root: return;
  }
  FillNamePane(object);
  objectShown_ = true;
}

void TObjInfoFrame::FocusTextField() {
  FontEditMarkStr->setFocus(Qt::OtherFocusReason);
  FontEditMarkStr->selectAll();
}

bool TObjInfoFrame::ObjectListFocused() const { return RootChildList->hasFocus(); }
bool TObjInfoFrame::GroupMemberListFocused() const { return GroupChildList->hasFocus(); }
// True for any line edit inside the panel, not just the text object's field. The focus widget is
// null when no widget of the program has the focus.
bool TObjInfoFrame::TextFieldFocused() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && isAncestorOf(focus) && qobject_cast<const QLineEdit*>(focus) != nullptr;
}

void TObjInfoFrame::EnableOrderUp(bool enabled) { RootBtnUp->setEnabled(enabled); }
void TObjInfoFrame::EnableOrderDown(bool enabled) { RootBtnDown->setEnabled(enabled); }
void TObjInfoFrame::EnableDelete(bool enabled) { RootBtnDel->setEnabled(enabled); }
void TObjInfoFrame::EnableGroup(bool enabled) { RootBtnEnGroup->setEnabled(enabled); }
// Ungrouping is offered on both the root page and the group page, so the two buttons change
// together.
void TObjInfoFrame::EnableUngroup(bool enabled) {
  RootBtnUnGroup->setEnabled(enabled);
  GroupBtnUngroup->setEnabled(enabled);
}

}  // namespace quillet
