// Writes the sample logos of the bundled environment: "sample.LOGO" with
// every kind of object the editor draws (polylines with curves, rectangle,
// ellipse, arc, a group, straight and arc text in the marker fonts) and
// "sample.VEC", its marking strokes for the default marker model.
//
//   marksuite-samples OUTPUT_FOLDER [--japanese FON] [--western FON] [--chinese FON]
#include <fmt/core.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "editor/files/logo_file_io.h"
#include "editor/files/vec_file_io.h"
#include "editor/model/kx_font.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"

namespace quillet {
namespace {

// An empty font path means that the option was not given; Run then loads no file for that set.
struct Options {
  std::filesystem::path output;
  std::array<std::filesystem::path, 3> fonts;  // by set kind: Japanese, Western, Chinese
};

// Options come in pairs of name and path after the folder, in any order, and a repeated name keeps
// its last path. An unknown name gives nullopt, which main answers with the usage text.
std::optional<Options> ParseOptions(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  Options options;
  options.output = argv[1];
  const std::map<std::string, int> kinds{{"--japanese", 0}, {"--western", 1}, {"--chinese", 2}};
  for (int i = 2; i + 1 < argc; i += 2) {
    const auto kind = kinds.find(argv[i]);
    if (kind == kinds.end()) return std::nullopt;
    options.fonts[static_cast<std::size_t>(kind->second)] = argv[i + 1];
  }
  return options;
}

// The model is added to the list before it is selected by name. Run writes the same name into the
// file info, so change both together.
ModelSettings DefaultMarker() {
  ModelSettings settings;
  settings.machine.models.push_back({u"KX-615", 1, 110000, 55000, 180});
  settings.machine.SelectModel(u"KX-615");
  return settings;
}

// Names the object and hands it to the group. The reference is taken before the move, because
// `object` is null afterwards.
template <typename Object>
Object& Add(MdlGroup& group, std::unique_ptr<Object> object, std::u16string name) {
  object->setName(std::move(name));
  Object& added = *object;
  group.addChild(std::move(object));
  return added;
}

// Starts from the parameters the new object already has and overwrites those set here, so any
// other field keeps its default. The radius and angles are set whatever the style.
void AddText(MdlGroup& root, const ModelSettings& settings, std::u16string text, uint8_t charset,
             uint8_t style, int32_t x, int32_t y) {
  auto object = std::make_unique<MdlKxFont>(&settings);
  ParamFont param = object->fontParam();
  param.text = std::move(text);
  param.charset = charset;
  param.style = style;
  param.x = x;
  param.y = y;
  param.height = 6000;
  param.width = 5000;
  // Of the sample texts only the first has style 2 and gets 60000; the styles 5, 1 and 0 get 1000.
  param.spacing = style == 2 ? 60000 : 1000;
  param.radius = 30000;
  param.startAngle = 150000;
  param.intervalAngle = 12000;
  object->setFontParam(param);
  Add(root, std::move(object), u"text");
}

// The objects are given the address of `settings`, so it should outlive the returned tree, as it
// does in Run.
std::unique_ptr<MdlGroup> SampleDocument(const ModelSettings& settings) {
  auto root = std::make_unique<MdlGroup>(&settings);
  auto wave = std::make_unique<MdlLines>(&settings);
  wave->setStroke({{-45000, -40000, 0},
                   {-35000, -30000, 1},
                   {-25000, -40000, 1},
                   {-15000, -30000, 1},
                   {-5000, -40000, 0},
                   {5000, -40000, 2}});
  Add(*root, std::move(wave), u"wave");
  auto frame = std::make_unique<MdlRect>(&settings);
  frame->setRectParam({-50000, -50000, 100000, 100000, 0});
  Add(*root, std::move(frame), u"frame");
  // A group inside the root, so that the sample also contains nested children. It is filled
  // through the local pointer first, since the last Add moves it into the root.
  auto badge = std::make_unique<MdlGroup>(&settings);
  auto ellipse = std::make_unique<MdlCircle>(&settings);
  ellipse->setCircleParam({30000, -30000, 12000, 8000, 20000});
  Add(*badge, std::move(ellipse), u"ellipse");
  auto arc = std::make_unique<MdlArc>(&settings);
  arc->setArcParam({30000, -30000, 15000, 20000, 160000});
  Add(*badge, std::move(arc), u"arc");
  Add(*root, std::move(badge), u"badge");
  // The two numbers after each text are charset and style. The charsets 1, 1, 0 and 2 use the same
  // numbering as the font sets, so every set has at least one text.
  AddText(*root, settings, u"QUILLET SAMPLE", 1, 2, -30000, 20000);
  AddText(*root, settings, u"Marked with care", 1, 5, 0, 0);
  AddText(*root, settings, u"ロゴデータ", 0, 1, -30000, 35000);
  AddText(*root, settings, u"标志数据", 2, 0, 10000, 35000);
  return root;
}

// Binds the tree to the three font sets as the editor does: set 0, 2, then 1.
void BindFonts(MdlGroup& root, std::array<KxFont, 3>& sets) {
  for (std::size_t kind : {0u, 2u, 1u}) root.setMarkerFont(&sets[kind]);
}

// Stops with 1 at the first failure. The logo is written before the strokes, so a failure at the
// second file leaves the first in place.
int Run(const Options& options) {
  const ModelSettings settings = DefaultMarker();
  // Declared before the tree, which receives pointers to these sets, so that they are destroyed
  // after it.
  std::array<KxFont, 3> sets;
  for (std::size_t kind = 0; kind < sets.size(); ++kind) {
    sets[kind].setKind(static_cast<uint8_t>(kind));
    // A set without a path is skipped here, while a path that fails to load ends the run before
    // the output folder is created.
    if (!options.fonts[kind].empty() && sets[kind].loadFile(options.fonts[kind]) != FontFileResult::Done) {
      fmt::print(stderr, "cannot load the font {}\n", options.fonts[kind].string());
      return 1;
    }
  }
  std::unique_ptr<MdlGroup> root = SampleDocument(settings);
  BindFonts(*root, sets);
  std::filesystem::create_directories(options.output);
  TFileInfo info;
  info.title = u"Sample logo";
  info.machine = u"KX-615";
  info.path = options.output / "sample.LOGO";
  if (TLogoFileIo(&settings).write(info, *root) != FileResult::Done) {
    fmt::print(stderr, "cannot write {}\n", info.path.string());
    return 1;
  }
  // Only the path changes; the title and machine set above serve both files.
  info.path = options.output / "sample.VEC";
  if (TVecFileIo(&settings).write(info, *root) != FileResult::Done) {
    fmt::print(stderr, "cannot write {}\n", info.path.string());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace quillet

// The exit code is 0 on success, 1 when a font cannot be loaded or a file cannot be written, and 2
// for a command line that ParseOptions rejects.
int main(int argc, char** argv) {
  const auto options = quillet::ParseOptions(argc, argv);
  if (!options) {
    fmt::print(stderr, "usage: {} OUTPUT_FOLDER [--japanese FON] [--western FON] [--chinese FON]\n", argv[0]);
    return 2;
  }
  return quillet::Run(*options);
}
