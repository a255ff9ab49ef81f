// Times whole firmware updates into kelvo-sim, once through the command line's job and once
// through the main window, and prints for each run:
//  wire ratio   with the simulator pacing both directions at 57600 baud: the wall time of the
//               update divided by the time its bytes need on such a line (both directions,
//               10 bits a byte);
//  block cost   without pacing: the time per block beyond the 110 ms of pauses;
//  stalls       the longest gap in the event loop while the update runs, and how much of that
//               gap the thread spent on the CPU: a gap spent off the CPU is the machine's load
//               (the thread was not scheduled), a gap spent on it is our own work; for the
//               window also the CPU cost of one port list scan of its watcher.
// An idle loop of the same length is timed first, as the machine's baseline.
// Through ser2net (when installed), the command line's job at 57600 baud:
//  wire ratio   as above, through an RFC 2217 and a raw TCP accepter of ser2net on 127.0.0.1;
//  parallel     four processors behind one ser2net flashed at once, wall time divided by that
//               of one alone.
// Usage: bench_firmware [blocks (200)] [repeats (3)]
#include "app/FirmwarePanel.h"
#include "app/XMainForm.h"
#include "link/PortWatcher.h"
#include "session/FlashJob.h"
#include "session/ProcessorSession.h"
#include "session/Prompter.h"
#include "support/Ser2netProcess.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kTickMs = 2;
constexpr int kPausesMs = 110;

double threadCpuMs()
{
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A 2 ms tick: any gap beyond it is time the loop could not run.
class StallMeter
{
public:
  StallMeter()
  {
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(kTickMs);
    QObject::connect(&m_tick, &QTimer::timeout, [this] { tick(); });
  }
  void start()
  {
    m_clock.start();
    m_since.start();
    m_cpu = threadCpuMs();
    m_tick.start();
  }
  void stop() { m_tick.stop(); }

  double longestMs = 0;     // longest gap beyond the tick
  double longestCpuMs = 0;  // CPU time of the thread within that gap
  double longestBusyMs = 0; // the most CPU time the thread spent within any one gap
  double busiestAtMs = 0;   // when that gap ended, from the start
  int over20 = 0;           // gaps beyond 20 ms

private:
  void tick()
  {
    const double gap = m_clock.nsecsElapsed() / 1e6 - kTickMs;
    const double cpuNow = threadCpuMs();
    const double cpu = cpuNow - m_cpu;
    m_clock.restart();
    m_cpu = cpuNow;
    if (gap > longestMs) {
      longestMs = gap;
      longestCpuMs = cpu;
    }
    if (cpu > longestBusyMs) {
      longestBusyMs = cpu;
      busiestAtMs = m_since.nsecsElapsed() / 1e6;
    }
    over20 += gap > 20;
  }

  QTimer m_tick;
  QElapsedTimer m_clock, m_since;
  double m_cpu = 0;
};

struct Run
{
  bool ok = false;
  double wallMs = 0;     // start to the final reply
  double transferMs = 0; // first block asked for to the final reply
  qint64 bytesOut = 0, bytesIn = 0;
  StallMeter stalls;
  double portScanCpuMs = -1; // the window's port list scan (fastest of five), CPU time
};

// Answers the file dialog with the image; nothing else is asked during an update.
class ImagePrompter : public Prompter
{
public:
  explicit ImagePrompter(QString image) : m_image(std::move(image)) {}
  bool askYesNo(const InfoLine &, const InfoLine &) override { return true; }
  void showMessage(const InfoLine &title, const InfoLine &text, Icon) override
  {
    std::fprintf(stderr, "message: %s: %s\n", qPrintable(title.english()),
                 qPrintable(text.english()));
  }
  QString openFileName(const QString &, const QString &) override { return m_image; }
  QString saveFileName(const QString &, const QString &) override { return {}; }
  std::optional<QString> inputText(const QString &, const QString &, const QString &, bool) override
  {
    return std::nullopt;
  }

private:
  QString m_image;
};

class Sim
{
public:
  explicit Sim(int wireBaud)
  {
    // A trace file of its own: kelvo-sim writes traces into regular files only.
    QStringList args{"--trace", m_dir.filePath("sim-trace.txt")};
    if (wireBaud > 0)
      args << "--wire-baud" << QString::number(wireBaud);
    m_process.start(QDir(KELVO_BIN_DIR).filePath("kelvo-sim"), args);
    if (m_process.waitForReadyRead(10000))
      port = QString::fromUtf8(m_process.readLine()).trimmed();
    if (port.isEmpty())
      std::fprintf(stderr, "kelvo-sim did not start: %s\n",
                   m_process.readAllStandardError().constData());
  }
  ~Sim()
  {
    m_process.terminate();
    m_process.waitForFinished(3000);
  }
  QString port;

private:
  QTemporaryDir m_dir;
  QProcess m_process;
};

void countBytes(ProcessorSession &session, Run &run)
{
  QObject::connect(&session, &ProcessorSession::frameSent,
                   [&run](const QByteArray &f) { run.bytesOut += f.size(); });
  QObject::connect(&session, &ProcessorSession::frameReceived,
                   [&run](const QByteArray &f) { run.bytesIn += f.size(); });
}

void runJob(Run &run, const QString &image, int blocks, int wireBaud)
{
  Sim sim(wireBaud);
  if (sim.port.isEmpty())
    return;
  FlashJob job({sim.port, 57600, image, FirmwareProgrammer::Type::Firmware, 20000, {}, {}});
  countBytes(job.session(), run);
  QElapsedTimer wall;
  wall.start();
  run.stalls.start();
  QEventLoop loop;
  QObject::connect(&job, &FlashJob::over, &loop, &QEventLoop::quit);
  if (job.start())
    loop.exec();
  run.stalls.stop();
  run.wallMs = wall.nsecsElapsed() / 1e6;
  run.transferMs = job.transferElapsedMs();
  run.ok = job.result() == FlashJob::Result::Done && job.blocksSent() == blocks;
  if (!run.ok)
    std::fprintf(stderr, "update failed: %s\n", qPrintable(job.error()));
}

void runWindow(Run &run, const QString &image, int blocks, int wireBaud)
{
  Sim sim(wireBaud);
  if (sim.port.isEmpty())
    return;
  QTemporaryDir configDir;
  ImagePrompter prompter(image);
  TMainForm::Setup setup;
  setup.namedPorts = {sim.port};
  setup.config = {configDir.path(), configDir.filePath("user")};
  TMainForm form(prompter, setup);
  form.show();
  ProcessorSession &session = form.session();
  countBytes(session, run);

  form.firmwareOpenBtn()->click();
  form.comportCbx()->setCurrentText(sim.port);
  form.btnConnect()->click();
  if (!form.isDeviceConnected()) {
    std::fprintf(stderr, "cannot connect to %s\n", qPrintable(sim.port));
    return;
  }

  // A listing of the system's ports runs on the window's thread after a device event (never
  // while nothing changes), so its cost is shown beside the stalls.
  double scanMs = 1e9;
  for (int i = 0; i < 5; ++i) {
    const double before = threadCpuMs();
    form.portWatcher().rescan();
    scanMs = std::min(scanMs, threadCpuMs() - before);
  }
  run.portScanCpuMs = scanMs;
  // The window's first layout and paint are its start-up, not the update's: done before timing.
  QEventLoop settle;
  QTimer::singleShot(200, &settle, &QEventLoop::quit);
  settle.exec();

  QElapsedTimer wall, transfer;
  QObject::connect(&session, &ProcessorSession::updateProgress, [&transfer] {
    if (!transfer.isValid())
      transfer.start();
  });
  QEventLoop loop;
  QObject::connect(&session, &ProcessorSession::updateEnded, &loop,
                   [&loop](ProcessorSession::UpdateOutcome outcome) {
                     if (outcome == ProcessorSession::UpdateOutcome::Done)
                       loop.quit();
                   });
  QObject::connect(&form, &TMainForm::endProgram, &loop, &QEventLoop::quit);
  QTimer::singleShot(10 * 60 * 1000, &loop, &QEventLoop::quit);
  wall.start();
  run.stalls.start();
  form.programBTN()->click();
  loop.exec();
  run.stalls.stop();
  run.wallMs = wall.nsecsElapsed() / 1e6;
  run.transferMs = transfer.isValid() ? transfer.nsecsElapsed() / 1e6 : 0;
  run.ok = session.updateStage() == FirmwareProgrammer::Stage::Finished &&
           session.blocksSent() == blocks;
  if (!run.ok)
    std::fprintf(stderr, "window update failed in stage %s\n",
                 qPrintable(FirmwareProgrammer::stageName(session.updateStage())));
}

// Whole updates of `processors` simulators, each behind its own accepter of one ser2net, all
// started at once; the wall time until the last one ends.
struct Served
{
  bool ok = false;
  double wallMs = 0;
  qint64 bytesOut = 0, bytesIn = 0; // of the first processor
};

Served runServed(int processors, Ser2netProcess::Kind kind, const QString &image, int blocks)
{
  Served result;
  QTemporaryDir dir;
  std::vector<std::unique_ptr<Sim>> sims;
  Ser2netProcess server(dir.path());
  QStringList urls;
  for (int i = 0; i < processors; ++i) {
    sims.push_back(std::make_unique<Sim>(57600));
    if (sims.back()->port.isEmpty())
      return result;
    urls << server.add(sims.back()->port, kind);
  }
  if (!server.start()) {
    std::fprintf(stderr, "%s\n", qPrintable(server.errorText()));
    return result;
  }
  std::vector<std::unique_ptr<FlashJob>> jobs;
  for (const QString &url : urls)
    jobs.push_back(std::make_unique<FlashJob>(
        FlashJob::Settings{url, 57600, image, FirmwareProgrammer::Type::Firmware, 20000, {}, {}}));
  Run first;
  countBytes(jobs.front()->session(), first);
  QElapsedTimer wall;
  wall.start();
  for (auto &job : jobs)
    job->start();
  QEventLoop loop;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    if (std::all_of(jobs.begin(), jobs.end(), [](const auto &j) { return j->isOver(); }))
      loop.quit();
  });
  tick.start(2);
  loop.exec();
  result.wallMs = wall.nsecsElapsed() / 1e6;
  result.bytesOut = first.bytesOut;
  result.bytesIn = first.bytesIn;
  result.ok = std::all_of(jobs.begin(), jobs.end(), [blocks](const auto &j) {
    if (j->result() != FlashJob::Result::Done)
      std::fprintf(stderr, "update failed: %s\n", qPrintable(j->error()));
    return j->result() == FlashJob::Result::Done && j->blocksSent() == blocks;
  });
  return result;
}

// Returns false when an update failed.
bool benchServed(const QString &image, int blocks)
{
  if (Ser2netProcess::executable().isEmpty()) {
    std::printf("ser2net is not installed: no figures through a serial server\n");
    return true;
  }
  bool ok = true;
  for (const auto kind : {Ser2netProcess::Kind::Rfc2217, Ser2netProcess::Kind::Raw}) {
    const char *name = kind == Ser2netProcess::Kind::Rfc2217 ? "ser2net rfc2217" : "ser2net raw   ";
    const Served one = runServed(1, kind, image, blocks);
    const double lineMs = (one.bytesOut + one.bytesIn) * 10.0 / 57600.0 * 1000.0;
    std::printf("%s wire 57600: wall %.0f ms, line %.0f ms, ratio %.3f (target <= 1.05)%s\n", name,
                one.wallMs, lineMs, one.wallMs / lineMs, one.ok ? "" : "  FAILED");
    const Served four = runServed(4, kind, image, blocks);
    std::printf("%s four in parallel: wall %.0f ms, %.3f x one (target <= 1.2)%s\n", name,
                four.wallMs, four.wallMs / one.wallMs, four.ok ? "" : "  FAILED");
    ok = ok && one.ok && four.ok;
  }
  return ok;
}

void printStalls(const StallMeter &s, double portScanCpuMs)
{
  if (portScanCpuMs >= 0)
    std::printf("   one port list scan of the watcher: %.1f ms on the CPU\n", portScanCpuMs);
  std::printf("   stall: longest %.1f ms (%.1f ms of it on the CPU), most CPU in one gap %.1f ms "
              "(%.0f ms in), %d gaps over 20 ms\n",
              s.longestMs, s.longestCpuMs, s.longestBusyMs, s.busiestAtMs, s.over20);
}

} // namespace

int main(int argc, char **argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int blocks = argc > 1 ? std::atoi(argv[1]) : 200;
  const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
  QTemporaryDir dir;
  const QString image = dir.filePath("bench.BIN");
  {
    QFile f(image);
    if (!f.open(QIODevice::WriteOnly))
      return 1;
    f.write(QByteArray((blocks - 1) * 1024 + 512, 'b'));
  }

  bool allOk = true;
  using Runner = void (*)(Run &, const QString &, int, int);
  const struct
  {
    const char *name;
    Runner runner;
  } ways[] = {{"job   ", runJob}, {"window", runWindow}};

  for (int r = 1; r <= repeats; ++r) {
    std::printf("-- round %d of %d\n", r, repeats);
    {
      StallMeter idle;
      idle.start();
      QEventLoop loop;
      QTimer::singleShot(5000, &loop, &QEventLoop::quit);
      loop.exec();
      idle.stop();
      std::printf("idle loop 5 s\n");
      printStalls(idle, -1);
    }
    for (const auto &way : ways) {
      Run wire;
      way.runner(wire, image, blocks, 57600);
      const double lineMs = (wire.bytesOut + wire.bytesIn) * 10.0 / 57600.0 * 1000.0;
      std::printf("%s wire 57600: %d blocks, %lld bytes out, %lld in, wall %.0f ms, line %.0f "
                  "ms, ratio %.3f (target <= 1.05)%s\n",
                  way.name, blocks, wire.bytesOut, wire.bytesIn, wire.wallMs, lineMs,
                  wire.wallMs / lineMs, wire.ok ? "" : "  FAILED");
      printStalls(wire.stalls, wire.portScanCpuMs);

      Run fast;
      way.runner(fast, image, blocks, 0);
      const double perBlock = fast.transferMs / blocks;
      std::printf("%s no pacing: %d blocks, transfer %.0f ms, %.2f ms a block, %.2f ms beyond "
                  "the %d ms of pauses (target <= 2)%s\n",
                  way.name, blocks, fast.transferMs, perBlock, perBlock - kPausesMs, kPausesMs,
                  fast.ok ? "" : "  FAILED");
      printStalls(fast.stalls, fast.portScanCpuMs);
      allOk = allOk && wire.ok && fast.ok;
    }
    allOk = benchServed(image, blocks) && allOk;
    std::fflush(stdout);
  }
  return allOk ? 0 : 1;
}
