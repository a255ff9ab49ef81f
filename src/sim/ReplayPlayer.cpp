/*
 * Plays a recorded trace back to a live host and judges what the host sends. Three cursors walk
 * the same trace: one gives the requests and the frames to send, in order, the other two the
 * host's ADDRANSWER and SIGNOFF frames, which may come at another place than recorded. A matching
 * request moves the step cursor on, and pump then sends frames until it meets the next request, a
 * delay or the end. A delay hands control to a timer, whose sendDue resumes pump; requests
 * arriving meanwhile wait in m_queued. Once m_failed is set, nothing more is sent or compared.
 */
#include "sim/ReplayPlayer.h"

#include "link/Commands.h"
#include "link/Frame.h"

#include <algorithm>
#include <limits>

namespace {

// The bytes of a frame for a message; past a firmware block's length only the start and the
// size, so that a hostile recording is not echoed whole.
QString hex(QByteArrayView bytes)
{
  constexpr qsizetype kShown = 1100;
  // A frame of 1100 bytes is shown in full; one of 1101 shows its first 64 bytes and then "(1101
  // bytes)".
  if (bytes.size() <= kShown)
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
  return QStringLiteral("%1 ... (%2 bytes)")
      .arg(QString::fromLatin1(bytes.first(64).toByteArray().toHex(' ').toUpper()))
      .arg(bytes.size());
}

QString codeName(quint16 code)
{
  switch (code) {
  case ADDRANSWER: return QStringLiteral("ADDRANSWER");
  case SIGNOFF: return QStringLiteral("SIGNOFF");
  default: return QString::number(code);
  }
}

} // namespace

// The cursors are made from m_script, not from the parameter it was moved out of. This relies on
// m_script being declared before them, as members are initialised in the order of declaration.
ReplayPlayer::ReplayPlayer(ReplayScript script, Options options, QObject *parent)
    : QObject(parent), m_script(std::move(script)), m_options(options), m_steps(m_script.steps()),
      m_addrAnswers(m_script.answers(ADDRANSWER)), m_signOffs(m_script.answers(SIGNOFF))
{
  // Recorded delays count from the first line of the trace, so a timed frame before the first
  // request waits as long as it came after that line.
  m_lastMs = m_script.startMs;
  m_due.setSingleShot(true);
  m_due.setTimerType(Qt::PreciseTimer);
  connect(&m_due, &QTimer::timeout, this, &ReplayPlayer::sendDue);
  m_answerWait.setSingleShot(true);
  m_answerWait.setInterval(kAnswerWaitMs);
  connect(&m_answerWait, &QTimer::timeout, this, [this] {
    // The vanish goes out even when an answer is missing or the run has already failed; only the
    // report depends on m_failed.
    m_vanishing = false;
    if (const ReplayStep *answer = firstPendingAnswer(); answer && !m_failed)
      fail(QStringLiteral("replay: the host's %1 (trace line %2) did not come within %3 ms")
               .arg(codeName(frameCode(answer->bytes)))
               .arg(answer->lineNumber)
               .arg(kAnswerWaitMs),
           hex(answer->bytes), QStringLiteral("nothing"));
    emit vanish();
  });
}

void ReplayPlayer::start()
{
  emit note(QStringLiteral("replay: %1 steps, %2 of them requests, from a trace written by the %3")
                .arg(m_script.stepCount)
                .arg(m_script.requestCount)
                .arg(m_script.writer == TraceSide::Host ? "host" : "processor"));
  pump();
}

bool ReplayPlayer::matches(const QByteArray &recorded, const QByteArray &received) const
{
  if (m_options.loose)
    return frameCode(recorded) == frameCode(received);
  return recorded == received;
}

void ReplayPlayer::hostFrame(const QByteArray &frame)
{
  // Answers and unheard frames count too, so the number in a message is the frame's place among
  // all the host sent.
  const int number = ++m_hostFrames;
  if (m_finished || m_failed)
    return;
  // Answers still pass after the processor has left, because the vanish may be waiting for them.
  if (m_leaving && !ReplayScript::isAnswer(frame)) {
    // The recorded processor is gone from here on; what the host still sends is not heard.
    emit note(QStringLiteral("replay: host frame %1 comes after the recorded processor left; "
                             "not heard")
                  .arg(number));
    return;
  }
  if (ReplayScript::isAnswer(frame)) {
    takeAnswer(frame, number);
    return;
  }
  // While a timed frame is due, the step cursor stands on that frame and not on a request, so a
  // request compared now would be a false mismatch. One that finds others queued waits behind them
  // to keep the order.
  if (m_due.isActive() || !m_queued.empty()) {
    m_queued.emplace_back(frame, number);
    return;
  }
  takeRequest(frame, number);
}

void ReplayPlayer::takeRequest(const QByteArray &frame, int number)
{
  // current() itself fails on a trace that cannot be read on, so m_failed is checked before the
  // null pointer; otherwise one cause would be reported twice.
  const ReplayStep *next = current();
  if (m_failed)
    return;
  if (!next) {
    fail(QStringLiteral("replay: host frame %1 is not in the trace (its last frame is on line %2)")
             .arg(number)
             .arg(m_script.lastStepLine),
         QStringLiteral("nothing"), hex(frame));
    return;
  }
  const ReplayStep &step = *next;
  if (!matches(step.bytes, frame)) {
    fail(QStringLiteral("replay: host frame %1 differs from the trace (line %2)%3")
             .arg(number)
             .arg(step.lineNumber)
             .arg(m_options.loose ? QStringLiteral(" in its command") : QString()),
         hex(step.bytes), hex(frame));
    return;
  }
  // Replies are timed from the live request: recorded at 5000 ms with its reply at 5020, the reply
  // leaves 20 ms after this point.
  m_lastMs = step.ms;
  m_steps.advance();
  pump();
}

void ReplayPlayer::takeAnswer(const QByteArray &frame, int number)
{
  const quint16 code = frameCode(frame);
  // hostFrame passes only answers in, so a code other than ADDRANSWER is SIGNOFF here.
  ReplayCursor &answers = code == ADDRANSWER ? m_addrAnswers : m_signOffs;
  if (const ReplayStep *recorded = answers.peek()) {
    if (!matches(recorded->bytes, frame)) {
      fail(QStringLiteral("replay: host frame %1, a %2, differs from the trace (line %3)")
               .arg(number)
               .arg(codeName(code))
               .arg(recorded->lineNumber),
           hex(recorded->bytes), hex(frame));
      return;
    }
    answers.advance();
    ++m_answersTaken;
    // The last answer owed ends the wait early instead of letting the timeout run out.
    if (m_vanishing && pendingAnswers() == 0) {
      m_answerWait.stop();
      m_vanishing = false;
      emit vanish();
    }
    return;
  }
  if (!answers.error().isEmpty()) {
    fail(QStringLiteral("replay: ") + answers.error(), QStringLiteral("the trace"), hex(frame));
    return;
  }
  fail(QStringLiteral("replay: host frame %1, a %2, is not in the trace")
           .arg(number)
           .arg(codeName(code)),
       QStringLiteral("nothing"), hex(frame));
}

const ReplayStep *ReplayPlayer::current()
{
  const ReplayStep *step = m_steps.peek();
  // peek gives nullptr both at the end and on a read error; the error text tells them apart.
  if (!step && !m_steps.error().isEmpty() && !m_failed)
    fail(QStringLiteral("replay: ") + m_steps.error(), QStringLiteral("the trace"),
         QStringLiteral("nothing"));
  return step;
}

const ReplayStep *ReplayPlayer::firstPendingAnswer()
{
  const ReplayStep *a = m_addrAnswers.peek();
  const ReplayStep *b = m_signOffs.peek();
  // With one cursor run out, the other's answer is the first; nullptr when neither has one left.
  if (!a || !b)
    return a ? a : b;
  return a->lineNumber < b->lineNumber ? a : b;
}

void ReplayPlayer::pump()
{
  const ReplayStep *next = nullptr;
  while (!m_failed && (next = current())) {
    const ReplayStep &step = *next;
    if (step.kind == ReplayStep::Kind::Request) {
      if (m_queued.empty())
        return;
      const auto [frame, number] = m_queued.front();
      m_queued.pop_front();
      // On a match takeRequest calls pump again, so this run has to end here.
      takeRequest(frame, number);
      return;
    }
    // With m_lastMs at 1000 and the step at 1250, the timer runs 250 ms and sendDue sends the
    // frame. The timer takes an int, hence the cap.
    const qint64 delay = m_options.timing ? step.ms - m_lastMs : 0;
    if (delay > 0) {
      m_due.start(int(std::min<qint64>(delay, std::numeric_limits<int>::max())));
      return;
    }
    // A step stamped earlier than the one before goes out at once and must not pull the time back,
    // or the next delay would grow.
    m_lastMs = std::max(m_lastMs, step.ms);
    // The step lives in the cursor and is overwritten by the next load, so the slots get a copy.
    const QByteArray bytes = step.bytes;
    m_steps.advance();
    emit send(bytes);
  }
  if (m_failed)
    return;
  // Requests past the end of the trace.
  if (!m_queued.empty()) {
    // The cursor is at its end, so takeRequest fails on the first of them; the others would only
    // repeat that.
    const auto [frame, number] = m_queued.front();
    m_queued.clear();
    takeRequest(frame, number);
    return;
  }
  if (m_script.vanishes && !m_vanishing && !m_finished)
    vanishWhenAnswered();
}

void ReplayPlayer::sendDue()
{
  const ReplayStep *step = m_failed ? nullptr : current();
  if (!step)
    return;
  m_lastMs = step->ms;
  const QByteArray bytes = step->bytes;
  m_steps.advance();
  emit send(bytes);
  pump();
}

void ReplayPlayer::vanishWhenAnswered()
{
  m_leaving = true;
  emit note(QStringLiteral("replay: the recorded processor leaves the line here"));
  if (pendingAnswers() == 0) {
    emit vanish();
    return;
  }
  // The host answers GETADDR a second late: let the recorded answers come first.
  m_vanishing = true;
  m_answerWait.start();
}

void ReplayPlayer::fail(const QString &headline, const QString &expected, const QString &received)
{
  // Set before the signal, so that its slots already see the failure in failed() and exitCode().
  m_failed = true;
  m_due.stop();
  m_queued.clear();
  emit mismatch({headline, QStringLiteral("  expected: ") + expected,
                 QStringLiteral("  received: ") + received});
}

void ReplayPlayer::reportMissing()
{
  // Requests still queued behind a timed frame are taken in order, the frames between them
  // left unsent.
  while (!m_failed && !m_queued.empty()) {
    // Moves on to the next request or to the end; at the end takeRequest fails, which stops the
    // outer loop.
    while (const ReplayStep *step = current()) {
      if (step->kind != ReplayStep::Kind::Send)
        break;
      m_steps.advance();
    }
    const auto [frame, number] = m_queued.front();
    m_queued.pop_front();
    takeRequest(frame, number);
  }
  if (m_failed)
    return;
  // Frames the processor would still have sent are no mismatch of the host's; the first request
  // left over is.
  while (const ReplayStep *step = current()) {
    if (step->kind != ReplayStep::Kind::Request) {
      m_steps.advance();
      continue;
    }
    fail(QStringLiteral("replay: host frame %1 did not come (trace line %2): the host closed "
                        "the port first")
             .arg(m_hostFrames + 1)
             .arg(step->lineNumber),
         hex(step->bytes), QStringLiteral("nothing"));
    return;
  }
  if (m_failed)
    return;
  if (const ReplayStep *step = firstPendingAnswer())
    fail(QStringLiteral("replay: the host's %1 (trace line %2) did not come: the host closed "
                        "the port first")
             .arg(codeName(frameCode(step->bytes)))
             .arg(step->lineNumber),
         hex(step->bytes), QStringLiteral("nothing"));
}

void ReplayPlayer::hostClosed()
{
  // Both the port's peerClosed and ReplaySession::stop lead here, so a second call must do
  // nothing.
  if (m_finished)
    return;
  m_due.stop();
  m_answerWait.stop();
  // Has to run before the exit code is read, since a missing request turns the run into a failure.
  if (!m_failed)
    reportMissing();
  m_finished = true;
  if (!m_failed)
    emit note(QStringLiteral("replay: every recorded request came as recorded (%1 host frames)")
                  .arg(m_hostFrames));
  emit finished(exitCode());
}
