#pragma once

#include "app/SaveLoad_From.h"
#include "app/WindowPresetPolicy.h"

#include <QObject>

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
  ~PresetManager() override;

  // "Manage Global Presets": asks for the names when connected, then shows the window.
  void presetSaveLoadBtnClick();

  TFSaveLoad &window() { return fSaveLoad; }
  PresetRun &run();

private:
  void askForNames();

  ProcessorSession &session;
  TFSaveLoad fSaveLoad;
  WindowPresetPolicy policy;
  bool listAfterUpdate = false;
  bool placed = false;
};
