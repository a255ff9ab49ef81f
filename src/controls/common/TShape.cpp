#include "controls/common/TShape.h"

#include "controls/common/PixelRatio.h"

#include <QEvent>
#include <QPainter>

namespace Kelvo {

TShape::TShape(QWidget *parent) : QWidget(parent)
{
  resize(65, 65);
  pixelratio::watch(this);
}

void TShape::setShape(Shape s)
{
  if (s == m_shape)
    return;
  m_shape = s;
  invalidate();
}

void TShape::setBrushColor(TColor c)
{
  if (c == m_brushColor)
    return;
  m_brushColor = c;
  invalidate();
}

void TShape::setPenColor(TColor c)
{
  if (c == m_penColor)
    return;
  m_penColor = c;
  invalidate();
}

void TShape::setPenWidth(int w)
{
  if (w == m_penWidth)
    return;
  m_penWidth = w;
  invalidate();
}

void TShape::invalidate()
{
  m_cache = QPixmap();
  update();
}

void TShape::resizeEvent(QResizeEvent *)
{
  m_cache = QPixmap();
}

void TShape::changeEvent(QEvent *e)
{
  // System colours follow the palette.
  if (e->type() == QEvent::PaletteChange)
    m_cache = QPixmap();
  QWidget::changeEvent(e);
}

void TShape::renderCache()
{
  m_cache = pixelratio::pixmap(size(), devicePixelRatio());
  m_cache.fill(Qt::transparent);
  QPainter p(&m_cache);
  const int pw = m_penWidth;
  QRect r(pw / 2, pw / 2, width() - pw + 1, height() - pw + 1);
  if (m_shape == Square || m_shape == RoundSquare || m_shape == Circle) {
    const int side = qMin(r.width(), r.height());
    r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
  }
  QPen pen(tcolor::toQColor(m_penColor, palette()));
  pen.setWidth(pw);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pw > 0 ? pen : QPen(Qt::NoPen));
  p.setBrush(tcolor::toQColor(m_brushColor, palette()));
  // A rectangle of the pen's width inset so that outline and fill meet the widget edge.
  const QRect shape = r.adjusted(0, 0, -1, -1);
  switch (m_shape) {
  case Rectangle:
  case Square:
    if (pw > 0 && devicePixelRatio() != 1) {
      // The outline as bands of its pixels at ratio 1, scaled: a pen straddling a logical
      // edge would lose half a logical pixel outside the picture on the top and left and
      // gain it on the bottom and right.
      const QRect outer(shape.left() - pw / 2, shape.top() - pw / 2, shape.width() + pw,
                        shape.height() + pw);
      p.fillRect(outer, pen.color());
      const QRect inner = outer.adjusted(pw, pw, -pw, -pw);
      if (!inner.isEmpty())
        p.fillRect(inner, p.brush());
      break;
    }
    p.drawRect(shape);
    break;
  case RoundRect:
  case RoundSquare: {
    const int rad = qMin(shape.width(), shape.height()) / 4;
    p.setRenderHint(QPainter::Antialiasing);
    p.drawRoundedRect(shape, rad, rad);
    break;
  }
  case Ellipse:
  case Circle:
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(shape);
    break;
  }
}

void TShape::paintEvent(QPaintEvent *)
{
  if (!pixelratio::fits(m_cache, size(), devicePixelRatio()))
    renderCache();
  QPainter(this).drawPixmap(0, 0, m_cache);
}

} // namespace Kelvo
