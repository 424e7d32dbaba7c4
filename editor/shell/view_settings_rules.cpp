/*
 * Carries the view settings dialog's values from the settings to the dialog and back, and drives
 * the background preview while the dialog is open. Read scales the stored numbers down, and Store
 * scales them up again once the range check passes. BackgroundPreview keeps the chosen file and a
 * changed flag, and its Select and Show reach the viewer through ShowFile. FollowUpOf then turns
 * that flag and the OK or cancel answer into the window's next action.
 */
#include "editor/shell/view_settings_rules.h"

#include "editor/texts/resource_data.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

// Goes through UTF-8, the encoding Select and the two caption functions assume when they read a
// path's string() back.
std::filesystem::path PathOf(std::u16string_view text) { return platform::Utf16ToUtf8(text); }

}  // namespace

ViewSettingsValues ViewSettingsValues::Read(const IniFile& settings) {
  ViewSettingsValues values;
  values.showGrid = settings.gridEnable;
  values.snapToGrid = settings.snapEnable;
  // The division drops what a field cannot show: 5049 reads as 50 and would be stored as 5000.
  values.gridWidth = settings.gridWidth / kViewSettingScale;
  values.snapAngle = settings.snapAngle / kViewSettingScale;
  values.backgroundFile = settings.backGroundBmp;
  values.brightness = settings.brightness;
  values.contrast = settings.contrast;
  values.dpi = settings.backGroundDpi;
  // The trip through the row cleans the setting: 5 gives row 4 and 5 again, while 7 gives row -1
  // and so kNoBackgroundPosition.
  values.position = PositionOfRow(PositionRow(settings.bgPos));
  values.showWriteOrder = settings.showWriteOrder;
  values.lineWithFrame = settings.lineWithFrame;
  return values;
}

bool ViewSettingsValues::InRange() const {
  return kGridWidthLimits.Contain(gridWidth) && kSnapAngleLimits.Contain(snapAngle);
}

bool ViewSettingsValues::Store(IniFile& settings) const {
  // Checked before the first write, so a refusal leaves no half-stored settings; brightness,
  // contrast, resolution and position are not checked here.
  if (!InRange()) return false;
  settings.gridWidth = gridWidth * kViewSettingScale;
  settings.snapAngle = snapAngle * kViewSettingScale;
  settings.gridEnable = showGrid;
  settings.snapEnable = snapToGrid;
  settings.backGroundBmp = backgroundFile;
  settings.contrast = contrast;
  settings.brightness = brightness;
  settings.backGroundDpi = dpi;
  settings.bgPos = position;
  settings.showWriteOrder = showWriteOrder;
  settings.lineWithFrame = lineWithFrame;
  return true;
}

BackgroundSettings ViewSettingsValues::Background() const {
  // Filled by position, with contrast ahead of brightness, so the order has to follow
  // BackgroundSettings' members.
  return {PathOf(backgroundFile), dpi, contrast, brightness, position};
}

int PositionRow(int position) {
  return position >= 1 && position <= kBackgroundPositionCount ? position - 1 : -1;
}

int PositionOfRow(int row) {
  return row >= 0 && row < kBackgroundPositionCount ? row + 1 : kNoBackgroundPosition;
}

std::u16string BackgroundFileCaption(std::u16string_view path) {
  if (path.empty()) return std::u16string(Text(TextId::ViewCfgNotSelected));
  return platform::Utf8ToUtf16(PathOf(path).filename().string());
}

std::u16string BackgroundNotOpenedText(std::u16string_view path) {
  return FormatCatalogueText(TextId::ViewCfgBackgroundNotOpened,
                             platform::Utf8ToUtf16(PathOf(path).filename().string()));
}

std::u16string LengthUnitText(uint8_t metricUnits) {
  return std::u16string(Text(metricUnits != 0 ? TextId::UnitMillimetre : TextId::UnitPoint));
}

std::u16string ResolutionUnitText(uint8_t metricUnits) {
  return metricUnits != 0 ? std::u16string(Text(TextId::UnitDpi)) : std::u16string();
}

ViewSettingsFollowUp FollowUpOf(bool confirmed, bool backgroundChanged) {
  if (confirmed) return backgroundChanged ? ViewSettingsFollowUp::ApplySettings : ViewSettingsFollowUp::ReadSettings;
  return backgroundChanged ? ViewSettingsFollowUp::LoadBackground : ViewSettingsFollowUp::Nothing;
}

void BackgroundPreview::Start(std::u16string_view file) {
  file_ = file;
  changed_ = false;
}

bool BackgroundPreview::ShowFile(const std::u16string& file, const ViewSettingsValues& look) {
  if (file.empty()) {
    viewer_.ClearBackground();
    return true;
  }
  // Works on a copy because `look` may still name another file; only its resolution, contrast,
  // brightness and position count here.
  ViewSettingsValues shown = look;
  shown.backgroundFile = file;
  return viewer_.SetBackground(shown.Background());
}

bool BackgroundPreview::Select(const std::filesystem::path& file, const ViewSettingsValues& look) {
  // Set even if the load fails, since the attempt has already reached the viewer and a cancel must
  // bring the stored picture back.
  changed_ = true;
  const std::u16string chosen = platform::Utf8ToUtf16(file.string());
  if (ShowFile(chosen, look)) {
    file_ = chosen;
    return true;
  }
  // file_ still names the previous picture here; if it is empty, this clears the background
  // instead.
  ShowFile(file_, look);
  return false;
}

void BackgroundPreview::Clear() {
  changed_ = true;
  file_.clear();
  viewer_.ClearBackground();
}

bool BackgroundPreview::Show(const ViewSettingsValues& look) { return ShowFile(file_, look); }

}  // namespace quillet
