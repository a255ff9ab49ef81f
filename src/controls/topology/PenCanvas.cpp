/*
 * Draws strokes into an image held in memory, each one reading the public pen and brush fields at
 * the time of the call. Every drawing method goes through paint(), which uses the painter of a
 * live Batch or opens one for that stroke. With no image yet, nothing is drawn, so resize() has to
 * come first.
 */
#include "controls/topology/PenCanvas.h"

#include "controls/common/PixelRatio.h"

#include <QPainter>

namespace Kelvo {

void PenCanvas::resize(const QSize &size, TColor fill, qreal ratio)
{
  if (fits(size, ratio))
    return;
  m_batch.reset(); // a painter never outlives the image it paints on
  QImage next = pixelratio::image(size, ratio);
  next.fill(tcolor::toQColor(fill));
  // Content drawn at another ratio is not carried over: the owner draws it again.
  if (!m_image.isNull() && !next.isNull() && m_image.devicePixelRatio() == ratio) {
    // Copied at the top left corner: a smaller image cuts the old content off at the right and
    // bottom, a larger one keeps `fill` there.
    QPainter p(&next);
    p.drawImage(0, 0, m_image);
  }
  m_image = next;
}

bool PenCanvas::fits(const QSize &size, qreal ratio) const
{
  return pixelratio::fits(m_image, size, ratio);
}

void PenCanvas::fillRect(const QRect &r, TColor c)
{
  if (m_image.isNull())
    return;
  paint([&](QPainter &p) { p.fillRect(r, tcolor::toQColor(c)); });
}

PenCanvas::Batch::Batch(PenCanvas &canvas) : m_canvas(canvas)
{
  if (!m_canvas.m_image.isNull() && !m_canvas.m_batch)
    m_canvas.m_batch = std::make_unique<QPainter>(&m_canvas.m_image);
}

PenCanvas::Batch::~Batch()
{
  m_canvas.m_batch.reset();
}

QPen PenCanvas::pen() const
{
  QPen pen(tcolor::toQColor(penColor));
  // A line of width 1 is wiped with width 3, one pixel more on each side.
  const bool wipe = antialiased && penColor == brushColor;
  pen.setWidth(wipe ? penWidth + 2 : penWidth);
  pen.setStyle(penStyle);
  return pen;
}

void PenCanvas::prepare(QPainter &painter) const
{
  painter.setRenderHint(QPainter::Antialiasing, antialiased && penColor != brushColor);
  painter.setPen(pen());
}

void PenCanvas::lineTo(const QPoint &p)
{
  if (!m_image.isNull())
    paint([&](QPainter &painter) {
      prepare(painter);
      painter.drawLine(m_pos, p);
    });
  // The position moves even without an image, so a chain of lineTo() calls stays in step.
  m_pos = p;
}

void PenCanvas::polyline(const QPoint *pts, int n)
{
  if (m_image.isNull() || n < 2)
    return;
  paint([&](QPainter &painter) {
    prepare(painter);
    painter.drawPolyline(pts, n);
  });
}

void PenCanvas::ellipse(const QRect &bounds)
{
  if (m_image.isNull())
    return;
  paint([&](QPainter &painter) {
    // Turned off explicitly because a Batch's painter keeps the hint that an earlier lineTo() or
    // polyline() set.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen());
    painter.setBrush(tcolor::toQColor(brushColor));
    // A one-pixel outline reaches one pixel past the rectangle given to Qt, so bounds 10 wide are
    // drawn as 9 to fill exactly 10.
    painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
  });
}

void PenCanvas::ring(const QRect &bounds)
{
  if (m_image.isNull())
    return;
  paint([&](QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
  });
}

void PenCanvas::rectangle(const QRect &bounds)
{
  if (m_image.isNull())
    return;
  paint([&](QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen());
    painter.setBrush(tcolor::toQColor(brushColor));
    painter.drawRect(bounds.adjusted(0, 0, -1, -1));
  });
}

} // namespace Kelvo
