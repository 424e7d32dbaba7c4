/*
 * Gives each test a fresh copy of the environment in its own scratch folder and an English window
 * over it. Start can run again within a test: it replaces the settings object and the window but
 * keeps the folder, so only settings saved there survive. Some helpers find a control by its
 * object name and click or trigger it; others run commands straight on the controller, past the
 * user interface. The window works on the settings object it is given, which fixes the order in
 * which the two are made and dropped.
 */
#pragma once
// The editor's window on a private copy of the bundled environment, shown
// on the offscreen platform and driven through its controls' names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <QtTest/QTest>
#include <memory>

#include "editor/editing/logo_controller.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"
#include "editor/shell/desktop/editor_window.h"
#include "editor/shell/desktop/logo_form.h"
#include "editor/shell/desktop/logo_gui_director.h"
#include "editor/texts/resource_data.h"
#include "tests/editor/editing/bundled_environment.h"
#include "tests/editor/shell/desktop/window/modal_script.h"
#include "tests/platform/scratch_folder.h"

namespace quillet::test {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = scratch_.path() / "env";
    CopyEnvironment(home_);
    Start(DisplayLanguage::English);
  }
  void TearDown() override {
    window_.reset();
    // The language is held outside the fixture and would otherwise carry over into the next test.
    ResourceData().SetLanguage(1);
  }

  // (Re)starts the window in a display language.
  void Start(DisplayLanguage language) {
    // The old window goes first, since it was built on the settings object that is replaced below.
    window_.reset();
    ResourceData().SetLanguage(static_cast<int>(language));
    environment_ = std::make_unique<RegInfo>(EnvironmentAt(home_));
    window_ = std::make_unique<EditorWindow>(*environment_);
    form().show();
    // Lets the events queued by showing the window run, so a test begins with a window that has
    // settled.
    QApplication::processEvents();
  }

  TLogoForm& form() { return window_->form(); }
  LogoController& controller() { return window_->controller(); }
  LogoGuiDirector& director() { return window_->director(); }
  std::filesystem::path Sample(const char* name) const { return home_ / "samples" / name; }
  std::filesystem::path Scratch(const char* name) const { return scratch_.path() / name; }

  QToolButton* Button(const char* name) {
    auto* button = form().findChild<QToolButton*>(name);
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  void ClickButton(const char* name) {
    // A missing button has already failed the test in Button; the null check only skips the click.
    if (QToolButton* button = Button(name)) QTest::mouseClick(button, Qt::LeftButton);
  }
  QAction* Item(const char* name) {
    auto* item = form().findChild<QAction*>(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  void Trigger(const char* name) {
    // A handler that runs a modal dialog holds this call until the dialog closes, so its answers
    // must be scripted beforehand.
    if (QAction* item = Item(name)) item->trigger();
  }

  // An edit recorded in the undo history: the document counts as modified.
  void ModifyDocument() {
    auto line = std::make_unique<MdlLines>(&controller().modelSettings());
    line->setStroke(Line{{0, 0, 0}, {10000, 10000, 0}});
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(
        controller().Execute(controller().factory().AddModel(std::move(line), controller().root(), -1)));
    ASSERT_TRUE(controller().IsModified());
  }

  std::size_t ObjectCount() { return controller().root().children()->size(); }
  Model& Child(std::size_t index) { return *controller().root().children()->at(index); }
  // An object added as one recorded command, the window refreshed.
  template <typename Kind>
  Kind* Placed(std::unique_ptr<Kind> object) {
    // The address is taken before the object is moved into the command; the caller gets a pointer
    // that does not own it.
    Kind* placed = object.get();
    EXPECT_TRUE(
        controller().Execute(controller().factory().AddModel(std::move(object), controller().root())));
    controller().Refresh();
    return placed;
  }
  MdlRect* PlaceRect(const ParamRect& param) {
    auto rect = std::make_unique<MdlRect>(&controller().modelSettings());
    EXPECT_EQ(rect->setRectParam(param), ModelResult::Ok);
    return Placed(std::move(rect));
  }
  MdlLines* PlaceLine(Line points) {
    auto line = std::make_unique<MdlLines>(&controller().modelSettings());
    line->setStroke(std::move(points));
    return Placed(std::move(line));
  }

  // Members are destroyed in reverse order, so the folder outlasts the settings and the window.
  platform::testing::ScratchFolder scratch_;
  std::filesystem::path home_;
  std::unique_ptr<RegInfo> environment_;
  std::unique_ptr<EditorWindow> window_;
};

}  // namespace quillet::test
