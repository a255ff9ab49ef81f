#include "controls/common/XShapeLed.h"

namespace Kelvo {

// The brush is left alone here: a new LED shows the shape's own brush until a status or a
// colour is set.
XLed::XLed(QWidget *parent) : TShape(parent) {}

void XLed::setLedStatus(quint8 s)
{
  dp_LedStatus = s;
  switch (s) {
  case 0: setBrushColor(dp_UnactiveColor); break;
  case 1: setBrushColor(dp_HoverColor); break;
  case 2: setBrushColor(dp_ActiveColor); break;
  default: break; // stored, shows nothing new
  }
}

void XLed::setActive(bool b)
{
  dp_active = b;
  setLedStatus(b ? 2 : 0);
}

void XLed::setUnActiveColor(TColor c)
{
  dp_UnactiveColor = c;
  setLedStatus(dp_LedStatus);
}

void XLed::setHoverColor(TColor c)
{
  dp_HoverColor = c;
  setLedStatus(dp_LedStatus);
}

void XLed::setActiveColor(TColor c)
{
  dp_ActiveColor = c;
  setLedStatus(dp_LedStatus);
}

} // namespace Kelvo
