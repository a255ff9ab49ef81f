#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>

#include <deque>

// The record of a session for support, kept apart from the on-screen logs (which are emptied
// as they fill), in the trace line format of kelvo-cli --trace, so the simulator can replay
// it: "<ms> PORT tx|rx HEX", "<ms> PORT note TEXT". Its heading gives the UTC time the
// milliseconds count from. Bounded: past its limit the oldest lines go, and the record says
// how many. Only what the program itself says and the frames on the wire reach it; passwords
// and passphrases never do.
class SupportLog
{
public:
  static constexpr qsizetype kLimitBytes = 5 * 1024 * 1024;

  explicit SupportLog(qsizetype limitBytes = kLimitBytes);

  // The port that the following lines belong to; empty: none.
  void setPort(const QString &port) { m_port = port; }
  // A line of text.
  void note(const QString &text);
  // A frame: "tx" sent to the processor, "rx" received from it.
  void frame(const char *direction, const QByteArray &bytes);

  // The heading, then a line telling how many were dropped (if any), then the lines kept,
  // oldest first.
  QString text() const;
  qsizetype sizeBytes() const { return m_bytes; }
  qint64 droppedLines() const { return m_dropped; }
  qsizetype limitBytes() const { return m_limit; }

private:
  void add(const QString &body);

  std::deque<QString> m_lines;
  QDateTime m_started;
  QElapsedTimer m_clock;
  QString m_port;
  qsizetype m_bytes = 0;
  qint64 m_dropped = 0;
  qsizetype m_limit;
};
