#pragma once

#include "link/TraceLine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <optional>

// Which end of the line wrote a trace: its "tx" lines are what that end sent.
enum class TraceSide { Host, Processor };

// Writes trace lines (see TraceLine: "<ms> PORT tx|rx HEX", "<ms> PORT note TEXT") to a file
// or to stderr, flushed line by line so a reader can follow them while the program runs. The
// simulator, kelvo-cli --trace and the window's support log write the same lines, so any of
// them can be replayed (kelvo-sim --replay) or converted for a protocol analyser.
class TraceFile
{
public:
  // path empty: standard error. A symbolic link, a FIFO, a device or a folder is refused.
  bool open(const QString &path, QString *error);
  // As open(), but the file is neither created nor truncated until commit(): the lines are
  // kept until then, so that a command refused before it did anything leaves the file as it
  // was. discard() drops them and leaves the file alone.
  void openLater(const QString &path);
  bool isPending() const { return m_pending.has_value(); }
  bool commit(QString *error);
  void discard();
  // The port of frame() and note() lines that name none; empty: "-".
  void setPort(const QString &port) { m_port = port; }
  // A note saying which end writes the trace, so a reader knows what tx means.
  void writeSide(TraceSide side, const QString &program);

  // direction "tx" or "rx".
  void frame(const char *direction, const QByteArray &bytes);
  void frame(const QString &port, const char *direction, QByteArrayView bytes);
  void note(const QString &text);
  void note(const QString &port, const QString &text);
  // A line as given after the milliseconds ("PORT rx 01 20 ...", "PORT note ...").
  void line(const QString &body);

  // Whole lines, for logs kept elsewhere (the window's support log).
  static QString frameLine(qint64 ms, const QString &port, const char *direction,
                           QByteArrayView bytes);
  static QString noteLine(qint64 ms, const QString &port, const QString &text);
  static QString sideText(TraceSide side, const QString &program);
  // Why a line could not be written (full disk, I/O error); empty while every line was.
  QString writeError() const { return m_writeError; }

private:
  bool writeAll(const QByteArray &bytes);

  QFile m_file;
  QString m_path;
  std::optional<QByteArray> m_pending; // lines held before commit()
  QString m_writeError;
  QElapsedTimer m_clock;
  qint64 m_offsetMs = 0; // of the clock, when it was restarted by a commit
  QString m_port;
};
