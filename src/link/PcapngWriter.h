#pragma once

#include "link/TraceReader.h"

#include <QByteArray>

// A trace as a pcapng capture for protocol analysers: one section, one interface per port
// (link type USER0, named after the port), one enhanced packet per frame with its direction in
// the packet's flags (outbound: host to processor, inbound: processor to host, whichever end
// wrote the trace) and its time from the trace's milliseconds, counted from the epoch. The
// trace line of each frame is the packet's comment.
namespace pcapng {

inline constexpr quint16 kLinkTypeUser0 = 147;

struct Summary
{
  int interfaces = 0;
  int packets = 0;
};

QByteArray fromTrace(const TraceReader &trace, Summary *summary = nullptr);

} // namespace pcapng
