/*
 * Saves groups of lines as VEC files and reads built files back, checking exact bytes, strokes and
 * result codes. A file is a header of 64 bytes and then 5 bytes per record; Header and Record
 * build both, so expected files and damaged input share one description of the layout. The model
 * holds micrometres and the file holds grid counts, so coordinates are halved on writing and
 * doubled on reading unless a scale is set. The later tests look at the file system instead: a
 * failed save must leave the old file as it was.
 */
#include "editor/files/vec_file_io.h"

#include <gtest/gtest.h>

#include "editor/files/file_io.h"
#include "formats/bytes/byte_writer.h"
#include "tests/editor/files/files_fixture.h"
#include "tests/formats/vec_count_cases.h"

namespace quillet {
namespace {

using formats::ByteWriter;

using platform::testing::ReadFileBytes;
using platform::testing::WriteFileBytes;

class VecFileTest : public testing::FilesTest {
 protected:
  TVecFileIo io{&settings};
};

// The flags byte carries two things: 4 marks the first point of a stroke, 8 a middle one and 12
// the last, while the low bits hold the point's third value.
std::string Record(int16_t x, int16_t y, uint8_t flags) {
  ByteWriter out;
  out.I16(x);
  out.I16(y);
  out.U8(flags);
  return out.bytes();
}

// The title takes 32 bytes, the count 4, and a byte of 1 and 27 zeros fill up to 64. The title
// must not exceed 32 bytes, or the unsigned subtraction wraps. The count is not checked against
// any records, which lets the damage cases give a wrong one.
std::string Header(const std::string& title, int32_t count) {
  ByteWriter out;
  out.Bytes(title);
  out.Zeros(32 - title.size());
  out.I32(count);
  out.U8(1);
  out.Zeros(27);
  return out.bytes();
}

// Traces the rounding: 3 and -3 are 1.5 counts either way and become 2 and -2, 2001 becomes 1001
// and -4001 becomes -2001. The line in the inner group follows the outer one, as the file has no
// groups.
TEST_F(VecFileTest, WritesHeaderAndGridRecordsByteForByte) {
  MdlGroup root(&settings);
  AddLine(root, {{3, -3, 2}, {1000, 2001, 1}, {-4001, 0, 3}});
  auto inner = std::make_unique<MdlGroup>(&settings);
  AddLine(*inner, {{10, 10, 1}});  // one point: a first and a last record
  root.addChild(std::move(inner));
  TFileInfo info;
  info.path = Path("logo.VEC");
  info.title = u"ロゴ";
  ASSERT_EQ(io.write(info, root), FileResult::Done);
  // 2 µm per count, halves rounded away from zero.
  const std::string expected = Header("\x83\x8D\x83\x53", 5) + Record(2, -2, 4 | 2) +
                               Record(500, 1001, 8 | 1) + Record(-2001, 0, 12 | 3) + Record(5, 5, 4 | 1) +
                               Record(5, 5, 12 | 1);
  EXPECT_EQ(ReadFileBytes(info.path), expected);
  // The save goes through a temporary file with two underscores added to the name, which must be
  // gone afterwards.
  EXPECT_FALSE(std::filesystem::exists(Path("logo.VEC__")));
}

TEST_F(VecFileTest, CutsTheTitleAtTwentyBytes) {
  MdlGroup root(&settings);
  TFileInfo info;
  info.path = Path("t.vec");
  info.title = u"日本語のとても長いタイトルです";  // 15 characters, 30 bytes
  ASSERT_EQ(io.write(info, root), FileResult::Done);
  const std::string bytes = ReadFileBytes(info.path);
  EXPECT_EQ(bytes.substr(0, 20),
            platform::WideToCodePage(u"日本語のとても長いタ", platform::CodePage::Cp932));
  // The field has room for 32 bytes, but the title ends after 20, here ten characters of two
  // bytes. With no strokes the file is the header alone.
  EXPECT_EQ(bytes[20], '\0');
  EXPECT_EQ(bytes.size(), 64u);
}

TEST_F(VecFileTest, WritesPointsOnTheGridEdgeAndRefusesOneBeyond) {
  // Half the grid is 27500 counts: 55000 µm.
  MdlGroup root(&settings);
  AddLine(root, {{-55000, 55000, 0}, {55000, -55000, 0}});
  TFileInfo info;
  info.path = Path("edge.VEC");
  EXPECT_EQ(io.write(info, root), FileResult::Done);
  WriteFileBytes(info.path, "previous");
  // 55002 µm is 27501 counts, the first beyond the edge. The line before it is still valid, so one
  // point is enough to refuse the save.
  AddLine(root, {{0, 0, 0}, {55002, 0, 0}});
  EXPECT_EQ(io.write(info, root), FileResult::OutsideGrid);
  EXPECT_EQ(ReadFileBytes(info.path), "previous");
}

TEST_F(VecFileTest, RefusesMoreThan131072Records) {
  MdlGroup root(&settings);
  Line big(131072, VecPoint{0, 0, 0});
  AddLine(root, big);
  TFileInfo info;
  info.path = Path("big.VEC");
  EXPECT_EQ(io.write(info, root), FileResult::Done);
  // A line with a single point needs both a first and a last record, so this adds two and not one.
  AddLine(root, {{0, 0, 0}});  // two more records
  EXPECT_EQ(io.write(info, root), FileResult::TooLarge);
}

TEST_F(VecFileTest, ReadsStrokesBackAsPolylinesAndDropsAnUnclosedOne) {
  // The first three records form a whole stroke. The fourth opens another that never gets a last
  // record: a new first record follows, and then the file ends.
  const std::string bytes = Header("abc", 6) + Record(1, 2, 4 | 3) + Record(3, 4, 8 | 1) +
                            Record(5, 6, 12 | 2) + Record(-7, 8, 4) + Record(9, 9, 8) + Record(0, 0, 4);
  WriteFileBytes(Path("in.VEC"), bytes);
  TFileInfo info;
  info.path = Path("in.VEC");
  MdlGroup root(&settings);
  ASSERT_EQ(io.read(info, root), FileResult::Done);
  EXPECT_EQ(info.kind, FileKind::Vec);
  EXPECT_EQ(info.title, u"abc");
  ASSERT_EQ(root.children()->size(), 1u);
  const auto& line = dynamic_cast<const MdlLines&>(*root.children()->front());
  EXPECT_EQ(line.stroke(), (Line{{2, 4, 3}, {6, 8, 1}, {10, 12, 2}}));

  ASSERT_EQ(io.readInfo(info), FileResult::Done);
  // The extent is in grid counts, not micrometres, and takes in all records, even those of the
  // strokes that reading drops.
  EXPECT_EQ(info.min, (VecPoint{-7, 0, 0}));
  EXPECT_EQ(info.max, (VecPoint{9, 9, 0}));
}

TEST_F(VecFileTest, ScaleAndOffsetApplyBeforeRounding) {
  WriteFileBytes(Path("s.VEC"), Header("", 2) + Record(1, -1, 4) + Record(3, 3, 12));
  // The offset is added to the counts first and the sum is then scaled, in place of the usual 2 µm
  // per count: (1 + 10) * 0.5 is 5.5 and (-1 - 10) * 0.25 is -2.75.
  io.setScaleOffset(10, -10, 0.5, 0.25);
  TFileInfo info;
  info.path = Path("s.VEC");
  MdlGroup root(&settings);
  ASSERT_EQ(io.read(info, root), FileResult::Done);
  const auto& line = dynamic_cast<const MdlLines&>(*root.children()->front());
  EXPECT_EQ(line.stroke(), (Line{{6, -3, 0}, {7, -2, 0}}));  // 5.5 → 6, -2.75 → -3
}

// Two results per case, because readInfo does not check all that read does: a record with none of
// the stroke flags passes the first and fails the second.
struct DamagedCase {
  const char* name;
  std::string bytes;
  FileResult readInfo;
  FileResult read;
};

class VecDamageTest : public VecFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(VecDamageTest, GivesItsResultCode) {
  WriteFileBytes(Path("d.VEC"), GetParam().bytes);
  TFileInfo info;
  info.path = Path("d.VEC");
  MdlGroup root(&settings);
  EXPECT_EQ(io.readInfo(info), GetParam().readInfo);
  EXPECT_EQ(io.read(info, root), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VecDamageTest,
    ::testing::Values(DamagedCase{"CountAboveTheLimit", Header("", 131073), FileResult::VecCountOutOfRange,
                                  FileResult::VecCountOutOfRange},
                      DamagedCase{"NegativeCount", Header("", -1), FileResult::VecCountOutOfRange,
                                  FileResult::VecCountOutOfRange},
                      DamagedCase{"TruncatedRecords", Header("", 2) + Record(0, 0, 4) + "\x01\x02",
                                  FileResult::Damaged, FileResult::Damaged},
                      DamagedCase{"ShortHeader", std::string(63, '\0'), FileResult::Damaged,
                                  FileResult::Damaged},
                      DamagedCase{"RecordWithoutPosition", Header("", 1) + Record(0, 0, 1), FileResult::Done,
                                  FileResult::Damaged}),
    [](const auto& info) { return info.param.name; });

// Exactly the header and its count of records, or the file is refused.
TEST_F(VecFileTest, TheCountMustMatchTheRecords) {
  for (const formats::vec::testing::CountCase& c : formats::vec::testing::CountCases()) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(Path("n.VEC"), formats::vec::testing::CountCaseBytes(c));
    TFileInfo info;
    info.path = Path("n.VEC");
    MdlGroup root(&settings);
    // The shared cases keep the expected result as a plain number, hence the cast.
    EXPECT_EQ(static_cast<int>(io.readInfo(info)), c.editorResult);
    EXPECT_EQ(static_cast<int>(io.read(info, root)), c.editorResult);
    if (c.whole) {
      ASSERT_EQ(root.children()->size(), 2u);
      // Whole files hold two strokes; the last goes from (200, -100) to (300, -150) in counts.
      EXPECT_EQ(dynamic_cast<const MdlLines&>(*root.children()->back()).stroke(),
                (Line{{400, -200, 0}, {600, -300, 0}}));
    }
  }
}

TEST_F(VecFileTest, MissingFileAndUnknownExtension) {
  TFileInfo info;
  info.path = Path("none.VEC");
  MdlGroup root(&settings);
  EXPECT_EQ(io.read(info, root), FileResult::Damaged);
  // TFileIo picks the format by the extension, without regard to case, and refuses an unknown one
  // before the file matters.
  TFileIo files(&settings);
  info.path = Path("logo.txt");
  EXPECT_EQ(files.read(info, root), FileResult::UnknownKind);
  EXPECT_EQ(files.readInfo(info), FileResult::UnknownKind);
  EXPECT_EQ(files.write(info, root), FileResult::UnknownKind);
  info.path = Path("upper.Vec");
  EXPECT_EQ(files.write(info, root), FileResult::Done);
}

TEST_F(VecFileTest, FailedSavesKeepTheOldFile) {
  MdlGroup root(&settings);
  AddLine(root, {{0, 0, 0}, {100, 0, 0}});
  TFileInfo info;
  info.path = Path("kept.VEC");
  WriteFileBytes(info.path, "old");
  std::filesystem::permissions(info.path, std::filesystem::perms::owner_read);
  EXPECT_EQ(io.write(info, root), FileResult::CannotReplace);
  EXPECT_EQ(ReadFileBytes(info.path), "old");
  // The permissions are given back first, so that the second failure can only come from the
  // temporary name.
  std::filesystem::permissions(info.path, std::filesystem::perms::owner_all);
  std::filesystem::create_directory(Path("kept.VEC__"));
  // A directory with something in it cannot be removed like a leftover file, so the name stays
  // taken and the save must stop.
  std::filesystem::create_directory(Path("kept.VEC__") / "blocker");
  EXPECT_EQ(io.write(info, root), FileResult::StaleTemporary);
  EXPECT_EQ(ReadFileBytes(info.path), "old");
}

// The temporary file lies beside the file a link names: a leftover there
// is cleared (a link planted at its name removed, not followed), and a file
// of that name beside the link is not the save's to touch.
TEST_F(VecFileTest, ASaveThroughALinkClearsTheLeftoverBesideTheFile) {
  MdlGroup root(&settings);
  AddLine(root, {{0, 0, 0}, {100, 0, 0}});
  std::filesystem::create_directory(Path("real"));
  WriteFileBytes(Path("real") / "linked.VEC", "old");
  WriteFileBytes(Path("real") / "victim", "keep");
  // The target is relative to the folder of the link, so this points at the victim file beside it.
  std::filesystem::create_symlink("victim", Path("real") / "linked.VEC__");
  std::filesystem::create_symlink("real/linked.VEC", Path("linked.VEC"));
  WriteFileBytes(Path("linked.VEC__"), "not ours");
  TFileInfo info;
  info.path = Path("linked.VEC");
  ASSERT_EQ(io.write(info, root), FileResult::Done);
  EXPECT_TRUE(std::filesystem::is_symlink(Path("linked.VEC")));
  // The header and two records of 5 bytes: the new content has reached the file behind the link.
  EXPECT_EQ(ReadFileBytes(Path("real") / "linked.VEC").size(), 64u + 2 * 5);
  EXPECT_EQ(ReadFileBytes(Path("real") / "victim"), "keep");
  // Asks about the link itself; a plain exists would follow it and report on its target.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path("real") / "linked.VEC__")));
  EXPECT_EQ(ReadFileBytes(Path("linked.VEC__")), "not ours");
}

}  // namespace
}  // namespace quillet
