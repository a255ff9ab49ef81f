#include "controls/topology/PenCanvas.h"

#include <QPainter>

namespace Kelvo {

void PenCanvas::resize(const QSize &size, TColor fill)
{
  if (m_image.size() == size)
    return;
  QImage next(size, QImage::Format_RGB32);
  next.fill(tcolor::toQColor(fill));
  if (!m_image.isNull() && !next.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, m_image);
  }
  m_image = next;
}

void PenCanvas::fillRect(const QRect &r, TColor c)
{
  if (m_image.isNull())
    return;
  QPainter p(&m_image);
  p.fillRect(r, tcolor::toQColor(c));
}

QPen PenCanvas::pen() const
{
  QPen pen(tcolor::toQColor(penColor));
  pen.setWidth(penWidth);
  pen.setStyle(penStyle);
  return pen;
}

void PenCanvas::lineTo(const QPoint &p)
{
  if (!m_image.isNull()) {
    QPainter painter(&m_image);
    painter.setPen(pen());
    painter.drawLine(m_pos, p);
  }
  m_pos = p;
}

void PenCanvas::polyline(const QPoint *pts, int n)
{
  if (m_image.isNull() || n < 2)
    return;
  QPainter painter(&m_image);
  painter.setPen(pen());
  painter.drawPolyline(pts, n);
}

void PenCanvas::ellipse(const QRect &bounds)
{
  if (m_image.isNull())
    return;
  QPainter painter(&m_image);
  painter.setPen(pen());
  painter.setBrush(tcolor::toQColor(brushColor));
  painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
}

void PenCanvas::ring(const QRect &bounds)
{
  if (m_image.isNull())
    return;
  QPainter painter(&m_image);
  painter.setPen(pen());
  painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
}

void PenCanvas::rectangle(const QRect &bounds)
{
  if (m_image.isNull())
    return;
  QPainter painter(&m_image);
  painter.setPen(pen());
  painter.setBrush(tcolor::toQColor(brushColor));
  painter.drawRect(bounds.adjusted(0, 0, -1, -1));
}

} // namespace Kelvo
