// kelvo-cli backup -o FILE and restore FILE: all 16 Global Presets at once, as the preset
// manager's "Save Global Presets as File" and "Upload All Global Presets to device".
#include "cli/commands/PresetCliSession.h"
#include "link/NetworkPortName.h"
#include "presets/BackupFile.h"
#include "presets/FileWriting.h"
#include "session/History.h"
#include "session/PresetBackups.h"
#include "session/ProcessorKey.h"

namespace {

// The backup or restore in the history; a line that cannot be written is told and fails nothing.
void remember(CliContext &ctx, PresetCliSession &s, const char *job, const QString &file)
{
  using K = PresetOutcome::Kind;
  RunRecord r;
  r.program = QStringLiteral("kelvo-cli");
  r.port = s.session.port();
  r.key = s.session.session().processorKey();
  r.job = QLatin1String(job);
  // Empty when the run left no outcome; the record then says "interrupted", the same as for an
  // outcome of that kind. Kinds not listed below, a refusal or a missing answer for instance, are
  // recorded as "failed".
  const std::optional<PresetOutcome> &o = s.outcome;
  r.result = !o                          ? QStringLiteral("interrupted")
             : o->kind == K::Completed   ? QStringLiteral("ok")
             : o->kind == K::Cancelled   ? QStringLiteral("cancelled")
             : o->kind == K::Interrupted ? QStringLiteral("interrupted")
                                         : QStringLiteral("failed");
  // Recorded for failed runs as well, so the history shows how far the job came.
  r.lastSlot = s.run.lastSlotDone();
  r.backupFile = file;
  // Only an outcome that is not ok has a text to keep; a run without an outcome is recorded with
  // no error text.
  if (o && !o->ok())
    r.error = o->text;
  const QString problem = history::append(r);
  if (!problem.isEmpty())
    ctx.out.say(QCoreApplication::translate("Cli", "the history was not written: %1").arg(problem));
}

// Checks the words and the file name first, then claims the output, and only then opens the
// session, so a usage error ends the command before the port is touched.
int runBackup(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "backup takes no words; name the file with -o FILE"));
  const QString file = filewriting::trimmedName(ctx.value(QStringLiteral("output")));
  if (file.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "backup needs -o FILE"));
  if (!ctx.claimOutput(file))
    return cliexit::kUsage;
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  PresetProgressBar bar(ctx.out, QStringLiteral("backup"));
  // Connected before the run starts, since a signal emitted earlier would be lost to the bar.
  QObject::connect(&s.run, &PresetRun::progress, [&](PresetJob, int slot) { bar.slot(slot); });
  QObject::connect(&s.run, &PresetRun::finished, [&] { bar.finish(); });
  s.run.backup(file);
  // The result is taken before the history is written, and the history before the early return, so
  // a failed backup leaves a record too.
  const bool ok = s.finished({{"file", file}});
  remember(ctx, s, "backup", file);
  if (!ok)
    return cliexit::kFailed;
  // The size reported is the fixed size of an all-presets file, not one measured on disk.
  return ctx.out.done({{"file", file}, {"bytes", backupfile::FileSize}});
}

// The Nth newest backup saved before an update of the processor on the one --port.
QString savedBackup(CliContext &ctx, int *status)
{
  *status = cliexit::kUsage;
  // The status was set to the usage error above, so each early return below needs only an empty
  // name; the last step sets it to done. Without a number the newest backup is taken.
  int n = 1;
  if (ctx.words.size() > 1) {
    ctx.usageError(QCoreApplication::translate("Cli", "restore --saved takes at most one number"));
    return {};
  }
  if (ctx.words.size() == 1) {
    bool ok = false;
    n = ctx.word(0).toInt(&ok);
    // "abc" fails the conversion, while "0" converts and is caught by the range check.
    if (!ok || n < 1) {
      ctx.usageError(
          QCoreApplication::translate("Cli", "restore --saved N needs N from 1 (the newest)"));
      return {};
    }
  }
  const QString port = ctx.singlePort();
  if (port.isEmpty())
    return {};
  // Backups are looked up by this key: a serial server's URL is its own key, a local port is
  // mapped to one by processorkey. A different key here would look among another processor's
  // backups.
  const QString key = NetworkPortName::isUrl(port) ? port : processorkey::forPort(port);
  const PresetBackups backups(key);
  const QStringList saved = backups.list();
  if (saved.isEmpty()) {
    ctx.out.fail(
        cliexit::kUsage,
        QCoreApplication::translate("Cli", "no presets were saved before an update of %1 (in %2)")
            .arg(key, backups.folder()),
        {{"key", key}});
    return {};
  }
  // N counts from 1: with 3 backups, 3 picks saved[2] and 4 is refused.
  if (n > saved.size()) {
    // translate() fills in %n from the count given as its last argument; the arg() calls then fill
    // %1 to %3 with key, folder and number.
    ctx.out.fail(
        cliexit::kUsage,
        QCoreApplication::translate("Cli", "%1 has %n saved backup(s) in %2; there is no number %3",
                                    nullptr, int(saved.size()))
            .arg(key, backups.folder())
            .arg(n),
        {{"key", key}});
    return {};
  }
  *status = cliexit::kDone;
  ctx.out.say(QCoreApplication::translate("Cli", "restoring %1 (saved backup %2 of %3 for %4)")
                  .arg(saved[n - 1])
                  .arg(n)
                  .arg(saved.size())
                  .arg(key));
  return saved[n - 1];
}

// Settles which file to send, reads and checks it in full, and only then opens the port and sends
// the blocks already in memory. Both ways of naming a file meet at the same check, so a saved
// backup that has become damaged is refused like any other file.
int runRestore(CliContext &ctx)
{
  QString file;
  // With --saved the word is read as a number: "restore --saved 2" takes the second newest backup,
  // not a file called 2.
  if (ctx.isSet(QStringLiteral("saved"))) {
    int status = cliexit::kDone;
    file = savedBackup(ctx, &status);
    // An empty name means savedBackup found nothing to restore; its status becomes the exit
    // status.
    if (file.isEmpty())
      return status;
  } else if (ctx.words.size() != 1) {
    return ctx.usageError(
        QCoreApplication::translate("Cli", "restore needs one all-presets file (or --saved [N])"));
  } else {
    file = filewriting::trimmedName(ctx.word(0));
  }
  // Checked before the port is opened: a file that is not 16 presets is never sent.
  const backupfile::ReadResult checked = backupfile::read(file);
  if (checked.status != backupfile::ReadResult::Ok)
    return ctx.out.fail(cliexit::kUsage, checked.reason, {{"file", file}});
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  PresetProgressBar bar(ctx.out, QStringLiteral("restore"));
  QObject::connect(&s.run, &PresetRun::progress, [&](PresetJob, int slot) { bar.slot(slot); });
  QObject::connect(&s.run, &PresetRun::finished, [&] { bar.finish(); });
  // The bytes checked above are the bytes sent: the file is not read again.
  if (!s.run.restoreChecked(checked.blocks, file)) {
    // Not confirmed (no --yes and no terminal) or refused: nothing was sent.
    if (s.outcome && s.outcome->kind == PresetOutcome::Kind::Cancelled)
      return ctx.out.fail(cliexit::kFailed,
                          QCoreApplication::translate("Cli", "the restore was not started"),
                          {{"file", file}});
  }
  // A start that failed for a reason other than a cancelled question also comes through here, so
  // it is reported and recorded like a failed run. The cancelled one has returned above and leaves
  // no history line.
  const bool ok = s.finished({{"file", file}});
  remember(ctx, s, "restore", file);
  if (!ok)
    return cliexit::kFailed;
  // Reached only after success, so the full preset count can be reported without counting slots.
  return ctx.out.done({{"file", file}, {"slots", presetframe::PresetCount}});
}

// Constructed during static initialisation, before main(). QT_TRANSLATE_NOOP only marks the texts
// for translation, so they stay in English here and have to be looked up in the "CliHelp" context
// when shown. The help states the exit statuses and the file size as plain text: change it
// together with runBackup.
CliCommandRegistration backup(
    {QStringLiteral("backup"),
     QStringLiteral("--port P backup -o FILE"),
     QT_TRANSLATE_NOOP("CliHelp", "Saves all 16 Global Presets into one all-presets file."),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Asks the processor for every preset and writes the 4832-byte all-presets "
                       "file under exactly the name given (by convention NAME.ept). An existing "
                       "FILE is replaced only with --yes or after a question on a terminal; "
                       "otherwise, and for anything but a regular file, exit status 2 before "
                       "anything is sent. The file is written only when every slot arrived and "
                       "each reply is a preset that restore would take; otherwise exit status 1 "
                       "and FILE is left as it was. Each reply is awaited for --timeout S (5 s).\n"
                       "Exit status: 0 written, 1 no answer or not written, 2 usage, 130 "
                       "interrupted."),
     {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                         QT_TRANSLATE_NOOP("CliHelp", "The file to write."),
                         QStringLiteral("FILE"))},
     runBackup});

// The saved option has no value name, so the parser treats it as a plain switch and N arrives
// among the words, where savedBackup reads it. Giving the option a value would make N compulsory
// and leave savedBackup without its number.
CliCommandRegistration restore(
    {QStringLiteral("restore"),
     QStringLiteral("--port P restore FILE | --port P restore --saved [N]"),
     QT_TRANSLATE_NOOP("CliHelp", "Uploads an all-presets file into the processor."),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Sends the 16 presets of FILE slot by slot, each after the processor has "
                       "acknowledged the one before. A file that is not 16 sound presets (size, "
                       "headers, slots 0 to 15 in order, checksums) is refused with exit status 2 "
                       "before anything is sent. Each acknowledgement is awaited for --timeout S "
                       "(5 s); --yes answers the question (without a terminal and without --yes "
                       "nothing is sent: exit status 1).\n"
                       "--saved [N] restores the Nth newest (1, the default, is the newest) of the "
                       "presets saved before an update of the processor on --port, from "
                       "$XDG_DATA_HOME/kelvo-updater/backups/KEY/.\n"
                       "Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage "
                       "or bad file, 130 interrupted."),
     {QCommandLineOption(QStringLiteral("saved"),
                         QT_TRANSLATE_NOOP("CliHelp", "Restore a backup saved before an update."))},
     runRestore});

} // namespace
