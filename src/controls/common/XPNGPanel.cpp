#include "controls/common/XPNGPanel.h"

#include "controls/common/AccessibleNotify.h"
#include "controls/common/PixelRatio.h"

#include <QEvent>
#include <QPainter>

namespace Kelvo {

TPNGPanel::TPNGPanel(QWidget *parent) : QWidget(parent)
{
  resize(185, 41);
  pixelratio::watch(this);
}

void TPNGPanel::setBackGroundImage(const QImage &img)
{
  m_backGround = img;
  ReCopy();
}

void TPNGPanel::setForeGroundImage(const QImage &img)
{
  m_foreGround = img;
  ReCopy();
}

// The border setters repaint even for an unchanged value, as hosts rely on them to refresh.
void TPNGPanel::setBorderColor(TColor c)
{
  dp_borderColor = c;
  Paint();
}

void TPNGPanel::setBordered(bool b)
{
  dp_isBordered = b;
  Paint();
}

void TPNGPanel::setBorderWidth(int w)
{
  dp_borderWidth = w;
  Paint();
}

void TPNGPanel::setIsSelected(bool b)
{
  if (b == dp_isSelected)
    return;
  dp_isSelected = b;
  Paint();
  accessiblenotify::descriptionChanged(this);
}

void TPNGPanel::setColor(TColor c)
{
  if (c == m_color)
    return;
  m_color = c;
  Paint();
}

void TPNGPanel::ensureFace()
{
  if (!pixelratio::fits(m_face, size(), devicePixelRatio()))
    m_face = pixelratio::pixmap(size(), devicePixelRatio());
}

void TPNGPanel::ReCopy()
{
  ensureFace();
  const QImage &pic = dp_isSelected ? m_backGround : m_foreGround;
  if (!pic.isNull() && !m_face.isNull()) {
    // On the panel colour, not over the last picture: a translucent picture copied again
    // would otherwise darken with every copy.
    m_face.fill(tcolor::toQColor(m_color, palette()));
    QPainter p(&m_face);
    p.drawImage(rect(), pic);
  }
  update();
}

void TPNGPanel::Paint()
{
  ensureFace();
  if (m_face.isNull())
    return;
  m_face.fill(tcolor::toQColor(m_color, palette()));
  ReCopy();
  QPainter p(&m_face);
  const int w = dp_borderWidth;
  if (w > 0) {
    QPen pen(tcolor::toQColor(dp_isBordered ? dp_borderColor : m_color, palette()));
    pen.setWidth(w);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen so the whole outline width lies inside the panel.
    const qreal h = w / 2.0;
    p.drawRect(QRectF(h, h, width() - w, height() - w));
  }
  update();
}

void TPNGPanel::resizeEvent(QResizeEvent *)
{
  m_face = QPixmap();
}

void TPNGPanel::changeEvent(QEvent *e)
{
  if (e->type() == QEvent::PaletteChange)
    m_face = QPixmap();
  QWidget::changeEvent(e);
}

void TPNGPanel::paintEvent(QPaintEvent *)
{
  if (!pixelratio::fits(m_face, size(), devicePixelRatio()))
    Paint();
  QPainter(this).drawPixmap(0, 0, m_face);
}

} // namespace Kelvo
