/*
 * Joins a preset run to a device link in both directions: the run sends and asks for the
 * connection state through the overrides, and replies come back through the handlers that route()
 * installs. The link is held by reference and must outlive this object.
 */
#include "presets/DeviceLinkPresets.h"

#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "presets/PresetRun.h"

DeviceLinkPresets::DeviceLinkPresets(DeviceLink &link, std::function<bool()> deviceConnected)
    : link(link), deviceConnected(std::move(deviceConnected)), routes(link.dispatcher())
{}

void DeviceLinkPresets::route(PresetRun &run)
{
  installPresetHandlers(routes, run);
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
  if (sendLog)
    sendLog(line);
}

void DeviceLinkPresets::afterWritten(QObject *context, std::function<void()> done)
{
  // With a closed port or an idle transport there is nothing to wait for, so `done` runs before
  // this call returns; callers must be ready for that.
  if (!link.isConnected() || link.transport().isIdle()) {
    done();
    return;
  }
  // Runs `done` at most once, and not at all if `context` is destroyed first.
  QObject::connect(&link.transport(), &PacedClient::idle, context, std::move(done),
                   Qt::SingleShotConnection);
}

void installPresetHandlers(DispatcherRoutes &routes, PresetRun &run)
{
  // The handlers capture the run by reference, so the routes must be cleared before it goes.
  routes.set(PRESETGET, [&run](const QByteArray &f) { run.singlePresetReceived(f); });
  routes.set(PRESETPUT, [&run](const QByteArray &) { run.singlePresetUploaded(); });
  routes.set(MEMEXPORT, [&run](const QByteArray &f) { run.memoryExportReceived(f); });
  routes.set(MEMIMPORT, [&run](const QByteArray &f) { run.memoryImportAcknowledged(f); });
  routes.set(NAMELIST, [&run](const QByteArray &f) { run.presetNamesReceived(f); });
}
