// The property panel's list pages: the document's objects, a group's
// members and a polyline's points.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "editor/editing/tools/gui_director.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/obj_info_layout.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/density_scale.h"
#include "editor/shell/desktop/screen_density.h"
#include "editor/shell/desktop/tagged_combo.h"

namespace quillet {
namespace {

// The point list's columns and line height at 96 pixels per inch.
constexpr int kPointColumnWidths[] = {50, 110, 110, 90};
constexpr int kPointLineHeight = 16;

// The root list passes ExtendedSelection, since several objects can be grouped or deleted at once;
// the member list passes SingleSelection, as its buttons work on one row.
QListWidget* ObjectList(QWidget* owner, const char* name, QAbstractItemView::SelectionMode mode) {
  auto* list = new QListWidget(owner);
  list->setObjectName(name);
  list->setSelectionMode(mode);
  list->setMinimumHeight(160);
  return list;
}

// The row comes back without a parent; the caller's addLayout takes ownership of it. The trailing
// stretch takes the spare width, so the buttons stay together at the start.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout();
  for (QPushButton* button : buttons) row->addWidget(button);
  row->addStretch(1);
  return row;
}

int Scaled(int pixels) { return ScaleToDensity(pixels, ScreenDensity()); }

}  // namespace

// --- the root page ---

void TObjInfoFrame::BuildRootPage() {
  // Created without a parent; BuildPages hands the page to the stack afterwards.
  SheetMdlRoot = new QWidget();
  SheetMdlRoot->setObjectName("SheetMdlRoot");
  QGridLayout* grid = nullptr;
  RootBox = PageBox(SheetMdlRoot, "RootBox", TextId::PanelRootCaption, grid);
  RootChildList = ObjectList(RootBox, "RootChildList", QAbstractItemView::ExtendedSelection);
  RootBtnUp = CatalogueButton(RootBox, "RootBtnUp", TextId::PanelButtonUp);
  RootBtnDown = CatalogueButton(RootBox, "RootBtnDown", TextId::PanelButtonDown);
  RootBtnDel = CatalogueButton(RootBox, "RootBtnDel", TextId::PanelButtonDelete);
  RootBtnEnGroup = CatalogueButton(RootBox, "RootBtnEnGroup", TextId::PanelButtonGroup);
  RootBtnUnGroup = CatalogueButton(RootBox, "RootBtnUnGroup", TextId::PanelButtonUngroup);
  grid->addWidget(RootChildList, 0, 0, 1, 3);
  grid->addLayout(ButtonRow({RootBtnUp, RootBtnDown, RootBtnDel}), 1, 0, 1, 3);
  grid->addLayout(ButtonRow({RootBtnEnGroup, RootBtnUnGroup}), 2, 0, 1, 3);
  // This signal also fires when code changes the selection, which is why RootChildListClick has to
  // test updating_.
  connect(RootChildList, &QListWidget::itemSelectionChanged, this, &TObjInfoFrame::RootChildListClick);
  connect(RootChildList, &QListWidget::itemDoubleClicked, this, &TObjInfoFrame::RootChildListDblClick);
  connect(RootBtnUp, &QPushButton::clicked, this, &TObjInfoFrame::RootBtnUpClick);
  connect(RootBtnDown, &QPushButton::clicked, this, &TObjInfoFrame::RootBtnDownClick);
  connect(RootBtnDel, &QPushButton::clicked, this, &TObjInfoFrame::RootBtnDelClick);
  connect(RootBtnEnGroup, &QPushButton::clicked, this, &TObjInfoFrame::RootBtnEnGroupClick);
  connect(RootBtnUnGroup, &QPushButton::clicked, this, &TObjInfoFrame::RootBtnUnGroupClick);
}

// Appends only, so the caller must clear both the list and the vector first. Both grow in step:
// line n always belongs to objects[n], and the click handlers rely on that. The pointers are
// borrowed from the group, so they must be filled again once its children change.
void TObjInfoFrame::FillObjectList(QListWidget& list, const MdlGroup& group, std::vector<Model*>& objects) {
  for (const auto& child : *group.children()) {
    objects.push_back(child.get());
    list.addItem(ToQString(ObjectListLine(*child)));
  }
}

// Sends the whole selection each time, in list order, not just the row that changed. With rows 0
// and 2 selected, the director gets rootObjects_[0] and rootObjects_[2]; with none selected it
// gets an empty vector.
void TObjInfoFrame::RootChildListClick() {
  if (updating_) return;
  std::vector<Model*> chosen;
  for (int row = 0; row < RootChildList->count(); ++row) {
    if (RootChildList->item(row)->isSelected() && row < static_cast<int>(rootObjects_.size())) {
      chosen.push_back(rootObjects_[static_cast<std::size_t>(row)]);
    }
  }
  director_.ReplaceSelection(chosen);
}

void TObjInfoFrame::RootChildListDblClick() {
  if (updating_) return;
  // The current row is -1 when the list has none, so both ends of the range are checked before
  // indexing.
  const int row = RootChildList->currentRow();
  if (row < 0 || row >= static_cast<int>(rootObjects_.size())) return;
  director_.SelectObject(rootObjects_[static_cast<std::size_t>(row)]);
}

// These buttons pass no objects: the director works on its own selection, which RootChildListClick
// keeps in step with the list.
void TObjInfoFrame::RootBtnUpClick() { director_.MoveSelectedUp(); }
void TObjInfoFrame::RootBtnDownClick() { director_.MoveSelectedDown(); }
void TObjInfoFrame::RootBtnDelClick() { director_.DeleteSelection(); }
void TObjInfoFrame::RootBtnEnGroupClick() { director_.Group(); }
void TObjInfoFrame::RootBtnUnGroupClick() { director_.Ungroup(); }

// --- the group page ---

void TObjInfoFrame::BuildGroupPage() {
  SheetMdlGroup = new QWidget();
  SheetMdlGroup->setObjectName("SheetMdlGroup");
  QGridLayout* grid = nullptr;
  GroupBox = PageBox(SheetMdlGroup, "GroupBox", TextId::CaptionGroup, grid);
  // No selection signal is connected for this list below. Choosing a member tells the director
  // nothing; the row is read when Up or Down is pressed.
  GroupChildList = ObjectList(GroupBox, "GroupChildList", QAbstractItemView::SingleSelection);
  GroupBtnUp = CatalogueButton(GroupBox, "GroupBtnUp", TextId::PanelButtonUp);
  GroupBtnDown = CatalogueButton(GroupBox, "GroupBtnDown", TextId::PanelButtonDown);
  GroupBtnUngroup = CatalogueButton(GroupBox, "GroupBtnUngroup", TextId::PanelButtonUngroup);
  grid->addWidget(GroupChildList, 0, 0, 1, 3);
  grid->addLayout(ButtonRow({GroupBtnUp, GroupBtnDown, GroupBtnUngroup}), 1, 0, 1, 3);
  connect(GroupBtnUp, &QPushButton::clicked, this, &TObjInfoFrame::GroupBtnUpClick);
  connect(GroupBtnDown, &QPushButton::clicked, this, &TObjInfoFrame::GroupBtnDownClick);
  connect(GroupBtnUngroup, &QPushButton::clicked, this, &TObjInfoFrame::GroupBtnUngroupClick);
}

void TObjInfoFrame::FillGroup(MdlGroup& group) {
  ShowPage(SheetMdlGroup, PanelKind::Group);
  // List and vector are emptied together because FillObjectList appends to both, and a leftover
  // entry would shift every row against its object.
  groupChildren_.clear();
  GroupChildList->clear();
  FillObjectList(*GroupChildList, group, groupChildren_);
  const uint8_t state = group.boldSummary().state();
  FillBoldPane(group.boldSummary(), state);
  // A group has no hatch pane; its bold pane shows the summary taken over the group.
  ShowPanes(false, true, true);
}

// Gives one member or none, as a vector because the director's move calls take one. A current row
// need not be selected, so both are tested, and row >= 0 has to come first because item(-1) is
// null.
std::vector<Model*> TObjInfoFrame::SelectedGroupChildren() const {
  std::vector<Model*> chosen;
  const int row = GroupChildList->currentRow();
  const bool selected = row >= 0 && GroupChildList->item(row)->isSelected();
  if (selected && row < static_cast<int>(groupChildren_.size())) {
    chosen.push_back(groupChildren_[static_cast<std::size_t>(row)]);
  }
  return chosen;
}

// Rows outside the list are ignored, so callers can pass row - 1 or row + 1 without testing for
// the first or last line.
void TObjInfoFrame::SelectGroupChildLine(int row) {
  if (row < 0 || row >= GroupChildList->count()) return;
  GroupChildList->setCurrentRow(row);
}

void TObjInfoFrame::GroupBtnUpClick() {
  const std::vector<Model*> chosen = SelectedGroupChildren();
  if (chosen.empty()) return;
  // The row is read before the move, because the director may have the panel filled again, which
  // clears the list and its current row. Moving the member in row 2 then selects row 1; from row 0
  // the target is -1 and no line is set.
  const int row = GroupChildList->currentRow();
  director_.MoveGroupChildUp(chosen);
  SelectGroupChildLine(row - 1);
}

void TObjInfoFrame::GroupBtnDownClick() {
  const std::vector<Model*> chosen = SelectedGroupChildren();
  if (chosen.empty()) return;
  const int row = GroupChildList->currentRow();
  director_.MoveGroupChildDown(chosen);
  SelectGroupChildLine(row + 1);
}

// Takes no account of the member chosen in the list; it is the same command as the root page's
// ungroup button.
void TObjInfoFrame::GroupBtnUngroupClick() { director_.Ungroup(); }

// --- the polyline page ---

void TObjInfoFrame::BuildLinesPage() {
  SheetMdlLines = new QWidget();
  SheetMdlLines->setObjectName("SheetMdlLines");
  QGridLayout* grid = nullptr;
  LinesBox = PageBox(SheetMdlLines, "LinesBox", TextId::CaptionLine, grid);
  LinesPointList = new QTreeWidget(LinesBox);
  LinesPointList->setObjectName("LinesPointList");
  LinesPointList->setRootIsDecorated(false);
  // Lets the view measure one row and use its height for all, which holds because the style sheet
  // below gives every item the same height.
  LinesPointList->setUniformRowHeights(true);
  LinesPointList->setMinimumHeight(140);
  LinesPointList->setHeaderLabels({CatalogueText(TextId::PointColumnOrder), CatalogueText(TextId::PointColumnX),
                                   CatalogueText(TextId::PointColumnY), CatalogueText(TextId::PointColumnType)});
  LinesHdrCtrl = LinesPointList->header();
  LinesHdrCtrl->setObjectName("LinesHdrCtrl");
  // The bound of 4 must match both the header labels above and the entries of kPointColumnWidths.
  for (int column = 0; column < 4; ++column) LinesHdrCtrl->resizeSection(column, Scaled(kPointColumnWidths[column]));
  LinesPointList->setStyleSheet(QString("QTreeView::item { height: %1px; }").arg(Scaled(kPointLineHeight)));
  grid->addWidget(LinesPointList, 0, 0, 1, 3);

  LinesPointBox = new QGroupBox(CatalogueText(TextId::SelectedPointCaption), LinesBox);
  LinesPointBox->setObjectName("LinesPointBox");
  auto* pointGrid = new QGridLayout(LinesPointBox);
  pointGrid->setColumnStretch(1, 1);
  LinesNumXPos = NumField(LinesPointBox, "LinesNumXPos", kPositionLimits);
  LinesNumYPos = NumField(LinesPointBox, "LinesNumYPos", kPositionLimits);
  LinesComboAttr = new QComboBox(LinesPointBox);
  LinesComboAttr->setObjectName("LinesComboAttr");
  LinesLblXPos = AddFieldRow(*pointGrid, "LinesLblXPos", TextId::PointXLabel, LinesNumXPos, TextId::UnitMillimetre);
  LinesLblYPos = AddFieldRow(*pointGrid, "LinesLblYPos", TextId::PointYLabel, LinesNumYPos, TextId::UnitMillimetre);
  LinesLblAttr = AddFieldRow(*pointGrid, "LinesLblAttr", TextId::PointTypeLabel, LinesComboAttr);
  grid->addWidget(LinesPointBox, 1, 0, 1, 3);

  // Filling the page sets off these signals too, so each handler tests updating_ before it calls
  // the director.
  connect(LinesPointList, &QTreeWidget::itemSelectionChanged, this, &TObjInfoFrame::LinesPointListClick);
  connect(LinesNumXPos, &TKxNumEdit::OnChange, this, &TObjInfoFrame::onChangeLinesPoint);
  connect(LinesNumYPos, &TKxNumEdit::OnChange, this, &TObjInfoFrame::onChangeLinesPoint);
  connect(LinesComboAttr, &QComboBox::currentIndexChanged, this, &TObjInfoFrame::onChangeLinesPoint);
}

// Lists the points in stroke order, so a line's index is the point's index, while its first column
// counts from 1. LinesPointListClick depends on this order, so the list must not be sorted.
void TObjInfoFrame::FillLines(MdlLines& line, int pointIndex) {
  ShowPage(SheetMdlLines, PanelKind::Lines);
  const Line& stroke = line.stroke();
  LinesPointList->clear();
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const VecPoint& point = stroke[i];
    // The first and last points are end points, and their attribute is worded accordingly. In a
    // stroke of four these are indexes 0 and 3; a single point is both.
    const bool endPoint = i == 0 || i + 1 == stroke.size();
    auto* item = new QTreeWidgetItem(LinesPointList);
    item->setText(0, QString::number(i + 1));
    item->setText(1, ToQString(MillimetreText(point.x)));
    item->setText(2, ToQString(MillimetreText(point.y)));
    item->setText(3, CatalogueText(PointAttributeText(point.attribute, endPoint)));
    for (int column = 1; column < 3; ++column) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Has to follow the loop, since it selects one of the lines just added.
  FillSelectedPoint(line, pointIndex);
  FillBoldPane(line.boldParam(), line.boldParam().state());
  ShowPanes(false, true, true);
}

void TObjInfoFrame::FillSelectedPoint(const MdlLines& line, int pointIndex) {
  const Line& stroke = line.stroke();
  // An index equal to the size counts as no point: with four points, 3 is the last one accepted.
  const bool has = pointIndex >= 0 && static_cast<std::size_t>(pointIndex) < stroke.size();
  // onChangeLinesPoint sends its edits to this index, and -1 makes it send nothing.
  shownPoint_ = has ? pointIndex : -1;
  // Clearing the combo, and adding the first choice further down, change its current index and so
  // call onChangeLinesPoint. The caller's Filling keeps those calls from moving the point while
  // the fields are half filled.
  LinesComboAttr->clear();
  for (QWidget* control : std::initializer_list<QWidget*>{LinesNumXPos, LinesNumYPos, LinesComboAttr}) {
    control->setEnabled(has);
  }
  if (!has) {
    LinesPointList->clearSelection();
    LinesNumXPos->SetValue(0);
    LinesNumYPos->SetValue(0);
    return;
  }
  const VecPoint& point = stroke[static_cast<std::size_t>(pointIndex)];
  const bool endPoint = pointIndex == 0 || static_cast<std::size_t>(pointIndex) + 1 == stroke.size();
  // Making the item current also selects it and raises LinesPointListClick, which returns at once
  // during a filling.
  LinesPointList->setCurrentItem(LinesPointList->topLevelItem(pointIndex));
  LinesNumXPos->SetValue(point.x);
  LinesNumYPos->SetValue(point.y);
  for (const TextId choice : PointAttributeChoices(endPoint, false)) LinesComboAttr->addItem(CatalogueText(choice));
  // The attribute value serves directly as the combo index, so the choices must stay in the order
  // of the attribute values. A value of 3 with only two choices gives -1, which leaves the combo
  // without a choice.
  LinesComboAttr->setCurrentIndex(point.attribute < LinesComboAttr->count() ? point.attribute : -1);
  director_.SetPointAttributeCaptions(endPoint);
}

void TObjInfoFrame::LinesPointListClick() {
  if (updating_) return;
  QTreeWidgetItem* item = LinesPointList->currentItem();
  // The signal also comes when a selection is removed, and the current item can outlive it; only a
  // selected line is passed on.
  if (!item || !item->isSelected()) return;
  director_.SelectPointByIndex(LinesPointList->indexOfTopLevelItem(item));
}

// Serves both coordinates and the type. Whichever changed, all three are read and sent together,
// so the director always receives a complete point.
void TObjInfoFrame::onChangeLinesPoint() {
  if (updating_ || shownPoint_ < 0) return;
  const int attribute = LinesComboAttr->currentIndex();
  // Without a chosen type there is no attribute to send. Past this test the index is not negative,
  // as the cast to uint8_t below needs.
  if (attribute < 0) return;
  director_.MovePoint(shownPoint_, LinesNumXPos->Value(), LinesNumYPos->Value(), static_cast<uint8_t>(attribute));
}

}  // namespace quillet
