/*
 * Connects a FirmwareProgrammer to a DeviceLink in both directions: update replies from the link's
 * dispatcher become calls on the programmer, and what the programmer sends is passed straight to
 * the link.
 */
#include "firmware/DeviceLinkProgrammer.h"

#include "firmware/FirmwareProgrammer.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"

DeviceLinkProgrammer::DeviceLinkProgrammer(DeviceLink &link)
    : m_link(link), m_routes(link.dispatcher())
{}

void DeviceLinkProgrammer::route(FirmwareProgrammer &programmer)
{
  // The handlers keep this bare pointer, so the programmer must outlive the routes or unroute()
  // must come first.
  FirmwareProgrammer *p = &programmer;
  m_routes.set(UPDSTART, [p](const QByteArray &) { p->updateStartAnswered(); });
  m_routes.set(UPDREADY, [p](const QByteArray &) { p->updateReadyAnswered(); });
  // The first byte after the header is the block index; quint8 keeps 200 from turning negative
  // where char is signed.
  m_routes.set(UPDBLOCK,
               [p](const QByteArray &f) { p->blockAcknowledged(quint8(f.at(kFrameHeaderSize))); });
  m_routes.set(UPDDONE, [p](const QByteArray &) { p->updateFinished(); });
}

bool DeviceLinkProgrammer::isConnected() const
{
  return m_link.isConnected();
}

bool DeviceLinkProgrammer::send(const QByteArray &frame, const SendOptions &options)
{
  return m_link.send(frame, options);
}

void DeviceLinkProgrammer::requestLowLatency()
{
  m_link.requestLowLatency();
}
