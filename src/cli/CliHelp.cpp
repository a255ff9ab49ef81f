/*
 * Builds the help texts as strings and leaves the printing to the caller. The general help and a
 * command's help both run commonOptions through optionsText; the rest comes from the registry and
 * the command's spec. The runner also reads commonOptions to decide which options a command
 * accepts, so a change to that list reaches further than the help.
 */
#include "cli/CliHelp.h"

#include "cli/CliCommand.h"

#include <algorithm>

namespace clihelp {

// An entry with a value name takes a value, which the runner adds to the paths an output must not
// match. It records the entry's last name with it, so a long name goes after the short one.
QList<QCommandLineOption> commonOptions()
{
  return {
      {QStringLiteral("port"),
       QStringLiteral("Serial port (repeatable): a device, or a serial server's port "
                      "rfc2217://HOST:PORT or socket://HOST:PORT."),
       QStringLiteral("P")},
      {QStringLiteral("baud"), QStringLiteral("Baud rate (default 57600)."), QStringLiteral("N")},
      {QStringLiteral("json"), QStringLiteral("One JSON object per line on stdout.")},
      {QStringLiteral("timeout"), QStringLiteral("Seconds to wait for each answer."),
       QStringLiteral("S")},
      {QStringLiteral("yes"), QStringLiteral("Answer Yes to every question (and replace an "
                                             "existing output: -o, --report, --trace).")},
      {QStringLiteral("trace"),
       QStringLiteral("Write every frame (hex), stage and check to FILE, with milliseconds."),
       QStringLiteral("FILE")},
      {{QStringLiteral("v"), QStringLiteral("verbose")},
       QStringLiteral("The same trace on stderr.")},
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show help.")},
      {QStringLiteral("version"), QStringLiteral("Show the version.")},
  };
}

QString optionsText(const QList<QCommandLineOption> &options)
{
  QString text;
  for (const QCommandLineOption &o : options) {
    QStringList names;
    for (const QString &n : o.names())
      names << (n.size() == 1 ? "-" : "--") + n;
    QString left = names.join(QStringLiteral(", "));
    if (!o.valueName().isEmpty())
      left += ' ' + o.valueName();
    // A width of -22 pads on the right and does not cut: "--port P" has 8 characters and gets 14
    // blanks, while a longer left side pushes its description out of the column.
    text += QStringLiteral("  %1  %2\n").arg(left, -22).arg(o.description());
  }
  return text;
}

QString generalHelp()
{
  QString text = QStringLiteral("Usage: kelvo-cli [options] COMMAND [words]\n\n"
                                "Services the processor over its USB serial port.\n\n"
                                "Commands:\n");
  // A copy of its own, so that sorting leaves the registry's order alone.
  auto commands = CliRegistry::commands();
  std::sort(commands.begin(), commands.end(),
            [](const auto &a, const auto &b) { return a.name < b.name; });
  for (const CliCommandSpec &c : commands)
    text += QStringLiteral("  %1  %2\n").arg(c.name, -12).arg(c.summary);
  text += QStringLiteral("\nOptions for every command:\n") + optionsText(commonOptions());
  // The waits and exit statuses are written out by hand here; a change to CliLink::kDefaultWaitMs
  // or to cliexit has to be repeated in this text.
  text += QStringLiteral(
      "\nEach wait for the processor is bounded: 5 s for an answer unless --timeout S says\n"
      "otherwise (test: 1 s; flash: 10 s for each reply during the update).\n"
      "Ctrl-C (or SIGTERM, SIGHUP) stops a command wherever it is: the processor gets\n"
      "SIGNOFF, the command says where it stopped and exits 130; a second Ctrl-C ends it at "
      "once.\n"
      "Files: an output (-o, --report, --trace) is never a file the command also reads, never\n"
      "a link, a FIFO or a device, and an existing one is replaced only with --yes.\n"
      "Logs: --trace FILE or -v; or QT_LOGGING_RULES=\"kelvo.link.frames.debug=true\" (frames),\n"
      "\"kelvo.link.debug=true\", \"kelvo.firmware.debug=true\", \"kelvo.presets.debug=true\".\n"
      "\nExit status: 0 done, 1 the processor did not answer or the link failed, 2 usage or "
      "bad\ninput (nothing was sent), 130 interrupted.\n"
      "`kelvo-cli COMMAND --help` tells more about a command.\n");
  return text;
}

QString commandHelp(const CliCommandSpec &c)
{
  // Both texts go into one arg() call, so a "%2" inside the synopsis is not taken for a place to
  // fill.
  QString text = QStringLiteral("Usage: kelvo-cli %1\n\n%2\n").arg(c.synopsis, c.summary);
  if (!c.help.isEmpty())
    text += '\n' + c.help.trimmed() + '\n';
  if (!c.options.isEmpty())
    text += QStringLiteral("\nOptions:\n") + optionsText(c.options);
  text += QStringLiteral("\nOptions for every command:\n") + optionsText(commonOptions());
  return text;
}

} // namespace clihelp
