/*
 * Walks a port's device IDs upwards, taking vendor and product ID from the first match and
 * stopping at the first whole USB device node.
 */
#include "link/UsbInstanceId.h"

#include <QRegularExpression>

void readUsbInstanceIds(const QStringList &chain, PortEntry &entry)
{
  static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4})[&+]PID_([0-9A-F]{4})"),
                                      QRegularExpression::CaseInsensitiveOption);
  for (const QString &id : chain) {
    const QRegularExpressionMatch m = ids.match(id);
    if (m.hasMatch() && entry.vendorId < 0) {
      entry.vendorId = m.captured(1).toInt(nullptr, 16);
      entry.productId = m.captured(2).toInt(nullptr, 16);
    }
    const QStringList parts = id.split(u'\\');
    // An FTDIBUS node fails on its first part and an interface node on "&MI_" in its second; the
    // search then moves on to the parent.
    if (parts.size() != 3 || parts[0].compare(QLatin1String("USB"), Qt::CaseInsensitive) != 0 ||
        !m.hasMatch() || parts[1].contains(QLatin1String("&MI_"), Qt::CaseInsensitive))
      continue;
    entry.byIdName = id;
    if (!parts[2].contains(u'&') && !parts[2].isEmpty())
      entry.serialNumber = parts[2];
    return;
  }
}
