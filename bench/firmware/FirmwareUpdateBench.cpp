// Times whole firmware updates into kelvo-sim and prints three figures:
//  wire ratio   wall time of a 200-block update with the simulator at 57600 baud, divided by
//               the time its bytes need on such a line (both directions, 10 bits a byte);
//  block cost   without pacing, the time per block beyond the 110 ms of pauses;
//  longest stall of the event loop while the update runs.
// Usage: bench_firmware [blocks] (default 200)
#include "firmware/FlashJob.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

struct Run
{
  bool ok = false;
  double wallMs = 0;     // start to the final reply
  double transferMs = 0; // first block asked for to the final reply
  qint64 bytesOut = 0, bytesIn = 0;
  double maxStallMs = 0;
};

Run runOnce(const QString &image, int blocks, int wireBaud)
{
  Run run;
  QProcess sim;
  QStringList args{"--trace", "/dev/null"};
  if (wireBaud > 0)
    args << "--wire-baud" << QString::number(wireBaud);
  sim.start(QDir(KELVO_BIN_DIR).filePath("kelvo-sim"), args);
  if (!sim.waitForReadyRead(10000))
    return run;
  const QString port = QString::fromUtf8(sim.readLine()).trimmed();

  FlashJob job({port, 57600, image, FirmwareProgrammer::Type::Firmware, 20000});
  QObject::connect(&job.link(), &DeviceLink::frameSent,
                   [&run](const QByteArray &f) { run.bytesOut += f.size(); });
  QObject::connect(&job.link(), &DeviceLink::frameReceived,
                   [&run](const QByteArray &f) { run.bytesIn += f.size(); });

  // A 2 ms tick: any gap beyond it is time the loop could not run.
  QElapsedTimer tickClock;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(2);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    run.maxStallMs = std::max(run.maxStallMs, tickClock.nsecsElapsed() / 1e6 - 2.0);
    tickClock.restart();
  });

  QElapsedTimer wall;
  wall.start();
  tickClock.start();
  tick.start();
  QEventLoop loop;
  QObject::connect(&job, &FlashJob::over, &loop, &QEventLoop::quit);
  if (job.start())
    loop.exec();
  tick.stop();
  run.wallMs = wall.nsecsElapsed() / 1e6;
  run.transferMs = job.transferElapsedMs();
  run.ok = job.result() == FlashJob::Result::Done && job.programmer().blocksSent() == blocks;
  if (!run.ok)
    std::fprintf(stderr, "update failed: %s\n", qPrintable(job.error()));
  sim.terminate();
  sim.waitForFinished(3000);
  return run;
}

} // namespace

int main(int argc, char **argv)
{
  QCoreApplication app(argc, argv);
  const int blocks = argc > 1 ? std::atoi(argv[1]) : 200;
  QTemporaryDir dir;
  const QString image = dir.filePath("bench.BIN");
  {
    QFile f(image);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray((blocks - 1) * 1024 + 512, 'b'));
  }

  const Run wire = runOnce(image, blocks, 57600);
  const double lineMs = (wire.bytesOut + wire.bytesIn) * 10.0 / 57600.0 * 1000.0;
  std::printf("wire 57600: %d blocks, %lld bytes out, %lld in, wall %.0f ms, line %.0f ms, "
              "ratio %.3f (target <= 1.05), longest stall %.1f ms%s\n",
              blocks, wire.bytesOut, wire.bytesIn, wire.wallMs, lineMs, wire.wallMs / lineMs,
              wire.maxStallMs, wire.ok ? "" : "  FAILED");

  const Run fast = runOnce(image, blocks, 0);
  const double perBlock = fast.transferMs / blocks;
  std::printf("no pacing: %d blocks, transfer %.0f ms, %.2f ms a block, %.2f ms beyond the "
              "110 ms of pauses (target <= 2), longest stall %.1f ms (target <= 20)%s\n",
              blocks, fast.transferMs, perBlock, perBlock - 110.0, fast.maxStallMs,
              fast.ok ? "" : "  FAILED");
  return wire.ok && fast.ok ? 0 : 1;
}
