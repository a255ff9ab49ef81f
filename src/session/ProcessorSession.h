#pragma once

#include "firmware/DeviceLinkProgrammer.h"
#include "firmware/FirmwareProgrammer.h"
#include "link/ConnectionTest.h"
#include "link/DeviceLink.h"
#include "link/PinReset.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetRun.h"

#include <QObject>
#include <QTimer>

class Prompter;

// The work with one processor, whoever shows it: owns the device link, the connection test,
// the PIN reset, the firmware programmer, the preset run and the connected state. One
// flow at a time runs on the processor; a flow that the user or the port ends is stopped and
// told. Reply handlers belong to the flows and leave with them, in the session's order, so no
// frame reaches a destroyed object, and closing is bounded.
class ProcessorSession : public QObject
{
  Q_OBJECT
public:
  enum class State { Disconnected, Idle, Updating, PresetTransfer, Closing };
  Q_ENUM(State)

  // How long closing waits for the SIGNOFF to reach the wire.
  static constexpr int kCloseFlushMs = 500;

  ProcessorSession(LinkSettings settings, Prompter &prompter, QObject *parent = nullptr);
  ~ProcessorSession() override;

  DeviceLink &link() { return m_link; }
  const DeviceLink &link() const { return m_link; }
  ConnectionTest &connectionTest() { return m_test; }
  PinReset &pinReset() { return m_pinReset; }
  FirmwareProgrammer &programmer() { return m_programmer; }
  PresetRun &presets() { return m_presets; }
  // Empty when a preset job may start now, else why not (an update runs, the session closes).
  QString presetMayStart() const;
  TCoreData &presetStore() { return m_store; }

  State state() const { return m_state; }
  // The link was opened and has had no port error since.
  bool isConnected() const;

  // Connect: opens the port (closing one open before). The result carries the reason.
  DeviceLink::OpenResult connectTo(const QString &port, qint32 baudRate = DeviceLink::kDefaultBaud);
  // Disconnect: a running flow is stopped and told, then the port closes.
  void disconnectFrom();
  enum class SignOff { Send, No };
  // End of the session: flows stopped, SIGNOFF when connected and asked for, what is queued
  // written within flushMs, port closed. Nothing is sent or handled afterwards.
  void close(int flushMs = kCloseFlushMs, SignOff signOff = SignOff::Send);

  // "Start Programming", refused while a preset transfer runs.
  FirmwareProgrammer::StartResult startUpdate();
  // The PIN reset; false (and told) when the defaultPin setting is unusable or nothing was sent.
  bool resetPin();
  // An update that makes no progress for this long is reported through updateStalled (again
  // after each further period); 0 turns it off.
  void setStallTimeout(int ms);

signals:
  void stateChanged(ProcessorSession::State state);
  void connectedChanged(bool connected);
  // Lines for the user: refusals, the way an update stopped.
  void infoLine(const QString &line);
  // An update made no progress for the stall time-out; `where` names stage and block.
  void updateStalled(const QString &where);
  // The port went away; `unfinishedUpdate` names the block ("block k of n") when an update
  // was running, else it is empty. The running flows have been ended before.
  void portLost(const QString &reason, const QString &unfinishedUpdate);

private:
  void updateState();
  void setConnected(bool connected);
  void stopFlows(const QString &why);
  void handlePortLost(const QString &reason);
  void armStall();

  TCoreData m_store;
  DeviceLink m_link;
  DeviceLinkProgrammer m_programmerLink;
  FirmwareProgrammer m_programmer;
  DeviceLinkPresets m_presetLink;
  PresetRun m_presets;
  ConnectionTest m_test;
  PinReset m_pinReset;
  QTimer m_stall;
  State m_state = State::Disconnected;
  bool m_connected = false;
  bool m_closing = false;
};
