/*
 * Tests a registry replacement kept in an INI file, the expansion of %NAME% references in its
 * values, and the lookup of the folder and files the programs start from. Environment access goes
 * through a lookup function passed in by the caller, so the tests supply fixed variables and don't
 * depend on the real environment.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/environment_expansion.h"
#include "platform/program_folder.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

// The map is moved into the returned function, which therefore owns its data and outlives the
// call. A name that isn't there gives nullopt, as distinct from a variable set to an empty string.
EnvironmentLookup Variables(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

struct ExpansionCase {
  const char* text;
  const char* expected;
};

class EnvironmentExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(EnvironmentExpansionTest, Expands) {
  const EnvironmentLookup environment = Variables({
      {"ProgramData", "/var/lib/orchard"},
      {"NESTED", "%ProgramData%/nested"},
      {"EMPTY", ""},
      {"LONG", std::string(261, 'x')},
      {"EXACT", std::string(260, 'y')},
  });
  EXPECT_EQ(ExpandEnvironmentStrings(GetParam().text, environment), GetParam().expected);
}

// An unknown name keeps its percent signs, and its closing sign may open the next reference. In
// "%NoSuch%ProgramData%" NoSuch isn't found, so scanning goes on from the second sign and expands
// %ProgramData%.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnvironmentExpansionTest,
    ::testing::Values(ExpansionCase{"%ProgramData%/Quillet/", "/var/lib/orchard/Quillet/"},
                      ExpansionCase{"%NoSuchVariable%/Quillet/", "%NoSuchVariable%/Quillet/"},
                      ExpansionCase{"%NESTED%/x", "/var/lib/orchard/nested/x"},  // rescanned after insertion
                      ExpansionCase{"%NoSuch%ProgramData%", "%NoSuch/var/lib/orchard"},
                      ExpansionCase{"a%EMPTY%b", "ab"}, ExpansionCase{"100%", "100%"},
                      ExpansionCase{"%%", "%%"},
                      ExpansionCase{"%LONG%", "%LONG%"},  // more than 260 characters
                      ExpansionCase{"", ""}));

// The limit is inclusive: 260 characters are inserted, while the 261 of LONG leave the reference
// as it was.
TEST(EnvironmentExpansion, AcceptsAValueOfExactly260Characters) {
  EXPECT_EQ(ExpandEnvironmentStrings("%EXACT%", Variables({{"EXACT", std::string(260, 'y')}})),
            std::string(260, 'y'));
}

// Inserted text is scanned again, so these variables could keep the expansion going for ever. For
// the A and B cycle the test accepts either name as the final one. GROW gains "ab" with each pass
// until kMaxResultChars stops it, leaving the last reference unexpanded.
TEST(EnvironmentExpansion, StaysFiniteWhenVariablesReferToThemselves) {
  const EnvironmentLookup environment =
      Variables({{"SELF", "%SELF%"}, {"GROW", "ab%GROW%"}, {"A", "%B%"}, {"B", "%A%"}});
  EXPECT_EQ(ExpandEnvironmentStrings("%SELF%/x", environment), "%SELF%/x");
  EXPECT_EQ(ExpandEnvironmentStrings("%A%", environment).find_first_not_of("%AB"), std::string::npos);
  const std::string grown = ExpandEnvironmentStrings("%GROW%", environment);
  EXPECT_LE(grown.size(), kMaxResultChars);
  EXPECT_TRUE(grown.ends_with("%GROW%"));
  EXPECT_TRUE(grown.starts_with("abab"));
}

// Case, doubled backslashes and those at either end of a section name make no difference to the
// lookup. A parent key such as SOFTWARE\Orchard doesn't expose the values of its subkeys.
TEST(RegistryFile, FindsValuesUnderNormalisedKeyPaths) {
  const RegistryFile registry = RegistryFile::FromText(
      "[SOFTWARE\\Orchard\\Quillet]\nAppDataPath=%DATA%/quillet/\nDrivePath=/opt/quillet/\n"
      "[\\software\\\\ORCHARD\\Kelvane\\]\nappdatapath=/srv/kelvane/\n");
  EXPECT_EQ(registry.ReadString("software\\orchard\\quillet", "APPDATAPATH"), "%DATA%/quillet/");
  EXPECT_EQ(registry.ReadString("SOFTWARE\\Orchard\\Kelvane", "AppDataPath"), "/srv/kelvane/");
  EXPECT_EQ(registry.ReadString("SOFTWARE\\Orchard", "AppDataPath"), std::nullopt);
  EXPECT_EQ(registry.ReadExpandedString("SOFTWARE\\Orchard\\Quillet", "AppDataPath",
                                        Variables({{"DATA", "/home/u"}})),
            "/home/u/quillet/");
  // The expanding read gives an empty string for a missing value, where ReadString gives nullopt.
  EXPECT_EQ(registry.ReadExpandedString("SOFTWARE\\Orchard\\Quillet", "Missing", Variables({})), "");
}

TEST(RegistryFile, MissingFileIsAnEmptyRegistry) {
  testing::ScratchFolder folder;
  EXPECT_EQ(RegistryFile::Load(folder.path() / "none.ini").ReadString("A", "B"), std::nullopt);
  std::ofstream(folder.path() / "r.ini") << "[A]\nB=c\n";
  EXPECT_EQ(RegistryFile::Load(folder.path() / "r.ini").ReadString("A", "B"), "c");
}

// The registry file follows the program folder unless its own variable names another path, which
// then wins. A program folder variable that is set but empty counts as not set.
TEST(ProgramFolder, EnvironmentOverridesTheExecutablesFolder) {
  const auto none = Variables({});
  EXPECT_EQ(ProgramFolder(none), ExecutableFolder());
  EXPECT_EQ(ToolsInfoPath(none), ExecutableFolder() / "ToolsInfo.ini");
  const auto home = Variables({{kProgramFolderVariable, "/env/test"}});
  EXPECT_EQ(ToolsInfoPath(home), std::filesystem::path("/env/test/ToolsInfo.ini"));
  EXPECT_EQ(RegistryFilePath(home), std::filesystem::path("/env/test/registry.ini"));
  const auto both = Variables({{kProgramFolderVariable, "/env/test"}, {kRegistryFileVariable, "/r.ini"}});
  EXPECT_EQ(RegistryFilePath(both), std::filesystem::path("/r.ini"));
  EXPECT_EQ(ProgramFolder(Variables({{kProgramFolderVariable, ""}})), ExecutableFolder());
}

}  // namespace
}  // namespace platform
