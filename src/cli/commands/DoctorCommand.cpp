// kelvo-cli doctor: for every serial port (and every --port), what could keep it from opening.
// The system's own part (--fix, what follows the ports) is in DoctorSystem*.cpp.
#include "cli/CliCommand.h"
#include "cli/CliSignals.h"
#include "cli/commands/DoctorSystem.h"
#include "link/PortDiagnostics.h"
#include "link/PortList.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

constexpr int kNetworkProbeMs = 3000;

// "COM3 [0403:6001]: no problem found FTDI ...": the adapter's IDs and the driver it needs
// where the system tells them.
QString portLine(const PortDiagnosis &d)
{
  QString line = d.port;
  if (d.vendorId >= 0 && d.productId >= 0)
    line += QStringLiteral(" [%1:%2]")
                .arg(d.vendorId, 4, 16, QLatin1Char('0'))
                .arg(d.productId, 4, 16, QLatin1Char('0'));
  line += QStringLiteral(": ") + d.summary();
  if (!d.driverHint.isEmpty())
    line += QLatin1Char(' ') + d.driverHint;
  return line;
}

int runDoctor(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "doctor takes no words"));
  int status = 0;
  if (doctorsystem::runAction(ctx, &status))
    return status;
  PortDiagnostics diagnostics;
  diagnostics.setNetworkProbe(kNetworkProbeMs);
  // A named port that is gone is exactly what doctor should report, so it is kept.
  QStringList all = portlist::availablePaths(ctx.options.ports);
  for (const QString &named : ctx.options.ports)
    if (!portlist::contains(all, named))
      all << named;

  int withProblems = 0;
  for (const QString &port : all) {
    const PortDiagnosis d = diagnostics.diagnose(port);
    if (ctx.interrupted())
      return ctx.out.fail(cliexit::kInterrupted,
                          QCoreApplication::translate("Cli", "stopped by %1 while looking at %2")
                              .arg(clisignals::signalName(), port));
    if (d.hasProblem())
      ++withProblems;
    ctx.out.data(portLine(d));
    ctx.out.event(QStringLiteral("port"), d.toJson());
  }
  if (all.isEmpty())
    ctx.out.say(
        QCoreApplication::translate("Cli", "no serial ports found; name a port with --port"));
  doctorsystem::afterPorts(ctx, all);
  return ctx.out.done({{"ports", int(all.size())}, {"withProblems", withProblems}});
}

CliCommandRegistration
    doctor({QStringLiteral("doctor"), QString::fromLatin1(doctorsystem::synopsis()),
            QT_TRANSLATE_NOOP("CliHelp", "Says what could keep each serial "
                                         "port from opening."),
            QString::fromUtf8(doctorsystem::help()), doctorsystem::options(), runDoctor});

} // namespace
