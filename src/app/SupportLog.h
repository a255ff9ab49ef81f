#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

// The record of a session for support: every line with its time (UTC, milliseconds), kept
// apart from the on-screen logs, which are emptied as they fill. Bounded: when it grows past
// its limit the oldest lines go, and the record says how many. Only what the program itself
// says and the frames on the wire reach it; passwords and passphrases never do.
class SupportLog
{
public:
  static constexpr qsizetype kLimitBytes = 5 * 1024 * 1024;

  explicit SupportLog(qsizetype limitBytes = kLimitBytes);

  // A line of text.
  void note(const QString &text);
  // A frame, in the trace files' line format ("tx 01 20 ...").
  void frame(const char *direction, const QByteArray &bytes);

  // The lines kept, oldest first, after a line telling how many were dropped (if any).
  QString text() const;
  qsizetype sizeBytes() const { return m_bytes; }
  qint64 droppedLines() const { return m_dropped; }
  qsizetype limitBytes() const { return m_limit; }

private:
  void add(const QString &text);

  std::deque<QString> m_lines;
  qsizetype m_bytes = 0;
  qint64 m_dropped = 0;
  qsizetype m_limit;
};
