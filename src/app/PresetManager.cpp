#include "app/PresetManager.h"

#include "session/ProcessorSession.h"
#include "settings/DeviceSettings.h"

#include <QScreen>

#include <utility>

PresetManager::PresetManager(ProcessorSession &session, Prompter &prompter)
    : session(session), fSaveLoad(session.presets(), &prompter), policy(prompter, &fSaveLoad)
{
  session.presets().setPolicy(&policy);
  connect(&session.presets(), &PresetRun::namesMayHaveChanged, this, [this] {
    if (this->session.isConnected())
      refreshAfter = this->session.presets().list();
  });
  // The list that follows a change keeps the change's result in the status line.
  connect(&session.presets(), &PresetRun::finished, this, [this](const PresetOutcome &o) {
    if (o.job != PresetJob::List) {
      if (o.kind != PresetOutcome::Kind::Refused)
        lastResult = o.text;
      return;
    }
    if (std::exchange(refreshAfter, false) && o.ok())
      fSaveLoad.showStatus(lastResult + QStringLiteral(" ") + o.text);
  });
  connect(&session, &ProcessorSession::stateChanged, this, [this](ProcessorSession::State s) {
    if (s == ProcessorSession::State::Idle && listAfterUpdate) {
      listAfterUpdate = false;
      this->session.presets().list();
    }
    if (s == ProcessorSession::State::Disconnected)
      listAfterUpdate = false;
  });
}

PresetManager::~PresetManager() = default;

void PresetManager::useSettings(const DeviceSettings &settings)
{
  QString error;
  const int ms = settings.presetTimeoutMs(&error);
  session.presets().setSettingError(error);
  if (ms > 0)
    session.presets().setTimeoutMs(ms);
}

PresetRun &PresetManager::run()
{
  return session.presets();
}

void PresetManager::askForNames()
{
  if (!session.isConnected()) {
    fSaveLoad.showStatus(TFSaveLoad::tr("Not connected!"));
    return;
  }
  if (session.presets().list() || session.state() != ProcessorSession::State::Updating)
    return;
  // Nothing goes into the loader's block stream: the names are asked for once it has ended.
  listAfterUpdate = true;
  fSaveLoad.showStatus(tr("A firmware update is running; the list of Global "
                          "Presets is fetched when it has ended."));
}

void PresetManager::presetSaveLoadBtnClick()
{
  askForNames();
  fSaveLoad.show();
  // Once shown, its frame is known: a small screen gets a smaller window that scrolls.
  if (!placed) {
    placed = true;
    if (QScreen *screen = fSaveLoad.screen())
      fSaveLoad.fitInto(screen->availableGeometry());
  }
  fSaveLoad.raise();
  fSaveLoad.activateWindow();
}
