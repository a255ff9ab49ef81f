#pragma once

#include "controls/common/Hairline.h"
#include "controls/common/TColor.h"

#include <QPainter>
#include <QRect>

namespace Kelvo {

// Drawing helpers with the edge rules of the controls' off-screen canvases: a rectangle
// (l, t, r, b) covers the pixels l .. r-1 and t .. b-1, its outline drawn with the pen and
// its inside filled with the brush.
namespace gdi {

inline void rectangle(QPainter &p, int l, int t, int r, int b)
{
  if (r <= l || b <= t)
    return;
  if (r - l == 1 || b - t == 1) {
    p.fillRect(QRect(l, t, r - l, b - t), p.pen().color());
    return;
  }
  p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

inline void fill(QPainter &p, const QRect &r, const QColor &c)
{
  p.fillRect(r, c);
}

// A horizontal or vertical line from (x1, y1) towards (x2, y2), its last pixel left out so
// that lines drawn end to end meet without overlapping.
inline void hvLine(QPainter &p, int x1, int y1, int x2, int y2)
{
  if (x1 == x2 && y1 == y2)
    return;
  if (x1 == x2)
    p.drawLine(x1, y1, x2, y2 + (y2 > y1 ? -1 : 1));
  else if (y1 == y2)
    p.drawLine(x1, y1, x2 + (x2 > x1 ? -1 : 1), y2);
  else
    p.drawLine(x1, y1, x2, y2);
}

// hvLine() as a hairline in `colour`: one device pixel thick at any pixel ratio, the same
// pixels as hvLine() with a 1-pixel pen at ratio 1.
inline void hairLine(QPainter &p, int x1, int y1, int x2, int y2, const QColor &colour)
{
  if (x1 == x2 && y1 == y2)
    return;
  if (x1 == x2)
    hairline::draw(p, QLine(x1, y1, x2, y2 + (y2 > y1 ? -1 : 1)), colour);
  else if (y1 == y2)
    hairline::draw(p, QLine(x1, y1, x2 + (x2 > x1 ? -1 : 1), y2), colour);
  else
    hairline::draw(p, QLine(x1, y1, x2, y2), colour);
}

// Text with its top-left corner at (x, y); with an opaque background in `back` when given.
inline void textOut(QPainter &p, int x, int y, const QString &text, const QColor &colour,
                    const QColor *back)
{
  const QFontMetrics fm = p.fontMetrics();
  if (back)
    p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), *back);
  p.setPen(colour);
  p.drawText(x, y + fm.ascent(), text);
}

} // namespace gdi

namespace gdi {

// The colour of c as an opaque pen or brush colour. Some palette roles behind the system
// colours are translucent (grey text is); the canvases have no alpha, so such a colour is
// laid over the palette's window colour once.
inline QColor solid(TColor c, const QPalette &pal)
{
  QColor q = tcolor::toQColor(c, pal);
  if (q.alpha() == 255)
    return q;
  const QColor under = pal.color(QPalette::Active, QPalette::Window);
  const double a = q.alphaF();
  const auto mix = [a](int top, int bottom) { return int(top * a + bottom * (1 - a) + 0.5); };
  return QColor(mix(q.red(), under.red()), mix(q.green(), under.green()),
                mix(q.blue(), under.blue()));
}

} // namespace gdi

} // namespace Kelvo
