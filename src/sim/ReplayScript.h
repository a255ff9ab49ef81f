#pragma once

#include "link/TraceStream.h"

#include <QByteArray>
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

// The steps of a script read from its trace as they are played, one line at a time, so that
// a recording of any size takes one line's memory.
class ReplayCursor
{
public:
  // What a cursor walks: the steps (requests and frames sent), or the host's answers of one
  // command code.
  enum class Walk { Steps, Answers };

  ReplayCursor() = default;
  ReplayCursor(TraceStream stream, QByteArray port, bool anyPort, TraceLine::Kind fromHost,
               Walk walk, quint16 answerCode = 0);

  // The step here; nullptr at the end (or when the trace could not be read: see error()).
  const ReplayStep *peek();
  void advance();
  QString error() const { return m_error; }

private:
  TraceStream m_stream;
  QByteArray m_port;
  bool m_anyPort = true;
  TraceLine::Kind m_fromHost = TraceLine::Kind::Tx;
  Walk m_walk = Walk::Steps;
  quint16 m_code = 0;
  ReplayStep m_step;
  bool m_loaded = false;
  bool m_end = false;
  QString m_error;
};

struct ReplayScript
{
  // The recorded processor left the line after the last step (the port was lost).
  bool vanishes = false;
  qint64 startMs = 0;
  TraceSide writer = TraceSide::Host;
  qint64 stepCount = 0;
  qint64 requestCount = 0;
  // The host's answers to frames the processor sends unasked (ADDRANSWER, SIGNOFF): they come
  // when the host's own timers say, so they are checked by kind and content, not by place.
  qint64 answerCount = 0;
  int lastStepLine = 0;

  // Codes of the host's answers kept apart from the requests.
  static bool isAnswer(QByteArrayView hostFrame);

  // Reads the trace once through. The frames of `port` (empty: the one port of the trace);
  // false with a message when the trace names several ports and none is picked, holds no
  // frame of the port, or has a line that is no trace line.
  static bool build(TraceStream trace, const QString &port, ReplayScript *script, QString *error);

  ReplayCursor steps() const;
  ReplayCursor answers(quint16 code) const;

private:
  TraceStream m_trace;
  QByteArray m_port;
  bool m_anyPort = true;
};
