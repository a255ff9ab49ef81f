// Drawing files a host program cannot trust, refused by the store and by the canvas's Load
// (target: each within 2 s and 200 MB), and a mouse move over a canvas of 100,000 lines
// (target: at most 20 ms, picture and paint included).
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"
#include "controls/topology/store/TopologyDatabase.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

using namespace Kelvo;

namespace {

// Builds database files that a drawing should not be loaded from, and measures how long the canvas
// takes to turn each one down. A table of named makers describes the files; each is written on
// first use into a shared temporary directory, outside the timed loop. The second half fills one
// canvas with 100,000 lines and times mouse moves, a full redraw, a module drag and a rubber band
// on it. Those runs send events or call the canvas's handlers directly, and grab the widget where
// painting belongs to the measurement.
const QByteArray kPass = TopologyDatabase::kDefaultPassphrase;

// The value lists and views below supply 13 values in this same order.
const std::string kModuleColumns = "ModID, modLx, modLy, modWidth, modHeight, appID, deviceID, "
                                   "lineNumOfHV7, txtFlag, deviceName, labelTxt, DeviceInfo, "
                                   "headInfo";

// Builds one INSERT that generates its own rows: the recursive query counts x from 1 to n, and
// values may use x. With n = 3 and values "x, 'a'" it inserts (1, 'a'), (2, 'a') and (3, 'a').
std::string rows(const char *table, const std::string &columns, const std::string &values, int n)
{
  return "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
         std::to_string(n) + ") INSERT INTO " + table + " (" + columns + ") SELECT " + values +
         " FROM c";
}

// With storeTables false the store's tables are not created, leaving sql to define the schema
// itself. A failure ends the process, since there would be no file to measure.
void make(const QString &file, bool storeTables, const std::string &sql)
{
  TopologyDatabase db;
  if (!db.open(file, kPass) || (storeTables && !db.createTables(TopologyTableNames())) ||
      !db.exec(sql))
    qFatal("cannot make %s: %s", qPrintable(file), qPrintable(db.errorText()));
}

// Peak resident memory of the process, in MB (0 where the system does not tell).
double peakRssMb()
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  // The value is in kB, so a line "VmHWM: 204800 kB" comes out as 200.
  for (const QByteArray &line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// The name serves both as the file name in the work directory and as the benchmark's label.
struct Hostile
{
  const char *name;
  std::function<void(const QString &)> make;
};

const std::string kLine = topologysql::createLineTable("LineTable");

// A save that broke off with the file half overwritten and its journal beside it.
void interruptedSave(const QString &f)
{
  QList<DevsmodInfo> modules;
  for (int i = 0; i < 60; ++i) {
    DevsmodInfo m;
    m.ModID = i;
    m.deviceName = QStringLiteral("dev %1").arg(i);
    modules << m;
  }
  // Tries a write limit of 0, 1, 2 and so on, starting from a new complete file each time, until a
  // failed save leaves the wanted state on disk.
  for (int writes = 0; writes < 1000; ++writes) {
    QFile::remove(f);
    QFile::remove(f + QStringLiteral("-journal"));
    {
      TopologyDatabase db;
      if (!db.open(f, kPass) || !db.saveAll(TopologyTableNames(), modules, {}))
        break;
    }
    QFile before(f);
    const QByteArray old = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    before.close();
    {
      TopologyDatabase db;
      if (!db.open(f, kPass))
        break;
      // Set after the open, so the limit is in place just for the save that is to be broken off.
      db.vfs()->failWritesAfter(writes);
      // This save finished within the limit, so raising the limit further would not interrupt it
      // either.
      if (db.saveAll(TopologyTableNames(), modules.mid(0, 30) + modules, {}))
        break;
    }
    QFile now(f);
    // Both signs are needed: the database differs from its earlier content, and a journal that is
    // not empty lies beside it. The files are left that way for the benchmark.
    if (now.open(QIODevice::ReadOnly) && now.readAll() != old &&
        QFileInfo(f + QStringLiteral("-journal")).size() > 0)
      return;
  }
  qFatal("no interrupted save left a journal");
}

// The position in this array is the benchmark argument, and new entries are picked up by the range
// registered below.
const Hostile kHostile[] = {
    {"modules_100000",
     [](const QString &f) {
       make(f, true,
            rows("DeviceModTable", kModuleColumns,
                 "x, x, x, 120, 80, 6, x, 0, 1, 'dev', 'label', "
                 "'240315093056789-2-5-1-11-1-1@', 'head'",
                 100000));
     }},
    {"lines_300000",
     [](const QString &f) {
       // The printf pads x to 15 digits, so x = 1 becomes 000000000000001 and the ids stay
       // distinct.
       make(f, true,
            rows("LineTable", "LineID, linePters", "printf('%015d', x), '12:40-80:40-80:95'",
                 300000));
     }},
    {"view",
     [](const QString &f) {
       // The store's tables are left out because a view cannot take the name of an existing table.
       // The line table is the regular one.
       make(f, false,
            kLine + "; CREATE VIEW DeviceModTable AS SELECT 1,2,3,4,5,6,7,8,9,'a',"
                    "'b','c','d'");
     }},
    {"recursive_view",
     [](const QString &f) {
       // The recursion has no stopping condition, so code that tried to read this view to its end
       // would not finish.
       make(f, false,
            kLine + "; CREATE VIEW DeviceModTable AS WITH RECURSIVE r(x) AS (SELECT "
                    "1 UNION ALL SELECT x + 1 FROM r) SELECT x,x,x,x,x,x,x,x,x,'a',"
                    "'b','c','d' FROM r");
     }},
    {"no_tables", [](const QString &f) { make(f, false, "PRAGMA user_version = 1"); }},
    {"trigger",
     [](const QString &f) {
       make(f, true,
            "CREATE TRIGGER t AFTER INSERT ON LineTable BEGIN DELETE FROM "
            "DeviceModTable; END");
     }},
    {"other_schema", [](const QString &f) { make(f, true, "CREATE TABLE Extra (a, b)"); }},
    {"hot_journal", interruptedSave},
};

QTemporaryDir &workDir()
{
  static QTemporaryDir dir;
  return dir;
}

// Makes the file on first request and reuses it afterwards, so building it is not part of the
// timing.
QString hostileFile(int index)
{
  const QString file = workDir().filePath(QString::fromLatin1(kHostile[index].name));
  if (!QFile::exists(file))
    kHostile[index].make(file);
  return file;
}

// The gallery's Load: open read-only, check, read; every hostile file must fail.
void BM_RefuseHostileFile(benchmark::State &state)
{
  const QString file = hostileFile(int(state.range(0)));
  state.SetLabel(kHostile[state.range(0)].name);
  QWidget host;
  auto *canvas = new CLineDrawer(&host);
  canvas->setPassphrase(kPass);
  canvas->setDatabaseFile(file);
  for (auto _ : state) {
    const bool loaded =
        canvas->loadDrawing([&](const DevsmodInfo &) { return new CDeveModule(&host); });
    if (loaded)
      state.SkipWithError("a hostile file loaded");
    benchmark::DoNotOptimize(loaded);
  }
  // This is the high-water mark of the whole process, so it does not fall between cases and
  // includes the memory used to build the files.
  state.counters["peak_rss_mb"] = peakRssMb();
}
// DenseRange includes both ends, hence the - 1: eight entries give arguments 0 to 7.
BENCHMARK(BM_RefuseHostileFile)
    ->DenseRange(0, int(std::size(kHostile)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// 100,000 smooth lines of a few segments each, all shown, on the gallery's canvas size.
struct BigCanvas
{
  BigCanvas()
  {
    host.resize(760, 420);
    canvas = new CLineDrawer(&host);
    canvas->setGeometry(0, 0, 760, 420);
    canvas->setisControl4(true);
    canvas->setAntialiased(true);
    // The fixed seed gives the same drawing in each run.
    QRandomGenerator rng(7);
    for (int i = 0; i < 100000; ++i) {
      Liner l;
      l.LineID = QStringLiteral("%1").arg(i, 15, 10, QLatin1Char('0'));
      l.LineColor = i % 2 ? tcolor::clLime : tcolor::clYellow;
      QPoint p(rng.bounded(760), rng.bounded(420));
      for (int k = 0; k < 3; ++k) {
        l.points << p;
        // bounded(81) yields 0 to 80, so each step moves a point by -40 to 40 in both directions.
        p += QPoint(rng.bounded(81) - 40, rng.bounded(81) - 40);
      }
      canvas->appendLine(l);
    }
    host.show();
    canvas->grab(); // the first picture draws every line
  }
  void move(const QPoint &p)
  {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), canvas->mapToGlobal(QPointF(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before returning, so the canvas has handled the move when it is
    // grabbed.
    QApplication::sendEvent(canvas, &e);
    benchmark::DoNotOptimize(canvas->grab()); // the paint event, copying the picture
  }
  QWidget host;
  CLineDrawer *canvas;
};

void BM_MouseMoveOver100000Lines(benchmark::State &state)
{
  BigCanvas big;
  int i = 0;
  for (auto _ : state) {
    // Stays inside the 760 by 420 canvas, with x from 100 to 599 and y from 100 to 299; i = 30
    // gives (130, 210).
    big.move(QPoint(100 + i % 500, 100 + (i * 7) % 200));
    ++i;
  }
  state.counters["lines"] = double(big.canvas->lines.size());
}
BENCHMARK(BM_MouseMoveOver100000Lines)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A change to the lines: the next picture draws all of them again.
void BM_RedrawAfterAChangeTo100000Lines(benchmark::State &state)
{
  BigCanvas big;
  for (auto _ : state) {
    // Flipping the lowest bit gives the line a different colour from the previous pass.
    big.canvas->lines[0].LineColor ^= 1;
    big.canvas->Redraw();
  }
}
BENCHMARK(BM_RedrawAfterAChangeTo100000Lines)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Dragging a module with one line of its own over the 100,000 others.
void BM_DragAModuleOver100000Lines(benchmark::State &state)
{
  BigCanvas big;
  auto *m = new CDeveModule(&big.host);
  m->ModID = 1;
  m->appID = 4;
  m->setGeometry(300, 150, 80, 50);
  big.canvas->AddDevModule(m);
  m->show();
  const QString id = QStringLiteral("240315093056789");
  m->modInfos[1].isOrigin = false;
  // The module's port 1 and the line below share this id, and tModID matches the module's ModID;
  // that ties the two together.
  m->addLineWithID(1, id);
  Liner l;
  l.LineID = id;
  l.tModID = 1;
  l.LineColor = tcolor::clRed;
  // The port position is converted from the parent's coordinates to the canvas's, which is what a
  // line's points use.
  l.points = {{10, 10}, big.canvas->mapFromParent(m->getModevDevPort(1))};
  big.canvas->appendLine(l);
  // The press has to come before the moves, and the release after the loop ends the drag.
  big.canvas->ondevMouseDown(m, QPoint(40, 25));
  int i = 0;
  for (auto _ : state) {
    // Alternates between x = 43 and x = 37 around the grab point at 40, so the pointer keeps
    // changing place without drifting off.
    big.canvas->ondevMouseMove(m, QPoint(40 + (i % 2 ? 3 : -3), 25), Qt::LeftButton);
    benchmark::DoNotOptimize(big.canvas->grab());
    ++i;
  }
  big.canvas->ondevMouseUp(m, QPoint(40, 25));
}
BENCHMARK(BM_DragAModuleOver100000Lines)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The same while a line is being drawn: the rubber band follows the mouse.
void BM_RubberBandOver100000Lines(benchmark::State &state)
{
  BigCanvas big;
  // Sets the drawing state directly, with one point already placed, instead of sending a click.
  big.canvas->drawing = true;
  big.canvas->points[0] = QPoint(10, 10);
  big.canvas->pointCount = 1;
  int i = 0;
  for (auto _ : state) {
    big.move(QPoint(100 + i % 500, 100 + (i * 7) % 200));
    ++i;
  }
}
BENCHMARK(BM_RubberBandOver100000Lines)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
