/*
 * Names, lists and thins out the preset backups of one processor in its own folder. The file name
 * alone carries the order: newPath() writes a UTC stamp into it, list() sorts by it and prune()
 * deletes from the end of that list. Files with other names are neither listed nor removed.
 */
#include "session/PresetBackups.h"

#include "session/ProcessorKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QRegularExpression &namePattern()
{
  static const QRegularExpression re(
      QStringLiteral("^(\\d{8}T\\d{6}Z)-before-update(?:-(\\d{1,4}))?\\.ept$"));
  return re;
}

// Orders by time, then by the number given to a second backup within the same second.
QString sortKey(const QString &fileName)
{
  const auto m = namePattern().match(fileName);
  // The number is padded to five digits so that text order is number order: "-2" becomes 00002 and
  // "-10" 00010. A name without a number gets 00000 and counts as the oldest of its second.
  return m.captured(1) + QStringLiteral("%1").arg(m.captured(2).toInt(), 5, 10, QLatin1Char('0'));
}

} // namespace

PresetBackups::PresetBackups(const QString &key, const QString &root)
    : m_folder(QDir(root).filePath(processorkey::folderName(key)))
{}

bool PresetBackups::isBackupName(const QString &fileName)
{
  return namePattern().match(fileName).hasMatch();
}

QString PresetBackups::newPath(QString *error, const QDateTime &when) const
{
  QDir dir(m_folder);
  if (!dir.mkpath(QStringLiteral("."))) {
    *error = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(m_folder));
    return {};
  }
  QFile::setPermissions(m_folder,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString stamp = when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
  QString name = stamp + QStringLiteral("-before-update.ept");
  // Numbers stop at 9999, the four digits the name pattern accepts.
  for (int n = 2; QFileInfo::exists(dir.filePath(name)) && n < 10000; ++n)
    name = stamp + QStringLiteral("-before-update-%1.ept").arg(n);
  return dir.filePath(name);
}

QStringList PresetBackups::list() const
{
  QStringList names;
  const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::Files);
  for (const QFileInfo &info : entries)
    if (isBackupName(info.fileName()))
      names << info.fileName();
  std::sort(names.begin(), names.end(),
            [](const QString &a, const QString &b) { return sortKey(a) > sortKey(b); });
  QStringList paths;
  for (const QString &n : std::as_const(names))
    paths << QDir(m_folder).filePath(n);
  return paths;
}

QStringList PresetBackups::prune() const
{
  QStringList failed;
  const QStringList all = list();
  // The list is newest first, so with 12 backups indexes 10 and 11, the two oldest, go.
  for (qsizetype i = kKept; i < all.size(); ++i)
    if (!QFile::remove(all[i]))
      failed << all[i];
  return failed;
}
