/*
 * Presents a finished diagnosis as one line of text or as a JSON object, whose keys depend on
 * whether the port is on a serial server or is a local device.
 */
#include "link/PortDiagnostics.h"

#include <QCoreApplication>
#include <QJsonArray>

QString PortDiagnosis::summary() const
{
  return findings.isEmpty() ? QCoreApplication::translate("PortDiagnostics", "no problem found")
                            : findings.join(QLatin1Char(' '));
}

QJsonObject PortDiagnosis::toJson() const
{
  QJsonArray holderList;
  for (const Holder &h : holders)
    holderList.append(QJsonObject{{"pid", h.pid}, {"name", h.name}});
  // For a serial server the exists flag is given as "reachable", and the fields about the device
  // file are left out.
  if (!host.isEmpty() || !protocol.isEmpty())
    return {{"port", port},        {"host", host},
            {"tcpPort", tcpPort},  {"protocol", protocol},
            {"reachable", exists}, {"findings", QJsonArray::fromStringList(findings)}};
  QJsonObject out{{"port", port},
                  {"device", devicePath},
                  {"exists", exists},
                  {"group", group},
                  {"userInGroup", userInGroup},
                  {"userMayOpen", userMayOpen},
                  {"holders", holderList},
                  {"interferers", QJsonArray::fromStringList(interferers)},
                  {"findings", QJsonArray::fromStringList(findings)}};
  // A vendor ID of -1 means unknown; both keys are then absent, so readers must not expect them.
  if (vendorId >= 0) {
    out.insert(QStringLiteral("vendorId"), vendorId);
    out.insert(QStringLiteral("productId"), productId);
  }
  if (!driverHint.isEmpty())
    out.insert(QStringLiteral("driverHint"), driverHint);
  return out;
}
