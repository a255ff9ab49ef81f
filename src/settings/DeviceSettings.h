#pragma once

#include "link/LinkSettings.h"
#include "settings/ConfigLocation.h"

#include <QString>

// The system's own settings kept in config.ini, section [settings]: the default PIN now;
// the service password hash and the topology passphrase join it as keys of the same section.
// A missing file or a missing key gives the built-in value; a file that is there but cannot be
// read, or a setting that is there but cannot be used, is a problem() the caller reports
// instead of going on with a default.
class DeviceSettings
{
public:
  static constexpr const char *kSection = "settings";
  static constexpr const char *kDefaultPinKey = "defaultPin";
  static constexpr const char *kBuiltInPin = "6874";
  // How long a preset job waits for the processor, in seconds (decimals allowed).
  static constexpr const char *kPresetTimeoutKey = "presetTimeout";
  static constexpr int kDefaultPresetTimeoutMs = 5000;
  // The language the programs speak ("de", "zh_CN"); the system's when not set.
  static constexpr const char *kLanguageKey = "language";

  // Built-in values only, no file.
  DeviceSettings() = default;
  explicit DeviceSettings(QString iniPath) : m_iniPath(std::move(iniPath)) {}
  // The settings of this program's config.ini.
  static DeviceSettings standard() { return DeviceSettings(ConfigLocation::standard().iniPath()); }

  QString iniPath() const { return m_iniPath; }

  // Four decimal digits; the built-in value when none is stored.
  QString defaultPin() const;
  // Why the stored defaultPin cannot be used (naming the setting and the file); empty when it
  // is four decimal digits or not set at all.
  QString pinError() const;
  LinkSettings linkSettings() const;
  // Why these settings cannot be used, naming the file and the setting: the file is there but
  // is not a regular file, cannot be read or parsed, or defaultPin or servicePasswordHash is
  // present but unusable. Empty when the file is missing or usable.
  QString problem() const;
  // The preset time-out in ms, kDefaultPresetTimeoutMs when not set. A value that is not a
  // number of seconds above 0 and up to 600 gives 0 and `error` naming the setting and file.
  int presetTimeoutMs(QString *error) const;

  static constexpr const char *kPasswordHashKey = "servicePasswordHash";
  // Whether the window ends when the connected processor's port goes away (true, false; the
  // default false keeps the window, which waits for the processor to come back).
  static constexpr const char *kQuitWhenPortLostKey = "quitWhenPortLost";
  // False when not set; a value that is not true/false (or 1/0) gives false and `error` naming
  // the setting and the file.
  bool quitWhenPortLost(QString *error) const;

  // A key of [settings]; fallback when missing, when there is no file, or when the file is
  // not a regular file that can be read (see problem(); a FIFO is never opened).
  QString value(const QString &key, const QString &fallback = {}) const;
  // Stores a key of [settings]; false when the file cannot be written. The file is made
  // readable by its owner only (0600, or the stricter mode it had): it holds secrets.
  bool setValue(const QString &key, const QString &value);

private:
  QString m_iniPath;
};
