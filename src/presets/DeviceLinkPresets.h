#pragma once

#include "link/Dispatcher.h"
#include "presets/PresetLink.h"

#include <functional>

class DeviceLink;
class PresetRun;

// The preset run's view of a device link session. While it routes, the preset replies
// reach the run; its destructor takes them back, so no reply reaches a run that
// is gone.
class DeviceLinkPresets : public PresetLink
{
public:
  // `deviceConnected` replaces the link's own connected state where the owner keeps one.
  explicit DeviceLinkPresets(DeviceLink &link, std::function<bool()> deviceConnected = {});

  // Routes the preset replies of the link to `run`.
  void route(PresetRun &run);
  // Takes the replies back; they are ignored from then on.
  void unroute() { routes.clear(); }
  // Where the run's lines for the send log go (up to the owner); dropped without one.
  void setSendLogSink(std::function<void(const QString &)> sink) { sendLog = std::move(sink); }

  bool isPortOpen() const override;
  bool isDeviceConnected() const override;
  void sendFrame(const QByteArray &frame) override;
  void appendSendLog(const QString &line) override;
  void afterWritten(QObject *context, std::function<void()> done) override;

private:
  DeviceLink &link;
  std::function<bool()> deviceConnected;
  std::function<void(const QString &)> sendLog;
  DispatcherRoutes routes;
};

// Routes the preset replies (codes 14, 17, 19, 20 and 21) to the run.
void installPresetHandlers(DispatcherRoutes &routes, PresetRun &run);
