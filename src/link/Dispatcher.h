#pragma once

#include <QByteArray>

#include <functional>
#include <map>
#include <vector>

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

// The handlers one flow sets on a dispatcher, removed again by clear() or when this goes, so
// no reply reaches a flow that has given its replies back or is gone.
class DispatcherRoutes
{
public:
  explicit DispatcherRoutes(Dispatcher &dispatcher) : m_dispatcher(dispatcher) {}
  ~DispatcherRoutes() { clear(); }
  DispatcherRoutes(const DispatcherRoutes &) = delete;
  DispatcherRoutes &operator=(const DispatcherRoutes &) = delete;

  void set(quint16 code, Dispatcher::Handler handler);
  void clear();

private:
  Dispatcher &m_dispatcher;
  std::vector<quint16> m_codes;
};
