#include "controls/plotting/ScaleMap.h"

#include <cmath>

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

double ScaleMap::toPixel(double v) const
{
  if (m_span == 0 || !std::isfinite(m_span))
    return m_inverted ? m_extent : 0;
  double lv = v;
  if (m_format == plot::Log)
    lv = v > 0 ? std::log10(v) : m_outside;
  const double f = m_extent * (lv - m_lo) / m_span;
  return m_inverted ? m_extent - f : f;
}

double ScaleMap::toValue(double pixel) const
{
  if (m_extent <= 0)
    return m_format == plot::Log ? std::pow(10.0, m_lo) : m_lo;
  const double along = m_inverted ? m_extent - pixel : pixel;
  const double lv = m_lo + along * m_span / m_extent;
  return m_format == plot::Log ? std::pow(10.0, lv) : lv;
}

int toPixelInt(double v)
{
  constexpr double limit = 1 << 22;
  // Not a number: far outside, so such a point is never drawn.
  if (std::isnan(v))
    return int(limit);
  if (v > limit)
    return int(limit);
  if (v < -limit)
    return -int(limit);
  return int(v);
}
