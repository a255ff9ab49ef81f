#include "controls/plotting/PlotCurve.h"

#include "controls/plotting/GdiCanvas.h"
#include "controls/plotting/ScaleMap.h"

#include <QPainter>
#include <algorithm>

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

std::vector<QLine> lineSegments(const ScaleMap &xMap, const ScaleMap &yMap, const double *x,
                                const double *y, int n, QSize page, bool reduce)
{
  std::vector<QLine> out;
  if (n <= 0)
    return out;
  const Bounds b = boundsOf(page);
  out.reserve(reduce ? std::size_t(std::min(n, 8 * page.width() + 16)) : std::size_t(n));
  QPoint pen(toPixelInt(xMap.toPixel(x[0])), toPixelInt(yMap.toPixel(y[0])));
  ColumnRun run;
  bool inRun = false;
  for (int i = 0; i < n; ++i) {
    const int px = toPixelInt(xMap.toPixel(x[i]));
    const int py = toPixelInt(yMap.toPixel(y[i]));
    if (b.far(px, py)) {
      if (inRun)
        run.flush(out);
      inRun = false;
      pen = QPoint(px, py);
      continue;
    }
    if (!reduce) {
      out.emplace_back(pen, QPoint(px, py));
      pen = QPoint(px, py);
      continue;
    }
    if (inRun && px == run.x) {
      run.add(py);
      continue;
    }
    if (inRun) {
      run.flush(out);
      pen = QPoint(run.x, run.last);
    }
    out.emplace_back(pen, QPoint(px, py));
    run.start(px, py);
    inRun = true;
  }
  if (inRun)
    run.flush(out);
  return out;
}

namespace {

// A point marker drawn once into an image and then copied to each point: the same pixels as
// drawing the rectangle there, at a fraction of the cost.
class MarkerStamp
{
public:
  MarkerStamp(const QPen &pen, const QColor &brush, int size) : m_size(size)
  {
    const int side = 2 * size + 2 * kPenWidth + 1;
    m_image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    QPainter p(&m_image);
    p.setPen(pen);
    p.setBrush(brush);
    m_origin = QPoint(kPenWidth + size, kPenWidth + size);
    gdi::rectangle(p, m_origin.x() - size, m_origin.y() - size, m_origin.x() + size,
                   m_origin.y() + size);
  }
  void stamp(QPainter &p, int x, int y) const
  {
    p.drawImage(x - m_origin.x(), y - m_origin.y(), m_image);
  }
  int reach() const { return m_size + kPenWidth; }

private:
  QImage m_image;
  QPoint m_origin;
  int m_size;
};

} // namespace

void drawCurve(QPainter &p, const ScaleMap &xMap, const ScaleMap &yMap, const double *x,
               const double *y, int n, const CurveStyle &style, QSize page, bool reduce)
{
  if (n <= 0)
    return;
  QPen pen(style.pen, kPenWidth);
  p.setPen(pen);
  p.setBrush(style.brush);

  if (style.style == plot::Lines && style.waveType == 0) {
    const std::vector<QLine> lines = lineSegments(xMap, yMap, x, y, n, page, reduce);
    p.drawLines(lines.data(), int(lines.size()));
    return;
  }

  const Bounds b = boundsOf(page);
  const bool lines = style.style == plot::Lines || style.style == plot::LinesFilledPoints ||
                     style.style == plot::LinesHollowPoints;
  const bool marks = style.style != plot::Lines;
  const MarkerStamp marker(pen, style.brush, style.pointSize);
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
