/*
 * Checks how the list of marking machines is read and how one model's values become the current
 * working area. LoadMachineModels takes the names from "Kelvane.ini", reads each model's
 * "Ostrel.ini" and selects the first model that it kept. SelectModel then switches between the
 * loaded models and recomputes the derived values such as halves and limits. SetGlyphValues fills
 * the same fields for the font preview without any model.
 */
#include "editor/settings/machine_models.h"

#include <gtest/gtest.h>

#include "tests/editor/settings/environment_fixture.h"

namespace quillet {
namespace {

using testing::EnvironmentFixture;

void WriteModelList(const EnvironmentFixture& env, const std::string& text) {
  EnvironmentFixture::Write(env.SetupData() / "Kelvane.ini", text);
}

TEST(MachineInfo, LoadsModelsWithDataFilesInListOrderAndSelectsTheFirst) {
  EnvironmentFixture env;
  WriteModelList(env, "[SupportModel]\nModelCnt=3\nModel1=KX-630\nModel2=KX-615\nModel3=KX-660\n");
  env.WriteModel("KX-630",
                 "[System]\nHeadType=2\n[HeadType2]\nWorkSize=160000\nWorkPixel=64000\nSpotSize=200\n");
  env.WriteModel("KX-615", "[System]\nHeadType=1\n[HeadType1]\nWorkSize=110000\n");
  // KX-660 has a folder but no data file: it is not offered.
  std::filesystem::create_directories(env.SetupData() / "KX-660");

  MachineInfo info;
  std::vector<ModelDefaults> defaulted;
  // The third argument collects one entry for each model that needed defaults, with its file and
  // the values taken. It is optional, and other tests here leave it out.
  ASSERT_TRUE(LoadMachineModels(info, env.SetupData(), &defaulted));
  ASSERT_EQ(defaulted.size(), 1u);  // only the model that lacked values
  EXPECT_EQ(defaulted[0].file, env.SetupData() / "KX-615" / "Ostrel.ini");
  EXPECT_EQ(defaulted[0].values, "[HeadType1] WorkPixel=55000, SpotSize=180");
  ASSERT_EQ(info.models.size(), 2u);
  EXPECT_EQ(info.models[0].name, u"KX-630");
  EXPECT_EQ(info.models[1].name, u"KX-615");
  EXPECT_EQ(info.models[1].headType, 1);
  EXPECT_EQ(info.models[1].workPixels, 55000);  // missing values take the editor's defaults
  EXPECT_EQ(info.models[1].spotSize, 180);
  EXPECT_EQ(info.CurrentModelName(), u"KX-630");
  EXPECT_EQ(info.areaSize, 160000);
  EXPECT_EQ(info.halfArea, 80000);
  EXPECT_EQ(info.workPixels, 64000);
  EXPECT_EQ(info.halfWorkPixels, 32000);
  EXPECT_EQ(info.spotSize, 200);
  // For a machine the limits are centred on the origin: a work size of 160000 gives -80000 to
  // 80000.
  EXPECT_EQ(info.minimum, -80000);
  EXPECT_EQ(info.maximum, 80000);
}

TEST(MachineInfo, SelectsByExactNameAndIgnoresUnknownNames) {
  EnvironmentFixture env;
  WriteModelList(env, "[SupportModel]\nModelCnt=2\nModel1=KX-615\nModel2=KX-631\n");
  env.WriteModel("KX-615", "[System]\nHeadType=0\n[HeadType0]\nWorkSize=110001\nWorkPixel=55001\n");
  env.WriteModel("KX-631",
                 "[System]\nHeadType=0\n[HeadType0]\nWorkSize=300000\nWorkPixel=60000\nSpotSize=250\n");
  MachineInfo info;
  ASSERT_TRUE(LoadMachineModels(info, env.SetupData()));
  EXPECT_TRUE(info.SelectModel(u"KX-631"));
  EXPECT_EQ(info.currentIndex, 1);
  EXPECT_EQ(info.spotSize, 250);
  // Matching respects case and takes whole names, so neither "kx-615" nor the prefix "KX-6" finds
  // a model. A failed selection leaves the current model in place, as the next check shows.
  EXPECT_FALSE(info.SelectModel(u"kx-615"));
  EXPECT_FALSE(info.SelectModel(u"KX-6"));
  EXPECT_EQ(info.CurrentModelName(), u"KX-631");
  EXPECT_TRUE(info.SelectModel(u"KX-615"));
  // 110001 / 2 gives 55000, and the lower limit is the negated half, so the limits span 110000 and
  // not 110001.
  EXPECT_EQ(info.halfArea, 55000);  // odd sizes halve by integer division
  EXPECT_EQ(info.minimum, -55000);
  EXPECT_EQ(info.halfWorkPixels, 27500);
}

TEST(MachineInfo, EmptyOrMissingListFailsTheLoad) {
  EnvironmentFixture env;
  MachineInfo info;
  EXPECT_FALSE(LoadMachineModels(info, env.SetupData()));  // no Kelvane.ini
  WriteModelList(env, "[SupportModel]\nModelCnt=0\n");
  EXPECT_FALSE(LoadMachineModels(info, env.SetupData()));
  // Names without keys read as "ERR", which has no data file here.
  WriteModelList(env, "[SupportModel]\nModelCnt=2\n");
  // The list promises two models, but none of them has data, so the load fails just as it does for
  // a missing list.
  EXPECT_FALSE(LoadMachineModels(info, env.SetupData()));
  EXPECT_TRUE(info.models.empty());
  EXPECT_EQ(info.CurrentModelName(), u"");
}

TEST(MachineInfo, ReloadingClearsTheOldList) {
  EnvironmentFixture env;
  WriteModelList(env, "[SupportModel]\nModelCnt=1\nModel1=A\n");
  env.WriteModel("A", "");
  MachineInfo info;
  ASSERT_TRUE(LoadMachineModels(info, env.SetupData()));
  ASSERT_TRUE(LoadMachineModels(info, env.SetupData()));
  // If the second load appended to the list instead of replacing it, the size would be 2 here.
  EXPECT_EQ(info.models.size(), 1u);
  EXPECT_EQ(info.areaSize, 110000);
}

TEST(MachineInfo, GlyphValuesDescribeTheFontPreviewSquare) {
  MachineInfo info;
  info.SetGlyphValues();
  EXPECT_EQ(info.areaSize, 1024);
  EXPECT_EQ(info.halfArea, 512);
  EXPECT_EQ(info.workPixels, 1024);
  EXPECT_EQ(info.halfWorkPixels, 512);
  EXPECT_EQ(info.spotSize, 4);
  // Unlike a machine's area, the preview square starts at zero, so the limits are 0 and 1023 and
  // not -512 and 512.
  EXPECT_EQ(info.minimum, 0);
  EXPECT_EQ(info.maximum, 1023);
  EXPECT_EQ(info.boldLineCount, 2);
  EXPECT_EQ(info.boldInterval, 5);
  EXPECT_EQ(info.hatchInterval, 1);
  EXPECT_EQ(info.gridDecimalsFlag, 0);
  EXPECT_EQ(info.lengthDecimals, 0);
  EXPECT_EQ(info.metricUnits, 0);
}

}  // namespace
}  // namespace quillet
