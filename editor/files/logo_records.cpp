#include "editor/files/logo_records.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/units.h"
#include "platform/code_page.h"

namespace quillet {
namespace {

constexpr std::size_t kMaxStringUnits = 260;
constexpr std::size_t kMaxVersion1Characters = 50;
constexpr std::size_t kPolylinePointBytes = 9;

// Values stored in hundredths before version 4.
int32_t Hundredfold(int16_t value) { return static_cast<int32_t>(value) * 100; }

// A convex curve inside the square editing area is at most as long as the
// square's perimeter. Longer ellipses and arcs could never pass the area
// check, so a file holding one is damaged; refusing it before the polygon is
// built keeps a few bytes of a hostile file from costing gigabytes.
void RequireCurveFitsArea(double length, const ModelSettings& settings) {
  if (!(length <= 4.0 * settings.editSize)) throw FileDamage("curve larger than the editing area");
}

// An ellipse is never shorter than π(rx + ry).
double EllipsePerimeterBound(const ParamCircle& p) {
  return kPi * (std::fabs(static_cast<double>(p.radiusX)) + std::fabs(static_cast<double>(p.radiusY)));
}

double ArcLength(const ParamArc& p) {
  double sweep = static_cast<double>(p.endAngle) - p.startAngle;
  sweep = std::fmod(sweep, 360000.0);
  if (sweep <= 0) sweep += 360000.0;
  return AngleToRadians(sweep) * std::fabs(static_cast<double>(p.radius));
}

int16_t SaturatedInt16(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

}  // namespace

std::u16string LogoRecordReader::String() {
  if (version_ == 0) return {};
  const uint16_t length = in_.U16();
  if (length > kMaxStringUnits) throw FileDamage("string too long");
  if (version_ == 1) {
    std::u16string text = platform::CodePageToWide(in_.Take(length), platform::CodePage::Cp932);
    if (text.size() > kMaxVersion1Characters) text.resize(kMaxVersion1Characters);
    return text;
  }
  in_.RequireItems(length, 2);
  std::u16string text;
  text.reserve(length);
  for (uint16_t i = 0; i < length; ++i) text.push_back(static_cast<char16_t>(in_.U16()));
  return text;
}

ParamBold LogoRecordReader::Bold() {
  if (version_ >= 4) return in_.Block<ParamBold>();
  ParamBold bold;  // method 0, no spiral adjustment, spiral 600 / 450
  bold.flags = in_.U8();
  bold.lineCount = in_.I16();
  bold.interval = in_.I16();
  return bold;
}

ParamHatch LogoRecordReader::Hatch() {
  ParamHatch hatch = in_.Block<ParamHatch>();
  if (version_ == 1) hatch.margin = SaturatedInt16(static_cast<int32_t>(hatch.margin) * 100);
  return hatch;
}

std::array<int32_t, 5> LogoRecordReader::WideBlock() {
  std::array<int32_t, 5> block{};
  for (int i = 0; i < 4; ++i) block[static_cast<std::size_t>(i)] = in_.I32();
  block[4] = version_ >= 4 ? in_.I32() : Hundredfold(in_.I16());
  return block;
}

std::array<int32_t, 5> LogoRecordReader::ArcBlock() {
  std::array<int32_t, 5> block{};
  for (int i = 0; i < 3; ++i) block[static_cast<std::size_t>(i)] = in_.I32();
  for (int i = 3; i < 5; ++i) block[static_cast<std::size_t>(i)] = version_ >= 4 ? in_.I32() : Hundredfold(in_.I16());
  return block;
}

int32_t LogoRecordReader::Angle() { return version_ >= 4 ? in_.I32() : Hundredfold(in_.I16()); }

void LogoRecordReader::RequireOk(ModelResult result) {
  if (result != ModelResult::Ok) throw FileDamage("object does not take its parameters");
}

void LogoRecordReader::GroupBody(MdlGroup& group) {
  group.setName(String());
  const std::array<int32_t, 5> block = WideBlock();
  ByteWriter raw;
  for (int32_t value : block) raw.I32(value);
  std::copy(raw.bytes().begin(), raw.bytes().end(), group.parameterBlock.begin());
  group.restoreBold(Bold());
  group.restoreHatch(Hatch());
}

std::unique_ptr<Model> LogoRecordReader::Polyline() {
  auto line = std::make_unique<MdlLines>(settings_);
  line->setName(String());
  line->restoreBold(Bold());
  const uint32_t count = in_.U32();
  in_.RequireItems(count, kPolylinePointBytes);
  Line stroke;
  stroke.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t x = in_.I32();
    const int32_t y = in_.I32();
    stroke.push_back({x, y, in_.U8()});
  }
  RequireOk(line->setStroke(std::move(stroke)));
  return line;
}

template <typename Shape, typename Param>
std::unique_ptr<Model> LogoRecordReader::ShapeRecord(std::array<int32_t, 5> (LogoRecordReader::*readBlock)(),
                                                     ModelResult (Shape::*setParam)(const Param&),
                                                     double (*curveLength)(const Param&)) {
  auto shape = std::make_unique<Shape>(settings_);
  shape->setName(String());
  const std::array<int32_t, 5> b = (this->*readBlock)();
  shape->restoreBold(Bold());
  shape->setHatchParam(Hatch());
  const Param param{b[0], b[1], b[2], b[3], b[4]};
  if (curveLength) RequireCurveFitsArea(curveLength(param), *settings_);
  RequireOk(((*shape).*setParam)(param));
  return shape;
}

// Marker-font text keeps its parameters; its strokes come when the document
// is bound to the font sets, so none are laid out here.
std::unique_ptr<Model> LogoRecordReader::MarkerText() {
  auto text = std::make_unique<MdlKxFont>(settings_);
  text->setName(String());
  ParamFont param = text->fontParam();
  param.text = String();
  if (version_ == 1) param.text2 = String();
  param.height = in_.I32();
  param.width = in_.I32();
  param.spacing = in_.I32();
  param.x = in_.I32();
  param.y = in_.I32();
  param.radius = in_.I32();
  param.tilt = Angle();
  param.startAngle = Angle();
  param.intervalAngle = Angle();
  param.styleFlags = in_.U8();
  param.style = in_.U8();
  if (version_ >= 3) {
    ParamBold bold = Bold();
    if (version_ == 3) bold.spiralAdjust = 1;
    text->restoreBold(bold);
  }
  param.charset = version_ >= 2 ? in_.U8() : 0;
  if (version_ >= 5) {
    param.kerning = in_.U8();
    param.spaceWidth = in_.I32();
  } else {
    param.kerning = 2;
    param.spaceWidth = param.width;
  }
  RequireOk(text->setFontParam(param));
  return text;
}

std::unique_ptr<Model> LogoRecordReader::Leaf(uint8_t kind) {
  switch (static_cast<ModelKind>(kind)) {
    case ModelKind::Lines: return Polyline();
    case ModelKind::Rect:
      return ShapeRecord<MdlRect, ParamRect>(&LogoRecordReader::WideBlock, &MdlRect::setRectParam, nullptr);
    case ModelKind::Circle:
      return ShapeRecord<MdlCircle, ParamCircle>(&LogoRecordReader::WideBlock, &MdlCircle::setCircleParam,
                                                 EllipsePerimeterBound);
    case ModelKind::Arc:
      return ShapeRecord<MdlArc, ParamArc>(&LogoRecordReader::ArcBlock, &MdlArc::setArcParam, ArcLength);
    case ModelKind::KxFont: return MarkerText();
    case ModelKind::TtFont:  // outline-font text is not available in this build
    case ModelKind::Group:
    case ModelKind::GroupEnd: break;
  }
  throw FileDamage("unknown record kind");
}

void LogoRecordWriter::String(std::u16string_view text) {
  if (text.size() > kMaxStringUnits) throw FileDamage("string too long");
  out_.U16(static_cast<uint16_t>(text.size()));
  for (char16_t unit : text) out_.U16(unit);
}

void LogoRecordWriter::Bold(const Model& model) { out_.Block(model.boldParam()); }
void LogoRecordWriter::Hatch(const Model& model) { out_.Block(model.hatchParam()); }

template <typename Block>
void LogoRecordWriter::Common(uint8_t kind, const Model& model, const Block& block) {
  out_.U8(kind);
  String(model.name());
  out_.Block(block);
  Bold(model);
  Hatch(model);
}

void LogoRecordWriter::Tree(const Model& model) {
  if (const auto* group = dynamic_cast<const MdlGroup*>(&model)) {
    Common(static_cast<uint8_t>(ModelKind::Group), *group, group->parameterBlock);
    for (const auto& child : *group->children()) Tree(*child);
    out_.U8(static_cast<uint8_t>(ModelKind::GroupEnd));
    return;
  }
  Leaf(model);
}

void LogoRecordWriter::Leaf(const Model& model) {
  if (const auto* line = dynamic_cast<const MdlLines*>(&model)) {
    out_.U8(static_cast<uint8_t>(ModelKind::Lines));
    String(line->name());
    Bold(*line);
    out_.U32(static_cast<uint32_t>(line->stroke().size()));
    for (const VecPoint& p : line->stroke()) {
      out_.I32(p.x);
      out_.I32(p.y);
      out_.U8(p.attribute);
    }
  } else if (const auto* rect = dynamic_cast<const MdlRect*>(&model)) {
    Common(static_cast<uint8_t>(ModelKind::Rect), *rect, rect->rectParam());
  } else if (const auto* ellipse = dynamic_cast<const MdlCircle*>(&model)) {
    Common(static_cast<uint8_t>(ModelKind::Circle), *ellipse, ellipse->circleParam());
  } else if (const auto* arc = dynamic_cast<const MdlArc*>(&model)) {
    Common(static_cast<uint8_t>(ModelKind::Arc), *arc, arc->arcParam());
  } else if (const auto* text = dynamic_cast<const MdlKxFont*>(&model)) {
    const ParamFont& p = text->fontParam();
    out_.U8(static_cast<uint8_t>(ModelKind::KxFont));
    String(text->name());
    String(p.text);
    for (int32_t value : {p.height, p.width, p.spacing, p.x, p.y, p.radius, p.tilt, p.startAngle, p.intervalAngle}) {
      out_.I32(value);
    }
    out_.U8(p.styleFlags);
    out_.U8(p.style);
    Bold(*text);
    out_.U8(p.charset);
    out_.U8(p.kerning);
    out_.I32(p.spaceWidth);
  } else {
    throw FileDamage("object of an unknown kind");
  }
}

std::size_t LogoRecordCount(const Model& model) {
  const ModelPtrList* children = model.children();
  if (!children) return 1;
  std::size_t count = 2;
  for (const auto& child : *children) count += LogoRecordCount(*child);
  return count;
}

}  // namespace quillet
