/*
 * Carries a byte stream over TCP, with or without an RFC 2217 codec between socket and caller.
 * open() connects and negotiates inside waitFor(), a nested event loop that socket events end
 * through m_wait. Incoming bytes pass through takeIncoming() into m_in, from which read() takes
 * them; outgoing frames go through m_queue, which calls writeNow(). m_open gates the signals:
 * until it is set, bytes gather unannounced and a lost connection is a failed open() rather than
 * lost().
 */
#include "link/TcpClient.h"

#include "link/DebugLog.h"
#include "link/KeepAlive.h"
#include "link/StopRequest.h"

#include <QEventLoop>
#include <QTimer>

TcpClient::TcpClient(QObject *parent)
    : PacedClient(parent), m_socket(this), m_queue([this](const QByteArray &f) { writeNow(f); })
{
  connect(&m_queue, &SendQueue::idle, this, &TcpClient::idle);
  connect(&m_socket, &QTcpSocket::readyRead, this, &TcpClient::takeIncoming);
  connect(&m_socket, &QTcpSocket::stateChanged, this, [this] {
    if (m_wait)
      m_wait->quit();
  });
  connect(&m_socket, &QTcpSocket::errorOccurred, this, &TcpClient::socketFailed);
  connect(&m_socket, &QTcpSocket::disconnected, this,
          [this] { dropped(QStringLiteral("the server closed the connection")); });
}

TcpClient::~TcpClient()
{
  // Cut first, so that the abort in close() cannot call slots of an object being destroyed.
  m_socket.disconnect(this);
  close();
}

void TcpClient::setPort(const QString &name)
{
  m_name = name.trimmed();
  // A name that does not parse leaves m_address empty, and open() then fails with this error.
  m_address = NetworkPortName::parse(m_name, &m_error);
}

void TcpClient::setBaudRate(qint32 baudRate)
{
  m_baud = baudRate;
  // While closed the rate is only kept; open() hands it to the new codec.
  if (m_open && m_codec)
    m_socket.write(m_codec->setBaudRate(quint32(baudRate)));
}

bool TcpClient::open()
{
  if (m_open)
    return true;
  if (!m_address)
    return false; // m_error tells why the name was refused
  m_error.clear();
  m_in.clear();
  m_codec.reset();
  if (m_address->protocol == NetworkPortName::Protocol::Rfc2217)
    m_codec = std::make_unique<Rfc2217Codec>(quint32(m_baud));
  if (!connectToServer() || !negotiate()) {
    m_socket.abort();
    return false;
  }
  m_open = true;
  // Bytes that came during the waits were not announced, as m_open was still false. The signal is
  // put off until open() has returned, and checked again because the caller may have read or
  // closed by then.
  if (!m_in.isEmpty())
    QTimer::singleShot(0, this, [this] {
      if (m_open && !m_in.isEmpty())
        emit readyRead();
    });
  return true;
}

// Runs a local event loop until the condition holds, the time is up or a stop is requested. The
// socket's slots must quit m_wait for a change to be noticed early; the return value comes from a
// last look at the condition, so one met just at the limit still counts.
bool TcpClient::waitFor(const std::function<bool()> &done, int timeoutMs)
{
  if (done())
    return true;
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(timeoutMs);
  // A request to stop (a signal) ends the wait within a tick, not at the time-out.
  QTimer tick;
  connect(&tick, &QTimer::timeout, &loop, [&loop] {
    if (stoprequest::requested())
      loop.quit();
  });
  tick.start(stoprequest::kPollMs);
  m_wait = &loop;
  // Every socket event quits the loop; the condition is looked at again each time.
  while (!done() && limit.isActive() && !stoprequest::requested())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The loop is a local object, so the pointer must not outlive this call.
  m_wait = nullptr;
  return done();
}

bool TcpClient::connectToServer()
{
  const QString where = m_address->endpoint();
  m_socket.connectToHost(m_address->host, m_address->port);
  // Unconnected ends the wait too, so a refused attempt does not sit out the time limit; the state
  // is then compared again to tell success from failure.
  const bool connected = waitFor(
                             [this] {
                               return m_socket.state() == QAbstractSocket::ConnectedState ||
                                      m_socket.state() == QAbstractSocket::UnconnectedState;
                             },
                             m_timeouts.connectMs) &&
                         m_socket.state() == QAbstractSocket::ConnectedState;
  if (!connected && stoprequest::requested()) {
    m_error = QStringLiteral("stopped while connecting to %1").arg(where);
    return false;
  }
  if (connected) {
    // Frames are small and paced: each goes out at once, not held for the next one.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    tuneKeepAlive(m_socket.socketDescriptor());
    return true;
  }
  switch (m_socket.error()) {
  case QAbstractSocket::HostNotFoundError:
    m_error = QStringLiteral("host %1 not found").arg(m_address->host);
    break;
  case QAbstractSocket::ConnectionRefusedError:
    m_error = QStringLiteral("connection to %1 refused; is the serial server running and "
                             "serving TCP port %2?")
                  .arg(where)
                  .arg(m_address->port);
    break;
  default:
    // A socket still looking up or connecting means that the time ran out; an unconnected one has
    // failed by itself and has its own error text.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
      m_error = QStringLiteral("no connection to %1 within %2 s")
                    .arg(where)
                    .arg(m_timeouts.connectMs / 1000.0);
    else
      m_error = QStringLiteral("connection to %1 failed: %2").arg(where, m_socket.errorString());
  }
  return false;
}

bool TcpClient::negotiate()
{
  // Without a codec the bytes pass as they are and there is nothing to agree on.
  if (!m_codec)
    return true;
  m_socket.write(m_codec->start());
  takeIncoming();
  // A lost connection settles the matter as well, otherwise the wait would last its full time.
  const auto settled = [this] {
    return m_codec->state() != Rfc2217Codec::State::Negotiating ||
           m_socket.state() != QAbstractSocket::ConnectedState;
  };
  waitFor(settled, m_timeouts.negotiateMs);
  const QString where = m_address->endpoint();
  if (m_codec->state() == Rfc2217Codec::State::Ready)
    return true;
  if (stoprequest::requested()) {
    m_error = QStringLiteral("stopped during the RFC 2217 negotiation with %1").arg(where);
    return false;
  }
  // The codec's own reason comes before the state of the connection, since it says more than that
  // the server hung up.
  if (m_codec->state() == Rfc2217Codec::State::Failed)
    m_error = QStringLiteral("the server at %1: %2").arg(where, m_codec->failure());
  else if (m_socket.state() != QAbstractSocket::ConnectedState)
    m_error =
        QStringLiteral("the server at %1 closed the connection%2").arg(where, whatServerSaid());
  else
    m_error = QStringLiteral("the server at %1 did not finish the RFC 2217 negotiation within "
                             "%2 s (no answer about %3)")
                  .arg(where)
                  .arg(m_timeouts.negotiateMs / 1000.0)
                  .arg(m_codec->waitingFor());
  return false;
}

QString TcpClient::whatServerSaid() const
{
  // A server that turns a client away often says why ("port already in use").
  QString text = QString::fromLatin1(m_in.left(120)).simplified();
  // The text comes from the network and goes into a message, so control characters are taken out.
  text.removeIf([](QChar c) { return !c.isPrint(); });
  return text.isEmpty() ? QString() : QStringLiteral(" (it said: \"%1\")").arg(text);
}

// Empties the socket into m_in. With a codec, the telnet part is split off first: replies go
// straight back to the server, notes to the debug log, and only the data is kept for read(). It
// also runs during open(), where it wakes the wait but emits nothing.
void TcpClient::takeIncoming()
{
  const QByteArray bytes = m_socket.readAll();
  if (!bytes.isEmpty()) {
    if (m_codec) {
      Rfc2217Codec::Decoded d = m_codec->decode(bytes);
      if (!d.reply.isEmpty())
        m_socket.write(d.reply);
      for (const QString &note : d.notes)
        debugText(lcFrames(), QStringLiteral("%1: %2").arg(m_name, note));
      m_in += d.data;
    } else {
      m_in += bytes;
    }
  }
  if (m_wait)
    m_wait->quit();
  if (m_open && !m_in.isEmpty())
    emit readyRead();
}

void TcpClient::socketFailed()
{
  if (m_wait)
    m_wait->quit();
  // A closing server can bring both this error and disconnected(); whichever comes second finds
  // m_open false in dropped() and is ignored.
  if (m_socket.error() == QAbstractSocket::RemoteHostClosedError)
    dropped(QStringLiteral("the server closed the connection"));
  else
    dropped(m_socket.errorString());
}

void TcpClient::dropped(const QString &reason)
{
  if (m_wait)
    m_wait->quit();
  if (!m_open)
    return;
  // What arrived before the end is still handed on, as a serial port would have.
  takeIncoming();
  // Cleared after takeIncoming(), which needs it set to emit readyRead(), and before abort(),
  // whose disconnected() signal leads back here and would report the loss twice.
  m_open = false;
  m_queue.clear();
  m_socket.abort();
  emit lost(QStringLiteral("port %1 lost: %2").arg(m_name, reason));
}

void TcpClient::close()
{
  m_queue.clear();
  const bool wasOpen = m_open;
  // Cleared before the abort, so that closing on purpose does not emit lost().
  m_open = false;
  // After a dropped connection this leaves m_in alone: what had arrived stays readable until the
  // next open().
  if (m_socket.state() == QAbstractSocket::UnconnectedState)
    return;
  if (wasOpen)
    m_socket.flush(); // what was written leaves before the connection ends
  m_socket.readAll();
  m_socket.abort();
  m_in.clear();
}

// Returns the count once the frame is queued, not when it is sent; a later failure is told by
// writeFailed().
qint64 TcpClient::write(const char *bytes, qint64 count)
{
  if (count < 0)
    return -1;
  return send(QByteArray(bytes, count)) ? count : -1;
}

qint64 TcpClient::read(char *bytes, qint64 count)
{
  const qint64 n = std::min<qint64>(count, m_in.size());
  // A negative count gives 0 as well, not an error.
  if (n <= 0)
    return 0;
  std::copy_n(m_in.constData(), n, bytes);
  m_in.remove(0, n);
  return n;
}

bool TcpClient::send(const QByteArray &frame, const SendOptions &options)
{
  if (!m_open) {
    emit writeFailed(QStringLiteral("port %1 is not open").arg(m_name));
    return false;
  }
  m_queue.enqueue(frame, options);
  return true;
}

// Covers the bytes already given to the socket, not frames still waiting in m_queue. With nothing
// to wait for, or no connection, it answers true at once.
bool TcpClient::waitForBytesWritten(int msecs)
{
  return m_socket.state() == QAbstractSocket::ConnectedState && m_socket.bytesToWrite() > 0
             ? m_socket.waitForBytesWritten(msecs)
             : true;
}

void TcpClient::writeNow(const QByteArray &frame)
{
  // The queue calls this later than send(), so the port may have closed in between; the frames
  // behind this one are dropped too.
  if (!m_open) {
    m_queue.clear();
    emit writeFailed(QStringLiteral("port %1 closed before a frame was written").arg(m_name));
    return;
  }
  const QByteArray wire = m_codec ? Rfc2217Codec::escape(frame) : frame;
  // Compared with the escaped size, which need not be the frame's; frameWritten() below reports
  // the frame as the caller gave it.
  if (m_socket.write(wire) != wire.size()) {
    emit writeFailed(m_socket.errorString());
    return;
  }
  // Handed to the system now rather than at the next turn of the event loop.
  m_socket.flush();
  emit frameWritten(frame);
}
