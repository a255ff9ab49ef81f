#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>

#include "firmware/FirmwareImage.h"
#include "firmware/FirmwareProgrammer.h"

#include <memory>

class ProcessorSession;

// One unattended update of one processor, as the command line runs it: a processor session
// on the port that runs the programmer and gives up when the update makes no progress within
// the time-out (a repeated request or other traffic is no progress) or the port goes away.
// Several jobs run side by side in one event loop.
class FlashJob : public QObject
{
  Q_OBJECT
public:
  enum class Result { Pending, Running, Done, Failed };

  struct Settings
  {
    QString port;
    qint32 baud = 57600;
    QString imagePath; // read when `image` holds nothing
    FirmwareProgrammer::Type type = FirmwareProgrammer::Type::Firmware;
    int timeoutMs = 10000;
    FirmwareImage image; // an image already read: these bytes are sent
    // Where the processor's presets are saved before a "Firmware" update; empty: no backup.
    QString backupsRoot;
  };

  explicit FlashJob(Settings settings, QObject *parent = nullptr);
  ~FlashJob() override;

  // Opens the port and starts the update; false (and failed) when it cannot begin.
  bool start();

  // Stops at this point (a signal): no further block is sent, the processor gets SIGNOFF and
  // the port closes once it is written; the job fails with `why` and where it stopped.
  void interrupt(const QString &why);

  Result result() const { return m_result; }
  bool isOver() const { return m_result == Result::Done || m_result == Result::Failed; }
  QString error() const { return m_error; }
  const Settings &settings() const { return m_settings; }
  ProcessorSession &session() { return *m_session; }
  int blockCount() const;
  FirmwareProgrammer::Stage stage() const;
  // What the update was doing (stage and blocks), for a job cut short.
  QString whereStopped() const;
  int lastBlockAcknowledged() const;
  int blocksSent() const;
  QDateTime startTime() const { return m_startTime; }
  QDateTime endTime() const { return m_endTime; }
  // Milliseconds since the first block was asked for; -1 before.
  qint64 transferElapsedMs() const;
  // The block the processor asked for last; -1 before any.
  int lastRequested() const { return m_lastRequested; }
  // The presets saved before the update; empty when none were.
  QString backupFile() const { return m_backupFile; }
  // The processor's name for its backups and history (known once the port opened).
  QString processorKey() const;

signals:
  void progress(int requested, int blockCount);
  // The presets were saved before the update (the update starts next).
  void backedUp(const QString &file);
  void over(FlashJob::Result result);

private:
  void fail(const QString &reason);
  void finish();
  bool startProgramming();

  Settings m_settings;
  std::unique_ptr<ProcessorSession> m_session;
  QElapsedTimer m_transferClock;
  QDateTime m_startTime, m_endTime;
  Result m_result = Result::Pending;
  QString m_error;
  int m_lastRequested = -1;
  QString m_backupFile;
  std::unique_ptr<class UpdateBackup> m_backup;
};
