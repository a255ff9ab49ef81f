/*
 * Turns mouse events into new axis ranges and a value read-out, all through the painter. A left
 * press picks the drag mode, each move works from the step since the last one, and release ends
 * the mode. Pan and stretch change the ranges during the drag, a zoom box only at release.
 */
#include "controls/plotting/PlotMouse.h"

#include "controls/plotting/PlotPainter.h"

#include <cmath>

namespace Kelvo {

void PlotMouse::press(PlotPainter &painter, plot::TMouseButton button, plot::TShiftState shift,
                      int x, int y, bool control)
{
  if (button == plot::mbLeft) {
    m_pan = m_stretch = m_zoom = false;
    if (shift == (plot::ssAlt | plot::ssLeft) || shift == (plot::ssAlt | plot::ssRight))
      m_stretch = true;
    else if (shift == (plot::ssCtrl | plot::ssLeft))
      m_zoom = true;
    else
      m_pan = true;
    if (m_zoom && control) {
      m_zoomRect = QRect(QPoint(x, y), QPoint(x + 2, y + 2));
      m_anchor = QPoint(x, y);
      painter.drawZoomBox(*m_zoomRect);
    }
  }
  m_last = QPoint(x, y);
}

namespace {

// The change of value of a drag of d pixels along an axis of `extent` pixels.
double dragDelta(int d, const PlotAxis &a, int extent)
{
  if (extent <= 0)
    return 0.0;
  // A value on a linear axis, decades on a log one: from 10 to 10000 over 300 pixels, a drag of
  // 100 is 100 * 3 / 300 = 1 decade, which move() turns into the factor 10.
  return d * (a.format == plot::Linear ? a.max - a.min : a.logMax - a.logMin) / extent;
}

} // namespace

void PlotMouse::move(PlotPainter &painter, int x, int y, bool control)
{
  const int dx = x - m_last.x(), dy = y - m_last.y();
  m_last = QPoint(x, y);
  const PlotAxis &ax = painter.axis(XAxis), &ay = painter.axis(YAxis);
  const TPaintPage &plotPage = painter.page(PlotPage);
  const double dvx = dragDelta(dx, ax, plotPage.width());
  const double dvy = dragDelta(dy, ay, plotPage.height());

  if (control) {
    const bool xLog = ax.format == plot::Log, yLog = ay.format == plot::Log;
    const double fx = std::pow(10.0, dvx), fy = std::pow(10.0, dvy);
    if (m_pan || m_stretch) {
      double x0 = ax.min, x1 = ax.max, y0 = ay.min, y1 = ay.max;
      if (m_pan) {
        // Pixel rows grow downwards: a drag down raises both Y bounds and a drag right lowers both
        // X bounds, so the curves follow the mouse.
        y0 = yLog ? y0 * fy : y0 + dvy;
        y1 = yLog ? y1 * fy : y1 + dvy;
        x0 = xLog ? x0 / fx : x0 - dvx;
        x1 = xLog ? x1 / fx : x1 - dvx;
      } else {
        // The bounds move in opposite directions: a drag down widens Y, a drag right narrows X.
        y0 = yLog ? y0 / fy : y0 - dvy;
        y1 = yLog ? y1 * fy : y1 + dvy;
        x0 = xLog ? x0 * fx : x0 + dvx;
        x1 = xLog ? x1 / fx : x1 - dvx;
      }
      painter.setXYMinMax(x0, x1, y0, y1);
      // Without AutoRedraw the drag still shows the moved ranges.
      if (!painter.autoRedraw())
        painter.drawPlotsAndLabels();
    }
    if (m_zoom && m_zoomRect) {
      // The box inverts the pixels under it, so drawing the old one again erases it.
      painter.drawZoomBox(*m_zoomRect);
      const int l = std::min(x, m_anchor.x()), t = std::min(y, m_anchor.y());
      m_zoomRect = QRect(QPoint(l, t),
                         QPoint(l + std::abs(x - m_anchor.x()), t + std::abs(y - m_anchor.y())));
      painter.drawZoomBox(*m_zoomRect);
    }
  }
  m_valueX = painter.valueAt(XAxis, x);
  m_valueY = painter.valueAt(YAxis, y);
  if (!m_pan && !m_stretch)
    painter.drawMouseCoord(m_valueX, m_valueY);
}

void PlotMouse::release(PlotPainter &painter, bool control)
{
  m_pan = m_stretch = false;
  if (m_zoom && control && m_zoomRect) {
    const QRect e = *m_zoomRect;
    painter.drawZoomBox(e);
    m_zoomRect.reset();
    // All four edges are read on the old ranges before the call changes them; bottom() gives the
    // lower Y value.
    painter.setXYMinMax(painter.valueAt(XAxis, e.left()), painter.valueAt(XAxis, e.right()),
                        painter.valueAt(YAxis, e.bottom()), painter.valueAt(YAxis, e.top()));
  }
  m_zoomRect.reset();
  m_zoom = false;
}

void PlotMouse::doubleClick(PlotPainter &painter, bool control)
{
  if (!control)
    return;
  // This refits only the axes on auto scale and marks nothing for redrawing, hence the drawing
  // call after it.
  painter.fitToPlots();
  painter.drawPlotsAndLabels();
}

} // namespace Kelvo
