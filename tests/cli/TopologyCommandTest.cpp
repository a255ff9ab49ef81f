// kelvo-cli topology on real drawing files, run as a separate process.
#include "controls/topology/TopologyDatabaseTestSupport.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

// Runs kelvo-cli topology as a child process on encrypted drawing files and checks its exit
// status, its output and the bytes on disk. The fixture writes a small drawing straight through
// TopologyDatabase and keeps the same rows in memory, so what the program prints is compared with
// what was saved. cli() adds the test's own settings file to each command and hands back a
// CliResult, whose json() picks rows by event name. Statuses expected are 0 for success, 1 for a
// damaged file and 2 for input or usage that is refused. Files are read before and after a command
// to show that refusals leave them alone.
struct CliResult
{
  int exit = -1;
  QByteArray out, err;
  // With no event name given, each object found is returned, the closing summary included. Lines
  // that are not JSON parse to an empty object and are dropped, so plain text gives an empty list.
  QList<QJsonObject> json(const QString &event = {}) const
  {
    QList<QJsonObject> found;
    for (const QByteArray &l : out.split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(l).object();
      if (!o.isEmpty() && (event.isEmpty() || o.value("event").toString() == event))
        found << o;
    }
    return found;
  }
};

class TopologyCli : public ::testing::Test
{
protected:
  // The QSettings temporary writes config.ini when it is destroyed at the end of its statement, so
  // the file is there before the first cli(). A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override
  {
    // A settings file of the test's own, so a config.ini beside the program plays no part.
    QSettings(path("config.ini"), QSettings::IniFormat).setValue("sys_config/title", "test");
    modules = sampleModules(3);
    lines = sampleLines(4); // with negative points
    TopologyDatabase db;
    ASSERT_TRUE(db.open(path("iomLib"), kPassphrase));
    ASSERT_TRUE(db.saveAll(TopologyTableNames(), modules, lines));
  }

  QString path(const QString &name) const { return dir.filePath(name); }

  void writeText(const QString &name, const QByteArray &text) { writeBytes(path(name), text); }

  // Usable for each verb, since --config goes behind the words given. Stdin is closed so that the
  // program cannot wait for input.
  CliResult cli(QStringList args) const
  {
    args << "--config" << path("config.ini");
    QProcess p;
    childprocess::endWithTest(p);
    p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")), args);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    const CliResult r{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    // Checked on each run, failures included: neither the fixture's passphrase nor the one the
    // rekey test uses may show up in output or error text.
    for (const QByteArray &secret : {QByteArray(kPassphrase), QByteArray("new secret phrase")}) {
      EXPECT_FALSE(r.out.contains(secret)) << args.join(' ').toStdString();
      EXPECT_FALSE(r.err.contains(secret)) << args.join(' ').toStdString();
    }
    return r;
  }

  QTemporaryDir dir;
  QList<DevsmodInfo> modules;
  QList<TopologyLineRow> lines;
};

TEST_F(TopologyCli, DumpChecksAndRekeysARealFile)
{
  // dump --json: every row, in order, with the points read
  CliResult r = cli({"topology", "dump", path("iomLib"), "--json"});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  const auto mods = r.json("module");
  const auto lns = r.json("line");
  ASSERT_EQ(mods.size(), 3);
  ASSERT_EQ(lns.size(), 4);
  EXPECT_EQ(mods[1].value("ModID").toInt(), modules[1].ModID);
  EXPECT_EQ(mods[1].value("modLx").toInt(), modules[1].modLx);
  EXPECT_EQ(mods[1].value("labelTxt").toString(), modules[1].labelTxt);
  EXPECT_EQ(mods[1].value("DeviceInfo").toString(), modules[1].DeviceInfo);
  EXPECT_EQ(lns[1].value("LineID").toString(), lines[1].LineID);
  EXPECT_EQ(lns[0].value("LineColor").toString(), "0xff00000f");
  // Points come out as pairs of numbers with their signs kept, not as the stored text checked
  // further down.
  EXPECT_EQ(lns[1].value("points").toArray(),
            (QJsonArray{QJsonArray{1, 40}, QJsonArray{80, -1}, QJsonArray{-3, 95}}));
  // The last object is the summary, whose "lines" is a count and not a list.
  EXPECT_EQ(r.json().constLast().value("lines").toInt(), 4);

  // plain dump: one line per row
  r = cli({"topology", "dump", path("iomLib")});
  ASSERT_EQ(r.exit, 0);
  const QList<QByteArray> text = r.out.trimmed().split('\n');
  // Three modules, then four lines. Index 6 is therefore the last line.
  ASSERT_EQ(text.size(), 7);
  EXPECT_TRUE(text[0].startsWith("module ModID=100 modLx=-40 "));
  // In the stored text "-" parts the points and ":" parts x from y, while "-" is also the minus
  // sign. "3:40-80:-3--3:95" reads as (3,40), (80,-3), (-3,95): in "--" the first dash separates
  // and the second is the sign.
  EXPECT_TRUE(text[6].contains("linePters=\"3:40-80:-3--3:95\"")) << text[6].toStdString();

  r = cli({"topology", "check", path("iomLib")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.trimmed(), "ok");

  // rekey under the same passphrase: a verbatim copy
  r = cli({"topology", "rekey", path("iomLib"), path("copy")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(bytesOf(path("copy")), bytesOf(path("iomLib")));

  // rekey under a new passphrase: only that passphrase reads it, from a file or the setting
  writeText("new.txt", "new secret phrase\n");
  r = cli({"topology", "rekey", path("iomLib"), path("rekeyed"), "--new-passphrase-file",
           path("new.txt")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_NE(bytesOf(path("rekeyed")), bytesOf(path("iomLib")));
  // No passphrase is named here and the settings hold none yet, so the default is tried and must
  // fail on the rekeyed file.
  r = cli({"topology", "check", path("rekeyed")});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("wrong passphrase")) << r.err.toStdString();
  r = cli({"topology", "dump", path("rekeyed"), "--json", "--passphrase-file", path("new.txt")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(r.json("line").size(), 4);
  // Changes the passphrase for later cli() calls that name none. It stands at the end because
  // iomLib would no longer open by default after it.
  QSettings(path("config.ini"), QSettings::IniFormat)
      .setValue(TopologyDatabase::kPassphraseSettingKey, "new secret phrase");
  r = cli({"topology", "check", path("rekeyed")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
}

TEST_F(TopologyCli, BadFilesAndBadUsageGiveTheirExitStatus)
{
  // A damaged b-tree page deciphers, but the integrity check finds it.
  QByteArray damaged = bytesOf(path("iomLib"));
  // Makes sure that the 64 bytes changed from offset 4096 on lie inside the file. XOR with a value
  // other than zero alters each of them.
  ASSERT_GT(damaged.size(), 8192);
  for (int i = 4096; i < 4096 + 64; ++i)
    damaged[i] = char(damaged[i] ^ 0x33);
  writeBytes(path("damaged"), damaged);
  // Used in two ways below: as a file that is no drawing, and as a passphrase file whose text is
  // the wrong passphrase.
  writeText("foreign", "just some text, not a drawing at all\n");
  // Holds a newline and nothing else, which has to count as no passphrase.
  writeText("empty.txt", "\n");

  struct Case
  {
    const char *name;
    QStringList args;
    // 1 is kept for the damaged drawing, which opens but fails its check. The other rows never get
    // as far as a usable drawing or command and expect 2.
    int exit;
    const char *stderrHas;
  } cases[] = {
      {"DamagedPage", {"topology", "check", path("damaged")}, 1, "damaged"},
      {"ForeignFile", {"topology", "dump", path("foreign")}, 2, "wrong passphrase"},
      {"MissingFile", {"topology", "check", path("none")}, 2, "no such"},
      {"WrongPassphrase",
       {"topology", "dump", path("iomLib"), "--passphrase-file", path("foreign")},
       2,
       "wrong passphrase"},
      {"EmptyPassphraseFile",
       {"topology", "rekey", path("iomLib"), path("x"), "--new-passphrase-file", path("empty.txt")},
       2,
       "no passphrase"},
      {"PassphraseOnTheCommandLine",
       {"topology", "dump", path("iomLib"), "--passphrase", "tavolinepr731"},
       2,
       "passphrase"},
      {"NoFile", {"topology", "dump"}, 2, "Usage"},
      {"NoVerb", {"topology"}, 2, "dump, check, rekey, recover or example"},
      {"UnknownVerb", {"topology", "drop", path("iomLib")}, 2, "unknown topology command"},
      {"TableNameNotPlain",
       {"topology", "dump", path("iomLib"), "--line-table", "LineTable;drop"},
       2,
       "not a plain table name"},
      {"RekeyMissingIn", {"topology", "rekey", path("none"), path("out")}, 2, "no such"},
      {"RekeyWrongPassphrase",
       {"topology", "rekey", path("iomLib"), path("x"), "--passphrase-file", path("foreign")},
       2,
       "wrong passphrase"},
  };
  // Taken before the refused commands, to be compared once they have run.
  const QByteArray before = bytesOf(path("iomLib"));
  for (const Case &c : cases) {
    const CliResult r = cli(c.args);
    EXPECT_EQ(r.exit, c.exit) << c.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.stderrHas)) << c.name << ": " << r.err.toStdString();
  }
  // The new passphrase comes from the setting, which is empty: no plain file is written.
  writeText("old.txt", QByteArray(kPassphrase) + '\n');
  QSettings(path("config.ini"), QSettings::IniFormat)
      .setValue(TopologyDatabase::kPassphraseSettingKey, QString());
  // The old passphrase comes from a file because the setting is now empty. The input can thus be
  // opened, and the refusal is about the new passphrase alone.
  const CliResult plain =
      cli({"topology", "rekey", path("iomLib"), path("x"), "--passphrase-file", path("old.txt")});
  EXPECT_EQ(plain.exit, 2);
  EXPECT_TRUE(plain.err.contains("the new passphrase is empty")) << plain.err.toStdString();

  EXPECT_EQ(bytesOf(path("iomLib")), before);
  EXPECT_EQ(bytesOf(path("damaged")), damaged);
  // Three of the refused rekeys name x as their output, and none of them may leave a file there.
  EXPECT_FALSE(QFile::exists(path("x")));
}

TEST_F(TopologyCli, FilesThatAreNotDrawingsExit2AndRecoverRollsAJournalBackIntoOut)
{
  // Whole SQLite files under the passphrase, but not drawings.
  const auto make = [this](const QString &name, const char *sql) {
    // An ASSERT inside a lambda leaves the lambda and not the test, so a failed setup shows up
    // here and again in the cases below.
    TopologyDatabase db;
    ASSERT_TRUE(db.open(path(name), kPassphrase));
    ASSERT_TRUE(db.exec(sql)) << db.errorText().toStdString();
  };
  make("no-tables", "PRAGMA user_version = 3");
  // A view that carries the name of the module table, so looking for the name alone would not tell
  // it from a drawing.
  make("view", "CREATE VIEW DeviceModTable AS SELECT 1");
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(path("many"), kPassphrase));
    ASSERT_TRUE(db.createTables(TopologyTableNames()));
    // The recursive query counts from 1 and goes on while x is below 10001, so it inserts 10001
    // rows, one more than the limit of 10000.
    ASSERT_TRUE(db.exec("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE "
                        "x < 10001) INSERT INTO DeviceModTable (ModID) SELECT x FROM c"));
  }
  struct Case
  {
    const char *file;
    const char *stderrHas;
  } cases[] = {{"no-tables", "not a drawing"},
               {"view", "view DeviceModTable"},
               {"many", "holds 10001 module rows; a drawing has at most 10000"}};
  for (const Case &c : cases)
    for (const char *verb : {"dump", "check"}) {
      SCOPED_TRACE(std::string(verb) + " " + c.file);
      const QByteArray before = bytesOf(path(c.file));
      const CliResult r = cli({"topology", verb, path(c.file), "--json"});
      EXPECT_EQ(r.exit, 2) << r.err.toStdString();
      EXPECT_TRUE(r.err.contains(c.stderrHas)) << r.err.toStdString();
      // The refusal has to come before the first row is printed, also for the file with too many
      // rows.
      EXPECT_TRUE(r.json("module").isEmpty());
      EXPECT_EQ(bytesOf(path(c.file)), before);
    }

  // A hot journal: the file as it was before the save, with the journal of that save, as a
  // save that broke off leaves them. Reading refuses both untouched and names the way out.
  const QByteArray before = bytesOf(path("iomLib"));
  QByteArray journal;
  // Tries the save with 0, 1, 2 and more writes let through until one breaks off at a useful
  // point: the drawing already changed and its journal still there. A cut that comes too early
  // leaves the drawing equal to before and is passed over.
  for (int writes = 0; writes < 1000 && journal.isEmpty(); ++writes) {
    // Each try starts from the same drawing with no journal. One left over from the last try would
    // otherwise belong to the file being opened.
    writeBytes(path("broken"), before);
    QFile::remove(path("broken-journal"));
    TopologyDatabase db;
    ASSERT_TRUE(db.open(path("broken"), kPassphrase));
    // Set after open(), so that the failure falls into the save.
    db.vfs()->failWritesAfter(writes);
    // Ninety modules and 400 lines make the save far larger than the drawing it replaces. If it
    // succeeds, the limit was not reached, larger limits would not be either, and the empty
    // journal fails the check after the loop.
    if (db.saveAll(TopologyTableNames(), sampleModules(90, "new"), sampleLines(400)))
      break;
    db.close();
    if (bytesOf(path("broken")) != before)
      journal = bytesOf(path("broken-journal"));
  }
  ASSERT_FALSE(journal.isEmpty());
  const QByteArray broken = bytesOf(path("broken"));
  CliResult r = cli({"topology", "dump", path("broken")});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("topology recover")) << r.err.toStdString();

  r = cli({"topology", "recover", path("broken"), path("recovered")});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  // Covers the dump and the recover: both source files must still be as the broken save left them,
  // since the result goes to a file of its own.
  EXPECT_EQ(bytesOf(path("broken")), broken);
  EXPECT_EQ(bytesOf(path("broken-journal")), journal);
  r = cli({"topology", "dump", path("recovered"), "--json"});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  // The counts are those from before the broken save, 3 modules and 4 lines, and not its 90 and
  // 400. The journal was rolled back, not the save completed.
  EXPECT_EQ(r.json("module").size(), modules.size());
  EXPECT_EQ(r.json("line").size(), lines.size());

  // Nothing to recover in a file without a journal; OUT is not written.
  r = cli({"topology", "recover", path("recovered"), path("again")});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("no interrupted save")) << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(path("again")));
}

} // namespace
