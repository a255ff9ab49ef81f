#pragma once

#include <QObject>

#include "link/TraceFile.h"
#include "sim/FaultPlan.h"
#include "sim/PresetBank.h"
#include "sim/PtyPort.h"
#include "sim/SimFrameReader.h"
#include "sim/SimOptions.h"
#include "sim/SimProcessor.h"

// One run of the simulator: the pty, the reader, the processor, the faults and the trace,
// wired together as the options say.
class SimSession : public QObject
{
  Q_OBJECT
public:
  explicit SimSession(SimOptions options, QObject *parent = nullptr);
  ~SimSession() override;

  // Opens the pty and loads the state; false with a message on failure.
  bool start(QString *error);
  QString portPath() const { return m_port.path(); }
  // Why the trace lost lines (a full disk, an I/O error); empty while none were lost.
  QString traceError() const { return m_trace.writeError(); }
  // The first file of the run (state, firmware) that could not be written, and why.
  QString writeError() const { return m_writeError; }

signals:
  // The session is over (vanished); the exit code to use.
  void finished(int exitCode);

private:
  void received(const QByteArray &frame);
  void sendFrame(const QByteArray &frame);
  void saveState();
  void writeFirmware(const QByteArray &image);
  // Starts vanishing when due: the port goes once what was written has been read.
  void vanishIf(bool due);
  void vanish();

  SimOptions m_options;
  PresetBank m_bank;
  PtyPort m_port;
  SimFrameReader m_reader;
  SimProcessor m_processor;
  FaultPlan m_faults;
  void keepWriteError(const QString &error);

  TraceFile m_trace;
  QString m_writeError;
  bool m_vanishing = false;
  int m_vanishWaitMs = 0;
};
