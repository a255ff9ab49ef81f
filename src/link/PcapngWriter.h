#pragma once

#include "link/TraceStream.h"

#include <QByteArray>

#include <limits>

class QIODevice;

// A trace as a pcapng capture for protocol analysers: one section, one interface per port
// (link type USER0, named after the port), one enhanced packet per frame with its direction in
// the packet's flags (outbound: host to processor, inbound: processor to host, whichever end
// wrote the trace) and its time from the trace's milliseconds, counted from the epoch. The
// trace line of each frame is the packet's comment. The trace is read twice, a line at a
// time: first to learn which end wrote it and that every line can be written, then to write.
namespace pcapng {

inline constexpr quint16 kLinkTypeUser0 = 147;
// Wireshark and tshark read no packet longer than this: a longer frame keeps its first bytes
// in the capture and its whole length as the packet's original length.
inline constexpr qsizetype kMaxCapturedBytes = 262144;
// An option's value has a 16-bit length.
inline constexpr qsizetype kMaxNameBytes = 65535;
// Microseconds in 64 bits.
inline constexpr qint64 kMaxMs = qint64(std::numeric_limits<quint64>::max() / 1000);

struct Summary
{
  TraceSide writer = TraceSide::Host;
  int interfaces = 0;
  qint64 packets = 0;
  qint64 cut = 0;       // frames longer than kMaxCapturedBytes
  int firstCutLine = 0; // the line of the first of them
};

// The first reading: false with a message naming the line when a port's name or a time
// cannot be written (nothing is written then).
bool scan(TraceStream stream, Summary *summary, QString *error);
// The second: the capture into `out`, block by block; false with the reason when the trace
// changed since scan() or a write failed.
bool write(TraceStream stream, const Summary &scanned, QIODevice *out, QString *error);

// The interface name of a port: its bytes when they are UTF-8, else escaped as the trace
// writes them.
QByteArray interfaceName(const QByteArray &portBytes);

} // namespace pcapng
