// The whole drawing through the canvas: 2,000 modules on the parent and 10,000 lines saved by
// saveModLineInfo, then read into a fresh canvas by readModLineInfo.
#include "TopologyDatabaseBenchRows.h"

#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/store/TopologyDatabase.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Kelvo;

namespace {

const QByteArray kPass = TopologyDatabase::kDefaultPassphrase;

// A host with the drawing; modules carry their joined ports (their connection texts) but no
// LEDs, which the store does not read.
struct Drawing
{
  // The canvas and the modules are children of host, whose destructor deletes them, so nothing is
  // freed by hand here and the canvas pointer is good only as long as the Drawing lives.
  explicit Drawing(const QString &file)
  {
    canvas = new CLineDrawer(&host);
    canvas->setDatabaseFile(file);
    canvas->setPassphrase(kPass);
    for (const auto &m : topologybench::modules()) {
      auto *d = new CDeveModule(&host);
      d->ModID = m.ints[0];
      d->Tag = m.ints[0];
      d->appID = m.ints[5];
      d->setGeometry(m.ints[1], m.ints[2], m.ints[3], m.ints[4]);
      d->deviceName = QString::fromStdString(m.texts[0]);
      d->labelTxt = QString::fromStdString(m.texts[1]);
      for (int p = 0; p < 2; ++p) {
        // The casts keep only the low 8 bits: a Tag of 300 is stored as 44 and the value after it
        // as 45. The long number still tells ports apart: ID 5 gives 240101000000010 for port 0
        // and 240101000000011 for port 1.
        DevModInfo &r = d->modInfos[p];
        r = {quint8(d->Tag),
             quint8(d->Tag + 1),
             quint8(p),
             quint8(10 + p),
             true,
             p == 1,
             QString::number(240101000000000LL + m.ints[0] * 2 + p)};
      }
    }
    for (const auto &l : topologybench::lines()) {
      Liner line;
      line.LineID = QString::fromStdString(l.id);
      line.points = CLineDrawer::fetchPoints(QString::fromStdString(l.points));
      line.LineColor = TColor(l.ints[1]);
      line.fModID = l.ints[6];
      line.tModID = l.ints[9];
      line.jportType = 11;
      canvas->appendLine(line);
    }
  }
  QWidget host;
  CLineDrawer *canvas = nullptr;
};

void BM_CanvasSaveModLineInfo(benchmark::State &state)
{
  QTemporaryDir dir(QStringLiteral("bench-canvas-XXXXXX"));
  Drawing drawing(dir.filePath(QStringLiteral("iomLib")));
  for (auto _ : state) {
    // Drawing's constructor puts the modules on host and does not fill this list. Emptying it here
    // lets each pass start alike, with no entries left from the save before.
    drawing.canvas->modules.clear();
    if (!drawing.canvas->saveModLineInfo()) {
      state.SkipWithError(drawing.canvas->storeErrorText().toUtf8().constData());
      return;
    }
  }
  // Modules and lines both count as items, so one pass adds 12,000 to the reported rate.
  state.SetItemsProcessed(state.iterations() * (topologybench::kModules + topologybench::kLines));
}

void BM_CanvasReadModLineInfo(benchmark::State &state)
{
  QTemporaryDir dir(QStringLiteral("bench-canvas-XXXXXX"));
  const QString file = dir.filePath(QStringLiteral("iomLib"));
  {
    // The block destroys the writing canvas before timing starts, so the readers depend on the
    // file alone.
    Drawing drawing(file);
    if (!drawing.canvas->saveModLineInfo()) {
      state.SkipWithError("save failed");
      return;
    }
  }
  for (auto _ : state) {
    // A new canvas for each pass keeps lines of an earlier load out of the count checked below.
    // Its construction and destruction are part of the measured time.
    CLineDrawer reader;
    reader.setDatabaseFile(file);
    reader.setPassphrase(kPass);
    if (!reader.readModLineInfo() || reader.lines.size() != topologybench::kLines) {
      state.SkipWithError("load failed");
      return;
    }
    benchmark::DoNotOptimize(reader.lines.data());
  }
  state.SetItemsProcessed(state.iterations() * (topologybench::kModules + topologybench::kLines));
}

} // namespace

BENCHMARK(BM_CanvasSaveModLineInfo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CanvasReadModLineInfo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
