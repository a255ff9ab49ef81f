#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The serial ports present now: the ports named on the command line first (a pseudo-terminal
// is never enumerated), then the system's serial ports, each once, by device path.
struct PortEntry
{
  QString path;        // what the port accepts as its name, e.g. /dev/ttyUSB0
  QString description; // empty for ports named on the command line
  QString manufacturer;
  QString serialNumber;
  int vendorId = -1; // -1 when unknown
  int productId = -1;
  bool named = false; // came from the command line
};

namespace portlist {

// The named ports whose device file exists now, trimmed, each once.
QStringList presentNamed(const QStringList &named);
// Every port present now; named ports are listed only while their device file exists.
QList<PortEntry> available(const QStringList &named);
QStringList paths(const QList<PortEntry> &entries);
inline QStringList availablePaths(const QStringList &named)
{
  return paths(available(named));
}

// The system's own serial ports, each by the name the port accepts (/dev/ttyUSB0, COM3).
// Implemented per system (PortListLinux.cpp, PortListWin.cpp).
QList<PortEntry> systemPorts();
// Whether a port named on the command line is there now (its device file, its COM name).
bool namedPortExists(const QString &path);

// Whether name is in list, without regard to letter case.
bool contains(const QStringList &list, const QString &name);

} // namespace portlist
