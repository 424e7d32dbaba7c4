// The numeric field in a window, driven by the keys and the mouse as a user
// types, commits and holds the "+" button.
#include "editor/shell/desktop/kx_num_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillet::test {
namespace {

// Puts the numeric field and a plain button in one active window, so a test can type into the
// focused field and then move the focus away from it. The OnChange handler counts signals in
// changes_, and the tests read that count to tell user commits and releases from values set by the
// program.
class KxNumEditWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The C locale fixes the decimal separator as a dot, so texts such as "0.200" hold on any
    // machine.
    QLocale::setDefault(QLocale::c());
    auto* layout = new QVBoxLayout(&window_);
    field_ = new TKxNumEdit(&window_);
    other_ = new QPushButton("other", &window_);
    layout->addWidget(field_);
    layout->addWidget(other_);
    field_->setMinimumSize(120, 24);
    QObject::connect(field_, &TKxNumEdit::OnChange, [this](TKxNumEdit* sender) {
      EXPECT_EQ(sender, field_);
      ++changes_;
    });
    window_.show();
    // Focus and typed keys reach the field only in an active window; a failure here keeps the test
    // body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    field_->edit()->setFocus();
    QApplication::processEvents();
  }
  void TearDown() override {
    // changes_ is destroyed before window_ and its child field, so the handler must be cut off
    // before a late signal can reach it.
    QObject::disconnect(field_, nullptr, nullptr, nullptr);
    // The default locale is global to the process and would carry over into later tests.
    QLocale::setDefault(QLocale::system());
  }

  QString Shown() const { return field_->edit()->text(); }
  QColor ShownColor() const { return field_->edit()->palette().color(QPalette::Text); }
  // Replaces the field's text by typing, as a user selects all and types.
  void Type(const QString& keys) {
    // With everything selected, the first accepted key replaces the old text. The keys pass
    // through the field's own filtering, which setText would bypass.
    field_->edit()->selectAll();
    QTest::keyClicks(field_->edit(), keys);
  }
  // Lets the event loop run until the condition holds (the repeat timer's
  // ticks are real window timer events).
  template <typename Condition>
  bool Await(Condition condition) {
    // Ten seconds bounds a condition that never comes true, so the test fails instead of hanging.
    QDeadlineTimer deadline(10000);
    while (!condition() && !deadline.hasExpired()) QTest::qWait(20);
    // Asked once more after the loop, so a condition met during the last wait still counts.
    return condition();
  }

  // Owns the layout, the field and the button as their Qt parent, so the raw pointers below are
  // never deleted by hand.
  QWidget window_;
  TKxNumEdit* field_ = nullptr;
  QPushButton* other_ = nullptr;
  int changes_ = 0;
};

TEST_F(KxNumEditWindowTest, TypingAndEnterCommitsAndSignalsOnce) {
  field_->SetDecimal(3);
  field_->SetMax(55000);
  // The value is a whole number of the last decimal's units: with three decimals, 200 shows as
  // 0.200.
  field_->SetValue(200);
  EXPECT_EQ(Shown(), "0.200");
  // Digits beyond the third decimal are cut, not rounded: 1.23456 is 1234.56 units and becomes
  // 1234, where rounding would give 1235.
  Type("1.23456");
  EXPECT_EQ(changes_, 0);
  QTest::keyClick(field_->edit(), Qt::Key_Return);
  EXPECT_EQ(field_->Value(), 1234);
  EXPECT_EQ(Shown(), "1.234");
  EXPECT_EQ(changes_, 1);
  Type("1.2341");
  QTest::keyClick(field_->edit(), Qt::Key_Return);
  EXPECT_EQ(changes_, 2) << "a fraction beyond the decimals differs from the value";
  EXPECT_EQ(field_->Value(), 1234);
  QTest::keyClick(field_->edit(), Qt::Key_Return);
  EXPECT_EQ(changes_, 2) << "the same number again changes nothing";
}

TEST_F(KxNumEditWindowTest, RefusedKeysNeverReachTheText) {
  field_->SetDecimal(2);
  Type("1a2.3.4-");
  EXPECT_EQ(Shown(), "12.34") << "a sign only at the start, one separator, no letters";
  Type("-5x.-2");
  EXPECT_EQ(Shown(), "-5.2");
  QTest::keyClick(field_->edit(), Qt::Key_Home);
  // Home puts the cursor before the minus sign, so an accepted key would give "7-5.2".
  QTest::keyClick(field_->edit(), '7');
  EXPECT_EQ(Shown(), "-5.2") << "no digit before the sign";
}

TEST_F(KxNumEditWindowTest, LeavingTheFieldCommits) {
  field_->SetDecimal(1);
  field_->SetMin(1);
  field_->SetMax(10000);
  field_->SetValue(50);
  Type("0");
  // Moving the focus is the only commit here, with no Enter. The typed 0 lies below the minimum of
  // 1 and is raised to 1, which one decimal shows as 0.1.
  other_->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(field_->Value(), 1);
  EXPECT_EQ(Shown(), "0.1");
  EXPECT_EQ(changes_, 1);
}

TEST_F(KxNumEditWindowTest, OutsideTheLimitsShowsRedUntilACommitClampsIt) {
  // Taken while the value is within the limits, since the normal text colour depends on the
  // palette; the commit below must bring it back.
  const QColor inRange = ShownColor();
  field_->SetMax(100);
  field_->SetValue(150);
  EXPECT_EQ(Shown(), "150");
  EXPECT_EQ(ShownColor(), QColor(Qt::red));
  EXPECT_EQ(changes_, 0) << "a value set by the program is no user change";

  Type("70000");
  QTest::keyClick(field_->edit(), Qt::Key_Return);
  EXPECT_EQ(field_->Value(), 100) << "a typed value is pulled onto the limit";
  EXPECT_EQ(Shown(), "100");
  EXPECT_EQ(ShownColor(), inRange);
  EXPECT_EQ(changes_, 1);

  field_->SetMax(50);
  EXPECT_EQ(field_->Value(), 100);
  EXPECT_EQ(ShownColor(), QColor(Qt::red)) << "lowering the limit keeps the value and warns";
}

TEST_F(KxNumEditWindowTest, LettersRestoreTheShownValue) {
  field_->SetValue(42);
  // Typed letters are dropped key by key, so setText is what gets them as far as the commit.
  field_->edit()->setText("abc");  // as if pasted
  QTest::keyClick(field_->edit(), Qt::Key_Return);
  EXPECT_EQ(Shown(), "42");
  EXPECT_EQ(changes_, 0);
}

TEST_F(KxNumEditWindowTest, ArrowKeysStepAndSignalOnRelease) {
  field_->SetMax(10);
  field_->SetValue(9);
  // A press without a release stands for a held key. The first press steps from 9 to 10, the
  // second stops at the maximum, and the release sends one signal for both.
  QTest::keyPress(field_->edit(), Qt::Key_Up);
  EXPECT_EQ(field_->Value(), 10);
  QTest::keyPress(field_->edit(), Qt::Key_Up);
  EXPECT_EQ(field_->Value(), 10);
  EXPECT_EQ(changes_, 0);
  QTest::keyRelease(field_->edit(), Qt::Key_Up);
  EXPECT_EQ(changes_, 1);
  QTest::keyClick(field_->edit(), Qt::Key_Down);
  EXPECT_EQ(Shown(), "9");
}

TEST_F(KxNumEditWindowTest, HoldingPlusStepsToExactlyMaxAndSignalsOnceAtRelease) {
  field_->SetMax(1000);
  field_->SetValue(997);
  // The first step comes with the press itself, 997 to 998; the repeat timer then adds 999 and
  // 1000.
  QTest::mousePress(field_->upButton(), Qt::LeftButton);
  EXPECT_EQ(field_->Value(), 998);
  EXPECT_TRUE(field_->repeating());
  ASSERT_TRUE(Await([&] { return field_->Value() == 1000; }));
  QTest::qWait(500);  // saturated: the held button steps no further
  EXPECT_EQ(Shown(), "1000");
  EXPECT_EQ(changes_, 0);
  QTest::mouseRelease(field_->upButton(), Qt::LeftButton);
  EXPECT_FALSE(field_->repeating());
  EXPECT_EQ(changes_, 1);
}

TEST_F(KxNumEditWindowTest, HoldingPlusRepeatsFromTypedText) {
  field_->SetMax(100000);
  Type("5");
  QTest::mousePress(field_->upButton(), Qt::LeftButton);
  EXPECT_EQ(field_->Value(), 6) << "the typed text is committed before the step";
  ASSERT_TRUE(Await([&] { return field_->Value() >= 8; }));
  QTest::mouseRelease(field_->upButton(), Qt::LeftButton);
  // Read after the release, then compared after half a second, so a timer still running would show
  // as a changed value.
  const int32_t released = field_->Value();
  QTest::qWait(500);
  EXPECT_EQ(field_->Value(), released);
  EXPECT_EQ(changes_, 2) << "one for the commit of the typed text, one for the release";
}

TEST_F(KxNumEditWindowTest, PressingPlusAtMaxChangesNothing) {
  field_->SetMax(10);
  field_->SetValue(10);
  // At the maximum no step is possible, so neither the press nor the release counts as a change.
  QTest::mouseClick(field_->upButton(), Qt::LeftButton);
  EXPECT_EQ(field_->Value(), 10);
  EXPECT_FALSE(field_->repeating());
  EXPECT_EQ(changes_, 0);
}

}  // namespace
}  // namespace quillet::test
