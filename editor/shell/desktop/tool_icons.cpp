/*
 * Draws the tool button pictures and the rotation pointer with QPainter. ToolIcon looks the button
 * name up in a table of drawing functions, prepares a transparent square with a black pen and no
 * brush, and lets the function found paint on it. A drawing may change pen, brush or font freely,
 * because each icon gets a new painter. Shapes that set no brush stay see-through outlines.
 * RotationCursor stands apart from the table and paints its own smaller pixmap.
 */
#include "editor/shell/desktop/tool_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace quillet {
namespace {

// Pictures are drawn on a 32-pixel square with a 2-pixel pen.
constexpr int kSide = 32;
using Drawing = std::function<void(QPainter&)>;

// The corner between (20, 3) and (26, 9) is cut off like a folded sheet. BtnAddFile also starts
// with this drawing and adds lines on top.
void Page(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{8, 3}, {20, 3}, {26, 9}, {26, 29}, {8, 29}}));
}

void Folder(QPainter& p) {
  p.setBrush(QColor(240, 200, 90));
  p.drawPolygon(QPolygon({{3, 8}, {12, 8}, {15, 11}, {29, 11}, {29, 27}, {3, 27}}));
}

void Disk(QPainter& p) {
  p.setBrush(QColor(70, 110, 190));
  p.drawRect(4, 4, 24, 24);
  p.setBrush(Qt::white);
  p.drawRect(9, 4, 14, 9);
}

// The two polygons mirror each other about y = 16: the tip at y = 4 moves to 28, while the shaft
// keeps to x = 12 to 20.
void Arrow(QPainter& p, bool up) {
  p.setBrush(QColor(60, 150, 60));
  if (up)
    p.drawPolygon(QPolygon({{16, 4}, {26, 16}, {20, 16}, {20, 28}, {12, 28}, {12, 16}, {6, 16}}));
  else
    p.drawPolygon(QPolygon({{16, 28}, {26, 16}, {20, 16}, {20, 4}, {12, 4}, {12, 16}, {6, 16}}));
}

void Letters(QPainter& p, const QString& text) {
  QFont font = p.font();
  // Sized in pixels, not points, so that the letters keep their proportion to the 32-pixel square
  // whatever the screen density.
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, text);
}

void Magnifier(QPainter& p, const QString& sign) {
  p.drawEllipse(4, 4, 18, 18);
  // The handle starts at the rim: the lens has its centre at (13, 13) and radius 9, so its lower
  // right edge lies near (19, 19).
  p.drawLine(19, 19, 28, 28);
  p.drawText(QRect(4, 4, 18, 18), Qt::AlignCenter, sign);
}

// Undo is redo mirrored about x = 16. For redo the curve runs from (8, 24) to (24, 16) and the
// head's two strokes end at (19, 11) and (29, 11); for undo 8 and 24 change places and the strokes
// end at 13 and 3.
void Turn(QPainter& p, bool redo) {
  QPainterPath path;
  path.moveTo(redo ? 8 : 24, 24);
  path.cubicTo(redo ? 4 : 28, 8, redo ? 24 : 8, 6, redo ? 24 : 8, 16);
  p.drawPath(path);
  p.drawLine(redo ? 24 : 8, 16, redo ? 19 : 13, 11);
  p.drawLine(redo ? 24 : 8, 16, redo ? 29 : 3, 11);
}

void Centring(QPainter& p, bool vertical, bool horizontal) {
  p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  p.drawLine(16, 2, 16, 30);
  p.drawLine(2, 16, 30, 16);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(120, 160, 220));
  // At 10 the 12-pixel box spans 10 to 22 and sits on the axis at 16; at 3 it ends at 15, just
  // short of it. BtnLayoutCV thus has x = 3 and y = 10.
  const int x = horizontal ? 10 : 3;
  const int y = vertical ? 10 : 3;
  p.drawRect(x, y, 12, 12);
}

void Strokes(QPainter& p, std::initializer_list<QPoint> points) { p.drawPolyline(QPolygon(points)); }

// The table is built on the first call and kept. The transparent comparison std::less<> lets find
// take a string_view without making a std::string. Keys have to equal the names passed to ToolIcon
// exactly, including case.
const std::map<std::string, Drawing, std::less<>>& Drawings() {
  static const std::map<std::string, Drawing, std::less<>> drawings{
      {"BtnFileNew", Page},
      {"BtnFileOpen", Folder},
      {"BtnFileSave", Disk},
      {"BtnFileSendToKelv", [](QPainter& p) { Arrow(p, false); }},
      {"BtnFileUpLoad", [](QPainter& p) { Arrow(p, true); }},
      {"BtnFileDownLoad", [](QPainter& p) { Arrow(p, false); }},
      {"BtnEditCut",
       [](QPainter& p) {
         p.drawEllipse(5, 20, 8, 8);
         p.drawEllipse(19, 20, 8, 8);
         p.drawLine(11, 21, 22, 3);
         p.drawLine(21, 21, 10, 3);
       }},
      {"BtnEditCopy",
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawRect(4, 4, 15, 18);
         p.drawRect(12, 10, 15, 18);
       }},
      {"BtnEditPaste",
       [](QPainter& p) {
         p.setBrush(QColor(200, 160, 100));
         p.drawRect(5, 5, 18, 23);
         p.setBrush(Qt::white);
         p.drawRect(13, 12, 14, 16);
       }},
      {"BtnUndo", [](QPainter& p) { Turn(p, false); }},
      {"BtnRedo", [](QPainter& p) { Turn(p, true); }},
      {"BtnZoomIn", [](QPainter& p) { Magnifier(p, QStringLiteral("+")); }},
      {"BtnZoomOut", [](QPainter& p) { Magnifier(p, QStringLiteral("-")); }},
      {"BtnZoomNon", [](QPainter& p) { Letters(p, QStringLiteral("1:1")); }},
      {"BtnZoomCenter",
       [](QPainter& p) {
         p.drawLine(16, 3, 16, 29);
         p.drawLine(3, 16, 29, 16);
         p.drawEllipse(10, 10, 12, 12);
       }},
      {"BtnZoomGrid",
       [](QPainter& p) {
         // Gives lines at 6, 16 and 26 in both directions.
         for (int at = 6; at <= 26; at += 10) {
           p.drawLine(at, 3, at, 29);
           p.drawLine(3, at, 29, at);
         }
       }},
      {"BtnLayoutCV", [](QPainter& p) { Centring(p, true, false); }},
      {"BtnLayoutCH", [](QPainter& p) { Centring(p, false, true); }},
      {"BtnLayoutC", [](QPainter& p) { Centring(p, true, true); }},
      {"BtnArrow",
       [](QPainter& p) {
         p.setBrush(Qt::white);
         p.drawPolygon(QPolygon({{8, 3}, {8, 26}, {13, 21}, {17, 29}, {21, 27}, {17, 19}, {24, 19}}));
       }},
      {"BtnAddLine",
       [](QPainter& p) {
         Strokes(p, {{4, 26}, {12, 8}, {20, 22}, {28, 6}});
       }},
      {"BtnAddCurve",
       [](QPainter& p) {
         QPainterPath path;
         path.moveTo(4, 26);
         path.cubicTo(8, 0, 24, 32, 28, 6);
         p.drawPath(path);
       }},
      {"BtnAddRect", [](QPainter& p) { p.drawRect(5, 8, 22, 16); }},
      {"BtnAddCircle", [](QPainter& p) { p.drawEllipse(5, 5, 22, 22); }},
      {"BtnAddArc", [](QPainter& p) { p.drawArc(5, 5, 22, 22, 0, 180 * 16); }},
      {"BtnAddKxFont", [](QPainter& p) { Letters(p, QStringLiteral("A")); }},
      {"BtnAddTT", [](QPainter& p) { Letters(p, QStringLiteral("TT")); }},
      {"BtnAddFill",
       [](QPainter& p) {
         p.drawRect(5, 5, 22, 22);
         // Hatches the square with four lines, at 10, 14, 18 and 22.
         for (int at = 10; at <= 22; at += 4) p.drawLine(5, at, 27, at);
       }},
      {"BtnAddFile",
       [](QPainter& p) {
         Page(p);
         p.drawLine(12, 14, 22, 14);
         p.drawLine(12, 20, 22, 20);
       }},
      {"BtnOptim", [](QPainter& p) { Letters(p, QStringLiteral("OP")); }},
      {"BtnTrimLine",
       [](QPainter& p) {
         p.drawLine(4, 16, 28, 16);
         p.drawLine(16, 4, 16, 28);
         // Wider than the black pen, so the red piece fully covers the line beneath it.
         p.setPen(QPen(Qt::red, 3));
         p.drawLine(18, 16, 28, 16);
       }},
      {"BtnCutLine",
       [](QPainter& p) {
         // The line stops at 13 and resumes at 19, and the small square fills exactly that gap.
         p.drawLine(4, 16, 13, 16);
         p.drawLine(19, 16, 28, 16);
         p.drawRect(13, 13, 6, 6);
       }},
      {"BtnConnectLine",
       [](QPainter& p) {
         Strokes(p, {{4, 24}, {16, 16}});
         p.setPen(QPen(Qt::red, 2));
         // Starts at (16, 16), where the black piece ends, so the two join.
         Strokes(p, {{16, 16}, {28, 8}});
       }},
      {"BtnChangeStart",
       [](QPainter& p) {
         p.drawLine(4, 16, 28, 16);
         Strokes(p, {{9, 11}, {4, 16}, {9, 21}});
         Strokes(p, {{23, 11}, {28, 16}, {23, 21}});
       }},
      {"BtnAddPoint",
       [](QPainter& p) {
         p.drawLine(4, 24, 28, 24);
         p.drawLine(16, 4, 16, 16);
         p.drawLine(10, 10, 22, 10);
       }},
      {"BtnDelPoint",
       [](QPainter& p) {
         p.drawLine(4, 24, 28, 24);
         p.drawLine(10, 10, 22, 10);
       }},
  };
  return drawings;
}

}  // namespace

QIcon ToolIcon(std::string_view buttonName) {
  const auto& drawings = Drawings();
  const auto found = drawings.find(buttonName);
  // A misspelt name is not reported; the button merely gets no picture.
  if (found == drawings.end()) return {};
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 2));
  found->second(painter);
  // The painter lets go of the pixmap before the icon is made from it.
  painter.end();
  return QIcon(picture);
}

QCursor RotationCursor() {
  constexpr int kCursorSide = 24;
  QPixmap picture(kCursorSide, kCursorSide);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF ring(5, 5, 14, 14);
  QPainterPath arrow;
  // Without this move arcTo would first draw a line from the path's origin to the start of the
  // arc.
  arrow.arcMoveTo(ring, 120);
  // Angles run anticlockwise from three o'clock, so the arc goes from 120 to 390 degrees, which is
  // 30, and leaves a quarter open at the upper right. It ends near (18.1, 8.5), where the head is
  // placed.
  arrow.arcTo(ring, 120, 270);
  const QPointF tip = arrow.currentPosition();
  QPainterPath head;
  head.addPolygon(QPolygonF({tip + QPointF(-4, -4), tip + QPointF(4, -1), tip + QPointF(-1, 5)}));
  // addPolygon leaves the triangle open; closing it gives the outline its third side.
  head.closeSubpath();
  // The white pass comes first and is 4 wide; the black one, 2 wide, covers its middle and leaves
  // a white edge of one pixel on each side.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The second pass would otherwise still have the white brush of the first head and fill the
    // inside of the arc.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    p.setBrush(colour);
    p.drawPath(head);
  }
  p.end();
  // The hot spot (12, 12) is also the centre of the ring.
  return QCursor(picture, kCursorSide / 2, kCursorSide / 2);
}

}  // namespace quillet
