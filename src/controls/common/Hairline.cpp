#include "controls/common/Hairline.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace Kelvo::hairline {

void draw(QPainter &p, const QLine &l, const QColor &colour)
{
  // Filled, not stroked: a stroke of width 1 centred on the pixel edge lands on two rows in a
  // vector file; a filled pixel band lands where it is on every device.
  const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
  const qreal thin = 1 / ratio;
  if (l.y1() == l.y2()) {
    p.fillRect(QRectF(std::min(l.x1(), l.x2()), l.y1(), std::abs(l.dx()) + 1, thin), colour);
  } else if (l.x1() == l.x2()) {
    p.fillRect(QRectF(l.x1(), std::min(l.y1(), l.y2()), thin, std::abs(l.dy()) + 1), colour);
  } else {
    p.save();
    p.setPen(QPen(colour, 0));
    p.drawLine(l);
    p.restore();
  }
}

} // namespace Kelvo::hairline
