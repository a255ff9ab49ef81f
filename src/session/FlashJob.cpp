#include "session/FlashJob.h"

#include "session/ProcessorSession.h"

#include <algorithm>

FlashJob::FlashJob(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)),
      m_session(std::make_unique<ProcessorSession>(LinkSettings{}))
{
  FirmwareProgrammer &p = m_session->programmer();
  connect(&p, &FirmwareProgrammer::blockRequested, this, [this](int k) {
    if (!m_transferClock.isValid())
      m_transferClock.start();
    m_lastRequested = k;
    emit progress(k, programmer().blockCount());
  });
  connect(&p, &FirmwareProgrammer::finished, this, &FlashJob::finish);
  connect(&p, &FirmwareProgrammer::failed, this, &FlashJob::fail);
  connect(m_session.get(), &ProcessorSession::updateStalled, this, [this](const QString &where) {
    programmer().fail(QStringLiteral("no answer within %1 s while %2")
                          .arg(m_settings.timeoutMs / 1000.0)
                          .arg(where));
  });
}

FlashJob::~FlashJob() = default;

FirmwareProgrammer &FlashJob::programmer()
{
  return m_session->programmer();
}

const FirmwareProgrammer &FlashJob::programmer() const
{
  return m_session->programmer();
}

DeviceLink &FlashJob::link()
{
  return m_session->link();
}

bool FlashJob::start()
{
  m_startTime = QDateTime::currentDateTimeUtc();
  m_result = Result::Running;
  if (m_settings.image.isLoaded()) {
    programmer().setImage(m_settings.image);
  } else {
    const auto loaded = programmer().loadImage(m_settings.imagePath);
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
  programmer().setProgrammingType(m_settings.type);
  // --timeout 0 gives up at once, as it does for the answers of the other commands.
  m_session->setStallTimeout(std::max(m_settings.timeoutMs, 1));
  if (m_session->startUpdate() != FirmwareProgrammer::StartResult::Started) {
    fail(QStringLiteral("the update could not start"));
    return false;
  }
  return true;
}

qint64 FlashJob::transferElapsedMs() const
{
  return m_transferClock.isValid() ? m_transferClock.elapsed() : -1;
}

void FlashJob::fail(const QString &reason)
{
  if (isOver())
    return;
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
  m_error = why + QStringLiteral(", ") + programmer().whereStopped();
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
