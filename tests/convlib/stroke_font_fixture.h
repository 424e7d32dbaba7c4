#pragma once
// Stroke fonts (".FON") for drawing text, written by the font generator's
// writer. Glyph points are in the glyph grid: x 102 is a cell's left edge,
// y 204 its base line, 820 units a cell's width and height, so (102, 204)
// is a cell's lower-left corner and (512, 614) its centre.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/scratch_folder.h"
#include "tools/fontgen/fon_writer.h"

namespace farrow::testing {

// One stroke of points (x, y, attribute bits 0-1).
inline fontgen::FonGlyph Glyph(uint16_t code, const std::vector<quillet::VecPoint>& stroke) {
  return {code, {stroke}};
}

// A stroke from a cell's lower-left corner to its centre.
inline fontgen::FonGlyph Rising(uint16_t code) { return Glyph(code, {{102, 204, 0}, {512, 614, 0}}); }
// A stroke from a cell's lower-right corner to its centre.
inline fontgen::FonGlyph Falling(uint16_t code) { return Glyph(code, {{922, 204, 0}, {512, 614, 0}}); }

inline std::filesystem::path WriteStrokeFont(const std::filesystem::path& folder, const std::string& name,
                                             const std::vector<fontgen::FonGlyph>& glyphs) {
  const std::filesystem::path path = folder / name;
  platform::testing::WriteFileBytes(path, fontgen::EncodeFon("TEST", glyphs));
  return path;
}

}  // namespace farrow::testing
