/*
 * Reads and writes one section of an ini file, making a QSettings for each call. The PIN is read
 * through value() and checked in two places: defaultPin() falls back to the built-in one,
 * pinError() words the complaint. linkSettings() joins both results.
 */
#include "link/DeviceSettings.h"

#include <QSettings>

namespace {
QString keyOf(const QString &key)
{
  return QLatin1String(DeviceSettings::kSection) + '/' + key;
}
} // namespace

QString DeviceSettings::defaultPin() const
{
  const QString pin = value(QString::fromLatin1(kDefaultPinKey), QString::fromLatin1(kBuiltInPin));
  return isValidPin(pin) ? pin : QString::fromLatin1(kBuiltInPin);
}

QString DeviceSettings::pinError() const
{
  const QString pin = value(QString::fromLatin1(kDefaultPinKey), QString::fromLatin1(kBuiltInPin));
  if (isValidPin(pin))
    return {};
  // One arg() call fills all four places at once, so a "%1" inside the path or the PIN stays as it
  // is.
  return QStringLiteral("The setting %1/%2 in %3 is \"%4\"; it must be four decimal digits.")
      .arg(QLatin1String(kSection), QLatin1String(kDefaultPinKey), m_iniPath, pin);
}

LinkSettings DeviceSettings::linkSettings() const
{
  LinkSettings s;
  s.defaultPin = defaultPin();
  s.pinError = pinError();
  return s;
}

QString DeviceSettings::value(const QString &key, const QString &fallback) const
{
  if (m_iniPath.isEmpty())
    return fallback;
  const QSettings ini(m_iniPath, QSettings::IniFormat);
  const QVariant v = ini.value(keyOf(key));
  // A key that is present but empty yields an empty string, not the fallback.
  return v.isValid() ? v.toString().trimmed() : fallback;
}

bool DeviceSettings::setValue(const QString &key, const QString &value)
{
  if (m_iniPath.isEmpty())
    return false;
  QSettings ini(m_iniPath, QSettings::IniFormat);
  ini.setValue(keyOf(key), value);
  // Writes to the file now, so that status() can report a failed write.
  ini.sync();
  return ini.status() == QSettings::NoError;
}
