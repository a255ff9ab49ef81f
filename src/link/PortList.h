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
  QString serialNumber; // the USB adapter's serial number; empty when unknown
  QString byIdName;     // the stable name the system gives the adapter: a /dev/serial/by-id
                        // link, on Windows the USB device's instance ID
  int vendorId = -1;    // -1 when unknown
  int productId = -1;
  bool named = false; // came from the command line

  // "0403:6001", or empty when either is unknown.
  QString vidPid() const;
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

// Where the system keeps the stable names of serial ports (links named after the adapter and
// its serial number); a folder that does not exist gives none.
inline constexpr const char *kByIdFolder = "/dev/serial/by-id";
// The link in `folder` that leads to `path` (either may be a link), or empty.
QString byIdName(const QString &path, const QString &folder = QString::fromLatin1(kByIdFolder));

// The port that `name` stands for: "usb:SERIAL" is the present port whose USB serial number is
// SERIAL (exact); any other name is itself. Empty with `error` set when no port, or more than
// one, has that serial number.
QString resolve(const QString &name, const QList<PortEntry> &present, QString *error = nullptr);
inline bool isUsbSerialName(const QString &name)
{
  return name.startsWith(QLatin1String("usb:"));
}

// Whether name is in list, without regard to letter case.
bool contains(const QStringList &list, const QString &name);

} // namespace portlist
