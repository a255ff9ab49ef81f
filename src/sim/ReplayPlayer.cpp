#include "sim/ReplayPlayer.h"

#include "link/Commands.h"
#include "link/Frame.h"

#include <algorithm>
#include <limits>

namespace {

QString hex(QByteArrayView bytes)
{
  return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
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

ReplayPlayer::ReplayPlayer(ReplayScript script, Options options, QObject *parent)
    : QObject(parent), m_script(std::move(script)), m_options(options),
      m_answerUsed(m_script.answers.size(), false)
{
  m_lastMs = m_script.startMs;
  m_due.setSingleShot(true);
  m_due.setTimerType(Qt::PreciseTimer);
  connect(&m_due, &QTimer::timeout, this, &ReplayPlayer::sendDue);
  m_answerWait.setSingleShot(true);
  m_answerWait.setInterval(kAnswerWaitMs);
  connect(&m_answerWait, &QTimer::timeout, this, [this] {
    m_vanishing = false;
    for (qsizetype i = 0; i < m_script.answers.size() && !m_failed; ++i)
      if (!m_answerUsed.at(i))
        fail(QStringLiteral("replay: the host's %1 (trace line %2) did not come within %3 ms")
                 .arg(codeName(frameCode(m_script.answers.at(i).bytes)))
                 .arg(m_script.answers.at(i).lineNumber)
                 .arg(kAnswerWaitMs),
             hex(m_script.answers.at(i).bytes), QStringLiteral("nothing"));
    emit vanish();
  });
}

void ReplayPlayer::start()
{
  emit note(QStringLiteral("replay: %1 steps, %2 of them requests, from a trace written by the %3")
                .arg(m_script.steps.size())
                .arg(std::count_if(
                    m_script.steps.begin(), m_script.steps.end(),
                    [](const ReplayStep &s) { return s.kind == ReplayStep::Kind::Request; }))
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
  const int number = ++m_hostFrames;
  if (m_finished || m_failed)
    return;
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
  if (m_due.isActive() || !m_queued.empty()) {
    m_queued.emplace_back(frame, number);
    return;
  }
  takeRequest(frame, number);
}

void ReplayPlayer::takeRequest(const QByteArray &frame, int number)
{
  if (m_next >= m_script.steps.size()) {
    const int lastLine = m_script.steps.isEmpty() ? 0 : m_script.steps.last().lineNumber;
    fail(QStringLiteral("replay: host frame %1 is not in the trace (its last frame is on line %2)")
             .arg(number)
             .arg(lastLine),
         QStringLiteral("nothing"), hex(frame));
    return;
  }
  const ReplayStep &step = m_script.steps.at(m_next);
  if (!matches(step.bytes, frame)) {
    fail(QStringLiteral("replay: host frame %1 differs from the trace (line %2)%3")
             .arg(number)
             .arg(step.lineNumber)
             .arg(m_options.loose ? QStringLiteral(" in its command") : QString()),
         hex(step.bytes), hex(frame));
    return;
  }
  m_lastMs = step.ms;
  ++m_next;
  pump();
}

void ReplayPlayer::takeAnswer(const QByteArray &frame, int number)
{
  const quint16 code = frameCode(frame);
  for (qsizetype i = 0; i < m_script.answers.size(); ++i) {
    const ReplayStep &recorded = m_script.answers.at(i);
    if (m_answerUsed.at(i) || frameCode(recorded.bytes) != code)
      continue;
    if (!matches(recorded.bytes, frame)) {
      fail(QStringLiteral("replay: host frame %1, a %2, differs from the trace (line %3)")
               .arg(number)
               .arg(codeName(code))
               .arg(recorded.lineNumber),
           hex(recorded.bytes), hex(frame));
      return;
    }
    m_answerUsed[i] = true;
    if (m_vanishing && pendingAnswers() == 0) {
      m_answerWait.stop();
      m_vanishing = false;
      emit vanish();
    }
    return;
  }
  fail(QStringLiteral("replay: host frame %1, a %2, is not in the trace")
           .arg(number)
           .arg(codeName(code)),
       QStringLiteral("nothing"), hex(frame));
}

void ReplayPlayer::pump()
{
  while (!m_failed && m_next < m_script.steps.size()) {
    const ReplayStep &step = m_script.steps.at(m_next);
    if (step.kind == ReplayStep::Kind::Request) {
      if (m_queued.empty())
        return;
      const auto [frame, number] = m_queued.front();
      m_queued.pop_front();
      takeRequest(frame, number);
      return;
    }
    const qint64 delay = m_options.timing ? step.ms - m_lastMs : 0;
    if (delay > 0) {
      m_due.start(int(std::min<qint64>(delay, std::numeric_limits<int>::max())));
      return;
    }
    m_lastMs = std::max(m_lastMs, step.ms);
    ++m_next;
    emit send(step.bytes);
  }
  if (m_failed || m_next < m_script.steps.size())
    return;
  // Requests past the end of the trace.
  if (!m_queued.empty()) {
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
  if (m_failed || m_next >= m_script.steps.size())
    return;
  const ReplayStep &step = m_script.steps.at(m_next);
  m_lastMs = step.ms;
  ++m_next;
  emit send(step.bytes);
  pump();
}

int ReplayPlayer::pendingAnswers() const
{
  return int(std::count(m_answerUsed.begin(), m_answerUsed.end(), false));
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
    while (m_next < m_script.steps.size() &&
           m_script.steps.at(m_next).kind == ReplayStep::Kind::Send)
      ++m_next;
    const auto [frame, number] = m_queued.front();
    m_queued.pop_front();
    takeRequest(frame, number);
  }
  if (m_failed)
    return;
  for (qsizetype i = m_next; i < m_script.steps.size(); ++i) {
    const ReplayStep &step = m_script.steps.at(i);
    if (step.kind != ReplayStep::Kind::Request)
      continue;
    fail(QStringLiteral("replay: host frame %1 did not come (trace line %2): the host closed "
                        "the port first")
             .arg(m_hostFrames + 1)
             .arg(step.lineNumber),
         hex(step.bytes), QStringLiteral("nothing"));
    return;
  }
  for (qsizetype i = 0; i < m_script.answers.size(); ++i) {
    if (m_answerUsed.at(i))
      continue;
    const ReplayStep &step = m_script.answers.at(i);
    fail(QStringLiteral("replay: the host's %1 (trace line %2) did not come: the host closed "
                        "the port first")
             .arg(codeName(frameCode(step.bytes)))
             .arg(step.lineNumber),
         hex(step.bytes), QStringLiteral("nothing"));
    return;
  }
}

void ReplayPlayer::hostClosed()
{
  if (m_finished)
    return;
  m_due.stop();
  m_answerWait.stop();
  if (!m_failed)
    reportMissing();
  m_finished = true;
  if (!m_failed)
    emit note(QStringLiteral("replay: every recorded request came as recorded (%1 host frames)")
                  .arg(m_hostFrames));
  emit finished(exitCode());
}
