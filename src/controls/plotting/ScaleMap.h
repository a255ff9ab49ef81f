#pragma once

#include "controls/plotting/PlotTypes.h"

#include <cmath>

namespace Kelvo {

// Maps the values of one axis to page pixels and back, on a linear or a log10 scale.
// Vertical maps are inverted (larger values higher up). Results stay finite: equal bounds
// or an empty page map to the page origin instead of dividing by zero.
class KELVO_CONTROLS_EXPORT ScaleMap
{
public:
  ScaleMap() = default;
  // logMin/logMax are the stored log10 bounds, used while the format is Log.
  ScaleMap(plot::TAxisFormat format, double min, double max, double logMin, double logMax,
           int extent, bool inverted);

  double toPixel(double v) const
  {
    if (m_span == 0 || !std::isfinite(m_span))
      return m_inverted ? m_extent : 0;
    double lv = v;
    if (m_format == plot::Log)
      lv = v > 0 ? std::log10(v) : m_outside;
    const double f = m_extent * (lv - m_lo) / m_span;
    return m_inverted ? m_extent - f : f;
  }
  double toValue(double pixel) const;

  // The same map onto a page `ratio` times as many pixels long (device pixels).
  ScaleMap scaled(double ratio) const
  {
    ScaleMap m = *this;
    m.m_extent = int(std::lround(m_extent * ratio));
    return m;
  }

  plot::TAxisFormat format() const { return m_format; }
  int extent() const { return m_extent; }
  bool operator==(const ScaleMap &) const = default;

private:
  plot::TAxisFormat m_format = plot::Linear;
  double m_min = 0, m_max = 1, m_lo = 0, m_span = 1, m_outside = 0;
  int m_extent = 0;
  bool m_inverted = false;
};

// A mapped double as a pixel: truncated toward zero, limited to a range the painter can
// still take (far beyond any page).
inline int toPixelInt(double v)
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

} // namespace Kelvo
