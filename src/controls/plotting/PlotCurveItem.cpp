/*
 * Draws one plot, either live or for recording. Live drawing of plain lines goes through two
 * cached stages, segments computed from the points and a layer painted from the segments, so an
 * unchanged plot only has its layer laid down again. Recording builds a vector path instead and
 * leaves the caches alone. Styles with markers and wave bars go straight through drawCurve in both
 * cases.
 */
#include "controls/plotting/PlotCurve.h"
#include "controls/plotting/PlotItems.h"

#include <QPainter>
#include <QPainterPath>

namespace Kelvo {

namespace {

CurveStyle curveStyle(const PlotItemView &view, const TPlotListMember &plot, const PlotLook &look)
{
  CurveStyle style;
  style.pen = view.colour(plot.Color);
  const bool filled = plot.Style == plot::FilledPoints || plot.Style == plot::LinesFilledPoints;
  style.brush = filled ? style.pen : view.colour(look.color);
  style.style = plot.Style;
  style.pointSize = look.pointSize;
  style.waveType = look.waveType;
  style.antialiased = look.antialiased;
  return style;
}

bool plainLines(const TPlotListMember &plot, const PlotLook &look)
{
  return plot.Style == plot::Lines && look.waveType == 0;
}

} // namespace

void PlotCurveItem::draw(QPainter &p, const PlotItemView &view, const TPlotListMember &plot,
                         const PlotLook &look, QSize device)
{
  const CurveStyle style = curveStyle(view, plot, look);
  if (!plainLines(plot, look)) {
    drawCurve(p, view.x, view.y, plot.X.data(), plot.Y.data(), plot.NumPoints, style, view.page,
              true, plot.xAscending);
    return;
  }
  // Segments in the page's device pixels, so a higher pixel ratio draws them finer.
  const qreal ratio = paintRatio(p);
  const ScaleMap dxm = view.x.scaled(ratio), dym = view.y.scaled(ratio);
  bool redrawLayer = m_layer.isNull() || m_pen != style.pen || m_antialiased != look.antialiased;
  // The points themselves are not compared: new data under the same maps and size shows only once
  // m_segments is empty. A plot that yields no segments is computed again on each draw.
  if (m_segments.empty() || !(m_xMap == dxm) || !(m_yMap == dym) || m_device != device) {
    m_xMap = dxm;
    m_yMap = dym;
    m_device = device;
    m_segments = lineSegments(dxm, dym, plot.X.data(), plot.Y.data(), plot.NumPoints, device, true,
                              plot.xAscending);
    redrawLayer = true;
  }
  if (redrawLayer) {
    // The old layer is handed over so that lineLayer can paint on its memory when size and format
    // still match. A change of pen colour or antialiasing alone gets here with the segments kept.
    m_layer = lineLayer(m_segments, style.pen, device, ratio, look.antialiased, std::move(m_layer));
    m_pen = style.pen;
    m_antialiased = look.antialiased;
  }
  drawLineLayer(p, m_layer);
}

void PlotCurveItem::record(QPainter &p, const PlotItemView &view, const TPlotListMember &plot,
                           const PlotLook &look)
{
  if (!plainLines(plot, look)) {
    drawCurve(p, view.x, view.y, plot.X.data(), plot.Y.data(), plot.NumPoints,
              curveStyle(view, plot, look), view.page, true, plot.xAscending);
    return;
  }
  // Through the pixel centres, where the screen's pen of 3 pixels lies.
  QPainterPath path;
  const QPointF centre(0.5, 0.5);
  for (const QLine &l : lineSegments(view.x, view.y, plot.X.data(), plot.Y.data(), plot.NumPoints,
                                     view.page, true, plot.xAscending)) {
    // A segment starting where the last one ended extends the subpath, so the two are joined
    // rather than capped: (0,5)-(1,7) followed by (1,7)-(2,3) needs one moveTo.
    if (path.elementCount() == 0 || path.currentPosition() != QPointF(l.p1()) + centre)
      path.moveTo(QPointF(l.p1()) + centre);
    path.lineTo(QPointF(l.p2()) + centre);
  }
  p.setRenderHint(QPainter::Antialiasing, look.antialiased);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(view.colour(plot.Color), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  p.drawPath(path);
}

} // namespace Kelvo
