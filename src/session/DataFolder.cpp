/*
 * Derives the backups folder and the history file from the settings' data directory; it creates
 * neither of them.
 */
#include "session/DataFolder.h"

#include "settings/ConfigLocation.h"

#include <QDir>

namespace datafolder {

QString root()
{
  return ConfigLocation::standard().dataDir();
}

QString backupsRoot()
{
  return QDir(root()).filePath(QStringLiteral("backups"));
}

QString historyFile()
{
  return QDir(root()).filePath(QStringLiteral("history.jsonl"));
}

} // namespace datafolder
