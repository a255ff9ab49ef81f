/*
 * Ties the player to a pseudo-terminal and a trace file. Bytes from the port go through the frame
 * reader to received and on to the player; what the player sends goes to the trace and then to the
 * port. start sets all this up and leaves the playing to the event loop. The run ends through
 * end(), either by the player's finished signal after the host closed or by vanish, which closes
 * the port itself.
 */
#include "sim/ReplaySession.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

ReplaySession::ReplaySession(SimOptions options, QObject *parent)
    : QObject(parent), m_options(std::move(options))
{
  m_port.setWireBaud(m_options.wireBaud);
  connect(&m_port, &PtyPort::bytesReceived, this, [this](const QByteArray &b) {
    if (!m_hostSeen) {
      // A host has the port open: from now on its closing the port ends the run.
      m_hostSeen = true;
      m_port.releaseHold();
    }
    m_reader.feed(b);
  });
  connect(&m_port, &PtyPort::peerClosed, this, [this] {
    m_trace.note(QStringLiteral("the host closed the port"));
    if (m_player)
      m_player->hostClosed();
  });
  // feed calls these before it returns, so frames are handled in the order their bytes came.
  m_reader.onFrame = [this](const QByteArray &f) { received(f); };
  m_reader.onReject = [this](const QString &why) {
    m_trace.note(QStringLiteral("rx rejected: ") + why);
  };
}

ReplaySession::~ReplaySession() = default;

bool ReplaySession::start(QString *error)
{
  // Read a line at a time (the options made sure --trace is not this file).
  TraceStream trace;
  if (!trace.open(m_options.replayPath, error))
    return false;
  // A recording that cannot be played is refused before the trace file is opened or a port
  // appears.
  ReplayScript script;
  if (!ReplayScript::build(trace, m_options.replayPort, &script, error)) {
    *error = QCoreApplication::translate("kelvo-sim", "cannot replay %1: %2")
                 .arg(m_options.replayPath, *error);
    return false;
  }
  if (!m_trace.open(m_options.tracePath, error))
    return false;
  m_trace.writeSide(TraceSide::Processor, QStringLiteral("kelvo-sim --replay"));
  if (!m_port.open(error))
    return false;
  if (!m_options.linkPath.isEmpty() && !m_port.makeLink(m_options.linkPath, error))
    return false;
  m_trace.setPort(m_port.path());
  m_trace.note(QStringLiteral("port %1, replaying %2%3")
                   .arg(m_port.path(), m_options.replayPath,
                        m_options.replayPort.isEmpty()
                            ? QString()
                            : QStringLiteral(" (port %1)").arg(m_options.replayPort)));

  m_player = std::make_unique<ReplayPlayer>(
      std::move(script), ReplayPlayer::Options{m_options.replayLoose, m_options.replayTiming});
  connect(m_player.get(), &ReplayPlayer::send, this, &ReplaySession::sendFrame);
  connect(m_player.get(), &ReplayPlayer::note, this, [this](const QString &n) { m_trace.note(n); });
  connect(m_player.get(), &ReplayPlayer::mismatch, this, &ReplaySession::reportMismatch);
  connect(m_player.get(), &ReplayPlayer::vanish, this, &ReplaySession::vanish);
  connect(m_player.get(), &ReplayPlayer::finished, this, &ReplaySession::end);
  // The frames the processor sent before the host's first request go out once the loop runs.
  QTimer::singleShot(0, m_player.get(), &ReplayPlayer::start);
  return true;
}

void ReplaySession::received(const QByteArray &frame)
{
  if (m_ended)
    return;
  m_trace.frame("rx", frame);
  m_player->hostFrame(frame);
}

void ReplaySession::sendFrame(const QByteArray &bytes)
{
  if (m_ended)
    return;
  m_trace.frame("tx", bytes);
  m_port.write(bytes);
}

void ReplaySession::reportMismatch(const QStringList &lines)
{
  for (const QString &line : lines) {
    // The indent of the expected and received lines is kept for stderr only.
    m_trace.note(line.trimmed());
    std::fprintf(stderr, "kelvo-sim: %s\n", qPrintable(line));
  }
  std::fflush(stderr);
}

void ReplaySession::vanish()
{
  // As the simulator vanishes: the host reads what was written first (at most a second).
  if (m_vanishWaitMs < 100 ||
      ((m_port.unreadByPeer() > 0 || !m_port.isDrained()) && m_vanishWaitMs < 1000)) {
    // Looks again every 10 ms: a host that has read everything after 40 ms still gets 100, and one
    // that never reads is left after 1000.
    m_vanishWaitMs += 10;
    QTimer::singleShot(10, this, &ReplaySession::vanish);
    return;
  }
  m_trace.note(QStringLiteral("replay: vanishing, as recorded"));
  m_port.close();
  // The player emits finished only from hostClosed, so its exit code is asked for here.
  end(m_player->exitCode());
}

void ReplaySession::stop()
{
  if (m_ended)
    return;
  // Going through the player makes requests still owed count as a failure; without a player
  // nothing was replayed, which ends with 1 as well.
  if (m_player)
    m_player->hostClosed();
  else
    end(1);
}

void ReplaySession::end(int exitCode)
{
  // A vanish and the host's closing can both lead here; only the first sets the result and is
  // told.
  if (m_ended)
    return;
  m_ended = true;
  m_trace.note(exitCode == 0 ? QStringLiteral("replay: matched")
                             : QStringLiteral("replay: FAILED"));
  emit finished(exitCode);
}
