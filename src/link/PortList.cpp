#include "link/PortList.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace portlist {

QStringList presentNamed(const QStringList &named)
{
  QStringList out;
  for (const QString &n : named) {
    const QString path = n.trimmed();
    if (!path.isEmpty() && !contains(out, path) && QFileInfo::exists(path))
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
    out << e;
  }
  for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
    const QString path = info.systemLocation();
    if (contains(seen, path))
      continue;
    PortEntry e;
    e.path = path;
    e.description = info.description();
    e.manufacturer = info.manufacturer();
    e.serialNumber = info.serialNumber();
    if (info.hasVendorIdentifier())
      e.vendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
      e.productId = info.productIdentifier();
    out << e;
    seen << path;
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
