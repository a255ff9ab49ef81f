// kelvo-cli against kelvo-sim behind a real ser2net on 127.0.0.1, once through a raw TCP
// accepter and once through a telnet RFC 2217 accepter: every flow as on a local port.
#include "firmware/FirmwareImage.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/Ser2netProcess.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = Ser2netProcess::Kind;

// What one finished kelvo-cli run left behind. The two streams stay apart because the tests look
// for results in one and for messages and errors in the other.
struct CliRun
{
  int exit = -1;
  QByteArray out, err;
};

QString cliExecutable()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli"));
}

// Runs kelvo-cli to its end and collects its exit code and both streams. A run that outlasts
// timeoutMs marks the test as failed but does not stop it, so the values returned then come from a
// process that had not ended.
CliRun cli(const QStringList &args, int timeoutMs = 60000)
{
  QProcess p;
  childprocess::endWithTest(p);
  p.start(cliExecutable(), args);
  // With its input closed, a command that asks a question reads end of file instead of waiting for
  // the timeout.
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(timeoutMs)) << "kelvo-cli did not end";
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// An image whose blocks hold long runs of 0xFF (the telnet escape byte) beside other bytes,
// and one block that is 0xFF throughout.
QByteArray imageWithFfRuns(int blocks)
{
  // The last block is left partial: 24 blocks give 23 * 1024 + 700 = 24252 bytes. At least 4
  // blocks are needed, or the replacement below would reach past the partial block and lengthen
  // the image.
  QByteArray bytes((blocks - 1) * 1024 + 700, '\0');
  // Past its first 300 bytes a block's pattern is shifted by its number: offset 300 holds 52 in
  // block 0 and 53 in block 1. A block lost, repeated or swapped therefore shows in the
  // comparison.
  for (qsizetype i = 0; i < bytes.size(); ++i)
    bytes[i] = (i % 1024) < 300 ? char(0xFF) : char((i * 7 + i / 1024) & 0xFF);
  bytes.replace(2048, 1024, QByteArray(1024, char(0xFF)));
  return bytes;
}

// The block count comes from FirmwareImage, so the expected length follows that class's rule
// instead of a second one kept here.
QByteArray padded(const QByteArray &bytes)
{
  return bytes + QByteArray(FirmwareImage::blockCountFor(bytes.size()) * 1024 - bytes.size(), '\0');
}

// What a simulator wrote as received firmware, once it has written as much as expected (it
// writes after its final reply, so possibly after kelvo-cli has ended).
QByteArray received(const QString &path, const QByteArray &expected)
{
  // Only the size is awaited, and a timeout is not reported here: whatever the file then holds is
  // returned, and the caller's comparison shows the difference.
  waitUntil([&] { return bytesOf(path).size() == expected.size(); }, 10000);
  return bytesOf(path);
}

// Simulators, each behind its own accepter of one ser2net.
class Rig
{
public:
  // Only prepares the simulators, each with its own firmware and trace file numbered by its index;
  // nothing runs before start(). The simArgs go to all of them alike.
  Rig(const QString &dir, Kind kind, int processors, QStringList simArgs = {})
      : m_dir(dir), server(dir)
  {
    for (int i = 0; i < processors; ++i) {
      firmwareOut << QDir(dir).filePath(QStringLiteral("received%1.bin").arg(i));
      sims.push_back(std::make_unique<SimProcess>(
          QStringList{"--firmware-out", firmwareOut.last(), "--trace",
                      QDir(dir).filePath(QStringLiteral("trace%1.txt").arg(i))} +
          simArgs));
    }
    m_kind = kind;
  }

  // Empty when everything runs; otherwise why not.
  QString start()
  {
    // Stops at the first simulator that fails. Each success appends to urls, so start() is meant
    // to be called once per rig.
    for (auto &sim : sims) {
      if (!sim->start())
        return sim->errorText();
      // A simulator's port is handed to the server only once that simulator runs, and the server
      // starts last, when it has been given all its accepters.
      urls << server.add(sim->portPath(), m_kind);
    }
    return server.start() ? QString() : server.errorText();
  }

  // Repeats the option for each processor, as in --port A --port B. Before start() the list is
  // empty, so the tests call this afterwards.
  QStringList portArgs() const
  {
    QStringList args;
    for (const QString &url : urls)
      args << "--port" << url;
    return args;
  }

  // Declared before the server, so they are destroyed after it: the simulators outlive the server
  // that uses their ports.
  std::vector<std::unique_ptr<SimProcess>> sims;
  QStringList urls;
  QStringList firmwareOut;
  QString m_dir;
  Ser2netProcess server;

private:
  Kind m_kind;
};

// Each TEST_P below runs once per accepter kind, with a new fixture and so a new temporary folder
// each time.
class SerialServer : public ::testing::TestWithParam<Kind>
{
protected:
  void SetUp() override
  {
    if (Ser2netProcess::executable().isEmpty())
      GTEST_SKIP() << "ser2net is not installed; scripts/setup installs it";
    ASSERT_TRUE(dir.isValid());
  }
  QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
};

TEST_P(SerialServer, TestAndPinResetAnswer)
{
  Rig rig(dir.path(), GetParam(), 1);
  ASSERT_EQ(rig.start(), QString());

  CliRun r = cli(rig.portArgs() + QStringList{"test", "--json"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("\"result\":\"ok\"")) << r.out.toStdString();

  r = cli(rig.portArgs() + QStringList{"pin-reset"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("PIN reset OK!")) << r.err.toStdString();
}

TEST_P(SerialServer, BackupChangeRestoreGivesTheBackupBack)
{
  Rig rig(dir.path(), GetParam(), 1);
  ASSERT_EQ(rig.start(), QString());
  const QStringList port = rig.portArgs();

  ASSERT_EQ(cli(port + QStringList{"backup", "-o", path("all.ept"), "--yes"}).exit, 0);
  const QByteArray saved = bytesOf(path("all.ept"));
  // Pins the length of a full backup, so that the equality at the end cannot be met by two equally
  // truncated files.
  ASSERT_EQ(saved.size(), 4832);

  const CliRun renamed = cli(port + QStringList{"presets", "rename", "4", "changed"});
  ASSERT_EQ(renamed.exit, 0) << renamed.err.toStdString();
  ASSERT_EQ(cli(port + QStringList{"backup", "-o", path("changed.ept"), "--yes"}).exit, 0);
  // Shows that the rename really reached the processor. Without it the last comparison would also
  // hold if restore did nothing.
  ASSERT_NE(bytesOf(path("changed.ept")), saved);

  const CliRun restored = cli(port + QStringList{"restore", path("all.ept"), "--yes"});
  ASSERT_EQ(restored.exit, 0) << restored.err.toStdString();
  // The result is read back from the processor; the exit code of restore alone would not show what
  // it now holds.
  ASSERT_EQ(cli(port + QStringList{"backup", "-o", path("again.ept"), "--yes"}).exit, 0);
  EXPECT_EQ(bytesOf(path("again.ept")), saved);
}

TEST_P(SerialServer, FirmwareWithRunsOfFfArrivesByteExact)
{
  Rig rig(dir.path(), GetParam(), 1);
  ASSERT_EQ(rig.start(), QString());
  const QByteArray image = imageWithFfRuns(24);
  writeBytes(path("image.BIN"), image);

  const CliRun r = cli(rig.portArgs() + QStringList{"--timeout", "5", "flash", path("image.BIN"),
                                                    "--config", path("config.ini")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(received(rig.firmwareOut.first(), padded(image)), padded(image));
}

TEST_P(SerialServer, ServerKilledMidUpdateFailsNamingTheBlock)
{
  // The simulator paces its line at 57600 baud, so the update lasts long enough to be cut.
  Rig rig(dir.path(), GetParam(), 1, {"--wire-baud", "57600"});
  ASSERT_EQ(rig.start(), QString());
  const QByteArray image = imageWithFfRuns(60);
  writeBytes(path("image.BIN"), image);

  // Started directly, since cli() returns only after the program has ended and this test has to
  // act while it runs.
  QProcess flash;
  childprocess::endWithTest(flash);
  flash.start(cliExecutable(),
              rig.portArgs() + QStringList{"--json", "--timeout", "5", "flash", path("image.BIN"),
                                           "--config", path("config.ini")});
  ASSERT_TRUE(flash.waitForStarted());
  // Cut once the processor has asked for block 5.
  QByteArray out;
  // Output is gathered across polls because each read consumes it and a JSON line may arrive in
  // pieces. The comma after the 5 keeps blocks 50 to 59 from matching. An early end of the program
  // also stops the wait, and the state check below then reports it without the full minute
  // passing.
  const bool cutInTime = waitUntil(
      [&] {
        out += flash.readAllStandardOutput();
        return out.contains("\"block\":5,") || flash.state() == QProcess::NotRunning;
      },
      60000);
  ASSERT_TRUE(cutInTime) << out.toStdString();
  ASSERT_EQ(flash.state(), QProcess::Running) << out.toStdString();
  rig.server.kill();

  ASSERT_TRUE(flash.waitForFinished(30000));
  const QString err = QString::fromUtf8(flash.readAllStandardError());
  EXPECT_EQ(flash.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("lost")) << err.toStdString();
  EXPECT_TRUE(err.contains(rig.urls.first())) << err.toStdString();
  // The block number is left open, because the transfer goes on between the poll that saw block 5
  // and the kill.
  EXPECT_TRUE(err.contains(QRegularExpression("block \\d+ of 60"))) << err.toStdString();
  // Nothing of the user's was touched.
  EXPECT_EQ(bytesOf(path("image.BIN")), image);
}

TEST_P(SerialServer, FourProcessorsAndALocalOneFlashedInParallel)
{
  Rig rig(dir.path(), GetParam(), 4);
  ASSERT_EQ(rig.start(), QString());
  SimProcess local({"--firmware-out", path("local.bin")});
  ASSERT_TRUE(local.start()) << local.errorText().toStdString();
  const QByteArray image = imageWithFfRuns(12);
  writeBytes(path("image.BIN"), image);

  // One command drives all five ports, the local one simply being a further --port.
  const CliRun r =
      cli(rig.portArgs() + QStringList{"--port", local.portPath(), "--timeout", "5", "flash",
                                       path("image.BIN"), "--config", path("config.ini")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  for (const QString &out : rig.firmwareOut)
    EXPECT_EQ(received(out, padded(image)), padded(image)) << out.toStdString();
  EXPECT_EQ(received(path("local.bin"), padded(image)), padded(image));
}

// Needs no ser2net installed: add() only supplies a URL, and with no server started nothing
// listens there.
TEST(SerialServerFaults, UnreachableServerIsToldWithHostAndPort)
{
  QTemporaryDir dir;
  Ser2netProcess probe(dir.path());
  const QString url = probe.add(QStringLiteral("/dev/null"), Kind::Rfc2217); // never started

  CliRun r = cli({"--port", url, "test"});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("cannot open %1: connection to %2 refused")
                                 .arg(url, url.section("//", 1))
                                 .toUtf8()))
      << r.err.toStdString();

  // The .invalid domain is reserved and never resolves. Doctor still exits with 0, so its findings
  // have to be checked in the output.
  r = cli({"--port", "rfc2217://no-such-host.invalid:4001", "--json", "doctor"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("\"host\":\"no-such-host.invalid\"")) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("\"tcpPort\":4001")) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains("Host no-such-host.invalid not found")) << r.out.toStdString();

  r = cli({"--port", url, "doctor"});
  EXPECT_TRUE(r.out.contains("refuses connections")) << r.out.toStdString();
}

// A plain TEST has no fixture, hence its own check for ser2net and its own folder, declared before
// the rig so that it is removed after it.
TEST(SerialServerFaults, DoctorFindsARunningServer)
{
  if (Ser2netProcess::executable().isEmpty())
    GTEST_SKIP() << "ser2net is not installed; scripts/setup installs it";
  QTemporaryDir dir;
  Rig rig(dir.path(), Kind::Rfc2217, 1);
  ASSERT_EQ(rig.start(), QString());
  const CliRun r = cli(rig.portArgs() + QStringList{"doctor"});
  EXPECT_EQ(r.exit, 0);
  EXPECT_TRUE(r.out.contains(rig.urls.first().toUtf8() + ": no problem found"))
      << r.out.toStdString();
  // The probe left the port free for the next user.
  EXPECT_EQ(cli(rig.portArgs() + QStringList{"test"}).exit, 0);
}

INSTANTIATE_TEST_SUITE_P(Accepters, SerialServer, ::testing::Values(Kind::Rfc2217, Kind::Raw),
                         [](const ::testing::TestParamInfo<Kind> &info) {
                           // Replaces the numeric suffixes GoogleTest would give with readable
                           // ones. Suffixes must be unique, and a third kind would also be called
                           // RawTcp here.
                           return std::string(info.param == Kind::Rfc2217 ? "Rfc2217" : "RawTcp");
                         });

} // namespace
