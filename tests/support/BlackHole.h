#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A listening socket on 127.0.0.1 whose queue is full: the system drops further connection
// attempts, so a connection to it stays in SYN_SENT, as to a host behind a firewall.
class BlackHole
{
public:
  BlackHole()
  {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(m_listener, reinterpret_cast<sockaddr *>(&addr), len);
    ::listen(m_listener, 0);
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    for (int &fill : m_fill) {
      fill = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(fill, reinterpret_cast<sockaddr *>(&addr), len);
    }
  }
  ~BlackHole()
  {
    for (int fill : m_fill)
      ::close(fill);
    ::close(m_listener);
  }
  BlackHole(const BlackHole &) = delete;
  BlackHole &operator=(const BlackHole &) = delete;

  quint16 port() const { return m_port; }
  // How many connections to it wait in SYN_SENT (the kernel's table).
  int waiting() const
  {
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
      return 0;
    int count = 0;
    const QByteArray remote =
        QStringLiteral(":%1 ").arg(m_port, 4, 16, QLatin1Char('0')).toUpper().toLatin1();
    for (const QByteArray &line : table.readAll().split('\n')) {
      const QList<QByteArray> f = line.simplified().split(' ');
      if (f.size() > 3 && (f[2] + ' ').endsWith(remote) && f[3] == "02")
        ++count;
    }
    return count;
  }

private:
  int m_listener = -1;
  int m_fill[3] = {-1, -1, -1};
  quint16 m_port = 0;
};
