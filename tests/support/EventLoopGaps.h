#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest time the event loop went without running a 10 ms timer, from construction on.
// Work that blocks the loop shows as a gap as long as itself; a loaded machine only delays a
// timer by a few milliseconds.
class EventLoopGaps
{
public:
  EventLoopGaps()
  {
    m_clock.start();
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      const qint64 now = m_clock.elapsed();
      m_longest = std::max(m_longest, now - m_last);
      m_last = now;
    });
    m_timer.start(10);
  }
  qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed() - m_last); }

private:
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_last = 0;
  qint64 m_longest = 0;
};
