#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Prompter;
class PresetLink;
class TCoreData;

// The preset work of the tool: requests to the processor, the handling of its preset replies,
// and the single preset and all-presets files. The window and the command line both drive it;
// it asks its user only through the Prompter and reports through signals.
class PresetTransfers : public QObject
{
  Q_OBJECT

public:
  enum class Indicator { Export, Import, Delete, MemoryExport, MemoryImport };
  Q_ENUM(Indicator)

  // The runs that wait for the processor: at most one at a time.
  enum class Run { None, SingleGet, SinglePut, Backup, Restore };
  Q_ENUM(Run)

  PresetTransfers(TCoreData &store, PresetLink &link, Prompter &prompter,
                  QObject *parent = nullptr);

  // Asked before any request goes out: a non-empty answer refuses it with that text (another
  // flow holds the processor).
  void setStartGuard(std::function<QString()> guard) { startGuard = std::move(guard); }
  Run run() const { return current; }
  bool isBusy() const { return current != Run::None; }
  // Ends the running run without success (disconnect, lost port): told with this reason.
  void abort(const QString &reason);

  // The window appends the file suffix to every name it saves under; the command line writes
  // under the name it was given.
  void setAppendSuffix(bool append) { appendSuffix = append; }
  // Whether saving over an existing file asks first (the window) or is left to the caller.
  void setAskBeforeReplacing(bool ask) { askReplace = ask; }
  // Whether a backup that lacks slots of this run may be saved after a question (the window),
  // or is never saved (unattended runs).
  void setAskBeforeIncompleteBackup(bool ask) { askIncomplete = ask; }
  // Whether the save questions after a download are asked (the window), or the file named in
  // advance is written without one (the command line, which asked before the transfer).
  void setAskBeforeSaving(bool ask) { askSave = ask; }
  // Slots whose reply has not arrived in the current backup run.
  QList<int> missingExportSlots() const;

  TCoreData &store() { return data; }
  const QByteArray &loadedPreset() const { return loaded; }

  // Button flows of the preset manager window. `slot` is the selected line, -1 for none.
  void downloadSinglePreset(int slot);
  void uploadSinglePresetFile();
  void resetSelectedPreset(int slot);
  // Asks for the new name (`askName`, else the prompter's text input) once the rename may
  // start, then renames.
  using NameQuery = std::function<std::optional<QString>(const QString &current)>;
  void renameSelectedPreset(int slot, const NameQuery &askName = {});
  void exportAllPresets();
  void importAllPresets();
  // The same flows for a file the caller has already read and checked: the bytes checked are
  // the bytes sent. Each asks its Yes/No question first.
  void uploadCheckedPreset(const QByteArray &frame);
  void restoreCheckedBackup(const QByteArray &blocks);
  // Renames to a name the user has already given (the window's own rename dialog).
  void renamePresetTo(int slot, const QString &name);

  // Requests.
  void requestPresetNames();
  void requestSinglePreset(int slot);
  void resetPreset(int slot);
  void renamePreset(int slot);
  void uploadSinglePreset();
  void requestMemoryExport(int firstSlot);
  // False when the slot holds no preset or the processor is not connected.
  bool sendMemoryImportBlock(int slot);

  // Files.
  bool readSinglePresetFile();
  void saveSinglePresetFile(const QByteArray &frame);
  bool readMemoryFile();
  void saveMemoryFile();

  // Replies, as the dispatcher hands them over.
  void presetNamesReceived(const QByteArray &frame);
  void singlePresetReceived(const QByteArray &frame);
  void singlePresetUploaded();
  void memoryExportReceived(const QByteArray &frame);
  void memoryImportAcknowledged(const QByteArray &frame);

signals:
  void presetListChanged();
  void indicatorsStopped();
  void indicatorStarted(PresetTransfers::Indicator which);
  void statusText(const QString &text);
  void exportProgress(int slot);
  void importProgress(int slot);
  // Ends of the runs, for callers that wait on them.
  void singlePresetSaveFinished(bool written, const QString &path);
  void singlePresetUploadAcknowledged();
  void backupSaveFinished(bool written, const QString &path);
  void restoreFinished();
  // A run ended without success; the reason names the slot or what was missing.
  void failed(const QString &reason);
  void busyChanged(bool busy);
  // A request that changes the processor's names went out (rename, reset, upload, restore);
  // a window asks for the names again.
  void namesMayHaveChanged();

private:
  bool refused();
  void setRun(Run run);
  void failRun(const QString &reason);
  bool confirmUpload();
  void beginUpload();
  bool confirmRestore();
  void beginRestore();
  QString chosenSaveName(const QString &title, const QString &filter, const QString &suffix);
  QString chosenOpenName(const QString &title, const QString &filter);

  TCoreData &data;
  PresetLink &link;
  Prompter &prompter;
  bool appendSuffix = true;
  bool askIncomplete = true;
  bool askReplace = true;
  bool askSave = true;
  QByteArray loaded;       // the last single preset file read (loadedPreset)
  QBitArray exportArrived; // slots whose reply arrived in the current backup run
  std::function<QString()> startGuard;
  Run current = Run::None;
  int requestedSlot = -1;  // the slot of the running single download
  int nextImportSlot = -1; // the slot whose acknowledgement the restore awaits
};
