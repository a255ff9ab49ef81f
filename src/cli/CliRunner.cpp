#include "cli/CliRunner.h"

#include "cli/CliCommand.h"
#include "cli/CliPrompter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace {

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
      {QStringLiteral("yes"), QStringLiteral("Answer Yes to every question.")},
      {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show help.")},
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
    text += QStringLiteral("  %1  %2\n").arg(left, -22).arg(o.description());
  }
  return text;
}

QString generalHelp()
{
  QString text = QStringLiteral("Usage: kelvo-cli [options] COMMAND [words]\n\n"
                                "Services the processor over its USB serial port.\n\n"
                                "Commands:\n");
  auto commands = CliRegistry::commands();
  std::sort(commands.begin(), commands.end(),
            [](const auto &a, const auto &b) { return a.name < b.name; });
  for (const CliCommandSpec &c : commands)
    text += QStringLiteral("  %1  %2\n").arg(c.name, -12).arg(c.summary);
  text += QStringLiteral("\nOptions for every command:\n") + optionsText(commonOptions());
  text += QStringLiteral("\nExit status: 0 done, 1 the processor did not answer or the link "
                         "failed, 2 usage or bad input.\n`kelvo-cli COMMAND --help` tells "
                         "more about a command.\n");
  return text;
}

QString commandHelp(const CliCommandSpec &c)
{
  QString text = QStringLiteral("Usage: kelvo-cli %1\n\n%2\n").arg(c.synopsis, c.summary);
  if (!c.help.isEmpty())
    text += '\n' + c.help.trimmed() + '\n';
  if (!c.options.isEmpty())
    text += QStringLiteral("\nOptions:\n") + optionsText(c.options);
  text += QStringLiteral("\nOptions for every command:\n") + optionsText(commonOptions());
  return text;
}

} // namespace

std::vector<CliCommandSpec> &CliRegistry::commands()
{
  static std::vector<CliCommandSpec> entries;
  return entries;
}

const CliCommandSpec *CliRegistry::find(const QString &name)
{
  for (const CliCommandSpec &c : commands())
    if (c.name == name)
      return &c;
  return nullptr;
}

int CliContext::usageError(const QString &message)
{
  return out.fail(cliexit::kUsage, message + QStringLiteral("\nUsage: kelvo-cli ") + synopsis);
}

QString CliContext::singlePort()
{
  if (options.ports.size() != 1) {
    usageError(options.ports.isEmpty() ? QStringLiteral("name the port with --port P")
                                       : QStringLiteral("this command takes one --port"));
    return {};
  }
  return options.ports.constFirst();
}

bool CliContext::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
  if (done())
    return true;
  QEventLoop loop;
  QElapsedTimer clock;
  clock.start();
  bool met = false;
  // A short tick re-checks the condition; every event that could change it runs in between.
  QTimer tick;
  tick.setInterval(5);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (done()) {
      met = true;
      loop.quit();
    } else if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs) {
      loop.quit();
    }
  });
  tick.start();
  loop.exec();
  return met;
}

int runCli(const QStringList &arguments, FILE *outFile, FILE *errFile)
{
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QList<QCommandLineOption> common = commonOptions();
  parser.addOptions(common);
  // Every command's options are known to the parser, so they may stand anywhere; which
  // belong to the command actually run is checked below.
  QSet<QString> known;
  for (const CliCommandSpec &c : CliRegistry::commands())
    for (const QCommandLineOption &o : c.options)
      if (!known.contains(o.names().constFirst())) {
        known.insert(o.names().constFirst());
        parser.addOption(o);
      }

  const bool wantsJson = arguments.contains(QStringLiteral("--json"));
  CliOutput out(wantsJson, outFile, errFile);
  if (!parser.parse(arguments))
    return out.fail(cliexit::kUsage, parser.errorText() + QStringLiteral(" (see --help)"));

  CliOptions options;
  options.json = parser.isSet(QStringLiteral("json"));
  options.yes = parser.isSet(QStringLiteral("yes"));
  options.help = parser.isSet(QStringLiteral("help"));
  for (const QString &p : parser.values(QStringLiteral("port"))) {
    if (p.trimmed().isEmpty())
      return out.fail(cliexit::kUsage, QStringLiteral("--port needs a port name"));
    options.ports << p.trimmed();
  }
  if (parser.isSet(QStringLiteral("baud"))) {
    bool ok = false;
    options.baud = parser.value(QStringLiteral("baud")).toInt(&ok);
    if (!ok || options.baud <= 0)
      return out.fail(cliexit::kUsage, QStringLiteral("--baud needs a positive whole number, "
                                                      "not \"%1\"")
                                           .arg(parser.value(QStringLiteral("baud"))));
  }
  if (parser.isSet(QStringLiteral("timeout"))) {
    bool ok = false;
    const double s = parser.value(QStringLiteral("timeout")).toDouble(&ok);
    if (!ok || s < 0 || s > 24 * 3600)
      return out.fail(cliexit::kUsage, QStringLiteral("--timeout needs seconds, not \"%1\"")
                                           .arg(parser.value(QStringLiteral("timeout"))));
    options.timeoutMs = int(s * 1000);
  }

  QStringList words = parser.positionalArguments();
  if (words.isEmpty() || words.constFirst() == QLatin1String("help")) {
    if (words.size() > 1)
      if (const CliCommandSpec *c = CliRegistry::find(words.at(1))) {
        std::fprintf(outFile, "%s\n", qPrintable(commandHelp(*c).trimmed()));
        return cliexit::kDone;
      }
    std::fprintf(options.help || !words.isEmpty() ? outFile : errFile, "%s\n",
                 qPrintable(generalHelp().trimmed()));
    return options.help || !words.isEmpty() ? cliexit::kDone : cliexit::kUsage;
  }
  const CliCommandSpec *command = CliRegistry::find(words.constFirst());
  if (!command)
    return out.fail(cliexit::kUsage,
                    QStringLiteral("unknown command \"%1\" (see --help)").arg(words.first()));
  if (options.help) {
    std::fprintf(outFile, "%s\n", qPrintable(commandHelp(*command).trimmed()));
    return cliexit::kDone;
  }

  QSet<QString> allowed;
  for (const auto *list : {&common, &command->options})
    for (const QCommandLineOption &o : *list)
      for (const QString &n : o.names())
        allowed.insert(n);
  for (const QString &given : parser.optionNames())
    if (!allowed.contains(given))
      return out.fail(cliexit::kUsage, QStringLiteral("%1 does not take --%2\nUsage: kelvo-cli %3")
                                           .arg(command->name, given, command->synopsis));

  words.removeFirst();
  CliPrompter prompter(out, options.yes);
  CliContext ctx{options, words, out, prompter, parser, command->synopsis};
  return command->run(ctx);
}
