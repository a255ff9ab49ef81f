#include "controls/mixing/ColorButton.h"

#include "controls/common/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>

namespace Kelvo {

CColorButton::CColorButton(QWidget *parent) : QPushButton(parent)
{
  // Keyboard focus only: a click leaves no focus frame on what it pressed.
  setFocusPolicy(Qt::TabFocus);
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

void CColorButton::setColor(TColor c)
{
  if (c == m_color)
    return;
  m_color = c;
  update();
}

void CColorButton::compose()
{
  m_face = QImage(size(), QImage::Format_RGB32);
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
  if (key != m_faceKey || m_face.size() != size()) {
    compose();
    m_faceKey = key;
  }
  QPainter(this).drawImage(0, 0, m_face);
  focusframe::paint(this);
}

} // namespace Kelvo
