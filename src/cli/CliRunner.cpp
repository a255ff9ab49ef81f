#include "cli/CliRunner.h"

#include "cli/CliCommand.h"
#include "cli/CliPrompter.h"
#include "cli/CliSignals.h"
#include "cli/CliTrace.h"
#include "files/FileCheck.h"
#include "link/NetworkPortName.h"
#include "link/PortName.h"
#include "settings/ConfigLocation.h"
#include "settings/DeviceSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <version/ProgramVersion.h>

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

// Edit distance, for "did you mean".
int distance(const QString &a, const QString &b)
{
  std::vector<int> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

QString allOptionNamesHint(const QString &unknown, const QList<QCommandLineOption> &options)
{
  QStringList names;
  for (const QCommandLineOption &o : options)
    for (const QString &n : o.names())
      if (n.size() > 1)
        names << n;
  const QString near = cliNearest(unknown, names);
  return near.isEmpty() ? QString() : QStringLiteral(" (did you mean --%1?)").arg(near);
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

QString cliNearest(const QString &word, const QStringList &candidates)
{
  QString best;
  int bestDistance = std::max<int>(2, int(word.size()) / 3) + 1;
  for (const QString &c : candidates) {
    const int d = c.startsWith(word) && word.size() >= 2 ? 1 : distance(word, c);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

QString CliContext::configPath() const
{
  return isSet(QStringLiteral("config")) ? value(QStringLiteral("config"))
                                         : ConfigLocation::standard().iniPath();
}

int CliContext::usageError(const QString &message)
{
  // The usage line is for a reader; a JSON result keeps the reason alone.
  const int status = out.fail(cliexit::kUsage, message);
  out.say(QStringLiteral("Usage: kelvo-cli ") + synopsis);
  return status;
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

bool CliContext::interrupted() const
{
  return clisignals::interrupted();
}

QString CliContext::sameFileAs(const QString &path, const QString &option) const
{
  bool ownSkipped = false;
  for (const NamedPath &n : named) {
    if (!ownSkipped && n.option == option && n.path == path) {
      ownSkipped = true;
      continue;
    }
    // A word that names no file ("list", a slot number) is never a clash.
    // A word not there yet clashes only by the same path (sameFile compares those), so that a
    // trace never takes the name an output of the command is about to be written under.
    if (filecheck::sameFile(path, n.path))
      return n.option.startsWith(QLatin1String("word"))
                 ? n.path
                 : QStringLiteral("--%1 %2").arg(n.option, n.path);
  }
  const QString settings = configPath();
  if (filecheck::inspect(settings).kind != filecheck::Kind::Missing &&
      filecheck::sameFile(path, settings))
    return QStringLiteral("the settings file %1").arg(settings);
  return {};
}

bool CliContext::claimOutput(const QString &path, const QString &what, const QString &option)
{
  const QString refused = filecheck::checkOutput(path, what);
  if (!refused.isEmpty()) {
    usageError(refused);
    return false;
  }
  const QString input = sameFileAs(path, option);
  if (!input.isEmpty()) {
    usageError(QStringLiteral("%1 %2 is the same file as %3; an output is never a file "
                              "the command reads or writes otherwise")
                   .arg(what, path, input));
    return false;
  }
  if (filecheck::inspect(path).kind == filecheck::Kind::Missing || options.yes)
    return true;
  if (!CliPrompter::interactive()) {
    usageError(QStringLiteral("%1 %2 exists; give --yes to replace it").arg(what, path));
    return false;
  }
  if (!prompter.askYesNo(QStringLiteral("Replace"),
                         QStringLiteral("%1 exists. Replace it?").arg(path))) {
    if (interrupted())
      out.fail(cliexit::kInterrupted,
               QStringLiteral("stopped by %1 at the question whether to replace %2")
                   .arg(clisignals::signalName(), path));
    else
      out.fail(cliexit::kUsage, QStringLiteral("%1 exists; not replaced").arg(path));
    return false;
  }
  return true;
}

bool CliContext::checkInputFile(const QString &path, const QString &what)
{
  const QString refused = filecheck::checkInput(path, what);
  if (refused.isEmpty())
    return true;
  usageError(refused);
  return false;
}

bool CliContext::checkSettings()
{
  const QString problem = DeviceSettings(configPath()).problem();
  if (problem.isEmpty())
    return true;
  out.fail(cliexit::kUsage, problem);
  return false;
}

bool CliContext::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
  return runLoopUntil(done, timeoutMs, true);
}

bool CliContext::settle(const std::function<bool()> &done, int timeoutMs)
{
  return runLoopUntil(done, timeoutMs, false);
}

bool CliContext::runLoopUntil(const std::function<bool()> &done, int timeoutMs, bool endOnSignal)
{
  if (done())
    return true;
  if (endOnSignal && interrupted())
    return false;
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
    } else if ((endOnSignal && interrupted()) || (timeoutMs >= 0 && clock.elapsed() >= timeoutMs)) {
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
  if (!parser.parse(arguments)) {
    QString hint;
    if (!parser.unknownOptionNames().isEmpty()) {
      QList<QCommandLineOption> all = common;
      for (const CliCommandSpec &c : CliRegistry::commands())
        all += c.options;
      hint = allOptionNamesHint(parser.unknownOptionNames().constFirst(), all);
    }
    return out.fail(cliexit::kUsage, parser.errorText() + hint + QStringLiteral(" (see --help)"));
  }
  if (parser.isSet(QStringLiteral("version"))) {
    if (wantsJson)
      return out.done(programVersionJson(QStringLiteral("kelvo-cli")));
    std::fprintf(outFile, "%s\n", qPrintable(programVersionText(QStringLiteral("kelvo-cli"))));
    return cliexit::kDone;
  }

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
    if (!ok || !std::isfinite(s) || s < 0 || s > 24 * 3600)
      return out.fail(cliexit::kUsage,
                      QStringLiteral("--timeout needs seconds from 0 to 86400, not \"%1\"")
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
    std::fprintf(outFile, "%s\n", qPrintable(commandHelp(*command).trimmed()));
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
          out.fail(cliexit::kUsage, QStringLiteral("%1 does not take --%2%3")
                                        .arg(command->name, given,
                                             allOptionNamesHint(given, common + command->options)));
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
