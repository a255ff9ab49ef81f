#include "session/ProcessorSession.h"

#include "link/Prompter.h"

ProcessorSession::ProcessorSession(LinkSettings settings, Prompter &prompter, QObject *parent)
    : QObject(parent), m_link(std::move(settings)), m_programmerLink(m_link),
      m_programmer(m_programmerLink), m_presetLink(m_link, [this] { return isConnected(); }),
      m_presets(m_store, m_presetLink), m_test(m_link, prompter), m_pinReset(m_link, prompter)
{
  m_programmerLink.route(m_programmer);
  m_presetLink.route(m_presets);

  m_presets.setStartGuard([this] { return presetMayStart(); });

  connect(&m_link, &DeviceLink::opened, this, [this] { setConnected(true); });
  connect(&m_link, &DeviceLink::closed, this, [this] { setConnected(false); });
  // A failed port operation: the connected state is dropped; the port itself says more.
  connect(&m_link, &DeviceLink::errorOccurred, this, [this] { setConnected(false); });
  connect(&m_link, &DeviceLink::portLost, this, &ProcessorSession::handlePortLost);

  connect(&m_programmer, &FirmwareProgrammer::busyChanged, this, [this](bool busy) {
    if (busy)
      armStall();
    else
      m_stall.stop();
    updateState();
  });
  connect(&m_programmer, &FirmwareProgrammer::progressed, this, &ProcessorSession::armStall);
  connect(&m_programmer, &FirmwareProgrammer::stopped, this, [this](const QString &position) {
    emit infoLine(QStringLiteral("update stopped at ") + position);
  });
  connect(&m_presets, &PresetRun::busyChanged, this, &ProcessorSession::updateState);

  connect(&m_stall, &QTimer::timeout, this, [this] {
    if (m_programmer.isBusy())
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
  m_link.disconnect(this);
  m_programmer.disconnect(this);
  m_presets.disconnect(this);
  m_stall.stop();
  m_test.stop();
  m_link.close();
}

QString ProcessorSession::presetMayStart() const
{
  if (m_closing)
    return QStringLiteral("The session is closing; nothing is sent.");
  if (m_programmer.isBusy())
    return QStringLiteral("A firmware update is running; preset transfers wait until it has "
                          "ended.");
  return {};
}

bool ProcessorSession::isConnected() const
{
  return m_connected && m_link.isConnected();
}

DeviceLink::OpenResult ProcessorSession::connectTo(const QString &port, qint32 baudRate)
{
  if (m_closing) {
    DeviceLink::OpenResult refused;
    refused.port = port;
    refused.reason = QStringLiteral("the session is closing");
    return refused;
  }
  if (m_link.isConnected())
    disconnectFrom();
  return m_link.open(port, baudRate);
}

void ProcessorSession::disconnectFrom()
{
  stopFlows(QStringLiteral("Disconnected: the preset transfer stopped."));
  m_link.close();
  setConnected(false);
}

void ProcessorSession::close(int flushMs, SignOff signOff)
{
  if (m_closing)
    return;
  m_closing = true;
  updateState();
  // The views of the flows may already be gone (a command's locals, a closed window): from
  // here on the flows tell no one, and no reply reaches them.
  for (QObject *flow :
       std::initializer_list<QObject *>{&m_programmer, &m_presets, &m_test, &m_pinReset})
    flow->disconnect();
  stopFlows(QStringLiteral("Closing: the preset transfer stopped."));
  m_programmerLink.unroute();
  m_presetLink.unroute();
  m_test.detach();
  m_pinReset.detach();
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
    emit infoLine(QStringLiteral("A preset transfer is running; the update can start when it "
                                 "has ended."));
    return FirmwareProgrammer::StartResult::Busy;
  }
  if (m_closing)
    return FirmwareProgrammer::StartResult::NotConnected;
  return m_programmer.start();
}

bool ProcessorSession::resetPin()
{
  const QString error = m_pinReset.settingError();
  if (!error.isEmpty()) {
    emit infoLine(error + QStringLiteral(" Nothing was sent."));
    return false;
  }
  return m_pinReset.start();
}

void ProcessorSession::setStallTimeout(int ms)
{
  m_stall.setInterval(std::max(ms, 0));
  if (ms <= 0)
    m_stall.stop();
  else
    armStall();
}

void ProcessorSession::armStall()
{
  // Interval 0 is "off": a repeating timer of 0 would fire on every pass of the event loop.
  if (m_programmer.isBusy() && m_stall.interval() > 0)
    m_stall.start();
}

void ProcessorSession::stopFlows(const QString &why)
{
  m_test.stop();
  m_programmer.stop();
  m_presets.interrupt(why);
}

void ProcessorSession::handlePortLost(const QString &reason)
{
  const bool updating = m_programmer.isBusy();
  const QString position = m_programmer.position();
  const QString where = m_programmer.whereStopped();
  m_test.stop();
  m_presets.interrupt(reason);
  if (updating)
    m_programmer.fail(reason + QStringLiteral(" while ") + where);
  setConnected(false);
  emit portLost(reason, updating ? position : QString());
}

void ProcessorSession::setConnected(bool connected)
{
  if (m_connected != connected) {
    m_connected = connected;
    emit connectedChanged(connected);
  }
  updateState();
}

void ProcessorSession::updateState()
{
  State next = State::Idle;
  if (m_closing)
    next = State::Closing;
  else if (!isConnected())
    next = State::Disconnected;
  else if (m_programmer.isBusy())
    next = State::Updating;
  else if (m_presets.isBusy())
    next = State::PresetTransfer;
  if (next == m_state)
    return;
  m_state = next;
  emit stateChanged(next);
}
