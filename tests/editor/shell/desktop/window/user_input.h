#pragma once
// Mouse and keys as a person gives them: a click lands on the window the
// control shows in, at the control's place, and keys go where the keyboard
// focus is. A window that a modal dialog blocks takes neither, unlike events
// handed to a control directly.
#include <QApplication>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>

namespace quillet::test {

// `at` is in the control's coordinates; its centre by default.
inline void ClickAsUser(QWidget& control, QPoint at = QPoint(-1, -1)) {
  if (at == QPoint(-1, -1)) at = control.rect().center();
  QWidget* top = control.window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, control.mapTo(top, at));
}

inline void TypeAsUser(const QString& text) {
  if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, text);
}

}  // namespace quillet::test
