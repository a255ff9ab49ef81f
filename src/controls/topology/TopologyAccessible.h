#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace Kelvo {

class CDeveModule;
class CLineDrawer;

// A device module: a named group of its port LEDs and labels.
class KELVO_CONTROLS_EXPORT DeveModuleAccessible : public QAccessibleWidget
{
public:
  explicit DeveModuleAccessible(CDeveModule *module);

  QString text(QAccessible::Text t) const override;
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

private:
  CLineDrawer *drawer() const;
  int widgetChildCount() const;
  QAccessibleInterface *lineInterface(const QString &lineID) const;
  // Forgets the interfaces of lines that are gone.
  void prune() const;

  mutable QHash<QString, QAccessible::Id> m_lines;
};

} // namespace Kelvo
