// kelvo-cli backup -o FILE and restore FILE: all 16 Global Presets at once, as the preset
// manager's "Save Global Presets as File" and "Upload All Global Presets to device".
#include "cli/commands/PresetCliSession.h"
#include "presets/BackupFile.h"
#include "presets/FileWriting.h"

namespace {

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
  s.policy.outputFile = file;
  PresetProgressBar bar(ctx.out, QStringLiteral("backup"));
  QObject::connect(&s.run, &PresetRun::progress, [&](PresetJob, int slot) { bar.slot(slot); });
  QObject::connect(&s.run, &PresetRun::finished, [&] { bar.finish(); });
  s.run.backup();
  if (!s.finished({{"file", file}}))
    return cliexit::kFailed;
  return ctx.out.done({{"file", file}, {"bytes", backupfile::FileSize}});
}

int runRestore(CliContext &ctx)
{
  if (ctx.words.size() != 1)
    return ctx.usageError(QCoreApplication::translate("Cli", "restore needs one all-presets file"));
  const QString file = filewriting::trimmedName(ctx.word(0));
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
  if (!s.finished({{"file", file}}))
    return cliexit::kFailed;
  return ctx.out.done({{"file", file}, {"slots", presetframe::PresetCount}});
}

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

CliCommandRegistration restore(
    {QStringLiteral("restore"),
     QStringLiteral("--port P restore FILE"),
     QT_TRANSLATE_NOOP("CliHelp", "Uploads an all-presets file into the processor."),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Sends the 16 presets of FILE slot by slot, each after the processor has "
                       "acknowledged the one before. A file that is not 16 sound presets (size, "
                       "headers, slots 0 to 15 in order, checksums) is refused with exit status 2 "
                       "before anything is sent. Each acknowledgement is awaited for --timeout S "
                       "(5 s); --yes answers the question (without a terminal and without --yes "
                       "nothing is sent: exit status 1).\n"
                       "Exit status: 0 all 16 acknowledged, 1 no answer or not confirmed, 2 usage "
                       "or bad file, 130 interrupted."),
     {},
     runRestore});

} // namespace
