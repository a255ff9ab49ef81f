#pragma once

#include "session/DataFolder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The all-presets files saved before updates, one folder per processor:
// backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept, the newest kKept kept.
class PresetBackups
{
public:
  static constexpr int kKept = 10;

  explicit PresetBackups(const QString &key, const QString &root = datafolder::backupsRoot());

  QString folder() const { return m_folder; }
  // Where a backup taken at `when` goes, the folder made (owner only); empty with `error` when
  // the folder cannot be made. A name taken already in the same second gets "-2", "-3", ...
  QString newPath(QString *error, const QDateTime &when = QDateTime::currentDateTimeUtc()) const;
  // The backups of this processor, newest first.
  QStringList list() const;
  // Removes all but the newest kKept; the names of those that could not be removed.
  QStringList prune() const;

  static bool isBackupName(const QString &fileName);

private:
  QString m_folder;
};
