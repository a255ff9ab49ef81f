#pragma once

#include "controls/plotting/PlotTypes.h"

// Maps the values of one axis to page pixels and back, on a linear or a log10 scale.
// Vertical maps are inverted (larger values higher up). Results stay finite: equal bounds
// or an empty page map to the page origin instead of dividing by zero.
class ScaleMap
{
public:
  ScaleMap() = default;
  // logMin/logMax are the stored log10 bounds, used while the format is Log.
  ScaleMap(plot::TAxisFormat format, double min, double max, double logMin, double logMax,
           int extent, bool inverted);

  double toPixel(double v) const;
  double toValue(double pixel) const;

  plot::TAxisFormat format() const { return m_format; }
  int extent() const { return m_extent; }

private:
  plot::TAxisFormat m_format = plot::Linear;
  double m_min = 0, m_max = 1, m_lo = 0, m_span = 1, m_outside = 0;
  int m_extent = 0;
  bool m_inverted = false;
};

// A mapped double as a pixel: truncated toward zero, limited to a range the painter can
// still take (far beyond any page).
int toPixelInt(double v);
