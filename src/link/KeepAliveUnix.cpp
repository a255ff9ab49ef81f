/*
 * Sets the probe times one option at a time and ignores the results, so a refused option does not
 * stop the others.
 */
#include "link/KeepAlive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

void tuneKeepAlive(qintptr fd)
{
  if (fd < 0)
    return;
  const int idle = kKeepIdleS, interval = kKeepIntervalS, count = kKeepCount;
  ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
  ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
  ::setsockopt(int(fd), IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
}
