#pragma once

#include "link/TraceFile.h"
#include "sim/PtyPort.h"
#include "sim/ReplayPlayer.h"
#include "sim/SimFrameReader.h"
#include "sim/SimOptions.h"

#include <QObject>

#include <memory>

// kelvo-sim --replay: the processor of a recorded trace on a pseudo-terminal, played against
// one host session. Ends when the host closes the port (or when the recorded processor left
// the line): 0 when every request came as recorded, 1 at a mismatch, which goes to the trace
// and to stderr.
class ReplaySession : public QObject
{
  Q_OBJECT
public:
  explicit ReplaySession(SimOptions options, QObject *parent = nullptr);
  ~ReplaySession() override;

  // Reads the trace and opens the pty; false with a message on failure.
  bool start(QString *error);
  QString portPath() const { return m_port.path(); }
  // Why the trace lost lines (a full disk, an I/O error); empty while none were lost.
  QString traceError() const { return m_trace.writeError(); }
  // Ends the run now (a signal): as if the host had closed the port.
  void stop();

signals:
  void finished(int exitCode);

private:
  void received(const QByteArray &frame);
  void sendFrame(const QByteArray &bytes);
  void reportMismatch(const QStringList &lines);
  void vanish();
  void end(int exitCode);

  SimOptions m_options;
  PtyPort m_port;
  SimFrameReader m_reader;
  TraceFile m_trace;
  std::unique_ptr<ReplayPlayer> m_player;
  bool m_hostSeen = false;
  bool m_ended = false;
  int m_vanishWaitMs = 0;
};
