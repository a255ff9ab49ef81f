/*
 * On Linux, reads the driver's settings, adds one flag and writes them back, so the other settings
 * keep their values.
 */
#include "link/LowLatency.h"

#if defined(__linux__)
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

bool requestLowLatency(int fd)
{
#if defined(__linux__)
  if (fd < 0)
    return false;
  serial_struct info{};
  if (::ioctl(fd, TIOCGSERIAL, &info) != 0)
    return false;
  if (info.flags & ASYNC_LOW_LATENCY)
    return true;
  info.flags |= ASYNC_LOW_LATENCY;
  return ::ioctl(fd, TIOCSSERIAL, &info) == 0;
#else
  (void)fd;
  return false;
#endif
}
