#pragma once

#include "link/PacedClient.h"
#include "link/SendQueue.h"
#include "link/SerialPort.h"

// The client on a serial port it does not own: 8N1 without flow control is set by the port's
// owner; open drops DTR and RTS; writes go through a paced queue.
class ComClient : public PacedClient
{
  Q_OBJECT
public:
  explicit ComClient(SerialPort *port, QObject *parent = nullptr);

  void setPort(const QString &name) override;
  QString getPort() const override;
  bool open() override;
  void close() override;
  qint64 write(const char *bytes, qint64 count) override;
  qint64 read(char *bytes, qint64 count) override;
  bool isConnected() const override;
  int status() const override { return 0; }
  bool send(const QByteArray &frame, const SendOptions &options) override;
  using Client::send;

  bool isIdle() const override { return m_queue.isIdle(); }
  bool waitForBytesWritten(int msecs) override { return m_port->waitForBytesWritten(msecs); }
  QString errorString() const override { return m_port->errorString(); }

private:
  void writeNow(const QByteArray &frame);

  SerialPort *m_port;
  QString m_name;
  SendQueue m_queue;
};
