#pragma once
// The editor's window with what the tests of its two settings dialogs need:
// the settings file as a restarted program reads it, the marker language of
// "ToolsInfo.ini", font files and pictures made in the scratch folder, and
// a button pressed once the dialog's answer has returned (a dialog it opens
// is then answered by the next scripted answer).
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <string>

#include "formats/fon/fon_file.h"
#include "platform/code_page.h"
#include "tests/editor/shell/desktop/window/window_fixture.h"

namespace quillet::test {

// Presses the dialog's button once the current answer has returned.
inline void PressLater(QWidget& dialog, const char* name) {
  auto* button = dialog.findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

class SettingsDialogTest : public WindowTest {
 protected:
  std::filesystem::path SettingsFile() const { return home_ / "quillet" / "Quillet.INI"; }
  std::filesystem::path FontFolder() const { return home_ / "quillet" / "LogoFONT"; }
  // The settings as the next start of the program reads them.
  IniFile SavedSettings() const { return RegInfo(EnvironmentAt(home_)).Settings(); }

  // Restarts the window with "ToolsInfo.ini" naming `language` as the
  // marker language.
  void StartWithMarkerLanguage(int language) {
    platform::testing::WriteFileBytes(home_ / "ToolsInfo.ini",
                                      "[General]\nRegistryKelv=SOFTWARE\\ORVA\\Kelvane\n"
                                      "RegistryQuillet=SOFTWARE\\ORVA\\Quillet\nLanguage=" +
                                          std::to_string(language) + "\nDispLanguage=1\n");
    Start(DisplayLanguage::English);
  }

  // A marker-font file with that title and no glyphs.
  std::filesystem::path WriteFont(const std::filesystem::path& path, std::u16string_view title) {
    std::string bytes;
    EXPECT_EQ(formats::fon::Encode(platform::WideToCodePage(title, platform::CodePage::Cp932), {}, bytes).result,
              formats::fon::WriteResult::Done);
    std::filesystem::create_directories(path.parent_path());
    platform::testing::WriteFileBytes(path, bytes);
    return path;
  }

  // A bitmap picture of that size.
  std::filesystem::path WritePicture(const char* name, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const std::filesystem::path path = Scratch(name);
    EXPECT_TRUE(picture.save(PathToQString(path), "BMP"));
    return path;
  }
};

}  // namespace quillet::test
