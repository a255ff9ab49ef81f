// The processor's port goes away while the window works with it, against kelvo-sim on a
// pseudo-terminal reached through a link name: idle, mid-update, mid-backup and mid-list. Each
// time the window stays, tells it once (a box that saves the support log, a line in the Info
// box), shows grey and Connect, and Connect works again once a simulator is back on the link.
#include "app/PresetManager.h"
#include "app/SaveLoad_From.h"
#include "app/XMainForm.h"
#include "controls/common/XShapeLed.h"
#include "link/PortWatcher.h"
#include "session/ProcessorSession.h"
#include "support/NamedRows.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace Kelvo;

namespace {

using namedrows::PrintTo;

enum class Busy { Idle, Update, Backup, List };

struct Loss
{
  const char *name;
  Busy busy;
  QStringList simArgs; // how the first simulator goes away (none: it is stopped)
  const char *told;    // what the box and the Info box say was cut ("#" stands for a block number)
};

QColor ledCentre(TMainForm &w)
{
  const QImage img = w.xled()->grab().toImage();
  return img.pixelColor(img.width() / 2, img.height() / 2);
}

class PortLoss : public ::testing::TestWithParam<Loss>
{
};

TEST_P(PortLoss, WindowStaysTellsOnceAndConnectsAgain)
{
  const Loss c = GetParam();
  QTemporaryDir dir;
  const QString link = dir.filePath(QStringLiteral("processor"));
  auto sim = std::make_unique<SimProcess>(QStringList{QStringLiteral("--link"), link} + c.simArgs);
  ASSERT_TRUE(sim->start()) << sim->errorText().toStdString();

  ScriptedPrompter prompter;
  TMainForm::Setup setup;
  setup.namedPorts = {link};
  setup.config = {dir.path(), dir.filePath(QStringLiteral("user"))};
  TMainForm form(prompter, setup);
  PresetManager presets(form.session(), form.prompter());
  QObject::connect(form.presetSaveLoadBtn(), &QPushButton::clicked, &form,
                   [&] { presets.presetSaveLoadBtnClick(); });
  QSignalSpy ended(&form, &TMainForm::endProgram);
  form.show();
  ASSERT_TRUE(waitUntil([&] { return form.portWatcher().ports().contains(link); }));

  const QString image = dir.filePath(QStringLiteral("fw.BIN"));
  {
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(6 * 1024, 'u'));
  }
  prompter.openFiles = {image};
  QTest::mouseClick(form.firmwareOpenBtn(), Qt::LeftButton);
  form.comportCbx()->setCurrentText(link);
  QTest::mouseClick(form.btnConnect(), Qt::LeftButton);
  ASSERT_TRUE(form.isDeviceConnected()) << form.fileMemo()->toPlainText().toStdString();

  switch (c.busy) {
  case Busy::Idle: sim->stop(); break;
  case Busy::Update: QTest::mouseClick(form.programBTN(), Qt::LeftButton); break;
  case Busy::Backup:
    presets.presetSaveLoadBtnClick();
    ASSERT_TRUE(waitUntil([&] { return !form.session().presets().isBusy(); }));
    QTest::mouseClick(presets.window().exportMemoryFromDevBtn, Qt::LeftButton);
    break;
  case Busy::List:
    // The first list is answered, the second is not: the processor goes with it.
    QTest::mouseClick(form.presetSaveLoadBtn(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
      return presets.window().edt1->text() == QStringLiteral("List of Global Presets completed!");
    }));
    QTest::mouseClick(form.presetSaveLoadBtn(), Qt::LeftButton);
    break;
  }

  ASSERT_TRUE(waitUntil([&] { return form.portLostBox() != nullptr; }))
      << form.fileMemo()->toPlainText().toStdString();
  QMessageBox *box = form.portLostBox();
  // The block an update stops at depends on how many ready polls went out before the loader
  // answered; the rest is exact.
  const QString told = QString::fromUtf8(c.told);
  const QString expected =
      !told.isEmpty()
          ? QStringLiteral("The port %1 went away %2").arg(link, told.section(u'#', 0, 0))
          : QStringLiteral("The port %1 went away; the processor is no longer connected.")
                .arg(link);
  const QString ending = told.section(u'#', 1);
  EXPECT_TRUE(box->text().startsWith(expected)) << box->text().toStdString();
  EXPECT_TRUE(box->text().endsWith(ending)) << box->text().toStdString();
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->windowModality(), Qt::NonModal) << "the logs stay usable";
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(ended.isEmpty());
  EXPECT_FALSE(form.isDeviceConnected());
  EXPECT_EQ(form.btnConnect()->text(), QStringLiteral("&Connect"));
  EXPECT_EQ(ledCentre(form), QColor(0xA0, 0xA0, 0xA4));
  EXPECT_EQ(form.xled()->accessibleName(), QStringLiteral("Not connected"));

  // The support log is saved from the box itself.
  const QString saved = dir.filePath(QStringLiteral("support.log"));
  prompter.saveFiles = {saved};
  auto *save = box->findChild<QPushButton *>(QStringLiteral("saveSupportLog"));
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->text().contains(QLatin1Char('&')));
  QTest::mouseClick(save, Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }));
  QFile log(saved);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray record = log.readAll();
  EXPECT_TRUE(record.contains("port lost")) << record.toStdString();
  EXPECT_TRUE(record.contains(expected.toUtf8())) << record.toStdString();

  // Told once: one box, one line.
  if (sim->process().state() != QProcess::NotRunning)
    sim->waitForExit(10000);
  EXPECT_EQ(form.fileMemo()->toPlainText().count(QStringLiteral("went away")), 1)
      << form.fileMemo()->toPlainText().toStdString();
  EXPECT_EQ(prompter.asked.filter(QStringLiteral("went away")).size(), 0)
      << "the box is the window's own, not a second message";

  // The processor comes back on the same link name: the window says so and Connect opens it.
  // Unplugged for as long as the window takes to see it.
  ASSERT_TRUE(waitUntil([&] { return !form.portWatcher().ports().contains(link); }));
  SimProcess again({QStringLiteral("--link"), link});
  ASSERT_TRUE(again.start()) << again.errorText().toStdString();
  ASSERT_TRUE(waitUntil([&] {
    return form.fileMemo()->toPlainText().contains(
        QStringLiteral("The processor is back on %1.").arg(link));
  })) << form.fileMemo()->toPlainText().toStdString();
  EXPECT_EQ(form.comportCbx()->currentText(), link);
  if (c.busy == Busy::Update) {
    // After a cut update the window offers it again, with the same image and type.
    ASSERT_TRUE(waitUntil([&] { return form.updateAgainQuestion() != nullptr; }));
    EXPECT_TRUE(form.updateAgainQuestion()->text().contains(QStringLiteral("fw.BIN (Firmware)")))
        << form.updateAgainQuestion()->text().toStdString();
    QTest::mouseClick(form.updateAgainQuestion()->button(QMessageBox::Yes), Qt::LeftButton);
    ASSERT_TRUE(form.isDeviceConnected());
    ASSERT_TRUE(waitUntil([&] {
      return form.fileMemo()->toPlainText().contains(QStringLiteral("Update finished"));
    })) << form.fileMemo()->toPlainText().toStdString();
    return;
  }
  QTest::mouseClick(form.btnConnect(), Qt::LeftButton);
  ASSERT_TRUE(form.isDeviceConnected()) << form.fileMemo()->toPlainText().toStdString();
  QTest::mouseClick(form.testSerialBtn(), Qt::LeftButton);
  EXPECT_TRUE(waitUntil(
      [&] { return prompter.asked.contains(QStringLiteral("USB Test:|USB connection OK")); }));
}

INSTANTIATE_TEST_SUITE_P(
    , PortLoss,
    ::testing::Values(
        Loss{"Idle", Busy::Idle, {}, ""},
        // The backup before the update, its start, the first poll, blocks 0 and 1.
        Loss{"MidUpdate",
             Busy::Update,
             {"--vanish-after", "5"},
             "during the update at block #of 7; the processor stays in its loader until an "
             "update runs to the end."},
        // Slots 0 to 4 arrived.
        Loss{"MidBackup",
             Busy::Backup,
             {"--vanish-after-reply", "6"},
             "during the backup at slot 5 of 16; nothing was saved."},
        Loss{"MidList",
             Busy::List,
             {"--silent-after", "1", "--vanish-after", "2"},
             "while the list of Global Presets was read; the list was not updated."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
