#pragma once

#include <QString>

// Texts from outside (preset names from the processor, drawing texts, file names, port
// descriptions) reach the terminal with their control characters shown as \xHH, so none is
// taken as a terminal command.
namespace cliescape {

enum class Lines { Escape, Keep };

// C0 controls, DEL and C1 controls as \xHH (\u00HH for C1); line ends kept when asked.
QString text(const QString &raw, Lines lines = Lines::Escape);

} // namespace cliescape
