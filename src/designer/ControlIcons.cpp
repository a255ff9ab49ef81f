/*
 * Paints small pictures with QPainter on a 32 x 32 grid and turns them into icons. icon() gives
 * the painter function a fresh QPainter already scaled to the pixmap, so the functions work in
 * grid units and set their own pens and brushes. Three helpers draw the shared parts: a framed
 * plate, a grid of cells and a box with tabs on both sides.
 */
#include "designer/ControlIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace designericons {

namespace {
const QColor kFrame(60, 60, 60);
const QColor kFace(210, 210, 210);
const QColor kGreen(0, 170, 0);
const QColor kRed(220, 0, 0);
const QColor kYellow(230, 200, 0);

void panel(QPainter &p, const QRectF &r)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(kFace);
  // Callers pass edges at half units: a pen one unit wide then covers whole pixels at 32 x 32
  // instead of blurring over two.
  p.drawRect(r);
}

void buttonGrid(QPainter &p, int cols, int rows, const QRectF &area, const QColor &lit,
                int litEvery)
{
  const qreal w = area.width() / cols, h = area.height() / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Cells are numbered row by row; a litEvery of zero or less lights none. With 6 columns and
      // litEvery 7, cells 0, 7, 14 and so on to 35 are lit, which is the diagonal in matrix().
      const bool on = litEvery > 0 && (r * cols + c) % litEvery == 0;
      p.setPen(QPen(kFrame, 0.5));
      p.setBrush(on ? lit : kFace);
      // Half a unit off each side leaves a gap of one unit between neighbours.
      p.drawRect(QRectF(area.x() + c * w + 0.5, area.y() + r * h + 0.5, w - 1, h - 1));
    }
}

void moduleBox(QPainter &p, const QColor &head, int ports)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(6.5, 2.5, 19, 27));
  p.setBrush(head);
  p.drawRect(QRectF(6.5, 2.5, 19, 6));
  // The tabs share 20 units of height: 4 ports give a step of 5 and tabs 3.5 high, 6 ports a step
  // of 3.33 and tabs 1.83 high.
  const qreal step = 20.0 / ports;
  for (int i = 0; i < ports; ++i) {
    p.setBrush(i % 2 ? kGreen : QColor(130, 130, 130));
    p.drawRect(QRectF(3.5, 10.5 + i * step, 3, step - 1.5));
    p.drawRect(QRectF(25.5, 10.5 + i * step, 3, step - 1.5));
  }
}
} // namespace

void led(QPainter &p)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(kGreen);
  p.drawRect(QRectF(3.5, 9.5, 25, 14));
}

void matrix(QPainter &p)
{
  panel(p, QRectF(0.5, 0.5, 31, 31));
  buttonGrid(p, 6, 6, QRectF(6, 6, 25, 25), kGreen, 7);
  p.setPen(QPen(kFrame, 1));
  p.drawLine(QPointF(1, 6), QPointF(31, 6));
  p.drawLine(QPointF(6, 1), QPointF(6, 31));
}

void ducker(QPainter &p)
{
  panel(p, QRectF(0.5, 0.5, 31, 31));
  buttonGrid(p, 6, 2, QRectF(2, 3, 28, 11), kGreen, 4);
  buttonGrid(p, 6, 2, QRectF(2, 18, 28, 11), kYellow, 5);
}

void switchButton(QPainter &p)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(2.5, 8.5, 27, 15), 3, 3);
  p.setPen(Qt::white);
  p.drawLine(QPointF(8, 16), QPointF(24, 16));
}

void filterPanel(QPainter &p)
{
  panel(p, QRectF(0.5, 6.5, 31, 19));
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(kFrame, 0.5));
    p.setBrush(i < 4 ? kGreen : QColor(0, 85, 0));
    p.drawRect(QRectF(2.5 + i * 3.5, 11.5, 2.5, 9));
  }
  p.setBrush(kRed);
  p.drawRect(QRectF(24.5, 10.5, 5, 5));
  p.setBrush(kFace.darker(120));
  p.drawRect(QRectF(24.5, 17.5, 5, 5));
}

void module(QPainter &p)
{
  moduleBox(p, QColor(0, 127, 255), 4);
}

void hvxModule(QPainter &p)
{
  moduleBox(p, QColor(255, 140, 0), 4);
}

void router(QPainter &p)
{
  moduleBox(p, QColor(150, 0, 200), 6);
}

void lineDrawer(QPainter &p)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(QColor(192, 192, 192));
  p.drawRect(QRectF(0.5, 0.5, 31, 31));
  p.setPen(QPen(kRed, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{4, 8}, {14, 8}, {14, 24}, {28, 24}}));
  p.setBrush(kRed);
  p.drawEllipse(QPointF(4, 8), 2, 2);
  p.drawEllipse(QPointF(28, 24), 2, 2);
}

void imagePanel(QPainter &p)
{
  panel(p, QRectF(1.5, 5.5, 29, 21));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 160, 230));
  p.drawRect(QRectF(3, 7, 26, 18));
  p.setBrush(QColor(40, 120, 40));
  p.drawPolygon(QPolygonF({{3, 25}, {12, 14}, {18, 20}, {22, 16}, {29, 25}}));
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(23, 11), 2.5, 2.5);
}

void meter(QPainter &p)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(10.5, 0.5, 11, 31));
  // Counted from the top: segments 0 and 1 are grey, 2 is yellow, 3 to 9 are green.
  for (int i = 0; i < 10; ++i) {
    const QColor c = i < 1 ? kRed : i < 3 ? kYellow : kGreen;
    p.setPen(Qt::NoPen);
    p.setBrush(i < 2 ? QColor(90, 90, 90) : c);
    p.drawRect(QRectF(12, 2 + i * 3, 8, 2));
  }
}

void dynamics(QPainter &p)
{
  panel(p, QRectF(0.5, 0.5, 31, 31));
  p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
  p.drawLine(QPointF(1, 31), QPointF(31, 1));
  p.setPen(QPen(kRed, 2));
  // Up to (16, 16) the curve lies on the dotted diagonal; beyond it, 15 units across raise it by
  // only 5.
  p.drawPolyline(QPolygonF({{1, 31}, {16, 16}, {31, 11}}));
  p.setBrush(Qt::blue);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
}

void frequencyPlot(QPainter &p)
{
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::black);
  p.drawRect(QRectF(0.5, 0.5, 31, 31));
  p.setPen(QPen(QColor(0, 110, 0), 1));
  for (int i = 1; i < 4; ++i) {
    p.drawLine(QPointF(1, i * 8), QPointF(31, i * 8));
    p.drawLine(QPointF(i * 8, 1), QPointF(i * 8, 31));
  }
  QPainterPath curve(QPointF(2, 20));
  curve.cubicTo(QPointF(10, 20), QPointF(12, 6), QPointF(18, 12));
  // The control points on either side of (18, 12) lie on one straight line through it, so the two
  // pieces join without a kink.
  curve.cubicTo(QPointF(22, 16), QPointF(26, 24), QPointF(30, 28));
  p.setPen(QPen(QColor(0, 255, 0), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
}

QIcon icon(Painter paint)
{
  QIcon result;
  // The 64 pixel picture is painted anew at twice the scale, not enlarged from the small one, so
  // it stays sharp.
  for (int size : {32, 64}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    paint(p);
    // Painting must end before the pixmap is handed to the icon.
    p.end();
    result.addPixmap(pm);
  }
  return result;
}

} // namespace designericons
