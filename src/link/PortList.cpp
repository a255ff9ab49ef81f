#include "link/PortList.h"

namespace portlist {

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
    out << e;
  }
  for (PortEntry &e : systemPorts()) {
    if (contains(seen, e.path))
      continue;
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
