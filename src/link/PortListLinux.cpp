/*
 * Lists serial ports through Qt's QSerialPortInfo and tests a named one by its file alone, which
 * also finds pseudo-terminals that the listing omits.
 */
#include "link/PortList.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace portlist {

QList<PortEntry> systemPorts()
{
  QList<PortEntry> out;
  for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
    PortEntry e;
    e.path = info.systemLocation();
    e.description = info.description();
    e.manufacturer = info.manufacturer();
    e.serialNumber = info.serialNumber();
    // Without an identifier the id stays -1; Qt would return 0.
    if (info.hasVendorIdentifier())
      e.vendorId = info.vendorIdentifier();
    if (info.hasProductIdentifier())
      e.productId = info.productIdentifier();
    out << e;
  }
  return out;
}

bool namedPortExists(const QString &path)
{
  return QFileInfo::exists(path);
}

} // namespace portlist
