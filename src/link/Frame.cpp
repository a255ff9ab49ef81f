/*
 * Builds the outgoing frames and reads the length and code words of a frame. buildFrame() lays out
 * header, payload and terminator, then seals the result with a checksum; the special frames either
 * go through it or are fixed bytes. Words are stored high byte first. A change to a finished frame
 * must be followed by sealFrame().
 */
#include "link/Frame.h"

#include "link/Commands.h"
#include "link/LinkSettings.h"

namespace {

void putWord(QByteArray &frame, int offset, quint16 value)
{
  frame[offset] = char(value >> 8);
  frame[offset + 1] = char(value & 0xFF);
}

quint16 getWord(QByteArrayView frame, int offset)
{
  // Without the quint8 casts a byte of 0x80 or more could be sign-extended and spoil the high
  // byte.
  return quint16((quint8(frame[offset]) << 8) | quint8(frame[offset + 1]));
}

} // namespace

QByteArray buildFrame(quint16 code, QByteArrayView payload, FrameIds ids)
{
  // The length word counts the whole frame: a 5-byte payload gives 13 + 5 = 18. A payload that
  // does not fit yields an empty array.
  const qsizetype length = kMinFrameLength + payload.size();
  if (length > kMaxFrameLength)
    return {};
  QByteArray frame(length, '\0');
  frame[0] = 0x01;
  frame[1] = 0x20;
  frame[2] = 0x03;
  putWord(frame, 3, quint16(length));
  putWord(frame, 5, 0x0002);
  frame[7] = char(ids.id1);
  frame[8] = char(ids.id2);
  putWord(frame, 9, code);
  std::copy(payload.begin(), payload.end(), frame.begin() + kFrameHeaderSize);
  frame[length - 1] = char(kFrameTerminator);
  sealFrame(frame);
  return frame;
}

void sealFrame(QByteArray &frame)
{
  if (frame.size() < 2)
    return;
  frame[frame.size() - 2] = char(frameChecksum(frame));
}

// XOR of every byte but the checksum's own place, second from the end; the terminator is included.
// For usbTestFrame(): 01^20^03^0E^10^40 = 7C.
quint8 frameChecksum(QByteArrayView frame)
{
  quint8 sum = 0;
  const qsizetype skip = frame.size() - 2;
  for (qsizetype i = 0; i < frame.size(); ++i)
    if (i != skip)
      sum ^= quint8(frame[i]);
  return sum;
}

QString hexText(QByteArrayView bytes, const QString &separator, bool separatorFirst)
{
  QString text;
  text.reserve(bytes.size() * (2 + separator.size()));
  for (char b : bytes) {
    const QString digits = QStringLiteral("%1").arg(quint8(b), 2, 16, QChar(u'0')).toUpper();
    text += separatorFirst ? separator + digits : digits + separator;
  }
  return text;
}

int frameLength(QByteArrayView frame)
{
  // The length the frame claims, which may differ from the bytes present; 0 when the word has not
  // fully arrived.
  return frame.size() >= 5 ? getWord(frame, 3) : 0;
}

quint16 frameCode(QByteArrayView frame)
{
  return frame.size() >= kFrameHeaderSize ? getWord(frame, 9) : 0;
}

QByteArray addrAnswerFrame()
{
  static const char bytes[] = {0x01, 0x20, 0x03, 0x00, 0x0E, char(0xFF), char(0xFF),
                               0x00, 0x00, 0x00, 0x0C, 0x00, 0x60,       0x40};
  // The size is passed because the zero bytes inside would end a C string early.
  return QByteArray(bytes, sizeof bytes);
}

QByteArray usbTestFrame()
{
  static const char bytes[] = {0x01, 0x20, 0x03, 0x00, 0x0E, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x10, 0x00, 0x7C, 0x40};
  return QByteArray(bytes, sizeof bytes);
}

QByteArray pinResetFrame(const QString &defaultPin)
{
  if (!isValidPin(defaultPin))
    return {};
  QByteArray frame = buildFrame(PINRESET, QByteArray(5, '\0'));
  frame[5] = 0x00; // the fixed frame carries address word 00 00
  frame[6] = 0x00;
  // Digits go out as values, not characters: '7' becomes 7. The fifth payload byte stays 0.
  for (int i = 0; i < 4; ++i)
    frame[kFrameHeaderSize + i] = char(defaultPin[i].unicode() - u'0');
  // The checksum from buildFrame() no longer fits after these changes.
  sealFrame(frame);
  return frame;
}

QByteArray updReadyFrame(int blockCount, FrameIds ids)
{
  // Only the low byte is sent, so 256 goes out as 0.
  const char n = char(blockCount & 0xFF);
  return buildFrame(UPDREADY, QByteArrayView(&n, 1), ids);
}

QByteArray updBlockFrame(int blockIndex, QByteArrayView block, FrameIds ids)
{
  QByteArray payload(2 + kFirmwareBlockSize, '\0');
  // Numbering starts at 1 and wraps: index 0 gives 1, index 255 gives 0. The complement follows
  // it, FE for 1.
  const quint8 sequence = quint8((blockIndex + 1) % 256);
  payload[0] = char(sequence);
  payload[1] = char(quint8(~sequence));
  // A short block keeps the zero padding; bytes beyond the block size are left out.
  std::copy_n(block.begin(), std::min<qsizetype>(block.size(), kFirmwareBlockSize),
              payload.begin() + 2);
  return buildFrame(UPDBLOCK, payload, ids);
}
