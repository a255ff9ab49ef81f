/*
 * Runs a firmware update as a state machine driven by the processor's replies. start() leads to
 * AwaitingModeAnswer for a Firmware update or directly to Polling for ServiceOnly; while polling,
 * a timer repeats the ready frame until updateReadyAnswered() opens the transfer. From then on
 * each blockAcknowledged(k) confirms the blocks below k and asks for block k, until k equals the
 * block count and updateFinished() may close the update. m_busy guards the image and the type
 * against changes meanwhile, and finished, failed and stopped are emitted after end() has stopped
 * the timer.
 */
#include "firmware/FirmwareProgrammer.h"
#include <QCoreApplication>

#include "firmware/ProgrammerLink.h"
#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/Frame.h"

FirmwareProgrammer::FirmwareProgrammer(ProgrammerLink &link, QObject *parent)
    : QObject(parent), m_link(link)
{
  m_ntimer.setInterval(kPollIntervalMs);
  connect(&m_ntimer, &QTimer::timeout, this, &FirmwareProgrammer::sendUpdateReady);
}

FirmwareProgrammer::~FirmwareProgrammer() = default;

FirmwareImage::LoadResult FirmwareProgrammer::loadImage(const QString &path)
{
  if (m_busy) {
    FirmwareImage::LoadResult refused;
    refused.error = QCoreApplication::translate(
        "FirmwareProgrammer", "Image refused: an update is running; the image cannot change "
                              "until it has ended.");
    return refused;
  }
  FirmwareImage next;
  const FirmwareImage::LoadResult result = next.load(path);
  // The size stays -1 when the path is missing or no regular file, and then there is nothing to
  // trace.
  if (result.fileSize >= 0) {
    emit logLine(LogChannel::Receive, QStringLiteral("file data len is :%1").arg(result.fileSize));
    emit logLine(LogChannel::Receive, QStringLiteral("clen is :%1").arg(result.blockCount));
  }
  // Moved in after a failure too: next is empty then, so the earlier image is gone as well.
  m_image = std::move(next);
  return result;
}

bool FirmwareProgrammer::setImage(FirmwareImage image)
{
  if (m_busy || !image.isLoaded())
    return false;
  m_image = std::move(image);
  return true;
}

void FirmwareProgrammer::forgetImage()
{
  if (!m_busy)
    m_image.clear();
}

void FirmwareProgrammer::setProgrammingType(Type type)
{
  if (!m_busy)
    m_type = type;
}

FirmwareProgrammer::StartResult FirmwareProgrammer::start()
{
  if (m_busy)
    return StartResult::Busy;
  if (!imageLoaded())
    return StartResult::NoImage;
  if (!m_link.isConnected()) {
    emit infoLine(notConnectedText());
    return StartResult::NotConnected;
  }
  // A USB adapter would otherwise hold each short acknowledgement for its latency timer.
  m_link.requestLowLatency();
  // Reset here and not in end(), so position() and the counters still describe an update that has
  // ended.
  m_lastAcknowledged = -1;
  m_highestRequested = -1;
  m_blocksSent = 0;
  emit logLine(LogChannel::Receive, QStringLiteral("active pro type is %1").arg(int(m_type)));
  setBusy(true);
  if (m_type == Type::Firmware) {
    // The stage is set before sending, because updateStartAnswered() ignores an answer that
    // arrives in any other stage.
    setStage(Stage::AwaitingModeAnswer);
    sendUpdateStart();
  } else {
    emit logLine(LogChannel::Receive, QStringLiteral("check and program as bad rom program"));
    setStage(Stage::Polling);
    // No start frame is sent for this type; the first ready poll goes out one interval (500 ms)
    // from now.
    m_ntimer.start();
  }
  return StartResult::Started;
}

void FirmwareProgrammer::stop()
{
  if (!m_busy)
    return;
  const QString where = position();
  // Ending comes before the signal, so a receiver of stopped finds the programmer idle and may
  // call start() again.
  end(Stage::Idle);
  emit stopped(where);
}

void FirmwareProgrammer::fail(const QString &reason)
{
  if (!m_busy)
    return;
  end(Stage::Idle);
  emit failed(reason);
}

void FirmwareProgrammer::end(Stage next)
{
  m_ntimer.stop();
  // Busy is cleared before the stage changes, so receivers of stageChanged already see isBusy()
  // false.
  setBusy(false);
  setStage(next);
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

QString FirmwareProgrammer::position() const
{
  // Before any request the index is -1, which is shown as "block 0 of 21".
  return QCoreApplication::translate("FirmwareProgrammer", "block %1 of %2")
      .arg(std::max(m_highestRequested, 0))
      .arg(blockCount());
}

// The text follows m_stage, so it must be asked for before end(); afterwards only the name of the
// idle or finished stage is left.
QString FirmwareProgrammer::whereStopped() const
{
  const QString acknowledged = m_lastAcknowledged < 0
                                   ? QCoreApplication::translate("FirmwareProgrammer", "none")
                                   : QString::number(m_lastAcknowledged);
  switch (m_stage) {
  case Stage::AwaitingModeAnswer:
    return QCoreApplication::translate(
               "FirmwareProgrammer",
               "awaiting the answer to the update start; last block acknowledged: ") +
           acknowledged;
  case Stage::Polling:
    return QCoreApplication::translate(
               "FirmwareProgrammer",
               "polling for the loader to be ready; last block acknowledged: ") +
           acknowledged;
  case Stage::Transferring:
    if (m_highestRequested >= 0 && m_highestRequested < blockCount())
      return QCoreApplication::translate("FirmwareProgrammer",
                                         "transferring block %1 of %2; last block acknowledged: %3")
          .arg(m_highestRequested)
          .arg(blockCount())
          .arg(acknowledged);
    // An index equal to the block count asks for no block: all of them are in and only the end
    // report is awaited.
    if (m_highestRequested == blockCount())
      return QCoreApplication::translate("FirmwareProgrammer",
                                         "awaiting the end of the update after all %1 blocks")
          .arg(blockCount());
    return QCoreApplication::translate("FirmwareProgrammer",
                                       "transferring; last block acknowledged: ") +
           acknowledged;
  default: return stageName(m_stage);
  }
}

void FirmwareProgrammer::updateStartAnswered()
{
  // A late or repeated answer must not restart the poll timer once the transfer is under way.
  if (!m_busy || m_stage != Stage::AwaitingModeAnswer)
    return;
  m_ntimer.start();
  setStage(Stage::Polling);
  emit logLine(LogChannel::Device, QStringLiteral("NormModel"));
}

void FirmwareProgrammer::updateReadyAnswered()
{
  if (!m_busy || m_stage != Stage::Polling)
    return;
  emit logLine(LogChannel::Receive, QStringLiteral("receive ready to program ..."));
  // Without this the ready frames would go on between the blocks.
  m_ntimer.stop();
  setStage(Stage::Transferring);
}

// Handles a request for block k, which also confirms the blocks before it. With 3 blocks the
// processor asks for 0, 1 and 2, and then 3 says that all have arrived; 4 would fail the update.
void FirmwareProgrammer::blockAcknowledged(int k)
{
  // A request before the loader said it is ready, or with no update running, asks for
  // nothing this side has agreed to send.
  if (!m_busy || m_stage != Stage::Transferring) {
    emit logLine(LogChannel::Receive,
                 QStringLiteral("block request %1 outside a transfer ignored").arg(k));
    return;
  }
  const int count = blockCount();
  if (k > count) {
    fail(QCoreApplication::translate(
             "FirmwareProgrammer",
             "the processor asked for block %1, but the image has %2 blocks (0 to %3)")
             .arg(k)
             .arg(count)
             .arg(count - 1));
    return;
  }
  // After a request for 5, the highest request is 5 and the last acknowledged block 4. If 3 is
  // then asked for again, both stay and progressed is not emitted, yet block 3 is sent once more.
  const bool isNew = k > m_highestRequested;
  m_highestRequested = std::max(m_highestRequested, k);
  m_lastAcknowledged = std::max(m_lastAcknowledged, k - 1);
  emit blockRequested(k);
  if (isNew)
    emit progressed();
  emit logLine(LogChannel::Receive,
               QStringLiteral("recelve data of segment :%1 /totoal sgmt: %2").arg(k).arg(count));
  debugText(lcFirmware(), k < count ? QStringLiteral("block %1 of %2 asked for").arg(k).arg(count)
                                    : QStringLiteral("acknowledgement %1: no block %1 of %2 "
                                                     "to send")
                                          .arg(k)
                                          .arg(count));
  // k == count falls through here with nothing to send; updateFinished() relies on having seen it.
  if (k < count) {
    sendBlock(k);
    emit logLine(LogChannel::Send,
                 QStringLiteral("send do program with seindex :-------------%1").arg(k + 1));
  }
}

void FirmwareProgrammer::updateFinished()
{
  if (!m_busy)
    return;
  // The end counts only once the processor has asked past the last block.
  if (m_stage != Stage::Transferring || m_highestRequested < blockCount()) {
    // Both texts are built before fail() runs, while the stage still tells what the update was
    // doing.
    fail(QCoreApplication::translate(
             "FirmwareProgrammer",
             "the processor ended the update before it had all blocks (%1 while %2)")
             .arg(position(), whereStopped()));
    return;
  }
  emit infoLine(QCoreApplication::translate(
      "FirmwareProgrammer", "Update finished,please select Disconnect and close software. "
                            "Please restart device after 2 minutes"));
  // Finished is a resting stage like Idle: busy is off, so a new start() is accepted from it.
  end(Stage::Finished);
  emit finished();
}

void FirmwareProgrammer::sendUpdateStart()
{
  if (!m_link.isConnected())
    return;
  const QByteArray frame = buildFrame(UPDSTART);
  m_link.send(frame, SendOptions{});
  emit logLine(LogChannel::Receive,
               QStringLiteral("send to ") + hexText(frame, QStringLiteral(" ")));
}

void FirmwareProgrammer::sendUpdateReady()
{
  // Without a connection this tick is skipped, but the timer runs on; only a ready answer or end()
  // stops it.
  if (!m_link.isConnected())
    return;
  // The frame tells the loader how many blocks to expect; the image's limit of 255 keeps that
  // within one byte.
  const QByteArray frame = updReadyFrame(blockCount());
  m_link.send(frame, SendOptions{});
  emit logLine(LogChannel::Send, hexText(frame, QStringLiteral(" ")));
}

void FirmwareProgrammer::sendBlock(int k)
{
  // The pause is kept on the wire by the send queue; the event loop goes on meanwhile.
  if (m_link.send(updBlockFrame(k, m_image.block(k)),
                  SendOptions{0, kWritePauseMs + kBlockPauseMs})) {
    // Counts blocks the link accepted, repeats included, so it can exceed blockCount().
    ++m_blocksSent;
    emit blockQueued(k);
  }
}

void FirmwareProgrammer::setBusy(bool busy)
{
  // Setting the same value again is silent, so busyChanged marks real changes only.
  if (m_busy == busy)
    return;
  m_busy = busy;
  emit busyChanged(busy);
}

void FirmwareProgrammer::setStage(Stage stage)
{
  // Entering the stage already held emits nothing and so does not count as progress.
  if (m_stage == stage)
    return;
  m_stage = stage;
  debugText(lcFirmware(), QStringLiteral("stage ") + stageName(stage));
  emit stageChanged(stage);
  emit progressed();
}
