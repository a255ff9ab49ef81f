#include "support/Ser2netProcess.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

namespace {

quint16 freePort()
{
  // The system picks a port no one listens on; ser2net takes it over a moment later.
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

Ser2netProcess::Ser2netProcess(QString dir) : m_dir(std::move(dir))
{
  childprocess::endWithTest(m_process);
  m_process.setProcessChannelMode(QProcess::MergedChannels);
  m_process.setStandardOutputFile(QDir(m_dir).filePath(QStringLiteral("ser2net.log")));
}

Ser2netProcess::~Ser2netProcess()
{
  stop();
}

QString Ser2netProcess::executable()
{
  const QString found = QStandardPaths::findExecutable(QStringLiteral("ser2net"));
  if (!found.isEmpty())
    return found;
  return QStandardPaths::findExecutable(QStringLiteral("ser2net"), {QStringLiteral("/usr/sbin")});
}

QString Ser2netProcess::add(const QString &device, Kind kind)
{
  const quint16 port = freePort();
  m_accepters.push_back({device, kind, port});
  return QStringLiteral("%1://127.0.0.1:%2")
      .arg(kind == Kind::Rfc2217 ? QStringLiteral("rfc2217") : QStringLiteral("socket"))
      .arg(port);
}

bool Ser2netProcess::start(int timeoutMs)
{
  QString yaml = QStringLiteral("%YAML 1.1\n---\n");
  for (std::size_t i = 0; i < m_accepters.size(); ++i) {
    const Accepter &a = m_accepters[i];
    // Without these ser2net holds what it reads from the processor for two character times
    // (1 ms at least) and Nagle holds small packets back: each acknowledgement would arrive
    // late, and an update is a long chain of them.
    const QString accepter = a.kind == Kind::Rfc2217
                                 ? QStringLiteral("telnet(rfc2217),tcp(nodelay)")
                                 : QStringLiteral("tcp(nodelay)");
    yaml += QStringLiteral("connection: &kelvo%1\n"
                           "  accepter: %2,127.0.0.1,%3\n"
                           "  connector: serialdev,%4,57600n81,local\n"
                           "  options:\n"
                           "    kickolduser: false\n"
                           "    chardelay: false\n")
                .arg(i)
                .arg(accepter)
                .arg(a.port)
                .arg(a.device);
  }
  const QString config = QDir(m_dir).filePath(QStringLiteral("ser2net.yaml"));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly) || f.write(yaml.toUtf8()) < 0) {
    m_error = QStringLiteral("cannot write %1").arg(config);
    return false;
  }
  f.close();
  const QString program = executable();
  if (program.isEmpty()) {
    m_error = QStringLiteral("ser2net is not installed (scripts/setup installs it)");
    return false;
  }
  // -n: in the foreground; -d: log to stdout; -u: no UUCP lock files in /var/lock.
  m_process.start(program, {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("-u"),
                            QStringLiteral("-c"), config});
  if (!m_process.waitForStarted(timeoutMs)) {
    m_error = QStringLiteral("ser2net did not start: %1").arg(m_process.errorString());
    return false;
  }
  QElapsedTimer clock;
  clock.start();
  for (const Accepter &a : m_accepters) {
    while (!listening(a.port)) {
      if (m_process.state() != QProcess::Running || clock.elapsed() > timeoutMs) {
        m_error = QStringLiteral("ser2net does not listen on port %1: %2").arg(a.port).arg(log());
        return false;
      }
      m_process.waitForFinished(20); // a short wait that notices ser2net ending
    }
  }
  return true;
}

bool Ser2netProcess::listening(quint16 port) const
{
  // The listening sockets of the system, as "local_address rem_address st" rows in hex.
  for (const char *table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    QFile f(QString::fromLatin1(table));
    if (!f.open(QIODevice::ReadOnly))
      continue;
    const QByteArray wanted =
        QByteArray(":") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray &line : f.readAll().split('\n')) {
      const QList<QByteArray> fields = line.simplified().split(' ');
      if (fields.size() > 3 && fields.at(1).endsWith(wanted) && fields.at(3) == "0A")
        return true;
    }
  }
  return false;
}

void Ser2netProcess::kill()
{
  if (m_process.state() == QProcess::NotRunning)
    return;
  m_process.kill();
  m_process.waitForFinished(3000);
}

void Ser2netProcess::stop()
{
  if (m_process.state() == QProcess::NotRunning)
    return;
  m_process.terminate();
  if (!m_process.waitForFinished(3000))
    kill();
}

QString Ser2netProcess::log() const
{
  QFile f(QDir(m_dir).filePath(QStringLiteral("ser2net.log")));
  return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}
