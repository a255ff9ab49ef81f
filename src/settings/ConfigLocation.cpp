/*
 * Chooses which config.ini is used and prepares its folder. The choice is made afresh on each
 * iniPath() call, so it can change once a file appears beside the program.
 */
#include "settings/ConfigLocation.h"

#include "files/FileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString ConfigLocation::iniPath() const
{
  const QString beside = QDir(programDir).filePath(kFileName);
  // The order matters: an installed folder is never probed, and an existing file settles the
  // choice without a probe.
  if (!isInstalled(programDir) && (QFileInfo::exists(beside) || canCreateIn(programDir)))
    return beside;
  return QDir(userDir).filePath(kFileName);
}

bool ConfigLocation::makeFolderFor(const QString &iniPath)
{
  return filecheck::makeOwnerOnlyFolder(QFileInfo(iniPath).absolutePath());
}
