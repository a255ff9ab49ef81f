/*
 * Turns a trace into a script that is read from the trace again as it is played, so no list of
 * steps is held. build goes through the trace twice on separate forks: first for the ports and the
 * side that wrote it, then for the counts, the start time and whether the processor vanished. The
 * script keeps the trace and the port choice, from which steps() and answers() make cursors. A
 * cursor's peek filters the trace down to the frames of its walk, and advance lets go of the
 * loaded one.
 */
#include "sim/ReplayScript.h"

#include "link/Commands.h"
#include "link/Frame.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace {

TraceLine::Kind fromHostKind(TraceSide writer)
{
  // What the writer received came from the processor when the host wrote the trace.
  return writer == TraceSide::Host ? TraceLine::Kind::Tx : TraceLine::Kind::Rx;
}

// A few names of a list that may be long.
QString excerpt(const QStringList &names, qsizetype total)
{
  QString text = names.join(QStringLiteral(", "));
  // The names may be fewer than the total: 8 names of 12 ports end in ", and 4 more".
  if (total > names.size())
    text += QStringLiteral(", and %1 more").arg(total - names.size());
  return text;
}

} // namespace

ReplayCursor::ReplayCursor(TraceStream stream, QByteArray port, bool anyPort,
                           TraceLine::Kind fromHost, Walk walk, quint16 answerCode)
    : m_stream(std::move(stream)), m_port(std::move(port)), m_anyPort(anyPort),
      m_fromHost(fromHost), m_walk(walk), m_code(answerCode)
{}

const ReplayStep *ReplayCursor::peek()
{
  // Reads on until a line fits and then keeps it, so further calls return the same step until
  // advance. m_end keeps a stream that ended or failed from being read again.
  while (!m_loaded && !m_end) {
    TraceEntry e;
    const TraceStream::Next n = m_stream.next(&e, &m_error);
    if (n != TraceStream::Next::Entry) {
      m_end = true;
      break;
    }
    const TraceLine &line = e.line;
    if (!line.isFrame() || (!m_anyPort && line.portBytes != m_port))
      continue;
    const bool request = line.kind == m_fromHost;
    const bool answer = request && ReplayScript::isAnswer(line.bytes);
    // A walk of answers skips all but the host's answers with m_code; a walk of steps skips the
    // answers and keeps the rest.
    if (m_walk == Walk::Answers ? !answer || frameCode(line.bytes) != m_code : answer)
      continue;
    m_step.kind = request ? ReplayStep::Kind::Request : ReplayStep::Kind::Send;
    m_step.bytes = line.bytes;
    m_step.ms = line.ms;
    m_step.lineNumber = e.lineNumber;
    m_loaded = true;
  }
  return m_loaded ? &m_step : nullptr;
}

void ReplayCursor::advance()
{
  // Loads first, so that advancing without a peek before it still passes over one step.
  if (peek())
    m_loaded = false;
}

bool ReplayScript::isAnswer(QByteArrayView hostFrame)
{
  // The code alone decides here; callers make sure first that the frame came from the host.
  const quint16 code = frameCode(hostFrame);
  return code == ADDRANSWER || code == SIGNOFF;
}

bool ReplayScript::build(TraceStream trace, const QString &port, ReplayScript *script,
                         QString *error)
{
  const QByteArray wanted = port.toUtf8();
  // First the ports and which end wrote the trace; the steps depend on both.
  TraceSideTally side;
  QHash<QByteArray, int> ports;
  QStringList names; // the first few, for messages
  {
    TraceStream pass = trace.fork();
    TraceEntry e;
    for (;;) {
      const TraceStream::Next n = pass.next(&e, error);
      if (n == TraceStream::Next::Error)
        return false;
      if (n == TraceStream::Next::End)
        break;
      side.add(e.line);
      // A frame without a port name adds no port, so a trace that names none leaves the set empty
      // and, with no port asked for, is played whole.
      if (e.line.isFrame() && !e.line.portBytes.isEmpty() && !ports.contains(e.line.portBytes)) {
        ports.insert(e.line.portBytes, 0);
        if (names.size() < 8)
          names << e.line.port;
      }
    }
  }
  if (port.isEmpty() && ports.size() > 1) {
    *error = QCoreApplication::translate("kelvo-sim",
                                         "the trace holds frames of %1 ports (%2); pick one with "
                                         "--replay-port NAME")
                 .arg(ports.size())
                 .arg(excerpt(names, ports.size()));
    return false;
  }
  if (!port.isEmpty() && !ports.contains(wanted)) {
    *error = ports.isEmpty()
                 ? QCoreApplication::translate("kelvo-sim",
                                               "the trace names no port; give no --replay-port")
                 : QCoreApplication::translate(
                       "kelvo-sim", "the trace holds no frame of port %1 (its ports: %2)")
                       .arg(port, excerpt(names, ports.size()));
    return false;
  }

  // Filled aside and moved to *script at the end, so a failure leaves the caller's script as it
  // was.
  ReplayScript out;
  out.writer = side.side();
  out.m_trace = trace.fork();
  out.m_port = wanted;
  out.m_anyPort = port.isEmpty();
  const TraceLine::Kind fromHost = fromHostKind(out.writer);
  bool started = false;
  TraceStream pass = trace.fork();
  TraceEntry e;
  for (;;) {
    const TraceStream::Next n = pass.next(&e, error);
    if (n == TraceStream::Next::Error)
      return false;
    if (n == TraceStream::Next::End)
      break;
    const TraceLine &line = e.line;
    // The first line sets the start whatever it is, a note or another port's frame included.
    if (!started) {
      out.startMs = line.ms;
      started = true;
    }
    const bool ours = port.isEmpty() || line.portBytes == wanted;
    if (!line.isFrame()) {
      // The port went away: lost on the host's side, vanished on the simulator's.
      if ((ours || line.port.isEmpty()) &&
          (line.text.startsWith(QLatin1String("port lost")) ||
           line.text.startsWith(QLatin1String("fault: vanishing"))))
        out.vanishes = true;
      continue;
    }
    if (!ours)
      continue;
    // A later frame of the port, answers included, shows the line in use again, so only a loss
    // after the last frame counts.
    out.vanishes = false;
    if (line.kind == fromHost && isAnswer(line.bytes)) {
      ++out.answerCount;
      continue;
    }
    ++out.stepCount;
    if (line.kind == fromHost)
      ++out.requestCount;
    out.lastStepLine = e.lineNumber;
  }
  // A port given by name was found on a frame above, so this is for a trace without any frames.
  if (out.stepCount == 0 && out.answerCount == 0) {
    *error = QCoreApplication::translate("kelvo-sim", "the trace holds no frame");
    return false;
  }
  *script = std::move(out);
  return true;
}

ReplayCursor ReplayScript::steps() const
{
  // Each cursor gets its own fork, so the player can hold several at different places in the
  // trace.
  return ReplayCursor(m_trace.fork(), m_port, m_anyPort, fromHostKind(writer),
                      ReplayCursor::Walk::Steps);
}

ReplayCursor ReplayScript::answers(quint16 code) const
{
  return ReplayCursor(m_trace.fork(), m_port, m_anyPort, fromHostKind(writer),
                      ReplayCursor::Walk::Answers, code);
}
