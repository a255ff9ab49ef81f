#include "cli/Console.h"

#include "cli/CliSignals.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace console {
namespace {

constexpr int kSignalCheckMs = 50;

} // namespace

// Read byte by byte so that a signal ends the wait (the read returns instead of being
// restarted).
QString readLine(bool secret)
{
  termios saved{};
  const bool hide = secret && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (hide) {
    clisignals::setTerminalToRestore(&saved);
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  QByteArray line;
  for (;;) {
    // A signal that came before the read began would not interrupt it: the flag is looked at
    // between short waits for input.
    if (clisignals::interrupted()) {
      line.clear();
      break;
    }
    pollfd ready{STDIN_FILENO, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kSignalCheckMs);
    if (polled == 0 || (polled < 0 && errno == EINTR))
      continue;
    char c = 0;
    const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n == 1 && c != '\n') {
      line += c;
      continue;
    }
    if (n < 0 && errno == EINTR && !clisignals::interrupted())
      continue;
    if (n != 1)
      line.clear();
    break;
  }
  if (hide) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    clisignals::setTerminalToRestore(nullptr);
    std::fputc('\n', stderr);
  }
  return QString::fromLocal8Bit(line);
}

bool inputIsTerminal()
{
  return isatty(STDIN_FILENO);
}

bool errorIsTerminal()
{
  return isatty(STDERR_FILENO);
}

int errorColumns()
{
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
    return size.ws_col;
  return 80;
}

} // namespace console
