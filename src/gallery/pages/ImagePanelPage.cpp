/*
 * Builds the page for TPNGPanel with two generated faces, one for the foreground and one for the
 * selected state. Two check boxes and a spin box each change one setting of the panel, log the
 * call and refresh the property table so that it shows the new value.
 */
#include "controls/common/XPNGPanel.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QSpinBox>

using namespace Kelvo;

namespace {

// A generated face: a gradient with a caption, with as many pixels as the screens show, so the
// panel is sharp at a higher pixel ratio.
QImage face(const QColor &from, const QColor &to, const QString &text)
{
  // The application reports the highest ratio among the screens, so it must exist before this
  // runs. At a ratio of 2 the image has 320 by 120 pixels.
  const qreal ratio = qGuiApp->devicePixelRatio();
  QImage img(QSize(160, 60) * ratio, QImage::Format_ARGB32);
  // Set before the painter starts, so that the drawing below stays in 160 by 60 units at any
  // ratio; otherwise the face would fill just a corner.
  img.setDevicePixelRatio(ratio);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 60);
  g.setColorAt(0, from);
  g.setColorAt(1, to);
  // A new QImage holds undefined pixels; this opaque fill replaces them.
  p.fillRect(QRect(0, 0, 160, 60), g);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, 160, 60), Qt::AlignCenter, text);
  return img;
}

QWidget *makeImagePanelPage(GalleryPageContext &ctx)
{
  auto *panel = new TPNGPanel;
  panel->resize(200, 70);
  panel->setForeGroundImage(face(QColor(60, 90, 140), QColor(20, 30, 60), "Foreground"));
  panel->setBackGroundImage(face(QColor(200, 120, 40), QColor(90, 40, 10), "Selected"));
  panel->setBorderColor(tcolor::clYellow);

  auto *extras = new QWidget;
  auto *row = new QHBoxLayout(extras);
  auto *selected = new QCheckBox(QObject::tr("Selected"));
  auto *bordered = new QCheckBox(QObject::tr("Bordered"));
  auto *width = new QSpinBox;
  width->setRange(0, 10);
  // Comes before the connection, so it only sets the box and does not call setBorderWidth.
  width->setValue(1);
  width->setPrefix(QObject::tr("Border width "));
  QObject::connect(selected, &QCheckBox::toggled, panel, [panel, &ctx](bool on) {
    panel->setIsSelected(on);
    ctx.log(QStringLiteral("setIsSelected(%1)").arg(on ? "true" : "false"));
    ctx.refreshProperties();
  });
  QObject::connect(bordered, &QCheckBox::toggled, panel, [panel, &ctx](bool on) {
    panel->setBordered(on);
    ctx.log(QStringLiteral("setBordered(%1)").arg(on ? "true" : "false"));
    ctx.refreshProperties();
  });
  QObject::connect(width, &QSpinBox::valueChanged, panel, [panel, &ctx](int w) {
    panel->setBorderWidth(w);
    ctx.log(QStringLiteral("setBorderWidth(%1)").arg(w));
    ctx.refreshProperties();
  });
  row->addWidget(selected);
  row->addWidget(bordered);
  row->addWidget(width);
  row->addStretch();
  return ctx.standardPage(panel, extras);
}

const GalleryPageRegistration registration("Image panel", 75, makeImagePanelPage);

} // namespace
