/*
 * Builds kelvo-cli's option parser from the command registry and turns the parsed common options
 * into CliOptions. addOptions() has to run, and the parser has to parse, before commonValues()
 * asks for values. commonValues() stops at the first unusable value.
 */
#include "cli/CliArguments.h"

#include "cli/CliCommand.h"
#include "cli/CliHelp.h"
#include "cli/EditDistance.h"

#include <QSet>

#include <cmath>

namespace cliarguments {

void addOptions(QCommandLineParser &parser)
{
  // Reads -port as --port; by default Qt would take it as the short options p, o, r and t.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addOptions(clihelp::commonOptions());
  // Every command's options are known to the parser, so they may stand anywhere; which
  // belong to the command actually run is checked by the runner.
  QSet<QString> known;
  for (const CliCommandSpec &c : CliRegistry::commands())
    for (const QCommandLineOption &o : c.options)
      if (!known.contains(o.names().constFirst())) {
        known.insert(o.names().constFirst());
        parser.addOption(o);
      }
}

QList<QCommandLineOption> allOptions()
{
  QList<QCommandLineOption> all = clihelp::commonOptions();
  for (const CliCommandSpec &c : CliRegistry::commands())
    all += c.options;
  return all;
}

QString nearestOptionHint(const QString &unknown, const QList<QCommandLineOption> &options)
{
  QStringList names;
  for (const QCommandLineOption &o : options)
    for (const QString &n : o.names())
      if (n.size() > 1)
        names << n;
  const QString near = cliNearest(unknown, names);
  return near.isEmpty() ? QString() : QStringLiteral(" (did you mean --%1?)").arg(near);
}

std::optional<CliOptions> commonValues(const QCommandLineParser &parser, CliOutput &out,
                                       int *status)
{
  // Sets the caller's status together with the empty result; on success status is left untouched.
  const auto refuse = [&](const QString &message) -> std::optional<CliOptions> {
    *status = out.fail(cliexit::kUsage, message);
    return std::nullopt;
  };
  CliOptions options;
  options.json = parser.isSet(QStringLiteral("json"));
  options.yes = parser.isSet(QStringLiteral("yes"));
  options.help = parser.isSet(QStringLiteral("help"));
  for (const QString &p : parser.values(QStringLiteral("port"))) {
    if (p.trimmed().isEmpty())
      return refuse(QStringLiteral("--port needs a port name"));
    options.ports << p.trimmed();
  }
  if (parser.isSet(QStringLiteral("baud"))) {
    bool ok = false;
    options.baud = parser.value(QStringLiteral("baud")).toInt(&ok);
    // Text such as "fast" fails the conversion, while 0 and -9600 convert but are refused by the
    // range check.
    if (!ok || options.baud <= 0)
      return refuse(QStringLiteral("--baud needs a positive whole number, not \"%1\"")
                        .arg(parser.value(QStringLiteral("baud"))));
  }
  if (parser.isSet(QStringLiteral("timeout"))) {
    bool ok = false;
    const double s = parser.value(QStringLiteral("timeout")).toDouble(&ok);
    if (!ok || !std::isfinite(s) || s < 0 || s > 24 * 3600)
      return refuse(QStringLiteral("--timeout needs seconds from 0 to 86400, not \"%1\"")
                        .arg(parser.value(QStringLiteral("timeout"))));
    // 2.5 becomes 2500 and fractions of a millisecond are cut off. The upper limit gives 86400000,
    // which fits an int.
    options.timeoutMs = int(s * 1000);
  }
  return options;
}

} // namespace cliarguments
