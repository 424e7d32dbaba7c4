#pragma once
// The view settings dialog: the grid and its snapping, the background
// picture under the drawing with its look, and two display options. A
// background picture is shown in the main window's drawing as it is chosen
// or previewed; OK puts the values into the settings, and the caller saves
// and applies them (or takes the preview back after Cancel).
#include <QDialog>
#include <functional>
#include <string_view>

#include "editor/editing/message_kind.h"
#include "editor/model/machine_info.h"
#include "editor/settings/ini_file.h"
#include "editor/shell/view_settings_rules.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace quillet {

class TKxNumEdit;

class TViewCfgForm : public QDialog {
  Q_OBJECT

 public:
  struct Services {
    // The main window's drawing area and its redraw.
    ViewerPort* viewer = nullptr;
    std::function<void()> redraw;
    // A message box; the result of the button chosen.
    std::function<int(std::u16string_view text, MessageKind kind)> showMessage;
  };

  // `settings` outlive the dialog; `machine` gives the units and decimals.
  TViewCfgForm(IniFile& settings, const MachineInfo& machine, Services services, QWidget* owner = nullptr);

  // Runs the dialog; true, with the settings changed, on OK.
  bool Ask();
  // Whether the background shown in the drawing was changed while the
  // dialog ran.
  bool BackgroundChanged() const { return preview_.changed(); }

  QGroupBox* GrpGrid;
  QCheckBox* GridChkShow;
  QCheckBox* GridChkSnap;
  QLabel *LblGridWidth, *UnitGridWidth, *LblSnapAngle, *UnitSnapAngle;
  TKxNumEdit* GridNumWidth;
  TKxNumEdit* GridNumSnapAngle;
  QGroupBox* GrpBackground;
  QLineEdit* EditBgFile;
  QPushButton *BtnBgSelect, *BtnBgClear;
  QLabel *LblBrightness, *LblContrast, *LblBgSize, *UnitBgSize, *LblBgPos;
  QSlider *TrackBrightness, *TrackContrast;
  TKxNumEdit* BgNumDpi;
  QComboBox* BgPosSelect;
  QPushButton* BtnPreview;
  QGroupBox* GrpOthers;
  QCheckBox* ShowWriteOrder;
  QCheckBox* DrawLineWithFrame;
  QPushButton *BtnOk, *BtnCancel;

 private:
  void BuildGridGroup(const MachineInfo& machine);
  void BuildBackgroundGroup(const MachineInfo& machine);
  void BuildOthersGroup();
  void ShowValues(const ViewSettingsValues& values);
  ViewSettingsValues Values() const;
  void EnableGridFields();
  void ShowBackgroundName();
  void SelectBackground();
  void ClearBackground();
  void PreviewBackground();
  void MarkChanged() { preview_.MarkChanged(); }
  void OkClick();

  IniFile& settings_;
  Services services_;
  BackgroundPreview preview_;
};

}  // namespace quillet
