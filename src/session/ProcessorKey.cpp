#include "session/ProcessorKey.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace processorkey {

QString forEntry(const PortEntry &e)
{
  if (!e.serialNumber.isEmpty())
    return QStringLiteral("usb-") + e.serialNumber;
  if (!e.byIdName.isEmpty())
    return QFileInfo(e.byIdName).fileName();
  return e.path;
}

QString forPort(const QString &port, const QList<PortEntry> &present)
{
  // A by-id name or another link names the same device as its system path.
  const QString canonical = QFileInfo(port).canonicalFilePath();
  for (const PortEntry &e : present)
    if (e.path.compare(port, Qt::CaseInsensitive) == 0 ||
        (!canonical.isEmpty() && QFileInfo(e.path).canonicalFilePath() == canonical))
      if (!e.named)
        return forEntry(e);
  PortEntry e;
  e.path = port;
  e.byIdName = portlist::byIdName(port);
  return forEntry(e);
}

QString forPort(const QString &port)
{
  return forPort(port, portlist::available({}));
}

QString folderName(const QString &key)
{
  QString out;
  for (const QChar c : key)
    out += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'_' || c == u'-'
               ? c
               : QChar(u'_');
  // A device path starts with its separator: "/dev/pts/3" reads better as "dev_pts_3".
  while (out.startsWith(u'_'))
    out.remove(0, 1);
  if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
    out = QStringLiteral("unknown");
  // A folder Windows can make too (a backup folder may be copied there): not a name it keeps
  // for a device ("COM3", "nul.txt"), and no trailing dot, which it drops.
  static const QRegularExpression device(
      QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\.|$)"),
      QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = device.match(out);
  if (m.hasMatch())
    out.insert(m.capturedEnd(1), u'_');
  out = out.left(120);
  if (out.endsWith(u'.'))
    out.back() = u'_';
  return out;
}

} // namespace processorkey
