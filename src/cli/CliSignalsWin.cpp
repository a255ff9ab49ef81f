#include "cli/CliSignals.h"

#include "link/StopRequest.h"

#include <QTimer>
#include <QWinEventNotifier>

#include <atomic>

#include <windows.h>

namespace clisignals {
namespace {

// The console's events, named as the signals that end a command on Linux.
constexpr int kNone = 0, kInterrupt = 1, kBreak = 2, kHangUp = 3;
// Windows ends the program this long after a close event whatever the handler does.
constexpr DWORD kCloseGraceMs = 4500;

std::atomic<int> g_event{kNone};
// Set by the handler (on its own thread), which wakes the event loop.
HANDLE g_wake = nullptr;

BOOL WINAPI onConsoleEvent(DWORD type)
{
  int event = kNone;
  switch (type) {
  case CTRL_C_EVENT: event = kInterrupt; break;
  case CTRL_BREAK_EVENT: event = kBreak; break;
  case CTRL_CLOSE_EVENT:
  case CTRL_LOGOFF_EVENT:
  case CTRL_SHUTDOWN_EVENT: event = kHangUp; break;
  default: return FALSE;
  }
  if (g_event.exchange(event) != kNone && event != kHangUp)
    return FALSE; // the second one: the default handler ends the program at once
  if (g_wake)
    SetEvent(g_wake);
  if (event == kHangUp) {
    // Returning lets Windows end the program now; meanwhile the command stops at its next
    // check, says where, sends its sign-off and exits itself.
    Sleep(kCloseGraceMs);
  }
  return TRUE;
}

// Created on first use, in the main thread, once the application exists.
QWinEventNotifier *notifier()
{
  static QWinEventNotifier *made = new QWinEventNotifier(g_wake);
  return made;
}

} // namespace

void install()
{
  if (!g_wake)
    g_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
  // The link's blocking steps (connecting, negotiating, probing) give up on an event too.
  stoprequest::install(&interrupted);
}

void whenSignalled(QObject *context, std::function<void()> wake)
{
  if (g_wake)
    QObject::connect(notifier(), &QWinEventNotifier::activated, context, wake);
  if (interrupted())
    QTimer::singleShot(0, context, wake);
}

bool interrupted()
{
  return g_event.load() != kNone;
}

QString signalName()
{
  switch (g_event.load()) {
  case kInterrupt: return QStringLiteral("SIGINT");
  case kBreak: return QStringLiteral("SIGBREAK");
  case kHangUp: return QStringLiteral("SIGHUP");
  default: return {};
  }
}

} // namespace clisignals
