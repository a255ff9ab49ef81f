#pragma once

#include <QObject>
#include <QString>

#include <memory>

// A local serial device opened 8N1 without flow control, as the processor's USB port needs.
// Each system has its own implementation (SerialPortLinux.cpp, SerialPortWin.cpp); the link
// sees only this. Received bytes are announced by readyRead and taken with read; failures
// are told by errorOccurred with the kind of error and kept in errorString.
class SerialPort : public QObject
{
  Q_OBJECT
public:
  // The same kinds, and values, as Qt's serial port uses.
  enum SerialPortError {
    NoError,
    DeviceNotFoundError,
    PermissionError,
    OpenError,
    WriteError,
    ReadError,
    ResourceError,
    UnsupportedOperationError,
    UnknownError,
    TimeoutError,
    NotOpenError,
  };
  Q_ENUM(SerialPortError)

  using QObject::QObject;

  // The implementation of this system.
  static std::unique_ptr<SerialPort> create(QObject *parent = nullptr);

  virtual void setPortName(const QString &name) = 0;
  virtual QString portName() const = 0;
  // Applies at once when open; false when an open port refuses the rate.
  virtual bool setBaudRate(qint32 baudRate) = 0;
  // Opens for reading and writing, exclusively, 8N1 without flow control.
  virtual bool open() = 0;
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Drops DTR and RTS, which the processor's port does not use (best effort).
  virtual void clearModemLines() = 0;
  virtual qint64 write(const QByteArray &bytes) = 0;
  virtual qint64 read(char *bytes, qint64 count) = 0;
  virtual bool waitForBytesWritten(int msecs) = 0;
  // Asks the driver to pass short replies on at once (best effort).
  virtual bool requestLowLatency() = 0;

  virtual SerialPortError error() const = 0;
  virtual QString errorString() const = 0;
  virtual void clearError() = 0;

signals:
  void readyRead();
  void errorOccurred(SerialPort::SerialPortError error);
};
