#pragma once

#include <QByteArray>

#include <functional>
#include <map>

// Routes each checked frame by command code to the handler registered for it, after the
// trace line and the check that the frame is long enough for what its handler reads.
class Dispatcher
{
public:
  using Handler = std::function<void(const QByteArray &frame)>;

  // Replaces the handler of a code; an empty handler removes it.
  void setHandler(quint16 code, Handler handler);
  bool hasHandler(quint16 code) const { return m_handlers.count(code) != 0; }

  void dispatchFrame(const QByteArray &frame);

  // The least length a reply with this code must have to be acted on (13 for most codes).
  static int leastReplyLength(quint16 code);

private:
  std::map<quint16, Handler> m_handlers;
};
