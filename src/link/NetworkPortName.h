#pragma once

#include <QString>

#include <optional>

// A port on a serial server, named as URL: "rfc2217://HOST:PORT" (telnet with COM-PORT-OPTION,
// the server sets the line) or "socket://HOST:PORT" (raw TCP, bytes as they are). HOST may be
// a name, an IPv4 address or an IPv6 address in brackets.
struct NetworkPortName
{
  enum class Protocol { Rfc2217, Raw };

  Protocol protocol = Protocol::Raw;
  QString host;
  quint16 port = 0;

  // True for any name with a scheme ("x://"): such a name is never a device path.
  static bool isUrl(const QString &name);
  // The parsed name, or nullopt with a reason for a URL that cannot be used.
  static std::optional<NetworkPortName> parse(const QString &name, QString *error = nullptr);

  // "rfc2217://host:port" in its normal spelling.
  QString url() const;
  // "host:port" (IPv6 in brackets), as diagnostics name it.
  QString endpoint() const;
};
