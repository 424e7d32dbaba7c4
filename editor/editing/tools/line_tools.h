#pragma once
// The tools that edit the selected line at a click (tool modes 9 to 14):
// swap its start and end, delete the point clicked, add a point where the
// line was clicked, cut it at a point, connect another line to it, trim it.
// Holding Shift keeps the point tools in their mode for the next click.
#include <cstdint>

#include "editor/editing/tools/tool_context.h"

namespace quillet {

inline constexpr uint8_t kSwapStartEndMode = 9;
inline constexpr uint8_t kDeletePointMode = 10;
inline constexpr uint8_t kAddPointMode = 11;
inline constexpr uint8_t kCutLineMode = 12;
inline constexpr uint8_t kConnectLinesMode = 13;
inline constexpr uint8_t kTrimLineMode = 14;

class LineTools {
 public:
  explicit LineTools(ToolContext& context) : context_(context) {}

  // A left click in one of the line tools' modes.
  void Click(uint8_t mode, const VecPoint& click);

 private:
  void DeletePointAt(const VecPoint& click);

  ToolContext& context_;
};

}  // namespace quillet
