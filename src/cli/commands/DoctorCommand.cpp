// kelvo-cli doctor: for every serial port (and every --port), what could keep it from opening.
#include "cli/CliCommand.h"
#include "cli/CliSignals.h"
#include "link/PortDiagnostics.h"
#include "link/PortList.h"

#include <QJsonObject>

namespace {

constexpr int kNetworkProbeMs = 3000;

int runDoctor(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QStringLiteral("doctor takes no words"));
  PortDiagnostics diagnostics;
  diagnostics.setNetworkProbe(kNetworkProbeMs);
  const QStringList ports = portlist::availablePaths(ctx.options.ports);
  // A named port that is gone is exactly what doctor should report, so it is kept.
  QStringList all = ports;
  for (const QString &named : ctx.options.ports)
    if (!portlist::contains(all, named))
      all << named;

  int withProblems = 0;
  bool anyInterferer = false;
  for (const QString &port : all) {
    const PortDiagnosis d = diagnostics.diagnose(port);
    if (ctx.interrupted())
      return ctx.out.fail(
          cliexit::kInterrupted,
          QStringLiteral("stopped by %1 while looking at %2").arg(clisignals::signalName(), port));
    if (d.hasProblem())
      ++withProblems;
    anyInterferer |= !d.interferers.isEmpty();
    ctx.out.data(d.port + QStringLiteral(": ") + d.summary());
    ctx.out.event(QStringLiteral("port"), d.toJson());
  }
  if (all.isEmpty())
    ctx.out.say(QStringLiteral("no serial ports found; name a port with --port"));
  if (withProblems > 0 && !anyInterferer)
    ctx.out.say(QStringLiteral("Hint: ") + PortDiagnostics::udevRuleHint() + '.');
  return ctx.out.done({{"ports", int(all.size())}, {"withProblems", withProblems}});
}

CliCommandRegistration
    doctor({QStringLiteral("doctor"),
            QStringLiteral("[--port P...] [--json] doctor"),
            QStringLiteral("Says what could keep each serial port from "
                           "opening."),
            QStringLiteral("For every serial port present and every --port: whether "
                           "the device exists, whether your user may read and write "
                           "it (its group), which other processes hold it open, and "
                           "whether ModemManager or brltty is running. Only processes "
                           "whose descriptors you may read are searched, so run it "
                           "with sudo to see every holder. A port on a serial server "
                           "(--port rfc2217://HOST:PORT or socket://HOST:PORT) is "
                           "looked up and connected to once (3 s at most); a server "
                           "set to drop its old user for a new one ends a session in "
                           "progress. The exit status is 0 whatever is found."),
            {},
            runDoctor});

} // namespace
