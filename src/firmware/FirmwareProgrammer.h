#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "firmware/FirmwareImage.h"

class DeviceLink;

// The firmware update of one processor: holds the loaded image and the chosen update type,
// runs the handshake and answers each block acknowledgement with the block asked for. The
// processor leads; this side never resends on its own. Everything it has to say (log lines,
// progress, busy state) goes out through signals, so the window and the command line show it
// in their own way.
class FirmwareProgrammer : public QObject
{
  Q_OBJECT
public:
  enum class Type : quint8 { Firmware = 0, ServiceOnly = 1 };
  enum class Stage { Idle, AwaitingModeAnswer, Polling, Transferring, Finished };
  Q_ENUM(Stage)
  enum class StartResult { Started, NoImage, NotConnected };

  static constexpr int kPollIntervalMs = 500;
  // Quiet time the processor gets after each block, on top of the pause after every write.
  static constexpr int kBlockPauseMs = 100;

  // Registers the replies 238 to 241 with the link's dispatcher.
  explicit FirmwareProgrammer(DeviceLink *link, QObject *parent = nullptr);
  ~FirmwareProgrammer() override;

  // Reads an image file into the block table. The table changes only when a new file has been
  // read completely; a refused file leaves no image loaded. Traces the size and block count.
  FirmwareImage::LoadResult loadImage(const QString &path);
  // No image any more (the window was shown again or closed).
  void forgetImage();
  bool imageLoaded() const { return m_image.isLoaded(); }
  int blockCount() const { return m_image.blockCount(); }
  const FirmwareImage &image() const { return m_image; }

  Type programmingType() const { return m_type; }
  void setProgrammingType(Type type) { m_type = type; }

  // "Start Programming".
  StartResult start();
  // Stops the ready poll (the link is being shut down).
  void stopPolling();

  Stage stage() const { return m_stage; }
  static QString stageName(Stage stage);
  bool isBusy() const { return m_busy; }
  // The highest block the processor has confirmed (one below the index it asked for last);
  // -1 before any.
  int lastBlockAcknowledged() const { return m_lastAcknowledged; }
  int blocksSent() const { return m_blocksSent; }

  // The processor's replies, as the dispatcher delivers them.
  void updateStartAnswered();
  void updateReadyAnswered();
  void blockAcknowledged(int k);
  void updateFinished();

signals:
  void progressRangeChanged(int maximum);
  void progressChanged(int value);
  void busyChanged(bool busy);
  void typePanelEnabledChanged(bool enabled);
  void stageChanged(FirmwareProgrammer::Stage stage);
  void infoLine(const QString &line);
  void deviceNote(const QString &line);
  // Block k was queued for the wire.
  void blockQueued(int k);
  // The processor asked for block k (k == blockCount: all blocks are in).
  void blockRequested(int k);
  void finished();

private:
  void sendUpdateStart();
  void sendUpdateReady();
  void sendBlock(int k);
  void setBusy(bool busy);
  void setStage(Stage stage);

  // A window may free its link before this (children go in the order they were made).
  QPointer<DeviceLink> m_link;
  FirmwareImage m_image;
  Type m_type = Type::Firmware;
  Stage m_stage = Stage::Idle;
  bool m_busy = false;
  int m_lastAcknowledged = -1;
  int m_blocksSent = 0;
  QTimer m_ntimer;
};
