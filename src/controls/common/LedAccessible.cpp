/*
 * Reports an LED to assistive technology. The value is the status in words at the moment of the
 * query, while a name or description found by the base class takes precedence over the fallback
 * given here.
 */
#include "controls/common/LedAccessible.h"

#include "controls/common/XShapeLed.h"

namespace Kelvo {

LedAccessible::LedAccessible(XLed *led) : QAccessibleWidget(led, QAccessible::Indicator) {}

XLed *LedAccessible::led() const
{
  return static_cast<XLed *>(widget());
}

QString LedAccessible::text(QAccessible::Text t) const
{
  switch (t) {
  case QAccessible::Name: {
    const QString name = QAccessibleWidget::text(t);
    return name.isEmpty() ? XLed::tr("Status LED") : name;
  }
  case QAccessible::Value: return XLed::statusText(led()->ledStatus());
  case QAccessible::Description: {
    // Bridges that show no value text for an indicator (AT-SPI) read the status here.
    const QString set = QAccessibleWidget::text(t);
    return set.isEmpty() ? XLed::statusText(led()->ledStatus()) : set;
  }
  default: return QAccessibleWidget::text(t);
  }
}

QAccessible::State LedAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  // Clients can read the status but are told that they cannot edit it.
  s.readOnly = true;
  return s;
}

} // namespace Kelvo
