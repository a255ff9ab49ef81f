// kelvo-sim --make-image writes the image a first update is tried with, and that image goes
// through kelvo-cli flash into the simulated processor whole.
#include "firmware/FirmwareImage.h"
#include "support/ChildProcess.h"
#include "support/CliRun.h"
#include "support/FileBytes.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Uses the simulator program in two ways: as a one-shot command, whose exit code and output are
// collected once it ends, and as a running processor that a flash is sent to. The first tests
// judge the command by its exit code, its text and the files in a temporary folder. The last one
// chains both: the written image goes to the CLI, and the file the processor saves is compared
// with it.
struct SimRun
{
  int exit = -1;
  QString out, err;
};

SimRun sim(const QStringList &args)
{
  QProcess p;
  childprocess::endWithTest(p);
  p.start(SimProcess::executable(), args);
  // Nothing will be typed: a child that reads its input meets the end of it instead of waiting.
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(kGenerousWaitMs)) << args.join(' ').toStdString();
  // EXPECT_TRUE does not return, so a child past its time is still running here. It is killed and
  // waited for, so that the exit code and output below belong to an ended process.
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  }
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(SimMakeImage, WritesAnImageOfTheBlocksAsked)
{
  struct Case
  {
    QStringList extra;
    int blocks;
  } cases[] = {
      {{}, 60}, {{"--blocks", "1"}, 1}, {{"--blocks", "7"}, 7}, {{"--blocks", "255"}, 255}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.blocks);
    QTemporaryDir dir;
    const QString path = dir.filePath("image.bin");
    const SimRun run = sim(QStringList{"--make-image", path} + c.extra);
    ASSERT_EQ(run.exit, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("%1 blocks").arg(c.blocks)))
        << run.out.toStdString();

    FirmwareImage image;
    const FirmwareImage::LoadResult loaded = image.load(path);
    ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
    EXPECT_EQ(image.blockCount(), c.blocks);
    // Blocks differ, so a block sent in the wrong place would show in what arrives.
    for (int k = 1; k < image.blockCount(); ++k)
      ASSERT_NE(image.block(k - 1), image.block(k)) << "block " << k;
  }
}

TEST(SimMakeImage, RefusesWithoutWritingAnything)
{
  QTemporaryDir dir;
  const QString existing = dir.filePath("old.bin");
  writeBytes(existing, "keep me");
  // Never created by the test itself, so all rows can share the name: if it exists after a run, a
  // refused command wrote it.
  const QString fresh = dir.filePath("new.bin");
  struct Case
  {
    const char *what;
    QStringList args;
  } cases[] = {
      {"an existing file", {"--make-image", existing}},
      {"a folder", {"--make-image", dir.path()}},
      {"no blocks", {"--make-image", fresh, "--blocks", "0"}},
      {"more blocks than the processor counts", {"--make-image", fresh, "--blocks", "256"}},
      {"blocks that are no number", {"--make-image", fresh, "--blocks", "many"}},
      {"blocks without an image", {"--blocks", "5"}},
      {"a simulator option beside it", {"--make-image", fresh, "--state", dir.filePath("s.json")}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const SimRun run = sim(c.args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_TRUE(run.err.startsWith("kelvo-sim: ")) << run.err.toStdString();
    // One line break means the refusal is a single line, with no usage text after it.
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_EQ(bytesOf(existing), "keep me");
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("s.json")));
  }
}

TEST(SimMakeImage, ImageIsFlashedWholeByTheCli)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("image.bin");
  ASSERT_EQ(sim({"--make-image", path, "--blocks", "4"}).exit, 0);
  const QString received = dir.filePath("received.bin");
  SimProcess processor({"--firmware-out", received});
  ASSERT_TRUE(processor.start()) << processor.errorText().toStdString();

  const CliResult flashed = cli({"--port", processor.portPath(), "flash", path});
  ASSERT_EQ(flashed.exit, 0) << flashed.err.toStdString();
  const QByteArray image = bytesOf(path);
  // The processor stores whole blocks, so the expected bytes are the image filled up with zeros to
  // 4 * 1024 = 4096; an image of 4000 bytes would get 96.
  const QByteArray blocks = image + QByteArray(4 * 1024 - image.size(), '\0');
  // The received file belongs to another process, so it is polled rather than read once when the
  // CLI ends.
  EXPECT_TRUE(waitUntil([&] { return bytesOf(received) == blocks; }));
}
