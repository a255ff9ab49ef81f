#pragma once

#include "controls/plotting/PlotTypes.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QSize>
#include <optional>
#include <vector>

class QPainter;

namespace Kelvo {

class ScaleMap;

// How one plot is drawn.
struct KELVO_CONTROLS_EXPORT CurveStyle
{
  QColor pen;
  QColor brush;
  plot::TPlotStyle style = plot::Lines;
  int pointSize = 1;
  int waveType = 0; // 1: bar from the centre line, 2: bar down to the bottom
  bool antialiased = false;
};

// Draws one plot onto a plot page of `page` size with a 3 pixel pen, segment by segment.
// Maps and page are in logical pixels; on a device of a higher pixel ratio the plot is drawn
// at its device pixels (pen and markers scaled), not enlarged.
// A point mapping more than two page sizes outside the page only moves the pen.
//
// With `reduce` set, a Lines plot keeps, for each run of consecutive points in one pixel
// column, only the segments that decide its pixels (the entry, the column's extent and the
// exit), so the picture equals drawing every point while the cost follows the page width.
//
// `xAscending`, when given, says whether x never decreases (and holds no NaN), as the plot
// keeps it with its data; otherwise x is read once more to find out.
KELVO_CONTROLS_EXPORT void drawCurve(QPainter &p, const ScaleMap &xMap, const ScaleMap &yMap,
                                     const double *x, const double *y, int n,
                                     const CurveStyle &style, QSize page, bool reduce = true,
                                     std::optional<bool> xAscending = std::nullopt);

// The segments of a Lines plot without wave bars, reduced or not.
KELVO_CONTROLS_EXPORT std::vector<QLine>
lineSegments(const ScaleMap &xMap, const ScaleMap &yMap, const double *x, const double *y, int n,
             QSize page, bool reduce, std::optional<bool> xAscending = std::nullopt);

// Draws the segments of a Lines plot (from lineSegments) with the 3 pixel pen. Segments and
// page are in the device pixels of the painter's device, the pen scaled to its pixel ratio.
KELVO_CONTROLS_EXPORT void drawLineSegments(QPainter &p, const std::vector<QLine> &lines,
                                            const QColor &pen, QSize page,
                                            bool antialiased = false);

// The same in two steps, so that a caller can keep the drawn segments: the layer of device
// pixels (a few pixels larger than `page` all round), and laying it onto the page.
// `reuse`: a layer no longer needed whose memory may be drawn on again.
KELVO_CONTROLS_EXPORT QImage lineLayer(const std::vector<QLine> &lines, const QColor &pen,
                                       QSize page, qreal ratio, bool antialiased,
                                       QImage reuse = {});
KELVO_CONTROLS_EXPORT void drawLineLayer(QPainter &p, const QImage &layer);
constexpr int kLayerPad = 4;

// The pixel ratio `p` draws at, and a page of logical `size` in its device pixels.
KELVO_CONTROLS_EXPORT qreal paintRatio(const QPainter &p);
KELVO_CONTROLS_EXPORT QSize devicePage(QSize page, qreal ratio);

// Whether x[0] .. x[n-1] never decrease (NaN counts as a decrease).
KELVO_CONTROLS_EXPORT bool isAscending(const double *x, int n);

} // namespace Kelvo
