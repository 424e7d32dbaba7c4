// The factory's new objects: shapes and text from the entered points, the
// hatching of a closed area and the import of a vector file.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "editor/commands/cmd_add_model.h"
#include "editor/commands/cmd_to_lines.h"
#include "editor/commands/command_codes.h"
#include "editor/commands/command_factory.h"
#include "editor/commands/macro_builder.h"
#include "editor/files/file_io.h"
#include "editor/geometry/hatch/hatch_fill.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/mdl_tt_font.h"
#include "editor/model/stroke_curve.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

// A glyph cell is fitted into 818 font units (the part of the 1024-unit em
// between the baseline and the top, less a margin).
constexpr double kGlyphCellUnits = 818.0;

// The order in which the controller binds a document to the font sets.
constexpr std::array<std::size_t, 3> kFontBindingOrder{0, 2, 1};

bool InsideEditArea(const VecPoint& point, const ModelSettings& settings) {
  // The area is a square centred on the origin with its edges included: with a half size of 100,
  // both -100 and 100 are inside and 101 is outside.
  const int32_t half = settings.HalfEditSize();
  return point.x >= -half && point.x <= half && point.y >= -half && point.y <= half;
}

int32_t DistanceBetween(const VecPoint& a, const VecPoint& b) {
  // Widening to double before subtracting keeps distant coordinates from overflowing int32_t. From
  // (0, 0) to (30, 40) the result is 50.
  return RoundHalfAwayFromZero(std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y));
}

int32_t DirectionFrom(const VecPoint& from, const VecPoint& to) {
  // The order of the arguments matters: the angle is that of the vector leading from `from` to
  // `to`, and swapping them would turn it round.
  return DirectionAngle(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}

// The code of a new shape's parameter setter: OutOfArea its own code, any
// other refusal the shape's creation failure.
uint8_t CreationCode(ModelResult answer, uint8_t outOfArea, uint8_t failed) {
  return answer == ModelResult::OutOfArea ? outOfArea : failed;
}

// Fits the data of a .VEC file into the glyph cell of a font glyph: with e
// the larger extent in grid units, scale 818 / e about offsets that put the
// data's centre at (e/2 + e/8, e/2 + e/4).
void FitIntoGlyphCell(const TFileInfo& info, TFileIo& io) {
  // Widened to 64 bits so that neither the differences nor the sums below can overflow. For data
  // from (0, 0) to (400, 200) the extent is 400 and the centre (200, 100), which gives the offsets
  // 50 and 200 and a scale of 818 / 400 = 2.045.
  const int64_t width = static_cast<int64_t>(info.max.x) - info.min.x;
  const int64_t height = static_cast<int64_t>(info.max.y) - info.min.y;
  // The 1 keeps the division below defined when all the data lies in a single point.
  const int64_t extent = std::max<int64_t>({width, height, 1});
  const int64_t centreX = (static_cast<int64_t>(info.min.x) + info.max.x) / 2;
  const int64_t centreY = (static_cast<int64_t>(info.min.y) + info.max.y) / 2;
  const auto offsetX = static_cast<int32_t>(extent / 2 + extent / 8 - centreX);
  const auto offsetY = static_cast<int32_t>(extent / 2 + extent / 4 - centreY);
  const double scale = kGlyphCellUnits / static_cast<double>(extent);
  // Both axes get the same scale, so the proportions of the data are kept.
  io.setScaleOffset(offsetX, offsetY, scale, scale);
}

}  // namespace

// Expects an object that already has its parameters. Outside font-glyph mode, or for a polyline,
// this is a plain AddModel, which sets the results itself.
CommandOutcome CommandFactory::AddCreated(std::unique_ptr<Model> object, MdlGroup& parent) {
  Model& created = *object;
  if (!fontGlyphMode_ || dynamic_cast<MdlLines*>(&created)) return AddModel(std::move(object), parent);
  results_.clear();
  // A glyph holds polylines only: the new shape is converted at once.
  MacroBuilder macro;
  // The addition has to come first, because CmdToLines looks up the object's parent and index.
  // Both steps form one macro, so a single undo takes back the shape and its conversion.
  macro.Add(CmdAddModel::Perform(parent, std::move(object)).Outcome());
  Creation<CmdToLines> conversion = CmdToLines::Perform(created);
  // Copied before Outcome() moves the command, and with it the list, out of `conversion`.
  const std::vector<Model*> lines =
      conversion.succeeded() ? conversion.command().lines() : std::vector<Model*>{};
  macro.Add(std::move(conversion).Outcome());
  CommandOutcome outcome = std::move(macro).Finish();
  if (outcome.succeeded()) SetResults(lines);
  return outcome;
}

CommandOutcome CommandFactory::CreateLine(MdlGroup& parent, bool curve) {
  results_.clear();
  if (points_.size() < 2) return CommandOutcome::Failure(kCodeLineNeedsTwoPoints);
  const ModelSettings& settings = *parent.settings();
  // All the entered points are checked before anything is built, so one point outside refuses the
  // whole line.
  if (!std::all_of(points_.begin(), points_.end(),
                   [&](const VecPoint& p) { return InsideEditArea(p, settings); })) {
    return CommandOutcome::Failure(kCodePointOutOfArea);
  }
  // A copy: the curve step changes the stroke, while the entered points stay until ClearPoints().
  Line stroke = points_;
  if (curve) MakeCurveThroughPoints(stroke);
  auto line = std::make_unique<MdlLines>(&settings);
  const ModelResult answer = line->setStroke(std::move(stroke));
  // Has a code of its own because the user has already been told, unlike with the refusals mapped
  // below.
  if (answer == ModelResult::BoldFailed) return CommandOutcome::Failure(kCodeBoldFailed);
  if (answer != ModelResult::Ok)
    return CommandOutcome::Failure(CreationCode(answer, kCodePointOutOfArea, kCodeLineFailed));
  return AddCreated(std::move(line), parent);
}

CommandOutcome CommandFactory::CreateRect(MdlGroup& parent) {
  results_.clear();
  if (points_.size() != 2) return CommandOutcome::Failure(kCodeRectFailed);
  const VecPoint& a = points_[0];
  const VecPoint& b = points_[1];
  ParamRect param;
  // The corners may be entered in either order: (300, 50) and (100, 200) give x 100, y 50, width
  // 200 and height 150.
  param.x = std::min(a.x, b.x);
  param.y = std::min(a.y, b.y);
  param.height = TruncateTowardZero(static_cast<double>(std::max(a.y, b.y)) - param.y);
  param.width = TruncateTowardZero(static_cast<double>(std::max(a.x, b.x)) - param.x);
  param.tilt = 0;
  auto rect = std::make_unique<MdlRect>(parent.settings());
  const ModelResult answer = rect->setRectParam(param);
  if (answer != ModelResult::Ok)
    return CommandOutcome::Failure(CreationCode(answer, kCodeRectOutOfArea, kCodeRectFailed));
  return AddCreated(std::move(rect), parent);
}

CommandOutcome CommandFactory::CreateCircle(MdlGroup& parent) {
  results_.clear();
  if (points_.size() != 2) return CommandOutcome::Failure(kCodeCircleFailed);
  const int32_t radius = DistanceBetween(points_[0], points_[1]);
  // Both radii get the same value, so a new ellipse always starts as a circle around the first
  // point.
  const ParamCircle param{points_[0].x, points_[0].y, radius, radius, 0};
  auto circle = std::make_unique<MdlCircle>(parent.settings());
  const ModelResult answer = circle->setCircleParam(param);
  if (answer != ModelResult::Ok) {
    return CommandOutcome::Failure(CreationCode(answer, kCodeCircleOutOfArea, kCodeCircleFailed));
  }
  return AddCreated(std::move(circle), parent);
}

CommandOutcome CommandFactory::CreateArc(MdlGroup& parent) {
  results_.clear();
  if (points_.size() != 3) return CommandOutcome::Failure(kCodeArcFailed);
  const VecPoint& centre = points_[0];
  // The radius comes from the start point alone; the end point gives only a direction. With centre
  // (0, 0), start (100, 0) and end (0, 250) the radius is 100.
  const ParamArc param{centre.x, centre.y, DistanceBetween(centre, points_[1]),
                       DirectionFrom(centre, points_[1]), DirectionFrom(centre, points_[2])};
  auto arc = std::make_unique<MdlArc>(parent.settings());
  const ModelResult answer = arc->setArcParam(param);
  if (answer != ModelResult::Ok)
    return CommandOutcome::Failure(CreationCode(answer, kCodeArcOutOfArea, kCodeArcFailed));
  return AddCreated(std::move(arc), parent);
}

CommandOutcome CommandFactory::CreateKxFont(MdlGroup& parent) {
  results_.clear();
  if (points_.size() != 1) return CommandOutcome::Failure(kCodeMarkerTextFailed);
  auto text = std::make_unique<MdlKxFont>(parent.settings());
  for (KxFont* set : fontSets_) {
    // A font set that is not loaded is null and is skipped. The binding comes before the
    // parameters are read and set.
    if (set) text->setMarkerFont(set);
  }
  // Starting from the text's own parameters keeps its defaults; only the position is replaced.
  ParamFont param = text->fontParam();
  param.x = points_[0].x;
  param.y = points_[0].y;
  // Unlike the shapes, text reports one code for every refusal, a position outside the area
  // included.
  if (text->setFontParam(param) != ModelResult::Ok) return CommandOutcome::Failure(kCodeMarkerTextFailed);
  return AddCreated(std::move(text), parent);
}

CommandOutcome CommandFactory::CreateTtFont(MdlGroup& parent) {
  results_.clear();
  if (points_.size() != 1) return CommandOutcome::Failure(kCodeTrueTypeTextFailed);
  auto text = std::make_unique<MdlTtFont>(parent.settings());
  ParamFont param = text->fontParam();
  param.x = points_[0].x;
  param.y = points_[0].y;
  if (text->setFontParam(param) != ModelResult::Ok) return CommandOutcome::Failure(kCodeTrueTypeTextFailed);
  return AddCreated(std::move(text), parent);
}

CommandOutcome CommandFactory::HatchArea(const VecPoint& click, const ParamHatch& hatch, MdlGroup& root,
                                         FillProgress& progress, std::u16string_view groupName) {
  results_.clear();
  HatchFillResult fill = HatchFill(click, hatch, root, *root.settings(), progress);
  // The group can be null when the fill did not finish, so it is named only if present.
  if (fill.group) fill.group->setName(std::u16string(groupName));
  // The fill's codes share the numbering of the commands' failure codes and are passed on
  // unchanged.
  if (fill.code != HatchFillCode::Done) return CommandOutcome::Failure(static_cast<uint8_t>(fill.code));
  // Goes straight to AddModel, so the hatch group stays a group in font-glyph mode too.
  return AddModel(std::move(fill.group), root);
}

CommandOutcome CommandFactory::ImportVecFile(const std::filesystem::path& path, MdlGroup& parent) {
  results_.clear();
  const std::optional<FileKind> kind = FileKindOf(path);
  if (!kind) return CommandOutcome::Failure(kCodeImportFailed);
  TFileIo io(parent.settings(), fileCodePage_);
  TFileInfo info;
  info.path = path;
  if (fontGlyphMode_ && *kind == FileKind::Vec) {
    // The fit needs the extent of the data, so the info is read first and the scale is set before
    // the strokes are read. Other imports skip this pass.
    if (io.readInfo(info) != FileResult::Done) return CommandOutcome::Failure(kCodeImportFailed);
    FitIntoGlyphCell(info, io);
  }
  // The group is filled outside the tree, so each failure below just discards it and leaves the
  // document unchanged.
  auto group = std::make_unique<MdlGroup>(parent.settings());
  if (io.read(info, *group) != FileResult::Done) return CommandOutcome::Failure(kCodeImportFailed);
  if (group->children()->empty()) return CommandOutcome::Failure(kCodeEmptyVecFile);
  // Marker-font text read from a .LOGO file gets its strokes from the sets.
  for (const std::size_t set : kFontBindingOrder) {
    // Sets that are null are skipped; one refused binding fails the whole import.
    if (fontSets_[set] && group->setMarkerFont(fontSets_[set]) != ModelResult::Ok) {
      return CommandOutcome::Failure(kCodeImportFailed);
    }
  }
  group->setName(info.title);
  return AddModel(std::move(group), parent);
}

}  // namespace quillet
