#pragma once

#include "session/ProcessorSession.h"

// What tests reach inside a processor session for: the programmer's own signals and counters,
// the connection test's end, frames fed as if the processor had sent them, and whether the
// port itself is still open. Front ends use the session's interface only.
struct SessionTestAccess
{
  static FirmwareProgrammer &programmer(ProcessorSession &s) { return s.m_programmer; }
  static ConnectionTest &connectionTest(ProcessorSession &s) { return s.m_test; }
  // A frame handed to the receive side as if it had come over the wire.
  static void feed(ProcessorSession &s, const QByteArray &frame)
  {
    s.m_link.assembler().feed(frame, 0);
  }
  static bool portOpen(const ProcessorSession &s) { return s.m_link.isConnected(); }
};
