/*
 * Builds the page for CLimitDGSlider over a generated background grid. A combo box and two sliders
 * each set one value on the curve, then call the shared show lambda, which reads the curve's state
 * back into the readout, logs the call and refreshes the property table. The sliders get their
 * starting values after the connections are made, so these take the same path as a user's change.
 */
#include "controls/plotting/NoiseGateDyn.h"
#include "gallery/GalleryPageContext.h"
#include "gallery/GalleryRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>

using namespace Kelvo;

namespace {

// A faint level grid as the background image, as a host would give one.
QImage gridImage()
{
  QImage img(280, 280, QImage::Format_RGB32);
  img.fill(QColor(236, 236, 236));
  QPainter p(&img);
  p.setPen(QColor(200, 200, 200));
  // Lines stand 35 pixels apart, which gives 280 / 35 = 8 cells a side.
  for (int i = 0; i <= 280; i += 35) {
    p.drawLine(i, 0, i, 280);
    p.drawLine(0, i, 280, i);
  }
  p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
  p.drawLine(0, 279, 279, 0);
  return img;
}

QWidget *makeDynamicsPage(GalleryPageContext &ctx)
{
  auto *curve = new CLimitDGSlider;
  curve->setBackGoundImage(gridImage());
  curve->setGDLineWidth(2);
  curve->setAntialiased(true);

  auto *extras = new QWidget;
  auto *form = new QFormLayout(extras);
  auto *type = new QComboBox;
  // The items must stay in the order of the GDSliderType values, because the chosen index is cast
  // straight to that type.
  type->addItems(
      {QObject::tr("Gate"), QObject::tr("Expander"), QObject::tr("Compressor / limiter")});
  type->setCurrentIndex(GDSLIDER_DYN);
  auto *threshold = new QSlider(Qt::Horizontal);
  // The curve supplies its own maximum, so the slider offers just the positions from 0 to that
  // limit.
  threshold->setRange(0, curve->thresholdMax());
  auto *ratio = new QSlider(Qt::Horizontal);
  ratio->setRange(0, curve->ratioMax());
  auto *readout = new QLabel;
  form->addRow(QObject::tr("Type"), type);
  form->addRow(QObject::tr("Threshold position"), threshold);
  form->addRow(QObject::tr("Ratio position"), ratio);
  form->addRow(QString(), readout);

  const auto show = [=, &ctx](const QString &what) {
    // The same ratio position gives a different ratio in expander mode; the gate and the
    // compressor share dynamicsRatio.
    const bool exp = curve->sliderType() == GDSLIDER_EXP;
    const double r = exp ? DynamicsCurve::expanderRatio(curve->ratioPos())
                         : DynamicsCurve::dynamicsRatio(curve->ratioPos());
    readout->setText(QObject::tr("threshold %1 / %2, ratio %3:1")
                         .arg(curve->thresholdPos())
                         .arg(curve->thresholdMax())
                         .arg(r));
    ctx.log(what);
    ctx.refreshProperties();
  };
  QObject::connect(type, &QComboBox::currentIndexChanged, curve, [=](int t) {
    curve->setGDSliderType(GDSliderType(t));
    show(QStringLiteral("setGDSliderType(%1)").arg(t));
  });
  QObject::connect(threshold, &QSlider::valueChanged, curve, [=](int v) {
    curve->setGdThresholdPos(v);
    show(QStringLiteral("setGdThresholdPos(%1)").arg(v));
  });
  QObject::connect(ratio, &QSlider::valueChanged, curve, [=](int v) {
    curve->setGdRatioPos(v);
    show(QStringLiteral("setGdRatioPos(%1)").arg(v));
  });
  // Leaving 0 makes the slider emit valueChanged, which sets the curve and fills the readout.
  threshold->setValue(25);
  ratio->setValue(5);
  return ctx.standardPage(curve, extras);
}

const GalleryPageRegistration registration(QT_TRANSLATE_NOOP("GalleryPage", "Dynamics"), 71,
                                           makeDynamicsPage);

} // namespace
