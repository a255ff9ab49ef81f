#include "link/ComClient.h"

#include <QFileInfo>

ComClient::ComClient(SerialPort *port, QObject *parent)
    : PacedClient(parent), m_port(port), m_queue([this](const QByteArray &f) { writeNow(f); })
{
  connect(&m_queue, &SendQueue::idle, this, &ComClient::idle);
}

void ComClient::setPort(const QString &name)
{
  // Kept as given: the port shortens system paths ("/dev/pts/3" becomes "pts/3").
  m_name = name;
  // The port is opened, and its lock file (LCK..ttyUSB0, shared with other serial tools) taken,
  // under the device's own name: a second program that names the same device through another
  // link (/dev/serial/by-id/...) finds it claimed, root included, who passes TIOCEXCL.
  const QString device = name.startsWith(u'/') ? QFileInfo(name).canonicalFilePath() : QString();
  m_port->setPortName(device.isEmpty() ? name : device);
}

QString ComClient::getPort() const
{
  return m_name.isEmpty() ? m_port->portName() : m_name;
}

bool ComClient::open()
{
  if (m_port->isOpen())
    return true;
  if (!m_port->open())
    return false;
  // The processor's port does not use the modem lines.
  m_port->clearModemLines();
  return true;
}

void ComClient::close()
{
  m_queue.clear();
  if (m_port->isOpen())
    m_port->close();
}

qint64 ComClient::write(const char *bytes, qint64 count)
{
  if (count < 0)
    return -1;
  return send(QByteArray(bytes, count)) ? count : -1;
}

qint64 ComClient::read(char *bytes, qint64 count)
{
  return m_port->isOpen() ? m_port->read(bytes, count) : 0;
}

bool ComClient::isConnected() const
{
  return m_port->isOpen();
}

bool ComClient::send(const QByteArray &frame, const SendOptions &options)
{
  if (!isConnected()) {
    emit writeFailed(QStringLiteral("port %1 is not open").arg(m_name));
    return false;
  }
  m_queue.enqueue(frame, options);
  return true;
}

void ComClient::writeNow(const QByteArray &frame)
{
  if (!m_port->isOpen()) {
    // Closed while the frame waited its turn.
    m_queue.clear();
    emit writeFailed(QStringLiteral("port %1 closed before a frame was written").arg(m_name));
    return;
  }
  if (m_port->write(frame) != frame.size()) {
    emit writeFailed(m_port->errorString());
    return;
  }
  emit frameWritten(frame);
}
