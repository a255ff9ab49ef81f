// The main window reaching kelvo-sim through ser2net: a URL typed into the port box, the
// connection test over it, the URL offered again on the next start, the server's end.
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "session/ProcessorSession.h"
#include "support/ScriptedPrompter.h"
#include "support/Ser2netProcess.h"
#include "support/SimProcess.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Kelvo;

namespace {

// Drives the main window against a simulated processor behind a ser2net server, all started afresh
// for each test. SetUp puts the simulator's port behind an RFC 2217 URL, typeAndConnect types a
// URL and clicks Connect, and the tests read the outcome from the window's texts, the prompter's
// record and config.ini. Windows from newForm share one config folder, so a second one shows what
// the first remembered.
class SerialServerWindow : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A skip or a failed assertion here keeps the test body from running, so the tests can count
    // on a started server and a filled url.
    if (Ser2netProcess::executable().isEmpty())
      GTEST_SKIP() << "ser2net is not installed; scripts/setup installs it";
    ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
    url = server.add(sim.portPath(), Ser2netProcess::Kind::Rfc2217);
    ASSERT_TRUE(server.start()) << server.errorText().toStdString();
  }

  std::unique_ptr<TMainForm> newForm()
  {
    TMainForm::Setup setup;
    setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
    auto form = std::make_unique<TMainForm>(prompter, setup);
    form->show();
    return form;
  }

  // A failed ASSERT in here returns from this helper, not from the calling test.
  static void typeAndConnect(TMainForm &form, const QString &text)
  {
    QLineEdit *edit = form.comportCbx()->lineEdit();
    ASSERT_NE(edit, nullptr) << "the port box takes no typing";
    // Without this the keys would add to whatever text the box already shows.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::mouseClick(form.btnConnect(), Qt::LeftButton);
  }

  // Declared before server, whose initialiser reads its path; destruction runs in reverse, so the
  // folder outlives both processes.
  QTemporaryDir dir;
  SimProcess sim;
  Ser2netProcess server{dir.path()};
  ScriptedPrompter prompter;
  QString url;
};

// The inner scope destroys the first window before config.ini is read, so the second has to get
// the URL from disk.
TEST_F(SerialServerWindow, TypedUrlConnectsTestsAndIsOfferedAgain)
{
  {
    auto form = newForm();
    typeAndConnect(*form, url);
    ASSERT_TRUE(form->isDeviceConnected()) << form->fileMemo()->toPlainText().toStdString();
    EXPECT_EQ(form->btnConnect()->text(), QStringLiteral("&Disconnect"));
    EXPECT_TRUE(form->memReceive().lines().contains("param is : " + url));

    QTest::mouseClick(form->testSerialBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !prompter.asked.isEmpty(); }, 5000));
    EXPECT_EQ(prompter.asked, QStringList{"USB Test:|USB connection OK"});
    form->close();
  }
  // Remembered in config.ini, offered in the list of the next window.
  QFile ini(dir.filePath("config.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ini.readAll().contains(url.toUtf8()));
  auto again = newForm();
  EXPECT_GE(again->comportCbx()->findText(url), 0);
}

TEST_F(SerialServerWindow, UnreachableServerIsToldInTheInfoBox)
{
  // The URL still names the port, but nothing listens there now, so the system refuses the
  // connection.
  server.stop();
  auto form = newForm();
  typeAndConnect(*form, url);
  EXPECT_FALSE(form->isDeviceConnected());
  EXPECT_EQ(form->btnConnect()->text(), QStringLiteral("&Connect"));
  const QString info = form->fileMemo()->toPlainText();
  EXPECT_TRUE(info.contains(QStringLiteral("Cannot open %1:").arg(url))) << info.toStdString();
  EXPECT_TRUE(info.contains("refused")) << info.toStdString();
  // Not remembered: it never worked.
  auto again = newForm();
  EXPECT_LT(again->comportCbx()->findText(url), 0);
}

TEST_F(SerialServerWindow, ServerEndingIsTheLostPort)
{
  auto form = newForm();
  // Set up before connecting, so that an endProgram sent at any later moment is counted.
  QSignalSpy ended(form.get(), &TMainForm::endProgram);
  typeAndConnect(*form, url);
  ASSERT_TRUE(form->isDeviceConnected());
  server.kill();
  // The loss is noticed some time after the kill, so the box is awaited before the state is
  // checked.
  ASSERT_TRUE(waitUntil([&] { return form->portLostBox() != nullptr; }, 5000));
  EXPECT_TRUE(ended.isEmpty()) << "the window stays";
  EXPECT_FALSE(form->isDeviceConnected());
  EXPECT_TRUE(
      form->fileMemo()->toPlainText().contains(QStringLiteral("The port %1 went away").arg(url)));
  EXPECT_TRUE(form->memReceive().lines().contains(
      QStringLiteral("port %1 lost: the server closed the connection").arg(url)));
}

} // namespace
