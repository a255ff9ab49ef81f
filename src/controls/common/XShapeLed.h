#pragma once

#include "controls/common/TShape.h"

// A status indicator: the shape's brush shows one of three colours by status
// (0 inactive, 1 hover, 2 active).
class XLed : public TShape
{
  Q_OBJECT
  Q_PROPERTY(quint32 dp_UnactiveColor READ unactiveColor WRITE setUnActiveColor)
  Q_PROPERTY(quint32 dp_HoverColor READ hoverColor WRITE setHoverColor)
  Q_PROPERTY(quint32 dp_ActiveColor READ activeColor WRITE setActiveColor)
  Q_PROPERTY(uchar dp_LedStatus READ ledStatus WRITE setLedStatus)
  Q_PROPERTY(bool dp_active READ active WRITE setActive)

public:
  explicit XLed(QWidget *parent = nullptr);

  TColor unactiveColor() const { return dp_UnactiveColor; }
  TColor hoverColor() const { return dp_HoverColor; }
  TColor activeColor() const { return dp_ActiveColor; }
  quint8 ledStatus() const { return dp_LedStatus; }
  bool active() const { return dp_active; }

  void setLedStatus(quint8 s);
  void setActive(bool b);
  void setUnActiveColor(TColor c);
  void setHoverColor(TColor c);
  void setActiveColor(TColor c);

  // Port type code of the port this LED stands for; the LED itself never reads it.
  qint32 portType = 0;

private:
  TColor dp_UnactiveColor = tcolor::clMedGray;
  TColor dp_HoverColor = tcolor::clRed;
  TColor dp_ActiveColor = tcolor::clLime;
  quint8 dp_LedStatus = 0;
  bool dp_active = false;
};
