/*
 * Checks how RegInfo finds its folders, languages and settings, and how a broken environment is
 * reported. "ToolsInfo.ini" names two registry keys, the registry file holds the folder paths
 * under those keys, and file paths are built from these folders. The tests take this chain apart
 * link by link: they drop a file, a key or a value and check both the state and the text of the
 * failure. Settings are then loaded from the editor's data folder and saved back to it.
 */
#include "editor/settings/reg_info.h"

#include <gtest/gtest.h>

#include <fstream>

#include "editor/settings/startup_check.h"
#include "tests/editor/settings/environment_fixture.h"

namespace quillet {
namespace {

using testing::EnvironmentFixture;

TEST(RegInfo, FindsEveryFolderThroughToolsInfoAndTheRegistry) {
  EnvironmentFixture env;
  const RegInfo info(env.Sources());
  EXPECT_EQ(info.CheckToolsInfo(), ToolsInfoCheck::Ok);
  EXPECT_TRUE(info.EnvironmentComplete());
  // The fixture gives Language and DispLanguage different values, so a mix-up of the two keys
  // would show here.
  EXPECT_EQ(info.DisplayLanguage(), 1);
  EXPECT_EQ(info.MarkerLanguage(), 0);
  const auto root = env.root();
  EXPECT_EQ(info.SettingsFilePath(), root / "quillet/Quillet.INI");
  EXPECT_EQ(info.FontFolder(), root / "quillet/LogoFONT");
  EXPECT_EQ(info.TempFolder(), root / "quillet/Temp");
  // Windows separators in the argument become separators of the running platform, and the result
  // lies below DrivePath, not below the data folder.
  EXPECT_EQ(info.ManualPath(u"manual\\LogoDataEditing-E.pdf"), root / "install/manual/LogoDataEditing-E.pdf");
  EXPECT_EQ(info.ModelListPath(), root / "kelvane/Kelvane.ini");
  EXPECT_EQ(info.ModelDataPath(u"KX-615"), root / "kelvane/KX-615/Ostrel.ini");
  EXPECT_EQ(info.ModelCadFolder(u"KX-615"), root / "kelvane/KX-615/CAD");
  // The setup software's names begin with ".\", which has to vanish from the result; the space in
  // the file name is kept.
  EXPECT_EQ(info.SetupRelativePath(u".\\KX-615\\CAD\\my logo.VEC"), root / "kelvane/KX-615/CAD/my logo.VEC");
}

struct InsideFolderCase {
  const char16_t* relative;
  const char* expected;  // below the folder, or nullptr for a refusal
};

class PathInsideFolderTest : public ::testing::TestWithParam<InsideFolderCase> {};

TEST_P(PathInsideFolderTest, KeepsPathsInsideTheFolder) {
  // The folder is tried with and without a trailing slash, since comparing path components could
  // otherwise treat the empty last component as one more folder.
  for (const std::filesystem::path folder : {"/data/kelvane", "/data/kelvane/"}) {
    const auto path = PathInsideFolder(folder, GetParam().relative);
    if (GetParam().expected == nullptr) {
      EXPECT_EQ(path, std::nullopt) << folder;
    } else {
      EXPECT_EQ(path, std::filesystem::path("/data/kelvane") / GetParam().expected) << folder;
    }
  }
}

// What counts is where the path ends up, not whether it contains "..": "..\kelvane\a.VEC" leaves
// the folder and comes back, so it is accepted. "kelvane2" is a sibling whose name merely begins
// like the folder's, which a plain comparison of text prefixes would let through. A leading
// backslash does not make the path absolute, and forward slashes are handled like backslashes.
INSTANTIATE_TEST_SUITE_P(Paths, PathInsideFolderTest,
                         ::testing::Values(InsideFolderCase{u"KX-615\\CAD\\a.VEC", "KX-615/CAD/a.VEC"},
                                           InsideFolderCase{u"KX-615\\..\\KX-630\\a.VEC", "KX-630/a.VEC"},
                                           InsideFolderCase{u"\\KX-615\\a.VEC", "KX-615/a.VEC"},
                                           InsideFolderCase{u"a.VEC", "a.VEC"},
                                           InsideFolderCase{u"..\\outside\\victim.VEC", nullptr},
                                           InsideFolderCase{u"KX-615\\..\\..\\kelvane2\\a.VEC", nullptr},
                                           InsideFolderCase{u"..\\kelvane\\a.VEC", "a.VEC"},
                                           InsideFolderCase{u"..\\..\\..\\..\\etc\\passwd", nullptr},
                                           InsideFolderCase{u"KX-615/../../etc/passwd", nullptr},
                                           InsideFolderCase{u"..", nullptr}));

struct ToolsInfoCase {
  const char* toolsInfo;
  ToolsInfoCheck expected;
  const char* marker;
};

class ToolsInfoTest : public ::testing::TestWithParam<ToolsInfoCase> {};

TEST_P(ToolsInfoTest, ReportsMissingRegistryKeys) {
  EnvironmentFixture env;
  env.WriteToolsInfo(GetParam().toolsInfo);
  const RegInfo info(env.Sources());
  EXPECT_EQ(info.CheckToolsInfo(), GetParam().expected);
  // The marker is the short code that the start-up message shows to the user: "(2)" when both keys
  // are missing, "(3)" when one is, and no text when the check passes.
  EXPECT_EQ(StartupFailureMarker(info.CheckToolsInfo()), GetParam().marker);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolsInfoTest,
    ::testing::Values(
        ToolsInfoCase{"", ToolsInfoCheck::NoRegistryKeys, "(2)"},
        ToolsInfoCase{"\xFF\xFE garbage \x01\x02", ToolsInfoCheck::NoRegistryKeys, "(2)"},
        ToolsInfoCase{"[General]\nRegistryKelv=\nRegistryQuillet=\n", ToolsInfoCheck::NoRegistryKeys, "(2)"},
        ToolsInfoCase{"[General]\nRegistryKelv=SOFTWARE\\K\n", ToolsInfoCheck::OneRegistryKeyMissing, "(3)"},
        ToolsInfoCase{"[General]\nRegistryQuillet=SOFTWARE\\Q\n", ToolsInfoCheck::OneRegistryKeyMissing,
                      "(3)"},
        ToolsInfoCase{"[General]\nRegistryKelv=K\nRegistryQuillet=Q\n", ToolsInfoCheck::Ok, ""}));

TEST(RegInfo, MissingToolsInfoGivesNoRegistryKeys) {
  EnvironmentFixture env;
  std::filesystem::remove(env.root() / "ToolsInfo.ini");
  const RegInfo info(env.Sources());
  EXPECT_EQ(info.CheckToolsInfo(), ToolsInfoCheck::NoRegistryKeys);
  // The cause names the file that was looked for and both keys, so a missing file and a file
  // without keys lead to the same place.
  EXPECT_EQ(StartupFailureCause(info), (env.root() / "ToolsInfo.ini").string() +
                                           " (missing or unreadable) has no [General] RegistryKelv and "
                                           "RegistryQuillet");
}

// Each of the first three texts leaves out one value: the editor's data folder, the install folder
// or the setup software's data folder. The fourth names all three, but takes the first from a
// variable.
TEST(RegInfo, EnvironmentIsIncompleteWithoutAnyOfTheThreeFolders) {
  for (const char* registry : {
           "[SOFTWARE\\ORVA\\Quillet]\nDrivePath=/i/\n[SOFTWARE\\ORVA\\Kelvane]\nAppDataPath=/k/\n",
           "[SOFTWARE\\ORVA\\Quillet]\nAppDataPath=/q/\n[SOFTWARE\\ORVA\\Kelvane]\nAppDataPath=/k/\n",
           "[SOFTWARE\\ORVA\\Quillet]\nAppDataPath=/q/\nDrivePath=/i/\n",
           "[SOFTWARE\\ORVA\\Quillet]\nAppDataPath=%UNSET_EMPTY%\nDrivePath=/i/\n"
           "[SOFTWARE\\ORVA\\Kelvane]\nAppDataPath=/k/\n",
       }) {
    EnvironmentFixture env;
    env.SetVariable("UNSET_EMPTY", "");
    env.WriteRegistry(registry);
    EXPECT_FALSE(RegInfo(env.Sources()).EnvironmentComplete()) << registry;
  }
}

TEST(RegInfo, MissingRegistryFileLeavesTheEnvironmentIncomplete) {
  EnvironmentFixture env;
  std::filesystem::remove(env.root() / "registry.ini");
  const RegInfo info(env.Sources());
  EXPECT_EQ(info.CheckToolsInfo(), ToolsInfoCheck::Ok);
  EXPECT_FALSE(info.EnvironmentComplete());
  // Several values are missing here, but the cause names just one, the editor's AppDataPath. The
  // key in the brackets comes from "ToolsInfo.ini", which is still intact.
  EXPECT_EQ(StartupFailureCause(info), (env.root() / "registry.ini").string() +
                                           " (missing or unreadable) has no value [SOFTWARE\\ORVA\\Quillet] "
                                           "AppDataPath");
  // Settings can still be used when no folder is known; they hold the defaults.
  EXPECT_EQ(info.Settings().lastModel, u"KX-615");
}

struct LanguageCase {
  int configured;
  int systemLcid;
  int expected;
};

class MarkerLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MarkerLanguageTest, ResolvesTheSystemDefault) {
  EnvironmentFixture env;
  env.WriteToolsInfo(
      "[General]\nRegistryKelv=SOFTWARE\\ORVA\\Kelvane\nRegistryQuillet=SOFTWARE\\ORVA\\Quillet\n"
      "Language=" +
      std::to_string(GetParam().configured) + "\n");
  const RegInfo info(env.Sources(GetParam().systemLcid));
  EXPECT_EQ(info.MarkerLanguage(), GetParam().expected);
  EXPECT_EQ(info.DisplayLanguage(), 0);  // missing DispLanguage: Japanese
}

// A configured 9 means that the system's language decides: 2052 gives 2, while 1041 and 1033 both
// give 0. Other configured values are taken as they are, whatever the system says, so {1, 2052}
// stays 1.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerLanguageTest,
                         ::testing::Values(LanguageCase{9, 2052, 2}, LanguageCase{9, 1041, 0},
                                           LanguageCase{9, 1033, 0}, LanguageCase{1, 2052, 1},
                                           LanguageCase{2, 1033, 2}, LanguageCase{0, 2052, 0}));

TEST(RegInfo, NarrowTextFollowsTheDisplayLanguage) {
  EnvironmentFixture env;
  const std::string keys = "[General]\nRegistryKelv=K\nRegistryQuillet=Q\n";
  env.WriteToolsInfo(keys + "DispLanguage=0\n");
  // The same character has different bytes in the two code pages, so the result shows which one
  // was chosen. A new RegInfo is built after each change of the file.
  EXPECT_EQ(RegInfo(env.Sources()).NarrowText(u"中"), "\x92\x86");  // CP932
  env.WriteToolsInfo(keys + "DispLanguage=2\n");
  EXPECT_EQ(RegInfo(env.Sources()).NarrowText(u"中"), "\xD6\xD0");  // CP936
}

TEST(RegInfo, LoadsTheSettingsFileAndSavesEveryKeyButEditSize) {
  EnvironmentFixture env;
  // Text values are stored as the hex digits of UTF-16 units, low byte first: 4100 4200 4300 is
  // "ABC". Numbers are stored as plain decimals.
  EnvironmentFixture::Write(
      env.EditorData() / "Quillet.INI",
      "; kept\n[General]\nLastModel=410042004300\nEditSize=3000000\n[View]\nGridWidth=2500\n");
  RegInfo info(env.Sources());
  EXPECT_EQ(info.Settings().lastModel, u"ABC");
  EXPECT_EQ(info.Settings().editSize, 3000000);
  EXPECT_EQ(info.Settings().gridWidth, 2500);
  EXPECT_EQ(info.Settings().snapAngle, 15000);

  info.Settings().lastLogoFolder = u"/home/ロゴ";
  // This change must not reach the file: the saved text checked below still has EditSize=3000000,
  // along with the comment line at the top.
  info.Settings().editSize = 1;
  ASSERT_TRUE(info.SaveSettings());
  const std::string saved = platform::testing::ReadFileBytes(info.SettingsFilePath());
  EXPECT_TRUE(saved.starts_with("; kept\n[General]\nLastModel=410042004300\nEditSize=3000000\n"));
  // The low byte of each unit comes first here too, so U+30ED is written as ED30.
  EXPECT_NE(saved.find("LastLogoFolder=2F0068006F006D0065002F00ED30B430\n"), std::string::npos);
  EXPECT_NE(saved.find("[DefalultParameter]\nFillInterval=200\n"), std::string::npos);
  EXPECT_NE(
      saved.find("[Optimize]\nDelelePnt=1\nReOrdering=1\nSparsing=1\nSplinizing=0\nLevel1=0\nLevel2=0\n"),
      std::string::npos);
  EXPECT_EQ(RegInfo(env.Sources()).Settings().lastLogoFolder, u"/home/ロゴ");
}

TEST(RegInfo, WithoutAnEditorFolderNothingIsWritten) {
  EnvironmentFixture env;
  env.WriteRegistry("");
  RegInfo info(env.Sources());
  EXPECT_FALSE(info.SaveSettings());
  // A file name with no folder in front would resolve against the working directory, so that is
  // where a stray file would turn up.
  EXPECT_FALSE(std::filesystem::exists("Quillet.INI"));
}

}  // namespace
}  // namespace quillet
