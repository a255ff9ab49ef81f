#pragma once

#include <QPointer>
#include <QTableWidget>

// Every property that the control's classes declare (QWidget's own left out), editable.
// Colours are shown as a swatch and #rrggbb, and edited as any name QColor reads; enums by
// their names; fonts as "Family 11px" (or "Family 8pt").
class PropertyTable : public QTableWidget
{
  Q_OBJECT

public:
  explicit PropertyTable(QObject *target, QWidget *parent = nullptr);

  void refresh();
  // Shows the properties of another object (a page with several controls edits the one chosen).
  void setTarget(QObject *target);

private:
  void commit(QTableWidgetItem *item);

  QPointer<QObject> m_target;
  bool m_filling = false;
};
