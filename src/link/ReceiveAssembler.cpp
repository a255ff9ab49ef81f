/*
 * Turns a stream of received bytes into whole frames. feed first applies the silence rule to what
 * is held, then passes the bytes one at a time to assembleByte, which checks start bytes, length,
 * terminator and checksum in that order. Both work on m_rx, and a failed check empties it, so the
 * next byte is tried as the first of a new frame.
 */
#include "link/ReceiveAssembler.h"

#include "link/DebugLog.h"
#include "link/Frame.h"

void ReceiveAssembler::feed(QByteArrayView bytes, qint64 nowMs)
{
  if (bytes.isEmpty())
    return;
  // This runs before m_lastByteMs is overwritten, or the gap would come out as zero. With a limit
  // of 1000 and the last byte at 5000, a partial frame is kept at 5999 and dropped at 6000.
  if (m_silenceMs > 0 && !m_rx.isEmpty() && nowMs - m_lastByteMs >= m_silenceMs) {
    debugTextNumber(QStringLiteral("partial frame dropped after silence, bytes"), m_rx.size());
    m_rx.clear();
  }
  m_lastByteMs = nowMs;
  for (char b : bytes)
    assembleByte(quint8(b));
}

void ReceiveAssembler::assembleByte(quint8 b)
{
  static constexpr quint8 start[3] = {0x01, 0x20, 0x03};
  const qsizetype held = m_rx.size();
  if (held < 3 && b != start[held]) {
    // A mismatching byte is not tried as a new start byte.
    m_rx.clear();
    return;
  }
  m_rx.append(char(b));
  if (m_rx.size() <= 5)
    return;

  const int length = frameLength(m_rx);
  if (length < kMinFrameLength) {
    m_rx.clear();
    return;
  }
  if (m_rx.size() < length)
    return;

  if (quint8(m_rx[length - 1]) != kFrameTerminator) {
    debugText(lcFrames(),
              QStringLiteral("check terminator: FAILED, %1 bytes dropped").arg(m_rx.size()));
    m_rx.clear();
    return;
  }
  debugFrame(m_portName, "rx", m_rx);
  if (m_logSink)
    m_logSink(QStringLiteral(" receive---- :") + hexText(m_rx, QStringLiteral(" ")));
  if (frameChecksum(m_rx) != quint8(m_rx[length - 2])) {
    debugText(lcFrames(), QStringLiteral("check checksum: FAILED (carried %1, computed %2)")
                              .arg(quint8(m_rx[length - 2]), 2, 16, QChar(u'0'))
                              .arg(frameChecksum(m_rx), 2, 16, QChar(u'0')));
    debugText(QStringLiteral("check sum error command ") + QString::number(length));
    m_rx.clear();
    return;
  }
  debugText(lcFrames(), QStringLiteral("check checksum: ok"));
  // Out of the buffer before dispatch: a handler may let the event loop run and more bytes
  // arrive while it works.
  const QByteArray frame = std::exchange(m_rx, QByteArray());
  if (m_frameSink)
    m_frameSink(frame);
}
