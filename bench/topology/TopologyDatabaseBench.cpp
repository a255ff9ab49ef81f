// Save and load of a large drawing through TopologyDatabase: encrypted against the same code
// on a plain file, and one transaction against one connection per row.
#include "TopologyDatabaseBenchRows.h"

#include "controls/topology/store/TopologyDatabase.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Kelvo;

namespace {

// Times how fast a drawing's modules and lines go through TopologyDatabase. Generated rows are
// turned into the store's own row types before the timed loop, then written to a file in a
// temporary directory. saveThenLoad is the loop shared by the encrypted and plain runs, which
// differ in the passphrase alone, and it also reads the rows back. The two save-only benchmarks
// use equal, smaller row sets, so their rates per row can be set side by side.
const QByteArray kPass = TopologyDatabase::kDefaultPassphrase;

QString qs(const std::string &s)
{
  return QString::fromStdString(s);
}

// Fills DevsmodInfo by position, nine integers and then four texts, so the value order in
// topologybench::Module has to follow the struct's field order.
QList<DevsmodInfo> moduleRows(int count)
{
  QList<DevsmodInfo> rows;
  for (const auto &m : topologybench::modules(count)) {
    DevsmodInfo r{m.ints[0],      m.ints[1],      m.ints[2],     m.ints[3], m.ints[4],
                  m.ints[5],      m.ints[6],      m.ints[7],     m.ints[8], qs(m.texts[0]),
                  qs(m.texts[1]), qs(m.texts[2]), qs(m.texts[3])};
    rows << r;
  }
  return rows;
}

QList<TopologyLineRow> lineRows(int count)
{
  QList<TopologyLineRow> rows;
  for (const auto &l : topologybench::lines(count)) {
    const auto &v = l.ints;
    rows << TopologyLineRow{qs(l.id), v[0], v[1], v[2],  v[3],  v[4],  v[5],        v[6],
                            v[7],     v[8], v[9], v[10], v[11], v[12], qs(l.points)};
  }
  return rows;
}

void saveThenLoad(benchmark::State &state, QByteArrayView pass)
{
  const auto modules = moduleRows(topologybench::kModules);
  const auto lines = lineRows(topologybench::kLines);
  // The relative template puts the directory under the current working directory. It is deleted
  // with dir when the function returns.
  QTemporaryDir dir(QStringLiteral("bench-topology-XXXXXX"));
  const QString file = dir.filePath(QStringLiteral("iomLib"));
  // The file outlives an iteration, so from the second pass on saveAll meets the previous drawing.
  // If rows piled up, the count check below would see 20,000 lines instead of 10,000 and stop the
  // run.
  for (auto _ : state) {
    TopologyDatabase db;
    if (!db.open(file, pass) || !db.saveAll(TopologyTableNames(), modules, lines)) {
      state.SkipWithError(db.errorText().toUtf8().constData());
      return;
    }
    db.close();
    QList<DevsmodInfo> readModules;
    QList<TopologyLineRow> readLines;
    if (!db.open(file, pass) || !db.readModules(QStringLiteral("DeviceModTable"), readModules) ||
        !db.readLines(QStringLiteral("LineTable"), readLines) || readLines.size() != lines.size()) {
      state.SkipWithError("load failed");
      return;
    }
    benchmark::DoNotOptimize(readLines.data());
  }
  // A row that is saved and read back counts once: 12,000 items per iteration.
  state.SetItemsProcessed(state.iterations() * (modules.size() + lines.size()));
}

void BM_SaveLoadEncrypted(benchmark::State &state)
{
  saveThenLoad(state, kPass);
}

void BM_SaveLoadPlain(benchmark::State &state)
{
  saveThenLoad(state, {});
}

// The store as first designed: every row in a connection and a transaction of its own.
// Run on a fifth of the drawing; items per second compare directly with the saves above.
void BM_SaveOneConnectionPerRow(benchmark::State &state)
{
  // 2000 / 20 gives 100 modules and 10000 / 20 gives 500 lines, so one iteration opens the
  // database 601 times: once for the tables and once per row.
  const auto modules = moduleRows(topologybench::kModules / 20);
  const auto lines = lineRows(topologybench::kLines / 20);
  QTemporaryDir dir(QStringLiteral("bench-topology-XXXXXX"));
  const QString file = dir.filePath(QStringLiteral("iomLib"));
  for (auto _ : state) {
    {
      // The inner block ends this object's life before the first row's object opens the same file.
      TopologyDatabase db;
      if (!db.open(file, kPass) || !db.createTables(TopologyTableNames())) {
        state.SkipWithError(db.errorText().toUtf8().constData());
        return;
      }
    }
    for (const auto &m : modules) {
      TopologyDatabase db;
      if (!db.open(file, kPass) || !db.insertModule(QStringLiteral("DeviceModTable"), m)) {
        state.SkipWithError(db.errorText().toUtf8().constData());
        return;
      }
    }
    for (const auto &l : lines) {
      TopologyDatabase db;
      if (!db.open(file, kPass) || !db.insertLine(QStringLiteral("LineTable"), l)) {
        state.SkipWithError(db.errorText().toUtf8().constData());
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * (modules.size() + lines.size()));
}

void BM_SaveOneTransaction(benchmark::State &state)
{
  const auto modules = moduleRows(topologybench::kModules / 20);
  const auto lines = lineRows(topologybench::kLines / 20);
  QTemporaryDir dir(QStringLiteral("bench-topology-XXXXXX"));
  const QString file = dir.filePath(QStringLiteral("iomLib"));
  for (auto _ : state) {
    TopologyDatabase db;
    if (!db.open(file, kPass) || !db.saveAll(TopologyTableNames(), modules, lines)) {
      state.SkipWithError(db.errorText().toUtf8().constData());
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * (modules.size() + lines.size()));
}

} // namespace

BENCHMARK(BM_SaveLoadEncrypted)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveLoadPlain)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveOneTransaction)->Unit(benchmark::kMillisecond);
// Fixed at one iteration, so the tables are created once, in a new file, and no row is inserted a
// second time.
BENCHMARK(BM_SaveOneConnectionPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
