#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include "link/Client.h"

#include <deque>
#include <functional>

// Outgoing frames in order, each written after its delay and followed by its quiet pause,
// timed with a timer so the event loop keeps running. The clock, not the timer, says when a
// wait is over: a timer can fire early (Windows' multimedia timers by up to a millisecond, a
// late event of an earlier timer under Wine), and the processor needs the whole pause.
class SendQueue : public QObject
{
  Q_OBJECT
public:
  using Writer = std::function<void(const QByteArray &frame)>;

  explicit SendQueue(Writer writer, QObject *parent = nullptr);

  void enqueue(const QByteArray &frame, const SendOptions &options);
  // Drops every frame not yet written (the port closed).
  void clear();
  bool isIdle() const { return m_queue.empty() && !m_timer.isActive(); }
  int pending() const { return int(m_queue.size()); }

signals:
  void idle();

private:
  struct Entry
  {
    QByteArray frame;
    SendOptions options;
    bool delayed = false;
  };
  void pump();
  // Waits on the timer for what is left of m_until; false once that has passed.
  bool stillWaiting();
  void waitFor(int ms);

  Writer m_writer;
  std::deque<Entry> m_queue;
  QTimer m_timer{this};
  QDeadlineTimer m_until; // the end of the delay or pause under way; expired when none
};
