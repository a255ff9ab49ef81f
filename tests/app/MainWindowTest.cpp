// The main window, offscreen, against kelvo-sim on a real pseudo-terminal.
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "link/Commands.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "link/PortWatcher.h"
#include "support/EventLoopGaps.h"
#include "support/ScriptedPrompter.h"
#include "support/SessionTestAccess.h"
#include "support/SimProcess.h"

#include "session/ProcessorSession.h"
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Kelvo;

namespace {

// Reads the colour as painted, from the middle pixel of a grab, so a state that was set but not
// drawn is caught. The tests expect green while connected and grey otherwise.
QColor ledCentre(TMainForm &w)
{
  const QImage img = w.xled()->grab().toImage();
  return img.pixelColor(img.width() / 2, img.height() / 2);
}

// A main window wired to a simulator, with scripted answers and a record of the frames sent. The
// form is declared after the folder, the prompter and the simulator, so it is destroyed before
// them; keep that order, as it works with all three.
struct Window
{
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  SimProcess sim;
  std::unique_ptr<TMainForm> form;
  QList<QByteArray> sent;

  explicit Window(QStringList simArgs = {}, QStringList extraPorts = {}, QByteArray settings = {})
      : sim(simArgs)
  {
    // ADD_FAILURE because a fatal ASSERT returns from its function with a value, which a
    // constructor does not allow.
    if (!sim.start())
      ADD_FAILURE() << sim.errorText().toStdString();
    // Must be written before the form is built: tests read complaints about settings straight
    // after construction, without connecting.
    if (!settings.isEmpty()) {
      QFile ini(dir.filePath(QStringLiteral("config.ini")));
      if (!ini.open(QIODevice::WriteOnly) || ini.write("[settings]\n" + settings + '\n') < 0)
        ADD_FAILURE() << "cannot write config.ini";
    }
    TMainForm::Setup setup;
    // The simulator's port comes first, and the start-state test expects the port box to show it.
    setup.namedPorts = QStringList{sim.portPath()} + extraPorts;
    setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
    form = std::make_unique<TMainForm>(prompter, setup);
    QObject::connect(&form->session(), &ProcessorSession::frameSent,
                     [this](const QByteArray &f) { sent << f; });
    form->show();
  }

  // The same button disconnects when a connection is open, so call this only while disconnected.
  // It picks the simulator's own path; a test that goes through another name has to select that
  // itself.
  void connect()
  {
    form->comportCbx()->setCurrentText(sim.portPath());
    QTest::mouseClick(form->btnConnect(), Qt::LeftButton);
  }
};

TEST(MainWindow, LayoutAndStartState)
{
  Window w;
  EXPECT_EQ(w.form->size(), QSize(749, 336));
  EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Firmware updater v1.3.2"));
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("&Connect"));
  EXPECT_EQ(w.form->pwdBtn()->text(), QStringLiteral("Set Default &PIN:[6874]"));
  EXPECT_EQ(w.form->broudCbx()->currentText(), QStringLiteral("57600"));
  EXPECT_EQ(w.form->comportCbx()->currentText(), w.sim.portPath());
  EXPECT_EQ(w.form->xled()->size(), QSize(43, 25));
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
  EXPECT_EQ(w.form->memReceive().lines(), QStringList{"memReceive"});
  EXPECT_EQ(w.form->memSend().lines(), QStringList{"Memo1"});
  // Set KELVO_SCREENSHOT to a file path to keep a picture of the start state; unset or empty,
  // nothing is saved.
  if (!qEnvironmentVariableIsEmpty("KELVO_SCREENSHOT"))
    w.form->grab().save(qEnvironmentVariable("KELVO_SCREENSHOT"));

  // Closing while disconnected sends nothing.
  w.form->close();
  EXPECT_TRUE(w.sent.isEmpty());
}

TEST(MainWindow, ConnectTestPinResetDisconnect)
{
  // The simulator answers the connection test and the PIN reset, then falls silent for the second
  // connection test.
  Window w({QStringLiteral("--silent-after"), QStringLiteral("2")});
  w.connect();
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("&Disconnect"));
  EXPECT_TRUE(w.form->isDeviceConnected());
  EXPECT_EQ(ledCentre(*w.form), QColor(0, 0xFF, 0));
  EXPECT_TRUE(w.form->memReceive().lines().contains("param is : " + w.sim.portPath()));

  // GIVEN a processor that answers two frames WHEN tested THEN one "OK" notice.
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  // Each click waits for the notice of the one before, so the three exchanges never overlap and
  // both the notices and the frames have a fixed order.
  ASSERT_TRUE(waitUntil([&] { return !w.prompter.asked.isEmpty(); }));
  QTest::mouseClick(w.form->pwdBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return w.prompter.asked.size() == 2; }));
  // The third frame goes unanswered: exactly one "not connected" notice.
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return w.prompter.asked.size() == 3; }));
  // The test has ended with its notice: nothing is left armed that could bring a second one.
  EXPECT_EQ(w.form->session().state(), ProcessorSession::State::Idle);
  // Lets events that are already queued run, so a surplus notice would be in the list before it is
  // compared.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  EXPECT_EQ(w.prompter.asked,
            (QStringList{"USB Test:|USB connection OK", "Kelvo updater|PIN reset OK!",
                         "USB Test|USB not connected."}));
  // Index 1 holds only if exactly one frame, the connection test's, went out before; connecting
  // itself must therefore send nothing.
  EXPECT_EQ(w.sent.at(1), pinResetFrame(QStringLiteral("6874")));

  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("&Connect"));
  EXPECT_FALSE(w.form->isDeviceConnected());
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
}

TEST(MainWindow, GetAddrAnsweredOneSecondLaterWithoutFreezing)
{
  Window w({QStringLiteral("--send-getaddr-after"), QStringLiteral("0.3")});
  QElapsedTimer getAddrAt;
  // The clock starts when the request (code 33) arrives, not at connect, so the simulator's own
  // delay of 0.3 s is left out of the measured time.
  QObject::connect(&w.form->session(), &ProcessorSession::frameReceived, [&](const QByteArray &f) {
    if (frameCode(f) == 33)
      getAddrAt.start();
  });
  // -1 stands for "not answered yet"; 0 would be a valid elapsed time and would end the wait below
  // at once.
  qint64 answeredAfter = -1;
  QObject::connect(&w.form->session(), &ProcessorSession::frameSent, [&](const QByteArray &f) {
    // Without the isValid check, a code 12 frame sent before any request would read a timer that
    // was never started.
    if (frameCode(f) == 12 && getAddrAt.isValid())
      answeredAfter = getAddrAt.elapsed();
  });
  // Created before connecting so that it covers the whole wait, from the request to the answer.
  EventLoopGaps gaps;
  w.connect();
  ASSERT_TRUE(waitUntil([&] { return answeredAfter >= 0; }));
  // The full second is a lower bound the answer must not undercut; the 500 ms above it is slack
  // for a busy machine.
  EXPECT_GE(answeredAfter, 1000);
  EXPECT_LT(answeredAfter, 1500);
  // A one-second wait that blocked the loop would leave a gap of a second.
  EXPECT_LT(gaps.longestMs(), 900) << "the event loop stalled while the answer waited";
  EXPECT_EQ(w.sent.constLast(), QByteArray::fromHex("0120 0300 0EFF FF00 0000 0C00 6040"));
  EXPECT_TRUE(w.form->fileMemo()->toPlainText().contains("GETADDR-------------"));

  // Closing while connected signs off on the wire.
  w.form->close();
  EXPECT_EQ(w.sent.constLast(), buildFrame(224));
}

// The setting quitWhenPortLost keeps the ending of old: the program ends with the port.
TEST(MainWindow, ProcessorVanishingWhileConnectedEndsTheProgramWhenSetToQuit)
{
  // One frame is enough to make the simulator go away, so the connection test clicked below
  // triggers the loss.
  Window w({QStringLiteral("--vanish-after"), QStringLiteral("1")}, {}, "quitWhenPortLost=true");
  // The window asks for the end by a signal, so the test can watch for it without its own process
  // quitting.
  QSignalSpy ended(w.form.get(), &TMainForm::endProgram);
  w.connect();
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }));
  EXPECT_EQ(ended.count(), 1);
  // Status 0 because no update was cut short; the same loss during an update gives 1.
  EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
  EXPECT_FALSE(SessionTestAccess::portOpen(w.form->session()));
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
}

TEST(MainWindow, PortThatCannotBeOpenedLeavesAnInfoLine)
{
  // /dev/null exists and can be opened as a file, but it is no terminal, so setting it up as a
  // serial port fails.
  Window w({}, {QStringLiteral("/dev/null")});
  w.form->comportCbx()->setCurrentText(QStringLiteral("/dev/null"));
  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("&Connect"));
  EXPECT_FALSE(w.form->isDeviceConnected());
  // The failure is told in the Info box alone; no message box may come up for it.
  EXPECT_TRUE(w.prompter.asked.isEmpty());
  const QString info = w.form->fileMemo()->toPlainText();
  EXPECT_TRUE(info.startsWith("Cannot open /dev/null: ")) << info.toStdString();
  // The system's own words are for the support log.
  EXPECT_FALSE(info.contains("Inappropriate ioctl")) << info.toStdString();
}

} // namespace

namespace {

// Browses for an image of `bytes` bytes through the window's button.
void browseImage(Window &w, int bytes)
{
  const QString path = w.dir.filePath(QStringLiteral("fw.BIN"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(bytes, 'w'));
  // Closing flushes the buffered bytes, so the image has its full size on disk when the window
  // gets its path.
  f.close();
  // The answer has to be queued before the click, because the click is what makes the window ask
  // for a file.
  w.prompter.openFiles.push_back(path);
  QTest::mouseClick(w.form->firmwareOpenBtn(), Qt::LeftButton);
}

// What the user can press while an update runs.
bool controlsLocked(TMainForm &f)
{
  // True only when all three are disabled. Its negation therefore proves no more than that one of
  // them is enabled, which is why the test below also checks rdpaneL by itself.
  return !f.firmwareOpenBtn()->isEnabled() && !f.programBTN()->isEnabled() &&
         !f.rdpaneL()->isEnabled();
}

} // namespace

TEST(MainWindow, SecondUpdateAfterDisconnectLocksLikeTheFirst)
{
  // The slow wire stretches the update so that the disconnect lands in the middle. At ten bits a
  // byte, 9600 baud carries about 960 bytes a second, so the 3072 bytes of the image need over 3
  // s.
  Window w({QStringLiteral("--wire-baud"), QStringLiteral("9600")});
  browseImage(w, 3 * 1024);
  w.connect();
  ASSERT_TRUE(w.form->isDeviceConnected());
  QTest::mouseClick(w.form->programBTN(), Qt::LeftButton);
  EXPECT_TRUE(controlsLocked(*w.form));
  // Waits until the processor has asked for block 1 or later, so blocks are really moving when the
  // user disconnects.
  ASSERT_TRUE(waitUntil(
      [&] { return SessionTestAccess::programmer(w.form->session()).highestRequested() >= 1; },
      15000));

  // Disconnect mid-update, confirmed: where it stopped is told and the controls come back.
  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  QMessageBox *question = nullptr;
  // The question is a box of the window itself and not one of the prompter's scripted answers, so
  // it is looked up by object name and clicked like a user would.
  ASSERT_TRUE(waitUntil([&] {
    question = w.form->findChild<QMessageBox *>(QStringLiteral("stopRunningFlowQuestion"));
    return question && question->isVisible();
  }));
  QTest::mouseClick(question->button(QMessageBox::Yes), Qt::LeftButton);
  // Checked without waiting: the stop has to be complete when the click returns. The block number
  // depends on timing, but the total does not: 3 KiB are told as 4 blocks, and 6 KiB in the tests
  // below as 7.
  EXPECT_TRUE(w.form->fileMemo()->toPlainText().contains(
      QRegularExpression(QStringLiteral("update stopped at block \\d of 4"))))
      << w.form->fileMemo()->toPlainText().toStdString();
  EXPECT_FALSE(controlsLocked(*w.form));
  EXPECT_TRUE(w.form->rdpaneL()->isEnabled());

  // Connect and start again: locked exactly as the first time, until the processor is done.
  w.connect();
  QTest::mouseClick(w.form->programBTN(), Qt::LeftButton);
  EXPECT_TRUE(controlsLocked(*w.form));
  // The long limit leaves room for the whole image on the slow wire.
  ASSERT_TRUE(waitUntil(
      [&] { return w.form->fileMemo()->toPlainText().contains("Update finished"); }, 30000));
  EXPECT_TRUE(w.form->firmwareOpenBtn()->isEnabled());
}

TEST(MainWindow, PortLostDuringUpdateIsToldAndEndsWithStatus1WhenSetToQuit)
{
  // Gone after the backup before the update, the start, the poll and two blocks.
  Window w({QStringLiteral("--vanish-after"), QStringLiteral("5")}, {}, "quitWhenPortLost=true");
  QSignalSpy ended(w.form.get(), &TMainForm::endProgram);
  browseImage(w, 6 * 1024);
  w.connect();
  QTest::mouseClick(w.form->programBTN(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }, 15000));
  // Status 1 tells whoever started the program that an update was cut; a loss while idle ends with
  // 0.
  EXPECT_EQ(ended.at(0).at(0).toInt(), 1);
  ASSERT_FALSE(w.prompter.asked.filter("did not finish (block").isEmpty())
      << w.prompter.asked.join('\n').toStdString();
  EXPECT_TRUE(w.prompter.asked.filter("did not finish (block").first().contains(" of 7)"));
}

// The device file of the port in use goes away while its descriptor still works (the device
// left the system): the flow is ended as for a lost port and told once, whether idle or
// mid-update; the window stays.
class MainWindowPortRemoved : public ::testing::TestWithParam<bool>
{
};

TEST_P(MainWindowPortRemoved, IsToldAsALostPortAndTheWindowStays)
{
  const bool updating = GetParam();
  QTemporaryDir links;
  // A link in a folder of its own plays the device file. It can be removed while the simulator and
  // its pseudo-terminal keep running, which a vanishing simulator could not show.
  const QString port = links.filePath(QStringLiteral("processor"));
  Window w({QStringLiteral("--wire-baud"), QStringLiteral("9600")}, {port});
  QSignalSpy ended(w.form.get(), &TMainForm::endProgram);
  ASSERT_TRUE(QFile::link(w.sim.portPath(), port));
  // The watcher must have seen the port first, otherwise its later removal would be no change to
  // report.
  ASSERT_TRUE(waitUntil([&] { return w.form->portWatcher().ports().contains(port); }));
  if (updating)
    browseImage(w, 6 * 1024);
  // Selected by the link's name instead of through connect(), which would open the simulator's own
  // path, and that path stays.
  w.form->comportCbx()->setCurrentText(port);
  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  ASSERT_TRUE(w.form->isDeviceConnected());
  if (updating) {
    QTest::mouseClick(w.form->programBTN(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return SessionTestAccess::programmer(w.form->session()).highestRequested() >= 1; },
        15000));
  }

  // Removing a link leaves its target alone, so the open descriptor still works and only the
  // watcher can notice the loss.
  ASSERT_TRUE(QFile::remove(port));
  ASSERT_TRUE(waitUntil([&] { return w.form->portLostBox() != nullptr; }));
  // No quitWhenPortLost was set, so the window must not ask for the program's end.
  EXPECT_TRUE(ended.isEmpty());
  EXPECT_TRUE(w.form->isVisible());
  EXPECT_FALSE(SessionTestAccess::portOpen(w.form->session()));
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("&Connect"));
  const QString info = w.form->fileMemo()->toPlainText();
  EXPECT_EQ(info.count(QStringLiteral("The port %1 went away").arg(port)), 1) << info.toStdString();
  // Compared with the parameter, so the text must be there mid-update and must be absent when
  // idle.
  EXPECT_EQ(info.contains(QRegularExpression(QStringLiteral("during the update at block \\d of 7; "
                                                            "the processor stays in its loader"))),
            updating)
      << info.toStdString();
  if (updating) {
    EXPECT_TRUE(info.contains(QStringLiteral("port %1 removed").arg(port))) << info.toStdString();
  }
}

// Names the two runs for test output and filters: false is Idle, true is MidUpdate.
INSTANTIATE_TEST_SUITE_P(, MainWindowPortRemoved, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "MidUpdate" : "Idle"; });

TEST(MainWindow, UnusablePinSettingIsToldAndNothingSent)
{
  // Built by hand instead of with Window, which has no way to pass DeviceSettings into the setup.
  QTemporaryDir dir;
  QSettings ini(dir.filePath("config.ini"), QSettings::IniFormat);
  ini.setValue("settings/defaultPin", "12a");
  // QSettings may hold values back in memory; sync puts them in the file before DeviceSettings is
  // given its path.
  ini.sync();
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  ScriptedPrompter prompter;
  TMainForm::Setup setup;
  setup.namedPorts = {sim.portPath()};
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  setup.settings = DeviceSettings(dir.filePath("config.ini"));
  TMainForm form(prompter, setup);
  QList<QByteArray> sent;
  QObject::connect(&form.session(), &ProcessorSession::frameSent,
                   [&](const QByteArray &f) { sent << f; });
  form.show();
  form.comportCbx()->setCurrentText(sim.portPath());
  QTest::mouseClick(form.btnConnect(), Qt::LeftButton);
  QTest::mouseClick(form.pwdBtn(), Qt::LeftButton);
  EXPECT_TRUE(form.fileMemo()->toPlainText().contains("defaultPin"));
  EXPECT_TRUE(form.fileMemo()->toPlainText().contains("\"12a\""));
  // Frames go out in order: once the connection test's is on the wire, a PIN reset's would be.
  QTest::mouseClick(form.testSerialBtn(), Qt::LeftButton);
  // Waiting for this later frame is what makes the absence below mean something: a check right
  // after the PIN click could pass merely because nothing had been sent yet.
  ASSERT_TRUE(waitUntil([&] {
    return std::any_of(sent.begin(), sent.end(),
                       [](const QByteArray &f) { return frameCode(f) == USBTEST; });
  }));
  for (const QByteArray &f : sent)
    EXPECT_NE(frameCode(f), 8);
}

TEST(MainWindow, LogsCanBeSeenAndSavedAsOneSupportLog)
{
  Window w;
  w.connect();
  ASSERT_TRUE(w.form->isDeviceConnected());
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  // Each log starts with one line and connecting adds the "param is" line to the receive log,
  // hence the limits of 1 and 2: anything above comes from the test's traffic.
  ASSERT_TRUE(waitUntil(
      [&] { return w.form->memSend().lineCount() > 1 || w.form->memReceive().lineCount() > 2; },
      3000));

  // GIVEN the window WHEN its "View logs…" action runs THEN a window shows the three logs.
  QAction *view = w.form->findChild<QAction *>(QStringLiteral("viewLogsAction"));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(w.form->actions().contains(view)); // on the context menu
  view->trigger();
  LogWindow *logs = w.form->logWindow();
  ASSERT_TRUE(waitUntil([&] { return logs->isVisible(); }, 2000));
  // The three logs take tabs 0 to 2, and the list of runs comes last.
  ASSERT_EQ(logs->tabs()->count(), 4);
  EXPECT_EQ(logs->tabs()->tabText(3), QStringLiteral("Runs on this processor"));
  EXPECT_EQ(logs->tabs()->tabText(0), QStringLiteral("Receive log"));
  auto *receive = qobject_cast<QPlainTextEdit *>(logs->tabs()->widget(0));
  ASSERT_NE(receive, nullptr);
  EXPECT_TRUE(waitUntil(
      [&] { return receive->toPlainText().contains("param is : " + w.sim.portPath()); }, 3000));

  const QString path = w.dir.filePath(QStringLiteral("support.log"));
  // An empty string means saved; otherwise the result is the reason it failed, as with /dev/null
  // below.
  EXPECT_EQ(logs->saveSupportLog(path), QString());
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(saved.readAll());
  for (const QString &part : {QStringLiteral("connected to %1").arg(w.sim.portPath()),
                              QStringLiteral("connection test: answered")})
    EXPECT_TRUE(text.contains(part)) << part.toStdString();
  // Nothing that is not a regular file is replaced.
  EXPECT_NE(logs->saveSupportLog(QStringLiteral("/dev/null")), QString());
}

// A quitWhenPortLost that is neither true nor false is told at start; the window stays then.
TEST(MainWindow, UnusableQuitSettingIsTold)
{
  // Neither true nor false, so the window has to fall back to staying open and say so.
  Window w({}, {}, "quitWhenPortLost=sometimes");
  const QString info = w.form->fileMemo()->toPlainText();
  EXPECT_TRUE(info.contains("quitWhenPortLost") && info.contains("\"sometimes\""))
      << info.toStdString();
  EXPECT_TRUE(info.contains("The window stays open when the processor's port goes away."));
}

// usb:SERIAL in the port box names the adapter with that serial number; none has it here.
TEST(MainWindow, UsbSerialNameWithoutItsAdapterIsTold)
{
  Window w;
  // This name is not in the list, and setCurrentText takes such a text only in an editable box.
  w.form->comportCbx()->setCurrentText(QStringLiteral("usb:NO-SUCH-SERIAL"));
  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  EXPECT_FALSE(w.form->isDeviceConnected());
  const QString info = w.form->fileMemo()->toPlainText();
  EXPECT_TRUE(info.contains("Cannot open usb:NO-SUCH-SERIAL: no port with the USB serial number"))
      << info.toStdString();
}
