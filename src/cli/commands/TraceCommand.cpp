// kelvo-cli trace to-pcapng TRACE OUT: a trace as a capture for Wireshark and tshark.
#include "cli/CliCommand.h"
#include "files/FileCheck.h"
#include "link/PcapngWriter.h"
#include "link/TraceStream.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QSaveFile>

namespace {

int runTrace(CliContext &ctx)
{
  if (ctx.word(0) != QLatin1String("to-pcapng"))
    return ctx.usageError(
        ctx.word(0).isEmpty()
            ? QCoreApplication::translate("Cli", "trace needs what to do: to-pcapng")
            : QCoreApplication::translate("Cli", "unknown trace action \"%1\"").arg(ctx.word(0)));
  const QString input = ctx.word(1);
  const QString output = ctx.word(2);
  if (input.isEmpty() || output.isEmpty() || ctx.words.size() > 3)
    return ctx.usageError(
        QCoreApplication::translate("Cli", "to-pcapng takes a trace and an output file"));
  if (!ctx.checkInputFile(input, QCoreApplication::translate("Cli", "the trace")))
    return cliexit::kUsage;
  // The same file under another name (a link, a hard link) counts as the same.
  if (filecheck::sameFile(input, output) ||
      QFileInfo(input).absoluteFilePath() == QFileInfo(output).absoluteFilePath())
    return ctx.usageError(QCoreApplication::translate(
                              "Cli", "%1 is the trace being read; write the capture elsewhere")
                              .arg(output));
  // OUT is the third word: its own mention is no clash, and --yes replaces it.
  if (!ctx.claimOutput(output, QCoreApplication::translate("Cli", "the capture"),
                       QStringLiteral("word 2")))
    return cliexit::kUsage;

  // Read once to check every line and learn which end wrote the trace; nothing is written
  // until the whole trace can be.
  TraceStream trace;
  QString error;
  if (!trace.open(input, &error))
    return ctx.usageError(error);
  pcapng::Summary summary;
  if (!pcapng::scan(trace.fork(), &summary, &error))
    return ctx.usageError(error);
  if (summary.packets == 0)
    return ctx.usageError(QCoreApplication::translate("Cli", "%1 holds no frame").arg(input));

  // Unbuffered: a write that fails says why (a full disk) at once, in the file's own words.
  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return ctx.out.fail(
        cliexit::kFailed,
        QCoreApplication::translate("Cli", "cannot write %1: %2").arg(output, file.errorString()));
  if (!pcapng::write(trace.fork(), summary, &file, &error) || !file.commit()) {
    const QString why = error.isEmpty() ? file.errorString() : error;
    file.cancelWriting();
    return ctx.out.fail(cliexit::kFailed, QCoreApplication::translate(
                                              "Cli", "cannot write %1: %2; nothing was written")
                                              .arg(output, why));
  }
  ctx.out.say(QCoreApplication::translate("Cli", "%1: %2 frames of %3 port(s)")
                  .arg(output)
                  .arg(summary.packets)
                  .arg(summary.interfaces));
  if (summary.cut > 0)
    return ctx.out.fail(
        cliexit::kFailed,
        QCoreApplication::translate(
            "Cli", "%1 frame(s) longer than %2 bytes (the first on line %3) keep only their "
                   "first %2 bytes in %4: Wireshark reads no longer packet")
            .arg(summary.cut)
            .arg(pcapng::kMaxCapturedBytes)
            .arg(summary.firstCutLine)
            .arg(output));
  return ctx.out.done({{"frames", summary.packets}, {"ports", summary.interfaces}});
}

CliCommandRegistration trace(
    {QStringLiteral("trace"),
     QStringLiteral("trace to-pcapng TRACE OUT"),
     QT_TRANSLATE_NOOP("CliHelp", "Converts a trace into a capture for Wireshark and tshark."),
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "TRACE is a trace of kelvo-cli --trace, kelvo-sim --trace or the window's support log. "
         "OUT gets a pcapng capture: one interface per port (link type USER0, named after the "
         "port), one packet per frame, outbound when the host sent it and inbound when the "
         "processor did, time from the trace's milliseconds. The trace is read a line at a time; a "
         "line longer than 1 MiB, a port name longer than 65535 bytes or a time beyond 2^64 "
         "microseconds is refused, and a frame longer than 262144 bytes keeps only its first "
         "262144 bytes (exit status 1). An existing OUT is replaced only "
         "with --yes; OUT is never the trace itself. The Lua dissector of kelvo-tools "
         "(kelvo.lua) decodes the frames: wireshark -X lua_script:kelvo.lua OUT."),
     {},
     runTrace});

} // namespace
