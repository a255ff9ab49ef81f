// The canvas written to a picture file: its lines with the modules standing on it.
#include "controls/common/ControlExport.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include <QPainter>

namespace Kelvo {

void CLineDrawer::render(QPainter &p)
{
  if (!m_canvas.fits(size(), devicePixelRatio()))
    render();
  const qreal ratio = m_canvas.image().devicePixelRatio();
  const QRectF source(QPointF(m_paintRect.topLeft()) * ratio, QSizeF(m_paintRect.size()) * ratio);
  p.drawImage(QRectF(m_paintRect), m_canvas.image(), source);
  // The modules are the canvas's siblings, drawn where they stand over it.
  for (CDeveModule *m : deviceModules()) {
    if (m->isHidden())
      continue;
    p.save();
    static_cast<QWidget *>(m)->render(&p, m->pos() - pos(), QRegion(), QWidget::DrawChildren);
    p.restore();
  }
}

QString CLineDrawer::exportImage(const QString &path, QSize size, qreal ratio)
{
  return ControlExport([this](QPainter &p) { render(p); }, this->size(), tr("Topology"))
      .image(path, size, ratio);
}

QString CLineDrawer::exportSvg(const QString &path)
{
  return ControlExport([this](QPainter &p) { render(p); }, size(), tr("Topology")).svg(path);
}

QString CLineDrawer::exportPdf(const QString &path)
{
  return ControlExport([this](QPainter &p) { render(p); }, size(), tr("Topology")).pdf(path);
}

} // namespace Kelvo
