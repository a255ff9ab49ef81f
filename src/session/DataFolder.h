#pragma once

#include <QString>

// What a technician keeps besides the settings: the presets saved before each update and the
// history of runs, in the per-user data folder ($XDG_DATA_HOME/kelvo-updater).
namespace datafolder {

QString root();
QString backupsRoot();
QString historyFile();

} // namespace datafolder
