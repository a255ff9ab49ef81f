#pragma once

#include <QString>

// The terminal (a console window on Windows) the command runs in: one implementation per
// system, ConsoleUnix.cpp and ConsoleWin.cpp.
namespace console {

// One line from standard input, ended by a signal too (Ctrl-C, Ctrl-Break, closing the
// window); empty on end of input, an error or a signal. With secret, what is typed is not
// shown on a terminal, and the echo comes back however the prompt ends.
QString readLine(bool secret);

bool inputIsTerminal();
// Standard error is a terminal (progress is redrawn in place there).
bool errorIsTerminal();
// The width of the terminal on standard error; 80 when it does not say.
int errorColumns();

} // namespace console
