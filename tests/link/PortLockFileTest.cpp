#include "link/PortLockFile.h"

#include "link/DeviceLink.h"
#include "support/NamedRows.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namedrows::PrintTo;

// Whose name a lock file on the simulator's pseudo-terminal carries when the host opens it.
enum class Owner {
  OtherLiveProcess, // alive, but with another pseudo-terminal open: the number was reused
  EndedProcess,     // gone and reaped
  DeviceHolder,     // the simulator itself, which has the device open
  OtherMachine,     // alive here, but the lock says it was taken on another machine
};

struct Case
{
  const char *name;
  Owner owner;
  bool opens;
  bool lockLeft; // the lock file is still the one written
  // What the refusal says of whom, with %1 the simulator's pid and %2 the other process's.
  const char *told;
  const char *notTold;
};

class PortLockTable : public ::testing::TestWithParam<Case>
{
};

QByteArray lockContents(qint64 pid, const QString &host)
{
  // The shape Qt's lock files have: pid, program, machine name, machine and boot ids.
  return QByteArray::number(pid) + "\nkelvo-sim\n" + host.toUtf8() + '\n' +
         (host == QSysInfo::machineHostName() ? QSysInfo::machineUniqueId() : "elsewhere") + '\n' +
         QSysInfo::bootUniqueId() + '\n';
}

} // namespace

// The host opens a simulator's pseudo-terminal while a lock file of the same name is there. A
// lock whose owner does not have the device open, as left when a pseudo-terminal's number is
// given again before its earlier user removed its lock, does not keep the port shut; a lock
// held by a process using the device does.
TEST_P(PortLockTable, OpensUnlessTheLockOwnerUsesThePort)
{
  const Case &c = GetParam();
  QTemporaryDir traces;
  SimProcess sim({"--trace", traces.filePath("sim.txt")});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  SimProcess other({"--trace", traces.filePath("other.txt")});
  ASSERT_TRUE(other.start()) << other.errorText().toStdString();
  const qint64 otherPid = other.process().processId();
  if (c.owner == Owner::EndedProcess)
    other.stop();

  const PortLockFile lock(sim.portPath());
  ASSERT_FALSE(lock.path().isEmpty());
  // The pseudo-terminal's number may come with the lock of its last user, who removes it
  // a moment after closing the device.
  ASSERT_TRUE(waitUntil([&] { return !QFile::exists(lock.path()); })) << lock.path().toStdString();
  const qint64 pid = c.owner == Owner::DeviceHolder ? sim.process().processId() : otherPid;
  const QString host = c.owner == Owner::OtherMachine ? QStringLiteral("kelvo-elsewhere")
                                                      : QSysInfo::machineHostName();
  const QByteArray written = lockContents(pid, host);
  {
    QFile file(lock.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::NewOnly));
    ASSERT_EQ(file.write(written), written.size());
  }
  const auto removeOurLock = qScopeGuard([&] {
    QFile file(lock.path());
    if (file.open(QIODevice::ReadOnly) && file.readAll() == written) {
      file.close();
      file.remove();
    }
  });

  DeviceLink link;
  const DeviceLink::OpenResult result = link.open(sim.portPath());
  EXPECT_EQ(result.ok, c.opens) << result.text().toStdString();
  if (!c.opens) {
    EXPECT_EQ(result.error, SerialPort::PermissionError);
    const QString simPid = QString::number(sim.process().processId());
    const QString otherPid = QString::number(pid);
    const auto filled = [&](const char *text) {
      return QString(text).replace("%1", simPid).replace("%2", otherPid);
    };
    EXPECT_TRUE(result.text().contains(filled(c.told))) << result.text().toStdString();
    EXPECT_FALSE(result.text().contains(filled(c.notTold))) << result.text().toStdString();
  }
  QFile file(lock.path());
  const bool same = file.open(QIODevice::ReadOnly) && file.readAll() == written;
  EXPECT_EQ(same, c.lockLeft);
  if (c.opens) {
    EXPECT_EQ(lock.ownerPid(), QCoreApplication::applicationPid()) << "the port holds its lock";
  }
  link.close();
  if (c.opens) {
    EXPECT_FALSE(QFile::exists(lock.path())) << "the lock goes with the port";
  }
}

INSTANTIATE_TEST_SUITE_P(
    PortLockFile, PortLockTable,
    ::testing::Values(Case{"OwnerHasAnotherPortOpen", Owner::OtherLiveProcess, true, false, "", ""},
                      Case{"OwnerHasEnded", Owner::EndedProcess, true, false, "", ""},
                      Case{"OwnerUsesThePort", Owner::DeviceHolder, false, true,
                           "is held by process %1 (kelvo-sim).", "is locked"},
                      Case{"OwnerOnAnotherMachine", Owner::OtherMachine, false, true,
                           "is locked by process %2 (kelvo-sim): lock file ",
                           "is locked by process %1"}),
    [](const auto &info) { return std::string(info.param.name); });
