#include "firmware/FirmwareProgrammer.h"

#include "firmware/LowLatency.h"
#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"

FirmwareProgrammer::FirmwareProgrammer(DeviceLink *link, QObject *parent)
    : QObject(parent), m_link(link)
{
  m_ntimer.setInterval(kPollIntervalMs);
  connect(&m_ntimer, &QTimer::timeout, this, &FirmwareProgrammer::sendUpdateReady);

  Dispatcher &d = m_link->dispatcher();
  d.setHandler(UPDSTART, [this](const QByteArray &) { updateStartAnswered(); });
  d.setHandler(UPDREADY, [this](const QByteArray &) { updateReadyAnswered(); });
  d.setHandler(UPDBLOCK,
               [this](const QByteArray &f) { blockAcknowledged(quint8(f.at(kFrameHeaderSize))); });
  d.setHandler(UPDDONE, [this](const QByteArray &) { updateFinished(); });
}

FirmwareProgrammer::~FirmwareProgrammer()
{
  if (!m_link)
    return;
  Dispatcher &d = m_link->dispatcher();
  for (quint16 code : {UPDSTART, UPDREADY, UPDBLOCK, UPDDONE})
    d.setHandler(code, {});
}

FirmwareImage::LoadResult FirmwareProgrammer::loadImage(const QString &path)
{
  FirmwareImage next;
  const FirmwareImage::LoadResult result = next.load(path);
  if (result.fileSize >= 0) {
    m_link->addReceiveLog(QStringLiteral("file data len is :%1").arg(result.fileSize));
    m_link->addReceiveLog(QStringLiteral("clen is :%1").arg(result.blockCount));
  }
  m_image = std::move(next);
  if (result.ok) {
    emit progressRangeChanged(m_image.blockCount());
    emit progressChanged(0);
  }
  return result;
}

void FirmwareProgrammer::forgetImage()
{
  m_image.clear();
}

FirmwareProgrammer::StartResult FirmwareProgrammer::start()
{
  if (!imageLoaded()) {
    emit typePanelEnabledChanged(false);
    return StartResult::NoImage;
  }
  if (!m_link->isConnected()) {
    emit infoLine(QStringLiteral("Please connect the device firstly"));
    return StartResult::NotConnected;
  }
  // A USB adapter would otherwise hold each short acknowledgement for its latency timer.
  requestLowLatency(int(m_link->port().handle()));
  m_lastAcknowledged = -1;
  m_blocksSent = 0;
  emit progressChanged(0);
  m_link->addReceiveLog(QStringLiteral("active pro type is %1").arg(int(m_type)));
  if (m_type == Type::Firmware) {
    setStage(Stage::AwaitingModeAnswer);
    sendUpdateStart();
  } else {
    m_link->addReceiveLog(QStringLiteral("check and program as bad rom program"));
    setStage(Stage::Polling);
    m_ntimer.start();
  }
  setBusy(true);
  emit typePanelEnabledChanged(false);
  return StartResult::Started;
}

void FirmwareProgrammer::stopPolling()
{
  m_ntimer.stop();
}

QString FirmwareProgrammer::stageName(Stage stage)
{
  switch (stage) {
  case Stage::Idle: return QStringLiteral("idle");
  case Stage::AwaitingModeAnswer: return QStringLiteral("awaiting mode answer");
  case Stage::Polling: return QStringLiteral("polling");
  case Stage::Transferring: return QStringLiteral("transferring");
  case Stage::Finished: return QStringLiteral("finished");
  }
  return {};
}

void FirmwareProgrammer::updateStartAnswered()
{
  m_ntimer.start();
  setStage(Stage::Polling);
  emit deviceNote(QStringLiteral("NormModel"));
}

void FirmwareProgrammer::updateReadyAnswered()
{
  m_link->addReceiveLog(QStringLiteral("receive ready to program ..."));
  m_ntimer.stop();
  setStage(Stage::Transferring);
}

void FirmwareProgrammer::blockAcknowledged(int k)
{
  if (!imageLoaded())
    return;
  const int count = blockCount();
  m_lastAcknowledged = std::max(m_lastAcknowledged, std::min(k, count) - 1);
  emit progressChanged(std::min(k + 1, count));
  emit blockRequested(k);
  m_link->addReceiveLog(
      QStringLiteral("recelve data of segment :%1 /totoal sgmt: %2").arg(k).arg(count));
  debugText(lcFirmware(), k < count ? QStringLiteral("block %1 of %2 asked for").arg(k).arg(count)
                                    : QStringLiteral("acknowledgement %1: no block %1 of %2 "
                                                     "to send")
                                          .arg(k)
                                          .arg(count));
  if (k < count) {
    sendBlock(k);
    m_link->addSendLog(QStringLiteral("send do program with seindex :-------------%1").arg(k + 1));
  }
}

void FirmwareProgrammer::updateFinished()
{
  m_ntimer.stop();
  emit infoLine(QStringLiteral("Update finished,please select Disconnect and close software. "
                               "Please restart device after 2 minutes"));
  emit typePanelEnabledChanged(true);
  setBusy(false);
  setStage(Stage::Finished);
  emit finished();
}

void FirmwareProgrammer::sendUpdateStart()
{
  if (!m_link->isConnected())
    return;
  const QByteArray frame = buildFrame(UPDSTART);
  m_link->send(frame);
  m_link->addReceiveLog(QStringLiteral("send to ") + hexText(frame, QStringLiteral(" ")));
}

void FirmwareProgrammer::sendUpdateReady()
{
  if (!m_link->isConnected())
    return;
  const QByteArray frame = updReadyFrame(blockCount());
  m_link->send(frame);
  m_link->addSendLog(hexText(frame, QStringLiteral(" ")));
}

void FirmwareProgrammer::sendBlock(int k)
{
  // The pause is kept on the wire by the send queue; the event loop goes on meanwhile.
  if (m_link->send(updBlockFrame(k, m_image.block(k)),
                   SendOptions{0, kWritePauseMs + kBlockPauseMs})) {
    ++m_blocksSent;
    emit blockQueued(k);
  }
}

void FirmwareProgrammer::setBusy(bool busy)
{
  if (m_busy == busy)
    return;
  m_busy = busy;
  emit busyChanged(busy);
}

void FirmwareProgrammer::setStage(Stage stage)
{
  if (m_stage == stage)
    return;
  m_stage = stage;
  debugText(lcFirmware(), QStringLiteral("stage ") + stageName(stage));
  emit stageChanged(stage);
}
