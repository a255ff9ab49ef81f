/*
 * Cuts a byte stream that arrives in pieces of any size into checked frames. feed collects bytes
 * in m_buffer, looks for the start sequence, and waits for more until the length is known and the
 * whole frame is there. Rejected or skipped bytes are told through onReject, good frames through
 * onFrame.
 */
#include "sim/SimFrameReader.h"

namespace {
const QByteArray kStart("\x01\x20\x03", 3);
}

void SimFrameReader::feed(const QByteArray &bytes)
{
  m_buffer += bytes;
  for (;;) {
    const qsizetype start = m_buffer.indexOf(kStart);
    if (start < 0) {
      // Keep a tail that may be the beginning of a start sequence.
      const qsizetype keep = m_buffer.endsWith("\x01\x20") ? 2 : m_buffer.endsWith('\x01') ? 1 : 0;
      if (m_buffer.size() > keep && onReject)
        onReject(
            QStringLiteral("skipped %1 bytes without a frame start").arg(m_buffer.size() - keep));
      m_buffer = m_buffer.right(keep);
      return;
    }
    if (start > 0) {
      if (onReject)
        onReject(QStringLiteral("skipped %1 bytes before a frame start").arg(start));
      m_buffer.remove(0, start);
    }
    if (m_buffer.size() < 5)
      return;
    // High byte first, counting the whole frame from its start sequence: 0x01 0x0A is 266 bytes.
    const int length = (quint8(m_buffer[3]) << 8) | quint8(m_buffer[4]);
    if (length < 13) {
      if (onReject)
        onReject(QStringLiteral("length %1 too small").arg(length));
      m_buffer.remove(0, 1);
      continue;
    }
    if (m_buffer.size() < length)
      return;
    const QByteArray frame = m_buffer.left(length);
    // A good frame XORs to zero over all its bytes, checksum included.
    quint8 all = 0;
    for (char b : frame)
      all ^= quint8(b);
    if (quint8(frame.back()) != 0x40 || all != 0) {
      if (onReject)
        onReject(QStringLiteral("bad %1 of a %2-byte frame: %3")
                     .arg(quint8(frame.back()) != 0x40 ? "terminator" : "checksum")
                     .arg(length)
                     .arg(QString::fromLatin1(frame.left(16).toHex(' '))));
      // Only one byte goes, so a real frame that starts inside the bad one is still found.
      m_buffer.remove(0, 1);
      continue;
    }
    // Taken out before the callback, so the buffer already stands at the next frame when onFrame
    // runs.
    m_buffer.remove(0, length);
    if (onFrame)
      onFrame(frame);
  }
}
