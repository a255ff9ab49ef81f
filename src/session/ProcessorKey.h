#pragma once

#include "link/PortList.h"

#include <QString>

// The name a processor is known by in the backups folder and the history: "usb-SERIAL" where
// the adapter's serial number is known, else the port's by-id name, else the port itself (a
// device path or a serial server's URL). The same processor on another port or after a replug
// keeps its key where the system tells its serial number.
namespace processorkey {

// The key of the processor on `port`, looked up among the ports present.
QString forPort(const QString &port, const QList<PortEntry> &present);
// The same among the system's serial ports now (a pseudo-terminal is its own key).
QString forPort(const QString &port);
QString forEntry(const PortEntry &entry);
// The key as one folder name: only letters, digits and "._-" (the rest become "_"), never
// "." or "..", at most 120 characters, and one Windows can make (no device name such as
// "COM3", no trailing dot). The serial number and names come from the device.
QString folderName(const QString &key);

} // namespace processorkey
