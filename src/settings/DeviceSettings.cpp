#include "settings/DeviceSettings.h"

#include <QFile>
#include <QSettings>
#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString keyOf(const QString &key)
{
  return QLatin1String(DeviceSettings::kSection) + '/' + key;
}

// [settings] holds the service password hash (and may hold the topology passphrase): the
// file is for its owner only. Done before QSettings writes, whose new file takes the old one's
// mode; a mode stricter than 0600 is kept.
bool makeOwnerOnly(const QString &path)
{
  const QByteArray name = QFile::encodeName(path);
  struct stat st
  {
  };
  if (::stat(name.constData(), &st) != 0) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
      return errno == EEXIST;
    ::close(fd);
    return true;
  }
  if (!S_ISREG(st.st_mode))
    return false;
  const mode_t wanted = st.st_mode & 0600;
  return (st.st_mode & 07777) == wanted || ::chmod(name.constData(), wanted) == 0;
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

int DeviceSettings::presetTimeoutMs(QString *error) const
{
  const QString text = value(QString::fromLatin1(kPresetTimeoutKey));
  if (text.isEmpty())
    return kDefaultPresetTimeoutMs;
  bool ok = false;
  const double seconds = text.toDouble(&ok);
  if (ok && seconds > 0 && seconds <= 600)
    return std::max(1, int(seconds * 1000));
  if (error)
    *error = QStringLiteral("The setting %1/%2 in %3 is \"%4\"; it must be a number of seconds "
                            "above 0 and up to 600.")
                 .arg(QLatin1String(kSection), QLatin1String(kPresetTimeoutKey), m_iniPath, text);
  return 0;
}

QString DeviceSettings::value(const QString &key, const QString &fallback) const
{
  if (m_iniPath.isEmpty())
    return fallback;
  const QSettings ini(m_iniPath, QSettings::IniFormat);
  const QVariant v = ini.value(keyOf(key));
  return v.isValid() ? v.toString().trimmed() : fallback;
}

bool DeviceSettings::setValue(const QString &key, const QString &value)
{
  if (m_iniPath.isEmpty() || !makeOwnerOnly(m_iniPath))
    return false;
  QSettings ini(m_iniPath, QSettings::IniFormat);
  ini.setValue(keyOf(key), value);
  ini.sync();
  return ini.status() == QSettings::NoError && makeOwnerOnly(m_iniPath);
}
