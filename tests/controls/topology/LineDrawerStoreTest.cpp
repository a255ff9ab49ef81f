// The canvas's store operations against a real encrypted file: a drawing saved from one
// editor and restored into another, the traces of each operation, a save broken off by the
// disk, files that cannot be read, and unsafe table names.
#include "TopologyDatabaseTestSupport.h"

#include "controls/common/XShapeLed.h"
#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

const QString kModRow = QStringLiteral("insert to modDevtable sucessfully--------------");
const QString kLineRow = QStringLiteral("insert to table sucessfully--------------");
const QString kModError = QStringLiteral(
    "insert to modDevtable error: insert into DeviceModTable ( ModID,modLx,modLy,modWidth,"
    "modHeight,appID,deviceID,lineNumOfHV7,txtFlag,deviceName,labelTxt,DeviceInfo,headInfo ) "
    "values(?,?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kLineError = QStringLiteral(
    "insert to table error: insert into LineTable ( LineID,Linewidth,LineColor,isDotPre,"
    "isDotTail,LineNumOfHV7,fromAppID,fModID,fportindex,toAppID,tModID,jportindex,jportType,"
    "isShow,linePters) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

// Collects every line of the topology trace (debug and warnings) while it lives.
class TraceCapture
{
public:
  TraceCapture()
  {
    s_current = this;
    QLoggingCategory::setFilterRules(QStringLiteral("kelvo.controls.topology.debug=true"));
    m_previous = qInstallMessageHandler(&TraceCapture::handle);
  }
  ~TraceCapture()
  {
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QString());
    s_current = nullptr;
  }
  int count(const QString &line) const { return int(lines.count(line)); }

  QStringList lines;

private:
  static void handle(QtMsgType, const QMessageLogContext &context, const QString &text)
  {
    if (s_current && context.category && qstrcmp(context.category, "kelvo.controls.topology") == 0)
      s_current->lines << text;
  }
  inline static TraceCapture *s_current = nullptr;
  QtMessageHandler m_previous = nullptr;
};

// A host window: the canvas beneath its modules, storing into `file`.
struct Editor
{
  explicit Editor(const QString &file)
  {
    host.resize(700, 450);
    canvas = new CLineDrawer(&host);
    canvas->setGeometry(0, 0, 700, 450);
    canvas->setisControl4(true);
    canvas->lastMouse = QPoint(690, 440); // marker away from the lines
    canvas->setDatabaseFile(file);
    canvas->setPassphrase(kPassphrase);
  }

  CDeveModule *addModule(int id, int appID, const QRect &r)
  {
    auto *m = new CDeveModule(&host);
    m->ModID = id;
    m->Tag = id;
    m->appID = appID;
    m->setGeometry(r);
    canvas->AddDevModule(m);
    return m;
  }

  // Joins two ports as the gesture does and adds the line.
  Liner &join(CDeveModule *from, int fp, CDeveModule *to, int tp, const QString &id, LineDoter pts)
  {
    DevModInfo &f = from->modInfos[fp];
    f.isOrigin = true;
    f.fromTag = quint8(from->Tag);
    f.toTag = quint8(to->Tag);
    from->addLineWithID(fp, id);
    DevModInfo &t = to->modInfos[tp];
    t.isOrigin = false;
    t.fromTag = quint8(from->Tag);
    t.toTag = quint8(to->Tag);
    to->addLineWithID(tp, id);
    Liner l;
    l.LineID = id;
    l.points = std::move(pts);
    l.LineColor = CLineDrawer::colorLine_portType(quint8(to->PortType_withSmallDevIndex(tp)));
    l.fromAppID = from->appID;
    l.fModID = from->ModID;
    l.fportindex = fp;
    l.toAppID = to->appID;
    l.tModID = to->ModID;
    l.jportindex = tp;
    l.jportType = quint8(to->PortType_withSmallDevIndex(tp));
    canvas->appendLine(l);
    return canvas->lines.last();
  }

  // What a host does to restore a drawing: one module per stored row.
  void restoreModules()
  {
    for (const DevsmodInfo &row : std::as_const(canvas->modules))
      canvas->setModuleInfoAbout(new CDeveModule(&host), row);
  }

  QWidget host;
  CLineDrawer *canvas = nullptr;
};

// Three modules and two lines: link out of A into B, and B's Tw port into the ZEK480, whose
// line runs off the canvas's left edge (negative points) and carries every flag.
struct SampleDrawing : Editor
{
  explicit SampleDrawing(const QString &file) : Editor(file)
  {
    a = addModule(1, 6, QRect(50, 40, 117, 230));
    b = addModule(2, 6, QRect(350, 40, 117, 230));
    c = addModule(3, 9, QRect(250, 330, 100, 70));
    a->setDevID(0x1A2B);
    a->deviceName = QStringLiteral("Stage left");
    a->labelTxt = QStringLiteral("Bühne");
    a->txtFlag = 7;
    c->storeLineIndex(2);
    join(a, 1, b, 0, QStringLiteral("240315093056789"),
         {{48, 249}, {20, 249}, {20, 85}, {348, 85}});
    Liner &l = join(b, 2, c, 0, QStringLiteral("240315093101002"),
                    {{352, 225}, {-30, 225}, {-30, -12}, {265, 328}});
    l.Linewidth = 3;
    l.isDotPre = true;
    l.isDotTail = true;
    l.LineNumOfHV7 = 2;
    l.isShow = false;
    l.LineColor = 0xFF00000F; // a system colour
  }
  CDeveModule *a, *b, *c;
};

QList<int> litPorts(const CDeveModule *m)
{
  QList<int> lit;
  for (const XLed *led : m->portLeds())
    if (led->active())
      lit << CDeveModule::ledTag(led);
  return lit;
}

class LineDrawerStore : public ::testing::Test
{
protected:
  QString file() const { return dir.filePath(QStringLiteral("iomLib")); }
  QTemporaryDir dir;
};

TEST_F(LineDrawerStore, DrawingRoundTripsIntoANewEditor)
{
  // GIVEN a drawing saved whole, with its traces
  SampleDrawing source(file());
  TraceCapture trace;
  ASSERT_TRUE(source.canvas->saveModLineInfo()) << source.canvas->storeErrorText().toStdString();
  EXPECT_EQ(trace.count("process to created line table sucessfull"), 1);
  EXPECT_EQ(trace.count("process to created devicemode table sucessfull"), 1);
  EXPECT_EQ(trace.count(kModRow), 3);
  EXPECT_EQ(trace.count(kLineRow), 2);
  EXPECT_FALSE(bytesOf(file()).startsWith("SQLite format 3"));
  ASSERT_EQ(source.canvas->modules.size(), 3); // the rows written are kept

  // WHEN a second editor reads it and restores the modules as a host does
  Editor target(file());
  ASSERT_TRUE(target.canvas->readModLineInfo()) << target.canvas->storeErrorText().toStdString();
  target.restoreModules();

  // THEN lines (IDs, points, colours, flags) and module rows come back as they were
  EXPECT_EQ(target.canvas->lines, source.canvas->lines);
  EXPECT_EQ(target.canvas->modules, source.canvas->modules);
  for (CDeveModule *from : {source.a, source.b, source.c}) {
    SCOPED_TRACE(from->ModID);
    CDeveModule *to = target.canvas->searchModuleWithModID(from->ModID);
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->geometry(), from->geometry());
    EXPECT_EQ(to->appID, from->appID);
    EXPECT_EQ(to->devID(), from->devID());
    EXPECT_EQ(to->deviceName, from->deviceName);
    EXPECT_EQ(to->labelTxt, from->labelTxt);
    EXPECT_EQ(to->txtFlag, from->txtFlag);
    EXPECT_EQ(to->lineIndex(), from->lineIndex());
    EXPECT_EQ(to->modInfos, from->modInfos);
    EXPECT_EQ(litPorts(to), litPorts(from));
  }
  // B had two joined ports: exactly those two LEDs are lit
  EXPECT_EQ(litPorts(target.canvas->searchModuleWithModID(2)), (QList<int>{0, 2}));

  // AND the restored canvas draws the link line in its colour
  target.canvas->Redraw();
  EXPECT_EQ(QColor(target.canvas->bitmap().pixel(200, 85)), QColor(0, 255, 0));
}

TEST_F(LineDrawerStore, SavingRowsAgainOnlyWritesErrorTextsAndKeepsTheRows)
{
  SampleDrawing drawing(file());
  ASSERT_TRUE(drawing.canvas->creatDB());
  ASSERT_TRUE(drawing.canvas->saveLineInfo()) << drawing.canvas->storeErrorText().toStdString();
  const LineList stored = drawing.canvas->lines;

  // WHEN the same rows are inserted a second time, after the drawing changed in memory
  drawing.canvas->lines[0].LineColor = tcolor::clRed;
  drawing.a->txtFlag = 99;
  TraceCapture trace;
  EXPECT_FALSE(drawing.canvas->saveLineInfo());

  // THEN every insert fails on its key with the statement in the trace, and nothing changed
  EXPECT_EQ(trace.count(kModError), 3);
  EXPECT_EQ(trace.count(kLineError), 2);
  EXPECT_EQ(trace.count(kModRow) + trace.count(kLineRow), 0);
  EXPECT_FALSE(drawing.canvas->storeErrorText().isEmpty());
  Editor reader(file());
  ASSERT_TRUE(reader.canvas->readModLineInfo());
  EXPECT_EQ(reader.canvas->lines, stored);
  ASSERT_EQ(reader.canvas->modules.size(), 3);
  EXPECT_EQ(reader.canvas->modules[0].txtFlag, 7);
}

TEST_F(LineDrawerStore, SaveBrokenOffByTheDiskLeavesThePreviousDrawingWhole)
{
  TraceCapture quiet; // one warning per broken save
  bool saved = false;
  int failures = 0;
  for (int writes = 0; !saved && writes < 200; ++writes) {
    SCOPED_TRACE(writes);
    QFile::remove(file());
    QFile::remove(file() + QStringLiteral("-journal"));
    SampleDrawing drawing(file());
    ASSERT_TRUE(drawing.canvas->saveModLineInfo());
    const LineList oldLines = drawing.canvas->lines;
    const ModuleList oldModules = drawing.canvas->modules;

    // WHEN the drawing changes and its save loses the disk after `writes` writes
    drawing.b->move(400, 60);
    drawing.join(drawing.a, 0, drawing.c, 0, QStringLiteral("240316101010101"),
                 {{48, 80}, {200, 80}});
    drawing.canvas->modules.clear();
    drawing.canvas->setStoreConnectionHook(
        [writes](TopologyDatabase &db) { db.vfs()->failWritesAfter(writes); });
    saved = drawing.canvas->saveModLineInfo();
    if (!saved) {
      ++failures;
      EXPECT_FALSE(drawing.canvas->storeErrorText().isEmpty());
    }

    // THEN the next reader gets the whole old drawing or the whole new one; where the save
    // left a journal to roll back, reading refuses the file untouched and the drawing comes
    // back through recover
    Editor reader(file());
    const QByteArray bytes = bytesOf(file());
    if (!reader.canvas->readModLineInfo()) {
      ASSERT_FALSE(saved);
      ASSERT_TRUE(reader.canvas->storeErrorText().contains("interrupted save"))
          << reader.canvas->storeErrorText().toStdString();
      EXPECT_EQ(bytesOf(file()), bytes);
      const QString recovered = file() + QStringLiteral(".recovered");
      QString error;
      ASSERT_TRUE(TopologyDatabase::recover(file(), kPassphrase, recovered, &error))
          << error.toStdString();
      reader.canvas->lines.clear();
      reader.canvas->modules.clear();
      reader.canvas->setDatabaseFile(recovered);
      ASSERT_TRUE(reader.canvas->readModLineInfo())
          << reader.canvas->storeErrorText().toStdString();
    }
    if (saved) {
      EXPECT_EQ(reader.canvas->lines, drawing.canvas->lines);
      EXPECT_EQ(reader.canvas->modules, drawing.canvas->modules);
    } else {
      EXPECT_EQ(reader.canvas->lines, oldLines);
      EXPECT_EQ(reader.canvas->modules, oldModules);
    }
  }
  EXPECT_TRUE(saved);
  EXPECT_GT(failures, 2);
}

TEST_F(LineDrawerStore, UnreadableFilesFailClearlyAndStayUntouched)
{
  {
    SampleDrawing drawing(file());
    ASSERT_TRUE(drawing.canvas->saveModLineInfo());
  }
  const QByteArray good = bytesOf(file());
  QByteArray damaged = good;
  for (int i = 0; i < 48; ++i)
    damaged[i] = char(damaged[i] ^ 0x5A);
  const QString plain = dir.filePath(QStringLiteral("plain.db"));
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(plain, QByteArrayView()));
    ASSERT_TRUE(db.createTables(TopologyTableNames()));
  }
  struct Case
  {
    const char *name;
    QByteArray bytes;
    QByteArray passphrase;
  };
  const Case cases[] = {
      {"wrong passphrase", good, "tavolinepr732"},
      {"damaged first page", damaged, kPassphrase},
      {"foreign plain SQLite file", bytesOf(plain), kPassphrase},
      {"truncated", good.left(10), kPassphrase},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(file(), c.bytes);
    SampleDrawing editor(file());
    editor.canvas->setPassphrase(c.passphrase);
    editor.canvas->lines.clear();
    TraceCapture trace;

    EXPECT_FALSE(editor.canvas->readModLineInfo());
    EXPECT_TRUE(editor.canvas->lines.isEmpty());
    EXPECT_TRUE(editor.canvas->modules.isEmpty());
    EXPECT_FALSE(editor.canvas->storeErrorText().isEmpty());
    EXPECT_FALSE(editor.canvas->saveModLineInfo());
    EXPECT_FALSE(editor.canvas->creatDB());

    EXPECT_EQ(bytesOf(file()), c.bytes);
    EXPECT_GE(trace.count("Can't open or create database:"), 3);
    for (const QString &line : trace.lines)
      EXPECT_FALSE(line.contains(QLatin1String(c.passphrase))) << line.toStdString();
  }
}

TEST_F(LineDrawerStore, TableNamesThatAreNotPlainIdentifiersNeverReachTheFile)
{
  SampleDrawing drawing(file());
  const QString names[] = {QStringLiteral("LineTable; drop table DeviceModTable"),
                           QStringLiteral("x\"y"), QString()};
  for (const QString &bad : names) {
    SCOPED_TRACE(bad.toStdString());
    drawing.canvas->dp_lineTable = bad;
    EXPECT_FALSE(drawing.canvas->saveModLineInfo());
    EXPECT_FALSE(drawing.canvas->readLineInfo());
    EXPECT_TRUE(drawing.canvas->storeErrorText().contains("plain table name"));
    EXPECT_FALSE(QFile::exists(file())); // not even opened
  }
  drawing.canvas->dp_lineTable = QStringLiteral("Lines2");
  drawing.canvas->setProperty("dp_moduleTable", QStringLiteral("Mods 2"));
  EXPECT_NE(drawing.canvas->readModuleInfoFromDB(), 0);
  EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(LineDrawerStore, RowsWrittenByOtherSoftwareReadSafely)
{
  // GIVEN tables holding NULL texts and a point list that is not one
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(file(), kPassphrase));
    ASSERT_TRUE(db.createTables(TopologyTableNames()));
    ASSERT_TRUE(db.exec("insert into DeviceModTable values(5,1,2,3,4,6,0,0,1,NULL,NULL,NULL,"
                        "NULL)"));
    ASSERT_TRUE(db.exec("insert into LineTable values('240101000000001',1,0,0,0,0,6,5,0,6,5,1,"
                        "11,1,NULL)"));
    ASSERT_TRUE(db.exec("insert into LineTable values('240101000000002',1,0,0,0,0,6,5,0,6,5,1,"
                        "11,1,'12:x-3:4')"));
    ASSERT_TRUE(db.exec("insert into LineTable values('240101000000003',1,0,0,0,0,6,5,0,6,5,1,"
                        "11,1,' 7 : -8 ')"));
  }
  Editor reader(file());
  TraceCapture trace;

  // WHEN the editor reads them
  EXPECT_FALSE(reader.canvas->readModLineInfo());

  // THEN NULL texts read as empty, the bad point list costs its line only, with a clear reason
  ASSERT_EQ(reader.canvas->modules.size(), 1);
  EXPECT_TRUE(reader.canvas->modules[0].deviceName.isEmpty());
  EXPECT_TRUE(reader.canvas->modules[0].DeviceInfo.isEmpty());
  ASSERT_EQ(reader.canvas->lines.size(), 2);
  EXPECT_TRUE(reader.canvas->lines[0].points.isEmpty());
  EXPECT_EQ(reader.canvas->lines[1].points, (LineDoter{{7, -8}}));
  EXPECT_TRUE(reader.canvas->storeErrorText().contains("240101000000002"));
  EXPECT_EQ(trace.lines.filter("240101000000002").size(), 1);
  reader.restoreModules(); // empty connection text: nothing joined, nothing lit
  EXPECT_TRUE(litPorts(reader.canvas->searchModuleWithModID(5)).isEmpty());
}

// A load reads the whole file before it touches the canvas: a file that does not read whole
// leaves the drawing on screen as it was (modules, unsaved lines, lit ports, pixels) and says
// why through loadFailed.
TEST_F(LineDrawerStore, LoadThatFailsLeavesTheDrawingAsItWas)
{
  {
    SampleDrawing saved(file());
    ASSERT_TRUE(saved.canvas->saveModLineInfo()) << saved.canvas->storeErrorText().toStdString();
  }
  const QByteArray good = bytesOf(file());
  const QString damagedRow = dir.filePath(QStringLiteral("damagedRow"));
  QFile::copy(file(), damagedRow);
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(damagedRow, kPassphrase));
    ASSERT_TRUE(db.exec("insert into LineTable values('240101000000002',1,0,0,0,0,6,1,0,6,2,1,"
                        "11,1,'12:x-3:4')"));
  }
  const QString plain = dir.filePath(QStringLiteral("plain.db"));
  {
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is a text file, not a drawing\n");
  }
  struct BadFile
  {
    const char *name;
    QByteArray bytes;
    QByteArray passphrase;
  };
  const BadFile rows[] = {
      {"other passphrase", good, "tavolinepr732"},
      {"truncated", good.left(good.size() / 2), kPassphrase},
      {"damaged line row", bytesOf(damagedRow), kPassphrase},
      {"not a database", bytesOf(plain), kPassphrase},
  };
  for (const BadFile &row : rows) {
    SCOPED_TRACE(row.name);
    const QString target = dir.filePath(QStringLiteral("load"));
    writeBytes(target, row.bytes);
    // GIVEN a drawing on screen with a line not saved yet
    Editor editor(dir.filePath(QStringLiteral("elsewhere")));
    CDeveModule *x = editor.addModule(7, 6, QRect(40, 40, 117, 230));
    CDeveModule *y = editor.addModule(8, 6, QRect(300, 40, 117, 230));
    editor.join(x, 1, y, 0, QStringLiteral("240315093056700"), {{38, 249}, {20, 249}, {298, 85}});
    editor.canvas->Redraw();
    const QImage before = editor.host.grab().toImage();
    const QList<CDeveModule *> modulesBefore = editor.canvas->deviceModules();
    const QList<int> litX = litPorts(x), litY = litPorts(y);
    ASSERT_FALSE(litX.isEmpty());
    editor.canvas->setDatabaseFile(target);
    editor.canvas->setPassphrase(row.passphrase);
    QSignalSpy failed(editor.canvas, &CLineDrawer::loadFailed);
    int made = 0;

    // WHEN the file is loaded
    EXPECT_FALSE(editor.canvas->loadDrawing([&](const DevsmodInfo &) {
      ++made;
      return new CDeveModule(&editor.host);
    }));

    // THEN nothing of it reached the canvas, and the reason is told once
    EXPECT_EQ(made, 0);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(failed.at(0).at(0).toString(), editor.canvas->storeErrorText());
    EXPECT_EQ(editor.canvas->deviceModules(), modulesBefore);
    ASSERT_EQ(editor.canvas->lines.size(), 1);
    EXPECT_EQ(editor.canvas->lines[0].LineID, QStringLiteral("240315093056700"));
    EXPECT_TRUE(editor.canvas->modules.isEmpty());
    EXPECT_EQ(litPorts(x), litX);
    EXPECT_EQ(litPorts(y), litY);
    EXPECT_EQ(editor.host.grab().toImage(), before);
    EXPECT_EQ(bytesOf(target), row.bytes);
  }
}

TEST_F(LineDrawerStore, LoadThatReadsWholeReplacesTheDrawing)
{
  {
    SampleDrawing saved(file());
    ASSERT_TRUE(saved.canvas->saveModLineInfo()) << saved.canvas->storeErrorText().toStdString();
  }
  Editor editor(file());
  CDeveModule *old = editor.addModule(9, 9, QRect(500, 300, 100, 70));
  QPointer<CDeveModule> gone(old);
  QSignalSpy failed(editor.canvas, &CLineDrawer::loadFailed);

  ASSERT_TRUE(editor.canvas->loadDrawing([&](const DevsmodInfo &) {
    return new CDeveModule(&editor.host);
  })) << editor.canvas->storeErrorText().toStdString();

  EXPECT_TRUE(failed.isEmpty());
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(editor.canvas->deviceModules().size(), 3);
  EXPECT_EQ(editor.canvas->lines.size(), 2);
  ASSERT_NE(editor.canvas->searchModuleWithModID(1), nullptr);
  EXPECT_EQ(litPorts(editor.canvas->searchModuleWithModID(1)), QList<int>{1});
}

} // namespace
