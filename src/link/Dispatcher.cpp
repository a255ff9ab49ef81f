/*
 * Keeps a map from command code to handler and passes a frame to at most one of them. A frame
 * shorter than the minimum is dropped at once; one too short for its code, or without a handler,
 * is dropped after the trace line. DispatcherRoutes remembers the codes it set, so that one
 * clear() removes them.
 */
#include "link/Dispatcher.h"

#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/Frame.h"

#include <utility>

void Dispatcher::setHandler(quint16 code, Handler handler)
{
  if (handler)
    m_handlers[code] = std::move(handler);
  else
    m_handlers.erase(code);
}

void DispatcherRoutes::set(quint16 code, Dispatcher::Handler handler)
{
  m_dispatcher.setHandler(code, std::move(handler));
  m_codes.push_back(code);
}

void DispatcherRoutes::clear()
{
  // The list is emptied by the exchange, so the destructor's clear() after an earlier one removes
  // nothing.
  for (quint16 code : std::exchange(m_codes, {}))
    m_dispatcher.setHandler(code, {});
}

int Dispatcher::leastReplyLength(quint16 code)
{
  switch (code) {
  case MEMEXPORT: return kPresetFrameLength;
  case MEMIMPORT: return kMinFrameLength + 1;
  // 16 * 13 = 208 payload bytes on top of the 13 of an empty frame: 221 in all.
  case NAMELIST: return kMinFrameLength + 16 * 13;
  case UPDBLOCK: return kMinFrameLength + 1;
  // PRESETGET replies of any length reach their handler, which reports a wrong length.
  default: return kMinFrameLength;
  }
}

void Dispatcher::dispatchFrame(const QByteArray &frame)
{
  if (frame.size() < kMinFrameLength)
    return;
  const quint16 code = frameCode(frame);
  debugText(QStringLiteral("receive command ") +
            QStringLiteral("%1").arg(code, 2, 16, QChar(u'0')).toUpper());
  if (frame.size() < leastReplyLength(code))
    return;
  const auto it = m_handlers.find(code);
  if (it == m_handlers.end())
    return;
  // A copy: the handler may replace itself.
  const Handler handler = it->second;
  handler(frame);
}
