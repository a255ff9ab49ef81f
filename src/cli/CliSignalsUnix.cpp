#include "cli/CliSignals.h"

#include "link/StopRequest.h"

#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace clisignals {
namespace {

std::atomic<int> g_signal{0};
termios g_terminal{};
std::atomic<bool> g_restoreTerminal{false};
// The signal handler writes a byte here, which wakes the event loop (the self-pipe).
int g_wake[2] = {-1, -1};

void onSignal(int number)
{
  if (g_restoreTerminal.load())
    tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
  if (g_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_wake[1], &byte, 1);
  }
  if (g_signal.exchange(number) != 0) {
    // The second one: no more waiting for a safe point.
    std::signal(number, SIG_DFL);
    raise(number);
  }
}

// Created on first use, in the main thread, once the application exists.
QSocketNotifier *notifier()
{
  static QSocketNotifier *made = [] {
    auto *n = new QSocketNotifier(g_wake[0], QSocketNotifier::Read);
    QObject::connect(n, &QSocketNotifier::activated, n, [] {
      char bytes[16];
      while (read(g_wake[0], bytes, sizeof bytes) > 0) {
      }
    });
    return n;
  }();
  return made;
}

} // namespace

void install()
{
  if (g_wake[0] < 0 && pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0)
    g_wake[0] = g_wake[1] = -1;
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

void whenSignalled(QObject *context, std::function<void()> wake)
{
  if (g_wake[0] >= 0)
    QObject::connect(notifier(), &QSocketNotifier::activated, context, wake);
  if (interrupted())
    QTimer::singleShot(0, context, wake);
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
