// Files that are not drawings, or drawings too large to trust: each is refused before its
// rows are read, with the reason in words, and reading leaves the file (and any journal
// beside it) byte for byte as it was. A canvas keeps the drawing it shows.
#include "TopologyDatabaseTestSupport.h"

#include "controls/topology/DevePanel.h"
#include "controls/topology/LineDrawer.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <functional>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

// The store's own tables, then `sql` run on the same connection.
void storeTablesThen(const QString &file, const std::string &sql)
{
  // gtest's ASSERT macros need a function returning void, which is why the helpers that build
  // files answer nothing. The connection ends with the function, before the test opens the file
  // for itself.
  TopologyDatabase db;
  ASSERT_TRUE(db.open(file, kPassphrase)) << db.errorText().toStdString();
  ASSERT_TRUE(db.createTables(TopologyTableNames()));
  if (!sql.empty()) {
    ASSERT_TRUE(db.exec(sql)) << db.errorText().toStdString();
  }
}

// Only `sql`, no tables of the store.
void onlyThis(const QString &file, const std::string &sql)
{
  TopologyDatabase db;
  ASSERT_TRUE(db.open(file, kPassphrase)) << db.errorText().toStdString();
  ASSERT_TRUE(db.exec(sql)) << db.errorText().toStdString();
}

// The 13 columns in the order in which manyModules selects its values; a change here needs the
// same change there.
const std::string kModuleColumns = "ModID, modLx, modLy, modWidth, modHeight, appID, deviceID, "
                                   "lineNumOfHV7, txtFlag, deviceName, labelTxt, DeviceInfo, "
                                   "headInfo";

// The recursive query counts from 1 to n, so one statement inserts all rows: n = 3 gives ModID 1,
// 2 and 3. The first SELECT has no condition, so even n = 0 would insert one row.
std::string manyModules(int n)
{
  return "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
         std::to_string(n) + ") INSERT INTO DeviceModTable (" + kModuleColumns +
         ") SELECT x, x, x, 120, 80, 6, x, 0, 1, 'dev', 'label', '', '' FROM c";
}

// Counts as manyModules does. The number becomes a LineID of 15 digits, so row 42 is
// "000000000000042"; the columns not named here keep what the table gives them by default.
std::string manyLines(int n)
{
  return "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
         std::to_string(n) +
         ") INSERT INTO LineTable (LineID, linePters) SELECT printf('%015d', x), "
         "'1:2-3:4' FROM c";
}

// The line table as the store makes it, for the cases that build a module table of their own: only
// the module table is then left to be refused.
const std::string kLineTable = topologysql::createLineTable("LineTable");

// `name` is both the trace text and, with underscores for spaces, the file name, so two cases must
// not share one.
struct HostileCase
{
  const char *name;
  std::function<void(const QString &)> make;
  const char *reason; // part of the error text
};

// The line case is one row over its limit, 100001 against 100000, and ADrawingAtTheLimitsReads
// covers the limit itself. Each `reason` has to match the wording of the store's error text.
std::vector<HostileCase> hostileCases()
{
  return {
      {"100000 module rows", [](const QString &f) { storeTablesThen(f, manyModules(100000)); },
       "holds 100000 module rows; a drawing has at most 10000"},
      {"100001 line rows", [](const QString &f) { storeTablesThen(f, manyLines(100001)); },
       "holds 100001 line rows; a drawing has at most 100000"},
      {"no drawing tables", [](const QString &f) { onlyThis(f, "PRAGMA user_version = 7"); },
       "no module table DeviceModTable"},
      {"module table a view",
       [](const QString &f) {
         // The view yields 13 columns, as many as the module table, so the refusal has to come
         // from its being a view and not from its width.
         onlyThis(f, kLineTable + "; CREATE VIEW DeviceModTable AS SELECT 1, 2, 3, 4, 5, 6, 7, "
                                  "8, 9, 'a', 'b', 'c', 'd'");
       },
       "view DeviceModTable"},
      {"module table an endless recursive view",
       [](const QString &f) {
         // The recursion has no end condition, so counting or reading these rows would never
         // finish. The case passes only if the schema is judged before any row is asked for.
         onlyThis(f, kLineTable +
                         "; CREATE VIEW DeviceModTable AS WITH RECURSIVE r(x) AS (SELECT 1 "
                         "UNION ALL SELECT x + 1 FROM r) SELECT x, x, x, x, x, x, x, x, x, 'a', "
                         "'b', 'c', 'd' FROM r");
       },
       "view DeviceModTable"},
      {"a trigger",
       [](const QString &f) {
         // No insert follows, so the trigger never fires; its presence in the schema is enough for
         // the refusal.
         storeTablesThen(f, "CREATE TRIGGER wipe AFTER INSERT ON LineTable BEGIN DELETE FROM "
                            "DeviceModTable; END");
       },
       "trigger wipe"},
      {"another table", [](const QString &f) { storeTablesThen(f, "CREATE TABLE Extra (a)"); },
       "table Extra"},
      {"an index of its own",
       [](const QString &f) {
         storeTablesThen(f, "CREATE INDEX byColour ON LineTable (LineColor)");
       },
       "index byColour"},
      {"module table of other columns",
       [](const QString &f) {
         // Again 13 columns with ModID first, but the other names differ, so comparing only the
         // number of columns would let it pass.
         onlyThis(f, kLineTable + "; CREATE TABLE DeviceModTable (ModID INTEGER PRIMARY KEY, a, "
                                  "b, c, d, e, f, g, h, i, j, k, l)");
       },
       "no module table DeviceModTable as the store makes it"},
  };
}

// A test that uses expectLoadRefused calls showDrawing first, since `canvas` is null until then.
// `host` is the canvas's parent and deletes it. Members go in reverse order, so the widgets are
// gone before `dir` removes the files.
class TopologyHostileFile : public ::testing::Test
{
protected:
  QString path(const QString &name = QStringLiteral("drawing")) const { return dir.filePath(name); }

  // A canvas showing a drawing of its own: one line between two modules.
  void showDrawing()
  {
    host.resize(600, 400);
    canvas = new CLineDrawer(&host);
    canvas->setGeometry(0, 0, 600, 400);
    canvas->setPassphrase(kPassphrase);
    Liner l;
    l.LineID = QStringLiteral("240315093056789");
    // One line is enough to make `lines` non-empty, so a load that cleared the canvas would show
    // in expectLoadRefused.
    l.points = {{10, 10}, {200, 10}};
    canvas->appendLine(l);
  }

  // Loading `file` into the canvas fails with `reason`, and the canvas and the files on disk
  // stay as they were.
  void expectLoadRefused(const QString &file, const char *reason)
  {
    const QByteArray bytes = bytesOf(file);
    // Empty stands for no journal here, which the last check of this function relies on.
    const QByteArray journal = bytesOf(file + "-journal");
    const LineList before = canvas->lines;
    canvas->setDatabaseFile(file);
    QSignalSpy failed(canvas, &CLineDrawer::loadFailed);
    // Counts the modules the load asks for. Zero at the end shows that the refusal came before the
    // first row was handed over.
    int made = 0;
    EXPECT_FALSE(canvas->loadDrawing([&](const DevsmodInfo &) {
      ++made;
      return new CDeveModule(&host);
    }));
    // Has to be an ASSERT, as the next check reads the first signal.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains(QLatin1String(reason)))
        << failed[0][0].toString().toStdString();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(canvas->lines, before);
    EXPECT_EQ(bytesOf(file), bytes);
    EXPECT_EQ(bytesOf(file + "-journal"), journal);
    // Comparing bytes cannot tell an empty journal from a missing one, so a journal newly created
    // beside the file is caught here.
    EXPECT_EQ(QFile::exists(file + "-journal"), !journal.isEmpty());
  }

  QTemporaryDir dir;
  QWidget host;
  CLineDrawer *canvas = nullptr;
};

// A save that broke off with the database already half overwritten, its journal beside it.
// Answers the drawing that was stored before.
std::pair<QList<DevsmodInfo>, QList<TopologyLineRow>> interruptedSave(const QString &file)
{
  // Old and new drawings differ in tag, ID prefix and row counts (60 and 250 against 90 and 400),
  // so a test can tell which of them it got back.
  const QList<DevsmodInfo> oldModules = sampleModules(60, "old");
  const QList<TopologyLineRow> oldLines = sampleLines(250, "2301");
  // Each round starts from a fresh file and lets the second save break off one write later, until
  // the break falls where the database has changed and the journal is still there.
  for (int writes = 0; writes < 1000; ++writes) {
    QFile::remove(file);
    // A journal left by the last round would otherwise be taken as belonging to the new database.
    QFile::remove(file + "-journal");
    {
      TopologyDatabase db;
      if (!db.open(file, kPassphrase) || !db.saveAll(TopologyTableNames(), oldModules, oldLines))
        break;
    }
    const QByteArray before = bytesOf(file);
    {
      TopologyDatabase db;
      if (!db.open(file, kPassphrase))
        break;
      db.vfs()->failWritesAfter(writes);
      if (db.saveAll(TopologyTableNames(), sampleModules(90, "new"), sampleLines(400, "2402")))
        break; // every write went through: no interruption left to find
    }
    // Both conditions are needed. An unchanged file means the save broke off before it reached the
    // database, and without a journal there is nothing to roll back.
    if (bytesOf(file) != before && bytesOf(file + "-journal").size() > 0)
      return {oldModules, oldLines};
  }
  // The empty pair tells the caller that no such state was found; callers check for it before they
  // go on.
  ADD_FAILURE() << "no interrupted save left a journal";
  return {};
}

TEST_F(TopologyHostileFile, EachIsRefusedWithItsReasonAndNothingChanges)
{
  // One canvas serves all the cases, so it has to come through every refusal with its drawing
  // unchanged.
  showDrawing();
  for (const HostileCase &c : hostileCases()) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name).replace(' ', '_'));
    c.make(file);
    const QByteArray bytes = bytesOf(file);

    TopologyDatabase db;
    // Opening succeeds in each case, because the files are proper databases under the right
    // passphrase. It is checkDrawing that turns them down.
    ASSERT_TRUE(db.open(file, kPassphrase, TopologyDatabase::Mode::ReadOnly))
        << db.errorText().toStdString();
    EXPECT_FALSE(db.checkDrawing(TopologyTableNames()));
    EXPECT_TRUE(db.errorText().contains(QLatin1String(c.reason))) << db.errorText().toStdString();
    // Closed before the comparison, so that anything written on closing would count as a change.
    db.close();
    EXPECT_EQ(bytesOf(file), bytes);

    expectLoadRefused(file, c.reason);
  }
}

TEST_F(TopologyHostileFile, ADrawingAtTheLimitsReads)
{
  const QString file = path();
  // One exec runs both statements. Each has its own WITH clause, so the name `c` in both does not
  // clash.
  storeTablesThen(file, manyModules(int(TopologyDatabase::kMaxModules)) + "; " +
                            manyLines(int(TopologyDatabase::kMaxLines)));
  TopologyDatabase db;
  ASSERT_TRUE(db.open(file, kPassphrase, TopologyDatabase::Mode::ReadOnly));
  ASSERT_TRUE(db.checkDrawing(TopologyTableNames())) << db.errorText().toStdString();
  QList<TopologyLineRow> lines;
  ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), lines));
  EXPECT_EQ(lines.size(), TopologyDatabase::kMaxLines);
}

TEST_F(TopologyHostileFile, ADrawingOverTheLimitsIsNotSavedAndTheFileStays)
{
  const QString file = path();
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(file, kPassphrase));
    ASSERT_TRUE(db.saveAll(TopologyTableNames(), sampleModules(3), sampleLines(3)));
  }
  const QByteArray bytes = bytesOf(file);
  TopologyDatabase db;
  ASSERT_TRUE(db.open(file, kPassphrase));
  // One module over the limit and no lines, so only the module count can be the cause. The three
  // modules saved above give the file content that has to survive.
  EXPECT_FALSE(
      db.saveAll(TopologyTableNames(), sampleModules(int(TopologyDatabase::kMaxModules) + 1), {}));
  EXPECT_TRUE(db.errorText().contains("10001 modules")) << db.errorText().toStdString();
  db.close();
  EXPECT_EQ(bytesOf(file), bytes);
}

TEST_F(TopologyHostileFile, ATextLongerThanADrawingNeedsIsRefused)
{
  const QString file = path();
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(file, kPassphrase));
    ASSERT_TRUE(db.createTables(TopologyTableNames()));
    // The limit belongs to this connection and not to the file, so the connection opened below
    // reads under its own.
    sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, 1000000); // as other software may write
    // In SQLite's printf the precision of %c is a repeat count, so this stores a text of 200000
    // times 'x'.
    ASSERT_TRUE(db.exec("INSERT INTO DeviceModTable (ModID, DeviceInfo) VALUES (1, "
                        "printf('%.*c', 200000, 'x'))"));
  }
  TopologyDatabase db;
  ASSERT_TRUE(db.open(file, kPassphrase, TopologyDatabase::Mode::ReadOnly));
  QList<DevsmodInfo> modules;
  // Called without checkDrawing, so the reading itself has to fail, and the list has to stay
  // empty.
  EXPECT_FALSE(db.readModules(QStringLiteral("DeviceModTable"), modules));
  EXPECT_TRUE(modules.isEmpty());
}

TEST_F(TopologyHostileFile, AFileTooLargeOrNotAFileIsRefusedBeforeSqliteSeesIt)
{
  showDrawing();
  const QString big = path("big");
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 64 * 1024 * 1024 is 67108864 bytes, set as a length without writing any data.
    ASSERT_TRUE(f.resize(64ll * 1024 * 1024)); // sparse
  }
  TopologyDatabase db;
  EXPECT_FALSE(db.open(big, kPassphrase, TopologyDatabase::Mode::ReadOnly));
  EXPECT_TRUE(db.errorText().contains("too large")) << db.errorText().toStdString();
  expectLoadRefused(big, "too large");
  EXPECT_FALSE(db.open(dir.path(), kPassphrase, TopologyDatabase::Mode::ReadOnly));
  EXPECT_TRUE(db.errorText().contains("not a regular file")) << db.errorText().toStdString();
  // Loading a file that is not there creates none.
  expectLoadRefused(path("none"), "no such database file");
  // Needed besides expectLoadRefused, for which a missing file and an empty one have the same
  // bytes.
  EXPECT_FALSE(QFile::exists(path("none")));
}

TEST_F(TopologyHostileFile, AHotJournalIsRefusedAndRecoverRollsItBackIntoACopy)
{
  showDrawing();
  const QString file = path();
  const auto [oldModules, oldLines] = interruptedSave(file);
  // Stops here if interruptedSave found no usable state, as the checks below would then prove
  // nothing.
  ASSERT_FALSE(oldModules.isEmpty());
  const QByteArray bytes = bytesOf(file);
  const QByteArray journal = bytesOf(file + "-journal");

  TopologyDatabase db;
  // SQLite has to roll a hot journal back into the database before it can read it, which would
  // change the file, so a read-only open must refuse.
  EXPECT_FALSE(db.open(file, kPassphrase, TopologyDatabase::Mode::ReadOnly));
  EXPECT_TRUE(db.errorText().contains("kelvo-cli topology recover"))
      << db.errorText().toStdString();
  expectLoadRefused(file, "interrupted save");
  QString error;
  // Old and new passphrase are the same and correct, so only the journal can be the cause of the
  // refusal.
  EXPECT_FALSE(TopologyDatabase::rekey(file, kPassphrase, path("rekeyed"), kPassphrase, &error));
  EXPECT_TRUE(error.contains("interrupted save")) << error.toStdString();

  // recover: FILE and its journal stay; OUT holds the drawing from before the save.
  const QString out = path("recovered");
  ASSERT_TRUE(TopologyDatabase::recover(file, kPassphrase, out, &error)) << error.toStdString();
  EXPECT_EQ(bytesOf(file), bytes);
  EXPECT_EQ(bytesOf(file + "-journal"), journal);
  EXPECT_FALSE(QFile::exists(out + "-journal"));
  ASSERT_TRUE(db.open(out, kPassphrase, TopologyDatabase::Mode::ReadOnly))
      << db.errorText().toStdString();
  ASSERT_TRUE(db.checkDrawing(TopologyTableNames())) << db.errorText().toStdString();
  QList<DevsmodInfo> modules;
  QList<TopologyLineRow> lines;
  ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), modules));
  ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), lines));
  // Lists compare element by element, so the rows must also come back in the order in which they
  // were saved.
  EXPECT_EQ(modules, oldModules);
  EXPECT_EQ(lines, oldLines);
  db.close();

  // Stock tools read the recovered file once it is deciphered.
  const QString plain = path("plain.db");
  // ECB takes no initial vector, so the key is all openssl needs. With -nopad it keeps the last
  // block whole; otherwise it would look for padding there, which a database file does not have.
  ToolResult r =
      runTool("openssl", {"enc", "-d", "-aes-256-ecb", "-nopad", "-K",
                          QString::fromLatin1(keyHex(kPassphrase)), "-in", out, "-out", plain});
  if (!r.ran)
    GTEST_SKIP() << "openssl is not installed";
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  r = runTool("sqlite3", {plain, "PRAGMA integrity_check; SELECT count(*) FROM DeviceModTable; "
                                 "SELECT count(*) FROM LineTable"});
  if (!r.ran)
    GTEST_SKIP() << "sqlite3 is not installed";
  // One line for each statement: "ok" from the integrity check, then the 60 modules and 250 lines
  // of the old drawing.
  EXPECT_EQ(r.out, "ok\n60\n250") << r.err.toStdString();

  // Without a journal there is nothing to recover.
  EXPECT_FALSE(TopologyDatabase::recover(out, kPassphrase, path("again"), &error));
  // The recovered file serves as input here because it has no journal of its own; the refusal must
  // not leave an output file either.
  EXPECT_TRUE(error.contains("no interrupted save")) << error.toStdString();
  EXPECT_FALSE(QFile::exists(path("again")));
}

} // namespace
