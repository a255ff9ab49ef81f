#pragma once

#include "settings/ConfigLocation.h"

#include <QString>

// The caption config.ini gives the main window (section sys_config, keys title and version).
// Where the file lives is ConfigLocation's matter.
class ConfigFile
{
public:
  using Locations = ConfigLocation;

  static Locations standard() { return ConfigLocation::standard(); }
  static QString path(const Locations &where) { return where.iniPath(); }
  static QString path() { return path(standard()); }

  struct Title
  {
    QString text; // the caption; empty when ok is false
    bool ok = false;
    QString error; // why the file could not be created or read
  };

  // The window caption from section sys_config: title + " " + version. A missing file is
  // created with the defaults, and that first run answers "Firmware updater v1.3.2".
  static Title configTitle(const Locations &where);
  static Title configTitle() { return configTitle(standard()); }

  static constexpr const char *kFileName = "config.ini";
  static constexpr const char *kSection = "sys_config";
  static constexpr const char *kDefaultTitle = "TQ9 Firmware updater";
  static constexpr const char *kDefaultVersion = "v1.3.2";
  static constexpr const char *kFirstRunCaption = "Firmware updater v1.3.2";
};
