#include "link/PortDiagnostics.h"

#include "link/DeviceLink.h"
#include "support/ChildProcess.h"
#include "support/NamedRows.h"
#include "support/OrdinaryUser.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namedrows::PrintTo;

// A process in the fake /proc: its command name and, when set, the file one of its
// descriptors points at (relative to the fake root).
struct FakeProcess
{
  qint64 pid;
  QString comm;
  QString fdTarget;
};

enum class Who { Owner, Member, Stranger, Root };

struct DiagnosisCase
{
  const char *name;
  QString port; // as named, relative to the fake /dev unless absolute
  int mode;     // of the fake device file
  Who who;      // how the asking user relates to the file
  QList<FakeProcess> processes;
  QStringList expected; // texts the findings must hold
  bool problem;         // whether anything is reported
};

constexpr qint64 kSelfPid = 999;

class PortDiagnosisTable : public ::testing::TestWithParam<DiagnosisCase>
{
};

TEST_P(PortDiagnosisTable, SaysWhatKeepsThePortShut)
{
  const DiagnosisCase &c = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString dev = root.filePath("dev"), proc = root.filePath("proc");
  QDir().mkpath(dev + "/serial/by-id");
  const QString device = dev + "/ttyUSB0";
  {
    QFile f(device);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::chmod(QFile::encodeName(device).constData(), mode_t(c.mode)), 0);
  QFile::link(device, dev + "/serial/by-id/usb-Kelvo_MXR-if00");
  for (const FakeProcess &p : c.processes) {
    const QString dir = proc + '/' + QString::number(p.pid);
    QDir().mkpath(dir + "/fd");
    QFile comm(dir + "/comm");
    ASSERT_TRUE(comm.open(QIODevice::WriteOnly));
    comm.write(p.comm.toUtf8() + '\n');
    if (!p.fdTarget.isEmpty())
      QFile::link(root.filePath(p.fdTarget), dir + "/fd/3");
  }

  // Root owns what it creates; hand the file to an ordinary user so that "owner" means one.
  if (geteuid() == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(device).constData(), 4711, gid_t(-1)), 0);
  }
  struct stat st = {};
  ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
  PortDiagnostics::Identity id;
  id.selfPid = kSelfPid;
  switch (c.who) {
  case Who::Owner: id.uid = st.st_uid; break;
  case Who::Member:
    id.uid = st.st_uid + 4711;
    id.groups = {gid_t(st.st_gid + 1), st.st_gid};
    break;
  case Who::Stranger:
    id.uid = st.st_uid + 4711;
    id.groups = {gid_t(st.st_gid + 1)};
    break;
  case Who::Root: id.uid = 0; break;
  }
  const PortDiagnosis d = PortDiagnostics({proc, dev}, id).diagnose(c.port);
  const QString summary = d.summary();
  EXPECT_EQ(d.hasProblem(), c.problem) << summary.toStdString();
  for (const QString &text : c.expected)
    EXPECT_TRUE(summary.contains(text))
        << "missing \"" << text.toStdString() << "\" in " << summary.toStdString();
  EXPECT_FALSE(summary.contains(QString::number(kSelfPid)));
}

INSTANTIATE_TEST_SUITE_P(
    PortDiagnostics, PortDiagnosisTable,
    ::testing::Values(
        DiagnosisCase{"AllWell", "ttyUSB0", 0660, Who::Member, {{12, "bash", ""}}, {}, false},
        DiagnosisCase{"Unplugged", "ttyUSB1", 0660, Who::Member, {}, {"does not exist"}, true},
        DiagnosisCase{"NotInGroup",
                      "ttyUSB0",
                      0660,
                      Who::Stranger,
                      {},
                      {"not in the group", "usermod -aG"},
                      true},
        DiagnosisCase{"GroupMayNotWrite",
                      "ttyUSB0",
                      0640,
                      Who::Member,
                      {},
                      {"does not let your user read and write", "mode 0640"},
                      true},
        DiagnosisCase{"OwnerMayOpen", "ttyUSB0", 0600, Who::Owner, {}, {}, false},
        DiagnosisCase{"RootMayOpenAnything", "ttyUSB0", 0000, Who::Root, {}, {}, false},
        DiagnosisCase{"HeldByAnotherProcess",
                      "ttyUSB0",
                      0660,
                      Who::Member,
                      {{4242, "minicom", "dev/ttyUSB0"}, {kSelfPid, "kelvo-cli", "dev/ttyUSB0"}},
                      {"held by process 4242 (minicom)"},
                      true},
        DiagnosisCase{"HeldThroughItsByIdName",
                      "serial/by-id/usb-Kelvo_MXR-if00",
                      0660,
                      Who::Member,
                      {{4243, "screen", "dev/ttyUSB0"}},
                      {"ttyUSB0 is held by process 4243 (screen)"},
                      true},
        DiagnosisCase{"ModemManagerRunning",
                      "ttyUSB0",
                      0660,
                      Who::Member,
                      {{77, "ModemManager", ""}},
                      {"ModemManager is running", "kelvo-cli doctor --fix"},
                      true},
        DiagnosisCase{"BrlttyRunning",
                      "ttyUSB0",
                      0660,
                      Who::Member,
                      {{78, "brltty", ""}},
                      {"brltty is running"},
                      true}),
    [](const auto &info) { return std::string(info.param.name); });

// A real holder: another process with the simulator's pseudo-terminal open is found and named.
TEST(PortDiagnostics, NamesTheProcessHoldingARealPort)
{
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  QProcess holder;
  childprocess::endWithTest(holder);
  holder.start("sh", {"-c", "exec sleep 30 <" + sim.portPath()});
  ASSERT_TRUE(holder.waitForStarted());
  const qint64 pid = holder.processId();

  bool found = false;
  waitUntil(
      [&] {
        for (const PortDiagnosis::Holder &h : PortDiagnostics().diagnose(sim.portPath()).holders)
          found |= h.pid == pid && h.name == "sleep";
        return found;
      },
      3000);
  EXPECT_TRUE(found);
  holder.kill();
  holder.waitForFinished();
}

// A port the user may not open: the open fails with a permission error and the diagnosis says
// why. Root opens every device file, so the case runs as an ordinary user.
TEST(PortDiagnostics, ExplainsAPortTheUserMayNotOpen)
{
  if (!ordinaryuser::proceed())
    return;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  ASSERT_EQ(::chmod(QFile::encodeName(sim.portPath()).constData(), 0), 0);
  DeviceLink link;
  const DeviceLink::OpenResult opened = link.open(sim.portPath());
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.error, SerialPort::PermissionError);
  const PortDiagnosis &d = opened.diagnosis;
  EXPECT_FALSE(d.userMayOpen);
  EXPECT_TRUE(d.summary().contains("does not let your user read and write"))
      << d.summary().toStdString();
  // The line the window and the command line both show names the port and the cause.
  EXPECT_TRUE(opened.text().startsWith("Cannot open " + sim.portPath() + ": "));
  EXPECT_TRUE(opened.text().contains(d.summary())) << opened.text().toStdString();
}

} // namespace
