#pragma once

#include "link/PortList.h"

#include <QStringList>

// What Windows' device instance IDs tell of a USB serial adapter. `chain` holds the COM port's
// own device first, then its parents up the device tree:
//   USB\VID_0403&PID_6001\A50285BI                  an adapter with its serial number
//   FTDIBUS\VID_0403+PID_6001+A50285BIA\0000        a port of a maker's bus driver, under it
//   USB\VID_2341&PID_0043&MI_00\6&1A2B3C4D&0&0000   one interface of a composite device
// The vendor and product ID come from the first ID that has them; the serial number from the
// USB device node (three parts, no interface) whose last part is not made up by Windows (those
// hold '&'); the by-id name is that node's whole ID, which stays the same for that adapter.
void readUsbInstanceIds(const QStringList &chain, PortEntry &entry);
