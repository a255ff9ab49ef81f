/*
 * Merges the ports named by the user with the system's into one list and looks names up in it.
 * Named ports come first, and duplicates are dropped without regard to letter case; resolve()
 * turns a "usb:" name into a path from such a list. What the system has comes from systemPorts()
 * and namedPortExists(), written per platform.
 */
#include "link/PortList.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QString PortEntry::vidPid() const
{
  if (vendorId < 0 || productId < 0)
    return {};
  // Padded to four hex digits each: 0x403 and 0x6001 give "0403:6001".
  return QStringLiteral("%1:%2")
      .arg(vendorId, 4, 16, QLatin1Char('0'))
      .arg(productId, 4, 16, QLatin1Char('0'));
}

namespace portlist {

QString byIdName(const QString &path, const QString &folder)
{
  const QString target = QFileInfo(path).canonicalFilePath();
  if (target.isEmpty())
    return {};
  // Links to serial devices count as system files, not regular ones, so without QDir::System they
  // would be passed over.
  QDirIterator it(folder, QDir::Files | QDir::System | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    const QString link = it.next();
    if (QFileInfo(link).canonicalFilePath() == target)
      return link;
  }
  return {};
}

QString resolve(const QString &name, const QList<PortEntry> &present, QString *error)
{
  if (!isUsbSerialName(name))
    return name;
  const QString serial = name.mid(4);
  QStringList found;
  // A bare "usb:" has an empty serial and must match nothing, or it would pick up ports whose
  // serial is unknown. The same path listed twice counts as one port, not as an ambiguity.
  for (const PortEntry &e : present)
    if (!serial.isEmpty() && e.serialNumber == serial && !found.contains(e.path))
      found << e.path;
  if (found.size() == 1)
    return found.first();
  if (error)
    *error =
        found.isEmpty()
            ? QStringLiteral("no port with the USB serial number \"%1\" is present").arg(serial)
            : QStringLiteral("the USB serial number \"%1\" names several ports: %2")
                  .arg(serial, found.join(QStringLiteral(", ")));
  return {};
}

QStringList presentNamed(const QStringList &named)
{
  QStringList out;
  for (const QString &n : named) {
    const QString path = n.trimmed();
    if (!path.isEmpty() && !contains(out, path) && namedPortExists(path))
      out << path;
  }
  return out;
}

QList<PortEntry> available(const QStringList &named)
{
  QList<PortEntry> out;
  QStringList seen = presentNamed(named);
  for (const QString &path : std::as_const(seen)) {
    PortEntry e;
    e.path = path;
    e.named = true;
    e.byIdName = byIdName(path);
    out << e;
  }
  for (PortEntry &e : systemPorts()) {
    if (contains(seen, e.path))
      continue;
    // Windows names the adapter itself (its device instance); Linux has the by-id links.
    if (e.byIdName.isEmpty())
      e.byIdName = byIdName(e.path);
    // Noted before the move, which may leave e.path empty.
    seen << e.path;
    out << std::move(e);
  }
  return out;
}

QStringList paths(const QList<PortEntry> &entries)
{
  QStringList out;
  for (const PortEntry &e : entries)
    out << e.path;
  return out;
}

bool contains(const QStringList &list, const QString &name)
{
  return list.contains(name, Qt::CaseInsensitive);
}

} // namespace portlist
