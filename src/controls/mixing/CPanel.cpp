#include "controls/mixing/CPanel.h"

#include "controls/common/ControlFont.h"
#include "controls/common/PixelRatio.h"
#include "controls/common/TColor.h"

#include <QEvent>
#include <QPainter>

namespace Kelvo {

CPanel::CPanel(Border border, QWidget *parent) : QWidget(parent), m_border(border)
{
  // The panels' boxes were measured in this face; a host can still set its own.
  setFont(controlfont::face());
  pixelratio::watch(this);
}

void CPanel::invalidateDrawing()
{
  m_face = QImage();
  update();
}

void CPanel::paintContent(QPainter &) {}

void CPanel::resizeEvent(QResizeEvent *)
{
  m_face = QImage();
}

void CPanel::changeEvent(QEvent *e)
{
  // The face is drawn in palette colours.
  if (e->type() == QEvent::PaletteChange)
    m_face = QImage();
  QWidget::changeEvent(e);
}

void CPanel::paintEvent(QPaintEvent *)
{
  if (!pixelratio::fits(m_face, size(), devicePixelRatio())) {
    m_face = pixelratio::image(size(), devicePixelRatio());
    m_face.fill(tcolor::toQColor(tcolor::clBtnFace, palette()));
    QPainter p(&m_face);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_border == Raised) {
      p.setPen(light);
      p.drawLine(r.topLeft(), r.topRight());
      p.drawLine(r.topLeft(), r.bottomLeft());
      p.setPen(dark);
      p.drawLine(r.bottomLeft(), r.bottomRight());
      p.drawLine(r.topRight(), r.bottomRight());
    } else {
      // A groove: a dark frame with a light one offset by a pixel.
      p.setPen(light);
      p.drawRect(r.adjusted(1, 1, 0, 0));
      p.setPen(dark);
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    paintContent(p);
  }
  QPainter(this).drawImage(0, 0, m_face);
}

} // namespace Kelvo
