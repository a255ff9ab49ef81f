// kelvo-cli as a technician meets it: files named on the command line, signals, the trace, the
// terminal (a real pseudo-terminal where it matters), against kelvo-sim on a pty.
#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// kelvo-cli on a pseudo-terminal of `columns` columns: what it wrote, with a way to type and
// to send signals.
class PtyRun
{
public:
  // The child gets the pseudo-terminal as stdin, stdout and stderr, so what it writes on either
  // stream arrives mixed at m_master, and it believes a person sits there. The window size is
  // passed to forkpty so that it is set before the program starts.
  PtyRun(const QStringList &args, int columns)
  {
    winsize size{};
    size.ws_col = ushort(columns);
    size.ws_row = 24;
    m_pid = forkpty(&m_master, nullptr, nullptr, &size);
    // This branch runs in the forked copy of the test process. It must leave through execv or
    // _exit; returning would carry on running the tests a second time.
    if (m_pid == 0) {
      // `owned` keeps the argument bytes alive while argv holds bare pointers into them. The
      // pointers are taken in a second pass, once the vector has stopped growing.
      std::vector<QByteArray> owned{QFile::encodeName(cliPath())};
      for (const QString &a : args)
        owned.push_back(a.toLocal8Bit());
      std::vector<char *> argv;
      for (QByteArray &a : owned)
        argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      // Reached only if execv failed. _exit skips the exit handlers and stdio buffers inherited
      // from the test process, and 127 is the shell's status for a command that could not be run.
      _exit(127);
    }
  }
  ~PtyRun()
  {
    // A child that finish() has already reaped must not be signalled, as its pid may belong to
    // another process by now; m_status is still negative only if that did not happen. The test on
    // m_pid keeps a failed forkpty from turning into kill(-1), which addresses every process it
    // may reach.
    if (m_pid > 0 && m_status < 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0)
      close(m_master);
  }

  // Reads until `text` has appeared in the output or the time is up.
  bool waitFor(const QByteArray &text, int timeoutMs = 15000)
  {
    QElapsedTimer clock;
    clock.start();
    // The search covers everything collected since the start, so a text that came during an
    // earlier wait is found without reading. Each pass waits at most 100 ms, and a failed read
    // ends the loop early because nothing more can come.
    while (!output.contains(text) && clock.elapsed() < timeoutMs && readSome(100)) {
    }
    return output.contains(text);
  }
  void type(const QByteArray &text)
  {
    // A failed ASSERT returns from this method only; the calling test goes on and is marked as
    // failed.
    ASSERT_EQ(write(m_master, text.data(), text.size()), text.size());
  }
  // The signal goes to the process directly, not as a typed Ctrl-C, so it arrives whatever mode
  // the terminal is in.
  void signal(int number) { kill(m_pid, number); }
  // The echo flag of the terminal as the program left it.
  bool echoOn() const
  {
    termios t{};
    tcgetattr(m_master, &t);
    return t.c_lflag & ECHO;
  }
  // The exit status; -1 when it did not end in time.
  int finish(int timeoutMs = 15000)
  {
    QElapsedTimer clock;
    clock.start();
    // Output is read while waiting, because a program that fills the terminal's buffer would block
    // in its write and never exit. The loop turns at least every 50 ms or so to ask whether the
    // child has ended.
    while (clock.elapsed() < timeoutMs) {
      readSome(50);
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // The child may have written its last lines just before it ended. readSome gives true on a
        // mere pause, so this goes on until the read itself fails, which on Linux happens once the
        // other side of the terminal is closed and drained.
        while (readSome(50)) {
        }
        // A death by signal becomes 128 plus its number, as in a shell: an unhandled SIGTERM gives
        // 143. An unhandled SIGINT gives 130, the same as the program's own interrupted status, so
        // tests also look at the message.
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
      }
    }
    return -1;
  }

  // Grows through the whole run and is never cleared, so a count of a text covers everything since
  // the start. It can also hold typed input that the terminal echoed.
  QByteArray output;

private:
  // False means that the terminal is finished, not that there was no data: a poll that runs out
  // returns true, so callers need their own time limit.
  bool readSome(int ms)
  {
    pollfd p{m_master, POLLIN, 0};
    if (poll(&p, 1, ms) <= 0)
      return true;
    char buffer[4096];
    const ssize_t n = read(m_master, buffer, sizeof buffer);
    if (n <= 0)
      return false;
    output.append(buffer, n);
    return true;
  }
  int m_master = -1;
  pid_t m_pid = -1;
  // Stays -1 until finish() has reaped the child; the destructor relies on this.
  int m_status = -1;
};

// An image of `blocks` blocks (one less kilobyte, as the block count rule gives one more).
QString image(const QTemporaryDir &dir, int blocks)
{
  // The name is fixed, so a second call for the same directory overwrites the first image.
  const QString path = dir.filePath(QStringLiteral("image.bin"));
  // The count is the size divided by 1024, rounded down, plus one. For 2 blocks this makes 1034
  // bytes: one full kilobyte and 10 bytes over. For 60 it makes 60426.
  QByteArray bytes((blocks - 1) * 1024 + 10, '\0');
  // Seven is odd, so the low byte runs through all 256 values before it repeats, and neighbouring
  // bytes differ.
  for (qsizetype i = 0; i < bytes.size(); ++i)
    bytes[i] = char(i * 7);
  writeBytes(path, bytes);
  return path;
}

} // namespace

// ---- options and help -----------------------------------------------------------------------

struct OptionRow
{
  // Becomes the last part of the test's name, so it must be unique in the table and use only
  // letters, digits and underscores, as GoogleTest demands.
  const char *name;
  QStringList args;
  int exit;
  const char *says; // on stdout for status 0, else on stderr
};

// Carries no state; it only binds the table below to the test body, and each row runs as a test of
// its own.
class CliOptions : public testing::TestWithParam<OptionRow>
{
};

TEST_P(CliOptions, AnswerAsHelpSays)
{
  const OptionRow &row = GetParam();
  const CliResult r = cli(row.args);
  EXPECT_EQ(r.exit, row.exit) << r.err.toStdString();
  EXPECT_TRUE((row.exit == 0 ? r.out : r.err).contains(row.says))
      << r.out.toStdString() << r.err.toStdString();
}

// Status 2 is the answer to a wrong command line, and a near miss must also name the likely word.
// "nan" and "inf" have rows because common number parsers accept them as valid numbers. The limit
// in the flash help follows the block rule: 261120 is 255 times 1024, which counts as 256 blocks.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliOptions,
    testing::Values(
        OptionRow{"Version", {"--version"}, 0, "kelvo-cli 1."},
        OptionRow{"VersionNamesQt", {"--version"}, 0, "(Qt 6."},
        OptionRow{"MistypedCommand", {"tets"}, 2, "did you mean test?"},
        OptionRow{"MistypedOption", {"test", "--prot", "x"}, 2, "did you mean --port?"},
        OptionRow{
            "OtherCommandsOptionNamed", {"backup", "--report", "r"}, 2, "does not take --report"},
        OptionRow{
            "MistypedSubcommand", {"presets", "lsit", "--port", "x"}, 2, "did you mean list?"},
        OptionRow{"MistypedTopologyVerb", {"topology", "chek", "f"}, 2, "did you mean check?"},
        OptionRow{"TimeoutNan", {"ports", "--timeout", "nan"}, 2, "--timeout"},
        OptionRow{"TimeoutInfinite", {"ports", "--timeout", "inf"}, 2, "--timeout"},
        OptionRow{"HelpStatesExitStatuses", {"--help"}, 0, "130 interrupted"},
        OptionRow{"HelpStatesWaits", {"--help"}, 0, "5 s"},
        OptionRow{"FlashHelpStatesTheLimit",
                  {"flash", "--help"},
                  0,
                  "261120 bytes (256 blocks) or more are refused"},
        OptionRow{"FlashHelpStatesTheWait", {"flash", "--help"}, 0, "default 10 s"},
        OptionRow{"HelpNamesDoctor", {"--help"}, 0, "doctor"}),
    [](const testing::TestParamInfo<OptionRow> &info) { return std::string(info.param.name); });

TEST(WindowPrograms, AnswerHelpAndVersionWithoutADisplay)
{
  for (const char *program : {"kelvo-updater", "kelvo-gallery", "kelvo-sim"}) {
    for (const char *flag : {"--help", "--version"}) {
      SCOPED_TRACE(std::string(program) + " " + flag);
      QProcess p;
      childprocess::endWithTest(p);
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      // Without a platform choice and without a display, a Qt window program cannot start its GUI.
      // An exit status of 0 therefore shows that both flags are answered before that is tried.
      env.remove("QT_QPA_PLATFORM");
      env.remove("DISPLAY");
      env.remove("WAYLAND_DISPLAY");
      p.setProcessEnvironment(env);
      p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(program), {flag});
      ASSERT_TRUE(p.waitForFinished(10000));
      EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
      const QByteArray out = p.readAllStandardOutput();
      // Wrapping one side in std::string compares the characters; two plain char pointers would
      // compare addresses.
      EXPECT_TRUE(out.contains(flag == std::string("--help") ? "Usage:" : " (Qt 6."))
          << out.toStdString();
    }
  }
}

// ---- files ------------------------------------------------------------------------------------

struct OutputRow
{
  const char *name;
  QStringList command; // -o FILE follows
  // The file is filled with known bytes before the command runs, so an untouched file can be told
  // from a rewritten one.
  bool exists;
  bool yes;
  int exit;
  // True when the file holds the command's output afterwards, which includes the rows where no
  // file was there before.
  bool replaced;
};

class OutputFiles : public testing::TestWithParam<OutputRow>
{
};

// Each row runs one command against a fresh simulator, then looks at three things: the exit
// status, the bytes in the file, and what the simulator's own trace says it received.
TEST_P(OutputFiles, ReplacedOnlyWhenAllowedAndDecidedBeforeTheTransfer)
{
  const OutputRow &row = GetParam();
  QTemporaryDir dir;
  const QString trace = dir.filePath("sim.trace");
  SimProcess sim({"--trace", trace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString file = dir.filePath("out");
  const QByteArray before("keep me");
  if (row.exists)
    writeBytes(file, before);
  QStringList args = row.command + QStringList{"-o", file, "--port", sim.portPath()};
  if (row.yes)
    args << "--yes";
  const CliResult r = cli(args);
  EXPECT_EQ(r.exit, row.exit) << r.err.toStdString();
  const QByteArray now = bytesOf(file);
  if (row.replaced) {
    // One preset makes a file of 317 bytes, 16 leading bytes and one block of 301. A backup holds
    // 16 such blocks: 16 + 16 * 301 = 4832.
    EXPECT_TRUE(now.size() == 317 || now.size() == 4832) << now.size();
  } else {
    EXPECT_EQ(now, row.exists ? before : QByteArray());
  }
  // A refusal comes before anything reaches the processor.
  if (row.exit == 2) {
    // An empty trace is stricter than an unchanged file: not even a query may go out before the
    // refusal.
    EXPECT_TRUE(received(trace).isEmpty()) << received(trace).join('\n').toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, OutputFiles,
    testing::Values(
        OutputRow{"GetNewFileWithoutYes", {"presets", "get", "3"}, false, false, 0, true},
        OutputRow{"GetExistingWithoutYes", {"presets", "get", "3"}, true, false, 2, false},
        OutputRow{"GetExistingWithYes", {"presets", "get", "3"}, true, true, 0, true},
        OutputRow{"BackupNewFileWithoutYes", {"backup"}, false, false, 0, true},
        OutputRow{"BackupExistingWithoutYes", {"backup"}, true, false, 2, false},
        OutputRow{"BackupExistingWithYes", {"backup"}, true, true, 0, true}),
    [](const testing::TestParamInfo<OutputRow> &info) { return std::string(info.param.name); });

// A FIFO or a device is never opened for reading, never replaced, and nothing waits on it.
TEST(CliFiles, NonRegularFilesAreRefusedAtOnce)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString fifo = dir.filePath("fifo");
  // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
  // here. A command that tried would hang instead of failing.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A regular file for the rows where another argument is the FIFO or device, so that the command
  // has something ordinary in the remaining place.
  writeBytes(dir.filePath("empty"), {});
  writeBytes(dir.filePath("pass"), "secret\n");
  const QString port = sim.portPath();
  const struct
  {
    const char *name;
    QStringList args;
  } rows[] = {
      {"backup onto a FIFO", {"backup", "-o", fifo, "--yes", "--port", port}},
      {"get onto a device", {"presets", "get", "1", "-o", "/dev/null", "--yes", "--port", port}},
      {"put from a FIFO", {"presets", "put", fifo, "--yes", "--port", port}},
      {"restore from a device", {"restore", "/dev/zero", "--yes", "--port", port}},
      {"flash a FIFO", {"flash", fifo, "--port", port}},
      {"password file FIFO",
       {"flash", dir.filePath("empty"), "--service", "--password-file", fifo, "--port", port}},
      {"report onto a FIFO", {"flash", dir.filePath("empty"), "--report", fifo, "--port", port}},
      {"dump a FIFO", {"topology", "dump", fifo}},
      {"check a FIFO", {"topology", "check", fifo}},
      {"check a device", {"topology", "check", "/dev/zero"}},
      {"check an empty file", {"topology", "check", dir.filePath("empty")}},
      {"rekey from a FIFO", {"topology", "rekey", fifo, dir.filePath("new")}},
      {"rekey onto a FIFO",
       {"topology", "rekey", dir.filePath("empty"), fifo, "--new-passphrase-file",
        dir.filePath("pass")}},
      {"passphrase file FIFO",
       {"topology", "check", dir.filePath("empty"), "--passphrase-file", fifo}},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    // The limit of 10 seconds turns a command that waits on the FIFO or reads /dev/zero without
    // end into a failure of its row.
    const CliResult r = cli(row.args, 10000);
    EXPECT_EQ(r.exit, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("regular file") || r.err.contains("empty")) << r.err.toStdString();
  }
  // This is a zeroed variable named st, not a new type. The word struct is needed because stat is
  // also the name of the function called below.
  struct stat st
  {
  };
  // A write through a temporary file and a rename would have left a regular file under this name,
  // even with the right exit status.
  ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(CliFiles, DamagedPresetFilesAreRefusedBeforeAnythingIsSent)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath("sim.trace");
  SimProcess sim({"--trace", trace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  // The files to be damaged come from the simulator itself, so they are valid up to the one bit
  // flipped below.
  ASSERT_EQ(cli({"backup", "-o", dir.filePath("all.ept"), "--port", sim.portPath()}).exit, 0);
  ASSERT_EQ(
      cli({"presets", "get", "4", "-o", dir.filePath("four.preset"), "--port", sim.portPath()})
          .exit,
      0);
  // Fetching the two files already sent frames, so the trace is not empty; the test compares
  // against this count instead.
  const int sentBefore = received(trace).size();
  QByteArray preset = bytesOf(dir.filePath("four.preset"));
  preset[16 + 100] = char(preset[16 + 100] ^ 0x01); // one bit of the body, checksum as stored
  writeBytes(dir.filePath("bad.preset"), preset);
  QByteArray all = bytesOf(dir.filePath("all.ept"));
  // Blocks start after 16 bytes and are 301 long, so block 7 covers offsets 2123 to 2423 and the
  // flipped bit sits at 2173. The error must name that block.
  all[16 + 7 * 301 + 50] = char(all[16 + 7 * 301 + 50] ^ 0x40);
  writeBytes(dir.filePath("bad.ept"), all);

  CliResult r =
      cli({"presets", "put", dir.filePath("bad.preset"), "--yes", "--port", sim.portPath()});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("checksum is wrong")) << r.err.toStdString();
  r = cli({"restore", dir.filePath("bad.ept"), "--yes", "--port", sim.portPath()});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("block 7: its checksum is wrong")) << r.err.toStdString();
  // The same count as before means that neither the put nor the restore sent a frame.
  EXPECT_EQ(received(trace).size(), sentBefore);
}

TEST(CliFiles, SecretsAndReportsAreFiledSafely)
{
  QTemporaryDir dir;
  const QString config = dir.filePath("config.ini");
  writeBytes(dir.filePath("pw"), "letmein\n");
  // A config.ini that exists with a looser mode, and one that does not exist yet: owner-only.
  for (const bool existed : {true, false}) {
    // The second pass must start with no file, and the first pass's command has left one.
    QFile::remove(config);
    if (existed) {
      writeBytes(config, "[sys_config]\ntitle=Bench\n");
      // The mode is set explicitly because that of a newly created file depends on the umask.
      ASSERT_EQ(chmod(QFile::encodeName(config).constData(), 0644), 0);
    }
    const CliResult r =
        cli({"set-service-password", "--password-file", dir.filePath("pw"), "--config", config});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    struct stat st
    {
    };
    ASSERT_EQ(stat(QFile::encodeName(config).constData(), &st), 0);
    // The mask drops the file type but keeps the set-id and sticky bits, so those must be clear as
    // well.
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "existed " << existed;
  }
  // Looks at the file from the last pass, the one the command had to create itself.
  EXPECT_TRUE(bytesOf(config).contains("servicePasswordHash"));

  // A report that cannot be written is refused before the update starts.
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const CliResult r = cli(
      {"flash", image(dir, 2), "--report", "/nonexistent/dir/r.json", "--port", sim.portPath()});
  EXPECT_EQ(r.exit, 2) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("cannot write the report")) << r.err.toStdString();
}

// ---- signals ----------------------------------------------------------------------------------

TEST(CliSignals, FlashStopsAtABlockSignsOffAndReports)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath("sim.trace");
  // At ten bits a byte, the 60426 bytes of the image take more than 10 seconds at this rate, which
  // leaves room for the signal to arrive in mid-transfer.
  SimProcess sim({"--trace", trace, "--wire-baud", "57600"});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString report = dir.filePath("run.json");
  QProcess p;
  childprocess::endWithTest(p);
  p.start(cliPath(),
          {"--json", "flash", image(dir, 60), "--report", report, "--port", sim.portPath()});
  // GIVEN an update under way
  ASSERT_TRUE(waitUntil([&] { return p.readAllStandardOutput().contains("\"block\":3"); }, 20000) ||
              p.state() == QProcess::Running);
  // WHEN it gets Ctrl-C
  ::kill(pid_t(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(10000));
  // THEN it stops with 130, says where, and the processor was signed off
  EXPECT_EQ(p.exitCode(), 130);
  const QByteArray err = p.readAllStandardError();
  // Said once, and the progress says "interrupted", not that the update failed.
  EXPECT_EQ(QString::fromUtf8(err).count("stopped by SIGINT"), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("last block acknowledged")) << err.toStdString();
  EXPECT_FALSE(err.contains("FAILED")) << err.toStdString();
  const QJsonObject record = QJsonDocument::fromJson(bytesOf(report)).object();
  EXPECT_EQ(record.value("result").toString(), "interrupted");
  // The default of -2 makes a missing value fail here, where toInt's usual 0 would pass. The 60
  // blocks are numbered 0 to 59, so a value below 59 shows that the update really stopped short.
  EXPECT_GE(record.value("lastBlockAcknowledged").toInt(-2), 0);
  EXPECT_LT(record.value("lastBlockAcknowledged").toInt(), 59);
  // The trace is read again on each try, as the simulator may log the frame a little after the
  // program has ended. Exactly one such frame is demanded, so signing off twice fails too.
  EXPECT_TRUE(waitUntil(
      [&] {
        return received(trace)
                   .filter(QRegularExpression("^01 20 03 00 0D 00 02 00 00 00 E0"))
                   .size() == 1;
      },
      5000))
      << received(trace).join('\n').toStdString();
}

// A backup waits for the processor's next slot on the job's end alone: Ctrl-C wakes that wait
// at once (long before the --timeout), says what the backup waited for, and writes no file.
TEST(CliSignals, BackupWaitingForASlotEndsOnCtrlC)
{
  QTemporaryDir dir;
  SimProcess sim({"--silent-after-reply", "3"});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString out = dir.filePath("all.ept");
  QProcess p;
  childprocess::endWithTest(p);
  // The timeout of 600 seconds is far beyond the 10 seconds allowed below, so only the signal can
  // end the wait in time.
  p.start(cliPath(), {"--json", "--timeout", "600", "backup", "-o", out, "--port", sim.portPath()});
  // GIVEN a backup that got slots 0 to 2 and waits for slot 3, which never comes
  QByteArray said;
  ASSERT_TRUE(waitUntil(
      [&] {
        // Each read takes away what it returns, so the pieces are joined; the text may be split
        // between two of them.
        said += p.readAllStandardOutput();
        return said.contains("\"slot\":2");
      },
      20000))
      << said.toStdString();
  // WHEN it gets Ctrl-C
  ::kill(pid_t(p.processId()), SIGINT);
  ASSERT_TRUE(p.waitForFinished(10000));
  // THEN it ends with 130, naming the slot it waited for, and no file is there
  EXPECT_EQ(p.exitCode(), 130);
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(err.count("stopped by SIGINT"), 1) << err.toStdString();
  EXPECT_TRUE(err.contains("while waiting for the preset of slot 3 (reply 19)"))
      << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(out));
}

TEST(CliSignals, PasswordPromptGivesTheEchoBackOnEveryWayOut)
{
  QTemporaryDir dir;
  const QString img = image(dir, 2);
  // Zero stands for no signal: the prompt is ended by end of input instead.
  for (const int how : {SIGINT, SIGTERM, 0}) {
    SCOPED_TRACE(how);
    // No simulator is needed: the password is asked for before the port, which does not exist,
    // could matter.
    PtyRun run(
        {"flash", img, "--service", "--port", "/nonexistent", "--config", dir.filePath("c.ini")},
        80);
    ASSERT_TRUE(run.waitFor("Service password:")) << run.output.toStdString();
    // The prompt can show before the echo is switched off. Going on too early would test a
    // terminal that had nothing to restore.
    ASSERT_TRUE(waitUntil([&] { return !run.echoOn(); }, 5000));
    if (how)
      run.signal(how);
    else
      run.type("\x04"); // end of input
    const int status = run.finish();
    // SIGTERM must give 130 as well; 143 would mean that the signal killed the program without its
    // clean-up.
    EXPECT_EQ(status, how ? 130 : 2) << run.output.toStdString();
    // The settings belong to the terminal, not to the program, and can still be read after its end
    // because this side is held open.
    EXPECT_TRUE(run.echoOn());
    // One prompt text; a signal is told as such, not as a missing terminal.
    EXPECT_FALSE(run.output.contains("Please enter Password")) << run.output.toStdString();
    if (how) {
      EXPECT_TRUE(run.output.contains("at the password prompt")) << run.output.toStdString();
      EXPECT_FALSE(run.output.contains("no terminal")) << run.output.toStdString();
    }
  }
}

// ---- the terminal -----------------------------------------------------------------------------

TEST(CliTerminal, ProgressFitsTheWidthAndRedrawsInPlace)
{
  QTemporaryDir dir;
  // The name technicians use: long, stable, by id.
  const QString byId =
      dir.filePath("usb-Kelvo_Audio_Processor_MXR4067T_0123456789ABCDEF-if00-port0");
  SimProcess sim({"--link", byId, "--wire-baud", "230400"});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  PtyRun run({"flash", image(dir, 30), "--port", byId}, 80);
  ASSERT_EQ(run.finish(60000), 0) << run.output.toStdString();
  const QString out = QString::fromUtf8(run.output);
  // Every drawn line fits 79 columns and one line is drawn per port, moving up over the last.
  int drawn = 0;
  // Each redraw begins with a carriage return and an erase-line sequence, so every piece after a
  // split starts with the text drawn next.
  for (const QString &piece : out.split(QStringLiteral("\r\x1b[K"))) {
    // Only visible characters may count towards the width, so the carriage returns and cursor-up
    // sequences are taken out first.
    const QString line =
        piece.section(u'\n', 0, 0).remove(u'\r').remove(QRegularExpression("\x1b\\[\\d+A"));
    if (!line.contains(QRegularExpression(QStringLiteral("\\d+/\\d+ blocks"))))
      continue;
    ++drawn;
    // The name alone has 62 characters, so the line must be kept short on purpose. A line that
    // wrapped would take two rows, and moving up by one would no longer reach its start.
    EXPECT_LE(line.size(), 79) << line.toStdString();
    EXPECT_TRUE(line.contains(QLatin1String("-if00-port0"))) << line.toStdString();
  }
  EXPECT_GE(drawn, 3);
  // Redrawing n lines in place takes n - 1 moves up; the check allows one fewer.
  EXPECT_GE(out.count(QStringLiteral("\x1b[1A")), drawn - 2);
  EXPECT_TRUE(out.contains(QLatin1String("30/30 blocks"))) << out.toStdString();
}

TEST(CliTerminal, AnExistingFileIsReplacedOnlyWhenTheQuestionIsAnsweredYes)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString file = dir.filePath("lobby.preset");
  // The Enter key sends a carriage return, which the terminal normally turns into the newline that
  // a program reads.
  for (const char *answer : {"n\r", "y\r"}) {
    writeBytes(file, "old");
    PtyRun run({"--port", sim.portPath(), "presets", "get", "0", "-o", file}, 80);
    ASSERT_TRUE(run.waitFor("Replace it?")) << run.output.toStdString();
    run.type(answer);
    const int status = run.finish();
    EXPECT_EQ(status, answer[0] == 'y' ? 0 : 2) << run.output.toStdString();
    // Declined, the file keeps its 3 bytes "old"; accepted, it has the 317 bytes of one preset.
    EXPECT_EQ(bytesOf(file).size(), answer[0] == 'y' ? 317 : 3);
  }
}

// The question's title stands on its own line, and a signal at the question ends the command
// as interrupted.
TEST(CliTerminal, TheRestoreQuestionReadsAsOneQuestionAndASignalEndsIt)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString file = dir.filePath("all.ept");
  // The file must be a valid backup, since a damaged one is refused before any question is asked.
  ASSERT_EQ(cli({"backup", "-o", file, "--port", sim.portPath()}).exit, 0);
  PtyRun run({"restore", file, "--port", sim.portPath()}, 80);
  ASSERT_TRUE(run.waitFor("[y/N]")) << run.output.toStdString();
  // Catches a title that ends in a full stop and is then run together with the prompt's colon.
  EXPECT_FALSE(run.output.contains(".: ")) << run.output.toStdString();
  run.signal(SIGINT);
  EXPECT_EQ(run.finish(), 130) << run.output.toStdString();
  // The status alone could also come from a plain death by SIGINT; the message shows that the
  // program handled it.
  EXPECT_EQ(run.output.count("stopped by SIGINT"), 1) << run.output.toStdString();
}

TEST(CliTerminal, OutsideTextsReachTheTerminalEscaped)
{
  QTemporaryDir dir;
  QJsonArray presets;
  for (int s = 0; s < 16; ++s) {
    QByteArray body(287, char(s));
    // Both names are exactly 9 bytes, so the body stays 287 long. Slot 2 gets a clear-screen
    // sequence and a bell before "Hall". The filler of slot 7 is itself the bell byte, so printing
    // it raw would fail the check below too.
    body.replace(0, 9, s == 2 ? QByteArray("\x1b[2J\x07Hall", 9) : QByteArray("Plain    "));
    presets.append(QJsonObject{{"slot", s}, {"body", QString::fromLatin1(body.toHex())}});
  }
  writeBytes(dir.filePath("state.json"),
             QJsonDocument(QJsonObject{{"pin", "6874"}, {"presets", presets}}).toJson());
  SimProcess sim({"--state", dir.filePath("state.json")});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const CliResult r = cli({"presets", "list", "--port", sim.portPath()});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_FALSE(r.out.contains('\x1b'));
  EXPECT_FALSE(r.out.contains('\x07'));
  // The doubled backslashes stand for visible text: the listing must show a backslash, an x and
  // two digits in place of each control byte.
  EXPECT_TRUE(r.out.contains("002.\\x1b[2J\\x07Hall")) << r.out.toStdString();
}

// ---- the trace --------------------------------------------------------------------------------

TEST(CliTrace, EveryFrameInHexWithMillisecondsAndTheChecks)
{
  QTemporaryDir dir;
  // One simulator serves both runs. The first gets the intact reply and writes the trace file; the
  // second gets the damaged one and shows its trace on stderr.
  SimProcess sim({"--corrupt-reply", "2"});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString trace = dir.filePath("cli.trace");
  ASSERT_EQ(cli({"test", "--trace", trace, "--port", sim.portPath()}).exit, 0);
  // The second reply arrives damaged: the trace shows it and the check that dropped it.
  const CliResult r = cli({"test", "-v", "--timeout", "0.5", "--port", sim.portPath()});
  const QStringList lines = QString::fromLatin1(bytesOf(trace)).split('\n', Qt::SkipEmptyParts);
  // "<ms> PORT tx|rx HEX", "<ms> PORT note TEXT"; frames name their port.
  const QRegularExpression shape("^ *\\d+ \\S+ (tx|rx|note) ");
  for (const QString &line : lines)
    EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
  // The path goes into a pattern, where characters such as a dot would otherwise have a special
  // meaning.
  const QString port = QRegularExpression::escape(sim.portPath());
  EXPECT_EQ(lines
                .filter(QRegularExpression("^ *\\d+ " + port +
                                           " tx 01 20 03 00 0E 00 00 00 00 00 10 00 7C 40$"))
                .size(),
            1);
  // Only the start of the reply is fixed here, while the sent frame above must match to its last
  // byte.
  EXPECT_EQ(lines.filter(QRegularExpression("^ *\\d+ " + port + " rx 01 20 03 ")).size(), 1);
  // A note that belongs to no port has a dash in the port's column.
  EXPECT_EQ(lines.filter(QRegularExpression("^ *\\d+ - note side: host")).size(), 1);
  EXPECT_EQ(lines.filter("check checksum: ok").size(), 1);
  EXPECT_TRUE(r.err.contains("check checksum: FAILED")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(" tx 01 20 03 00 0E")) << r.err.toStdString();
}

// ---- the README ------------------------------------------------------------------------------

// The Global Presets examples, run from a script (no terminal) with the simulator as P.
TEST(Readme, PresetExamplesRunAsWritten)
{
  QFile readme(QStringLiteral(KELVO_SOURCE_DIR "/README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype at = text.indexOf(QLatin1String("presets get 3 -o lobby.preset"));
  ASSERT_GE(at, 0);
  // Finds the code block around the known example: the nearest fence before it and the next one
  // after it.
  const qsizetype begin = text.lastIndexOf(QLatin1String("```"), at);
  const qsizetype end = text.indexOf(QLatin1String("```"), at);
  QStringList examples;
  // Only command lines are kept, which also drops whatever follows the opening fence on its line.
  // The part after a # is the README's own remark.
  for (const QString &line : text.mid(begin + 3, end - begin - 3).split(u'\n'))
    if (line.startsWith(QLatin1String("kelvo-cli ")))
      examples << line.section(u'#', 0, 0).trimmed();
  // Without a lower bound, a reshaped README could leave few examples or none, and the loop below
  // would pass without testing much.
  ASSERT_GE(examples.size(), 7);

  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The build directory comes first, so the kelvo-cli just built wins over an installed one.
  env.insert("PATH", QStringLiteral(KELVO_BIN_DIR) + u':' + env.value("PATH"));
  env.insert("P", sim.portPath());
  // The examples run in the README's order and share one directory, so a later one can use a file
  // that an earlier one wrote.
  for (const QString &example : examples) {
    SCOPED_TRACE(example.toStdString());
    QProcess shell;
    childprocess::endWithTest(shell);
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(dir.path());
    QString command = example;
    // The README's bare P becomes a quoted shell variable. The space is part of the match, so a P
    // at the very end of a line would stay as it is.
    command.replace(QLatin1String("--port P "), QLatin1String("--port \"$P\" "));
    shell.start("bash", {"-c", command});
    // With its input closed, a command that asks a question reads end of input at once instead of
    // waiting for the time limit.
    shell.closeWriteChannel();
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  }
  // Exit statuses alone do not show that files were written; the sizes are those of one preset and
  // of a full backup.
  EXPECT_EQ(bytesOf(dir.filePath("lobby.preset")).size(), 317);
  EXPECT_EQ(bytesOf(dir.filePath("site.ept")).size(), 4832);
}
