/*
 * Checks how a fault plan picks the requests to fault, and how ShapeReply changes a reply once its
 * faults are chosen. The selection tests put a run of requests to one plan; the plan keeps count
 * of its matches between calls, so the order of the requests matters. The shaping tests fill a
 * ReplyFaults by hand and call ShapeReply directly, so no plan takes part in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/transfer/protocol/frames.h"
#include "tools/controller_sim/fault_plan.h"

namespace controller_sim {
namespace {

namespace tp = quillet::transfer;

const tp::Request kBlockRead{.command = "CPY", .kind = 'C', .data = "0"};
const tp::Request kBlockWrite{.command = "CPY", .kind = 'D', .data = "0004Zm9v"};
const tp::Request kSense{.command = "SNS", .kind = 'R', .data = ""};

// Which of a run of requests the plan faults.
std::vector<bool> Faulted(FaultPlan& plan, const std::vector<tp::Request>& requests) {
  std::vector<bool> faulted;
  for (const tp::Request& request : requests)
    faulted.push_back(plan.ForRequest(request).errorCode.has_value());
  return faulted;
}

FaultSelection ErrorOn(std::string on, uint32_t after, uint32_t times) {
  FaultSelection selection;
  selection.faults.errorCode = 10;
  selection.on = std::move(on);
  selection.after = after;
  selection.times = times;
  return selection;
}

TEST(FaultPlan, SkipsThenFaultsTheChosenNumberOfMatchingRequests) {
  FaultPlan plan(ErrorOn("CPYD", 1, 2));
  // CPYD matches the four block writes. The first is skipped, the second and third are faulted and
  // the fourth passes again; the sense and the block read use up neither count.
  EXPECT_EQ(Faulted(plan, {kBlockWrite, kSense, kBlockWrite, kBlockRead, kBlockWrite, kBlockWrite}),
            (std::vector<bool>{false, false, true, false, true, false}));
}

TEST(FaultPlan, CommandAloneMatchesEveryKind) {
  // Ten faults are more than the requests sent, so a false can only mean that the request did not
  // match.
  FaultPlan plan(ErrorOn("CPY", 0, 10));
  EXPECT_EQ(Faulted(plan, {kBlockWrite, kSense, kBlockRead}), (std::vector<bool>{true, false, true}));
  FaultPlan everything(ErrorOn("", 0, 10));
  EXPECT_EQ(Faulted(everything, {kSense, kBlockRead}), (std::vector<bool>{true, true}));
}

TEST(ShapeReply, ErrorReplyTakesThePlaceOfTheReply) {
  ReplyFaults faults;
  faults.errorCode = 42;
  // The literal is split because a hex escape takes in every hex digit after it: "\x1542" would be
  // a single escape.
  EXPECT_EQ(ShapeReply(kSense, "", faults),
            "\x15"
            "42\r");
}

TEST(ShapeReply, BadBase64SpoilsTheFirstCharacterOfADownloadBlock) {
  ReplyFaults faults;
  faults.badBase64 = true;
  // The Z right after the 0004 prefix becomes *, which is outside the base64 alphabet, while the
  // prefix stays readable.
  EXPECT_EQ(ShapeReply(kBlockRead, tp::BuildPositiveReply("CPYC", "0004Zm9v"), faults),
            "\x06"
            "CPYC0004*m9v\r");
  // The end marker and other replies stay as they are.
  EXPECT_EQ(ShapeReply(kBlockRead, tp::BuildPositiveReply("CPYC", "FFFF"), faults),
            "\x06"
            "CPYCFFFF\r");
  EXPECT_EQ(ShapeReply(kSense, tp::BuildPositiveReply("SNSR", "0000"), faults),
            "\x06"
            "SNSR0000\r");
}

TEST(ShapeReply, OversizedAndMissingCr) {
  ReplyFaults oversized;
  oversized.oversized = true;
  const std::string big = ShapeReply(kSense, tp::BuildPositiveReply("SNSR", "0"), oversized);
  EXPECT_GT(big.size(), tp::kFrameLimit);
  EXPECT_EQ(big.back(), tp::kCr);
  ReplyFaults noCr;
  noCr.dropCr = true;
  EXPECT_EQ(ShapeReply(kSense, tp::BuildPositiveReply("SNSR", "0"), noCr), "\x06SNSR0");
  EXPECT_TRUE(noCr.FailsDelivery());
}

}  // namespace
}  // namespace controller_sim
