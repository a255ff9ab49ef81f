/*
 * Drives preset traffic between the processor, the preset store and files on disk. A button flow
 * passes the start guard, asks its user where needed, then sends a request; requests that await an
 * answer mark a run in `current`, and their replies are taken only while that run is current.
 * Downloads go from the reply to a file, while uploads and restores fill `loaded` or the store
 * before the first frame leaves. Backup and restore span many replies: one collects arrivals as
 * bits, the other sends the next slot only after an acknowledgement.
 */
#include "presets/PresetTransfers.h"

#include "link/AppTitle.h"
#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/Frame.h"
#include "link/Prompter.h"
#include "link/TextHelpers.h"
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/FileWriting.h"
#include "presets/PresetFile.h"
#include "presets/PresetFrame.h"
#include "presets/PresetLink.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Accepts 0 to PresetCount - 1, so the -1 that stands for no selection fails the lower bound.
// Requests that take a selected slot test it here before it is narrowed to one payload byte.
bool isSlot(int slot)
{
  return slot >= 0 && slot < presetframe::PresetCount;
}

} // namespace

// exportArrived gets its full size here, one cleared bit per slot; the later bit tests rely on
// that size.
PresetTransfers::PresetTransfers(TCoreData &store, PresetLink &link, Prompter &prompter,
                                 QObject *parent)
    : QObject(parent), data(store), link(link), prompter(prompter),
      exportArrived(presetframe::PresetCount)
{}

// ---- button flows ---------------------------------------------------------------------------

bool PresetTransfers::refused()
{
  // An unset guard yields an empty string, which counts as permission. A non-empty answer becomes
  // the status text and stops the flow without emitting failed.
  const QString why = startGuard ? startGuard() : QString();
  if (why.isEmpty())
    return false;
  emit statusText(why);
  return true;
}

// Compares busy before and after, so busyChanged fires only when work starts or ends; a change
// from one run straight to another stays silent. `current` is set first, so a receiver that calls
// isBusy sees the new state.
void PresetTransfers::setRun(Run run)
{
  const bool wasBusy = isBusy();
  current = run;
  if (wasBusy != isBusy())
    emit busyChanged(isBusy());
}

// Clears the run before failed goes out, so a directly connected receiver finds no run in
// progress.
void PresetTransfers::failRun(const QString &reason)
{
  setRun(Run::None);
  emit indicatorsStopped();
  emit statusText(reason);
  emit failed(reason);
}

void PresetTransfers::abort(const QString &reason)
{
  if (isBusy())
    failRun(reason);
}

void PresetTransfers::downloadSinglePreset(int slot)
{
  if (!isSlot(slot)) {
    emit statusText(QStringLiteral("Please select a Global Preset from the List first"));
    return;
  }
  if (refused())
    return;
  requestSinglePreset(slot);
  if (link.isDeviceConnected())
    emit indicatorStarted(Indicator::Export);
}

void PresetTransfers::uploadSinglePresetFile()
{
  if (refused())
    return;
  // False covers a No, an empty file name and a refused file alike; only the refused file has
  // already shown its reason.
  if (!readSinglePresetFile()) {
    emit statusText(QStringLiteral("Upload cancelled."));
    return;
  }
  beginUpload();
}

void PresetTransfers::uploadCheckedPreset(const QByteArray &frame)
{
  if (refused())
    return;
  if (!confirmUpload()) {
    emit statusText(QStringLiteral("Upload cancelled."));
    return;
  }
  loaded = frame;
  beginUpload();
}

void PresetTransfers::beginUpload()
{
  if (link.isDeviceConnected())
    emit indicatorStarted(Indicator::Import);
  uploadSinglePreset();
}

void PresetTransfers::resetSelectedPreset(int slot)
{
  if (!isSlot(slot)) {
    emit statusText(QStringLiteral("Please select a Global Preset from the List first."));
    return;
  }
  if (refused() || !link.isPortOpen())
    return;
  resetPreset(slot);
  if (!link.isDeviceConnected())
    return;
  emit indicatorStarted(Indicator::Delete);
  // The processor does not answer a reset: the work is done once the request is on the wire.
  link.afterWritten(this, [this] {
    emit indicatorsStopped();
    emit namesMayHaveChanged();
  });
}

void PresetTransfers::renameSelectedPreset(int slot, const NameQuery &askName)
{
  if (!isSlot(slot) || refused())
    return;
  // This local `current` is the old label and hides the member `current`, the run, for the rest of
  // the method.
  const QString current = data.presetLabel(slot, false);
  const auto text = askName
                        ? askName(current)
                        : prompter.inputText(QStringLiteral("Rename"), QString(), current, false);
  // No value means there is nothing to rename to. Otherwise renamePresetTo repeats the slot and
  // guard checks, since the answer may come long after the first test.
  if (!text)
    return;
  renamePresetTo(slot, *text);
}

void PresetTransfers::renamePresetTo(int slot, const QString &name)
{
  if (!isSlot(slot) || refused())
    return;
  // The store is changed first because renamePreset takes the name it sends from data.nameEntry,
  // not from an argument. With the port closed, the new name stays in the store only.
  data.setPresetName(slot, filewriting::trimmedName(name).toUpper());
  if (!link.isPortOpen())
    return;
  renamePreset(slot);
  link.afterWritten(this, [this] { emit namesMayHaveChanged(); });
}

void PresetTransfers::exportAllPresets()
{
  if (refused())
    return;
  requestMemoryExport(0);
  if (link.isDeviceConnected())
    emit indicatorStarted(Indicator::MemoryExport);
}

void PresetTransfers::importAllPresets()
{
  if (refused())
    return;
  if (!readMemoryFile())
    return;
  beginRestore();
}

void PresetTransfers::restoreCheckedBackup(const QByteArray &blocks)
{
  if (refused())
    return;
  // The order matters: setAllBlocks runs only after a Yes, so declining leaves the stored presets
  // untouched.
  if (!confirmRestore() || !data.setAllBlocks(blocks))
    return;
  beginRestore();
}

void PresetTransfers::beginRestore()
{
  emit indicatorStarted(Indicator::MemoryImport);
  if (!link.isDeviceConnected())
    return;
  // The awaited slot and the run are both set before the first frame goes out, because
  // memoryImportAcknowledged judges each acknowledgement by them. From then on, every accepted
  // acknowledgement before the last slot triggers the next send.
  nextImportSlot = 0;
  setRun(Run::Restore);
  if (!sendMemoryImportBlock(0))
    failRun(QStringLiteral("The restore could not send the preset of slot 0."));
}

// ---- requests -------------------------------------------------------------------------------

void PresetTransfers::requestPresetNames()
{
  // Starts no run, so isBusy is unaffected, and presetNamesReceived takes the reply whatever run
  // is current.
  if (!link.isPortOpen())
    return;
  const QByteArray f = buildFrame(NAMELIST, {});
  link.sendFrame(f);
  link.appendSendLog(hexText(f, QStringLiteral(" "), false));
}

void PresetTransfers::requestSinglePreset(int slot)
{
  if (!link.isPortOpen() || !isSlot(slot))
    return;
  const QByteArray f = buildFrame(PRESETGET, QByteArray(1, char(slot)));
  // Slot and run are recorded before sending, so the reply is matched against this request and not
  // an earlier one.
  requestedSlot = slot;
  setRun(Run::SingleGet);
  link.sendFrame(f);
  link.appendSendLog(hexText(f, QStringLiteral(" "), false));
}

void PresetTransfers::resetPreset(int slot)
{
  if (!link.isPortOpen() || !isSlot(slot))
    return;
  const QByteArray f = buildFrame(PRESETRESET, QByteArray(1, char(slot)));
  link.sendFrame(f);
  link.appendSendLog(hexText(f, QStringLiteral(" "), false));
}

void PresetTransfers::renamePreset(int slot)
{
  if (!link.isPortOpen() || !isSlot(slot))
    return;
  // The payload is the slot byte followed by at most 9 bytes of the stored name entry, so 10 bytes
  // at most; anything further in the entry is not sent.
  const QByteArray payload = QByteArray(1, char(slot)) + data.nameEntry(slot).left(9);
  link.sendFrame(buildFrame(PRESETRENAME, payload));
}

void PresetTransfers::uploadSinglePreset()
{
  if (loaded.isEmpty())
    return;
  // readSinglePresetFile lets only preset frames in; checked again because this is the last
  // point before the processor.
  QString why;
  if (!presetframe::isPresetFrame(loaded, &why)) {
    debugText(lcPresets(), QStringLiteral("preset upload refused: ") + why);
    return;
  }
  const QByteArray f = presetframe::recode(loaded, PRESETPUT);
  // The run starts only when the frame is handed to the link; without a connected device it is
  // just logged and no acknowledgement is awaited.
  if (link.isDeviceConnected()) {
    setRun(Run::SinglePut);
    link.sendFrame(f);
  }
  debugText(lcPresets(), QStringLiteral("load preset from local---- --") +
                             hexText(f, QStringLiteral(" "), true));
}

void PresetTransfers::requestMemoryExport(int firstSlot)
{
  if (!link.isPortOpen())
    return;
  // fill keeps the array's size and clears the arrivals of the previous run; left set, those slots
  // would be dropped as repeats and would not be reported missing.
  exportArrived.fill(false);
  setRun(Run::Backup);
  link.sendFrame(buildFrame(MEMEXPORT, QByteArray(1, char(firstSlot))));
}

// Leaves the run state alone: false only tells the caller that nothing was sent, and beginRestore
// and memoryImportAcknowledged answer it with failRun.
bool PresetTransfers::sendMemoryImportBlock(int slot)
{
  if (!isSlot(slot))
    return false;
  const QByteArray stored = data.block(slot);
  // A slot never filled holds zeros; such a block must not reach the processor.
  QString why;
  if (!presetframe::isPresetFrame(stored, &why)) {
    debugText(lcPresets(),
              QStringLiteral("memory import of slot %1 refused: %2").arg(slot).arg(why));
    return false;
  }
  const QByteArray f = presetframe::recode(stored, MEMIMPORT);
  if (!link.isDeviceConnected())
    return false;
  link.sendFrame(f);
  debugText(lcPresets(), hexText(f, QStringLiteral(" "), true));
  return true;
}

// ---- files ----------------------------------------------------------------------------------

QString PresetTransfers::chosenSaveName(const QString &title, const QString &filter,
                                        const QString &suffix)
{
  const QString name = filewriting::trimmedName(prompter.saveFileName(title, filter));
  if (name.isEmpty())
    return {};
  // The window appends the suffix every time, even to a name that already ends with it, so
  // the dialog never saw the name that is written: a file of that name is asked about here.
  const QString path = appendSuffix ? name + suffix : name;
  if (askReplace && QFileInfo::exists(path) &&
      !prompter.askYesNo(title, QStringLiteral("The file %1 already exists. Replace it?")
                                    .arg(QDir::toNativeSeparators(path))))
    return {};
  return path;
}

QString PresetTransfers::chosenOpenName(const QString &title, const QString &filter)
{
  return filewriting::trimmedName(prompter.openFileName(title, filter));
}

bool PresetTransfers::confirmUpload()
{
  return prompter.askYesNo(
      QStringLiteral("Upload single Global Preset to device"),
      QStringLiteral("Are you sure to upload single Global Preset to device?"));
}

bool PresetTransfers::confirmRestore()
{
  return prompter.askYesNo(QStringLiteral("Upload Global Preset file to device."),
                           QStringLiteral("Are you sure to upload Global Presets to device?"));
}

bool PresetTransfers::readSinglePresetFile()
{
  if (!confirmUpload())
    return false;
  const QString path =
      chosenOpenName(QStringLiteral("Upload single Global Preset"), presetfile::filter());
  if (path.isEmpty())
    return false;
  const presetfile::ReadResult r = presetfile::read(path);
  // Every refusal is told: a silent one would look like an upload that never started.
  if (r.status != presetfile::ReadResult::Ok) {
    prompter.showMessage(applicationTitle(), r.reason, Prompter::Icon::Warning);
    return false;
  }
  loaded = r.frame;
  return true;
}

// Each way out emits singlePresetSaveFinished once, so a caller can wait on it. The path is empty
// when no write was tried; after a failed write it names the file, with `written` false.
void PresetTransfers::saveSinglePresetFile(const QByteArray &frame)
{
  if (frame.size() != presetframe::FrameSize) {
    prompter.showMessage(applicationTitle(), QStringLiteral("Not right preset file to exported~!"),
                         Prompter::Icon::Information);
    emit singlePresetSaveFinished(false, {});
    return;
  }
  if (askSave &&
      !prompter.askYesNo(
          QStringLiteral("Save Preset to file."),
          QStringLiteral("Single Global Preset downloaded,are you sure to save as file ?"))) {
    emit singlePresetSaveFinished(false, {});
    return;
  }
  const QString path = chosenSaveName(QStringLiteral("Save single Global Preset file"),
                                      presetfile::filter(), presetfile::Suffix);
  if (path.isEmpty()) {
    emit singlePresetSaveFinished(false, {});
    return;
  }
  const QString error = filewriting::writeWholeFile(path, presetfile::contents(frame));
  if (!error.isEmpty()) {
    prompter.showMessage(applicationTitle(), error, Prompter::Icon::Error);
    emit singlePresetSaveFinished(false, path);
    return;
  }
  emit singlePresetSaveFinished(true, path);
}

bool PresetTransfers::readMemoryFile()
{
  if (!confirmRestore())
    return false;
  const QString path =
      chosenOpenName(QStringLiteral("Upload Global Presets file"), backupfile::filter());
  if (path.isEmpty())
    return false;
  const backupfile::ReadResult r = backupfile::read(path);
  if (r.status != backupfile::ReadResult::Ok) {
    prompter.showMessage(applicationTitle(), r.reason, Prompter::Icon::Warning);
    return false;
  }
  return data.setAllBlocks(r.blocks);
}

// Answers from the arrival bits, not from the store, so a slot that still holds data from an
// earlier transfer counts as missing. The numbers come out in ascending order.
QList<int> PresetTransfers::missingExportSlots() const
{
  QList<int> missing;
  for (int i = 0; i < presetframe::PresetCount; ++i)
    if (!exportArrived.testBit(i))
      missing << i;
  return missing;
}

// Works in a fixed order: arrivals, content, the save question, then the file name. Each way out
// emits backupSaveFinished once, with an empty path unless a write was attempted.
void PresetTransfers::saveMemoryFile()
{
  // A backup is only worth restoring when every slot came from this download.
  QStringList missing;
  for (int i : missingExportSlots())
    missing << QString::number(i);
  if (!missing.isEmpty()) {
    const QString title = QStringLiteral("Save Global Presets as file");
    const QString lack = QStringLiteral("The presets of slot(s) %1 did not arrive in this "
                                        "download; the file would hold older or empty data "
                                        "for them.")
                             .arg(missing.join(QStringLiteral(", ")));
    // Stays false unless the user agrees, so with askIncomplete off an incomplete backup is
    // reported and not written. If slots 3 and 7 had not arrived, the message would list "3, 7".
    bool save = false;
    if (askIncomplete)
      save = prompter.askYesNo(title, lack + QStringLiteral(" Save the file anyway?"));
    else
      prompter.showMessage(title, lack + QStringLiteral(" The file was not written."),
                           Prompter::Icon::Error);
    if (!save) {
      emit backupSaveFinished(false, {});
      return;
    }
  }
  // A file that restore would refuse must not replace a good backup.
  const QString unfit = backupfile::problem(data.allBlocks());
  // Agreeing to missing slots does not bypass this test, which judges what the store holds now,
  // older blocks included.
  if (!unfit.isEmpty()) {
    prompter.showMessage(QStringLiteral("Save Global Presets as file"),
                         QStringLiteral("The download does not hold 16 presets: %1. The file "
                                        "was not written.")
                             .arg(unfit),
                         Prompter::Icon::Error);
    emit backupSaveFinished(false, {});
    return;
  }
  if (askSave && !prompter.askYesNo(
                     QStringLiteral("Save Global Presets as file"),
                     QStringLiteral("Global Presets downloaded, are you sure to save as file?"))) {
    emit backupSaveFinished(false, {});
    return;
  }
  const QString path = chosenSaveName(QStringLiteral("Save Global Presets as file"),
                                      backupfile::filter(), backupfile::Suffix);
  if (path.isEmpty()) {
    emit backupSaveFinished(false, {});
    return;
  }
  const QString error = filewriting::writeWholeFile(path, backupfile::contents(data.allBlocks()));
  if (!error.isEmpty()) {
    prompter.showMessage(applicationTitle(), error, Prompter::Icon::Error);
    emit backupSaveFinished(false, path);
    return;
  }
  debugText(lcPresets(), hexText(data.block(0), QStringLiteral(" "), true));
  emit backupSaveFinished(true, path);
}

// ---- replies --------------------------------------------------------------------------------

void PresetTransfers::presetNamesReceived(const QByteArray &frame)
{
  if (!data.storePresetNames(frame))
    return;
  emit presetListChanged();
}

void PresetTransfers::singlePresetReceived(const QByteArray &frame)
{
  emit indicatorsStopped();
  if (current != Run::SingleGet) {
    debugText(lcPresets(), QStringLiteral("preset reply without a download waiting"));
    return;
  }
  // slotOf is asked only for a frame of exactly the full size. Any other size gives -1, gets past
  // the slot comparison and is refused with a message by saveSinglePresetFile. If slot 3 was
  // requested and a full frame names slot 5, the run fails and nothing is written.
  const int slot = frame.size() == presetframe::FrameSize ? presetframe::slotOf(frame) : -1;
  if (slot >= 0 && slot != requestedSlot) {
    failRun(QStringLiteral("The processor sent the preset of slot %1 instead of slot %2; "
                           "nothing was saved.")
                .arg(slot)
                .arg(requestedSlot));
    emit singlePresetSaveFinished(false, {});
    return;
  }
  // Ended before saving, so the run no longer counts as busy while the prompter waits for answers
  // or the file is written.
  setRun(Run::None);
  saveSinglePresetFile(frame);
}

void PresetTransfers::singlePresetUploaded()
{
  emit indicatorsStopped();
  // A stray acknowledgement leaves `current` alone, so it cannot end a backup or restore that is
  // under way.
  if (current != Run::SinglePut) {
    debugText(lcPresets(), QStringLiteral("upload acknowledgement without an upload waiting"));
    return;
  }
  setRun(Run::None);
  emit singlePresetUploadAcknowledged();
  emit namesMayHaveChanged();
}

void PresetTransfers::memoryExportReceived(const QByteArray &frame)
{
  if (current != Run::Backup) {
    debugText(lcPresets(), QStringLiteral("backup reply without a backup running"));
    return;
  }
  // Frames too short for a preset or naming no slot 0..15 are neither stored nor counted; a
  // slot that came before in this run is no progress.
  const int slot = frame.size() >= presetframe::FrameSize ? presetframe::slotOf(frame) : -1;
  if (isSlot(slot) && exportArrived.testBit(slot)) {
    debugTextNumber(lcPresets(), QStringLiteral("memory export repeats slot "), slot);
    return;
  }
  if (!data.storePresetBlock(frame))
    return;
  // setBit needs an index inside the array, so this line depends on storePresetBlock having
  // refused a frame without a valid slot.
  exportArrived.setBit(slot);
  emit exportProgress(slot);
  // The arrival of slot 15 ends the run, not a count of 16 replies. If slot 4 was lost on the way,
  // saveMemoryFile still runs and finds the gap through missingExportSlots.
  if (slot == presetframe::PresetCount - 1) {
    setRun(Run::None);
    emit indicatorsStopped();
    saveMemoryFile();
  }
  debugTextNumber(lcPresets(), QStringLiteral("memory export index is :  "), slot);
}

void PresetTransfers::memoryImportAcknowledged(const QByteArray &frame)
{
  const int slot = presetframe::slotOf(frame);
  debugTextNumber(lcPresets(), QStringLiteral("memory import index is   "), slot);
  if (current != Run::Restore) {
    debugText(lcPresets(), QStringLiteral("restore acknowledgement without a restore running"));
    return;
  }
  // Each slot is sent after the one before was acknowledged: a repeat is no progress, any
  // other slot than the awaited one means the processor did not take what was sent.
  if (isSlot(slot) && slot < nextImportSlot)
    return;
  // With slot 5 awaited, 3 is ignored above, 5 goes on, and 7 ends the restore with slots 5 to 15
  // reported as not confirmed. The isSlot test above keeps a negative number from passing as a
  // repeat, so it fails here.
  if (slot != nextImportSlot) {
    failRun(QStringLiteral("The processor acknowledged slot %1 while slot %2 was awaited; the "
                           "restore stopped with slots %2 to 15 not confirmed.")
                .arg(slot)
                .arg(nextImportSlot));
    return;
  }
  emit importProgress(slot);
  if (slot == presetframe::PresetCount - 1) {
    setRun(Run::None);
    emit indicatorsStopped();
    emit restoreFinished();
    emit namesMayHaveChanged();
    return;
  }
  // Advanced before sending, so the next acknowledgement is compared with the right slot and the
  // failure text names the one that could not be sent.
  nextImportSlot = slot + 1;
  if (!sendMemoryImportBlock(nextImportSlot))
    failRun(
        QStringLiteral("The restore could not send the preset of slot %1.").arg(nextImportSlot));
}
