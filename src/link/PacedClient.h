#pragma once

#include <QObject>

#include "link/Client.h"

// A Client whose writes wait in a paced queue and which reports through signals; the link
// holds one of these whatever carries the bytes (a serial device or a serial server).
class PacedClient : public QObject, public Client
{
  Q_OBJECT
public:
  using QObject::QObject;

  // True when nothing waits in the queue and no pause is running.
  virtual bool isIdle() const = 0;
  // Blocks until written bytes have left this process, at most msecs.
  virtual bool waitForBytesWritten(int msecs) = 0;
  // Why the last open or write failed.
  virtual QString errorString() const = 0;

signals:
  // A frame was handed to the port.
  void frameWritten(const QByteArray &frame);
  // A write was refused; the reason is for logs.
  void writeFailed(const QString &reason);
  void idle();
  // Bytes from the processor wait to be read.
  void readyRead();
  // The port went away under an open client, which is closed already.
  void lost(const QString &reason);
};
