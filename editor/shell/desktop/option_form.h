#pragma once
// The preferences dialog: the three marker fonts of each language's set,
// one set per tab, and two options of the editing tools. A font chosen from
// another folder is copied into the marker-font folder. OK puts the values
// into the settings; the caller saves and applies them.
#include <QDialog>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "editor/editing/message_kind.h"
#include "editor/settings/reg_info.h"
#include "editor/shell/option_rules.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace quillet {

class TOptionForm : public QDialog {
  Q_OBJECT

 public:
  struct Services {
    // The font-file dialog starting in `folder`; none when cancelled.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)> askFontFile;
    // A message box; the result of the button chosen.
    std::function<int(std::u16string_view text, MessageKind kind)> showMessage;
  };

  // `environment` holds the settings and the marker-font folder and
  // outlives the dialog.
  TOptionForm(RegInfo& environment, Services services, QWidget* owner = nullptr);

  // Runs the dialog; true, with the settings changed, on OK.
  bool Ask();

  QGroupBox* GrpMarkerFont;
  QTabBar* FontTab;
  std::array<QLabel*, kFontLevelCount> LblFont;
  std::array<QLineEdit*, kFontLevelCount> EditFont;
  std::array<QPushButton*, kFontLevelCount> BtnFont;
  std::array<QPushButton*, kFontLevelCount> BtnClear;
  QGroupBox* GrpOthers;
  QCheckBox* ShowObjList;
  QCheckBox* BackToSelect;
  QPushButton* BtnOk;
  QPushButton* BtnCancel;

 private:
  void BuildFontRow(int level);
  void ShowFontNames();
  void ShowFontField(int level);
  void SelectFont(int level);
  void ClearFont(int level);
  bool AskReplace();

  RegInfo& environment_;
  Services services_;
  PreferenceValues values_;
};

}  // namespace quillet
