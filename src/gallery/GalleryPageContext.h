#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class PropertyTable;

// What a page builder gets: a standard page made of the control, its property table, extra
// controls of the page's own, and an event log.
class GalleryPageContext
{
public:
  // Builds the standard page around `control` (shown at its current size). `extras` (may be
  // null) goes under the control, for page-specific inputs such as sliders.
  QWidget *standardPage(QWidget *control, QWidget *extras = nullptr);

  // Appends a line to the page's event log.
  void log(const QString &line);

  // Re-reads the property table (call after changing the control from the page's extras).
  void refreshProperties();

  // Lets the property table edit `target` instead of the page's control.
  void setPropertyTarget(QObject *target);

  // Writes the page's control to `path` (.png, .svg or .pdf); an error text, or empty.
  QString exportControl(const QString &path) const;

private:
  void askExport();

  QWidget *m_control = nullptr;
  QPlainTextEdit *m_log = nullptr;
  PropertyTable *m_table = nullptr;
};
