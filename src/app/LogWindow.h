#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class LogBuffer;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

// The main window's three trace logs, shown live on tabs, and saved together as one support
// log. The logs hold frames and trace texts only: no password or passphrase ever reaches them.
class LogWindow : public QDialog
{
  Q_OBJECT
public:
  struct Log
  {
    QString title;
    const LogBuffer *buffer;
  };

  LogWindow(QList<Log> logs, QWidget *parent = nullptr);

  // The support log: the program and its version, then each log under its title.
  QString supportLogText() const;
  // Writes the support log to `path`; an empty text, or why it could not.
  QString saveSupportLog(const QString &path) const;

  QTabWidget *tabs() const { return m_tabs; }

public slots:
  // Asks for a file name and saves the support log there.
  void saveSupportLogAs();

private:
  void refresh();

  QList<Log> m_logs;
  QList<QPlainTextEdit *> m_views;
  QTabWidget *m_tabs;
  QTimer *m_refresh;
};
