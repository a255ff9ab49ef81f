// kelvo-cli --port P [--port P2 ...] flash IMAGE [--service]: writes a firmware image into one
// or more processors at once, the processor leading each transfer as the window does.
#include "cli/CliCommand.h"
#include "cli/CliSignals.h"
#include "cli/commands/FlashProgressView.h"
#include "cli/commands/ServicePasswordCommand.h"
#include "firmware/FirmwareImage.h"
#include "firmware/ServiceGate.h"
#include "session/DataFolder.h"
#include "session/FlashJob.h"
#include "session/History.h"
#include "settings/DeviceSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Used when no --timeout is given; it is the 10 s named in the help below, so change both
// together.
constexpr int kDefaultTimeoutMs = 10000;

// Builds the entry for one processor, used both in the report and in the command's JSON result.
// "error" and "backup" are left out when empty, so a reader must test for them.
QJsonObject jobRecord(const FlashJob &job, bool interrupted)
{
  // Done is tested before the signal, so each processor gets its own outcome: with two ports, one
  // finished before Ctrl-C and one still running, the first is "ok" and the second "interrupted".
  const char *result = job.result() == FlashJob::Result::Done ? "ok"
                       : interrupted                          ? "interrupted"
                                                              : "failed";
  QJsonObject o{{"port", job.settings().port},
                {"result", result},
                {"lastBlockAcknowledged", job.lastBlockAcknowledged()},
                {"blocksSent", job.blocksSent()},
                {"start", job.startTime().toString(Qt::ISODateWithMs)},
                {"end", job.endTime().toString(Qt::ISODateWithMs)}};
  if (!job.error().isEmpty())
    o.insert("error", job.error());
  if (!job.backupFile().isEmpty())
    o.insert("backup", job.backupFile());
  return o;
}

// One line of the history for each processor; a line that cannot be written is told and fails
// nothing.
void remember(CliContext &ctx, const FlashJob &job, const FirmwareImage &image, const QString &type,
              bool interrupted)
{
  RunRecord r;
  r.program = QStringLiteral("kelvo-cli");
  r.port = job.settings().port;
  // Without a processor key the port name stands in, so the record always has something that
  // history --port can match.
  r.key = job.processorKey().isEmpty() ? job.settings().port : job.processorKey();
  r.job = QStringLiteral("update");
  // Only the file name is kept, not its folder; the SHA-256 below identifies the image even if the
  // file is renamed later.
  r.image = QFileInfo(image.path()).fileName();
  r.size = image.fileSize();
  r.sha256 = image.sha256Hex();
  r.type = type;
  // Same order of tests as in jobRecord, so the history and the report agree on each processor.
  r.result = job.result() == FlashJob::Result::Done ? QStringLiteral("ok")
             : interrupted                          ? QStringLiteral("interrupted")
                                                    : QStringLiteral("failed");
  r.lastBlock = job.lastBlockAcknowledged();
  r.backupFile = job.backupFile();
  r.error = job.error();
  // append returns the problem as text, and an empty text means the line was written.
  const QString problem = history::append(r);
  if (!problem.isEmpty())
    ctx.out.say(QCoreApplication::translate("Cli", "the history was not written: %1").arg(problem));
}

// Replaces the report as a whole or not at all: QSaveFile writes to a temporary file and puts it
// in place on commit, so a failure midway leaves an earlier report intact. On false, *error holds
// the reason.
bool writeReport(const QString &path, const QJsonObject &record, QString *error)
{
  // A folder or a device at this path is refused; a path where nothing exists yet passes.
  if (QFileInfo(path).exists() && !QFileInfo(path).isFile()) {
    *error = QCoreApplication::translate("Cli", "it is not a regular file");
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *error = file.errorString();
    return false;
  }
  file.write(QJsonDocument(record).toJson());
  // commit also fails when the write before it failed, so this one test covers both.
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

// Works in four stages: check all input, build and start one FlashJob per port, wait until all are
// over, then write history, report and closing line. Every return before the jobs are started
// means that nothing was sent to a processor; keep new checks above that point.
int runFlash(CliContext &ctx)
{
  if (ctx.words.size() != 1)
    return ctx.usageError(QCoreApplication::translate("Cli", "flash needs exactly one image file"));
  if (ctx.options.ports.isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "flash needs --port (one for each processor)"));
  // removeDuplicates shortens the list and returns how many entries it took out, so any number
  // above 0 means a repeated name. The command stops rather than go on with the shortened list,
  // since two jobs on one port would disturb each other.
  if (ctx.options.ports.removeDuplicates() > 0)
    return ctx.usageError(QCoreApplication::translate("Cli", "a port is named twice"));
  // A report that cannot be written is found out before the update, not after it.
  // Every file is checked before anything is written or sent: the image, the password file
  // and the settings that are read, and the report, which is none of them.
  const QString imagePath = ctx.word(0);
  if (!ctx.checkInputFile(imagePath, QCoreApplication::translate("Cli", "the image")))
    return cliexit::kUsage;
  // Only checks the password file; the password itself is read further down, once the image has
  // loaded.
  if (!servicepassword::fileUsable(ctx))
    return cliexit::kUsage;
  if (!ctx.checkSettings())
    return cliexit::kUsage;
  const QString reportPath = ctx.value(QStringLiteral("report"));
  if (ctx.isSet(QStringLiteral("report")) &&
      !ctx.claimOutput(reportPath, QCoreApplication::translate("Cli", "the report"),
                       QStringLiteral("report")))
    return cliexit::kUsage;
  FirmwareImage image;
  // The image is read once, before any password is asked for, so a bad file is refused without
  // bothering the user.
  const auto loaded = image.load(imagePath);
  if (!loaded.ok)
    return ctx.out.fail(cliexit::kUsage, loaded.error);

  auto type = FirmwareProgrammer::Type::Firmware;
  if (ctx.isSet(QStringLiteral("service"))) {
    QString error;
    const auto entered =
        servicepassword::read(ctx, QCoreApplication::translate("Cli", "Service password:"), &error);
    if (!entered)
      return ctx.out.fail(cliexit::kUsage, error);
    // The gate is opened with the settings file chosen by --config or its default. A wrong
    // password ends the run with the usage status before any job exists.
    if (!ServiceGate(DeviceSettings(ctx.configPath())).opens(*entered))
      return ctx.out.fail(cliexit::kUsage, ServiceGate::refusedText());
    type = FirmwareProgrammer::Type::ServiceOnly;
  } else if (ctx.isSet(QStringLiteral("password-file"))) {
    // Refused rather than ignored: whoever names a password file expects the service update, and
    // without --service a normal firmware update would run.
    return ctx.usageError(
        QCoreApplication::translate("Cli", "--password-file goes with --service"));
  }

  const QDateTime started = QDateTime::currentDateTimeUtc();
  // False for two different reasons, which the messages below keep apart: with --service the
  // backup is impossible, with --no-backup it is declined. When both are given only the Service
  // only message appears.
  const bool backup =
      type == FirmwareProgrammer::Type::Firmware && !ctx.isSet(QStringLiteral("no-backup"));
  if (type == FirmwareProgrammer::Type::ServiceOnly)
    ctx.out.say(QCoreApplication::translate("Cli",
                                            "Service only: the processor is in its loader and "
                                            "cannot send its presets; no backup is taken"));
  else if (!backup)
    ctx.out.say(QCoreApplication::translate(
        "Cli", "--no-backup: the presets are not saved before the update"));
  // The view and the signal handlers below keep references to this vector and index into it, so it
  // must be filled completely before they are made and not change afterwards. The unique_ptr keeps
  // each job at a fixed address while the vector grows.
  std::vector<std::unique_ptr<FlashJob>> jobs;
  for (const QString &port : ctx.options.ports)
    // Every job sends the image read above: the bytes reported are the bytes sent.
    jobs.push_back(std::make_unique<FlashJob>(FlashJob::Settings{
        port, ctx.options.baud, imagePath, type, ctx.options.timeoutOr(kDefaultTimeoutMs), image,
        backup ? datafolder::backupsRoot() : QString()}));

  ctx.out.say(QCoreApplication::translate("Cli", "%1: %2 bytes, %3 blocks, %4, sha256 %5")
                  .arg(QFileInfo(imagePath).fileName())
                  .arg(image.fileSize())
                  .arg(image.blockCount())
                  .arg(type == FirmwareProgrammer::Type::Firmware
                           ? QCoreApplication::translate("Cli", "Firmware")
                           : QCoreApplication::translate("Cli", "Service only"),
                       image.sha256Hex()));
  // Declared after jobs because it refers to them: locals are destroyed in reverse order, so the
  // view goes first.
  FlashProgressView view(ctx.out, jobs);
  // Connected before any job starts, so that no early signal is lost. Each handler holds its own
  // copy of i, which picks the line to update; "over" passes force so that the final state shows
  // without waiting for the redraw interval.
  for (size_t i = 0; i < jobs.size(); ++i) {
    QObject::connect(jobs[i].get(), &FlashJob::progress, [&view, i] { view.update(i); });
    QObject::connect(jobs[i].get(), &FlashJob::over, [&view, i] { view.update(i, true); });
    QObject::connect(jobs[i].get(), &FlashJob::backedUp, [&ctx, &jobs, i](const QString &file) {
      ctx.out.say(QCoreApplication::translate("Cli", "%1: presets saved to %2")
                      .arg(jobs[i]->settings().port, file));
      ctx.out.event(QStringLiteral("backup"), {{"port", jobs[i]->settings().port}, {"file", file}});
    });
  }
  // All jobs are started before the wait, so the processors are updated side by side and not one
  // after another.
  for (auto &job : jobs)
    job->start();
  view.draw();
  // Each job ends itself: by the processor's final reply, its time-out or a lost port; a
  // signal ends them all at the block in flight, each processor told by SIGNOFF.
  ctx.waitUntil(
      [&jobs] {
        // Waits for the slowest job: one that fails or finishes early does not end the others.
        return std::all_of(jobs.begin(), jobs.end(), [](const auto &j) { return j->isOver(); });
      },
      -1);
  // Read once and used for the history, the report and the exit status, so that a signal arriving
  // later cannot make them disagree.
  const bool interrupted = ctx.interrupted();
  // Each job's SIGNOFF is on the wire and its port closed when interrupt returns.
  // Where each job stood, taken before interrupt() ends it.
  std::vector<QString> whereStopped;
  // Every job gets an entry, finished ones too, so that whereStopped[i] below belongs to jobs[i].
  for (auto &job : jobs)
    whereStopped.push_back(job->whereStopped());
  if (interrupted)
    for (auto &job : jobs)
      job->interrupt(QStringLiteral("stopped by ") + clisignals::signalName());
  // Draws once more so that the lines show the state after interrupt().
  view.draw();

  // Not translated, unlike the same words in the message above, because this goes into the history
  // file and must read the same in every language.
  const QString typeName = type == FirmwareProgrammer::Type::Firmware
                               ? QStringLiteral("Firmware")
                               : QStringLiteral("Service only");
  // Comes before the report, so the runs are in the history even when the report cannot be
  // written.
  for (const auto &job : jobs)
    remember(ctx, *job, image, typeName, interrupted);

  // Counts every job that is not Done, including those stopped by a signal.
  int failed = 0;
  QJsonArray records;
  QStringList stopped;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const auto &job = jobs[i];
    records.append(jobRecord(*job, interrupted));
    if (job->result() == FlashJob::Result::Done) {
      ctx.out.say(QCoreApplication::translate("Cli", "%1: done, %2 blocks")
                      .arg(job->settings().port)
                      .arg(job->blocksSent()));
    } else {
      // Three cases: after a signal the place is collected for the closing line; with several
      // ports each failure gets its own line; with a single port nothing is said here, because the
      // closing line carries that job's error and would repeat it.
      ++failed;
      // After a signal the one closing line says it for every processor.
      if (interrupted)
        stopped << QStringLiteral("%1 %2").arg(job->settings().port, whereStopped[i]);
      else if (jobs.size() > 1)
        ctx.out.say(QCoreApplication::translate("Cli", "%1: failed: %2")
                        .arg(job->settings().port, job->error()));
    }
  }
  // The content of the --report file. "lastBlockAcknowledged" is null with several processors, as
  // no single number fits them all; each entry in "processors" has its own. "type" stays
  // untranslated for programs that read it.
  const QJsonObject summary{
      {"image", QFileInfo(imagePath).fileName()},
      {"size", image.fileSize()},
      {"sha256", image.sha256Hex()},
      {"blocks", image.blockCount()},
      {"type", type == FirmwareProgrammer::Type::Firmware ? "Firmware" : "Service only"},
      {"start", started.toString(Qt::ISODateWithMs)},
      {"end", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
      {"result", interrupted ? "interrupted"
                 : failed    ? "failed"
                             : "ok"},
      {"lastBlockAcknowledged",
       jobs.size() == 1 ? jobs.front()->lastBlockAcknowledged() : QJsonValue()},
      {"processors", records}};
  // The smaller object for the command's own JSON output, handed over on success and on failure
  // alike, so a script finds the processors in either case.
  QJsonObject result{{"processors", records}, {"blocks", image.blockCount()}};
  if (ctx.isSet(QStringLiteral("report"))) {
    QString error;
    // The report is written for failed and interrupted runs too. Its own failure sets the exit
    // status only when every processor was updated; otherwise it is just mentioned below and the
    // failed update decides the status.
    if (!writeReport(reportPath, summary, &error) && !failed)
      return ctx.out.fail(
          cliexit::kFailed,
          QCoreApplication::translate("Cli", "the update is done, but the report %1 could not be "
                                             "written: %2")
              .arg(reportPath, error),
          result);
    if (!error.isEmpty())
      ctx.out.say(QCoreApplication::translate("Cli", "cannot write the report %1: %2")
                      .arg(reportPath, error));
  }
  // Tested before the plain failure, because stopped jobs are counted in failed as well and would
  // otherwise exit with 1 in place of 130.
  if (interrupted && failed)
    return ctx.out.fail(cliexit::kInterrupted,
                        QCoreApplication::translate("Cli", "stopped by %1 during the update: %2")
                            .arg(clisignals::signalName(), stopped.join(QStringLiteral("; "))),
                        result);
  // One processor gives its own error; several give a count such as "1 of 3 processors failed",
  // the reasons having been printed per port above.
  if (failed)
    return ctx.out.fail(cliexit::kFailed,
                        jobs.size() == 1
                            ? jobs.front()->error()
                            : QCoreApplication::translate("Cli", "%1 of %2 processors failed")
                                  .arg(failed)
                                  .arg(jobs.size()),
                        result);
  return ctx.out.done(result);
}

// A namespace-scope object whose constructor runs at program start and hands over runFlash with
// its help and options. The block limit in the help works out as 261119 / 1024 = 254 whole
// kilobytes plus one, 255 blocks; one byte more gives 255 plus one, 256. The exit statuses listed
// must follow the returns of runFlash.
CliCommandRegistration flash(
    {QStringLiteral("flash"),
     QStringLiteral("--port P [--port P2 ...] flash IMAGE [--service] [--no-backup] [--report "
                    "FILE]"),
     QT_TRANSLATE_NOOP("CliHelp", "Writes a firmware image into one or more processors."),
     QT_TRANSLATE_NOOP(
         "CliHelp",
         "The image is sent in 1024-byte blocks, each when the processor asks for it. The\n"
         "processor addresses at most 255 blocks, and an image always takes one block more than\n"
         "its whole kilobytes, so images of 261120 bytes (256 blocks) or more are refused\n"
         "before anything is sent; 261119 bytes (255 blocks) is the largest. With several\n"
         "--port options all processors are updated at once, one progress line each.\n"
         "--service runs the \"Service only\" update, which needs the service password (asked\n"
         "on the terminal without echo, or the first line of --password-file).\n"
         "The update fails when it makes no progress within --timeout S (default 10 s; a\n"
         "repeated block request or other traffic is no progress) or when the processor ends\n"
         "it before it has asked for every block, naming the stage and the last block.\n"
         "Ctrl-C or SIGTERM stops at the block in flight, sends SIGNOFF and exits 130.\n"
         "Before a \"Firmware\" update the 16 Global Presets of each processor are saved to\n"
         "$XDG_DATA_HOME/kelvo-updater/backups/KEY/YYYYMMDDTHHMMSSZ-before-update.ept (the\n"
         "last 10 per processor are kept; KEY is usb-SERIAL, the by-id name or the port); a\n"
         "processor whose backup fails is not flashed (exit status 1) unless --no-backup.\n"
         "\"Service only\" takes no backup: the loader cannot send the presets. Every run is\n"
         "added to $XDG_DATA_HOME/kelvo-updater/history.jsonl (see kelvo-cli history).\n"
         "--report FILE writes a JSON record of the run (result ok, failed or interrupted, the\n"
         "last block acknowledged, times); an existing FILE is replaced only with --yes; a\n"
         "report that cannot be written fails the command. Blocks are numbered from 0, as the\n"
         "processor numbers them, in the report and in every message; the progress line counts\n"
         "the blocks sent (\"12/60 blocks\").\n"
         "Exit status: 0 every processor done, 1 one failed or the report was not written,\n"
         "2 usage, image or password refused (nothing sent), 130 interrupted."),
     {QCommandLineOption(QStringLiteral("service"),
                         QT_TRANSLATE_NOOP("CliHelp", "\"Service only\" update.")),
      QCommandLineOption(QStringLiteral("no-backup"),
                         QT_TRANSLATE_NOOP("CliHelp", "Update without saving the presets first.")),
      servicepassword::fileOption(),
      QCommandLineOption(QStringLiteral("report"),
                         QT_TRANSLATE_NOOP("CliHelp", "Write a JSON record to FILE."),
                         QStringLiteral("FILE")),
      QCommandLineOption(QStringLiteral("config"),
                         QT_TRANSLATE_NOOP("CliHelp", "Settings file (default: config.ini)."),
                         QStringLiteral("FILE"))},
     runFlash});

} // namespace
