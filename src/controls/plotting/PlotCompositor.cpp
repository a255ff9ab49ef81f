/*
 * Holds the plot's picture in one image, copies pages onto it and reports the touched rectangle
 * through m_update if one is set. The image must first come from reset(), which itself reports
 * nothing; until then copies and box inversion do nothing.
 */
#include "controls/plotting/PlotCompositor.h"

#include "controls/common/PixelRatio.h"

#include <QPainter>

namespace Kelvo {

bool PlotCompositor::fits(QSize size, qreal ratio) const
{
  return pixelratio::fits(m_screen, size, ratio);
}

void PlotCompositor::reset(QSize size, qreal ratio, const QColor &back)
{
  QImage screen = pixelratio::image(size, ratio);
  screen.fill(back);
  m_screen = screen;
}

void PlotCompositor::copy(const TPaintPage &page)
{
  if (page.Bitmap.isNull() || m_screen.isNull())
    return;
  QPainter(&m_screen).drawImage(page.ScreenRect.topLeft(), page.Bitmap);
  if (m_update)
    m_update(page.ScreenRect);
}

void PlotCompositor::present(const TPaintPage &page, const TPaintPage *over)
{
  copy(page);
  if (over)
    copy(*over);
}

void PlotCompositor::invertBox(const QRect &e)
{
  if (m_screen.isNull())
    return;
  {
    QPainter p(&m_screen);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // The right and bottom edges are exclusive, since drawRect covers one pixel more than its
    // width: edges 10 and 20 give width 9 and columns 10 to 19.
    if (e.right() - e.left() > 1 && e.bottom() - e.top() > 1)
      p.drawRect(QRect(e.left(), e.top(), e.right() - e.left() - 1, e.bottom() - e.top() - 1));
  }
  if (m_update)
    m_update(QRect(QPoint(0, 0), m_screen.deviceIndependentSize().toSize()));
}

} // namespace Kelvo
