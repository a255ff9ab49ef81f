/*
 * Sends Qt accessibility events for controls that changed. Each function returns before building
 * an event when nobody listens; otherwise the event lives on the stack for the length of the
 * update call.
 */
#include "controls/common/AccessibleNotify.h"

#include <QAccessible>

namespace Kelvo::accessiblenotify {

void checkedChanged(QObject *object)
{
  if (!QAccessible::isActive())
    return;
  // Names the state bit that changed, not its new value: checked is set here for unchecking too,
  // and the present state is read from the object's interface.
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(object, changed);
  QAccessible::updateAccessibility(&event);
}

void valueChanged(QObject *object, const QVariant &value)
{
  if (!QAccessible::isActive())
    return;
  QAccessibleValueChangeEvent event(object, value);
  QAccessible::updateAccessibility(&event);
}

void nameChanged(QObject *object)
{
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent event(object, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void descriptionChanged(QObject *object)
{
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent event(object, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void childrenChanged(QObject *object)
{
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent event(object, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

} // namespace Kelvo::accessiblenotify
