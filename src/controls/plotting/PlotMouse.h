#pragma once

#include "controls/plotting/PlotTypes.h"

#include <QPoint>
#include <QRect>
#include <optional>

namespace Kelvo {

class PlotPainter;

// The mouse gestures of the frequency plot: a drag pans (or, with Alt, stretches) the ranges,
// a Ctrl drag draws a zoom box whose edges become the ranges, a double click rescales to the
// plots; a move outside a pan or stretch shows the values under the mouse. With `control`
// false the mouse changes nothing but the read-out.
class KELVO_CONTROLS_EXPORT PlotMouse
{
public:
  void press(PlotPainter &painter, plot::TMouseButton button, plot::TShiftState shift, int x, int y,
             bool control);
  void move(PlotPainter &painter, int x, int y, bool control);
  void release(PlotPainter &painter, bool control);
  void doubleClick(PlotPainter &painter, bool control);

  // The values under the mouse at its last move.
  double valueX() const { return m_valueX; }
  double valueY() const { return m_valueY; }
  // The zoom box while one is dragged; left(), top(), right(), bottom() are its edges.
  std::optional<QRect> zoomBox() const { return m_zoomRect; }

private:
  QPoint m_last{0, 0}, m_anchor{0, 0};
  bool m_pan = false, m_stretch = false, m_zoom = false;
  std::optional<QRect> m_zoomRect;
  double m_valueX = 0, m_valueY = 0;
};

} // namespace Kelvo
