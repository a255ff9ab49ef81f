// kelvo-cli presets, backup and restore as a separate process against kelvo-sim on a pty.
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs kelvo-cli as a child process against a simulated processor and checks its exit status, its
// two streams and the files it leaves. kelvo() starts one command on the simulator's port and
// hands back a PresetCliRun, which reads the JSON lines out of stdout. The simulator lives as long
// as its SimProcess and keeps what earlier commands changed, so the order of commands within a
// test matters. Comparing whole files, or the list from names(), then shows whether a later
// command undid an earlier one.
struct PresetCliRun
{
  int exit = -1;
  QByteArray out, err;
  // The result object is the last line of stdout, after the progress events. split() gives at
  // least one element, so last() also holds for empty output, and text that is not JSON gives an
  // empty object.
  QJsonObject result() const
  {
    const QList<QByteArray> lines = out.trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last()).object();
  }
  int events(const QString &type) const
  {
    int n = 0;
    // A line that does not parse, such as the empty one after the final newline, yields an empty
    // object. It has no "event" and adds 0.
    for (const QByteArray &l : out.split('\n'))
      n += QJsonDocument::fromJson(l).object().value("event").toString() == type;
    return n;
  }
};

PresetCliRun kelvo(const SimProcess &sim, QStringList args)
{
  args << QStringLiteral("--port") << sim.portPath();
  QProcess p;
  childprocess::endWithTest(p);
  p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")), args);
  // Ends the child's stdin, so a confirmation question meets end of input instead of waiting out
  // the 30 seconds.
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(30000));
  return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

// A copy of a frame with one byte changed and the XOR checksum recomputed.
QByteArray resealed(QByteArray frame, int at, char v)
{
  frame[at] = v;
  quint8 x = 0;
  // The checksum is the last byte but one. The final byte behind it is part of the XOR: in a frame
  // of 301 bytes index 299 is skipped and index 300 counts.
  for (int i = 0; i < frame.size(); ++i)
    if (i != frame.size() - 2)
      x ^= quint8(frame[i]);
  frame[frame.size() - 2] = char(x);
  return frame;
}

QStringList names(const SimProcess &sim)
{
  const PresetCliRun r = kelvo(sim, {"presets", "list", "--json"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  QStringList out;
  for (const QJsonValue &v : r.result().value("presets").toArray())
    out << v.toObject().value("name").toString();
  return out;
}

} // namespace

TEST(PresetsCli, BackupThenRestoreIntoAChangedProcessorGivesTheBackupBack)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QString backup = dir.filePath("all.ept");

  PresetCliRun r = kelvo(sim, {"backup", "-o", backup, "--yes", "--json"});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(r.events("progress"), 16);
  const QByteArray saved = bytesOf(backup);
  // 16 header bytes and 16 preset frames of 301 bytes: 16 + 16 * 301 = 4832.
  ASSERT_EQ(saved.size(), 4832);
  EXPECT_EQ(saved.left(16), "**MemoryMXR406**");
  // The path given already ends in .ept, and the suffix must not be added a second time.
  EXPECT_FALSE(QFileInfo::exists(backup + ".ept"));

  // Change the processor: a rename and an edited preset body.
  ASSERT_EQ(kelvo(sim, {"presets", "rename", "4", "changed"}).exit, 0);
  ASSERT_EQ(kelvo(sim, {"presets", "get", "9", "-o", dir.filePath("p9"), "--yes"}).exit, 0);
  const QByteArray p9 = bytesOf(dir.filePath("p9"));
  ASSERT_EQ(p9.size(), 317);
  // A preset file is the 16-byte header and one frame, 16 + 301 = 317. The header is cut off first
  // so that offset 150 and the checksum are counted within the frame.
  writeBytes(dir.filePath("p9x"), p9.left(16) + resealed(p9.mid(16), 150, 0x33));
  ASSERT_EQ(kelvo(sim, {"presets", "put", dir.filePath("p9x"), "--yes"}).exit, 0);
  ASSERT_EQ(kelvo(sim, {"backup", "-o", dir.filePath("changed.ept"), "--yes"}).exit, 0);
  // Without this check the restore below could do nothing and the test would still pass.
  ASSERT_NE(bytesOf(dir.filePath("changed.ept")), saved);

  r = kelvo(sim, {"restore", backup, "--yes", "--json"});
  ASSERT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(r.events("progress"), 16);
  ASSERT_EQ(kelvo(sim, {"backup", "-o", dir.filePath("again.ept"), "--yes"}).exit, 0);
  EXPECT_EQ(bytesOf(dir.filePath("again.ept")), saved);
}

TEST(PresetsCli, SinglePresetRoundTripRenameAndReset)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  const QStringList factory = names(sim);
  ASSERT_EQ(factory.size(), 16);

  const QString file = dir.filePath("five");
  // Saved before the rename, so that uploading this file later brings back the old name of slot 5.
  ASSERT_EQ(kelvo(sim, {"presets", "get", "5", "-o", file, "--yes"}).exit, 0);
  EXPECT_EQ(bytesOf(file).size(), 317);
  EXPECT_EQ(bytesOf(file).left(16), "****MXR4067T****");
  // Byte 11 of the frame, behind the 16 header bytes, holds the slot number. The upload below
  // relies on it, as put is given no slot.
  EXPECT_EQ(quint8(bytesOf(file)[16 + 11]), 5);

  const PresetCliRun renamed = kelvo(sim, {"presets", "rename", "5", "  mix 1 "});
  ASSERT_EQ(renamed.exit, 0);
  // The given name is trimmed and put in capitals: "  mix 1 " becomes "MIX 1".
  EXPECT_EQ(renamed.err, "Preset 5 renamed to MIX 1.\n");
  ASSERT_EQ(kelvo(sim, {"presets", "rename", "2", "other"}).exit, 0);
  QStringList now = names(sim);
  // JSON names come without the padding of the 9-character field.
  EXPECT_EQ(now[5], "MIX 1");
  EXPECT_EQ(now[2], "OTHER");

  // The upload goes to the slot inside the file; reset brings slot 2 back.
  const PresetCliRun put = kelvo(sim, {"presets", "put", file, "--yes"});
  ASSERT_EQ(put.exit, 0);
  EXPECT_EQ(put.err, "Preset 5 uploaded from " + file.toUtf8() + ".\n");
  const PresetCliRun reset = kelvo(sim, {"presets", "reset", "2"});
  ASSERT_EQ(reset.exit, 0);
  EXPECT_EQ(reset.err, "Preset 2 reset.\n");
  // Slot 5 is back through the upload and slot 2 through the reset. The other 14 names must not
  // have moved either.
  EXPECT_EQ(names(sim), factory);

  const PresetCliRun list = kelvo(sim, {"presets", "list"});
  const QList<QByteArray> lines = list.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 16);
  EXPECT_TRUE(lines[0].startsWith("000."));
  EXPECT_TRUE(lines[15].startsWith("015."));
}

TEST(PresetsCli, RefusesWhatIsNotAPresetAndWhatWasNotConfirmed)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  ASSERT_EQ(kelvo(sim, {"backup", "-o", dir.filePath("all.ept"), "--yes"}).exit, 0);
  const QByteArray all = bytesOf(dir.filePath("all.ept"));
  // The first 317 bytes of the backup: its header and the frame of slot 0.
  const QByteArray one = all.left(16) + all.mid(16, 301);
  QByteArray swapped = all;
  // Slot 1's frame copied over slot 0's. The size stays 4832 and the frame itself is unchanged, so
  // what is wrong is its place.
  swapped.replace(16, 301, all.mid(16 + 301, 301));
  struct Row
  {
    const char *name;
    QStringList args;
    QByteArray bytes;
    int exit;
    const char *says;
  };
  // The sizes lie one byte to either side of 317 and 4832. Slot 16 is the first number past the
  // last slot, 15.
  const Row rows[] = {
      {"preset of 316 bytes", {"presets", "put"}, one.left(316), 2, "316 bytes"},
      {"preset of 318 bytes", {"presets", "put"}, one + 'x', 2, "318 bytes"},
      {"preset naming slot 16", {"presets", "put"}, resealed(one, 16 + 11, 16), 2, "slot 16"},
      {"backup of 4831 bytes", {"restore"}, all.left(4831), 2, "4831 bytes"},
      {"backup of 4833 bytes", {"restore"}, all + 'x', 2, "4833 bytes"},
      {"backup with slot 1 first", {"restore"}, swapped, 2, "block 0 is for slot 1"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = dir.filePath("bad");
    writeBytes(path, r.bytes);
    // With --yes given, the refusal has to come from the file and not from a missing confirmation.
    const PresetCliRun run = kelvo(sim, r.args + QStringList{path, "--yes"});
    EXPECT_EQ(run.exit, r.exit);
    EXPECT_TRUE(run.err.contains(r.says)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(path.toUtf8()));
  }

  // No terminal and no --yes: an upload is not confirmed and nothing is sent.
  writeBytes(dir.filePath("good"), one);
  const PresetCliRun unanswered = kelvo(sim, {"presets", "put", dir.filePath("good")});
  // Status 1 stands for a run that was not carried through, against 2 for the unusable files above
  // and the slot out of range below.
  EXPECT_EQ(unanswered.exit, 1);
  EXPECT_TRUE(unanswered.err.contains("Upload cancelled.")) << unanswered.err.toStdString();
  EXPECT_EQ(kelvo(sim, {"presets", "get", "16", "-o", dir.filePath("x")}).exit, 2);
}

TEST(PresetsCli, MissingRepliesAreNamed)
{
  QTemporaryDir dir;
  // The third frame the processor sends, the reply for slot 2, never arrives.
  SimProcess dropping({"--drop-reply", "3"});
  ASSERT_TRUE(dropping.start()) << dropping.errorText().toStdString();
  const PresetCliRun backup = kelvo(dropping, {"backup", "-o", dir.filePath("b"), "--yes"});
  EXPECT_EQ(backup.exit, 1);
  EXPECT_TRUE(backup.err.contains("slot(s) 2 did not arrive")) << backup.err.toStdString();
  // Fifteen presets out of sixteen are no backup, so no file may appear.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("b")));

  SimProcess silent({"--silent-after", "1"});
  ASSERT_TRUE(silent.start()) << silent.errorText().toStdString();
  // Has to come first: the list still gets its answer, and the get after it meets the silence.
  ASSERT_EQ(kelvo(silent, {"presets", "list"}).exit, 0);
  const PresetCliRun get =
      kelvo(silent, {"presets", "get", "3", "-o", dir.filePath("g"), "--timeout", "0.5"});
  EXPECT_EQ(get.exit, 1);
  EXPECT_TRUE(get.err.contains("the preset of slot 3 (reply 14) did not arrive within 0.5 s"))
      << get.err.toStdString();
  // This file was never written. Even with a silent processor the status is 2, for bad input, and
  // not the 1 of a missing reply.
  const PresetCliRun restore = kelvo(silent, {"restore", dir.filePath("none.ept"), "--yes"});
  EXPECT_EQ(restore.exit, 2);
}
