#pragma once

#include "controls/mixing/ColorButton.h"

namespace Kelvo {

// A two-state button: it shows `dp_selectColor` while selected and `dp_unSelectColor`
// otherwise. A press does not toggle it; its owner decides.
class KELVO_CONTROLS_EXPORT CSwitchButton : public CColorButton
{
  Q_OBJECT
  Q_PROPERTY(QColor dp_unSelectColor READ unSelectColor WRITE setUnSelectColor)
  Q_PROPERTY(QColor dp_selectColor READ selectColor WRITE setSelectColor)
  Q_PROPERTY(bool dp_isSelected READ isSelected WRITE setSelected)

public:
  explicit CSwitchButton(QWidget *parent = nullptr);

  QColor unSelectColor() const { return tcolor::toQColor(dp_unSelectColor, palette()); }
  void setUnSelectColor(TColor c);
  void setUnSelectColor(const QColor &c) { setUnSelectColor(tcolor::fromQColor(c)); }
  QColor selectColor() const { return tcolor::toQColor(dp_selectColor, palette()); }
  void setSelectColor(TColor c);
  void setSelectColor(const QColor &c) { setSelectColor(tcolor::fromQColor(c)); }
  bool isSelected() const { return dp_isSelected; }
  void setSelected(bool on);

private:
  void showState();

  TColor dp_unSelectColor = tcolor::clBtnFace;
  TColor dp_selectColor = tcolor::clRed;
  bool dp_isSelected = false;
};

} // namespace Kelvo
