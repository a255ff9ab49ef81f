// kelvo-cli history [--port P] [--last N]: the updates, backups and restores of the window and
// the command line, as history.jsonl keeps them.
#include "cli/CliCommand.h"
#include "cli/CliEscape.h"
#include "link/NetworkPortName.h"
#include "link/PortList.h"
#include "session/DataFolder.h"
#include "session/History.h"
#include "session/ProcessorKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>

namespace {

// Turns the --port names into a filter, lets history::read apply it, and prints each record as
// text and as a "run" event. It only reads the history file.
int runHistory(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "history takes no words"));
  // -1 stands for "no --last given".
  int last = -1;
  if (ctx.isSet(QStringLiteral("last"))) {
    bool ok = false;
    last = ctx.value(QStringLiteral("last")).toInt(&ok);
    // ok is false for text that is no number or is too large for an int. Refusing values below 1
    // also keeps a user from entering the -1 used above.
    if (!ok || last < 1)
      return ctx.usageError(
          QCoreApplication::translate("Cli", "--last needs a whole number from 1"));
  }
  // A processor is found by the port given and by its key, so that its runs on other ports and
  // by its USB serial number are found too.
  QStringList names;
  for (const QString &port : ctx.options.ports) {
    names << port;
    // A name like usb:A1B2 loses its first four characters and becomes the key usb-A1B2. Other
    // local ports are looked up for their key, while a network URL adds none and is matched by the
    // name already in the list.
    if (portlist::isUsbSerialName(port))
      names << QStringLiteral("usb-") + port.mid(4);
    else if (!NetworkPortName::isUrl(port))
      names << processorkey::forPort(port);
  }
  // Without --port the list is empty and every record is kept. Otherwise one match, on port or
  // key, is enough.
  const auto keep = [&names](const QJsonObject &o) {
    return names.isEmpty() || names.contains(o.value(QStringLiteral("port")).toString()) ||
           names.contains(o.value(QStringLiteral("key")).toString());
  };
  const QString file = datafolder::historyFile();
  const history::ReadResult read = history::read(file, keep, last);
  // An unreadable history ends the command before anything is listed, with the file named in the
  // result.
  if (!read.error.isEmpty())
    return ctx.out.fail(cliexit::kFailed, read.error, {{"file", file}});
  // The text line is escaped because it shows stored content on a terminal; the event carries the
  // record unchanged.
  for (const QJsonObject &o : read.records) {
    ctx.out.data(cliescape::text(history::describe(o)));
    ctx.out.event(QStringLiteral("run"), o);
  }
  // Skipped lines are told but do not change the exit status. %n is filled in by translate, which
  // also picks the plural form, and %1 by arg afterwards.
  if (read.skipped > 0)
    ctx.out.say(QCoreApplication::translate("Cli",
                                            "%n line(s) of %1 could not be read and were skipped",
                                            nullptr, read.skipped)
                    .arg(QDir::toNativeSeparators(file)));
  // Finding no matching run is no failure: "count" is then 0 and the command still ends through
  // done().
  return ctx.out.done(
      {{"file", file}, {"count", int(read.records.size())}, {"skipped", read.skipped}});
}

// Registers the command at program start through its constructor. --port is not among the options
// here, as runHistory takes it from ctx.options like the other commands.
CliCommandRegistration history(
    {QStringLiteral("history"),
     QStringLiteral("history [--port P] [--last N]"),
     QT_TRANSLATE_NOOP("CliHelp", "Lists the updates, backups and restores done so far."),
     QT_TRANSLATE_NOOP(
         "CliHelp", "Every update, backup and restore by kelvo-updater or kelvo-cli adds one JSON "
                    "line to $XDG_DATA_HOME/kelvo-updater/history.jsonl: the UTC time, the "
                    "program, the port, the processor's key (usb-SERIAL, the by-id name or the "
                    "port), the job, the image with its size, SHA-256 and type, the result (ok, "
                    "failed, interrupted, cancelled), the last block or slot and the backup "
                    "file. This lists them, oldest first, one a line; with --json one \"run\" "
                    "event each, as stored. --port P lists the runs on that port or of the "
                    "processor on it (also usb:SERIAL); --last N the last N. Lines that cannot be "
                    "read are skipped and counted. A history line that cannot be written never "
                    "fails the job that wrote it.\n"
                    "Exit status: 0 listed, 1 the history cannot be read, 2 usage."),
     {QCommandLineOption(QStringLiteral("last"),
                         QT_TRANSLATE_NOOP("CliHelp", "Only the last N runs."),
                         QStringLiteral("N"))},
     runHistory});

} // namespace
