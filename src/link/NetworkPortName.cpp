/*
 * Turns the text of a network port into protocol, host and port, and back into text. parse() trims
 * the name and then checks port, scheme, host, extra parts and a missing port in that order, so
 * the first problem found gives the message. The host is kept without brackets, and endpoint()
 * puts them back for IPv6. url() builds on endpoint(), so both spell the address alike.
 */
#include "link/NetworkPortName.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>

namespace {
const QString kRfc2217 = QStringLiteral("rfc2217");
const QString kRaw = QStringLiteral("socket");
} // namespace

bool NetworkPortName::isUrl(const QString &name)
{
  return name.trimmed().contains(QStringLiteral("://"));
}

std::optional<NetworkPortName> NetworkPortName::parse(const QString &name, QString *error)
{
  // Stores the reason only when the caller asked for one, and gives the empty result to return.
  auto fail = [&](const QString &why) -> std::optional<NetworkPortName> {
    if (error)
      *error = why;
    return std::nullopt;
  };
  const QString text = name.trimmed();
  if (!isUrl(text))
    return fail(QCoreApplication::translate("NetworkPortName",
                                            "%1 is not a network port (rfc2217://HOST:PORT or "
                                            "socket://HOST:PORT)")
                    .arg(text));
  // The port is looked at before QUrl, which calls a URL with a port out of range invalid and
  // would leave only "no host" to say.
  {
    const QString authority = text.section(QStringLiteral("://"), 1).section(u'/', 0, 0);
    const qsizetype colon = authority.lastIndexOf(u':');
    // Colons inside an IPv6 address are not port separators. In "[::1]:4000" the last colon
    // follows the bracket and starts a port; in "[::1]" it comes before it, so no port is read
    // here.
    if (colon >= 0 && colon > authority.lastIndexOf(u']')) {
      const QString portText = authority.mid(colon + 1);
      bool ok = false;
      const qlonglong port = portText.toLongLong(&ok);
      if (portText.isEmpty())
        return fail(QCoreApplication::translate(
                        "NetworkPortName", "%1: no TCP port after the colon; write %2://HOST:PORT")
                        .arg(text, text.section(QStringLiteral("://"), 0, 0)));
      if (!ok)
        return fail(QCoreApplication::translate("NetworkPortName",
                                                "%1: the TCP port \"%2\" is not a number")
                        .arg(text, portText));
      if (port < 1 || port > 65535)
        return fail(QCoreApplication::translate("NetworkPortName",
                                                "%1: the TCP port %2 is out of range (1 to 65535)")
                        .arg(text, portText));
    }
  }
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  NetworkPortName parsed;
  if (scheme == kRfc2217)
    parsed.protocol = Protocol::Rfc2217;
  else if (scheme == kRaw)
    parsed.protocol = Protocol::Raw;
  else
    return fail(
        QCoreApplication::translate(
            "NetworkPortName", "%1: unknown kind of port \"%2://\"; use rfc2217:// or socket://")
            .arg(text, text.section(QStringLiteral("://"), 0, 0)));
  if (!url.isValid() || url.host().isEmpty())
    return fail(QCoreApplication::translate("NetworkPortName", "%1: no host; write %2://HOST:PORT")
                    .arg(text, scheme));
  // User info, a path other than a single slash, a query or a fragment is refused rather than
  // silently dropped.
  if (!url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != QStringLiteral("/")) ||
      url.hasQuery() || url.hasFragment())
    return fail(
        QCoreApplication::translate("NetworkPortName", "%1: only %2://HOST:PORT is understood")
            .arg(text, scheme));
  // A URL with no colon after the host passes the earlier port check and is caught here, as port()
  // then returns -1.
  const int port = url.port(-1);
  if (port < 1 || port > 65535)
    return fail(QCoreApplication::translate("NetworkPortName",
                                            "%1: no TCP port (1 to 65535); write %2://HOST:PORT")
                    .arg(text, scheme));
  parsed.host = url.host();
  parsed.port = quint16(port);
  return parsed;
}

QString NetworkPortName::url() const
{
  return (protocol == Protocol::Rfc2217 ? kRfc2217 : kRaw) + QStringLiteral("://") + endpoint();
}

QString NetworkPortName::endpoint() const
{
  // Only a literal IPv6 address parses as one; host names and IPv4 addresses go without brackets.
  const bool v6 = QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol;
  return (v6 ? QLatin1Char('[') + host + QLatin1Char(']') : host) + QLatin1Char(':') +
         QString::number(port);
}
