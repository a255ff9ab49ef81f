#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

// Follows serial ports as they come and go. On Linux it listens to udev's tty events; where
// udev is missing it polls the port list once a second. Ports named on the command line
// (pseudo-terminals, which udev never reports) are checked by polling as well.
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

  // Compares the list with the one seen last and signals a difference.
  void rescan();

signals:
  void portsChanged(const QStringList &ports, const QStringList &added, const QStringList &removed);

private:
  bool startUdev();
  void drainUdev();

  QStringList m_named;
  QStringList m_ports;
  QTimer m_poll;
  QTimer m_settle; // gathers a burst of device events into one rescan
  void *m_udev = nullptr;
  void *m_monitor = nullptr;
  QSocketNotifier *m_notifier = nullptr;
};
