#include "link/DeviceLink.h"

#include "link/Commands.h"
#include "link/DebugLog.h"
#include "link/Frame.h"
#include "link/NetworkPortName.h"
#include "link/TcpClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {
constexpr qint64 kReadChunk = 8192;
}

DeviceLink::DeviceLink(LinkSettings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_port(SerialPort::create(this)),
      m_comClient(m_port.get(), this)
{
  m_port->setBaudRate(kDefaultBaud);
  m_clock.start();
  m_addrAnswer.setSingleShot(true);
  m_addrAnswer.setTimerType(Qt::PreciseTimer);
  m_addrAnswer.setInterval(kAddrAnswerDelayMs);
  connect(&m_addrAnswer, &QTimer::timeout, this, &DeviceLink::answerAddress);

  connect(m_port.get(), &SerialPort::readyRead, this, &DeviceLink::readWaiting);
  connect(m_port.get(), &SerialPort::errorOccurred, this, &DeviceLink::handlePortError);
  useClient(&m_comClient);

  m_assembler.setReceiveLogSink([this](const QString &line) { emit receiveLogLine(line); });
  m_assembler.setFrameSink([this](const QByteArray &frame) {
    emit frameReceived(frame);
    m_dispatcher.dispatchFrame(frame);
  });
  installLinkHandlers();
}

DeviceLink::~DeviceLink()
{
  // No signals to half-destroyed receivers while the port closes.
  m_port->disconnect(this);
  m_client->disconnect(this);
  m_client->close();
}

void DeviceLink::frameWritten(const QByteArray &frame)
{
  debugFrame(portName(), "tx", frame);
  emit frameSent(frame);
}

void DeviceLink::useClient(PacedClient *client)
{
  if (m_client != client)
    m_client->disconnect(this);
  m_client = client;
  connect(client, &PacedClient::frameWritten, this, &DeviceLink::frameWritten,
          Qt::UniqueConnection);
  connect(client, &PacedClient::writeFailed, this, &DeviceLink::errorOccurred,
          Qt::UniqueConnection);
  if (client == &m_comClient)
    return;
  // The serial port reports through its own signals (handlePortError); a server's port
  // through its client.
  connect(client, &PacedClient::readyRead, this, &DeviceLink::readWaiting);
  connect(client, &PacedClient::lost, this, &DeviceLink::reportLost);
}

QString DeviceLink::OpenResult::text() const
{
  if (ok)
    return {};
  QString why;
  switch (error) {
  case SerialPort::NoError: {
    // A serial server, or a refusal before any port was tried: the reason is already in words
    // ("connection refused"), but may repeat the port's name.
    why = reason;
    const QString prefix = port + QStringLiteral(": ");
    if (why.startsWith(prefix))
      why = why.mid(prefix.size());
    break;
  }
  case SerialPort::DeviceNotFoundError:
    why = QCoreApplication::translate("TMainForm",
                                      "there is no such port. Is the processor plugged in?");
    break;
  case SerialPort::PermissionError:
    why = QCoreApplication::translate(
        "TMainForm", "this user may not use the port, or another program holds it.");
    break;
  case SerialPort::OpenError:
    why = QCoreApplication::translate("TMainForm", "the port is open already.");
    break;
  default:
    why = QCoreApplication::translate("TMainForm", "it does not work as a serial port.");
    break;
  }
  QString line = QCoreApplication::translate("DeviceLink", "Cannot open %1: %2").arg(port, why);
  if (!line.endsWith(QLatin1Char('?')) && !line.endsWith(QLatin1Char('.')))
    line += QLatin1Char('.');
  // What the system shows about a local port it may not use (its group, another holder); for
  // the rest it would only say again what the line says.
  const bool held = error == SerialPort::PermissionError || error == SerialPort::OpenError ||
                    error == SerialPort::DeviceNotFoundError;
  if (held && diagnosis.hasProblem())
    line += QLatin1Char(' ') + diagnosis.summary();
  return line;
}

DeviceLink::OpenResult DeviceLink::open(const QString &portName, qint32 baudRate)
{
  OpenResult result;
  result.port = portName;
  if (isConnected())
    close();
  m_openError.clear();
  if (NetworkPortName::isUrl(portName)) {
    // A new client for each connection: nothing of an earlier server's session is carried.
    auto tcp = std::make_unique<TcpClient>(this);
    useClient(tcp.get());
    m_tcpClient = std::move(tcp);
    m_tcpClient->setBaudRate(baudRate);
  } else {
    useClient(&m_comClient);
    m_tcpClient.reset();
    m_port->setBaudRate(baudRate);
  }
  m_client->setPort(portName);
  m_assembler.setPortName(portName);
  m_opening = true;
  const bool ok = m_client->open();
  m_opening = false;
  debugText(lcFrames(), QStringLiteral("open %1 at %2 baud: %3")
                            .arg(portName)
                            .arg(baudRate)
                            .arg(ok ? QStringLiteral("ok") : m_client->errorString()));
  if (!ok) {
    m_openError = m_client->errorString();
    result.reason = m_openError;
    if (m_client == &m_comClient) {
      result.error = m_port->error();
      m_port->clearError();
    }
    // What the system shows about the port: its group, other holders, port-grabbing services
    // (for a serial server: its address).
    result.diagnosis = PortDiagnostics().diagnose(portName);
    emit errorOccurred(QStringLiteral("cannot open %1: %2").arg(portName, m_openError));
    return result;
  }
  result.ok = true;
  emit opened();
  return result;
}

void DeviceLink::requestLowLatency()
{
  if (m_client == &m_comClient)
    m_port->requestLowLatency();
}

bool DeviceLink::flush(int timeoutMs)
{
  const QDeadlineTimer deadline(timeoutMs);
  const auto owed = [this] { return !m_client->isIdle() || m_addrAnswer.isActive(); };
  while (isConnected() && owed() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  if (isConnected())
    m_client->waitForBytesWritten(int(std::max<qint64>(0, deadline.remainingTime())));
  return !isConnected() || !owed();
}

qint64 DeviceLink::writeRaw(const QByteArray &bytes)
{
  if (m_client == &m_comClient)
    return m_port->isOpen() ? m_port->write(bytes) : -1;
  return -1;
}

bool DeviceLink::setBaudRate(qint32 baudRate)
{
  if (m_tcpClient && m_client == m_tcpClient.get()) {
    m_tcpClient->setBaudRate(baudRate);
    return m_tcpClient->isConnected();
  }
  return m_port->isOpen() && m_port->setBaudRate(baudRate);
}

void DeviceLink::close()
{
  m_addrAnswer.stop();
  if (!isConnected())
    return;
  m_client->close();
  emit closed();
}

void DeviceLink::markLost(const QString &reason)
{
  if (!isConnected())
    return;
  m_client->close();
  reportLost(reason);
}

void DeviceLink::reportLost(const QString &reason)
{
  debugPortNote(portName(), QStringLiteral("port lost: ") + reason);
  m_addrAnswer.stop();
  emit closed();
  emit portLost(reason);
}

bool DeviceLink::isConnected() const
{
  return m_client->isConnected();
}

QString DeviceLink::portName() const
{
  return m_client->getPort();
}

bool DeviceLink::send(const QByteArray &frame, const SendOptions &options)
{
  return m_client->send(frame, options);
}

void DeviceLink::sendSignOff()
{
  if (!isConnected())
    return;
  const QByteArray frame = buildFrame(SIGNOFF);
  m_client->send(frame);
  emit sendLogLine(hexText(frame, QStringLiteral("xxx")));
}

void DeviceLink::answerAddress()
{
  if (isConnected())
    m_client->send(addrAnswerFrame(), SendOptions{0, kWritePauseMs});
}

void DeviceLink::readWaiting()
{
  char chunk[kReadChunk];
  while (m_client->isConnected()) {
    const qint64 n = m_client->read(chunk, kReadChunk);
    if (n <= 0)
      break;
    m_assembler.feed(QByteArrayView(chunk, n), m_clock.elapsed());
  }
}

void DeviceLink::handlePortError(SerialPort::SerialPortError error)
{
  switch (error) {
  case SerialPort::NoError: return;
  case SerialPort::UnsupportedOperationError:
    // A device that is no terminal fails open() this way; keep the reason for its report.
    if (m_opening && !m_port->isOpen())
      return;
    // Modem lines on a port without them (a pseudo-terminal): nothing to act on.
    debugText(QStringLiteral("port: ") + m_port->errorString());
    m_port->clearError();
    return;
  case SerialPort::ResourceError:
  case SerialPort::ReadError: {
    // The device is gone: a vanished USB device reports a resource error, a pseudo-terminal
    // whose other end closed reads end-of-file, reported as a read error. Closed at once:
    // an open port in that state repeats its error in a tight loop.
    const QString reason =
        QStringLiteral("port %1 lost: %2").arg(portName(), m_port->errorString());
    const bool wasOpen = m_port->isOpen();
    m_addrAnswer.stop();
    m_comClient.close();
    m_port->clearError();
    if (wasOpen)
      reportLost(reason);
    return;
  }
  default: {
    if (m_opening) // open() reports its own failure
      return;
    const QString reason = QStringLiteral("port %1: %2").arg(portName(), m_port->errorString());
    m_port->clearError();
    emit errorOccurred(reason);
  }
  }
}

void DeviceLink::installLinkHandlers()
{
  m_dispatcher.setHandler(GETADDR, [this](const QByteArray &) {
    // The processor expects its answer a second later; the event loop runs meanwhile. A
    // GETADDR that comes while an answer is pending is answered by that one.
    if (m_addrAnswer.isActive())
      return;
    emit infoLine(QStringLiteral("GETADDR-------------"));
    m_addrAnswer.start();
  });
  m_dispatcher.setHandler(SIGNOFF, [this](const QByteArray &) {
    sendSignOff();
    emit deviceNote(QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxx"));
  });
  m_dispatcher.setHandler(kQuietCode, [](const QByteArray &) {});
}
