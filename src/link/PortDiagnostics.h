#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QtGlobal>

// Why a serial port will not open, as far as the system lets us see. On Linux: the device file
// and its group, other processes holding it, and services known to grab USB serial ports
// (PortDiagnosticsLinux.cpp). On Windows: whether the COM port is there and opens, the
// adapter's IDs and the driver it needs (PortDiagnosticsWin.cpp).
struct PortDiagnosis
{
  struct Holder
  {
    qint64 pid = 0;
    QString name; // the process's command name; empty when it could not be read
  };

  QString port;       // as named
  QString devicePath; // the device file it names (symlinks resolved)
  bool exists = false;
  QString group;           // group owning the device file ("" when unknown)
  bool userMayOpen = true; // the file's mode, owner and group let this user read and write
  bool userInGroup = true; // this user is a member of that group
  QList<Holder> holders;   // other processes with the device open
  QStringList interferers; // running services known to grab such ports
  QStringList findings;    // one human sentence per problem found; empty when none
  int vendorId = -1;       // the USB adapter's, when known
  int productId = -1;
  QString driverHint; // Windows: the driver an adapter of this maker needs
  // A port on a serial server (rfc2217:// or socket://): where it is; empty otherwise.
  QString host;
  int tcpPort = 0;
  QString protocol; // "rfc2217" or "socket"

  bool hasProblem() const { return !findings.isEmpty(); }
  // The findings in one line, or "no problem found" when there are none.
  QString summary() const;
  QJsonObject toJson() const;
};

// The same for a port on a serial server: the URL, the host, the connection (when probed).
PortDiagnosis diagnoseNetworkPort(const QString &url, int probeTimeoutMs);

class PortDiagnostics
{
public:
  // Where the system is looked at; tests point these at a fake tree.
  struct Roots
  {
    QString proc = QStringLiteral("/proc");
    QString dev = QStringLiteral("/dev");
  };
  // Who is asking; defaults to this process's user and groups.
  struct Identity
  {
    quint32 uid = 0;
    QList<quint32> groups; // primary group first
    qint64 selfPid = 0;    // never reported as a holder
  };

  PortDiagnostics();
  PortDiagnostics(Roots roots, Identity identity);

  static Identity currentIdentity();

  PortDiagnosis diagnose(const QString &port) const;
  // With a time-out above 0, a port on a serial server is also tried: its host looked up and
  // a TCP connection made and closed at once (a server set to drop its old user for a new
  // one would end a session in progress). Without it only the name is checked.
  void setNetworkProbe(int timeoutMs) { m_probeMs = timeoutMs; }

  // How to keep ModemManager away from the port.
  static QString udevRuleHint();

private:
  QList<PortDiagnosis::Holder> holdersOf(const QString &devicePath) const;
  QStringList runningInterferers() const;
  QString processName(const QString &pidDir) const;

  Roots m_roots;
  Identity m_identity;
  int m_probeMs = 0;
};
