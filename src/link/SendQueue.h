#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "link/Client.h"

#include <deque>
#include <functional>

// Outgoing frames in order, each written after its delay and followed by its quiet pause,
// timed with a timer so the event loop keeps running.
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

  Writer m_writer;
  std::deque<Entry> m_queue;
  QTimer m_timer;
};
