/*
 * Sets up Qt's SVG generator with a view box equal to its size, so painter coordinates map one to
 * one.
 */
#include "controls/common/SvgDevice.h"

#include <QSvgGenerator>

namespace Kelvo {

std::unique_ptr<QPaintDevice> svgDevice(QIODevice *out, QSize size, const QString &title)
{
  auto gen = std::make_unique<QSvgGenerator>();
  gen->setOutputDevice(out);
  gen->setSize(size);
  gen->setViewBox(QRect(QPoint(0, 0), size));
  gen->setResolution(96);
  gen->setTitle(title);
  return gen;
}

} // namespace Kelvo
