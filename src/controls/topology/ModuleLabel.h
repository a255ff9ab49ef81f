#pragma once

#include "controls/common/TColor.h"

#include <QLabel>

namespace Kelvo {

// A label of a device module: text on its own background colour (or transparent), with a
// font colour, as the module's name, ID, type and port labels need.
class KELVO_CONTROLS_EXPORT ModuleLabel : public QLabel
{
  Q_OBJECT

public:
  explicit ModuleLabel(const QString &text, QWidget *parent);

  TColor color() const { return m_color; }
  void setColor(TColor c);
  TColor fontColor() const { return m_fontColor; }
  void setFontColor(TColor c);
  bool isTransparent() const { return m_transparent; }
  void setTransparent(bool t);
  void setFontSize(int points);

private:
  void applyPalette();

  TColor m_color = tcolor::clBtnFace;
  TColor m_fontColor = tcolor::clWindowText;
  bool m_transparent = false;
};

} // namespace Kelvo
