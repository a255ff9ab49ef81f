#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "link/ComClient.h"
#include "link/Dispatcher.h"
#include "link/LinkSettings.h"
#include "link/PortDiagnostics.h"
#include "link/ReceiveAssembler.h"
#include "link/SerialPort.h"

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

  // How an open ended: on failure the port's reason and what the system shows about the port.
  struct OpenResult
  {
    bool ok = false;
    QString port;
    QString reason; // the port's own words, e.g. "Permission denied"
    SerialPort::SerialPortError error = SerialPort::NoError;
    PortDiagnosis diagnosis; // of a local device; empty for a serial server

    explicit operator bool() const { return ok; }
    // One line for the user, the same in the window and on the command line: which port and
    // why in plain words, and for a port the user may not use what the system shows about it.
    // The port's own words (`reason`) are for the logs.
    QString text() const;
  };

  // Opens the port 8N1 without flow control; on failure errorOccurred is emitted as well. A
  // name rfc2217://HOST:PORT or socket://HOST:PORT reaches a port on a serial server.
  OpenResult open(const QString &portName, qint32 baudRate = kDefaultBaud);
  // Why the last open failed.
  QString openError() const { return m_openError; }
  // Changes the rate of an open port; false when closed or refused.
  bool setBaudRate(qint32 baudRate);
  void close();
  // The port is known to be gone (its device left the system) while open: closed, and told
  // as lost, as when the port reports it itself.
  void markLost(const QString &reason);
  bool isConnected() const;
  QString portName() const;
  // Lets a serial driver pass short replies on at once (best effort).
  void requestLowLatency();
  // Waits, with the event loop running, until every queued frame (a pending address answer
  // included) is on the wire or timeoutMs has passed; true when nothing is left to write.
  bool flush(int timeoutMs);
  // Bytes straight to the transport, bypassing framing and pacing (line noise in tests).
  qint64 writeRaw(const QByteArray &bytes);

  Client &client() { return *m_client; }
  // The client in use: the serial one, or the network one after opening a URL.
  PacedClient &transport() { return *m_client; }
  Dispatcher &dispatcher() { return m_dispatcher; }
  ReceiveAssembler &assembler() { return m_assembler; }

  const LinkSettings &settings() const { return m_settings; }
  void setSettings(const LinkSettings &settings) { m_settings = settings; }

  // Queues a frame; false when the port is not open.
  bool send(const QByteArray &frame, const SendOptions &options = {});
  // The own SIGNOFF, when connected; logged with "xxx" after each byte.
  void sendSignOff();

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
  // The link's own lines: what the assembler made of the bytes, what went out, its answers.
  void receiveLogLine(const QString &line);
  void sendLogLine(const QString &line);
  // Lines for the Info box and for the device notes.
  void infoLine(const QString &line);
  void deviceNote(const QString &line);

private:
  void readWaiting();
  void handlePortError(SerialPort::SerialPortError error);
  void reportLost(const QString &reason);
  void installLinkHandlers();
  void answerAddress();
  void useClient(PacedClient *client);
  void frameWritten(const QByteArray &frame);

  LinkSettings m_settings;
  std::unique_ptr<SerialPort> m_port;
  ComClient m_comClient;
  std::unique_ptr<TcpClient> m_tcpClient;
  PacedClient *m_client = &m_comClient;
  QString m_openError;
  ReceiveAssembler m_assembler;
  Dispatcher m_dispatcher;
  QElapsedTimer m_clock;
  // One ADDRANSWER at a time: a flood of GETADDR neither queues answers nor grows memory.
  QTimer m_addrAnswer;
  bool m_opening = false;
};
