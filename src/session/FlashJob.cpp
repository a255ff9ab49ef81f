/*
 * Drives one update from start() to a single over() signal. The image is made ready, the port
 * opened, the presets saved where that applies, and then the programmer runs on the session's
 * signals. Success, failure and interruption each set the result once, and whichever comes first
 * wins. After start() returns true, the end is told only by over().
 */
#include "session/FlashJob.h"

#include "session/ProcessorSession.h"
#include "session/UpdateBackup.h"

#include <QCoreApplication>
#include <algorithm>

FlashJob::FlashJob(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_session(std::make_unique<ProcessorSession>(LinkSettings{}))
{
  ProcessorSession *session = m_session.get();
  connect(session, &ProcessorSession::updateProgress, this, [this](int done, int total) {
    // The first progress report starts the clock, so the opening of the port and the backup are
    // not counted as transfer time.
    if (!m_transferClock.isValid())
      m_transferClock.start();
    m_lastRequested = done;
    emit progress(done, total);
  });
  // Outcomes other than Done and Failed leave the job's result as it is.
  connect(session, &ProcessorSession::updateEnded, this,
          [this](ProcessorSession::UpdateOutcome outcome, const QString &where) {
            if (outcome == ProcessorSession::UpdateOutcome::Done)
              finish();
            else if (outcome == ProcessorSession::UpdateOutcome::Failed)
              fail(where);
          });
  connect(session, &ProcessorSession::updateStalled, this, [this](const QString &where) {
    // The stall goes through the session instead of straight to fail(). A time-out of 2500 ms
    // reads as "2.5 s".
    m_session->failUpdate(QCoreApplication::translate("FlashJob", "no answer within %1 s while %2")
                              .arg(m_settings.timeoutMs / 1000.0)
                              .arg(where));
  });
}

// Defined here because the header only forward-declares the session and backup classes, and
// unique_ptr needs the complete types to delete them.
FlashJob::~FlashJob() = default;

int FlashJob::blockCount() const
{
  return m_session->blockCount();
}

FirmwareProgrammer::Stage FlashJob::stage() const
{
  return m_session->updateStage();
}

QString FlashJob::whereStopped() const
{
  return m_session->updateWhereStopped();
}

int FlashJob::lastBlockAcknowledged() const
{
  return m_session->lastBlockAcknowledged();
}

int FlashJob::blocksSent() const
{
  return m_session->blocksSent();
}

bool FlashJob::start()
{
  m_startTime = QDateTime::currentDateTimeUtc();
  m_result = Result::Running;
  // An image already in memory wins over the path, so a file changed since then has no effect.
  if (m_settings.image.isLoaded()) {
    m_session->setImage(m_settings.image);
  } else {
    const auto loaded = m_session->loadImage(m_settings.imagePath);
    if (!loaded.ok) {
      fail(loaded.error);
      return false;
    }
  }
  const DeviceLink::OpenResult opened = m_session->connectTo(m_settings.port, m_settings.baud);
  if (!opened) {
    fail(opened.text());
    return false;
  }
  m_session->setUpdateType(m_settings.type);
  // The processor's own firmware answers preset requests; its loader ("Service only") cannot.
  if (m_settings.type == FirmwareProgrammer::Type::Firmware && !m_settings.backupsRoot.isEmpty()) {
    m_session->presets().setTimeoutMs(std::max(m_settings.timeoutMs, 1));
    m_backup = std::make_unique<UpdateBackup>(*m_session, m_session->processorKey(),
                                              m_settings.backupsRoot);
    connect(m_backup.get(), &UpdateBackup::finished, this, [this](const UpdateBackup::Result &r) {
      // The job may have been interrupted while the presets were being read; a late result must
      // not start the programming.
      if (isOver())
        return;
      if (!r.ok) {
        fail(QStringLiteral("the presets could not be saved before the update (%1); nothing was "
                            "flashed")
                 .arg(r.error));
        return;
      }
      m_backupFile = r.file;
      emit backedUp(r.file);
      startProgramming();
    });
    m_backup->start();
    // The backup may end inside its own start(), so the state is asked for here. True means the
    // job is under way, not that programming has begun.
    return !isOver();
  }
  return startProgramming();
}

bool FlashJob::startProgramming()
{
  // --timeout 0 gives up at once, as it does for the answers of the other commands.
  m_session->setStallTimeout(std::max(m_settings.timeoutMs, 1));
  if (m_session->startUpdate() != FirmwareProgrammer::StartResult::Started) {
    fail(QCoreApplication::translate("FlashJob", "the update could not start"));
    return false;
  }
  return true;
}

QString FlashJob::processorKey() const
{
  return m_session->processorKey();
}

qint64 FlashJob::transferElapsedMs() const
{
  // A clock never started is invalid, which gives -1.
  return m_transferClock.isValid() ? m_transferClock.elapsed() : -1;
}

void FlashJob::fail(const QString &reason)
{
  if (isOver())
    return;
  // The result is set before the port closes, so an end reported during the closing finds the job
  // over and is dropped.
  m_result = Result::Failed;
  m_error = reason;
  m_endTime = QDateTime::currentDateTimeUtc();
  m_session->disconnectFrom();
  emit over(m_result);
}

void FlashJob::interrupt(const QString &why)
{
  if (isOver())
    return;
  m_result = Result::Failed;
  // The place is read before the session closes, while it still describes the running update.
  m_error = why + QStringLiteral(", ") + whereStopped();
  m_endTime = QDateTime::currentDateTimeUtc();
  // No further block goes out; the processor is told by SIGNOFF before the port closes.
  m_session->close(ProcessorSession::kCloseFlushMs, ProcessorSession::SignOff::Send);
  emit over(m_result);
}

void FlashJob::finish()
{
  if (isOver())
    return;
  m_result = Result::Done;
  m_endTime = QDateTime::currentDateTimeUtc();
  m_session->disconnectFrom();
  emit over(m_result);
}
