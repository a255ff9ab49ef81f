/*
 * Plays the processor's part against PresetTransfers: a test starts a run, hands reply frames
 * built in memory straight to the receiving methods, and reads the outcome from signals, files and
 * the recording link. Answers, file names and typed text come from queues in the scripted
 * prompter, which must be filled before the call that uses them. A reply counts only while a
 * matching run waits for it, so the request has to come first. Preset frames are 301 bytes, with
 * the code at offset 10 and the slot at offset 11.
 */
#include "presets/PresetTransfers.h"
#include "PresetFixtures.h"
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/PresetFile.h"
#include "presets/PresetFrame.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each case builds a fresh one, so no queued answer or recorded frame leaks into the next. The
// store, link and prompter stand before transfers because members are built in order and it is
// given all three.
struct Rig
{
  TCoreData store;
  RecordingLink link;
  ScriptedPrompter prompter;
  PresetTransfers transfers{store, link, prompter};
  QTemporaryDir dir;
};

QByteArray readAll(const QString &path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper: the calling test goes on after a
// failed open.
void writeAll(const QString &path, const QByteArray &bytes)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

} // namespace

// The suffix is appended without looking at how the chosen name ends, so preset1MXR4067T becomes
// preset1MXR4067TMXR4067T and backup.ept becomes backup.ept.ept.
TEST(PresetTransfers, SaveDialogNamesGetTheSuffixEveryTime)
{
  struct Row
  {
    const char *name;
    bool backup;
    QString chosen;
    QString written;
    QString blanks = {};
  };
  const Row rows[] = {
      {"single", false, "preset1", "preset1MXR4067T"},
      {"single, already suffixed", false, "preset1MXR4067T", "preset1MXR4067TMXR4067T"},
      {"single, blanks trimmed", false, "preset2", "preset2MXR4067T", " \t"},
      {"backup", true, "backup", "backup.ept"},
      {"backup, already suffixed", true, "backup.ept", "backup.ept.ept"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Rig rig;
    rig.prompter.saveFiles.push_back(r.blanks + rig.dir.filePath(r.chosen) + r.blanks);
    if (r.backup) {
      rig.transfers.exportAllPresets();
      for (int s = 0; s < 16; ++s)
        rig.transfers.memoryExportReceived(makePresetFrame(s));
    } else {
      rig.transfers.requestSinglePreset(3);
      rig.transfers.singlePresetReceived(makePresetFrame(3, 14));
    }
    const QString path = rig.dir.filePath(r.written);
    ASSERT_TRUE(QFileInfo::exists(path));
    // A backup is a 16-byte tag and sixteen frames, 16 + 16 * 301 = 4832; a single preset is a tag
    // and one frame, 16 + 301 = 317.
    EXPECT_EQ(QFileInfo(path).size(), r.backup ? 4832 : 317);
  }
}

TEST(PresetTransfers, SingleDownloadWritesTagAndFrameOrStopsSilently)
{
  Rig rig;
  QSignalSpy stopped(&rig.transfers, &PresetTransfers::indicatorsStopped);
  const QByteArray frame = makePresetFrame(4, 14);

  // The save dialog runs inside the second call, when the reply is in, so its answers have to be
  // queued before this is called.
  const auto download = [&](const QByteArray &reply) {
    rig.transfers.requestSinglePreset(4);
    rig.transfers.singlePresetReceived(reply);
  };
  rig.prompter.saveFiles.push_back(rig.dir.filePath("p"));
  download(frame);
  EXPECT_EQ(readAll(rig.dir.filePath("pMXR4067T")), presetfile::Tag + frame);
  EXPECT_EQ(stopped.count(), 1);

  // No, a cancelled dialog and a blank name write nothing and say nothing.
  rig.prompter.asked.clear();
  // The one No goes to the first download; the second meets an empty file name queue, which stands
  // for a cancelled dialog, and the third gets only blanks, which trim to an empty name.
  rig.prompter.yesNo = {false};
  download(frame);
  download(frame);
  rig.prompter.saveFiles.push_back("   ");
  download(frame);
  EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::Files).size(), 1);
  EXPECT_EQ(rig.prompter.asked.filter("Not right").size(), 0);

  // A reply of the wrong length is reported and not saved.
  rig.prompter.asked.clear();
  // 302 bytes, one too many. A single entry in the list shows that the length is checked before
  // the save question is put.
  download(frame + 'x');
  ASSERT_EQ(rig.prompter.asked.size(), 1);
  EXPECT_TRUE(rig.prompter.asked[0].endsWith("|Not right preset file to exported~!"));
}

TEST(PresetTransfers, UploadSendsTheFilesSlotAndRefusesNonPresets)
{
  Rig rig;
  QSignalSpy status(&rig.transfers, &PresetTransfers::statusText);
  const QByteArray fromSlot5 = makePresetFrame(5, 14);
  writeAll(rig.dir.filePath("good"), presetfile::Tag + fromSlot5);
  // Tag and length are right here, 16 + 301 bytes, so the refusal has to come from the content of
  // the frame.
  writeAll(rig.dir.filePath("bad"), presetfile::Tag + QByteArray(301, '\x55'));
  writeAll(rig.dir.filePath("long"), presetfile::Tag + fromSlot5 + 'x');

  rig.prompter.openFiles = {rig.dir.filePath("good")};
  rig.transfers.uploadSinglePresetFile();
  ASSERT_EQ(rig.link.sent.size(), 1);
  // The file holds code 14 and the upload goes out with code 17; the slot stays 5, taken from the
  // file, as no selection is passed in.
  EXPECT_EQ(rig.link.sent[0], presetframe::recode(fromSlot5, 17));
  EXPECT_EQ(quint8(rig.link.sent[0][11]), 5);
  EXPECT_EQ(quint8(rig.link.sent[0][10]), 17);
  EXPECT_EQ(status.count(), 0);

  rig.prompter.asked.clear();
  rig.prompter.openFiles = {rig.dir.filePath("bad"), rig.dir.filePath("long")};
  rig.transfers.uploadSinglePresetFile();
  rig.transfers.uploadSinglePresetFile();
  EXPECT_EQ(rig.link.sent.size(), 1);
  ASSERT_EQ(status.count(), 2);
  EXPECT_EQ(status[0][0].toString(), "Upload cancelled.");
  EXPECT_EQ(status[1][0].toString(), "Upload cancelled.");
  // Each refusal gets its reason: a silent one would hide why nothing was sent.
  EXPECT_EQ(rig.prompter.asked.filter("does not hold a preset").size(), 1);
  EXPECT_EQ(rig.prompter.asked.filter("is 318 bytes long").size(), 1);
  EXPECT_EQ(rig.transfers.loadedPreset(), fromSlot5);
}

// The run ends with the reply for slot 15, so a gap shows only then. Missing slots need a
// confirmation first, and after it the blocks in the store must still be ones that restore
// accepts, or no file is written.
TEST(PresetTransfers, BackupWithMissingSlotsAsksAndNamesThem)
{
  const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  const QList<int> without3and9{0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};
  struct Row
  {
    const char *name;
    bool earlierDownload; // the store already holds sound frames for every slot
    QList<int> arrived;
    QList<int> longReplies; // slots whose reply is 302 bytes long
    // Taken from the front, one per question. With none queued the answer is yes, which is how the
    // complete run gets saved.
    std::deque<bool> answers;
    bool written;
  };
  const Row rows[] = {
      {"complete run asks once", false, all, {}, {}, true},
      {"slots 3 and 9 missing, refused", false, without3and9, {}, {false}, false},
      {"slots 3 and 9 missing, confirmed over older presets",
       true,
       without3and9,
       {},
       {true, true},
       true},
      // Confirmed, but restore would refuse the empty blocks: not written.
      {"slots 3 and 9 missing, confirmed over nothing", false, without3and9, {}, {true}, false},
      // Restore would refuse a frame cut from a longer reply: not written, not even asked.
      {"a 302-byte reply", false, all, {5}, {}, false},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Rig rig;
    if (r.earlierDownload)
      for (int s : all)
        rig.transfers.store().storePresetBlock(makePresetFrame(s, 19, 1));
    QSignalSpy done(&rig.transfers, &PresetTransfers::backupSaveFinished);
    rig.prompter.yesNo = r.answers;
    rig.prompter.saveFiles.push_back(rig.dir.filePath("b"));
    rig.transfers.exportAllPresets();
    for (int s : r.arrived) {
      // 287 body bytes and one extra: with the slot byte in front that is a payload of 289 instead
      // of 288, and so a 302-byte frame.
      const QByteArray body = makePresetFrame(s).mid(12, 287) + 'x';
      rig.transfers.memoryExportReceived(r.longReplies.contains(s)
                                             ? buildFrame(19, QByteArray(1, char(s)) + body)
                                             : makePresetFrame(s));
    }
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done[0][0].toBool(), r.written);
    EXPECT_EQ(QFileInfo::exists(rig.dir.filePath("b.ept")), r.written);
    const bool incomplete = r.arrived.size() < 16;
    EXPECT_EQ(rig.prompter.asked.filter("3, 9").size(), incomplete ? 1 : 0);
    // Leftover answers would mean that fewer questions were put than the row expects.
    EXPECT_TRUE(rig.prompter.yesNo.empty());
  }
}

// One run of acknowledgements and its wanted end. A run may also do neither: finished is false and
// failureHas empty while it waits for more.
struct RestoreCase
{
  const char *name;
  QList<int> acks; // the slots the processor acknowledges, in order
  // The first frame leaves without an acknowledgement, and each accepted one but the last releases
  // another: 0, 1, 3 gives three frames, for slots 0, 1 and 2.
  int sent;        // frames sent, the first one included
  int progress;
  bool finished;
  QString failureHas; // part of the reason; empty when the run must not fail
};

class RestoreAcknowledgements : public ::testing::TestWithParam<RestoreCase>
{
};

QList<int> slotsUpTo(int last)
{
  QList<int> out;
  for (int s = 0; s <= last; ++s)
    out << s;
  return out;
}

TEST_P(RestoreAcknowledgements, OnlySlotsZeroToFifteenInOrderComplete)
{
  const RestoreCase c = GetParam();
  Rig rig;
  QByteArray blocks;
  for (int s = 0; s < 16; ++s)
    blocks += makePresetFrame(s, 19, 1);
  QSignalSpy progress(&rig.transfers, &PresetTransfers::importProgress);
  QSignalSpy finished(&rig.transfers, &PresetTransfers::restoreFinished);
  QSignalSpy failed(&rig.transfers, &PresetTransfers::failed);
  // Takes the bare blocks without the file tag, 16 * 301 = 4816 bytes, and sends the first one at
  // once with its code changed to 20.
  rig.transfers.restoreCheckedBackup(blocks);
  ASSERT_FALSE(rig.link.sent.isEmpty());
  EXPECT_EQ(rig.link.sent[0], presetframe::recode(blocks.left(301), 20));
  for (int slot : c.acks)
    rig.transfers.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(slot))));
  EXPECT_EQ(rig.link.sent.size(), c.sent);
  for (int i = 0; i < rig.link.sent.size(); ++i)
    EXPECT_EQ(quint8(rig.link.sent[i][11]), i);
  EXPECT_EQ(progress.count(), c.progress);
  EXPECT_EQ(finished.count(), c.finished ? 1 : 0);
  EXPECT_EQ(failed.count(), c.failureHas.isEmpty() ? 0 : 1);
  if (!c.failureHas.isEmpty() && !failed.isEmpty()) {
    EXPECT_TRUE(failed[0][0].toString().contains(c.failureHas))
        << failed[0][0].toString().toStdString();
  }
  // An ended run must free the object for the next one. The repeat case is exempt, as its run is
  // still waiting for slot 2.
  EXPECT_FALSE(rig.transfers.isBusy() && (c.finished || !c.failureHas.isEmpty()));
}

// In the repeat row the two extra zeros are ignored and the 1 still counts, so progress is 2. The
// byte 200 must be read as unsigned, or the reason would not name slot 200. The names use
// underscores because GoogleTest accepts only letters, digits and underscores in them.
INSTANTIATE_TEST_SUITE_P(
    Restore, RestoreAcknowledgements,
    ::testing::Values(RestoreCase{"in_order", slotsUpTo(15), 16, 16, true, {}},
                      RestoreCase{
                          "first_ack_is_slot_15", {15}, 1, 0, false, "slot 15 while slot 0"},
                      RestoreCase{"slot_skipped", {0, 1, 3}, 3, 2, false, "slot 3 while slot 2"},
                      RestoreCase{"repeat_is_no_progress", {0, 0, 0, 1}, 3, 2, false, {}},
                      RestoreCase{"out_of_range", {0, 200}, 2, 1, false, "slot 200 while slot 1"}),
    [](const ::testing::TestParamInfo<RestoreCase> &info) { return std::string(info.param.name); });

TEST(PresetTransfers, RepliesNobodyAskedForChangeNothing)
{
  Rig rig;
  QSignalSpy saved(&rig.transfers, &PresetTransfers::singlePresetSaveFinished);
  QSignalSpy exported(&rig.transfers, &PresetTransfers::exportProgress);
  rig.transfers.singlePresetReceived(makePresetFrame(3, 14));
  rig.transfers.memoryExportReceived(makePresetFrame(0));
  rig.transfers.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(2))));
  EXPECT_TRUE(rig.link.sent.isEmpty());
  EXPECT_EQ(saved.count(), 0);
  EXPECT_EQ(exported.count(), 0);
  EXPECT_TRUE(rig.prompter.asked.isEmpty());
}

TEST(PresetTransfers, PresetOfAnotherSlotIsAFailureAndNoFile)
{
  struct Row
  {
    const char *name;
    int replySlot;
  };
  for (const Row &r : {Row{"next slot", 4}, Row{"slot 0", 0}}) {
    SCOPED_TRACE(r.name);
    Rig rig;
    QSignalSpy saved(&rig.transfers, &PresetTransfers::singlePresetSaveFinished);
    QSignalSpy failed(&rig.transfers, &PresetTransfers::failed);
    // A usable name is waiting, so a missing file can't be put down to a cancelled dialog.
    rig.prompter.saveFiles.push_back(rig.dir.filePath("p"));
    rig.transfers.requestSinglePreset(3);
    rig.transfers.singlePresetReceived(makePresetFrame(r.replySlot, 14));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_TRUE(failed[0][0].toString().contains(
        QStringLiteral("slot %1 instead of slot 3").arg(r.replySlot)));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved[0][0].toBool());
    EXPECT_TRUE(QDir(rig.dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(rig.transfers.isBusy());
  }
}

TEST(PresetTransfers, BackupCountsEachSlotOnce)
{
  Rig rig;
  QSignalSpy exported(&rig.transfers, &PresetTransfers::exportProgress);
  rig.transfers.exportAllPresets();
  // Six replies for two slots give two steps of progress. Slot 15 has not come, so the run stays
  // open.
  for (int slot : {0, 1, 0, 1, 0, 1})
    rig.transfers.memoryExportReceived(makePresetFrame(slot));
  EXPECT_EQ(exported.count(), 2);
  EXPECT_TRUE(rig.transfers.isBusy());
}

TEST(PresetTransfers, GuardRefusesEveryRunWithItsReason)
{
  Rig rig;
  QSignalSpy status(&rig.transfers, &PresetTransfers::statusText);
  // The text the guard returns blocks the start and is itself shown as the status, once for each
  // of the six calls below.
  rig.transfers.setStartGuard([] { return QStringLiteral("busy elsewhere"); });
  rig.prompter.inputs.push_back(QStringLiteral("x"));
  rig.transfers.downloadSinglePreset(3);
  rig.transfers.resetSelectedPreset(3);
  rig.transfers.renameSelectedPreset(3);
  rig.transfers.exportAllPresets();
  rig.transfers.importAllPresets();
  rig.transfers.uploadSinglePresetFile();
  EXPECT_TRUE(rig.link.sent.isEmpty());
  EXPECT_TRUE(rig.prompter.asked.isEmpty());
  EXPECT_EQ(status.count(), 6);
  EXPECT_EQ(status[0][0].toString(), "busy elsewhere");
}

TEST(PresetTransfers, RenameTrimsUppercasesAndSendsTheNineNameBytes)
{
  Rig rig;
  rig.prompter.inputs.push_back(QStringLiteral("  mix 1 "));
  rig.transfers.renameSelectedPreset(6);
  // The entry is 13 bytes: MIX 1 padded with blanks to nine, then four zeros. The explicit length
  // is needed because the literal would otherwise be cut at its first zero byte.
  EXPECT_EQ(rig.store.nameEntry(6), QByteArray("MIX 1    \0\0\0\0", 13));
  ASSERT_EQ(rig.link.sent.size(), 1);
  EXPECT_EQ(rig.link.sent[0], buildFrame(22, QByteArray("\x06MIX 1    ", 10)));
  EXPECT_TRUE(rig.link.sendLog.isEmpty());

  // Cancelled dialog, no selection, and a closed port.
  rig.transfers.renameSelectedPreset(6);
  rig.transfers.renameSelectedPreset(-1);
  rig.link.portOpen = false;
  rig.prompter.inputs.push_back(QStringLiteral("x"));
  rig.transfers.renameSelectedPreset(1);
  EXPECT_EQ(rig.link.sent.size(), 1);
  // The closed port stops the frame but not the local change: the store has the new name though
  // nothing was sent.
  EXPECT_EQ(rig.store.presetLabel(1, false), "X        ");
}

TEST(PresetTransfers, SelectionAndConnectionRules)
{
  Rig rig;
  QSignalSpy status(&rig.transfers, &PresetTransfers::statusText);
  QSignalSpy started(&rig.transfers, &PresetTransfers::indicatorStarted);

  // Slots run from 0 to 15, so -1 and 16 lie just outside on either side. The download and reset
  // texts differ in the final full stop.
  rig.transfers.downloadSinglePreset(-1);
  rig.transfers.downloadSinglePreset(16);
  rig.transfers.resetSelectedPreset(20);
  ASSERT_EQ(status.count(), 3);
  EXPECT_EQ(status[0][0].toString(), "Please select a Global Preset from the List first");
  EXPECT_EQ(status[2][0].toString(), "Please select a Global Preset from the List first.");
  EXPECT_TRUE(rig.link.sent.isEmpty());

  rig.transfers.downloadSinglePreset(3);
  rig.transfers.resetSelectedPreset(4);
  ASSERT_EQ(rig.link.sent.size(), 2);
  EXPECT_EQ(rig.link.sent[0], buildFrame(14, QByteArray(1, 3)));
  EXPECT_EQ(rig.link.sent[1], buildFrame(18, QByteArray(1, 4)));
  EXPECT_EQ(rig.link.sendLog.size(), 2);
  EXPECT_EQ(started.count(), 2);

  rig.link.portOpen = rig.link.connected = false;
  rig.transfers.downloadSinglePreset(3);
  rig.transfers.resetSelectedPreset(4);
  rig.transfers.exportAllPresets();
  rig.transfers.requestPresetNames();
  EXPECT_EQ(rig.link.sent.size(), 2);
  EXPECT_EQ(started.count(), 2);
}

TEST(PresetTransfers, UnattendedBackupNeverSavesAnIncompleteRun)
{
  Rig rig;
  rig.transfers.setAskBeforeIncompleteBackup(false);
  QSignalSpy done(&rig.transfers, &PresetTransfers::backupSaveFinished);
  rig.prompter.saveFiles.push_back(rig.dir.filePath("b"));
  rig.transfers.exportAllPresets();
  // Slot 15 alone ends the run, which leaves 0 to 14 missing, fifteen slots.
  rig.transfers.memoryExportReceived(makePresetFrame(15));
  ASSERT_EQ(done.count(), 1);
  EXPECT_FALSE(done[0][0].toBool());
  EXPECT_EQ(rig.transfers.missingExportSlots().size(), 15);
  EXPECT_TRUE(rig.prompter.asked.last().contains("0, 1, 2"));
  EXPECT_FALSE(QFileInfo::exists(rig.dir.filePath("b.ept")));
}
