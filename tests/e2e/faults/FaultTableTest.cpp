// kelvo-cli against a misbehaving kelvo-sim: the simulator vanishing in the middle of an
// update, a backup or a restore, garbage and corrupted replies, a silent processor, a port
// held by another process, a port the user may not open. Every row: the CLI ends by itself
// with the expected exit status and a message naming what failed, and the files that existed
// before keep their content.
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/NamedRows.h"
#include "support/OrdinaryUser.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namedrows::PrintTo;

enum class Setup { None, PortHeld, PortForbidden };

struct FaultCase
{
  const char *name;
  QStringList simArgs;
  QStringList command; // after --port P; "IMAGE", "BACKUP" and "PRESETS" stand for files
  int exitStatus;
  const char *mustSay;
  Setup setup = Setup::None;
  int killAtSlot = -1; // the simulator is stopped once the CLI reports this backup slot
};

QString cli()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli"));
}

bool cliHas(const QString &command)
{
  QProcess p;
  childprocess::endWithTest(p);
  p.start(cli(), {command, QStringLiteral("--help")});
  return p.waitForFinished(10000) && p.exitCode() == 0;
}

// A backup the processor could have sent, so that restore accepts it: the 16 preset frames.
QByteArray backupBytes()
{
  QByteArray out = QByteArrayLiteral("**MemoryMXR406**");
  for (int s = 0; s < 16; ++s) {
    QByteArray f(301, '\0');
    const char head[] = {0x01, 0x20, 0x03, 0x01, 0x2D, 0x00, 0x02, 0x00, 0x00, 0x00, 19};
    f.replace(0, 11, QByteArray(head, 11));
    f[11] = char(s);
    for (int i = 12; i < 299; ++i)
      f[i] = char(s * 16 + i % 16);
    f[300] = 0x40;
    quint8 sum = 0;
    for (int i = 0; i < 301; ++i)
      if (i != 299)
        sum ^= quint8(f[i]);
    f[299] = char(sum);
    out += f;
  }
  return out;
}

class FaultTable : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(FaultTable, FailsCleanlyAndKeepsFiles)
{
  const FaultCase &c = GetParam();
  for (const QString &word : {QStringLiteral("backup"), QStringLiteral("restore")})
    if (c.command.contains(word) && !cliHas(word))
      GTEST_SKIP() << "kelvo-cli has no " << word.toStdString() << " command in this build";
  // Root opens every device file: a forbidden port is tried as an ordinary user.
  if (c.setup == Setup::PortForbidden && !ordinaryuser::proceed())
    return;

  QTemporaryDir dir;
  // The files that exist before the run, with the content they must keep.
  QByteArray image(20 * 1024 + 300, '\0');
  for (qsizetype i = 0; i < image.size(); ++i)
    image[i] = char(i * 7);
  const QMap<QString, QByteArray> before = {{dir.filePath("image.BIN"), image},
                                            {dir.filePath("old.ept"), QByteArray(4832, 'o')},
                                            {dir.filePath("restore.ept"), backupBytes()}};
  for (auto it = before.begin(); it != before.end(); ++it)
    ASSERT_NO_FATAL_FAILURE(writeBytes(it.key(), it.value()));

  SimProcess sim(QStringList(c.simArgs) << "--trace" << dir.filePath("trace.txt"));
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();

  QProcess holder;
  childprocess::endWithTest(holder);
  if (c.setup == Setup::PortHeld) {
    // Another kelvo-cli waiting on the same processor holds the port the way a terminal
    // program would.
    holder.start(cli(),
                 {"--port", sim.portPath(), "--timeout", "30", "flash", dir.filePath("image.BIN")});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return holder.readAllStandardError().contains("blocks"); }));
  }
  if (c.setup == Setup::PortForbidden) {
    ASSERT_EQ(::chmod(QFile::encodeName(sim.portPath()).constData(), 0), 0);
  }

  QStringList args = {"--port", sim.portPath(), "--yes", "--json", "--timeout", "3"};
  for (const QString &w : c.command)
    args << (w == "IMAGE"     ? dir.filePath("image.BIN")
             : w == "BACKUP"  ? dir.filePath("old.ept")
             : w == "RESTORE" ? dir.filePath("restore.ept")
                              : w);
  QProcess run;
  childprocess::endWithTest(run);
  run.start(cli(), args);
  ASSERT_TRUE(run.waitForStarted());
  QByteArray out;
  const bool ended = waitUntil(
      [&] {
        out += run.readAllStandardOutput();
        if (c.killAtSlot >= 0 && sim.process().state() == QProcess::Running &&
            (out.contains(QStringLiteral("\"slot\":%1,").arg(c.killAtSlot).toUtf8()) ||
             out.contains(QStringLiteral("\"slot\":%1}").arg(c.killAtSlot).toUtf8())))
          sim.stop();
        return run.state() == QProcess::NotRunning;
      },
      60000);
  ASSERT_TRUE(ended) << "kelvo-cli did not end by itself";
  out += run.readAllStandardOutput();
  const QString err = QString::fromUtf8(run.readAllStandardError());

  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "kelvo-cli crashed";
  EXPECT_EQ(run.exitCode(), c.exitStatus) << err.toStdString();
  EXPECT_TRUE(err.contains(QString::fromUtf8(c.mustSay))) << err.toStdString();
  if (c.exitStatus != 0) {
    // With --json the last line is the result naming the failure.
    const QJsonObject result = QJsonDocument::fromJson(out.trimmed().split('\n').last()).object();
    EXPECT_EQ(result.value("result").toString(), "failed") << out.toStdString();
    EXPECT_FALSE(result.value("error").toString().isEmpty());
  }
  for (auto it = before.begin(); it != before.end(); ++it)
    EXPECT_EQ(bytesOf(it.key()), it.value()) << it.key().toStdString() << " changed";

  if (holder.state() != QProcess::NotRunning) {
    holder.kill();
    holder.waitForFinished();
  }
}

// Frames the simulator receives in an update before block k: UPDSTART, one or more ready
// polls (the first answered), then block 0 onwards; --vanish-after counts them all.
INSTANTIATE_TEST_SUITE_P(
    EndToEnd, FaultTable,
    ::testing::Values(
        FaultCase{"UpdateVanishesAtStart", {"--vanish-after", "1"}, {"flash", "IMAGE"}, 1, "lost"},
        FaultCase{"UpdateVanishesEarly",
                  {"--vanish-after", "4"},
                  {"flash", "IMAGE"},
                  1,
                  "last block acknowledged"},
        FaultCase{"UpdateVanishesLate",
                  {"--vanish-after", "20"},
                  {"flash", "IMAGE"},
                  1,
                  "last block acknowledged"},
        FaultCase{"UpdateThroughSteadyGarbage",
                  {"--garbage-every", "2", "--garbage", "55AA0755"},
                  {"flash", "IMAGE"},
                  0,
                  "done"},
        // Garbage ending in the first two start bytes takes the next reply with it (a byte
        // that breaks a start is not tried as a new start), so the processor's lead is lost.
        FaultCase{"UpdateGarbageSwallowsAReply",
                  {"--garbage-every", "3", "--garbage", "550120"},
                  {"flash", "IMAGE"},
                  1,
                  "no answer within"},
        FaultCase{"UpdateCorruptedAcknowledgement",
                  {"--corrupt-reply", "5"},
                  {"flash", "IMAGE"},
                  1,
                  "no answer within"},
        FaultCase{"UpdateSilentProcessor",
                  {"--silent-after", "1"},
                  {"flash", "IMAGE"},
                  1,
                  "no answer within"},
        FaultCase{"TestSilentProcessor",
                  {"--silent-after", "0", "--drop-reply", "1"},
                  {"test"},
                  1,
                  "did not answer the USB test within"},
        FaultCase{"PortHeldByAnotherProcess", {}, {"test"}, 1, "held by process", Setup::PortHeld},
        FaultCase{"PortForbidden", {}, {"test"}, 1, "read and write", Setup::PortForbidden},
        FaultCase{"BackupVanishesAtSlot0",
                  {"--wire-baud", "9600"},
                  {"backup", "-o", "BACKUP"},
                  1,
                  "slot",
                  Setup::None,
                  0},
        FaultCase{"BackupVanishesAtSlot9",
                  {"--wire-baud", "9600"},
                  {"backup", "-o", "BACKUP"},
                  1,
                  "slot",
                  Setup::None,
                  9},
        FaultCase{"BackupCorruptedReply",
                  {"--corrupt-reply", "7"},
                  {"backup", "-o", "BACKUP"},
                  1,
                  "slot(s) 6"},
        FaultCase{
            "RestoreVanishesAtSlot0", {"--vanish-after", "1"}, {"restore", "RESTORE"}, 1, "slot"},
        FaultCase{"RestoreVanishesAtSlot12",
                  {"--vanish-after", "13"},
                  {"restore", "RESTORE"},
                  1,
                  "slot"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
