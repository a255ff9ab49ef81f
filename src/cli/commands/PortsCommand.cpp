// kelvo-cli ports [--watch]: the serial ports present, and with --watch as they come and go.
#include "cli/CliCommand.h"
#include "link/PortList.h"
#include "link/PortWatcher.h"
#include "session/ProcessorKey.h"

#include <QCoreApplication>
#include <QJsonObject>

namespace {

// Fields the system does not supply are left out, not sent empty; path, named and key are there
// for every port.
QJsonObject portJson(const PortEntry &e)
{
  QJsonObject o{{"path", e.path}, {"named", e.named}};
  if (!e.description.isEmpty())
    o.insert("description", e.description);
  if (!e.manufacturer.isEmpty())
    o.insert("manufacturer", e.manufacturer);
  if (!e.serialNumber.isEmpty())
    o.insert("serialNumber", e.serialNumber);
  // A negative id means unknown, while 0 is a value and is kept. Ids are hex padded to four
  // digits: 26 becomes "001a".
  if (e.vendorId >= 0)
    o.insert("vendorId", QStringLiteral("%1").arg(e.vendorId, 4, 16, QChar('0')));
  if (e.productId >= 0)
    o.insert("productId", QStringLiteral("%1").arg(e.productId, 4, 16, QChar('0')));
  if (!e.vidPid().isEmpty())
    o.insert("vidPid", e.vidPid());
  if (!e.byIdName.isEmpty())
    o.insert("byId", e.byIdName);
  o.insert("key", processorkey::forEntry(e));
  return o;
}

// Every field on one line, "-" for what the system does not say.
QString longLine(const PortEntry &e)
{
  // Keeps each place in the line filled, so the columns stay in the same order whatever is
  // unknown.
  auto or_ = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
  // Passing all strings to one arg() call fills the places in a single pass, so a "%1" inside a
  // description is printed as it is.
  return QStringLiteral("%1  %2  serial %3  by-id %4  %5  key %6")
      .arg(e.path, or_(e.vidPid()), or_(e.serialNumber), or_(e.byIdName),
           e.named ? QStringLiteral("(named with --port)") : or_(e.description),
           processorkey::forEntry(e));
}

// The short form, which leaves out what is unknown: "/dev/ttyUSB0  (USB Serial, 001a:00ff)", or
// the bare path when nothing is known.
QString portLine(const PortEntry &e)
{
  QStringList about;
  // A manufacturer with the same text as the description is shown once.
  for (const QString &s : {e.description, e.manufacturer})
    if (!s.isEmpty() && !about.contains(s))
      about << s;
  // The pair is shown only when both ids are known; portJson() reports each by itself.
  if (e.vendorId >= 0 && e.productId >= 0)
    about << QStringLiteral("%1:%2")
                 .arg(e.vendorId, 4, 16, QChar('0'))
                 .arg(e.productId, 4, 16, QChar('0'));
  if (e.named)
    about << QCoreApplication::translate("Cli", "named with --port");
  return about.isEmpty() ? e.path : e.path + QStringLiteral("  (") + about.join(", ") + ')';
}

// Lists the ports once and, with --watch, goes on reporting changes until the wait ends. Each port
// goes out both as a text line and as an event with fields, so a change to one form usually needs
// its match in the other.
int runPorts(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "ports takes no words"));
  const bool wide = ctx.isSet(QStringLiteral("long"));
  const QList<PortEntry> now = portlist::available(ctx.options.ports);
  for (const PortEntry &e : now) {
    ctx.out.data(wide ? longLine(e) : portLine(e));
    ctx.out.event(QStringLiteral("port"), portJson(e));
  }
  if (!ctx.isSet(QStringLiteral("watch")))
    return ctx.out.done({{"count", int(now.size())}});

  // Declared after the list and the flag its handler uses, and local to this call, so it is
  // destroyed before them and the references the lambda captures stay valid.
  PortWatcher watcher(ctx.options.ports);
  QObject::connect(&watcher, &PortWatcher::portsChanged,
                   [&](const QStringList &, const QStringList &added, const QStringList &removed) {
                     // Removals come before additions, so a port found in both lists of one change
                     // reads as "-" and then "+".
                     for (const QString &p : removed) {
                       ctx.out.data(QStringLiteral("- ") + p);
                       ctx.out.event(QStringLiteral("removed"), {{"path", p}});
                     }
                     // The signal carries only paths, so the list is fetched again for the
                     // details. A port that has vanished in the meantime is not in it and gets no
                     // "+" line.
                     const QList<PortEntry> entries = portlist::available(ctx.options.ports);
                     for (const PortEntry &e : entries)
                       if (added.contains(e.path)) {
                         ctx.out.data(QStringLiteral("+ ") + (wide ? longLine(e) : portLine(e)));
                         ctx.out.event(QStringLiteral("added"), portJson(e));
                       }
                   });
  // Started after the handler is connected, so no signal sent from here on is missed, and given
  // the paths just printed as its starting point.
  watcher.start(portlist::paths(now));
  ctx.out.say(watcher.usingUdev()
                  ? QCoreApplication::translate("Cli", "watching ports (udev); Ctrl+C ends")
                  : QCoreApplication::translate("Cli", "watching ports (polling); Ctrl+C ends"));
  // Ctrl+C (which ends every wait) is the way out of a watch, so it ends it with success;
  // --timeout bounds the watch, which lets scripts look for a while and go on.
  ctx.waitUntil([] { return false; }, ctx.options.timeoutMs);
  // Counts the ports the watcher holds at the end, not the changes reported, so it can differ from
  // the number first listed.
  return ctx.out.done({{"count", int(watcher.ports().size())}});
}

// An object at namespace scope, so its constructor runs without any call from this code. The
// option names "watch" and "long" must stay the same as the strings runPorts() asks for.
// QT_TRANSLATE_NOOP only marks the help texts for translation and leaves them untranslated here.
CliCommandRegistration ports(
    {QStringLiteral("ports"),
     QStringLiteral("[--port P]... ports [--long] [--watch]"),
     QT_TRANSLATE_NOOP("CliHelp", "Lists the serial ports."),
     QT_TRANSLATE_NOOP(
         "CliHelp", "Prints one port a line: its device path and what the system "
                    "says about it. Ports given with --port are listed first while "
                    "their device exists (a pseudo-terminal is not enumerated).\n"
                    "--long prints every port's VID:PID, USB serial number, by-id name (under "
                    "/dev/serial/by-id), description and the key its backups and history go by "
                    "(usb-SERIAL, else the by-id name, else the port), \"-\" for what the system "
                    "does not say; --json gives them as fields (vidPid, serialNumber, byId, "
                    "description, key). --port usb:SERIAL names the port of that USB serial "
                    "number in every command.\n"
                    "With --watch it goes on and prints \"+ PORT\" and \"- PORT\" as "
                    "ports come and go, until Ctrl+C or --timeout S.\n"
                    "JSON events: port, added, removed."),
     {QCommandLineOption(QStringLiteral("watch"),
                         QT_TRANSLATE_NOOP("CliHelp", "Follow ports as they come and go.")),
      QCommandLineOption(QStringLiteral("long"),
                         QT_TRANSLATE_NOOP("CliHelp",
                                           "Show VID:PID, serial number, by-id name and key."))},
     runPorts});

} // namespace
