/*
 * Translates between drawing objects and what the property panel shows. PanelKindOf classifies an
 * object, and the kind selects list and page texts; further rules pick point texts, the listed
 * font face and which text controls are enabled. BoldControlsOf and HatchControlsOf unpack a
 * parameter record into control values, and BoldRecord and HatchRecord build a new record from
 * them. Both builders also take the record shown, from which they keep what the controls leave
 * undecided.
 */
#include "editor/shell/panel_rules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/texts/resource_data.h"
#include "platform/text_format.h"

namespace quillet {
namespace {

constexpr uint8_t kBoldKeptFlags = 0x0C;  // junction handling and the reserved bit

TextId KindText(PanelKind kind) {
  switch (kind) {
    case PanelKind::Lines: return TextId::KindLine;
    case PanelKind::Rect: return TextId::KindRectangle;
    case PanelKind::Circle: return TextId::KindCircle;
    case PanelKind::Arc: return TextId::KindArc;
    case PanelKind::MarkerText: return TextId::KindMarkerFont;
    case PanelKind::TrueTypeText: return TextId::KindTrueTypeFont;
    case PanelKind::Root:
    case PanelKind::Group: break;
  }
  return TextId::KindGroup;
}

// Lets a negative tag, which stands for no choice, keep the value already shown; any other tag is
// converted to Value, so it must fit.
template <typename Value>
Value Selected(int tag, Value shown) {
  return tag < 0 ? shown : static_cast<Value>(tag);
}

}  // namespace

// The first cast that succeeds decides, so a class derived from another one tested here has to
// come before it. An object of any other class yields no kind, which ObjectListLine shows as a
// group.
std::optional<PanelKind> PanelKindOf(const Model& object) {
  if (dynamic_cast<const MdlGroup*>(&object)) return PanelKind::Group;
  if (dynamic_cast<const MdlLines*>(&object)) return PanelKind::Lines;
  if (dynamic_cast<const MdlRect*>(&object)) return PanelKind::Rect;
  if (dynamic_cast<const MdlCircle*>(&object)) return PanelKind::Circle;
  if (dynamic_cast<const MdlArc*>(&object)) return PanelKind::Arc;
  if (dynamic_cast<const MdlKxFont*>(&object)) return PanelKind::MarkerText;
  if (dynamic_cast<const MdlTtFont*>(&object)) return PanelKind::TrueTypeText;
  return std::nullopt;
}

std::u16string ObjectListLine(const Model& object) {
  const std::optional<PanelKind> kind = PanelKindOf(object);
  std::u16string line(Text(KindText(kind.value_or(PanelKind::Group))));
  line += u"[";
  line += object.name().empty() ? std::u16string(Text(TextId::UnnamedObject)) : object.name();
  line += u"]";
  return line;
}

TextId PageCaption(PanelKind kind) {
  switch (kind) {
    case PanelKind::Lines: return TextId::CaptionLine;
    case PanelKind::Rect: return TextId::CaptionRectangle;
    case PanelKind::Circle: return TextId::CaptionCircle;
    case PanelKind::Arc: return TextId::CaptionArc;
    case PanelKind::MarkerText: return TextId::CaptionMarkerFont;
    case PanelKind::TrueTypeText: return TextId::CaptionTrueTypeFont;
    // The root has its own caption here, whereas KindText gives it the group's text.
    case PanelKind::Root: return TextId::PanelRootCaption;
    case PanelKind::Group: break;
  }
  return TextId::CaptionGroup;
}

TextId PointAttributeText(uint8_t attribute, bool endPoint) {
  constexpr std::array<TextId, 4> kEnd{TextId::PointTypeProperty0, TextId::PointTypeProperty1,
                                       TextId::PointTypeProperty2, TextId::PointTypeProperty3};
  constexpr std::array<TextId, 4> kInterior{TextId::PointTypeStraight, TextId::PointTypeSpline,
                                            TextId::PointTypeProperty2, TextId::PointTypeProperty3};
  return (endPoint ? kEnd : kInterior)[attribute & 3];
}

// The order matches the tables in PointAttributeText, so a choice's position is the attribute it
// names. An interior point is offered only values 0 and 1, whatever the mode.
std::vector<TextId> PointAttributeChoices(bool endPoint, bool fontDataMode) {
  if (!endPoint) return {TextId::PointTypeStraight, TextId::PointTypeSpline};
  if (!fontDataMode) return {TextId::PointTypeProperty0, TextId::PointTypeProperty1};
  return {TextId::PointTypeProperty0, TextId::PointTypeProperty1, TextId::PointTypeProperty2,
          TextId::PointTypeProperty3};
}

std::u16string MillimetreText(int32_t micrometres) {
  // Widened first, because the lowest int32_t has no positive counterpart in 32 bits.
  const int64_t value = micrometres;
  const uint64_t magnitude = static_cast<uint64_t>(value < 0 ? -value : value);
  std::string text = value < 0 ? "-" : "";
  std::string fraction = std::to_string(magnitude % 1000);
  // Pads the fraction to three digits: -50 gives "-", 0 and "050", hence "-0.050"; the sign is
  // kept apart because -50 / 1000 is 0.
  text += std::to_string(magnitude / 1000) + "." + std::string(3 - fraction.size(), '0') + fraction;
  return {text.begin(), text.end()};
}

bool IsProportionalStyle(uint8_t style) { return style == 1 || style == 5 || style == 6; }

namespace {

int IndexOfFamily(const std::vector<std::u16string>& families, const std::u16string& family) {
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (platform::CompareTextNoCase(families[i], family) == 0) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

ListedFace ChooseListedFace(const std::vector<std::u16string>& families, const std::u16string& requested,
                            const std::u16string& used) {
  if (families.empty()) return {};
  const int own = IndexOfFamily(families, requested);
  if (own >= 0) return {own, false};
  // A miss is -1, which max turns into the first family. With families A and B, a request for X
  // drawn as B gives {1, true}.
  const int substitute = std::max(IndexOfFamily(families, used), 0);
  // A text that names no face is drawn in the engine's default one.
  return {substitute, !requested.empty()};
}

TextPaneRules MarkerTextPanes(uint8_t style, uint8_t kerning) {
  TextPaneRules rules;
  rules.straight = style <= 2;
  rules.spacingLabel = style == 2 ? TextId::TextAllWidthLabel : TextId::TextIntervalLabel;
  rules.kerningEnabled = IsProportionalStyle(style);
  // Needs kerning 0 as well: style 1 then enables both controls, while style 2 enables neither.
  rules.spaceWidthEnabled = rules.kerningEnabled && kerning == 0;
  return rules;
}

BoldControls BoldControlsOf(const ParamBold& bold) {
  BoldControls controls;
  controls.state = bold.state();
  controls.method = bold.method;
  controls.lineCount = bold.lineCount;
  controls.interval = bold.interval;
  controls.optimise = bold.optimiseMode();
  controls.spiralWidth = bold.spiralWidth;
  controls.spiralPeriod = bold.spiralPeriod;
  controls.spiralAdjust = bold.spiralAdjust;
  return controls;
}

ParamBold BoldRecord(const BoldControls& controls, const ParamBold& shown) {
  ParamBold bold;
  // Assigned before the setters, so this whole-byte write cannot undo anything they put there.
  // Shown flags 0x0F leave 0x0C.
  bold.flags = static_cast<uint8_t>(shown.flags & kBoldKeptFlags);
  bold.setState(controls.state);
  bold.setOptimiseMode(Selected<uint8_t>(controls.optimise, shown.optimiseMode()));
  bold.lineCount = static_cast<int16_t>(controls.lineCount);
  bold.interval = static_cast<int16_t>(controls.interval);
  bold.method = Selected<uint8_t>(controls.method, shown.method);
  bold.spiralAdjust = Selected<uint8_t>(controls.spiralAdjust, shown.spiralAdjust);
  bold.spiralWidth = static_cast<int16_t>(controls.spiralWidth);
  bold.spiralPeriod = static_cast<int16_t>(controls.spiralPeriod);
  return bold;
}

HatchControls HatchControlsOf(const ParamHatch& hatch) {
  // Any non-zero state becomes on, which HatchRecord writes back as 1.
  return {hatch.state() != 0, hatch.hatchingOnly(), hatch.direction(), hatch.margin, hatch.interval};
}

ParamHatch HatchRecord(const HatchControls& controls, const ParamHatch& shown) {
  // Hatching alone needs hatching on, so a ticked "only" is dropped when it is off.
  const bool only = controls.on && controls.only;
  const int direction = Selected<int>(controls.direction, shown.direction());
  ParamHatch hatch;
  // Bit 0 is on, bit 3 is only, bits 4 to 7 the direction: on, only and direction 2 give 0x01 |
  // 0x08 | 0x20 = 0x29.
  hatch.flags = static_cast<uint8_t>((controls.on ? 1 : 0) | (only ? 8 : 0) | ((direction & 0x0F) << 4));
  hatch.margin = static_cast<int16_t>(controls.margin);
  hatch.reserved = 0;
  hatch.interval = static_cast<int16_t>(controls.interval);
  return hatch;
}

}  // namespace quillet
