#pragma once

#include <QTcpSocket>

#include "link/NetworkPortName.h"
#include "link/PacedClient.h"
#include "link/Rfc2217Codec.h"
#include "link/SendQueue.h"

#include <memory>
#include <optional>

class QEventLoop;

// The client on a port of a serial server: rfc2217://HOST:PORT speaks telnet with the
// COM-PORT-OPTION and sets the server's line, socket://HOST:PORT passes bytes as they are.
// Writes go through the same paced queue as on a local port. open() waits for the connection
// (and the negotiation) with the event loop running, user input held back.
class TcpClient : public PacedClient
{
  Q_OBJECT
public:
  struct Timeouts
  {
    int connectMs = 5000;
    int negotiateMs = 3000;
  };

  explicit TcpClient(QObject *parent = nullptr);
  ~TcpClient() override;

  void setTimeouts(Timeouts timeouts) { m_timeouts = timeouts; }
  // The server's line rate; applied at once when open (RFC 2217 only).
  void setBaudRate(qint32 baudRate);

  void setPort(const QString &name) override;
  QString getPort() const override { return m_name; }
  bool open() override;
  void close() override;
  qint64 write(const char *bytes, qint64 count) override;
  qint64 read(char *bytes, qint64 count) override;
  bool isConnected() const override { return m_open; }
  int status() const override { return 0; }
  bool send(const QByteArray &frame, const SendOptions &options) override;
  using Client::send;

  bool isIdle() const override { return m_queue.isIdle(); }
  bool waitForBytesWritten(int msecs) override;
  QString errorString() const override { return m_error; }

private:
  bool connectToServer();
  bool negotiate();
  bool waitFor(const std::function<bool()> &done, int timeoutMs);
  void takeIncoming();
  void socketFailed();
  void dropped(const QString &reason);
  void writeNow(const QByteArray &frame);
  QString whatServerSaid() const;

  QTcpSocket m_socket;
  QString m_name;
  std::optional<NetworkPortName> m_address;
  QString m_error;
  qint32 m_baud = 57600;
  Timeouts m_timeouts;
  std::unique_ptr<Rfc2217Codec> m_codec;
  QByteArray m_in;
  SendQueue m_queue;
  QEventLoop *m_wait = nullptr;
  bool m_open = false;
};
