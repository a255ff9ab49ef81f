#pragma once

#include "app/SaveLoad_From.h"
#include "app/WindowPresetPolicy.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

class DeviceSettings;
class Prompter;
class ProcessorSession;

// The preset manager as the tool runs it: the window (hidden until asked for) bound to the
// session's preset run, answering its questions with dialogs. After a change of names on the
// processor (rename, reset, upload, restore) the names are asked for again, so the list shows
// them; a list refused because an update runs is fetched when the update has ended.
class PresetManager : public QObject
{
  Q_OBJECT

public:
  PresetManager(ProcessorSession &session, Prompter &prompter);
  // Takes the preset time-out from the settings; an unusable value refuses every preset job
  // with its reason.
  void useSettings(const DeviceSettings &settings);
  ~PresetManager() override;

  // "Manage Global Presets": asks for the names when connected, then shows the window.
  void presetSaveLoadBtnClick();

  TFSaveLoad &window() { return fSaveLoad; }
  // "Restore a saved backup…": lists the presets saved before this processor's updates, newest
  // first; the one chosen is restored as a file would be (with its question).
  void restoreSavedClick();
  // The list of saved backups while it is shown.
  QDialog *savedBackupsDialog() const { return savedDialog; }
  PresetRun &run();

private:
  void askForNames();
  // A backup or restore in the history.
  void remember(const PresetOutcome &outcome);

  ProcessorSession &session;
  TFSaveLoad fSaveLoad;
  WindowPresetPolicy policy;
  bool listAfterUpdate = false;
  bool refreshAfter = false; // the running list follows a change of the names
  QString lastResult;        // of the last job that was not a list
  bool placed = false;
  QPointer<QDialog> savedDialog;
};
