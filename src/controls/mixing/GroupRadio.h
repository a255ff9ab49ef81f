#pragma once

#include <QRadioButton>

namespace Kelvo {

// An item of a panel's radio group (the FBC panel's Q factor). A class of its own so that
// assistive technology gets the library's interface for it, whose actions click the item.
class KELVO_CONTROLS_EXPORT GroupRadio : public QRadioButton
{
  Q_OBJECT

public:
  using QRadioButton::QRadioButton;
};

} // namespace Kelvo
