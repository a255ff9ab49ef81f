#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include "firmware/FirmwareImage.h"
#include "link/LogChannel.h"

class ProgrammerLink;

// The firmware update of one processor: holds the loaded image and the chosen update type,
// runs the handshake and answers each block request with the block asked for. The processor
// leads; this side never resends on its own. An update ends in exactly one way: finished (the
// processor asked for every block and then reported the end), failed (naming what went
// wrong) or stopped (the user disconnected, the port went away). Everything it has to say goes
// out through signals, so the window and the command line show it in their own way.
class FirmwareProgrammer : public QObject
{
  Q_OBJECT
public:
  enum class Type : quint8 { Firmware = 0, ServiceOnly = 1 };
  enum class Stage { Idle, AwaitingModeAnswer, Polling, Transferring, Finished };
  Q_ENUM(Stage)
  enum class StartResult { Started, NoImage, NotConnected, Busy };

  static constexpr int kPollIntervalMs = 500;
  // Quiet time the processor gets after each block, on top of the pause after every write.
  static constexpr int kBlockPauseMs = 100;

  explicit FirmwareProgrammer(ProgrammerLink &link, QObject *parent = nullptr);
  ~FirmwareProgrammer() override;

  // Reads an image file into the block table. The table changes only when a new file has been
  // read completely; a refused file leaves no image loaded. Refused while an update runs.
  // Traces the size and block count.
  FirmwareImage::LoadResult loadImage(const QString &path);
  // Takes an image already read (so the bytes reported are the bytes sent); false while an
  // update runs or when the image holds nothing.
  bool setImage(FirmwareImage image);
  // No image any more (the window was shown again or closed); kept while an update runs.
  void forgetImage();
  bool imageLoaded() const { return m_image.isLoaded(); }
  int blockCount() const { return m_image.blockCount(); }
  const FirmwareImage &image() const { return m_image; }

  Type programmingType() const { return m_type; }
  // Ignored while an update runs.
  void setProgrammingType(Type type);

  // "Start Programming". Busy while an update runs: it cannot run twice.
  StartResult start();
  // What a device action asked for while no port is open says, in every front end.
  static QString notConnectedText()
  {
    return QCoreApplication::translate("FirmwareProgrammer", "Please connect the device firstly");
  }
  // Ends a running update without success (the user disconnected, the port went away);
  // emits stopped. Nothing happens when none runs.
  void stop();
  // Ends a running update as failed with this reason.
  void fail(const QString &reason);

  Stage stage() const { return m_stage; }
  static QString stageName(Stage stage);
  bool isBusy() const { return m_busy; }
  // The highest block the processor has confirmed (one below the index it asked for last);
  // -1 before any.
  int lastBlockAcknowledged() const { return m_lastAcknowledged; }
  // The highest block index the processor has asked for (blockCount once all are in); -1.
  int highestRequested() const { return m_highestRequested; }
  int blocksSent() const { return m_blocksSent; }
  // Where a running or ended update stands, e.g. "block 7 of 21".
  QString position() const;
  // What the update was doing, for a failure: the stage and the blocks.
  QString whereStopped() const;

  // The processor's replies, as the dispatcher delivers them.
  void updateStartAnswered();
  void updateReadyAnswered();
  void blockAcknowledged(int k);
  void updateFinished();

signals:
  void busyChanged(bool busy);
  void stageChanged(FirmwareProgrammer::Stage stage);
  void infoLine(const QString &line);
  // The update's lines for the trace logs (English).
  void logLine(LogChannel channel, const QString &text);
  // Block k was queued for the wire.
  void blockQueued(int k);
  // The processor asked for block k (k == blockCount: all blocks are in).
  void blockRequested(int k);
  // The update moved on: a new stage or a block not asked for before. Repeats are no progress.
  void progressed();
  void finished();
  void failed(const QString &reason);
  void stopped(const QString &position);

private:
  void sendUpdateStart();
  void sendUpdateReady();
  void sendBlock(int k);
  void setBusy(bool busy);
  void setStage(Stage stage);
  // Leaves the update: timer stopped, not busy.
  void end(Stage next);

  ProgrammerLink &m_link;
  FirmwareImage m_image;
  Type m_type = Type::Firmware;
  Stage m_stage = Stage::Idle;
  bool m_busy = false;
  int m_lastAcknowledged = -1;
  int m_highestRequested = -1;
  int m_blocksSent = 0;
  QTimer m_ntimer;
};
