#pragma once

#include <QByteArray>
#include <QString>

// Every frame leaves at least this long after the one before it.
constexpr int kWritePauseMs = 10;

// How a frame is to be spaced on the wire.
struct SendOptions
{
  int delayMs = 0;                  // wait this long before writing the frame
  int pauseAfterMs = kWritePauseMs; // keep the line quiet this long after it
};

// The transport every request goes through. Writes are queued and spaced on the wire without
// blocking the caller; receiving goes through the port's own notification.
class Client
{
public:
  virtual ~Client() = default;

  virtual void setPort(const QString &name) = 0;
  virtual QString getPort() const = 0;
  virtual bool open() = 0;
  virtual void close() = 0;
  // Queues count bytes with the standard pause; returns count, or -1 when not connected.
  virtual qint64 write(const char *bytes, qint64 count) = 0;
  // Reads up to count waiting bytes; returns the count read.
  virtual qint64 read(char *bytes, qint64 count) = 0;
  virtual bool isConnected() const = 0;
  virtual int status() const = 0;
  // Queues a whole frame with the given spacing; false when not connected.
  virtual bool send(const QByteArray &frame, const SendOptions &options) = 0;
  bool send(const QByteArray &frame) { return send(frame, SendOptions{}); }
};
