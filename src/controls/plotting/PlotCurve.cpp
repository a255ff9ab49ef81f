#include "controls/plotting/PlotCurve.h"

#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/ScaleMap.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace Kelvo {

namespace {

constexpr int kPenWidth = 3;

struct Bounds
{
  int xLo, xHi, yLo, yHi; // drawable: xLo <= x < xHi, yLo <= y < yHi
  bool far(int x, int y) const { return x < xLo || x >= xHi || y < yLo || y >= yHi; }
};

Bounds boundsOf(QSize page)
{
  return {-2 * page.width(), 3 * page.width(), -2 * page.height(), 3 * page.height()};
}

// A run of consecutive drawable points in one pixel column. Segments inside it are vertical
// lines of the same x; drawn with the same pen their union is the one line from the lowest to
// the highest point, so that line stands for all of them.
struct ColumnRun
{
  int x = 0, first = 0, last = 0, lo = 0, hi = 0, count = 0;

  void start(int px, int py)
  {
    x = px;
    first = last = lo = hi = py;
    count = 1;
  }
  void add(int py)
  {
    last = py;
    lo = std::min(lo, py);
    hi = std::max(hi, py);
    ++count;
  }
  void flush(std::vector<QLine> &out) const
  {
    if (count > 1)
      out.emplace_back(x, lo, x, hi);
  }
};

} // namespace

namespace {

// Builds the segments point by point. The pen always stands on the previous point (a far
// point moves it there, a drawn one ends there), so each drawable point gets the segment
// from its predecessor.
class SegmentBuilder
{
public:
  SegmentBuilder(const ScaleMap &xm, const ScaleMap &ym, const double *x, const double *y,
                 QSize page, bool reduce, std::vector<QLine> &out)
      : m_xm(xm), m_ym(ym), m_x(x), m_y(y), m_b(boundsOf(page)), m_reduce(reduce), m_out(out)
  {}

  QPoint pixel(int i) const
  {
    return {toPixelInt(m_xm.toPixel(m_x[i])), toPixelInt(m_ym.toPixel(m_y[i]))};
  }

  void point(int i)
  {
    const QPoint p = pixel(i);
    if (m_b.far(p.x(), p.y())) {
      endRun();
    } else if (!m_reduce) {
      m_out.emplace_back(m_prev, p);
    } else if (m_inRun && p.x() == m_run.x) {
      m_run.add(p.y());
    } else {
      endRun();
      m_out.emplace_back(m_prev, p);
      m_run.start(p.x(), p.y());
      m_inRun = true;
    }
    m_prev = p;
  }

  // Points a .. b-1 share pixel column c and all lie inside the drawable band, their
  // vertical pixels spanning lo .. hi: the same segments as adding them one by one.
  void column(int a, int b, int c, int lo, int hi, int lastY)
  {
    endRun();
    const QPoint first = pixel(a);
    m_out.emplace_back(m_prev, first);
    if (b - a > 1)
      m_out.emplace_back(c, lo, c, hi);
    m_prev = QPoint(c, lastY);
  }

  void setPrevious(int i) { m_prev = pixel(i); }
  void endRun()
  {
    if (m_inRun)
      m_run.flush(m_out);
    m_inRun = false;
  }
  const Bounds &bounds() const { return m_b; }

private:
  const ScaleMap &m_xm, &m_ym;
  const double *m_x, *m_y;
  Bounds m_b;
  bool m_reduce;
  std::vector<QLine> &m_out;
  QPoint m_prev;
  ColumnRun m_run;
  bool m_inRun = false;
};

// Whether the pixel columns of x never decrease: x ascending without NaN on a map that
// grows, and on a log map only positive values (values <= 0 all stand at one place, which
// may lie right of the smallest positive ones). `known` is the ascent of x when the caller
// already knows it, which spares reading every value again.
bool columnsAscend(const ScaleMap &xm, const double *x, int n, std::optional<bool> known)
{
  if (!(xm.toPixel(1) <= xm.toPixel(2)) || xm.toPixel(1) == xm.toPixel(2))
    return false;
  if (xm.format() == plot::Log && !(x[0] > 0))
    return false;
  return known ? *known : isAscending(x, n);
}

// The lowest and highest of y[a] .. y[b-1] (a < b); false when one of them is not a number.
// Four independent lanes keep the scan of a dense column (thousands of points) short.
bool columnExtremes(const double *y, int a, int b, double &lo, double &hi)
{
  double lo0 = y[a], lo1 = lo0, lo2 = lo0, lo3 = lo0;
  double hi0 = lo0, hi1 = lo0, hi2 = lo0, hi3 = lo0;
  bool nan = false;
  int k = a;
  for (; k + 4 <= b; k += 4) {
    const double v0 = y[k], v1 = y[k + 1], v2 = y[k + 2], v3 = y[k + 3];
    nan |= (v0 != v0) | (v1 != v1) | (v2 != v2) | (v3 != v3);
    lo0 = v0 < lo0 ? v0 : lo0;
    lo1 = v1 < lo1 ? v1 : lo1;
    lo2 = v2 < lo2 ? v2 : lo2;
    lo3 = v3 < lo3 ? v3 : lo3;
    hi0 = v0 > hi0 ? v0 : hi0;
    hi1 = v1 > hi1 ? v1 : hi1;
    hi2 = v2 > hi2 ? v2 : hi2;
    hi3 = v3 > hi3 ? v3 : hi3;
  }
  for (; k < b; ++k) {
    const double v = y[k];
    nan |= v != v;
    lo0 = v < lo0 ? v : lo0;
    hi0 = v > hi0 ? v : hi0;
  }
  lo = std::min(std::min(lo0, lo1), std::min(lo2, lo3));
  hi = std::max(std::max(hi0, hi1), std::max(hi2, hi3));
  return !nan && lo == lo;
}

} // namespace

bool isAscending(const double *x, int n)
{
  // Without an early exit the comparisons run in independent lanes.
  bool ascending = true;
  for (int i = 1; i < n; ++i)
    ascending &= x[i] >= x[i - 1];
  return ascending;
}

std::vector<QLine> lineSegments(const ScaleMap &xMap, const ScaleMap &yMap, const double *x,
                                const double *y, int n, QSize page, bool reduce,
                                std::optional<bool> xAscending)
{
  std::vector<QLine> out;
  if (n <= 0)
    return out;
  out.reserve(reduce ? std::size_t(std::min(n, 8 * page.width() + 16)) : std::size_t(n));
  SegmentBuilder build(xMap, yMap, x, y, page, reduce, out);
  build.setPrevious(0);

  if (!reduce || !columnsAscend(xMap, x, n, xAscending)) {
    for (int i = 0; i < n; ++i)
      build.point(i);
    build.endRun();
    return out;
  }

  // Ascending columns: whole columns are found by search instead of mapping every x, and
  // a column whose values all map inside the band is settled by its extreme values (the
  // vertical map is monotonic). Anything else goes point by point.
  const auto col = [&](int i) { return toPixelInt(xMap.toPixel(x[i])); };
  const auto firstFrom = [&](int from, int column) {
    // First index >= from whose column is >= column, galloping then bisecting.
    int lo = from, step = 1, hi = from;
    while (hi < n && col(hi) < column) {
      lo = hi + 1;
      hi = from + step;
      step *= 2;
    }
    hi = std::min(hi, n);
    while (lo < hi) {
      const int mid = lo + (hi - lo) / 2;
      if (col(mid) < column)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  };
  const Bounds &b = build.bounds();
  const bool logY = yMap.format() == plot::Log;
  int i = firstFrom(0, b.xLo); // points before are far: the pen only moves
  const int end = firstFrom(i, b.xHi);
  if (i > 0)
    build.setPrevious(i - 1);
  while (i < end) {
    const int c = col(i);
    const int next = firstFrom(i + 1, c + 1);
    double vlo, vhi;
    bool plain = columnExtremes(y, i, next, vlo, vhi);
    if (logY && !(vlo > 0))
      plain = false;
    const int pa = toPixelInt(yMap.toPixel(vlo)), pb = toPixelInt(yMap.toPixel(vhi));
    const int plo = std::min(pa, pb), phi = std::max(pa, pb);
    if (plain && !b.far(c, plo) && !b.far(c, phi)) {
      build.column(i, next, c, plo, phi, toPixelInt(yMap.toPixel(y[next - 1])));
    } else {
      for (int k = i; k < next; ++k)
        build.point(k);
    }
    i = next;
  }
  build.endRun();
  return out;
}

namespace {

// A point marker drawn once into an image and then copied to each point: the same pixels as
// drawing the rectangle there, at a fraction of the cost.
class MarkerStamp
{
public:
  MarkerStamp(const QPen &pen, const QColor &brush, int size, int penWidth)
      : m_size(size), m_penWidth(penWidth)
  {
    const int side = 2 * size + 2 * penWidth + 1;
    m_image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QPainter p(&m_image);
    p.setPen(pen);
    p.setBrush(brush);
    m_origin = QPoint(penWidth + size, penWidth + size);
    gdi::rectangle(p, m_origin.x() - size, m_origin.y() - size, m_origin.x() + size,
                   m_origin.y() + size);
  }
  void stamp(QPainter &p, int x, int y) const
  {
    p.drawImage(x - m_origin.x(), y - m_origin.y(), m_image);
  }
  int reach() const { return m_size + m_penWidth; }

private:
  QImage m_image;
  QPoint m_origin;
  int m_size;
  int m_penWidth;
};

} // namespace

qreal paintRatio(const QPainter &p)
{
  return p.device() ? p.device()->devicePixelRatio() : 1.0;
}

QSize devicePage(QSize page, qreal ratio)
{
  return QSize(int(std::lround(page.width() * ratio)), int(std::lround(page.height() * ratio)));
}

namespace {

int penWidthAt(qreal ratio)
{
  return std::max(1, int(std::lround(kPenWidth * ratio)));
}

} // namespace

QImage lineLayer(const std::vector<QLine> &lines, const QColor &pen, QSize page, qreal ratio,
                 bool antialiased, QImage reuse)
{
  // Wide horizontal and vertical lines whose stroke straddles the edge of the paint device
  // lose or gain a pixel column depending on their length. Drawn on a layer a few pixels
  // larger than the page, such straddles fall outside the page and every line shows the
  // same pixels whatever its length.
  const QSize size(page.width() + 2 * kLayerPad, page.height() + 2 * kLayerPad);
  // A live plot draws a new layer for every frame: the last one's memory serves again.
  QImage layer = reuse.size() == size && reuse.format() == QImage::Format_ARGB32_Premultiplied
                     ? std::move(reuse)
                     : QImage(size, QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(1);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    lp.setRenderHint(QPainter::Antialiasing, antialiased);
    lp.setPen(QPen(pen, penWidthAt(ratio)));
    lp.translate(kLayerPad, kLayerPad);
    lp.drawLines(lines.data(), int(lines.size()));
  }
  // The layer is in device pixels: laid on pixel for pixel.
  layer.setDevicePixelRatio(ratio);
  return layer;
}

void drawLineLayer(QPainter &p, const QImage &layer)
{
  const qreal ratio = layer.devicePixelRatio();
  if (ratio == 1)
    p.drawImage(-kLayerPad, -kLayerPad, layer);
  else
    p.drawImage(QPointF(-kLayerPad / ratio, -kLayerPad / ratio), layer);
}

void drawLineSegments(QPainter &p, const std::vector<QLine> &lines, const QColor &pen, QSize page,
                      bool antialiased)
{
  drawLineLayer(p, lineLayer(lines, pen, page, paintRatio(p), antialiased));
}

namespace {

void drawCurveOnDevice(QPainter &p, const ScaleMap &xMap, const ScaleMap &yMap, const double *x,
                       const double *y, int n, const CurveStyle &style, QSize page, bool reduce,
                       std::optional<bool> xAscending, int penWidth);

} // namespace

void drawCurve(QPainter &p, const ScaleMap &xMap, const ScaleMap &yMap, const double *x,
               const double *y, int n, const CurveStyle &style, QSize page, bool reduce,
               std::optional<bool> xAscending)
{
  if (n <= 0)
    return;
  const qreal ratio = paintRatio(p);
  if (style.style == plot::Lines && style.waveType == 0) {
    const QSize device = devicePage(page, ratio);
    drawLineSegments(
        p,
        lineSegments(xMap.scaled(ratio), yMap.scaled(ratio), x, y, n, device, reduce, xAscending),
        style.pen, device, style.antialiased);
    return;
  }
  if (ratio == 1) {
    drawCurveOnDevice(p, xMap, yMap, x, y, n, style, page, reduce, xAscending, kPenWidth);
    return;
  }
  // Points and bars: drawn in device pixels on a layer laid on pixel for pixel.
  const QSize device = devicePage(page, ratio);
  QImage layer(device, QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter lp(&layer);
    CurveStyle s = style;
    s.pointSize = std::max(1, int(std::lround(style.pointSize * ratio)));
    drawCurveOnDevice(lp, xMap.scaled(ratio), yMap.scaled(ratio), x, y, n, s, device, reduce,
                      xAscending, penWidthAt(ratio));
  }
  layer.setDevicePixelRatio(ratio);
  p.drawImage(0, 0, layer);
}

namespace {

void drawCurveOnDevice(QPainter &p, const ScaleMap &xMap, const ScaleMap &yMap, const double *x,
                       const double *y, int n, const CurveStyle &style, QSize page, bool,
                       std::optional<bool>, int penWidth)
{
  QPen pen(style.pen, penWidth);
  p.setRenderHint(QPainter::Antialiasing, style.antialiased);
  p.setPen(pen);
  p.setBrush(style.brush);

  const Bounds b = boundsOf(page);
  const bool lines = style.style == plot::Lines || style.style == plot::LinesFilledPoints ||
                     style.style == plot::LinesHollowPoints;
  const bool marks = style.style != plot::Lines;
  const MarkerStamp marker(pen, style.brush, style.pointSize, penWidth);
  const QRect visible(-marker.reach(), -marker.reach(), page.width() + 2 * marker.reach(),
                      page.height() + 2 * marker.reach());
  const int mid = page.height() / 2;
  QPoint at(toPixelInt(xMap.toPixel(x[0])), toPixelInt(yMap.toPixel(y[0])));
  // Lines wait in a batch; a marker first draws the batch so that the overlaps come out in
  // point order.
  std::vector<QLine> segments;
  const auto flush = [&] {
    p.drawLines(segments.data(), int(segments.size()));
    segments.clear();
  };
  for (int i = 0; i < n; ++i) {
    const int px = toPixelInt(xMap.toPixel(x[i]));
    const int py = toPixelInt(yMap.toPixel(y[i]));
    if (!b.far(px, py)) {
      if (lines)
        segments.emplace_back(at, QPoint(px, py));
      // A marker wholly off the page leaves no trace.
      if (marks && visible.contains(px, py)) {
        flush();
        marker.stamp(p, px, py);
      }
    }
    at = QPoint(px, py);
    if (style.waveType == 1) {
      const QPoint upper(px, std::min(py, mid)), lower(px, std::max(py, mid));
      segments.emplace_back(upper, lower);
      at = lower;
    } else if (style.waveType == 2) {
      segments.emplace_back(QPoint(px, py), QPoint(px, 2 * mid));
      at = QPoint(px, 2 * mid);
    }
  }
  flush();
}

} // namespace

} // namespace Kelvo
