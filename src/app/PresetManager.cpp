/*
 * Connects the preset window to the session's preset run: it starts lists and restores, writes
 * finished backups and restores to the history, and puts results in the window's status line. Jobs
 * report back through the run's finished signal, so the methods here start work and return. Two
 * flags carry a request across signals: refreshAfter marks a list that follows a change,
 * listAfterUpdate one that waits for a firmware update to end. The run holds a pointer to this
 * object's policy from construction until the destructor clears it.
 */
#include "app/PresetManager.h"

#include "presets/BackupFile.h"
#include "session/DataFolder.h"
#include "session/History.h"
#include "session/PresetBackups.h"
#include "session/ProcessorSession.h"
#include "settings/DeviceSettings.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

PresetManager::PresetManager(ProcessorSession &session, Prompter &prompter)
    : session(session), fSaveLoad(session.presets(), &prompter), policy(prompter, &fSaveLoad)
{
  session.presets().setPolicy(&policy);
  connect(fSaveLoad.restoreSavedBtn, &QPushButton::clicked, this,
          &PresetManager::restoreSavedClick);
  // refreshAfter takes what list() returns, so it is set only when the list was really started.
  connect(&session.presets(), &PresetRun::namesMayHaveChanged, this, [this] {
    if (this->session.isConnected())
      refreshAfter = this->session.presets().list();
  });
  // The list that follows a change keeps the change's result in the status line.
  connect(&session.presets(), &PresetRun::finished, this, [this](const PresetOutcome &o) {
    if (o.job == PresetJob::Backup || o.job == PresetJob::Restore)
      remember(o);
    // Returning early for other jobs leaves refreshAfter untouched until the list itself finishes.
    // A refused job does not replace lastResult, so the text of the job before it is kept.
    if (o.job != PresetJob::List) {
      if (o.kind != PresetOutcome::Kind::Refused)
        lastResult = o.text;
      return;
    }
    // The flag is cleared even when the list failed, so a later list asked for by the user is not
    // joined to an old result. On success the line reads as the change's text, a space, then the
    // list's text.
    if (std::exchange(refreshAfter, false) && o.ok())
      fSaveLoad.showStatus(lastResult + QStringLiteral(" ") + o.text);
  });
  connect(&session, &ProcessorSession::stateChanged, this, [this](ProcessorSession::State s) {
    // Cleared before list() is called, so a further change to Idle does not ask again.
    if (s == ProcessorSession::State::Idle && listAfterUpdate) {
      listAfterUpdate = false;
      this->session.presets().list();
    }
    // A lost connection drops the waiting request; it must not fire after some later connection.
    if (s == ProcessorSession::State::Disconnected)
      listAfterUpdate = false;
  });
}

PresetManager::~PresetManager()
{
  // The run outlives its policy here: a question still open ends its job.
  session.presets().setPolicy(nullptr);
}

void PresetManager::restoreSavedClick()
{
  if (!session.isConnected()) {
    fSaveLoad.showStatus(QStringLiteral("Not connected!"));
    return;
  }
  const QString key = session.processorKey();
  const PresetBackups backups(key);
  const QStringList saved = backups.list();
  if (saved.isEmpty()) {
    fSaveLoad.showStatus(tr("No presets of %1 were saved before an update (in %2).")
                             .arg(key, QDir::toNativeSeparators(backups.folder())));
    return;
  }
  // A second click while the dialog is open brings it forward instead of opening another.
  if (savedDialog) {
    savedDialog->raise();
    return;
  }
  auto *dlg = new QDialog(&fSaveLoad);
  dlg->setObjectName(QStringLiteral("savedBackupsDialog"));
  dlg->setWindowTitle(tr("Restore a saved backup"));
  dlg->setAttribute(Qt::WA_DeleteOnClose);
  auto *label =
      new QLabel(tr("The presets saved before the updates of %1, newest first:").arg(key), dlg);
  auto *list = new QListWidget(dlg);
  list->setObjectName(QStringLiteral("savedBackups"));
  list->setAccessibleName(tr("Saved backups"));
  label->setBuddy(list);
  for (const QString &path : saved) {
    const QString stamp = QFileInfo(path).fileName().left(16);
    const QDateTime when =
        QDateTime::fromString(stamp, QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLocalTime();
    auto *item = new QListWidgetItem(
        tr("%1 (before the update)").arg(QLocale().toString(when, QLocale::ShortFormat)), list);
    // The full path travels with the item, because the shown text holds only a time and cannot
    // lead back to the file.
    item->setData(Qt::UserRole, path);
    item->setToolTip(QDir::toNativeSeparators(path));
  }
  list->setCurrentRow(0);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Restore"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
  connect(list, &QListWidget::itemDoubleClicked, dlg, &QDialog::accept);
  auto *layout = new QVBoxLayout(dlg);
  layout->addWidget(label);
  layout->addWidget(list);
  layout->addWidget(buttons);
  // Runs while the dialog is closing; the list still exists then, as WA_DeleteOnClose deletes the
  // dialog later from the event loop.
  connect(dlg, &QDialog::accepted, this, [this, list] {
    const QListWidgetItem *item = list->currentItem();
    if (!item)
      return;
    const QString path = item->data(Qt::UserRole).toString();
    // Read and checked here: the bytes checked are the bytes sent.
    const backupfile::ReadResult r = backupfile::read(path);
    if (r.status != backupfile::ReadResult::Ok) {
      fSaveLoad.showStatus(r.reason);
      return;
    }
    session.presets().restoreChecked(r.blocks, path);
  });
  savedDialog = dlg;
  dlg->setWindowModality(Qt::WindowModal);
  // open() returns at once, so the choice arrives through the accepted handler above.
  dlg->open();
}

void PresetManager::remember(const PresetOutcome &o)
{
  using K = PresetOutcome::Kind;
  if (o.kind == K::Refused)
    return;
  RunRecord r;
  r.program = QStringLiteral("kelvo-updater");
  r.port = session.portName();
  r.key = session.processorKey();
  // The finished handler passes only backups and restores, so whatever is not a backup is a
  // restore.
  r.job = o.job == PresetJob::Backup ? QStringLiteral("backup") : QStringLiteral("restore");
  // Kinds other than the three named here are written as "failed".
  r.result = o.kind == K::Completed     ? QStringLiteral("ok")
             : o.kind == K::Cancelled   ? QStringLiteral("cancelled")
             : o.kind == K::Interrupted ? QStringLiteral("interrupted")
                                        : QStringLiteral("failed");
  r.lastSlot = session.presets().lastSlotDone();
  r.backupFile = o.file;
  if (!o.ok())
    r.error = o.text;
  const QString problem = history::append(r, datafolder::historyFile());
  // The job is what it is; only its line in the history is missing.
  if (!problem.isEmpty())
    fSaveLoad.showStatus(o.text + QLatin1Char(' ') +
                         tr("The history could not be written: %1.").arg(problem));
}

void PresetManager::useSettings(const DeviceSettings &settings)
{
  QString error;
  const int ms = settings.presetTimeoutMs(&error);
  // Passed on even when empty, so settings read without a fault clear an earlier error.
  session.presets().setSettingError(error);
  // Zero or a negative value leaves the run's present timeout as it is.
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
  // Nothing more to do if the list has started. If it has not, only a running update is worth
  // waiting for; in other states the request ends here.
  if (session.presets().list() || session.state() != ProcessorSession::State::Updating)
    return;
  // Nothing goes into the loader's block stream: the names are asked for once it has ended.
  listAfterUpdate = true;
  fSaveLoad.showStatus(tr("A firmware update is running; the list of Global "
                          "Presets is fetched when it has ended."));
}

void PresetManager::presetSaveLoadBtnClick()
{
  // The window opens even when not connected, so the status line set by askForNames() can be read.
  askForNames();
  fSaveLoad.show();
  // Once shown, its frame is known: a small screen gets a smaller window that scrolls.
  if (!placed) {
    // Fitted on the first showing only, so a size the user chose later is kept.
    placed = true;
    if (QScreen *screen = fSaveLoad.screen())
      fSaveLoad.fitInto(screen->availableGeometry());
  }
  fSaveLoad.raise();
  fSaveLoad.activateWindow();
}
