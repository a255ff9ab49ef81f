#include "session/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace datafolder {

QString root()
{
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("kelvo-updater"));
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
