/*
 * Wires window, prompts, transfers and link together, and opens the window on request.
 */
#include "presets/ui/PresetManager.h"

#include "link/DeviceLink.h"

PresetManager::PresetManager(TCoreData &store, DeviceLink &link,
                             std::function<bool()> deviceConnected)
    : presetLink(link, std::move(deviceConnected)), prompter(nullptr),
      presetTransfers(store, presetLink, prompter), fSaveLoad(presetTransfers)
{
  // The window needs the transfers and they need the prompter, so its parent can only be set here.
  prompter.setParentWidget(&fSaveLoad);
  installPresetHandlers(link.dispatcher(), presetTransfers);
}

void PresetManager::presetSaveLoadBtnClick()
{
  if (presetLink.isDeviceConnected())
    presetTransfers.requestPresetNames();
  fSaveLoad.show();
  fSaveLoad.raise();
  fSaveLoad.activateWindow();
}
