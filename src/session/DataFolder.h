#pragma once

#include <QString>

// What a technician keeps besides the settings: the presets saved before each update and the
// history of runs: $XDG_DATA_HOME/kelvo-updater on Linux, the settings' folder on Windows
// (ConfigLocation::dataDir).
namespace datafolder {

QString root();
QString backupsRoot();
QString historyFile();

} // namespace datafolder
