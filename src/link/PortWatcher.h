#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;
class QThread;

// Follows serial ports as they come and go. On Linux it listens to udev's tty events and lists
// the ports again only after one (PortWatcherLinux.cpp). On Windows it lists them once a
// second, and at once when a window of the program is told of a device change
// (WM_DEVICECHANGE, PortWatcherWin.cpp); where udev is missing it lists them once a second on a
// thread of its own, since a listing costs tens of milliseconds. Ports named on the command
// line (pseudo-terminals, which udev never reports) are looked at once a second with a stat.
// The event loop it runs in is never held up by a listing except on a device event.
class PortWatcher : public QObject
{
  Q_OBJECT
public:
  explicit PortWatcher(QStringList named = {}, QObject *parent = nullptr);
  ~PortWatcher() override;

  // Starts watching; the current list is taken at once (no signal for it).
  void start();
  // Starts watching from a list the caller has already shown, so a port that comes or goes
  // in between is reported at the first look.
  void start(QStringList known);
  QStringList ports() const { return m_ports; }
  const QStringList &namedPorts() const { return m_named; }
  bool usingUdev() const { return m_monitor != nullptr; }
  // Before start(): false watches as on a machine without udev (listings on a thread).
  void setUdevAllowed(bool allowed) { m_udevAllowed = allowed; }

  // Lists the ports now, compares with the list seen last and signals a difference.
  void rescan();

signals:
  void portsChanged(const QStringList &ports, const QStringList &added, const QStringList &removed);

private:
  void watch();
  // The system's device events: true when they tell of every change (no polling needed).
  bool startSystemEvents();
  void stopSystemEvents();
  void drainUdev();
  void poll();
  void checkNamed();
  void listInBackground();
  void apply(const QStringList &now);

  QStringList m_named;
  QStringList m_ports;
  QTimer m_poll;
  QTimer m_settle; // gathers a burst of device events into one rescan
  void *m_udev = nullptr;
  void *m_monitor = nullptr;
  QSocketNotifier *m_notifier = nullptr;
  QThread *m_listing = nullptr; // the listing under way without udev
  bool m_udevAllowed = true;
  void *m_deviceMessages = nullptr; // Windows: the filter of WM_DEVICECHANGE
};
