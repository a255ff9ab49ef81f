// The topology database against real files: rows round trip, the failures a user can meet
// (wrong passphrase, damaged or foreign files, foreign tables), table names and point lists.
#include "TopologyDatabaseTestSupport.h"

#include <QSettings>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

// Gives each test its own temporary directory, which is removed with the fixture, so no test sees
// another's files.
class TopologyDatabaseTest : public ::testing::Test
{
protected:
  QString path(const QString &name = QStringLiteral("iomLib")) const { return dir.filePath(name); }

  // Writes a drawing through a connection of its own, which ends on return, so callers open the
  // file afresh. A failed ASSERT here leaves only this helper; the calling test runs on with the
  // failure recorded.
  void save(const QString &file, const QByteArray &pass, const QList<DevsmodInfo> &modules,
            const QList<TopologyLineRow> &lines)
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(file, pass)) << db.errorText().toStdString();
    ASSERT_TRUE(db.saveAll(TopologyTableNames(), modules, lines)) << db.errorText().toStdString();
  }

  QTemporaryDir dir;
};

TEST_F(TopologyDatabaseTest, RowsRoundTripThroughAnEncryptedFile)
{
  // GIVEN a drawing with negative coordinates, system colours, non-ASCII and empty texts
  QList<DevsmodInfo> modules = sampleModules(40);
  modules[3].labelTxt.clear();
  QList<TopologyLineRow> lines = sampleLines(300);
  lines[7].linePters.clear();

  // WHEN it is saved and read back through another connection
  save(path(), kPassphrase, modules, lines);
  TopologyDatabase db;
  // Reading needs no write access, so the read-only mode is covered here as well.
  ASSERT_TRUE(db.open(path(), kPassphrase, TopologyDatabase::Mode::ReadOnly))
      << db.errorText().toStdString();
  QList<DevsmodInfo> readModules;
  QList<TopologyLineRow> readLines;
  ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), readModules));
  ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), readLines));

  // THEN every row comes back as written, in order, and the points parse again
  EXPECT_EQ(readModules, modules);
  EXPECT_EQ(readLines, lines);
  const auto pts = TopologyDatabase::fetchPoints(readLines[5].linePters);
  ASSERT_TRUE(pts.has_value());
  // Two coordinates are negative, so a separator and a minus sign meet in text such as "-5--3:95",
  // and the parser has to tell them apart.
  EXPECT_EQ(*pts, (QList<QPoint>{{5, 40}, {80, -5}, {-3, 95}}));

  // AND the file on disk is not a readable SQLite file
  EXPECT_FALSE(bytesOf(path()).startsWith("SQLite format 3"));
}

TEST_F(TopologyDatabaseTest, SavingAgainReplacesTheDrawingAndDuplicateKeysKeepTheFirstRow)
{
  // The first drawing is larger than the second, so any row left over from it would show in the
  // lists read back.
  save(path(), kPassphrase, sampleModules(5, "old"), sampleLines(5));

  QList<DevsmodInfo> modules = sampleModules(3, "new");
  // The copy keeps the key of modules[1] and differs only in its name, which tells which of the
  // two rows was stored.
  DevsmodInfo dup = modules[1];
  dup.deviceName = QStringLiteral("duplicate");
  modules << dup;
  QList<TopologyLineRow> lines = sampleLines(2);
  lines << lines[0];

  TopologyDatabase db;
  ASSERT_TRUE(db.open(path(), kPassphrase));
  TopologyDatabase::SaveReport report;
  ASSERT_TRUE(db.saveAll(TopologyTableNames(), modules, lines, &report));
  EXPECT_EQ(report.modulesWritten, 3);
  EXPECT_EQ(report.linesWritten, 2);
  // One module and one line: four modules were passed and three written, three lines were passed
  // and two written. A duplicate is reported but does not make the save fail.
  EXPECT_EQ(report.skipped.size(), 2);

  QList<DevsmodInfo> readModules;
  QList<TopologyLineRow> readLines;
  ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), readModules));
  ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), readLines));
  EXPECT_EQ(readModules, modules.mid(0, 3));
  EXPECT_EQ(readLines, lines.mid(0, 2));

  // One insert per row: a second insert of a key fails and the stored row stays.
  EXPECT_FALSE(db.insertModule(QStringLiteral("DeviceModTable"), dup));
  // The ninth sample module has a key that is not in the table yet, so this insert succeeds.
  EXPECT_TRUE(db.insertModule(QStringLiteral("DeviceModTable"), sampleModules(9)[8]));
  // Emptied first so that the size below counts this read alone: three saved rows and one
  // inserted.
  readModules.clear();
  ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), readModules));
  ASSERT_EQ(readModules.size(), 4);
  EXPECT_EQ(readModules[1].deviceName, modules[1].deviceName);
}

TEST_F(TopologyDatabaseTest, MissingTablesAreNotADrawingAndForeignRowsReadSafely)
{
  TopologyDatabase db;
  // Opening a path where no file exists succeeds and gives a database without tables; only reading
  // tells that it holds no drawing.
  ASSERT_TRUE(db.open(path(), kPassphrase));
  QList<DevsmodInfo> modules;
  EXPECT_FALSE(db.readModules(QStringLiteral("DeviceModTable"), modules));
  EXPECT_TRUE(db.errorText().contains("not a drawing")) << db.errorText().toStdString();
  EXPECT_TRUE(modules.isEmpty());

  // Rows written by other software: NULL texts read as empty texts.
  ASSERT_TRUE(db.createTables(TopologyTableNames()));
  ASSERT_TRUE(
      db.exec("insert into LineTable (LineID, linePters) values ('240101120000000', NULL)"));
  // Names a single column, so all others take their defaults or NULL, and the row must still be
  // readable.
  ASSERT_TRUE(db.exec("insert into DeviceModTable (ModID) values (7)"));
  QList<TopologyLineRow> lines;
  ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), lines));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].linePters, QString());
  EXPECT_EQ(lines[0].fromAppID, 80); // the column default
  ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), modules));
  ASSERT_EQ(modules.size(), 1);
  EXPECT_TRUE(modules[0].deviceName.isEmpty());

  // A table of that name with too few columns is refused, not read past its end.
  ASSERT_TRUE(db.exec("create table Short (a INTEGER, b TEXT)"));
  ASSERT_TRUE(db.exec("insert into Short values (1, 'x')"));
  EXPECT_FALSE(db.readLines(QStringLiteral("Short"), lines));
  EXPECT_TRUE(db.errorText().contains("not a drawing")) << db.errorText().toStdString();
  // Still the one row from the earlier read: a refused table leaves the caller's list as it was.
  EXPECT_EQ(lines.size(), 1);
}

// Every way of meeting a file that is not ours under this passphrase: a clear error from
// open or read, and the file left byte for byte as it was.
TEST_F(TopologyDatabaseTest, ForeignWrongOrDamagedFilesFailClearlyAndStayUntouched)
{
  // One way of spoiling a file: prepare creates it, passphrase is what the test then opens it
  // with.
  struct Case
  {
    const char *name;
    std::function<void(const QString &)> prepare;
    QByteArray passphrase;
    const char *expected; // part of the error text
  };
  // The intact starting point that several cases damage afterwards; its 30 modules and 200 lines
  // make the file longer than one page of 4096 bytes.
  auto encrypted = [this](const QString &file) {
    save(file, kPassphrase, sampleModules(30), sampleLines(200));
  };
  const Case cases[] = {
      {"wrong passphrase", encrypted, "tavolinepr732", "wrong passphrase"},
      {"empty passphrase on an encrypted file", encrypted, "", "not an SQLite database"},
      {"plain SQLite file",
       [this](const QString &file) { save(file, "", sampleModules(3), sampleLines(3)); },
       kPassphrase, "plain SQLite"},
      {"random bytes",
       [](const QString &file) {
         // A fixed pattern instead of real random numbers keeps the case repeatable. Bytes without
         // structure look the same as a file under another key, so the expected message is the one
         // for a wrong passphrase.
         QByteArray junk(8192, '\0');
         for (int i = 0; i < junk.size(); ++i)
           junk[i] = char((i * 7919) >> 3);
         writeBytes(file, junk);
       },
       kPassphrase, "wrong passphrase"},
      {"shorter than a block", [](const QString &file) { writeBytes(file, "SQLite"); }, kPassphrase,
       "too short"},
      {"damaged header",
       [&](const QString &file) {
         encrypted(file);
         QByteArray b = bytesOf(file);
         // Flips a single bit in the first block, which is enough for the file to be taken as one
         // under another key.
         b[3] = char(b[3] ^ 0x40);
         writeBytes(file, b);
       },
       kPassphrase, "wrong passphrase"},
      {"cut short",
       [&](const QString &file) {
         encrypted(file);
         // Keeps the first page whole and 1000 bytes of the second, so the start of the file still
         // decrypts and the loss shows further in.
         writeBytes(file, bytesOf(file).left(4096 + 1000));
       },
       kPassphrase, "malformed"},
      {"second page garbled",
       [&](const QString &file) {
         encrypted(file);
         QByteArray b = bytesOf(file);
         // Inverts 64 bytes at the start of the second page and leaves the first page and the
         // file's length as they were.
         for (int i = 4096; i < 4096 + 64; ++i)
           b[i] = char(~b[i]);
         writeBytes(file, b);
       },
       kPassphrase, "malformed"},
      {"journal of another key",
       [&](const QString &file) {
         encrypted(file);
         // The database itself stays intact; the journal beside it, which does not belong to this
         // key, must be reported and not replayed or deleted.
         writeBytes(file + "-journal", QByteArray(512, 'J'));
       },
       kPassphrase, "journal"},
  };

  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case works on a file of its own, named after the case with underscores for blanks.
    const QString file = path(QString::fromLatin1(c.name).replace(' ', '_'));
    c.prepare(file);
    const QByteArray before = bytesOf(file);
    const QByteArray journalBefore = bytesOf(file + "-journal");

    QString error;
    {
      // The inner scope ends the connection before the bytes are compared, so anything written
      // while closing would be noticed too.
      TopologyDatabase db;
      // Some damage shows when opening and some only when reading, so either may supply the error.
      // If both succeed, the text stays empty and the check below fails.
      if (!db.open(file, c.passphrase)) {
        error = db.errorText();
      } else {
        QList<DevsmodInfo> modules;
        QList<TopologyLineRow> lines;
        if (!db.readModules(QStringLiteral("DeviceModTable"), modules) ||
            !db.readLines(QStringLiteral("LineTable"), lines))
          error = db.errorText();
      }
    }
    EXPECT_TRUE(error.contains(QLatin1String(c.expected))) << error.toStdString();
    EXPECT_EQ(bytesOf(file), before);
    EXPECT_EQ(bytesOf(file + "-journal"), journalBefore);
  }
}

TEST_F(TopologyDatabaseTest, StatementsKeepTheirConnectionPastClose)
{
  save(path(), kPassphrase, sampleModules(2), sampleLines(2));
  TopologyDatabase db;
  ASSERT_TRUE(db.open(path(), kPassphrase));
  // Prepared before close() but first stepped after it, so the statement itself has to keep the
  // connection alive.
  TopologyDatabase::Statement stmt = db.prepare("select count(*) from LineTable");
  db.close();
  ASSERT_EQ(stmt.step(), SQLITE_ROW);
  EXPECT_EQ(stmt.columnInt(0), 2);
}

TEST_F(TopologyDatabaseTest, TableNamesThatAreNotPlainIdentifiersAreRefusedBeforeAnySql)
{
  save(path(), kPassphrase, sampleModules(2), sampleLines(2));
  const QByteArray before = bytesOf(path());

  // SQL cannot bind a table name as a parameter, so it has to go into the statement's text and is
  // limited to plain names. The list covers an empty name, a blank, extra SQL, a comment, a
  // leading digit, brackets, a non-ASCII letter and a trailing newline, which a pattern ending in
  // "$" could let through.
  const QString refused[] = {QString(),
                             QStringLiteral("Line Table"),
                             QStringLiteral("x; drop table DeviceModTable"),
                             QStringLiteral("LineTable--"),
                             QStringLiteral("1Lines"),
                             QStringLiteral("[LineTable]"),
                             QStringLiteral("Lïnes"),
                             QStringLiteral("LineTable\n")};
  TopologyDatabase db;
  ASSERT_TRUE(db.open(path(), kPassphrase));
  for (const QString &name : refused) {
    SCOPED_TRACE(name.toStdString());
    TopologyTableNames names;
    // Only the line table's name is bad; the module table keeps its default, so one bad name must
    // be enough to refuse the pair.
    names.lineTable = name;
    QList<TopologyLineRow> lines;
    EXPECT_FALSE(db.saveAll(names, {}, {}));
    EXPECT_TRUE(db.errorText().contains("not a plain table name"));
    EXPECT_FALSE(db.readLines(name, lines));
    EXPECT_FALSE(db.insertLine(name, sampleLines(1)[0]));
    EXPECT_FALSE(db.createTables(names));
  }
  TopologyTableNames same;
  // SQLite compares table names without regard to case, so this is the default line table again
  // and both kinds of row would share one table.
  same.moduleTable = QStringLiteral("linetable");
  EXPECT_FALSE(db.saveAll(same, {}, {}));
  // Closed before comparing, so that the bytes on disk are final.
  db.close();
  EXPECT_EQ(bytesOf(path()), before);

  // Other plain names work like the defaults.
  TopologyTableNames custom{QStringLiteral("Lines_2"), QStringLiteral("_mods")};
  ASSERT_TRUE(db.open(path(), kPassphrase));
  ASSERT_TRUE(db.saveAll(custom, sampleModules(2), sampleLines(2)));
  QList<TopologyLineRow> lines;
  ASSERT_TRUE(db.readLines(custom.lineTable, lines));
  EXPECT_EQ(lines, sampleLines(2));
}

TEST(TopologyPoints, ReadsListsWithTheirSigns)
{
  struct Case
  {
    const char *name;
    QString text;
    // No value means the text was refused, which differs from the empty list that an empty text
    // gives.
    std::optional<QList<QPoint>> points;
  };
  using P = QList<QPoint>;
  // A "-" after a complete point is the separator, and one where a number should start is its
  // sign: "1:-2--3:4" reads as (1, -2) and (-3, 4). One separator at the very end is accepted, but
  // a blank after it is not. 2147483648 is one above INT_MAX and is refused, not wrapped.
  const Case cases[] = {
      {"three points", "12:40-80:40-80:95", P{{12, 40}, {80, 40}, {80, 95}}},
      {"empty", "", P{}},
      {"one point", "0:0", P{{0, 0}}},
      {"blanks around numbers", " 12 : 40 - 80:40 ", P{{12, 40}, {80, 40}}},
      {"trailing separator", "12:40-", P{{12, 40}}},
      {"negative x first", "-5:3-4:-2", P{{-5, 3}, {4, -2}}},
      {"negative after separator", "1:-2--3:4", P{{1, -2}, {-3, 4}}},
      {"all negative", "-1:-1--2:-2", P{{-1, -1}, {-2, -2}}},
      {"int range", "-2147483648:2147483647", P{{INT_MIN, INT_MAX}}},
      {"missing y", "12:", std::nullopt},
      {"missing colon", "12", std::nullopt},
      {"half a point", "12:40-80", std::nullopt},
      {"not decimal", "a:b", std::nullopt},
      {"hex", "0x10:4", std::nullopt},
      {"three parts", "1:2:3", std::nullopt},
      {"double sign", "--1:2", std::nullopt},
      {"sign only", "-:2", std::nullopt},
      {"overflow", "2147483648:0", std::nullopt},
      {"separator then blank", "1:2- ", std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TopologyDatabase::fetchPoints(c.text), c.points);
  }
}

TEST(TopologyPoints, TextRoundTripsAndKeepsTheFormatOfNonNegativeLists)
{
  EXPECT_EQ(TopologyDatabase::pointsText({{12, 40}, {80, 40}, {80, 95}}), "12:40-80:40-80:95");
  EXPECT_EQ(TopologyDatabase::pointsText({}), "");
  // The second list puts negative numbers in the first, middle and last points and ends with both
  // int limits, where signs and range are easiest to get wrong.
  const QList<QPoint> lists[] = {
      {{0, 0}},
      {{-1, 5}, {3, -4}, {-7, -8}, {INT_MIN, INT_MAX}},
      {{100, 200}, {300, 400}, {500, 600}, {700, 800}, {900, 1000}, {1, 2}, {3, 4}},
  };
  for (const auto &pts : lists)
    EXPECT_EQ(TopologyDatabase::fetchPoints(TopologyDatabase::pointsText(pts)), pts);
}

TEST(TopologyPassphrase, IsASettingWithTheBuiltInDefault)
{
  QTemporaryDir dir;
  QSettings settings(dir.filePath("config.ini"), QSettings::IniFormat);
  // Nothing has been stored in the new file yet, so this is the built-in default.
  EXPECT_EQ(TopologyDatabase::passphraseSetting(settings), QByteArray("tavolinepr731"));
  // A stored value takes precedence over the default from the next call on.
  settings.setValue(TopologyDatabase::kPassphraseSettingKey, QStringLiteral("other secret"));
  EXPECT_EQ(TopologyDatabase::passphraseSetting(settings), QByteArray("other secret"));
}

} // namespace
