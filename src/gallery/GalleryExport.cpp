/*
 * Picks how a control is drawn and lets the file's suffix pick the format. exportControl() tries
 * the types that have export methods of their own, then a canvas among the control's children, and
 * last wraps the widget's render() in a ControlExport; the error text comes back unchanged.
 */
#include "gallery/GalleryExport.h"

#include "controls/common/ControlExport.h"
#include "controls/plotting/CMeter.h"
#include "controls/plotting/FrequencyPlot.h"
#include "controls/plotting/NoiseGateDyn.h"
#include "controls/topology/LineDrawer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QWidget>

using namespace Kelvo;

namespace galleryexport {

namespace {

// Needs only the three export methods, not a common base class. The suffix is compared in lower
// case, so "plot.PNG" is written as a PNG.
template <typename Control> QString byName(Control *c, const QString &path)
{
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png"))
    return c->exportImage(path);
  if (suffix == QLatin1String("svg"))
    return c->exportSvg(path);
  if (suffix == QLatin1String("pdf"))
    return c->exportPdf(path);
  return ControlExport::tr("Cannot export to %1: the name must end in .png, .svg or .pdf.")
      .arg(path);
}

} // namespace

QString exportControl(QWidget *control, const QString &path)
{
  if (auto *plot = qobject_cast<CLFFt *>(control))
    return byName(plot, path);
  if (auto *meter = qobject_cast<CMeter *>(control))
    return byName(meter, path);
  if (auto *curve = qobject_cast<CLimitDGSlider *>(control))
    return byName(curve, path);
  // The topology page shows a surface with the canvas under its modules.
  if (auto *canvas = qobject_cast<CLineDrawer *>(control))
    return byName(canvas, path);
  // findChild() looks only below the control, so the control itself is tested first.
  if (auto *canvas = control->findChild<CLineDrawer *>())
    return byName(canvas, path);
  return ControlExport(
             [control](QPainter &p) {
               control->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
             },
             control->size(), control->accessibleName())
      .byName(path);
}

QString fileFilter()
{
  return QCoreApplication::translate(
      "galleryexport", "PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)");
}

} // namespace galleryexport
