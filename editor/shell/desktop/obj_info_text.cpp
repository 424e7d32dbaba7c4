// The property panel's text page: the common fields, the marker-font or
// TrueType kerning, the straight or the arc layout fields, and the hidden
// language selector of marker-font text or the face and style of TrueType
// text. Any change sends the whole text record.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/editing/tools/gui_director.h"
#include "editor/fonts/freetype_engine.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/texts/resource_data.h"
#include "editor/shell/desktop/kx_num_edit.h"
#include "editor/shell/desktop/obj_info_frame.h"
#include "editor/shell/desktop/obj_info_layout.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/tagged_combo.h"

namespace quillet {
namespace {

// Counted in UTF-16 units by QLineEdit, so a character outside the basic plane uses two of the
// 260.
constexpr int kMaxTextLength = 260;
// Spacing starts at zero and reaches 2000.000 mm; a negative distance cannot be entered.
constexpr NumFieldLimits kSpacingLimits{3, 0, 2000000};

// A pane of the text page: a widget with its own grid of rows.
QWidget* TextPane(QGroupBox* box, QVBoxLayout& column, const char* name, QGridLayout*& grid) {
  // A hidden widget takes no room in the column, so the panes still shown close up when others are
  // hidden.
  QWidget* pane = SubPanel(box, name, grid);
  column.addWidget(pane);
  return pane;
}

}  // namespace

void TObjInfoFrame::BuildFontPage() {
  constexpr TextId mm = TextId::UnitMillimetre;
  constexpr TextId deg = TextId::UnitDegree;
  SheetMdlFont = new QWidget();
  SheetMdlFont->setObjectName("SheetMdlFont");
  auto* page = new QVBoxLayout(SheetMdlFont);
  page->setContentsMargins(0, 0, 0, 0);
  FontBox = CatalogueGroup(SheetMdlFont, "FontBox", TextId::CaptionMarkerFont);
  page->addWidget(FontBox);
  auto* column = new QVBoxLayout(FontBox);

  QGridLayout* grid = nullptr;
  // The same grid variable serves each pane in turn: a call to TextPane points it at the new
  // pane's grid. A row belongs to the pane built last before it, so moving a row past the next
  // TextPane call moves it to another pane.
  FontPaneCommon = TextPane(FontBox, *column, "FontPaneCommon", grid);
  FontEditMarkStr = new QLineEdit(FontPaneCommon);
  FontEditMarkStr->setObjectName("FontEditMarkStr");
  FontEditMarkStr->setMaxLength(kMaxTextLength);
  AddFieldRow(*grid, "FontLblMarkStr", TextId::TextStringLabel, FontEditMarkStr);
  FontNumHeight = AddNumRow(*grid, "FontNumHeight", TextId::TextHeightLabel, kSizeLimits, mm);
  FontNumWidth = AddNumRow(*grid, "FontNumWidth", TextId::TextWidthLabel, kSizeLimits, mm);
  FontNumXPos = AddNumRow(*grid, "FontNumXPos", TextId::PointXLabel, kPositionLimits, mm);
  FontNumYPos = AddNumRow(*grid, "FontNumYPos", TextId::PointYLabel, kPositionLimits, mm);
  FontComboStyle = TaggedCombo(FontPaneCommon, "FontComboStyle",
                               {{TextId::TextStyleStraight, 0},
                                {TextId::TextStyleProportional, 1},
                                {TextId::TextStyleJustify, 2},
                                {TextId::TextStyleArcOutside, 3},
                                {TextId::TextStyleArcInside, 4},
                                {TextId::TextStyleArcOutsideProportional, 5},
                                {TextId::TextStyleArcInsideProportional, 6}});
  AddFieldRow(*grid, "FontLblStyle", TextId::TextStyleLabel, FontComboStyle);

  FontPaneLpKerning = TextPane(FontBox, *column, "FontPaneLpKerning", grid);
  FontComboLpKerning = TaggedCombo(FontPaneLpKerning, "FontComboLpKerning",
                                   {{TextId::KerningLevel1, 0}, {TextId::KerningLevel2, 1}, {TextId::KerningLevel3, 2}});
  AddFieldRow(*grid, "FontLblLpKerning", TextId::KerningLabel, FontComboLpKerning);
  FontNumSpaceWidth = AddNumRow(*grid, "FontNumSpaceWidth", TextId::SpaceWidthLabel, kSizeLimits, mm);

  FontPaneTtKerning = TextPane(FontBox, *column, "FontPaneTtKerning", grid);
  FontComboTtKerning =
      TaggedCombo(FontPaneTtKerning, "FontComboTtKerning", {{TextId::SwitchOff, 0}, {TextId::SwitchOn, 1}});
  AddFieldRow(*grid, "FontLblTtKerning", TextId::TrueTypeKerningLabel, FontComboTtKerning);

  FontPaneStraight = TextPane(FontBox, *column, "FontPaneStraight", grid);
  // Built in two steps because the label pointer is needed later: UpdateTextPanes changes its
  // wording with the style.
  FontNumSpace = NumField(FontPaneStraight, "FontNumSpace", kSpacingLimits);
  FontLblSpace = AddFieldRow(*grid, "FontLblSpace", TextId::TextIntervalLabel, FontNumSpace, mm);
  FontNumAngle = AddNumRow(*grid, "FontNumAngle", TextId::AngleLabel, kAngleLimits, deg);

  FontPaneFunlike = TextPane(FontBox, *column, "FontPaneFunlike", grid);
  FontNumRadius = AddNumRow(*grid, "FontNumRadius", TextId::RadiusLabel, kSizeLimits, mm);
  FontNumStartAngle = AddNumRow(*grid, "FontNumStartAngle", TextId::StartAngleLabel, kAngleLimits, deg);
  FontNumIntervalAngle = AddNumRow(*grid, "FontNumIntervalAngle", TextId::IntervalAngleLabel, kAngleLimits, deg);

  FontPaneLpFont = TextPane(FontBox, *column, "FontPaneLpFont", grid);
  FontPaneComboLocale = TaggedCombo(FontPaneLpFont, "FontPaneComboLocale",
                                    {{TextId::LocaleJapanese, 0}, {TextId::LocaleWestern, 1}, {TextId::LocaleChinese, 2}});
  grid->addWidget(FontPaneComboLocale, 0, 0);
  // Never seen, but still in use: FillMarkerText selects the character set in it and onChangeFont
  // reads it back. It is also left out of the signal connections below.
  FontPaneComboLocale->hide();
  FontPaneLpFont->hide();

  FontPaneTtFont = TextPane(FontBox, *column, "FontPaneTtFont", grid);
  // Left empty here; FillFaceCombo adds the installed faces when the first TrueType text is shown.
  FontComboFont = new QComboBox(FontPaneTtFont);
  FontComboFont->setObjectName("FontComboFont");
  AddFieldRow(*grid, "FontLblFont", TextId::TrueTypeFaceLabel, FontComboFont);
  FontChkItaric = CatalogueCheckBox(FontPaneTtFont, "FontChkItaric", TextId::TrueTypeItalicCheck);
  grid->addWidget(FontChkItaric, grid->rowCount(), 0, 1, 3);
  FontChkBold = CatalogueCheckBox(FontPaneTtFont, "FontChkBold", TextId::TrueTypeBoldCheck);
  grid->addWidget(FontChkBold, grid->rowCount(), 0, 1, 3);

  for (TKxNumEdit* field : {FontNumHeight, FontNumWidth, FontNumXPos, FontNumYPos, FontNumSpaceWidth, FontNumSpace,
                            FontNumAngle, FontNumRadius, FontNumStartAngle, FontNumIntervalAngle}) {
    connect(field, &TKxNumEdit::OnChange, this, &TObjInfoFrame::onChangeFont);
  }
  for (QComboBox* combo : {FontComboStyle, FontComboLpKerning, FontComboTtKerning, FontComboFont}) {
    connect(combo, &QComboBox::currentIndexChanged, this, &TObjInfoFrame::onChangeFont);
  }
  for (QCheckBox* check : {FontChkItaric, FontChkBold}) {
    connect(check, &QCheckBox::clicked, this, &TObjInfoFrame::onChangeFont);
  }
  // The string is sent when the field is left or Return is pressed, not at each key, so half-typed
  // text does not reach the object.
  connect(FontEditMarkStr, &QLineEdit::editingFinished, this, &TObjInfoFrame::FontEditMarkStrExit);
}

void TObjInfoFrame::FillTextCommon(const ParamFont& p) {
  // Kept whole, because onChangeFont starts from this copy. Record members without a control on
  // the page then go back with the values they came with.
  shownFont_ = p;
  FontEditMarkStr->setText(ToQString(p.text));
  FontEditMarkStr->setModified(false);
  FontNumHeight->SetValue(p.height);
  FontNumWidth->SetValue(p.width);
  FontNumXPos->SetValue(p.x);
  FontNumYPos->SetValue(p.y);
  SelectTag(*FontComboStyle, p.style);
  FontNumSpace->SetValue(p.spacing);
  FontNumAngle->SetValue(p.tilt);
  FontNumRadius->SetValue(p.radius);
  FontNumStartAngle->SetValue(p.startAngle);
  FontNumIntervalAngle->SetValue(p.intervalAngle);
}

void TObjInfoFrame::FillMarkerText(MdlKxFont& text) {
  ShowPage(SheetMdlFont, PanelKind::MarkerText);
  const ParamFont& p = text.fontParam();
  FontBox->setTitle(CatalogueText(TextId::CaptionMarkerFont));
  FillTextCommon(p);
  // The field is shared with TrueType text, for which FillFaceCombo sets another face. This puts
  // the panel's own font back.
  FontEditMarkStr->setFont(font());
  SelectTag(*FontComboLpKerning, p.kerning);
  FontNumSpaceWidth->SetValue(p.spaceWidth);
  SelectTag(*FontPaneComboLocale, p.charset);
  FontPaneLpKerning->show();
  FontPaneTtKerning->hide();
  FontPaneTtFont->hide();
  // Has to come after the style and kerning boxes are set, since it chooses the panes from their
  // selections.
  UpdateTextPanes();
  FillBoldPane(text.boldParam(), text.boldParam().state());
  ShowPanes(false, true, true);
}

void TObjInfoFrame::FillTrueTypeText(MdlTtFont& text) {
  ShowPage(SheetMdlFont, PanelKind::TrueTypeText);
  const ParamFont& p = text.fontParam();
  FontBox->setTitle(CatalogueText(TextId::CaptionTrueTypeFont));
  FillTextCommon(p);
  SelectTag(*FontComboTtKerning, p.ttKerning);
  // Bit 0x01 is bold and bit 0x02 italic, so a value of 2 checks the italic box alone and 3 checks
  // both. onChangeFont packs them the same way.
  FontChkBold->setChecked((p.styleFlags & 0x01) != 0);
  FontChkItaric->setChecked((p.styleFlags & 0x02) != 0);
  FontPaneLpKerning->hide();
  FontPaneTtKerning->show();
  FontPaneTtFont->show();
  UpdateTextPanes();
  FillHatchPane(text.hatchParam());
  ShowPanes(true, false, true);
  // Comes last because it may put up a message; by then the fields, the hatching and the panes
  // already show this text.
  FillFaceCombo(text);
}

void TObjInfoFrame::FillFaceCombo(const MdlTtFont& text) {
  // The list is read once and kept, so the combo items and faces_ stay in the same order and one
  // index serves both. The first item added to an empty combo becomes current and sends a signal,
  // so updating_ must be set here.
  if (faces_.empty()) {
    faces_ = InstalledTrueTypeFamilies();
    for (const std::u16string& face : faces_) FontComboFont->addItem(ToQString(face));
  }
  const std::u16string& requested = text.fontParam().fontName;
  const ListedFace listed = ChooseListedFace(faces_, requested, text.chosenFamily());
  // A negative index leaves the combo without a selection. The text field then uses the panel's
  // own family, and onChangeFont keeps the face name of the record.
  FontComboFont->setCurrentIndex(listed.index);
  const QString shown = listed.index >= 0 ? FontComboFont->currentText() : font().family();
  QFont face(shown);
  face.setPointSizeF(font().pointSizeF());
  FontEditMarkStr->setFont(face);
  // A missing face is reported once for the same text and name, not at each refill. Only the last
  // pair is remembered: going from text A to text B and back, both with missing faces, reports A
  // again. The stored pointer is compared here, not followed.
  if (!listed.missing || (missingFaceReported_ == &text && missingFaceName_ == requested)) return;
  // The object keeps its face name until the user changes the text: a
  // file opened and saved again still names its face.
  missingFaceReported_ = &text;
  missingFaceName_ = requested;
  // The pair is stored before the message is shown, so a refill of the same text while it is open
  // does not report again.
  faceBoxOpen_ = true;
  director_.ShowMessage(FormatCatalogueText(TextId::PanelFaceMissing, requested, ToU16(shown)),
                        MessageKind::Information);
  faceBoxOpen_ = false;
}

void TObjInfoFrame::UpdateTextPanes() {
  const int style = SelectedTag(*FontComboStyle);
  const int kerning = SelectedTag(*FontComboLpKerning);
  // A box without a selection gives a negative tag. The value of the shown text is used then, as a
  // cast would turn -1 into 255.
  const TextPaneRules rules =
      MarkerTextPanes(static_cast<uint8_t>(style < 0 ? shownFont_.style : style),
                      static_cast<uint8_t>(kerning < 0 ? shownFont_.kerning : kerning));
  // The straight and arc panes take turns: one is shown exactly when the other is hidden.
  FontPaneStraight->setVisible(rules.straight);
  FontPaneFunlike->setVisible(!rules.straight);
  FontLblSpace->setText(CatalogueText(rules.spacingLabel));
  FontPaneLpKerning->setEnabled(rules.kerningEnabled);
  FontNumSpaceWidth->setEnabled(rules.spaceWidthEnabled);
  FontPaneTtKerning->setEnabled(rules.kerningEnabled);
}

void TObjInfoFrame::ReadTextControls(ParamFont& p) const {
  p.text = ToU16(FontEditMarkStr->text());
  // The page has a single text field, so an edited record carries its whole string in text and
  // none in text2.
  p.text2.clear();
  p.height = FontNumHeight->Value();
  p.width = FontNumWidth->Value();
  p.spacing = FontNumSpace->Value();
  p.x = FontNumXPos->Value();
  p.y = FontNumYPos->Value();
  p.radius = FontNumRadius->Value();
  p.tilt = FontNumAngle->Value();
  p.startAngle = FontNumStartAngle->Value();
  p.intervalAngle = FontNumIntervalAngle->Value();
  const int style = SelectedTag(*FontComboStyle);
  // With no style selected, the caller's value stays; p comes in as a copy of the shown record.
  if (style >= 0) p.style = static_cast<uint8_t>(style);
}

void TObjInfoFrame::onChangeFont() {
  const bool trueType = shownKind_ == PanelKind::TrueTypeText;
  // The page serves two kinds of text, so the handler also checks that one of them is shown before
  // it reads fields that may hold an earlier object's values.
  if (updating_ || !objectShown_ || (shownKind_ != PanelKind::MarkerText && !trueType)) return;
  UpdateTextPanes();
  ParamFont p = shownFont_;
  ReadTextControls(p);
  if (trueType) {
    // The flags are built anew from the two boxes, giving 0 to 3; bold with italic is 3.
    p.styleFlags = static_cast<uint8_t>((FontChkBold->isChecked() ? 0x01 : 0) | (FontChkItaric->isChecked() ? 0x02 : 0));
    // The listed face replaces the stored name on any edit, also when it stands in for a missing
    // one. Without a selection the stored name is kept.
    if (FontComboFont->currentIndex() >= 0) p.fontName = ToU16(FontComboFont->currentText());
    const int kerning = SelectedTag(*FontComboTtKerning);
    if (kerning >= 0) p.ttKerning = static_cast<uint8_t>(kerning);
  } else {
    // A character set the hidden selector has no item for is sent unchanged.
    const int charset = SelectedTag(*FontPaneComboLocale);
    if (charset >= 0) p.charset = static_cast<uint8_t>(charset);
    const int kerning = SelectedTag(*FontComboLpKerning);
    if (kerning >= 0) p.kerning = static_cast<uint8_t>(kerning);
    p.spaceWidth = FontNumSpaceWidth->Value();
  }
  // Every change sends the string too, so typed text goes out with it. Clearing the mark keeps a
  // later editingFinished from sending the same text twice.
  FontEditMarkStr->setModified(false);
  director_.SetTextParameters(p);
}

void TObjInfoFrame::FontEditMarkStrExit() {
  // Leaving the field without typing must not count as an edit, since onChangeFont would send the
  // whole record, including a replaced face name.
  if (!FontEditMarkStr->isModified()) return;
  onChangeFont();
}

}  // namespace quillet
