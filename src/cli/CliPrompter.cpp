#include "cli/CliPrompter.h"

#include "cli/CliEscape.h"
#include "cli/CliOutput.h"
#include "cli/CliSignals.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kSignalCheckMs = 50;

// One line from standard input, read byte by byte so that a signal ends the wait (the read
// returns instead of being restarted). Empty on end of input, an error or a signal.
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

} // namespace

bool CliPrompter::interactive()
{
  return isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
}

bool CliPrompter::askYesNo(const QString &title, const QString &text)
{
  m_out.event(QStringLiteral("question"), {{"title", title}, {"text", text}});
  if (m_yes)
    return true;
  if (!interactive()) {
    m_out.say((title.isEmpty() ? QString() : title + u'\n') + text +
              QCoreApplication::translate("Cli", " -- answered No (give --yes to answer Yes)"));
    return false;
  }
  // The title on a line of its own: a window's caption joined to its question reads badly.
  if (!title.isEmpty())
    std::fprintf(stderr, "%s\n", qPrintable(cliescape::text(title, cliescape::Lines::Keep)));
  std::fprintf(stderr, "%s [y/N] ", qPrintable(cliescape::text(text, cliescape::Lines::Keep)));
  std::fflush(stderr);
  const QString answer = readLine(false).trimmed().toLower();
  if (clisignals::interrupted())
    return false;
  return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

void CliPrompter::showMessage(const QString &title, const QString &text, Icon icon)
{
  const char *level = icon == Icon::Error     ? "error"
                      : icon == Icon::Warning ? "warning"
                                              : "information";
  m_out.event(QStringLiteral("message"), {{"title", title}, {"text", text}, {"level", level}});
  const QString lead =
      title.endsWith(QLatin1Char(':')) ? title + QLatin1Char(' ') : title + QStringLiteral(": ");
  m_out.say(title.isEmpty() ? text : lead + text);
}

std::optional<QString> CliPrompter::inputText(const QString &title, const QString &label,
                                              const QString &initial, bool secret)
{
  if (!interactive())
    return std::nullopt;
  if (!title.isEmpty())
    std::fprintf(stderr, "%s\n", qPrintable(cliescape::text(title, cliescape::Lines::Keep)));
  std::fprintf(stderr, "%s ", qPrintable(cliescape::text(label, cliescape::Lines::Keep)));
  std::fflush(stderr);
  const QString line = readLine(secret);
  if (clisignals::interrupted())
    return std::nullopt;
  return line.isEmpty() && !secret ? initial : line;
}
