#include "app/PresetManager.h"

#include "session/ProcessorSession.h"

PresetManager::PresetManager(ProcessorSession &session, Prompter &prompter)
    : session(session), fSaveLoad(session.presets())
{
  fSaveLoad.setRenamePrompter(&prompter);
  QObject::connect(&session.presets(), &PresetTransfers::namesMayHaveChanged, &fSaveLoad, [this] {
    if (this->session.isConnected())
      this->session.presets().requestPresetNames();
  });
}

PresetTransfers &PresetManager::transfers()
{
  return session.presets();
}

void PresetManager::presetSaveLoadBtnClick()
{
  if (session.isConnected())
    session.presets().requestPresetNames();
  fSaveLoad.show();
  fSaveLoad.raise();
  fSaveLoad.activateWindow();
}
