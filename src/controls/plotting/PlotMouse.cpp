// Mouse handling of the frequency plot: pan, stretch, zoom box, rescale and the read-out.
#include "controls/plotting/FloatFormat.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/GdiCanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace Kelvo {

namespace {

plot::TShiftState shiftOf(const QMouseEvent *e)
{
  plot::TShiftState s = 0;
  const Qt::KeyboardModifiers m = e->modifiers();
  if (m & Qt::ShiftModifier)
    s |= plot::ssShift;
  if (m & Qt::AltModifier)
    s |= plot::ssAlt;
  if (m & Qt::ControlModifier)
    s |= plot::ssCtrl;
  const Qt::MouseButtons b = e->buttons();
  if (b & Qt::LeftButton)
    s |= plot::ssLeft;
  if (b & Qt::RightButton)
    s |= plot::ssRight;
  if (b & Qt::MiddleButton)
    s |= plot::ssMiddle;
  return s;
}

plot::TMouseButton buttonOf(const QMouseEvent *e)
{
  switch (e->button()) {
  case Qt::RightButton: return plot::mbRight;
  case Qt::MiddleButton: return plot::mbMiddle;
  default: return plot::mbLeft;
  }
}

} // namespace

// The box is drawn straight onto the control picture, inverting the pixels under a dotted
// pen, so drawing it a second time takes it away again.
void CLFFt::drawZoomBox(const QRect &e)
{
  if (m_screen.isNull())
    return;
  {
    QPainter p(&m_screen);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    if (e.right() - e.left() > 1 && e.bottom() - e.top() > 1)
      p.drawRect(QRect(e.left(), e.top(), e.right() - e.left() - 1, e.bottom() - e.top() - 1));
  }
  update();
}

void CLFFt::MouseDown1(plot::TMouseButton button, plot::TShiftState shift, int x, int y)
{
  emit OnMouseDown(button, shift, x, y);
  if (button == plot::mbLeft) {
    m_pan = m_stretch = m_zoom = false;
    if (shift == (plot::ssAlt | plot::ssLeft) || shift == (plot::ssAlt | plot::ssRight))
      m_stretch = true;
    else if (shift == (plot::ssCtrl | plot::ssLeft))
      m_zoom = true;
    else
      m_pan = true;
    if (m_zoom && MouseControl) {
      m_zoomRect = QRect(QPoint(x, y), QPoint(x + 2, y + 2));
      m_anchor = QPoint(x, y);
      drawZoomBox(*m_zoomRect);
    }
  }
  m_last = QPoint(x, y);
}

void CLFFt::MouseMove1(plot::TShiftState shift, int x, int y)
{
  emit OnMouseMove(shift, x, y);
  const int dx = x - m_last.x(), dy = y - m_last.y();
  m_last = QPoint(x, y);
  const int w = GetPlotWidth(), h = GetPlotHeight();
  const auto delta = [](int d, plot::TAxisFormat f, double min, double max, double logMin,
                        double logMax, int extent) {
    if (extent <= 0)
      return 0.0;
    return d * (f == plot::Linear ? max - min : logMax - logMin) / extent;
  };
  const double dvx = delta(dx, m_xFormat, m_xMin, m_xMax, m_logXMin, m_logXMax, w);
  const double dvy = delta(dy, m_yFormat, m_yMin, m_yMax, m_logYMin, m_logYMax, h);

  if (MouseControl) {
    const bool xLog = m_xFormat == plot::Log, yLog = m_yFormat == plot::Log;
    const double fx = std::pow(10.0, dvx), fy = std::pow(10.0, dvy);
    if (m_pan || m_stretch) {
      double x0 = m_xMin, x1 = m_xMax, y0 = m_yMin, y1 = m_yMax;
      if (m_pan) {
        y0 = yLog ? y0 * fy : y0 + dvy;
        y1 = yLog ? y1 * fy : y1 + dvy;
        x0 = xLog ? x0 / fx : x0 - dvx;
        x1 = xLog ? x1 / fx : x1 - dvx;
      } else {
        y0 = yLog ? y0 / fy : y0 - dvy;
        y1 = yLog ? y1 * fy : y1 + dvy;
        x0 = xLog ? x0 * fx : x0 + dvx;
        x1 = xLog ? x1 / fx : x1 - dvx;
      }
      SetXYMinMax(x0, x1, y0, y1);
      if (!m_autoRedraw) {
        DrawAllPlots();
        DrawXAxisLabels();
        DrawYAxisLabels();
      }
    }
    if (m_zoom && m_zoomRect) {
      drawZoomBox(*m_zoomRect);
      const int l = std::min(x, m_anchor.x()), t = std::min(y, m_anchor.y());
      m_zoomRect = QRect(QPoint(l, t),
                         QPoint(l + std::abs(x - m_anchor.x()), t + std::abs(y - m_anchor.y())));
      drawZoomBox(*m_zoomRect);
    }
  }
  m_mouseX = PlotX(x);
  m_mouseY = PlotY(y);
  if (!m_pan && !m_stretch)
    DrawMouseCoord();
}

void CLFFt::MouseUp1(plot::TMouseButton button, plot::TShiftState shift, int x, int y)
{
  emit OnMouseUp(button, shift, x, y);
  m_pan = m_stretch = false;
  if (m_zoom && MouseControl && m_zoomRect) {
    const QRect e = *m_zoomRect;
    drawZoomBox(e);
    m_zoomRect.reset();
    SetXYMinMax(PlotX(e.left()), PlotX(e.right()), PlotY(e.bottom()), PlotY(e.top()));
  }
  m_zoomRect.reset();
  m_zoom = false;
}

void CLFFt::DblClick1()
{
  emit OnDblClick();
  if (!MouseControl)
    return;
  FindYMaxMin();
  FindXMaxMin();
  DrawPlotsAndLabels();
}

void CLFFt::DrawMouseCoord()
{
  TPaintPage &page = m_pages[CoordPage];
  if (!m_showCoordinates || !shown() || page.Bitmap.isNull())
    return;
  fillPage(page);
  {
    QPainter p(&page.Bitmap);
    p.setFont(page.font);
    const QColor back = qcolor(m_color);
    const QString xs = QStringLiteral("x = ") +
                       floatToStrF(m_mouseX, m_xLabelFormat, m_xLabelPrecision, m_xLabelDigits);
    const QString ys = QStringLiteral("y = ") +
                       floatToStrF(m_mouseY, m_yLabelFormat, m_yLabelPrecision, m_yLabelDigits);
    gdi::textOut(p, 0, 0, xs, page.fontColor, &back);
    gdi::textOut(p, 0, p.fontMetrics().height() + 3, ys, page.fontColor, &back);
  }
  m_coordShown = true;
  UpdatePaintPage(page);
}

void CLFFt::SetShowCoordinates(bool on)
{
  m_showCoordinates = on;
  if (!m_autoRedraw)
    m_stale = true;
  else if (shown()) {
    fillPage(m_pages[CoordPage]);
    presentDirect(m_pages[CoordPage]);
    DrawAllPlots();
  }
}

void CLFFt::mousePressEvent(QMouseEvent *e)
{
  MouseDown1(buttonOf(e), shiftOf(e), int(e->position().x()), int(e->position().y()));
}

void CLFFt::mouseMoveEvent(QMouseEvent *e)
{
  MouseMove1(shiftOf(e), int(e->position().x()), int(e->position().y()));
}

void CLFFt::mouseReleaseEvent(QMouseEvent *e)
{
  MouseUp1(buttonOf(e), shiftOf(e), int(e->position().x()), int(e->position().y()));
}

void CLFFt::mouseDoubleClickEvent(QMouseEvent *e)
{
  DblClick1();
  MouseDown1(buttonOf(e), shiftOf(e) | plot::ssDouble, int(e->position().x()),
             int(e->position().y()));
}

} // namespace Kelvo
