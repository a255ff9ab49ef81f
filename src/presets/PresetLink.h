#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// What the preset transfers need from the device link: whether they may send, and sending.
class PresetLink
{
public:
  virtual ~PresetLink() = default;

  // The port is open and a transport client exists.
  virtual bool isPortOpen() const = 0;
  // The session is connected and its client reports itself connected.
  virtual bool isDeviceConnected() const = 0;
  virtual void sendFrame(const QByteArray &frame) = 0;
  // One line for the send log.
  virtual void appendSendLog(const QString &line) = 0;
  // Calls done once every frame queued so far is on the wire (at once when nothing waits),
  // unless context is gone by then.
  virtual void afterWritten(QObject *context, std::function<void()> done) = 0;
};
