/*
 * Joins a module's kind, its trimmed name and its ID with commas. A blank devName() gives way to
 * deviceName, a blank name is left out, and a null module yields an empty string.
 */
#include "controls/topology/ModuleName.h"

#include "controls/topology/DevePanel.h"

#include <QStringList>

namespace Kelvo {

QString moduleDisplayName(const CDeveModule *m)
{
  if (!m)
    return {};
  QStringList parts;
  QString kind = m->typeName();
  parts << (kind.isEmpty() ? CDeveModule::tr("Module") : kind);
  const QString name =
      m->devName().trimmed().isEmpty() ? m->deviceName.trimmed() : m->devName().trimmed();
  if (!name.isEmpty())
    parts << name;
  // The ID in the digits the module shows.
  parts << CDeveModule::tr("DeviceID %1").arg(m->idText());
  return parts.join(QStringLiteral(", "));
}

} // namespace Kelvo
