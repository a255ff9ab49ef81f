#pragma once

#include "presets/PresetRun.h"
#include "session/DataFolder.h"

#include <QObject>
#include <QPointer>

class ProcessorSession;

// Saves the processor's 16 Global Presets into its backups folder before an update: one
// MEMEXPORT on the session's preset run, the file written only when every slot arrived, the
// oldest backups beyond the last ten removed. Asks nobody; the front end decides what to do when
// it fails.
class UpdateBackup : public QObject
{
  Q_OBJECT
public:
  struct Result
  {
    bool ok = false;
    QString file;  // the file written
    QString error; // why there is none
    int lastSlot = -1;
    PresetOutcome::Kind kind = PresetOutcome::Kind::Failed;
  };

  UpdateBackup(ProcessorSession &session, QString key, QString root = datafolder::backupsRoot(),
               QObject *parent = nullptr);
  ~UpdateBackup() override;

  // Starts the backup; `finished` follows once, also when it cannot start.
  void start();
  bool isRunning() const { return m_running; }
  QString key() const { return m_key; }

signals:
  void finished(const UpdateBackup::Result &result);

private:
  void end(const PresetOutcome &outcome);

  ProcessorSession &m_session;
  QString m_key;
  QString m_root;
  QString m_path;
  QMetaObject::Connection m_finished;
  bool m_running = false;
};
