#pragma once

#include "controls/common/LedAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace Kelvo {

class CDeveModule;
class CLineDrawer;
class XLed;

// A device module: a named group of its port LEDs and labels.
class KELVO_CONTROLS_EXPORT DeveModuleAccessible : public QAccessibleWidget
{
public:
  explicit DeveModuleAccessible(CDeveModule *module);

  QString text(QAccessible::Text t) const override;
};

// A port LED of a device module: its press action is a click on the LED, so it starts or
// ends a line exactly as the mouse does.
class KELVO_CONTROLS_EXPORT PortLedAccessible : public LedAccessible
{
public:
  explicit PortLedAccessible(XLed *led);

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString &name) const override;
  void doAction(const QString &name) override;
};

// The drawing surface: its lines are its children, each named by the module ports it joins.
class KELVO_CONTROLS_EXPORT LineDrawerAccessible : public QAccessibleWidget
{
public:
  explicit LineDrawerAccessible(CLineDrawer *drawer);
  ~LineDrawerAccessible() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface *child(int index) const override;
  int indexOfChild(const QAccessibleInterface *child) const override;
  QAccessibleInterface *focusChild() const override;

  // Where the line of that ID is in the canvas's list; -1 when there is none.
  qsizetype lineIndex(const QString &lineID) const;

private:
  CLineDrawer *drawer() const;
  int widgetChildCount() const;
  QAccessibleInterface *lineInterface(const QString &lineID) const;
  // Forgets the interfaces of lines that are gone.
  void prune() const;

  mutable QHash<QString, QAccessible::Id> m_lines;
  mutable QHash<QString, qsizetype> m_index;
  mutable const void *m_prunedData = nullptr;
  mutable qsizetype m_prunedSize = -1;
};

} // namespace Kelvo
