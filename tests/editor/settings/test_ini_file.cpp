/*
 * Checks how the editor's settings travel between an IniFile value and the ini file object. Load
 * takes defaults for keys that are absent, Store puts the values into the object in memory, and
 * UpdateFile is the step that writes them to disk. The edit size stands apart: it is loaded but
 * not stored.
 */
#include "editor/settings/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/scratch_folder.h"

namespace quillet {
namespace {

// The settings file a new user's editor writes: every key with its default.
constexpr char kDefaultSettingsFile[] =
    "[General]\nLastModel=4B0058002D00360031003500\nLastFontFolder=0000\nLastLogoFolder=0000\n"
    "LastBgFolder=0000\n\n"
    "[Option]\nMonitor=0000\nBackToSelect=1\nFontName1=0000\nFontName2=0000\nFontName3=0000\n"
    "FontIso1=0000\nFontIso2=0000\nFontIso3=0000\nFontGb1=0000\nFontGb2=0000\nFontGb3=0000\n"
    "ShowObjList=1\nShowWriteOrder=0\n\n"
    "[View]\nGridEnable=1\nSnapEnable=1\nSnapAngle=15000\nGridWidth=5000\nBackGroundBmp=0000\n"
    "BackGroundDpi=100\nContrast=50\nBrightness=85\nBgPos=1\nLineWithFrame=1\nFilePreview=0\n\n"
    "[DefalultParameter]\nFillInterval=200\nFillAngle=0\nFillOptim=0\nFillMargin=0\nTtfDefault=0000\n\n"
    "[Bold]\nLines=1\nPitch=1\nOption=3\n\n"
    "[CAD]\nMinX=0\nMinY=0\nMaxX=10000\n\n"
    "[Optimize]\nDelelePnt=1\nReOrdering=1\nSparsing=1\nSplinizing=0\nLevel1=0\nLevel2=0\n";

TEST(IniFile, DefaultsWrittenToANewFileAreEveryKeyButEditSize) {
  platform::testing::ScratchFolder folder;
  const auto path = folder.path() / "Quillet.INI";
  platform::TWideMemIniFile file(path);
  const IniFile settings = IniFile::Load(file);
  EXPECT_EQ(settings.editSize, 2000000);
  settings.Store(file);
  ASSERT_TRUE(file.UpdateFile());
  // The comparison is byte for byte, so the spelling of keys, their order and the blank lines
  // between sections are all fixed by the expected text.
  EXPECT_EQ(platform::testing::ReadFileBytes(path), kDefaultSettingsFile);
}

TEST(IniFile, EveryStoredValueReadsBack) {
  platform::testing::ScratchFolder folder;
  platform::TWideMemIniFile file(folder.path() / "Quillet.INI");
  IniFile changed;
  changed.lastModel = u"KX-630";
  // FontFile gives access to the field itself, chosen by character set and a slot counted from 1:
  // this assignment is read back below as fontGb3.
  changed.FontFile(FontSet::SimplifiedChinese, 3) = u"gb3.fon";
  changed.FontFile(FontSet::Western, 1) = u"iso1.fon";
  changed.showObjList = false;
  changed.snapAngle = -45000;
  changed.splinizing = true;
  changed.cadMaxX = 42;
  // Without UpdateFile the round trip stays in memory. It still covers the conversion of each
  // changed value to text and back, including the sign of the angle.
  changed.Store(file);
  const IniFile loaded = IniFile::Load(file);
  EXPECT_EQ(loaded.lastModel, u"KX-630");
  EXPECT_EQ(loaded.fontGb3, u"gb3.fon");
  EXPECT_EQ(loaded.fontIso1, u"iso1.fon");
  EXPECT_EQ(loaded.FontFile(FontSet::Japanese, 1), u"");
  EXPECT_FALSE(loaded.showObjList);
  EXPECT_EQ(loaded.snapAngle, -45000);
  EXPECT_TRUE(loaded.splinizing);
  EXPECT_EQ(loaded.cadMaxX, 42);
  // Slots run from 1 to 3; a number past the end throws and does not fall back to another font.
  EXPECT_THROW(changed.FontFile(FontSet::Japanese, 4), std::out_of_range);
}

}  // namespace
}  // namespace quillet
