#include "link/SerialPort.h"

#include "link/LowLatency.h"
#include "link/PortLockFile.h"

#include <QSerialPort>

namespace {

static_assert(int(SerialPort::DeviceNotFoundError) == int(QSerialPort::DeviceNotFoundError) &&
              int(SerialPort::ResourceError) == int(QSerialPort::ResourceError) &&
              int(SerialPort::NotOpenError) == int(QSerialPort::NotOpenError));

// Qt's serial port, whose error kinds have the same values as ours.
class QtSerialPort final : public SerialPort
{
public:
  explicit QtSerialPort(QObject *parent) : SerialPort(parent)
  {
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    connect(&m_port, &QSerialPort::readyRead, this, &SerialPort::readyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { emit errorOccurred(SerialPortError(e)); });
  }

  void setPortName(const QString &name) override { m_port.setPortName(name); }
  QString portName() const override { return m_port.portName(); }
  bool setBaudRate(qint32 baudRate) override { return m_port.setBaudRate(baudRate); }
  bool open() override
  {
    if (m_port.open(QIODevice::ReadWrite))
      return true;
    // Refused for a lock whose owner no longer has the device: a pseudo-terminal's number is
    // given again as soon as its last user closes it, and that user removes its lock only
    // after the close. Such a lock is removed and the port opened once more.
    if (m_port.error() != QSerialPort::PermissionError ||
        !PortLockFile(systemLocation()).removeIfAbandoned())
      return false;
    m_port.clearError();
    return m_port.open(QIODevice::ReadWrite);
  }
  void close() override { m_port.close(); }
  bool isOpen() const override { return m_port.isOpen(); }
  void clearModemLines() override
  {
    // A pseudo-terminal has no modem lines: the refusal only reaches errorOccurred.
    m_port.setDataTerminalReady(false);
    m_port.setRequestToSend(false);
  }
  qint64 write(const QByteArray &bytes) override { return m_port.write(bytes); }
  qint64 read(char *bytes, qint64 count) override { return m_port.read(bytes, count); }
  bool waitForBytesWritten(int msecs) override { return m_port.waitForBytesWritten(msecs); }
  bool requestLowLatency() override
  {
    return m_port.isOpen() && ::requestLowLatency(int(m_port.handle()));
  }
  SerialPortError error() const override { return SerialPortError(m_port.error()); }
  QString errorString() const override { return m_port.errorString(); }
  void clearError() override { m_port.clearError(); }

private:
  // The device file the port name stands for, as Qt's serial port reads it.
  QString systemLocation() const
  {
    const QString name = m_port.portName();
    if (name.startsWith(u'/') || name.startsWith(QLatin1String("./")) ||
        name.startsWith(QLatin1String("../")))
      return name;
    return QStringLiteral("/dev/") + name;
  }

  QSerialPort m_port;
};

} // namespace

std::unique_ptr<SerialPort> SerialPort::create(QObject *parent)
{
  return std::make_unique<QtSerialPort>(parent);
}
