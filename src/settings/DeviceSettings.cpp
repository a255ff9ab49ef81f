/*
 * Reads, checks and stores the keys of the [settings] section. The typed getters go through
 * value(), which opens the ini file anew on each call, so no parsed state is kept between calls.
 * value() hides an unusable file behind the fallback; problem() is what tells such a file from a
 * missing one, so it has to be asked before the getters are relied on. setValue() is the one
 * writer and keeps the file for its owner.
 */
#include "settings/DeviceSettings.h"

#include "files/FileCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <algorithm>

#include <algorithm>
#include <cctype>

namespace {
QString keyOf(const QString &key)
{
  // "defaultPin" becomes "settings/defaultPin", which QSettings stores as key defaultPin under
  // [settings].
  return QLatin1String(DeviceSettings::kSection) + '/' + key;
}

// [settings] holds the service password hash (and may hold the topology passphrase): the
// file is for its owner only. Done before QSettings writes, whose new file takes the old one's
// rights.
bool makeOwnerOnly(const QString &path)
{
  return filecheck::makeOwnerOnly(path);
}
} // namespace

QString DeviceSettings::defaultPin() const
{
  const QString pin = value(QString::fromLatin1(kDefaultPinKey), QString::fromLatin1(kBuiltInPin));
  // A bad stored PIN is replaced silently here; pinError() applies the same test and reports it.
  return isValidPin(pin) ? pin : QString::fromLatin1(kBuiltInPin);
}

QString DeviceSettings::pinError() const
{
  const QString pin = value(QString::fromLatin1(kDefaultPinKey), QString::fromLatin1(kBuiltInPin));
  if (isValidPin(pin))
    return {};
  return QCoreApplication::translate(
             "DeviceSettings", "The setting %1/%2 in %3 is \"%4\"; it must be four decimal digits.")
      .arg(QLatin1String(kSection), QLatin1String(kDefaultPinKey), m_iniPath, pin);
}

namespace {
// "pbkdf2-sha256$ITERATIONS$SALT$HASH" with a hex salt and a 32-byte hex hash.
bool wellFormedHash(const QString &text)
{
  // Empty parts are kept by split(), so a missing salt still gives four parts and is turned down
  // by isHex, not by the count.
  const QStringList parts = text.split(u'$');
  if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256"))
    return false;
  bool ok = false;
  // A count too large for int clears ok, so it is refused like text that is no number.
  const int iterations = parts[1].toInt(&ok);
  const auto isHex = [](const QString &t) {
    return !t.isEmpty() && t.size() % 2 == 0 &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return isxdigit(c.unicode()) != 0; });
  };
  // 64 hex digits are the 32 bytes of a SHA-256 result; the salt may have any even, non-zero
  // length.
  return ok && iterations > 0 && isHex(parts[2]) && isHex(parts[3]) && parts[3].size() == 64;
}
} // namespace

QString DeviceSettings::problem() const
{
  // No path or no file means built-in values, which is not a problem.
  if (m_iniPath.isEmpty() || filecheck::inspect(m_iniPath).kind == filecheck::Kind::Missing)
    return {};
  // The file itself is tested before its settings: on an unreadable file value() gives the
  // built-in PIN, so pinError() would find nothing wrong.
  const QString unreadable = filecheck::checkInput(
      m_iniPath, QCoreApplication::translate("DeviceSettings", "The settings file"));
  if (!unreadable.isEmpty())
    return unreadable + '.';
  const QSettings ini(m_iniPath, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError)
    return QCoreApplication::translate("DeviceSettings", "The settings file %1 cannot be %2.")
        .arg(m_iniPath, ini.status() == QSettings::FormatError
                            ? QCoreApplication::translate("DeviceSettings", "parsed")
                            : QCoreApplication::translate("DeviceSettings", "read"));
  const QString pin = pinError();
  if (!pin.isEmpty())
    return pin;
  const QString hashKey = keyOf(QString::fromLatin1(kPasswordHashKey));
  // contains() tells an absent key, which is fine, from one that is present but empty, which is
  // reported.
  if (ini.contains(hashKey)) {
    const QString hash = ini.value(hashKey).toString().trimmed();
    if (!wellFormedHash(hash))
      return QCoreApplication::translate(
                 "DeviceSettings", "The setting %1 in %2 is %3; set the password again with "
                                   "kelvo-cli set-service-password (or remove the line for the "
                                   "factory password).")
          .arg(hashKey, m_iniPath,
               hash.isEmpty()
                   ? QCoreApplication::translate("DeviceSettings", "empty")
                   : QCoreApplication::translate("DeviceSettings", "not a password hash"));
  }
  QString quitError;
  // Called for its error text alone; the setting's value is not needed here. quitError stays empty
  // when the setting is usable or absent.
  quitWhenPortLost(&quitError);
  return quitError;
}

LinkSettings DeviceSettings::linkSettings() const
{
  LinkSettings s;
  // defaultPin is valid even when the stored one is not, so pinError has to travel with it to show
  // that a substitute is in use.
  s.defaultPin = defaultPin();
  s.pinError = pinError();
  return s;
}

int DeviceSettings::presetTimeoutMs(QString *error) const
{
  const QString text = value(QString::fromLatin1(kPresetTimeoutKey));
  if (text.isEmpty())
    return kDefaultPresetTimeoutMs;
  bool ok = false;
  const double seconds = text.toDouble(&ok);
  // "2.5" gives 2500 ms. "0.0004" would truncate to 0, which means failure here, so the result is
  // raised to at least 1. A NaN fails both comparisons and ends in the error below.
  if (ok && seconds > 0 && seconds <= 600)
    return std::max(1, int(seconds * 1000));
  if (error)
    *error =
        QCoreApplication::translate(
            "DeviceSettings", "The setting %1/%2 in %3 is \"%4\"; it must be a number of seconds "
                              "above 0 and up to 600.")
            .arg(QLatin1String(kSection), QLatin1String(kPresetTimeoutKey), m_iniPath, text);
  // 0 is never a valid time-out, so it marks the failure even when the caller passes no error
  // pointer.
  return 0;
}

bool DeviceSettings::quitWhenPortLost(QString *error) const
{
  // Lower-cased so that "True" and "FALSE" count too; the error below reads the value again to
  // quote it as it was written.
  const QString text = value(QString::fromLatin1(kQuitWhenPortLostKey)).toLower();
  if (text.isEmpty() || text == QLatin1String("false") || text == QLatin1String("0"))
    return false;
  if (text == QLatin1String("true") || text == QLatin1String("1"))
    return true;
  // False is also a regular answer, so only the error text tells a bad value from a stored false.
  if (error)
    *error = QStringLiteral("The setting %1/%2 in %3 is \"%4\"; it must be true or false.")
                 .arg(QLatin1String(kSection), QLatin1String(kQuitWhenPortLostKey), m_iniPath,
                      value(QString::fromLatin1(kQuitWhenPortLostKey)));
  return false;
}

QString DeviceSettings::value(const QString &key, const QString &fallback) const
{
  if (m_iniPath.isEmpty() ||
      !filecheck::checkInput(m_iniPath, QStringLiteral("The settings file")).isEmpty())
    return fallback;
  const QSettings ini(m_iniPath, QSettings::IniFormat);
  const QVariant v = ini.value(keyOf(key));
  // A key that is present but empty gives "", not the fallback. That is why an empty defaultPin is
  // reported by pinError() instead of passing as unset.
  return v.isValid() ? v.toString().trimmed() : fallback;
}

bool DeviceSettings::setValue(const QString &key, const QString &value)
{
  // A file that is there but cannot be read is never overwritten with what little is known.
  if (m_iniPath.isEmpty() || !ConfigLocation::makeFolderFor(m_iniPath) ||
      (filecheck::inspect(m_iniPath).kind != filecheck::Kind::Missing &&
       !filecheck::checkInput(m_iniPath, {}).isEmpty()) ||
      !makeOwnerOnly(m_iniPath))
    return false;
  QSettings ini(m_iniPath, QSettings::IniFormat);
  ini.setValue(keyOf(key), value);
  // Forces the write, so that status() below reports on it.
  ini.sync();
  // The rights are set again on the file as the write left it. If that fails the answer is false
  // although the value may already be stored.
  return ini.status() == QSettings::NoError && makeOwnerOnly(m_iniPath);
}
