/*
 * Maps a one-byte failure code to the catalogue slot of its message. FailureMessage first sorts
 * out the two codes that show nothing, then searches the table, and falls back to a general
 * message for a code that has no row. The table is constant and holds slots, not texts, so a
 * lookup neither changes state nor depends on the wording.
 */
#include "editor/commands/failure_messages.h"

#include <algorithm>
#include <iterator>

namespace quillet {
namespace {

struct FailureRow {
  uint8_t code;
  TextId message;
};

// Several codes may share one message, as 102, 104 and 106 do, but each code has a single row;
// with a second one, only the first would be found. The rows are not in numeric order throughout
// (103 follows 115), so the search must stay linear.
constexpr FailureRow kFailureRows[] = {
    {10, TextId::FailureAlreadyAtBottom},       {11, TextId::FailureAlreadyOnTop},
    {14, TextId::FailureUngroupOnlyForGroups},  {36, TextId::FailureCannotSwapStartEnd},
    {37, TextId::FailureCannotModifyPoint},     {38, TextId::FailureCannotDeletePoint},
    {39, TextId::FailureCannotAddPoint},        {40, TextId::FailureOnlyForLines},
    {41, TextId::FailureThreePointsNeeded},     {42, TextId::FailureClickOnLine},
    {43, TextId::FailureCannotConnectSameLine}, {44, TextId::FailureCannotSplitAtLineEnd},
    {45, TextId::FailureSplitPointNotFound},    {47, TextId::FailureTrimPointNotFound},
    {61, TextId::FailureTextTooLong},           {62, TextId::FailureObjectDoesNotFitArea},
    {63, TextId::FailureParameterOutOfRange},   {80, TextId::FailureMovedOutOfArea},
    {81, TextId::FailureRotatedOutOfArea},      {83, TextId::FailureContainsEmptyObject},
    {84, TextId::FailureCannotScale},           {100, TextId::FailureLineNeedsTwoPoints},
    {101, TextId::FailurePointOutOfArea},       {102, TextId::FailureCreateObject},
    {104, TextId::FailureCreateObject},         {106, TextId::FailureCreateObject},
    {108, TextId::FailureCreateObject},         {110, TextId::FailureCreateObject},
    {115, TextId::FailureCreateObject},         {103, TextId::FailureRectangleOutOfArea},
    {105, TextId::FailureCircleOutOfArea},      {107, TextId::FailureFillCancelled},
    {114, TextId::FailureArcOutOfArea},         {120, TextId::FailureFillClickedOnLine},
    {121, TextId::FailureFillAreaNotFound},     {130, TextId::FailureSelectionOutOfArea},
    {140, TextId::FailureSelectionOutOfArea},   {150, TextId::FailureSelectionOutOfArea},
    {160, TextId::FailureSelectionOutOfArea},   {170, TextId::FailureSelectionOutOfArea},
    {180, TextId::FailureSelectionOutOfArea},   {131, TextId::FailureCannotMoveSelection},
    {141, TextId::FailureCannotMoveSelection},  {142, TextId::FailureCannotMoveSelection},
    {151, TextId::FailureCannotMoveSelection},  {152, TextId::FailureCannotMoveSelection},
    {161, TextId::FailureCannotMoveSelection},  {162, TextId::FailureCannotMoveSelection},
    {171, TextId::FailureCannotMoveSelection},  {181, TextId::FailureCannotMoveSelection},
    {182, TextId::FailureCannotMoveSelection},  {196, TextId::FailureVecFileEmpty},
    {198, TextId::FailureFillCheckParameters},  {199, TextId::FailureFillClickOutsideArea},
    {200, TextId::FailureFillOutOfArea},        {220, TextId::FailureTooManyPointsToOptimize},
};

}  // namespace

std::optional<TextId> FailureMessage(uint8_t code) {
  // These two codes have no row, so without this test they would come out as FailureOther and a
  // box would be shown for them.
  if (code == kCodeNoMessage || code == kCodeCallerTells) return std::nullopt;
  const auto* row = std::ranges::find(kFailureRows, code, &FailureRow::code);
  // A code without a row, such as 46, still gets a message, so a new failure code is reported even
  // before it is added to the table.
  return row != std::end(kFailureRows) ? row->message : TextId::FailureOther;
}

}  // namespace quillet
