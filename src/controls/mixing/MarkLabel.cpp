/*
 * Draws the label once into a cached image, m_face, and copies that to the screen on each paint.
 * Changes of colour, angle, size, font or palette drop the image, and the next paintEvent builds
 * it again.
 */
#include "controls/mixing/MarkLabel.h"

#include "controls/common/PixelRatio.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace Kelvo {

CMarkLabel::CMarkLabel(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
  pixelratio::watch(this);
}

QSize CMarkLabel::sizeHint() const
{
  const QFontMetrics fm(font());
  const QSize text(fm.horizontalAdvance(m_text) + 8, fm.height() + 4);
  // The remainder of a negative number is negative in C++, hence the added 180: -90 and 270 both
  // give 90 and count as sideways, while 45 keeps the unturned size.
  const bool sideways = (((m_angle % 180) + 180) % 180) == 90;
  return sideways ? text.transposed() : text;
}

void CMarkLabel::setBackColor(TColor c)
{
  m_backColor = c;
  invalidate();
}

void CMarkLabel::setAngle(int degrees)
{
  m_angle = degrees;
  invalidate();
}

void CMarkLabel::invalidate()
{
  m_face = QImage();
  update();
}

void CMarkLabel::resizeEvent(QResizeEvent *)
{
  m_face = QImage();
}

void CMarkLabel::changeEvent(QEvent *e)
{
  if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
    m_face = QImage();
  QWidget::changeEvent(e);
}

void CMarkLabel::paintEvent(QPaintEvent *)
{
  if (!pixelratio::fits(m_face, size(), devicePixelRatio())) {
    m_face = pixelratio::image(size(), devicePixelRatio());
    const QColor back = tcolor::toQColor(m_backColor, palette());
    m_face.fill(back);
    QPainter p(&m_face);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));

    p.setFont(font());
    // The output names sit on black by default: text on a dark background is white.
    p.setPen(back.lightness() < 128 ? QColor(Qt::white) : palette().color(QPalette::WindowText));
    // Rotate about the centre so that the text box is the label turned by the angle.
    const QPointF c = QRectF(rect()).center();
    p.translate(c);
    // QPainter turns clockwise for positive angles, so the sign is flipped to make m_angle
    // counter-clockwise.
    p.rotate(-m_angle);
    const bool sideways = (((m_angle % 180) + 180) % 180) == 90;
    // The box is measured in the turned axes: a sideways label 20 wide and 100 high gets a box of
    // 100 by 20, centred on the origin.
    const QSizeF box = sideways ? QSizeF(height(), width()) : QSizeF(width(), height());
    p.drawText(QRectF(QPointF(-box.width() / 2, -box.height() / 2), box), Qt::AlignCenter, m_text);
  }
  QPainter(this).drawImage(0, 0, m_face);
}

} // namespace Kelvo
