/*
 * Builds a pcapng capture from a trace in two readings. scan() checks every frame and returns a
 * Summary, and write() needs that Summary to tell which end wrote the trace and so which way each
 * frame went. Small helpers append little-endian fields and padded options to a body, and block()
 * wraps the body with its type and lengths. An interface block is written when its port first
 * appears, so it always stands before the packets that refer to it.
 */
#include "link/PcapngWriter.h"

#include <algorithm>

#include <QHash>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr quint32 kSectionHeader = 0x0A0D0D0A;
constexpr quint32 kInterfaceDescription = 1;
constexpr quint32 kEnhancedPacket = 6;
constexpr quint16 kOptEnd = 0;
constexpr quint16 kOptComment = 1;
constexpr quint16 kOptIfName = 2;
constexpr quint16 kOptIfTsResol = 9;
constexpr quint16 kOptEpbFlags = 2;
constexpr quint32 kInbound = 1;
constexpr quint32 kOutbound = 2;

// Little-endian throughout; the byte-order magic tells readers so.
void put16(QByteArray &out, quint16 v)
{
  char b[2];
  qToLittleEndian(v, b);
  out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
  char b[4];
  qToLittleEndian(v, b);
  out.append(b, 4);
}

// Pads the whole buffer, not just the last value, so it is right only when the buffer began on a
// 4-byte boundary.
void pad4(QByteArray &out)
{
  while (out.size() % 4)
    out.append('\0');
}

// The length field counts the value without its padding: a 1-byte value has length 1 but takes 4 +
// 1 + 3 = 8 bytes.
void option(QByteArray &out, quint16 code, QByteArrayView value)
{
  put16(out, code);
  put16(out, quint16(value.size()));
  out.append(value.data(), value.size());
  pad4(out);
}

void endOptions(QByteArray &out)
{
  put16(out, kOptEnd);
  put16(out, 0);
}

// type, total length, body, total length.
QByteArray block(quint32 type, const QByteArray &body)
{
  // The 12 bytes are the type and the two copies of the length. The section header's body of 20
  // bytes thus gives a total of 32. The body must already be padded to a multiple of 4.
  QByteArray out;
  out.reserve(12 + body.size());
  const quint32 total = quint32(12 + body.size());
  put32(out, type);
  put32(out, total);
  out += body;
  put32(out, total);
  return out;
}

// Returns an empty string when the line can be written. Both readings use it, so they refuse the
// same lines.
QString lineCheck(const TraceEntry &e, const QString &name)
{
  const TraceLine &line = e.line;
  if (pcapng::interfaceName(line.portBytes).size() > pcapng::kMaxNameBytes)
    return QStringLiteral("%1, line %2: the port's name is %3 bytes long; a capture takes at "
                          "most %4")
        .arg(name)
        .arg(e.lineNumber)
        .arg(pcapng::interfaceName(line.portBytes).size())
        .arg(pcapng::kMaxNameBytes);
  if (line.ms > pcapng::kMaxMs)
    return QStringLiteral("%1, line %2: the time %3 ms is beyond what a capture holds (at most "
                          "%4 ms)")
        .arg(name)
        .arg(e.lineNumber)
        .arg(line.ms)
        .arg(pcapng::kMaxMs);
  return {};
}

// A short write is tried again for the rest: the one that fails then says why (a full disk).
bool put(QIODevice *out, const QByteArray &bytes, QString *error)
{
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 n = out->write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) {
      *error = out->errorString();
      return false;
    }
    done += n;
  }
  return true;
}

} // namespace

QByteArray pcapng::interfaceName(const QByteArray &portBytes)
{
  if (portBytes.isEmpty())
    return QByteArrayLiteral("-");
  // Bytes that are not valid UTF-8 do not survive the round trip through QString, so a difference
  // means the name must be escaped.
  if (QString::fromUtf8(portBytes).toUtf8() == portBytes)
    return portBytes;
  QByteArray escaped;
  for (const char c : portBytes) {
    const quint8 b = quint8(c);
    // The percent sign is escaped too, so an escape cannot be confused with a literal one: the
    // bytes FF 25 41 become "%FF%25A".
    if (b <= 0x20 || b >= 0x7F || b == '%')
      escaped += QByteArray("%") + QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    else
      escaped += c;
  }
  return escaped;
}

bool pcapng::scan(TraceStream stream, Summary *summary, QString *error)
{
  // Filled locally and copied out at the end, so a failed scan leaves the caller's summary as it
  // was.
  Summary s;
  TraceSideTally side;
  QHash<QByteArray, int> ports;
  TraceEntry e;
  for (;;) {
    const TraceStream::Next n = stream.next(&e, error);
    if (n == TraceStream::Next::Error)
      return false;
    if (n == TraceStream::Next::End)
      break;
    // Lines that are not frames are counted here as well, before they are skipped.
    side.add(e.line);
    if (!e.line.isFrame())
      continue;
    if (const QString refused = lineCheck(e, stream.name()); !refused.isEmpty()) {
      *error = refused;
      return false;
    }
    ports.insert(e.line.portBytes, 0);
    ++s.packets;
    // The counter is raised only for a frame that is too long, and the first of these also records
    // its line.
    if (e.line.bytes.size() > kMaxCapturedBytes && s.cut++ == 0)
      s.firstCutLine = e.lineNumber;
  }
  s.writer = side.side();
  s.interfaces = int(ports.size());
  *summary = s;
  return true;
}

bool pcapng::write(TraceStream stream, const Summary &scanned, QIODevice *out, QString *error)
{
  QByteArray shb;
  put32(shb, 0x1A2B3C4D);
  put16(shb, 1);
  put16(shb, 0);
  put32(shb, 0xFFFFFFFF); // section length not given
  put32(shb, 0xFFFFFFFF);
  endOptions(shb);
  if (!put(out, block(kSectionHeader, shb), error))
    return false;

  // One interface per port, by its bytes; frames of no port share one named "-".
  QHash<QByteArray, quint32> interfaces;
  interfaces.reserve(scanned.interfaces);
  TraceEntry e;
  for (;;) {
    const TraceStream::Next n = stream.next(&e, error);
    if (n == TraceStream::Next::Error)
      return false;
    if (n == TraceStream::Next::End)
      break;
    const TraceLine &line = e.line;
    if (!line.isFrame())
      continue;
    // The file was read once already; a line that changed since is not written.
    if (const QString refused = lineCheck(e, stream.name()); !refused.isEmpty()) {
      *error = refused;
      return false;
    }
    auto it = interfaces.constFind(line.portBytes);
    if (it == interfaces.constEnd()) {
      // The size before the insertion is the new number: the first port gets 0, the next 1,
      // matching the order of the interface blocks in the file.
      it = interfaces.insert(line.portBytes, quint32(interfaces.size()));
      QByteArray idb;
      put16(idb, kLinkTypeUser0);
      put16(idb, 0);
      put32(idb, quint32(kMaxCapturedBytes));
      option(idb, kOptIfName, interfaceName(line.portBytes));
      // The value is a power of ten: 6 means units of 10^-6 s, which the packet times below must
      // use.
      const char microseconds = 6;
      option(idb, kOptIfTsResol, QByteArrayView(&microseconds, 1));
      endOptions(idb);
      if (!put(out, block(kInterfaceDescription, idb), error))
        return false;
    }
    // Sent by the host means Tx in the host's own trace, or a frame other than Tx in the
    // processor's trace.
    const bool hostSent = (line.kind == TraceLine::Kind::Tx) == (scanned.writer == TraceSide::Host);
    const quint64 us = quint64(line.ms) * 1000;
    const qsizetype captured = std::min(line.bytes.size(), kMaxCapturedBytes);
    QByteArray epb;
    epb.reserve(captured + 64);
    put32(epb, it.value());
    // The high half goes first: 5000000 ms is 5000000000 us, written as 1 and 705032704.
    put32(epb, quint32(us >> 32));
    put32(epb, quint32(us & 0xFFFFFFFF));
    // Captured length, then original length: a frame of 300000 bytes gives 262144 and 300000.
    put32(epb, quint32(captured));
    put32(epb, quint32(line.bytes.size()));
    epb.append(line.bytes.constData(), captured);
    pad4(epb);
    char flags[4];
    qToLittleEndian(hostSent ? kOutbound : kInbound, flags);
    option(epb, kOptEpbFlags, QByteArrayView(flags, 4));
    option(epb, kOptComment, QStringLiteral("trace line %1").arg(e.lineNumber).toUtf8());
    endOptions(epb);
    if (!put(out, block(kEnhancedPacket, epb), error))
      return false;
  }
  return true;
}
