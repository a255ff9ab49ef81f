#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

// Trace lines of the simulator and of kelvo-cli --trace ("<ms> rx|tx|note ..."), to a file or
// to stderr, flushed line by line so a reader can follow them while the program runs.
class TraceFile
{
public:
  bool open(const QString &path, QString *error);
  void frame(const char *direction, const QByteArray &bytes);
  // The text of a frame line after the milliseconds, "tx 01 20 ...", for other records.
  static QString frameText(const char *direction, const QByteArray &bytes);
  void note(const QString &text);
  // A line as given ("rx 01 20 ...", "note ..."), after the milliseconds.
  void line(const QString &text);

private:
  QFile m_file;
  QElapsedTimer m_clock;
};
