/*
 * Carries one preset job at a time from its request to its outcome. A job call passes mayStart,
 * claims the run with begin, then either asks the policy or sends its request and arms the timer.
 * Replies are matched against the current job and a running timer; they move the job on, complete
 * it or fail it. However a job ends, it goes through finish, which clears the state before it
 * reports. Since a policy may answer at once or much later, the steps after a question live in
 * continuations, and the job calls find out through goesOn whether the job has already ended
 * without success.
 */
#include "presets/PresetRun.h"

#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/Frame.h"
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/FileWriting.h"
#include "presets/PresetFile.h"
#include "presets/PresetFrame.h"
#include "presets/PresetLink.h"
#include "presets/PresetName.h"
#include "presets/PresetPolicy.h"
#include "presets/TextHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

#include <utility>

namespace {

// Guards the uses of a slot as a bit index and as a one-byte payload. The value -1, used for "no
// slot", fails here.
bool isSlot(int slot)
{
  return slot >= 0 && slot < presetframe::PresetCount;
}

QString native(const QString &path)
{
  return QDir::toNativeSeparators(path);
}

// Shared fallback that holds no state. Because it stands in for a null policy, the run can call
// policy without testing the pointer.
RefusingPresetPolicy refusing;

using Kind = PresetOutcome::Kind;
using Q = PresetPolicy::Question;

// Only marked for translation here; the text is translated where it is used, so a language chosen
// after start-up still applies.
const char *const kSelectFirst =
    QT_TRANSLATE_NOOP("PresetRun", "Please select a Global Preset from the List first");
const char *const kBackupTitle = QT_TRANSLATE_NOOP("PresetRun", "Save Global Presets as file");

} // namespace

// Store, link and policy are used but not owned, so they must outlive the jobs that use them. The
// bit array gets its full size here, which lets missingExportSlots run before the first backup; it
// then reports every slot.
PresetRun::PresetRun(TCoreData &store, PresetLink &link, QObject *parent)
    : QObject(parent), data(store), link(link), policy(&refusing),
      exportArrived(presetframe::PresetCount)
{
  // Each arming gives at most one expiry. A repeating timer would fire again during whatever job
  // came next.
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, this, [this] {
    // The division by 1000.0 keeps fractions: 2500 ms is shown as 2.5 s.
    finish(Kind::TimedOut, QCoreApplication::translate(
                               "PresetRun", "No answer from the processor within %1 s: %2 did "
                                            "not arrive.")
                               .arg(timeoutMs / 1000.0)
                               .arg(awaited()));
  });
}

void PresetRun::setPolicy(PresetPolicy *p)
{
  // The question open with the old policy would never be answered: its job ends here.
  if (isAsking())
    cancel();
  // Set only after the cancel above, so that the old policy, not the new one, is told to withdraw
  // its question.
  policy = p ? p : &refusing;
}

QString PresetRun::awaited() const
{
  // A job whose question is open waits for the user, not for the processor.
  if (isBusy() && isAsking())
    return QCoreApplication::translate("PresetRun", "the answer to its question");
  // There is no default branch, so the compiler can warn when a new job has no text here.
  switch (current) {
  case PresetJob::None: return {};
  case PresetJob::List:
    return QCoreApplication::translate("PresetRun", "the preset names (reply 21)");
  case PresetJob::Get:
    return QCoreApplication::translate("PresetRun", "the preset of slot %1 (reply 14)").arg(slot);
  case PresetJob::Put:
    return QCoreApplication::translate("PresetRun",
                                       "the acknowledgement of the upload to slot %1 (reply 17)")
        .arg(slot);
  case PresetJob::Reset:
    return QCoreApplication::translate("PresetRun", "the writing of the reset request");
  case PresetJob::Rename:
    return QCoreApplication::translate("PresetRun", "the writing of the rename request");
  // A backup awaits the slot after the last one stored: lastSlot is -1 at the start, which names
  // slot 0, and after slot 3 the text names slot 4.
  case PresetJob::Backup:
    return QCoreApplication::translate("PresetRun", "the preset of slot %1 (reply 19)")
        .arg(lastSlot + 1);
  case PresetJob::Restore:
    return QCoreApplication::translate("PresetRun", "the acknowledgement of slot %1 (reply 20)")
        .arg(nextImportSlot);
  }
  return {};
}

int PresetRun::awaitedSlot() const
{
  switch (current) {
  case PresetJob::Backup: return lastSlot + 1;
  case PresetJob::Restore: return nextImportSlot;
  case PresetJob::None:
  case PresetJob::List: return -1;
  default: return slot;
  }
}

// ---- the life of a job ----------------------------------------------------------------------

bool PresetRun::refuse(PresetJob job, int s, const QString &text)
{
  // Reports through finished without touching the current job, the timer or the busy state, so a
  // refused call leaves a running job undisturbed. The constant false lets callers return the
  // result directly.
  PresetOutcome o;
  o.job = job;
  o.kind = Kind::Refused;
  o.text = text;
  o.slot = s;
  emit finished(o);
  return false;
}

// The checks run from the run's own state outwards: busy, unusable setting, start guard,
// connection. The first that fails supplies the text, so the guard is not called while a job is
// running.
bool PresetRun::mayStart(PresetJob job, int s)
{
  if (isBusy())
    return refuse(job, s,
                  QCoreApplication::translate(
                      "PresetRun", "A preset transfer is running (waiting for %1); it must end "
                                   "or be cancelled first.")
                      .arg(awaited()));
  if (!settingError.isEmpty())
    return refuse(job, s, settingError);
  const QString why = startGuard ? startGuard() : QString();
  if (!why.isEmpty())
    return refuse(job, s, why);
  if (!link.isDeviceConnected())
    return refuse(job, s, QCoreApplication::translate("PresetRun", "Not connected!"));
  return true;
}

// Must follow a successful mayStart, since it overwrites the state of the job before. Callers that
// need saveTo set it after this call, because it is cleared here. busyChanged comes last so that
// its listeners already see the new job.
void PresetRun::begin(PresetJob job, int s)
{
  // Counting up before use makes the first job number 1, which cannot match the initial endedRun
  // of 0.
  ++serial;
  current = job;
  slot = s;
  file.clear();
  saveTo.clear();
  // A new scope object for each job keeps a write callback of an earlier job from completing this
  // one.
  jobScope = std::make_unique<QObject>();
  emit busyChanged(true);
}

// Starting a QTimer that is already running restarts it. With 5000 ms and a new slot every 3 s, a
// backup therefore never times out, however long it takes as a whole.
void PresetRun::waitForProcessor()
{
  timer.start(timeoutMs);
}

// The single exit of a started job. The outcome is put together first, the state is cleared next,
// and the signals go out last. Returns true only for Completed, so a caller can pass the result
// on.
bool PresetRun::finish(Kind kind, const QString &text, const QString &f)
{
  // A second ending, such as an interrupt after a time-out, stops here and sends no second
  // finished.
  if (!isBusy())
    return false;
  timer.stop();
  PresetOutcome o;
  o.job = current;
  o.kind = kind;
  o.text = text;
  o.slot = slot;
  // The explicit path serves endings that come before or without the file member being set, such
  // as a file that could not be read.
  o.file = f.isEmpty() ? file : f;
  // Has to be read while current and openQuestion still hold; after they are cleared awaited()
  // would give an empty text.
  if (kind != Kind::Completed)
    o.awaited = awaited();
  // The number is zeroed before the policy is told, so an answer given from inside withdraw is
  // already dropped.
  if (std::exchange(openQuestion, 0) != 0)
    policy->withdraw();
  // Recorded before the signals, because goesOn reads it once the call that started the job gets
  // control back.
  endedRun = serial;
  endedOk = kind == Kind::Completed;
  // Destroying the scope drops a write callback that is still pending for this job.
  jobScope.reset();
  current = PresetJob::None;
  // The run is idle by now, so a listener of finished may start the next job from its handler.
  emit busyChanged(false);
  emit finished(o);
  return kind == Kind::Completed;
}

// Builds the guarded callback for one question. It is evaluated as an argument, so the question
// already counts as open when the policy is called and may answer at once.
template <class T> std::function<void(T)> PresetRun::onAnswer(std::function<void(T)> next)
{
  // Numbers start at 1 because 0 means that no question is open.
  const quint64 question = ++questions;
  openQuestion = question;
  // The end of the job withdraws its question, so an answer given afterwards finds another
  // number here; the run may be gone altogether by then.
  return [self = QPointer<PresetRun>(this), question, next = std::move(next)](T answer) {
    if (!self || self->openQuestion != question)
      return;
    // Cleared before the next step, as that step may ask a question of its own; clearing
    // afterwards would wipe the new number and lose its answer. It also makes a second answer to
    // the same question fall through.
    self->openQuestion = 0;
    next(std::move(answer));
  };
}

// False only if job `run` is the one that ended last and it did not complete. A job still waiting
// for an answer or a reply has not been recorded as ended, so it gives true.
bool PresetRun::goesOn(quint64 run) const
{
  return endedRun != run || endedOk;
}

void PresetRun::cancel()
{
  if (isBusy())
    finish(
        Kind::Cancelled,
        QCoreApplication::translate("PresetRun", "Cancelled while waiting for %1.").arg(awaited()));
}

void PresetRun::interrupt(const QString &reason)
{
  // With no job running this does nothing, since finish returns at once when idle.
  finish(Kind::Interrupted, reason);
}

// Requests with small payloads go to the send log as hex. The callers that pass false leave that
// line out, and the preset uploads write a debug text instead.
void PresetRun::send(const QByteArray &frame, bool toSendLog)
{
  link.sendFrame(frame);
  if (toSendLog)
    link.appendSendLog(hexText(frame, QStringLiteral(" "), false));
}

void PresetRun::completeWhenWritten(const QString &text)
{
  // The processor answers neither a reset nor a rename: the job is done once the request is
  // on the wire.
  // Bound to the job: one ended otherwise (timed out, stopped) is not completed afterwards.
  link.afterWritten(jobScope.get(), [this, text] {
    finish(Kind::Completed, text);
    emit namesMayHaveChanged();
  });
}

// ---- jobs -----------------------------------------------------------------------------------

bool PresetRun::list()
{
  // The returns of refuse and mayStart have already emitted finished, so the job calls only pass
  // false on.
  if (!mayStart(PresetJob::List))
    return false;
  begin(PresetJob::List, -1);
  send(buildFrame(NAMELIST, {}), true);
  emit started(PresetJob::List, -1);
  waitForProcessor();
  return true;
}

bool PresetRun::get(int s, const QString &target)
{
  // Tested before mayStart, so a call without a selected slot is told to select one even when the
  // device is not connected.
  if (!isSlot(s))
    return refuse(PresetJob::Get, s, tr(kSelectFirst));
  if (!mayStart(PresetJob::Get, s))
    return false;
  begin(PresetJob::Get, s);
  saveTo = target;
  // The payload is the slot as one byte; the slot check above keeps it within 0 to 15.
  send(buildFrame(PRESETGET, QByteArray(1, char(s))), true);
  emit started(PresetJob::Get, s);
  waitForProcessor();
  return true;
}

bool PresetRun::put()
{
  if (!mayStart(PresetJob::Put))
    return false;
  begin(PresetJob::Put, -1);
  // Taken before the question: an immediate answer can end this job and a listener can start
  // another, after which serial would name the wrong one.
  const quint64 run = serial;
  policy->fileToRead(QCoreApplication::translate("PresetRun", "Upload single Global Preset"),
                     presetfile::filter(),
                     onAnswer<QString>([this](const QString &path) { readPut(path); }));
  return goesOn(run);
}

// Second step of put, reached only while the job is still running. An empty path means that no
// file was chosen and ends the job as Cancelled, not Failed.
void PresetRun::readPut(const QString &chosen)
{
  const QString path = filewriting::trimmedName(chosen);
  if (path.isEmpty()) {
    finish(Kind::Cancelled, QCoreApplication::translate("PresetRun", "Upload cancelled."));
    return;
  }
  const presetfile::ReadResult r = presetfile::read(path);
  // Every refusal is told with its reason: a silent one would look like an upload that never
  // started.
  if (r.status != presetfile::ReadResult::Ok) {
    finish(Kind::Failed, QCoreApplication::translate("PresetRun", "Upload cancelled. ") + r.reason,
           path);
    return;
  }
  beginPut(r.frame, path);
}

bool PresetRun::putChecked(const QByteArray &frame, const QString &f)
{
  if (!mayStart(PresetJob::Put))
    return false;
  begin(PresetJob::Put, -1);
  return beginPut(frame, f);
}

// Common last part of put and putChecked. Both begin without a slot, so it is taken from the frame
// here, and together with the file it then appears in the outcome of whatever ending follows.
bool PresetRun::beginPut(const QByteArray &frame, const QString &f)
{
  file = f;
  slot = presetframe::slotOf(frame);
  // The file was checked when read; checked again because this is the last point before the
  // processor.
  QString why;
  if (!presetframe::isPresetFrame(frame, &why))
    return finish(
        Kind::Failed,
        QCoreApplication::translate("PresetRun", "Upload cancelled. %1 %2").arg(native(f), why));
  const quint64 run = serial;
  policy->confirm(
      Q::Upload, InfoLine::translate("PresetRun", "Upload single Global Preset to device"),
      InfoLine::translate(
          "PresetRun", "Are you sure to upload single Global Preset to device?\nGlobal Preset %1 "
                       "on the processor is replaced by the preset in %2.")
          .arg(data.presetLabel(slot, true).trimmed())
          .arg(native(f)),
      onAnswer<bool>([this, frame](bool yes) {
        // The frame is captured by value because the answer may come long after this function has
        // returned.
        if (yes)
          sendPut(frame);
        else
          finish(Kind::Cancelled, QCoreApplication::translate("PresetRun", "Upload cancelled."));
      }));
  return goesOn(run);
}

void PresetRun::sendPut(const QByteArray &frame)
{
  // loaded keeps the frame as it came from the file; only the copy that is sent carries the
  // PRESETPUT command.
  loaded = frame;
  const QByteArray out = presetframe::recode(frame, PRESETPUT);
  send(out, false);
  debugText(lcPresets(), QStringLiteral("load preset from local---- --") +
                             hexText(out, QStringLiteral(" "), true));
  emit started(PresetJob::Put, slot);
  waitForProcessor();
}

bool PresetRun::reset(int s)
{
  if (!isSlot(s))
    return refuse(PresetJob::Reset, s, tr(kSelectFirst) + '.');
  if (!mayStart(PresetJob::Reset, s))
    return false;
  begin(PresetJob::Reset, s);
  const quint64 run = serial;
  // Read once, so the question and both closing texts name the preset alike, even if the stored
  // names change while the question is open.
  const QString label = data.presetLabel(s, true).trimmed();
  policy->confirm(
      Q::Reset, InfoLine::translate("PresetRun", "Reset Global Preset"),
      InfoLine::translate("PresetRun", "Are you sure to reset Global Preset %1 on the processor?")
          .arg(label),
      onAnswer<bool>([this, label](bool yes) {
        if (yes)
          sendReset(label);
        else
          finish(Kind::Cancelled,
                 QCoreApplication::translate("PresetRun", "Reset of Global Preset %1 cancelled.")
                     .arg(label));
      }));
  return goesOn(run);
}

void PresetRun::sendReset(const QString &label)
{
  send(buildFrame(PRESETRESET, QByteArray(1, char(slot))), true);
  emit started(PresetJob::Reset, slot);
  // Armed before completeWhenWritten, which can finish the job at once when nothing waits to be
  // written. In the opposite order the timer would be started for a job that is already over.
  waitForProcessor();
  completeWhenWritten(
      QCoreApplication::translate("PresetRun", "Global Preset %1 reset.").arg(label));
}

bool PresetRun::rename(int s, const std::optional<QString> &name)
{
  if (!isSlot(s))
    return refuse(PresetJob::Rename, s, tr(kSelectFirst) + '.');
  if (!mayStart(PresetJob::Rename, s))
    return false;
  begin(PresetJob::Rename, s);
  const quint64 run = serial;
  // A name given by the caller skips the question, but goes through the same check as one that was
  // typed in.
  if (name)
    sendRename(name);
  else
    policy->newName(s, data.presetLabel(s, false),
                    onAnswer<std::optional<QString>>(
                        [this](const std::optional<QString> &chosen) { sendRename(chosen); }));
  return goesOn(run);
}

void PresetRun::sendRename(const std::optional<QString> &chosen)
{
  const int s = slot;
  // Pads to three digits: slot 3 becomes 003.
  const QString label = QString::number(s).rightJustified(3, u'0');
  // No name at all counts as a cancel, whereas an empty text goes on and is refused by the name
  // check below.
  if (!chosen) {
    finish(Kind::Cancelled,
           QCoreApplication::translate("PresetRun", "Rename of Global Preset %1 cancelled.")
               .arg(label));
    return;
  }
  // A name the processor cannot keep is never cut or mangled on the way: nothing is sent.
  const QString newName = presetname::normalized(*chosen);
  if (const QString wrong = presetname::error(newName); !wrong.isEmpty()) {
    // Although the kind is Refused, the job had begun, so it has to end through finish; refuse
    // would leave the run busy.
    finish(Kind::Refused, QStringLiteral("Global Preset %1 not renamed: %2").arg(label, wrong));
    return;
  }
  // The store takes the name first because the payload is read back from it: one slot byte
  // followed by at most nine name bytes.
  data.setPresetName(s, newName);
  send(buildFrame(PRESETRENAME, QByteArray(1, char(s)) + data.nameEntry(s).left(9)), false);
  emit started(PresetJob::Rename, s);
  waitForProcessor();
  completeWhenWritten(QCoreApplication::translate("PresetRun", "Global Preset %1 renamed to %2.")
                          .arg(label, data.presetLabel(s, false).trimmed()));
}

bool PresetRun::backup(const QString &target)
{
  if (!mayStart(PresetJob::Backup))
    return false;
  begin(PresetJob::Backup, -1);
  saveTo = target;
  // Presets of an earlier backup may still lie in the store. Clearing the bits makes only the
  // replies of this run count as arrived.
  exportArrived.fill(false);
  lastSlot = -1;
  send(buildFrame(MEMEXPORT, QByteArray(1, char(0))), false);
  emit started(PresetJob::Backup, -1);
  waitForProcessor();
  return true;
}

bool PresetRun::restore()
{
  if (!mayStart(PresetJob::Restore))
    return false;
  begin(PresetJob::Restore, -1);
  const quint64 run = serial;
  policy->fileToRead(QCoreApplication::translate("PresetRun", "Upload Global Presets file"),
                     backupfile::filter(),
                     onAnswer<QString>([this](const QString &path) { readRestore(path); }));
  return goesOn(run);
}

// Reads and checks the file before the user is asked to confirm, so the question only comes up for
// a file that could be read.
void PresetRun::readRestore(const QString &chosen)
{
  const QString path = filewriting::trimmedName(chosen);
  if (path.isEmpty()) {
    finish(Kind::Cancelled,
           QCoreApplication::translate("PresetRun", "Upload of all Global Presets cancelled."));
    return;
  }
  const backupfile::ReadResult r = backupfile::read(path);
  if (r.status != backupfile::ReadResult::Ok) {
    finish(Kind::Failed, r.reason, path);
    return;
  }
  beginRestore(r.blocks, path);
}

bool PresetRun::restoreChecked(const QByteArray &blocks, const QString &f)
{
  if (!mayStart(PresetJob::Restore))
    return false;
  begin(PresetJob::Restore, -1);
  return beginRestore(blocks, f);
}

// Common last part of restore and restoreChecked. It leaves slot at -1, as the job concerns all
// slots.
bool PresetRun::beginRestore(const QByteArray &blocks, const QString &f)
{
  file = f;
  const quint64 run = serial;
  policy->confirm(
      Q::Restore, InfoLine::translate("PresetRun", "Upload Global Preset file to device."),
      InfoLine::translate("PresetRun",
                          "Are you sure to upload Global Presets to device?\nAll 16 Global Presets "
                          "on the processor are replaced by the presets in %1.")
          .arg(native(f)),
      onAnswer<bool>([this, blocks](bool yes) {
        if (yes)
          sendRestore(blocks);
        else
          finish(Kind::Cancelled, QCoreApplication::translate(
                                      "PresetRun", "Upload of all Global Presets cancelled."));
      }));
  return goesOn(run);
}

void PresetRun::sendRestore(const QByteArray &blocks)
{
  // The blocks go into the store first, because sendImportBlock takes each one from there as its
  // turn comes.
  if (!data.setAllBlocks(blocks)) {
    finish(Kind::Failed, QCoreApplication::translate(
                             "PresetRun", "%1 does not hold 16 presets; nothing was sent.")
                             .arg(native(file)));
    return;
  }
  nextImportSlot = 0;
  lastSlot = -1;
  // Only slot 0 is sent here. Each further slot follows from memoryImportAcknowledged, so one
  // block at most awaits its acknowledgement.
  if (!sendImportBlock(0)) {
    finish(Kind::Failed,
           QCoreApplication::translate("PresetRun",
                                       "The restore could not send the preset of slot 0 from %1.")
               .arg(native(file)));
    return;
  }
  emit started(PresetJob::Restore, -1);
  waitForProcessor();
}

// Sends nothing when it returns false. It does not end the job itself; the callers do, each with
// its own text.
bool PresetRun::sendImportBlock(int s)
{
  if (!isSlot(s))
    return false;
  const QByteArray stored = data.block(s);
  // A slot never filled holds zeros; such a block must not reach the processor.
  QString why;
  if (!presetframe::isPresetFrame(stored, &why)) {
    debugText(lcPresets(), QStringLiteral("memory import of slot %1 refused: %2").arg(s).arg(why));
    return false;
  }
  const QByteArray f = presetframe::recode(stored, MEMIMPORT);
  send(f, false);
  debugText(lcPresets(), hexText(f, QStringLiteral(" "), true));
  return true;
}

// ---- files ----------------------------------------------------------------------------------

void PresetRun::saveDownload(const QByteArray &frame)
{
  // A path given with the request replaces both the question and the file choice.
  if (!saveTo.isEmpty()) {
    writeDownload(frame, saveTo);
    return;
  }
  policy->confirm(
      Q::SaveDownload, InfoLine::translate("PresetRun", "Save Preset to file."),
      InfoLine::translate("PresetRun",
                          "Single Global Preset downloaded,are you sure to save as file ?"),
      onAnswer<bool>([this, frame](bool yes) {
        if (!yes) {
          // An empty path is how writeDownload learns that nothing is to be saved; declining the
          // file choice ends the same way.
          writeDownload(frame, {});
          return;
        }
        policy->fileToWrite(
            QCoreApplication::translate("PresetRun", "Save single Global Preset file"),
            presetfile::filter(), presetfile::Suffix,
            onAnswer<QString>([this, frame](const QString &path) { writeDownload(frame, path); }));
      }));
}

// Ends the job in each of its branches. The timer was stopped when the reply came, so no time-out
// can cut into the writing.
void PresetRun::writeDownload(const QByteArray &frame, const QString &path)
{
  const QString label = QString::number(slot).rightJustified(3, u'0');
  if (path.isEmpty()) {
    finish(Kind::Cancelled, QCoreApplication::translate(
                                "PresetRun", "Global Preset %1 was downloaded and not saved.")
                                .arg(label));
    return;
  }
  const QString error = filewriting::writeWholeFile(path, presetfile::contents(frame));
  if (!error.isEmpty()) {
    finish(Kind::Failed, error, path);
    return;
  }
  finish(Kind::Completed,
         QCoreApplication::translate("PresetRun", "Global Preset %1 saved to %2.")
             .arg(label, native(path)),
         path);
}

QList<int> PresetRun::missingExportSlots() const
{
  QList<int> missing;
  for (int i = 0; i < presetframe::PresetCount; ++i)
    if (!exportArrived.testBit(i))
      missing << i;
  return missing;
}

// Runs once the last slot has arrived, whether or not all the others did. Without gaps it goes
// straight on to saving; with gaps the outcome depends on whether a path was given up front.
void PresetRun::saveBackup()
{
  // A backup is only worth restoring when every slot came from this download.
  QStringList missing;
  for (int i : missingExportSlots())
    missing << QString::number(i);
  if (missing.isEmpty()) {
    askToSaveBackup();
    return;
  }
  // Built once for both uses: the question and the failure text. If slots 2 and 7 are missing, it
  // names "2, 7".
  const InfoLine lackLine =
      InfoLine::translate("PresetRun", "The presets of slot(s) %1 did not arrive in this "
                                       "download; the file would hold older or empty data "
                                       "for them.")
          .arg(missing.join(QStringLiteral(", ")));
  const QString lack = lackLine.text();
  const QString notWritten =
      lack + QCoreApplication::translate("PresetRun", " The file was not written.");
  // A file named up front is the backup the caller relies on: never one with gaps.
  if (!saveTo.isEmpty()) {
    finish(Kind::Failed, notWritten);
    return;
  }
  policy->confirm(
      Q::SaveIncomplete, InfoLine::translate("PresetRun", kBackupTitle),
      lackLine.followedBy(InfoLine::translate("PresetRun", " Save the file anyway?"), QString()),
      onAnswer<bool>([this, notWritten](bool save) {
        // Yes accepts the gaps only. The next step still checks the contents and then asks whether
        // to save at all.
        if (save)
          askToSaveBackup();
        else
          finish(Kind::Failed, notWritten);
      }));
}

void PresetRun::askToSaveBackup()
{
  // A file that restore would refuse must not replace a good backup.
  const QString unfit = backupfile::problem(data.allBlocks());
  if (!unfit.isEmpty()) {
    finish(Kind::Failed, QCoreApplication::translate(
                             "PresetRun", "The download does not hold 16 presets: %1. The file "
                                          "was not written.")
                             .arg(unfit));
    return;
  }
  if (!saveTo.isEmpty()) {
    writeBackup(saveTo);
    return;
  }
  policy->confirm(
      Q::SaveBackup, InfoLine::translate("PresetRun", kBackupTitle),
      InfoLine::translate("PresetRun", "Global Presets downloaded, are you sure to save as file?"),
      onAnswer<bool>([this](bool save) {
        if (!save) {
          writeBackup({});
          return;
        }
        policy->fileToWrite(tr(kBackupTitle), backupfile::filter(), backupfile::Suffix,
                            onAnswer<QString>([this](const QString &path) { writeBackup(path); }));
      }));
}

void PresetRun::writeBackup(const QString &path)
{
  if (path.isEmpty()) {
    finish(Kind::Cancelled, QCoreApplication::translate(
                                "PresetRun", "Global Presets downloaded; no file was written."));
    return;
  }
  // The file is made from the store as it is now, not from frames kept aside by the job.
  const QString error = filewriting::writeWholeFile(path, backupfile::contents(data.allBlocks()));
  if (!error.isEmpty()) {
    finish(Kind::Failed, error, path);
    return;
  }
  debugText(lcPresets(), hexText(data.block(0), QStringLiteral(" "), true));
  finish(Kind::Completed,
         QCoreApplication::translate("PresetRun", "All 16 Global Presets saved to %1.")
             .arg(native(path)),
         path);
}

// ---- replies --------------------------------------------------------------------------------

void PresetRun::presetNamesReceived(const QByteArray &frame)
{
  // A reply the store does not accept neither signals nor ends a list job, which goes on waiting
  // until its time-out.
  if (!data.storePresetNames(frame))
    return;
  emit presetListChanged();
  // Names that arrive during another job refresh the list but leave that job alone.
  // presetListChanged has gone out first, so the new names are known when finished comes.
  if (current == PresetJob::List)
    finish(Kind::Completed,
           QCoreApplication::translate("PresetRun", "List of Global Presets completed!"));
}

void PresetRun::singlePresetReceived(const QByteArray &frame)
{
  // The timer runs only while a reply is due. A second reply that arrives while the save question
  // is open is therefore ignored.
  if (current != PresetJob::Get || !timer.isActive()) {
    debugText(lcPresets(), QStringLiteral("preset reply without a download waiting"));
    return;
  }
  // From here on the job waits for the user or the disk, and neither may run into the processor's
  // time-out.
  timer.stop();
  if (frame.size() != presetframe::FrameSize) {
    finish(Kind::Failed,
           QCoreApplication::translate("PresetRun", "Not right preset file to exported~!"));
    return;
  }
  const int got = presetframe::slotOf(frame);
  // Without this check, a late reply to an earlier request could be saved as the preset that was
  // asked for.
  if (got != slot) {
    finish(Kind::Failed, QCoreApplication::translate(
                             "PresetRun", "The processor sent the preset of slot %1 instead of "
                                          "slot %2; nothing was saved.")
                             .arg(got)
                             .arg(slot));
    return;
  }
  saveDownload(frame);
}

void PresetRun::singlePresetUploaded()
{
  // While the file choice or the confirmation is open the timer is not running, so a stray
  // acknowledgement cannot complete an upload that was never sent.
  if (current != PresetJob::Put || !timer.isActive()) {
    debugText(lcPresets(), QStringLiteral("upload acknowledgement without an upload waiting"));
    return;
  }
  finish(Kind::Completed,
         QCoreApplication::translate("PresetRun", "Global Preset %1 uploaded from %2.")
             .arg(QString::number(slot).rightJustified(3, u'0'), native(file)));
  emit namesMayHaveChanged();
}

void PresetRun::memoryExportReceived(const QByteArray &frame)
{
  if (current != PresetJob::Backup || !timer.isActive()) {
    debugText(lcPresets(), QStringLiteral("backup reply without a backup waiting"));
    return;
  }
  // Frames too short for a preset or naming no slot 0..15 are neither stored nor counted; a
  // slot that came before in this run is no progress.
  const int s = frame.size() >= presetframe::FrameSize ? presetframe::slotOf(frame) : -1;
  // The slot test comes first because testBit needs an index inside the array. A repeated slot
  // returns before the timer is touched, so repeats cannot keep a stalled backup alive.
  if (isSlot(s) && exportArrived.testBit(s)) {
    debugTextNumber(lcPresets(), QStringLiteral("memory export repeats slot "), s);
    return;
  }
  if (!data.storePresetBlock(frame))
    return;
  exportArrived.setBit(s);
  lastSlot = s;
  debugTextNumber(lcPresets(), QStringLiteral("memory export index is :  "), s);
  waitForProcessor();
  emit progress(PresetJob::Backup, s);
  // The last slot ends the download even if others are missing; saveBackup deals with the gaps.
  // The job is tested again because a listener of progress may have cancelled it.
  if (s == presetframe::PresetCount - 1 && current == PresetJob::Backup) {
    timer.stop();
    saveBackup();
  }
}

void PresetRun::memoryImportAcknowledged(const QByteArray &frame)
{
  const int s = presetframe::slotOf(frame);
  debugTextNumber(lcPresets(), QStringLiteral("memory import index is   "), s);
  if (current != PresetJob::Restore || !timer.isActive()) {
    debugText(lcPresets(), QStringLiteral("restore acknowledgement without a restore waiting"));
    return;
  }
  // Each slot is sent after the one before was acknowledged: a repeat is no progress, any
  // other slot than the awaited one means the processor did not take what was sent.
  if (isSlot(s) && s < nextImportSlot)
    return;
  if (s != nextImportSlot) {
    finish(Kind::Failed, QCoreApplication::translate(
                             "PresetRun", "The processor acknowledged slot %1 while slot %2 was "
                                          "awaited; the restore from %3 stopped with slots %2 to "
                                          "15 not confirmed.")
                             .arg(s)
                             .arg(nextImportSlot)
                             .arg(native(file)));
    return;
  }
  lastSlot = s;
  waitForProcessor();
  emit progress(PresetJob::Restore, s);
  // A listener of progress may have ended the job; without this test the next block would still be
  // sent.
  if (current != PresetJob::Restore)
    return;
  if (s == presetframe::PresetCount - 1) {
    finish(Kind::Completed,
           QCoreApplication::translate("PresetRun", "All 16 Global Presets uploaded from %1.")
               .arg(native(file)));
    emit namesMayHaveChanged();
    return;
  }
  // Set before sending, so the awaited slot is right both for the coming acknowledgement and for
  // the failure text below.
  nextImportSlot = s + 1;
  if (!sendImportBlock(nextImportSlot))
    finish(Kind::Failed, QCoreApplication::translate(
                             "PresetRun", "The restore could not send the preset of slot %1.")
                             .arg(nextImportSlot));
}
