#pragma once

#include "firmware/ProgrammerLink.h"
#include "link/Dispatcher.h"

class DeviceLink;
class FirmwareProgrammer;

// The programmer's view of a device link. While it exists the update replies (238 to 241)
// reach the programmer; its destructor takes them back, so no reply reaches a programmer
// that is gone.
class DeviceLinkProgrammer : public ProgrammerLink
{
public:
  explicit DeviceLinkProgrammer(DeviceLink &link);

  // Routes the update replies to `programmer`.
  void route(FirmwareProgrammer &programmer);
  // Takes the replies back; they are ignored from then on.
  void unroute() { m_routes.clear(); }

  bool isConnected() const override;
  bool send(const QByteArray &frame, const SendOptions &options) override;
  void requestLowLatency() override;

private:
  DeviceLink &m_link;
  DispatcherRoutes m_routes;
};
