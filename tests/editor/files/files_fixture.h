#pragma once
// Settings of a 110 mm field with 55000 grid counts (2 µm per count), and a
// scratch folder for the files of one test.
#include <gtest/gtest.h>

#include <memory>

#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"
#include "tests/editor/model/model_fixture.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::testing {

class FilesTest : public ::testing::Test {
 protected:
  std::filesystem::path Path(const std::string& name) const { return folder.path() / name; }

  MdlLines* AddLine(MdlGroup& group, Line stroke) {
    auto line = MakeLine(settings, std::move(stroke));
    MdlLines* raw = line.get();
    group.addChild(std::move(line));
    return raw;
  }

  ModelSettings settings = DefaultModelSettings();
  platform::testing::ScratchFolder folder;
};

}  // namespace quillet::testing
