#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>

#include "link/ComClient.h"
#include "link/Dispatcher.h"
#include "link/LinkSettings.h"
#include "link/ReceiveAssembler.h"

#include <memory>

class TcpClient;

// The session with one processor: owns the serial port, the client that writes to it, the
// receive assembler and the dispatcher, answers the link-level requests of the processor
// (GETADDR, SIGNOFF, 170) and reports everything through signals.
class DeviceLink : public QObject
{
  Q_OBJECT
public:
  static constexpr qint32 kDefaultBaud = 57600;
  static constexpr int kAddrAnswerDelayMs = 1000;

  explicit DeviceLink(LinkSettings settings = {}, QObject *parent = nullptr);
  ~DeviceLink() override;

  // Opens the port 8N1 without flow control; false (and errorOccurred) when it cannot. A name
  // rfc2217://HOST:PORT or socket://HOST:PORT reaches a port on a serial server.
  bool open(const QString &portName, qint32 baudRate = kDefaultBaud);
  // Why the last open failed.
  QString openError() const { return m_openError; }
  // Changes the rate of an open port; false when closed or refused.
  bool setBaudRate(qint32 baudRate);
  void close();
  bool isConnected() const;
  QString portName() const;

  Client &client() { return *m_client; }
  // The client in use: the serial one, or the network one after opening a URL.
  PacedClient &transport() { return *m_client; }
  Dispatcher &dispatcher() { return m_dispatcher; }
  ReceiveAssembler &assembler() { return m_assembler; }
  QSerialPort &port() { return m_port; }

  const LinkSettings &settings() const { return m_settings; }
  void setSettings(const LinkSettings &settings) { m_settings = settings; }

  // Queues a frame; false when the port is not open.
  bool send(const QByteArray &frame, const SendOptions &options = {});
  // The own SIGNOFF, when connected; logged with "xxx" after each byte.
  void sendSignOff();

  // Lines for the receive and send logs, for senders outside the link.
  void addReceiveLog(const QString &line) { emit receiveLogLine(line); }
  void addSendLog(const QString &line) { emit sendLogLine(line); }

signals:
  void opened();
  void closed();
  // A port operation failed (open, write, line error); the reason is for logs.
  void errorOccurred(const QString &reason);
  // The port went away under an open link; the link is already closed.
  void portLost(const QString &reason);
  void frameSent(const QByteArray &frame);
  // A checked frame, just before it is dispatched.
  void frameReceived(const QByteArray &frame);
  void receiveLogLine(const QString &line);
  void sendLogLine(const QString &line);
  // Lines for the Info box and for the device notes.
  void infoLine(const QString &line);
  void deviceNote(const QString &line);

private:
  void readWaiting();
  void handlePortError(QSerialPort::SerialPortError error);
  void installLinkHandlers();
  void useClient(PacedClient *client);
  void frameWritten(const QByteArray &frame);

  LinkSettings m_settings;
  QSerialPort m_port;
  ComClient m_comClient;
  std::unique_ptr<TcpClient> m_tcpClient;
  PacedClient *m_client = &m_comClient;
  QString m_openError;
  ReceiveAssembler m_assembler;
  Dispatcher m_dispatcher;
  QElapsedTimer m_clock;
  bool m_opening = false;
};
