// A test's processes end with it, however it ends: a stand-in test process is killed while its
// simulator runs, as ctest kills a test at its time-out, and the simulator must not outlive it.
#include "support/ChildProcess.h"
#include "support/SimProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr const char *kStandIn = "KELVO_TEST_STAND_IN";

// Running, or ended and not yet reaped (a zombie has ended all the same).
bool running(qint64 pid)
{
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return false;
  const QByteArray line = stat.readAll();
  const qsizetype afterName = line.lastIndexOf(')');
  return afterName >= 0 && line.size() > afterName + 2 && line.at(afterName + 2) != 'Z';
}

TEST(ChildProcess, SimulatorEndsWhenItsTestIsKilled)
{
  if (qEnvironmentVariableIsSet(kStandIn)) {
    // The stand-in: starts the simulator as a backup row of the interruption table does, says
    // its process id, and waits on its input until it is killed.
    SimProcess sim({QStringLiteral("--silent-after-reply"), QStringLiteral("6")});
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    std::printf("simulator %lld\n", static_cast<long long>(sim.process().processId()));
    std::fflush(stdout);
    std::getchar();
    return;
  }

  QProcess standIn;
  childprocess::endWithTest(standIn);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kStandIn), QStringLiteral("1"));
  standIn.setProcessEnvironment(env);
  standIn.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ChildProcess.SimulatorEndsWhenItsTestIsKilled")});
  ASSERT_TRUE(standIn.waitForStarted());
  qint64 simulator = 0;
  ASSERT_TRUE(waitUntil([&] {
    while (standIn.canReadLine()) {
      const QByteArray line = standIn.readLine().trimmed();
      if (line.startsWith("simulator "))
        simulator = line.mid(10).toLongLong();
    }
    return simulator > 0 || standIn.state() == QProcess::NotRunning;
  })) << "the stand-in never said its simulator";
  ASSERT_GT(simulator, 0) << standIn.readAllStandardError().toStdString();
  ASSERT_TRUE(running(simulator));

  // WHEN the test's process is killed, with no chance to end what it started
  ASSERT_EQ(::kill(pid_t(standIn.processId()), SIGKILL), 0);
  ASSERT_TRUE(standIn.waitForFinished());
  // THEN its simulator ends too
  EXPECT_TRUE(waitUntil([&] { return !running(simulator); }, 10000))
      << "kelvo-sim " << simulator << " outlived its test";
  if (running(simulator))
    ::kill(pid_t(simulator), SIGKILL);
}

} // namespace
