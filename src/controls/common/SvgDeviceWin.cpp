#include "controls/common/SvgDevice.h"

namespace Kelvo {

// Debian serves no source of Qt SVG to cross-build, so the Windows build writes no SVG.
std::unique_ptr<QPaintDevice> svgDevice(QIODevice *, QSize, const QString &)
{
  return nullptr;
}

} // namespace Kelvo
