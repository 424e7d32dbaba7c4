/*
 * Checks the frames exchanged with the controller: building and parsing requests and replies, and
 * collecting them from bytes that arrive in pieces. A frame ends with CR and may be at most
 * kFrameLimit bytes long. Parsers report a malformed frame through an error text. ReplyAssembler
 * gathers a single reply until its last byte is a CR, while FrameSplitter cuts a stream into
 * successive frames and keeps what is left for the next call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/transfer/protocol/frames.h"

namespace quillet::transfer {
namespace {

using namespace std::string_literals;

TEST(Frames, RequestIsStxCommandKindDataCr) {
  EXPECT_EQ(BuildRequest("LOG", 'S', "1"), "\x02LOGS1\r");
  EXPECT_EQ(BuildRequest("TYP", 'R'), "\x02TYPR\r");
  // The literal is split after \x02 because the C of CPY is a hex digit and would be taken into
  // the escape.
  const ParsedRequest parsed = ParseRequest(
      "\x02"
      "CPYD0004Zm9v\r");
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.request, (Request{.command = "CPY", .kind = 'D', .data = "0004Zm9v"}));
}

TEST(Frames, MalformedRequestsAreRefused) {
  const std::vector<std::string> frames = {
      "",                        // nothing
      "\x02TYPR",                // no CR
      "\x02TYP\r",               // no kind
      "TYPR\r",                  // no STX
      "\x06TYPR\r",              // a reply's lead byte
      "\x02typR\r",              // lower case
      "\x02TYPX\r",              // unknown kind
      "\x02LOGS1\r\x02LOGS0\r",  // two frames
      "\x02"
      "CPYD" +
          std::string(4092, 'A') + "\r",  // 4097 bytes
  };
  // Only the first 20 bytes are printed on failure, which keeps the oversized frame out of the
  // log.
  for (const std::string& frame : frames) EXPECT_NE(ParseRequest(frame).error, "") << frame.substr(0, 20);
  // The largest frame that fits is still accepted.
  EXPECT_EQ(ParseRequest("\x02"
                         "CPYD" +
                         std::string(4090, 'A') + "\r")
                .error,
            "");
}

struct ReplyCase {
  std::string name;
  std::string frame;
  ReplyStatus status;
  std::string data;
  int deviceError;
};

class ReplyCases : public ::testing::TestWithParam<ReplyCase> {};

// A device error is a well-formed reply: its code goes to deviceError and the error text stays
// empty. The text is filled for malformed frames alone.
TEST_P(ReplyCases, Parse) {
  const Reply reply = ParseReply(GetParam().frame);
  EXPECT_EQ(reply.status, GetParam().status) << reply.error;
  EXPECT_EQ(std::string(reply.data), GetParam().data);
  EXPECT_EQ(reply.deviceError, GetParam().deviceError);
  EXPECT_EQ(reply.error.empty(), GetParam().status != ReplyStatus::Malformed);
}

// Data starts at byte 5, after the lead byte and four bytes that are not checked, so a shorter
// reply is positive with empty data. An error reply needs two decimal digits after its lead byte;
// what follows them is ignored. The s suffix keeps the zero byte inside its frame. The oversized
// case has 5 + 4091 + 1 = 4097 bytes, one above the limit.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReplyCases,
    ::testing::Values(ReplyCase{"Ack", "\x06STSR0\r", ReplyStatus::Positive, "0", 0},
                      ReplyCase{"Stx", "\x02MMSR1\r", ReplyStatus::Positive, "1", 0},
                      ReplyCase{"HeaderOnly", "\x06LOGS\r", ReplyStatus::Positive, "", 0},
                      ReplyCase{"ShorterThanHeader", "\x06\r", ReplyStatus::Positive, "", 0},
                      ReplyCase{"BytesOneToFourAreNotRead",
                                "\x06\xFF\x00\t\x7F"
                                "0\r"s,
                                ReplyStatus::Positive, "0", 0},
                      ReplyCase{"ErrorCode10",
                                "\x15"
                                "10\r",
                                ReplyStatus::DeviceError, "", 10},
                      ReplyCase{"ErrorCode03AnyLead", "E03xyz\r", ReplyStatus::DeviceError, "", 3},
                      ReplyCase{"ErrorCode55",
                                "\x15"
                                "55\r",
                                ReplyStatus::DeviceError, "", 55},
                      ReplyCase{"ErrorCodeNotDigits",
                                "\x15"
                                "1A\r",
                                ReplyStatus::Malformed, "", 0},
                      ReplyCase{"ErrorCodeOneDigit",
                                "\x15"
                                "1\r",
                                ReplyStatus::Malformed, "", 0},
                      ReplyCase{"NoCr", "\x06STSR0", ReplyStatus::Malformed, "", 0},
                      ReplyCase{"CrInside", "\x06STSR0\r\x06STSR0\r", ReplyStatus::Malformed, "", 0},
                      ReplyCase{"Empty", "", ReplyStatus::Malformed, "", 0},
                      ReplyCase{"Oversized", "\x06TYPR" + std::string(4091, 'x') + "\r",
                                ReplyStatus::Malformed, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST(Frames, LargestReplyThatFitsTheBuffer) {
  // One lead byte, four header bytes, 4090 of data and the CR make 4096, exactly the limit.
  const std::string frame = BuildPositiveReply("CPYC", std::string(4090, 'A'));
  ASSERT_EQ(frame.size(), kFrameLimit);
  EXPECT_EQ(ParseReply(frame).status, ReplyStatus::Positive);
}

TEST(Frames, BuiltRepliesParseBack) {
  EXPECT_EQ(ParseReply(BuildPositiveReply("DIRR", "0003")).data, "0003");
  // A header shorter than four characters is filled with zeros, so that the data still begins at
  // byte 5. Error codes are likewise padded, to two digits.
  EXPECT_EQ(BuildPositiveReply("X", "1"), "\x06X0001\r");
  EXPECT_EQ(ParseReply(BuildErrorReply(42)).deviceError, 42);
  EXPECT_EQ(BuildErrorReply(3),
            "\x15"
            "03\r");
}

TEST(ReplyAssembler, SplitReplyIsCompleteAtItsCr) {
  ReplyAssembler assembler;
  // The state is judged after each append, and an empty append changes nothing.
  EXPECT_EQ(assembler.Append("\x06TY"), ReplyAssembler::State::Incomplete);
  EXPECT_EQ(assembler.Append(""), ReplyAssembler::State::Incomplete);
  EXPECT_EQ(assembler.Append("PRQX\t"), ReplyAssembler::State::Incomplete);
  EXPECT_EQ(assembler.Append("\r"), ReplyAssembler::State::Complete);
  EXPECT_EQ(assembler.bytes(), "\x06TYPRQX\t\r");
  // A CR in the middle of the bytes so far is not an end: only the last byte counts.
  assembler.Clear();
  EXPECT_EQ(assembler.Append("\x06\rAB"), ReplyAssembler::State::Incomplete);
}

TEST(ReplyAssembler, OverflowKeepsNoMoreThanTheBuffer) {
  ReplyAssembler assembler;
  EXPECT_EQ(assembler.Append(std::string(4000, 'A')), ReplyAssembler::State::Incomplete);
  // 4000 + 97 is 4097, one byte over the limit. The state then stays Overflow: even a closing CR
  // does not turn the cut reply into a complete one.
  EXPECT_EQ(assembler.Append(std::string(97, 'A')), ReplyAssembler::State::Overflow);
  EXPECT_EQ(assembler.Append("\r"), ReplyAssembler::State::Overflow);
  EXPECT_LE(assembler.bytes().size(), kFrameLimit);
}

TEST(FrameSplitter, CutsAStreamAtEachCr) {
  FrameSplitter splitter;
  std::string frame;
  // The start of the second frame stays buffered. Next reports None until its CR arrives, then
  // returns the two pieces joined.
  splitter.Append("\x02LOGS1\r\x02SN");
  ASSERT_EQ(splitter.Next(frame), FrameSplitter::Result::Frame);
  EXPECT_EQ(frame, "\x02LOGS1\r");
  EXPECT_EQ(splitter.Next(frame), FrameSplitter::Result::None);
  splitter.Append("SR\r");
  ASSERT_EQ(splitter.Next(frame), FrameSplitter::Result::Frame);
  EXPECT_EQ(frame, "\x02SNSR\r");
}

TEST(FrameSplitter, OverlongFrameIsReportedOnceAndSkipped) {
  FrameSplitter splitter;
  std::string frame;
  // No CR has come within the limit, so the bytes are dropped and Overflow is reported a single
  // time. The splitter still remembers that it is inside the overlong frame.
  splitter.Append(std::string(5000, 'A'));
  EXPECT_EQ(splitter.Next(frame), FrameSplitter::Result::Overflow);
  EXPECT_EQ(splitter.Next(frame), FrameSplitter::Result::None);
  EXPECT_EQ(splitter.Buffered(), 0u);
  // The rest of the overlong frame, up to and including its CR, is discarded without another
  // report. The request after it comes out whole.
  splitter.Append("AAAA\r\x02TYPR\r");
  ASSERT_EQ(splitter.Next(frame), FrameSplitter::Result::Frame);
  EXPECT_EQ(frame, "\x02TYPR\r");
}

}  // namespace
}  // namespace quillet::transfer
