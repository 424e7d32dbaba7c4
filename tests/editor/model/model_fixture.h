#pragma once
// Settings of the default marker model for model tests, and small builders
// of strokes.
#include <initializer_list>
#include <memory>

#include "editor/model/mdl_lines.h"
#include "editor/model/model_settings.h"

namespace quillet::testing {

inline ModelSettings DefaultModelSettings() {
  ModelSettings settings;
  settings.machine.models.push_back({u"KX-615", 1, 110000, 55000, 180});
  settings.machine.SelectModel(u"KX-615");
  return settings;
}

// A stroke from (x, y, attribute) triples.
inline Line Stroke(std::initializer_list<VecPoint> points) { return Line(points); }

inline std::unique_ptr<MdlLines> MakeLine(const ModelSettings& settings, Line stroke) {
  auto line = std::make_unique<MdlLines>(&settings);
  line->setStroke(std::move(stroke));
  return line;
}

}  // namespace quillet::testing
