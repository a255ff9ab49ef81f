#include "cli/Console.h"

#include "cli/CliSignals.h"

#include <QByteArray>

#include <cstdio>
#include <io.h>

#include <windows.h>

namespace console {
namespace {

constexpr DWORD kSignalCheckMs = 50;

bool isConsole(HANDLE h)
{
  DWORD mode = 0;
  return GetConsoleMode(h, &mode) != 0;
}

// A typed line from the console; Ctrl-C ends the read, which then returns nothing.
QString readConsoleLine(HANDLE in)
{
  QString line;
  for (;;) {
    if (clisignals::interrupted())
      return {};
    wchar_t c = 0;
    DWORD n = 0;
    if (!ReadConsoleW(in, &c, 1, &n, nullptr) || clisignals::interrupted())
      return {};
    if (n == 0)
      continue; // the read ended by a console event
    if (c == L'\n')
      return line;
    if (c != L'\r')
      line += QChar(c);
  }
}

// A line from a pipe or a file, looked at every kSignalCheckMs so an event ends the wait.
QString readStreamLine(HANDLE in)
{
  QByteArray line;
  const bool pipe = GetFileType(in) == FILE_TYPE_PIPE;
  for (;;) {
    if (clisignals::interrupted())
      return {};
    if (pipe) {
      DWORD waiting = 0;
      if (!PeekNamedPipe(in, nullptr, 0, nullptr, &waiting, nullptr))
        return {}; // the writer has gone: end of input
      if (waiting == 0) {
        Sleep(kSignalCheckMs);
        continue;
      }
    }
    char c = 0;
    DWORD n = 0;
    if (!ReadFile(in, &c, 1, &n, nullptr) || n != 1)
      return {};
    if (c == '\n')
      break;
    if (c != '\r')
      line += c;
  }
  return QString::fromLocal8Bit(line);
}

} // namespace

QString readLine(bool secret)
{
  HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
  if (in == nullptr || in == INVALID_HANDLE_VALUE)
    return {};
  if (!isConsole(in))
    return readStreamLine(in);
  DWORD saved = 0;
  GetConsoleMode(in, &saved);
  const bool hide = secret && SetConsoleMode(in, saved & ~DWORD(ENABLE_ECHO_INPUT));
  const QString line = readConsoleLine(in);
  if (hide) {
    SetConsoleMode(in, saved);
    std::fputc('\n', stderr);
  }
  return line;
}

bool inputIsTerminal()
{
  return _isatty(_fileno(stdin)) != 0;
}

bool errorIsTerminal()
{
  return _isatty(_fileno(stderr)) != 0;
}

int errorColumns()
{
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &info)) {
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    if (columns > 0)
      return columns;
  }
  return 80;
}

} // namespace console
