/*
 * Checks how locale names map to Windows locale ids and which environment variable supplies the
 * name. A table feeds names straight to LcidFromLocaleName, while the later tests call
 * SystemDefaultLcid with a reader built by Environment, so the lookup order is tested on its own.
 * 1033 is the expected result whenever no name is set or the name is not recognised.
 */
#include "platform/system_locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace platform {
namespace {

struct LocaleCase {
  std::string name;
  std::uint32_t lcid;
};

class LcidFromLocaleNameTable : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LcidFromLocaleNameTable, MapsToTheWindowsLcid) {
  EXPECT_EQ(LcidFromLocaleName(GetParam().name), GetParam().lcid) << GetParam().name;
}

// The parts after the dot and the @ do not change the result, and case is ignored: EN_gb gives
// 2057 just as en_GB does. de_AT and de_CH share 1031 with de_DE. The names jap and _JP must not
// pass for ja, which rules out matching on a prefix or on the territory alone.
INSTANTIATE_TEST_SUITE_P(Names, LcidFromLocaleNameTable,
                         ::testing::Values(LocaleCase{"zh_CN.UTF-8", 2052}, LocaleCase{"zh_CN.GB18030", 2052},
                                           LocaleCase{"zh_TW.UTF-8", 1028}, LocaleCase{"zh_SG", 2052},
                                           LocaleCase{"ja_JP.UTF-8", 1041}, LocaleCase{"ja_JP.eucJP", 1041},
                                           LocaleCase{"ja", 1041}, LocaleCase{"de_DE.UTF-8", 1031},
                                           LocaleCase{"de_AT@euro", 1031}, LocaleCase{"de_CH.UTF-8", 1031},
                                           LocaleCase{"fr_FR.UTF-8", 1036}, LocaleCase{"en_US.UTF-8", 1033},
                                           LocaleCase{"en_GB.UTF-8", 2057}, LocaleCase{"EN_gb", 2057},
                                           LocaleCase{"en_AU.UTF-8", 1033}, LocaleCase{"C", 1033},
                                           LocaleCase{"C.UTF-8", 1033}, LocaleCase{"POSIX", 1033},
                                           LocaleCase{"", 1033}, LocaleCase{"ko_KR.UTF-8", 1033},
                                           LocaleCase{"jap", 1033}, LocaleCase{"_JP", 1033}));

// A fixed environment, so the tests do not depend on the machine.
EnvironmentReader Environment(std::map<std::string, std::string> variables) {
  // The map moves into the closure, so the reader stays usable after this function returns. An
  // absent name gives nullopt and a variable set to nothing gives an empty string, which keeps the
  // two cases apart.
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    return found != variables.end() ? std::optional<std::string>(found->second) : std::nullopt;
  };
}

TEST(SystemDefaultLcid, LcAllWinsOverLang) {
  EXPECT_EQ(SystemDefaultLcid(Environment({{"LC_ALL", "ja_JP.UTF-8"}, {"LANG", "de_DE.UTF-8"}})), 1041u);
}

TEST(SystemDefaultLcid, EmptyLcAllFallsBackToLang) {
  // LC_ALL is present but empty here and absent in the next check; both must hand over to LANG.
  EXPECT_EQ(SystemDefaultLcid(Environment({{"LC_ALL", ""}, {"LANG", "zh_CN.UTF-8"}})), 2052u);
  EXPECT_EQ(SystemDefaultLcid(Environment({{"LANG", "de_DE.UTF-8"}})), 1031u);
}

TEST(SystemDefaultLcid, OtherCategoriesAreIgnored) {
  EXPECT_EQ(SystemDefaultLcid(Environment(
                {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_CTYPE", "zh_CN.UTF-8"}, {"LANG", "fr_FR.UTF-8"}})),
            1036u);
  // With LANG gone, the ignored category must not step in as a last resort.
  EXPECT_EQ(SystemDefaultLcid(Environment({{"LC_MESSAGES", "ja_JP.UTF-8"}})), 1033u);
}

TEST(SystemDefaultLcid, NothingSetIsEnglishUs) { EXPECT_EQ(SystemDefaultLcid(Environment({})), 1033u); }

}  // namespace
}  // namespace platform
