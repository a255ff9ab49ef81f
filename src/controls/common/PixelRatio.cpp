/*
 * Sizes off-screen pictures in device pixels and tells a widget when to redraw them. A caller
 * tests its cached picture with fits(), builds a new one with image() or pixmap() when that fails,
 * and calls watch() once so that a ratio change triggers the repaint that runs this test.
 */
#include "controls/common/PixelRatio.h"

#include <QEvent>
#include <QPaintDevice>
#include <QWidget>
#include <cmath>

namespace Kelvo::pixelratio {

// The 1e-9 absorbs floating-point noise: 100 * 1.1 comes out just above 110 and would otherwise
// round up to 111, while 65 * 1.25 = 81.25 still gives 82.
QSize devicePixels(QSize logical, qreal ratio)
{
  // Rounded up so the picture covers the whole widget at a fractional ratio.
  return QSize(int(std::ceil(logical.width() * ratio - 1e-9)),
               int(std::ceil(logical.height() * ratio - 1e-9)));
}

QImage image(QSize logical, qreal ratio, QImage::Format format)
{
  if (logical.isEmpty())
    return QImage();
  QImage img(devicePixels(logical, ratio), format);
  img.setDevicePixelRatio(ratio);
  return img;
}

QPixmap pixmap(QSize logical, qreal ratio)
{
  if (logical.isEmpty())
    return QPixmap();
  QPixmap pm(devicePixels(logical, ratio));
  pm.setDevicePixelRatio(ratio);
  return pm;
}

bool fits(const QImage &image, QSize logical, qreal ratio)
{
  // The null picture made for an empty size counts as fitting, so it is not rebuilt at each paint.
  if (logical.isEmpty())
    return image.isNull();
  return !image.isNull() && image.devicePixelRatio() == ratio &&
         image.size() == devicePixels(logical, ratio);
}

bool fits(const QPixmap &pixmap, QSize logical, qreal ratio)
{
  if (logical.isEmpty())
    return pixmap.isNull();
  return !pixmap.isNull() && pixmap.devicePixelRatio() == ratio &&
         pixmap.size() == devicePixels(logical, ratio);
}

qreal of(const QPaintDevice *device)
{
  return device ? device->devicePixelRatio() : 1.0;
}

bool changedBy(const QEvent *e)
{
  switch (int(e->type())) {
  case QEvent::ScreenChangeInternal: return true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  case QEvent::DevicePixelRatioChange: return true;
#endif
  default: return false;
  }
}

namespace {

class RatioWatcher : public QObject
{
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *e) override
  {
    if (changedBy(e))
      static_cast<QWidget *>(watched)->update();
    // False lets the widget handle the event itself too.
    return false;
  }
};

} // namespace

void watch(QWidget *widget)
{
  // The widget is the watcher's parent and deletes it.
  widget->installEventFilter(new RatioWatcher(widget));
}

} // namespace Kelvo::pixelratio
