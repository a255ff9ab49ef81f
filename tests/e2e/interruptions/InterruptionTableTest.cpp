// A processor that goes away or falls silent at every step of a 5-block firmware update, a
// backup and a restore: kelvo-cli ends by itself, names the step it was at, exits 1 and leaves
// every file as it was. Interrupted after its last frame the processor has done the job, and
// only then does the CLI report success.
#include "link/Commands.h"
#include "link/Frame.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/NamedRows.h"
#include "support/QtPrinters.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namedrows::PrintTo;

enum class Job { Flash, Backup, Restore };
enum class Fault { Vanish, Silent };

struct Interruption
{
  std::string name;
  Job job;
  Fault fault;
  int k; // the frame after which the processor vanishes or stays silent
};

constexpr int kImageBlocks = 5;
constexpr int kTimeoutSeconds = 2;

// The frames of each job as the simulator counts them. An update: it receives UPDSTART, one
// ready poll and the 5 blocks. A restore: it receives the 16 presets. A backup: one request
// answered by 16 presets, so there the frames it sends are counted.
int lastFrame(Job job)
{
  return job == Job::Flash ? 2 + kImageBlocks : 16;
}

const char *jobName(Job job)
{
  return job == Job::Flash ? "Flash" : job == Job::Backup ? "Backup" : "Restore";
}

QStringList simFault(const Interruption &c)
{
  const bool counted = c.job == Job::Backup; // by the frames the simulator sends
  const QString option = c.fault == Fault::Vanish
                             ? (counted ? "--vanish-after-reply" : "--vanish-after")
                             : (counted ? "--silent-after-reply" : "--silent-after");
  return {option, QString::number(c.k)};
}

// The step the CLI must name when the job cannot complete.
QString stepNamed(const Interruption &c)
{
  switch (c.job) {
  case Job::Flash:
    return c.k == 1 ? QStringLiteral("polling for the loader to be ready")
                    : QStringLiteral("transferring block %1 of %2").arg(c.k - 2).arg(kImageBlocks);
  case Job::Backup: return QStringLiteral("the preset of slot %1 (reply 19)").arg(c.k);
  case Job::Restore: return QStringLiteral("the acknowledgement of slot %1 (reply 20)").arg(c.k);
  }
  return {};
}

std::vector<Interruption> interruptions()
{
  std::vector<Interruption> rows;
  for (Job job : {Job::Flash, Job::Backup, Job::Restore})
    for (Fault fault : {Fault::Vanish, Fault::Silent})
      for (int k = 1; k <= lastFrame(job); ++k)
        rows.push_back({std::string(jobName(job)) +
                            (fault == Fault::Vanish ? "VanishesAfter" : "SilentAfter") +
                            std::to_string(k),
                        job, fault, k});
  return rows;
}

// A backup the processor could have sent: 16 preset frames for slots 0 to 15.
QByteArray backupBytes()
{
  QByteArray out = QByteArrayLiteral("**MemoryMXR406**");
  for (int slot = 0; slot < 16; ++slot)
    out += buildFrame(MEMEXPORT, QByteArray(1, char(slot)) + QByteArray(287, char(slot * 16)));
  return out;
}

class InterruptionTable : public ::testing::TestWithParam<Interruption>
{
};

TEST_P(InterruptionTable, EndsNamingTheStepAndKeepsFiles)
{
  const Interruption &c = GetParam();
  const bool completes = c.k == lastFrame(c.job);
  QTemporaryDir dir;
  QByteArray image(kImageBlocks * 1024 - 1024 + 100, '\0');
  for (qsizetype i = 0; i < image.size(); ++i)
    image[i] = char(i * 7);
  const QString imagePath = dir.filePath("image.BIN"), backupPath = dir.filePath("old.ept"),
                restorePath = dir.filePath("restore.ept");
  const QMap<QString, QByteArray> before = {
      {imagePath, image}, {backupPath, QByteArray(4832, 'o')}, {restorePath, backupBytes()}};
  for (auto it = before.begin(); it != before.end(); ++it)
    ASSERT_NO_FATAL_FAILURE(writeBytes(it.key(), it.value()));

  SimProcess sim(simFault(c) << "--trace" << dir.filePath("trace.txt"));
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();

  QStringList args = {"--port", sim.portPath(), "--yes",
                      "--json", "--timeout",    QString::number(kTimeoutSeconds)};
  switch (c.job) {
  case Job::Flash: args << "flash" << imagePath; break;
  case Job::Backup:
    args << "backup"
         << "-o" << backupPath;
    break;
  case Job::Restore: args << "restore" << restorePath; break;
  }
  QProcess run;
  childprocess::endWithTest(run);
  run.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")), args);
  ASSERT_TRUE(run.waitForStarted());
  // Far beyond the job's own time and its --timeout: not ending by then is a hang.
  const bool ended = run.waitForFinished(60000);
  if (!ended) {
    run.kill();
    run.waitForFinished();
  }
  ASSERT_TRUE(ended) << "kelvo-cli did not end by itself";
  const QByteArray out = run.readAllStandardOutput();
  const QString err = QString::fromUtf8(run.readAllStandardError());
  const QJsonObject result = QJsonDocument::fromJson(out.trimmed().split('\n').last()).object();

  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << "kelvo-cli crashed";
  if (completes) {
    EXPECT_EQ(run.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(result.value("result").toString(), "ok") << out.toStdString();
  } else {
    EXPECT_EQ(run.exitCode(), 1) << err.toStdString();
    EXPECT_EQ(result.value("result").toString(), "failed") << out.toStdString();
    const QString error = result.value("error").toString();
    EXPECT_TRUE(error.contains(stepNamed(c)))
        << "\"" << stepNamed(c).toStdString() << "\" not in: " << error.toStdString();
    EXPECT_TRUE(error.contains(c.fault == Fault::Vanish
                                   ? QStringLiteral("lost")
                                   : QStringLiteral("%1 s").arg(kTimeoutSeconds)))
        << error.toStdString();
    EXPECT_TRUE(err.contains(error)) << err.toStdString();
  }
  for (auto it = before.begin(); it != before.end(); ++it) {
    if (completes && c.job == Job::Backup && it.key() == backupPath) {
      const QByteArray written = bytesOf(backupPath);
      EXPECT_EQ(written.size(), 4832);
      EXPECT_TRUE(written.startsWith("**MemoryMXR406**"));
      continue;
    }
    EXPECT_EQ(bytesOf(it.key()), it.value()) << it.key().toStdString() << " changed";
  }
  // No half-written file is left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"image.BIN", "old.ept", "restore.ept", "trace.txt"}));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptionTable, ::testing::ValuesIn(interruptions()),
                         [](const auto &info) { return info.param.name; });

} // namespace
