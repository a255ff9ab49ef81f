#pragma once

#include <QString>

// Where the program's config.ini lives. An installed program (its folder under /usr) never
// writes beside itself: its config.ini is the per-user one, ~/.config/kelvo-updater (root's
// too). Elsewhere (a build folder, an unpacked archive, /opt) it is the one beside the
// executable when that exists or can be created, else the per-user one. On Windows the
// installed program is the one under Program Files, and the per-user folder is
// %APPDATA%\Kelvo updater (ConfigLocationUnix.cpp, ConfigLocationWin.cpp).
struct ConfigLocation
{
  QString programDir; // directory of the executable
  QString userDir;    // per-user fallback, ~/.config/kelvo-updater or %APPDATA%\Kelvo updater

  static constexpr const char *kFileName = "config.ini";

  // This program's own directory and the per-user config directory.
  static ConfigLocation standard();

  // The config.ini in use: the one beside the program when it exists or can be created
  // there, else the per-user one (which may not exist yet).
  QString iniPath() const;

  // Where the backups and the history of runs go. Linux keeps them apart from the settings,
  // in $XDG_DATA_HOME/kelvo-updater; on Windows they go with the settings, into the folder
  // of iniPath(): %APPDATA%\Kelvo updater when installed, beside a portable copy.
  QString dataDir() const;

  // A folder under /usr (Program Files on Windows): a packaged program, whose folder is
  // never written.
  static bool isInstalled(const QString &programDir);
  // Creates the folder of `iniPath` when missing, for its owner only (0700): it will hold the
  // service password's hash. True when the folder is there.
  static bool makeFolderFor(const QString &iniPath);
};
