#include "controls/common/XShapeLed.h"

#include "controls/common/AccessibleNotify.h"

namespace Kelvo {

// The brush is left alone here: a new LED shows the shape's own brush until a status or a
// colour is set.
XLed::XLed(QWidget *parent) : TShape(parent) {}

QString XLed::statusText(quint8 status)
{
  switch (status) {
  case Unactive: return tr("inactive");
  case Hover: return tr("hover");
  case Active: return tr("active");
  default: return tr("status %1").arg(status);
  }
}

void XLed::setLedStatus(quint8 s)
{
  const bool changed = s != dp_LedStatus;
  dp_LedStatus = s;
  if (changed) {
    accessiblenotify::valueChanged(this, statusText(s));
    emit ledStatusChanged(s);
  }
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
