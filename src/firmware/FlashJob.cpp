/*
 * Runs one firmware update over a device link and ends it with a single result. start() loads the
 * image, opens the port, starts the programmer and then arms the watchdog; from there on the work
 * is driven by signals from the link and the programmer. While the job runs, each received frame
 * restarts the watchdog, and each block request moves the progress on. The run ends through
 * finish(), fail() or interrupt(), which return at once when isOver() holds, so that the first
 * ending stands. They stop the timer and set the result and end time before they emit over().
 */
#include "firmware/FlashJob.h"

#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/PortDiagnostics.h"

FlashJob::FlashJob(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_link(std::make_unique<DeviceLink>()),
      m_programmer(std::make_unique<FirmwareProgrammer>(m_link.get()))
{
  m_watchdog.setSingleShot(true);
  connect(&m_watchdog, &QTimer::timeout, this, [this] {
    // A timeoutMs of 1500 reads as "within 1.5 s"; dividing by 1000.0 keeps the fraction.
    fail(QStringLiteral("no answer within %1 s while %2")
             .arg(m_settings.timeoutMs / 1000.0)
             .arg(whereStopped()));
  });
  // Any reply shows the processor is still there; the processor sets the pace.
  connect(m_link.get(), &DeviceLink::frameReceived, this, [this] {
    // After interrupt() the port can stay open for the sign-off, so frames may still come in and
    // must not start the timer again.
    if (m_result == Result::Running)
      m_watchdog.start();
  });
  connect(m_link.get(), &DeviceLink::portLost, this, [this](const QString &reason) {
    fail(reason + QStringLiteral(" while ") + whereStopped());
  });
  connect(m_programmer.get(), &FirmwareProgrammer::blockRequested, this, [this](int k) {
    // The clock starts at the first block request, so the time before it is not counted in
    // transferElapsedMs().
    if (!m_transferClock.isValid())
      m_transferClock.start();
    m_lastRequested = k;
    emit progress(k, m_programmer->blockCount());
  });
  connect(m_programmer.get(), &FirmwareProgrammer::finished, this, &FlashJob::finish);
}

FlashJob::~FlashJob()
{
  // The programmer unregisters itself from the link's dispatcher.
  m_programmer.reset();
  m_link.reset();
}

bool FlashJob::start()
{
  m_startTime = QDateTime::currentDateTimeUtc();
  m_result = Result::Running;
  const auto loaded = m_programmer->loadImage(m_settings.imagePath);
  if (!loaded.ok) {
    fail(loaded.error);
    return false;
  }
  QString openError;
  // The slot writes to a local variable by reference, so the connection has to be cut before
  // start() returns.
  const auto errors = connect(m_link.get(), &DeviceLink::errorOccurred, this,
                              [&openError](const QString &reason) { openError = reason; });
  const bool opened = m_link->open(m_settings.port, m_settings.baud);
  disconnect(errors);
  if (!opened) {
    // What the system shows about the port: its group, other holders, port-grabbing services.
    const PortDiagnosis diagnosis = PortDiagnostics().diagnose(m_settings.port);
    QString reason =
        openError.isEmpty() ? QStringLiteral("cannot open ") + m_settings.port : openError;
    if (diagnosis.hasProblem())
      reason += QStringLiteral(". ") + diagnosis.summary();
    fail(reason);
    return false;
  }
  m_programmer->setProgrammingType(m_settings.type);
  if (m_programmer->start() != FirmwareProgrammer::StartResult::Started) {
    fail(QStringLiteral("the update could not start"));
    return false;
  }
  m_watchdog.setInterval(m_settings.timeoutMs);
  m_watchdog.start();
  return true;
}

qint64 FlashJob::transferElapsedMs() const
{
  return m_transferClock.isValid() ? m_transferClock.elapsed() : -1;
}

QString FlashJob::whereStopped() const
{
  const int last = m_programmer->lastBlockAcknowledged();
  const QString acknowledged = last < 0 ? QStringLiteral("none") : QString::number(last);
  switch (m_programmer->stage()) {
  case FirmwareProgrammer::Stage::AwaitingModeAnswer:
    return QStringLiteral("awaiting the answer to the update start; last block acknowledged: ") +
           acknowledged;
  case FirmwareProgrammer::Stage::Polling:
    return QStringLiteral("polling for the loader to be ready; last block acknowledged: ") +
           acknowledged;
  case FirmwareProgrammer::Stage::Transferring:
    // Blocks count from 0: with 100 blocks, a request for 99 is named, while 100 gets the general
    // text below.
    if (m_lastRequested >= 0 && m_lastRequested < m_programmer->blockCount())
      return QStringLiteral("transferring block %1 of %2; last block acknowledged: %3")
          .arg(m_lastRequested)
          .arg(m_programmer->blockCount())
          .arg(acknowledged);
    return QStringLiteral("transferring; last block acknowledged: ") + acknowledged;
  default: return FirmwareProgrammer::stageName(m_programmer->stage());
  }
}

// Callers build the reason first, so whereStopped() reads the stage before stopPolling() and
// close() can change it.
void FlashJob::fail(const QString &reason)
{
  if (isOver())
    return;
  m_watchdog.stop();
  m_programmer->stopPolling();
  m_link->close();
  m_result = Result::Failed;
  m_error = reason;
  m_endTime = QDateTime::currentDateTimeUtc();
  emit over(m_result);
}

void FlashJob::interrupt(const QString &why)
{
  if (isOver())
    return;
  m_watchdog.stop();
  m_programmer->stopPolling();
  // Block requests that are still on their way are left unanswered.
  m_link->dispatcher().setHandler(UPDBLOCK, [](const QByteArray &) {});
  const QString where = whereStopped();
  m_link->sendSignOff();
  DeviceLink *link = m_link.get();
  // A busy transport may still have the sign-off to send, so the port is then closed only at its
  // idle signal. The link is the context object, which drops the connection if the link is
  // destroyed first.
  if (link->transport().isIdle())
    link->close();
  else
    connect(&link->transport(), &PacedClient::idle, link, [link] { link->close(); });
  m_result = Result::Failed;
  m_error = why + QStringLiteral(", ") + where;
  m_endTime = QDateTime::currentDateTimeUtc();
  emit over(m_result);
}

void FlashJob::finish()
{
  if (isOver())
    return;
  m_watchdog.stop();
  m_link->close();
  m_result = Result::Done;
  m_endTime = QDateTime::currentDateTimeUtc();
  emit over(m_result);
}
