/*
 * Chooses which config.ini the program uses and derives the main window's caption from it. path()
 * settles the location; configTitle() then reads that file, or writes it with default values when
 * it is absent. Failures come back as a Title with ok false and an error text.
 */
#include "app/core/ConfigFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

QString iniIn(const QString &dir)
{
  return QDir(dir).filePath(ConfigFile::kFileName);
}

// Whether a file can be created in dir. Tried for real: permission bits say nothing for root
// or on read-only mounts.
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

// A value that holds commas is read back by QSettings as a list; the caption wants the text.
QString textValue(const QSettings &ini, const QString &key, const QString &fallback)
{
  // A line title=Lab A,Rack 2 comes back as two strings and is joined to "Lab A, Rack 2"; the
  // spacing around the comma is therefore not kept as typed.
  const QVariant v = ini.value(key, fallback);
  if (v.userType() == QMetaType::QStringList)
    return v.toStringList().join(QStringLiteral(", "));
  return v.toString();
}

} // namespace

ConfigFile::Locations ConfigFile::standard()
{
  QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (!userDir.isEmpty())
    userDir = QDir(userDir).filePath(QStringLiteral("kelvo-updater"));
  return {QCoreApplication::applicationDirPath(), userDir};
}

QString ConfigFile::path(const Locations &where)
{
  const QString beside = iniIn(where.programDir);
  // An existing file wins even in a read-only directory, and no probe is made then.
  if (QFileInfo::exists(beside) || canCreateIn(where.programDir))
    return beside;
  return iniIn(where.userDir);
}

ConfigFile::Title ConfigFile::configTitle(const Locations &where)
{
  const QString file = path(where);
  const QString titleKey = QStringLiteral("%1/title").arg(kSection);
  const QString versionKey = QStringLiteral("%1/version").arg(kSection);

  if (QFileInfo::exists(file)) {
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || !QFileInfo(file).isReadable())
      return {{}, false, QStringLiteral("Cannot read %1").arg(QDir::toNativeSeparators(file))};
    return {textValue(ini, titleKey, kDefaultTitle) + ' ' +
                textValue(ini, versionKey, kDefaultVersion),
            true,
            {}};
  }

  const QString dir = QFileInfo(file).absolutePath();
  // The per-user directory may not exist yet; mkpath() also succeeds when it already does.
  if (!QDir().mkpath(dir))
    return {{}, false, QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(file))};
  {
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(titleKey, QString::fromLatin1(kDefaultTitle));
    ini.setValue(versionKey, QString::fromLatin1(kDefaultVersion));
    // Writes now, so that status() below covers the write; otherwise it would wait until ini is
    // destroyed.
    ini.sync();
    if (ini.status() != QSettings::NoError || !QFileInfo::exists(file))
      return {{}, false, QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(file))};
  }
  // This start shows "Firmware updater v1.3.2"; the next one reads the new file and shows "TQ9
  // Firmware updater v1.3.2".
  return {QString::fromLatin1(kFirstRunCaption), true, {}};
}
