/*
 * Applies the configured faults by frame number. Both counters start at 0 and are raised before
 * any test, so frames are numbered from 1 and an option left at 0 matches none.
 */
#include "sim/FaultPlan.h"

bool FaultPlan::takeReceived()
{
  ++m_received;
  // With silentAfter 2, frames 1 and 2 are answered and frame 3 onwards is not.
  return m_options.silentAfter <= 0 || m_received <= m_options.silentAfter;
}

QByteArray FaultPlan::shapeOutgoing(const QByteArray &frame, QString *note)
{
  // Suppressed frames count as well, so later fault numbers do not shift.
  ++m_sent;
  note->clear();
  if (m_options.silentAfterSent > 0 && m_sent > m_options.silentAfterSent) {
    *note = QStringLiteral("fault: silent, frame %1 not sent").arg(m_sent);
    return {};
  }
  if (m_sent == m_options.dropFrame) {
    *note = QStringLiteral("fault: frame %1 dropped").arg(m_sent);
    return {};
  }
  QByteArray out = frame;
  if (m_sent == m_options.corruptFrame && out.size() >= 13) {
    // A payload or code byte, so the envelope holds and only the checksum fails.
    const qsizetype at = out.size() - 3;
    out[at] = char(out[at] ^ 0x01);
    *note = QStringLiteral("fault: frame %1 corrupted at byte %2").arg(m_sent).arg(at);
  }
  // Done after the corruption, whose index counts within the bare frame; both faults can hit one
  // frame.
  if (m_options.garbageEvery > 0 && m_sent % m_options.garbageEvery == 0) {
    out.prepend(m_options.garbage);
    *note += (note->isEmpty() ? QString() : QStringLiteral("; ")) +
             QStringLiteral("fault: %1 garbage bytes before frame %2")
                 .arg(m_options.garbage.size())
                 .arg(m_sent);
  }
  return out;
}
