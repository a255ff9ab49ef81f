#include "presets/PresetTransfers.h"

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

#include <QCoreApplication>
#include <QFileInfo>

namespace {

bool isSlot(int slot)
{
  return slot >= 0 && slot < presetframe::PresetCount;
}

// The application's title for plain message boxes (the display name when there is a GUI).
QString appTitle()
{
  const QCoreApplication *app = QCoreApplication::instance();
  const QString shown = app ? app->property("applicationDisplayName").toString() : QString();
  return shown.isEmpty() ? QCoreApplication::applicationName() : shown;
}

} // namespace

PresetTransfers::PresetTransfers(TCoreData &store, PresetLink &link, Prompter &prompter,
                                 QObject *parent)
    : QObject(parent), data(store), link(link), prompter(prompter),
      exportArrived(presetframe::PresetCount)
{}

// ---- button flows ---------------------------------------------------------------------------

void PresetTransfers::downloadSinglePreset(int slot)
{
  if (!isSlot(slot)) {
    emit statusText(QStringLiteral("Please select a Global Preset from the List first"));
    return;
  }
  requestSinglePreset(slot);
  if (link.isDeviceConnected())
    emit indicatorStarted(Indicator::Export);
}

void PresetTransfers::uploadSinglePresetFile()
{
  if (!readSinglePresetFile()) {
    emit statusText(QStringLiteral("Upload cancelled."));
    return;
  }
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
  resetPreset(slot);
  if (link.isDeviceConnected())
    emit indicatorStarted(Indicator::Delete);
}

void PresetTransfers::renameSelectedPreset(int slot)
{
  if (!isSlot(slot))
    return;
  const auto text =
      prompter.inputText(QStringLiteral("Rename"), QString(), data.presetLabel(slot, false), false);
  if (!text)
    return;
  data.setPresetName(slot, filewriting::trimmedName(*text).toUpper());
  renamePreset(slot);
}

void PresetTransfers::exportAllPresets()
{
  requestMemoryExport(0);
  if (link.isDeviceConnected())
    emit indicatorStarted(Indicator::MemoryExport);
}

void PresetTransfers::importAllPresets()
{
  if (!readMemoryFile())
    return;
  sendMemoryImportBlock(0);
  emit indicatorStarted(Indicator::MemoryImport);
}

// ---- requests -------------------------------------------------------------------------------

void PresetTransfers::requestPresetNames()
{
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
  if (link.isDeviceConnected())
    link.sendFrame(f);
  debugText(lcPresets(), QStringLiteral("load preset from local---- --") +
                             hexText(f, QStringLiteral(" "), true));
}

void PresetTransfers::requestMemoryExport(int firstSlot)
{
  if (!link.isPortOpen())
    return;
  exportArrived.fill(false);
  link.sendFrame(buildFrame(MEMEXPORT, QByteArray(1, char(firstSlot))));
}

void PresetTransfers::sendMemoryImportBlock(int slot)
{
  if (!isSlot(slot))
    return;
  const QByteArray stored = data.block(slot);
  // A slot never filled holds zeros; such a block must not reach the processor.
  QString why;
  if (!presetframe::isPresetFrame(stored, &why)) {
    debugText(lcPresets(),
              QStringLiteral("memory import of slot %1 refused: %2").arg(slot).arg(why));
    return;
  }
  const QByteArray f = presetframe::recode(stored, MEMIMPORT);
  if (!link.isDeviceConnected())
    return;
  link.sendFrame(f);
  debugText(lcPresets(), hexText(f, QStringLiteral(" "), true));
}

// ---- files ----------------------------------------------------------------------------------

QString PresetTransfers::chosenSaveName(const QString &title, const QString &filter,
                                        const QString &suffix)
{
  const QString name = filewriting::trimmedName(prompter.saveFileName(title, filter));
  if (name.isEmpty())
    return {};
  // The window appends the suffix every time, even to a name that already ends with it.
  return appendSuffix ? name + suffix : name;
}

QString PresetTransfers::chosenOpenName(const QString &title, const QString &filter)
{
  return filewriting::trimmedName(prompter.openFileName(title, filter));
}

bool PresetTransfers::readSinglePresetFile()
{
  if (!prompter.askYesNo(QStringLiteral("Upload single Global Preset to device"),
                         QStringLiteral("Are you sure to upload single Global Preset to device?")))
    return false;
  const QString path =
      chosenOpenName(QStringLiteral("Upload single Global Preset"), presetfile::filter());
  if (path.isEmpty())
    return false;
  const presetfile::ReadResult r = presetfile::read(path);
  if (r.status == presetfile::ReadResult::Unreadable ||
      r.status == presetfile::ReadResult::NotPreset)
    prompter.showMessage(appTitle(), r.reason, Prompter::Icon::Warning);
  if (r.status != presetfile::ReadResult::Ok)
    return false;
  loaded = r.frame;
  return true;
}

void PresetTransfers::saveSinglePresetFile(const QByteArray &frame)
{
  if (frame.size() != presetframe::FrameSize) {
    prompter.showMessage(appTitle(), QStringLiteral("Not right preset file to exported~!"),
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
    prompter.showMessage(appTitle(), error, Prompter::Icon::Error);
    emit singlePresetSaveFinished(false, path);
    return;
  }
  emit singlePresetSaveFinished(true, path);
}

bool PresetTransfers::readMemoryFile()
{
  if (!prompter.askYesNo(QStringLiteral("Upload Global Preset file to device."),
                         QStringLiteral("Are you sure to upload Global Presets to device?")))
    return false;
  const QString path =
      chosenOpenName(QStringLiteral("Upload Global Presets file"), backupfile::filter());
  if (path.isEmpty())
    return false;
  const backupfile::ReadResult r = backupfile::read(path);
  if (r.status == backupfile::ReadResult::Unreadable ||
      r.status == backupfile::ReadResult::NotPresets)
    prompter.showMessage(appTitle(), r.reason, Prompter::Icon::Warning);
  if (r.status != backupfile::ReadResult::Ok)
    return false;
  return data.setAllBlocks(r.blocks);
}

QList<int> PresetTransfers::missingExportSlots() const
{
  QList<int> missing;
  for (int i = 0; i < presetframe::PresetCount; ++i)
    if (!exportArrived.testBit(i))
      missing << i;
  return missing;
}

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
    prompter.showMessage(appTitle(), error, Prompter::Icon::Error);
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
  saveSinglePresetFile(frame);
}

void PresetTransfers::singlePresetUploaded()
{
  emit indicatorsStopped();
  emit singlePresetUploadAcknowledged();
}

void PresetTransfers::memoryExportReceived(const QByteArray &frame)
{
  // Frames too short for a preset or naming no slot 0..15 are neither stored nor counted.
  if (!data.storePresetBlock(frame))
    return;
  const int slot = presetframe::slotOf(frame);
  exportArrived.setBit(slot);
  emit exportProgress(slot);
  if (slot == presetframe::PresetCount - 1) {
    emit indicatorsStopped();
    saveMemoryFile();
  }
  debugTextNumber(lcPresets(), QStringLiteral("memory export index is :  "), slot);
}

void PresetTransfers::memoryImportAcknowledged(const QByteArray &frame)
{
  const int slot = presetframe::slotOf(frame);
  debugTextNumber(lcPresets(), QStringLiteral("memory import index is   "), slot);
  if (!isSlot(slot))
    return;
  emit importProgress(slot);
  if (slot == presetframe::PresetCount - 1) {
    emit indicatorsStopped();
    emit restoreFinished();
    return;
  }
  sendMemoryImportBlock(slot + 1);
}
