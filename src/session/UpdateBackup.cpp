#include "session/UpdateBackup.h"

#include "session/PresetBackups.h"
#include "session/ProcessorSession.h"

#include <QDir>

// Every slot must arrive: an incomplete backup is not worth keeping as the one before an update.
class UpdateBackup::Policy : public PresetPolicy
{
public:
  QString path;
  bool confirm(Question q, const QString &, const QString &) override
  {
    return q == Question::SaveBackup;
  }
  QString fileToRead(const QString &, const QString &) override { return {}; }
  QString fileToWrite(const QString &, const QString &, const QString &) override { return path; }
  std::optional<QString> newName(int, const QString &) override { return std::nullopt; }
};

UpdateBackup::UpdateBackup(ProcessorSession &session, QString key, QString root, QObject *parent)
    : QObject(parent), m_session(session), m_key(std::move(key)), m_root(std::move(root)),
      m_policy(std::make_unique<Policy>())
{}

UpdateBackup::~UpdateBackup()
{
  if (m_running) {
    QObject::disconnect(m_finished);
    m_session.presets().setPolicy(m_previous);
  }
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
  m_policy->path = m_path;
  PresetRun &run = m_session.presets();
  m_previous = run.currentPolicy();
  run.setPolicy(m_policy.get());
  m_running = true;
  m_finished = connect(&run, &PresetRun::finished, this, [this](const PresetOutcome &o) {
    // A job refused while the backup runs leaves the backup going.
    if (o.job == PresetJob::Backup || !m_session.presets().isBusy())
      end(o);
  });
  run.backup();
}

void UpdateBackup::end(const PresetOutcome &o)
{
  if (!m_running)
    return;
  m_running = false;
  QObject::disconnect(m_finished);
  m_session.presets().setPolicy(m_previous);
  Result r;
  r.kind = o.kind;
  r.ok = o.ok() && o.job == PresetJob::Backup;
  const QList<int> missing = m_session.presets().missingExportSlots();
  r.lastSlot = missing.isEmpty() ? 15 : missing.first() - 1;
  if (r.ok) {
    r.file = m_path;
    PresetBackups(m_key, m_root).prune();
  } else {
    r.error = o.text;
  }
  emit finished(r);
}
