/*
 * Starts the simulator as a child process, takes the port path from its first line of output and
 * ends it again. The constructor sets program and arguments, start() launches it and fills the
 * path, and the destructor calls stop(), which does nothing once the process has ended.
 * waitForExit() builds on waitUntil(), which keeps events running between checks.
 */
#include "support/SimProcess.h"

#include "support/ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

SimProcess::SimProcess(QStringList arguments) : m_arguments(std::move(arguments))
{
  // Also a test that dies takes its simulator along: nothing else would end it.
  childprocess::endWithTest(m_process);
  m_process.setProgram(executable());
  m_process.setArguments(m_arguments);
  // The trace goes to stderr unless --trace is given; let it show with the test output.
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SimProcess::~SimProcess()
{
  stop();
}

QString SimProcess::executable()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-sim"));
}

bool SimProcess::start(int timeoutMs)
{
  m_process.start();
  if (!m_process.waitForStarted(timeoutMs)) {
    m_error = QStringLiteral("%1 did not start: %2").arg(executable(), m_process.errorString());
    return false;
  }
  QElapsedTimer clock;
  clock.start();
  // Only a complete line is taken, never half a path. The clock starts after waitForStarted(), so
  // start() can take about twice timeoutMs in all.
  while (!m_process.canReadLine()) {
    if (m_process.state() != QProcess::Running || clock.elapsed() > timeoutMs) {
      m_error =
          QStringLiteral("kelvo-sim printed no port (exit code %1)").arg(m_process.exitCode());
      return false;
    }
    m_process.waitForReadyRead(100);
  }
  m_portPath = QString::fromLocal8Bit(m_process.readLine()).trimmed();
  return !m_portPath.isEmpty();
}

void SimProcess::stop()
{
  if (m_process.state() == QProcess::NotRunning)
    return;
  m_process.terminate();
  if (!m_process.waitForFinished(3000)) {
    m_process.kill();
    m_process.waitForFinished(3000);
  }
}

bool SimProcess::waitForExit(int timeoutMs)
{
  return waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, timeoutMs);
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
  QElapsedTimer clock;
  clock.start();
  // The condition is checked before the clock, so one that already holds succeeds even with a
  // timeout of 0.
  while (!condition()) {
    if (clock.elapsed() > timeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}
