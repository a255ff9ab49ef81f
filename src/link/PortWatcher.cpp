#include "link/PortWatcher.h"

#include "link/PortList.h"

#include <QThread>

#include <memory>

namespace {
constexpr int kPollMs = 1000;
constexpr int kSettleMs = 150;
} // namespace

PortWatcher::PortWatcher(QStringList named, QObject *parent)
    : QObject(parent), m_named(std::move(named))
{
  m_poll.setInterval(kPollMs);
  connect(&m_poll, &QTimer::timeout, this, &PortWatcher::poll);
  m_settle.setSingleShot(true);
  m_settle.setInterval(kSettleMs);
  connect(&m_settle, &QTimer::timeout, this, &PortWatcher::rescan);
}

PortWatcher::~PortWatcher()
{
  if (m_listing) {
    m_listing->disconnect(this);
    m_listing->wait();
    delete m_listing;
  }
  stopSystemEvents();
}

void PortWatcher::start()
{
  m_ports = portlist::availablePaths(m_named);
  watch();
}

void PortWatcher::start(QStringList known)
{
  m_ports = std::move(known);
  watch();
  // Whatever changed since the caller's list was taken shows at once, not after a poll.
  QTimer::singleShot(0, this, &PortWatcher::rescan);
}

void PortWatcher::watch()
{
  const bool udev = m_udevAllowed && startSystemEvents();
  if (!udev || !m_named.isEmpty())
    m_poll.start();
}

void PortWatcher::rescan()
{
  apply(portlist::availablePaths(m_named));
}

void PortWatcher::poll()
{
  if (usingUdev())
    checkNamed();
  else
    listInBackground();
}

void PortWatcher::checkNamed()
{
  // The system's ports are as the last listing found them (udev tells of any change); the
  // named ones are looked at directly, in the order a listing gives them.
  QStringList now = portlist::presentNamed(m_named), named;
  for (const QString &n : std::as_const(m_named))
    named << n.trimmed();
  for (const QString &p : std::as_const(m_ports))
    if (!portlist::contains(named, p) && !portlist::contains(now, p))
      now << p;
  apply(now);
}

void PortWatcher::listInBackground()
{
  if (m_listing)
    return; // one listing at a time; a slow one skips a poll
  auto result = std::make_shared<QStringList>();
  m_listing =
      QThread::create([result, named = m_named] { *result = portlist::availablePaths(named); });
  connect(m_listing, &QThread::finished, this, [this, result] {
    m_listing->deleteLater();
    m_listing = nullptr;
    apply(*result);
  });
  m_listing->start();
}

void PortWatcher::apply(const QStringList &now)
{
  QStringList added, removed;
  for (const QString &p : now)
    if (!m_ports.contains(p))
      added << p;
  for (const QString &p : std::as_const(m_ports))
    if (!now.contains(p))
      removed << p;
  m_ports = now;
  if (!added.isEmpty() || !removed.isEmpty())
    emit portsChanged(m_ports, added, removed);
}
