#include "presets/DeviceLinkPresets.h"

#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "presets/PresetTransfers.h"

DeviceLinkPresets::~DeviceLinkPresets()
{
  unroute();
}

void DeviceLinkPresets::unroute()
{
  if (routed)
    removePresetHandlers(link.dispatcher());
  routed = false;
}

void DeviceLinkPresets::route(PresetTransfers &transfers)
{
  installPresetHandlers(link.dispatcher(), transfers);
  routed = true;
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

void installPresetHandlers(Dispatcher &dispatcher, PresetTransfers &transfers)
{
  dispatcher.setHandler(PRESETGET,
                        [&transfers](const QByteArray &f) { transfers.singlePresetReceived(f); });
  dispatcher.setHandler(PRESETPUT,
                        [&transfers](const QByteArray &) { transfers.singlePresetUploaded(); });
  dispatcher.setHandler(MEMEXPORT,
                        [&transfers](const QByteArray &f) { transfers.memoryExportReceived(f); });
  dispatcher.setHandler(
      MEMIMPORT, [&transfers](const QByteArray &f) { transfers.memoryImportAcknowledged(f); });
  dispatcher.setHandler(NAMELIST,
                        [&transfers](const QByteArray &f) { transfers.presetNamesReceived(f); });
}

void removePresetHandlers(Dispatcher &dispatcher)
{
  for (quint16 code : {PRESETGET, PRESETPUT, MEMEXPORT, MEMIMPORT, NAMELIST})
    dispatcher.setHandler(code, {});
}
