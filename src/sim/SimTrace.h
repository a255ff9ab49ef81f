#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

// Trace lines of the simulator ("<ms> rx|tx|note ..."), to a file or to stderr, flushed
// line by line so a test can read them while the simulator runs.
class SimTrace
{
public:
  bool open(const QString &path, QString *error);
  void frame(const char *direction, const QByteArray &bytes);
  void note(const QString &text);

private:
  void line(const QString &text);
  QFile m_file;
  QElapsedTimer m_clock;
};
