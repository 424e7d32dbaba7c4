/*
 * Keeps one process-wide pointer to the main form and moves dialogs relative to it. The pointer is
 * read afresh at each placement, so a form that has come or gone in the meantime is taken into
 * account.
 */
#include "editor/shell/desktop/dialog_placement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "platform/window_placement.h"

namespace quillet {
namespace {

// A QPointer turns null by itself when its widget is destroyed, so MainForm cannot return a
// dangling pointer.
QPointer<QWidget>& MainFormPointer() {
  static QPointer<QWidget> form;
  return form;
}

platform::Rect RectOf(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

}  // namespace

QWidget* MainForm() { return MainFormPointer().data(); }
void SetMainForm(QWidget* form) { MainFormPointer() = form; }

void PlaceOnMainForm(QWidget& dialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect screenRect = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QWidget* form = MainForm();
  // The main form is no anchor for itself: when it is the widget to be placed, it goes by the
  // screen.
  const QRect anchor = form != nullptr && form != &dialog ? form->frameGeometry() : screenRect;
  const platform::Rect placed =
      platform::PlaceDialog(RectOf(dialog.frameGeometry()), RectOf(anchor), RectOf(screenRect));
  dialog.move(placed.left, placed.top);
}

}  // namespace quillet
