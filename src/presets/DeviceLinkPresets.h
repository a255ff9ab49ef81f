#pragma once

#include "link/Dispatcher.h"
#include "presets/PresetLink.h"

#include <functional>

class DeviceLink;
class PresetTransfers;

// The preset transfers' view of a device link session. While it routes, the preset replies
// reach the transfers; its destructor takes them back, so no reply reaches transfers that
// are gone.
class DeviceLinkPresets : public PresetLink
{
public:
  // `deviceConnected` replaces the link's own connected state where the owner keeps one.
  explicit DeviceLinkPresets(DeviceLink &link, std::function<bool()> deviceConnected = {});

  // Routes the preset replies of the link to `transfers`.
  void route(PresetTransfers &transfers);
  // Takes the replies back; they are ignored from then on.
  void unroute() { routes.clear(); }

  bool isPortOpen() const override;
  bool isDeviceConnected() const override;
  void sendFrame(const QByteArray &frame) override;
  void appendSendLog(const QString &line) override;
  void afterWritten(QObject *context, std::function<void()> done) override;

private:
  DeviceLink &link;
  std::function<bool()> deviceConnected;
  DispatcherRoutes routes;
};

// Routes the preset replies (codes 14, 17, 19, 20 and 21) to the transfers.
void installPresetHandlers(DispatcherRoutes &routes, PresetTransfers &transfers);
