#pragma once

#include "firmware/DeviceLinkProgrammer.h"
#include "firmware/FirmwareProgrammer.h"
#include "link/DeviceLink.h"
#include "link/LogChannel.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetRun.h"
#include "session/ConnectionTest.h"
#include "session/PinReset.h"

#include <QObject>
#include <QTimer>

// The work with one processor, whoever shows it: owns the device link, the connection test,
// the PIN reset, the firmware programmer, the preset run and the connected state, and hands
// none of them out. One flow at a time runs on the processor; a flow that the user or the
// port ends is stopped and told. Reply handlers belong to the flows and leave with them, in
// the session's order, so no frame reaches a destroyed object, and closing is bounded. Views
// bind to the session's signals only: the link's traffic and every flow's lines go up from
// here, and whether the processor's port is gone is decided here.
class ProcessorSession : public QObject
{
  Q_OBJECT
public:
  enum class State {
    Disconnected,
    Idle,
    Updating,
    PresetTransfer,
    Testing,      // the connection test waits for its answer
    ResettingPin, // the PIN reset waits for its answer
    Closing
  };
  Q_ENUM(State)

  // How long closing waits for the SIGNOFF to reach the wire.
  static constexpr int kCloseFlushMs = 500;
  // How long the PIN reset waits for the processor's answer.
  static constexpr int kPinAnswerMs = 5000;
  // The text for a device action asked for while no port is open, the firmware panel's.
  static QString notConnectedText() { return FirmwareProgrammer::notConnectedText(); }

  explicit ProcessorSession(LinkSettings settings, QObject *parent = nullptr);
  ~ProcessorSession() override;

  PresetRun &presets() { return m_presets; }
  // Empty when a preset job may start now, else why not (an update runs, the session closes).
  QString presetMayStart() const;
  TCoreData &presetStore() { return m_store; }

  State state() const { return m_state; }
  // The link was opened and has had no port error since.
  bool isConnected() const;

  // The port opened last and its rate (also after it closed); empty before.
  QString portName() const { return m_portName; }
  // The name of the processor on that port for its backups and history (ProcessorKey.h),
  // taken when the port opened.
  QString processorKey() const { return m_key; }
  // What the last lost port cut short, in words for the user ("during the backup at slot 5
  // of 16; nothing was saved"); empty when no flow ran.
  QString lostDuring() const { return m_lostDuring; }
  qint32 baudRate() const { return m_baudRate; }
  // Changes the rate of the open port (and of the next connect).
  void setBaudRate(qint32 baudRate);
  // The PIN button's caption, "Set Default PIN:[6874]".
  QString pinButtonText() const { return m_pinReset.buttonText(); }
  // Why the defaultPin setting cannot be sent; empty when it can.
  QString pinSettingError() const { return m_pinReset.settingError(); }
  // The settings the link was made with (the defaultPin among them).
  const LinkSettings &linkSettings() const { return m_link.settings(); }

  // Connect: opens the port (closing one open before). The result carries the reason.
  DeviceLink::OpenResult connectTo(const QString &port, qint32 baudRate = DeviceLink::kDefaultBaud);
  // Disconnect: a running flow is stopped and told, then the port closes.
  void disconnectFrom();
  enum class SignOff { Send, No };
  // End of the session: flows stopped, SIGNOFF when connected and asked for, what is queued
  // written within flushMs, port closed. Nothing is sent or handled afterwards.
  void close(int flushMs = kCloseFlushMs, SignOff signOff = SignOff::Send);

  // The image to send: read from a file (refused while an update runs, see
  // FirmwareProgrammer::loadImage), or one already read, so the bytes reported are the bytes
  // sent. forgetImage drops it (kept while an update runs).
  FirmwareImage::LoadResult loadImage(const QString &path) { return m_programmer.loadImage(path); }
  bool setImage(FirmwareImage image) { return m_programmer.setImage(std::move(image)); }
  void forgetImage() { m_programmer.forgetImage(); }
  const FirmwareImage &image() const { return m_programmer.image(); }
  bool imageLoaded() const { return m_programmer.imageLoaded(); }
  int blockCount() const { return m_programmer.blockCount(); }
  // "Firmware" or "Service only"; ignored while an update runs.
  void setUpdateType(FirmwareProgrammer::Type type) { m_programmer.setProgrammingType(type); }
  FirmwareProgrammer::Type updateType() const { return m_programmer.programmingType(); }

  // "Start Programming", refused while a preset transfer runs.
  FirmwareProgrammer::StartResult startUpdate();
  // "Test USB": refused (and told) while another flow runs. Sent also while disconnected,
  // where it ends as unanswered. Ends with testEnded.
  bool startTest(int timeoutMs = ConnectionTest::kTimeoutMs);
  // The PIN reset; false (and told) while disconnected, while another flow runs, when the
  // defaultPin setting is unusable or nothing was sent. Ends with pinResetEnded, unanswered
  // after answerMs.
  bool resetPin(int answerMs = kPinAnswerMs);

  // The ports present now (serial servers are never listed): the connected one missing from
  // them is a lost port, ended as when the port reports it itself.
  void checkPortsPresent(const QStringList &ports);

  // An update that makes no progress for this long is reported once through updateStalled;
  // progress ends the stall (stallEnded) and re-arms the wait; 0 turns it off.
  void setStallTimeout(int ms);
  int stallTimeout() const { return m_stall.interval(); }
  bool isStalled() const { return m_stalled; }
  // Where a running or ended update stands, "block k of n".
  QString updatePosition() const { return m_programmer.position(); }
  // What the update is or was doing, stage and blocks, for a failure.
  QString updateWhereStopped() const { return m_programmer.whereStopped(); }
  FirmwareProgrammer::Stage updateStage() const { return m_programmer.stage(); }
  bool isUpdating() const { return m_programmer.isBusy(); }
  // The highest block the processor has confirmed; -1 before any.
  int lastBlockAcknowledged() const { return m_programmer.lastBlockAcknowledged(); }
  int blocksSent() const { return m_programmer.blocksSent(); }
  // Stops a running update as Disconnect does, the port staying open.
  void stopUpdate();
  // Ends a running update as failed with this reason (a job that gave up on it).
  void failUpdate(const QString &reason) { m_programmer.fail(reason); }
  // The way out of a stalled or failed update: the port is closed and opened again and the
  // update starts anew. False (and told) when the port cannot be opened or nothing starts.
  bool retryUpdate();

  // How an update ended: the processor completed it, it failed, or it was stopped.
  enum class UpdateOutcome { Done, Failed, Stopped };
  Q_ENUM(UpdateOutcome)

signals:
  void stateChanged(ProcessorSession::State state);
  void connectedChanged(bool connected);
  // Lines for the user: refusals, the way an update stopped.
  void infoLine(const QString &line);
  // An update made no progress for the stall time-out; `where` names stage and block. Told
  // once per stall.
  void updateStalled(const QString &where);
  // The stalled update moved on again, or ended.
  void stallEnded();
  // The processor asked for a block: `done` blocks of `total` are in (the index it asked
  // for; total once it has all). Told for every request, repeats included.
  void updateProgress(int done, int total);
  // An update ended, once per start. `where`: empty when done, what went wrong when failed
  // (naming stage or block), the position ("block k of n") when stopped.
  void updateEnded(ProcessorSession::UpdateOutcome outcome, const QString &where);
  // The connection test and the PIN reset ended; each front end says it in its own way
  // (ConnectionTest::message, PinReset::answeredMessage).
  void testEnded(bool answered);
  void pinResetEnded(bool answered);
  // The port went away; `reason` is in words for the user, `unfinishedUpdate` names the block
  // ("block k of n") when an update was running, else it is empty. The running flows have
  // been ended and the port closed before.
  void portLost(const QString &reason, const QString &unfinishedUpdate);

  // The link's traffic, for the support log and the command line.
  void frameSent(const QByteArray &frame);
  void frameReceived(const QByteArray &frame);
  // A line for one of the trace logs, from the link or a flow (English).
  void logLine(LogChannel channel, const QString &text);
  // A port operation failed or the port went away, in the system's own words (for logs).
  void portError(const QString &detail);

private:
  void updateState();
  void setConnected(bool connected);
  void stopFlows(const QString &why);
  void handlePortLost(const QString &reason);
  QString runningFlowCut() const;
  void armStall();
  void endStall();
  // Why a flow cannot start now; empty when it can.
  QString busyReason(const QString &what) const;

  TCoreData m_store;
  DeviceLink m_link;
  DeviceLinkProgrammer m_programmerLink;
  FirmwareProgrammer m_programmer;
  DeviceLinkPresets m_presetLink;
  PresetRun m_presets;
  ConnectionTest m_test;
  PinReset m_pinReset;
  QTimer m_stall;
  QTimer m_pinWait;
  friend struct SessionTestAccess; // tests/support/SessionTestAccess.h
  QString m_portName;
  QString m_key;
  QString m_lostDuring;
  qint32 m_baudRate = DeviceLink::kDefaultBaud;
  QString m_removedReason; // set while a removed port is being ended
  bool m_stalled = false;
  State m_state = State::Disconnected;
  bool m_connected = false;
  bool m_closing = false;
};
