// kelvo-cli doctor on Windows: for every COM port (and every --port), whether it is there, whether
// it opens, and which driver its adapter needs.
#include "cli/CliCommand.h"

#include "cli/CliSignals.h"
#include "link/PortDiagnostics.h"
#include "link/PortList.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

// The help text below promises "3 s at most" in words; change both together.
constexpr int kNetworkProbeMs = 3000;

// Empty when the vendor ID is negative. Otherwise both IDs as four hex digits padded with zeros,
// with a leading space so the text can follow the port name directly: 1027 and 24577 give "
// [0403:6001]".
QString idText(const PortDiagnosis &d)
{
  return d.vendorId < 0 ? QString()
                        : QStringLiteral(" [%1:%2]")
                              .arg(d.vendorId, 4, 16, QLatin1Char('0'))
                              .arg(d.productId, 4, 16, QLatin1Char('0'));
}

// Diagnoses the ports one after the other and prints each result as soon as it is known. Problems
// found are counted, but they do not make the command fail; only stray words or an interruption
// do.
int runDoctor(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "doctor takes no words"));
  // Answered before any port is listed or diagnosed, and as a success with a count of 0.
  if (ctx.isSet(QStringLiteral("fix"))) {
    ctx.out.say(QCoreApplication::translate(
        "Cli", "nothing to fix on Windows: COM ports need no rule; an adapter "
               "that needs its maker's driver is named without --fix"));
    return ctx.out.done({{"fixed", 0}});
  }
  PortDiagnostics diagnostics;
  diagnostics.setNetworkProbe(kNetworkProbeMs);
  QStringList all = portlist::availablePaths(ctx.options.ports);
  // A named port that is gone is exactly what doctor should report, so it is kept.
  for (const QString &named : ctx.options.ports)
    if (!portlist::contains(all, named))
      all << named;

  int withProblems = 0;
  for (const QString &port : all) {
    const PortDiagnosis d = diagnostics.diagnose(port);
    // Checked after the diagnosis, which may have spent seconds on a network probe. The result of
    // the port in hand is dropped, since the signal may have cut it short; the lines of earlier
    // ports are already out.
    if (ctx.interrupted())
      return ctx.out.fail(cliexit::kInterrupted,
                          QCoreApplication::translate("Cli", "stopped by %1 while looking at %2")
                              .arg(clisignals::signalName(), port));
    if (d.hasProblem())
      ++withProblems;
    // Gives for example "COM3 [0403:6001]: ", then the summary and, where there is one, the driver
    // hint.
    QString line = d.port + idText(d) + QStringLiteral(": ") + d.summary();
    if (!d.driverHint.isEmpty())
      line += QLatin1Char(' ') + d.driverHint;
    // The same finding goes out twice, as a line of text and as a JSON event, so a change to one
    // may need its match in the other.
    ctx.out.data(line);
    ctx.out.event(QStringLiteral("port"), d.toJson());
  }
  // No ports is not an error: the hint is printed and the command still ends through `done`, with
  // both counts 0.
  if (all.isEmpty())
    ctx.out.say(
        QCoreApplication::translate("Cli", "no serial ports found; name a port with --port"));
  return ctx.out.done({{"ports", int(all.size())}, {"withProblems", withProblems}});
}

// The help states the exit status, the probe time and what `--fix` does as fixed text; a change in
// `runDoctor` has to be carried over here.
CliCommandRegistration doctor(
    {QStringLiteral("doctor"),
     QStringLiteral("[--port P...] [--json] doctor [--fix]"),
     QT_TRANSLATE_NOOP("CliHelp", "Says what could keep each serial port from opening."),
     QT_TRANSLATE_NOOP("CliHelp",
                       "For every COM port present and every --port: whether it exists, "
                       "whether it opens (\"in use by another program\" when another "
                       "program holds it), the USB adapter's vendor and product ID and, "
                       "for adapters that need their maker's driver (FTDI, Silicon Labs "
                       "CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver "
                       "on Windows 10 and later. A port on a serial server "
                       "(--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up "
                       "and connected to once (3 s at most). The exit status is 0 whatever "
                       "is found. --fix has nothing to do on Windows."),
     {QCommandLineOption(QStringLiteral("fix"),
                         QT_TRANSLATE_NOOP("CliHelp", "Nothing to fix on Windows; says so."))},
     runDoctor});

} // namespace
