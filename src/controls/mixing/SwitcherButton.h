#pragma once

#include "controls/mixing/ColorButton.h"

// A two-state button: it shows `dp_selectColor` while selected and `dp_unSelectColor`
// otherwise. A press does not toggle it; its owner decides.
class CSwitchButton : public CColorButton
{
  Q_OBJECT
  Q_PROPERTY(quint32 dp_unSelectColor READ unSelectColor WRITE setUnSelectColor)
  Q_PROPERTY(quint32 dp_selectColor READ selectColor WRITE setSelectColor)
  Q_PROPERTY(bool dp_isSelected READ isSelected WRITE setSelected)

public:
  explicit CSwitchButton(QWidget *parent = nullptr);

  TColor unSelectColor() const { return dp_unSelectColor; }
  void setUnSelectColor(TColor c);
  TColor selectColor() const { return dp_selectColor; }
  void setSelectColor(TColor c);
  bool isSelected() const { return dp_isSelected; }
  void setSelected(bool on);

private:
  void showState();

  TColor dp_unSelectColor = tcolor::clBtnFace;
  TColor dp_selectColor = tcolor::clRed;
  bool dp_isSelected = false;
};
