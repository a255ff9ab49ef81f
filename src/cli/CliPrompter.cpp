#include "cli/CliPrompter.h"

#include "cli/CliOutput.h"

#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

bool interactive()
{
  return isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
}

QString readLine(bool secret)
{
  termios saved{};
  const bool hide = secret && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (hide) {
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  QTextStream in(stdin);
  const QString line = in.readLine();
  if (hide) {
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputc('\n', stderr);
  }
  return line;
}

} // namespace

bool CliPrompter::askYesNo(const QString &title, const QString &text)
{
  m_out.event(QStringLiteral("question"), {{"title", title}, {"text", text}});
  if (m_yes)
    return true;
  if (!interactive()) {
    m_out.say(QStringLiteral("%1: %2 -- answered No (give --yes to answer Yes)").arg(title, text));
    return false;
  }
  std::fprintf(stderr, "%s: %s [y/N] ", qPrintable(title), qPrintable(text));
  std::fflush(stderr);
  const QString answer = readLine(false).trimmed().toLower();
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
  std::fprintf(stderr, "%s: %s ", qPrintable(title), qPrintable(label));
  std::fflush(stderr);
  const QString line = readLine(secret);
  return line.isEmpty() && !secret ? initial : line;
}
