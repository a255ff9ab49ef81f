/*
 * Drives the preset window through real clicks and keys, with a real PresetRun behind it and no
 * processor. A button starts a job in the run, the run puts its frames into a recording link, and
 * the tests play the processor by calling the run's receive methods with frames built here. The
 * results are read from the status line, the indicators, the store and the questions noted by the
 * scripted prompter. A job stays open until it is answered, cancelled or timed out, so each test
 * has to end or abandon its own.
 */
#include "app/BusyIndicator.h"
#include "app/Rename_From.h"
#include "app/SaveLoad_From.h"
#include "app/WindowPresetPolicy.h"
#include "presets/CData.h"
#include "presets/PresetFixtures.h"
#include "presets/PresetRun.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The members are in order of need: run refers to store and link, w to run and the prompter,
// policy to the prompter and w. Moving one up would hand out a reference to an object not yet
// built.
struct Window
{
  TCoreData store;
  RecordingLink link;
  ScriptedPrompter prompter;
  PresetRun run{store, link};
  TFSaveLoad w{run, &prompter};
  WindowPresetPolicy policy{prompter, &w};

  // The policy is the last member, because it needs the window as parent, so the run can only be
  // given it here.
  Window() { run.setPolicy(&policy); }

  QList<BusyIndicator *> indicators() const
  {
    return {w.exportIndicator, w.importIndicator, w.deleteIndicator, w.meoryExportIndicator,
            w.meoryImportIndicator};
  }
  // Counts the indicators that turn, each adding 0 or 1. Tests use 0 as the sign that no job is
  // shown as waiting.
  int running() const
  {
    int n = 0;
    for (auto *b : indicators())
      n += b->isRunning();
    return n;
  }
  void select(int row) { w.lst1->setCurrentRow(row); }
};

// Builds a names reply with code 21. Each of the 16 entries takes 13 bytes, a name padded to 9 and
// 4 zero bytes, so the payload has 208 bytes and the entry of slot 2 starts at byte 26. The 11
// zero bytes put in front are cut off again by mid(11).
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
  // Rectangles are relative to each widget's parent, so the list's place is counted from inside
  // its group. Texts are compared for push buttons only; the empty ones of the other widgets are
  // not looked at.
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
    // Where the user sees it: the designed place in the window.
    EXPECT_EQ(r.widget->mapTo(&t.w, QPoint(0, 0)),
              r.widget->parentWidget()->mapTo(&t.w, r.rect.topLeft()));
    if (auto *b = qobject_cast<QPushButton *>(r.widget)) {
      // The mnemonic's '&' may stand before any letter, so it is taken out before comparing.
      EXPECT_EQ(QString(b->text()).remove('&'), r.text);
    }
  }
  EXPECT_EQ(t.w.grp1->mapTo(&t.w, QPoint(0, 0)), QPoint(8, 27));
  EXPECT_EQ(t.w.lbl1->text(), "List of Global Presets");
  EXPECT_EQ(t.w.lbl1->pos(), QPoint(8, 8));
  EXPECT_EQ(t.w.lbl6->pos(), QPoint(624, 135));
  EXPECT_EQ(t.w.lbl7->text(), "Uploads computer file of all Global Presets to device");

  // Every button has its own mnemonic.
  QSet<QChar> keys;
  for (QPushButton *b : t.w.findChildren<QPushButton *>()) {
    const qsizetype at = b->text().indexOf('&');
    ASSERT_GE(at, 0) << b->text().toStdString();
    // A set drops repeated letters, so its size equals the number of buttons only when no two
    // share one. Lower case is used because Alt and a letter ignore case.
    keys.insert(b->text().at(at + 1).toLower());
  }
  EXPECT_EQ(keys.size(), t.w.findChildren<QPushButton *>().size());

  // A button's caption wraps inside the button instead of being cut, without the '&'.
  const QImage img = t.w.loadPresetFromLocalBtn->grab().toImage();
  // Counts the dark pixels of the rendered button, which does not depend on the font in use. An
  // unpainted caption would leave next to none.
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      dark += qGray(img.pixel(x, y)) < 100;
  EXPECT_GT(dark, 50);
}

TEST(SaveLoadWindow, SixteenLinesFromTheStartAndTheNamesWhenTheyCome)
{
  Window t;
  t.w.show();
  const QStringList first = lines(t.w.lst1);
  ASSERT_EQ(first.size(), 16);
  EXPECT_EQ(first.first(), "000.------empty------");
  EXPECT_EQ(first.last(), "015.------empty------");
  EXPECT_EQ(t.w.edt1->text(), "Not connected!");
  EXPECT_EQ(t.running(), 0);

  // Both buttons below need a selected preset. With none they only write to the status line, and
  // the link must stay silent.
  t.w.lst1->clearSelection();
  QTest::mouseClick(t.w.recallSignlePresetBtn, Qt::LeftButton);
  EXPECT_EQ(t.w.edt1->text(), "Please select a Global Preset from the List first");
  QTest::mouseClick(t.w.deleteBtn, Qt::LeftButton);
  EXPECT_EQ(t.w.edt1->text(), "Please select a Global Preset from the List first.");
  EXPECT_TRUE(t.link.sent.isEmpty());

  t.run.list();
  t.run.presetNamesReceived(namesReply());
  const QStringList after = lines(t.w.lst1);
  ASSERT_EQ(after.size(), 16);
  // The names are shown with their padding: slot number, a dot, then nine characters.
  EXPECT_EQ(after.first(), "000.P0       ");
  EXPECT_EQ(after.last(), "015.P15      ");
  // Filling in the names must not select a line, or the next click on Reset would have a target
  // nobody chose.
  EXPECT_EQ(t.w.selectedLine(), -1);
  EXPECT_EQ(t.w.edt1->text(), "List of Global Presets completed!");
}

// A job that waits shows its indicator and Cancel; however it ends, both stop and the status
// line tells how, a failure or time-out also in a box.
TEST(SaveLoadWindow, IndicatorAndCancelLastAsLongAsTheJob)
{
  struct Row
  {
    const char *name;
    // Pointers to members, because the table is built before any Window exists. Each turn of the
    // loop applies them to its own fresh window.
    QPushButton *TFSaveLoad::*button;
    BusyIndicator *TFSaveLoad::*indicator;
    std::function<void(Window &)> end; // empty: the time-out ends it
    QString status;
    bool box;
  };
  QTemporaryDir dir;
  const Row rows[] = {
      {"download answered", &TFSaveLoad::recallSignlePresetBtn, &TFSaveLoad::exportIndicator,
       [](Window &t) { t.run.singlePresetReceived(makePresetFrame(4, 14)); },
       "Global Preset 004 saved to", false},
      {"download of another slot", &TFSaveLoad::recallSignlePresetBtn, &TFSaveLoad::exportIndicator,
       [](Window &t) { t.run.singlePresetReceived(makePresetFrame(5, 14)); },
       "The processor sent the preset of slot 5 instead of slot 4", true},
      {"download unanswered",
       &TFSaveLoad::recallSignlePresetBtn,
       &TFSaveLoad::exportIndicator,
       {},
       "No answer from the processor within 0.2 s: the preset of slot 4 (reply 14)",
       true},
      {"backup cancelled", &TFSaveLoad::exportMemoryFromDevBtn, &TFSaveLoad::meoryExportIndicator,
       [](Window &t) { QTest::mouseClick(t.w.cancelBtn, Qt::LeftButton); },
       "Cancelled while waiting for the preset of slot 0 (reply 19).", false},
      {"backup unanswered",
       &TFSaveLoad::exportMemoryFromDevBtn,
       &TFSaveLoad::meoryExportIndicator,
       {},
       "No answer from the processor within 0.2 s: the preset of slot 0 (reply 19)",
       true},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Window t;
    // Short enough for the rows that wait for the time-out, and the source of the "0.2 s" in their
    // texts.
    t.run.setTimeoutMs(200);
    t.w.show();
    // Slot 4 is what the download rows ask for. The backup rows ignore the selection and begin at
    // slot 0, as their texts show.
    t.select(4);
    t.prompter.saveFiles = {dir.filePath(r.name)};
    EXPECT_FALSE(t.w.cancelBtn->isEnabled());
    QTest::mouseClick(t.w.*r.button, Qt::LeftButton);
    EXPECT_TRUE((t.w.*r.indicator)->isRunning());
    EXPECT_TRUE(t.w.cancelBtn->isEnabled());
    EXPECT_TRUE(t.w.edt1->text().startsWith("Waiting for ")) << t.w.edt1->text().toStdString();
    // An empty function converts to false, so nothing is sent back and the run's own timer ends
    // the job.
    if (r.end)
      r.end(t);
    ASSERT_TRUE(waitUntil([&] { return t.running() == 0; }, 5000));
    EXPECT_FALSE(t.w.cancelBtn->isEnabled());
    EXPECT_TRUE(t.w.edt1->text().startsWith(r.status)) << t.w.edt1->text().toStdString();
    // Boxes are noted by the prompter. A failure must be told in exactly one of them, while
    // success and Cancel stay on the status line.
    EXPECT_EQ(t.prompter.asked.filter(r.status).size(), r.box ? 1 : 0);
  }
}

// While a job waits, every other button is refused and nothing more is sent.
TEST(SaveLoadWindow, OtherButtonsAreRefusedWhileAJobWaits)
{
  Window t;
  t.w.show();
  // A file is at hand, so a restore or an upload that was wrongly let through would not stop
  // merely for lack of a choice.
  t.prompter.openFiles = {QStringLiteral("/nonexistent")};
  QTest::mouseClick(t.w.exportMemoryFromDevBtn, Qt::LeftButton);
  // With a line selected, the buttons cannot be turned down for a missing selection, only for the
  // running transfer.
  t.select(2);
  for (QPushButton *b : {t.w.loadMemoryFromPCToDevBtn, t.w.deleteBtn, t.w.recallSignlePresetBtn,
                         t.w.loadPresetFromLocalBtn, t.w.renameBtn}) {
    SCOPED_TRACE(b->text().toStdString());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(t.w.edt1->text().startsWith("A preset transfer is running"))
        << t.w.edt1->text().toStdString();
    EXPECT_TRUE(t.w.meoryExportIndicator->isRunning());
  }
  // The one frame is the backup's request for its first preset.
  ASSERT_EQ(t.link.sent.size(), 1);
  EXPECT_EQ(frameCode(t.link.sent[0]), 19);
  // The refusal comes before any question, so the user is not asked about something that cannot
  // start.
  EXPECT_TRUE(t.prompter.asked.isEmpty());
}

// Reset and a single upload ask first, naming the slot; No sends nothing.
TEST(SaveLoadWindow, ResetAndUploadAskNamingTheSlot)
{
  QTemporaryDir dir;
  {
    QFile f(dir.filePath("five"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("****MXR4067T****" + makePresetFrame(5, 14));
  }
  struct Row
  {
    const char *name;
    QPushButton *TFSaveLoad::*button;
    QString question;
    QString status;
  };
  const Row rows[] = {
      {"reset", &TFSaveLoad::deleteBtn,
       "Reset Global Preset|Are you sure to reset Global Preset 003.P3",
       "Reset of Global Preset "
       "003.P3"},
      {"upload", &TFSaveLoad::loadPresetFromLocalBtn,
       "Upload single Global Preset to device|Are you sure to upload single Global Preset to "
       "device?\nGlobal Preset 005.P5",
       "Upload cancelled."},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    Window t;
    t.w.show();
    // The names have to be in the store first, since the questions quote them.
    t.run.presetNamesReceived(namesReply());
    // Reset names the selected slot, 003.P3. The upload names the slot held in the file, 005.P5,
    // because that is the one it would overwrite.
    t.select(3);
    // The one scripted answer is No, so no frame may reach the link in either row.
    t.prompter.yesNo = {false};
    t.prompter.openFiles = {dir.filePath("five")};
    QTest::mouseClick(t.w.*r.button, Qt::LeftButton);
    ASSERT_EQ(t.prompter.asked.filter(r.question).size(), 1)
        << t.prompter.asked.join('\n').toStdString();
    EXPECT_TRUE(t.w.edt1->text().startsWith(r.status)) << t.w.edt1->text().toStdString();
    EXPECT_TRUE(t.link.sent.isEmpty());
    EXPECT_EQ(t.running(), 0);
  }
}

TEST(SaveLoadWindow, BackupAndRestoreShowTheirProgress)
{
  Window t;
  QTemporaryDir dir;
  t.w.show();
  QStringList shown;
  // Qt calls slots in the order they were connected. This one is added after the window was built,
  // so it reads the label after the window's own slots have updated it.
  QObject::connect(&t.run, &PresetRun::progress, [&] { shown << t.w.downLoadLabel->text(); });
  t.prompter.saveFiles = {dir.filePath("all")};

  QTest::mouseClick(t.w.exportMemoryFromDevBtn, Qt::LeftButton);
  EXPECT_TRUE(t.w.meoryExportIndicator->isRunning());
  for (int s = 0; s < 16; ++s)
    t.run.memoryExportReceived(makePresetFrame(s));
  // Percentages are rounded down: 1 of 16 is 6.25 and shows 6%, 3 of 16 is 18.75 and shows 18%.
  // The fifteenth gives 93%, and the last one shows "Finish." in place of a number.
  EXPECT_EQ(shown.mid(0, 4), QStringList({"6%", "12%", "18%", "25%"}));
  EXPECT_EQ(shown.at(14), "93%");
  EXPECT_EQ(t.w.downLoadLabel->text(), "Finish.");
  EXPECT_EQ(t.running(), 0);
  EXPECT_TRUE(QFile::exists(dir.filePath("all.ept")));
  EXPECT_EQ(t.w.edt1->text(), "All 16 Global Presets saved to " +
                                  QDir::toNativeSeparators(dir.filePath("all.ept")) + ".");

  // The restore reads the very file the backup wrote, so the two formats have to match.
  t.prompter.openFiles = {dir.filePath("all.ept")};
  QTest::mouseClick(t.w.loadMemoryFromPCToDevBtn, Qt::LeftButton);
  EXPECT_TRUE(t.w.meoryImportIndicator->isRunning());
  // Each acknowledgement carries its slot number in one byte. Slots 0 to 6 are seven of 16, which
  // is 43.75 and shows 43%.
  for (int s = 0; s <= 6; ++s)
    t.run.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(s))));
  EXPECT_EQ(t.w.uploadLabel->text(), "43%");
  for (int s = 7; s <= 15; ++s)
    t.run.memoryImportAcknowledged(buildFrame(20, QByteArray(1, char(s))));
  EXPECT_EQ(t.w.uploadLabel->text(), "Finish.");
  // The backup's "Finish." went when the restore began: each label tells of the run under way.
  EXPECT_EQ(t.w.downLoadLabel->text(), QString());
  EXPECT_EQ(t.running(), 0);
}

// The window's policy: the suffix is added to every name saved, even one that has it, and an
// existing file is replaced only after a question.
TEST(SaveLoadWindow, SavedNamesGetTheSuffixAndReplacingAsks)
{
  QTemporaryDir dir;
  struct Row
  {
    const char *name;
    QString chosen;
    QString suffix;
    std::deque<bool> answers;
    QString result; // empty: nothing chosen
    int questions;
  };
  {
    // Opening for writing creates the file. It carries the suffix, because the policy has to look
    // for the final name and not for "old" as it was chosen.
    QFile f(dir.filePath("oldMXR4067T"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const Row rows[] = {
      {"single", "preset1", "MXR4067T", {}, "preset1MXR4067T", 0},
      {"single, already suffixed", "preset1MXR4067T", "MXR4067T", {}, "preset1MXR4067TMXR4067T", 0},
      {"blanks trimmed", " \tpreset2 ", "MXR4067T", {}, "preset2MXR4067T", 0},
      {"backup, already suffixed", "backup.ept", ".ept", {}, "backup.ept.ept", 0},
      {"existing, replace", "old", "MXR4067T", {true}, "oldMXR4067T", 1},
      {"existing, keep", "old", "MXR4067T", {false}, {}, 1},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ScriptedPrompter prompter;
    WindowPresetPolicy policy(prompter);
    prompter.yesNo = r.answers;
    // For the name that begins with blanks, the directory goes in after its first two characters.
    // The blanks then surround the whole path, as a dialog might return it; left in the middle,
    // they would be part of the file name and not be trimmed.
    const QString chosen = r.chosen.startsWith(' ')
                               ? r.chosen.left(2) + dir.filePath(r.chosen.mid(2))
                               : dir.filePath(r.chosen);
    prompter.saveFiles = {chosen};
    QString got;
    policy.fileToWrite("Save", "f", r.suffix, [&got](const QString &path) { got = path; });
    // A refused replacement leaves got empty, whether the callback gets an empty path or is not
    // called.
    EXPECT_EQ(got, r.result.isEmpty() ? QString() : dir.filePath(r.result));
    EXPECT_EQ(prompter.asked.filter("already exists").size(), r.questions);
  }
}

// The keyboard reaches everything: F2 and Enter rename, Escape closes, Ctrl+L opens the logs,
// Alt and a letter press a button.
TEST(SaveLoadWindow, KeyboardRenamesClosesAndOpensTheLogs)
{
  for (const auto &[name, key] :
       {std::pair{"F2", Qt::Key_F2}, std::pair{"Enter", Qt::Key_Return}}) {
    SCOPED_TRACE(name);
    Window t;
    t.w.show();
    t.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.w));
    t.run.presetNamesReceived(namesReply());
    t.select(2);
    t.w.lst1->setFocus();
    bool formOpened = false;
    // Queued before the key is pressed, so it runs once the form is up. If no form opens it
    // returns quietly, and the check on formOpened below reports it.
    QTimer::singleShot(0, [&] {
      auto *form = qobject_cast<TFRenameForm *>(QApplication::activeModalWidget());
      if (!form)
        return;
      formOpened = true;
      form->edt1->setText(QStringLiteral("keys"));
      QTest::mouseClick(form->btn1, Qt::LeftButton);
    });
    QTest::keyClick(t.w.lst1, key);
    // The form is window-modal: its answer reaches the run once the loop has run.
    waitUntil([&] { return formOpened && !t.run.isBusy(); }, 5000);
    EXPECT_TRUE(formOpened);
    // The name is stored in capitals: "keys" becomes "KEYS".
    EXPECT_TRUE(t.store.presetLabel(2, false).startsWith("KEYS"));
  }

  Window t;
  int logs = 0;
  // A counter takes the place of the real opener, so the shortcut can be tested without opening
  // anything.
  t.w.setLogOpener([&] { ++logs; });
  t.w.show();
  t.w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.w));
  QTest::keyClick(&t.w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(logs, 1);
  // A mnemonic presses its button as a click does, after the button has shown itself pressed.
  QTest::keyClick(&t.w, Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(waitUntil([&] { return t.w.meoryExportIndicator->isRunning(); }, 5000));
  // Cancel can be pressed only while a job waits, which is why the wait for the indicator comes
  // first.
  QTest::keyClick(&t.w, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(waitUntil([&] { return !t.run.isBusy(); }, 5000));
  EXPECT_TRUE(t.w.edt1->text().startsWith("Cancelled while waiting"));
  QTest::keyClick(&t.w, Qt::Key_Escape);
  EXPECT_FALSE(t.w.isVisible());
}

// On a screen of 800 x 500 logical pixels (a 1600 x 1000 screen at scale 2) the window fits and
// every control can be scrolled to.
TEST(SaveLoadWindow, FitsASmallScreenAndScrollsToEveryControl)
{
  Window t;
  t.w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&t.w));
  const QRect screen(0, 0, 800, 500);
  // The designed width of 837 is more than the 800 available, so the window has to shrink and
  // scroll sideways.
  t.w.fitInto(screen);
  QCoreApplication::processEvents();
  EXPECT_TRUE(screen.contains(t.w.frameGeometry()))
      << t.w.frameGeometry().width() << "x" << t.w.frameGeometry().height();
  // These controls lie at different edges of the layout, so the area has to scroll back and forth
  // between them.
  for (QWidget *c : std::initializer_list<QWidget *>{t.w.loadMemoryFromPCToDevBtn, t.w.cancelBtn,
                                                     t.w.edt1, t.w.exportMemoryFromDevBtn}) {
    t.w.scroller->ensureWidgetVisible(c, 0, 0);
    // Worked out after scrolling, since the control's place in the window moves with the contents.
    const QRect inWindow(c->mapTo(&t.w, QPoint(0, 0)), c->size());
    EXPECT_TRUE(t.w.scroller->viewport()->geometry().contains(inWindow))
        << c->metaObject()->className();
  }
}

// A double click renames through the rename form, and only when a rename may start: a refused
// one opens no form, so nothing typed there is thrown away.
TEST(SaveLoadWindow, DoubleClickRenamesThroughTheFormOnlyWhenAllowed)
{
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "allowed");
    Window t;
    // The guard returns the reason for refusing, and an empty text lets the job start. The window
    // shows the reason as it stands.
    t.run.setStartGuard([refused] {
      return refused ? QStringLiteral("A firmware update is running.") : QString();
    });
    t.w.show();
    t.run.presetNamesReceived(namesReply());
    // Starts the count afresh, so that the single frame expected below can only be the rename.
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
    // A refused rename opens no dialog, so the queued timer may not have run yet. Handling the
    // events here lets it look for a form and find none.
    QCoreApplication::processEvents();

    EXPECT_EQ(formOpened, !refused);
    if (refused) {
      EXPECT_EQ(t.w.edt1->text(), "A firmware update is running.");
      EXPECT_TRUE(t.link.sent.isEmpty());
    } else {
      // The form is prefilled with the current name, still padded to nine characters.
      EXPECT_EQ(shownName.trimmed(), "P2");
      ASSERT_EQ(t.link.sent.size(), 1);
      EXPECT_EQ(frameCode(t.link.sent.first()), 22);
      // "Stage left" has ten characters and the field takes nine, so the last letter is lost;
      // capitals then give "STAGE LEF".
      EXPECT_TRUE(t.store.presetLabel(2, false).startsWith("STAGE LEF"))
          << t.store.presetLabel(2, false).toStdString();
      EXPECT_EQ(t.w.edt1->text(), "Global Preset 002 renamed to STAGE LEF.");
    }
  }
}
