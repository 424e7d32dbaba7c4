#pragma once
// Creates the document's commands: each creation function performs its
// change and returns a CommandOutcome (the command, or none and the failure
// code with the document unchanged). Besides the creation functions the
// factory holds the state they consult: the points being entered for a new
// object, the editor mode and the controller's three marker-font sets.
#include <array>
#include <cstddef>
#include <vector>

#include "editor/model/vec_point.h"

namespace quillet {

class KxFont;

class CommandFactory {
 public:
  static constexpr std::size_t kFontSetCount = 3;

  // The points the editing tools collect for the object being entered.
  const std::vector<VecPoint>& points() const { return points_; }
  void AddPoint(const VecPoint& point) { points_.push_back(point); }
  void ClearPoints() { points_.clear(); }

  // Set while the document is a glyph of a marker font: created shapes are
  // turned into polylines and imported files are fitted into the glyph cell.
  bool fontGlyphMode() const { return fontGlyphMode_; }
  void SetFontGlyphMode(bool on) { fontGlyphMode_ = on; }

  // The marker-font sets by kind (0 Japanese, 1 Western, 2 Simplified
  // Chinese), owned by the controller; new marker-font text is bound to them.
  void SetFontSets(const std::array<KxFont*, kFontSetCount>& sets) { fontSets_ = sets; }
  KxFont* fontSet(std::size_t kind) const { return kind < kFontSetCount ? fontSets_[kind] : nullptr; }

 private:
  std::vector<VecPoint> points_;
  bool fontGlyphMode_ = false;
  std::array<KxFont*, kFontSetCount> fontSets_{};
};

}  // namespace quillet
