// Traces and captures made by someone else: lines too long for any frame, names and times no
// capture can hold, outputs that are inputs under another name, a full disk. Each refused case
// leaves every file it names as it was.
#include "link/Commands.h"
#include "link/Frame.h"
#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/NamedRows.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <unistd.h>

namespace {

using namedrows::PrintTo;

// Gives kelvo-cli's trace converter and kelvo-sim handmade traces and awkward file arrangements,
// then checks the exit status, the message and what is left on disk. frameLine and longLine write
// the trace text; snapshot, taken before and after a run, shows whether a refusal touched a file.
// The converter and simulator cases are tables of rows, each run through one parameterised test,
// while the checks with tshark, a full disk and a preset reply stand alone. Input refused up front
// ends with status 2, work that fails or is cut short with 1.
QString hexOf(const QByteArray &bytes)
{
  return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Pads the time in milliseconds to seven columns, so the byte 0x5A at 5 ms on p gives "      5 p
// rx 5A". The port goes in unescaped, which lets a row pass a broken escape such as p%G1.
QByteArray frameLine(qint64 ms, const QByteArray &port, const char *dir, const QByteArray &bytes)
{
  return QByteArray::number(ms).rightJustified(7, ' ') + ' ' + port + ' ' + dir + ' ' +
         hexOf(bytes).toLatin1() + '\n';
}

const QByteArray kUsbTestLines =
    frameLine(0, "p", "tx", usbTestFrame()) + frameLine(5, "p", "rx", buildFrame(USBTEST));

// What a folder holds, file by file (a link as its target), to tell that nothing changed.
std::map<QString, std::optional<QByteArray>> snapshot(const QString &dir)
{
  std::map<QString, std::optional<QByteArray>> files;
  // QDir::System brings in links whose target does not exist, which Qt otherwise leaves out. A
  // link is recorded by its target rather than read through, so replacing it with a plain file of
  // the same bytes still shows.
  for (const QFileInfo &i :
       QDir(dir).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden))
    files[i.fileName()] = i.isSymLink() ? std::optional<QByteArray>(i.symLinkTarget().toUtf8())
                                        : bytesOf(i.filePath());
  return files;
}

// A converter's case: the trace, what else is on disk, the command's words (TRACE, OUT and
// DIR/ stand for the paths), and how it ends.
struct ConvertCase
{
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char *name;
  std::function<QByteArray()> trace;
  QStringList args;
  int exit;
  const char *says;
  bool outExists = false; // OUT holds other bytes before the run
  bool refused = true;    // nothing on disk changes
};

class TraceToPcapng : public ::testing::TestWithParam<ConvertCase>
{
};

// All the files a case needs are on disk before the first snapshot, so a difference in the second
// comes from the command. A replaced output is recognised by the four bytes that open a pcapng
// section header.
TEST_P(TraceToPcapng, RefusesWhatNoCaptureHoldsAndLeavesEveryFileAsItWas)
{
  const ConvertCase &c = GetParam();
  QTemporaryDir dir;
  const QString trace = dir.filePath("t.trace"), out = dir.filePath("o.pcapng");
  writeBytes(trace, c.trace());
  if (c.outExists)
    writeBytes(out, "not a capture\n");
  writeBytes(dir.filePath("kept.log"), "an earlier trace\n");
  QStringList args;
  // Each word is copied because replace edits in place. The match is case-sensitive: TRACE becomes
  // a path, while the word trace and the option --trace pass unchanged.
  for (QString a : c.args)
    args << a.replace("TRACE", trace).replace("OUT", out).replace("DIR/", dir.path() + '/');
  const auto before = snapshot(dir.path());

  const CliResult r = cli(args, 120000);
  EXPECT_EQ(r.exit, c.exit) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(c.says)) << r.err.left(2000).toStdString();
  // A message never echoes a hostile line whole.
  EXPECT_LT(r.err.size(), 2000) << r.err.left(2000).toStdString();
  if (c.refused)
    EXPECT_EQ(snapshot(dir.path()), before);
  else
    EXPECT_TRUE(bytesOf(out).startsWith(QByteArray::fromHex("0A0D0D0A")));
}

// Makes a line of exactly `bytes` bytes: 13 of prefix, bytes - 14 digits and the newline. With
// 1024 * 1024 + 2 the text before the newline is 1048577 bytes, one over the bound the message
// names.
QByteArray longLine(qsizetype bytes)
{
  return "      0 p tx " + QByteArray(bytes - 14, 'A') + "\n";
}

// The large numbers each pass a limit. A pcapng option has a 16-bit length, at most 65535, so a
// 70000-byte name cannot be stored. 18446744073709552 ms is 18446744073709552000 microseconds, 385
// more than 64 bits hold; one millisecond less would fit. In the row that traces to kept.log,
// --yes is given, so the row shows that a refused command does not empty its own trace file first.
INSTANTIATE_TEST_SUITE_P(
    Rows, TraceToPcapng,
    ::testing::Values(
        ConvertCase{"AnExistingOutWithYesIsReplaced",
                    [] { return kUsbTestLines; },
                    {"trace", "to-pcapng", "TRACE", "OUT", "--yes"},
                    0,
                    "2 frames of 1 port(s)",
                    true,
                    false},
        ConvertCase{"AnExistingOutWithoutYesIsKept",
                    [] { return kUsbTestLines; },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "exists; give --yes",
                    true},
        ConvertCase{"ALineLongerThanAnyFrameIsRefusedByItsNumber",
                    [] { return kUsbTestLines + longLine(1024 * 1024 + 2); },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "line 3: longer than 1048576 bytes"},
        ConvertCase{"APortNameNoInterfaceHolds",
                    [] { return frameLine(0, QByteArray(70000, 'n'), "tx", usbTestFrame()); },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "the port's name is 70000 bytes long"},
        ConvertCase{"ATimeBeyondSixtyFourBitsOfMicroseconds",
                    [] { return frameLine(18446744073709552LL, "p", "tx", usbTestFrame()); },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "is beyond what a capture holds"},
        ConvertCase{"ATwentyDigitTimeIsToldNotDropped",
                    [] {
                      // Twenty nines exceed a 64-bit integer, so frameLine, which takes a qint64,
                      // cannot write this line and it is put together by hand.
                      return kUsbTestLines + "99999999999999999999 p tx " +
                             hexOf(usbTestFrame()).toLatin1() + "\n";
                    },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "line 3: the time 99999999999999999999 is out of range"},
        ConvertCase{"APortEscapeThatIsNoByte",
                    [] { return frameLine(0, "p%G1", "tx", usbTestFrame()); },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "is not escaped as %XX"},
        ConvertCase{"TheTraceOfTheCommandIsItsOutput",
                    [] { return kUsbTestLines; },
                    {"--trace", "OUT", "trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "is the same file as"},
        ConvertCase{"TheTraceOfARefusedCommandIsLeftAlone",
                    [] { return kUsbTestLines; },
                    {"--trace", "DIR/kept.log", "--yes", "trace", "to-pcapng", "TRACE", "DIR/"},
                    2,
                    "a folder"},
        ConvertCase{"TheOutputIsTheTrace",
                    [] { return kUsbTestLines; },
                    {"trace", "to-pcapng", "TRACE", "TRACE", "--yes"},
                    2,
                    "is the trace being read"},
        ConvertCase{"ATraceWithoutFrames",
                    [] { return QByteArray("      0 - note nothing here\n"); },
                    {"trace", "to-pcapng", "TRACE", "OUT"},
                    2,
                    "holds no frame"}),
    [](const auto &info) { return std::string(info.param.name); });

// Port names that differ only in bytes that are not UTF-8 stay two interfaces, and a frame
// longer than Wireshark reads keeps its start (exit status 1) in a capture tshark reads whole.
TEST(TraceToPcapngFields, DistinctBytesStayDistinctAndLongFramesAreCutReadably)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath("t.trace"), out = dir.filePath("o.pcapng");
  // In hex with spaces this takes 899999 characters, so the line stays below the 1048576-byte
  // bound and meets the frame limit of 262144 instead.
  const QByteArray big = QByteArray(300000, '\x5A');
  writeBytes(trace, frameLine(0, "%FE", "tx", usbTestFrame()) +
                        frameLine(1, "%FF", "rx", buildFrame(USBTEST)) +
                        frameLine(2, "%FF", "rx", big));
  const CliResult r = cli({"trace", "to-pcapng", trace, out, "--json"}, 60000);
  EXPECT_EQ(r.exit, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("1 frame(s) longer than 262144 bytes (the first on line 3)"))
      << r.err.toStdString();
  const QString tshark = QStandardPaths::findExecutable(QStringLiteral("tshark"));
  if (tshark.isEmpty())
    GTEST_SKIP() << "tshark is not installed (scripts/setup installs it)";
  QProcess t;
  childprocess::endWithTest(t);
  t.start(tshark, {"-r", out, "-T", "fields", "-E", "separator=|", "-e", "frame.interface_name",
                   "-e", "frame.cap_len", "-e", "frame.len"});
  ASSERT_TRUE(t.waitForFinished(60000));
  EXPECT_EQ(t.exitCode(), 0) << t.readAllStandardError().toStdString();
  // Read as UTF-8, raw bytes FE and FF would both turn into the same replacement character, so the
  // names keep their escapes. The captured length comes before the original one: 262144 bytes kept
  // of 300000 for the long frame.
  EXPECT_EQ(QString::fromUtf8(t.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            (QStringList{"%FE|14|14", "%FF|13|13", "%FF|262144|300000"}));
}

// ---- the simulator's files ------------------------------------------------------------------

struct SimFilesCase
{
  const char *name;
  // Makes the files in `dir`; returns the simulator's arguments.
  std::function<QStringList(const QString &dir)> setUp;
  const char *says;
};

class SimulatorFiles : public ::testing::TestWithParam<SimFilesCase>
{
};

// setUp runs before the snapshot, so its links and files belong to the starting state. The refusal
// has to come before the simulator opens the trace for writing, since truncating it would empty
// the recording or the state under its other name.
TEST_P(SimulatorFiles, ATraceIsNeverAnotherFileOfTheRunUnderAnyName)
{
  const SimFilesCase &c = GetParam();
  QTemporaryDir dir;
  writeBytes(dir.filePath("rec.trace"), kUsbTestLines);
  const QStringList args = c.setUp(dir.path());
  const auto before = snapshot(dir.path());
  QProcess p;
  childprocess::endWithTest(p);
  p.start(SimProcess::executable(), args);
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_TRUE(p.readAllStandardError().contains(c.says));
  EXPECT_EQ(snapshot(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SimulatorFiles,
    ::testing::Values(
        SimFilesCase{
            "TraceHardLinkedToTheRecording",
            [](const QString &d) {
              // Hard links are equal names for one file, which resolving paths does not reveal;
              // device and inode numbers do. EXPECT is used because ASSERT does not compile in a
              // function that returns a value.
              EXPECT_EQ(::link(QFile::encodeName(d + "/rec.trace").constData(),
                               QFile::encodeName(d + "/hard.trace").constData()),
                        0);
              return QStringList{"--replay", d + "/rec.trace", "--trace", d + "/hard.trace"};
            },
            "is the same file as --replay"},
        SimFilesCase{
            "TraceLinkedToTheRecording",
            [](const QString &d) {
              QFile::link(d + "/rec.trace", d + "/soft.trace");
              return QStringList{"--replay", d + "/rec.trace", "--trace", d + "/soft.trace"};
            },
            "is the same file as --replay"},
        SimFilesCase{
            "TraceIsTheState",
            [](const QString &d) {
              writeBytes(d + "/state.ini", "[pin]\n");
              EXPECT_EQ(::link(QFile::encodeName(d + "/state.ini").constData(),
                               QFile::encodeName(d + "/state2.ini").constData()),
                        0);
              return QStringList{"--state", d + "/state.ini", "--trace", d + "/state2.ini"};
            },
            "is the same file as --state"},
        SimFilesCase{
            "TraceIsTheFirmwareNotYetWritten",
            [](const QString &d) {
              // Neither path exists yet, so there is no inode to compare; the extra /./ makes the
              // spellings differ, and the match has to come from the cleaned-up path.
              return QStringList{"--firmware-out", d + "/fw.bin", "--trace", d + "/./fw.bin"};
            },
            "is the same file as --firmware-out"}),
    [](const auto &info) { return std::string(info.param.name); });

// The replay reads its recording a line at a time, with the same bound as the converter.
TEST(ReplayOfAHostileTrace, ALineLongerThanAnyFrameIsRefusedByItsNumber)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath("rec.trace");
  writeBytes(trace, kUsbTestLines + longLine(2 * 1024 * 1024));
  QProcess p;
  childprocess::endWithTest(p);
  p.start(SimProcess::executable(), {"--replay", trace, "--trace", dir.filePath("r.trace")});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 2);
  const QByteArray err = p.readAllStandardError();
  EXPECT_TRUE(err.contains("line 3: longer than 1048576 bytes")) << err.left(500).toStdString();
  EXPECT_LT(err.size(), 500);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("r.trace")));
}

// ---- a full disk ------------------------------------------------------------------------------

// Runs `script` as root in a mount namespace of its own with a full 64 KiB tmpfs on `full`;
// nullopt when this machine has no such namespace.
std::optional<std::pair<int, QString>> onFullDisk(const QString &full, const QString &script)
{
  if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
    return std::nullopt;
  // Having unshare is not enough, since a mount namespace needs privileges; running true in one
  // finds out without mounting anything.
  QProcess probe;
  childprocess::endWithTest(probe);
  probe.start(QStringLiteral("unshare"), {"-m", "true"});
  if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
    return std::nullopt;
  QProcess p;
  childprocess::endWithTest(p);
  // Joins stderr to stdout, so one text holds the tools' messages along with what the script
  // echoes and lists.
  p.setProcessChannelMode(QProcess::MergedChannels);
  // Private propagation keeps the mount out of the rest of the system. cat stops with an error
  // once the 64 KiB are used up, so true follows it to let the && chain go on. Both values go
  // through one arg call, so a %1 inside the script is not replaced a second time.
  p.start(QStringLiteral("unshare"),
          {"-m", "--propagation", "private", "sh", "-c",
           QStringLiteral("mount -t tmpfs -o size=64k tmpfs '%1' && "
                          "(cat /dev/zero > '%1/filler' 2>/dev/null; true) && %2")
               .arg(full, script)});
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return std::make_pair(-1, QStringLiteral("did not end"));
  }
  return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAll()));
}

TEST(FullDisk, TheConverterAndTheSimulatorNameTheCauseAndFail)
{
  QTemporaryDir dir;
  const QString full = dir.filePath("full");
  ASSERT_TRUE(QDir().mkpath(full));
  writeBytes(dir.filePath("t.trace"), kUsbTestLines);
  // The shell's own status is that of ls, so the converter's is echoed as text and checked there.
  const auto converted =
      onFullDisk(full, QStringLiteral("'%1' trace to-pcapng '%2' '%3/o.pcapng'; echo exit=$?; "
                                      "ls '%3'")
                           .arg(cliPath(), dir.filePath("t.trace"), full));
  if (!converted)
    GTEST_SKIP() << "no mount namespace here (unshare -m needs root)";
  EXPECT_TRUE(converted->second.contains("No space left on device"))
      << converted->second.toStdString();
  EXPECT_TRUE(converted->second.contains("exit=1")) << converted->second.toStdString();
  // The newline makes this match the line from ls, while a message that names the file in
  // mid-sentence does not count.
  EXPECT_FALSE(converted->second.contains("o.pcapng\n")) << converted->second.toStdString();

  // The simulator's trace: its first line cannot be written; told, and the run fails.
  const auto simulated = onFullDisk(
      full, QStringLiteral("'%1' --trace '%3/r.trace' > '%4/port' & pid=$!; "
                           "i=0; until [ -s '%4/port' ] || [ $i -gt 200 ]; do sleep 0.05; "
                           "i=$((i+1)); done; kill -TERM $pid; wait $pid; echo exit=$?")
                .arg(SimProcess::executable())
                .arg(full, dir.path()));
  // The converter's half got its namespace, so a missing one now is a failure, not a skip. The
  // script above keeps its port file in dir, off the full disk, and polls for it with at most 201
  // sleeps of 0.05 s, about 10 s, well within onFullDisk's 60 s.
  ASSERT_TRUE(simulated);
  EXPECT_TRUE(simulated->second.contains("No space left on device"))
      << simulated->second.toStdString();
  EXPECT_TRUE(simulated->second.contains("exit=1")) << simulated->second.toStdString();
}

// ---- presets get of a reply that is no preset -------------------------------------------------

TEST(PresetGetReply, OfThreeHundredBytesSaysNothingWasSaved)
{
  QTemporaryDir dir;
  // 13 bytes of frame around 287 of data make the 300.
  QByteArray reply = buildFrame(PRESETGET, QByteArray(300 - 13, '\x03'));
  const QString trace = dir.filePath("rec.trace");
  // Written from the host's side: tx is the request and rx the reply, the reverse of a trace the
  // simulator writes.
  writeBytes(trace, "      0 - note side: host (recorded by hand)\n" +
                        frameLine(1, "p", "tx", buildFrame(PRESETGET, QByteArray(1, '\x03'))) +
                        frameLine(2, "p", "rx", reply));
  // --replay-loose lets the command's request differ from this handmade one and still get the
  // recorded reply.
  SimProcess sim({"--replay", trace, "--replay-loose", "--trace", dir.filePath("replay.trace")});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString file = dir.filePath("p.preset");
  const CliResult r =
      cli({"--port", sim.portPath(), "presets", "get", "3", "-o", file, "--timeout", "5"});
  EXPECT_EQ(r.exit, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("Not right preset file to exported~!")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("nothing was saved to " + file.toUtf8())) << r.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace
