#pragma once

#include "link/TraceReader.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What the processor of a recorded session did, from the processor's side, whoever wrote the
// trace: the host's requests in order, with the frames the processor sent after each (its
// replies and the frames it sent unasked), and whether it went away at the end.
struct ReplayStep
{
  enum class Kind { Request, Send };
  Kind kind = Kind::Send;
  QByteArray bytes;
  qint64 ms = 0;
  int lineNumber = 0;
};

struct ReplayScript
{
  QList<ReplayStep> steps;
  // The host's answers to frames the processor sends unasked (ADDRANSWER, SIGNOFF): they come
  // when the host's own timers say, so they are checked by kind and content, not by place.
  QList<ReplayStep> answers;
  // The recorded processor left the line after the last step (the port was lost).
  bool vanishes = false;
  qint64 startMs = 0;
  TraceSide writer = TraceSide::Host;

  // Codes of the host's answers kept apart from the requests.
  static bool isAnswer(QByteArrayView hostFrame);

  // The frames of `port` (empty: the one port of the trace); false with a message when the
  // trace names several ports and none is picked, or holds no frame of the port.
  static bool build(const TraceReader &trace, const QString &port, ReplayScript *script,
                    QString *error);
};
