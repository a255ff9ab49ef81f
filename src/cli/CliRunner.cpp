#include "cli/CliRunner.h"

#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "cli/CliPrompter.h"
#include "cli/CliSignals.h"
#include "cli/CliTrace.h"
#include "cli/EditDistance.h"
#include "i18n/LanguageChoice.h"
#include "i18n/Translators.h"
#include "link/PortList.h"
#include "link/PortName.h"
#include "settings/ConfigLocation.h"
#include "settings/DeviceSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>

#include <version/ProgramVersion.h>

int runCli(const QStringList &arguments, FILE *outFile, FILE *errFile)
{
  // Chosen before the arguments are parsed, so that their errors are in the language too.
  // Programs and support read --json output and --report files: with either, everything
  // stays English, so no text of another language gets into them.
  const QString config = LanguageChoice::argument(arguments, QStringLiteral("config"));
  const LanguageChoice language = LanguageChoice::choose(
      LanguageChoice::argument(arguments),
      DeviceSettings(config.isEmpty() ? ConfigLocation::standard().iniPath() : config));
  const bool forMachines = arguments.contains(QStringLiteral("--json")) ||
                           !LanguageChoice::argument(arguments, QStringLiteral("report")).isEmpty();
  translators::install(forMachines ? QStringLiteral("en") : language.code);
  QCommandLineParser parser;
  cliarguments::addOptions(parser);
  const QList<QCommandLineOption> common = clihelp::commonOptions();

  const bool wantsJson = arguments.contains(QStringLiteral("--json"));
  CliOutput out(wantsJson, outFile, errFile);
  if (!language.ok())
    return out.fail(cliexit::kUsage, language.errorText());
  if (!parser.parse(arguments)) {
    QString hint;
    if (!parser.unknownOptionNames().isEmpty())
      hint = cliarguments::nearestOptionHint(parser.unknownOptionNames().constFirst(),
                                             cliarguments::allOptions());
    return out.fail(cliexit::kUsage, parser.errorText() + hint +
                                         QCoreApplication::translate("Cli", " (see --help)"));
  }
  if (parser.isSet(QStringLiteral("version"))) {
    if (wantsJson)
      return out.done(programVersionJson(QStringLiteral("kelvo-cli")));
    std::fprintf(outFile, "%s\n", qPrintable(programVersionText(QStringLiteral("kelvo-cli"))));
    return cliexit::kDone;
  }

  int refused = cliexit::kUsage;
  std::optional<CliOptions> given = cliarguments::commonValues(parser, out, &refused);
  if (!given)
    return refused;
  CliOptions options = *given;

  QStringList words = parser.positionalArguments();
  if (words.isEmpty() || words.constFirst() == QLatin1String("help")) {
    if (words.size() > 1)
      if (const CliCommandSpec *c = CliRegistry::find(words.at(1))) {
        std::fprintf(outFile, "%s\n", qPrintable(clihelp::commandHelp(*c).trimmed()));
        return cliexit::kDone;
      }
    std::fprintf(options.help || !words.isEmpty() ? outFile : errFile, "%s\n",
                 qPrintable(clihelp::generalHelp().trimmed()));
    return options.help || !words.isEmpty() ? cliexit::kDone : cliexit::kUsage;
  }
  const CliCommandSpec *command = CliRegistry::find(words.constFirst());
  if (!command) {
    QStringList names{QStringLiteral("help")};
    for (const CliCommandSpec &c : CliRegistry::commands())
      names << c.name;
    const QString near = cliNearest(words.constFirst(), names);
    return out.fail(
        cliexit::kUsage,
        QCoreApplication::translate("Cli", "unknown command \"%1\"%2 (see --help)")
            .arg(words.constFirst(),
                 near.isEmpty()
                     ? QString()
                     : QCoreApplication::translate("Cli", " (did you mean %1?)").arg(near)));
  }
  if (options.help) {
    std::fprintf(outFile, "%s\n", qPrintable(clihelp::commandHelp(*command).trimmed()));
    return cliexit::kDone;
  }
  // Mender runs this one and keeps all it says in the deployment log, which support reads:
  // English on every gateway. Only its help, above, is for a person at a terminal.
  if (command->name == QLatin1String("mender"))
    translators::install(QStringLiteral("en"));

  QSet<QString> allowed;
  for (const auto *list : {&common, &command->options})
    for (const QCommandLineOption &o : *list)
      for (const QString &n : o.names())
        allowed.insert(n);
  for (const QString &given : parser.optionNames())
    if (!allowed.contains(given)) {
      const int status =
          out.fail(cliexit::kUsage,
                   QCoreApplication::translate("Cli", "%1 does not take --%2%3")
                       .arg(command->name, given,
                            cliarguments::nearestOptionHint(given, common + command->options)));
      out.say(QCoreApplication::translate("Cli", "Usage: kelvo-cli ") + command->synopsis);
      return status;
    }
  // A port's name is checked once, here (the Mender gateway file by the same rule): a
  // malformed one sends nothing.
  for (const QString &port : options.ports)
    if (const QString why = portNameProblem(port); !why.isEmpty())
      return out.fail(cliexit::kUsage, QStringLiteral("--port ") + why);
  // usb:SERIAL names the port of the adapter with that serial number, looked up once, here. The
  // history and the port list take the name as it is written.
  if (command->name != QLatin1String("history") && command->name != QLatin1String("ports")) {
    QList<PortEntry> present;
    bool listed = false;
    for (QString &port : options.ports) {
      if (!portlist::isUsbSerialName(port))
        continue;
      if (!std::exchange(listed, true))
        present = portlist::available({});
      QString why;
      const QString path = portlist::resolve(port, present, &why);
      if (path.isEmpty())
        return out.fail(cliexit::kFailed, QStringLiteral("--port %1: %2").arg(port, why));
      port = path;
    }
  }

  options.verbose = parser.isSet(QStringLiteral("verbose"));
  options.tracePath = parser.value(QStringLiteral("trace"));
  if (options.tracePath.isEmpty() && parser.isSet(QStringLiteral("trace")))
    return out.fail(cliexit::kUsage,
                    QCoreApplication::translate("Cli", "--trace needs a file name"));

  words.removeFirst();
  CliPrompter prompter(out, options.yes);
  CliContext ctx{options, words, out, prompter, parser, command->synopsis, {}};
  // Every path on the command line, for the rule that an output is none of them.
  for (const auto *list : {&common, &command->options})
    for (const QCommandLineOption &o : *list)
      if (!o.valueName().isEmpty() && parser.isSet(o))
        for (const QString &v : parser.values(o))
          ctx.named << CliContext::NamedPath{o.names().constLast(), v};
  for (qsizetype i = 0; i < words.size(); ++i)
    ctx.named << CliContext::NamedPath{QStringLiteral("word %1").arg(i), words.at(i)};

  // The trace is an output like any other: checked (and an existing file replaced only when
  // asked) before the command reads or sends anything.
  CliTrace trace;
  if (parser.isSet(QStringLiteral("trace")) &&
      !ctx.claimOutput(options.tracePath, QCoreApplication::translate("Cli", "the trace"),
                       QStringLiteral("trace")))
    return cliexit::kUsage;
  if (parser.isSet(QStringLiteral("trace")) || options.verbose) {
    QString error;
    if (!trace.open(options.tracePath, &error))
      return out.fail(cliexit::kUsage, error);
  }

  int status = command->run(ctx);
  // Whatever ended after a signal ended because of it; a command that did not say so yet
  // says it once.
  if (clisignals::interrupted() && status != cliexit::kDone) {
    if (!out.failed())
      out.fail(cliexit::kInterrupted,
               QCoreApplication::translate("Cli", "stopped by %1").arg(clisignals::signalName()));
    status = cliexit::kInterrupted;
  }
  trace.finish(status);
  if (!trace.writeError().isEmpty()) {
    if (status == cliexit::kDone)
      return out.fail(cliexit::kFailed,
                      trace.writeError() +
                          QCoreApplication::translate("Cli", " (the command itself was done)"));
    out.say(QStringLiteral("kelvo-cli: ") + trace.writeError());
  }
  return status;
}
