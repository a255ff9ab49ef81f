#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

// Trace lines of the simulator and of kelvo-cli --trace ("<ms> rx|tx|note ..."), to a file or
// to stderr, flushed line by line so a reader can follow them while the program runs.
class TraceFile
{
public:
  // path empty: standard error. A symbolic link, a FIFO, a device or a folder is refused.
  bool open(const QString &path, QString *error);
  void frame(const char *direction, const QByteArray &bytes);
  void note(const QString &text);
  // A line as given ("rx 01 20 ...", "note ..."), after the milliseconds.
  void line(const QString &text);
  // Why a line could not be written (full disk, I/O error); empty while every line was.
  QString writeError() const { return m_writeError; }

private:
  QFile m_file;
  QString m_path;
  QString m_writeError;
  QElapsedTimer m_clock;
};
