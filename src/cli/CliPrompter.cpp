/*
 * Puts questions to the person at the terminal and decides the answer when nobody can be asked.
 * Prompts go to stderr, which leaves stdout to data and JSON, and replies come from
 * console::readLine. A signal during a read discards what was typed.
 */
#include "cli/CliPrompter.h"

#include "cli/CliEscape.h"
#include "cli/CliOutput.h"
#include "cli/CliSignals.h"

#include <QCoreApplication>
#include <QJsonObject>

#include "cli/Console.h"

bool CliPrompter::interactive()
{
  return console::inputIsTerminal() && console::errorIsTerminal();
}

bool CliPrompter::askYesNo(const InfoLine &titleLine, const InfoLine &textLine)
{
  // Events are read by programs: they stay English; the terminal speaks the user's language.
  m_out.event(QStringLiteral("question"),
              {{"title", titleLine.english()}, {"text", textLine.english()}});
  const QString title = titleLine.text();
  const QString text = textLine.text();
  // Checked after the event is sent, so a program reading the JSON also sees the questions that
  // --yes answers.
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
  // Written directly because say() would end the line, and the reply belongs right behind the
  // prompt. An empty reply counts as No.
  std::fprintf(stderr, "%s [y/N] ", qPrintable(cliescape::text(text, cliescape::Lines::Keep)));
  std::fflush(stderr);
  const QString answer = console::readLine(false).trimmed().toLower();
  if (clisignals::interrupted())
    return false;
  return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

void CliPrompter::showMessage(const InfoLine &titleLine, const InfoLine &textLine, Icon icon)
{
  const QString title = titleLine.text();
  const QString text = textLine.text();
  const char *level = icon == Icon::Error     ? "error"
                      : icon == Icon::Warning ? "warning"
                                              : "information";
  m_out.event(QStringLiteral("message"),
              {{"title", titleLine.english()}, {"text", textLine.english()}, {"level", level}});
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
  const QString line = console::readLine(secret);
  // nullopt means that no answer was given, which differs from an empty one.
  if (clisignals::interrupted())
    return std::nullopt;
  // An empty line accepts `initial`, except for a secret: there it stays empty, as the default was
  // not shown to the person typing.
  return line.isEmpty() && !secret ? initial : line;
}
