/*
 * Runs one processor connection and arbitrates between the update, the preset transfer, the
 * connection test and the PIN reset that share its link. Signals from the link and the flows
 * arrive in handlers set up by the constructor, which pass them on and have updateState() derive
 * one State from the flows' own flags. Start methods consult those flags or that State before
 * sending. Endings run in a fixed order: what was running is recorded where needed, the flows are
 * stopped, the link is closed, and the connected state is dropped. After close() the session
 * cannot be connected again.
 */
#include "session/ProcessorSession.h"
#include <QCoreApplication>

#include "link/NetworkPortName.h"
#include "link/PortList.h"
#include "presets/PresetFrame.h"
#include "session/ProcessorKey.h"

// Initialisers follow the members' declaration order, so each flow receives a link or adapter that
// is already built. The isConnected callback must not be called during construction: m_connected
// is declared after m_presetLink and has no value yet.
ProcessorSession::ProcessorSession(LinkSettings settings, QObject *parent)
    : QObject(parent), m_link(std::move(settings)), m_programmerLink(m_link),
      m_programmer(m_programmerLink), m_presetLink(m_link, [this] { return isConnected(); }),
      m_presets(m_store, m_presetLink), m_test(m_link), m_pinReset(m_link)
{
  m_programmerLink.route(m_programmer);
  m_presetLink.route(m_presets);

  m_presets.setStartGuard([this] { return presetMayStart(); });

  connect(&m_link, &DeviceLink::opened, this, [this] { setConnected(true); });
  connect(&m_link, &DeviceLink::closed, this, [this] { setConnected(false); });
  // A failed port operation: the connected state is dropped; the port itself says more.
  connect(&m_link, &DeviceLink::errorOccurred, this, [this](const QString &reason) {
    // The detail goes out first, so a log has the cause before connectedChanged(false) arrives.
    emit portError(reason);
    setConnected(false);
  });
  connect(&m_link, &DeviceLink::portLost, this, &ProcessorSession::handlePortLost);
  connect(&m_link, &DeviceLink::frameSent, this, &ProcessorSession::frameSent);
  connect(&m_link, &DeviceLink::frameReceived, this, &ProcessorSession::frameReceived);
  connect(&m_link, &DeviceLink::receiveLogLine, this,
          [this](const QString &line) { emit logLine(LogChannel::Receive, line); });
  connect(&m_link, &DeviceLink::sendLogLine, this,
          [this](const QString &line) { emit logLine(LogChannel::Send, line); });
  connect(&m_link, &DeviceLink::deviceNote, this,
          [this](const QString &line) { emit logLine(LogChannel::Device, line); });
  connect(&m_link, &DeviceLink::infoLine, this, &ProcessorSession::infoLine);
  m_presetLink.setSendLogSink(
      [this](const QString &line) { emit logLine(LogChannel::Send, line); });

  // The state is recomputed before testEnded, because busyReason() judges by m_state: a listener
  // that starts the next flow from testEnded would otherwise be measured against an outdated
  // state.
  connect(&m_test, &ConnectionTest::ended, this, [this](ConnectionTest::Result result) {
    updateState();
    emit testEnded(result == ConnectionTest::Result::Answered);
  });
  m_pinWait.setSingleShot(true);
  m_pinWait.setInterval(kPinAnswerMs);
  connect(&m_pinReset, &PinReset::answered, this, [this] {
    // The running timer is the mark that an answer is still awaited. One that comes after the
    // time-out or after stopFlows() is dropped, so pinResetEnded is not told twice for one reset.
    if (!m_pinWait.isActive())
      return;
    m_pinWait.stop();
    updateState();
    emit pinResetEnded(true);
  });
  // A single-shot timer is already inactive when its timeout arrives, so updateState() no longer
  // finds a PIN reset here.
  connect(&m_pinWait, &QTimer::timeout, this, [this] {
    m_pinReset.giveUp();
    updateState();
    // The interval is the one resetPin() passed to start(), not necessarily the default: 5000
    // reads as "5 s", 2500 as "2.5 s".
    emit infoLine(QCoreApplication::translate(
                      "ProcessorSession", "The processor did not answer the PIN reset within %1 s.")
                      .arg(m_pinWait.interval() / 1000.0));
    emit pinResetEnded(false);
  });

  m_stall.setSingleShot(true);
  // The wait starts with the update and ends with it. Stopping the timer before endStall() leaves
  // no expiry that could report a stall for an ended update.
  connect(&m_programmer, &FirmwareProgrammer::busyChanged, this, [this](bool busy) {
    if (busy) {
      armStall();
    } else {
      m_stall.stop();
      endStall();
    }
    updateState();
  });
  // Progress closes a reported stall and then restarts the single-shot timer, so the full interval
  // counts from the latest progress and not from the start.
  connect(&m_programmer, &FirmwareProgrammer::progressed, this, [this] {
    endStall();
    armStall();
  });
  connect(&m_programmer, &FirmwareProgrammer::infoLine, this, &ProcessorSession::infoLine);
  connect(&m_programmer, &FirmwareProgrammer::logLine, this, &ProcessorSession::logLine);
  connect(&m_programmer, &FirmwareProgrammer::blockRequested, this,
          [this](int k) { emit updateProgress(k, m_programmer.blockCount()); });
  connect(&m_programmer, &FirmwareProgrammer::finished, this,
          [this] { emit updateEnded(UpdateOutcome::Done, {}); });
  connect(&m_programmer, &FirmwareProgrammer::failed, this,
          [this](const QString &reason) { emit updateEnded(UpdateOutcome::Failed, reason); });
  connect(&m_programmer, &FirmwareProgrammer::stopped, this, [this](const QString &position) {
    emit infoLine(QCoreApplication::translate("ProcessorSession", "update stopped at ") + position);
    emit updateEnded(UpdateOutcome::Stopped, position);
  });
  connect(&m_presets, &PresetRun::busyChanged, this, &ProcessorSession::updateState);

  // Once per stall: a silent processor is told about once, not every period.
  connect(&m_stall, &QTimer::timeout, this, [this] {
    // setStallTimeout() can arm the timer again during a stall without clearing m_stalled; the
    // flag keeps that second expiry silent.
    if (!m_programmer.isBusy() || m_stalled)
      return;
    m_stalled = true;
    emit updateStalled(m_programmer.whereStopped());
  });
}

ProcessorSession::~ProcessorSession()
{
  // The flows go before the link (members end in reverse order) and take their handlers
  // with them; nothing here may reach back into the session meanwhile. The views may be
  // half destroyed already (a window deletes its children after its own body): a session
  // being destroyed tells no one.
  for (QObject *part : std::initializer_list<QObject *>{&m_link, &m_programmer, &m_presets, &m_test,
                                                        &m_pinReset, this})
    part->blockSignals(true);
  // The connections are cut by hand because QObject's own destructor would do it only after the
  // members are gone, and these handlers use m_stall and m_pinWait, which are destroyed before the
  // link and the flows.
  m_link.disconnect(this);
  m_programmer.disconnect(this);
  m_presets.disconnect(this);
  m_stall.stop();
  m_pinWait.stop();
  m_pinReset.giveUp();
  m_test.stop();
  // This path calls neither sendSignOff() nor flush(); an owner that wants the SIGNOFF sent calls
  // close() first.
  m_link.close();
}

// Asks the flags directly instead of m_state, so the answer holds even between a change and the
// next updateState(). The preset run calls it through the start guard, where a non-empty text is
// the refusal.
QString ProcessorSession::presetMayStart() const
{
  if (m_closing)
    return QCoreApplication::translate("ProcessorSession",
                                       "The session is closing; nothing is sent.");
  if (m_programmer.isBusy())
    return QCoreApplication::translate(
        "ProcessorSession", "A firmware update is running; preset transfers wait until it has "
                            "ended.");
  return {};
}

bool ProcessorSession::isConnected() const
{
  // Both must agree: m_connected drops on a port error even if the link still counts as open, and
  // the link may be closed before its signal has been handled.
  return m_connected && m_link.isConnected();
}

DeviceLink::OpenResult ProcessorSession::connectTo(const QString &port, qint32 baudRate)
{
  if (m_closing) {
    DeviceLink::OpenResult refused;
    refused.port = port;
    refused.reason = QCoreApplication::translate("ProcessorSession", "the session is closing");
    return refused;
  }
  // Asks the link and not isConnected(), so a port left open after a port error is closed too
  // before the next one opens.
  if (m_link.isConnected())
    disconnectFrom();
  // Recorded before the outcome is known: after a failed attempt these name the port just tried,
  // and retryUpdate() can try it again.
  m_portName = port;
  m_baudRate = baudRate;
  const DeviceLink::OpenResult opened = m_link.open(port, baudRate);
  // A URL serves as its own key, since forPort() looks among the system's serial ports. A failed
  // open leaves the previous key in place.
  if (opened)
    m_key = NetworkPortName::isUrl(port) ? port : processorkey::forPort(port);
  return opened;
}

void ProcessorSession::setBaudRate(qint32 baudRate)
{
  m_baudRate = baudRate;
  m_link.setBaudRate(baudRate);
}

// The flows are stopped before the port closes, so they end with the reason given here and not as
// a lost port.
void ProcessorSession::disconnectFrom()
{
  stopFlows(QCoreApplication::translate("ProcessorSession",
                                        "Disconnected: the preset transfer stopped."));
  m_link.close();
  setConnected(false);
}

void ProcessorSession::close(int flushMs, SignOff signOff)
{
  if (m_closing)
    return;
  // Set before anything else and never cleared: connectTo(), startUpdate(), retryUpdate() and
  // presetMayStart() refuse from here on, even when a listener calls them during the steps below.
  // The updateState() that follows announces Closing, which then outranks the other states for
  // good.
  m_closing = true;
  updateState();
  // The views of the flows may already be gone (a command's locals, a closed window): from
  // here on the flows tell no one, and no reply reaches them.
  for (QObject *flow :
       std::initializer_list<QObject *>{&m_programmer, &m_presets, &m_test, &m_pinReset})
    flow->disconnect();
  // With their connections gone, the flows stop without updateEnded or testEnded reaching anyone.
  // Only then are the reply routes removed.
  stopFlows(
      QCoreApplication::translate("ProcessorSession", "Closing: the preset transfer stopped."));
  m_programmerLink.unroute();
  m_presetLink.unroute();
  m_test.detach();
  m_pinReset.detach();
  // Stopping the flows does not touch m_connected, so this still tells whether the port is usable.
  // The flush must come after the SIGNOFF is queued and before the link closes; it also runs for
  // SignOff::No, to write out what was queued earlier.
  if (isConnected()) {
    if (signOff == SignOff::Send)
      m_link.sendSignOff();
    m_link.flush(flushMs);
  }
  m_link.close();
  setConnected(false);
}

FirmwareProgrammer::StartResult ProcessorSession::startUpdate()
{
  if (m_presets.isBusy()) {
    emit infoLine(QCoreApplication::translate(
        "ProcessorSession", "A preset transfer is running; the update can start when it "
                            "has ended."));
    return FirmwareProgrammer::StartResult::Busy;
  }
  if (m_closing)
    return FirmwareProgrammer::StartResult::NotConnected;
  // A connection test may also wait while disconnected. This check is then skipped, and the
  // programmer's start() decides the result, as it does when an update already runs.
  if (isConnected() && (m_test.isWaiting() || m_pinWait.isActive())) {
    emit infoLine(busyReason(QCoreApplication::translate("ProcessorSession", "the update")));
    return FirmwareProgrammer::StartResult::Busy;
  }
  return m_programmer.start();
}

// Judges by m_state, so it is only as current as the last updateState(). Disconnected gives an
// empty text just like Idle: startTest() may therefore go ahead without a port, while resetPin()
// has to check the connection itself. In Testing, "the update" gives "...; the update waits until
// it has ended."
QString ProcessorSession::busyReason(const QString &what) const
{
  switch (m_state) {
  case State::Updating:
    return QCoreApplication::translate("ProcessorSession",
                                       "A firmware update is running; %1 waits until it has ended.")
        .arg(what);
  case State::PresetTransfer:
    return QCoreApplication::translate("ProcessorSession",
                                       "A preset transfer is running; %1 waits until it has ended.")
        .arg(what);
  case State::Testing:
    return QCoreApplication::translate(
               "ProcessorSession",
               "The connection test is waiting for its answer; %1 waits until it "
               "has ended.")
        .arg(what);
  case State::ResettingPin:
    return QCoreApplication::translate(
               "ProcessorSession", "The PIN reset is waiting for its answer; %1 waits until it has "
                                   "ended.")
        .arg(what);
  case State::Closing:
    return QCoreApplication::translate("ProcessorSession", "The session is closing.");
  case State::Disconnected:
  case State::Idle: break;
  }
  return {};
}

bool ProcessorSession::startTest(int timeoutMs)
{
  const QString busy =
      busyReason(QCoreApplication::translate("ProcessorSession", "the connection test"));
  if (!busy.isEmpty()) {
    emit infoLine(busy);
    return false;
  }
  m_test.start(timeoutMs);
  // The test has no signal for its start, so the state is recomputed by hand. Without a port it
  // stays Disconnected, which updateState() ranks above Testing.
  updateState();
  return true;
}

// The setting, the other flows and the connection are checked in that order, and the first
// obstacle is the one told; the reset is started only when none is left.
bool ProcessorSession::resetPin(int answerMs)
{
  const QString error = m_pinReset.settingError();
  if (!error.isEmpty()) {
    emit infoLine(error + QCoreApplication::translate("ProcessorSession", " Nothing was sent."));
    return false;
  }
  const QString busy = busyReason(QCoreApplication::translate("ProcessorSession", "the PIN reset"));
  if (!busy.isEmpty()) {
    emit infoLine(busy);
    return false;
  }
  if (!isConnected()) {
    emit infoLine(notConnectedText());
    return false;
  }
  if (!m_pinReset.start())
    return false;
  // start() also replaces the interval that the time-out line quotes. A negative time counts as 0,
  // which expires on the next pass of the event loop.
  m_pinWait.start(std::max(answerMs, 0));
  updateState();
  return true;
}

void ProcessorSession::checkPortsPresent(const QStringList &ports)
{
  // A port on a serial server is never listed: its closed connection tells it is gone.
  if (!isConnected() || NetworkPortName::isUrl(m_portName) || portlist::contains(ports, m_portName))
    return;
  // handlePortLost() prefers this text to its general one. It is held only during markLost(), so
  // that a later loss is not reported as a removal; this relies on portLost being handled before
  // markLost() returns.
  m_removedReason = QStringLiteral("port %1 removed").arg(m_portName);
  m_link.markLost(m_removedReason);
  m_removedReason.clear();
}

void ProcessorSession::stopUpdate()
{
  m_programmer.stop();
}

bool ProcessorSession::retryUpdate()
{
  // A preset transfer is left running and the retry refused, because disconnectFrom() would
  // interrupt it.
  if (m_closing || m_presets.isBusy() || m_portName.isEmpty())
    return false;
  // Copied first: listeners run during disconnectFrom(), and a connectTo() from one of them would
  // overwrite both members.
  const QString port = m_portName;
  const qint32 baud = m_baudRate;
  disconnectFrom();
  const DeviceLink::OpenResult opened = connectTo(port, baud);
  if (!opened) {
    emit infoLine(opened.text());
    return false;
  }
  return startUpdate() == FirmwareProgrammer::StartResult::Started;
}

void ProcessorSession::setStallTimeout(int ms)
{
  // Zero or less means off. Otherwise a running update gets the full new interval from now on;
  // with no update running, armStall() does nothing and the interval waits for the next start.
  m_stall.setInterval(std::max(ms, 0));
  if (ms <= 0)
    m_stall.stop();
  else
    armStall();
}

void ProcessorSession::endStall()
{
  // Pairs each updateStalled with one stallEnded, however often progress or the end of the update
  // calls this.
  if (!m_stalled)
    return;
  m_stalled = false;
  emit stallEnded();
}

void ProcessorSession::armStall()
{
  // Interval 0 is "off": a repeating timer of 0 would fire on every pass of the event loop.
  if (m_programmer.isBusy() && m_stall.interval() > 0)
    m_stall.start();
}

// The PIN timer stops before giveUp(), so neither a time-out nor a late answer emits pinResetEnded
// for a reset cut here. The state is not recomputed for it: callers follow with
// setConnected(false), which does that.
void ProcessorSession::stopFlows(const QString &why)
{
  m_test.stop();
  m_pinWait.stop();
  m_pinReset.giveUp();
  m_programmer.stop();
  m_presets.interrupt(why);
}

void ProcessorSession::handlePortLost(const QString &detail)
{
  // The system's words (an errno text) go to the logs; the user reads what happened.
  const QString reason =
      !m_removedReason.isEmpty()
          ? m_removedReason
          : QStringLiteral("the connection to the processor on %1 was lost (unplugged, switched "
                           "off, or the connection closed)")
                .arg(m_portName);
  emit portError(detail);
  // What was running is read now, because the calls below end the flows and these texts describe a
  // flow still in progress.
  m_lostDuring = runningFlowCut();
  const bool updating = m_programmer.isBusy();
  const QString position = m_programmer.position();
  const QString where = m_programmer.whereStopped();
  m_test.stop();
  m_pinWait.stop();
  m_pinReset.giveUp();
  m_presets.interrupt(reason);
  // fail() and not stop(), so the update ends as Failed with the cause and the stage in its
  // reason, "port X removed while ...".
  if (updating)
    m_programmer.fail(reason + QStringLiteral(" while ") + where);
  m_link.close();
  setConnected(false);
  // Told last, so a listener finds the port closed, the state settled and lostDuring() filled, and
  // may connect again from here.
  emit portLost(reason, updating ? position : QString());
}

QString ProcessorSession::runningFlowCut() const
{
  if (m_programmer.isBusy())
    return tr("during the update at %1; the processor stays in its loader until an update runs "
              "to the end")
        .arg(m_programmer.position());
  const int slot = m_presets.awaitedSlot();
  switch (m_presets.job()) {
  case PresetJob::Backup:
    return tr("during the backup at slot %1 of %2; nothing was saved")
        .arg(slot)
        .arg(presetframe::PresetCount);
  case PresetJob::Restore:
    // The awaited slot itself counts as unconfirmed. With 16 presets numbered from 0, a loss at
    // slot 5 reads "slots 5 to 15 were not confirmed"; %1 appears twice and one arg() fills both.
    return tr("during the restore at slot %1 of %2; slots %1 to %3 were not confirmed")
        .arg(slot)
        .arg(presetframe::PresetCount)
        .arg(presetframe::PresetCount - 1);
  case PresetJob::List:
    return tr("while the list of Global Presets was read; the list was not updated");
  case PresetJob::Get: return tr("during the download of Global Preset %1").arg(slot);
  case PresetJob::Put: return tr("during the upload of Global Preset %1").arg(slot);
  case PresetJob::Reset: return tr("during the reset of Global Preset %1").arg(slot);
  case PresetJob::Rename: return tr("during the rename of Global Preset %1").arg(slot);
  case PresetJob::None: break;
  }
  if (m_test.isWaiting())
    return tr("during the connection test");
  if (m_pinWait.isActive())
    return tr("during the PIN reset");
  return {};
}

void ProcessorSession::setConnected(bool connected)
{
  // connectedChanged goes out before stateChanged, so during it state() may still give the old
  // value. The state is recomputed even without a change here, since a flow may have ended
  // meanwhile.
  if (m_connected != connected) {
    m_connected = connected;
    emit connectedChanged(connected);
  }
  updateState();
}

void ProcessorSession::updateState()
{
  // The first match wins, so the order is the ranking: an update still marked busy when the port
  // is gone shows as Disconnected, not Updating.
  State next = State::Idle;
  if (m_closing)
    next = State::Closing;
  else if (!isConnected())
    next = State::Disconnected;
  else if (m_programmer.isBusy())
    next = State::Updating;
  else if (m_presets.isBusy())
    next = State::PresetTransfer;
  else if (m_test.isWaiting())
    next = State::Testing;
  else if (m_pinWait.isActive())
    next = State::ResettingPin;
  if (next == m_state)
    return;
  // Stored before the signal, so a listener reads the new state, and a nested call that finds the
  // same state returns without a second signal.
  m_state = next;
  emit stateChanged(next);
}
