#include "app/BusyIndicator.h"
#include "app/Rename_From.h"
#include "app/SaveLoad_From.h"
#include "presets/CData.h"
#include "presets/PresetFixtures.h"
#include "presets/PresetTransfers.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Window
{
  TCoreData store;
  RecordingLink link;
  ScriptedPrompter prompter;
  PresetTransfers transfers{store, link, prompter};
  TFSaveLoad w{transfers};

  QList<BusyIndicator *> indicators() const
  {
    return {w.exportIndicator, w.importIndicator, w.deleteIndicator, w.meoryExportIndicator,
            w.meoryImportIndicator};
  }
  int running() const
  {
    int n = 0;
    for (auto *b : indicators())
      n += b->isRunning();
    return n;
  }
  void select(int row) { w.lst1->setCurrentRow(row); }
};

QByteArray namesReply()
{
  QByteArray names(11, '\0');
  for (int i = 0; i < 16; ++i)
    names += QStringLiteral("P%1").arg(i).leftJustified(9).toLatin1() + QByteArray(4, '\0');
  return buildFrame(21, names.mid(11));
}

QStringList lines(const QListWidget *l)
{
  QStringList out;
  for (int i = 0; i < l->count(); ++i)
    out << l->item(i)->text();
  return out;
}

} // namespace

TEST(SaveLoadWindow, ControlsSitWhereDesignedWithTheirTexts)
{
  Window t;
  t.w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.w));
  EXPECT_EQ(t.w.windowTitle(), "Manage Global Presets");
  EXPECT_EQ(t.w.size(), QSize(837, 486));
  struct Row
  {
    QWidget *widget;
    QRect rect;
    QString text;
  };
  const Row rows[] = {
      {t.w.grp1, {8, 27, 577, 254}, {}},
      {t.w.lst1, {15, 16, 546, 225}, {}},
      {t.w.recallSignlePresetBtn, {8, 344, 177, 57}, "Create single Global Preset file"},
      {t.w.loadPresetFromLocalBtn, {199, 344, 172, 57}, "Upload selected Global Preset file"},
      {t.w.deleteBtn, {382, 344, 153, 57}, "Reset Global Preset"},
      {t.w.exportMemoryFromDevBtn, {623, 72, 194, 57}, "Save Global Presets as File"},
      {t.w.loadMemoryFromPCToDevBtn, {623, 288, 194, 57}, "Upload All Global Presets to device"},
      {t.w.edt1, {49, 453, 536, 21}, {}},
      {t.w.pnl1, {591, 27, 6, 447}, {}},
      {t.w.exportIndicator, {61, 287, 44, 51}, {}},
      {t.w.importIndicator, {252, 287, 44, 51}, {}},
      {t.w.deleteIndicator, {432, 289, 44, 51}, {}},
      {t.w.meoryExportIndicator, {623, 15, 44, 51}, {}},
      {t.w.meoryImportIndicator, {623, 231, 44, 51}, {}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.widget->metaObject()->className());
    EXPECT_EQ(r.widget->geometry(), r.rect);
    if (auto *b = qobject_cast<QPushButton *>(r.widget)) {
      EXPECT_EQ(b->text(), r.text);
    }
  }
  EXPECT_EQ(t.w.lbl1->text(), "List of Global Presets");
  EXPECT_EQ(t.w.lbl1->pos(), QPoint(8, 8));
  EXPECT_EQ(t.w.lbl6->pos(), QPoint(624, 135));
  EXPECT_EQ(t.w.lbl7->text(), "Uploads computer file of all Global Presets to device");

  // A button's caption wraps inside the button instead of being cut.
  const QImage img = t.w.loadPresetFromLocalBtn->grab().toImage();
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      dark += qGray(img.pixel(x, y)) < 100;
  EXPECT_GT(dark, 50);
}

TEST(SaveLoadWindow, PlaceholderListUntilTheFirstNamesReply)
{
  Window t;
  t.w.show();
  const QStringList first = lines(t.w.lst1);
  ASSERT_EQ(first.size(), 24);
  EXPECT_EQ(first.first(), "001.------empty------");
  EXPECT_EQ(first.last(), "024.------empty------");
  EXPECT_EQ(t.w.edt1->text(), "Not connected!");
  EXPECT_EQ(t.running(), 0);

  // A placeholder line beyond the 16th is no slot.
  t.select(20);
  QTest::mouseClick(t.w.recallSignlePresetBtn, Qt::LeftButton);
  EXPECT_EQ(t.w.edt1->text(), "Please select a Global Preset from the List first");
  t.w.lst1->clearSelection();
  QTest::mouseClick(t.w.deleteBtn, Qt::LeftButton);
  EXPECT_EQ(t.w.edt1->text(), "Please select a Global Preset from the List first.");
  EXPECT_TRUE(t.link.sent.isEmpty());

  // The processor does not answer a reset: its indicator runs until the request is written.
  QSignalSpy started(&t.transfers, &PresetTransfers::indicatorStarted);
  t.select(2);
  QTest::mouseClick(t.w.deleteBtn, Qt::LeftButton);
  ASSERT_EQ(started.count(), 1);
  EXPECT_EQ(started[0][0].value<PresetTransfers::Indicator>(), PresetTransfers::Indicator::Delete);
  EXPECT_EQ(t.link.sent.size(), 1);
  EXPECT_FALSE(t.w.deleteIndicator->isRunning());
  t.transfers.presetNamesReceived(namesReply());
  const QStringList after = lines(t.w.lst1);
  ASSERT_EQ(after.size(), 16);
  EXPECT_EQ(after.first(), "000.P0       ");
  EXPECT_EQ(after.last(), "015.P15      ");
  EXPECT_EQ(t.w.selectedLine(), -1);
  EXPECT_EQ(t.w.edt1->text(), "List of Global Presets completed!");
  EXPECT_EQ(t.running(), 0);
}

TEST(SaveLoadWindow, IndicatorsStopOnEveryStoppingReply)
{
  struct Row
  {
    const char *name;
    std::function<void(Window &)> reply;
  };
  const Row rows[] = {
      {"names reply", [](Window &t) { t.transfers.presetNamesReceived(namesReply()); }},
      {"single preset reply",
       [](Window &t) { t.transfers.singlePresetReceived(makePresetFrame(1, 14)); }},
      {"upload reply", [](Window &t) { t.transfers.singlePresetUploaded(); }},
      {"backup slot 15",
       [](Window &t) {
         t.transfers.exportAllPresets();
         t.transfers.memoryExportReceived(makePresetFrame(15));
       }},
      {"restore slot 15",
       [](Window &t) {
         QByteArray blocks;
         for (int s = 0; s < 16; ++s)
           blocks += makePresetFrame(s);
         t.prompter.yesNo = {true};
         t.transfers.restoreCheckedBackup(blocks);
         for (int s = 0; s < 16; ++s)
           t.transfers.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(s))));
       }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Window t;
    t.w.show();
    t.prompter.yesNo = {false, false};
    for (auto *b : t.indicators())
      setIndicatorRunning(b, true);
    ASSERT_EQ(t.running(), 5);
    r.reply(t);
    EXPECT_EQ(t.running(), 0);
  }
}

TEST(SaveLoadWindow, RunningIndicatorTurnsOnScreen)
{
  Window t;
  t.w.show();
  t.select(4);
  QTest::mouseClick(t.w.recallSignlePresetBtn, Qt::LeftButton);
  BusyIndicator *b = t.w.exportIndicator;
  ASSERT_TRUE(b->isRunning());
  const QImage before = b->grab().toImage();
  EXPECT_TRUE(before.pixelColor(22, 3).isValid());
  ASSERT_TRUE(QTest::qWaitFor([&] { return b->position() > 0; }, kGenerousWaitMs));
  EXPECT_NE(b->grab().toImage(), before);
  // The active segment is drawn in its light blue-violet.
  bool active = false;
  const QImage img = b->grab().toImage();
  for (int y = 0; y < img.height() && !active; ++y)
    for (int x = 0; x < img.width() && !active; ++x)
      active = img.pixelColor(x, y).rgb() == QColor(159, 159, 255).rgb();
  EXPECT_TRUE(active);
}

TEST(SaveLoadWindow, BackupAndRestoreShowTheirProgress)
{
  Window t;
  QTemporaryDir dir;
  t.w.show();
  QStringList shown;
  QObject::connect(&t.transfers, &PresetTransfers::exportProgress,
                   [&] { shown << t.w.downLoadLabel->text(); });
  t.prompter.saveFiles = {dir.filePath("all")};

  QTest::mouseClick(t.w.exportMemoryFromDevBtn, Qt::LeftButton);
  EXPECT_TRUE(t.w.meoryExportIndicator->isRunning());
  for (int s = 0; s < 16; ++s)
    t.transfers.memoryExportReceived(makePresetFrame(s));
  EXPECT_EQ(shown.mid(0, 4), QStringList({"6%", "12%", "18%", "25%"}));
  EXPECT_EQ(shown.at(14), "93%");
  EXPECT_EQ(t.w.downLoadLabel->text(), "Finish.");
  EXPECT_EQ(t.running(), 0);
  EXPECT_TRUE(QFile::exists(dir.filePath("all.ept")));

  t.prompter.openFiles = {dir.filePath("all.ept")};
  QTest::mouseClick(t.w.loadMemoryFromPCToDevBtn, Qt::LeftButton);
  EXPECT_TRUE(t.w.meoryImportIndicator->isRunning());
  for (int s = 0; s <= 6; ++s)
    t.transfers.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(s))));
  EXPECT_EQ(t.w.uploadLabel->text(), "43%");
  for (int s = 7; s <= 15; ++s)
    t.transfers.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(s))));
  EXPECT_EQ(t.w.uploadLabel->text(), "Finish.");
  EXPECT_EQ(t.w.downLoadLabel->text(), "Finish.");
}

TEST(SaveLoadWindow, UploadWithoutAFileSaysCancelled)
{
  Window t;
  t.w.show();
  t.prompter.yesNo = {false};
  QTest::mouseClick(t.w.loadPresetFromLocalBtn, Qt::LeftButton);
  EXPECT_EQ(t.w.edt1->text(), "Upload cancelled.");
  EXPECT_EQ(t.running(), 0);
  EXPECT_TRUE(t.link.sent.isEmpty());
}

// A double click renames through the rename form, and only when a rename may start: a refused
// one opens no form, so nothing typed there is thrown away.
TEST(SaveLoadWindow, DoubleClickRenamesThroughTheFormOnlyWhenAllowed)
{
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "allowed");
    Window t;
    t.w.setRenamePrompter(&t.prompter);
    t.transfers.setStartGuard([refused] {
      return refused ? QStringLiteral("A firmware update is running.") : QString();
    });
    t.w.show();
    t.transfers.presetNamesReceived(namesReply());
    t.link.sent.clear();

    QString shownName;
    bool formOpened = false;
    QTimer::singleShot(0, [&] {
      auto *form = qobject_cast<TFRenameForm *>(QApplication::activeModalWidget());
      if (!form)
        return;
      formOpened = true;
      shownName = form->edt1->text();
      form->edt1->setText(QStringLiteral("Stage left"));
      QTest::mouseClick(form->btn1, Qt::LeftButton);
    });
    QListWidgetItem *item = t.w.lst1->item(2);
    const QRect box = t.w.lst1->visualItemRect(item);
    // As a mouse sends it: a click, then the second press that makes it double.
    QTest::mouseClick(t.w.lst1->viewport(), Qt::LeftButton, {}, box.center());
    QTest::mouseDClick(t.w.lst1->viewport(), Qt::LeftButton, {}, box.center());
    QCoreApplication::processEvents();

    EXPECT_EQ(formOpened, !refused);
    if (refused) {
      EXPECT_EQ(t.w.edt1->text(), "A firmware update is running.");
      EXPECT_TRUE(t.link.sent.isEmpty());
    } else {
      EXPECT_EQ(shownName.trimmed(), "P2");
      ASSERT_EQ(t.link.sent.size(), 1);
      EXPECT_EQ(frameCode(t.link.sent.first()), 22);
      EXPECT_TRUE(t.store.presetLabel(2, false).startsWith("STAGE LEF"))
          << t.store.presetLabel(2, false).toStdString();
    }
  }
}
