/*
 * Turns keep-alive on and sets both times, in milliseconds, with a single WSAIoctl call whose
 * result is ignored.
 */
#include "link/KeepAlive.h"

#include <winsock2.h>

#include <mstcpip.h>

void tuneKeepAlive(qintptr fd)
{
  if (fd < 0)
    return;
  tcp_keepalive values{};
  values.onoff = 1;
  values.keepalivetime = kKeepIdleS * 1000;
  values.keepaliveinterval = kKeepIntervalS * 1000;
  DWORD returned = 0;
  WSAIoctl(SOCKET(fd), SIO_KEEPALIVE_VALS, &values, sizeof values, nullptr, 0, &returned, nullptr,
           nullptr);
}
