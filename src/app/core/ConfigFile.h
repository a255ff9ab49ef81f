#pragma once

#include <QString>

// Where config.ini lives and what caption it gives the main window.
//
// The file sits beside the executable. Where that directory holds no config.ini and cannot be
// written (an installed program in a system directory), the per-user config directory takes
// its place, so a normal start never fails on it.
class ConfigFile
{
public:
  struct Locations
  {
    QString programDir; // directory of the executable
    QString userDir;    // per-user fallback, e.g. ~/.config/kelvo-updater
  };

  // The locations of this program: its own directory and the per-user config directory.
  static Locations standard();

  // The config.ini in use: the one beside the program when it exists or can be created there,
  // else the per-user one (which may not exist yet).
  static QString path(const Locations &where);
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
