#pragma once

#include <QString>

// Where the program's config.ini lives: beside the executable, as always; where that
// directory holds no config.ini and cannot be written (an installed program in a system
// directory), in the per-user config directory instead, so a start never fails on it.
struct ConfigLocation
{
  QString programDir; // directory of the executable
  QString userDir;    // per-user fallback, ~/.config/kelvo-updater

  static constexpr const char *kFileName = "config.ini";

  // This program's own directory and the per-user config directory.
  static ConfigLocation standard();

  // The config.ini in use: the one beside the program when it exists or can be created
  // there, else the per-user one (which may not exist yet).
  QString iniPath() const;
};
