#include "settings/ConfigLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <shlobj.h>

namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
  PWSTR path = nullptr;
  QString out;
  if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
    out = QDir::fromNativeSeparators(QString::fromWCharArray(path));
  CoTaskMemFree(path);
  return out;
}

bool isUnder(const QString &dir, const QString &root)
{
  if (root.isEmpty())
    return false;
  const QString r = QDir::cleanPath(root);
  return dir.compare(r, Qt::CaseInsensitive) == 0 || dir.startsWith(r + u'/', Qt::CaseInsensitive);
}

} // namespace

ConfigLocation ConfigLocation::standard()
{
  // The roaming application data folder, %APPDATA%\Kelvo updater.
  QString userDir = knownFolder(FOLDERID_RoamingAppData);
  if (!userDir.isEmpty())
    userDir = QDir(userDir).filePath(QStringLiteral("Kelvo updater"));
  return {QCoreApplication::applicationDirPath(), userDir};
}

bool ConfigLocation::isInstalled(const QString &programDir)
{
  // Installed programs live under Program Files, which their users may not write; a portable
  // copy anywhere else keeps its settings beside itself.
  const QString dir = QDir::cleanPath(QDir::fromNativeSeparators(programDir));
  return isUnder(dir, knownFolder(FOLDERID_ProgramFiles)) ||
         isUnder(dir, knownFolder(FOLDERID_ProgramFilesX86));
}

QString ConfigLocation::dataDir() const
{
  return QFileInfo(iniPath()).absolutePath();
}
