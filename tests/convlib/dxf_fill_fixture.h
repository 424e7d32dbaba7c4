#pragma once
// HATCH and SOLID entities written group by group, and the fill lines the
// library makes of them (two points each, in counts of the DXF fixture's
// field: 1 mm is 100 counts).
#include <array>
#include <string>
#include <vector>

#include "tests/convlib/dxf_fixture.h"

namespace farrow::testing {

// Fill lines reach the caller without their kind bits: a first and a last
// point that are never joined to other strokes.
constexpr uint8_t kFillFirst = FARROW3_ATTR_FIRST | FARROW3_ATTR_CLOSED;
constexpr uint8_t kFillLast = FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED;

inline std::vector<TMcVect> FillLines(const std::vector<std::array<int16_t, 4>>& lines) {
  std::vector<TMcVect> points;
  for (const auto& [x1, y1, x2, y2] : lines) {
    points.push_back(P(x1, y1, kFillFirst));
    points.push_back(P(x2, y2, kFillLast));
  }
  return points;
}

// A boundary path of vertices (x, y, bulge); type flag 2 marks a polyline
// path, 1 an external one.
inline std::string PolylinePath(const std::vector<std::array<double, 3>>& vertices, bool closed = true,
                                int typeFlag = 3) {
  bool bulges = false;
  for (const auto& v : vertices) bulges = bulges || v[2] != 0;
  std::string text = Groups({{92, std::to_string(typeFlag)},
                             {72, bulges ? "1" : "0"},
                             {73, closed ? "1" : "0"},
                             {93, std::to_string(vertices.size())}});
  for (const auto& v : vertices) {
    text += Groups({{10, Num(v[0])}, {20, Num(v[1])}});
    if (bulges) text += Groups({{42, Num(v[2])}});
  }
  return text + Groups({{97, "0"}});
}

inline std::string Square(double x, double y, double side) {
  return PolylinePath({{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}});
}

// A boundary path given edge by edge.
inline std::string EdgePath(const std::vector<std::string>& edges, int typeFlag) {
  std::string text = Groups({{92, std::to_string(typeFlag)}, {93, std::to_string(edges.size())}});
  for (const std::string& edge : edges) text += edge;
  return text + Groups({{97, "0"}});
}

inline std::string LineEdge(double x1, double y1, double x2, double y2) {
  return Groups({{72, "1"}, {10, Num(x1)}, {20, Num(y1)}, {11, Num(x2)}, {21, Num(y2)}});
}

inline std::string ArcEdge(double x, double y, double radius, double start, double end,
                           bool counterClockwise = true) {
  return Groups({{72, "2"},
                 {10, Num(x)},
                 {20, Num(y)},
                 {40, Num(radius)},
                 {50, Num(start)},
                 {51, Num(end)},
                 {73, counterClockwise ? "1" : "0"}});
}

inline std::vector<std::string> SquareEdges(double x, double y, double side) {
  return {LineEdge(x, y, x + side, y), LineEdge(x + side, y, x + side, y + side),
          LineEdge(x + side, y + side, x, y + side), LineEdge(x, y + side, x, y)};
}

// A HATCH with its pattern groups, as drawings carry them; the paths go
// between the path count and the style.
inline std::string Hatch(const std::vector<std::string>& paths, int style = 0) {
  std::string text = Groups({{0, "HATCH"},
                             {8, "0"},
                             {10, "0"},
                             {20, "0"},
                             {30, "0"},
                             {2, "ANSI31"},
                             {70, "0"},
                             {71, "0"},
                             {91, std::to_string(paths.size())}});
  for (const std::string& path : paths) text += path;
  return text + Groups({{75, std::to_string(style)},
                        {76, "1"},
                        {52, "45"},
                        {41, "1"},
                        {77, "0"},
                        {78, "1"},
                        {53, "45"},
                        {43, "0"},
                        {44, "0"},
                        {45, "-0.5"},
                        {46, "0.5"},
                        {79, "0"},
                        {98, "0"}});
}

inline std::string Solid(const std::array<std::array<double, 2>, 4>& corners) {
  std::string text = Groups({{0, "SOLID"}, {8, "0"}});
  for (int i = 0; i < 4; ++i) {
    text += Groups({{10 + i, Num(corners[i][0])}, {20 + i, Num(corners[i][1])}, {30 + i, "0"}});
  }
  return text;
}

}  // namespace farrow::testing
