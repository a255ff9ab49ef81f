/*
 * Works out the linear or log10 scale once from the axis bounds, so that toPixel() and toValue()
 * are inverse sums over the same m_lo and m_span.
 */
#include "controls/plotting/ScaleMap.h"

#include <cmath>

namespace Kelvo {

ScaleMap::ScaleMap(plot::TAxisFormat format, double min, double max, double logMin, double logMax,
                   int extent, bool inverted)
    : m_format(format), m_min(min), m_max(max), m_extent(extent), m_inverted(inverted)
{
  if (format == plot::Log) {
    m_lo = logMin;
    m_span = logMax - logMin;
    // Values <= 0 stand at a tenth of the lower bound.
    m_outside = min > 0 ? std::log10(0.1 * min) : logMin - 1;
  } else {
    m_lo = min;
    m_span = max - min;
  }
}

double ScaleMap::toValue(double pixel) const
{
  // Without pixels to divide by, the lower bound stands for the whole page.
  if (m_extent <= 0)
    return m_format == plot::Log ? std::pow(10.0, m_lo) : m_lo;
  const double along = m_inverted ? m_extent - pixel : pixel;
  const double lv = m_lo + along * m_span / m_extent;
  return m_format == plot::Log ? std::pow(10.0, lv) : lv;
}

} // namespace Kelvo
