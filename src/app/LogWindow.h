#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class LogBuffer;
class SupportLog;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

// The main window's three trace logs, shown live on tabs, and "Save support log…", which
// writes the session's own record (kept apart from these logs, which empty as they fill).
// Neither holds a password or passphrase.
class LogWindow : public QDialog
{
  Q_OBJECT
public:
  struct Log
  {
    QString title;
    const LogBuffer *buffer;
  };

  LogWindow(QList<Log> logs, const SupportLog &record, QWidget *parent = nullptr);

  // The support log: the program and its version, then the session's record.
  QString supportLogText() const;
  // Writes the support log to `path`; an empty text, or why it could not.
  QString saveSupportLog(const QString &path) const;

  QTabWidget *tabs() const { return m_tabs; }
  // A further tab whose text `text` gives, looked at as the logs are.
  void addTextTab(const QString &title, std::function<QString()> text);

public slots:
  // Asks for a file name and saves the support log there.
  void saveSupportLogAs();

private:
  void refresh();

  QList<Log> m_logs;
  const SupportLog &m_record;
  QList<QPlainTextEdit *> m_views;
  QList<std::pair<QPlainTextEdit *, std::function<QString()>>> m_textTabs;
  QTabWidget *m_tabs;
  QTimer *m_refresh;
};
