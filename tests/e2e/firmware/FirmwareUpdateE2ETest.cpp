// Firmware updates from the main window and from kelvo-cli into kelvo-sim on a real
// pseudo-terminal: what the simulator received must be the file padded to whole blocks.
#include "app/CPwdForm.h"
#include "app/XMainForm.h"
#include "firmware/FirmwareImage.h"
#include "link/DeviceLink.h"
#include "session/PresetBackups.h"
#include "session/ProcessorSession.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/NamedRows.h"
#include "support/ScriptedPrompter.h"
#include "support/SessionTestAccess.h"
#include "support/SimProcess.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using namedrows::PrintTo;

enum class Via { Window, Cli };
// The value decides what the test expects. Through the CLI these are exit code 0, 2 or 1 in this
// order. The window branch treats everything but Written as a lost port, so Refused fits only a
// CLI row.
enum class Outcome { Written, Refused, Stopped };

// One row of the table below, filled by position, so a new field belongs at the end or every row
// shifts. The defaults describe one processor and a successful update. The window connects to the
// first simulator only, while the closing checks look at all of them, so a row with several
// processors needs Via::Cli.
struct Case
{
  const char *name;
  Via via;
  bool service;
  qint64 imageSize;
  QStringList simArgs; // faults for the simulator
  int processors = 1;  // kelvo-sim instances, all flashed by one call
  Outcome outcome = Outcome::Written;
  const char *mustSay = nullptr; // in the CLI's error
};

// Makes every block different, so that a swapped, repeated or dropped block shows up in the
// comparison. i * 31 alone repeats every 256 bytes and would give identical blocks; i / 1024
// shifts each block by one. Byte 0 of block 0 is 0, and byte 0 of block 1 is (31744 + 1) & 0xFF =
// 1.
QByteArray imageBytes(qint64 size)
{
  QByteArray bytes(size, '\0');
  for (qint64 i = 0; i < size; ++i)
    bytes[i] = char((i * 31 + i / 1024) & 0xFF);
  return bytes;
}

// Fills the last block with zeros: 20000 bytes are 20 blocks, so 20480 - 20000 = 480 zeros follow.
// The block count is not a plain round-up: the table expects 261120 bytes, exactly 255 * 1024, to
// count as 256 blocks.
QByteArray padded(const QByteArray &bytes)
{
  return bytes + QByteArray(FirmwareImage::blockCountFor(bytes.size()) * 1024 - bytes.size(), '\0');
}

QString cliExecutable()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli"));
}

// The frames of command `code` the simulator sent, from its trace ("<ms> PORT tx 01 20 ...").
QList<QByteArray> framesSent(const QString &tracePath, int code)
{
  QList<QByteArray> frames;
  for (const QByteArray &line : bytesOf(tracePath).split('\n')) {
    const qsizetype at = line.indexOf(" tx ");
    if (at < 0)
      continue;
    // The 4 skips the marker " tx " itself. fromHex passes over the spaces between the byte pairs.
    const QByteArray frame = QByteArray::fromHex(line.mid(at + 4).trimmed());
    // The command code is big-endian in bytes 9 and 10, so 00 13 is 19. The size check keeps both
    // reads inside the frame, and the quint8 casts stop a byte from 0x80 up from turning negative.
    if (frame.size() > 11 && ((quint8(frame[9]) << 8) | quint8(frame[10])) == code)
      frames << frame;
  }
  return frames;
}

class FirmwareUpdate : public ::testing::TestWithParam<Case>
{
};

TEST_P(FirmwareUpdate, EndsAsExpected)
{
  const Case c = GetParam();
  QTemporaryDir dir;
  const QByteArray bytes = imageBytes(c.imageSize);
  const QString imagePath = dir.filePath("image.BIN");
  {
    // The scope closes the file, and so flushes it, before another process reads it.
    QFile f(imagePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  // Declared after dir and so destroyed before it: the simulators are gone when the folder holding
  // their output and traces is removed.
  std::vector<std::unique_ptr<SimProcess>> sims;
  QStringList outs;
  for (int i = 0; i < c.processors; ++i) {
    outs << dir.filePath(QStringLiteral("received%1.bin").arg(i));
    sims.push_back(std::make_unique<SimProcess>(
        QStringList{"--firmware-out", outs.last(), "--trace",
                    dir.filePath(QStringLiteral("trace%1.txt").arg(i))} +
        c.simArgs));
    ASSERT_TRUE(sims.back()->start()) << sims.back()->errorText().toStdString();
  }

  if (c.via == Via::Cli) {
    QStringList args;
    for (const auto &sim : sims)
      args << "--port" << sim->portPath();
    const QString report = dir.filePath("report.json");
    // In the row with the silent simulator the port stays open, so only this timeout can end the
    // wait for an answer.
    args << "--timeout"
         << "2"
         << "flash" << imagePath << "--report" << report << "--config"
         << dir.filePath("config.ini");
    if (c.service) {
      const QString pw = dir.filePath("pw.txt");
      QFile f(pw);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("KVOR6385\n");
      // Closed explicitly because f is still in scope, and the password might otherwise sit in its
      // buffer when kelvo-cli reads the file.
      f.close();
      args << "--service"
           << "--password-file" << pw;
    }
    QProcess cli;
    childprocess::endWithTest(cli);
    cli.start(cliExecutable(), args);
    ASSERT_TRUE(cli.waitForFinished(120000)) << "kelvo-cli did not end";
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    const int expectedExit = c.outcome == Outcome::Written   ? 0
                             : c.outcome == Outcome::Refused ? 2
                                                             : 1;
    EXPECT_EQ(cli.exitCode(), expectedExit) << err.toStdString();
    if (c.mustSay) {
      EXPECT_TRUE(err.contains(QString::fromUtf8(c.mustSay))) << err.toStdString();
    }
    // A refused image is not expected to leave a report. A stopped update is, and its "blocks" is
    // still the count for the whole image, not the number transferred.
    if (c.outcome != Outcome::Refused) {
      const QJsonObject record = QJsonDocument::fromJson(bytesOf(report)).object();
      EXPECT_EQ(record["blocks"].toInt(), FirmwareImage::blockCountFor(c.imageSize));
      EXPECT_EQ(record["result"].toString(), c.outcome == Outcome::Written ? "ok" : "failed");
      EXPECT_EQ(record["sha256"].toString().size(), 64);
    }
  } else {
    // The window reads the service password from the config.ini kelvo-cli writes it to.
    const QString config = dir.filePath("config.ini");
    if (c.service) {
      const QString pw = dir.filePath("pw.txt");
      QFile f(pw);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("Service-7\n");
      f.close();
      QProcess cli;
      childprocess::endWithTest(cli);
      cli.start(cliExecutable(),
                {"set-service-password", "--config", config, "--password-file", pw});
      ASSERT_TRUE(cli.waitForFinished(60000));
      ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }

    ScriptedPrompter prompter;
    TMainForm::Setup setup;
    setup.namedPorts = {sims.front()->portPath()};
    setup.config = {dir.path(), dir.filePath("user")};
    TMainForm form(prompter, setup);
    // Stays empty in each outcome the window rows expect, but also ends the wait below, so that an
    // unexpected close fails at once.
    QSignalSpy ended(&form, &TMainForm::endProgram);
    form.show();
    int maxBar = 0;
    // Keeps the highest value seen, so a bar set back after the update cannot hide how far it got.
    QObject::connect(form.progres(), &QProgressBar::valueChanged,
                     [&maxBar](int v) { maxBar = std::max(maxBar, v); });

    // The answer has to be in place before the click that asks for a file.
    prompter.openFiles = {imagePath};
    QTest::mouseClick(form.firmwareOpenBtn(), Qt::LeftButton);
    form.comportCbx()->setCurrentText(sims.front()->portPath());
    QTest::mouseClick(form.btnConnect(), Qt::LeftButton);
    ASSERT_TRUE(form.isDeviceConnected());
    if (c.service) {
      // The click below opens a modal dialog and does not return until it closes. The timer is
      // therefore queued first and fires inside the dialog's own event loop. A failed ASSERT_NE
      // leaves only the lambda; the isChecked() check after the click is what stops the test.
      QTimer::singleShot(0, [] {
        auto *pwd = qobject_cast<TPwdForm *>(QApplication::activeModalWidget());
        ASSERT_NE(pwd, nullptr);
        QTest::keyClicks(pwd->password, "Service-7");
        QTest::keyClick(pwd->password, Qt::Key_Return);
      });
      form.radioPGType2()->click();
      ASSERT_TRUE(form.radioPGType2()->isChecked());
    }
    QTest::mouseClick(form.programBTN(), Qt::LeftButton);
    EXPECT_FALSE(form.groupBox1()->isEnabled());
    EXPECT_FALSE(form.rdpaneL()->isEnabled());
    // A "Firmware" update begins once the presets are saved.
    EXPECT_TRUE(waitUntil([&] {
      return form.memReceive().lines().contains(
                 QStringLiteral("active pro type is %1").arg(c.service ? 1 : 0)) ||
             form.portLostBox();
    }));
    // Any of the three ends the wait, so a failed update is judged at once and not after the full
    // two minutes. The controls were found disabled right after the click, so the first condition
    // does not hold from the start.
    const auto over = [&] {
      return form.groupBox1()->isEnabled() || ended.count() > 0 || form.portLostBox();
    };
    ASSERT_TRUE(waitUntil(over, 120000));
    const QStringList info = form.fileMemo()->toPlainText().split('\n');
    if (c.outcome == Outcome::Written) {
      EXPECT_TRUE(form.rdpaneL()->isEnabled());
      EXPECT_EQ(maxBar, FirmwareImage::blockCountFor(c.imageSize));
      EXPECT_TRUE(info.last().startsWith("Update finished,please select Disconnect"))
          << info.last().toStdString();
      EXPECT_TRUE(ended.isEmpty());
    } else {
      // The lost port is told and the window stays.
      ASSERT_TRUE(waitUntil([&] { return form.portLostBox() != nullptr; }));
      EXPECT_TRUE(ended.isEmpty());
      EXPECT_TRUE(form.portLostBox()->text().contains("during the update at block"))
          << form.portLostBox()->text().toStdString();
      EXPECT_FALSE(SessionTestAccess::portOpen(form.session()));
      EXPECT_LT(maxBar, FirmwareImage::blockCountFor(c.imageSize));
    }
  }

  for (int i = 0; i < c.processors; ++i) {
    if (c.outcome == Outcome::Written) {
      // The simulator is a separate process and may finish its file after the sender reports
      // success, so the size is awaited before the bytes are compared. EXPECT_TRUE on the
      // comparison keeps a mismatch from printing the whole image.
      EXPECT_TRUE(waitUntil([&] { return bytesOf(outs[i]).size() == padded(bytes).size(); }))
          << "processor " << i;
      EXPECT_TRUE(bytesOf(outs[i]) == padded(bytes)) << "processor " << i;
    } else {
      // A missing file and an incomplete one both pass; only one of full size would mean the
      // update went through.
      EXPECT_FALSE(QFile::exists(outs[i]) && bytesOf(outs[i]).size() == padded(bytes).size());
    }
    if (c.outcome == Outcome::Refused) {
      EXPECT_FALSE(bytesOf(dir.filePath(QStringLiteral("trace%1.txt").arg(i))).contains("UPD"));
    }
    // A "Firmware" update is preceded by a backup of the 16 presets the processor sent; "Service
    // only" asks for none (its loader cannot answer).
    const QList<QByteArray> sent =
        framesSent(dir.filePath(QStringLiteral("trace%1.txt").arg(i)), 19);
    const QStringList backups = PresetBackups(sims[i]->portPath()).list();
    // A stopped "Firmware" row matches neither branch, so nothing is checked about its backup.
    if (c.service || c.outcome == Outcome::Refused) {
      EXPECT_TRUE(sent.isEmpty()) << "processor " << i;
      EXPECT_TRUE(backups.isEmpty()) << "processor " << i;
    } else if (c.outcome == Outcome::Written) {
      ASSERT_EQ(sent.size(), 16) << "processor " << i;
      ASSERT_EQ(backups.size(), 1) << "processor " << i;
      EXPECT_TRUE(QFileInfo(backups.first())
                      .fileName()
                      .contains(QRegularExpression("^\\d{8}T\\d{6}Z-before-update\\.ept$")));
      // The backup is the 16-byte header followed by the frames exactly as they were sent, in
      // trace order and with nothing between them.
      EXPECT_EQ(bytesOf(backups.first()), "**MemoryMXR406**" + sent.join()) << "processor " << i;
    }
  }
}

constexpr qint64 k250KB = 250 * 1024;

// The 261119 and 261120 rows sit on either side of the size limit, one byte apart. A simulator
// that vanishes after 6 frames has received the backup request, UPDSTART, one poll and blocks 0 to
// 2, so the update is under way when the port goes. The names become part of the test names and
// must be unique, with no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, FirmwareUpdate,
    ::testing::Values(
        Case{"WindowFirmware250KB", Via::Window, false, k250KB, {}},
        Case{"WindowServiceOnly", Via::Window, true, 5000, {}},
        Case{"WindowSimulatorVanishes",
             Via::Window,
             false,
             20000,
             {"--vanish-after", "6"},
             1,
             Outcome::Stopped},
        Case{"CliFirmware255Blocks", Via::Cli, false, 261119, {}},
        Case{"CliServiceOnly", Via::Cli, true, 3000, {}},
        Case{"CliFourProcessorsAtOnce", Via::Cli, false, 8192, {}, 4},
        Case{"Cli256BlocksRefused", Via::Cli, false, 261120, {}, 1, Outcome::Refused, "256 blocks"},
        Case{"CliSimulatorSilent",
             Via::Cli,
             false,
             20000,
             // The backup's MEMEXPORT, UPDSTART, the first poll, blocks 0 to 5.
             {"--silent-after", "9"},
             1,
             Outcome::Stopped,
             "transferring block 6 of 20; last block acknowledged: 5"},
        Case{"CliSimulatorVanishes",
             Via::Cli,
             false,
             20000,
             {"--vanish-after", "6"},
             1,
             Outcome::Stopped,
             "last block acknowledged"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
