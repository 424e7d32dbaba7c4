#pragma once
// The surfaces of the editing pane: a paint box that hands its paint and
// mouse events to the form, and the pane itself, which reports losing the
// keyboard focus.
#include <QFrame>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

class QPainter;

namespace quillet {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);

 signals:
  void painting(QPainter& painter);
  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);
  // The wheel turned with Ctrl held; without Ctrl the wheel scrolls the view.
  void zoomWheeled(QWheelEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { emit mousePressed(event); }
  void mouseMoveEvent(QMouseEvent* event) override { emit mouseMoved(event); }
  void mouseReleaseEvent(QMouseEvent* event) override { emit mouseReleased(event); }
  void wheelEvent(QWheelEvent* event) override;
};

class EditPane : public QFrame {
  Q_OBJECT

 public:
  explicit EditPane(QWidget* parent = nullptr);

 signals:
  void focusLost();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quillet
