#pragma once

#include <QObject>
#include <QSerialPort>

#include "link/Client.h"
#include "link/SendQueue.h"

// The client on a serial port it does not own: 8N1 without flow control is set by the port's
// owner; open drops DTR and RTS; writes go through a paced queue.
class ComClient : public QObject, public Client
{
  Q_OBJECT
public:
  explicit ComClient(QSerialPort *port, QObject *parent = nullptr);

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

  // True when nothing waits in the queue and no pause is running.
  bool isIdle() const { return m_queue.isIdle(); }

signals:
  // A frame was handed to the port.
  void frameWritten(const QByteArray &frame);
  // A write was refused; the reason is for logs.
  void writeFailed(const QString &reason);
  void idle();

private:
  void writeNow(const QByteArray &frame);

  QSerialPort *m_port;
  QString m_name;
  SendQueue m_queue;
};
