// Firmware updates from the window's controls and from kelvo-cli into kelvo-sim on a real
// pseudo-terminal: what the simulator received must be the file padded to whole blocks.
#include "firmware/CPwdForm.h"
#include "firmware/FirmwareImage.h"
#include "firmware/FirmwarePanel.h"
#include "link/DeviceLink.h"
#include "support/ScriptedPrompter.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

enum class Via { Window, Cli };
enum class Outcome { Written, Refused, Stopped };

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

QByteArray imageBytes(qint64 size)
{
  QByteArray bytes(size, '\0');
  for (qint64 i = 0; i < size; ++i)
    bytes[i] = char((i * 31 + i / 1024) & 0xFF);
  return bytes;
}

QByteArray padded(const QByteArray &bytes)
{
  return bytes + QByteArray(FirmwareImage::blockCountFor(bytes.size()) * 1024 - bytes.size(), '\0');
}

QByteArray readAll(const QString &path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString cliExecutable()
{
  return QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli"));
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
    QFile f(imagePath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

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
    args << "--timeout"
         << "2"
         << "flash" << imagePath << "--report" << report << "--config"
         << dir.filePath("config.ini");
    if (c.service) {
      const QString pw = dir.filePath("pw.txt");
      QFile f(pw);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("KVOR6385\n");
      f.close();
      args << "--service"
           << "--password-file" << pw;
    }
    QProcess cli;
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
    if (c.outcome != Outcome::Refused) {
      const QJsonObject record = QJsonDocument::fromJson(readAll(report)).object();
      EXPECT_EQ(record["blocks"].toInt(), FirmwareImage::blockCountFor(c.imageSize));
      EXPECT_EQ(record["result"].toString(), c.outcome == Outcome::Written ? "ok" : "failed");
      EXPECT_EQ(record["sha256"].toString().size(), 64);
    }
  } else {
    QWidget window;
    auto *group = new QWidget(&window);
    auto *browse = new QPushButton(group);
    auto *program = new QPushButton(group);
    auto *panel = new QWidget(group);
    auto *firmware = new QRadioButton(panel);
    auto *service = new QRadioButton(panel);
    auto *bar = new QProgressBar(group);
    QStringList info;
    DeviceLink link;
    ScriptedPrompter prompter;
    FirmwarePanel fw({&window,
                      group,
                      browse,
                      program,
                      panel,
                      firmware,
                      service,
                      bar,
                      [&info](const QString &l) { info << l; },
                      {}},
                     &link, prompter, nullptr);
    firmware->setChecked(true);
    window.show();
    int maxBar = 0;
    QObject::connect(bar, &QProgressBar::valueChanged,
                     [&maxBar](int v) { maxBar = std::max(maxBar, v); });

    prompter.openFiles = {imagePath};
    browse->click();
    ASSERT_TRUE(link.open(sims.front()->portPath()));
    if (c.service) {
      QTimer::singleShot(0, [] {
        auto *form = qobject_cast<TPwdForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QTest::keyClicks(form->password, "KVOR6385");
        QTest::keyClick(form->password, Qt::Key_Return);
      });
      service->click();
    }
    program->click();
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(panel->isEnabled());
    const auto done = [&] { return group->isEnabled() || !link.isConnected(); };
    ASSERT_TRUE(waitUntil(done, 120000));
    if (c.outcome == Outcome::Written) {
      EXPECT_TRUE(panel->isEnabled());
      EXPECT_EQ(maxBar, FirmwareImage::blockCountFor(c.imageSize));
      EXPECT_TRUE(info.last().startsWith("Update finished,please select Disconnect"));
    } else {
      EXPECT_FALSE(link.isConnected());
    }
  }

  for (int i = 0; i < c.processors; ++i) {
    if (c.outcome == Outcome::Written) {
      EXPECT_TRUE(waitUntil([&] { return readAll(outs[i]).size() == padded(bytes).size(); }))
          << "processor " << i;
      EXPECT_TRUE(readAll(outs[i]) == padded(bytes)) << "processor " << i;
    } else {
      EXPECT_FALSE(QFile::exists(outs[i]) && readAll(outs[i]).size() == padded(bytes).size());
    }
    if (c.outcome == Outcome::Refused) {
      EXPECT_FALSE(readAll(dir.filePath(QStringLiteral("trace%1.txt").arg(i))).contains("UPD"));
    }
  }
}

constexpr qint64 k250KB = 250 * 1024;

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
             {"--silent-after", "8"},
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
