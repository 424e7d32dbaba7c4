#pragma once
// A document controller on a private copy of the bundled environment (the
// real settings file, marker models and marker fonts), driven through a
// recording director.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/editing/logo_controller.h"
#include "editor/model/mdl_lines.h"
#include "editor/texts/resource_data.h"
#include "platform/program_folder.h"
#include "tests/editor/editing/bundled_environment.h"
#include "tests/editor/editing/recording_director.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {

class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResourceData().SetLanguage(1);
    home_ = scratch_.path() / "env";
    CopyEnvironment(home_);
    StartController();
  }
  void TearDown() override {
    controller_.reset();
    ResourceData().SetLanguage(1);
  }

  // The document engines of `services` (none by default: bold objects keep
  // their source strokes).
  void StartController(const DocumentServices& services = {}) {
    environment_ = std::make_unique<RegInfo>(EnvironmentAt(home_));
    controller_ = std::make_unique<LogoController>(
        *environment_,
        [this](LogoController& controller) {
          auto made = std::make_unique<RecordingDirector>(controller);
          director_ = made.get();
          return made;
        },
        services);
  }
  // Destroys the controller (it writes its settings) and starts a new one on
  // the same environment.
  void RestartController() {
    controller_.reset();
    StartController();
  }

  std::filesystem::path Home() const { return home_; }
  std::filesystem::path Sample(const char* name) const { return home_ / "samples" / name; }
  std::filesystem::path Scratch(const char* name) const { return scratch_.path() / name; }

  LogoController& controller() { return *controller_; }
  RecordingDirector& director() { return *director_; }
  std::size_t ObjectCount() { return controller_->root().children()->size(); }

  // A polyline of the given points added to the document through the
  // factory and the execute protocol.
  Model* AddLine(std::initializer_list<VecPoint> points) {
    auto line = std::make_unique<MdlLines>(&controller_->modelSettings());
    line->setStroke(Line(points));
    Model* added = line.get();
    EXPECT_TRUE(
        controller_->Execute(controller_->factory().AddModel(std::move(line), controller_->root(), -1)));
    return added;
  }

  platform::testing::ScratchFolder scratch_;
  std::filesystem::path home_;
  std::unique_ptr<RegInfo> environment_;
  std::unique_ptr<LogoController> controller_;
  RecordingDirector* director_ = nullptr;
};

}  // namespace quillet::test
