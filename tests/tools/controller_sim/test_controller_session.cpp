/*
 * Drives the simulated controller through request frames built by the editor's own protocol code
 * and reads its replies with the editor's parsers, so both ends are checked against each other.
 * The fixture puts a session on a store in a temporary folder; its helpers send one request or
 * play a whole upload or download. File commands work only between log-in and log-out, and a
 * transfer or listing has to be opened before its parts are exchanged. Tests that need another
 * controller state build their own session.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "editor/transfer/protocol/base64.h"
#include "editor/transfer/protocol/controller_link.h"
#include "editor/transfer/protocol/frames.h"
#include "editor/transfer/protocol/reply_fields.h"
#include "editor/transfer/protocol/request_data.h"
#include "formats/vec/vec_file.h"
#include "tests/tools/controller_sim/temp_folder.h"
#include "tools/controller_sim/controller_session.h"

namespace controller_sim {
namespace {

namespace tp = quillet::transfer;
namespace fs = std::filesystem;

const tp::Timestamp kStamp{.year = 2024, .month = 3, .day = 1, .hour = 9, .minute = 15, .second = 42};

// A file that cannot be opened reads as an empty string, so a test of an empty file must check its
// existence separately.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts a file in place without going through the session. The stream closes within the statement,
// so the next request already sees the full content.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Byte i is (i * 7 + 3) modulo 256: 3, 10, 17 and so on, running through all 256 values before
// repeating. Equal sizes give equal content, so a test can call it again for the expected bytes.
std::string Bytes(std::size_t size) {
  std::string bytes;
  for (std::size_t i = 0; i < size; ++i) bytes += char(i * 7 + 3);
  return bytes;
}

class ControllerSessionTest : public ::testing::Test {
 protected:
  // Only the parent folder is made here. Tests write into CAD directly after logging in, so the
  // folder must exist by then without their help.
  explicit ControllerSessionTest(uint64_t capacity = 1 << 20) : store_(folder_.path() / "CAD", capacity) {}

  // The reply frame to a request, kept so that its data stays readable.
  tp::Reply Send(std::string_view command, char kind, std::string_view data = {}) {
    // The next call replaces last_, so the data of a reply must be read before another request is
    // sent.
    last_ = session_.Handle(tp::BuildRequest(command, kind, data));
    return tp::ParseReply(last_);
  }
  // Gives -1 for a reply that is not a device error, so a request accepted by mistake shows up in
  // the comparison with the expected code.
  int ErrorOf(std::string_view command, char kind, std::string_view data = {}) {
    const tp::Reply reply = Send(command, kind, data);
    return reply.status == tp::ReplyStatus::DeviceError ? reply.deviceError : -1;
  }
  bool Positive(std::string_view command, char kind, std::string_view data = {}) {
    return Send(command, kind, data).status == tp::ReplyStatus::Positive;
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
  // Upload.
  void LogIn() { ASSERT_TRUE(Positive("LOG", 'S', "1")); }

  // The whole upload as the editor sends it: start, blocks of 3072
  // characters (one empty block for an empty file), end marker.
  void Upload(const std::string& name, const std::string& bytes) {
    // The result is dereferenced unchecked, so the name has to be one that CopyStartData accepts.
    ASSERT_TRUE(Positive(
        "CPY", 'S', *tp::CopyStartData({.size = uint32_t(bytes.size()), .stamp = kStamp, .name = name})));
    const std::string text = tp::EncodeBase64(bytes);
    std::size_t at = 0;
    // The loop tests at its end so that an empty file still sends one block of length 0. For 5000
    // bytes the text has 6668 characters and goes out as 3072, 3072 and 524.
    do {
      const std::size_t length = std::min(tp::kBlockCharacters, text.size() - at);
      ASSERT_TRUE(Positive("CPY", 'D', tp::BlockData(std::string_view(text).substr(at, length))));
      at += length;
    } while (at < text.size());
    ASSERT_TRUE(Positive("CPY", 'D', tp::EndOfFileData()));
  }

  // The download as the editor asks for it; the block lengths are kept.
  std::string Download(const std::string& name, std::vector<std::size_t>* blockLengths = nullptr) {
    EXPECT_TRUE(Positive("CPY", 'R', tp::CopyReadData(name)));
    std::string bytes;
    // The bound ends the loop if the end marker never arrives, so that a broken session fails the
    // test without hanging it.
    for (int guard = 0; guard < 10000; ++guard) {
      const tp::Reply reply = Send("CPY", 'C', "0");
      EXPECT_EQ(reply.status, tp::ReplyStatus::Positive);
      const tp::ParsedBlock block = tp::ParseBlockData(reply.data);
      EXPECT_EQ(block.error, "");
      // Leaves before the length is recorded, so the end marker does not appear in blockLengths.
      if (!block.error.empty() || block.end) break;
      if (blockLengths) blockLengths->push_back(block.base64.size());
      // Blocks can be decoded one by one because 3072 is a multiple of 4, so no base64 group is
      // split between two of them. The substitute text makes the caller's comparison fail if
      // decoding does.
      bytes += tp::DecodeBase64(block.base64).value_or("<bad>");
    }
    return bytes;
  }

  // The order of these members matters: the store takes its path from folder_ and the session
  // refers to the store. Destruction runs in reverse, so the folder is removed last.
  marksuite::testing::TempFolder folder_;
  LogoStore store_;
  ControllerSession session_{store_, ControllerState{}};
  std::string last_;
};

TEST_F(ControllerSessionTest, TypeReplyCarriesTheNames) {
  const tp::Reply reply = Send("TYP", 'R');
  ASSERT_EQ(reply.status, tp::ReplyStatus::Positive);
  // The parentheses keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(tp::ParseTypeInfo(reply.data), (tp::TypeInfo{.model = "QX-R7", .secondName = "SIMULATOR"}));
}

struct StateCase {
  std::string name;
  // Null leaves the default state. The lambdas in the table capture nothing, which lets them
  // convert to this plain function pointer.
  void (*change)(ControllerState&);
  std::string command;
  char flag;
};

class StateQueries : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateQueries, AnswerTheControllerState) {
  marksuite::testing::TempFolder folder;
  LogoStore store(folder.path(), 1000);
  ControllerState state;
  // The change comes before the session is constructed, so the session starts out with it. No
  // log-in follows: these queries must be answered without one.
  if (GetParam().change) GetParam().change(state);
  ControllerSession session(store, state);
  // The frame gets a name because the reply's data is read after the parsing statement has ended.
  const std::string frame = session.Handle(tp::BuildRequest(GetParam().command, 'R'));
  const tp::Reply reply = tp::ParseReply(frame);
  ASSERT_EQ(reply.status, tp::ReplyStatus::Positive);
  EXPECT_EQ(tp::ReplyFlag(reply.data), GetParam().flag);
}

// Each command appears once with the default state and once with one field changed. MMS runs
// opposite to the other two: 1 means ready, and busy turns it to 0.
INSTANTIATE_TEST_SUITE_P(
    States, StateQueries,
    ::testing::Values(StateCase{"StatusOk", nullptr, "STS", '0'},
                      StateCase{"StatusError", [](ControllerState& s) { s.inError = true; }, "STS", '1'},
                      StateCase{"ModeAllowsTransfer", nullptr, "MMS", '1'},
                      StateCase{"ModeBusy", [](ControllerState& s) { s.busy = true; }, "MMS", '0'},
                      StateCase{"SenseLocal", nullptr, "SNS", '0'},
                      StateCase{"SenseRemote", [](ControllerState& s) { s.remoteControl = true; }, "SNS",
                                '1'}),
    [](const auto& info) { return info.param.name; });

TEST_F(ControllerSessionTest, FileCommandsNeedTheLogIn) {
  EXPECT_EQ(ErrorOf("DIR", 'R', tp::ListingQueryData()), kCodeRefused);
  EXPECT_EQ(ErrorOf("CPY", 'R', tp::CopyReadData("A.VEC")), kCodeRefused);
  LogIn();
  EXPECT_TRUE(Positive("DIR", 'R', tp::ListingQueryData()));
  // The same command logs out with 0, after which the listing is refused again. A value of 2 is
  // neither and is refused too.
  ASSERT_TRUE(Positive("LOG", 'S', "0"));
  EXPECT_EQ(ErrorOf("DIR", 'R', tp::ListingQueryData()), kCodeRefused);
  EXPECT_EQ(ErrorOf("LOG", 'S', "2"), kCodeRefused);
}

TEST_F(ControllerSessionTest, DamagedAndUnknownRequestsAreRefused) {
  // Logged in first, so that the refusals below cannot come from a missing log-in.
  LogIn();
  // Goes to Handle directly, since BuildRequest would complete the frame that is meant to be cut
  // short here.
  EXPECT_EQ(tp::ParseReply(session_.Handle("\x02TYP")).deviceError, kCodeRefused);
  EXPECT_EQ(ErrorOf("XYZ", 'R'), kCodeRefused);
  EXPECT_EQ(ErrorOf("TYP", 'S'), kCodeRefused);
  EXPECT_EQ(ErrorOf("DIR", 'C', "0"), kCodeRefused);         // no listing asked for
  EXPECT_EQ(ErrorOf("CPY", 'D', "0004Zm9v"), kCodeRefused);  // no copy started
  EXPECT_EQ(ErrorOf("CPY", 'C', "0"), kCodeRefused);         // no file asked for
}

TEST_F(ControllerSessionTest, UploadedFileLandsInTheFolderWithItsTime) {
  LogIn();
  const std::string bytes = Bytes(5000);  // three blocks
  Upload("LOGO.VEC", bytes);
  const fs::path path = folder_.path() / "CAD" / "LOGO.VEC";
  EXPECT_EQ(ReadFile(path), bytes);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  std::tm local{};
  // The time sent with the upload must become the file's modification time, read as local time; in
  // UTC the hour could differ from 9 depending on the machine's zone.
  localtime_r(&info.st_mtime, &local);
  EXPECT_EQ(local.tm_year + 1900, 2024);
  EXPECT_EQ(local.tm_hour, 9);
  EXPECT_EQ(local.tm_sec, 42);
}

TEST_F(ControllerSessionTest, EmptyFileUploadsAsOneEmptyBlock) {
  LogIn();
  Upload("EMPTY.VEC", "");
  EXPECT_TRUE(fs::exists(folder_.path() / "CAD" / "EMPTY.VEC"));
  EXPECT_EQ(fs::file_size(folder_.path() / "CAD" / "EMPTY.VEC"), 0u);
}

TEST_F(ControllerSessionTest, CodePage932NameIsStoredAsUtf8) {
  LogIn();
  // The name travels as code page 932 bytes, while the file on disk carries the UTF-8 form. The
  // download below sends the old bytes again, so the conversion must lead to the same file both
  // ways.
  Upload("\x83\x8D\x83\x53.VEC", "abc");  // katakana "ro", "go"
  EXPECT_EQ(ReadFile(folder_.path() / "CAD" / "\xE3\x83\xAD\xE3\x82\xB4.VEC"), "abc");
  EXPECT_EQ(Download("\x83\x8D\x83\x53.VEC"), "abc");
}

TEST_F(ControllerSessionTest, DamagedBlockIsAnErrorAndTheRetriedPhaseStartsOver) {
  LogIn();
  const std::string bytes = Bytes(3000);
  const std::string text = tp::EncodeBase64(bytes);
  ASSERT_TRUE(Positive("CPY", 'S', *tp::CopyStartData({.size = 3000, .stamp = kStamp, .name = "R.VEC"})));
  ASSERT_TRUE(Positive("CPY", 'D', tp::BlockData(text.substr(0, 2000))));
  // The star is not a base64 character. The error must drop the 2000 characters already received
  // but keep the announced size and name: if they stayed, the full text of 4000 would follow them
  // and the file would come out larger than 3000 bytes.
  EXPECT_EQ(ErrorOf("CPY", 'D', tp::BlockData("Zm9v*m9v")), kCodeDataError);
  EXPECT_EQ(ErrorOf("CPY", 'D', "0009Zm9v"), kCodeDataError);  // length and text disagree
  // The editor's retry sends every block again, without a new copy start.
  ASSERT_TRUE(Positive("CPY", 'D', tp::BlockData(text)));
  ASSERT_TRUE(Positive("CPY", 'D', tp::EndOfFileData()));
  EXPECT_EQ(ReadFile(folder_.path() / "CAD" / "R.VEC"), bytes);
}

TEST_F(ControllerSessionTest, FileOfAnotherSizeThanAnnouncedIsRefused) {
  LogIn();
  ASSERT_TRUE(Positive("CPY", 'S', *tp::CopyStartData({.size = 4, .stamp = kStamp, .name = "S.VEC"})));
  ASSERT_TRUE(Positive("CPY", 'D', tp::BlockData(tp::EncodeBase64("abc"))));
  // Three bytes arrived where four were announced, which only shows at the end marker. The copy
  // stays open afterwards: the next block is judged as data and is not refused for want of a copy
  // start.
  EXPECT_EQ(ErrorOf("CPY", 'D', tp::EndOfFileData()), kCodeDataError);
  // More text than the announced size can encode to is refused at once.
  EXPECT_EQ(ErrorOf("CPY", 'D', tp::BlockData(tp::EncodeBase64("abcdefgh"))), kCodeDataError);
  EXPECT_FALSE(fs::exists(folder_.path() / "CAD" / "S.VEC"));
}

TEST_F(ControllerSessionTest, NamesOutsideTheFolderAreRefused) {
  LogIn();
  // The same name gets different codes: refused when it would be written, no such file when it is
  // asked for.
  for (const std::string name : {"..", "."}) {
    EXPECT_EQ(ErrorOf("CPY", 'S', *tp::CopyStartData({.size = 1, .stamp = kStamp, .name = name})),
              kCodeRefused);
    EXPECT_EQ(ErrorOf("CPY", 'R', tp::CopyReadData(name)), kCodeNoSuchFile);
  }
  // The request data is spelled out by hand from here on, so that the path can contain its own
  // separators, once with backslashes and once with a slash.
  EXPECT_EQ(ErrorOf("CPY", 'S', "0200000001440301091542./CAD\\..\\..\\X.VEC"), kCodeRefused);
  EXPECT_EQ(ErrorOf("CPY", 'R', "02./CAD\\../X.VEC"), kCodeRefused);
  EXPECT_EQ(ErrorOf("CPY", 'S', "0200000001440301091542./CAD\\\x83"),
            kCodeRefused);  // not code page 932 text
}

class SmallControllerTest : public ControllerSessionTest {
 protected:
  SmallControllerTest() : ControllerSessionTest(100) {}
};

TEST_F(SmallControllerTest, FileBeyondTheCapacityIsOutOfMemory) {
  LogIn();
  WriteFile(folder_.path() / "CAD" / "OLD.VEC", std::string(60, 'x'));
  // The 60 bytes present and 41 announced make 101, one over the capacity of 100. The announced
  // size alone decides, before any data is sent.
  EXPECT_EQ(ErrorOf("CPY", 'S', *tp::CopyStartData({.size = 41, .stamp = kStamp, .name = "NEW.VEC"})),
            kCodeOutOfMemory);
  // Replacing a file frees its room.
  EXPECT_TRUE(Positive("CPY", 'S', *tp::CopyStartData({.size = 100, .stamp = kStamp, .name = "OLD.VEC"})));
}

TEST_F(ControllerSessionTest, DownloadSendsBlocksOf3072CharactersThenTheEndMarker) {
  LogIn();
  WriteFile(folder_.path() / "CAD" / "BIG.VEC", Bytes(5000));
  WriteFile(folder_.path() / "CAD" / "EXACT.VEC", Bytes(2304));  // 3072 characters
  std::vector<std::size_t> lengths;
  EXPECT_EQ(Download("BIG.VEC", &lengths), Bytes(5000));
  // 5000 bytes encode to 6668 characters, and 6668 - 2 * 3072 leaves 524 for the last block.
  EXPECT_EQ(lengths, (std::vector<std::size_t>{3072, 3072, 524}));
  lengths.clear();
  EXPECT_EQ(Download("EXACT.VEC", &lengths), Bytes(2304));
  // A file that fills its block exactly must not be followed by an empty one before the end
  // marker.
  EXPECT_EQ(lengths, std::vector<std::size_t>{3072});
}

TEST_F(ControllerSessionTest, DownloadHeaderCarriesSizeAndTime) {
  LogIn();
  Upload("T.VEC", "12345");
  const tp::Reply reply = Send("CPY", 'R', tp::CopyReadData("T.VEC"));
  ASSERT_EQ(reply.status, tp::ReplyStatus::Positive);
  // The stamp has made a full round here, from the copy start to the stored file and back into the
  // header.
  EXPECT_EQ(tp::ParseFileHeader(reply.data), (tp::FileHeader{.size = 5, .stamp = kStamp}));
  EXPECT_EQ(ErrorOf("CPY", 'R', tp::CopyReadData("MISSING.VEC")), kCodeNoSuchFile);
}

TEST_F(ControllerSessionTest, SingleFileQueryCountsInDecimal) {
  LogIn();
  Upload("ONE.VEC", "1");
  const tp::Reply there = Send("DIR", 'R', tp::DirectoryQueryData(tp::RemotePath("ONE.VEC")));
  // Parsed before the second query goes out, because that Send overwrites the frame behind this
  // reply.
  EXPECT_EQ(tp::ParseFileCount(there.data, 10), 1u);
  const tp::Reply absent = Send("DIR", 'R', tp::DirectoryQueryData(tp::RemotePath("TWO.VEC")));
  EXPECT_EQ(tp::ParseFileCount(absent.data, 10), 0u);
}

TEST_F(ControllerSessionTest, ListingShowsVecFilesWithTheirTitles) {
  LogIn();
  const std::vector<formats::vec::Record> records{{.x = 1, .y = 2, .flags = 0}};
  Upload("B.VEC", formats::vec::Encode("Front plate", formats::vec::kFieldGrid, records));
  // Content that is no logo is still stored and listed; it merely gets an empty comment. The
  // lower-case extension counts as well.
  Upload("a.vec", "not a logo");
  WriteFile(folder_.path() / "CAD" / "NOTES.TXT", "skipped");
  const tp::Reply count = Send("DIR", 'R', tp::ListingQueryData());
  // The count of a listing is read as hexadecimal, unlike that of a single file query. NOTES.TXT
  // is left out, which makes it two and not three.
  ASSERT_EQ(tp::ParseFileCount(count.data, 16), 2u);
  tp::DirectoryListing listing(2);
  EXPECT_EQ(listing.AddPart(Send("DIR", 'C', "0").data), "");
  ASSERT_TRUE(listing.Complete());
  // B.VEC comes before a.vec, as byte order has it (0x42 before 0x61); sorting without regard to
  // case would swap them.
  EXPECT_EQ(listing.entries()[0].name, "B.VEC");
  EXPECT_EQ(listing.entries()[0].comment, "Front plate");
  EXPECT_EQ(listing.entries()[0].size, 69u);
  EXPECT_EQ(listing.entries()[0].stamp, kStamp);
  EXPECT_EQ(listing.entries()[1].name, "a.vec");
  EXPECT_EQ(listing.entries()[1].comment, "");
  // Sending 2 in place of 0 closes the listing instead of asking for another part.
  EXPECT_TRUE(Positive("DIR", 'C', "2"));
  EXPECT_EQ(ErrorOf("DIR", 'C', "0"), kCodeRefused);  // the listing has ended
}

TEST(ControllerListing, PartsHoldTheChosenNumberOfEntries) {
  marksuite::testing::TempFolder folder;
  LogoStore store(folder.path(), 1 << 20);
  for (const char* name : {"1.VEC", "2.VEC", "3.VEC"}) WriteFile(folder.path() / name, "x");
  ControllerState state;
  // Three files in parts of two must arrive as two entries and then one. The value is set before
  // the session is constructed from the state.
  state.listingPartEntries = 2;
  ControllerSession session(store, state);
  // Log-in, query and part requests have to come in this order. These two replies are not checked,
  // but a failure in either would leave the first part without its entries.
  session.Handle(tp::BuildRequest("LOG", 'S', "1"));
  session.Handle(tp::BuildRequest("DIR", 'R', tp::ListingQueryData()));
  tp::DirectoryListing listing(3);
  const std::string first = session.Handle(tp::BuildRequest("DIR", 'C', "0"));
  EXPECT_EQ(listing.AddPart(tp::ParseReply(first).data), "");
  EXPECT_EQ(listing.entries().size(), 2u);
  const std::string second = session.Handle(tp::BuildRequest("DIR", 'C', "0"));
  EXPECT_EQ(listing.AddPart(tp::ParseReply(second).data), "");
  ASSERT_TRUE(listing.Complete());
  EXPECT_EQ(listing.entries()[2].name, "3.VEC");
}

}  // namespace
}  // namespace controller_sim
