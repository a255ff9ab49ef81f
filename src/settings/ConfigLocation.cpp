#include "settings/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Tried for real: permission bits say nothing for root or on read-only mounts.
bool canCreateIn(const QString &dir)
{
  if (dir.isEmpty() || !QFileInfo(dir).isDir())
    return false;
  QFile probe(QDir(dir).filePath(QStringLiteral(".kelvo-write-probe")));
  if (!probe.open(QIODevice::WriteOnly))
    return false;
  probe.close();
  probe.remove();
  return true;
}

} // namespace

ConfigLocation ConfigLocation::standard()
{
  QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!userDir.isEmpty())
    userDir = QDir(userDir).filePath(QStringLiteral("kelvo-updater"));
  return {QCoreApplication::applicationDirPath(), userDir};
}

QString ConfigLocation::iniPath() const
{
  const QString beside = QDir(programDir).filePath(kFileName);
  if (QFileInfo::exists(beside) || canCreateIn(programDir))
    return beside;
  return QDir(userDir).filePath(kFileName);
}
