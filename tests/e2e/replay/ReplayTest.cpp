// A session recorded against kelvo-sim becomes a test: kelvo-sim --replay plays the recorded
// processor, kelvo-cli runs again against it and ends the same way; a host that does
// something else is caught at the first differing frame. Converted traces decode in tshark.
#include "link/TraceReader.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/NamedRows.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namedrows::PrintTo;

struct CliRun
{
  int exit = -1;
  QString err;
};

QString bin(const char *name)
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QString::fromLatin1(name));
}

QByteArray image(int size, int seed)
{
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i)
    b[i] = char(i * 7 + seed);
  return b;
}

// kelvo-cli on `port`, to its end.
CliRun cli(const QString &port, QStringList args)
{
  QProcess p;
  childprocess::endWithTest(p);
  p.start(bin("kelvo-cli"), QStringList{"--port", port} + args);
  CliRun r;
  if (!p.waitForStarted() || !waitUntil([&] { return p.state() == QProcess::NotRunning; }, 60000)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("kelvo-cli did not end by itself");
    return r;
  }
  r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// The message a run ends with, with its port named neutrally.
QString lastWords(const CliRun &r, const QString &port)
{
  QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
  QString last = lines.isEmpty() ? QString() : lines.last();
  return last.replace(port, QStringLiteral("PORT"));
}

// kelvo-sim --replay TRACE with the host given, to the end of both.
struct Replayed
{
  CliRun host;
  int replayExit = -1;
  QString replayErr;
  QString port;
};

Replayed replay(const QString &trace, const QStringList &replayArgs, const QStringList &hostArgs,
                const QString &replayTrace)
{
  Replayed out;
  SimProcess sim(QStringList{"--replay", trace, "--trace", replayTrace} + replayArgs);
  sim.process().setProcessChannelMode(QProcess::SeparateChannels);
  if (!sim.start()) {
    out.replayErr = sim.errorText();
    return out;
  }
  out.port = sim.portPath();
  out.host = cli(sim.portPath(), hostArgs);
  if (!sim.waitForExit(15000))
    out.replayErr = QStringLiteral("the replay did not end when the host closed");
  else
    out.replayExit = sim.process().exitCode();
  out.replayErr += QString::fromUtf8(sim.process().readAllStandardError());
  return out;
}

// ---- faults: a failing run replays to the same failure -------------------------------------

struct FaultCase
{
  const char *name;
  QStringList simArgs;
  QStringList command; // IMAGE stands for the image file
};

class ReplayFaults : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(ReplayFaults, EndsAsTheRecordedRunFromEitherTrace)
{
  const FaultCase &c = GetParam();
  QTemporaryDir dir;
  const QString img = dir.filePath("image.BIN");
  ASSERT_NO_FATAL_FAILURE(writeBytes(img, image(12 * 1024 + 100, 1)));
  QStringList command;
  for (const QString &w : c.command)
    command << (w == "IMAGE" ? img : w);
  command << "--timeout"
          << "2";

  // GIVEN a run against the faulty simulator, traced by both ends
  const QString simTrace = dir.filePath("sim.trace"), cliTrace = dir.filePath("cli.trace");
  CliRun recorded;
  QString recordedPort;
  {
    SimProcess sim(QStringList(c.simArgs) << "--trace" << simTrace);
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    recordedPort = sim.portPath();
    recorded = cli(sim.portPath(), QStringList(command) << "--trace" << cliTrace);
  }
  ASSERT_GE(recorded.exit, 0) << recorded.err.toStdString();

  // WHEN each trace is replayed to the same command THEN it ends the same way, and the
  // replay finds every request as recorded
  for (const QString &trace : {simTrace, cliTrace}) {
    SCOPED_TRACE(trace.toStdString());
    const Replayed r = replay(trace, {}, command, dir.filePath("replay.trace"));
    EXPECT_EQ(r.host.exit, recorded.exit) << r.host.err.toStdString();
    EXPECT_EQ(lastWords(r.host, r.port), lastWords(recorded, recordedPort))
        << r.host.err.toStdString();
    EXPECT_EQ(r.replayExit, 0) << r.replayErr.toStdString();
  }
}

// GETADDR comes early in the update, so that its answer, a second later, is on the wire well
// before the update ends and the recording stops.
INSTANTIATE_TEST_SUITE_P(
    Recorded, ReplayFaults,
    ::testing::Values(
        FaultCase{"SilentAfterAReply", {"--silent-after-reply", "5"}, {"flash", "IMAGE"}},
        FaultCase{"CorruptReply", {"--corrupt-reply", "6"}, {"flash", "IMAGE"}},
        FaultCase{"CorruptPresetInBackup", {"--corrupt-reply", "4"}, {"backup", "-o", "x.ept"}},
        FaultCase{"Vanish", {"--vanish-after", "5"}, {"flash", "IMAGE"}},
        FaultCase{"GetAddrDuringUpdate", {"--send-getaddr-after", "0.3"}, {"flash", "IMAGE"}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- mismatches: a changed host is caught at the first differing frame ----------------------

// The number of the host's frame on `line` of a trace written by the simulator.
int hostFrameOnLine(const QString &trace, int line)
{
  TraceReader reader;
  QString error;
  if (!reader.read(trace, &error))
    return -1;
  int n = 0;
  for (const TraceReader::Entry &e : reader.frames())
    if (e.line.kind == TraceLine::Kind::Rx) {
      ++n;
      if (e.lineNumber == line)
        return n;
    }
  return -1;
}

// The line of the nth host frame that starts with `needle`.
int lineOfHostFrame(const QString &trace, const QByteArray &needle, int nth)
{
  TraceReader reader;
  QString error;
  if (!reader.read(trace, &error))
    return -1;
  for (const TraceReader::Entry &e : reader.frames())
    if (e.line.kind == TraceLine::Kind::Rx && e.line.bytes.startsWith(needle) && --nth == 0)
      return e.lineNumber;
  return -1;
}

struct MismatchCase
{
  const char *name;
  QStringList recordedRuns; // one command, or two joined by "THEN"
  QStringList hostRun;
  QStringList replayArgs;
  QByteArray expectedStart; // the recorded frame the host departs at (its first bytes)
  int replayExit;
  const char *says;
  int occurrence = 1; // of expectedStart among the host's frames
};

class ReplayMismatches : public ::testing::TestWithParam<MismatchCase>
{
};

TEST_P(ReplayMismatches, AreToldWithTheFrameNumber)
{
  const MismatchCase &c = GetParam();
  QTemporaryDir dir;
  ASSERT_NO_FATAL_FAILURE(writeBytes(dir.filePath("a.BIN"), image(6 * 1024, 1)));
  QByteArray other = image(6 * 1024, 1);
  other[2 * 1024 + 5] = char(other[2 * 1024 + 5] ^ 0x10); // block 2 differs
  ASSERT_NO_FATAL_FAILURE(writeBytes(dir.filePath("b.BIN"), other));
  auto words = [&](const QStringList &ws) {
    QStringList out;
    for (const QString &w : ws)
      out << (w.endsWith(".BIN") ? dir.filePath(w) : w);
    return out << "--timeout"
               << "2"
               << "--yes";
  };

  const QString simTrace = dir.filePath("sim.trace");
  {
    SimProcess sim({"--trace", simTrace});
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    QStringList run;
    for (const QString &w : c.recordedRuns + QStringList{"THEN"}) {
      if (w != "THEN") {
        run << w;
        continue;
      }
      const CliRun r = cli(sim.portPath(), words(run));
      ASSERT_EQ(r.exit, 0) << r.err.toStdString();
      run.clear();
    }
  }
  const Replayed r = replay(simTrace, c.replayArgs, words(c.hostRun), dir.filePath("replay.trace"));
  EXPECT_EQ(r.replayExit, c.replayExit) << r.replayErr.toStdString();
  EXPECT_TRUE(r.replayErr.contains(QString::fromLatin1(c.says))) << r.replayErr.toStdString();
  if (c.replayExit == 0)
    return;
  const int line = lineOfHostFrame(simTrace, c.expectedStart, c.occurrence);
  ASSERT_GT(line, 0);
  const int frame = hostFrameOnLine(simTrace, line);
  EXPECT_TRUE(r.replayErr.contains(QStringLiteral("host frame %1 ").arg(frame)))
      << "frame " << frame << ": " << r.replayErr.toStdString();
  EXPECT_TRUE(r.replayErr.contains(QStringLiteral("line %1").arg(line)))
      << r.replayErr.toStdString();
  EXPECT_TRUE(r.replayErr.contains(QStringLiteral("expected: ") +
                                   QString::fromLatin1(c.expectedStart.toHex(' ').toUpper())))
      << r.replayErr.toStdString();
  // The mismatch is in the replay's trace too.
  QFile replayTrace(dir.filePath("replay.trace"));
  ASSERT_TRUE(replayTrace.open(QIODevice::ReadOnly));
  EXPECT_TRUE(replayTrace.readAll().contains(QStringLiteral("host frame %1 ").arg(frame).toUtf8()));
}

const QByteArray kBlock2 = QByteArray::fromHex("012003040F0002000000F003FC");
const QByteArray kGetSlot3 = QByteArray::fromHex("012003000E00020000000E03");
const QByteArray kUsbTest = QByteArray::fromHex("012003000E000000000010");

INSTANTIATE_TEST_SUITE_P(ChangedHost, ReplayMismatches,
                         ::testing::Values(MismatchCase{"AnotherBlock",
                                                        {"flash", "a.BIN"},
                                                        {"flash", "b.BIN"},
                                                        {},
                                                        kBlock2,
                                                        1,
                                                        "differs from the trace"},
                                           MismatchCase{"AnotherBlockLoose",
                                                        {"flash", "a.BIN"},
                                                        {"flash", "b.BIN"},
                                                        {"--replay-loose"},
                                                        {},
                                                        0,
                                                        ""},
                                           MismatchCase{"AnotherSlot",
                                                        {"presets", "get", "3", "-o", "p.preset"},
                                                        {"presets", "get", "5", "-o", "p.preset"},
                                                        {},
                                                        kGetSlot3,
                                                        1,
                                                        "differs from the trace"},
                                           MismatchCase{"MissingRequest",
                                                        {"test", "THEN", "test"},
                                                        {"test"},
                                                        {},
                                                        kUsbTest,
                                                        1,
                                                        "did not come",
                                                        2}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- tshark decodes a converted trace -------------------------------------------------------

TEST(TraceInWireshark, EveryFrameOfAnUpdateAndABackupDecodedByName)
{
  const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
  if (tshark.isEmpty())
    GTEST_SKIP() << "tshark is not installed (scripts/setup installs it)";
  QTemporaryDir dir;
  ASSERT_NO_FATAL_FAILURE(writeBytes(dir.filePath("a.BIN"), image(3 * 1024 + 10, 3)));
  const QString trace = dir.filePath("cli.trace");
  // A backup whose tenth frame from the processor, slot 9's, is damaged on the way, and a
  // full update; traced apart and joined into one trace.
  {
    SimProcess sim({"--corrupt-reply", "10"});
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    ASSERT_EQ(cli(sim.portPath(), {"backup", "-o", dir.filePath("x.ept"), "--yes", "--timeout", "2",
                                   "--trace", dir.filePath("backup.trace")})
                  .exit,
              1);
  }
  {
    SimProcess sim;
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    ASSERT_EQ(cli(sim.portPath(), {"flash", dir.filePath("a.BIN"), "--trace", trace}).exit, 0);
  }
  QFile joined(trace);
  QFile backup(dir.filePath("backup.trace"));
  ASSERT_TRUE(joined.open(QIODevice::Append) && backup.open(QIODevice::ReadOnly));
  joined.write(backup.readAll());
  joined.close();

  const QString pcap = dir.filePath("out.pcapng");
  QProcess convert;
  childprocess::endWithTest(convert);
  convert.start(bin("kelvo-cli"), {"trace", "to-pcapng", trace, pcap});
  ASSERT_TRUE(convert.waitForFinished(30000));
  ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();

  QProcess t;
  childprocess::endWithTest(t);
  t.start(tshark, {"-X", "lua_script:" KELVO_SOURCE_DIR "/packaging/wireshark/kelvo.lua",
                   "-r", pcap,
                   "-T", "fields",
                   "-E", "separator=|",
                   "-e", "kelvo.command",
                   "-e", "kelvo.direction",
                   "-e", "kelvo.block.index",
                   "-e", "kelvo.slot",
                   "-e", "kelvo.checksum.bad",
                   "-e", "_ws.col.Info"});
  ASSERT_TRUE(t.waitForFinished(60000));
  const QString out = QString::fromUtf8(t.readAllStandardOutput());
  ASSERT_EQ(t.exitCode(), 0) << t.readAllStandardError().toStdString();
  const QStringList rows = out.split(u'\n', Qt::SkipEmptyParts);

  // Every packet is a frame named by its command.
  TraceReader reader;
  QString error;
  ASSERT_TRUE(reader.read(trace, &error)) << error.toStdString();
  ASSERT_EQ(rows.size(), reader.frames().size()) << out.toStdString();
  const QStringList names = {"UPDSTART", "UPDREADY", "UPDBLOCK", "UPDDONE", "MEMEXPORT"};
  for (const QString &row : rows) {
    const QStringList f = row.split(u'|');
    ASSERT_EQ(f.size(), 6) << row.toStdString();
    bool named = false;
    for (const QString &n : names)
      named |= f[5].startsWith("> " + n) || f[5].startsWith("< " + n);
    EXPECT_TRUE(named) << row.toStdString();
  }
  // The blocks sent, in order, each with its index; the processor's acknowledgements ask
  // for the next one.
  QStringList sentBlocks, askedBlocks;
  for (const QString &row : rows) {
    const QStringList f = row.split(u'|');
    if (f[0] == "240" && f[1] == "0")
      sentBlocks << f[2];
    if (f[0] == "240" && f[1] == "1")
      askedBlocks << f[2];
  }
  EXPECT_EQ(sentBlocks, (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(askedBlocks, (QStringList{"0", "1", "2", "3", "4"}));
  // The backup's sixteen presets by slot, and the damaged one flagged.
  QStringList presetSlots, bad;
  for (const QString &row : rows) {
    const QStringList f = row.split(u'|');
    if (f[0] == "19" && f[1] == "1")
      presetSlots << f[3];
    if (f[4] == "1" || f[4] == "True")
      bad << f[3];
  }
  EXPECT_EQ(presetSlots.size(), 16) << out.toStdString();
  EXPECT_EQ(bad, QStringList{"9"}) << out.toStdString();
  EXPECT_EQ(rows.filter("[bad checksum]").size(), 1) << out.toStdString();
}

} // namespace

namespace {

// Milliseconds from the host's first request to the last reply it received, in its trace.
qint64 replySpan(const QString &trace)
{
  TraceReader reader;
  QString error;
  if (!reader.read(trace, &error))
    return -1;
  qint64 first = -1, last = -1;
  for (const TraceReader::Entry &e : reader.frames()) {
    if (e.line.kind == TraceLine::Kind::Tx && first < 0)
      first = e.line.ms;
    if (e.line.kind == TraceLine::Kind::Rx)
      last = e.line.ms;
  }
  return first < 0 || last < 0 ? -1 : last - first;
}

} // namespace

TEST(ReplayTiming, RecordedDelaysAreKeptWhenAsked)
{
  // GIVEN a backup from a processor on a slow line: its sixteen presets take about half a
  // second to arrive
  QTemporaryDir dir;
  const QString recorded = dir.filePath("cli.trace");
  {
    SimProcess sim({"--wire-baud", "9600"});
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    ASSERT_EQ(
        cli(sim.portPath(), {"backup", "-o", dir.filePath("a.ept"), "--trace", recorded}).exit, 0);
  }
  const qint64 span = replySpan(recorded);
  ASSERT_GT(span, 300);

  // WHEN it is replayed with --replay-timing THEN the presets come no faster than recorded
  const QString replayed = dir.filePath("replayed.trace");
  const Replayed r =
      replay(recorded, {"--replay-timing"},
             {"backup", "-o", dir.filePath("b.ept"), "--trace", replayed}, dir.filePath("r.trace"));
  EXPECT_EQ(r.host.exit, 0) << r.host.err.toStdString();
  EXPECT_EQ(r.replayExit, 0) << r.replayErr.toStdString();
  EXPECT_GE(replySpan(replayed), span - 20);
}

TEST(ReplaySeveralPorts, EachLineNamesItsPortAndOneIsPicked)
{
  // GIVEN one kelvo-cli update of two processors, traced into one file
  QTemporaryDir dir;
  ASSERT_NO_FATAL_FAILURE(writeBytes(dir.filePath("a.BIN"), image(3 * 1024, 5)));
  const QString trace = dir.filePath("two.trace");
  QString second;
  {
    SimProcess one, two;
    ASSERT_TRUE(one.start() && two.start());
    second = two.portPath();
    ASSERT_EQ(
        cli(one.portPath(), {"--port", second, "flash", dir.filePath("a.BIN"), "--trace", trace})
            .exit,
        0);
  }
  TraceReader reader;
  QString error;
  ASSERT_TRUE(reader.read(trace, &error)) << error.toStdString();
  ASSERT_EQ(reader.ports().size(), 2);
  EXPECT_EQ(reader.frames(reader.ports()[0]).size(), reader.frames(second).size());

  // WHEN it is replayed without a port THEN the replay refuses it, naming the ports
  QProcess refused;
  childprocess::endWithTest(refused);
  refused.start(SimProcess::executable(), {"--replay", trace});
  ASSERT_TRUE(refused.waitForFinished(10000));
  EXPECT_EQ(refused.exitCode(), 2);
  EXPECT_TRUE(refused.readAllStandardError().contains("--replay-port")) << "no hint";

  // WHEN one port is picked THEN its processor is played to the same update
  const Replayed r = replay(trace, {"--replay-port", second}, {"flash", dir.filePath("a.BIN")},
                            dir.filePath("r.trace"));
  EXPECT_EQ(r.host.exit, 0) << r.host.err.toStdString();
  EXPECT_EQ(r.replayExit, 0) << r.replayErr.toStdString();
}
