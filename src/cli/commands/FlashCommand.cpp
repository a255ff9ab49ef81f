// kelvo-cli --port P [--port P2 ...] flash IMAGE [--service]: writes a firmware image into one
// or more processors at once, the processor leading each transfer as the window does.
#include "cli/CliCommand.h"
#include "cli/CliEscape.h"
#include "cli/CliSignals.h"
#include "cli/Console.h"
#include "firmware/FirmwareImage.h"
#include "firmware/ServiceGate.h"
#include "firmware/ServicePassword.h"
#include "link/DeviceLink.h"
#include "session/DataFolder.h"
#include "session/FlashJob.h"
#include "session/History.h"
#include "session/Prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kDefaultTimeoutMs = 10000;
constexpr int kRedrawMs = 100;

// The password from --password-file (its first line) or asked on the terminal without echo.
std::optional<QString> readPassword(CliContext &ctx, const QString &label, QString *error)
{
  if (ctx.isSet(QStringLiteral("password-file"))) {
    // Checked (and reported) by the command before anything else.
    QString why;
    auto password = ServiceGate::readFile(ctx.value(QStringLiteral("password-file")), &why);
    if (!password)
      *error = QCoreApplication::translate("Cli", "cannot read the password file: ") + why;
    return password;
  }
  // The label is the whole prompt: a title before it would read as a second question.
  auto answer = ctx.prompter.inputText({}, label, {}, true);
  if (!answer)
    *error =
        ctx.interrupted()
            ? QCoreApplication::translate("Cli", "stopped by %1 at the password prompt")
                  .arg(clisignals::signalName())
            : QCoreApplication::translate("Cli", "no password given (no terminal to ask on; use "
                                                 "--password-file)");
  return answer;
}

QString clock(qint64 seconds)
{
  return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

// What a job has done so far, for the progress line and the JSON events.
struct Rate
{
  int done = 0;
  int total = 0;
  double bytesPerSecond = 0;
  qint64 secondsLeft = -1;
};

Rate rateOf(const FlashJob &job)
{
  Rate r;
  r.total = job.programmer().blockCount();
  r.done = std::clamp(job.lastRequested(), 0, r.total);
  const qint64 ms = job.transferElapsedMs();
  if (ms > 0 && r.done > 0) {
    r.bytesPerSecond = r.done * double(FirmwareImage::kBlockSize) * 1000.0 / ms;
    r.secondsLeft = qint64((r.total - r.done) * (double(ms) / r.done) / 1000.0 + 0.5);
  }
  return r;
}

// The width of the terminal on stderr; 80 when it does not say.
int terminalColumns()
{
  return console::errorColumns();
}

// One progress line per processor: redrawn in place on a terminal, each cut to its width so
// that no line wraps and the redraw never scrolls; a plain line every tenth of the image
// otherwise; a JSON event per block with --json.
class ProgressView
{
public:
  ProgressView(CliOutput &out, const std::vector<std::unique_ptr<FlashJob>> &jobs)
      : m_out(out), m_jobs(jobs), m_tty(!out.json() && console::errorIsTerminal()),
        m_lastTenth(jobs.size(), -1)
  {
    m_redraw.start();
    // A message between two redraws stays: the next drawing starts below it.
    m_out.setBeforeMessage([this] { m_drawn = false; });
  }
  ~ProgressView() { m_out.setBeforeMessage({}); }

  void update(size_t index, bool force = false)
  {
    const FlashJob &job = *m_jobs[index];
    const Rate r = rateOf(job);
    if (m_out.json()) {
      m_out.event(QStringLiteral("progress"), {{"port", job.settings().port},
                                               {"block", r.done},
                                               {"blocks", r.total},
                                               {"bytesPerSecond", qRound(r.bytesPerSecond)},
                                               {"secondsLeft", r.secondsLeft}});
      return;
    }
    if (!m_tty) {
      const int tenth = r.total ? r.done * 10 / r.total : 0;
      if (tenth != m_lastTenth[index] || force) {
        m_lastTenth[index] = tenth;
        m_out.say(line(job, std::numeric_limits<int>::max()));
      }
      return;
    }
    if (force || m_redraw.elapsed() >= kRedrawMs)
      draw();
  }

  void draw()
  {
    if (!m_tty)
      return;
    m_redraw.restart();
    // One column spare: a line that fills the last column wraps on some terminals.
    const int width = std::max(20, terminalColumns() - 1);
    QString text;
    if (m_drawn)
      text += QStringLiteral("\x1b[%1A").arg(m_jobs.size());
    for (const auto &job : m_jobs)
      text += QStringLiteral("\r\x1b[K") + line(*job, width) + u'\n';
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    m_drawn = true;
  }

  // The line for a job in at most `width` characters: the port name is shortened from the
  // front (its end tells by-id names apart), then the bar narrows, then goes.
  static QString line(const FlashJob &job, int width)
  {
    const Rate r = rateOf(job);
    // A count, not a block number: blocks are numbered from 0 in messages and the report.
    QString tail = QStringLiteral(" %1/%2 blocks").arg(r.done).arg(r.total);
    if (r.bytesPerSecond > 0)
      tail += QStringLiteral("  %1 B/s").arg(qRound(r.bytesPerSecond));
    if (r.secondsLeft >= 0 && !job.isOver())
      tail += QStringLiteral("  %1 left").arg(clock(r.secondsLeft));
    if (job.result() == FlashJob::Result::Done)
      tail += QCoreApplication::translate("Cli", "  done");
    else if (job.result() == FlashJob::Result::Failed)
      tail += clisignals::interrupted() ? QCoreApplication::translate("Cli", "  interrupted")
                                        : QCoreApplication::translate("Cli", "  FAILED");
    else if (r.done == 0)
      tail += QStringLiteral("  ") + FirmwareProgrammer::stageName(job.programmer().stage());

    constexpr int kFullBar = 24, kLeastBar = 8, kLeastPort = 12;
    QString port = cliescape::text(job.settings().port);
    int barWidth = kFullBar;
    auto length = [&] {
      return int(port.size()) + 2 + (barWidth ? barWidth + 2 : 0) + int(tail.size());
    };
    if (length() > width && port.size() > kLeastPort) {
      const int keep = std::max<int>(kLeastPort, port.size() - (length() - width)) - 1;
      port = QStringLiteral("\u2026") + port.right(keep);
    }
    if (length() > width)
      barWidth = std::max(kLeastBar, kFullBar - (length() - width));
    if (length() > width)
      barWidth = 0;
    QString text = port + QStringLiteral("  ");
    if (barWidth) {
      const int filled = r.total ? r.done * barWidth / r.total : 0;
      text += u'[' + QString(filled, u'#') + QString(barWidth - filled, u'-') + u']';
    }
    text += tail;
    return text.left(width);
  }

private:
  CliOutput &m_out;
  const std::vector<std::unique_ptr<FlashJob>> &m_jobs;
  bool m_tty;
  std::vector<int> m_lastTenth;
  QElapsedTimer m_redraw;
  bool m_drawn = false;
};

QJsonObject jobRecord(const FlashJob &job, bool interrupted)
{
  const char *result = job.result() == FlashJob::Result::Done ? "ok"
                       : interrupted                          ? "interrupted"
                                                              : "failed";
  QJsonObject o{{"port", job.settings().port},
                {"result", result},
                {"lastBlockAcknowledged", job.programmer().lastBlockAcknowledged()},
                {"blocksSent", job.programmer().blocksSent()},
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
  r.key = job.processorKey().isEmpty() ? job.settings().port : job.processorKey();
  r.job = QStringLiteral("update");
  r.image = QFileInfo(image.path()).fileName();
  r.size = image.fileSize();
  r.sha256 = image.sha256Hex();
  r.type = type;
  r.result = job.result() == FlashJob::Result::Done ? QStringLiteral("ok")
             : interrupted                          ? QStringLiteral("interrupted")
                                                    : QStringLiteral("failed");
  r.lastBlock = job.programmer().lastBlockAcknowledged();
  r.backupFile = job.backupFile();
  r.error = job.error();
  const QString problem = history::append(r);
  if (!problem.isEmpty())
    ctx.out.say(QCoreApplication::translate("Cli", "the history was not written: %1").arg(problem));
}

bool writeReport(const QString &path, const QJsonObject &record, QString *error)
{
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
  if (!file.commit()) {
    *error = file.errorString();
    return false;
  }
  return true;
}

// --password-file, when given, is checked as every input is before anything else is opened.
bool passwordFileUsable(CliContext &ctx)
{
  const QString option = QStringLiteral("password-file");
  return !ctx.isSet(option) ||
         ctx.checkInputFile(ctx.value(option),
                            QCoreApplication::translate("Cli", "the password file"));
}

int runFlash(CliContext &ctx)
{
  if (ctx.words.size() != 1)
    return ctx.usageError(QCoreApplication::translate("Cli", "flash needs exactly one image file"));
  if (ctx.options.ports.isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "flash needs --port (one for each processor)"));
  if (ctx.options.ports.removeDuplicates() > 0)
    return ctx.usageError(QCoreApplication::translate("Cli", "a port is named twice"));
  // A report that cannot be written is found out before the update, not after it.
  // Every file is checked before anything is written or sent: the image, the password file
  // and the settings that are read, and the report, which is none of them.
  const QString imagePath = ctx.word(0);
  if (!ctx.checkInputFile(imagePath, QCoreApplication::translate("Cli", "the image")))
    return cliexit::kUsage;
  if (!passwordFileUsable(ctx))
    return cliexit::kUsage;
  if (!ctx.checkSettings())
    return cliexit::kUsage;
  const QString reportPath = ctx.value(QStringLiteral("report"));
  if (ctx.isSet(QStringLiteral("report")) &&
      !ctx.claimOutput(reportPath, QCoreApplication::translate("Cli", "the report"),
                       QStringLiteral("report")))
    return cliexit::kUsage;
  FirmwareImage image;
  const auto loaded = image.load(imagePath);
  if (!loaded.ok)
    return ctx.out.fail(cliexit::kUsage, loaded.error);

  auto type = FirmwareProgrammer::Type::Firmware;
  if (ctx.isSet(QStringLiteral("service"))) {
    QString error;
    const auto entered =
        readPassword(ctx, QCoreApplication::translate("Cli", "Service password:"), &error);
    if (!entered)
      return ctx.out.fail(cliexit::kUsage, error);
    if (!ServiceGate(DeviceSettings(ctx.configPath())).opens(*entered))
      return ctx.out.fail(cliexit::kUsage, ServiceGate::refusedText());
    type = FirmwareProgrammer::Type::ServiceOnly;
  } else if (ctx.isSet(QStringLiteral("password-file"))) {
    return ctx.usageError(
        QCoreApplication::translate("Cli", "--password-file goes with --service"));
  }

  const QDateTime started = QDateTime::currentDateTimeUtc();
  const bool backup =
      type == FirmwareProgrammer::Type::Firmware && !ctx.isSet(QStringLiteral("no-backup"));
  if (type == FirmwareProgrammer::Type::ServiceOnly)
    ctx.out.say(QCoreApplication::translate("Cli",
                                            "Service only: the processor is in its loader and "
                                            "cannot send its presets; no backup is taken"));
  else if (!backup)
    ctx.out.say(QCoreApplication::translate(
        "Cli", "--no-backup: the presets are not saved before the update"));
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
  ProgressView view(ctx.out, jobs);
  for (size_t i = 0; i < jobs.size(); ++i) {
    QObject::connect(jobs[i].get(), &FlashJob::progress, [&view, i] { view.update(i); });
    QObject::connect(jobs[i].get(), &FlashJob::over, [&view, i] { view.update(i, true); });
    QObject::connect(jobs[i].get(), &FlashJob::backedUp, [&ctx, &jobs, i](const QString &file) {
      ctx.out.say(QCoreApplication::translate("Cli", "%1: presets saved to %2")
                      .arg(jobs[i]->settings().port, file));
      ctx.out.event(QStringLiteral("backup"), {{"port", jobs[i]->settings().port}, {"file", file}});
    });
  }
  for (auto &job : jobs)
    job->start();
  view.draw();
  // Each job ends itself: by the processor's final reply, its time-out or a lost port; a
  // signal ends them all at the block in flight, each processor told by SIGNOFF.
  const auto allOver = [&jobs] {
    return std::all_of(jobs.begin(), jobs.end(), [](const auto &j) { return j->isOver(); });
  };
  QEventLoop whenAllOver;
  for (auto &job : jobs)
    QObject::connect(job.get(), &FlashJob::over, &whenAllOver, [&] {
      if (allOver())
        whenAllOver.quit();
    });
  if (!allOver())
    ctx.waitForQuit(whenAllOver, -1);
  const bool interrupted = ctx.interrupted();
  // Each job's SIGNOFF is on the wire and its port closed when interrupt returns.
  // Where each job stood, taken before interrupt() ends it.
  std::vector<QString> whereStopped;
  for (auto &job : jobs)
    whereStopped.push_back(job->programmer().whereStopped());
  if (interrupted)
    for (auto &job : jobs)
      job->interrupt(QStringLiteral("stopped by ") + clisignals::signalName());
  view.draw();

  const QString typeName = type == FirmwareProgrammer::Type::Firmware
                               ? QStringLiteral("Firmware")
                               : QStringLiteral("Service only");
  for (const auto &job : jobs)
    remember(ctx, *job, image, typeName, interrupted);

  int failed = 0;
  QJsonArray records;
  QStringList stopped;
  for (size_t i = 0; i < jobs.size(); ++i) {
    const auto &job = jobs[i];
    records.append(jobRecord(*job, interrupted));
    if (job->result() == FlashJob::Result::Done) {
      ctx.out.say(QCoreApplication::translate("Cli", "%1: done, %2 blocks")
                      .arg(job->settings().port)
                      .arg(job->programmer().blocksSent()));
    } else {
      ++failed;
      // After a signal the one closing line says it for every processor.
      if (interrupted)
        stopped << QStringLiteral("%1 %2").arg(job->settings().port, whereStopped[i]);
      else if (jobs.size() > 1)
        ctx.out.say(QCoreApplication::translate("Cli", "%1: failed: %2")
                        .arg(job->settings().port, job->error()));
    }
  }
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
       jobs.size() == 1 ? jobs.front()->programmer().lastBlockAcknowledged() : QJsonValue()},
      {"processors", records}};
  QJsonObject result{{"processors", records}, {"blocks", image.blockCount()}};
  if (ctx.isSet(QStringLiteral("report"))) {
    QString error;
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
  if (interrupted && failed)
    return ctx.out.fail(cliexit::kInterrupted,
                        QCoreApplication::translate("Cli", "stopped by %1 during the update: %2")
                            .arg(clisignals::signalName(), stopped.join(QStringLiteral("; "))),
                        result);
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

int runSetServicePassword(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(
        QCoreApplication::translate("Cli", "set-service-password takes no words; the password is "
                                           "asked for, or read with --password-file"));
  if (!passwordFileUsable(ctx))
    return cliexit::kUsage;
  // A settings file that cannot be read is not replaced by one that holds only the password.
  if (!ctx.checkSettings())
    return cliexit::kUsage;
  QString error;
  const auto first =
      readPassword(ctx, QCoreApplication::translate("Cli", "New service password:"), &error);
  if (!first)
    return ctx.out.fail(cliexit::kUsage, error);
  if (!ctx.isSet(QStringLiteral("password-file"))) {
    const auto again = readPassword(ctx, QCoreApplication::translate("Cli", "Repeat it:"), &error);
    if (!again)
      return ctx.out.fail(cliexit::kUsage, error);
    if (*again != *first)
      return ctx.out.fail(cliexit::kUsage,
                          QCoreApplication::translate("Cli", "the two entries differ"));
  }
  if (first->trimmed().isEmpty())
    return ctx.out.fail(cliexit::kUsage,
                        QCoreApplication::translate("Cli", "the password is empty"));
  if (first->trimmed().size() > 16)
    return ctx.out.fail(
        cliexit::kUsage,
        QCoreApplication::translate("Cli", "the password dialog takes at most 16 characters"));
  const QString config = ctx.configPath();
  if (!ServicePassword(DeviceSettings(config)).set(*first))
    return ctx.out.fail(cliexit::kFailed,
                        QCoreApplication::translate("Cli", "cannot store the password in ") +
                            config);
  ctx.out.say(QCoreApplication::translate(
                  "Cli", "Service password changed. It is kept as a salted hash in %1 "
                         "(section [settings], key %2).")
                  .arg(QFileInfo(config).absoluteFilePath(),
                       QString::fromLatin1(ServicePassword::kSettingKey)));
  return ctx.out.done({{"config", config}});
}

const QCommandLineOption kConfigOption(QStringLiteral("config"),
                                       QT_TRANSLATE_NOOP("CliHelp",
                                                         "Settings file (default: config.ini)."),
                                       QStringLiteral("FILE"));
const QCommandLineOption kPasswordFileOption(
    QStringLiteral("password-file"),
    QT_TRANSLATE_NOOP("CliHelp", "Read the service password from the first line of FILE."),
    QStringLiteral("FILE"));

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
      kPasswordFileOption,
      QCommandLineOption(QStringLiteral("report"),
                         QT_TRANSLATE_NOOP("CliHelp", "Write a JSON record to FILE."),
                         QStringLiteral("FILE")),
      kConfigOption},
     runFlash});

CliCommandRegistration setServicePassword(
    {QStringLiteral("set-service-password"),
     QStringLiteral("set-service-password [--password-file FILE]"),
     QT_TRANSLATE_NOOP("CliHelp", "Changes the password of the \"Service only\" update."),
     QT_TRANSLATE_NOOP("CliHelp",
                       "The new password is asked for twice on the terminal without echo, or read\n"
                       "from the first line of --password-file. Only a salted hash is stored, in\n"
                       "the settings file (--config FILE, else config.ini); until one is stored\n"
                       "there, the factory password unlocks \"Service only\"."),
     {kPasswordFileOption, kConfigOption},
     runSetServicePassword});

} // namespace
