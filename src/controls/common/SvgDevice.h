#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

namespace Kelvo {

// A paint device that writes SVG into out, size logical pixels at 96 dpi; nullptr where the
// build has no SVG writer (Qt SVG is not built for Windows: SvgDeviceUnix.cpp, SvgDeviceWin.cpp).
KELVO_CONTROLS_EXPORT std::unique_ptr<QPaintDevice> svgDevice(QIODevice *out, QSize size,
                                                              const QString &title);

} // namespace Kelvo
