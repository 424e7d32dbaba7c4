/*
 * Covers the INI parser and editor, and the profile functions that work on a file through it. A
 * document is parsed from text, queried or changed in memory, and written back with untouched
 * lines preserved byte for byte. Names are compared without case but keep the spelling they have
 * in the file. The profile tests then add the rules for defaults, number parsing and refusing to
 * write.
 */
#include "platform/ini_document.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/private_profile.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

// Sections of the same name are not merged: DispLanguage stands in the second [GENERAL], so it
// can't be reached.
TEST(IniDocument, LooksUpNamesWithoutCaseAndTakesTheFirstDuplicate) {
  const IniDocument document =
      IniDocument::Parse("[General]\nLanguage=1\nlanguage=2\n[Other]\nX=3\n[GENERAL]\nDispLanguage=4\n");
  EXPECT_EQ(document.Get("general", "LANGUAGE"), "1");
  EXPECT_EQ(document.Get("Other", "x"), "3");
  // Only the first of two sections of the same name counts.
  EXPECT_EQ(document.Get("General", "DispLanguage"), std::nullopt);
  EXPECT_EQ(document.Get("Missing", "X"), std::nullopt);
}

// Blanks are trimmed before the quotes come off, so the space inside "quoted " is kept. Only a
// matching pair is removed, and only once: Key4 keeps its single quote and Key5 keeps the inner
// pair. Key6 exists with an empty value, which differs from the nullopt of a missing key.
TEST(IniDocument, TrimsValuesAndDropsOnePairOfQuotes) {
  const IniDocument document = IniDocument::Parse(
      "[S]\r\n  Key1 =  spaced value \t\r\nKey2=\"quoted \"\r\nKey3='single'\r\nKey4=\"half\r\n"
      "Key5=\"\"inner\"\"\r\nKey6=\r\n");
  EXPECT_EQ(document.Get("S", "Key1"), "spaced value");
  EXPECT_EQ(document.Get("S", "Key2"), "quoted ");
  EXPECT_EQ(document.Get("S", "Key3"), "single");
  EXPECT_EQ(document.Get("S", "Key4"), "\"half");
  EXPECT_EQ(document.Get("S", "Key5"), "\"inner\"");
  EXPECT_EQ(document.Get("S", "Key6"), "");
}

TEST(IniDocument, IgnoresCommentsStrayLinesAndEntriesBeforeAnySection) {
  const IniDocument document =
      IniDocument::Parse("Orphan=1\n; Key=commented\n[S]\n# Key=also\njust text\n=no name\nKey=yes\n");
  EXPECT_EQ(document.Get("", "Orphan"), std::nullopt);  // no section reaches it
  EXPECT_EQ(document.Get("S", "Key"), "yes");
  // KeyNames shows that the stray lines were skipped altogether; a lookup of Key alone wouldn't
  // notice an entry with an empty name.
  EXPECT_EQ(document.KeyNames("S"), std::vector<std::string>{"Key"});
}

TEST(IniDocument, WritesChangeOneLineAndKeepEveryOtherByte) {
  const std::string original =
      "; settings\r\n[View]\r\nGridWidth=5000\r\n\r\n; trailing comment\r\n[Bold]\r\nLines=1\r\n";
  IniDocument document = IniDocument::Parse(original);
  // The lower-case names must find the existing line, and the output must still spell it
  // GridWidth, with its CRLF ending.
  document.Set("view", "gridwidth", "2500");
  EXPECT_EQ(document.Serialize(),
            "; settings\r\n[View]\r\nGridWidth=2500\r\n\r\n; trailing comment\r\n[Bold]\r\nLines=1\r\n");
}

// B goes directly below A=1, before the blank line that separates the sections. A new section gets
// a blank line in front of it.
TEST(IniDocument, AddsMissingKeysAfterTheSectionsLastEntryAndMissingSectionsAtTheEnd) {
  IniDocument document = IniDocument::Parse("[View]\nA=1\n\n[Bold]\nLines=1\n");
  document.Set("View", "B", "2");
  document.Set("Optimize", "Level1", "0");
  EXPECT_EQ(document.Serialize(), "[View]\nA=1\nB=2\n\n[Bold]\nLines=1\n\n[Optimize]\nLevel1=0\n");
  EXPECT_TRUE(document.RemoveKey("view", "a"));
  EXPECT_FALSE(document.RemoveKey("view", "a"));
  EXPECT_EQ(document.Get("View", "A"), std::nullopt);
}

// Values are handed out as UTF-8 whatever the file used, so the document has to remember its
// encoding and mark to reproduce the same bytes.
TEST(IniDocument, KeepsTheByteOrderMarkAndUtf16Encoding) {
  const std::string utf8Bom = "\xEF\xBB\xBF[S]\nK=\xE3\x83\xAD\n";
  IniDocument withBom = IniDocument::Decode(utf8Bom);
  EXPECT_EQ(withBom.Get("S", "K"), "\xE3\x83\xAD");
  EXPECT_EQ(withBom.Encode(), utf8Bom);

  // "[S]\r\nK=ロ\r\n" in UTF-16LE with its byte order mark.
  const std::string utf16{"\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0\xED\x30\r\0\n\0", 22};
  IniDocument wide = IniDocument::Decode(utf16);
  EXPECT_EQ(wide.Get("S", "K"), "\xE3\x83\xAD");
  EXPECT_EQ(wide.Encode(), utf16);
}

TEST(IniDocument, SavesThroughItsFileAndTreatsOversizedFilesAsUnreadable) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "a.ini";
  IniDocument document;
  document.Set("S", "K", "V");
  ASSERT_TRUE(document.Save(path));
  EXPECT_EQ(testing::ReadFileBytes(path), "[S]\nK=V\n");
  EXPECT_EQ(IniDocument::Load(path)->Get("S", "K"), "V");

  EXPECT_FALSE(IniDocument::Load(folder.path() / "missing.ini"));
  EXPECT_FALSE(IniDocument::Load(folder.path()));
  const auto huge = folder.path() / "huge.ini";
  // One byte over the limit is the smallest size that must be refused.
  testing::WriteFileBytes(huge, std::string(IniDocument::kMaxFileBytes + 1, 'x'));
  EXPECT_FALSE(IniDocument::Load(huge));
}

struct ProfileIntCase {
  const char* value;
  int expected;
};

class ProfileIntTest : public ::testing::TestWithParam<ProfileIntCase> {};

TEST_P(ProfileIntTest, ReadsTheLeadingNumber) {
  EXPECT_EQ(ProfileIntFromText(GetParam().value), GetParam().expected);
}

// Reading stops at the first character that isn't a digit, so "0x10" gives 0 and not 16. Values
// beyond int are clamped to its limits. The minimum is written as a subtraction because 2147483648
// doesn't fit in an int literal.
INSTANTIATE_TEST_SUITE_P(Values, ProfileIntTest,
                         ::testing::Values(ProfileIntCase{"110000", 110000}, ProfileIntCase{"-25", -25},
                                           ProfileIntCase{"+7", 7}, ProfileIntCase{"12abc", 12},
                                           ProfileIntCase{"abc", 0}, ProfileIntCase{"0x10", 0},
                                           ProfileIntCase{"99999999999", 2147483647},
                                           ProfileIntCase{"-99999999999", -2147483647 - 1}));

// An empty value counts as missing and gives the default 5, but "x" is a value without digits and
// gives 0.
TEST(PrivateProfile, MissingFileKeyOrEmptyValueGivesTheDefault) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "Kelvane.ini";
  EXPECT_EQ(GetPrivateProfileInt("SupportModel", "ModelCnt", 5, path), 5);
  EXPECT_EQ(GetPrivateProfileString("SupportModel", "Model1", "ERR", path), "ERR");
  testing::WriteFileBytes(path, "[SupportModel]\nModelCnt=\nModel1=KX-615\nJunk=x\n");
  EXPECT_EQ(GetPrivateProfileInt("SupportModel", "ModelCnt", 5, path), 5);
  EXPECT_EQ(GetPrivateProfileInt("SupportModel", "Junk", 5, path), 0);
  EXPECT_EQ(GetPrivateProfileString("supportmodel", "model1", "ERR", path), "KX-615");
}

// The third write changes the first line in place: THRESHOLD keeps its position and its upper-case
// spelling, and no second section appears.
TEST(PrivateProfile, WriteCreatesTheFileAndUpdatesInPlace) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "Tressa.ini";
  ASSERT_TRUE(WritePrivateProfileString("DETAIL", "THRESHOLD", "128", path));
  ASSERT_TRUE(WritePrivateProfileString("DETAIL", "INVERT", "0", path));
  ASSERT_TRUE(WritePrivateProfileString("detail", "threshold", "90", path));
  EXPECT_EQ(testing::ReadFileBytes(path), "[DETAIL]\nTHRESHOLD=90\nINVERT=0\n");
}

// A failed load must not be taken for an empty document, or saving would replace the whole file
// with the one new entry. The unchanged size shows that nothing was written.
TEST(PrivateProfile, WriteNeverReplacesAFileItCannotRead) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "huge.ini";
  testing::WriteFileBytes(path, std::string(IniDocument::kMaxFileBytes + 1, 'x'));
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", path));
  EXPECT_EQ(std::filesystem::file_size(path), IniDocument::kMaxFileBytes + 1);
}

}  // namespace
}  // namespace platform
