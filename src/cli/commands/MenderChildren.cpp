/*
 * Runs this same program as child processes and turns the end of each into an outcome. start()
 * adds a process and an output buffer under one index, the signal handlers fill the buffer, and
 * outcome() reads both, so it is to be asked after waitAll() has returned. Destroying the object
 * kills what still runs.
 */
#include "cli/commands/MenderChildren.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
// A child told to stop ends at its block or slot in flight; this bounds that wait.
constexpr int kStopMs = 15000;
} // namespace

MenderChildren::~MenderChildren()
{
  // The finished handlers write into m_out, so the runs must end while it still exists.
  for (auto &run : m_runs)
    if (run->state() != QProcess::NotRunning) {
      run->kill();
      run->waitForFinished(kStopMs);
    }
}

int MenderChildren::start(const QStringList &args)
{
  // --json makes the child print the result line that outcome() looks for. A timeout of 2500 ms is
  // passed on as 2.5.
  QStringList all{QStringLiteral("--json")};
  if (m_ctx.options.timeoutMs >= 0)
    all << QStringLiteral("--timeout") << QString::number(m_ctx.options.timeoutMs / 1000.0);
  if (m_ctx.isSet(QStringLiteral("baud")))
    all << QStringLiteral("--baud") << QString::number(m_ctx.options.baud);
  all += args;
  auto run = std::make_unique<QProcess>();
  // Its messages go where ours go (Mender's log); its result lines are read here.
  run->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  run->setInputChannelMode(QProcess::ManagedInputChannel);
  const int index = int(m_runs.size());
  // The handlers keep the index and not a reference, since a later start() may move the buffers.
  m_out.emplace_back();
  QProcess *p = run.get();
  QObject::connect(p, &QProcess::readyReadStandardOutput, p,
                   [this, p, index] { m_out[index] += p->readAllStandardOutput(); });
  QObject::connect(p, &QProcess::finished, p,
                   [this, p, index] { m_out[index] += p->readAllStandardOutput(); });
  run->start(QCoreApplication::applicationFilePath(), all);
  run->closeWriteChannel();
  m_runs.push_back(std::move(run));
  return index;
}

bool MenderChildren::waitAll()
{
  auto allOver = [this] {
    return std::all_of(m_runs.begin(), m_runs.end(),
                       [](const auto &r) { return r->state() == QProcess::NotRunning; });
  };
  if (m_ctx.waitUntil(allOver, -1))
    return true;
  for (auto &run : m_runs)
    if (run->state() != QProcess::NotRunning)
      run->terminate();
  m_ctx.settle(allOver, kStopMs);
  return false;
}

MenderChildren::Outcome MenderChildren::outcome(int index) const
{
  const QProcess &run = *m_runs[index];
  const QByteArray &out = m_out[index];
  // Asked first, because a run that never started is NotRunning too.
  if (run.error() == QProcess::FailedToStart)
    return {false, QStringLiteral("kelvo-cli did not start: ") + run.errorString()};
  if (run.state() != QProcess::NotRunning)
    return {false, QStringLiteral("it was stopped")};
  const bool ok = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
  QString error;
  const QList<QByteArray> lines = out.split('\n');
  // Searched from the end, so the last line with a "result" key counts; lines that are no JSON
  // object, such as the empty piece after the final newline, are passed over.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    const QJsonObject result = QJsonDocument::fromJson(*line).object();
    if (result.contains("result")) {
      error = result.value("error").toString();
      break;
    }
  }
  if (!ok && error.isEmpty())
    error = run.exitStatus() == QProcess::CrashExit
                ? QStringLiteral("kelvo-cli crashed")
                : QStringLiteral("kelvo-cli ended with status %1").arg(run.exitCode());
  return {ok, ok ? QString() : error};
}
