#pragma once

#include "controls/common/TShape.h"

namespace Kelvo {

// A status indicator: the shape's brush shows one of three colours by status
// (0 inactive, 1 hover, 2 active).
class KELVO_CONTROLS_EXPORT XLed : public TShape
{
  Q_OBJECT
  Q_PROPERTY(QColor dp_UnactiveColor READ unactiveColor WRITE setUnActiveColor)
  Q_PROPERTY(QColor dp_HoverColor READ hoverColor WRITE setHoverColor)
  Q_PROPERTY(QColor dp_ActiveColor READ activeColor WRITE setActiveColor)
  Q_PROPERTY(LedStatus dp_LedStatus READ ledStatus WRITE setLedStatus)
  Q_PROPERTY(bool dp_active READ active WRITE setActive)

public:
  // The colour a status shows; any other byte is stored and shows nothing new.
  enum LedStatus : quint8 { Unactive = 0, Hover = 1, Active = 2 };
  Q_ENUM(LedStatus)

  explicit XLed(QWidget *parent = nullptr);

  QColor unactiveColor() const { return tcolor::toQColor(dp_UnactiveColor, palette()); }
  QColor hoverColor() const { return tcolor::toQColor(dp_HoverColor, palette()); }
  QColor activeColor() const { return tcolor::toQColor(dp_ActiveColor, palette()); }
  LedStatus ledStatus() const { return LedStatus(dp_LedStatus); }
  bool active() const { return dp_active; }

  void setLedStatus(quint8 s);
  void setActive(bool b);
  void setUnActiveColor(TColor c);
  void setUnActiveColor(const QColor &c) { setUnActiveColor(tcolor::fromQColor(c)); }
  void setHoverColor(TColor c);
  void setHoverColor(const QColor &c) { setHoverColor(tcolor::fromQColor(c)); }
  void setActiveColor(TColor c);
  void setActiveColor(const QColor &c) { setActiveColor(tcolor::fromQColor(c)); }

  // Port type code of the port this LED stands for; the LED itself never reads it.
  qint32 portType = 0;

  // The words for a status, as assistive technology reads them.
  static QString statusText(quint8 status);

signals:
  // The stored status changed (any byte, also one that shows no colour).
  void ledStatusChanged(int status);

private:
  TColor dp_UnactiveColor = tcolor::clMedGray;
  TColor dp_HoverColor = tcolor::clRed;
  TColor dp_ActiveColor = tcolor::clLime;
  quint8 dp_LedStatus = 0;
  bool dp_active = false;
};

} // namespace Kelvo
