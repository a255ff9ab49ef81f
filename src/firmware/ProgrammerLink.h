#pragma once

#include "link/Client.h"

#include <QByteArray>
#include <QString>

// What the firmware programmer needs from the device link: whether it may send, sending with
// the spacing a block needs, and a quick driver for short replies.
class ProgrammerLink
{
public:
  virtual ~ProgrammerLink() = default;

  virtual bool isConnected() const = 0;
  // Queues a frame; false when it cannot be sent.
  virtual bool send(const QByteArray &frame, const SendOptions &options) = 0;
  virtual void requestLowLatency() = 0;
};
