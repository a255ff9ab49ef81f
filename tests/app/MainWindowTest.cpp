// The main window, offscreen, against kelvo-sim on a real pseudo-terminal.
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "link/DeviceLink.h"
#include "link/Frame.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

QColor ledCentre(TMainForm &w)
{
  const QImage img = w.xled()->grab().toImage();
  return img.pixelColor(img.width() / 2, img.height() / 2);
}

struct Window
{
  QTemporaryDir dir;
  ScriptedPrompter prompter;
  SimProcess sim;
  std::unique_ptr<TMainForm> form;
  QList<QByteArray> sent;

  explicit Window(QStringList simArgs = {}, QStringList extraPorts = {}) : sim(simArgs)
  {
    if (!sim.start())
      ADD_FAILURE() << sim.errorText().toStdString();
    TMainForm::Setup setup;
    setup.namedPorts = QStringList{sim.portPath()} + extraPorts;
    setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
    form = std::make_unique<TMainForm>(prompter, setup);
    QObject::connect(&form->link(), &DeviceLink::frameSent,
                     [this](const QByteArray &f) { sent << f; });
    form->show();
  }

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
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("Connect"));
  EXPECT_EQ(w.form->pwdBtn()->text(), QStringLiteral("Set Default PIN:[6874]"));
  EXPECT_EQ(w.form->broudCbx()->currentText(), QStringLiteral("57600"));
  EXPECT_EQ(w.form->comportCbx()->currentText(), w.sim.portPath());
  EXPECT_EQ(w.form->xled()->size(), QSize(43, 25));
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
  EXPECT_EQ(w.form->memReceive().lines(), QStringList{"memReceive"});
  EXPECT_EQ(w.form->memSend().lines(), QStringList{"Memo1"});
  if (!qEnvironmentVariableIsEmpty("KELVO_SCREENSHOT"))
    w.form->grab().save(qEnvironmentVariable("KELVO_SCREENSHOT"));

  // Closing while disconnected sends nothing.
  w.form->close();
  EXPECT_TRUE(w.sent.isEmpty());
}

TEST(MainWindow, ConnectTestPinResetDisconnect)
{
  Window w({QStringLiteral("--silent-after"), QStringLiteral("2")});
  w.connect();
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("Disconnect"));
  EXPECT_TRUE(w.form->isDeviceConnected());
  EXPECT_EQ(ledCentre(*w.form), QColor(0, 0xFF, 0));
  EXPECT_TRUE(w.form->memReceive().lines().contains("param is : " + w.sim.portPath()));

  // GIVEN a processor that answers two frames WHEN tested THEN one "OK" notice.
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !w.prompter.asked.isEmpty(); }));
  QTest::mouseClick(w.form->pwdBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return w.prompter.asked.size() == 2; }));
  // The third frame goes unanswered: exactly one "not connected" notice.
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return w.prompter.asked.size() == 3; }));
  waitUntil([] { return false; }, 1500); // a second notice would come a second later
  EXPECT_EQ(w.prompter.asked,
            (QStringList{"USB Test:|USB connection OK", "Kelvo updater|PIN reset OK!",
                         "USB Test|USB not connected."}));
  EXPECT_EQ(w.sent.at(1), pinResetFrame(QStringLiteral("6874")));

  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("Connect"));
  EXPECT_FALSE(w.form->isDeviceConnected());
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
}

TEST(MainWindow, GetAddrAnsweredOneSecondLaterWithoutFreezing)
{
  Window w({QStringLiteral("--send-getaddr-after"), QStringLiteral("0.3")});
  QElapsedTimer getAddrAt;
  QObject::connect(&w.form->link(), &DeviceLink::frameReceived, [&](const QByteArray &f) {
    if (frameCode(f) == 33)
      getAddrAt.start();
  });
  qint64 answeredAfter = -1;
  QObject::connect(&w.form->link(), &DeviceLink::frameSent, [&](const QByteArray &f) {
    if (frameCode(f) == 12 && getAddrAt.isValid())
      answeredAfter = getAddrAt.elapsed();
  });
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(50);
  w.connect();
  ASSERT_TRUE(waitUntil([&] { return answeredAfter >= 0; }));
  EXPECT_GE(answeredAfter, 1000);
  EXPECT_LT(answeredAfter, 1500);
  EXPECT_GE(ticks, 15) << "the event loop stalled while the answer waited";
  EXPECT_EQ(w.sent.constLast(), QByteArray::fromHex("0120 0300 0EFF FF00 0000 0C00 6040"));
  EXPECT_TRUE(w.form->fileMemo()->toPlainText().contains("GETADDR-------------"));

  // Closing while connected signs off on the wire.
  w.form->close();
  EXPECT_EQ(w.sent.constLast(), buildFrame(224));
}

TEST(MainWindow, ProcessorVanishingWhileConnectedEndsTheProgram)
{
  Window w({QStringLiteral("--vanish-after"), QStringLiteral("1")});
  QSignalSpy ended(w.form.get(), &TMainForm::endProgram);
  w.connect();
  QTest::mouseClick(w.form->testSerialBtn(), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }));
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
  EXPECT_FALSE(w.form->link().port().isOpen());
  EXPECT_EQ(ledCentre(*w.form), QColor(0xA0, 0xA0, 0xA4));
}

TEST(MainWindow, PortThatCannotBeOpenedLeavesAnInfoLine)
{
  Window w({}, {QStringLiteral("/dev/null")});
  w.form->comportCbx()->setCurrentText(QStringLiteral("/dev/null"));
  QTest::mouseClick(w.form->btnConnect(), Qt::LeftButton);
  EXPECT_EQ(w.form->btnConnect()->text(), QStringLiteral("Connect"));
  EXPECT_FALSE(w.form->isDeviceConnected());
  EXPECT_TRUE(w.prompter.asked.isEmpty());
  const QString info = w.form->fileMemo()->toPlainText();
  EXPECT_TRUE(info.startsWith("Cannot open /dev/null: ")) << info.toStdString();
  EXPECT_TRUE(info.contains("Inappropriate ioctl")) << info.toStdString();
}

} // namespace
