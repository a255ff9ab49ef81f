#include "app/BusyIndicator.h"
#include "app/PresetManager.h"
#include "app/SaveLoad_From.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "presets/BackupFile.h"
#include "presets/CData.h"
#include "presets/DeviceLinkPresets.h"
#include "presets/PresetFile.h"
#include "presets/PresetTransfers.h"
#include "session/ProcessorSession.h"
#include "support/ScriptedPrompter.h"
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
  QTemporaryDir dir;
  SimProcess sim{{QStringLiteral("--state"), dir.filePath(QStringLiteral("state.json"))}};
  DeviceLink link;
  TCoreData store;
  DeviceLinkPresets port{link};
  ScriptedPrompter prompter;
  PresetTransfers transfers{store, port, prompter};
  TFSaveLoad window{transfers};
  QList<QByteArray> sent;

  bool open()
  {
    port.route(transfers);
    QObject::connect(&link, &DeviceLink::frameSent, [this](const QByteArray &f) { sent << f; });
    if (!sim.start()) {
      ADD_FAILURE() << sim.errorText().toStdString();
      return false;
    }
    return link.open(sim.portPath()).ok;
  }

  QString file(const QString &name) const { return dir.filePath(name); }

  // A backup through the window; the file's bytes, empty on failure.
  QByteArray backup(const QString &name)
  {
    QSignalSpy done(&transfers, &PresetTransfers::backupSaveFinished);
    prompter.saveFiles.push_back(file(name));
    QTest::mouseClick(window.exportMemoryFromDevBtn, Qt::LeftButton);
    if (!waitUntil([&] { return done.count() == 1; }) || !done[0][0].toBool())
      return {};
    QFile f(file(name + ".ept"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // One preset downloaded through the window into a file; the frame, empty on failure.
  QByteArray download(int slot, const QString &name)
  {
    QSignalSpy done(&transfers, &PresetTransfers::singlePresetSaveFinished);
    prompter.saveFiles.push_back(file(name));
    window.lst1->setCurrentRow(slot);
    QTest::mouseClick(window.recallSignlePresetBtn, Qt::LeftButton);
    if (!waitUntil([&] { return done.count() == 1; }) || !done[0][0].toBool())
      return {};
    QFile f(file(name + presetfile::Suffix));
    return f.open(QIODevice::ReadOnly) ? f.readAll().mid(16) : QByteArray();
  }

  QStringList listedNames()
  {
    QSignalSpy names(&transfers, &PresetTransfers::presetListChanged);
    transfers.requestPresetNames();
    if (!waitUntil([&] { return names.count() == 1; }))
      return {};
    QStringList out;
    for (int i = 0; i < window.lst1->count(); ++i)
      out << window.lst1->item(i)->text();
    return out;
  }

  // Waits until everything queued has been written, then a names round trip, so that requests
  // without a reply have been taken by the processor.
  void settle() { listedNames(); }
};

QByteArray withBodyByte(QByteArray frame, int at, char v)
{
  frame[at] = v;
  sealFrame(frame);
  return frame;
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
  t.prompter.inputs = {QStringLiteral("changed"), QStringLiteral("other")};
  t.transfers.renameSelectedPreset(0);
  t.transfers.renameSelectedPreset(15);
  const QByteArray slot7 = t.download(7, QStringLiteral("p7"));
  ASSERT_EQ(slot7.size(), 301);
  QFile edited(t.file(QStringLiteral("edited")));
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  edited.write(presetfile::Tag + withBodyByte(slot7, 200, 0x5A));
  edited.close();
  QSignalSpy uploaded(&t.transfers, &PresetTransfers::singlePresetUploadAcknowledged);
  t.prompter.openFiles = {t.file(QStringLiteral("edited"))};
  QTest::mouseClick(t.window.loadPresetFromLocalBtn, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 1; }));
  const QByteArray changed = t.backup(QStringLiteral("changed"));
  ASSERT_EQ(changed.size(), 4832);
  ASSERT_NE(changed, backup);

  // Restore from the window, slot by slot as the processor acknowledges.
  QSignalSpy restored(&t.transfers, &PresetTransfers::restoreFinished);
  QStringList progress;
  QObject::connect(&t.transfers, &PresetTransfers::importProgress,
                   [&] { progress << t.window.uploadLabel->text(); });
  t.prompter.openFiles = {t.file(QStringLiteral("all.ept"))};
  const qsizetype before = t.sent.size();
  QTest::mouseClick(t.window.loadMemoryFromPCToDevBtn, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return restored.count() == 1; }));
  EXPECT_EQ(progress.first(), "6%");
  EXPECT_EQ(t.window.uploadLabel->text(), "Finish.");
  const QList<QByteArray> imports = t.sent.mid(before);
  ASSERT_EQ(imports.size(), 16);
  for (int s = 0; s < 16; ++s) {
    EXPECT_EQ(quint8(imports[s][10]), 20);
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

  t.prompter.inputs = {QStringLiteral("renamed")};
  t.transfers.renameSelectedPreset(5);
  t.settle();
  ASSERT_NE(t.download(5, QStringLiteral("five-renamed")), slot5);

  // Slot 9 is selected, the file is from slot 5: slot 5 gets it back, slot 9 keeps its own.
  QSignalSpy uploaded(&t.transfers, &PresetTransfers::singlePresetUploadAcknowledged);
  t.window.lst1->setCurrentRow(9);
  t.prompter.openFiles = {t.file(QStringLiteral("five") + presetfile::Suffix)};
  QTest::mouseClick(t.window.loadPresetFromLocalBtn, Qt::LeftButton);
  EXPECT_TRUE(t.window.importIndicator->isVisible());
  ASSERT_TRUE(waitUntil([&] { return uploaded.count() == 1; }));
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

  t.prompter.inputs = {QStringLiteral("  mix 1 ")};
  t.window.lst1->setCurrentRow(2);
  t.transfers.renameSelectedPreset(t.window.selectedLine());
  QStringList renamed = t.listedNames();
  ASSERT_EQ(renamed.size(), 16);
  EXPECT_EQ(renamed[2], "002.MIX 1    ");
  renamed[2] = factory[2];
  EXPECT_EQ(renamed, factory);

  t.window.lst1->setCurrentRow(2);
  QTest::mouseClick(t.window.deleteBtn, Qt::LeftButton);
  EXPECT_TRUE(t.window.deleteIndicator->isVisible());
  EXPECT_EQ(t.listedNames(), factory);
  EXPECT_FALSE(t.window.deleteIndicator->isVisible());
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
  misordered.replace(301 * 3, 301, withBodyByte(good, 11, 4));
  struct Row
  {
    const char *name;
    QString file;
    QByteArray bytes;
  };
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
    t.window.edt1->clear();
    if (r.file.endsWith(".ept")) {
      QTest::mouseClick(t.window.loadMemoryFromPCToDevBtn, Qt::LeftButton);
      EXPECT_FALSE(t.window.meoryImportIndicator->isVisible());
    } else {
      QTest::mouseClick(t.window.loadPresetFromLocalBtn, Qt::LeftButton);
      EXPECT_EQ(t.window.edt1->text(), "Upload cancelled.");
    }
  }
  t.settle();
  for (qsizetype i = before; i < t.sent.size(); ++i)
    EXPECT_EQ(frameCode(t.sent[i]), NAMELIST) << i;
}

TEST(SimPresets, ManageGlobalPresetsAsksForNamesOnlyWhenConnected)
{
  QTemporaryDir dir;
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  ScriptedPrompter prompter;
  ProcessorSession session(LinkSettings{}, prompter);
  DeviceLink &link = session.link();
  PresetManager manager(session, prompter);
  QList<QByteArray> sent;
  QObject::connect(&link, &DeviceLink::frameSent, [&](const QByteArray &f) { sent << f; });
  TFSaveLoad &w = manager.window();

  // Not connected: the window opens as it was, nothing is asked.
  manager.presetSaveLoadBtnClick();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.lst1->count(), 24);
  EXPECT_EQ(w.edt1->text(), "Not connected!");
  w.close();
  EXPECT_FALSE(w.isVisible());

  ASSERT_TRUE(session.connectTo(sim.portPath()));
  manager.presetSaveLoadBtnClick();
  EXPECT_TRUE(w.isVisible());
  ASSERT_TRUE(waitUntil([&] { return w.lst1->count() == 16; }));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0], buildFrame(NAMELIST));
  EXPECT_EQ(w.edt1->text(), "List of Global Presets completed!");
  EXPECT_TRUE(w.lst1->item(0)->text().startsWith("000."));

  // Pressed again while open: a new request, and the list refreshed.
  w.lst1->setCurrentRow(3);
  manager.presetSaveLoadBtnClick();
  ASSERT_TRUE(waitUntil([&] { return w.selectedLine() == -1; }));
  EXPECT_EQ(sent.size(), 2);
}
