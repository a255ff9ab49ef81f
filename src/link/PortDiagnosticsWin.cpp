/*
 * Finds out what keeps a Windows serial port from working by trying it. URLs go to the network
 * diagnosis; any other name is normalised, matched against the system's ports for its USB ids,
 * checked for existence and then opened once. The steps fill one PortDiagnosis, and the vendor id
 * picks the driver hint at the end.
 */
#include "link/PortDiagnostics.h"

#include "link/NetworkPortName.h"
#include "link/PortList.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <windows.h>

namespace {

// Adapters whose makers ship the Windows driver; CDC-ACM ones use Windows' own (10 and later).
QString driverHintFor(int vendorId)
{
  switch (vendorId) {
  case 0x0403: return QStringLiteral("FTDI adapter: it needs FTDI's VCP driver (ftdichip.com).");
  case 0x10c4:
    return QStringLiteral("Silicon Labs CP210x adapter: it needs the CP210x VCP driver "
                          "(silabs.com).");
  case 0x1a86: return QStringLiteral("WCH CH340 adapter: it needs WCH's CH341SER driver (wch.cn).");
  default: return {};
  }
}

} // namespace

PortDiagnostics::PortDiagnostics() : PortDiagnostics(Roots{}, currentIdentity()) {}

PortDiagnostics::PortDiagnostics(Roots roots, Identity identity)
    : m_roots(std::move(roots)), m_identity(std::move(identity))
{}

PortDiagnostics::Identity PortDiagnostics::currentIdentity()
{
  Identity id;
  id.selfPid = QCoreApplication::applicationPid();
  return id;
}

QString PortDiagnostics::udevRuleHint()
{
  return {};
}

PortDiagnosis PortDiagnostics::diagnose(const QString &port) const
{
  if (NetworkPortName::isUrl(port))
    return diagnoseNetworkPort(port, m_probeMs);
  PortDiagnosis d;
  d.port = port;
  // Accepts a COM name with or without the device prefix, in any letter case: "com12" and
  // "\\.\com12" both give the name COM12 and the path "\\.\COM12". Windows needs that prefix to
  // open ports above COM9.
  static const QRegularExpression com(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?(COM\\d+)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = com.match(port);
  const QString name = m.hasMatch() ? m.captured(1).toUpper() : port;
  d.devicePath = QStringLiteral("\\\\.\\") + name;
  for (const PortEntry &e : portlist::systemPorts())
    if (e.path.compare(name, Qt::CaseInsensitive) == 0) {
      d.vendorId = e.vendorId;
      d.productId = e.productId;
    }
  d.exists = portlist::namedPortExists(name);
  if (!d.exists) {
    d.findings << QStringLiteral("%1 does not exist: is the processor plugged in?").arg(name);
    return d;
  }
  // Opened and closed at once, as the link opens it: alone.
  HANDLE h = CreateFileW(d.devicePath.toStdWString().c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
  } else {
    // Read before any other system call, which could overwrite the thread's last error.
    const DWORD code = GetLastError();
    d.userMayOpen = false;
    if (code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION)
      d.findings << QStringLiteral("%1 is in use by another program.").arg(name);
    else
      d.findings << QStringLiteral("%1 does not open (Windows error %2).").arg(name).arg(code);
  }
  // Filled whether or not the open succeeded; a vendor id of -1 (unknown) falls to the default
  // case and gives no hint.
  d.driverHint = driverHintFor(d.vendorId);
  return d;
}
