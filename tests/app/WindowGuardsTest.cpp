// What the main window shows around a running flow, checked as a user sees it against
// kelvo-sim: the question before Close or Disconnect cuts an update, the dialog of a stalled
// update, the support log, the port box, the keyboard and the texts.
#include "app/FirmwarePanel.h"
#include "app/LogWindow.h"
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "link/Frame.h"
#include "link/TraceFile.h"
#include "link/TraceLine.h"
#include "link/TraceReader.h"
#include "session/ProcessorSession.h"
#include "support/ChildProcess.h"
#include "support/ScriptedPrompter.h"
#include "support/SessionTestAccess.h"
#include "support/SimProcess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

QColor ledCentre(TMainForm &w)
{
  const QImage img = w.xled()->grab().toImage();
  return img.pixelColor(img.width() / 2, img.height() / 2);
}

const QColor kGrey(0xA0, 0xA0, 0xA4), kGreen(0, 0xFF, 0), kRed(0xFF, 0, 0);

// A main window on a simulator that traces what it receives.
struct Updater
{
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  SimProcess sim;
  std::unique_ptr<TMainForm> form;

  explicit Updater(QStringList simArgs = {}, QStringList extraPorts = {})
      : sim(simArgs << QStringLiteral("--trace") << dir.filePath(QStringLiteral("trace.txt")))
  {
    if (!sim.start())
      ADD_FAILURE() << sim.errorText().toStdString();
    TMainForm::Setup setup;
    setup.namedPorts = QStringList{sim.portPath()} + extraPorts;
    setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
    form = std::make_unique<TMainForm>(prompter, setup);
    form->show();
  }

  void connect()
  {
    form->comportCbx()->setCurrentText(sim.portPath());
    QTest::mouseClick(form->btnConnect(), Qt::LeftButton);
  }

  QString browseImage(int bytes)
  {
    const QString path = dir.filePath(QStringLiteral("fw.BIN"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
      ADD_FAILURE() << "cannot write the image";
    for (int i = 0; i < bytes; ++i)
      f.putChar(char(i * 7));
    f.close();
    prompter.openFiles.push_back(path);
    QTest::mouseClick(form->firmwareOpenBtn(), Qt::LeftButton);
    return path;
  }

  // Starts an update and waits until the processor has asked for block `block`.
  bool startUpdate(int block = 1)
  {
    QTest::mouseClick(form->programBTN(), Qt::LeftButton);
    return waitUntil(
        [&] { return SessionTestAccess::programmer(form->session()).highestRequested() >= block; },
        15000);
  }

  QString info() const { return form->fileMemo()->toPlainText(); }
  bool infoHas(const QString &text) const { return info().contains(text); }

  // What the simulator received, in its trace's words.
  QString trace() const
  {
    QFile f(dir.filePath(QStringLiteral("trace.txt")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
  bool simReceived(const QByteArray &frame) const
  {
    return trace().contains(QStringLiteral("rx ") +
                            QString::fromLatin1(frame.toHex(' ').toUpper()));
  }
};

// The visible message box (with this object name, if given), waited for with a bound.
QMessageBox *shownBox(const QString &objectName = {})
{
  QMessageBox *found = nullptr;
  waitUntil(
      [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
          if (auto *box = qobject_cast<QMessageBox *>(w);
              box && box->isVisible() &&
              (objectName.isEmpty() || box->objectName() == objectName)) {
            found = box;
            return true;
          }
        return false;
      },
      10000);
  return found;
}

QStringList buttonTexts(QMessageBox *box)
{
  QStringList texts;
  for (QAbstractButton *b : box->buttons())
    texts << b->text();
  texts.sort();
  return texts;
}

void press(QMessageBox *box, const QString &text)
{
  for (QAbstractButton *b : box->buttons())
    if (b->text() == text) {
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  ADD_FAILURE() << "no button " << text.toStdString();
}

const QRegularExpression
    kUpdateQuestion(QStringLiteral("^An update is running \\(block \\d of 8\\)\\. Stop it\\?$"));

// Close or Disconnect while an update runs: the question names the block; No keeps the update
// running to its end, Yes stops it (Close: the processor is signed off and the window goes).
TEST(WindowGuards, CloseDuringAnUpdateAsksFirst)
{
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    Updater u({QStringLiteral("--wire-baud"), QStringLiteral("9600")});
    u.browseImage(7 * 1024);
    u.connect();
    ASSERT_TRUE(u.startUpdate());

    u.form->close();
    QMessageBox *box = shownBox(QStringLiteral("stopRunningFlowQuestion"));
    ASSERT_NE(box, nullptr) << "no question";
    EXPECT_TRUE(kUpdateQuestion.match(box->text()).hasMatch()) << box->text().toStdString();
    // What stopping costs is told before the choice.
    EXPECT_TRUE(box->informativeText().contains("stays in its loader"));
    EXPECT_EQ(buttonTexts(box), (QStringList{"&No", "&Yes"}));
    EXPECT_EQ(box->defaultButton()->text(), "&No");
    EXPECT_TRUE(u.form->isVisible());
    press(box, yes ? "&Yes" : "&No");

    if (!yes) {
      EXPECT_TRUE(u.form->isVisible());
      ASSERT_TRUE(waitUntil([&] { return u.infoHas("Update finished"); }, 30000))
          << u.info().toStdString();
      EXPECT_FALSE(u.simReceived(buildFrame(224)));
      EXPECT_TRUE(u.trace().contains("firmware complete: 8 blocks"));
      // Nothing runs any more: Close closes without a question and signs off.
      u.form->close();
      EXPECT_FALSE(u.form->isVisible());
    } else {
      ASSERT_TRUE(waitUntil([&] { return !u.form->isVisible(); }));
      EXPECT_FALSE(u.trace().contains("firmware complete"));
    }
    ASSERT_TRUE(waitUntil([&] { return u.simReceived(buildFrame(224)); }, 5000))
        << u.trace().toStdString();
  }
}

TEST(WindowGuards, DisconnectDuringAnUpdateAsksFirst)
{
  Updater u({QStringLiteral("--wire-baud"), QStringLiteral("9600")});
  u.browseImage(7 * 1024);
  u.connect();
  ASSERT_TRUE(u.startUpdate());

  // No: still connected, still updating.
  QTest::mouseClick(u.form->btnConnect(), Qt::LeftButton);
  QMessageBox *box = shownBox(QStringLiteral("stopRunningFlowQuestion"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(kUpdateQuestion.match(box->text()).hasMatch()) << box->text().toStdString();
  press(box, "&No");
  EXPECT_TRUE(u.form->isDeviceConnected());
  const int asked = SessionTestAccess::programmer(u.form->session()).highestRequested();
  ASSERT_TRUE(waitUntil(
      [&] { return SessionTestAccess::programmer(u.form->session()).highestRequested() > asked; },
      15000));

  // Yes: stopped where it was, told, the controls back, the port closed.
  QTest::mouseClick(u.form->btnConnect(), Qt::LeftButton);
  box = shownBox(QStringLiteral("stopRunningFlowQuestion"));
  ASSERT_NE(box, nullptr);
  press(box, "&Yes");
  EXPECT_TRUE(
      u.info().contains(QRegularExpression(QStringLiteral("update stopped at block \\d of 8"))))
      << u.info().toStdString();
  EXPECT_EQ(u.form->btnConnect()->text(), "&Connect");
  EXPECT_TRUE(u.form->programBTN()->isEnabled());
  EXPECT_EQ(ledCentre(*u.form), kGrey);
}

// A lost request (the processor's for block 2 of 5) stalls the update: the LED turns red, the Info
// box says it once and stays readable, and a dialog names the block and the way out.
TEST(WindowGuards, StalledUpdateOffersStopAndTryAgain)
{
  for (const bool tryAgain : {false, true}) {
    SCOPED_TRACE(tryAgain ? "Try again" : "Stop");
    // The 16 presets saved before the update come first.
    Updater u({QStringLiteral("--drop-reply"), QStringLiteral("21")});
    u.browseImage(4 * 1024);
    u.connect();
    // Longer than the 500 ms before the first poll, which is no stall.
    u.form->session().setStallTimeout(800);
    QTest::mouseClick(u.form->programBTN(), Qt::LeftButton);

    QMessageBox *box = shownBox(QStringLiteral("updateTroubleBox"));
    ASSERT_NE(box, nullptr) << u.info().toStdString();
    EXPECT_TRUE(box->text().startsWith("No answer from the processor for 0.8 s at block 1 of 5."))
        << box->text().toStdString();
    EXPECT_EQ(buttonTexts(box), (QStringList{"&Stop", "&Try again"}));
    EXPECT_EQ(ledCentre(*u.form), kRed);
    EXPECT_TRUE(u.form->xled()->toolTip().contains("not answering"));
    // The Info box is usable while the rest of the group is locked.
    EXPECT_FALSE(u.form->programBTN()->isEnabled());
    EXPECT_TRUE(u.form->fileMemo()->isEnabled());
    EXPECT_TRUE(u.form->fileMemo()->isVisible());
    EXPECT_EQ(u.info().count("No answer from the processor"), 1);

    press(box, tryAgain ? "&Try again" : "&Stop");
    if (tryAgain) {
      ASSERT_TRUE(waitUntil([&] { return u.infoHas("Update finished"); }, 30000))
          << u.info().toStdString();
      EXPECT_TRUE(u.infoHas("Update started again: fw.BIN"));
      EXPECT_TRUE(u.trace().contains("firmware complete: 5 blocks"));
      EXPECT_EQ(ledCentre(*u.form), kGreen);
    } else {
      EXPECT_TRUE(u.infoHas("update stopped at block 1 of 5")) << u.info().toStdString();
      EXPECT_TRUE(u.form->programBTN()->isEnabled());
      EXPECT_TRUE(u.form->isDeviceConnected());
      EXPECT_EQ(ledCentre(*u.form), kGreen);
    }
    EXPECT_EQ(u.info().count("No answer from the processor"), 1);
  }
}

TEST(WindowGuards, PinResetWhileDisconnectedIsToldInTheInfoBox)
{
  Updater u;
  QTest::mouseClick(u.form->pwdBtn(), Qt::LeftButton);
  EXPECT_EQ(u.info(), "Please connect the device firstly");
  EXPECT_TRUE(u.prompter.asked.isEmpty());
  // The USBTEST fence: the simulator has heard nothing before it.
  u.connect();
  QTest::mouseClick(u.form->testSerialBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !u.prompter.asked.isEmpty(); }));
  EXPECT_FALSE(u.simReceived(pinResetFrame(QStringLiteral("6874"))));
  EXPECT_EQ(u.prompter.asked, QStringList{"USB Test:|USB connection OK"});
}

// The port box opens what is typed: Enter connects, a listed port that merely starts with the
// typed text is not taken instead, and a malformed address is told once, in words.
TEST(WindowGuards, PortBoxOpensWhatIsTyped)
{
  const QString listed = QStringLiteral("socket://127.0.0.1:47302");
  Updater u({}, {listed});
  QLineEdit *edit = u.form->comportCbx()->lineEdit();
  ASSERT_NE(edit, nullptr);

  struct Row
  {
    const char *name;
    QString typed;
    QString infoStart; // empty: connects
  };
  const Row rows[] = {
      {"a prefix of a listed URL", QStringLiteral("socket://127.0.0.1:4730"),
       QStringLiteral("Cannot open socket://127.0.0.1:4730: ")},
      {"a malformed URL", QStringLiteral("socket://127.0.0.1"),
       QStringLiteral("Cannot open socket://127.0.0.1: no TCP port")},
      {"the simulator's port", u.sim.portPath(), QString()},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    u.form->fileMemo()->clear();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, r.typed);
    EXPECT_EQ(u.form->comportCbx()->currentText(), r.typed);
    QTest::keyClick(edit, Qt::Key_Return);
    if (r.infoStart.isEmpty()) {
      EXPECT_TRUE(u.form->isDeviceConnected()) << u.info().toStdString();
      EXPECT_EQ(u.form->btnConnect()->text(), "&Disconnect");
      EXPECT_EQ(u.form->session().portName(), r.typed);
      continue;
    }
    EXPECT_FALSE(u.form->isDeviceConnected());
    EXPECT_TRUE(u.info().startsWith(r.infoStart)) << u.info().toStdString();
    EXPECT_EQ(u.info().count(r.typed), 1) << u.info().toStdString();
    EXPECT_FALSE(u.info().contains(listed));
    EXPECT_EQ(u.info().count('\n'), 0) << "one line";
  }
}

TEST(WindowGuards, OpenErrorIsToldInWordsAndTheSystemsWordsAreLogged)
{
  Updater u({}, {QStringLiteral("/dev/null")});
  u.form->comportCbx()->setCurrentText(QStringLiteral("/dev/null"));
  QTest::mouseClick(u.form->btnConnect(), Qt::LeftButton);
  EXPECT_EQ(u.info().toStdString(), "Cannot open /dev/null: it does not work as a serial port.");
  EXPECT_TRUE(u.form->supportLog().text().contains("Inappropriate ioctl"));
}

// The support log is the session's own record: each line with its time, the port and rate,
// the image with its size and SHA-256, the frames in the trace format, every Info line; and
// no password.
TEST(WindowGuards, SupportLogRecordsTheSession)
{
  Updater u;
  const QString path = u.browseImage(3 * 1024);
  QFile image(path);
  ASSERT_TRUE(image.open(QIODevice::ReadOnly));
  const QString sha = QString::fromLatin1(
      QCryptographicHash::hash(image.readAll(), QCryptographicHash::Sha256).toHex());
  u.form->firmwarePanel().askPassword = [] { return QStringLiteral("no-such-pass-42"); };
  QTest::mouseClick(u.form->radioPGType2(), Qt::LeftButton);
  QTest::mouseClick(u.form->radioPGType1(), Qt::LeftButton);
  u.connect();
  QTest::mouseClick(u.form->programBTN(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return u.infoHas("Update finished"); }, 30000));
  // Far more than the on-screen logs keep.
  for (int i = 0; i < 400; ++i)
    u.form->memReceive().append(QStringLiteral("filler"));

  const QString saved = u.dir.filePath(QStringLiteral("support.log"));
  EXPECT_EQ(u.form->logWindow()->saveSupportLog(saved), QString());
  QFile f(saved);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(f.readAll());
  const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 10);
  // Every line is a trace line with its milliseconds; the heading gives the UTC start.
  for (const QString &line : lines)
    EXPECT_TRUE(TraceLine::parse(line).ok()) << line.toStdString();
  EXPECT_TRUE(
      QRegularExpression(
          QStringLiteral(
              "support log started \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z UTC"))
          .match(text)
          .hasMatch());
  for (const QString &part :
       {QStringLiteral("connected to %1 at 57600 baud").arg(u.sim.portPath()), path,
        QStringLiteral("3072 bytes"), sha, QStringLiteral("info: Update started: fw.BIN"),
        QStringLiteral("info: Update finished")})
    EXPECT_TRUE(text.contains(part)) << part.toStdString();
  // The simulator replays it: the frames read back, named by the port, with the side declared.
  TraceReader reader;
  QString error;
  ASSERT_TRUE(reader.read(saved, &error)) << error.toStdString();
  EXPECT_EQ(reader.side(), TraceSide::Host);
  const auto frames = reader.frames(u.sim.portPath());
  ASSERT_FALSE(frames.isEmpty());
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [](const auto &entry) {
    return entry.line.kind == TraceLine::Kind::Tx &&
           entry.line.bytes.startsWith(QByteArray::fromHex("01200300"));
  }));
  EXPECT_FALSE(text.contains("no-such-pass-42"));
  EXPECT_FALSE(text.contains("filler"));
}

TEST(WindowGuards, SupportLogDropsItsOldestLinesAndSaysSo)
{
  SupportLog log(1000);
  for (int i = 0; i < 100; ++i)
    log.note(QStringLiteral("line %1").arg(i));
  const QString text = log.text();
  EXPECT_LE(log.sizeBytes(), 1000);
  EXPECT_GT(log.droppedLines(), 0);
  EXPECT_TRUE(text.contains(QStringLiteral("%1 older lines dropped").arg(log.droppedLines())));
  EXPECT_TRUE(text.contains(" line 99\n"));
  EXPECT_FALSE(text.contains(" line 0\n"));
}

// Each update begins with a line of its own, so the end of the last one is not read as this
// one's.
TEST(WindowGuards, EachUpdateStartsWithALine)
{
  Updater u;
  u.browseImage(2 * 1024);
  u.connect();
  for (int run = 1; run <= 2; ++run) {
    QTest::mouseClick(u.form->programBTN(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return u.info().count("Update finished") == run; }, 30000));
  }
  const QStringList lines = u.info().split('\n');
  const qsizetype secondStart =
      lines.lastIndexOf(QRegularExpression("^Update started: fw.BIN \\(3 blocks\\) on .*"));
  const qsizetype firstEnd = lines.indexOf(QRegularExpression("^Update finished.*"));
  EXPECT_GT(secondStart, firstEnd) << u.info().toStdString();
}

TEST(WindowGuards, KeyboardReachesEveryButton)
{
  Updater u;
  for (QAbstractButton *b : u.form->findChildren<QAbstractButton *>())
    EXPECT_TRUE(b->text().contains('&')) << b->objectName().toStdString();

  // Ctrl+L in another window of the program (as the preset manager is) brings up the logs.
  QWidget other;
  other.setWindowTitle(QStringLiteral("another window"));
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::keyClick(&other, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(waitUntil([&] { return u.form->logWindow()->isVisible(); }, 5000));
}

// The windows fit a screen of 800 x 500 logical pixels (so scale 2 on 1600 x 1000 shows all).
TEST(WindowGuards, WindowsFitASmallScreen)
{
  Updater u;
  EXPECT_EQ(u.form->size(), QSize(749, 336));
  u.form->logWindow()->show();
  for (QWidget *w :
       {static_cast<QWidget *>(u.form.get()), static_cast<QWidget *>(u.form->logWindow())}) {
    EXPECT_LE(w->frameGeometry().width(), 800) << w->objectName().toStdString();
    EXPECT_LE(w->frameGeometry().height(), 500) << w->objectName().toStdString();
  }
}

TEST(WindowGuards, HelpNamesTheWayToTheLogs)
{
  QProcess updater;
  childprocess::endWithTest(updater);
  updater.start(QFileInfo(SimProcess::executable()).dir().filePath(QStringLiteral("kelvo-updater")),
                {QStringLiteral("--help")});
  ASSERT_TRUE(updater.waitForFinished(10000));
  const QString help = QString::fromUtf8(updater.readAllStandardOutput());
  EXPECT_TRUE(help.contains("View logs…")) << help.toStdString();
  EXPECT_TRUE(help.contains("Ctrl+L"));
  EXPECT_FALSE(help.contains("View > Logs"));
}

} // namespace
