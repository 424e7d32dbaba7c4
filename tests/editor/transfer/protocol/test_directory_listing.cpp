/*
 * Checks how directory entries are written as text and read back from the parts of a listing. An
 * entry is eight hex digits of size, a twelve-digit stamp, then comment and name, each closed by a
 * tab. A DirectoryListing is told the number of entries in advance and takes parts until it has
 * that many, skipping the first eight bytes of a part. Reading errors are returned as text, empty
 * on success, and entries read before the damage are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/transfer/protocol/directory_listing.h"

namespace quillet::transfer {
namespace {

const DirectoryEntry kFirst{
    .size = 0x1C4,
    .stamp = {.year = 2024, .month = 3, .day = 1, .hour = 9, .minute = 15, .second = 42},
    .comment = "Front plate",
    .name = "PLATE.VEC"};
const DirectoryEntry kSecond{
    .size = 64, .stamp = {.year = 1999, .month = 12, .day = 31}, .comment = "", .name = "EMPTY.VEC"};

std::string EntryText(const DirectoryEntry& entry) { return DirectoryEntryText(entry).value(); }
std::string Part(std::string entries) { return "00000000" + entries; }

TEST(DirectoryListing, EntryTextAsTheControllerWritesIt) {
  // The year is written as two digits counted from 1980, so 2024 becomes 44 and the stamp reads 44
  // 03 01 09 15 42.
  EXPECT_EQ(EntryText(kFirst), "000001C4440301091542Front plate\tPLATE.VEC\t");
  // An entry that could not be read back is not written: the name may not be empty, and the
  // comment may not exceed 20 bytes.
  EXPECT_EQ(DirectoryEntryText({.size = 1, .stamp = {}, .comment = "", .name = ""}), std::nullopt);
  EXPECT_EQ(DirectoryEntryText({.size = 1, .stamp = {}, .comment = std::string(21, 'c'), .name = "A"}),
            std::nullopt);
}

TEST(DirectoryListing, EntriesOfSeveralPartsAreCollectedInOrder) {
  DirectoryListing listing(3);
  EXPECT_EQ(listing.AddPart(Part(EntryText(kFirst) + EntryText(kSecond))), "");
  EXPECT_FALSE(listing.Complete());
  EXPECT_EQ(listing.AddPart(Part(EntryText(kFirst))), "");
  EXPECT_TRUE(listing.Complete());
  EXPECT_EQ(listing.entries(), (std::vector<DirectoryEntry>{kFirst, kSecond, kFirst}));
}

TEST(DirectoryListing, EntriesBeyondTheAnnouncedCountAreNotStored) {
  DirectoryListing listing(1);
  EXPECT_EQ(listing.AddPart(Part(EntryText(kFirst) + EntryText(kSecond))), "");
  EXPECT_TRUE(listing.Complete());
  EXPECT_EQ(listing.entries(), std::vector<DirectoryEntry>{kFirst});
}

TEST(DirectoryListing, PartWithoutEntriesWhileSomeAreMissingIsAnError) {
  DirectoryListing listing(2);
  EXPECT_NE(listing.AddPart(Part("")), "");
  // Four bytes are fewer than the eight that are skipped, so this is an error and not an empty
  // part.
  EXPECT_NE(listing.AddPart("0000"), "");  // shorter than its skipped bytes
  EXPECT_TRUE(listing.entries().empty());
}

TEST(DirectoryListing, FieldsAtTheirLimitsAreKept) {
  // 2079 is 1980 + 99, the last year two digits can hold. Month and day 99 pass as well, since the
  // stamp is checked for digits, not for calendar ranges.
  const DirectoryEntry longest{.size = 0xFFFFFFFF,
                               .stamp = {.year = 2079, .month = 99, .day = 99},
                               .comment = std::string(20, 'c'),
                               .name = std::string(260, 'n')};
  const ParsedEntries parsed = ParseDirectoryEntries(EntryText(longest), 10);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.entries, std::vector<DirectoryEntry>{longest});
}

struct DamageCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  std::string entries;
};

class DamagedEntries : public ::testing::TestWithParam<DamageCase> {};

// A damaged entry stops the reading with a reason; the whole entries before it stay.
TEST_P(DamagedEntries, StopWithAReason) {
  // The limit of 10 lies above the two entries, so it is the damage that stops the reading and not
  // the count.
  const ParsedEntries parsed = ParseDirectoryEntries(EntryText(kFirst) + GetParam().entries, 10);
  EXPECT_NE(parsed.error, "");
  EXPECT_EQ(parsed.entries, std::vector<DirectoryEntry>{kFirst});
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedEntries,
    ::testing::Values(DamageCase{"Truncated", "000001C4440301"},
                      DamageCase{"SizeNotHex", "0000G1C4440301091542c\tA\t"},
                      DamageCase{"StampNotDecimal", "000001C444030109154Xc\tA\t"},
                      DamageCase{"CommentTooLong", "000001C4440301091542" + std::string(21, 'c') + "\tA\t"},
                      DamageCase{"NameTooLong", "000001C4440301091542c\t" + std::string(261, 'n') + "\t"},
                      DamageCase{"NameWithoutTab", "000001C4440301091542c\tA"},
                      DamageCase{"EmptyName", "000001C4440301091542c\t\t"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet::transfer
