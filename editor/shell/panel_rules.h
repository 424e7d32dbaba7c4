#pragma once
// The property panel's decisions that need no window: which page an object
// shows, the lines of the object lists and of the point list, which text
// panes and fields apply to a style, and the bold and hatch records built
// from the controls.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/params.h"
#include "editor/texts/text_id.h"

namespace quillet {

class Model;

// The kind the panel shows, in page order of its kinds.
enum class PanelKind : uint8_t {
  Root = 0,
  Lines = 1,
  Rect = 2,
  Circle = 3,
  Arc = 4,
  MarkerText = 5,
  TrueTypeText = 6,
  Group = 7,
};

// The exact kind of `object`; none for a kind the panel has no page for.
std::optional<PanelKind> PanelKindOf(const Model& object);

// One line of an object list: the kind's padded name, then the object's
// name (or the unnamed text) in brackets.
std::u16string ObjectListLine(const Model& object);

// The caption of the page that shows `kind` (an object kind, not the root).
TextId PageCaption(PanelKind kind);

// --- polylines ---
// The attribute column of the point list for a point of `attribute`.
TextId PointAttributeText(uint8_t attribute, bool endPoint);
// The choices of the attribute combo, the attribute being the index: end
// points have two properties (four in font-data mode), interior points a
// straight or a spline segment.
std::vector<TextId> PointAttributeChoices(bool endPoint, bool fontDataMode);
// A coordinate of the point list in millimetres with three decimals.
std::u16string MillimetreText(int32_t micrometres);

// --- text ---
struct TextPaneRules {
  bool straight = true;              // the straight pane, else the arc pane
  TextId spacingLabel = TextId::TextIntervalLabel;
  bool kerningEnabled = false;       // marker-font kerning pane
  bool spaceWidthEnabled = false;    // within it
};
// For a marker-font text of layout `style` at kerning level `kerning`.
TextPaneRules MarkerTextPanes(uint8_t style, uint8_t kerning);
bool IsProportionalStyle(uint8_t style);

// The face a TrueType text's face combo shows among the installed
// `families`: the text's own face when it is listed (case ignored), else
// the face the engine drew it in, else the first; `missing` when the text's
// own face is not listed (a text naming no face is not missing one).
// `index` is -1 when nothing is listed.
struct ListedFace {
  int index = -1;
  bool missing = false;
};
ListedFace ChooseListedFace(const std::vector<std::u16string>& families, const std::u16string& requested,
                            const std::u16string& used);

// --- bold pane ---
// A combo box reads -1 when none of its items is selected.
struct BoldControls {
  uint8_t state = 0;  // check box: 0 off, 1 on, 2 grayed
  int method = 0;
  int lineCount = 1;
  int interval = 200;
  int optimise = 0;
  int spiralWidth = 600;
  int spiralPeriod = 450;
  int spiralAdjust = 0;
};
BoldControls BoldControlsOf(const ParamBold& bold);
// The record the pane sends. The shown object's junction and reserved flag
// bits are kept, and so is any field whose combo has nothing selected (a
// value the pane does not offer, read from a file).
ParamBold BoldRecord(const BoldControls& controls, const ParamBold& shown);
// Whether the pane's other controls are usable: while the box is checked.
inline bool BoldDetailsEnabled(uint8_t state) { return state == 1; }

// --- hatch pane ---
struct HatchControls {
  bool on = false;
  bool only = false;
  int direction = 0;
  int margin = 0;
  int interval = 500;
};
HatchControls HatchControlsOf(const ParamHatch& hatch);
// The record the pane sends: hatching off clears "fill only" first; the
// reserved field is written as 0. A direction that is not selected keeps
// the shown one.
ParamHatch HatchRecord(const HatchControls& controls, const ParamHatch& shown);

}  // namespace quillet
