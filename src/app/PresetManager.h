#pragma once

#include "app/SaveLoad_From.h"

class Prompter;
class ProcessorSession;

// The preset manager as the tool runs it: the window (hidden until asked for) bound to the
// session's preset transfers. After a change of names on the processor (rename, reset,
// upload, restore) the names are asked for again, so the list shows them.
class PresetManager
{
public:
  PresetManager(ProcessorSession &session, Prompter &prompter);

  // "Manage Global Presets": asks for the names when connected, then shows the window.
  void presetSaveLoadBtnClick();

  TFSaveLoad &window() { return fSaveLoad; }
  PresetTransfers &transfers();

private:
  ProcessorSession &session;
  TFSaveLoad fSaveLoad;
};
