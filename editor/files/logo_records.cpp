/*
 * Turns decoded logo records into model objects, and a model tree back into records. On reading,
 * LeafOf picks a builder by the record's kind; the builder restores the name and styling, then
 * hands the geometry or text to the object's setter, whose refusal becomes a null result.
 * BindGroup instead fills a group the caller already owns. On writing, WriteRecords walks the tree
 * depth first with one reused Record. TallyRecords counts along the same walk without writing, so
 * it and WriteTree must change together.
 */
#include "editor/files/logo_records.h"

#include <bit>
#include <cmath>

#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/model/units.h"
#include "formats/bytes/byte_reader.h"
#include "formats/bytes/byte_writer.h"

namespace quillet {
namespace {

using formats::logo::Kind;
using formats::logo::Record;

ParamBold BoldOf(const formats::logo::Bold& b) {
  ParamBold bold;
  bold.flags = b.flags;
  bold.lineCount = b.lineCount;
  bold.interval = b.interval;
  bold.method = b.method;
  bold.spiralAdjust = b.spiralAdjust;
  bold.spiralWidth = b.spiralWidth;
  bold.spiralPeriod = b.spiralPeriod;
  return bold;
}

// The braces fill the record by position, so the list must follow the order in which
// formats::logo::Bold declares its fields. A new field belongs both here and in BoldOf, or it is
// lost between reading and writing.
formats::logo::Bold BoldRecord(const ParamBold& bold) {
  return {bold.flags,        bold.lineCount,   bold.interval,    bold.method,
          bold.spiralAdjust, bold.spiralWidth, bold.spiralPeriod};
}

ParamHatch HatchOf(const formats::logo::Hatch& h) {
  ParamHatch hatch;
  hatch.flags = h.flags;
  hatch.margin = h.margin;
  hatch.reserved = h.reserved;
  hatch.interval = h.interval;
  return hatch;
}

formats::logo::Hatch HatchRecord(const ParamHatch& hatch) {
  return {hatch.flags, hatch.margin, hatch.reserved, hatch.interval};
}

// A convex curve inside the square editing area is at most as long as the
// square's perimeter. Longer ellipses and arcs could never pass the area
// check, so a file holding one is damaged.
bool CurveFitsArea(double length, const ModelSettings& settings) { return length <= 4.0 * settings.editSize; }

// An ellipse is never shorter than π(rx + ry).
double EllipsePerimeterBound(const ParamCircle& p) {
  // Exact for a circle (radii of 1000 give 6283) and low for a flat ellipse: radii 1000 and 0 give
  // 3142, where the outline is 4000 long. A check against this bound therefore refuses only curves
  // that are surely too long. Widening before fabs keeps the lowest int32 from overflowing.
  return kPi * (std::fabs(static_cast<double>(p.radiusX)) + std::fabs(static_cast<double>(p.radiusY)));
}

// A full turn is 360000. From 270000 to 90000 the difference is -180000, which fmod leaves
// negative and the next step turns into 180000, half a turn. Equal angles give 0 and so count as a
// full circle. Subtracting as doubles avoids int32 overflow.
double ArcLength(const ParamArc& p) {
  double sweep = static_cast<double>(p.endAngle) - p.startAngle;
  sweep = std::fmod(sweep, 360000.0);
  if (sweep <= 0) sweep += 360000.0;
  return AngleToRadians(sweep) * std::fabs(static_cast<double>(p.radius));
}

// The record must carry bold settings. The stroke is set last; if the object refuses it, the
// unfinished line is freed and the caller gets null.
std::unique_ptr<Model> Polyline(const Record& record, const ModelSettings* settings) {
  auto line = std::make_unique<MdlLines>(settings);
  line->setName(record.name);
  line->restoreBold(BoldOf(*record.bold));
  Line stroke;
  stroke.reserve(record.points.size());
  for (const formats::logo::Point& p : record.points) stroke.push_back({p.x, p.y, p.attribute});
  if (line->setStroke(std::move(stroke)) != ModelResult::Ok) return nullptr;
  return line;
}

// One builder for rectangles, ellipses and arcs, which differ in the setter passed in. A null
// curveLength skips the length check; when one is given, settings must not be null.
template <typename Shape, typename Param>
std::unique_ptr<Model> ShapeOf(const Record& record, const ModelSettings* settings,
                               ModelResult (Shape::*setParam)(const Param&),
                               double (*curveLength)(const Param&)) {
  auto shape = std::make_unique<Shape>(settings);
  shape->setName(record.name);
  shape->restoreBold(BoldOf(*record.bold));
  shape->setHatchParam(HatchOf(record.hatch));
  const std::array<int32_t, 5>& b = record.block;
  // The stored values fill Param by position, the reverse of BlockOf.
  const Param param{b[0], b[1], b[2], b[3], b[4]};
  // With an editSize of 1000 the limit is 4000: a circle of radius 600 measures about 3770 and
  // goes on to the setter, one of radius 700 about 4398 and is refused.
  if (curveLength && !CurveFitsArea(curveLength(param), *settings)) return nullptr;
  if (((*shape).*setParam)(param) != ModelResult::Ok) return nullptr;
  return shape;
}

// The text parameters a record stores, over the object's defaults.
ParamFont FontParamOf(const formats::logo::Text& t, ParamFont param) {
  // Covers only the fields both text kinds share. The character set, font name and kerning fields
  // keep the defaults passed in until the caller sets those of its own kind.
  param.text = t.text;
  param.text2 = t.text2;
  param.height = t.height;
  param.width = t.width;
  param.spacing = t.spacing;
  param.x = t.x;
  param.y = t.y;
  param.radius = t.radius;
  param.tilt = t.tilt;
  param.startAngle = t.startAngle;
  param.intervalAngle = t.intervalAngle;
  param.styleFlags = t.styleFlags;
  param.style = t.style;
  return param;
}

// Marker-font text keeps its parameters; its strokes come when the document
// is bound to the font sets, so none are laid out here.
std::unique_ptr<Model> MarkerText(const Record& record, const ModelSettings* settings) {
  auto text = std::make_unique<MdlKxFont>(settings);
  text->setName(record.name);
  const formats::logo::Text& t = record.text;
  ParamFont param = FontParamOf(t, text->fontParam());
  // Bold is optional for this kind; without it the object keeps the settings it was made with.
  if (record.bold) text->restoreBold(BoldOf(*record.bold));
  param.charset = t.charset;
  param.kerning = t.kerning;
  param.spaceWidth = t.spaceWidth;
  if (text->setFontParam(param) != ModelResult::Ok) return nullptr;
  return text;
}

// TrueType text is laid out at once, in its stored face or, when that is not
// installed, in the engine's substitute; the stored name stays.
std::unique_ptr<Model> TrueTypeText(const Record& record, const ModelSettings* settings) {
  auto text = std::make_unique<MdlTtFont>(settings);
  text->setName(record.name);
  // Only the hatch is taken from the record here; record.bold is not read for this kind.
  text->restoreHatch(HatchOf(record.hatch));
  const formats::logo::Text& t = record.text;
  ParamFont param = FontParamOf(t, text->fontParam());
  param.fontName = t.fontName;
  param.ttKerning = t.ttKerning;
  if (text->setFontParam(param) != ModelResult::Ok) return nullptr;
  return text;
}

// The fields of a group or a shape into `record`, which is reused.
void Common(Kind kind, const Model& model, const std::array<int32_t, 5>& block, Record& record) {
  // Leaves points and text as the previous object left them, so they are stale for the kinds
  // written through here.
  record.kind = kind;
  record.name = model.name();
  record.block = block;
  record.bold = BoldRecord(model.boldParam());
  record.hatch = HatchRecord(model.hatchParam());
}

// A packed parameter block as the five int32 it holds.
template <typename Param>
std::array<int32_t, 5> BlockOf(const Param& param) {
  // bit_cast compiles only while Param is trivially copyable and exactly 20 bytes, so adding a
  // sixth int32 to a parameter type stops the build instead of silently changing the file.
  return std::bit_cast<std::array<int32_t, 5>>(param);
}

// Reads the group's raw bytes through ByteReader, the counterpart of the ByteWriter in BindGroup.
// Change the two together, or a group's parameters no longer survive reading and writing.
std::array<int32_t, 5> GroupBlock(const MdlGroup& group) {
  formats::ByteReader in(std::string_view(reinterpret_cast<const char*>(group.parameterBlock.data()),
                                          group.parameterBlock.size()));
  std::array<int32_t, 5> block{};
  for (int32_t& value : block) value = in.I32();
  return block;
}

void TextRecord(Kind kind, const MdlFont& text, Record& record) {
  const ParamFont& p = text.fontParam();
  record.kind = kind;
  record.name = text.name();
  record.bold = BoldRecord(text.boldParam());
  record.hatch = HatchRecord(text.hatchParam());
  // Filled by position for both text kinds, so this list must keep the declaration order of
  // formats::logo::Text.
  record.text = {p.text,    {},        p.height,  p.width,      p.spacing,       p.x,
                 p.y,       p.radius,  p.tilt,    p.startAngle, p.intervalAngle, p.styleFlags,
                 p.style,   p.charset, p.kerning, p.spaceWidth, p.fontName,      p.ttKerning};
}

void PolylineRecord(const MdlLines& line, Record& record) {
  record.kind = Kind::Lines;
  record.name = line.name();
  record.bold = BoldRecord(line.boldParam());
  // The record is reused: without the clear, the points of the polyline written before would
  // precede these.
  record.points.clear();
  record.points.reserve(line.stroke().size());
  for (const VecPoint& p : line.stroke()) record.points.push_back({p.x, p.y, p.attribute});
}

// The record of a leaf into `record`, whose fields the writer reads for its
// kind only; false for an object of an unknown kind.
bool LeafRecord(const Model& model, Record& record) {
  // The first cast that succeeds decides the kind, so a class derived from one tested here must be
  // tested ahead of its base.
  if (const auto* line = dynamic_cast<const MdlLines*>(&model)) {
    PolylineRecord(*line, record);
  } else if (const auto* rect = dynamic_cast<const MdlRect*>(&model)) {
    Common(Kind::Rect, *rect, BlockOf(rect->rectParam()), record);
  } else if (const auto* ellipse = dynamic_cast<const MdlCircle*>(&model)) {
    Common(Kind::Circle, *ellipse, BlockOf(ellipse->circleParam()), record);
  } else if (const auto* arc = dynamic_cast<const MdlArc*>(&model)) {
    Common(Kind::Arc, *arc, BlockOf(arc->arcParam()), record);
  } else if (const auto* text = dynamic_cast<const MdlKxFont*>(&model)) {
    TextRecord(Kind::KxFont, *text, record);
  } else if (const auto* trueType = dynamic_cast<const MdlTtFont*>(&model)) {
    TextRecord(Kind::TtFont, *trueType, record);
  } else {
    return false;
  }
  return true;
}

// The group's record has to be written before its children, because they overwrite the shared
// scratch. A group of two rectangles gives Group, Rect, Rect, GroupEnd. On false the writer
// already holds the records before the unknown object, so its output is incomplete.
bool WriteTree(const Model& model, formats::logo::LogoWriter& writer, Record& scratch) {
  if (const auto* group = dynamic_cast<const MdlGroup*>(&model)) {
    Common(Kind::Group, *group, GroupBlock(*group), scratch);
    writer.Write(scratch);
    for (const auto& child : *group->children()) {
      if (!WriteTree(*child, writer, scratch)) return false;
    }
    // Only the kind is set; the other fields are still those of the last record written.
    scratch.kind = Kind::GroupEnd;
    writer.Write(scratch);
    return true;
  }
  if (!LeafRecord(model, scratch)) return false;
  writer.Write(scratch);
  return true;
}

}  // namespace

void BindGroup(const Record& record, MdlGroup& group) {
  group.setName(record.name);
  formats::ByteWriter raw;
  // Five int32 make 20 bytes, copied to the start of parameterBlock, which must have room for
  // them.
  for (int32_t value : record.block) raw.I32(value);
  std::copy(raw.bytes().begin(), raw.bytes().end(), group.parameterBlock.begin());
  group.restoreBold(BoldOf(*record.bold));
  group.restoreHatch(HatchOf(record.hatch));
}

std::unique_ptr<Model> LeafOf(const Record& record, const ModelSettings* settings) {
  switch (record.kind) {
    case Kind::Lines: return Polyline(record, settings);
    case Kind::Rect: return ShapeOf<MdlRect, ParamRect>(record, settings, &MdlRect::setRectParam, nullptr);
    case Kind::Circle:
      return ShapeOf<MdlCircle, ParamCircle>(record, settings, &MdlCircle::setCircleParam,
                                             EllipsePerimeterBound);
    case Kind::Arc: return ShapeOf<MdlArc, ParamArc>(record, settings, &MdlArc::setArcParam, ArcLength);
    case Kind::KxFont: return MarkerText(record, settings);
    case Kind::TtFont: return TrueTypeText(record, settings);
    // Groups have no leaf object. Null here looks the same as a refused record, so a caller must
    // handle both group kinds before calling.
    case Kind::Group:
    case Kind::GroupEnd: break;
  }
  return nullptr;
}

bool WriteRecords(const Model& model, formats::logo::LogoWriter& writer) {
  // One record for the whole tree lets its strings and point list keep their capacity from object
  // to object.
  Record scratch;
  return WriteTree(model, writer, scratch);
}

// A null child list marks a leaf. A group holding a rectangle and a five-point polyline tallies 2
// + 1 + 1 = 4 records and 5 points. Leaves of unknown kind count too, though WriteRecords refuses
// them.
LogoTally TallyRecords(const Model& model) {
  const ModelPtrList* children = model.children();
  if (!children) {
    const auto* line = dynamic_cast<const MdlLines*>(&model);
    return {1, line ? line->stroke().size() : 0};
  }
  LogoTally tally{2, 0};
  for (const auto& child : *children) {
    const LogoTally inner = TallyRecords(*child);
    tally.records += inner.records;
    tally.points += inner.points;
  }
  return tally;
}

}  // namespace quillet
