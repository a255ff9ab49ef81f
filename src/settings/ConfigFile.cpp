/*
 * Builds the main window's caption from the title and version keys of the ini file, or writes that
 * file with defaults when nothing is at its path. A file that is already there is checked before
 * QSettings opens it and is only read. Every failure comes back as a Title with empty text, ok
 * false and a translated error.
 */
#include "settings/ConfigFile.h"

#include "files/FileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// A value that holds commas is read back by QSettings as a list; the caption wants the text.
QString textValue(const QSettings &ini, const QString &key, const QString &fallback)
{
  const QVariant v = ini.value(key, fallback);
  if (v.userType() == QMetaType::QStringList)
    return v.toStringList().join(QStringLiteral(", "));
  return v.toString();
}

} // namespace

ConfigFile::Title ConfigFile::configTitle(const Locations &where)
{
  const QString file = path(where);
  const QString titleKey = QStringLiteral("%1/title").arg(kSection);
  const QString versionKey = QStringLiteral("%1/version").arg(kSection);

  // exists() follows links, so a dangling symlink counts as absent; asking isSymLink() too sends
  // it to the check below instead of creating a file through it.
  if (QFileInfo::exists(file) || QFileInfo(file).isSymLink()) {
    // A FIFO or a device is never opened: it would block or feed the reader.
    const QString unreadable =
        filecheck::checkInput(file, QCoreApplication::translate("ConfigFile", "The settings file"));
    if (!unreadable.isEmpty())
      return {{}, false, unreadable};
    QSettings ini(file, QSettings::IniFormat);
    // Without this test value() would answer with its fallbacks, and an unreadable file would pass
    // for one holding the default caption.
    if (ini.status() != QSettings::NoError || !QFileInfo(file).isReadable())
      return {{},
              false,
              QCoreApplication::translate("ConfigFile", "Cannot read %1")
                  .arg(QDir::toNativeSeparators(file))};
    // Each key falls back by itself: a file with only title=Bench gives "Bench v1.3.2".
    return {textValue(ini, titleKey, kDefaultTitle) + ' ' +
                textValue(ini, versionKey, kDefaultVersion),
            true,
            {}};
  }

  if (!ConfigLocation::makeFolderFor(file))
    return {{},
            false,
            QCoreApplication::translate("ConfigFile", "Cannot create %1")
                .arg(QDir::toNativeSeparators(file))};
  {
    QSettings ini(file, QSettings::IniFormat);
    ini.setValue(titleKey, QString::fromLatin1(kDefaultTitle));
    ini.setValue(versionKey, QString::fromLatin1(kDefaultVersion));
    // Writes now, so that the status and the existence test below see the result; otherwise the
    // write would wait for the destructor.
    ini.sync();
    if (ini.status() != QSettings::NoError || !QFileInfo::exists(file))
      return {{},
              false,
              QCoreApplication::translate("ConfigFile", "Cannot create %1")
                  .arg(QDir::toNativeSeparators(file))};
  }
  return {QString::fromLatin1(kFirstRunCaption), true, {}};
}
