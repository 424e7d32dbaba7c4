// The property panel's panes below the pages (bold, hatching, name) and
// the glyph-list page, which this program never shows.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "editor/editing/tools/gui_director.h"
#include "editor/model/model.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/obj_info_layout.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/tagged_combo.h"

namespace quillet {
namespace {

// QLineEdit counts this in UTF-16 units and also cuts text set by the program. A longer stored
// name therefore shows its first 20 units and stays whole in the object unless the user types in
// the field.
constexpr int kMaxNameLength = 20;
// In these limits the decimals come first, then the lowest and highest value in the stored unit.
// The bold interval of 10 to 2000 shows as 0.010 to 2.000 mm, while the line count has no decimals
// and starts at one line.
constexpr NumFieldLimits kLineCountLimits{0, 1, 20};
constexpr NumFieldLimits kBoldIntervalLimits{3, 10, 2000};
constexpr NumFieldLimits kSpiralWidthLimits{3, 10, 4000};
constexpr NumFieldLimits kSpiralPeriodLimits{3, 10, 2000};
constexpr NumFieldLimits kHatchIntervalLimits{3, 10, 10000};
// Unlike the ranges above, the margin may be negative: -10.000 to 10.000 mm.
constexpr NumFieldLimits kHatchMarginLimits{3, -10000, 10000};

// Qt's parent links own both objects, so the caller keeps plain pointers. The grid comes back
// through the reference for the rows that follow, and its column 1 takes the spare width.
QGroupBox* Pane(QWidget* owner, const char* name, QGridLayout*& grid) {
  auto* pane = new QGroupBox(owner);
  pane->setObjectName(name);
  grid = new QGridLayout(pane);
  grid->setColumnStretch(1, 1);
  return pane;
}

// A state other than 0 or kBoldMixed counts as checked. Such a value does not survive the way
// back, since StateOf turns a checked box into 1.
Qt::CheckState CheckStateOf(uint8_t state) {
  switch (state) {
    case 0: return Qt::Unchecked;
    case kBoldMixed: return Qt::PartiallyChecked;
    default: return Qt::Checked;
  }
}

uint8_t StateOf(Qt::CheckState state) {
  switch (state) {
    case Qt::Unchecked: return 0;
    case Qt::PartiallyChecked: return kBoldMixed;
    case Qt::Checked: break;
  }
  return 1;
}

}  // namespace

// --- bold ---

void TObjInfoFrame::BuildBoldPane() {
  QGridLayout* grid = nullptr;
  BoldPane = Pane(this, "BoldPane", grid);
  BoldChkBox = CatalogueCheckBox(BoldPane, "BoldChkBox", TextId::BoldCheck);
  grid->addWidget(BoldChkBox, 0, 0, 1, 3);
  BoldComboMethod =
      TaggedCombo(BoldPane, "BoldComboMethod", {{TextId::BoldMethodParallel, 0}, {TextId::BoldMethodSpiral, 1}});
  AddFieldRow(*grid, "BoldLblMethod", TextId::BoldMethodLabel, BoldComboMethod);

  QGridLayout* parallel = nullptr;
  // Both panels are built and filled whatever the method; UpdateBoldControls decides which one is
  // seen.
  ParallelPanel = SubPanel(BoldPane, "ParallelPanel", parallel);
  BoldNumLineCnt = NumField(ParallelPanel, "BoldNumLineCnt", kLineCountLimits);
  AddFieldRow(*parallel, "BoldLblLineCnt", TextId::BoldCountLabel, BoldNumLineCnt);
  BoldNumWidth = NumField(ParallelPanel, "BoldNumWidth", kBoldIntervalLimits);
  AddFieldRow(*parallel, "BoldLblWidth", TextId::BoldIntervalLabel, BoldNumWidth, TextId::UnitMillimetre);
  // The label is fetched by object name, so this string has to follow the row name given above.
  // findChild returns null when no child matches.
  BoldUnitWidth = ParallelPanel->findChild<QLabel*>("BoldLblWidthUnit");
  // Tags are not item positions: the second item, at index 1, carries tag 2. Read and set this box
  // through SelectedTag and SelectTag, not through its index.
  BoldComboOptim = TaggedCombo(ParallelPanel, "BoldComboOptim", {{TextId::BoldNoOptimize, 0}, {TextId::BoldOptimize, 2}});
  AddFieldRow(*parallel, "BoldLblOptim", TextId::BoldOrderLabel, BoldComboOptim);

  QGridLayout* spiral = nullptr;
  SpiralPanel = SubPanel(BoldPane, "SpiralPanel", spiral);
  SpiralNumWidth = AddNumRow(*spiral, "SpiralNumWidth", TextId::SpiralWidthLabel, kSpiralWidthLimits,
                             TextId::UnitMillimetre);
  SpiralNumPeriod = AddNumRow(*spiral, "SpiralNumPeriod", TextId::SpiralPeriodLabel, kSpiralPeriodLimits,
                              TextId::UnitMillimetre);
  SpiralComboOption = TaggedCombo(SpiralPanel, "SpiralComboOption", {{TextId::SwitchOff, 0}, {TextId::SwitchOn, 1}});
  AddFieldRow(*spiral, "SpiralLblOption", TextId::SpiralFittingLabel, SpiralComboOption);

  // Read once, before either panel is added, because adding the first one raises rowCount().
  const int row = grid->rowCount();
  grid->addWidget(ParallelPanel, row, 0, 1, 3);
  grid->addWidget(SpiralPanel, row + 1, 0, 1, 3);

  // QCheckBox sends clicked for the user's clicks and not for setCheckState, while
  // currentIndexChanged also comes when code moves the selection. Filling the pane can thus reach
  // onChangeBold, which updating_ has to stop. Connecting after the combos are built keeps their
  // first selection silent.
  connect(BoldChkBox, &QCheckBox::clicked, this, &TObjInfoFrame::onChangeBold);
  for (QComboBox* combo : {BoldComboMethod, BoldComboOptim, SpiralComboOption}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &TObjInfoFrame::onChangeBold);
  }
  for (TKxNumEdit* field : {BoldNumLineCnt, BoldNumWidth, SpiralNumWidth, SpiralNumPeriod}) {
    connect(field, &TKxNumEdit::OnChange, this, &TObjInfoFrame::onChangeBold);
  }
}

// Sets no guard itself, unlike FillHatchPane, so updating_ must already be set by the caller;
// otherwise a combo moved here would send half-filled controls. shownState decides the tristate
// mode, and the mark itself comes from the record.
void TObjInfoFrame::FillBoldPane(const ParamBold& bold, uint8_t shownState) {
  // The copy is the base for the next edit: onChangeBold hands it to BoldRecord together with the
  // controls.
  shownBold_ = bold;
  const BoldControls controls = BoldControlsOf(bold);
  // The grayed state belongs to a group whose members differ; a click
  // then only checks or unchecks.
  BoldChkBox->setTristate(shownState == kBoldMixed);
  BoldChkBox->setCheckState(CheckStateOf(controls.state));
  SelectTag(*BoldComboMethod, controls.method);
  BoldNumLineCnt->SetValue(controls.lineCount);
  BoldNumWidth->SetValue(controls.interval);
  SelectTag(*BoldComboOptim, controls.optimise);
  SpiralNumWidth->SetValue(controls.spiralWidth);
  SpiralNumPeriod->SetValue(controls.spiralPeriod);
  SelectTag(*SpiralComboOption, controls.spiralAdjust);
  // Must follow the setters, because it reads the method and the check mark back from the
  // controls.
  UpdateBoldControls();
}

void TObjInfoFrame::UpdateBoldControls() {
  const int method = SelectedTag(*BoldComboMethod);
  // Method 1 shows the spiral panel and any other tag the parallel one, so exactly one of the two
  // is switched on even if no method is selected.
  ParallelPanel->setVisible(method != 1);
  SpiralPanel->setVisible(method == 1);
  const bool enabled = BoldDetailsEnabled(StateOf(BoldChkBox->checkState()));
  // Disabling a panel also disables the fields inside it, so they need no entry here. The check
  // box stays out of the list, or bold could not be switched on again.
  for (QWidget* control : std::initializer_list<QWidget*>{BoldComboMethod, ParallelPanel, SpiralPanel}) {
    control->setEnabled(enabled);
  }
}

void TObjInfoFrame::onChangeBold() {
  if (updating_ || !objectShown_) return;
  // A click on a grayed box makes it checked; leaving tristate mode here makes the next click
  // uncheck it instead of passing through gray again. If another control changes while the box is
  // gray, the mark stays and kBoldMixed goes into the controls.
  if (BoldChkBox->checkState() != Qt::PartiallyChecked) BoldChkBox->setTristate(false);
  UpdateBoldControls();
  BoldControls controls;
  controls.state = StateOf(BoldChkBox->checkState());
  controls.method = SelectedTag(*BoldComboMethod);
  // The fields of the hidden panel are read as well, so BoldRecord gets the values of both methods
  // whichever is selected.
  controls.lineCount = BoldNumLineCnt->Value();
  controls.interval = BoldNumWidth->Value();
  controls.optimise = SelectedTag(*BoldComboOptim);
  controls.spiralWidth = SpiralNumWidth->Value();
  controls.spiralPeriod = SpiralNumPeriod->Value();
  controls.spiralAdjust = SelectedTag(*SpiralComboOption);
  director_.SetBoldParameters(BoldRecord(controls, shownBold_));
}

// --- hatching ---

void TObjInfoFrame::BuildHatchPane() {
  QGridLayout* grid = nullptr;
  HatchPane = Pane(this, "HatchPane", grid);
  HatchChkBox = CatalogueCheckBox(HatchPane, "HatchChkBox", TextId::HatchCheck);
  grid->addWidget(HatchChkBox, 0, 0, 1, 3);
  HatchNumWidth = AddNumRow(*grid, "HatchNumWidth", TextId::HatchIntervalLabel, kHatchIntervalLimits,
                            TextId::UnitMillimetre);
  HatchNumMargin = AddNumRow(*grid, "HatchNumMargin", TextId::HatchMarginLabel, kHatchMarginLimits,
                             TextId::UnitMillimetre);
  // Tags 0 to 3 are the horizontal styles and 4 to 7 the vertical ones, in the same order of
  // forward, reverse and the two alternating ones. Adding 4 to a horizontal tag gives its vertical
  // counterpart: 2 becomes 6.
  HatchComboOptim = TaggedCombo(HatchPane, "HatchComboOptim",
                                {{TextId::HatchHorizontalLeftToRight, 0},
                                 {TextId::HatchHorizontalRightToLeft, 1},
                                 {TextId::HatchHorizontalAlternateFromLeft, 2},
                                 {TextId::HatchHorizontalAlternateFromRight, 3},
                                 {TextId::HatchVerticalTopToBottom, 4},
                                 {TextId::HatchVerticalBottomToTop, 5},
                                 {TextId::HatchVerticalAlternateFromTop, 6},
                                 {TextId::HatchVerticalAlternateFromBottom, 7}});
  AddFieldRow(*grid, "HatchLblOptim", TextId::HatchStyleLabel, HatchComboOptim);
  HatchChkOnly = CatalogueCheckBox(HatchPane, "HatchChkOnly", TextId::HatchOnlyCheck);
  grid->addWidget(HatchChkOnly, grid->rowCount(), 0, 1, 3);

  // With clicked, the setChecked calls in FillHatchPane and onChangeHatch do not call the handler
  // again.
  for (QCheckBox* check : {HatchChkBox, HatchChkOnly}) {
    connect(check, &QCheckBox::clicked, this, &TObjInfoFrame::onChangeHatch);
  }
  connect(HatchComboOptim, &QComboBox::currentIndexChanged, this, &TObjInfoFrame::onChangeHatch);
  for (TKxNumEdit* field : {HatchNumWidth, HatchNumMargin}) {
    connect(field, &TKxNumEdit::OnChange, this, &TObjInfoFrame::onChangeHatch);
  }
}

void TObjInfoFrame::FillHatchPane(const ParamHatch& hatch) {
  // Lives until the function returns, so the signals raised by the setters below are not taken for
  // edits by the user.
  Filling filling(*this);
  shownHatch_ = hatch;
  const HatchControls controls = HatchControlsOf(hatch);
  HatchChkBox->setChecked(controls.on);
  HatchChkOnly->setChecked(controls.only);
  SelectTag(*HatchComboOptim, controls.direction);
  HatchNumWidth->SetValue(controls.interval);
  HatchNumMargin->SetValue(controls.margin);
  UpdateHatchControls();
}

void TObjInfoFrame::UpdateHatchControls() {
  const bool on = HatchChkBox->isChecked();
  // The fields keep their values while disabled, so switching hatching off and on again brings
  // back the same settings.
  for (QWidget* control : std::initializer_list<QWidget*>{HatchNumWidth, HatchNumMargin, HatchComboOptim, HatchChkOnly}) {
    control->setEnabled(on);
  }
}

void TObjInfoFrame::onChangeHatch() {
  if (updating_ || !objectShown_) return;
  // Hatch-only cannot stay set without hatching. It is cleared before the controls are read, so an
  // unchecked first box sends both flags as false.
  if (!HatchChkBox->isChecked()) HatchChkOnly->setChecked(false);
  UpdateHatchControls();
  HatchControls controls;
  controls.on = HatchChkBox->isChecked();
  controls.only = HatchChkOnly->isChecked();
  controls.direction = SelectedTag(*HatchComboOptim);
  controls.margin = HatchNumMargin->Value();
  controls.interval = HatchNumWidth->Value();
  director_.SetHatchParameters(HatchRecord(controls, shownHatch_));
}

// --- name ---

void TObjInfoFrame::BuildNamePane() {
  QGridLayout* grid = nullptr;
  NamePane = Pane(this, "NamePane", grid);
  NameEdit = new QLineEdit(NamePane);
  NameEdit->setObjectName("NameEdit");
  NameEdit->setMaxLength(kMaxNameLength);
  AddFieldRow(*grid, "NameLbl", TextId::ObjectNameLabel, NameEdit);
  // Qt sends editingFinished on Return and again when the field loses the focus, so one edit can
  // call the handler twice.
  connect(NameEdit, &QLineEdit::editingFinished, this, &TObjInfoFrame::NameEditExit);
}

void TObjInfoFrame::FillNamePane(const Model& object) {
  NameEdit->setText(object.name().empty() ? CatalogueText(TextId::UnnamedObject) : ToQString(object.name()));
  NameEdit->setModified(false);
}

void TObjInfoFrame::NameEditExit() {
  // Leaving the field without typing keeps the name: the unnamed text it
  // shows is not a name.
  if (updating_ || !objectShown_ || !NameEdit->isModified()) return;
  // Cleared before the call, so a second editingFinished for the same edit, even one raised during
  // the rename, stops at the test above.
  NameEdit->setModified(false);
  // An emptied field is sent as an empty name, which FillNamePane shows as the unnamed text.
  director_.RenameObject(ToU16(NameEdit->text()));
}

// --- glyph list ---

void TObjInfoFrame::BuildFontListPage() {
  // Created without a parent, so it needs an owner from the code that places it.
  SheetFontList = new QWidget();
  SheetFontList->setObjectName("SheetFontList");
  auto* column = new QVBoxLayout(SheetFontList);
  column->addWidget(CatalogueLabel(SheetFontList, "FontlistLblCode", TextId::FontListSelectedCode));
  column->addWidget(CatalogueLabel(SheetFontList, "FontlistLblCount", TextId::FontListCount));
  auto* scroll = new QScrollArea(SheetFontList);
  scroll->setObjectName("FontlistScrollBox");
  // No parent is needed here, because setWidget hands the box to the scroll area.
  auto* paintBox = new QWidget();
  paintBox->setObjectName("FontlistPaintBox");
  paintBox->setFixedSize(250, 375);
  scroll->setWidget(paintBox);
  column->addWidget(scroll);
  auto* buttons = new QGridLayout();
  const std::array<std::pair<const char*, TextId>, 6> kButtons{{{"FontlistBtnNew", TextId::FontListNew},
                                                                 {"FontlistBtnEdit", TextId::FontListEdit},
                                                                 {"FontlistBtnDelete", TextId::FontListDelete},
                                                                 {"FontlistBtnChange", TextId::FontListChangeCode},
                                                                 {"FontlistBtnUndo", TextId::FontListUndo},
                                                                 {"FontlistBtnRedo", TextId::FontListRedo}}};
  // Three buttons to a row: index 4, the undo button, lands in row 1, column 1.
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    buttons->addWidget(CatalogueButton(SheetFontList, kButtons[i].first, kButtons[i].second), static_cast<int>(i / 3),
                       static_cast<int>(i % 3));
  }
  column->addLayout(buttons);
}

}  // namespace quillet
