/*
 * Keeps a button's colour in step with its selection: each setter ignores an unchanged value,
 * stores a new one and lets showState() pick the colour.
 */
#include "controls/mixing/SwitcherButton.h"

#include "controls/common/AccessibleNotify.h"

namespace Kelvo {

CSwitchButton::CSwitchButton(QWidget *parent) : CColorButton(parent)
{
  showState();
}

void CSwitchButton::showState()
{
  setColor(dp_isSelected ? dp_selectColor : dp_unSelectColor);
}

void CSwitchButton::setUnSelectColor(TColor c)
{
  if (c == dp_unSelectColor)
    return;
  dp_unSelectColor = c;
  showState();
}

void CSwitchButton::setSelectColor(TColor c)
{
  if (c == dp_selectColor)
    return;
  dp_selectColor = c;
  showState();
}

void CSwitchButton::setSelected(bool on)
{
  if (on == dp_isSelected)
    return;
  dp_isSelected = on;
  showState();
  // Sent last, so a listener that queries isSelected() already gets the new state.
  accessiblenotify::checkedChanged(this);
}

} // namespace Kelvo
