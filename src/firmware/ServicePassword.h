#pragma once

#include "settings/DeviceSettings.h"

#include <QString>

// The password that unlocks the "Service only" update. Kept in the program's settings
// (config.ini, [settings]) only as a salted PBKDF2-SHA256 hash
// ("pbkdf2-sha256$iterations$salt$hash", hex), never in clear.
class ServicePassword
{
public:
  static constexpr int kIterations = 600000;
  static constexpr int kSaltBytes = 16;
  // The key of the hash in the [settings] section.
  static constexpr const char *kSettingKey = "servicePasswordHash";
  // The hash that stands when no password was ever set.
  static QString defaultHash();

  // Reads and writes the hash in these settings; without a file only the default applies.
  explicit ServicePassword(DeviceSettings settings);

  // True when the trimmed input is the service password. A malformed stored value matches
  // nothing.
  bool check(const QString &input) const;
  // Stores the hash of the trimmed password with a fresh salt; false for an empty password or
  // when the settings cannot be written.
  bool set(const QString &password);
  // The stored hash text, or the default.
  QString storedHash() const;

  // Hash of a password with the given salt; the text format above.
  static QString hash(const QString &password, const QByteArray &salt,
                      int iterations = kIterations);
  // Checks a password against a stored hash text in constant time.
  static bool verify(const QString &password, const QString &stored);

private:
  DeviceSettings m_settings;
};
