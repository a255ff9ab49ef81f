#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The simulator's own reading of the host's bytes: finds 01 20 03, takes the length, checks
// terminator and checksum, and on any misfit slides on by one byte to find the next start.
class SimFrameReader
{
public:
  std::function<void(const QByteArray &frame)> onFrame;
  std::function<void(const QString &note)> onReject;

  void feed(const QByteArray &bytes);
  qsizetype pending() const { return m_buffer.size(); }

private:
  QByteArray m_buffer;
};
