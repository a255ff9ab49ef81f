// What kelvo-cli keeps for a technician, as a separate process against kelvo-sim on a pty: the
// presets saved before every "Firmware" update, restore --saved, the history of runs and the
// ports by their USB identity. The test process gives every program it starts a data folder
// of its own (XDG_DATA_HOME).
#include "support/CliRun.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString dataFolder()
{
  return QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(QStringLiteral("kelvo-updater"));
}

int codeOf(const QByteArray &frame)
{
  return frame.size() > 11 ? (quint8(frame[9]) << 8) | quint8(frame[10]) : -1;
}

// The frames of `code` the simulator received ("rx") or sent ("tx"), from its trace.
QList<QByteArray> traced(const QString &trace, const char *direction, int code)
{
  QList<QByteArray> frames;
  const QByteArray marker = QByteArray(" ") + direction + ' ';
  for (const QByteArray &line : bytesOf(trace).split('\n')) {
    const qsizetype at = line.indexOf(marker);
    if (at < 0)
      continue;
    const QByteArray frame = QByteArray::fromHex(line.mid(at + 4).trimmed());
    if (codeOf(frame) == code)
      frames << frame;
  }
  return frames;
}

QList<QJsonObject> runs(const QStringList &args = {})
{
  const CliResult r = cli(QStringList{"history", "--json"} + args);
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  QList<QJsonObject> out;
  for (const QByteArray &line : r.out.split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.value("event").toString() == "run")
      out << o;
  }
  return out;
}

struct Bench
{
  QTemporaryDir dir;
  QString image = dir.filePath("fw.BIN");
  QString trace = dir.filePath("trace.txt");
  SimProcess sim;

  explicit Bench(QStringList faults = {}) : sim(faults << "--trace" << dir.filePath("trace.txt"))
  {
    QFile f(image);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(3 * 1024, 'f')) < 0)
      ADD_FAILURE() << "cannot write the image";
    f.close();
    if (!sim.start())
      ADD_FAILURE() << sim.errorText().toStdString();
  }
};

// A "Firmware" update first saves the 16 presets the processor sends, says where, and restore
// --saved sends them back; the history lists both with their results.
TEST(BackupHistoryCli, FlashSavesThePresetsFirstAndRestoreSavedSendsThemBack)
{
  Bench b;
  const CliResult flashed = cli({"--port", b.sim.portPath(), "--json", "flash", b.image});
  ASSERT_EQ(flashed.exit, 0) << flashed.err.toStdString();
  const QString saved =
      flashed.last().value("processors").toArray().at(0).toObject().value("backup").toString();
  ASSERT_FALSE(saved.isEmpty()) << flashed.out.toStdString();
  EXPECT_TRUE(saved.startsWith(dataFolder() + "/backups/"));
  EXPECT_TRUE(QFileInfo(saved).fileName().contains(
      QRegularExpression("^\\d{8}T\\d{6}Z-before-update\\.ept$")))
      << saved.toStdString();
  EXPECT_TRUE(flashed.err.contains("presets saved to " + saved.toUtf8()))
      << flashed.err.toStdString();
  const QList<QByteArray> sent = traced(b.trace, "tx", 19);
  ASSERT_EQ(sent.size(), 16);
  EXPECT_EQ(bytesOf(saved), "**MemoryMXR406**" + sent.join());
  // The backup came before the first update frame.
  const QString trace = QString::fromLatin1(bytesOf(b.trace));
  EXPECT_LT(trace.indexOf(" rx 01 20 03 00 0E"), trace.indexOf(" rx 01 20 03 00 0D"))
      << "MEMEXPORT first";

  const CliResult restored =
      cli({"--port", b.sim.portPath(), "--yes", "--json", "restore", "--saved"});
  ASSERT_EQ(restored.exit, 0) << restored.err.toStdString();
  EXPECT_EQ(restored.last().value("file").toString(), saved);
  EXPECT_EQ(traced(b.trace, "rx", 20).size(), 16);

  const CliResult none = cli({"--port", b.sim.portPath(), "--yes", "restore", "--saved", "2"});
  EXPECT_EQ(none.exit, 2);
  EXPECT_TRUE(none.err.contains("there is no number 2")) << none.err.toStdString();

  const QList<QJsonObject> all = runs();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].value("job").toString(), "update");
  EXPECT_EQ(all[0].value("result").toString(), "ok");
  EXPECT_EQ(all[0].value("program").toString(), "kelvo-cli");
  EXPECT_EQ(all[0].value("backupFile").toString(), saved);
  EXPECT_EQ(all[0].value("type").toString(), "Firmware");
  EXPECT_EQ(all[0].value("size").toInt(), 3 * 1024);
  EXPECT_EQ(all[0].value("sha256").toString().size(), 64);
  EXPECT_EQ(all[0].value("key").toString(), b.sim.portPath());
  EXPECT_EQ(all[1].value("job").toString(), "restore");
  EXPECT_EQ(all[1].value("result").toString(), "ok");
  EXPECT_EQ(all[1].value("lastSlot").toInt(), 15);
  EXPECT_EQ(runs({"--last", "1"}).size(), 1);
  EXPECT_EQ(runs({"--port", b.sim.portPath()}).size(), 2);
  EXPECT_TRUE(runs({"--port", "/dev/no-such-port"}).isEmpty());
}

// A processor that does not send its presets is not flashed without --no-backup; with it the
// update runs without asking for them.
TEST(BackupHistoryCli, BackupThatFailsRefusesTheFlashUnlessNoBackup)
{
  {
    Bench b({"--silent-after-reply", "1"});
    const CliResult r = cli({"--port", b.sim.portPath(), "--timeout", "1", "flash", b.image});
    EXPECT_EQ(r.exit, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("could not be saved before the update")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("nothing was flashed")) << r.err.toStdString();
    for (int code : {238, 239, 240})
      EXPECT_TRUE(traced(b.trace, "rx", code).isEmpty()) << "code " << code;
  }
  Bench b;
  const CliResult r = cli({"--port", b.sim.portPath(), "flash", b.image, "--no-backup"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(traced(b.trace, "rx", 19).isEmpty());
  EXPECT_FALSE(traced(b.trace, "rx", 240).isEmpty() && traced(b.trace, "rx", 238).isEmpty());

  const QList<QJsonObject> all = runs();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].value("result").toString(), "failed");
  EXPECT_TRUE(all[0].value("error").toString().contains("could not be saved"));
  EXPECT_EQ(all[1].value("result").toString(), "ok");
  EXPECT_FALSE(all[1].contains("backupFile"));
}

// A history that cannot be written is told and fails no job; one that cannot be read fails only
// the listing; lines that do not parse are skipped and counted.
TEST(BackupHistoryCli, HistoryThatCannotBeWrittenFailsNoJob)
{
  Bench b;
  ASSERT_TRUE(QDir().mkpath(dataFolder() + "/history.jsonl"));
  const CliResult backup =
      cli({"--port", b.sim.portPath(), "backup", "-o", b.dir.filePath("all.ept")});
  EXPECT_EQ(backup.exit, 0) << backup.err.toStdString();
  EXPECT_TRUE(backup.err.contains("the history was not written")) << backup.err.toStdString();
  EXPECT_EQ(bytesOf(b.dir.filePath("all.ept")).size(), 4832);
  const CliResult flash = cli({"--port", b.sim.portPath(), "flash", b.image});
  EXPECT_EQ(flash.exit, 0) << flash.err.toStdString();
  EXPECT_TRUE(flash.err.contains("the history was not written")) << flash.err.toStdString();
  EXPECT_EQ(cli({"history"}).exit, 1);

  ASSERT_TRUE(QDir(dataFolder()).rmdir("history.jsonl"));
  QFile history(dataFolder() + "/history.jsonl");
  ASSERT_TRUE(history.open(QIODevice::WriteOnly));
  history.write("{\"job\":\"backup\",\"result\":\"ok\",\"port\":\"P\"}\nnot json\n[1]\n" +
                QByteArray(70 * 1024, 'x') + "\n{\"job\":\"update\",\"result\":\"failed\"}\n");
  history.close();
  const CliResult listed = cli({"history", "--json"});
  EXPECT_EQ(listed.exit, 0) << listed.err.toStdString();
  EXPECT_EQ(listed.last().value("count").toInt(), 2);
  EXPECT_EQ(listed.last().value("skipped").toInt(), 3);
  EXPECT_TRUE(cli({"history"}).err.contains("3 lines"));
}

TEST(BackupHistoryCli, PortsLongNamesIdentityAndKey)
{
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const CliResult wide = cli({"--port", sim.portPath(), "ports", "--long"});
  ASSERT_EQ(wide.exit, 0) << wide.err.toStdString();
  const QString first = QString::fromUtf8(wide.out).split('\n').first();
  EXPECT_EQ(
      first,
      QStringLiteral("%1  -  serial -  by-id -  (named with --port)  key %1").arg(sim.portPath()));
  const CliResult json = cli({"--port", sim.portPath(), "--json", "ports"});
  const QJsonObject port = QJsonDocument::fromJson(json.out.split('\n').first()).object();
  EXPECT_EQ(port.value("key").toString(), sim.portPath());

  // No adapter has that serial number: nothing is opened.
  const CliResult usb = cli({"--port", "usb:NO-SUCH-SERIAL", "test"});
  EXPECT_EQ(usb.exit, 1);
  EXPECT_TRUE(usb.err.contains("no port with the USB serial number \"NO-SUCH-SERIAL\""))
      << usb.err.toStdString();
}

} // namespace
