#include "cli/CliSignals.h"

#include "link/StopRequest.h"

#include <atomic>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace clisignals {
namespace {

std::atomic<int> g_signal{0};
termios g_terminal{};
std::atomic<bool> g_restoreTerminal{false};

void onSignal(int number)
{
  if (g_restoreTerminal.load())
    tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
  if (g_signal.exchange(number) != 0) {
    // The second one: no more waiting for a safe point.
    std::signal(number, SIG_DFL);
    raise(number);
  }
}

} // namespace

void install()
{
  struct sigaction action
  {
  };
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read at a prompt returns, so the prompt can give up.
  action.sa_flags = 0;
  for (int number : {SIGINT, SIGTERM, SIGHUP})
    sigaction(number, &action, nullptr);
  // The link's blocking steps (connecting, negotiating, probing) give up on a signal too.
  stoprequest::install(&interrupted);
}

bool interrupted()
{
  return g_signal.load() != 0;
}

QString signalName()
{
  switch (g_signal.load()) {
  case SIGINT: return QStringLiteral("SIGINT");
  case SIGTERM: return QStringLiteral("SIGTERM");
  case SIGHUP: return QStringLiteral("SIGHUP");
  default: return {};
  }
}

void setTerminalToRestore(const termios *saved)
{
  g_restoreTerminal = false;
  if (saved) {
    g_terminal = *saved;
    g_restoreTerminal = true;
  }
}

} // namespace clisignals
