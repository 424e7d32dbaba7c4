/*
 * Turns keys, button presses, focus loss and a repeat timer into calls on the rules object, which
 * holds the value, and writes its text and colour back into the field. Commit passes the typed
 * text to the rules before a step, on Enter and on focus loss, so that a step counts from what the
 * user sees. Steps by key or button redraw at once but signal OnChange on the release; the setters
 * for value, decimals and limits redraw without a signal.
 */
#include "editor/shell/desktop/kx_num_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace quillet {

namespace {

QToolButton* MakeSpinButton(const QString& caption, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setAutoRaise(true);
  // Without focus a click on the button leaves the caret in the field, so no focus loss commits
  // the text; the press handlers therefore commit it themselves.
  button->setFocusPolicy(Qt::NoFocus);
  QFont font("Courier New");
  font.setPixelSize(12);
  button->setFont(font);
  return button;
}

}  // namespace

TKxNumEdit::TKxNumEdit(QWidget* parent)
    : QWidget(parent),
      colorInRange_(QApplication::palette().color(QPalette::WindowText)),
      edit_(new QLineEdit(this)),
      upBtn_(MakeSpinButton("+", this)),
      dnBtn_(MakeSpinButton("-", this)) {
  edit_->setFrame(false);
  edit_->setFocusPolicy(Qt::StrongFocus);
  edit_->installEventFilter(this);
  setFocusProxy(edit_);
  timer_.setInterval(NumEditRules::kRepeatIntervalMs);
  connect(&timer_, &QTimer::timeout, this, &TKxNumEdit::cntByTimer);
  connect(upBtn_, &QToolButton::pressed, this, &TKxNumEdit::upBtnMouseDown);
  connect(dnBtn_, &QToolButton::pressed, this, &TKxNumEdit::dnBtnMouseDown);
  connect(upBtn_, &QToolButton::released, this, &TKxNumEdit::btnMouseUp);
  connect(dnBtn_, &QToolButton::released, this, &TKxNumEdit::btnMouseUp);
  Invalidate();
}

void TKxNumEdit::SetValue(int32_t value) {
  if (rules_.SetValue(value)) Invalidate();
}

void TKxNumEdit::SetDecimal(uint16_t decimal) {
  if (rules_.SetDecimal(decimal)) Invalidate();
}

void TKxNumEdit::SetMax(int32_t max) {
  if (rules_.SetMax(max)) Invalidate();
}

void TKxNumEdit::SetMin(int32_t min) {
  if (rules_.SetMin(min)) Invalidate();
}

// The redraw runs even when the value is unchanged, because the typed text may be spelled
// differently from the rules' text. Listeners run before it and find the new Value() but still the
// typed text in the field.
void TKxNumEdit::SetText(const QString& text) {
  const bool changed = rules_.Commit(text.toStdString(), DecimalSeparator());
  if (changed) emit OnChange(this);
  Invalidate();
}

// Differs from Qt's setEnabled only in the capital letter. The parts are disabled one by one, and
// Qt keeps such parts disabled when just their parent is enabled again, so both directions must go
// through here.
void TKxNumEdit::SetEnabled(bool enabled) {
  setEnabled(enabled);
  edit_->setEnabled(enabled);
  upBtn_->setEnabled(enabled);
  dnBtn_->setEnabled(enabled);
}

void TKxNumEdit::SetTabStop(bool tabStop) {
  edit_->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TKxNumEdit::GetTabStop() const { return edit_->focusPolicy() & Qt::TabFocus; }

void TKxNumEdit::SetTextColorInRange(const QColor& color) {
  colorInRange_ = color;
  Invalidate();
}

void TKxNumEdit::SetTextColorOutRange(const QColor& color) {
  colorOutRange_ = color;
  Invalidate();
}

void TKxNumEdit::Invalidate() {
  edit_->setFont(font());
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, rules_.InRange() ? colorInRange_ : colorOutRange_);
  edit_->setPalette(palette);
  edit_->setText(QString::fromStdString(rules_.Text(DecimalSeparator())));
  update();
}

char TKxNumEdit::DecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode()) : '.';
}

void TKxNumEdit::Commit() { SetText(edit_->text()); }

bool TKxNumEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // An arrow key ends at the first call. Enter passes both, as its text is not printable, and
      // so reaches the field and then the dialog with the value already committed.
      return editOnKeyDown(key->key()) || editOnKeyPress(key->text());
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      // A held arrow key can send a release with every repeat; skipping those gives one OnChange
      // for the whole run of steps.
      if (!key->isAutoRepeat()) editOnKeyUp(key->key());
      return false;
    }
    case QEvent::FocusOut: editOnExit(); return false;
    default: return false;
  }
}

// Up and Down step the value and are consumed; Enter commits and goes on.
bool TKxNumEdit::editOnKeyDown(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Commit();
    return false;
  }
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  Commit();
  key == Qt::Key_Up ? rules_.StepUp() : rules_.StepDown();
  Invalidate();
  return true;
}

// Returns true when the typed character is refused.
bool TKxNumEdit::editOnKeyPress(const QString& text) {
  if (text.isEmpty() || !text[0].isPrint()) return false;
  const bool hasSelection = edit_->hasSelectedText();
  // A typed character replaces the selection, so its place is the selection's start: with 50
  // selected in 12.50 the caret is 3 and the selection 2.
  const int caret = hasSelection ? edit_->selectionStart() : edit_->cursorPosition();
  const int selection = hasSelection ? static_cast<int>(edit_->selectedText().size()) : 0;
  return !NumEditAcceptsChar(text[0].unicode(), edit_->text().toStdString(), caret, selection,
                             DecimalSeparator());
}

void TKxNumEdit::editOnKeyUp(int key) {
  if (key == Qt::Key_Up || key == Qt::Key_Down) emit OnChange(this);
}

void TKxNumEdit::editOnExit() { Commit(); }

void TKxNumEdit::upBtnMouseDown() {
  Commit();
  if (rules_.PressUp()) timer_.start();
  Invalidate();
}

void TKxNumEdit::dnBtnMouseDown() {
  Commit();
  if (rules_.PressDown()) timer_.start();
  Invalidate();
}

void TKxNumEdit::btnMouseUp() {
  if (!rules_.Release()) return;
  timer_.stop();
  emit OnChange(this);
}

void TKxNumEdit::cntByTimer() {
  rules_.Tick();
  Invalidate();
}

// The buttons share the right edge, a scroll bar's width; the edit field
// takes the rest inside the frame.
void TKxNumEdit::Replacement() {
  const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int W = width();
  const int H = height();
  // The odd pixel goes to the lower button. With w 16, width 100 and height 25 the upper one
  // covers rows 2 to 11 and the lower one rows 12 to 22; the field ends at column 80, which leaves
  // one free column before the buttons at 82.
  upBtn_->setGeometry(W - w - 2, 2, w, H / 2 - 2);
  dnBtn_->setGeometry(W - w - 2, H / 2, w, H - H / 2 - 2);
  edit_->setGeometry(3, 3, W - w - 6, H - 5);
}

void TKxNumEdit::resizeEvent(QResizeEvent* event) {
  Replacement();
  QWidget::resizeEvent(event);
}

// A sunken frame around the parts.
void TKxNumEdit::paintEvent(QPaintEvent*) {
  const int W = width();
  const int H = height();
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  Replacement();
  const auto polyline = [&](QPalette::ColorRole role, std::initializer_list<QPoint> points) {
    painter.setPen(palette().color(role));
    const std::vector<QPoint> line(points);
    painter.drawPolyline(line.data(), static_cast<int>(line.size()));
  };
  // At a shared corner the line drawn later wins, so the order of the four calls is part of the
  // picture.
  polyline(QPalette::Button, {{W - 2, 2}, {W - 2, H - 2}, {1, H - 2}});
  polyline(QPalette::Shadow, {{1, H - 2}, {1, 1}, {W - 1, 1}});
  polyline(QPalette::Light, {{W - 1, 1}, {W - 1, H - 1}, {0, H - 1}});
  polyline(QPalette::Dark, {{0, H - 1}, {0, 0}, {W, 0}});
}

}  // namespace quillet
