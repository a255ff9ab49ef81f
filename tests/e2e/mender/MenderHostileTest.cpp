// The Update Module against what a hostile artifact, gateway file or second deployment can
// hand it, without Mender or a processor: each case is refused before any processor is
// touched, says why in a short message, and leaves the module's folders as they were.
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/NamedRows.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namedrows::PrintTo;

struct ModuleRun
{
  // Stays -1 when the run had to be killed, which matches no expected exit code, so a hang fails
  // the comparison.
  int exit = -1;
  QByteArray err;
};

// Every file and folder below `root`, with a file's bytes and a link's target.
std::map<QString, QByteArray> treeOf(const QString &root)
{
  // Keyed by relative path and sorted, so two snapshots compare equal whatever order the folders
  // are listed in.
  std::map<QString, QByteArray> tree;
  // System brings in FIFOs and dangling links, Hidden the dot files. Links to folders are listed
  // but not entered, since FollowSymlinks is not given.
  QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    // The link test comes first because isDir() and isFile() look at the link's target. A FIFO
    // ends up as "(special)" and is never opened, as reading one without a writer would block.
    tree[QDir(root).relativeFilePath(path)] = info.isSymLink()
                                                  ? "-> " + info.symLinkTarget().toUtf8()
                                              : info.isDir()  ? QByteArray("/")
                                              : info.isFile() ? bytesOf(path)
                                                              : QByteArray("(special)");
  }
  return tree;
}

// A throwaway gateway on disk: the ports file, the module's state folder and a payload folder,
// with the means to run the module against them. Two processes started through the same object
// share one state folder, and that is what makes them compete for the lock.
class Gateway
{
public:
  Gateway()
  {
    QDir(m_dir.path()).mkpath("state");
    QDir(m_dir.path()).mkpath("files/header");
    QDir(m_dir.path()).mkpath("files/tmp");
    // A well-formed port line, so that a row which leaves this file alone is refused for its own
    // reason and not for this one.
    writeBytes(path("gateway"), "/dev/ttyUSB0\n");
  }
  // Only builds the name and creates nothing; path(".") is the root that the snapshots are taken
  // of.
  QString path(const QString &name) const { return m_dir.filePath(name); }
  QString files() const { return path("files"); }
  QString state() const { return path("state"); }

  QProcessEnvironment environment() const
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Put in front of the existing PATH, so a lookup of kelvo-cli by name finds the one just built
    // before an installed one.
    env.insert("PATH", QStringLiteral(KELVO_BIN_DIR ":") + env.value("PATH"));
    env.insert("KELVO_MENDER_CONF", path("gateway"));
    env.insert("KELVO_MENDER_STATE", state());
    return env;
  }
  // Returns without waiting, so a test can act while the step runs; run() adds the wait. The
  // process must end before this object does, because its working directory and files are in the
  // temporary folder.
  void start(QProcess &p, const QStringList &args, bool wrapper = false) const
  {
    p.setProcessEnvironment(environment());
    p.setWorkingDirectory(m_dir.path());
    if (wrapper)
      p.start(QStringLiteral(KELVO_SOURCE_DIR "/packaging/mender/kelvo-processor"), args);
    else
      p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath("kelvo-cli"),
              QStringList{"mender"} + args);
    // A child that reads standard input gets end of file at once and cannot wait for the test to
    // type something.
    p.closeWriteChannel();
  }
  ModuleRun run(const QStringList &args, bool wrapper = false) const
  {
    QProcess p;
    childprocess::endWithTest(p);
    start(p, args, wrapper);
    ModuleRun r;
    if (!p.waitForFinished(kGenerousWaitMs)) {
      // The second wait collects the killed process, so it is gone before its QProcess is
      // destroyed.
      p.kill();
      p.waitForFinished();
      r.err = "did not end";
      return r;
    }
    r.exit = p.exitCode();
    r.err = p.readAllStandardError();
    return r;
  }

private:
  QTemporaryDir m_dir;
};

// One refused call. Exit 1 stands for a deployment that cannot go on, exit 2 for a call naming a
// state the module does not know. The text in says has to appear in standard error.
struct DownloadCase
{
  const char *name;
  // Gets a const Gateway because it changes only what is on disk.
  std::function<void(const Gateway &)> setUp;
  QStringList args; // FILES stands for the payload's folder
  int exit;
  const char *says;
  bool wrapper = false;
};

class MenderRefuses : public ::testing::TestWithParam<DownloadCase>
{
};

TEST_P(MenderRefuses, BeforeAnyProcessorWithTheReasonAndNothingChanged)
{
  const DownloadCase &c = GetParam();
  Gateway g;
  c.setUp(g);
  // Taken after setUp, so the files a row plants belong to the expected state and only changes by
  // the module count.
  const auto before = treeOf(g.path("."));
  QStringList args;
  // Copied by value, since replace() works in place and the row is const. {"Download", "FILES"}
  // becomes "Download" and the full path of the payload folder.
  for (QString a : c.args)
    args << a.replace("FILES", g.files());
  const ModuleRun r = g.run(args, c.wrapper);
  EXPECT_EQ(r.exit, c.exit) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(c.says)) << r.err.left(1000).toStdString();
  // Echoed input is cut short: the message stays one short line.
  EXPECT_LT(r.err.size(), 500) << r.err.left(1000).toStdString();
  // Also catches leftovers, such as a deployment folder created before the refusal and not
  // removed.
  EXPECT_EQ(treeOf(g.path(".")), before);
}

// Writes the bytes unchecked, so a row can also supply something that is not valid JSON.
void meta(const Gateway &g, const QByteArray &json)
{
  writeBytes(g.path("files/header/meta-data"), json);
}

// Each row changes one thing in a fresh Gateway or in the call. Rows that do not call meta() leave
// the header folder empty, so their refusal has to come before any complaint about missing
// meta-data. The 97000 brackets are both too long and deeply nested JSON; the expected message is
// about length, so the size has to be checked before parsing.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenderRefuses,
    ::testing::Values(
        DownloadCase{"TypeANumber",
                     [](const Gateway &g) { meta(g, R"({"type": 5})"); },
                     {"Download", "FILES"},
                     1,
                     "its \"type\" is a number, not a text"},
        DownloadCase{"TypeNull",
                     [](const Gateway &g) { meta(g, R"({"type": null})"); },
                     {"Download", "FILES"},
                     1,
                     "its \"type\" is null"},
        DownloadCase{"TypeAList",
                     [](const Gateway &g) { meta(g, R"({"type": ["firmware"]})"); },
                     {"Download", "FILES"},
                     1,
                     "its \"type\" is a list"},
        DownloadCase{"TypeAnObject",
                     [](const Gateway &g) { meta(g, R"({"type": {"firmware": 1}})"); },
                     {"Download", "FILES"},
                     1,
                     "its \"type\" is an object"},
        DownloadCase{"AnUnknownKey",
                     [](const Gateway &g) { meta(g, R"({"type": "firmware", "flash": "all"})"); },
                     {"Download", "FILES"},
                     1,
                     "it holds the unknown key \"flash\""},
        DownloadCase{
            "ALongTypeIsEchoedShort",
            [](const Gateway &g) { meta(g, "{\"type\": \"" + QByteArray(60000, 'x') + "\"}"); },
            {"Download", "FILES"},
            1,
            "(60000 characters)"},
        DownloadCase{"MetaDataOfAHundredKilobytes",
                     [](const Gateway &g) { meta(g, QByteArray(97000, '[')); },
                     {"Download", "FILES"},
                     1,
                     "is longer than 65536 bytes"},
        DownloadCase{"TheMarkIsASymlink",
                     [](const Gateway &g) {
                       // The target exists and has content, so a write through the link would show
                       // as a changed "victim" in the snapshot.
                       writeBytes(g.path("victim"), "kept\n");
                       QFile::link(g.path("victim"), g.path("files/tmp/kelvo-deployment-id"));
                     },
                     {"Download", "FILES"},
                     1,
                     "cannot write"},
        DownloadCase{"TheTmpFolderIsASymlink",
                     [](const Gateway &g) {
                       // rmdir works because the folder is still empty, and it has to go first:
                       // QFile::link does not replace an existing name.
                       QDir(g.files()).rmdir("tmp");
                       QDir(g.path(".")).mkpath("elsewhere");
                       // Anything written through this link would turn up below "elsewhere" in the
                       // second snapshot.
                       QFile::link(g.path("elsewhere"), g.path("files/tmp"));
                     },
                     {"Download", "FILES"},
                     1,
                     "is not a folder (a symbolic link is not taken)"},
        DownloadCase{"ANulInAGatewayLine",
                     [](const Gateway &g) {
                       // The length is given because the text would otherwise end at the NUL: 8
                       // bytes of "/dev/tty", the NUL, 4 of "USB0" and the newline make 14.
                       writeBytes(g.path("gateway"), QByteArray("/dev/tty\0USB0\n", 14));
                     },
                     {"Download", "FILES"},
                     1,
                     "line 1: \"/dev/tty\\x00USB0\" is not a port"},
        DownloadCase{
            "AnEscapeInAGatewayLine",
            [](const Gateway &g) { writeBytes(g.path("gateway"), "/dev/tty\x1b[2JUSB0\n"); },
            {"Download", "FILES"},
            1,
            "no control character"},
        DownloadCase{
            "AGatewayUrlTheCliRefuses",
            [](const Gateway &g) { writeBytes(g.path("gateway"), "rfc2217://host:99999\n"); },
            {"Download", "FILES"},
            1,
            "line 1: \"rfc2217://host:99999\" is not a port"},
        DownloadCase{"AGatewayLineThatIsNoPort",
                     [](const Gateway &g) {
                       // The line is 5008 characters long, far over the 500 bytes the whole
                       // message may take, so it passes only if the echo is shortened.
                       writeBytes(g.path("gateway"), "ttyUSB0 " + QByteArray(5000, 'y') + "\n");
                     },
                     {"Download", "FILES"},
                     1,
                     "characters)\" is not a port"},
        DownloadCase{"TheGatewayFileIsAFifo",
                     [](const Gateway &g) {
                       // The constructor's file has to go first, as mkfifo fails on an existing
                       // name. Nothing ever writes to the FIFO, so a plain blocking open would
                       // hang until run() gives up.
                       QFile::remove(g.path("gateway"));
                       ::mkfifo(QFile::encodeName(g.path("gateway")).constData(), 0600);
                     },
                     {"Download", "FILES"},
                     1,
                     "is a FIFO"},
        DownloadCase{"TheGatewayFileIsAFolder",
                     [](const Gateway &g) {
                       QFile::remove(g.path("gateway"));
                       QDir(g.path(".")).mkpath("gateway");
                     },
                     {"Download", "FILES"},
                     1,
                     "is a folder"},
        DownloadCase{"ADeploymentIsOpen",
                     [](const Gateway &g) {
                       // The same leftover as in the commit row below, met here by a new Download
                       // and there by ArtifactCommit; each step has its own reason to refuse it.
                       QDir(g.state()).mkpath("deployment");
                       writeBytes(g.path("state/deployment/deployment.json"), "{}");
                     },
                     {"Download", "FILES"},
                     1,
                     "neither committed nor rolled back"},
        DownloadCase{"CommitWithoutAnInstall",
                     [](const Gateway &g) {
                       QDir(g.state()).mkpath("deployment");
                       writeBytes(g.path("state/deployment/deployment.json"), "{}");
                     },
                     {"ArtifactCommit", "FILES"},
                     1,
                     "nothing was installed: ArtifactInstall has not run"},
        DownloadCase{"AStateMenderNeverSends",
                     [](const Gateway &) {},
                     {"Bogus", "FILES"},
                     2,
                     "\"Bogus\" is not a state Mender runs an Update Module in"},
        DownloadCase{"TheWrapperTakesNoOptionForAState",
                     [](const Gateway &) {},
                     {"--trace=written", "FILES"},
                     2,
                     "unknown state",
                     true}),
    [](const auto &info) { return std::string(info.param.name); });

// One Download waits on Mender's stream; a second one at the same time is refused at once,
// and SIGTERM ends the first at once, leaving no deployment behind.
TEST(MenderDownload, OneAtATimeAndEndedAtOnceBySigterm)
{
  Gateway g;
  // No writer ever opens this FIFO, so the first Download stays blocked on the stream for as long
  // as the test needs it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(g.path("files/stream-next")).constData(), 0600), 0);
  QProcess first;
  childprocess::endWithTest(first);
  g.start(first, {"Download", g.files()});
  ASSERT_TRUE(first.waitForStarted());
  // The folder's appearance shows that the first Download is at work on the shared state. Starting
  // the second one earlier would leave open which of the two is refused.
  ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(g.path("state/deployment")); }));

  Gateway other;
  QProcess second;
  childprocess::endWithTest(second);
  second.setProcessEnvironment(g.environment());
  // The payload is another one, but the run goes through g and so uses the same state folder; the
  // conflict is over the state, not the payload.
  const ModuleRun refused = g.run({"Download", other.files()});
  EXPECT_EQ(refused.exit, 1);
  EXPECT_TRUE(refused.err.contains("another step of a deployment is running"))
      << refused.err.toStdString();

  ::kill(pid_t(first.processId()), SIGTERM);
  // Five seconds is enough only if the signal interrupts the wait on the stream, which would
  // otherwise never end.
  ASSERT_TRUE(first.waitForFinished(5000)) << "Download went on after SIGTERM";
  EXPECT_EQ(first.exitCode(), 130);
  EXPECT_TRUE(first.readAllStandardError().contains("stopped by SIGTERM"));
  // With this folder left behind, the next Download would be refused as neither committed nor
  // rolled back.
  EXPECT_FALSE(QFileInfo::exists(g.path("state/deployment")));
  // The lock went with the process: the next Download gets past it.
  const ModuleRun next = g.run({"Download", other.files()});
  // Only the lock's message is ruled out. The payload in other has no meta-data, so this Download
  // may still fail for another reason, and its exit code is not checked.
  EXPECT_FALSE(next.err.contains("another step")) << next.err.toStdString();
}

// The lock held by any other process (a step still running) refuses a step before it checks
// anything.
TEST(MenderDownload, ALockHeldElsewhereRefusesTheStep)
{
  Gateway g;
  // The lock is on the state folder itself, which needs no lock file; a read-only descriptor is
  // enough for flock.
  const int fd = ::open(QFile::encodeName(g.state()).constData(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  // Nobody else uses this fresh folder, so the call returns at once. The lock belongs to this open
  // descriptor and lasts until the close after the run, so the module, in its own process, finds
  // it taken.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const auto before = treeOf(g.path("."));
  const ModuleRun r = g.run({"Download", g.files()});
  ::close(fd);
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("one deployment at a time")) << r.err.toStdString();
  // A flock leaves nothing on disk, so the snapshot shows only what the refused step itself did.
  EXPECT_EQ(treeOf(g.path(".")), before);
}

} // namespace
