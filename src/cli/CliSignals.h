#pragma once

#include <QString>

struct termios;

// Ctrl-C (SIGINT), SIGTERM and SIGHUP during a command: the first one is noted and every wait
// ends at its next check, so the command stops at a safe point, says where and exits 130; a
// second one ends the program at once. A hidden password prompt gets its terminal settings
// back on every way out, a signal included.
namespace clisignals {

void install();
bool interrupted();
// "SIGINT", "SIGTERM" or "SIGHUP"; empty before any.
QString signalName();

// While set, a signal puts these terminal settings back on standard input before anything
// else (the prompt's echo). Pass nullptr when the prompt is over.
void setTerminalToRestore(const termios *saved);

} // namespace clisignals
