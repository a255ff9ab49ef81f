#include "controls/common/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace Kelvo::focusframe {

void paint(QPainter &p, QWidget *widget, int inset)
{
  if (!widget->hasFocus())
    return;
  const QRect r = widget->rect().adjusted(inset, inset, -inset - 1, -inset - 1);
  if (r.width() < 2 || r.height() < 2)
    return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // Light under dark dots: the frame stays visible on any face colour.
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(r);
  p.setPen(QPen(Qt::black, 1, Qt::DotLine));
  p.drawRect(r);
  p.restore();
}

void paint(QWidget *widget, int inset)
{
  if (!widget->hasFocus())
    return;
  QPainter p(widget);
  paint(p, widget, inset);
}

} // namespace Kelvo::focusframe
