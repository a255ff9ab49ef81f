#include "link/PortWatcher.h"

#include <QSocketNotifier>

#ifdef KELVO_HAVE_UDEV
#include <libudev.h>
#endif

bool PortWatcher::startSystemEvents()
{
#ifdef KELVO_HAVE_UDEV
  udev *u = udev_new();
  if (!u)
    return false;
  udev_monitor *mon = udev_monitor_new_from_netlink(u, "udev");
  if (!mon || udev_monitor_filter_add_match_subsystem_devtype(mon, "tty", nullptr) < 0 ||
      udev_monitor_enable_receiving(mon) < 0) {
    if (mon)
      udev_monitor_unref(mon);
    udev_unref(u);
    return false;
  }
  m_udev = u;
  m_monitor = mon;
  m_notifier = new QSocketNotifier(udev_monitor_get_fd(mon), QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &PortWatcher::drainUdev);
  return true;
#else
  return false;
#endif
}

void PortWatcher::drainUdev()
{
#ifdef KELVO_HAVE_UDEV
  // Each event is read so the socket stops signalling; the list itself is re-read once the
  // burst has settled, since one plug brings several tty events.
  while (udev_device *dev = udev_monitor_receive_device(static_cast<udev_monitor *>(m_monitor)))
    udev_device_unref(dev);
  m_settle.start();
#endif
}

void PortWatcher::stopSystemEvents()
{
#ifdef KELVO_HAVE_UDEV
  if (m_monitor)
    udev_monitor_unref(static_cast<udev_monitor *>(m_monitor));
  if (m_udev)
    udev_unref(static_cast<udev *>(m_udev));
#endif
}
