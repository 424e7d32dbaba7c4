/*
 * Writes small ini files to a scratch folder and checks what the readers of the setup software's
 * settings make of them. The path functions build a file's place from the folder, and the readers
 * take that path. The readers of the model list, model data and geometry give an empty result for
 * a missing file, while ReadCommonSettings falls back to defaults. Each test has its own folder,
 * and a second Write to the same path replaces the file.
 */
#include "editor/transfer/setup_software_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/platform/scratch_folder.h"

namespace setup_software {
namespace {

// Creates the parent folders first, since a model's file lies in a subfolder of its own. Binary
// mode keeps the line ends exactly as the test spells them, and the temporary stream is closed at
// the end of the statement, so a reader called next finds the full text.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// ModelCnt sets the length of the list and the key's number the place in it: Model2 is absent, so
// index 1 holds std::nullopt and KX-660 stays at index 2. The carriage returns must not end up in
// the values.
TEST(ModelList, ReadsNamesSelectionAndCadFolder) {
  platform::testing::ScratchFolder folder;
  Write(ModelListPath(folder.path()),
        "[SupportModel]\r\nModelCnt=3\r\nModel1=KX-615\r\nModel3=KX-660\r\nSelectModel=KX-660\r\n"
        "[System]\r\nCAD=\\CAD\\\r\n");
  const auto list = ReadModelList(ModelListPath(folder.path()));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->modelCount, 3);
  ASSERT_EQ(list->modelNames.size(), 3u);
  EXPECT_EQ(list->modelNames[0], "KX-615");
  EXPECT_EQ(list->modelNames[1], std::nullopt);
  EXPECT_EQ(list->modelNames[2], "KX-660");
  EXPECT_EQ(list->selectModel, "KX-660");
  EXPECT_EQ(list->cad, "\\CAD\\");
  EXPECT_FALSE(ReadModelList(folder.path() / "missing.ini"));
}

// The list has one entry per counted model, so the count must be limited before it sizes the list.
// 2147483647 is cut to kMaxModelCount, and -4 gives no entries.
TEST(ModelList, BoundsHostileModelCounts) {
  platform::testing::ScratchFolder folder;
  const auto path = ModelListPath(folder.path());
  Write(path, "[SupportModel]\nModelCnt=2147483647\n");
  EXPECT_EQ(ReadModelList(path)->modelNames.size(), static_cast<std::size_t>(kMaxModelCount));
  Write(path, "[SupportModel]\nModelCnt=-4\n");
  EXPECT_TRUE(ReadModelList(path)->modelNames.empty());
}

// HeadType=3 selects [HeadType3]. The WorkSize=1 in [HeadType0] comes first in the file and would
// show up if the wrong section were read. WorkPixel has a key but no value, which reads as
// std::nullopt and not as 0.
TEST(ModelData, ReadsTheSectionOfItsHeadType) {
  platform::testing::ScratchFolder folder;
  const auto path = ModelDataPath(folder.path(), "KX-615");
  EXPECT_EQ(path, folder.path() / "KX-615" / "Ostrel.ini");
  Write(path,
        "[HeadType0]\nWorkSize=1\n[System]\nHeadType=3\n[HeadType3]\nWorkSize=110000\nWorkPixel=\nSpotSize="
        "180\n");
  const auto data = ReadModelData(path);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->headType, 3);
  EXPECT_EQ(data->workSize, 110000);
  EXPECT_EQ(data->workPixel, std::nullopt);
  EXPECT_EQ(data->spotSize, 180);
  EXPECT_FALSE(ReadModelData(folder.path() / "none" / "Ostrel.ini"));
}

// The 300000 in [HeadType1] must not stand in for the missing section: the defaults apply, and the
// text names the section that should have held them. With the second file only SpotSize is empty,
// so it alone is named.
TEST(ModelGeometry, ValuesTheFileLacksTakeTheEditorsDefaultsAndAreNamed) {
  platform::testing::ScratchFolder folder;
  const auto path = folder.path() / "Ostrel.ini";
  // The head type's section lost in a damaged file: every value is missing.
  Write(path, "[System]\nHeadType=3\n[HeadType1]\nWorkSize=300000\n");
  auto geometry = ReadModelGeometry(path);
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->workSize, 110000);
  EXPECT_EQ(geometry->workPixel, 55000);
  EXPECT_EQ(geometry->spotSize, 180);
  EXPECT_EQ(DefaultedValuesText(*geometry), "[HeadType3] WorkSize=110000, WorkPixel=55000, SpotSize=180");
  // Present values are kept as written, even 0; only empty ones count as missing.
  Write(path, "[System]\nHeadType=3\n[HeadType3]\nWorkSize=300000\nWorkPixel=0\nSpotSize=\n");
  geometry = ReadModelGeometry(path);
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->workSize, 300000);
  EXPECT_EQ(geometry->workPixel, 0);
  EXPECT_EQ(DefaultedValuesText(*geometry), "[HeadType3] SpotSize=180");
  Write(path, "[System]\nHeadType=3\n[HeadType3]\nWorkSize=300000\nWorkPixel=60000\nSpotSize=250\n");
  EXPECT_EQ(DefaultedValuesText(*ReadModelGeometry(path)), "");
  EXPECT_FALSE(ReadModelGeometry(folder.path() / "none.ini"));
}

// A missing file and a DisplayInch of 0 both give 170, so a caller gets no zero size from either.
// The font folder has no such default and stays empty until a file names one.
TEST(CommonSettings, ReadsDisplaySizeAndFontFolderWithDefaults) {
  platform::testing::ScratchFolder folder;
  const auto path = CommonSettingsPath(folder.path());
  EXPECT_EQ(ReadCommonSettings(path).displayInch, 170);
  EXPECT_EQ(ReadCommonSettings(path).font, "");
  Write(path, "[User]\nDisplayInch=0\n[System]\nFONT=Font\n");
  EXPECT_EQ(ReadCommonSettings(path).displayInch, 170);
  EXPECT_EQ(ReadCommonSettings(path).font, "Font");
  Write(path, "[User]\nDisplayInch=215\n");
  EXPECT_EQ(ReadCommonSettings(path).displayInch, 215);
}

}  // namespace
}  // namespace setup_software
