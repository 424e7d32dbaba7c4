/*
 * Fills the preferences dialog from a working copy of the settings, values_, and writes that copy
 * back only when the dialog is accepted. Ask loads the copy, sets the controls and runs the
 * dialog. Font buttons change the copy at once, under the current tab and the row's level, and the
 * text fields are redrawn from it. The check boxes are read back only after OK. Importing a font
 * and remembering its folder take effect during the dialog, so Cancel does not undo them.
 */
#include "editor/shell/desktop/option_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "editor/shell/desktop/dialog_controls.h"
#include "editor/shell/desktop/qt_text.h"
#include "editor/shell/desktop/ui_fonts.h"
#include "editor/shell/font_import.h"
#include "platform/code_page.h"
#include "platform/log_sink.h"

namespace quillet {
namespace {

// The position here is the tab index that is later passed to PreferenceValues::FontName, so the
// order must follow the font sets there.
constexpr std::array<TextId, kFontTabCount> kTabTexts{TextId::OptionTabWestern, TextId::OptionTabJapanese,
                                                      TextId::OptionTabChinese};
constexpr std::array<TextId, kFontLevelCount> kLevelTexts{TextId::OptionFont1, TextId::OptionFont2,
                                                          TextId::OptionFont3};
// These lists are indexed by level - 1. If kFontLevelCount grew, they would still compile with
// null names at the end, so extend them together with it.
constexpr std::array<const char*, kFontLevelCount> kLabelNames{"LblFont1", "LblFont2", "LblFont3"};
constexpr std::array<const char*, kFontLevelCount> kFieldNames{"EditFont1", "EditFont2", "EditFont3"};
constexpr std::array<const char*, kFontLevelCount> kSelectNames{"BtnFont01", "BtnFont02", "BtnFont03"};
constexpr std::array<const char*, kFontLevelCount> kClearNames{"BtnClear1", "BtnClear2", "BtnClear3"};
// Wide enough for a padded title and an ordinary file name.
constexpr int kFontFieldColumns = 36;

// Levels count from 1 and the arrays from 0: level 3 is row 2. Level 0 would wrap to a huge index,
// so callers pass 1 to kFontLevelCount.
std::size_t Row(int level) { return static_cast<std::size_t>(level - 1); }

}  // namespace

TOptionForm::TOptionForm(RegInfo& environment, Services services, QWidget* owner)
    : QDialog(owner), environment_(environment), services_(std::move(services)) {
  setObjectName("OptionForm");
  ApplyCatalogueFont(*this);
  setWindowTitle(CatalogueText(TextId::OptionCaption));
  GrpMarkerFont = CatalogueGroup(this, "GrpMarkerFont", TextId::OptionMarkerFontGroup);
  FontTab = new QTabBar(GrpMarkerFont);
  FontTab->setObjectName("FontTab");
  for (const TextId tab : kTabTexts) FontTab->addTab(CatalogueText(tab));
  auto* fontColumn = new QVBoxLayout(GrpMarkerFont);
  fontColumn->addWidget(FontTab);
  auto* fonts = new QGridLayout();
  fontColumn->addLayout(fonts);
  for (int level = 1; level <= kFontLevelCount; ++level) {
    // Fills the row's four pointers, which the addWidget calls below read.
    BuildFontRow(level);
    const int row = level - 1;
    fonts->addWidget(LblFont[Row(level)], row, 0);
    fonts->addWidget(EditFont[Row(level)], row, 1);
    fonts->addWidget(BtnFont[Row(level)], row, 2);
    fonts->addWidget(BtnClear[Row(level)], row, 3);
  }
  GrpOthers = CatalogueGroup(this, "GrpOthers", TextId::OptionOthersGroup);
  ShowObjList = CatalogueCheckBox(GrpOthers, "ShowObjList", TextId::OptionHideObjectList);
  BackToSelect = CatalogueCheckBox(GrpOthers, "BackToSelect", TextId::OptionKeepTool);
  auto* others = new QVBoxLayout(GrpOthers);
  others->addWidget(ShowObjList);
  others->addWidget(BackToSelect);
  BtnOk = CatalogueButton(this, "BtnOk", TextId::ButtonOk);
  BtnCancel = CatalogueButton(this, "BtnCancel", TextId::ButtonCancel);
  auto* column = new QVBoxLayout(this);
  column->addWidget(GrpMarkerFont);
  column->addWidget(GrpOthers);
  AddButtonRow(*column, BtnOk, BtnCancel);
  // Connected after the tabs are added: the first addTab makes a tab current and emits this
  // signal, at a time when the font fields do not exist yet.
  connect(FontTab, &QTabBar::currentChanged, this, [this] { ShowFontNames(); });
  connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Creates the controls of one level and stores their pointers; the constructor places them in the
// grid.
void TOptionForm::BuildFontRow(int level) {
  const std::size_t row = Row(level);
  LblFont[row] = CatalogueLabel(GrpMarkerFont, kLabelNames[row], kLevelTexts[row]);
  auto* field = new QLineEdit(GrpMarkerFont);
  field->setObjectName(kFieldNames[row]);
  // The field shows a description made from the stored name, not the name itself, so its text is
  // never read back.
  field->setReadOnly(true);
  field->setFont(CatalogueFixedFont());
  // Measured after setFont, because the metrics are those of the field's current font.
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(kFontFieldColumns, QLatin1Char('M'))));
  EditFont[row] = field;
  BtnFont[row] = CatalogueButton(GrpMarkerFont, kSelectNames[row], TextId::OptionSelect);
  BtnClear[row] = CatalogueButton(GrpMarkerFont, kClearNames[row], TextId::OptionClear);
  // The level is captured by value, since the parameter is gone when the button is clicked.
  connect(BtnFont[row], &QPushButton::clicked, this, [this, level] { SelectFont(level); });
  connect(BtnClear[row], &QPushButton::clicked, this, [this, level] { ClearFont(level); });
}

// Every run starts from the current settings, so edits left over from a cancelled run are dropped
// here.
bool TOptionForm::Ask() {
  values_ = PreferenceValues::Read(environment_.Settings());
  ShowObjList->setChecked(values_.hideObjectList);
  BackToSelect->setChecked(values_.keepTool);
  const int first = FirstFontTab(environment_.MarkerLanguage());
  {
    // The signal comes only when the index really changes. Blocking it and calling ShowFontNames
    // afterwards refreshes the fields exactly once in both cases.
    const QSignalBlocker quiet(FontTab);
    FontTab->setCurrentIndex(first);
  }
  ShowFontNames();
  if (!RunPlaced(*this)) return false;
  values_.hideObjectList = ShowObjList->isChecked();
  values_.keepTool = BackToSelect->isChecked();
  values_.Store(environment_.Settings());
  return true;
}

void TOptionForm::ShowFontNames() {
  for (int level = 1; level <= kFontLevelCount; ++level) ShowFontField(level);
}

void TOptionForm::ShowFontField(int level) {
  const std::u16string& name = values_.FontName(FontTab->currentIndex(), level);
  EditFont[Row(level)]->setText(ToQString(FontFileDescription(environment_.FontFolder(), name)));
}

// Any result other than kResultYes counts as a refusal.
bool TOptionForm::AskReplace() {
  return services_.showMessage(Text(TextId::SameFileReplaceQuestion), MessageKind::YesNo) == kResultYes;
}

// Imports the chosen file and puts its name into the working copy for the current tab. A cancelled
// file dialog changes nothing.
void TOptionForm::SelectFont(int level) {
  IniFile& settings = environment_.Settings();
  const std::optional<std::filesystem::path> chosen =
      services_.askFontFile(std::filesystem::path(platform::Utf16ToUtf8(settings.lastFontFolder)));
  if (!chosen) return;
  // Stored before the import, so the next file dialog starts in this folder even if the import is
  // declined or fails.
  settings.lastFontFolder = platform::Utf8ToUtf16(chosen->parent_path().string());
  const FontImport import = ImportFontFile(*chosen, environment_.FontFolder(), [this] { return AskReplace(); });
  if (import.usable()) {
    // The copy takes the name reported by the import, not the chosen path, because ShowFontField
    // looks the name up in the font folder.
    values_.FontName(FontTab->currentIndex(), level) = import.name;
    ShowFontField(level);
    return;
  }
  // The user has just refused the replacement, so there is nothing to report.
  if (import.result == FontImportResult::Declined) return;
  // The log gets the full path and the reason; the message box names only the file.
  platform::LogFormat("font not copied into {}: {}: {}", environment_.FontFolder().string(), chosen->string(),
                      import.failure);
  services_.showMessage(FormatCatalogueText(TextId::OptionFontNotCopied,
                                            platform::Utf8ToUtf16(chosen->filename().string())),
                        MessageKind::Error);
}

// Empties the name in the working copy only; no font file is deleted, and the settings follow on
// OK.
void TOptionForm::ClearFont(int level) {
  values_.FontName(FontTab->currentIndex(), level).clear();
  ShowFontField(level);
}

}  // namespace quillet
