#pragma once

#include <QPointer>
#include <QTableWidget>

// Every property that the control's classes declare (QWidget's own left out), editable.
// Colours (unsigned properties named ...Color/...Colour) are shown and edited as 0x00BBGGRR.
class PropertyTable : public QTableWidget
{
  Q_OBJECT

public:
  explicit PropertyTable(QObject *target, QWidget *parent = nullptr);

  void refresh();

private:
  void commit(QTableWidgetItem *item);
  static bool isColour(const QMetaProperty &p);

  QPointer<QObject> m_target;
  bool m_filling = false;
};
