#pragma once

#include <QString>

#include <functional>

class QObject;
struct termios;

// Ctrl-C (SIGINT), SIGTERM and SIGHUP during a command: the first one is noted and every wait
// ends at its next check, so the command stops at a safe point, says where and exits 130; a
// second one ends the program at once. A hidden password prompt gets its terminal settings
// back on every way out, a signal included. On Windows the console's Ctrl-C, Ctrl-Break and
// close events take their place (CliSignalsUnix.cpp, CliSignalsWin.cpp).
namespace clisignals {

void install();
bool interrupted();
// Calls `wake` in the main thread when a signal comes (and at once on its next turn for one that
// came before), for as long as `context` lives: a wait sleeps until its event, a signal
// included, and never looks at the clock to find one. After install().
void whenSignalled(QObject *context, std::function<void()> wake);
// "SIGINT", "SIGTERM" or "SIGHUP" (and "SIGBREAK" on Windows); empty before any.
QString signalName();

// Linux: while set, a signal puts these terminal settings back on standard input before anything
// else (the prompt's echo). Pass nullptr when the prompt is over.
void setTerminalToRestore(const termios *saved);

} // namespace clisignals
