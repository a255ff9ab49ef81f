#include "cli/CliRunner.h"

#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "cli/CliPrompter.h"
#include "cli/CliSignals.h"
#include "cli/CliTrace.h"
#include "cli/EditDistance.h"
#include "link/PortName.h"

#include <QCommandLineParser>
#include <QSet>

#include <version/ProgramVersion.h>

int runCli(const QStringList &arguments, FILE *outFile, FILE *errFile)
{
  QCommandLineParser parser;
  cliarguments::addOptions(parser);
  const QList<QCommandLineOption> common = clihelp::commonOptions();

  const bool wantsJson = arguments.contains(QStringLiteral("--json"));
  CliOutput out(wantsJson, outFile, errFile);
  if (!parser.parse(arguments)) {
    QString hint;
    if (!parser.unknownOptionNames().isEmpty())
      hint = cliarguments::nearestOptionHint(parser.unknownOptionNames().constFirst(),
                                             cliarguments::allOptions());
    return out.fail(cliexit::kUsage, parser.errorText() + hint + QStringLiteral(" (see --help)"));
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
        QStringLiteral("unknown command \"%1\"%2 (see --help)")
            .arg(words.constFirst(),
                 near.isEmpty() ? QString() : QStringLiteral(" (did you mean %1?)").arg(near)));
  }
  if (options.help) {
    std::fprintf(outFile, "%s\n", qPrintable(clihelp::commandHelp(*command).trimmed()));
    return cliexit::kDone;
  }

  QSet<QString> allowed;
  for (const auto *list : {&common, &command->options})
    for (const QCommandLineOption &o : *list)
      for (const QString &n : o.names())
        allowed.insert(n);
  for (const QString &given : parser.optionNames())
    if (!allowed.contains(given)) {
      const int status =
          out.fail(cliexit::kUsage,
                   QStringLiteral("%1 does not take --%2%3")
                       .arg(command->name, given,
                            cliarguments::nearestOptionHint(given, common + command->options)));
      out.say(QStringLiteral("Usage: kelvo-cli ") + command->synopsis);
      return status;
    }
  // A port's name is checked once, here (the Mender gateway file by the same rule): a
  // malformed one sends nothing.
  for (const QString &port : options.ports)
    if (const QString why = portNameProblem(port); !why.isEmpty())
      return out.fail(cliexit::kUsage, QStringLiteral("--port ") + why);

  options.verbose = parser.isSet(QStringLiteral("verbose"));
  options.tracePath = parser.value(QStringLiteral("trace"));
  if (options.tracePath.isEmpty() && parser.isSet(QStringLiteral("trace")))
    return out.fail(cliexit::kUsage, QStringLiteral("--trace needs a file name"));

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
      !ctx.claimOutput(options.tracePath, QStringLiteral("the trace"), QStringLiteral("trace")))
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
               QStringLiteral("stopped by %1").arg(clisignals::signalName()));
    status = cliexit::kInterrupted;
  }
  trace.finish(status);
  if (!trace.writeError().isEmpty()) {
    if (status == cliexit::kDone)
      return out.fail(cliexit::kFailed,
                      trace.writeError() + QStringLiteral(" (the command itself was done)"));
    out.say(QStringLiteral("kelvo-cli: ") + trace.writeError());
  }
  return status;
}
