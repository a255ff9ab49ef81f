// doctor on Windows: COM ports need no rule, so --fix only says so; the adapter's IDs and the
// driver it needs are in each port's line.
#include "cli/commands/DoctorSystem.h"

#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace doctorsystem {

// Offers --fix but no --unfix, matching options() below.
const char *synopsis()
{
  return "[--port P...] [--json] doctor [--fix]";
}

// Marked for translation but returned in the source language; the whole joined text is the lookup
// key.
const char *help()
{
  return QT_TRANSLATE_NOOP("CliHelp",
                           "For every COM port present and every --port: whether it exists, "
                           "whether it opens (\"in use by another program\" when another "
                           "program holds it), the USB adapter's vendor and product ID and, "
                           "for adapters that need their maker's driver (FTDI, Silicon Labs "
                           "CP210x, WCH CH340), which one. A CDC-ACM adapter needs no driver "
                           "on Windows 10 and later. A port on a serial server "
                           "(--port rfc2217://HOST:PORT or socket://HOST:PORT) is looked up "
                           "and connected to once (3 s at most). The exit status is 0 whatever "
                           "is found. --fix has nothing to do on Windows.");
}

// --fix is accepted here too, so that a command line written for Linux gets an explanation and not
// an unknown-option error.
QList<QCommandLineOption> options()
{
  return {QCommandLineOption(QStringLiteral("fix"),
                             QT_TRANSLATE_NOOP("CliHelp", "Nothing to fix on Windows; says so."))};
}

// *status is written only on the path that returns true.
bool runAction(CliContext &ctx, int *status)
{
  if (!ctx.isSet(QStringLiteral("fix")))
    return false;
  // The message is for people; the "fixed" count of 0 in done() tells a script the same.
  ctx.out.say(QCoreApplication::translate(
      "Cli", "nothing to fix on Windows: COM ports need no rule; an adapter that needs its "
             "maker's driver is named without --fix"));
  *status = ctx.out.done({{"fixed", 0}});
  // True ends doctor here, so with --fix the ports are not looked at.
  return true;
}

// Nothing to add on this system, but the function must exist because DoctorSystem.h declares it
// for every system.
void afterPorts(CliContext &, const QStringList &) {}

} // namespace doctorsystem
