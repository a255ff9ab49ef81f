#include "presets/DeviceLinkPresets.h"

#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "presets/PresetTransfers.h"

DeviceLinkPresets::DeviceLinkPresets(DeviceLink &link, std::function<bool()> deviceConnected)
    : link(link), deviceConnected(std::move(deviceConnected)), routes(link.dispatcher())
{}

void DeviceLinkPresets::route(PresetTransfers &transfers)
{
  installPresetHandlers(routes, transfers);
}

bool DeviceLinkPresets::isPortOpen() const
{
  return link.isConnected();
}

bool DeviceLinkPresets::isDeviceConnected() const
{
  return deviceConnected ? deviceConnected() : link.isConnected();
}

void DeviceLinkPresets::sendFrame(const QByteArray &frame)
{
  link.send(frame);
}

void DeviceLinkPresets::appendSendLog(const QString &line)
{
  link.addSendLog(line);
}

void DeviceLinkPresets::afterWritten(QObject *context, std::function<void()> done)
{
  if (!link.isConnected() || link.transport().isIdle()) {
    done();
    return;
  }
  QObject::connect(&link.transport(), &PacedClient::idle, context, std::move(done),
                   Qt::SingleShotConnection);
}

void installPresetHandlers(DispatcherRoutes &routes, PresetTransfers &transfers)
{
  routes.set(PRESETGET, [&transfers](const QByteArray &f) { transfers.singlePresetReceived(f); });
  routes.set(PRESETPUT, [&transfers](const QByteArray &) { transfers.singlePresetUploaded(); });
  routes.set(MEMEXPORT, [&transfers](const QByteArray &f) { transfers.memoryExportReceived(f); });
  routes.set(MEMIMPORT,
             [&transfers](const QByteArray &f) { transfers.memoryImportAcknowledged(f); });
  routes.set(NAMELIST, [&transfers](const QByteArray &f) { transfers.presetNamesReceived(f); });
}
