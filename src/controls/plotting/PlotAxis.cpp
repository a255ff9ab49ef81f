#include "controls/plotting/PlotAxis.h"

#include <algorithm>
#include <cmath>

namespace Kelvo {

PlotAxis PlotAxis::horizontal()
{
  PlotAxis a(false, 0.1);
  a.min = 278;
  a.max = 1024;
  a.labelPrecision = 4;
  a.labelDigits = 2;
  a.gridCount = 10;
  return a;
}

PlotAxis PlotAxis::vertical()
{
  PlotAxis a(true, 0.01);
  a.min = -30;
  a.max = 30;
  a.labelPrecision = 3;
  a.labelDigits = 8;
  a.gridCount = 5;
  return a;
}

ScaleMap PlotAxis::map(int extent) const
{
  return ScaleMap(format, min, max, logMin, logMax, extent, m_upward);
}

void PlotAxis::fitTo(const std::vector<TPlotListMember> &plots)
{
  bool seeded = false;
  for (const TPlotListMember &p : plots) {
    for (double v : m_upward ? p.Y : p.X) {
      if (!std::isfinite(v))
        continue;
      if (!seeded) {
        min = max = v;
        seeded = true;
      }
      max = std::max(max, v);
      min = std::min(min, v);
    }
  }
  if (!seeded) {
    max = 1;
    min = -1;
  }
}

void PlotAxis::separate()
{
  if (max != min)
    return;
  if (format == plot::Linear)
    // +1 is lost on very large bounds; then the span grows with the bound itself.
    max = (max + 1 != max) ? max + 1 : max + std::fabs(max);
  else
    max = min * 10;
}

// Bounds that end up equal (an upper bound of 0 turned into 10 while the lower one is 10) are
// separated once more, so the span never becomes 0.
void PlotAxis::applyLogBounds()
{
  if (format != plot::Log)
    return;
  if (max <= 0)
    max = 10;
  if (min <= 0)
    min = m_lowFraction * max;
  if (min == max)
    max = min * 10;
  logMax = std::log10(max);
  logMin = std::log10(min);
}

void PlotAxis::switchToLog()
{
  if (max > 0) {
    if (min <= 0)
      min = 0.1 * max;
  } else {
    max = 10;
    min = 1;
  }
  if (min == max)
    max = min * 10;
  logMin = std::log10(min);
  logMax = std::log10(max);
}

} // namespace Kelvo
