#include "controls/topology/ModuleName.h"

#include "controls/topology/DevePanel.h"

#include <QStringList>

namespace Kelvo {

QString moduleDisplayName(const CDeveModule *m)
{
  if (!m)
    return {};
  QStringList parts;
  for (const QString &part : {m->deviceName.trimmed(), m->devName().trimmed()})
    if (!part.isEmpty() && !parts.contains(part))
      parts << part;
  if (m->devID() != 0)
    parts << QObject::tr("ID %1").arg(m->devID());
  if (parts.isEmpty())
    parts << QObject::tr("Module %1").arg(m->ModID);
  return parts.join(QLatin1Char(' '));
}

} // namespace Kelvo
