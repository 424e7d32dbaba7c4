#pragma once
// Creates the document's commands: each creation function performs its
// change and returns a CommandOutcome (the command, or none and the failure
// code with the document unchanged). Besides the creation functions the
// factory holds the state they consult: the points being entered for a new
// object, the editor mode and the controller's three marker-font sets.
//
// Result objects: after every creation function, resultObjects() names the
// objects the caller should select next, in order, as they are in the tree
// right after the change (a rotation, a scaling or a group drag puts clones
// in place of the originals, which are then only held by the command). It
// is empty after a failure, after a deletion and after an optimisation, and
// stays valid until the next creation function or the next undo or redo.
//
//   added object(s), paste, import, hatch   the new objects / group
//   creation from the entered points        the new object (in font-glyph
//                                           mode the polylines it became)
//   group                                   the new group
//   ungroup                                 the former members
//   convert to lines                        the new polylines
//   rotate / scale / drag                   the clones or the same objects
//   move, centre, order, parameters, name   the same objects
//   line edits                              the edited line; the first half
//                                           of a split; the joined line
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/cmd_model_order.h"
#include "editor/commands/command_outcome.h"
#include "editor/commands/drag_geometry.h"
#include "editor/geometry/optimiser/optimiser.h"
#include "editor/model/mdl_group.h"
#include "editor/model/param_font.h"
#include "editor/model/shape_params.h"
#include "editor/model/vec_point.h"
#include "platform/code_page.h"

namespace quillet {

class FillProgress;
class KxFont;

// Which axes a centring moves along.
enum class CenterAxes { Both, Horizontal, Vertical };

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

  // The narrow code page of imported file titles (936 for a Simplified
  // Chinese user interface, else 932).
  void SetFileCodePage(platform::CodePage codePage) { fileCodePage_ = codePage; }

  // The objects to select after the last successful creation (see above).
  const std::vector<Model*>& resultObjects() const { return results_; }

  // --- adding, removing and arranging objects ---
  // Inserts `object` into `parent` before `index` (-1 appends).
  CommandOutcome AddModel(std::unique_ptr<Model> object, MdlGroup& parent, int index = -1);
  // Appends every object in order (a paste), as one macro.
  CommandOutcome AddModels(ModelPtrList objects, MdlGroup& parent);
  // Selections are given in selection order; one child command per object,
  // the first failure rolls the others back and gives its code.
  CommandOutcome DeleteModels(const std::vector<Model*>& selection);                        // 13
  CommandOutcome MoveModels(const std::vector<Model*>& selection, int32_t dx, int32_t dy);  // 80
  CommandOutcome RotateModels(const std::vector<Model*>& selection, int32_t angle);         // 85
  CommandOutcome UngroupModels(const std::vector<Model*>& selection);                       // 14, 12
  CommandOutcome ToLines(const std::vector<Model*>& selection);                             // 12
  CommandOutcome ScaleModel(Model& object, int32_t percentX, int32_t percentY);             // 84, 241
  CommandOutcome ModelOrder(Model& object, OrderStep step);                                 // 10, 11, 12
  CommandOutcome GroupModels(const std::vector<Model*>& selection);                         // 12
  // Centres the selection on `reference`: a single ellipse through its
  // parameters, anything else by moving the selection so that the centre of
  // its united bounding box lands there. 83 when an object has no extent.
  CommandOutcome Center(const std::vector<Model*>& selection, const VecPoint& reference, CenterAxes axes);

  // --- line edits (codes of editor/geometry/line_edit_result.h) ---
  CommandOutcome AddLinePoint(Model& line, const VecPoint& click, int32_t tolerance);
  CommandOutcome DeleteLinePoint(Model& line, std::size_t index);
  CommandOutcome ModifyLinePoint(Model& line, std::size_t index, const VecPoint& point);
  CommandOutcome SetLinePointAttribute(Model& line, std::size_t index, uint8_t attribute);
  // One reversal per polyline of the selection (others are skipped); 40
  // when there is none.
  CommandOutcome ReverseLines(const std::vector<Model*>& selection);
  CommandOutcome TrimLine(Model& line, const Model& root, const VecPoint& click);
  CommandOutcome CutLine(Model& line, const VecPoint& click);
  CommandOutcome ConnectLines(Model& first, Model& second);
  // Joins `line` with the polyline of its group whose end is nearest to the
  // click, reversing that one first when its last point is the nearer; 46
  // when there is none.
  CommandOutcome ConnectNearestLine(Model& line, const VecPoint& click);

  // --- parameters and names ---
  CommandOutcome ModParamRect(Model& object, const ParamRect& param);
  CommandOutcome ModParamCircle(Model& object, const ParamCircle& param);
  CommandOutcome ModParamArc(Model& object, const ParamArc& param);
  CommandOutcome ModParamFont(Model& object, const ParamFont& param);
  CommandOutcome ModParamBold(Model& object, const ParamBold& param);
  CommandOutcome ModParamHatch(Model& object, const ParamHatch& param);
  CommandOutcome ModObjName(Model& object, std::u16string name);  // 64
  // Optimises the stroke order of `group` (the root): it then holds only
  // plain polylines. 220 when the points do not fit the optimiser.
  CommandOutcome Optimize(MdlGroup& group, const OptimizeOptions& options);
  // One handle drag of the editing tools (drag_geometry.h).
  CommandOutcome DragPoint(Model& object, const HandleDrag& drag);

  // --- new objects from the entered points, added to `parent` ---
  // At least two points (100), all inside the editing area (101); a curve
  // makes the interior points spline points.
  CommandOutcome CreateLine(MdlGroup& parent, bool curve);
  CommandOutcome CreateRect(MdlGroup& parent);    // two corners; 104, 103
  CommandOutcome CreateCircle(MdlGroup& parent);  // centre, a point on it; 106, 105
  CommandOutcome CreateArc(MdlGroup& parent);     // centre, start, end; 115, 114
  // Marker-font text with the default parameters at the one entered point,
  // bound to the three font sets; 108.
  CommandOutcome CreateKxFont(MdlGroup& parent);
  // TrueType text at the one entered point, in the default face with
  // hatching off; 110.
  CommandOutcome CreateTtFont(MdlGroup& parent);
  // Hatches the closed area around `click` (editor/geometry/hatch_fill.h)
  // and appends the new group, named `groupName`, to `root`; 107, 113, 121,
  // 198, 199, 200.
  CommandOutcome HatchArea(const VecPoint& click, const ParamHatch& hatch, MdlGroup& root,
                           FillProgress& progress, std::u16string_view groupName);
  // Reads a .VEC (or .LOGO) file into a new group named after the file's
  // title and appends it to `parent`; 196 for a file without strokes,
  // 197 for a file that cannot be read.
  CommandOutcome ImportVecFile(const std::filesystem::path& path, MdlGroup& parent);

 private:
  // Adds a newly made object to `parent`, followed in font-glyph mode by
  // its conversion to polylines, and names the result.
  CommandOutcome AddCreated(std::unique_ptr<Model> object, MdlGroup& parent);
  void SetResults(std::vector<Model*> objects) { results_ = std::move(objects); }

  std::vector<VecPoint> points_;
  bool fontGlyphMode_ = false;
  std::array<KxFont*, kFontSetCount> fontSets_{};
  platform::CodePage fileCodePage_ = platform::CodePage::Cp932;
  std::vector<Model*> results_;
};

}  // namespace quillet
