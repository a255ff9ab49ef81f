#include "controls/mixing/ColorButton.h"

#include "controls/common/FocusFrame.h"
#include "controls/common/PixelRatio.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace Kelvo {

CColorButton::CColorButton(QWidget *parent) : QPushButton(parent)
{
  // Keyboard focus only: a click leaves no focus frame on what it pressed.
  setFocusPolicy(Qt::TabFocus);
  pixelratio::watch(this);
}

void CColorButton::keyPressEvent(QKeyEvent *e)
{
  // Space is the push button's own; Enter presses too, as on a dialog's buttons.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!e->isAutoRepeat())
      click();
    e->accept();
    return;
  }
  QPushButton::keyPressEvent(e);
}

QSize CColorButton::sizeHint() const
{
  const QFontMetrics fm(font());
  return QSize(std::max(fm.horizontalAdvance(text()) + 8, 16), std::max(fm.height() + 6, 16));
}

void CColorButton::setColor(TColor c)
{
  if (c == m_color)
    return;
  m_color = c;
  update();
}

void CColorButton::compose()
{
  m_face = pixelratio::image(size(), devicePixelRatio());
  m_face.fill(tcolor::toQColor(m_color, palette()));
  QPainter p(&m_face);
  const QRect r = rect().adjusted(0, 0, -1, -1);
  const bool down = isDown() || isChecked();
  p.setPen(palette().color(down ? QPalette::Dark : QPalette::Light));
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(palette().color(down ? QPalette::Light : QPalette::Shadow));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  if (!text().isEmpty()) {
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(down ? r.translated(1, 1) : r, Qt::AlignCenter, text());
  }
}

void CColorButton::paintEvent(QPaintEvent *)
{
  // The face depends on colour, size, state, caption and font; recompose only when one
  // of them moved, since a matrix holds hundreds of these buttons.
  const quint64 key = qHashMulti(0, m_color, width(), height(), isDown(), isChecked(), isEnabled(),
                                 text(), font().key(), palette().cacheKey());
  if (key != m_faceKey || !pixelratio::fits(m_face, size(), devicePixelRatio())) {
    compose();
    m_faceKey = key;
  }
  QPainter(this).drawImage(0, 0, m_face);
  focusframe::paint(this);
}

} // namespace Kelvo
