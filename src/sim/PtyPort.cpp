#include "sim/PtyPort.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

PtyPort::PtyPort(QObject *parent) : QObject(parent)
{
  m_pace.setTimerType(Qt::PreciseTimer);
  m_pace.setInterval(1);
  connect(&m_pace, &QTimer::timeout, this, &PtyPort::pushOut);
  m_rxPace.setTimerType(Qt::PreciseTimer);
  m_rxPace.setSingleShot(true);
  connect(&m_rxPace, &QTimer::timeout, this, &PtyPort::passOnArrived);
  m_rxClock.start();
}

PtyPort::~PtyPort()
{
  close();
  if (!m_link.isEmpty())
    QFile::remove(m_link);
}

bool PtyPort::makeLink(const QString &linkPath, QString *error)
{
  if (QFileInfo(linkPath).isSymLink())
    QFile::remove(linkPath);
  if (!QFile::link(m_path, linkPath)) {
    *error = QCoreApplication::translate("kelvo-sim", "cannot make the link %1").arg(linkPath);
    return false;
  }
  m_link = linkPath;
  return true;
}

bool PtyPort::open(QString *error)
{
  m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
    *error = QCoreApplication::translate("kelvo-sim", "cannot create a pseudo-terminal: %1")
                 .arg(std::strerror(errno));
    close();
    return false;
  }
  m_path = QString::fromLocal8Bit(::ptsname(m_master));
  ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
  // Holding the other end open keeps the master readable only for real data: with no
  // process on it, the master reports a hang-up on every poll.
  m_slaveHold = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
  termios tio{};
  if (m_slaveHold < 0 || ::tcgetattr(m_slaveHold, &tio) != 0) {
    *error = QCoreApplication::translate("kelvo-sim", "cannot open %1: %2")
                 .arg(m_path, std::strerror(errno));
    close();
    return false;
  }
  ::cfmakeraw(&tio);
  ::cfsetispeed(&tio, B57600);
  ::cfsetospeed(&tio, B57600);
  ::tcsetattr(m_slaveHold, TCSANOW, &tio);

  m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
  connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &PtyPort::readMaster);
  m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
  m_writeNotifier->setEnabled(false);
  connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &PtyPort::pushOut);
  return true;
}

void PtyPort::close()
{
  m_pace.stop();
  m_rxPace.stop();
  m_in.clear();
  m_readNotifier.reset();
  m_writeNotifier.reset();
  if (m_slaveHold >= 0)
    ::close(m_slaveHold);
  if (m_master >= 0)
    ::close(m_master);
  m_slaveHold = m_master = -1;
  m_out.clear();
}

void PtyPort::write(const QByteArray &bytes)
{
  if (m_master < 0 || bytes.isEmpty())
    return;
  const bool wasEmpty = m_out.isEmpty();
  m_out += bytes;
  if (m_baud > 0) {
    if (!m_pace.isActive()) {
      m_credit = 1; // the first byte goes at once
      m_paceClock.start();
      m_pace.start();
    }
  } else if (wasEmpty) {
    pushOut();
  }
}

void PtyPort::pushOut()
{
  if (m_master < 0)
    return;
  qsizetype allowed = m_out.size();
  if (m_baud > 0) {
    m_credit += m_paceClock.restart() * m_baud / 10000.0;
    allowed = std::min<qsizetype>(allowed, qsizetype(m_credit));
  }
  if (allowed > 0) {
    const ssize_t n = ::write(m_master, m_out.constData(), size_t(allowed));
    if (n > 0) {
      m_out.remove(0, n);
      m_credit -= double(n);
    }
  }
  if (m_out.isEmpty()) {
    m_pace.stop();
    m_writeNotifier->setEnabled(false);
    emit drained();
    return;
  }
  // Paced output waits for its timer; unpaced output for room in the pty.
  m_writeNotifier->setEnabled(m_baud <= 0);
}

void PtyPort::readMaster()
{
  char chunk[4096];
  QByteArray bytes;
  for (;;) {
    const ssize_t n = ::read(m_master, chunk, sizeof chunk);
    if (n > 0) {
      bytes.append(chunk, n);
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    // Without the hold, the last close of the other end reads as an error (EIO): the host
    // has gone. What it wrote before is read first.
    if (m_slaveHold < 0 && m_held && (n == 0 || errno == EIO)) {
      m_readNotifier->setEnabled(false);
      m_peerGone = true;
      deliver(bytes);
      // Paced bytes still on their way are passed on first.
      if (m_in.empty())
        emit peerClosed();
      return;
    }
    break;
  }
  deliver(bytes);
}

void PtyPort::deliver(const QByteArray &bytes)
{
  if (bytes.isEmpty())
    return;
  if (m_baud <= 0) {
    emit bytesReceived(bytes);
    return;
  }
  // The host's bytes queue behind the ones still on the line.
  const qint64 byteNs = 10'000'000'000LL / m_baud;
  const qint64 first = std::max(m_rxClock.nsecsElapsed(), m_lineFreeNs) + byteNs;
  m_lineFreeNs = first + (bytes.size() - 1) * byteNs;
  m_in.push_back({bytes, first});
  passOnArrived();
}

void PtyPort::passOnArrived()
{
  if (m_baud <= 0)
    return;
  const qint64 byteNs = 10'000'000'000LL / m_baud;
  const qint64 now = m_rxClock.nsecsElapsed();
  QByteArray arrived;
  while (!m_in.empty() && m_in.front().firstArrivalNs <= now) {
    Incoming &chunk = m_in.front();
    const qsizetype n =
        std::min<qsizetype>(chunk.bytes.size(), (now - chunk.firstArrivalNs) / byteNs + 1);
    arrived += chunk.bytes.first(n);
    if (n == chunk.bytes.size()) {
      m_in.pop_front();
    } else {
      chunk.bytes.remove(0, n);
      chunk.firstArrivalNs += n * byteNs;
    }
  }
  if (!m_in.empty()) {
    // Wake when the next byte is through, but hand over at least a millisecond's worth at a
    // time; a frame is only acted on when its last byte is in anyway.
    const qint64 waitNs = std::max<qint64>(m_in.front().firstArrivalNs - now, 1'000'000);
    m_rxPace.start(int((waitNs + 999'999) / 1'000'000));
  }
  if (!arrived.isEmpty())
    emit bytesReceived(arrived);
  if (m_peerGone && m_in.empty() && !arrived.isEmpty())
    emit peerClosed();
}

int PtyPort::unreadByPeer() const
{
  int waiting = 0;
  if (m_slaveHold >= 0)
    return ::ioctl(m_slaveHold, FIONREAD, &waiting) == 0 ? waiting : 0;
  if (m_master < 0)
    return 0;
  // Held no more: look through a short-lived descriptor of the other end.
  const int probe = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (probe < 0)
    return 0;
  if (::ioctl(probe, FIONREAD, &waiting) != 0)
    waiting = 0;
  ::close(probe);
  return waiting;
}

void PtyPort::releaseHold()
{
  if (m_slaveHold < 0)
    return;
  ::close(m_slaveHold);
  m_slaveHold = -1;
  m_held = true;
}
