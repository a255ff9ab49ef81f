// The Update Module under Mender's own tools: artifacts made by mender-artifact, installed,
// committed and rolled back by a real `mender` against two simulated processors, one on its
// pseudo-terminal and one behind ser2net (RFC 2217). Mender runs in a mount namespace whose
// module folder and artifact_info are the test's, with its configuration and data in the
// test's temporary folder, so the machine is left as it was.
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/Ser2netProcess.h"
#include "support/SimProcess.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {

// Frames a processor receives for a preset backup: one request, answered by all 16 presets.
constexpr int kBackupFrames = 1;

struct ToolRun
{
  int exit = -1;
  QString output; // stdout and stderr together, as a person would read them
};

QByteArray imageOf(int bytes, int seed)
{
  QByteArray image(bytes, '\0');
  for (int i = 0; i < bytes; ++i)
    image[i] = char((i * 31 + seed * 7 + i / 1024) & 0xFF);
  return image;
}

// What the processor holds after taking an image: the file padded to its blocks.
QByteArray padded(const QByteArray &image)
{
  return image + QByteArray((image.size() / 1024 + 1) * 1024 - image.size(), '\0');
}

QString sha256(const QByteArray &bytes)
{
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// How a private mount namespace is made here. Normally `unshare -m` alone (as root; `-rm`, with a
// user namespace, otherwise). In a chroot or a container whose root is not a mount point,
// unshare cannot make that root private: there the namespace keeps the propagation it was
// given, binds the root onto itself, changes into that bind (reached as "/..", which crosses
// the mount lying on the root) and makes it private before anything else is mounted.
struct Namespace
{
  enum Kind { Plain, SelfBound, None } kind = None;
  QString reason; // why none could be made, in one line
};

QString firstLine(const QByteArray &output)
{
  const QString text = QString::fromLocal8Bit(output).trimmed();
  return text.left(text.indexOf(u'\n'));
}

// The mount made on the chroot's root by a self-bound namespace stays where the root's own
// mount propagates it; it is removed on the way out (nothing to remove is no error).
const char *const kSelfBoundPrelude = "mount --rbind / / && cd -P /.. && exec chroot . sh \"$@\"";
const char *const kSelfBoundCleanup = "umount -c -l /.. 2>/dev/null";

QStringList namespaceCommand(Namespace::Kind kind, const QString &script)
{
  const QString unshare = geteuid() == 0 ? QStringLiteral("-m") : QStringLiteral("-rm");
  if (kind == Namespace::Plain)
    return {"unshare", unshare, "sh", script};
  const QString outer =
      QStringLiteral("unshare -m --propagation unchanged sh -c '%1' sh \"$@\"; "
                     "status=$?; %2; exit $status")
          .arg(QString::fromLatin1(kSelfBoundPrelude), QString::fromLatin1(kSelfBoundCleanup));
  return {"sh", "-c", outer, "sh", script};
}

const Namespace &mountNamespace()
{
  static const Namespace found = [] {
    Namespace ns;
    QTemporaryDir dir;
    const QString probe = dir.filePath("probe");
    QFile script(probe);
    if (!script.open(QIODevice::WriteOnly) ||
        script.write("set -e\nmount --make-rprivate /\nmount -t tmpfs probe /mnt\n") < 0)
      return Namespace{Namespace::None, QStringLiteral("cannot write the probe script")};
    script.close();
    QStringList tried;
    for (const Namespace::Kind kind : {Namespace::Plain, Namespace::SelfBound}) {
      QStringList command = namespaceCommand(kind, probe);
      QProcess p;
      childprocess::endWithTest(p);
      p.setProcessChannelMode(QProcess::MergedChannels);
      p.start(command.takeFirst(), command);
      if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
      }
      if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return Namespace{kind, {}};
      tried << firstLine(p.readAll());
    }
    return Namespace{Namespace::None,
                     QStringLiteral("no private mount namespace can be made here for Mender: "
                                    "%1 (with its root bound onto itself: %2)")
                         .arg(tried.value(0), tried.value(1))};
  }();
  return found;
}

// Updates the simulator took whole, from its trace.
int completedUpdatesIn(const QString &trace)
{
  return int(bytesOf(trace).count("firmware complete"));
}

int receivedFrames(const QString &trace)
{
  return int(bytesOf(trace).count(" rx "));
}

class MenderModule : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (const char *tool : {"mender", "mender-artifact", "unshare"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        GTEST_SKIP() << tool << " is not installed; scripts/setup installs it";
    if (Ser2netProcess::executable().isEmpty())
      GTEST_SKIP() << "ser2net is not installed; scripts/setup installs it";
    if (!QFileInfo(QStringLiteral("/usr/share/mender/modules/v3")).isDir() ||
        !QFileInfo(QStringLiteral("/etc/mender")).isDir())
      GTEST_SKIP() << "mender-client's folders are missing; scripts/setup installs it";
    ASSERT_NE(mountNamespace().kind, Namespace::None) << mountNamespace().reason.toStdString();
    ASSERT_TRUE(dir.isValid());

    for (const char *folder : {"modules", "etc", "data", "state"})
      ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromLatin1(folder)));
    const QString module = QStringLiteral(KELVO_SOURCE_DIR "/packaging/mender/kelvo-processor");
    ASSERT_TRUE(QFile::copy(module, path("modules/kelvo-processor")));
    writeBytes(path("etc/artifact_info"), "artifact_name=factory\n");
    writeBytes(path("data/device_type"), "device_type=kelvo-gateway\n");
    writeBytes(
        path("mender.conf"),
        QStringLiteral("{\"DeviceTypeFile\": \"%1\"}\n").arg(path("data/device_type")).toUtf8());

    startSim(0);
    startSim(1);
    ASSERT_FALSE(HasFailure());
    // The first processor on its own port, the second behind the serial server.
    ports << path("proc0") << server.add(path("proc1"), Ser2netProcess::Kind::Rfc2217);
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
    writeBytes(path("gateway"), ("# two processors\n" + ports.join(u'\n') + "\n").toUtf8());
  }

  QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
  QString simFile(const char *what, int n) const
  {
    return dir.filePath(QStringLiteral("%1%2").arg(QString::fromLatin1(what)).arg(n));
  }

  // Starts (or starts again, with faults) processor n; its port is the link procN, so the
  // gateway file and the serial server keep naming it.
  void startSim(int n, const QStringList &faults = {})
  {
    sims[n] = std::make_unique<SimProcess>(
        QStringList{"--link", simFile("proc", n), "--state", simFile("presets", n),
                    "--firmware-out", simFile("firmware", n), "--trace", simFile("trace", n)} +
        faults);
    ASSERT_TRUE(sims[n]->start()) << sims[n]->errorText().toStdString();
  }

  QProcessEnvironment environment() const
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", QStringLiteral(KELVO_BIN_DIR ":") + env.value("PATH"));
    env.insert("KELVO_MENDER_CONF", path("gateway"));
    env.insert("KELVO_MENDER_STATE", path("state"));
    return env;
  }

  ToolRun run(const QString &program, const QStringList &args, int timeoutMs = 120000) const
  {
    QProcess p;
    childprocess::endWithTest(p);
    p.setProcessEnvironment(environment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.closeWriteChannel();
    const bool ended = p.waitForFinished(timeoutMs);
    EXPECT_TRUE(ended) << program.toStdString() << " did not end";
    if (!ended)
      p.kill();
    return {ended ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
  }

  // `mender ARGS` with the test's module folder, artifact_info, configuration and data, in a
  // private mount namespace (see mountNamespace()).
  ToolRun mender(const QStringList &args) const
  {
    const QString script = path("mender.sh");
    if (!QFileInfo::exists(script))
      writeBytes(script, "set -e\n"
                         "mount --make-rprivate /\n"
                         "mount --bind \"$1/modules\" /usr/share/mender/modules/v3\n"
                         "mount --bind \"$1/etc\" /etc/mender\n"
                         "d=$1; shift\n"
                         "exec mender --no-syslog --log-level info --config \"$d/mender.conf\" "
                         "--data \"$d/data\" \"$@\"\n");
    QStringList command = namespaceCommand(mountNamespace().kind, script);
    const QString program = command.takeFirst();
    return run(program, command + QStringList{dir.path()} + args);
  }

  QString artifact(const char *name, const QByteArray &image, const char *meta = nullptr)
  {
    const QString imagePath = dir.filePath(QStringLiteral("%1.bin").arg(name));
    const QString out = dir.filePath(QStringLiteral("%1.mender").arg(name));
    writeBytes(imagePath, image);
    QStringList args{"write", "module-image",  "-T", "kelvo-processor", "-n", name,
                     "-t",    "kelvo-gateway", "-f", imagePath,         "-o", out};
    if (meta) {
      writeBytes(path("meta.json"), meta);
      args << "-m" << path("meta.json");
    }
    const ToolRun made = run(QStringLiteral("mender-artifact"), args);
    EXPECT_EQ(made.exit, 0) << made.output.toStdString();
    return out;
  }

  int completedUpdates(int n) const { return completedUpdatesIn(simFile("trace", n)); }

  QString shownArtifact() const
  {
    return mender({"show-artifact"}).output.trimmed().split(u'\n').last();
  }

  // The module's own answer, asked as Mender asks it.
  QString supportsRollback() const
  {
    QDir().mkpath(path("payload"));
    QProcess p;
    childprocess::endWithTest(p);
    p.setProcessEnvironment(environment());
    p.start(path("modules/kelvo-processor"), {"SupportsRollback", path("payload")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QString committedSha(int n) const
  {
    QDir processors(path("state/processors"));
    for (const QString &sub : processors.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QJsonObject record =
          QJsonDocument::fromJson(bytesOf(processors.filePath(sub + "/image.json"))).object();
      if (record.value("port").toString() == ports[n])
        return record.value("sha256").toString();
    }
    return {};
  }

  // The simulator writes what it received after its final reply; wait for all of it.
  QByteArray firmware(int n, const QByteArray &expected) const
  {
    waitUntil([&] { return bytesOf(simFile("firmware", n)) == expected; }, 10000);
    return bytesOf(simFile("firmware", n));
  }

  // The first deployment: no committed image yet, so no rollback, and Mender commits at once.
  void deployFirst(const QByteArray &image)
  {
    ASSERT_EQ(supportsRollback(), "No\n");
    const ToolRun installed = mender({"install", artifact("v1", image)});
    ASSERT_EQ(installed.exit, 0) << installed.output.toStdString();
    ASSERT_EQ(shownArtifact(), "v1");
    for (int n = 0; n < 2; ++n) {
      ASSERT_EQ(firmware(n, padded(image)), padded(image)) << "processor " << n;
      ASSERT_EQ(committedSha(n), sha256(image));
    }
  }

  QTemporaryDir dir;
  std::unique_ptr<SimProcess> sims[2];
  Ser2netProcess server{dir.path()};
  QStringList ports;
};

TEST_F(MenderModule, FirstDeploymentHasNoRollbackAndIsCommittedAtOnce)
{
  const QByteArray v1 = imageOf(5000, 1);
  deployFirst(v1);
  EXPECT_EQ(supportsRollback(), "Yes\n");
  EXPECT_FALSE(QFileInfo::exists(path("state/deployment"))) << "Cleanup left the deployment";

  // The inventory names each processor, that it answers, and its committed image.
  const ToolRun inventory = run(KELVO_SOURCE_DIR "/packaging/mender/mender-inventory-kelvo", {});
  ASSERT_EQ(inventory.exit, 0) << inventory.output.toStdString();
  for (const QString &port : ports) {
    EXPECT_TRUE(inventory.output.contains("kelvo_processor=" + port + "\n"))
        << inventory.output.toStdString();
    EXPECT_TRUE(inventory.output.contains("kelvo_processor_test=" + port + " answers\n"))
        << inventory.output.toStdString();
    EXPECT_TRUE(
        inventory.output.contains("kelvo_processor_image_sha256=" + port + " " + sha256(v1) + "\n"))
        << inventory.output.toStdString();
  }
}

TEST_F(MenderModule, BothProcessorsUpdatedCommittedAndRolledBackOnRequest)
{
  const QByteArray v1 = imageOf(5000, 1), v2 = imageOf(7300, 2), v3 = imageOf(3000, 3);
  deployFirst(v1);

  // GIVEN a committed v1, WHEN v2 is installed and committed THEN both hold v2 byte-exact.
  ToolRun r = mender({"install", artifact("v2", v2)});
  ASSERT_EQ(r.exit, 0) << r.output.toStdString();
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(firmware(n, padded(v2)), padded(v2)) << "processor " << n;
  EXPECT_EQ(committedSha(0), sha256(v1)) << "committed before `mender commit`";
  r = mender({"commit"});
  ASSERT_EQ(r.exit, 0) << r.output.toStdString();
  EXPECT_EQ(shownArtifact(), "v2");
  EXPECT_EQ(committedSha(0), sha256(v2));
  EXPECT_EQ(committedSha(1), sha256(v2));
  // The flash report of the deployment is kept after Cleanup.
  const QJsonObject report =
      QJsonDocument::fromJson(bytesOf(path("state/last-flash-report.json"))).object();
  EXPECT_EQ(report.value("result").toString(), "ok");
  EXPECT_EQ(report.value("sha256").toString(), sha256(v2));
  EXPECT_EQ(report.value("processors").toArray().size(), 2);

  // WHEN v3 is installed and rolled back THEN both hold v2 again.
  r = mender({"install", artifact("v3", v3)});
  ASSERT_EQ(r.exit, 0) << r.output.toStdString();
  for (int n = 0; n < 2; ++n)
    ASSERT_EQ(firmware(n, padded(v3)), padded(v3)) << "processor " << n;
  r = mender({"rollback"});
  ASSERT_EQ(r.exit, 0) << r.output.toStdString();
  for (int n = 0; n < 2; ++n)
    EXPECT_EQ(firmware(n, padded(v2)), padded(v2)) << "processor " << n;
  EXPECT_EQ(shownArtifact(), "v2");
  EXPECT_FALSE(QFileInfo::exists(path("state/deployment")));
}

TEST_F(MenderModule, SecondProcessorSilentMidUpdateRollsTheFirstBack)
{
  const QByteArray v1 = imageOf(5000, 1), v2 = imageOf(20000, 2);
  deployFirst(v1);
  const ToolRun renamed = run(QStringLiteral(KELVO_BIN_DIR "/kelvo-cli"),
                              {"--port", ports[0], "presets", "rename", "4", "Lobby"});
  ASSERT_EQ(renamed.exit, 0) << renamed.output.toStdString();
  const QByteArray presetsBefore = bytesOf(simFile("presets", 0));
  ASSERT_FALSE(presetsBefore.isEmpty());

  // The second processor answers its preset backup and a few blocks, then nothing more.
  sims[1].reset();
  startSim(1, {"--silent-after", QString::number(kBackupFrames + 8)});
  ASSERT_FALSE(HasFailure());

  const int updatesBefore = completedUpdates(0);
  const ToolRun r = mender({"install", artifact("v2", v2)});
  EXPECT_NE(r.exit, 0) << r.output.toStdString();
  // The simulator notes an update in its trace as it ends, possibly after kelvo-cli has ended.
  EXPECT_TRUE(waitUntil([&] { return completedUpdates(0) == updatesBefore + 2; }, 10000))
      << "v2, then v1 again; seen " << completedUpdates(0) - updatesBefore;
  EXPECT_TRUE(r.output.contains(ports[0] + ": rolled back: committed image and presets"))
      << r.output.toStdString();
  // The first took v2, then got v1 and its presets back.
  EXPECT_EQ(firmware(0, padded(v1)), padded(v1));
  EXPECT_EQ(bytesOf(simFile("presets", 0)), presetsBefore);
  EXPECT_EQ(shownArtifact(), "v1");
  EXPECT_EQ(committedSha(0), sha256(v1));
  EXPECT_EQ(committedSha(1), sha256(v1));

  // The failure record says what became of each processor.
  const QJsonArray record = QJsonDocument::fromJson(bytesOf(path("state/last-failure.json")))
                                .object()
                                .value("processors")
                                .toArray();
  ASSERT_EQ(record.size(), 2) << bytesOf(path("state/last-failure.json")).toStdString();
  for (const QJsonValue &v : record) {
    const QJsonObject p = v.toObject();
    EXPECT_EQ(p.value("flash").toString(),
              p.value("port").toString() == ports[0] ? "ok" : "failed");
  }
}

TEST_F(MenderModule, ImageOf256BlocksFailsAtDownloadWithNothingSent)
{
  deployFirst(imageOf(5000, 1));
  const int before[2] = {receivedFrames(simFile("trace", 0)), receivedFrames(simFile("trace", 1))};

  const ToolRun r = mender({"install", artifact("big", imageOf(255 * 1024, 4))});
  EXPECT_NE(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("256 blocks")) << r.output.toStdString();
  EXPECT_EQ(receivedFrames(simFile("trace", 0)), before[0]);
  EXPECT_EQ(receivedFrames(simFile("trace", 1)), before[1]);
  EXPECT_EQ(shownArtifact(), "v1");
  EXPECT_FALSE(QFileInfo::exists(path("state/deployment")));
}

TEST_F(MenderModule, ServiceArtifactTakesThePasswordFromTheGatewayOnly)
{
  deployFirst(imageOf(5000, 1));
  writeBytes(path("password"), "s3rvice\n");
  const ToolRun set = run(QStringLiteral(KELVO_BIN_DIR "/kelvo-cli"),
                          {"set-service-password", "--password-file", path("password"), "--config",
                           path("config.ini")});
  ASSERT_EQ(set.exit, 0) << set.output.toStdString();
  const QByteArray service = imageOf(4000, 5);
  const QString artifactPath = artifact("svc", service, "{\"type\": \"service\"}");
  const QByteArray portLines = (ports.join(u'\n') + "\n").toUtf8();

  struct Row
  {
    const char *name;
    QByteArray settings; // gateway lines besides the ports
    const char *refusal; // in Mender's log; nullptr: installed
  };
  writeBytes(path("wrong"), "guess\n");
  const Row rows[] = {
      {"NoPasswordFileNamed", "", "needs service-password-file"},
      {"WrongPassword",
       ("service-password-file = " + path("wrong") + "\nsettings = " + path("config.ini") + "\n")
           .toUtf8(),
       "is incorrect"},
      {"PasswordOfTheGateway",
       ("service-password-file = " + path("password") + "\nsettings = " + path("config.ini") + "\n")
           .toUtf8(),
       nullptr},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    writeBytes(path("gateway"), row.settings + portLines);
    const int before[2] = {receivedFrames(simFile("trace", 0)),
                           receivedFrames(simFile("trace", 1))};
    const ToolRun r = mender({"install", artifactPath});
    if (row.refusal) {
      EXPECT_NE(r.exit, 0) << r.output.toStdString();
      EXPECT_TRUE(r.output.contains(row.refusal)) << r.output.toStdString();
      EXPECT_EQ(receivedFrames(simFile("trace", 0)), before[0]) << "sent despite the refusal";
      EXPECT_EQ(receivedFrames(simFile("trace", 1)), before[1]) << "sent despite the refusal";
      EXPECT_EQ(shownArtifact(), "v1");
      continue;
    }
    ASSERT_EQ(r.exit, 0) << r.output.toStdString();
    ASSERT_EQ(mender({"commit"}).exit, 0);
    EXPECT_EQ(shownArtifact(), "svc");
    for (int n = 0; n < 2; ++n)
      EXPECT_EQ(firmware(n, padded(service)), padded(service)) << "processor " << n;
  }
  // The password never went into Mender's data or the module's state.
  for (const char *folder : {"data", "state"}) {
    QProcess grep;
    childprocess::endWithTest(grep);
    grep.start("grep", {"-rl", "s3rvice", path(folder)});
    ASSERT_TRUE(grep.waitForFinished(10000));
    EXPECT_EQ(grep.readAllStandardOutput(), QByteArray()) << folder;
  }
}

TEST_F(MenderModule, ArtifactOfAnUnknownTypeFailsAtDownload)
{
  deployFirst(imageOf(5000, 1));
  const ToolRun r =
      mender({"install", artifact("odd", imageOf(4000, 6), "{\"type\": \"bootloader\"}")});
  EXPECT_NE(r.exit, 0) << r.output.toStdString();
  EXPECT_TRUE(r.output.contains("meta-data must be")) << r.output.toStdString();
  EXPECT_EQ(shownArtifact(), "v1");
  EXPECT_FALSE(QFileInfo::exists(path("state/deployment")));
}

} // namespace
