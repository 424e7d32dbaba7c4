// The message box as the user meets it: caption, buttons, the result of each
// button and of the window's close button, its size, its language.
#include "editor/shell/desktop/msg_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "editor/shell/density_scale.h"
#include "editor/shell/desktop/screen_density.h"
#include "tests/editor/shell/desktop/window/modal_script.h"
#include "tests/support/scoped_display_language.h"

namespace quillet {
namespace {

using test::ModalScript;
using testing::ScopedDisplayLanguage;

// One row for each button that is clicked, so a kind with several buttons repeats its caption,
// panel and closedResult. clickedResult is what that button returns, closedResult what the
// window's close button returns.
struct BoxCase {
  MessageKind kind;
  const char* caption;
  const char* panel;
  const char* button;  // clicked in the test
  int clickedResult;
  int closedResult;
};

class MessageBoxKinds : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxKinds, CaptionPanelAndResults) {
  const BoxCase& c = GetParam();
  {
    TMsgDlg box(u"Text", c.kind);
    EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.caption));
    // The row's panel must be the one that is not hidden. isHidden() reads the panel's own flag,
    // so the check does not depend on the box being on screen.
    for (const char* panel : {"OneBtnPanel", "TwoBtnPanel", "ThreeBtnPanel"}) {
      EXPECT_EQ(!box.findChild<QWidget*>(panel)->isHidden(), std::string(panel) == c.panel) << panel;
    }
  }
  // The answer is scripted before the call, because a modal box returns only after it has been
  // answered.
  ModalScript script;
  script.Click(c.button);
  EXPECT_EQ(RunMessageDialog(u"Text", c.kind), c.clickedResult);
  script.CloseWindow();
  EXPECT_EQ(RunMessageDialog(u"Text", c.kind), c.closedResult);
  EXPECT_EQ(script.unanswered(), 0);
}

// Closing the window takes the most cautious result the kind offers: No for YesNo, Cancel for
// YesNoCancel, and Ok where Ok is the only button.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageBoxKinds,
    ::testing::Values(
        BoxCase{MessageKind::Error, "Error", "OneBtnPanel", "OneBtnOk", kResultOk, kResultOk},
        BoxCase{MessageKind::Warning, "Warning", "OneBtnPanel", "OneBtnOk", kResultOk, kResultOk},
        BoxCase{MessageKind::Information, "Information", "OneBtnPanel", "OneBtnOk", kResultOk, kResultOk},
        BoxCase{MessageKind::YesNo, "Confirm", "TwoBtnPanel", "TwoBtnYes", kResultYes, kResultNo},
        BoxCase{MessageKind::YesNo, "Confirm", "TwoBtnPanel", "TwoBtnNo", kResultNo, kResultNo},
        BoxCase{MessageKind::YesNoCancel, "Confirm", "ThreeBtnPanel", "ThreeBtnYes", kResultYes,
                kResultCancel},
        BoxCase{MessageKind::YesNoCancel, "Confirm", "ThreeBtnPanel", "ThreeBtnNo", kResultNo, kResultCancel},
        BoxCase{MessageKind::YesNoCancel, "Confirm", "ThreeBtnPanel", "ThreeBtnCancel", kResultCancel,
                kResultCancel}));

// With a text this short the button panel sets the width, not the label. The gap is scaled to the
// screen's density, the 217 is not.
TEST(MessageBox, ShortTextWithThreeButtonsIsPanelPlusGapWide) {
  TMsgDlg box(u"OK?", MessageKind::YesNoCancel);
  const int gap = ScaleToDensity(10, ScreenDensity());
  EXPECT_EQ(box.width(), 217 + gap);
  const QWidget* panel = box.findChild<QWidget*>("ThreeBtnPanel");
  const QLabel* label = box.findChild<QLabel*>("MessageLabel");
  // Checks the stack from top to bottom: label, gap, panel, gap, lower edge.
  EXPECT_EQ(panel->y(), label->y() + label->height() + gap);
  EXPECT_EQ(box.height(), panel->y() + panel->height() + gap);
}

// Here the label sets the width: a label of 1000 with a gap of 10 gives 48 + 1000 + 10 = 1058. The
// text must also come back unbroken.
TEST(MessageBox, LongLineWidensTheBox) {
  const std::u16string text(200, u'W');
  TMsgDlg box(text, MessageKind::Error);
  const QLabel* label = box.findChild<QLabel*>("MessageLabel");
  EXPECT_GT(label->width(), 600);
  EXPECT_EQ(box.width(), 48 + label->width() + ScaleToDensity(10, ScreenDensity()));
  EXPECT_EQ(label->text(), QString(200, QLatin1Char('W')));
}

TEST(MessageBox, JapaneseCaptionAndButtons) {
  // Declared before the box, so the language is in force while the box is built.
  ScopedDisplayLanguage japanese(DisplayLanguage::Japanese);
  TMsgDlg box(u"保存しますか？", MessageKind::YesNoCancel);
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8("確認"));
  EXPECT_EQ(box.findChild<QPushButton*>("ThreeBtnYes")->text(), QString::fromUtf8("はい"));
  EXPECT_EQ(box.findChild<QPushButton*>("ThreeBtnNo")->text(), QString::fromUtf8("いいえ"));
  EXPECT_EQ(box.findChild<QPushButton*>("ThreeBtnCancel")->text(), QString::fromUtf8("キャンセル"));
  // QFont::family() gives the requested name, so the check also passes where that face is not
  // installed.
  EXPECT_EQ(box.font().family(), QStringLiteral("MS UI Gothic"));
}

}  // namespace
}  // namespace quillet
