#pragma once

#include "presets/PresetLink.h"

class DeviceLink;
class Dispatcher;
class PresetTransfers;

// The preset transfers' view of a device link session.
class DeviceLinkPresets : public PresetLink
{
public:
  explicit DeviceLinkPresets(DeviceLink &link) : link(link) {}

  bool isPortOpen() const override;
  bool isDeviceConnected() const override;
  void sendFrame(const QByteArray &frame) override;
  void appendSendLog(const QString &line) override;

private:
  DeviceLink &link;
};

// Routes the preset replies (codes 14, 17, 19, 20 and 21) to the transfers.
void installPresetHandlers(Dispatcher &dispatcher, PresetTransfers &transfers);
