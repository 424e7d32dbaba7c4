#pragma once
// The view settings dialog's rules that need no window: the values it shows
// and how they come from and go back to the settings (the grid width in
// tenths of a millimetre and the snap angle in tenths of a degree, both a
// hundredth of their settings), their limits, which grid field takes input,
// the background picture it previews, and what the window does once the
// dialog has closed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "editor/editing/viewer/viewer_port.h"
#include "editor/settings/ini_file.h"

namespace quillet {

struct ValueLimits {
  int32_t min = 0;
  int32_t max = 0;
  bool Contain(int32_t value) const { return value >= min && value <= max; }
};

// The settings keep a hundred times the value a field shows.
inline constexpr int32_t kViewSettingScale = 100;
inline constexpr ValueLimits kGridWidthLimits{1, 10000};  // 0.1 .. 1000.0 mm
inline constexpr ValueLimits kSnapAngleLimits{1, 1800};   // 0.1 .. 180.0 degrees
inline constexpr ValueLimits kBackgroundDpiLimits{50, 1000};
inline constexpr ValueLimits kBackgroundLookLimits{0, 100};  // brightness and contrast
// The background positions, in list order: top left (1) .. centre (5).
inline constexpr int kBackgroundPositionCount = 5;
// The setting of a position list without a selection.
inline constexpr int kNoBackgroundPosition = -1;

struct ViewSettingsValues {
  bool showGrid = true;
  bool snapToGrid = true;
  int32_t gridWidth = 50;   // tenths of a millimetre
  int32_t snapAngle = 150;  // tenths of a degree
  std::u16string backgroundFile;  // full path; empty for none
  int brightness = 85;
  int contrast = 50;
  int dpi = 100;
  int position = 1;  // 1..5, or kNoBackgroundPosition
  bool showWriteOrder = false;
  bool lineWithFrame = true;

  static ViewSettingsValues Read(const IniFile& settings);
  // False, storing nothing, while the grid width or the snap angle lies
  // outside its limits.
  bool Store(IniFile& settings) const;
  bool InRange() const;

  BackgroundSettings Background() const;
};

// The grid width takes input while the grid is shown or snapped to; the
// snap angle while snapping is on.
inline bool GridWidthEnabled(bool showGrid, bool snapToGrid) { return showGrid || snapToGrid; }
inline bool SnapAngleEnabled(bool snapToGrid) { return snapToGrid; }

// The position list's row (0 the first) of a setting, -1 for none, and back.
int PositionRow(int position);
int PositionOfRow(int row);

// The background file as the dialog names it: its name and extension, or
// "(Not Selected)".
std::u16string BackgroundFileCaption(std::u16string_view path);
// The warning for a picture that cannot be opened, naming the file.
std::u16string BackgroundNotOpenedText(std::u16string_view path);

// The unit labels for the machine data's units flag: "[mm]" and "[dpi]"
// when it is 1, "[pt]" and none when it is 0; and the grid width's decimals
// for its grid decimals flag.
std::u16string LengthUnitText(uint8_t metricUnits);
std::u16string ResolutionUnitText(uint8_t metricUnits);
inline uint16_t GridWidthDecimals(int16_t gridDecimalsFlag) { return gridDecimalsFlag != 0 ? 1 : 0; }

// What the window does after the dialog: every setting again after OK with
// a new background, only the settings that need no picture after OK without
// one, the stored picture again after a cancelled preview, else nothing.
enum class ViewSettingsFollowUp { Nothing, ApplySettings, ReadSettings, LoadBackground };
ViewSettingsFollowUp FollowUpOf(bool confirmed, bool backgroundChanged);

// The background being chosen in the dialog, shown in the viewer as the
// user goes; the settings change only on OK.
class BackgroundPreview {
 public:
  explicit BackgroundPreview(ViewerPort& viewer) : viewer_(viewer) {}

  // The dialog opens on the stored `file`; nothing has changed yet.
  void Start(std::u16string_view file);

  // Shows `file` with the look of `look`; false when it cannot be loaded:
  // the previous file stays (and is shown again).
  bool Select(const std::filesystem::path& file, const ViewSettingsValues& look);
  void Clear();
  // Shows the current file with the look of `look`; false when it can no
  // longer be loaded.
  bool Show(const ViewSettingsValues& look);
  void MarkChanged() { changed_ = true; }

  const std::u16string& file() const { return file_; }
  bool changed() const { return changed_; }

 private:
  bool ShowFile(const std::u16string& file, const ViewSettingsValues& look);

  ViewerPort& viewer_;
  std::u16string file_;
  bool changed_ = false;
};

}  // namespace quillet
