#include "sim/ReplayScript.h"

#include "link/Commands.h"
#include "link/Frame.h"

bool ReplayScript::isAnswer(QByteArrayView hostFrame)
{
  const quint16 code = frameCode(hostFrame);
  return code == ADDRANSWER || code == SIGNOFF;
}

bool ReplayScript::build(const TraceReader &trace, const QString &port, ReplayScript *script,
                         QString *error)
{
  const QStringList ports = trace.ports();
  if (port.isEmpty() && ports.size() > 1) {
    *error = QStringLiteral("the trace holds frames of %1 ports (%2); pick one with "
                            "--replay-port NAME")
                 .arg(ports.size())
                 .arg(ports.join(QStringLiteral(", ")));
    return false;
  }
  if (!port.isEmpty() && !ports.contains(port)) {
    *error = ports.isEmpty() ? QStringLiteral("the trace names no port; give no --replay-port")
                             : QStringLiteral("the trace holds no frame of port %1 (its ports: %2)")
                                   .arg(port, ports.join(QStringLiteral(", ")));
    return false;
  }

  ReplayScript out;
  out.writer = trace.side();
  // What the writer received came from the processor when the host wrote the trace.
  const TraceLine::Kind fromHost =
      out.writer == TraceSide::Host ? TraceLine::Kind::Tx : TraceLine::Kind::Rx;
  bool started = false;
  for (const TraceReader::Entry &e : trace.entries()) {
    const TraceLine &line = e.line;
    if (!started) {
      out.startMs = line.ms;
      started = true;
    }
    const bool ours = port.isEmpty() || line.port == port;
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
    out.vanishes = false;
    ReplayStep step;
    step.bytes = line.bytes;
    step.ms = line.ms;
    step.lineNumber = e.lineNumber;
    if (line.kind == fromHost) {
      step.kind = ReplayStep::Kind::Request;
      (isAnswer(line.bytes) ? out.answers : out.steps).append(step);
    } else {
      step.kind = ReplayStep::Kind::Send;
      out.steps.append(step);
    }
  }
  if (out.steps.isEmpty() && out.answers.isEmpty()) {
    *error = QStringLiteral("the trace holds no frame");
    return false;
  }
  *script = std::move(out);
  return true;
}
