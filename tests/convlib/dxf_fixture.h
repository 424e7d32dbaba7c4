#pragma once
// DXF drawings written group by group and converted through the library's
// export. The field is the one of vec_fixture.h (100 mm, 10 µm a count,
// 1:1, the drawing's own origin, spot size 0.1 mm), so a drawing unit
// (1 mm) is 100 counts.
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/convlib/farrow3_api.h"
#include "tests/convlib/vec_fixture.h"

namespace farrow::testing {

constexpr uint8_t kCurve = FARROW3_ATTR_INNER | FARROW3_ATTR_CLOSED;

// A number as a DXF value.
inline std::string Num(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Groups as the lines of a file: code, value, code, value, ...
inline std::string Groups(std::initializer_list<std::pair<int, std::string>> groups) {
  std::string text;
  for (const auto& [code, value] : groups) text += std::to_string(code) + "\n" + value + "\n";
  return text;
}

inline std::string Section(std::string_view name, std::string_view body) {
  return Groups({{0, "SECTION"}, {2, std::string(name)}}) + std::string(body) + Groups({{0, "ENDSEC"}});
}

// A whole drawing: the sections given (empty ones left out), then EOF.
struct DxfDrawing {
  std::string header{}, tables{}, blocks{}, entities{};

  std::string Text() const {
    std::string text;
    if (!header.empty()) text += Section("HEADER", header);
    if (!tables.empty()) text += Section("TABLES", tables);
    if (!blocks.empty()) text += Section("BLOCKS", blocks);
    text += Section("ENTITIES", entities);
    return text + Groups({{0, "EOF"}});
  }
};

inline std::string Line(double x1, double y1, double x2, double y2, std::string layer = "0") {
  return Groups({{0, "LINE"}, {8, layer}, {10, Num(x1)}, {20, Num(y1)}, {11, Num(x2)}, {21, Num(y2)}});
}

inline std::string Circle(double x, double y, double radius) {
  return Groups({{0, "CIRCLE"}, {8, "0"}, {10, Num(x)}, {20, Num(y)}, {40, Num(radius)}});
}

inline std::string Arc(double x, double y, double radius, double start, double end) {
  return Groups({{0, "ARC"},
                 {8, "0"},
                 {10, Num(x)},
                 {20, Num(y)},
                 {40, Num(radius)},
                 {50, Num(start)},
                 {51, Num(end)}});
}

// Vertices (x, y, bulge) of a light-weight polyline.
inline std::string LwPolyline(const std::vector<std::array<double, 3>>& vertices, bool closed = false) {
  std::string text =
      Groups({{0, "LWPOLYLINE"}, {8, "0"}, {90, std::to_string(vertices.size())}, {70, closed ? "1" : "0"}});
  for (const auto& v : vertices) text += Groups({{10, Num(v[0])}, {20, Num(v[1])}, {42, Num(v[2])}});
  return text;
}

inline std::string Block(std::string_view name, std::string_view entities, double baseX = 0,
                         double baseY = 0) {
  return Groups({{0, "BLOCK"},
                 {8, "0"},
                 {2, std::string(name)},
                 {70, "0"},
                 {10, Num(baseX)},
                 {20, Num(baseY)}}) +
         std::string(entities) + Groups({{0, "ENDBLK"}, {8, "0"}});
}

inline std::string Insert(std::string_view block, double x, double y, std::string layer = "0") {
  return Groups({{0, "INSERT"}, {8, layer}, {2, std::string(block)}, {10, Num(x)}, {20, Num(y)}});
}

// A LAYER table of (name, linetype) and an LTYPE table of (name, elements).
inline std::string LayerTable(const std::vector<std::pair<std::string, std::string>>& layers) {
  std::string text = Groups({{0, "TABLE"}, {2, "LAYER"}, {70, std::to_string(layers.size())}});
  for (const auto& [name, linetype] : layers)
    text += Groups({{0, "LAYER"}, {2, name}, {70, "0"}, {62, "7"}, {6, linetype}});
  return text + Groups({{0, "ENDTAB"}});
}

inline std::string LinetypeTable(const std::vector<std::pair<std::string, std::vector<double>>>& linetypes) {
  std::string text = Groups({{0, "TABLE"}, {2, "LTYPE"}, {70, std::to_string(linetypes.size())}});
  for (const auto& [name, elements] : linetypes) {
    text += Groups({{0, "LTYPE"},
                    {2, name},
                    {70, "0"},
                    {3, ""},
                    {72, "65"},
                    {73, std::to_string(elements.size())},
                    {40, "0"}});
    for (const double element : elements) text += Groups({{49, Num(element)}});
  }
  return text + Groups({{0, "ENDTAB"}});
}

class DxfTest : public Farrow3Test {
 protected:
  std::filesystem::path WriteDrawing(std::string_view text, const char* name = "drawing.dxf") {
    const std::filesystem::path path = folder_.path() / name;
    platform::testing::WriteFileBytes(path, text);
    return path;
  }

  // Converts with extended output, as the conversion program's preview does.
  int32_t Convert(const TMcParam& param) {
    std::memset(&result_, 0x5A, sizeof result_);
    extPoints_.assign(FARROW3_MAX_POINTS, TMcExtVect{});
    extCount_ = -1;
    return lib().multiConvertExt(&param, &result_, extPoints_.data(), &extCount_);
  }
  // Converts without extended output, as the conversion itself does.
  int32_t ConvertPlain(const TMcParam& param) {
    std::memset(&result_, 0x5A, sizeof result_);
    return lib().multiConvert(&param, &result_);
  }

  int32_t ConvertText(std::string_view text) { return Convert(DefaultParam(WriteDrawing(text))); }
  int32_t ConvertDrawing(const DxfDrawing& drawing) { return ConvertText(drawing.Text()); }
  int32_t ConvertEntities(std::string_view entities) {
    return ConvertDrawing({.entities = std::string(entities)});
  }

  std::vector<TMcVect> Output() const { return ResultPoints(result_); }
  std::string Unsupported() const { return std::string(result_.unsupportedEntity); }

  platform::testing::ScratchFolder folder_;
  TMcResult result_{};
  std::vector<TMcExtVect> extPoints_;
  int32_t extCount_ = -1;
};

}  // namespace farrow::testing
