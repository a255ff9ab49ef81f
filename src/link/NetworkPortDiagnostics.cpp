/*
 * Checks a serial server's URL in stages and returns at the first stage that fails, with one
 * finding that says why. The name is parsed, then the host is looked up, then a TCP connection to
 * its first address is tried. The last two stages run only with a time-out above zero. The
 * connection is awaited in a local event loop, which ends on success, error, time-out or a request
 * to stop.
 */
#include "link/NetworkPortName.h"
#include "link/PortDiagnostics.h"
#include "link/StopRequest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostInfo>
#include <QTcpSocket>
#include <QTimer>

PortDiagnosis diagnoseNetworkPort(const QString &url, int probeTimeoutMs)
{
  PortDiagnosis d;
  d.port = url;
  QString error;
  const auto name = NetworkPortName::parse(url, &error);
  if (!name) {
    d.findings << error + QLatin1Char('.');
    return d;
  }
  d.host = name->host;
  d.tcpPort = name->port;
  d.protocol = name->protocol == NetworkPortName::Protocol::Rfc2217 ? QStringLiteral("rfc2217")
                                                                    : QStringLiteral("socket");
  d.devicePath = name->endpoint();
  // Without a probe the result holds only what the name says, and exists stays false although
  // nothing was tried.
  if (probeTimeoutMs <= 0)
    return d;
  const QHostInfo found = QHostInfo::fromName(name->host);
  if (found.error() != QHostInfo::NoError || found.addresses().isEmpty()) {
    d.findings << QCoreApplication::translate(
                      "PortDiagnostics", "Host %1 not found: check the name, or use its address.")
                      .arg(name->host);
    return d;
  }
  QTcpSocket probe;
  probe.connectToHost(found.addresses().constFirst(), name->port);
  // Waited in an event loop that looks for a request to stop: a signal ends the probe at once.
  bool timedOut = false;
  {
    QEventLoop loop;
    QTimer tick, limit;
    limit.setSingleShot(true);
    QObject::connect(&probe, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&probe, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    // The flag is needed because the socket itself reports no error when this timer ends the wait.
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    QObject::connect(&tick, &QTimer::timeout, &loop, [&loop] {
      if (stoprequest::requested())
        loop.quit();
    });
    limit.start(probeTimeoutMs);
    tick.start(stoprequest::kPollMs);
    // An attempt that is already over may have sent its signal before the loop was connected;
    // entering the loop would then wait for the limit in vain.
    if (probe.state() != QAbstractSocket::ConnectedState &&
        probe.state() != QAbstractSocket::UnconnectedState && !stoprequest::requested())
      loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  // The socket's state decides, not what ended the loop: a connection made just as a stop is
  // requested still counts.
  d.exists = probe.state() == QAbstractSocket::ConnectedState;
  if (!d.exists && stoprequest::requested()) {
    d.findings << QCoreApplication::translate("PortDiagnostics", "The probe of %1 was stopped.")
                      .arg(d.devicePath);
    return d;
  }
  if (!d.exists) {
    // The limit is shown in seconds with its fraction, so 1500 ms reads as 1.5 s.
    if (probe.error() == QAbstractSocket::ConnectionRefusedError)
      d.findings << QCoreApplication::translate(
                        "PortDiagnostics",
                        "%1 refuses connections: is the serial server running, and "
                        "does its configuration serve TCP port %2?")
                        .arg(d.devicePath)
                        .arg(name->port);
    else if (timedOut || probe.error() == QAbstractSocket::SocketTimeoutError)
      d.findings << QCoreApplication::translate(
                        "PortDiagnostics",
                        "No answer from %1 within %2 s: is the host up, and does a "
                        "firewall let TCP port %3 through?")
                        .arg(d.devicePath)
                        .arg(probeTimeoutMs / 1000.0)
                        .arg(name->port);
    else
      d.findings << QCoreApplication::translate("PortDiagnostics", "Cannot connect to %1: %2.")
                        .arg(d.devicePath, probe.errorString());
  }
  probe.abort();
  return d;
}
