#include "controls/common/TColor.h"

#include <QGuiApplication>

namespace Kelvo {

namespace tcolor {

QPalette::ColorRole paletteRole(TColor c)
{
  switch (c & 0xFFu) {
  case 0x00: return QPalette::Mid;             // scroll bar
  case 0x01: return QPalette::Window;          // desktop
  case 0x02: return QPalette::Highlight;       // active caption
  case 0x03: return QPalette::Midlight;        // inactive caption
  case 0x04: return QPalette::Window;          // menu
  case 0x05: return QPalette::Base;            // window
  case 0x06: return QPalette::Shadow;          // window frame
  case 0x07: return QPalette::WindowText;      // menu text
  case 0x08: return QPalette::Text;            // window text
  case 0x09: return QPalette::HighlightedText; // caption text
  case 0x0A: return QPalette::Midlight;        // active border
  case 0x0B: return QPalette::Midlight;        // inactive border
  case 0x0C: return QPalette::Dark;            // application work space
  case 0x0D: return QPalette::Highlight;
  case 0x0E: return QPalette::HighlightedText;
  case 0x0F: return QPalette::Button; // button face
  case 0x10: return QPalette::Dark;   // button shadow
  case 0x11: return QPalette::Text;   // grey text, read from the disabled group
  case 0x12: return QPalette::ButtonText;
  case 0x13: return QPalette::WindowText; // inactive caption text
  case 0x14: return QPalette::Light;      // button highlight
  case 0x15: return QPalette::Shadow;     // 3D dark shadow
  case 0x16: return QPalette::Midlight;   // 3D light
  case 0x17: return QPalette::ToolTipText;
  case 0x18: return QPalette::ToolTipBase;
  default: return QPalette::Window;
  }
}

QColor toQColor(TColor c, const QPalette &palette)
{
  if (isSystemColor(c)) {
    // Grey text is the colour of disabled text, which Qt keeps opaque (its placeholder colour
    // is translucent and would blend to black on an opaque image).
    const auto group = (c & 0xFFu) == 0x11 ? QPalette::Disabled : QPalette::Active;
    QColor q = palette.color(group, paletteRole(c));
    q.setAlpha(255);
    return q;
  }
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor toQColor(TColor c)
{
  return toQColor(c, QGuiApplication::palette());
}

TColor fromQColor(const QColor &c)
{
  return fromRgb(c.red(), c.green(), c.blue());
}

} // namespace tcolor

} // namespace Kelvo
