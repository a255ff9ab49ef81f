#include "link/SendQueue.h"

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
}

void SendQueue::pump()
{
  if (m_queue.empty()) {
    emit idle();
    return;
  }
  Entry &next = m_queue.front();
  if (next.options.delayMs > 0 && !next.delayed) {
    // The delay holds back the frames queued behind it too, so the wire order stays the order
    // of the requests.
    next.delayed = true;
    m_timer.start(next.options.delayMs);
    return;
  }
  const Entry entry = std::move(next);
  m_queue.pop_front();
  m_timer.start(std::max(0, entry.options.pauseAfterMs));
  m_writer(entry.frame);
}
