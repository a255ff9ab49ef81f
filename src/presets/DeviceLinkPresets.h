#pragma once

#include "presets/PresetLink.h"

#include <functional>

class DeviceLink;
class Dispatcher;
class PresetTransfers;

// The preset transfers' view of a device link session.
class DeviceLinkPresets : public PresetLink
{
public:
  // `deviceConnected` replaces the link's own connected state where the owner keeps one.
  explicit DeviceLinkPresets(DeviceLink &link, std::function<bool()> deviceConnected = {})
      : link(link), deviceConnected(std::move(deviceConnected))
  {}

  bool isPortOpen() const override;
  bool isDeviceConnected() const override;
  void sendFrame(const QByteArray &frame) override;
  void appendSendLog(const QString &line) override;

private:
  DeviceLink &link;
  std::function<bool()> deviceConnected;
};

// Routes the preset replies (codes 14, 17, 19, 20 and 21) to the transfers.
void installPresetHandlers(Dispatcher &dispatcher, PresetTransfers &transfers);
