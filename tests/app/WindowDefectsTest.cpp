// The main window and the preset manager as a user works them, by key presses and clicks through
// the window system, against kelvo-sim: the presets saved before an update, the port box's keys,
// Ctrl+L and Escape in the preset manager, what the list and the status line keep, and what
// assistive technology reads.
#include "app/FirmwarePanel.h"
#include "app/LogWindow.h"
#include "app/PresetManager.h"
#include "app/SaveLoad_From.h"
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "session/DataFolder.h"
#include "session/History.h"
#include "session/ProcessorSession.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Kelvo;

namespace {

// The window and the preset manager as kelvo-updater puts them together, on a simulator that
// traces what it receives.
struct Tool
{
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  SimProcess sim;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<PresetManager> presets;

  explicit Tool(QStringList simArgs = {})
      : sim(simArgs << QStringLiteral("--trace") << dir.filePath(QStringLiteral("trace.txt")))
  {
    if (!sim.start())
      ADD_FAILURE() << sim.errorText().toStdString();
    TMainForm::Setup setup;
    setup.namedPorts = {sim.portPath()};
    setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
    form = std::make_unique<TMainForm>(prompter, setup);
    presets = std::make_unique<PresetManager>(form->session(), form->prompter());
    presets->window().setLogOpener([this] { form->logWindow()->show(); });
    QObject::connect(form->presetSaveLoadBtn(), &QPushButton::clicked, form.get(),
                     [this] { presets->presetSaveLoadBtnClick(); });
    form->show();
  }
  ~Tool() { form->close(); }

  void connect()
  {
    form->comportCbx()->setCurrentText(sim.portPath());
    QTest::mouseClick(form->btnConnect(), Qt::LeftButton);
  }
  void browseImage(int bytes)
  {
    const QString path = dir.filePath(QStringLiteral("fw.BIN"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(bytes, 'i')) != bytes)
      ADD_FAILURE() << "cannot write the image";
    f.close();
    prompter.openFiles.push_back(path);
    QTest::mouseClick(form->firmwareOpenBtn(), Qt::LeftButton);
  }
  QString info() const { return form->fileMemo()->toPlainText(); }
  // Frames the simulator received with command `code`.
  int received(int code) const
  {
    QFile f(dir.filePath(QStringLiteral("trace.txt")));
    if (!f.open(QIODevice::ReadOnly))
      return 0;
    int n = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
      const qsizetype at = line.indexOf(" rx ");
      const QByteArray frame = at < 0 ? QByteArray() : QByteArray::fromHex(line.mid(at + 4));
      n += frame.size() > 11 && ((quint8(frame[9]) << 8) | quint8(frame[10])) == code;
    }
    return n;
  }
  TFSaveLoad &presetWindow() { return presets->window(); }
};

QMessageBox *shownBox(QWidget *in, const QString &name)
{
  // A box answered before may still wait for its deletion.
  QMessageBox *box = nullptr;
  waitUntil([&] {
    box = nullptr;
    for (QMessageBox *b : in->findChildren<QMessageBox *>(name))
      if (b->isVisible())
        box = b;
    return box != nullptr;
  });
  return box;
}

void activate(QWidget *w)
{
  w->show();
  w->raise();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

QString accessibleName(QWidget *w)
{
  QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

// A key pressed in the port box reaches the box (the focus proxy of its line edit): Enter
// connects to what is typed, and Alt with a letter no mnemonic takes types nothing.
TEST(WindowDefects, PortBoxTakesTheKeysAUserPresses)
{
  Tool t;
  activate(t.form.get());
  t.form->comportCbx()->lineEdit()->setFocus();
  QWidget *focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  t.form->comportCbx()->setEditText(t.sim.portPath());
  QTest::keyClick(focused, Qt::Key_Q, Qt::AltModifier);
  QTest::keyClick(focused, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(t.form->comportCbx()->currentText(), t.sim.portPath());
  QTest::keyClick(focused, Qt::Key_Return);
  EXPECT_TRUE(t.form->isDeviceConnected()) << t.info().toStdString();
  EXPECT_EQ(t.form->xled()->accessibleName(),
            QStringLiteral("Connected to %1").arg(t.sim.portPath()));
}

// "Firmware": the presets are saved into the processor's backups folder first and the Info box
// says where; the run goes into the history, which the logs window shows for this processor.
TEST(WindowDefects, FirmwareUpdateSavesThePresetsFirstAndIsRemembered)
{
  Tool t;
  t.browseImage(2 * 1024);
  t.connect();
  QTest::mouseClick(t.form->programBTN(), Qt::LeftButton);
  // Locked from the backup on; the bar is not part of the locked group and stays lit.
  EXPECT_FALSE(t.form->groupBox1()->isEnabled());
  EXPECT_TRUE(t.form->progres()->isEnabled());
  ASSERT_TRUE(waitUntil([&] { return t.info().contains("Update finished"); }))
      << t.info().toStdString();
  const QString folder = datafolder::backupsRoot();
  EXPECT_TRUE(t.info().contains(QStringLiteral("Presets saved to %1/").arg(folder)))
      << t.info().toStdString();
  EXPECT_EQ(t.received(19), 1);
  EXPECT_LT(t.info().indexOf("Presets saved"), t.info().indexOf("Update started"));

  // The backup and the update, each a line.
  const history::ReadResult h = history::read();
  ASSERT_EQ(h.records.size(), 2);
  EXPECT_EQ(h.records[0].value("job").toString(), "backup");
  EXPECT_EQ(h.records[0].value("result").toString(), "ok");
  EXPECT_EQ(h.records[1].value("job").toString(), "update");
  EXPECT_EQ(h.records[1].value("program").toString(), "kelvo-updater");
  EXPECT_EQ(h.records[1].value("result").toString(), "ok");
  EXPECT_TRUE(h.records[1].value("backupFile").toString().startsWith(folder));
  EXPECT_EQ(h.records[1].value("backupFile"), h.records[0].value("backupFile"));
  EXPECT_EQ(h.records[1].value("image").toString(), "fw.BIN");
  EXPECT_EQ(h.records[1].value("lastBlock").toInt(), 2);

  LogWindow *logs = t.form->logWindow();
  logs->show();
  ASSERT_EQ(logs->tabs()->count(), 4);
  auto *runs = qobject_cast<QPlainTextEdit *>(logs->tabs()->widget(3));
  ASSERT_NE(runs, nullptr);
  EXPECT_TRUE(waitUntil([&] { return runs->toPlainText().contains("update  ok"); }))
      << runs->toPlainText().toStdString();
}

// "Restore a saved backup…" in the preset manager lists the presets saved before this
// processor's updates and sends the one chosen back.
TEST(WindowDefects, PresetManagerRestoresASavedBackup)
{
  Tool t;
  t.connect();
  QTest::mouseClick(t.form->presetSaveLoadBtn(), Qt::LeftButton);
  TFSaveLoad &w = t.presetWindow();
  ASSERT_TRUE(waitUntil([&] { return !t.form->session().presets().isBusy(); }));
  QTest::mouseClick(w.restoreSavedBtn, Qt::LeftButton);
  EXPECT_TRUE(w.edt1->text().startsWith("No presets of")) << w.edt1->text().toStdString();

  t.browseImage(1024);
  QTest::mouseClick(t.form->programBTN(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return t.info().contains("Update finished"); }))
      << t.info().toStdString();
  ASSERT_TRUE(waitUntil([&] { return !t.form->session().presets().isBusy(); }));
  QTest::mouseClick(w.restoreSavedBtn, Qt::LeftButton);
  QDialog *dialog = t.presets->savedBackupsDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  auto *list = dialog->findChild<QListWidget *>(QStringLiteral("savedBackups"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1);
  const QString saved = list->item(0)->data(Qt::UserRole).toString();
  EXPECT_TRUE(saved.endsWith("-before-update.ept"));
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] {
    return w.edt1->text().startsWith("All 16 Global Presets uploaded");
  })) << w.edt1->text().toStdString();
  EXPECT_EQ(t.received(20), 16);
  EXPECT_FALSE(t.prompter.asked.filter("Are you sure to upload Global Presets").isEmpty());
}

// A processor that does not send its presets: the window asks, No leaves it unflashed, Yes
// updates without them.
TEST(WindowDefects, BackupThatFailsIsAskedAbout)
{
  Tool t({QStringLiteral("--silent-after-reply"), QStringLiteral("1")});
  t.form->session().presets().setTimeoutMs(300);
  t.browseImage(2 * 1024);
  t.connect();
  QTest::mouseClick(t.form->programBTN(), Qt::LeftButton);
  QMessageBox *box = shownBox(t.form.get(), QStringLiteral("noBackupQuestion"));
  ASSERT_NE(box, nullptr) << t.info().toStdString();
  EXPECT_TRUE(box->text().contains("could not be saved")) << box->text().toStdString();
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
  QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  EXPECT_TRUE(t.info().contains("The update was not started."));
  EXPECT_TRUE(t.form->groupBox1()->isEnabled());
  EXPECT_TRUE(t.form->rdpaneL()->isEnabled());
  EXPECT_FALSE(t.form->session().isUpdating());

  QTest::mouseClick(t.form->programBTN(), Qt::LeftButton);
  box = shownBox(t.form.get(), QStringLiteral("noBackupQuestion"));
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_TRUE(t.form->session().isUpdating());
  EXPECT_TRUE(waitUntil([&] { return t.received(238) == 1; })) << "UPDSTART sent";
  EXPECT_EQ(t.received(19), 2);
}

// "Service only": the loader cannot send presets, so none are asked for, and the Info box says so.
TEST(WindowDefects, ServiceOnlySendsNoBackupRequest)
{
  Tool t;
  t.form->firmwarePanel().askPassword = [] {
    return std::optional<QString>(QStringLiteral("KVOR6385"));
  };
  t.browseImage(2 * 1024);
  t.connect();
  QTest::mouseClick(t.form->radioPGType2(), Qt::LeftButton);
  ASSERT_EQ(t.form->session().updateType(), FirmwareProgrammer::Type::ServiceOnly);
  QTest::mouseClick(t.form->programBTN(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return t.info().contains("Update finished"); }))
      << t.info().toStdString();
  EXPECT_TRUE(t.info().contains("Service only: the processor is in its loader"))
      << t.info().toStdString();
  EXPECT_EQ(t.received(19), 0);
}

// The preset manager: its row stays selected after a change, the status line names the slot the
// backup waits for, Ctrl+L opens the logs, and its jobs are in the support log.
TEST(WindowDefects, PresetManagerKeepsTheRowTellsTheSlotAndOpensTheLogs)
{
  Tool t({QStringLiteral("--wire-baud"), QStringLiteral("38400")});
  t.connect();
  QTest::mouseClick(t.form->presetSaveLoadBtn(), Qt::LeftButton);
  TFSaveLoad &w = t.presetWindow();
  ASSERT_TRUE(waitUntil([&] { return w.edt1->text() == "List of Global Presets completed!"; }));
  activate(&w);
  QListWidget *list = w.lst1;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(3)).center());
  ASSERT_EQ(w.selectedLine(), 3);
  QTest::mouseClick(w.deleteBtn, Qt::LeftButton); // answered Yes by the script
  ASSERT_TRUE(waitUntil([&] {
    return w.edt1->text().endsWith("List of Global Presets completed!") &&
           w.edt1->text().contains("reset");
  })) << w.edt1->text().toStdString();
  EXPECT_EQ(w.selectedLine(), 3);
  EXPECT_FALSE(t.prompter.asked.filter("Reset Global Preset").isEmpty());

  QStringList status;
  QObject::connect(&t.form->session().presets(), &PresetRun::progress, &w,
                   [&] { status << w.edt1->text(); });
  t.prompter.saveFiles = {t.dir.filePath("all")};
  QTest::mouseClick(w.exportMemoryFromDevBtn, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !t.form->session().presets().isBusy(); }));
  ASSERT_GE(status.size(), 6);
  EXPECT_EQ(status.at(4), QStringLiteral("Waiting for the preset of slot 5 (reply 19) …"));

  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(waitUntil([&] { return t.form->logWindow()->isVisible(); }));
  const QString record = t.form->logWindow()->supportLogText();
  EXPECT_TRUE(record.contains("preset reset: completed")) << record.toStdString();
  EXPECT_TRUE(record.contains("preset backup: completed"));
  EXPECT_TRUE(record.contains("Reset Global Preset")) << "the question asked is recorded";
}

// Closing the preset manager (Escape) while a backup waits asks first; Yes stops it, and no
// question of the backup comes later.
TEST(WindowDefects, ClosingThePresetManagerMidBackupAsksFirst)
{
  Tool t({QStringLiteral("--wire-baud"), QStringLiteral("1200")});
  t.connect();
  TFSaveLoad &w = t.presetWindow();
  QTest::mouseClick(t.form->presetSaveLoadBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !t.form->session().presets().isBusy(); }));
  activate(&w);
  QTest::mouseClick(w.exportMemoryFromDevBtn, Qt::LeftButton);
  ASSERT_TRUE(t.form->session().presets().isBusy());

  QTest::keyClick(&w, Qt::Key_Escape);
  QMessageBox *box = shownBox(&w, QStringLiteral("stopPresetJobQuestion"));
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(t.form->session().presets().isBusy());

  QTest::keyClick(&w, Qt::Key_Escape);
  box = shownBox(&w, QStringLiteral("stopPresetJobQuestion"));
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(t.form->session().presets().isBusy());
  EXPECT_TRUE(w.edt1->text().startsWith("Cancelled while waiting")) << w.edt1->text().toStdString();
  EXPECT_TRUE(t.prompter.asked.filter("downloaded").isEmpty());
}

// The logs window shows the newest line from its start, not scrolled to the end of a long one.
TEST(WindowDefects, LogsShowTheNewestLineFromItsStart)
{
  Tool t;
  for (int i = 0; i < 60; ++i)
    t.form->memReceive().append(QString(400, QChar(u'0' + i % 10)));
  LogWindow *logs = t.form->logWindow();
  logs->show();
  auto *view = qobject_cast<QPlainTextEdit *>(logs->tabs()->widget(0));
  ASSERT_TRUE(waitUntil([&] { return view->toPlainText().size() > 20000; }));
  QApplication::processEvents();
  EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
  auto *save = logs->findChild<QPushButton *>(QStringLiteral("saveSupportLog"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("Save &support log…"));
}

// What assistive technology reads: the bar named with its value, the Info box named, the LED's
// state in words, and every control of both windows named.
TEST(WindowDefects, ControlsAreNamedForAssistiveTechnology)
{
  Tool t;
  QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(t.form->progres());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  EXPECT_EQ(bar->text(QAccessible::Name), QStringLiteral("Update progress"));
  t.form->progres()->setValue(37);
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 37);
  EXPECT_EQ(accessibleName(t.form->fileMemo()), QStringLiteral("Info"));
  EXPECT_EQ(accessibleName(t.form->xled()), QStringLiteral("Not connected"));
  EXPECT_EQ(t.form->xled()->accessibleDescription(), QStringLiteral("Not connected"));

  t.presets->presetSaveLoadBtnClick();
  for (QWidget *window :
       {static_cast<QWidget *>(t.form.get()), static_cast<QWidget *>(&t.presetWindow())})
    for (QWidget *w : window->findChildren<QWidget *>()) {
      if (!w->isVisibleTo(window) ||
          !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
            qobject_cast<QListWidget *>(w) || qobject_cast<QProgressBar *>(w) ||
            qobject_cast<QPlainTextEdit *>(w) ||
            (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()))))
        continue;
      EXPECT_FALSE(accessibleName(w).trimmed().isEmpty())
          << window->objectName().toStdString() << ": " << w->metaObject()->className() << " "
          << w->objectName().toStdString();
    }
}

} // namespace
