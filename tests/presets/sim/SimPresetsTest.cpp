/*
 * Runs the preset window and the session against a simulator process over a DeviceLink, so clicks,
 * frames, timeouts and files are exercised together. SimWindow wires the parts by hand and offers
 * blocking helpers that queue the scripted answers, start a job by click or call, wait until the
 * run reports an outcome, then read the result from disk or from the list. Its record of sent
 * frames tells what left the tool. The last two tests use ProcessorSession and PresetManager in
 * its place, and the final one reads the simulator's trace to see what arrived.
 */
#include "app/BusyIndicator.h"
#include "app/PresetManager.h"
#include "app/SaveLoad_From.h"
#include "app/WindowPresetPolicy.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetFile.h"
#include "presets/PresetRun.h"
#include "session/ProcessorSession.h"
#include "support/ScriptedPrompter.h"
#include "support/SessionTestAccess.h"
#include "support/SimProcess.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The preset window on a link to kelvo-sim, as the tool wires it, with scripted answers.
struct SimWindow
{
  // Stands first because the simulator's arguments need its path while the members are being
  // built, and so that the directory outlives the process that is given a state file in it.
  QTemporaryDir dir;
  SimProcess sim{{QStringLiteral("--state"), dir.filePath(QStringLiteral("state.json"))}};
  DeviceLink link;
  TCoreData store;
  DeviceLinkPresets port{link};
  ScriptedPrompter prompter;
  PresetRun run{store, port};
  TFSaveLoad window{run, &prompter};
  WindowPresetPolicy policy{prompter};
  QList<QByteArray> sent;
  QList<PresetOutcome> outcomes;

  // Everything is connected before the link opens, so no frame or outcome can pass unrecorded.
  // False covers both a simulator that didn't start, which is also reported as a failure, and a
  // port that didn't open.
  bool open()
  {
    run.setPolicy(&policy);
    port.route(run);
    QObject::connect(&link, &DeviceLink::frameSent, [this](const QByteArray &f) { sent << f; });
    QObject::connect(&run, &PresetRun::finished, [this](const PresetOutcome &o) { outcomes << o; });
    if (!sim.start()) {
      ADD_FAILURE() << sim.errorText().toStdString();
      return false;
    }
    return link.open(sim.portPath()).ok;
  }

  QString file(const QString &name) const { return dir.filePath(name); }

  // Runs `start` and waits for the job's outcome.
  PresetOutcome job(const std::function<void()> &start)
  {
    // Counted before the start, because a job may already end inside start(); counting afterwards
    // would miss that outcome and wait in vain. If none comes in time, a default outcome is
    // returned.
    const qsizetype before = outcomes.size();
    start();
    if (!waitUntil([&] { return outcomes.size() > before; }))
      return {};
    return outcomes.last();
  }

  // A backup through the window; the file's bytes, empty on failure.
  QByteArray backup(const QString &name)
  {
    prompter.saveFiles.push_back(file(name));
    if (!job([&] { QTest::mouseClick(window.exportMemoryFromDevBtn, Qt::LeftButton); }).ok())
      return {};
    QFile f(file(name + ".ept"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // One preset downloaded through the window into a file; the frame, empty on failure.
  QByteArray download(int slot, const QString &name)
  {
    prompter.saveFiles.push_back(file(name));
    window.lst1->setCurrentRow(slot);
    if (!job([&] { QTest::mouseClick(window.recallSignlePresetBtn, Qt::LeftButton); }).ok())
      return {};
    QFile f(file(name + presetfile::Suffix));
    // Drops the 16-byte tag, leaving the bare 301-byte frame that tests can compare and edit.
    return f.open(QIODevice::ReadOnly) ? f.readAll().mid(16) : QByteArray();
  }

  bool rename(int slot, const QString &name)
  {
    // Replaces the queue and does not append to it, so an unused name from before can't answer
    // this dialog.
    prompter.inputs = {name};
    return job([&] { run.rename(slot); }).ok();
  }

  QStringList listedNames()
  {
    if (!job([&] { run.list(); }).ok())
      return {};
    QStringList out;
    for (int i = 0; i < window.lst1->count(); ++i)
      out << window.lst1->item(i)->text();
    return out;
  }
};

// Works on its own copy, so the caller's frame stays as it was. Sealing follows the change, so the
// seal is made with the new byte in place.
QByteArray withBodyByte(QByteArray frame, int at, char v)
{
  frame[at] = v;
  sealFrame(frame);
  return frame;
}

// The codes of the frames the simulator received, from its trace ("<ms> rx 01 20 ...").
QList<quint16> receivedCodes(const QString &tracePath)
{
  QFile f(tracePath);
  QList<quint16> codes;
  if (!f.open(QIODevice::ReadOnly))
    return codes;
  for (const QByteArray &line : f.readAll().split('\n')) {
    // Runs of blanks are folded first, so each word after rx is one hex byte: "12 rx 01 20" gives
    // the bytes 0x01 and 0x20. Lines without rx are passed over.
    const QList<QByteArray> words = line.simplified().split(' ');
    const qsizetype rx = words.indexOf("rx");
    if (rx < 0)
      continue;
    QByteArray frame;
    for (qsizetype i = rx + 1; i < words.size(); ++i)
      frame += char(words[i].toUInt(nullptr, 16));
    codes << frameCode(frame);
  }
  return codes;
}

} // namespace

TEST(SimPresets, BackupThenRestoreIntoAChangedProcessorGivesTheBackupBack)
{
  SimWindow t;
  ASSERT_TRUE(t.open());
  t.window.show();
  const QByteArray backup = t.backup(QStringLiteral("all"));
  ASSERT_EQ(backup.size(), 4832);
  EXPECT_EQ(backup.left(16), backupfile::Tag);
  EXPECT_EQ(t.window.downLoadLabel->text(), "Finish.");
  for (int s = 0; s < 16; ++s) {
    const QByteArray f = backup.mid(16 + 301 * s, 301);
    EXPECT_EQ(f.left(5), QByteArray("\x01\x20\x03\x01\x2D", 5));
    EXPECT_EQ(quint8(f[11]), s);
  }

  // Change the processor: two renames and one preset body.
  ASSERT_TRUE(t.rename(0, QStringLiteral("changed")));
  ASSERT_TRUE(t.rename(15, QStringLiteral("other")));
  const QByteArray slot7 = t.download(7, QStringLiteral("p7"));
  ASSERT_EQ(slot7.size(), 301);
  QFile edited(t.file(QStringLiteral("edited")));
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  // Byte 200 lies in the body, past code and slot, so the upload still goes to slot 7 with one
  // changed value.
  edited.write(presetfile::Tag + withBodyByte(slot7, 200, 0x5A));
  edited.close();
  t.prompter.openFiles = {t.file(QStringLiteral("edited"))};
  ASSERT_TRUE(
      t.job([&] { QTest::mouseClick(t.window.loadPresetFromLocalBtn, Qt::LeftButton); }).ok());
  const QByteArray changed = t.backup(QStringLiteral("changed"));
  ASSERT_EQ(changed.size(), 4832);
  // Without a real difference here, the equality at the end would prove nothing about the restore.
  ASSERT_NE(changed, backup);

  // Restore from the window, slot by slot as the processor acknowledges.
  QStringList progress;
  // Reads the label inside the signal, which relies on the window's own handler having been
  // connected earlier, as Qt calls slots in connection order.
  QObject::connect(&t.run, &PresetRun::progress, [&] { progress << t.window.uploadLabel->text(); });
  t.prompter.openFiles = {t.file(QStringLiteral("all.ept"))};
  const qsizetype before = t.sent.size();
  const PresetOutcome restored =
      t.job([&] { QTest::mouseClick(t.window.loadMemoryFromPCToDevBtn, Qt::LeftButton); });
  ASSERT_TRUE(restored.ok()) << restored.text.toStdString();
  // One of sixteen slots is 6.25 percent, shown as 6.
  EXPECT_EQ(progress.first(), "6%");
  EXPECT_EQ(t.window.uploadLabel->text(), "Finish.");
  // Only frames sent since the click; exactly sixteen means that no slot was repeated and no other
  // command slipped in.
  const QList<QByteArray> imports = t.sent.mid(before);
  ASSERT_EQ(imports.size(), 16);
  for (int s = 0; s < 16; ++s) {
    EXPECT_EQ(quint8(imports[s][10]), 20);
    // Compares bytes 11 to 298, slot and body. The code at 10 is 20 for the import and is checked
    // by itself; the last two bytes are left out.
    EXPECT_EQ(imports[s].mid(11, 288), backup.mid(16 + 301 * s + 11, 288)) << s;
  }

  EXPECT_EQ(t.backup(QStringLiteral("again")), backup);
}

TEST(SimPresets, SingleDownloadAndUploadUseTheSlotOfTheFile)
{
  SimWindow t;
  ASSERT_TRUE(t.open());
  t.window.show();
  const QByteArray slot5 = t.download(5, QStringLiteral("five"));
  ASSERT_EQ(slot5.size(), 301);
  EXPECT_EQ(quint8(slot5[10]), 14);
  EXPECT_EQ(quint8(slot5[11]), 5);
  const QByteArray slot9 = t.download(9, QStringLiteral("nine"));

  ASSERT_TRUE(t.rename(5, QStringLiteral("renamed")));
  ASSERT_NE(t.download(5, QStringLiteral("five-renamed")), slot5);

  // Slot 9 is selected, the file is from slot 5: slot 5 gets it back, slot 9 keeps its own.
  t.window.lst1->setCurrentRow(9);
  t.prompter.openFiles = {t.file(QStringLiteral("five") + presetfile::Suffix)};
  const PresetOutcome uploaded = t.job([&] {
    QTest::mouseClick(t.window.loadPresetFromLocalBtn, Qt::LeftButton);
    // Checked right after the click and before the wait, while the processor's answer is still
    // outstanding.
    EXPECT_TRUE(t.window.importIndicator->isVisible());
  });
  ASSERT_TRUE(uploaded.ok());
  EXPECT_EQ(uploaded.slot, 5);
  EXPECT_FALSE(t.window.importIndicator->isVisible());
  EXPECT_EQ(quint8(t.sent.last()[11]), 5);
  EXPECT_EQ(t.download(5, QStringLiteral("five-again")), slot5);
  EXPECT_EQ(t.download(9, QStringLiteral("nine-again")), slot9);
}

TEST(SimPresets, RenameAndResetShowInTheNextList)
{
  SimWindow t;
  ASSERT_TRUE(t.open());
  t.window.show();
  const QStringList factory = t.listedNames();
  ASSERT_EQ(factory.size(), 16);
  EXPECT_EQ(t.window.edt1->text(), "List of Global Presets completed!");

  ASSERT_TRUE(t.rename(2, QStringLiteral("  mix 1 ")));
  QStringList renamed = t.listedNames();
  ASSERT_EQ(renamed.size(), 16);
  EXPECT_EQ(renamed[2], "002.MIX 1    ");
  // Puts the old text back in the copy, so one comparison proves that the other fifteen names did
  // not change.
  renamed[2] = factory[2];
  EXPECT_EQ(renamed, factory);

  t.window.lst1->setCurrentRow(2);
  const PresetOutcome reset = t.job([&] { QTest::mouseClick(t.window.deleteBtn, Qt::LeftButton); });
  ASSERT_TRUE(reset.ok());
  EXPECT_FALSE(t.window.deleteIndicator->isVisible());
  EXPECT_TRUE(t.prompter.asked.filter("Are you sure to reset Global Preset 002.MIX 1").size() == 1);
  EXPECT_EQ(t.listedNames(), factory);
}

TEST(SimPresets, FilesThatAreNotPresetsNeverReachTheProcessor)
{
  SimWindow t;
  ASSERT_TRUE(t.open());
  t.window.show();
  const QByteArray good = t.download(1, QStringLiteral("one"));
  ASSERT_EQ(good.size(), 301);
  QByteArray blocks;
  for (int s = 0; s < 16; ++s)
    blocks += withBodyByte(good, 11, char(s));
  QByteArray misordered = blocks;
  // Equal lengths keep the backup at its proper size; block 3 now names slot 4.
  misordered.replace(301 * 3, 301, withBodyByte(good, 11, 4));
  struct Row
  {
    const char *name;
    QString file;
    QByteArray bytes;
  };
  // 16 is the first slot number past the end; 316 and 318 lie one byte either side of 317, and
  // 4831 and 4833 one either side of 4832.
  const Row rows[] = {
      {"single preset naming slot 16", "bad1", presetfile::Tag + withBodyByte(good, 11, 16)},
      {"single preset without header", "bad2", presetfile::Tag + QByteArray(301, 'x')},
      {"single preset of 316 bytes", "bad3", (presetfile::Tag + good).left(316)},
      {"single preset of 318 bytes", "bad4", presetfile::Tag + good + 'x'},
      {"backup of 4831 bytes", "b1.ept", (backupfile::Tag + blocks).left(4831)},
      {"backup of 4833 bytes", "b2.ept", backupfile::Tag + blocks + 'x'},
      {"backup with slot 4 in block 3", "b3.ept", backupfile::Tag + misordered},
  };
  const qsizetype before = t.sent.size();
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    QFile f(t.file(r.file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(r.bytes);
    f.close();
    t.prompter.openFiles = {t.file(r.file)};
    const PresetOutcome o = t.job([&] {
      QTest::mouseClick(r.file.endsWith(".ept") ? t.window.loadMemoryFromPCToDevBtn
                                                : t.window.loadPresetFromLocalBtn,
                        Qt::LeftButton);
    });
    EXPECT_EQ(int(o.kind), int(PresetOutcome::Kind::Failed));
    EXPECT_FALSE(t.window.meoryImportIndicator->isVisible());
    if (!r.file.endsWith(".ept")) {
      EXPECT_TRUE(t.window.edt1->text().startsWith("Upload cancelled."));
    }
  }
  // A names round trip: what was queued before it has reached the processor.
  t.listedNames();
  for (qsizetype i = before; i < t.sent.size(); ++i)
    EXPECT_EQ(frameCode(t.sent[i]), NAMELIST) << i;
}

TEST(SimPresets, ManageGlobalPresetsTellsWhyNothingWasListed)
{
  ScriptedPrompter prompter;
  ProcessorSession session(LinkSettings{});
  PresetManager manager(session, prompter);
  // Short enough for the test to wait out; it returns in the message below as 0.5 s.
  session.presets().setTimeoutMs(500);
  TFSaveLoad &w = manager.window();

  // Not connected: the window opens as it was, nothing is asked.
  manager.presetSaveLoadBtnClick();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.lst1->count(), 16);
  EXPECT_EQ(w.edt1->text(), "Not connected!");
  w.close();

  // Connected to a processor that stops answering after its first frame.
  SimProcess silent({QStringLiteral("--silent-after"), QStringLiteral("1")});
  ASSERT_TRUE(silent.start()) << silent.errorText().toStdString();
  ASSERT_TRUE(session.connectTo(silent.portPath()));
  manager.presetSaveLoadBtnClick();
  // Sixteen rows were there before as well, so it is the busy check that waits for the answer.
  ASSERT_TRUE(waitUntil([&] { return w.lst1->count() == 16 && !session.presets().isBusy(); }));
  EXPECT_EQ(w.edt1->text(), "List of Global Presets completed!");
  // The simulator's one answer went to the first request, so this one runs into the timeout.
  manager.presetSaveLoadBtnClick();
  ASSERT_TRUE(waitUntil([&] { return !session.presets().isBusy(); }));
  EXPECT_EQ(w.edt1->text(), "No answer from the processor within 0.5 s: the preset names (reply "
                            "21) did not arrive.");
  EXPECT_EQ(prompter.asked.filter("the preset names (reply 21) did not arrive").size(), 1);
}

// Opening the manager during an update sends nothing into the loader's block stream and says
// why; the names are asked for once the update has ended.
TEST(SimPresets, ManagerOpenedDuringAnUpdateWaitsForItsEnd)
{
  QTemporaryDir dir;
  const QString trace = dir.filePath(QStringLiteral("trace.txt"));
  // The slow line keeps the update going while the clicks below are made: 3072 image bytes at 9600
  // baud and ten bits a byte take about 3.2 s.
  SimProcess sim(
      {QStringLiteral("--wire-baud"), QStringLiteral("9600"), QStringLiteral("--trace"), trace});
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  ScriptedPrompter prompter;
  ProcessorSession session(LinkSettings{});
  PresetManager manager(session, prompter);
  TFSaveLoad &w = manager.window();
  ASSERT_TRUE(session.connectTo(sim.portPath()));
  QFile img(dir.filePath(QStringLiteral("img.BIN")));
  ASSERT_TRUE(img.open(QIODevice::WriteOnly));
  img.write(QByteArray(3 * 1024, 'k'));
  img.close();
  ASSERT_TRUE(session.loadImage(img.fileName()).ok);
  // Connected before the start, so the end of the update can't be missed.
  QSignalSpy updated(&SessionTestAccess::programmer(session), &FirmwareProgrammer::finished);
  ASSERT_EQ(session.startUpdate(), FirmwareProgrammer::StartResult::Started);

  manager.presetSaveLoadBtnClick();
  EXPECT_EQ(w.edt1->text(), "A firmware update is running; the list of Global Presets is "
                            "fetched when it has ended.");
  // Unlike the names request, a backup is refused and not put off: the trace must hold no
  // MEMEXPORT later on.
  QTest::mouseClick(w.exportMemoryFromDevBtn, Qt::LeftButton);
  EXPECT_TRUE(w.edt1->text().startsWith("A firmware update is running"));
  ASSERT_TRUE(waitUntil([&] { return updated.count() == 1; }, 30000));
  ASSERT_TRUE(waitUntil([&] { return w.edt1->text() == "List of Global Presets completed!"; }));

  // What the processor took: the update's frames, then the one names request.
  const QList<quint16> codes = receivedCodes(trace);
  ASSERT_FALSE(codes.isEmpty());
  EXPECT_EQ(codes.count(NAMELIST), 1);
  EXPECT_EQ(codes.count(MEMEXPORT), 0);
  // Last in the trace, so the request waited until the update's frames were through.
  EXPECT_EQ(codes.last(), NAMELIST);

  // A reset is followed by a new list; the status keeps what the reset did.
  w.lst1->setCurrentRow(2);
  // Read before the reset, since the new list may replace the stored name; trimmed because names
  // are padded with blanks.
  const QString label = session.presetStore().presetLabel(2, true).trimmed();
  QTest::mouseClick(w.deleteBtn, Qt::LeftButton);
  // The status ended in completed! before the click too, so the busy check is what holds the wait
  // at first; the status covers the moment between the reset and the new list.
  ASSERT_TRUE(waitUntil([&] {
    return !session.presets().isBusy() && w.lst1->count() == 16 &&
           w.edt1->text().endsWith("completed!");
  }));
  EXPECT_EQ(w.edt1->text(), "Global Preset " + label + " reset. List of Global Presets completed!");
  EXPECT_EQ(receivedCodes(trace).count(NAMELIST), 2);
}
