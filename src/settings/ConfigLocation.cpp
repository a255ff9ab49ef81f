#include "settings/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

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

bool ConfigLocation::isInstalled(const QString &programDir)
{
  const QString dir = QDir::cleanPath(programDir);
  return dir == QLatin1String("/usr") || dir.startsWith(QLatin1String("/usr/"));
}

QString ConfigLocation::iniPath() const
{
  const QString beside = QDir(programDir).filePath(kFileName);
  if (!isInstalled(programDir) && (QFileInfo::exists(beside) || canCreateIn(programDir)))
    return beside;
  return QDir(userDir).filePath(kFileName);
}

bool ConfigLocation::makeFolderFor(const QString &iniPath)
{
  const QString dir = QFileInfo(iniPath).absolutePath();
  if (QFileInfo(dir).isDir())
    return true;
  const QString parent = QFileInfo(dir).absolutePath();
  if (!QDir().mkpath(parent))
    return false;
  return ::mkdir(QFile::encodeName(dir).constData(), 0700) == 0 || QFileInfo(dir).isDir();
}
