#pragma once
// The failure codes the commands report (their messages are in
// failure_messages.cpp). Codes that belong to one family of operations keep
// their numbers next to that family: the line edits in
// editor/geometry/line_edit_result.h, the hatch fill in
// editor/geometry/hatch_fill.h and the handle drags in cmd_mod_drag_point.h.
#include <cstdint>

#include "editor/commands/failure_messages.h"

namespace quillet {

// Tree order and structure.
inline constexpr uint8_t kCodeAlreadyAtBottom = 10;
inline constexpr uint8_t kCodeAlreadyOnTop = 11;
inline constexpr uint8_t kCodeNotFound = 12;  // not in one parent, or without a parent
inline constexpr uint8_t kCodeNotInParent = 13;
inline constexpr uint8_t kCodeNotAGroup = 14;

// Parameter blocks and names.
inline constexpr uint8_t kCodeParamFailed = 60;  // wrong kind or any other refusal
inline constexpr uint8_t kCodeParamOutOfArea = 62;
inline constexpr uint8_t kCodeParamOutOfRange = 63;
inline constexpr uint8_t kCodeNameTooLong = 64;

// Moving, rotating, scaling, centring.
inline constexpr uint8_t kCodeMovedOutOfArea = 80;
inline constexpr uint8_t kCodeEmptyObject = 83;
inline constexpr uint8_t kCodeCannotScale = 84;
inline constexpr uint8_t kCodeCannotRotate = 85;

// Creating objects from the entered points.
inline constexpr uint8_t kCodeLineNeedsTwoPoints = 100;
inline constexpr uint8_t kCodePointOutOfArea = 101;
inline constexpr uint8_t kCodeLineFailed = 102;
inline constexpr uint8_t kCodeRectOutOfArea = 103;
inline constexpr uint8_t kCodeRectFailed = 104;
inline constexpr uint8_t kCodeCircleOutOfArea = 105;
inline constexpr uint8_t kCodeCircleFailed = 106;
inline constexpr uint8_t kCodeMarkerTextFailed = 108;
inline constexpr uint8_t kCodeTrueTypeTextFailed = 110;
inline constexpr uint8_t kCodeArcOutOfArea = 114;
inline constexpr uint8_t kCodeArcFailed = 115;

// Importing a vector file.
inline constexpr uint8_t kCodeEmptyVecFile = 196;
// The file could not be read (missing, damaged, unknown kind) or its text
// does not fit the area once bound to the marker fonts. It has no message of
// its own and shows the "other error" text with its number.
inline constexpr uint8_t kCodeImportFailed = 197;

inline constexpr uint8_t kCodeBoldFailed = kCodeNoMessage;  // 210: the bold generator has told the user
inline constexpr uint8_t kCodeBoldUnsupported = kCodeCallerTells;  // 211: an object that cannot be bold
inline constexpr uint8_t kCodeTooManyPoints = 220;
inline constexpr uint8_t kCodeNoBoundingBox = 241;

}  // namespace quillet
