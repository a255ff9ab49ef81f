#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

class QEvent;
class QPaintDevice;
class QWidget;

namespace Kelvo {

// Off-screen pictures at the pixel ratio of the screen they are shown on. They are drawn in
// logical coordinates, so the same drawing code gives the same pixels at ratio 1 and finer
// ones at a higher ratio.
namespace pixelratio {

// The device pixels of `logical` at `ratio`.
KELVO_CONTROLS_EXPORT QSize devicePixels(QSize logical, qreal ratio);
// An image of `logical` size whose pixels are `ratio` times as many each way.
KELVO_CONTROLS_EXPORT QImage image(QSize logical, qreal ratio,
                                   QImage::Format format = QImage::Format_RGB32);
KELVO_CONTROLS_EXPORT QPixmap pixmap(QSize logical, qreal ratio);
// Whether a picture drawn for `logical` at `ratio` can be shown as it is.
KELVO_CONTROLS_EXPORT bool fits(const QImage &image, QSize logical, qreal ratio);
KELVO_CONTROLS_EXPORT bool fits(const QPixmap &pixmap, QSize logical, qreal ratio);
// The ratio a painter draws at on `device` (1 for none).
KELVO_CONTROLS_EXPORT qreal of(const QPaintDevice *device);
// The widget moved to a screen of another ratio, or the screen's ratio changed.
KELVO_CONTROLS_EXPORT bool changedBy(const QEvent *e);
// Repaints `widget` when its ratio changes; its paint then finds its pictures no longer fit
// and draws them again.
KELVO_CONTROLS_EXPORT void watch(QWidget *widget);

} // namespace pixelratio

} // namespace Kelvo
