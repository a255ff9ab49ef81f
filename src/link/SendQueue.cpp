#include "link/SendQueue.h"

#include <QPointer>

SendQueue::SendQueue(Writer writer, QObject *parent) : QObject(parent), m_writer(std::move(writer))
{
  m_timer.setSingleShot(true);
  // The pauses are short; a coarse timer could stretch 10 ms to 15 or more.
  m_timer.setTimerType(Qt::PreciseTimer);
  connect(&m_timer, &QTimer::timeout, this, &SendQueue::pump);
}

void SendQueue::enqueue(const QByteArray &frame, const SendOptions &options)
{
  m_queue.push_back({frame, options, false});
  if (!m_timer.isActive())
    pump();
}

void SendQueue::clear()
{
  m_queue.clear();
  m_timer.stop();
  m_until = QDeadlineTimer();
}

void SendQueue::waitFor(int ms)
{
  m_until.setRemainingTime(ms, Qt::PreciseTimer);
  m_timer.start(ms);
}

bool SendQueue::stillWaiting()
{
  const qint64 ns = m_until.remainingTimeNSecs();
  if (ns <= 0)
    return false;
  m_timer.start(int((ns + 999'999) / 1'000'000));
  return true;
}

void SendQueue::pump()
{
  if (stillWaiting())
    return;
  if (m_queue.empty()) {
    emit idle();
    return;
  }
  Entry &next = m_queue.front();
  if (next.options.delayMs > 0 && !next.delayed) {
    // The delay holds back the frames queued behind it too, so the wire order stays the order
    // of the requests.
    next.delayed = true;
    waitFor(next.options.delayMs);
    return;
  }
  const Entry entry = std::move(next);
  m_queue.pop_front();
  const int pause = std::max(0, entry.options.pauseAfterMs);
  // The timer runs while the frame is written, so that a frame the writer queues waits its turn.
  m_timer.start(pause);
  const QPointer<SendQueue> self(this);
  m_writer(entry.frame);
  // The pause is counted from when the frame has left. A writer that closed the port
  // (clear), or whose failure ended the link and this queue with it, ended it.
  if (self && m_timer.isActive())
    waitFor(pause);
}
