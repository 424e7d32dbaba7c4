/*
 * Checks the verdicts on proposed file names, which combine Windows naming rules with an attempt
 * against a real folder. The table expects each name to be judged by its text first: empty,
 * path-like, forbidden character or device name. CannotCreate is left for names that pass those
 * rules but that the file system refuses. The remaining tests make sure that the attempt doesn't
 * disturb what is already in the folder.
 */
#include "platform/file_name_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

using testing::ScratchFolder;

struct NameCase {
  const char* label;
  std::u16string name;
  FileNameVerdict verdict;
  // Zero for the verdicts that name no character. The Nul row also expects zero, so there only the
  // verdict shows that a character was rejected.
  char16_t character = 0;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

// gtest builds a new fixture object for each row, so every name is tried in its own scratch folder
// and the emptiness check can't be upset by an earlier row.
class FileNameRules : public ::testing::TestWithParam<NameCase> {
 protected:
  ScratchFolder probe_;
};

TEST_P(FileNameRules, GiveTheExpectedVerdict) {
  const NameCase& c = GetParam();
  const FileNameCheck result = CheckFileName(c.name, probe_.path());
  EXPECT_EQ(result.verdict, c.verdict);
  EXPECT_EQ(result.character, c.character);
  // Whatever the verdict, the probe leaves nothing behind.
  EXPECT_TRUE(std::filesystem::is_empty(probe_.path()));
}

// Device names are matched without case on the part before the first dot: "CON.txt" and "lpt5.a.b"
// are refused, "a.CON" is fine. A single digit may follow COM or LPT, so COM0 counts and COM10
// doesn't. The Nul row passes its length, 3, because a constructor taking just the pointer would
// stop at the zero and leave "a". The 300-letter name breaks no naming rule but exceeds the 255
// bytes Linux file systems commonly allow.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameRules,
    ::testing::Values(
        NameCase{"Plain", u"logo", FileNameVerdict::Ok},
        NameCase{"WithExtension", u"logo.VEC", FileNameVerdict::Ok},
        NameCase{"Japanese", u"ロゴ１.VEC", FileNameVerdict::Ok},
        NameCase{"SpacesAndDots", u"my logo v1.2", FileNameVerdict::Ok},
        NameCase{"DeviceNameInside", u"CONSOLE", FileNameVerdict::Ok},
        NameCase{"DeviceNumberTooLong", u"COM10", FileNameVerdict::Ok},
        NameCase{"DeviceAsExtension", u"a.CON", FileNameVerdict::Ok},
        NameCase{"Empty", u"", FileNameVerdict::Empty},
        NameCase{"Slash", u"CAD/logo", FileNameVerdict::NotPlainName},
        NameCase{"Backslash", u"CAD\\logo", FileNameVerdict::NotPlainName},
        NameCase{"Drive", u"C:logo", FileNameVerdict::NotPlainName},
        NameCase{"Dot", u".", FileNameVerdict::NotPlainName},
        NameCase{"DotDot", u"..", FileNameVerdict::NotPlainName},
        NameCase{"Wildcard", u"lo*go", FileNameVerdict::InvalidCharacter, u'*'},
        NameCase{"Question", u"logo?", FileNameVerdict::InvalidCharacter, u'?'},
        NameCase{"FirstIsReported", u"a|b<c", FileNameVerdict::InvalidCharacter, u'|'},
        NameCase{"Quote", u"\"logo\"", FileNameVerdict::InvalidCharacter, u'"'},
        NameCase{"Greater", u"a>b", FileNameVerdict::InvalidCharacter, u'>'},
        NameCase{"Tab", u"a\tb", FileNameVerdict::InvalidCharacter, u'\t'},
        NameCase{"Nul", std::u16string(u"a\0b", 3), FileNameVerdict::InvalidCharacter, u'\0'},
        NameCase{"Unit31", u"a\x1F", FileNameVerdict::InvalidCharacter, u'\x1F'},
        NameCase{"Con", u"CON", FileNameVerdict::DeviceName},
        NameCase{"LowerCase", u"nul", FileNameVerdict::DeviceName},
        NameCase{"MixedCase", u"Aux", FileNameVerdict::DeviceName},
        NameCase{"Prn", u"PRN", FileNameVerdict::DeviceName},
        NameCase{"Com0", u"COM0", FileNameVerdict::DeviceName},
        NameCase{"Com9", u"com9", FileNameVerdict::DeviceName},
        NameCase{"Lpt1", u"LPT1", FileNameVerdict::DeviceName},
        NameCase{"WithExtensionToo", u"CON.txt", FileNameVerdict::DeviceName},
        NameCase{"TwoExtensions", u"lpt5.a.b", FileNameVerdict::DeviceName},
        NameCase{"TooLongForTheFileSystem", std::u16string(300, u'a'), FileNameVerdict::CannotCreate},
        NameCase{"UnpairedSurrogate", std::u16string{u'a', char16_t(0xD800)}, FileNameVerdict::CannotCreate}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CheckFileName, ExistingFileCountsAsCreatableAndIsLeftAlone) {
  ScratchFolder probe;
  const std::filesystem::path existing = probe.path() / "logo.VEC";
  // The temporary stream is destroyed at the end of this statement, so the text is on file before
  // the check runs.
  std::ofstream(existing) << "keep me";

  EXPECT_TRUE(CheckFileName(u"logo.VEC", probe.path()).ok());

  // Reading the contents back catches a probe that opens the file for writing and truncates it,
  // which an existence test would miss.
  std::ifstream in(existing);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
}

// The name itself is valid, so only the attempt in the folder can reveal the clash. The directory
// has to survive it, even though it is empty and could easily be removed by a cleanup step.
TEST(CheckFileName, FolderOfThatNameBlocksTheFile) {
  ScratchFolder probe;
  std::filesystem::create_directory(probe.path() / "logo.VEC");
  EXPECT_EQ(CheckFileName(u"logo.VEC", probe.path()).verdict, FileNameVerdict::CannotCreate);
  EXPECT_TRUE(std::filesystem::is_directory(probe.path() / "logo.VEC"));
}

TEST(CheckFileName, MissingProbeFolderMeansCannotCreate) {
  ScratchFolder probe;
  EXPECT_EQ(CheckFileName(u"logo.VEC", probe.path() / "missing").verdict, FileNameVerdict::CannotCreate);
}

}  // namespace
}  // namespace platform
