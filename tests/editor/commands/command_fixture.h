#pragma once
// A document for command tests: a root group with the default machine
// settings, builders for its objects, and a readable picture of the tree
// (kinds, names and source points) so that a test can compare the document
// before a command, after it, after its undo and after its redo.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/command.h"
#include "editor/commands/command_factory.h"
#include "editor/commands/command_outcome.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_kx_font.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet::testing {

inline std::string KindOf(const Model& object) {
  if (dynamic_cast<const MdlGroup*>(&object)) return "G";
  if (dynamic_cast<const MdlLines*>(&object)) return "L";
  if (dynamic_cast<const MdlRect*>(&object)) return "R";
  if (dynamic_cast<const MdlCircle*>(&object)) return "C";
  if (dynamic_cast<const MdlArc*>(&object)) return "A";
  if (dynamic_cast<const MdlKxFont*>(&object)) return "T";
  return "?";
}

inline std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// "kind'name'{x,y,a ...}" per object; a group lists its children in [].
inline std::string Picture(const Model& object) {
  std::ostringstream out;
  out << KindOf(object) << "'" << Narrow(object.name()) << "'";
  if (const ModelPtrList* children = object.children()) {
    out << "[";
    for (const auto& child : *children) out << Picture(*child) << " ";
    out << "]";
    return out.str();
  }
  out << "{";
  for (const Line& stroke : object.sourceStrokes()) {
    for (const VecPoint& p : stroke) out << p.x << "," << p.y << "," << int{p.attribute} << " ";
    out << "|";
  }
  out << "}";
  return out.str();
}

class CommandTest : public ::testing::Test {
 protected:
  template <typename Kind>
  Kind* Append(MdlGroup& group, std::unique_ptr<Kind> object, std::u16string name = {}) {
    Kind* raw = object.get();
    raw->setName(std::move(name));
    group.addChild(std::move(object));
    return raw;
  }

  MdlLines* AddLine(MdlGroup& group, Line stroke, std::u16string name = {}) {
    return Append(group, MakeLine(settings, std::move(stroke)), std::move(name));
  }
  MdlLines* AddLine(Line stroke, std::u16string name = {}) {
    return AddLine(root, std::move(stroke), std::move(name));
  }

  MdlRect* AddRect(MdlGroup& group, const ParamRect& param, std::u16string name = {}) {
    auto rect = std::make_unique<MdlRect>(&settings);
    rect->setRectParam(param);
    return Append(group, std::move(rect), std::move(name));
  }
  MdlCircle* AddCircle(MdlGroup& group, const ParamCircle& param, std::u16string name = {}) {
    auto circle = std::make_unique<MdlCircle>(&settings);
    circle->setCircleParam(param);
    return Append(group, std::move(circle), std::move(name));
  }
  MdlArc* AddArc(MdlGroup& group, const ParamArc& param, std::u16string name = {}) {
    auto arc = std::make_unique<MdlArc>(&settings);
    arc->setArcParam(param);
    return Append(group, std::move(arc), std::move(name));
  }
  MdlGroup* AddGroup(MdlGroup& group, std::u16string name = {}) {
    return Append(group, std::make_unique<MdlGroup>(&settings), std::move(name));
  }

  // A short horizontal line at height y, named.
  MdlLines* Named(MdlGroup& group, const char16_t* name, int32_t y = 0) {
    return AddLine(group, Stroke({{0, y, 0}, {1000, y, 0}}), name);
  }

  std::string Document() const { return Picture(root); }

  // The command of a successful creation; fails the test otherwise.
  static std::unique_ptr<Command> Succeeded(CommandOutcome outcome) {
    EXPECT_TRUE(outcome.succeeded()) << "code " << int{outcome.code()};
    return outcome.TakeCommand();
  }

  // Undo gives `before`, redo `after`, a second undo `before` again.
  void ExpectUndoRedo(Command& command, const std::string& before, const std::string& after) {
    EXPECT_EQ(Document(), after) << "after the change";
    command.undo();
    EXPECT_EQ(Document(), before) << "after undo";
    command.redo();
    EXPECT_EQ(Document(), after) << "after redo";
    command.undo();
    EXPECT_EQ(Document(), before) << "after the second undo";
  }

  ModelSettings settings = DefaultModelSettings();
  MdlGroup root{&settings};
  CommandFactory factory;
};

// The children of a group in order.
inline std::vector<Model*> ChildOrderOf(const MdlGroup& group) {
  std::vector<Model*> children;
  for (const auto& child : *group.children()) children.push_back(child.get());
  return children;
}

// The names of a group's children in order.
inline std::vector<std::string> ChildNames(const MdlGroup& group) {
  std::vector<std::string> names;
  for (const auto& child : *group.children()) names.push_back(Narrow(child->name()));
  return names;
}

}  // namespace quillet::testing
