/*
 * Writes good and damaged bytes to a temporary folder and reads them back through the preset and
 * backup readers, then checks name trimming and failed writes. Both file kinds start with a
 * 16-byte tag whose content is not checked. After it come frames of 301 bytes, one in a preset
 * file and sixteen in a backup.
 */
#include "PresetFixtures.h"
#include "presets/BackupFile.h"
#include "presets/FileWriting.h"
#include "presets/PresetFile.h"
#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file is closed, and so flushed, when f goes out of scope. Opening for writing empties an
// existing file, so rows can reuse one name.
QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

// Works on its own copy, so the good bytes stay intact for the next row.
QByteArray withByte(QByteArray b, int at, char v)
{
  b[at] = v;
  return b;
}

QByteArray backupBlocks()
{
  QByteArray b;
  for (int i = 0; i < 16; ++i)
    b += makePresetFrame(i);
  return b;
}

} // namespace

TEST(PresetFile, ReadsOnlyWholePresetFrames)
{
  const QByteArray good = presetfile::contents(makePresetFrame(5, 14));
  // 16 bytes of tag and 301 of frame.
  ASSERT_EQ(good.size(), 317);
  using S = presetfile::ReadResult;
  struct Row
  {
    const char *name;
    QByteArray bytes;
    S::Status status;
  };
  // Offsets are written as 16 plus the place in the frame. Offset 316 is the frame's last byte,
  // and slot 16 is one past the highest slot, 15.
  const Row rows[] = {
      {"downloaded file", good, S::Ok},
      {"any tag", QByteArray(16, 'x') + good.mid(16), S::Ok},
      {"316 bytes", good.left(316), S::WrongSize},
      {"318 bytes", good + 'x', S::WrongSize},
      {"not a frame header", withByte(good, 16 + 4, 0x2E), S::NotPreset},
      {"no terminator", withByte(good, 316, 0x41), S::NotPreset},
      {"slot 16", withByte(good, 16 + 11, 16), S::NotPreset},
      {"zeros", QByteArray(317, '\0'), S::NotPreset},
  };
  QTemporaryDir dir;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = writeBytes(dir, "f", r.bytes);
    const auto res = presetfile::read(path);
    EXPECT_EQ(res.status, r.status) << res.reason.toStdString();
    if (r.status == S::Ok) {
      EXPECT_EQ(res.frame, r.bytes.mid(16));
    } else {
      EXPECT_TRUE(res.reason.contains(QDir::toNativeSeparators(path)));
    }
  }
  // A missing file has its own status, apart from one that was refused.
  EXPECT_EQ(presetfile::read(dir.filePath("missing")).status, S::Missing);
}

TEST(BackupFile, ReadsOnlySixteenPresetFramesInSlotOrder)
{
  const QByteArray good = backupfile::contents(backupBlocks());
  ASSERT_EQ(good.size(), 4832);
  QByteArray swapped = backupBlocks();
  // Puts block 1 before block 0 and keeps blocks 2 to 15. The size and each single block stay
  // valid, so only the order can give it away.
  swapped = swapped.mid(301, 301) + swapped.left(301) + swapped.mid(602);
  using S = backupfile::ReadResult;
  struct Row
  {
    const char *name;
    QByteArray bytes;
    S::Status status;
  };
  // The row with a zero block replaces block 15, so the size is still 16 + 16 * 301 = 4832 and the
  // content must be what fails.
  const Row rows[] = {
      {"backup", good, S::Ok},
      {"any tag", QByteArray(16, '?') + good.mid(16), S::Ok},
      {"4831 bytes", good.left(4831), S::WrongSize},
      {"4833 bytes", good + 'x', S::WrongSize},
      {"blocks out of order", backupfile::Tag + swapped, S::NotPresets},
      {"a zero block", backupfile::Tag + backupBlocks().left(301 * 15) + QByteArray(301, 0),
       S::NotPresets},
      {"a broken header in block 7", withByte(good, 16 + 301 * 7 + 1, 0x21), S::NotPresets},
  };
  QTemporaryDir dir;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    const auto res = backupfile::read(writeBytes(dir, "b.ept", r.bytes));
    EXPECT_EQ(res.status, r.status) << res.reason.toStdString();
    if (r.status == S::Ok) {
      EXPECT_EQ(res.blocks, r.bytes.mid(16));
    }
  }
}

TEST(FileWriting, TrimsBlanksAndControlCharacters)
{
  // Only the ends are trimmed; the blank inside the name stays.
  EXPECT_EQ(filewriting::trimmedName(QStringLiteral(" \t\x01name x\r\n ")), "name x");
  EXPECT_EQ(filewriting::trimmedName(QStringLiteral(" \x02 ")), "");
}

TEST(FileWriting, FailureNamesTheFileAndKeepsWhatWasThere)
{
  // Root writes into any folder, so the case runs as an ordinary user.
  if (!ordinaryuser::proceed())
    return;
  QTemporaryDir dir;
  const QString intoMissingDir = dir.filePath("no/such/dir/out.ept");
  const QString err = filewriting::writeWholeFile(intoMissingDir, "abc");
  EXPECT_TRUE(err.contains(QDir::toNativeSeparators(intoMissingDir))) << err.toStdString();

  const QString existing = writeBytes(dir, "keep", "old");
  // In a folder without write permission no file can be created or replaced, yet "keep" itself
  // stays writable. A writer that emptied it in place would succeed and lose "old".
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
  const QString err2 = filewriting::writeWholeFile(existing, "new");
  // Restored before the checks, so that the temporary folder can be removed even if one fails.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(err2.contains(QDir::toNativeSeparators(existing))) << err2.toStdString();
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "old");
}
