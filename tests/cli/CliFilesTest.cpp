// kelvo-cli's rules for the files and ports a command names, for settings that cannot be used,
// for signals at every stage and for malformed port names: each refusal leaves every file as it
// was and sends nothing.
#include "support/BlackHole.h"
#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/OrdinaryUser.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Every regular file under `dir` with its bytes: what must not change in a refused case.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
  QMap<QString, QByteArray> files;
  for (const QFileInfo &f : QDir(dir).entryInfoList(QDir::Files | QDir::NoDotAndDotDot))
    files.insert(f.fileName(), bytesOf(f.filePath()));
  return files;
}

const QRegularExpression kSignOff("^01 20 03 00 0D 00 02 00 00 00 E0");

} // namespace

// ---- an output against every input of the command ----------------------------------------

// One row: a command line in which an output names the same file as something the command
// reads (or another output). $D is the temporary folder, $P the simulator's port.
struct ClashRow
{
  const char *name;
  QStringList args;
  const char *says; // in the refusal
};

class OutputAgainstInputs : public testing::TestWithParam<ClashRow>
{
};

TEST_P(OutputAgainstInputs, IsRefusedBeforeAnythingIsOpenedOrSent)
{
  const ClashRow &row = GetParam();
  QTemporaryDir dir, simDir;
  const QString simTrace = simDir.filePath("sim.trace");
  SimProcess sim({"--trace", simTrace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString d = dir.path();
  // GIVEN files of every kind a command reads, each with content worth keeping
  writeBytes(d + "/image.bin", QByteArray(3000, 'i'));
  writeBytes(d + "/one.preset", QByteArray(317, 'p'));
  writeBytes(d + "/all.ept", QByteArray(4832, 'a'));
  writeBytes(d + "/pw", "letmein\n");
  writeBytes(d + "/set.ini", "[settings]\ndefaultPin=4711\n");
  writeBytes(d + "/drawing", QByteArray(4096, 'd'));
  writeBytes(d + "/pass", "secret\n");
  writeBytes(d + "/old.ept", QByteArray(4832, 'o'));
  ASSERT_EQ(symlink(QFile::encodeName(d + "/image.bin").constData(),
                    QFile::encodeName(d + "/link-to-image").constData()),
            0);
  const auto before = snapshot(d);
  QStringList args;
  for (QString a : row.args)
    args << a.replace("$D", d).replace("$P", sim.portPath());
  // WHEN the command is run, with --yes, so that only the rule can refuse it
  const CliResult r = cli(args + QStringList{"--yes"});
  // THEN it is refused as a usage error, every file is as it was, nothing reached the port
  EXPECT_EQ(r.exit, 2) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(row.says)) << r.err.toStdString();
  EXPECT_EQ(snapshot(d), before);
  EXPECT_TRUE(received(simTrace).isEmpty()) << received(simTrace).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, OutputAgainstInputs,
    testing::Values(
        ClashRow{"TraceIsTheImage",
                 {"--trace", "$D/image.bin", "flash", "$D/image.bin", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceIsTheImageByAnotherName",
                 {"--trace", "$D/./image.bin", "flash", "$D/image.bin", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceThroughALinkToTheImage",
                 {"--trace", "$D/link-to-image", "flash", "$D/image.bin", "--port", "$P"},
                 "symbolic link"},
        ClashRow{"TraceIsThePresetPut",
                 {"--trace", "$D/one.preset", "presets", "put", "$D/one.preset", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceIsTheRestoreFile",
                 {"--trace", "$D/all.ept", "restore", "$D/all.ept", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceIsThePasswordFile",
                 {"--trace", "$D/pw", "flash", "$D/image.bin", "--service", "--password-file",
                  "$D/pw", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceIsTheNewPasswordFile",
                 {"--trace", "$D/pw", "set-service-password", "--password-file", "$D/pw",
                  "--config", "$D/set.ini"},
                 "same file as"},
        ClashRow{"TraceIsTheSettings",
                 {"--trace", "$D/set.ini", "pin-reset", "--config", "$D/set.ini", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceIsTheDrawing",
                 {"--trace", "$D/drawing", "topology", "check", "$D/drawing"},
                 "same file as"},
        ClashRow{"TraceIsThePassphraseFile",
                 {"--trace", "$D/pass", "topology", "check", "$D/drawing", "--passphrase-file",
                  "$D/pass"},
                 "same file as"},
        ClashRow{"TraceIsTheBackupOutput",
                 {"--trace", "$D/old.ept", "backup", "-o", "$D/old.ept", "--port", "$P"},
                 "same file as"},
        ClashRow{"TraceAndANewBackupOutput",
                 {"--trace", "$D/new.ept", "backup", "-o", "$D/new.ept", "--port", "$P"},
                 "same file as"},
        ClashRow{"ReportIsTheImage",
                 {"flash", "$D/image.bin", "--report", "$D/image.bin", "--port", "$P"},
                 "same file as"},
        ClashRow{"ReportIsThePasswordFile",
                 {"flash", "$D/image.bin", "--service", "--password-file", "$D/pw", "--report",
                  "$D/pw", "--port", "$P"},
                 "same file as"},
        ClashRow{"ReportIsTheTrace",
                 {"--trace", "$D/run.log", "flash", "$D/image.bin", "--report", "$D/run.log",
                  "--port", "$P"},
                 "same file as"},
        ClashRow{"ReportThroughALink",
                 {"flash", "$D/image.bin", "--report", "$D/link-to-image", "--port", "$P"},
                 "symbolic link"},
        ClashRow{
            "GetOutputIsTheTrace",
            {"--trace", "$D/x.preset", "presets", "get", "3", "-o", "$D/x.preset", "--port", "$P"},
            "same file as"},
        ClashRow{"GetOutputThroughALink",
                 {"presets", "get", "3", "-o", "$D/link-to-image", "--port", "$P"},
                 "symbolic link"},
        ClashRow{
            "RekeyOutIsIn",
            {"topology", "rekey", "$D/drawing", "$D/drawing", "--new-passphrase-file", "$D/pass"},
            "same file as"},
        ClashRow{"RekeyOutIsThePassphraseFile",
                 {"topology", "rekey", "$D/drawing", "$D/pass", "--new-passphrase-file", "$D/pass"},
                 "same file as"},
        ClashRow{"RekeyOutThroughALink",
                 {"topology", "rekey", "$D/drawing", "$D/link-to-image", "--new-passphrase-file",
                  "$D/pass"},
                 "symbolic link"}),
    [](const testing::TestParamInfo<ClashRow> &info) { return std::string(info.param.name); });

// The configured PIN is the one sent when the trace goes elsewhere: the rule refuses only the
// clash, never falls back to the built-in PIN.
TEST(CliFiles, PinResetSendsTheConfiguredPinWithATraceBeside)
{
  QTemporaryDir dir;
  const QString simTrace = dir.filePath("sim.trace");
  SimProcess sim({"--trace", simTrace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  writeBytes(dir.filePath("set.ini"), "[settings]\ndefaultPin=4711\n");
  const CliResult r = cli({"--json", "--trace", dir.filePath("cli.trace"), "pin-reset", "--config",
                           dir.filePath("set.ini"), "--port", sim.portPath()});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("\"pin\":\"4711\"")) << r.out.toStdString();
  EXPECT_FALSE(bytesOf(dir.filePath("cli.trace")).isEmpty());
}

// ---- what is not a regular file, and what cannot be read or written -----------------------

struct KindRow
{
  const char *name;
  QStringList args; // $D the folder, $F a FIFO, $L a link to a file, $P the port
  int exit;
  const char *says;
};

class FileKinds : public testing::TestWithParam<KindRow>
{
};

TEST_P(FileKinds, AreRefusedAtOnceWithoutWaitingOnThem)
{
  const KindRow &row = GetParam();
  QTemporaryDir dir;
  const QString simTrace = dir.filePath("sim.trace");
  SimProcess sim({"--trace", simTrace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString d = dir.path();
  ASSERT_EQ(mkfifo(QFile::encodeName(d + "/fifo").constData(), 0600), 0);
  ASSERT_EQ(mkdir(QFile::encodeName(d + "/folder").constData(), 0700), 0);
  writeBytes(d + "/kept", "kept");
  ASSERT_EQ(symlink(QFile::encodeName(d + "/kept").constData(),
                    QFile::encodeName(d + "/link").constData()),
            0);
  writeBytes(d + "/image.bin", QByteArray(3000, 'i'));
  QStringList args;
  for (QString a : row.args)
    args << a.replace("$D", d).replace("$P", sim.portPath());
  // A FIFO nobody writes or reads would hold the command for ever: the bound says it does not.
  const CliResult r = cli(args, 10000);
  EXPECT_EQ(r.exit, row.exit) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(row.says)) << r.err.toStdString();
  EXPECT_EQ(bytesOf(d + "/kept"), "kept");
  EXPECT_TRUE(received(simTrace).isEmpty()) << received(simTrace).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, FileKinds,
    testing::Values(
        KindRow{"TraceIntoAFifo", {"--trace", "$D/fifo", "test", "--port", "$P"}, 2, "a FIFO"},
        KindRow{
            "TraceIntoDevFull", {"--trace", "/dev/full", "test", "--port", "$P"}, 2, "a device"},
        KindRow{
            "TraceIntoAFolder", {"--trace", "$D/folder", "test", "--port", "$P"}, 2, "a folder"},
        KindRow{"TraceThroughALink",
                {"--trace", "$D/link", "test", "--port", "$P", "--yes"},
                2,
                "symbolic link"},
        KindRow{"TraceExistingWithoutYes",
                {"--trace", "$D/kept", "test", "--port", "$P"},
                2,
                "give --yes"},
        KindRow{"TraceInAMissingFolder",
                {"--trace", "$D/none/t", "test", "--port", "$P"},
                2,
                "does not exist"},
        KindRow{"ReportExistingWithoutYes",
                {"flash", "$D/image.bin", "--report", "$D/kept", "--port", "$P"},
                2,
                "give --yes"},
        KindRow{"ReportIntoAFolder",
                {"flash", "$D/image.bin", "--report", "$D/folder", "--port", "$P"},
                2,
                "a folder"},
        KindRow{"SettingsAFifo", {"pin-reset", "--config", "$D/fifo", "--port", "$P"}, 2, "a FIFO"},
        KindRow{"SettingsAFolder",
                {"pin-reset", "--config", "$D/folder", "--port", "$P"},
                2,
                "a folder"},
        KindRow{"ServiceSettingsAFifo",
                {"flash", "$D/image.bin", "--service", "--password-file", "$D/kept", "--config",
                 "$D/fifo", "--port", "$P"},
                2,
                "a FIFO"},
        KindRow{"NewPasswordSettingsAFifo",
                {"set-service-password", "--password-file", "$D/kept", "--config", "$D/fifo"},
                2,
                "a FIFO"},
        KindRow{
            "PasswordFileAFolder",
            {"flash", "$D/image.bin", "--service", "--password-file", "$D/folder", "--port", "$P"},
            2,
            "a folder"},
        KindRow{"ImageAFolder", {"flash", "$D/folder", "--port", "$P"}, 2, "a folder"}),
    [](const testing::TestParamInfo<KindRow> &info) { return std::string(info.param.name); });

// A write that fails is an error, the trace's too: the file size limit makes every write of
// the trace fail as a full disk would.
TEST(CliFiles, AFailedTraceWriteIsAnErrorWithItsReason)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  QProcess shell;
  childprocess::endWithTest(shell);
  shell.start("bash", {"-c", "trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\"", cliPath(), "test",
                       "--trace", dir.filePath("t"), "--port", sim.portPath()});
  ASSERT_TRUE(shell.waitForFinished(20000));
  const QByteArray err = shell.readAllStandardError();
  EXPECT_EQ(shell.exitCode(), 1) << err.toStdString();
  EXPECT_TRUE(
      err.contains("the trace " + QFile::encodeName(dir.filePath("t")) + " could not be written"))
      << err.toStdString();
}

// ---- settings ---------------------------------------------------------------------------------

struct SettingRow
{
  const char *name;
  const char *ini;
  const char *says;
};

class UnusableSettings : public testing::TestWithParam<SettingRow>
{
};

TEST_P(UnusableSettings, StopEveryCommandThatReadsThemBeforeAnythingIsSent)
{
  const SettingRow &row = GetParam();
  QTemporaryDir dir;
  const QString simTrace = dir.filePath("sim.trace");
  SimProcess sim({"--trace", simTrace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString ini = dir.filePath("set.ini");
  writeBytes(ini, row.ini);
  writeBytes(dir.filePath("image.bin"), QByteArray(3000, 'i'));
  // The factory password: accepted only when no hash is stored at all.
  writeBytes(dir.filePath("pw"), "admin\n");
  const QList<QStringList> commands{
      {"pin-reset", "--port", sim.portPath()},
      {"flash", dir.filePath("image.bin"), "--service", "--password-file", dir.filePath("pw"),
       "--port", sim.portPath()},
  };
  for (const QStringList &command : commands) {
    SCOPED_TRACE(command.first().toStdString());
    const CliResult r = cli(command + QStringList{"--config", ini});
    EXPECT_EQ(r.exit, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(row.says)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(ini.toUtf8())) << r.err.toStdString();
  }
  EXPECT_EQ(bytesOf(ini), QByteArray(row.ini));
  EXPECT_TRUE(received(simTrace).isEmpty()) << received(simTrace).join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, UnusableSettings,
    testing::Values(SettingRow{"EmptyPasswordHash", "[settings]\nservicePasswordHash=\n",
                               "servicePasswordHash"},
                    SettingRow{"MalformedPasswordHash",
                               "[settings]\nservicePasswordHash=pbkdf2-sha256$x\n",
                               "servicePasswordHash"},
                    SettingRow{"PinOfLetters", "[settings]\ndefaultPin=abcd\n", "defaultPin"},
                    SettingRow{"PinTooShort", "[settings]\ndefaultPin=471\n", "defaultPin"}),
    [](const testing::TestParamInfo<SettingRow> &info) { return std::string(info.param.name); });

// Root reads every file: the unreadable case runs as an ordinary user.
TEST(CliSettings, AnUnreadableSettingsFileIsAnErrorNotTheDefaults)
{
  if (!ordinaryuser::proceed())
    return;
  QTemporaryDir dir;
  const QString ini = dir.filePath("set.ini");
  writeBytes(ini, "[settings]\ndefaultPin=4711\n");
  ASSERT_EQ(chmod(QFile::encodeName(ini).constData(), 0), 0);
  const CliResult r = cli({"pin-reset", "--config", ini, "--port", "/nonexistent/port"});
  EXPECT_EQ(r.exit, 2) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("cannot be read")) << r.err.toStdString();
  // set-service-password does not write a new file over the one it cannot read.
  writeBytes(dir.filePath("pw"), "newpass\n");
  const CliResult s =
      cli({"set-service-password", "--password-file", dir.filePath("pw"), "--config", ini});
  EXPECT_EQ(s.exit, 2) << s.err.toStdString();
  ASSERT_EQ(chmod(QFile::encodeName(ini).constData(), 0600), 0);
  EXPECT_EQ(bytesOf(ini), "[settings]\ndefaultPin=4711\n");
}

// A new user's first set-service-password creates the per-user folder, for its owner only.
TEST(CliSettings, ANewUsersFirstPasswordCreatesTheFolder)
{
  QTemporaryDir dir;
  const QString ini = dir.filePath("home/.config/kelvo-updater/config.ini");
  writeBytes(dir.filePath("pw"), "newpass\n");
  const CliResult r =
      cli({"set-service-password", "--password-file", dir.filePath("pw"), "--config", ini});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  // It says it was done and where the hash went.
  EXPECT_EQ(r.err, "Service password changed. It is kept as a salted hash in " + ini.toUtf8() +
                       " (section [settings], key servicePasswordHash).\n");
  struct stat st
  {
  };
  ASSERT_EQ(stat(QFile::encodeName(QFileInfo(ini).absolutePath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_TRUE(bytesOf(ini).contains("servicePasswordHash=pbkdf2-sha256$"));
}

// ---- one owner per port -----------------------------------------------------------------------

TEST(CliPorts, APortHeldUnderOneNameIsRefusedUnderAnother)
{
  QTemporaryDir dir;
  const QString byId = dir.filePath("usb-Kelvo_Audio_Processor-if00-port0");
  const QString simTrace = dir.filePath("sim.trace");
  SimProcess sim({"--link", byId, "--wire-baud", "9600", "--trace", simTrace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  writeBytes(dir.filePath("image.bin"), QByteArray(40 * 1024, 'i'));
  // GIVEN an update under way through the by-id link
  QProcess holder;
  childprocess::endWithTest(holder);
  holder.start(cliPath(), {"--json", "flash", dir.filePath("image.bin"), "--port", byId});
  ASSERT_TRUE(
      waitUntil([&] { return holder.readAllStandardOutput().contains("\"progress\""); }, 20000));
  const int sentBefore = received(simTrace).size();
  // WHEN a second program names the device itself
  const CliResult r = cli({"test", "--port", QFileInfo(byId).canonicalFilePath()});
  // THEN it is refused and names the holder, and nothing of its reached the processor
  EXPECT_EQ(r.exit, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("held by process %1").arg(holder.processId()).toUtf8()))
      << r.err.toStdString();
  EXPECT_TRUE(
      received(simTrace).mid(sentBefore).filter(QRegularExpression("^01 20 03 00 0E")).isEmpty());
  holder.kill();
  holder.waitForFinished();
}

// ---- signals at every stage -------------------------------------------------------------------

namespace {

// A pseudo-terminal nobody answers on: a processor that stays silent.
struct SilentPort
{
  SilentPort()
  {
    char name[256] = {};
    EXPECT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    path = QString::fromLocal8Bit(name);
    fcntl(master, F_SETFL, O_NONBLOCK);
  }
  ~SilentPort()
  {
    close(master);
    close(slave);
  }
  // Everything written to the port so far, as "01 20 ..." hex.
  QString written()
  {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(master, buffer, sizeof buffer)) > 0)
      bytes.append(buffer, n);
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
  }
  int master = -1, slave = -1;
  QString path;
  QByteArray bytes;
};

} // namespace

struct StageRow
{
  const char *name;
  QStringList args;    // $P a silent port, $S a server that never negotiates, $D a folder
  const char *waitFor; // on stdout (JSON) before the signal
  int signal;
  const char *stage; // in the one message
  bool signsOff;
};

class SignalStages : public testing::TestWithParam<StageRow>
{
};

// Whether the process has its own handler for `signal` (the kernel's SigCgt mask), so a signal
// sent now is the command's to handle rather than the default action's.
bool catchesSignal(qint64 pid, int signal)
{
  for (const QByteArray &line : bytesOf(QStringLiteral("/proc/%1/status").arg(pid)).split('\n'))
    if (line.startsWith("SigCgt:"))
      return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

TEST_P(SignalStages, EndWith130NamingTheSignalAndTheStageOnce)
{
  const StageRow &row = GetParam();
  QTemporaryDir dir;
  SilentPort port;
  QTcpServer server; // accepts in the kernel, never answers the negotiation
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  BlackHole hole;
  const int holeBusy = hole.waiting();
  QStringList args;
  for (QString a : row.args)
    args << a.replace("$P", port.path)
                .replace("$S", QStringLiteral("rfc2217://127.0.0.1:%1").arg(server.serverPort()))
                .replace("$H", QStringLiteral("socket://127.0.0.1:%1").arg(hole.port()))
                .replace("$D", dir.path());
  QProcess p;
  childprocess::endWithTest(p);
  p.start(cliPath(), args + QStringList{"--json", "--timeout", "60"});
  p.closeWriteChannel();
  QByteArray out;
  QTcpSocket *accepted = nullptr;
  if (QByteArray(row.waitFor).isEmpty()) {
    // Negotiating once the client's first offer has arrived.
    ASSERT_TRUE(server.waitForNewConnection(20000));
    accepted = server.nextPendingConnection();
    ASSERT_TRUE(accepted->bytesAvailable() > 0 || accepted->waitForReadyRead(20000));
  } else if (QByteArray(row.waitFor) == "SYN")
    ASSERT_TRUE(waitUntil([&] { return hole.waiting() > holeBusy; }, 20000));
  else
    ASSERT_TRUE(waitUntil(
        [&] {
          out += p.readAllStandardOutput();
          return out.contains(row.waitFor);
        },
        20000))
        << out.toStdString();
  // A connection to the black hole may be one of its own fillers still settling, so the
  // command is also known to handle the signal before it is sent.
  ASSERT_TRUE(waitUntil([&] { return catchesSignal(p.processId(), row.signal); }, 20000));
  ::kill(pid_t(p.processId()), row.signal);
  // Far below the 60 s every wait was given: only the signal can have ended it.
  ASSERT_TRUE(p.waitForFinished(10000));
  out += p.readAllStandardOutput();
  const QByteArray err = p.readAllStandardError();
  const QString name = row.signal == SIGINT    ? "SIGINT"
                       : row.signal == SIGTERM ? "SIGTERM"
                                               : "SIGHUP";
  EXPECT_EQ(p.exitCode(), 130) << err.toStdString();
  EXPECT_EQ(QString::fromUtf8(err).count("stopped by " + name), 1) << err.toStdString();
  EXPECT_TRUE(err.contains(row.stage)) << err.toStdString();
  EXPECT_FALSE(err.contains("FAILED")) << err.toStdString();
  const QJsonObject result = QJsonDocument::fromJson(out.trimmed().split('\n').last()).object();
  EXPECT_EQ(result.value("result").toString(), "interrupted") << out.toStdString();
  if (row.signsOff) {
    EXPECT_TRUE(port.written().contains("01 20 03 00 0D 00 02 00 00 00 E0"))
        << port.written().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SignalStages,
    testing::Values(
        StageRow{"ConnectingSigint", {"test", "--port", "$H"}, "SYN", SIGINT, "connecting", false},
        StageRow{
            "DoctorProbeSigint", {"doctor", "--port", "$H"}, "SYN", SIGINT, "looking at", false},
        StageRow{"NegotiatingSigint", {"test", "--port", "$S"}, "", SIGINT, "RFC 2217", false},
        StageRow{"NegotiatingSigterm",
                 {"presets", "list", "--port", "$S"},
                 "",
                 SIGTERM,
                 "RFC 2217",
                 false},
        StageRow{
            "TestReplySighup", {"test", "--port", "$P"}, "\"opened\"", SIGHUP, "USB test", true},
        StageRow{"PresetListReplySigterm",
                 {"presets", "list", "--port", "$P"},
                 "\"opened\"",
                 SIGTERM,
                 "preset names",
                 true},
        StageRow{"PresetGetReplySigint",
                 {"presets", "get", "2", "-o", "$D/x", "--port", "$P"},
                 "\"opened\"",
                 SIGINT,
                 "slot 2",
                 true},
        StageRow{"BackupReplySigterm",
                 {"backup", "-o", "$D/all.ept", "--port", "$P"},
                 "\"opened\"",
                 SIGTERM,
                 "slot",
                 true},
        StageRow{"PinResetReplySigint",
                 {"pin-reset", "--port", "$P"},
                 "\"opened\"",
                 SIGINT,
                 "PIN reset",
                 true}),
    [](const testing::TestParamInfo<StageRow> &info) { return std::string(info.param.name); });

// ---- malformed port names -------------------------------------------------------------------

TEST(CliUsage, AMalformedPortNameIsExit2WithTheOneReasonOnce)
{
  const struct
  {
    const char *port;
    const char *reason;
  } rows[] = {
      {"rfc2217://127.0.0.1:65536", "65536 is out of range"},
      {"rfc2217://127.0.0.1:99999", "99999 is out of range"},
      {"socket://127.0.0.1:-1", "-1 is out of range"},
      {"rfc2217://127.0.0.1:", "no TCP port"},
      {"rfc2217://:4000", "no host"},
      {"rfc2217://127.0.0.1:x", "is not a number"},
      {"telnet://127.0.0.1:4000", "unknown kind of port"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.port);
    const CliResult r = cli({"test", "--port", row.port});
    EXPECT_EQ(r.exit, 2) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.err).count(row.reason), 1) << r.err.toStdString();
  }
}

TEST(CliUsage, JsonErrorsCarryTheReasonWithoutTheUsageText)
{
  const CliResult r = cli({"--json", "presets", "get", "99", "-o", "x", "--port", "/nonexistent"});
  EXPECT_EQ(r.exit, 2);
  const QJsonObject result = QJsonDocument::fromJson(r.out.trimmed()).object();
  EXPECT_TRUE(result.value("error").toString().contains("from 0 to 15")) << r.out.toStdString();
  EXPECT_FALSE(result.value("error").toString().contains("Usage")) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains("Usage: kelvo-cli")) << r.err.toStdString();
}
