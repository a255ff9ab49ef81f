// kelvo-cli mender STATE FILES_DIR: the Update Module "kelvo-processor" that Mender calls for
// each state of a deployment (packaging/mender/kelvo-processor is the wrapper it runs), and
// kelvo-cli mender inventory for the inventory script. The processors are driven by this
// program's own flash, backup and restore commands, run as children.
#include "cli/CliCommand.h"
#include "cli/CliSignals.h"
#include "cli/commands/MenderArtifact.h"
#include "cli/commands/MenderChildren.h"
#include "cli/commands/MenderGateway.h"
#include "firmware/FirmwareImage.h"
#include "firmware/ServiceGate.h"
#include "settings/DeviceSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each state of a deployment runs as a process of its own, so these files in the deployment folder
// carry what one state must know of another. Download writes deployment.json and image.bin,
// ArtifactInstall writes install.json and has its flash child write flash-report.json, and
// ArtifactRollback writes rollback.json for ArtifactFailure to read. Renaming one would cut a
// deployment that is under way off from its earlier states.
const QString kDeploymentJson = QStringLiteral("deployment.json");
const QString kInstallJson = QStringLiteral("install.json");
const QString kFlashReport = QStringLiteral("flash-report.json");
const QString kRollbackJson = QStringLiteral("rollback.json");
const QString kImage = QStringLiteral("image.bin");
// The states Mender runs an Update Module with; any other word is refused.
const QStringList kStates = {QStringLiteral("Download"),
                             QStringLiteral("DownloadWithFileSizes"),
                             QStringLiteral("ProvidePayloadFileSizes"),
                             QStringLiteral("ArtifactInstall"),
                             QStringLiteral("NeedsArtifactReboot"),
                             QStringLiteral("ArtifactReboot"),
                             QStringLiteral("ArtifactVerifyReboot"),
                             QStringLiteral("ArtifactCommit"),
                             QStringLiteral("SupportsRollback"),
                             QStringLiteral("ArtifactRollback"),
                             QStringLiteral("ArtifactRollbackReboot"),
                             QStringLiteral("ArtifactVerifyRollbackReboot"),
                             QStringLiteral("ArtifactFailure"),
                             QStringLiteral("Cleanup")};

// One step of a deployment at a time: an exclusive lock on the state folder itself, taken
// before anything is checked and held until the process ends.
class DeploymentLock
{
public:
  // Makes the folder if need be, opens it and locks it without waiting. A second process gets
  // EWOULDBLOCK at once, so its state fails with a reason instead of hanging.
  bool take(const QString &root, QString *error)
  {
    if (!QDir().mkpath(root)) {
      *error = QStringLiteral("cannot make the folder %1").arg(root);
      return false;
    }
    // O_CLOEXEC keeps the descriptor out of the kelvo-cli children. An flock lasts until every
    // copy of its descriptor is closed, so a child that outlived this process would otherwise go
    // on holding it.
    m_fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
      *error = QStringLiteral("cannot open the folder %1: %2")
                   .arg(root, QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
      *error = errno == EWOULDBLOCK
                   ? QStringLiteral("another step of a deployment is running (it holds the lock "
                                    "on %1); one deployment at a time")
                         .arg(root)
                   : QStringLiteral("cannot lock %1: %2")
                         .arg(root, QString::fromLocal8Bit(std::strerror(errno)));
      return false;
    }
    return true;
  }
  // Closing the descriptor gives up the lock; this also covers a take() that opened the folder but
  // did not get the lock.
  ~DeploymentLock()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }

private:
  int m_fd = -1;
};

// UTC, so that the times in the records stay comparable when the time zone of the gateway changes.
QString now()
{
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// Carries out one state per object: a method reads what earlier states left in the deployment
// folder, does its work and returns the exit status of the command. The helpers put their reason
// in m_error and return false or nothing, and the state method hands that reason to fail(). The
// methods take no lock themselves; runMender holds it for the states of a deployment, while
// inventory() runs without it.
class Module
{
public:
  Module(CliContext &ctx, QString files)
      : m_ctx(ctx), m_files(std::move(files)), m_store(MenderStore::standardRoot())
  {}

  int download();
  int install();
  int supportsRollback();
  int rollback();
  int commit();
  int failure();
  int cleanup();
  int inventory();

private:
  int fail(const QString &message) { return m_ctx.out.fail(cliexit::kFailed, message); }
  void say(const QString &message) { m_ctx.out.say(QStringLiteral("kelvo-processor: ") + message); }
  // Reads the gateway file afresh and leaves the reason in m_error on failure. The file may be
  // edited between two states, which is why the ports of a running deployment are kept in
  // install.json and taken from there by commit, rollback and failure.
  std::optional<MenderGateway> gateway()
  {
    QString error;
    auto g = MenderGateway::read(MenderGateway::configPath(), &error);
    if (!g)
      m_error = error;
    return g;
  }
  bool readDeployment(QJsonObject *deployment);
  // The ports of the deployment, as ArtifactInstall took them from the gateway file.
  QStringList installedPorts(QJsonObject *install);
  // What the flash of ArtifactInstall did to each port: "ok", "failed" (with why), or, when
  // it was cut before it reported, "unknown" for all.
  std::map<QString, QJsonObject> flashResults(const QStringList &ports, const QJsonObject &install);
  QStringList flashArgs(const QString &image, bool service, const MenderGateway &gateway,
                        const QString &report);
  bool checkServicePassword(const MenderGateway &gateway);

  CliContext &m_ctx;
  QString m_files;
  MenderStore m_store;
  // The reason of the last helper that failed. commit() relies on it staying empty when
  // install.json is merely missing.
  QString m_error;
};

// False has two causes that m_error tells apart: no Download has left a deployment.json, or the
// file is there but cannot be read.
bool Module::readDeployment(QJsonObject *deployment)
{
  if (!QFileInfo::exists(m_store.deploymentFile(kDeploymentJson))) {
    m_error = QStringLiteral("no artifact was downloaded (%1 is missing)")
                  .arg(m_store.deploymentFile(kDeploymentJson));
    return false;
  }
  return menderjson::read(m_store.deploymentFile(kDeploymentJson), deployment, &m_error);
}

// Gives the ports in the order ArtifactInstall wrote them and fills `install` on the way. An empty
// list can mean that install.json is missing, that it cannot be read or that it lists no port; a
// missing file sets no m_error.
QStringList Module::installedPorts(QJsonObject *install)
{
  if (!QFileInfo::exists(m_store.deploymentFile(kInstallJson)) ||
      !menderjson::read(m_store.deploymentFile(kInstallJson), install, &m_error))
    return {};
  QStringList ports;
  for (const QJsonValue &p : install->value("ports").toArray())
    ports << p.toString();
  return ports;
}

std::map<QString, QJsonObject> Module::flashResults(const QStringList &ports,
                                                    const QJsonObject &install)
{
  // Every port gets a default entry first, and the report then replaces those it names. With ports
  // A and B, flashStarted true and a report that holds just A as "ok", A reads "ok" and B
  // "unknown"; with flashStarted false and no report both read "not flashed". The map is sorted by
  // port name, not in the order of the gateway file.
  std::map<QString, QJsonObject> results;
  QJsonObject report;
  QString error;
  const bool reported = menderjson::read(m_store.deploymentFile(kFlashReport), &report, &error);
  for (const QString &port : ports)
    results[port] = QJsonObject{{"result", install.value("flashStarted").toBool()
                                               ? QStringLiteral("unknown")
                                               : QStringLiteral("not flashed")}};
  if (reported)
    for (const QJsonValue &v : report.value("processors").toArray()) {
      const QJsonObject p = v.toObject();
      // A port that is not in the list is passed over, so the report cannot add a processor to the
      // deployment.
      if (results.count(p.value("port").toString()))
        results[p.value("port").toString()] = p;
    }
  return results;
}

QStringList Module::flashArgs(const QString &image, bool service, const MenderGateway &gateway,
                              const QString &report)
{
  // The report lies in this deployment's own folder: replacing one left by an earlier try of
  // the same state is intended.
  QStringList args{QStringLiteral("flash"), image, QStringLiteral("--report"), report,
                   QStringLiteral("--yes")};
  // The child gets the same password file and settings file that checkServicePassword() tried, so
  // both judge by the same input.
  if (service) {
    args << QStringLiteral("--service") << QStringLiteral("--password-file")
         << gateway.servicePasswordFile;
    if (!gateway.settingsFile.isEmpty())
      args << QStringLiteral("--config") << gateway.settingsFile;
  }
  return args;
}

// Tries the password before any processor is touched. Download does so, and ArtifactInstall does
// it again because the password file or the settings may have changed in between.
bool Module::checkServicePassword(const MenderGateway &gateway)
{
  if (gateway.servicePasswordFile.isEmpty()) {
    m_error = QStringLiteral("a \"Service only\" artifact needs service-password-file = PATH in "
                             "the gateway file %1")
                  .arg(MenderGateway::configPath());
    return false;
  }
  QString why;
  const std::optional<QString> entered = ServiceGate::readFile(gateway.servicePasswordFile, &why);
  if (!entered) {
    m_error = QStringLiteral("the service password file %1 cannot be read")
                  .arg(gateway.servicePasswordFile);
    return false;
  }
  // With no settings path the standard settings apply; flashArgs() matches this by leaving out
  // --config.
  const DeviceSettings settings = gateway.settingsFile.isEmpty()
                                      ? DeviceSettings::standard()
                                      : DeviceSettings(gateway.settingsFile);
  if (!ServiceGate(settings).opens(*entered)) {
    m_error =
        QStringLiteral("the service password in %1 is incorrect").arg(gateway.servicePasswordFile);
    return false;
  }
  return true;
}

// Takes the artifact's one file into the state folder and checks it as `flash` does; a
// refused image fails here, before any processor is touched.
int Module::download()
{
  // Every port of the gateway file is checked (as --port is) before anything else.
  const auto g = gateway();
  if (!g)
    return fail(m_error);

  const MenderArtifact artifact(m_files);
  MenderArtifact::Type type = MenderArtifact::Type::Firmware;
  if (!artifact.readType(&type, &m_error))
    return fail(m_error);
  const bool service = type == MenderArtifact::Type::Service;
  if (service && !checkServicePassword(*g))
    return fail(m_error);

  // Made here and only here, in one step: a folder that is there already is an open
  // deployment (the lock keeps a second Download from racing this one).
  if (!QDir().mkpath(m_store.root()))
    return fail(QStringLiteral("cannot make the folder %1").arg(m_store.root()));
  // A plain mkdir and not mkpath, which also succeeds on a folder that exists. EEXIST is thus the
  // sign of an open deployment, whose folder stays as it is.
  if (::mkdir(QFile::encodeName(m_store.deploymentDir()).constData(), 0700) != 0)
    return fail(
        errno == EEXIST
            ? QStringLiteral("%1 holds a deployment that was neither committed nor "
                             "rolled back; finish it (mender commit or mender rollback) "
                             "first")
                  .arg(m_store.deploymentDir())
            : QStringLiteral("cannot make the folder %1: %2")
                  .arg(m_store.deploymentDir(), QString::fromLocal8Bit(std::strerror(errno))));
  // Takes the new folder away again, so that a Download which fails while the artifact is being
  // taken does not block the next one. It may be used just after the mkdir above has succeeded;
  // before that the folder could belong to another deployment.
  const auto undo = [&](const QString &message) {
    QDir(m_store.deploymentDir()).removeRecursively();
    return fail(message);
  };
  // The id goes to two places, the tmp folder of the payload and deployment.json. cleanup()
  // removes the deployment folder only when the two agree.
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (!artifact.writeMark(id, &m_error))
    return undo(m_error);
  QJsonObject deployment{{"id", id},
                         {"artifact", artifact.name()},
                         {"type", service ? "service" : "firmware"},
                         {"downloaded", now()}};
  // Written before the image is taken, so that the folder carries its id from here on. Size, block
  // count and sha256 follow in a second write, once the image has been checked.
  if (!menderjson::write(m_store.deploymentFile(kDeploymentJson), deployment, &m_error))
    return undo(m_error);

  QString image;
  bool stopped = false;
  if (!artifact.takeImage(m_store.deploymentFile(kImage), &image, &m_error, &stopped)) {
    // A signal gets an exit status of its own, apart from a faulty artifact; the folder goes in
    // both cases.
    if (stopped) {
      QDir(m_store.deploymentDir()).removeRecursively();
      return m_ctx.out.fail(cliexit::kInterrupted,
                            QStringLiteral("stopped by %1 while the artifact was downloaded; "
                                           "nothing was kept")
                                .arg(clisignals::signalName()));
    }
    return undo(m_error);
  }

  // The file is checked as it lies on disk, so the recorded sum belongs to the bytes that will be
  // flashed. A refusal from here on leaves the folder in place, where cleanup() can match it by
  // its id.
  FirmwareImage checked;
  const auto loaded = checked.load(m_store.deploymentFile(kImage));
  if (!loaded.ok)
    return fail(QStringLiteral("%1 from the artifact: %2").arg(menderExcerpt(image), loaded.error));
  deployment.insert("image", image);
  deployment.insert("size", checked.fileSize());
  deployment.insert("blocks", checked.blockCount());
  // install() and commit() hold image.bin against this sum.
  deployment.insert("sha256", checked.sha256Hex());
  if (!menderjson::write(m_store.deploymentFile(kDeploymentJson), deployment, &m_error))
    return fail(m_error);
  say(QStringLiteral("%1: %2 bytes, %3 blocks, %4, sha256 %5 for %6 processor(s)")
          .arg(menderExcerpt(image))
          .arg(checked.fileSize())
          .arg(checked.blockCount())
          .arg(service ? "Service only" : "Firmware", checked.sha256Hex())
          .arg(g->ports.size()));
  return cliexit::kDone;
}

// Backs up the presets of every processor, then flashes them all at once; nothing is flashed
// unless every backup was written.
int Module::install()
{
  QJsonObject deployment;
  if (!readDeployment(&deployment))
    return fail(m_error);
  const auto g = gateway();
  if (!g)
    return fail(m_error);
  const bool service = deployment.value("type").toString() == QLatin1String("service");
  if (service && !checkServicePassword(*g))
    return fail(m_error);
  // The image is the one Download checked, byte for byte.
  if (menderFileSha256(m_store.deploymentFile(kImage)) != deployment.value("sha256").toString())
    return fail(QStringLiteral("the downloaded image %1 has changed since it was checked")
                    .arg(m_store.deploymentFile(kImage)));

  // Fixes the port list for the rest of the deployment. flashStarted is still false, so a stop
  // during the backups leaves rollback() with nothing to do.
  QJsonObject install{
      {"ports", QJsonArray::fromStringList(g->ports)}, {"flashStarted", false}, {"started", now()}};
  if (!menderjson::write(m_store.deploymentFile(kInstallJson), install, &m_error))
    return fail(m_error);

  say(QStringLiteral("backing up the presets of %1 processor(s)").arg(g->ports.size()));
  MenderChildren backups(m_ctx);
  // One child for each port, all started before the wait. Child i belongs to g->ports[i], and the
  // loop over the outcomes depends on that order.
  for (const QString &port : g->ports)
    backups.start({QStringLiteral("--port"), port, QStringLiteral("backup"), QStringLiteral("-o"),
                   m_store.backupFile(port), QStringLiteral("--yes")});
  const bool allEnded = backups.waitAll();
  QStringList failed;
  for (int i = 0; i < g->ports.size(); ++i)
    if (const auto o = backups.outcome(i); !o.ok)
      failed << QStringLiteral("%1: %2").arg(g->ports[i], o.error);
  // A wait ended by a signal refuses the flash too, even if every backup turns out to be written.
  if (!allEnded || !failed.isEmpty())
    return fail(QStringLiteral("no processor was flashed, the preset backup failed: ") +
                failed.join(QStringLiteral("; ")));

  // This must be on disk before the flash starts. If the gateway loses power during the flash
  // there is no report, and the flag makes flashResults() answer "unknown", so that rollback()
  // re-flashes the ports. Set afterwards, the same cut would read as "not flashed" and rollback()
  // would leave the processors as they are.
  install.insert("flashStarted", true);
  if (!menderjson::write(m_store.deploymentFile(kInstallJson), install, &m_error))
    return fail(m_error);
  // Unlike the backups, one child takes all the ports, given as repeated --port options: they
  // share one image and one report.
  QStringList args;
  for (const QString &port : g->ports)
    args << QStringLiteral("--port") << port;
  MenderChildren flash(m_ctx);
  flash.start(args + flashArgs(m_store.deploymentFile(kImage), service, *g,
                               m_store.deploymentFile(kFlashReport)));
  // The returned value is not needed: the outcome below decides, and a child that finished well in
  // spite of a signal counts as done.
  flash.waitAll();
  if (const auto o = flash.outcome(0); !o.ok) {
    // The outcome gives one error for the whole run; these lines add what is known of each port,
    // for example "/dev/ttyUSB0: failed: " and the reason from the report.
    QStringList lines;
    for (const auto &[port, r] : flashResults(g->ports, install))
      lines << QStringLiteral("%1: %2%3")
                   .arg(port, r.value("result").toString(),
                        r.contains("error") ? ": " + r.value("error").toString() : QString());
    return fail(QStringLiteral("the update failed (%1): %2")
                    .arg(o.error, lines.join(QStringLiteral("; "))));
  }
  say(QStringLiteral("every processor took the image; the report is %1")
          .arg(m_store.deploymentFile(kFlashReport)));
  return cliexit::kDone;
}

// "Yes" when every listed processor has a committed image to go back to and, once flashing
// has begun, a preset backup from this deployment. Mender asks before and after the install.
int Module::supportsRollback()
{
  // The ports come from the gateway file here, because Mender also asks before the install, when
  // there is no install.json yet.
  const auto g = gateway();
  if (!g)
    return fail(m_error);
  QJsonObject install;
  // Called to fill `install`. Without the file it stays empty and flashStarted reads false, so
  // just the committed image is asked for and not the backup.
  installedPorts(&install);
  const bool flashed = install.value("flashStarted").toBool();
  QStringList missing;
  for (const QString &port : g->ports) {
    QString why;
    if (!m_store.committed(port, &why))
      missing << QStringLiteral("%1: %2").arg(port, why);
    else if (flashed && !QFileInfo(m_store.backupFile(port)).isFile())
      missing << QStringLiteral("%1: no preset backup").arg(port);
  }
  if (!missing.isEmpty())
    say(QStringLiteral("no rollback: ") + missing.join(QStringLiteral("; ")));
  // Mender reads the bare word from stdout. No is an answer and not a failure, hence kDone either
  // way.
  std::fputs(missing.isEmpty() ? "Yes\n" : "No\n", stdout);
  std::fflush(stdout);
  return cliexit::kDone;
}

// Re-flashes every processor that took the new image with the image it was last committed
// with, then gives it back its presets. A processor whose update did not complete still holds
// the image it had (it takes an image only on completing the update) and is left alone.
int Module::rollback()
{
  QJsonObject install;
  const QStringList ports = installedPorts(&install);
  // A deployment that ended before or during its backups succeeds here, since its processors still
  // hold what they had.
  if (ports.isEmpty() || !install.value("flashStarted").toBool()) {
    say(QStringLiteral("no processor was flashed in this deployment; nothing to roll back"));
    return cliexit::kDone;
  }
  // Needed for the password and settings files that flashArgs() passes on; the ports come from
  // install.json.
  const auto g = gateway();
  if (!g)
    return fail(m_error);
  QJsonObject record{{"started", now()}};
  QJsonObject perPort;
  // A port that is being re-flashed: `flash` is the index of its child in `flashes`, and `backup`
  // the presets to restore once that child has succeeded.
  struct Step
  {
    QString port;
    int flash = -1;
    QString backup;
  };
  std::vector<Step> steps;
  MenderChildren flashes(m_ctx);
  for (const auto &[port, r] : flashResults(ports, install)) {
    const QString result = r.value("result").toString();
    // These two results mean that the old image is still in place. "ok" goes on to the re-flash,
    // and so does "unknown", where the new image may have been taken.
    if (result == QLatin1String("failed") || result == QLatin1String("interrupted")) {
      perPort.insert(port, QStringLiteral("not re-flashed: its update did not complete (%1)")
                               .arg(r.value("error").toString()));
      continue;
    }
    QString why;
    const auto committed = m_store.committed(port, &why);
    if (!committed) {
      perPort.insert(port, QStringLiteral("failed: %1").arg(why));
      continue;
    }
    // Looked for before the re-flash, so that no processor is taken back to its old image without
    // presets to give it.
    if (!QFileInfo(m_store.backupFile(port)).isFile()) {
      perPort.insert(port, QStringLiteral("failed: no preset backup"));
      continue;
    }
    say(QStringLiteral("%1: re-flashing the committed image %2 (%3)")
            .arg(port, committed->sha256, committed->artifact));
    // Each port has a child of its own, since the committed images can differ from port to port,
    // and a report file of its own, since the children run side by side. flash-report.json is not
    // reused: failure() still reads from it what ArtifactInstall did.
    steps.push_back({port,
                     flashes.start(QStringList{QStringLiteral("--port"), port} +
                                   flashArgs(committed->imagePath, committed->service, *g,
                                             m_store.deploymentFile(
                                                 QStringLiteral("rollback-flash-") +
                                                 MenderStore::processorKey(port) + ".json"))),
                     m_store.backupFile(port)});
  }
  // Waits for all re-flashes before the first restore starts. Children ended by a signal show up
  // as failed outcomes below.
  flashes.waitAll();
  MenderChildren restores(m_ctx);
  std::vector<std::pair<QString, int>> restoring;
  // Presets go back only to a processor whose re-flash succeeded; the others keep their backup
  // file and are recorded as failed.
  for (const Step &s : steps) {
    const auto o = flashes.outcome(s.flash);
    if (!o.ok) {
      perPort.insert(s.port,
                     QStringLiteral("failed: the committed image was not flashed: ") + o.error);
      continue;
    }
    restoring.emplace_back(
        s.port, restores.start({QStringLiteral("--port"), s.port, QStringLiteral("restore"),
                                s.backup, QStringLiteral("--yes")}));
  }
  restores.waitAll();
  for (const auto &[port, index] : restoring) {
    const auto o = restores.outcome(index);
    perPort.insert(port, o.ok ? QStringLiteral("rolled back: committed image and presets")
                              : QStringLiteral("failed: the committed image is back, the "
                                               "presets were not restored: ") +
                                    o.error);
  }
  // The texts in perPort carry the result: one that begins with "failed" makes the whole rollback
  // fail. "not re-flashed: ..." does not, as that port was rightly left alone. Keep this in mind
  // when rewording them.
  bool allOk = true;
  for (auto it = perPort.begin(); it != perPort.end(); ++it) {
    say(it.key() + QStringLiteral(": ") + it.value().toString());
    allOk = allOk && !it.value().toString().startsWith(QLatin1String("failed"));
  }
  record.insert("processors", perPort);
  record.insert("end", now());
  record.insert("result", allOk ? "ok" : "failed");
  QString error;
  // Reported but without effect on the exit status, which speaks of the processors and not of the
  // record.
  if (!menderjson::write(m_store.deploymentFile(kRollbackJson), record, &error))
    say(error);
  return allOk ? cliexit::kDone : fail(QStringLiteral("the rollback did not complete"));
}

// The new image becomes each processor's committed image.
int Module::commit()
{
  QJsonObject deployment, install;
  if (!readDeployment(&deployment))
    return fail(m_error);
  const QStringList ports = installedPorts(&install);
  // installedPorts() sets m_error for an unreadable install.json but not for a missing one, and
  // that picks the message here.
  if (ports.isEmpty())
    return fail(QStringLiteral("nothing was installed: ") +
                (m_error.isEmpty() ? QStringLiteral("ArtifactInstall has not run (%1 is missing)")
                                         .arg(m_store.deploymentFile(kInstallJson))
                                   : m_error));
  // Every port is looked at before the first one is committed. "unknown" refuses the commit just
  // as "failed" does, because nothing shows that the processor took the image.
  for (const auto &[port, r] : flashResults(ports, install))
    if (r.value("result").toString() != QLatin1String("ok"))
      return fail(QStringLiteral("%1 did not take the image; nothing is committed").arg(port));
  // A committed image is what a later rollback flashes, so it has to be the bytes that Download
  // checked and recorded.
  if (menderFileSha256(m_store.deploymentFile(kImage)) != deployment.value("sha256").toString())
    return fail(QStringLiteral("the downloaded image %1 has changed since it was flashed; nothing "
                               "is committed")
                    .arg(m_store.deploymentFile(kImage)));
  const QJsonObject record{{"sha256", deployment.value("sha256")},
                           {"size", deployment.value("size")},
                           {"artifact", deployment.value("artifact")},
                           {"type", deployment.value("type")},
                           {"committed", now()}};
  // The refusals above come before this loop, so that they leave the committed images of all ports
  // as they were.
  for (const QString &port : ports) {
    QString error;
    if (!m_store.commit(port, m_store.deploymentFile(kImage), record, &error))
      return fail(QStringLiteral("%1: %2").arg(port, error));
    say(QStringLiteral("%1: committed %2 (sha256 %3)")
            .arg(port, deployment.value("artifact").toString(),
                 deployment.value("sha256").toString()));
  }
  return cliexit::kDone;
}

// Leaves last-failure.json: for each processor, what the deployment did to it and the image
// it is left with.
int Module::failure()
{
  // A deployment can fail before install.json or rollback.json exists, so missing files are no
  // error here: the objects stay empty, and with no ports the record is written with an empty
  // processor list.
  QJsonObject deployment, install, rollback;
  readDeployment(&deployment);
  const QStringList ports = installedPorts(&install);
  QString ignored;
  menderjson::read(m_store.deploymentFile(kRollbackJson), &rollback, &ignored);
  const QJsonObject rolledBack = rollback.value("processors").toObject();
  QJsonArray processors;
  for (const auto &[port, r] : flashResults(ports, install)) {
    const QString result = r.value("result").toString();
    QString why;
    const auto committed = m_store.committed(port, &why);
    // What the rollback recorded for a port comes first, as it happened last. A port flashed "ok"
    // gets the text of rollback.json if it has one there; without it the port is said to have kept
    // the new image.
    QString state;
    if (rolledBack.contains(port))
      state = rolledBack.value(port).toString();
    else if (result == QLatin1String("ok"))
      state = QStringLiteral("took the new image, which was not rolled back");
    else if (result == QLatin1String("not flashed"))
      state = QStringLiteral("not flashed");
    else if (result == QLatin1String("unknown"))
      state = QStringLiteral("the update was cut before it reported: the image is unknown");
    else
      state = QStringLiteral("its update did not complete: ") + r.value("error").toString();
    say(port + QStringLiteral(": ") + state);
    // committedSha256 is empty for a port that has no committed image. Next to newSha256 it shows
    // which two images the state text speaks of.
    processors.append(QJsonObject{{"port", port},
                                  {"flash", result},
                                  {"state", state},
                                  {"committedSha256", committed ? committed->sha256 : QString()},
                                  {"newSha256", deployment.value("sha256")}});
  }
  const QJsonObject record{
      {"artifact", deployment.value("artifact")}, {"time", now()}, {"processors", processors}};
  if (!QDir().mkpath(m_store.root()) ||
      !menderjson::write(m_store.failureRecord(), record, &m_error))
    return fail(m_error);
  return cliexit::kDone;
}

int Module::cleanup()
{
  QJsonObject deployment;
  // Example: deployment A is open and a second Download B is refused because the folder exists. B
  // never wrote a mark into its own FILES_DIR, so the Cleanup of B ends here and the folder of A
  // stays. A mark whose id differs from deployment.json ends it in the same way.
  const QString mark = MenderArtifact(m_files).mark();
  if (mark.isEmpty() || !QFileInfo::exists(m_store.deploymentFile(kDeploymentJson)) ||
      !menderjson::read(m_store.deploymentFile(kDeploymentJson), &deployment, &m_error) ||
      deployment.value("id").toString() != mark)
    return cliexit::kDone; // not this payload's folder
  // The flash report of the last deployment stays, for whoever asks how it went.
  const QString lastReport =
      QDir(m_store.root()).filePath(QStringLiteral("last-flash-report.json"));
  if (QFileInfo::exists(m_store.deploymentFile(kFlashReport))) {
    // QFile::rename does not replace an existing file, so the older report has to go first. A
    // deployment that never flashed does not get here and leaves the older one in place.
    QFile::remove(lastReport);
    if (!QFile::rename(m_store.deploymentFile(kFlashReport), lastReport))
      say(QStringLiteral("cannot keep the flash report as %1").arg(lastReport));
  }
  if (!QDir(m_store.deploymentDir()).removeRecursively())
    return fail(QStringLiteral("cannot remove %1").arg(m_store.deploymentDir()));
  return cliexit::kDone;
}

// key=value lines for Mender's inventory; a value names its port, so that one key's values
// stay apart.
int Module::inventory()
{
  // A gateway without the file has no processors to report, so it prints no inventory lines and
  // still succeeds. A file that is there but cannot be read properly is a failure.
  if (!QFileInfo::exists(MenderGateway::configPath())) {
    say(QStringLiteral("no gateway file %1").arg(MenderGateway::configPath()));
    return cliexit::kDone;
  }
  const auto g = gateway();
  if (!g)
    return fail(m_error);
  // A port in use by a deployment is not opened for a test.
  const bool busy = QFileInfo::exists(m_store.deploymentDir());
  MenderChildren tests(m_ctx);
  if (!busy)
    for (const QString &port : g->ports)
      tests.start({QStringLiteral("--port"), port, QStringLiteral("test")});
  tests.waitAll();
  for (int i = 0; i < g->ports.size(); ++i) {
    const QString &port = g->ports[i];
    QString why;
    const auto committed = m_store.committed(port, &why);
    QString test = QStringLiteral("deployment in progress, not tested");
    // While a deployment is open no test was started, and outcome(i) would have no run to look at.
    // Otherwise test i belongs to g->ports[i].
    if (!busy) {
      const auto o = tests.outcome(i);
      test = o.ok ? QStringLiteral("answers") : QStringLiteral("no answer: ") + o.error;
    }
    // For a port /dev/ttyUSB0 that answers and has no committed image, the lines are
    // kelvo_processor=/dev/ttyUSB0, kelvo_processor_test=/dev/ttyUSB0 answers and
    // kelvo_processor_image_sha256=/dev/ttyUSB0 none.
    m_ctx.out.data(QStringLiteral("kelvo_processor=") + port);
    m_ctx.out.data(QStringLiteral("kelvo_processor_test=%1 %2").arg(port, test));
    m_ctx.out.data(QStringLiteral("kelvo_processor_image_sha256=%1 %2")
                       .arg(port, committed ? committed->sha256 : QStringLiteral("none")));
  }
  return cliexit::kDone;
}

int runMender(CliContext &ctx)
{
  const QString state = ctx.word(0);
  // Handled ahead of the checks below, because it is no state, has no FILES_DIR and may be used
  // with --json. It takes no lock and goes by the deployment folder instead to see whether the
  // ports are in use.
  if (state == QLatin1String("inventory")) {
    if (ctx.words.size() != 1)
      return ctx.usageError(QStringLiteral("mender inventory takes no other words"));
    return Module(ctx, {}).inventory();
  }
  if (ctx.words.size() != 2)
    return ctx.usageError(QStringLiteral("mender needs STATE and FILES_DIR"));
  // A word has to be in kStates to get any further, so a state handled below must be listed there
  // as well.
  if (!kStates.contains(state))
    return ctx.usageError(QStringLiteral("\"%1\" is not a state Mender runs an Update Module in")
                              .arg(menderExcerpt(state)));
  // The answers to some states are a bare Yes or No on stdout, which JSON output would not be.
  if (ctx.options.json)
    return ctx.usageError(QStringLiteral("mender answers Mender, not --json"));
  if (!QFileInfo(ctx.word(1)).isDir())
    return ctx.usageError(QStringLiteral("%1 is not a folder").arg(menderExcerpt(ctx.word(1))));
  // Answered before the lock is taken, since it neither reads nor changes the state folder.
  if (state == QLatin1String("ProvidePayloadFileSizes")) {
    // Download reads the stream without sizes.
    std::fputs("No\n", stdout);
    return cliexit::kDone;
  }
  if (state == QLatin1String("DownloadWithFileSizes"))
    return ctx.out.fail(cliexit::kFailed,
                        QStringLiteral("DownloadWithFileSizes was not asked for (the module "
                                       "answers No to ProvidePayloadFileSizes)"));
  // Taken before anything is checked, so that no two steps see the same state.
  DeploymentLock lock;
  QString lockError;
  // `lock` lives until this function returns, so whatever `module` does happens under it. The same
  // call makes the state folder on first use.
  if (!lock.take(MenderStore::standardRoot(), &lockError))
    return ctx.out.fail(cliexit::kFailed, lockError);
  Module module(ctx, ctx.word(1));
  if (state == QLatin1String("Download"))
    return module.download();
  if (state == QLatin1String("ArtifactInstall"))
    return module.install();
  if (state == QLatin1String("SupportsRollback"))
    return module.supportsRollback();
  if (state == QLatin1String("ArtifactRollback"))
    return module.rollback();
  if (state == QLatin1String("ArtifactCommit"))
    return module.commit();
  if (state == QLatin1String("ArtifactFailure"))
    return module.failure();
  if (state == QLatin1String("Cleanup"))
    return module.cleanup();
  // The processors take the image within ArtifactInstall, so the gateway itself needs no restart.
  if (state == QLatin1String("NeedsArtifactReboot")) {
    std::fputs("No\n", stdout);
    return cliexit::kDone;
  }
  // Reboot states and any a later Mender adds: nothing to do for a processor.
  return cliexit::kDone;
}

// A static object, so its constructor runs at start-up without a call from elsewhere. The help
// text restates the rules of the state methods above and has to change along with them.
CliCommandRegistration mender(
    {QStringLiteral("mender"),
     QStringLiteral("mender STATE FILES_DIR | mender inventory"),
     QStringLiteral("The Mender Update Module kelvo-processor and its inventory."),
     QStringLiteral(
         "Mender runs /usr/share/mender/modules/v3/kelvo-processor for each state of a\n"
         "deployment, and that calls this command. The processors are the ports listed in\n"
         "/etc/kelvo/mender-processors (or the file named by KELVO_MENDER_CONF), one a line:\n"
         "a device path, rfc2217://HOST:PORT or socket://HOST:PORT; '#' starts a comment;\n"
         "service-password-file = PATH and settings = PATH serve \"Service only\" artifacts.\n"
         "The state lives in /var/lib/kelvo-mender (or KELVO_MENDER_STATE).\n"
         "Download checks the image as flash does, before any processor is touched.\n"
         "ArtifactInstall backs up the presets of every processor, then flashes all at once.\n"
         "ArtifactCommit keeps the image as each processor's committed image.\n"
         "SupportsRollback answers Yes when every processor has one (and a preset backup).\n"
         "ArtifactRollback re-flashes each processor that took the new image with its\n"
         "committed image and restores its presets. ArtifactFailure writes\n"
         "last-failure.json; Cleanup removes what the deployment left.\n"
         "`mender inventory` prints kelvo_processor=PORT, whether it answers the connection\n"
         "test and the SHA-256 of its committed image."),
     {},
     runMender});

} // namespace
