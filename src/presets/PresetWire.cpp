/*
 * Builds checksummed frames around a command code and payload, and converts between raw bytes and
 * the hex, number and padded Latin-1 texts used beside them.
 */
#include "presets/PresetWire.h"

namespace presetwire {

// The 13 fixed bytes are 11 before the payload and 2 after it. A one-byte payload gives length 14,
// stored high byte first as 00 0E, with the checksum at index 12.
QByteArray buildFrame(quint16 code, const QByteArray &payload)
{
  const int len = 13 + int(payload.size());
  QByteArray f;
  f.reserve(len);
  f.append(char(0x01)).append(char(0x20)).append(char(0x03));
  f.append(char(len >> 8)).append(char(len & 0xFF));
  f.append(char(0x00)).append(char(0x02)).append(char(0)).append(char(0));
  f.append(char(code >> 8)).append(char(code & 0xFF));
  f.append(payload);
  f.append(char(0)).append(char(0x40));
  f[len - 2] = char(frameChecksum(f));
  return f;
}

// XORs all bytes except the checksum's own place, second from the end, so a finished frame yields
// the same value as during building.
quint8 frameChecksum(const QByteArray &frame)
{
  quint8 x = 0;
  for (qsizetype i = 0; i < frame.size(); ++i)
    if (i != frame.size() - 2)
      x ^= quint8(frame[i]);
  return x;
}

QString hexText(const QByteArray &bytes, const QString &sep, bool separatorFirst)
{
  QString out;
  for (char c : bytes) {
    const QString h = QStringLiteral("%1").arg(quint8(c), 2, 16, QLatin1Char('0')).toUpper();
    out += separatorFirst ? sep + h : h + sep;
  }
  return out;
}

QString presetNumberText(int n)
{
  if (n >= 0 && n <= 9)
    return QStringLiteral("00%1.").arg(n);
  if (n >= 10 && n <= 99)
    return QStringLiteral("0%1.").arg(n);
  return QStringLiteral("%1.").arg(n);
}

// Writes exactly `width` bytes without a terminating zero; longer text is cut.
void copyPaddedText(char *dest, const QString &text, int width)
{
  const QByteArray bytes = text.toLatin1();
  for (int i = 0; i < width; ++i)
    dest[i] = i < bytes.size() ? bytes[i] : ' ';
}

QString bytesToText(const char *bytes, int count)
{
  return QString::fromLatin1(bytes, count);
}

} // namespace presetwire
