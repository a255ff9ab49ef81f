#pragma once

#include "link/DebugLog.h"
#include "link/Frame.h"
#include "link/TextHelpers.h"
#include "presets/PresetLink.h"

#include <QByteArray>
#include <QList>

// A valid preset frame for `slot` as the processor would send it under `code`, with a body
// that differs per slot and per `seed`.
inline QByteArray makePresetFrame(int slot, quint8 code = 19, int seed = 0)
{
  QByteArray body(287, '\0');
  for (int i = 0; i < body.size(); ++i)
    body[i] = char((i * 7 + slot * 13 + seed * 31) & 0xFF);
  return buildFrame(code, QByteArray(1, char(slot)) + body);
}

// Records what the transfers send, with switchable port and connection state.
class RecordingLink : public PresetLink
{
public:
  bool portOpen = true;
  bool connected = true;
  QList<QByteArray> sent;
  QStringList sendLog;

  bool isPortOpen() const override { return portOpen; }
  bool isDeviceConnected() const override { return connected; }
  void sendFrame(const QByteArray &frame) override { sent << frame; }
  void appendSendLog(const QString &line) override { sendLog << line; }
  // Every frame is "on the wire" as soon as it is sent.
  void afterWritten(QObject *, std::function<void()> done) override { done(); }
};
