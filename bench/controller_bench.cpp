// The document controller on the bundled environment: open and save of a
// .LOGO of 10,000 objects through the controller's flows, and undo and redo
// of a move of 1,000 selected objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/editing/logo_controller.h"
#include "editor/files/logo_file_io.h"
#include "editor/model/mdl_lines.h"
#include "editor/shell/headless_director.h"
#include "tests/editor/editing/bundled_environment.h"

namespace quillet {
namespace {

// Holds the one controller the benchmarks share, over its own copy of the test environment.
// Members are destroyed in reverse order of declaration: the controller first, then the RegInfo it
// was built from, and last the scratch folder with the copied files, so keep this order.
class BenchEnvironment {
 public:
  BenchEnvironment() {
    test::CopyEnvironment(folder_.path() / "env");
    environment_ = std::make_unique<RegInfo>(test::EnvironmentAt(folder_.path() / "env"));
    controller_ = std::make_unique<LogoController>(*environment_, [](LogoController& owner) {
      return std::make_unique<HeadlessDirector>(owner, true, nullptr);
    });
  }
  LogoController& controller() { return *controller_; }
  std::filesystem::path File(const char* name) const { return folder_.path() / name; }

 private:
  platform::testing::ScratchFolder folder_;
  std::unique_ptr<RegInfo> environment_;
  std::unique_ptr<LogoController> controller_;
};

// Built on the first call and kept until the program exits, so a benchmark finds whatever document
// an earlier one left in the controller.
BenchEnvironment& Environment() {
  static BenchEnvironment environment;
  return environment;
}

// `count` polylines of 13 points spread over the marking area.
std::unique_ptr<MdlGroup> Polylines(const ModelSettings& settings, int count) {
  auto root = std::make_unique<MdlGroup>(&settings);
  for (int i = 0; i < count; ++i) {
    Line stroke;
    // With i = 257 the stroke starts at x = -50000 + 57 * 1000 = 7000 and y = -50000 + 2 * 10 =
    // -49980. Its 13 points span 12 * 60 = 720, less than the step of 1000, so neighbours in a row
    // stay apart.
    for (int k = 0; k < 13; ++k)
      stroke.push_back({-50000 + (i % 100) * 1000 + k * 60, -50000 + (i / 100) * 10, 0});
    auto line = std::make_unique<MdlLines>(&settings);
    line->setStroke(std::move(stroke));
    root->addChild(std::move(line));
  }
  return root;
}

const std::filesystem::path& LargeLogo() {
  static const std::filesystem::path path = [] {
    LogoController& controller = Environment().controller();
    const std::filesystem::path file = Environment().File("large.LOGO");
    TLogoFileIo io(&controller.modelSettings());
    TFileInfo info;
    info.path = file;
    info.title = u"Large";
    info.machine = controller.modelSettings().machine.CurrentModelName();
    // No benchmark state is at hand here, so a failed write ends the program.
    if (io.write(info, *Polylines(controller.modelSettings(), 10000)) != FileResult::Done) std::abort();
    return file;
  }();
  return path;
}

void BM_OpenLogo10000Objects(benchmark::State& state) {
  LogoController& controller = Environment().controller();
  for (auto _ : state) {
    controller.OpenDocument(LargeLogo());
    if (controller.root().children()->size() != 10000) state.SkipWithError("the document did not open");
  }
}
BENCHMARK(BM_OpenLogo10000Objects)->Unit(benchmark::kMillisecond);

void BM_SaveLogo10000Objects(benchmark::State& state) {
  LogoController& controller = Environment().controller();
  controller.OpenDocument(LargeLogo());
  const std::filesystem::path target = Environment().File("saved.LOGO");
  for (auto _ : state) {
    if (!controller.SaveDocument(target, u"Large")) state.SkipWithError("the document was not saved");
  }
}
BENCHMARK(BM_SaveLogo10000Objects)->Unit(benchmark::kMillisecond);

void BM_UndoRedoMove1000Objects(benchmark::State& state) {
  LogoController& controller = Environment().controller();
  // The shared controller may still hold the 10,000 objects of another benchmark; the count
  // reported below needs an empty start.
  controller.NewDocument();
  auto lines = Polylines(controller.modelSettings(), 1000);
  std::vector<Model*> selection;
  for (auto& line : lines->clearChildren()) {
    // The pointer has to be taken before the move below empties `line`.
    selection.push_back(line.get());
    controller.Execute(controller.factory().AddModel(std::move(line), controller.root(), -1));
  }
  controller.SetSelection(selection);
  // The move comes after the 1,000 additions, so it is the command Undo takes back. Redo applies
  // it again, which gives each iteration the same starting state.
  controller.MoveSelection(100, 100);
  for (auto _ : state) {
    controller.Undo();
    controller.Redo();
  }
  state.counters["objects"] = static_cast<double>(controller.root().children()->size());
}
BENCHMARK(BM_UndoRedoMove1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
