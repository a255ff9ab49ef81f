#include "link/PcapngWriter.h"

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

void pad4(QByteArray &out)
{
  while (out.size() % 4)
    out.append('\0');
}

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
void block(QByteArray &out, quint32 type, const QByteArray &body)
{
  const quint32 total = quint32(12 + body.size());
  put32(out, type);
  put32(out, total);
  out += body;
  put32(out, total);
}

} // namespace

QByteArray pcapng::fromTrace(const TraceReader &trace, Summary *summary)
{
  QByteArray out;
  QByteArray shb;
  put32(shb, 0x1A2B3C4D);
  put16(shb, 1);
  put16(shb, 0);
  put32(shb, 0xFFFFFFFF); // section length not given
  put32(shb, 0xFFFFFFFF);
  endOptions(shb);
  block(out, kSectionHeader, shb);

  // One interface per port; frames of no port share one named "-".
  QStringList interfaces;
  const TraceSide writer = trace.side();
  int packets = 0;
  for (const TraceReader::Entry &e : trace.entries()) {
    const TraceLine &line = e.line;
    if (!line.isFrame())
      continue;
    const QString name = line.port.isEmpty() ? QStringLiteral("-") : line.port;
    qsizetype id = interfaces.indexOf(name);
    if (id < 0) {
      id = interfaces.size();
      interfaces << name;
      QByteArray idb;
      put16(idb, kLinkTypeUser0);
      put16(idb, 0);
      put32(idb, 0); // no snapshot limit
      option(idb, kOptIfName, name.toUtf8());
      const char microseconds = 6;
      option(idb, kOptIfTsResol, QByteArrayView(&microseconds, 1));
      endOptions(idb);
      block(out, kInterfaceDescription, idb);
    }
    const bool hostSent = (line.kind == TraceLine::Kind::Tx) == (writer == TraceSide::Host);
    const quint64 us = quint64(line.ms) * 1000;
    QByteArray epb;
    put32(epb, quint32(id));
    put32(epb, quint32(us >> 32));
    put32(epb, quint32(us & 0xFFFFFFFF));
    put32(epb, quint32(line.bytes.size()));
    put32(epb, quint32(line.bytes.size()));
    epb += line.bytes;
    pad4(epb);
    char flags[4];
    qToLittleEndian(hostSent ? kOutbound : kInbound, flags);
    option(epb, kOptEpbFlags, QByteArrayView(flags, 4));
    option(epb, kOptComment, QStringLiteral("trace line %1").arg(e.lineNumber).toUtf8());
    endOptions(epb);
    block(out, kEnhancedPacket, epb);
    ++packets;
  }
  if (summary)
    *summary = {int(interfaces.size()), packets};
  return out;
}
