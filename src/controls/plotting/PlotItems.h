#pragma once

#include "controls/common/TColor.h"
#include "controls/plotting/PlotModel.h"
#include "controls/plotting/PlotTypes.h"
#include "controls/plotting/ScaleMap.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QSize>
#include <functional>
#include <vector>

class QPainter;

namespace Kelvo {

// What an item of the plot page draws through: the maps of both axes onto the page, the
// page's size in logical pixels and the palette the control's colours come from.
struct PlotItemView
{
  ScaleMap x, y;
  QSize page;
  std::function<QColor(TColor)> colour;
};

// The axis lines in the model's axis style.
class PlotFrameItem
{
public:
  explicit PlotFrameItem(const PlotModel &model) : m_model(model) {}
  void draw(QPainter &p, const PlotItemView &view) const;

private:
  const PlotModel &m_model;
};

// The grid lines and the ticks: the frequency grid on a linear X axis, decades otherwise.
class PlotGridItem
{
public:
  PlotGridItem(const PlotModel &model, plot::TFFTNumber fft, plot::TSampleRate rate)
      : m_model(model), m_fft(fft), m_rate(rate)
  {}
  void drawGrid(QPainter &p, const PlotItemView &view) const;
  void drawTicks(QPainter &p, const PlotItemView &view) const;

private:
  std::vector<int> verticalLines(const ScaleMap &xm) const;
  std::vector<int> horizontalLines(const ScaleMap &ym) const;

  const PlotModel &m_model;
  plot::TFFTNumber m_fft;
  plot::TSampleRate m_rate;
};

// One plot on the plot page. A Lines plot without wave bars keeps its reduced segments for
// the maps and page they were made for, and the layer they were drawn into: a redraw without
// new data or a new scale (blocks, labels, titles) only lays the layer on.
class PlotCurveItem
{
public:
  // `device`: the size of the painter's image in device pixels.
  void draw(QPainter &p, const PlotItemView &view, const TPlotListMember &plot,
            const PlotLook &look, QSize device);
  // The plot as lines, paths and points in logical pixels, for a vector file: a Lines plot
  // as one path of the reduced segments.
  static void record(QPainter &p, const PlotItemView &view, const TPlotListMember &plot,
                     const PlotLook &look);
  // The segments are of old points; the drawn layer's memory serves the new ones.
  void dataChanged() { m_segments.clear(); }

private:
  ScaleMap m_xMap, m_yMap;
  QSize m_device;
  std::vector<QLine> m_segments;
  QImage m_layer; // the segments drawn, in `m_pen` and with `m_antialiased`
  QColor m_pen;
  bool m_antialiased = false;
};

// The labels of one axis on its label page: frequencies below the plot, levels left of it.
// The view's page is the label page; the maps are those of the plot page.
class PlotLabelItem
{
public:
  PlotLabelItem(const PlotModel &model, AxisId id) : m_model(model), m_id(id) {}
  void draw(QPainter &p, const PlotItemView &view, const QColor &text) const;

private:
  const PlotModel &m_model;
  AxisId m_id;
};

// The filter blocks and the Q squares of one of them. Without `textBackground` the block
// numbers are written on the page as it is.
class PlotBlockItem
{
public:
  explicit PlotBlockItem(const PlotModel &model) : m_model(model) {}
  void draw(QPainter &p, const PlotItemView &view, bool textBackground) const;
  void drawQ(QPainter &p, const PlotItemView &view, int index) const;

private:
  const PlotModel &m_model;
};

// The marks a user puts on the plot page: a vertical line at x, one from the middle to
// (x, y), a small square at (x, y).
class PlotMarkItem
{
public:
  void drawLine(QPainter &p, const PlotItemView &view, double x, const QColor &c) const;
  void drawLine(QPainter &p, const PlotItemView &view, double x, double y, const QColor &c) const;
  // `fill` unset: the square is drawn without filling.
  void drawSquare(QPainter &p, const PlotItemView &view, double x, double y, const QColor &c,
                  const QColor *fill) const;
};

} // namespace Kelvo
