// kelvo-cli --port P [--port P2 ...] flash IMAGE [--service]: writes a firmware image into one
// or more processors at once, the processor leading each transfer as the window does.
#include "cli/CliCommand.h"
#include "firmware/FirmwareImage.h"
#include "firmware/ServicePassword.h"
#include "link/ConfigLocation.h"
#include "link/Prompter.h"
#include "session/FlashJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kDefaultTimeoutMs = 10000;
constexpr int kRedrawMs = 100;

QString configPath(const CliContext &ctx)
{
  return ctx.isSet(QStringLiteral("config")) ? ctx.value(QStringLiteral("config"))
                                             : ConfigLocation::standard().iniPath();
}

// The password from --password-file (its first line) or asked on the terminal without echo.
std::optional<QString> readPassword(CliContext &ctx, const QString &label, QString *error)
{
  if (ctx.isSet(QStringLiteral("password-file"))) {
    QFile file(ctx.value(QStringLiteral("password-file")));
    if (!file.open(QIODevice::ReadOnly)) {
      *error = QStringLiteral("cannot read the password file: ") + file.errorString();
      return std::nullopt;
    }
    return QString::fromUtf8(file.readLine()).trimmed();
  }
  auto answer = ctx.prompter.inputText(QStringLiteral("Please enter Password"), label, {}, true);
  if (!answer)
    *error = QStringLiteral("no password given (no terminal to ask on; use --password-file)");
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

// One progress line per processor: redrawn in place on a terminal, a plain line every tenth of
// the image otherwise, a JSON event per block with --json.
class ProgressView
{
public:
  ProgressView(CliOutput &out, const std::vector<std::unique_ptr<FlashJob>> &jobs)
      : m_out(out), m_jobs(jobs), m_tty(!out.json() && isatty(STDERR_FILENO)),
        m_lastTenth(jobs.size(), -1)
  {
    m_redraw.start();
  }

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
        m_out.say(line(job));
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
    QString text;
    if (m_drawn)
      text += QStringLiteral("\x1b[%1A").arg(m_jobs.size());
    for (const auto &job : m_jobs)
      text += QStringLiteral("\r\x1b[K") + line(*job) + u'\n';
    m_drawn = true;
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
  }

private:
  static QString line(const FlashJob &job)
  {
    const Rate r = rateOf(job);
    constexpr int kWidth = 24;
    const int filled = r.total ? r.done * kWidth / r.total : 0;
    QString text =
        QStringLiteral("%1  [%2%3] block %4 of %5")
            .arg(job.settings().port, QString(filled, u'#'), QString(kWidth - filled, u'-'))
            .arg(r.done)
            .arg(r.total);
    if (r.bytesPerSecond > 0)
      text += QStringLiteral("  %1 B/s").arg(qRound(r.bytesPerSecond));
    if (r.secondsLeft >= 0 && !job.isOver())
      text += QStringLiteral("  %1 left").arg(clock(r.secondsLeft));
    if (job.result() == FlashJob::Result::Done)
      text += QStringLiteral("  done");
    else if (job.result() == FlashJob::Result::Failed)
      text += QStringLiteral("  FAILED");
    else if (r.done == 0)
      text += QStringLiteral("  ") + FirmwareProgrammer::stageName(job.programmer().stage());
    return text;
  }

  CliOutput &m_out;
  const std::vector<std::unique_ptr<FlashJob>> &m_jobs;
  bool m_tty;
  std::vector<int> m_lastTenth;
  QElapsedTimer m_redraw;
  bool m_drawn = false;
};

QJsonObject jobRecord(const FlashJob &job)
{
  QJsonObject o{{"port", job.settings().port},
                {"result", job.result() == FlashJob::Result::Done ? "ok" : "failed"},
                {"lastBlockAcknowledged", job.programmer().lastBlockAcknowledged()},
                {"blocksSent", job.programmer().blocksSent()},
                {"start", job.startTime().toString(Qt::ISODateWithMs)},
                {"end", job.endTime().toString(Qt::ISODateWithMs)}};
  if (!job.error().isEmpty())
    o.insert("error", job.error());
  return o;
}

bool writeReport(const QString &path, const QJsonObject &record, QString *error)
{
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

int runFlash(CliContext &ctx)
{
  if (ctx.words.size() != 1)
    return ctx.usageError(QStringLiteral("flash needs exactly one image file"));
  if (ctx.options.ports.isEmpty())
    return ctx.usageError(QStringLiteral("flash needs --port (one for each processor)"));
  if (ctx.options.ports.removeDuplicates() > 0)
    return ctx.usageError(QStringLiteral("a port is named twice"));

  // The image is checked before any port is opened, so a refused file sends nothing.
  const QString imagePath = ctx.word(0);
  FirmwareImage image;
  const auto loaded = image.load(imagePath);
  if (!loaded.ok)
    return ctx.out.fail(cliexit::kUsage, loaded.error);

  auto type = FirmwareProgrammer::Type::Firmware;
  if (ctx.isSet(QStringLiteral("service"))) {
    QString error;
    const auto entered = readPassword(ctx, QStringLiteral("Service password: "), &error);
    if (!entered)
      return ctx.out.fail(cliexit::kUsage, error);
    if (!ServicePassword(DeviceSettings(configPath(ctx))).check(*entered))
      return ctx.out.fail(cliexit::kUsage, QStringLiteral("Password is incorrect"));
    type = FirmwareProgrammer::Type::ServiceOnly;
  } else if (ctx.isSet(QStringLiteral("password-file"))) {
    return ctx.usageError(QStringLiteral("--password-file goes with --service"));
  }

  const QDateTime started = QDateTime::currentDateTimeUtc();
  std::vector<std::unique_ptr<FlashJob>> jobs;
  for (const QString &port : ctx.options.ports)
    // Every job sends the image read above: the bytes reported are the bytes sent.
    jobs.push_back(std::make_unique<FlashJob>(FlashJob::Settings{
        port, ctx.options.baud, imagePath, type, ctx.options.timeoutOr(kDefaultTimeoutMs), image}));

  ctx.out.say(QStringLiteral("%1: %2 bytes, %3 blocks, %4, sha256 %5")
                  .arg(QFileInfo(imagePath).fileName())
                  .arg(image.fileSize())
                  .arg(image.blockCount())
                  .arg(type == FirmwareProgrammer::Type::Firmware ? "Firmware" : "Service only",
                       image.sha256Hex()));
  ProgressView view(ctx.out, jobs);
  for (size_t i = 0; i < jobs.size(); ++i) {
    QObject::connect(jobs[i].get(), &FlashJob::progress, [&view, i] { view.update(i); });
    QObject::connect(jobs[i].get(), &FlashJob::over, [&view, i] { view.update(i, true); });
  }
  for (auto &job : jobs)
    job->start();
  view.draw();
  // Each job ends itself: by the processor's final reply, its time-out or a lost port.
  ctx.waitUntil(
      [&jobs] {
        return std::all_of(jobs.begin(), jobs.end(), [](const auto &j) { return j->isOver(); });
      },
      -1);
  view.draw();

  int failed = 0;
  QJsonArray records;
  for (const auto &job : jobs) {
    records.append(jobRecord(*job));
    if (job->result() == FlashJob::Result::Done) {
      ctx.out.say(QStringLiteral("%1: done, %2 blocks")
                      .arg(job->settings().port)
                      .arg(job->programmer().blocksSent()));
    } else {
      ++failed;
      ctx.out.say(QStringLiteral("%1: failed: %2").arg(job->settings().port, job->error()));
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
      {"result", failed ? "failed" : "ok"},
      {"lastBlockAcknowledged",
       jobs.size() == 1 ? jobs.front()->programmer().lastBlockAcknowledged() : QJsonValue()},
      {"processors", records}};
  if (ctx.isSet(QStringLiteral("report"))) {
    QString error;
    if (!writeReport(ctx.value(QStringLiteral("report")), summary, &error))
      ctx.out.say(QStringLiteral("cannot write the report: ") + error);
  }
  QJsonObject result{{"processors", records}, {"blocks", image.blockCount()}};
  if (failed)
    return ctx.out.fail(
        cliexit::kFailed,
        jobs.size() == 1
            ? jobs.front()->error()
            : QStringLiteral("%1 of %2 processors failed").arg(failed).arg(jobs.size()),
        result);
  return ctx.out.done(result);
}

int runSetServicePassword(CliContext &ctx)
{
  if (!ctx.words.isEmpty())
    return ctx.usageError(QStringLiteral("set-service-password takes no words; the password is "
                                         "asked for, or read with --password-file"));
  QString error;
  const auto first = readPassword(ctx, QStringLiteral("New service password: "), &error);
  if (!first)
    return ctx.out.fail(cliexit::kUsage, error);
  if (!ctx.isSet(QStringLiteral("password-file"))) {
    const auto again = readPassword(ctx, QStringLiteral("Repeat it: "), &error);
    if (!again)
      return ctx.out.fail(cliexit::kUsage, error);
    if (*again != *first)
      return ctx.out.fail(cliexit::kUsage, QStringLiteral("the two entries differ"));
  }
  if (first->trimmed().isEmpty())
    return ctx.out.fail(cliexit::kUsage, QStringLiteral("the password is empty"));
  if (first->trimmed().size() > 16)
    return ctx.out.fail(cliexit::kUsage,
                        QStringLiteral("the password dialog takes at most 16 characters"));
  const QString config = configPath(ctx);
  if (!ServicePassword(DeviceSettings(config)).set(*first))
    return ctx.out.fail(cliexit::kFailed, QStringLiteral("cannot store the password in ") + config);
  return ctx.out.done({{"config", config}});
}

const QCommandLineOption kConfigOption(QStringLiteral("config"),
                                       QStringLiteral("Settings file (default: config.ini)."),
                                       QStringLiteral("FILE"));
const QCommandLineOption
    kPasswordFileOption(QStringLiteral("password-file"),
                        QStringLiteral("Read the service password from the first line of FILE."),
                        QStringLiteral("FILE"));

CliCommandRegistration flash(
    {QStringLiteral("flash"),
     QStringLiteral("--port P [--port P2 ...] flash IMAGE [--service] [--report FILE]"),
     QStringLiteral("Writes a firmware image into one or more processors."),
     QStringLiteral(
         "The image is sent in 1024-byte blocks, each when the processor asks for it; images of\n"
         "255 blocks (261120 bytes) or more are refused. With several --port options all\n"
         "processors are updated at once. --service runs the \"Service only\" update, which\n"
         "needs the service password (asked on the terminal, or --password-file). The update\n"
         "stops with exit status 1 when the update makes no progress within --timeout seconds\n"
         "(default 10): a repeated block request or other traffic is no progress. It fails as\n"
         "well when the processor ends it before it has asked for every block. --report FILE\n"
         "writes a JSON record of the run."),
     {QCommandLineOption(QStringLiteral("service"), QStringLiteral("\"Service only\" update.")),
      kPasswordFileOption,
      QCommandLineOption(QStringLiteral("report"), QStringLiteral("Write a JSON record to FILE."),
                         QStringLiteral("FILE")),
      kConfigOption},
     runFlash});

CliCommandRegistration setServicePassword(
    {QStringLiteral("set-service-password"),
     QStringLiteral("set-service-password [--password-file FILE]"),
     QStringLiteral("Changes the password of the \"Service only\" update."),
     QStringLiteral("The new password is asked for twice on the terminal without echo, or read\n"
                    "from the first line of --password-file. Only a salted hash is stored."),
     {kPasswordFileOption, kConfigOption},
     runSetServicePassword});

} // namespace
