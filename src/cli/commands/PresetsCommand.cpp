// kelvo-cli presets list|get|put|reset|rename: the single preset work of the preset manager.
#include "cli/commands/PresetCliSession.h"
#include "presets/FileWriting.h"
#include "presets/PresetFile.h"
#include "presets/PresetName.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// Carries out the presets subcommands, each on one slot except list, which reads all names.
// runPresets picks a handler by the first word; the handler checks its words, slot, file or name
// first, so that a bad command line ends before the port is opened. Then it builds a
// PresetCliSession, opens it, starts one job on its run and waits in finished(). That call has
// already reported the failure when it returns false, so the handler adds no second error. A job
// that completed ends in out.done() with the fields --json shows.
const QString kOutput = QStringLiteral("output");

// A slot word 0..15, or -1 after a usage error.
int slotWord(CliContext &ctx, int index, int *status)
{
  // toInt returns 0 both for "0" and for text that is no number; only ok tells them apart. It
  // reads base 10, so "007" is slot 7 and "0x7" is refused.
  bool ok = false;
  const int slot = ctx.word(index).toInt(&ok);
  // The message spells out the range 0 to 15, so it has to change together with PresetCount.
  if (!ok || slot < 0 || slot >= presetframe::PresetCount) {
    *status = ctx.usageError(
        QCoreApplication::translate("Cli", "the slot must be a number from 0 to 15, not \"%1\"")
            .arg(ctx.word(index)));
    // No valid slot is negative, so callers test for slot < 0 and return *status, which is written
    // on this path alone.
    return -1;
  }
  return slot;
}

int runList(CliContext &ctx)
{
  // The subcommand itself is word 0, so a bare "presets list" counts as one word.
  if (ctx.words.size() != 1)
    return ctx.usageError(
        QCoreApplication::translate("Cli", "presets list takes no further words"));
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  // The session connected to the run's finished signal in its constructor, so a job that ends at
  // once is not missed: finished() finds the outcome already there and does not wait.
  s.run.list();
  if (!s.finished())
    return cliexit::kFailed;
  QJsonArray presets;
  for (int slot = 0; slot < presetframe::PresetCount; ++slot) {
    const QByteArray entry = s.store.nameEntry(slot);
    QJsonArray extra;
    // The bytes behind the name are given as numbers. Through quint8 a byte of 0xFF comes out as
    // 255, where a signed char would give -1.
    for (int i = TCoreData::NameSize; i < TCoreData::NameEntrySize; ++i)
      extra << int(quint8(entry[i]));
    presets << QJsonObject{
        {"slot", slot}, {"name", s.store.presetLabel(slot, false).trimmed()}, {"extra", extra}};
    // The text line uses the other form of the label, untrimmed; the JSON entry carries the slot
    // as a field of its own.
    s.ctx.out.data(s.store.presetLabel(slot, true));
  }
  return ctx.out.done({{"port", s.session.port()}, {"presets", presets}});
}

int runGet(CliContext &ctx)
{
  int status = 0;
  if (ctx.words.size() != 2)
    return ctx.usageError(QCoreApplication::translate("Cli", "presets get needs a slot"));
  const int slot = slotWord(ctx, 1, &status);
  if (slot < 0)
    return status;
  // One name serves the claim, the job and the messages, so the file that was claimed is the file
  // that is written.
  const QString file = filewriting::trimmedName(ctx.value(kOutput));
  if (file.isEmpty())
    return ctx.usageError(QCoreApplication::translate("Cli", "presets get needs -o FILE"));
  // No message is given here: claimOutput has to report its own refusal. It runs before the
  // session exists, so a refused file costs no traffic.
  if (!ctx.claimOutput(file))
    return cliexit::kUsage;
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  // The file goes along with the job because CliPresetPolicy answers fileToWrite with an empty
  // name.
  s.run.get(slot, file);
  if (!s.finished({{"slot", slot}, {"file", file}})) {
    // A reply refused (300 bytes, another slot) or never come leaves the file as it was.
    ctx.out.say(QStringLiteral("nothing was saved to %1").arg(file));
    return cliexit::kFailed;
  }
  return ctx.out.done({{"slot", slot}, {"file", file}});
}

int runPut(CliContext &ctx)
{
  if (ctx.words.size() != 2)
    return ctx.usageError(
        QCoreApplication::translate("Cli", "presets put needs a single preset file"));
  const QString file = filewriting::trimmedName(ctx.word(1));
  // The file is checked before the port is opened: what is not a preset is never sent.
  const presetfile::ReadResult checked = presetfile::read(file);
  if (checked.status != presetfile::ReadResult::Ok)
    return ctx.out.fail(cliexit::kUsage, checked.reason, {{"file", file}});
  // There is no slot word for put: the target is the slot inside the frame, so a file made from
  // slot 5 goes back to slot 5 whatever it is called. Read only after the status is Ok.
  const int slot = presetframe::slotOf(checked.frame);
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  // The bytes checked above are the bytes sent: the file is not read again.
  s.run.putChecked(checked.frame, file);
  if (!s.finished({{"file", file}}))
    return cliexit::kFailed;
  // The file name is filled in last, since a further arg() would replace a %1 or %2 that is part
  // of the name.
  ctx.out.say(QStringLiteral("Preset %1 uploaded from %2.").arg(slot).arg(file));
  return ctx.out.done({{"slot", slot}, {"file", file}});
}

int runReset(CliContext &ctx)
{
  int status = 0;
  if (ctx.words.size() != 2)
    return ctx.usageError(QCoreApplication::translate("Cli", "presets reset needs a slot"));
  const int slot = slotWord(ctx, 1, &status);
  if (slot < 0)
    return status;
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  // The processor does not answer a reset; the job is done once the request is on the wire.
  s.run.reset(slot);
  // The policy answers the reset question with yes, so nobody is asked. True means that the
  // request went out, not that the processor confirmed it.
  if (!s.finished({{"slot", slot}}))
    return cliexit::kFailed;
  ctx.out.say(QStringLiteral("Preset %1 reset.").arg(slot));
  return ctx.out.done({{"slot", slot}});
}

int runRename(CliContext &ctx)
{
  int status = 0;
  // The name must arrive as one word, so a name with a blank in it has to be quoted in the shell.
  if (ctx.words.size() != 3)
    return ctx.usageError(
        QCoreApplication::translate("Cli", "presets rename needs a slot and a name"));
  const int slot = slotWord(ctx, 1, &status);
  if (slot < 0)
    return status;
  // Checked before the port is opened: a name the run would refuse is a usage error.
  const QString name = presetname::normalized(ctx.word(2));
  // An empty text means the name is good. The normalized form is what is tested, sent and
  // reported, so the three cannot differ.
  if (const QString wrong = presetname::error(name); !wrong.isEmpty())
    return ctx.usageError(wrong);
  PresetCliSession s(ctx);
  if (!s.open())
    return s.failureStatus();
  s.run.rename(slot, name);
  if (!s.finished({{"slot", slot}, {"name", name}}))
    return cliexit::kFailed;
  ctx.out.say(QStringLiteral("Preset %1 renamed to %2.").arg(slot).arg(name));
  return ctx.out.done({{"slot", slot}, {"name", name}});
}

int runPresets(CliContext &ctx)
{
  const QString sub = ctx.word(0);
  if (sub == QLatin1String("list"))
    return runList(ctx);
  if (sub == QLatin1String("get"))
    return runGet(ctx);
  if (sub == QLatin1String("put"))
    return runPut(ctx);
  if (sub == QLatin1String("reset"))
    return runReset(ctx);
  if (sub == QLatin1String("rename"))
    return runRename(ctx);
  if (sub.isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "presets needs list, get, put, reset or rename"));
  // The word and the hint go into one arg() call, which fills both places at once; a "%2" typed by
  // the user stays as typed.
  const QString near = cliNearest(sub, {"list", "get", "put", "reset", "rename"});
  return ctx.usageError(
      QCoreApplication::translate("Cli", "unknown presets command \"%1\"%2")
          .arg(sub, near.isEmpty()
                        ? QString()
                        : QCoreApplication::translate("Cli", " (did you mean %1?)").arg(near)));
}

// Built at program start, as an object at namespace scope; runPresets is reached only through it.
// The long option name must stay equal to kOutput, under which runGet looks up the value.
CliCommandRegistration presets(
    {QStringLiteral("presets"),
     QStringLiteral("--port P presets list | get SLOT -o FILE | put FILE | reset SLOT | rename "
                    "SLOT NAME"),
     QT_TRANSLATE_NOOP("CliHelp",
                       "Lists, downloads, uploads, resets and renames single Global Presets."),
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "list            the 16 presets as \"000.\" to \"015.\" with their names; with --json "
         "each slot's name and the four bytes after it\n"
         "get SLOT -o F   downloads the preset of SLOT (0-15) into the single preset file F "
         "(317 bytes, by convention NAME.preset), written under exactly that name; an existing "
         "F is replaced only with --yes or after a question on a terminal, else exit status 2 "
         "before anything is sent\n"
         "put F           uploads the single preset file F into the slot named inside it; "
         "asks first (--yes); a file that is not a sound preset (size, header, slot, checksum) "
         "is refused with exit status 2 before anything is sent\n"
         "reset SLOT      resets the preset of SLOT\n"
         "rename SLOT N   renames the preset of SLOT to N (at most 9 characters, upper case)\n"
         "Each wait for the processor is bounded by --timeout S (5 s); --yes answers the "
         "questions.\n"
         "Exit status: 0 done, 1 no answer or the file could not be written, 2 usage or bad "
         "file, 130 interrupted."),
     {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                         QT_TRANSLATE_NOOP("CliHelp", "The file to write."),
                         QStringLiteral("FILE"))},
     runPresets});

} // namespace
