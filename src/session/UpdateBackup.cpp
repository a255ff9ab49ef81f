/*
 * Runs one preset export into a new backup file, turns its outcome into a single Result, and
 * prunes old backups only after a success, so a failed attempt costs no earlier backup.
 */
#include "session/UpdateBackup.h"

#include "session/PresetBackups.h"
#include "session/ProcessorSession.h"

#include <QDir>

UpdateBackup::UpdateBackup(ProcessorSession &session, QString key, QString root, QObject *parent)
    : QObject(parent), m_session(session), m_key(std::move(key)), m_root(std::move(root))
{}

UpdateBackup::~UpdateBackup()
{
  if (m_running)
    QObject::disconnect(m_finished);
}

void UpdateBackup::start()
{
  PresetBackups backups(m_key, m_root);
  QString error;
  m_path = backups.newPath(&error);
  if (m_path.isEmpty()) {
    Result r;
    r.error = error;
    emit finished(r);
    return;
  }
  PresetRun &run = m_session.presets();
  m_running = true;
  m_finished = connect(&run, &PresetRun::finished, this, [this](const PresetOutcome &o) {
    // A job refused while the backup runs leaves the backup going.
    if (o.job == PresetJob::Backup || !m_session.presets().isBusy())
      end(o);
  });
  // Given its file, the run asks nobody and writes it only when every slot arrived.
  run.backup(m_path);
}

void UpdateBackup::end(const PresetOutcome &o)
{
  // Clearing m_running before the signal makes a second outcome harmless and lets a listener call
  // start() again.
  if (!m_running)
    return;
  m_running = false;
  QObject::disconnect(m_finished);
  Result r;
  r.kind = o.kind;
  r.ok = o.ok() && o.job == PresetJob::Backup;
  const QList<int> missing = m_session.presets().missingExportSlots();
  // The slot before the first missing one: 5 missing first gives 4, 0 gives -1 for none, and
  // nothing missing gives 15.
  r.lastSlot = missing.isEmpty() ? 15 : missing.first() - 1;
  if (r.ok) {
    r.file = m_path;
    PresetBackups(m_key, m_root).prune();
  } else {
    r.error = o.text;
  }
  emit finished(r);
}
