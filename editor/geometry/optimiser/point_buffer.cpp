/*
 * Converts strokes to the flat point buffer and back. On the way in, a model tree is walked down
 * to its leaves, whose strokes are appended until one does not fit; the overflow mark then stops
 * the rest of the walk. On the way out, strokes are rebuilt from the position marks alone, so
 * malformed runs are dropped instead of failing, and each stroke can be wrapped as a new child of
 * a group.
 */
#include "editor/geometry/optimiser/point_buffer.h"

#include <memory>

#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/model.h"

namespace quillet {
namespace {

// A stroke of one point is stored with both end marks, so it takes two entries.
std::size_t EntriesOf(const Line& stroke) { return stroke.size() == 1 ? 2 : stroke.size(); }

uint8_t PositionInStroke(std::size_t index, std::size_t size) {
  if (index == 0) return kPositionFirst;
  if (index + 1 == size) return kPositionLast;
  return kPositionInterior;
}

void AppendStroke(const Line& stroke, PointBuffer& buffer) {
  // PositionInStroke would give a lone point only the first mark, so it is written twice;
  // unflattening returns it as two equal points.
  if (stroke.size() == 1) {
    const VecPoint& only = stroke.front();
    buffer.points.push_back(MakeWorkPoint(only.x, only.y, kPositionFirst, only.attribute));
    buffer.points.push_back(MakeWorkPoint(only.x, only.y, kPositionLast, only.attribute));
    return;
  }
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const VecPoint& point = stroke[i];
    buffer.points.push_back(
        MakeWorkPoint(point.x, point.y, PositionInStroke(i, stroke.size()), point.attribute));
  }
}

// Attributes 2 and 3 are end properties the strokes outside the buffer do
// not carry.
VecPoint ToVecPoint(const WorkPoint& point) {
  const uint8_t attribute = point.attribute() == kAttributeSpline ? kAttributeSpline : kAttributeStraight;
  return VecPoint{point.x, point.y, attribute};
}

}  // namespace

WorkPoint MakeWorkPoint(int32_t x, int32_t y, uint8_t position, uint8_t attribute) {
  WorkPoint point{x, y, 0};
  point.setPosition(position);
  point.setAttribute(attribute);
  return point;
}

// Tracks whether a stroke is open: a first point must find none open, the other marks need one. An
// empty buffer passes.
bool IsWellFormed(const PointBuffer& buffer) {
  if (buffer.overflow) return false;
  bool inStroke = false;
  for (const WorkPoint& point : buffer.points) {
    switch (point.position()) {
      case kPositionFirst:
        if (inStroke) return false;
        inStroke = true;
        break;
      case kPositionInterior:
        if (!inStroke) return false;
        break;
      case kPositionLast:
        if (!inStroke) return false;
        inStroke = false;
        break;
      default: return false;
    }
  }
  return !inStroke;
}

void flattenStrokes(const StrokeList& strokes, PointBuffer& buffer) {
  for (const Line& stroke : strokes) {
    if (buffer.overflow) return;
    if (stroke.empty()) continue;
    // With 131069 entries a stroke of two still fits (131069 + 2 + 1 = 131072), while a stroke of
    // three overflows.
    if (buffer.points.size() + EntriesOf(stroke) + 1 > kPointBufferCapacity) {
      // This drops the strokes already appended as well, so the caller gets all of them or none.
      buffer.markOverflow();
      return;
    }
    AppendStroke(stroke, buffer);
  }
}

void flattenTree(const Model& group, PointBuffer& buffer) {
  const ModelPtrList* children = group.children();
  if (children == nullptr) {
    flattenStrokes(group.markingStrokes(), buffer);
    return;
  }
  for (const auto& child : *children) {
    if (buffer.overflow) return;
    flattenTree(*child, buffer);
  }
}

void unflattenToStrokes(const PointBuffer& buffer, StrokeList& strokes) {
  strokes.clear();
  if (buffer.overflow) return;
  Line run;
  bool inRun = false;
  for (const WorkPoint& point : buffer.points) {
    if (point.isFirst()) {
      // A new first point discards whatever an unfinished run had collected.
      run.clear();
      inRun = true;
    } else if (!inRun || !(point.isInterior() || point.isLast())) {
      // An entry without a position mark closes the run, so later points are skipped until the
      // next first point.
      inRun = false;
      continue;
    }
    run.push_back(ToVecPoint(point));
    if (point.isLast()) {
      strokes.push_back(std::move(run));
      run = Line();
      inRun = false;
    }
  }
}

void unflattenToGroup(const PointBuffer& buffer, MdlGroup& group) {
  StrokeList strokes;
  unflattenToStrokes(buffer, strokes);
  for (Line& stroke : strokes) {
    auto line = std::make_unique<MdlLines>(group.settings());
    line->setStroke(std::move(stroke));
    group.addChild(std::move(line));
  }
}

}  // namespace quillet
