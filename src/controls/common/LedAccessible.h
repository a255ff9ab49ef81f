#pragma once

#include <QAccessibleWidget>

namespace Kelvo {

class XLed;

// An LED for assistive technology: an indicator whose value is its status in words.
class KELVO_CONTROLS_EXPORT LedAccessible : public QAccessibleWidget
{
public:
  explicit LedAccessible(XLed *led);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

private:
  XLed *led() const;
};

} // namespace Kelvo
