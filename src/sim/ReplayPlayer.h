#pragma once

#include "sim/ReplayScript.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>

// Plays the processor of a recorded session against a live host: each request the host sends
// is checked against the recorded one (the same bytes, or with `loose` the same command), and
// the frames the processor sent after it go out again, at once or with the recorded delays.
// The first mismatch is told and the player falls silent; the run ends when the host closes.
class ReplayPlayer : public QObject
{
  Q_OBJECT
public:
  struct Options
  {
    bool loose = false;  // a request matches by its command alone
    bool timing = false; // the recorded delays before each frame sent
  };
  // How long a vanish waits for the host's answers still owed.
  static constexpr int kAnswerWaitMs = 3000;

  ReplayPlayer(ReplayScript script, Options options, QObject *parent = nullptr);

  // Sends what the processor sent before the host's first request.
  void start();
  void hostFrame(const QByteArray &frame);
  // The host closed the port: what it has not sent is missing. Emits finished.
  void hostClosed();

  bool failed() const { return m_failed; }
  int exitCode() const { return m_failed ? 1 : 0; }

signals:
  void send(const QByteArray &bytes);
  // Lines for the trace.
  void note(const QString &text);
  // A mismatch: a headline, the expected and the received frame.
  void mismatch(const QStringList &lines);
  // The recorded processor left the line here.
  void vanish();
  void finished(int exitCode);

private:
  void pump();
  void sendDue();
  void takeRequest(const QByteArray &frame, int number);
  void takeAnswer(const QByteArray &frame, int number);
  bool matches(const QByteArray &recorded, const QByteArray &received) const;
  void fail(const QString &headline, const QString &expected, const QString &received);
  void reportMissing();
  void vanishWhenAnswered();
  qint64 pendingAnswers() const { return m_script.answerCount - m_answersTaken; }
  // The step due next; nullptr at the end of the script (a trace that could not be read on
  // is told as a failure).
  const ReplayStep *current();
  // The recorded answer not yet taken that stands first in the trace.
  const ReplayStep *firstPendingAnswer();

  ReplayScript m_script;
  Options m_options;
  ReplayCursor m_steps;
  // The host's answers, by command code, each in the order of the trace.
  ReplayCursor m_addrAnswers;
  ReplayCursor m_signOffs;
  qint64 m_answersTaken = 0;
  qint64 m_lastMs = 0;
  int m_hostFrames = 0;
  // Requests that came while a timed frame was still due, with their numbers.
  std::deque<std::pair<QByteArray, int>> m_queued;
  QTimer m_due;
  QTimer m_answerWait;
  bool m_failed = false;
  bool m_vanishing = false; // waiting for the host's answers before leaving
  bool m_leaving = false;   // the recorded processor left the line
  bool m_finished = false;
};
