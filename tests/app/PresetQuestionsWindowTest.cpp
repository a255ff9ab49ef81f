// The preset manager's questions are window-modal dialogs the flow does not wait inside: a job
// that ends while one is open (the window closed, the port gone, Disconnect) closes it, writes
// and sends nothing, and is told once; the answer the user can no longer give changes nothing.
#include "app/DialogPrompter.h"
#include "app/PresetManager.h"
#include "app/Rename_From.h"
#include "app/SaveLoad_From.h"
#include "app/XMainForm.h"
#include "link/Commands.h"
#include "presets/PresetRun.h"
#include "session/ProcessorSession.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// kelvo-updater as it is put together, answering with its own dialogs, on a simulator that
// traces what it receives.
struct Updater
{
  QTemporaryDir dir;
  DialogPrompter dialogs;
  std::unique_ptr<SimProcess> sim;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<PresetManager> presets;
  QList<PresetOutcome> ends;

  Updater()
  {
    sim = std::make_unique<SimProcess>(
        QStringList{QStringLiteral("--trace"), dir.filePath(QStringLiteral("trace.txt"))});
    if (!sim->start())
      ADD_FAILURE() << sim->errorText().toStdString();
    TMainForm::Setup setup;
    setup.namedPorts = {sim->portPath()};
    setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
    form = std::make_unique<TMainForm>(dialogs, setup);
    dialogs.setParent(form.get());
    presets = std::make_unique<PresetManager>(form->session(), form->prompter());
    QObject::connect(&run(), &PresetRun::finished, [this](const PresetOutcome &o) {
      if (o.job != PresetJob::List)
        ends << o;
    });
    form->show();
  }
  ~Updater()
  {
    presets.reset();
    form->close();
  }

  PresetRun &run() { return form->session().presets(); }
  TFSaveLoad &window() { return presets->window(); }

  // Connects, opens the preset manager and waits for its list.
  bool openPresets()
  {
    form->comportCbx()->setCurrentText(sim->portPath());
    QTest::mouseClick(form->btnConnect(), Qt::LeftButton);
    if (!form->isDeviceConnected())
      return false;
    presets->presetSaveLoadBtnClick();
    if (!waitUntil([&] { return !run().isBusy() && window().lst1->count() == 16; }))
      return false;
    window().activateWindow();
    return QTest::qWaitForWindowActive(&window());
  }
  // The question open now, once it is shown; nullptr when none comes.
  template <class Dialog> Dialog *question()
  {
    Dialog *shown = nullptr;
    waitUntil([&] {
      shown = qobject_cast<Dialog *>(dialogs.openQuestion());
      return shown && shown->isVisible();
    });
    return shown;
  }
  QMessageBox *shownBox(const QString &name)
  {
    QMessageBox *box = nullptr;
    waitUntil([&] {
      box = nullptr;
      for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<QMessageBox *>(w);
            b && b->isVisible() && b->objectName() == name)
          box = b;
      return box != nullptr;
    });
    return box;
  }
  // The dialog is closed (or already deleted).
  static bool gone(const QPointer<QDialog> &dialog) { return !dialog || !dialog->isVisible(); }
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
};

} // namespace

// A backup's file already exists; while "Replace it?" is open the user closes the preset
// manager and agrees to stop: the box goes, the file keeps its bytes, the end is told once.
TEST(PresetQuestionsWindow, ClosingTheWindowDuringTheReplaceQuestionWritesNothing)
{
  Updater u;
  ASSERT_TRUE(u.openPresets());
  const QString kept = u.dir.filePath(QStringLiteral("old.ept"));
  writeBytes(kept, "the backup of yesterday");

  QTest::mouseClick(u.window().exportMemoryFromDevBtn, Qt::LeftButton);
  QMessageBox *save = u.question<QMessageBox>();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->text().contains("are you sure to save as file?"));
  QTest::mouseClick(save->button(QMessageBox::Yes), Qt::LeftButton);

  QFileDialog *files = u.question<QFileDialog>();
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(files->windowModality(), Qt::WindowModal);
  auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(u.dir.filePath(QStringLiteral("old")));
  QTest::keyClick(name, Qt::Key_Return);

  QPointer<QDialog> replace = u.question<QMessageBox>();
  ASSERT_NE(replace, nullptr);
  const QString asked = qobject_cast<QMessageBox *>(replace.data())->text();
  EXPECT_TRUE(asked.contains("already exists. Replace it?")) << asked.toStdString();
  EXPECT_TRUE(u.run().isBusy());

  u.window().windowHandle()->close();
  QMessageBox *stop = u.shownBox(QStringLiteral("stopPresetJobQuestion"));
  ASSERT_NE(stop, nullptr);
  QTest::mouseClick(stop->button(QMessageBox::Yes), Qt::LeftButton);

  ASSERT_TRUE(waitUntil([&] { return Updater::gone(replace); }));
  EXPECT_EQ(u.dialogs.openQuestion(), nullptr);
  EXPECT_FALSE(u.window().isVisible());
  EXPECT_FALSE(u.run().isBusy());
  ASSERT_EQ(u.ends.size(), 1);
  EXPECT_EQ(int(u.ends.first().kind), int(PresetOutcome::Kind::Cancelled));
  EXPECT_EQ(bytesOf(kept), "the backup of yesterday");
  EXPECT_FALSE(QFile::exists(u.dir.filePath(QStringLiteral("old.ept.ept"))));
}

// The processor goes away while the restore's file dialog is open: the dialog closes, the
// status line says why, nothing is sent.
TEST(PresetQuestionsWindow, ThePortGoingAwayClosesTheOpenFileDialog)
{
  Updater u;
  ASSERT_TRUE(u.openPresets());
  QTest::mouseClick(u.window().loadMemoryFromPCToDevBtn, Qt::LeftButton);
  QPointer<QDialog> files = u.question<QFileDialog>();
  ASSERT_NE(files, nullptr);

  u.sim->stop();
  ASSERT_TRUE(waitUntil([&] { return !u.run().isBusy(); }));
  EXPECT_TRUE(waitUntil([&] { return Updater::gone(files); }));
  EXPECT_EQ(u.dialogs.openQuestion(), nullptr);
  ASSERT_EQ(u.ends.size(), 1);
  EXPECT_EQ(int(u.ends.first().kind), int(PresetOutcome::Kind::Interrupted));
  EXPECT_EQ(u.window().edt1->text(), u.ends.first().text);
  EXPECT_EQ(u.received(MEMIMPORT), 0);
  // The dialog the user might still have answered is gone with its job.
  EXPECT_FALSE(u.run().isBusy());
}

// Disconnect on the main window while "Reset Global Preset" is open in the preset manager: the
// main window asks, Yes disconnects, the reset question closes and no reset is sent.
TEST(PresetQuestionsWindow, DisconnectDuringTheResetQuestionSendsNoReset)
{
  Updater u;
  ASSERT_TRUE(u.openPresets());
  u.window().lst1->setCurrentRow(2);
  QTest::mouseClick(u.window().deleteBtn, Qt::LeftButton);
  QMessageBox *reset = u.question<QMessageBox>();
  ASSERT_NE(reset, nullptr);
  EXPECT_TRUE(reset->text().contains("Are you sure to reset Global Preset"))
      << reset->text().toStdString();

  // The question holds the preset manager only: the main window can be worked meanwhile.
  QTest::mouseClick(u.form->btnConnect(), Qt::LeftButton);
  QMessageBox *stop = u.shownBox(QStringLiteral("stopRunningFlowQuestion"));
  ASSERT_NE(stop, nullptr);
  QTest::mouseClick(stop->button(QMessageBox::Yes), Qt::LeftButton);

  ASSERT_TRUE(waitUntil([&] { return !u.form->isDeviceConnected() && !u.run().isBusy(); }));
  EXPECT_TRUE(waitUntil([&] { return Updater::gone(reset); }));
  EXPECT_EQ(u.dialogs.openQuestion(), nullptr);
  ASSERT_EQ(u.ends.size(), 1);
  EXPECT_EQ(int(u.ends.first().kind), int(PresetOutcome::Kind::Interrupted));
  EXPECT_EQ(u.received(PRESETRESET), 0);
}

// The main window stays usable while the preset manager asks: a file dialog opened there and
// cancelled leaves the open reset question as it was, and Yes then resets the slot.
TEST(PresetQuestionsWindow, AQuestionOfTheMainWindowLeavesThePresetQuestionOpen)
{
  Updater u;
  ASSERT_TRUE(u.openPresets());
  u.window().lst1->setCurrentRow(2);
  QTest::mouseClick(u.window().deleteBtn, Qt::LeftButton);
  QPointer<QMessageBox> reset = u.question<QMessageBox>();
  ASSERT_NE(reset, nullptr);

  u.form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(u.form.get()));
  QTest::mouseClick(u.form->firmwareOpenBtn(), Qt::LeftButton);
  QPointer<QDialog> browse = u.question<QFileDialog>();
  ASSERT_NE(browse, nullptr);
  EXPECT_TRUE(reset && reset->isVisible());
  browse->reject();
  ASSERT_TRUE(waitUntil([&] { return Updater::gone(browse); }));

  ASSERT_TRUE(reset && reset->isVisible());
  EXPECT_TRUE(u.run().isBusy());
  QTest::mouseClick(reset->button(QMessageBox::Yes), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !u.run().isBusy(); }));
  ASSERT_EQ(u.ends.size(), 1);
  EXPECT_TRUE(u.ends.first().ok()) << u.ends.first().text.toStdString();
  EXPECT_TRUE(waitUntil([&] { return u.received(PRESETRESET) == 1; }));
}

// A question deleted with the window it was asked over is answered No / nothing chosen, so the
// flow that asked is not left waiting.
TEST(PresetQuestionsWindow, AQuestionDeletedWithItsWindowAnswersNo)
{
  DialogPrompter dialogs;
  auto window = std::make_unique<QWidget>();
  dialogs.setParent(window.get());
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  std::optional<bool> yes;
  std::optional<QString> file;
  dialogs.askYesNoThen(QStringLiteral("Question"), QStringLiteral("Go on?"),
                       [&](bool answer) { yes = answer; });
  dialogs.saveFileNameThen(QStringLiteral("Save"), QStringLiteral("*.ept"),
                           [&](const QString &answer) { file = answer; });
  ASSERT_NE(dialogs.openQuestion(), nullptr);
  EXPECT_FALSE(yes.has_value());

  window.reset();
  EXPECT_EQ(yes, std::optional<bool>(false));
  EXPECT_EQ(file, std::optional<QString>(QString()));
  EXPECT_EQ(dialogs.openQuestion(), nullptr);
}

// A blank name is refused in a warning that does not hold the flow: by OK the form closes and
// the rename has ended while the box is still open over the preset manager; by Enter the form
// stays under the box. Nothing is sent either way.
TEST(PresetQuestionsWindow, ARefusedNameIsToldInABoxTheFlowDoesNotWaitOn)
{
  for (const bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "OK" : "Enter");
    Updater u;
    ASSERT_TRUE(u.openPresets());
    QListWidget *list = u.window().lst1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(u.window().renameBtn, Qt::LeftButton);
    QPointer<TFRenameForm> form;
    ASSERT_TRUE(waitUntil([&] {
      form = qobject_cast<TFRenameForm *>(QApplication::activeModalWidget());
      return form && form->isVisible();
    }));
    form->edt1->clear();
    if (byButton)
      QTest::mouseClick(form->btn1, Qt::LeftButton);
    else
      QTest::keyClick(form->edt1, Qt::Key_Return);

    QPointer<QMessageBox> box;
    ASSERT_TRUE(waitUntil([&] {
      box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      return box && box->isVisible();
    }));
    EXPECT_EQ(box->text(), "Refuse empty input!");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    ASSERT_NE(box->parentWidget(), nullptr);
    if (byButton) {
      // The box outlives the form it was told from.
      EXPECT_TRUE(waitUntil([&] { return !form && !u.run().isBusy(); }));
      EXPECT_EQ(box->parentWidget(), &u.window());
    } else {
      EXPECT_TRUE(form && form->isVisible());
    }
    ASSERT_TRUE(box && box->isVisible());
    EXPECT_EQ(u.received(22), 0);

    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !box; }));
    if (!byButton) {
      EXPECT_TRUE(form && form->isVisible());
    }
  }
}
