#pragma once

#include <QString>

// The rule for a Global Preset's new name, one for the window, the command line and the preset
// run: blanks around it dropped, upper case, 1 to 9 characters of plain (printable) ASCII, the
// single bytes the processor keeps.
namespace presetname {

inline constexpr int kMaxLength = 9;

// The name as it is sent: trimmed and upper case.
QString normalized(const QString &typed);
// Why a normalized name cannot be sent; empty when it can.
QString error(const QString &name);

} // namespace presetname
