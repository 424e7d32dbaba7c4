#include "editor/shell/desktop/paint_box.h"

#include <QFocusEvent>
#include <QPainter>

namespace quillet {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  emit painting(painter);
}

void PaintBox::wheelEvent(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier)) {
    event->ignore();
    return;
  }
  event->accept();
  emit zoomWheeled(event);
}

EditPane::EditPane(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
}

// Only the focus moving to another control of the window counts; another
// window, a menu or a dialog coming up leaves the pane's state alone, and so
// does the window being disabled while the busy indicator shows.
void EditPane::focusOutEvent(QFocusEvent* event) {
  QFrame::focusOutEvent(event);
  if (!isEnabled()) return;
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
      reason == Qt::MenuBarFocusReason)
    return;
  emit focusLost();
}

}  // namespace quillet
