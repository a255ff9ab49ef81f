#pragma once

#include "controls/plotting/PlotData.h"
#include "controls/plotting/PlotTypes.h"
#include "controls/plotting/ScaleMap.h"

#include <QString>
#include <vector>

namespace Kelvo {

enum AxisId { XAxis, YAxis };

// One axis of the frequency plot: its scale, its labels and title, its grid and ticks, and
// the bound corrections that concern it alone. The frequency plot holds one along X and one
// along Y; their differences are fixed when they are made.
struct KELVO_CONTROLS_EXPORT PlotAxis
{
  plot::TAxisFormat format = plot::Linear;
  double min = 0, max = 1;
  double logMin = 0, logMax = 0; // log10 of the bounds, kept while the format is Log
  bool autoScale = false;
  plot::TStringFloatFormat labelFormat = plot::sffGeneral;
  int labelPrecision = 0, labelDigits = 0;
  bool showLabel = true, showTitle = true;
  QString title;
  int gridCount = 0; // lines between the bounds (linear) or within each decade (log)
  bool showGrid = true, showTicks = true;
  int tickLength = 6;

  // The frequency axis, left to right; a log lower bound <= 0 becomes a tenth of the upper.
  static PlotAxis horizontal();
  // The level axis, bottom to top; a log lower bound <= 0 becomes a hundredth of the upper.
  static PlotAxis vertical();

  // Pixels of a page `extent` pixels along this axis.
  ScaleMap map(int extent) const;
  // Bounds from the values of the plots along this axis: the first finite value seeds them
  // (so a NaN cannot stick), -1 .. 1 when there is none.
  void fitTo(const std::vector<TPlotListMember> &plots);
  // Equal bounds get a span: linear +1 (or the bound's size where +1 is lost), log x10.
  void separate();
  // On a log axis, bounds <= 0 replaced and the log bounds worked out again.
  void applyLogBounds();
  // The bounds of an axis just turned to log: a lower bound <= 0 becomes a tenth of the upper
  // one, an upper bound <= 0 gives 1 .. 10.
  void switchToLog();

private:
  PlotAxis(bool upward, double lowFraction) : m_upward(upward), m_lowFraction(lowFraction) {}

  bool m_upward;
  double m_lowFraction;
};

} // namespace Kelvo
