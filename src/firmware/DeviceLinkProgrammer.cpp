#include "firmware/DeviceLinkProgrammer.h"

#include "firmware/FirmwareProgrammer.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"

DeviceLinkProgrammer::~DeviceLinkProgrammer()
{
  unroute();
}

void DeviceLinkProgrammer::unroute()
{
  if (!m_routed)
    return;
  for (quint16 code : {UPDSTART, UPDREADY, UPDBLOCK, UPDDONE})
    m_link.dispatcher().setHandler(code, {});
  m_routed = false;
}

void DeviceLinkProgrammer::route(FirmwareProgrammer &programmer)
{
  Dispatcher &d = m_link.dispatcher();
  FirmwareProgrammer *p = &programmer;
  d.setHandler(UPDSTART, [p](const QByteArray &) { p->updateStartAnswered(); });
  d.setHandler(UPDREADY, [p](const QByteArray &) { p->updateReadyAnswered(); });
  d.setHandler(UPDBLOCK,
               [p](const QByteArray &f) { p->blockAcknowledged(quint8(f.at(kFrameHeaderSize))); });
  d.setHandler(UPDDONE, [p](const QByteArray &) { p->updateFinished(); });
  m_routed = true;
}

bool DeviceLinkProgrammer::isConnected() const
{
  return m_link.isConnected();
}

bool DeviceLinkProgrammer::send(const QByteArray &frame, const SendOptions &options)
{
  return m_link.send(frame, options);
}

void DeviceLinkProgrammer::appendReceiveLog(const QString &line)
{
  m_link.addReceiveLog(line);
}

void DeviceLinkProgrammer::appendSendLog(const QString &line)
{
  m_link.addSendLog(line);
}

void DeviceLinkProgrammer::requestLowLatency()
{
  m_link.requestLowLatency();
}
