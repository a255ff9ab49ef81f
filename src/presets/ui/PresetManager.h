#pragma once

#include "presets/DeviceLinkPresets.h"
#include "presets/PresetTransfers.h"
#include "presets/ui/SaveLoadPrompter.h"
#include "presets/ui/SaveLoad_From.h"

#include <functional>

class DeviceLink;
class TCoreData;

// The preset manager as the tool runs it: the window (hidden until asked for), its prompts
// and the transfers, wired to the main window's device link.
class PresetManager
{
public:
  PresetManager(TCoreData &store, DeviceLink &link, std::function<bool()> deviceConnected);

  // "Manage Global Presets": asks for the names when connected, then shows the window.
  void presetSaveLoadBtnClick();

  TFSaveLoad &window() { return fSaveLoad; }
  PresetTransfers &transfers() { return presetTransfers; }

private:
  DeviceLinkPresets presetLink;
  SaveLoadPrompter prompter;
  PresetTransfers presetTransfers;
  TFSaveLoad fSaveLoad;
};
