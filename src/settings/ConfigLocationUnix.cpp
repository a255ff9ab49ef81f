/*
 * The Unix answers to where the program, its settings and its data live, built on QStandardPaths.
 */
#include "settings/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

ConfigLocation ConfigLocation::standard()
{
  QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // An empty location stays empty; appending to it would give a relative path.
  if (!userDir.isEmpty())
    userDir = QDir(userDir).filePath(QStringLiteral("kelvo-updater"));
  return {QCoreApplication::applicationDirPath(), userDir};
}

bool ConfigLocation::isInstalled(const QString &programDir)
{
  const QString dir = QDir::cleanPath(programDir);
  // The slash keeps a folder such as /usrlocal from matching.
  return dir == QLatin1String("/usr") || dir.startsWith(QLatin1String("/usr/"));
}

QString ConfigLocation::dataDir() const
{
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("kelvo-updater"));
}
