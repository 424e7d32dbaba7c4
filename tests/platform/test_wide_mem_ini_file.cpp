/*
 * Tests the settings file from its value formats up to the stored bytes. The first tests cover the
 * hex form of strings and the strict integer parser; the later ones go through TWideMemIniFile,
 * which reads the file when constructed, takes writes in memory and stores them on UpdateFile.
 * Values that do not parse give the caller's default, and a refused update must leave the existing
 * file byte for byte as it was.
 */
#include "platform/wide_mem_ini_file.h"

#include <gmock/gmock.h>

#include <fstream>

#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

TEST(HexText, StoresUtf16LeCodeUnitsAsUpperCaseHex) {
  // A is 0x0041, stored low byte first as 4100.
  EXPECT_EQ(EncodeHexText(u"ABC"), "410042004300");
  // The empty string is written as one zero code unit, because a value with no digits at all is
  // refused on reading.
  EXPECT_EQ(EncodeHexText(u""), "0000");
  EXPECT_EQ(EncodeHexText(u"ロゴ"), "ED30B430");
  // U+1F600 is the pair D83D DE00, which gives 3DD8 and 00DE once the bytes are swapped.
  EXPECT_EQ(EncodeHexText(u"\U0001F600"), "3DD800DE");  // a surrogate pair stays two units
}

TEST(HexText, DecodesUpTo512BytesAndStopsAtTheFirstNul) {
  EXPECT_EQ(DecodeHexText("410042004300"), u"ABC");
  EXPECT_EQ(DecodeHexText("ed30b430"), u"ロゴ");
  EXPECT_EQ(DecodeHexText("0000"), u"");
  EXPECT_EQ(DecodeHexText("000041004200"), u"");  // first code unit 0: empty
  EXPECT_EQ(DecodeHexText("410000004200"), u"A");

  std::string hex256;
  // Each round adds one code unit of two bytes, so 256 rounds reach the limit of 512 bytes
  // exactly.
  for (int i = 0; i < 256; ++i) hex256 += "4100";
  EXPECT_EQ(DecodeHexText(hex256), std::u16string(256, u'A'));  // exactly 512 bytes
  EXPECT_EQ(DecodeHexText(hex256 + "4100"), std::nullopt);      // 514 bytes
}

TEST(HexText, RefusesValuesThatAreNotWholeCodeUnits) {
  // The rows cover no digits, half a code unit, an odd digit count, a space between units, a
  // letter that is not hexadecimal, and a minus sign that a general number parser might let
  // through.
  for (const char* bad : {"", "41", "410", "4100 4200", "4G00", "-100"}) {
    EXPECT_EQ(DecodeHexText(bad), std::nullopt) << bad;
  }
}

TEST(WholeInteger, AcceptsDecimalAndHexadecimalOnlyAsAWholeValue) {
  EXPECT_EQ(ParseWholeInteger("5000"), 5000);
  EXPECT_EQ(ParseWholeInteger("-15000"), -15000);
  // The dollar sign marks hexadecimal: 1F4 is 256 + 240 + 4 = 500.
  EXPECT_EQ(ParseWholeInteger("$1F4"), 500);
  EXPECT_EQ(ParseWholeInteger("0x10"), 16);
  // The lowest int is written as a subtraction because 2147483648 does not fit in an int literal.
  EXPECT_EQ(ParseWholeInteger("-2147483648"), -2147483647 - 1);
  // 2147483648 is one above the largest int and must be refused, not wrapped. A bare 0x or $ has a
  // prefix but no digits.
  for (const char* bad : {"", "12abc", "abc", "2147483648", "0x", "$", "1 2", "--1"}) {
    EXPECT_EQ(ParseWholeInteger(bad), std::nullopt) << bad;
  }
}

TEST(TWideMemIniFile, ReadsDefaultsForMissingLongOrMalformedValues) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "Quillet.INI";
  std::string longValue;
  // 257 code units make 514 bytes, one unit over the limit, so LastModel has to fall back to its
  // default.
  for (int i = 0; i < 257; ++i) longValue += "4100";
  // The temporary stream closes at the end of this statement, so the content is in the file before
  // the object below reads it.
  std::ofstream(path) << "[General]\nLastModel=" << longValue
                      << "\nLastLogoFolder=0000\nBroken=4\n[View]\nGridWidth=12abc\n"
                         "GridEnable=0\nSnapEnable=2\n";
  const TWideMemIniFile ini(path);
  EXPECT_EQ(ini.ReadString("General", "LastModel", u"KX-615"), u"KX-615");
  // 0000 is a valid empty string and must win over the default, unlike the malformed value checked
  // next.
  EXPECT_EQ(ini.ReadString("General", "LastLogoFolder", u"default"), u"");
  EXPECT_EQ(ini.ReadString("General", "Broken", u"default"), u"default");
  EXPECT_EQ(ini.ReadString("General", "Missing", u"default"), u"default");
  EXPECT_EQ(ini.ReadInteger("View", "GridWidth", 5000), 5000);
  EXPECT_FALSE(ini.ReadBool("View", "GridEnable", true));
  // Any doubt about 2 is settled here: it counts as true, although WriteBool stores 1.
  EXPECT_TRUE(ini.ReadBool("View", "SnapEnable", false));
  EXPECT_TRUE(ini.ReadBool("View", "Missing", true));
}

TEST(TWideMemIniFile, AFileNotReadWholeIsNeverReplaced) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "Quillet.INI";
  // Over the size cap: it reads as defaults, and the user's sections stay.
  std::string large = "[UserSection]\nKeep=1\n[Padding]\n";
  while (large.size() <= IniDocument::kMaxFileBytes) large += "Filler=" + std::string(100, 'x') + "\n";
  testing::WriteFileBytes(path, large);
  TWideMemIniFile ini(path);
  // Keep stands at the very start of the file, yet reads as 0: nothing from an oversized file is
  // used, not even its first part.
  EXPECT_EQ(ini.ReadInteger("UserSection", "Keep", 0), 0);
  ini.WriteInteger("View", "GridWidth", 5000);
  const IniUpdate refused = ini.UpdateFile();
  EXPECT_FALSE(refused);
  EXPECT_THAT(refused.failure, ::testing::HasSubstr("not read whole"));
  EXPECT_EQ(testing::ReadFileBytes(path), large);
  // A file that is not there yet is made.
  TWideMemIniFile fresh(folder.path() / "New.INI");
  fresh.WriteInteger("View", "GridWidth", 5000);
  EXPECT_TRUE(fresh.UpdateFile());
  EXPECT_EQ(TWideMemIniFile(folder.path() / "New.INI").ReadInteger("View", "GridWidth", 0), 5000);
}

TEST(TWideMemIniFile, WritesInMemoryUntilUpdateFile) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "Quillet.INI";
  TWideMemIniFile ini(path);
  ini.WriteString("General", "LastModel", u"ABC");
  ini.WriteString("General", "LastFontFolder", u"");
  ini.WriteInteger("View", "GridWidth", -5);
  ini.WriteBool("View", "GridEnable", true);
  // The four writes above must not have touched the disk.
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_TRUE(ini.UpdateFile());
  EXPECT_EQ(testing::ReadFileBytes(path),
            "[General]\nLastModel=410042004300\nLastFontFolder=0000\n\n"
            "[View]\nGridWidth=-5\nGridEnable=1\n");
  // A second object is needed to prove that the values come from the file and not from memory.
  const TWideMemIniFile reread(path);
  EXPECT_EQ(reread.ReadString("General", "LastModel", u""), u"ABC");
  EXPECT_EQ(reread.ReadInteger("View", "GridWidth", 0), -5);
}

TEST(TWideMemIniFile, UpdateFileFailsOnAWriteProtectedFileAndLeavesIt) {
  testing::ScratchFolder folder;
  const auto path = folder.path() / "Quillet.INI";
  std::ofstream(path) << "[General]\nLastModel=4100\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  TWideMemIniFile ini(path);
  // The write itself goes to memory; the protection shows only when UpdateFile tries to store it.
  ini.WriteString("General", "LastModel", u"B");
  EXPECT_EQ(ini.UpdateFile().failure, "the file is write-protected");
  EXPECT_EQ(testing::ReadFileBytes(path), "[General]\nLastModel=4100\n");
}

}  // namespace
}  // namespace platform
