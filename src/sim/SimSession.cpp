/*
 * Joins the parts of one simulator run. Bytes from the port go through the reader to received,
 * which asks the fault plan whether the processor may answer; the processor's replies come back
 * through sendFrame, where the plan may alter or drop them before they are traced and written.
 * These steps are direct calls, so the answers to a frame are out before received returns. File
 * errors do not stop the run but are kept for the exit code.
 */
#include "sim/SimSession.h"

#include "sim/SaveWhole.h"

#include <QFileInfo>
#include <QTimer>

// The options are moved into m_options first, as it is declared first, so the fault plan must read
// the member and not the parameter. The processor keeps a pointer to m_bank, which is declared
// earlier and therefore outlives it.
SimSession::SimSession(SimOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_processor(&m_bank),
      m_faults(m_options.faults)
{
  m_port.setWireBaud(m_options.wireBaud);
  connect(&m_port, &PtyPort::bytesReceived, this,
          [this](const QByteArray &b) { m_reader.feed(b); });
  m_reader.onFrame = [this](const QByteArray &f) { received(f); };
  m_reader.onReject = [this](const QString &why) {
    m_trace.note(QStringLiteral("rx rejected: ") + why);
  };
  connect(&m_processor, &SimProcessor::reply, this, &SimSession::sendFrame);
  connect(&m_processor, &SimProcessor::note, this, [this](const QString &n) { m_trace.note(n); });
  connect(&m_processor, &SimProcessor::stateChanged, this, &SimSession::saveState);
  connect(&m_processor, &SimProcessor::firmwareComplete, this, &SimSession::writeFirmware);
}

SimSession::~SimSession() = default;

// The trace opens first so that later steps can write to it, and the state is loaded before the
// port exists, so no host can meet a bank not yet loaded. A state file that does not exist is no
// error: the run starts with the bank as constructed.
bool SimSession::start(QString *error)
{
  if (!m_trace.open(m_options.tracePath, error))
    return false;
  m_trace.writeSide(TraceSide::Processor, QStringLiteral("kelvo-sim"));
  if (!m_options.statePath.isEmpty() && QFileInfo::exists(m_options.statePath) &&
      !m_bank.load(m_options.statePath, error))
    return false;
  if (!m_port.open(error))
    return false;
  if (!m_options.linkPath.isEmpty() && !m_port.makeLink(m_options.linkPath, error))
    return false;
  m_trace.setPort(m_port.path());
  m_trace.note(QStringLiteral("port %1").arg(m_port.path()));

  auto after = [this](double seconds, auto action) {
    if (seconds >= 0)
      QTimer::singleShot(int(seconds * 1000), this, action);
  };
  after(m_options.getAddrAfter, [this] { m_processor.sendGetAddr(); });
  after(m_options.signOffAfter, [this] { m_processor.sendSignOff(); });
  after(m_options.quietAfter, [this] { m_processor.sendQuiet(); });
  return true;
}

void SimSession::received(const QByteArray &frame)
{
  // Once vanishing has begun, frames are neither traced nor counted.
  if (m_vanishing)
    return;
  m_trace.frame("rx", frame);
  if (m_faults.takeReceived())
    m_processor.handleFrame(frame);
  else
    m_trace.note(QStringLiteral("fault: silent, frame not answered"));
  // Every answer to the frame has been sent by now.
  vanishIf(m_faults.shouldVanishAfterReceiving());
}

void SimSession::vanishIf(bool due)
{
  if (m_vanishing || !due)
    return;
  m_vanishing = true;
  // Both ways put vanish off to a later turn of the event loop, because this may run inside a
  // signal of the very port that vanish closes.
  if (m_port.isDrained())
    QTimer::singleShot(0, this, &SimSession::vanish);
  else
    connect(&m_port, &PtyPort::drained, this, &SimSession::vanish, Qt::QueuedConnection);
}

void SimSession::sendFrame(const QByteArray &frame)
{
  // Cuts off the rest of a series: if vanishing falls due on the third frame of a MEMEXPORT, the
  // processor's loop goes on but its further frames stop here.
  if (m_vanishing)
    return;
  QString note;
  const QByteArray bytes = m_faults.shapeOutgoing(frame, &note);
  if (!note.isEmpty())
    m_trace.note(note);
  if (bytes.isEmpty())
    return;
  // Traces the bytes as the fault plan shaped them, so the trace shows what the host is sent. A
  // frame held back returns above and cannot trigger the vanishing after sending.
  m_trace.frame("tx", bytes);
  m_port.write(bytes);
  vanishIf(m_faults.shouldVanishAfterSending());
}

void SimSession::saveState()
{
  if (m_options.statePath.isEmpty())
    return;
  QString error;
  if (!m_bank.save(m_options.statePath, &error)) {
    m_trace.note(error);
    keepWriteError(error);
  }
}

void SimSession::writeFirmware(const QByteArray &image)
{
  if (m_options.firmwareOut.isEmpty())
    return;
  QString error;
  if (!saveWhole(m_options.firmwareOut, image, &error)) {
    m_trace.note(error);
    keepWriteError(error);
  } else
    m_trace.note(QStringLiteral("firmware written to %1 (%2 bytes)")
                     .arg(m_options.firmwareOut)
                     .arg(image.size()));
}

void SimSession::keepWriteError(const QString &error)
{
  // Keeps the first error only; later ones appear just in the trace. main turns a kept error into
  // exit code 1 if the run would have ended with 0.
  if (m_writeError.isEmpty())
    m_writeError = error;
}

void SimSession::vanish()
{
  // Without this, another drained signal during the wait would start a second chain of timers
  // beside the first.
  disconnect(&m_port, &PtyPort::drained, this, &SimSession::vanish);
  // Closing the pty discards what the host has not read yet. The kernel hands written bytes
  // to the other end a little later, so wait a moment first, then until the host has read
  // them (at most a second).
  if (m_vanishWaitMs < 100 || (m_port.unreadByPeer() > 0 && m_vanishWaitMs < 1000)) {
    // Ten steps of 10 ms make up the fixed wait. Up to 90 more follow while the host still has
    // bytes to read, and at 1000 the port closes regardless.
    m_vanishWaitMs += 10;
    QTimer::singleShot(10, this, &SimSession::vanish);
    return;
  }
  m_trace.note(QStringLiteral("fault: vanishing"));
  m_port.close();
  emit finished(0);
}
