// The block table made from image files: block count rule, zero padding, refusals.
#include "firmware/FirmwareImage.h"
#include "support/NamedRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namedrows::PrintTo;
// Byte i is (7i + 3) mod 256, so a file starts 3, 10, 17 and runs through all 256 values before it
// repeats. Even the one-byte file differs from the zeros that pad it.
QByteArray patterned(qint64 size)
{
  QByteArray bytes(size, '\0');
  for (qint64 i = 0; i < size; ++i)
    bytes[i] = char((i * 7 + 3) & 0xFF);
  return bytes;
}

// Hands back the path for load(). The QFile is closed when it goes out of scope here, so the bytes
// are on disk before a caller reads them. A failed open is only an EXPECT because gtest's ASSERT
// macros need a void function.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
  const QString path = dir.filePath(name);
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}
} // namespace

struct SizeCase
{
  const char *name;
  qint64 size;
  // Whole division of the size by 1024, plus one: 1500 gives 1 + 1 = 2, and 2048 gives 2 + 1 = 3,
  // so an exact multiple gains a block of zeros.
  int blocks;
};

class FirmwareImageSizes : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(FirmwareImageSizes, BlocksHoldTheFileThenZeros)
{
  const SizeCase c = GetParam();
  QTemporaryDir dir;
  const QByteArray bytes = patterned(c.size);
  FirmwareImage image;
  const auto result = image.load(writeFile(dir, "img.BIN", bytes));

  ASSERT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_EQ(result.fileSize, c.size);
  EXPECT_EQ(result.blockCount, c.blocks);
  EXPECT_EQ(image.blockCount(), c.blocks);
  QByteArray expected = bytes;
  // The padding is 1 to 1024 bytes long: 1 for the 261119-byte file, a full 1024 for the 1024-byte
  // one.
  expected.append(QByteArray(c.blocks * 1024 - c.size, '\0'));
  EXPECT_EQ(image.paddedBytes(), expected);
  for (int k = 0; k < c.blocks; ++k)
    EXPECT_EQ(image.block(k), QByteArrayView(expected).sliced(k * 1024, 1024)) << "block " << k;
  // The index just past the last block yields an empty view.
  EXPECT_TRUE(image.block(c.blocks).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, FirmwareImageSizes,
                         ::testing::Values(SizeCase{"OneByte", 1, 1},
                                           SizeCase{"ExactBlockGetsZeroBlock", 1024, 2},
                                           SizeCase{"PartialLastBlock", 1500, 2},
                                           SizeCase{"TwoBlocks", 2048, 3},
                                           SizeCase{"Largest255Blocks", 261119, 255}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FirmwareImage, ImageOf256BlocksIsRefusedAndNothingStaysLoaded)
{
  QTemporaryDir dir;
  FirmwareImage image;
  ASSERT_TRUE(image.load(writeFile(dir, "small.BIN", patterned(3000))).ok);

  // 261120 is 255 * 1024, so the extra zero block makes 256, one more than is accepted. It is
  // loaded over a good image to show that a refusal also drops the earlier one.
  const auto result = image.load(writeFile(dir, "big.BIN", patterned(261120)));

  EXPECT_FALSE(result.ok);
  // The result still reports the count that was refused, while the image itself falls back to 0.
  EXPECT_EQ(result.blockCount, 256);
  EXPECT_TRUE(result.error.contains("256 blocks")) << result.error.toStdString();
  EXPECT_FALSE(image.isLoaded());
  EXPECT_EQ(image.blockCount(), 0);
  EXPECT_TRUE(image.block(0).isEmpty());
}

TEST(FirmwareImage, UnreadableAndEmptyFilesAreRefused)
{
  QTemporaryDir dir;
  const QString unreadable = writeFile(dir, "locked.BIN", patterned(100));
  const QString empty = writeFile(dir, "empty.BIN", {});
  // Taken away only after writeFile() has written the content.
  QFile::setPermissions(unreadable, QFileDevice::Permissions());
  const struct
  {
    const char *name;
    QString path;
  } cases[] = {{"missing", dir.filePath("none.BIN")},
               {"folder", dir.path()},
               {"no read permission", unreadable},
               {"empty", empty}};
  for (const auto &c : cases) {
    // Tries the open itself, since an account that ignores permission bits would load this file
    // and the row would prove nothing.
    if (QByteArray(c.name) == "no read permission" && QFile(c.path).open(QIODevice::ReadOnly))
      continue; // running as root
    FirmwareImage image;
    const auto result = image.load(c.path);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_FALSE(result.error.isEmpty()) << c.name;
    EXPECT_FALSE(image.isLoaded()) << c.name;
  }
}

TEST(FirmwareImage, Sha256CoversTheFileWithoutPadding)
{
  QTemporaryDir dir;
  FirmwareImage image;
  ASSERT_TRUE(image.load(writeFile(dir, "abc.BIN", "abc")).ok);
  // The well-known SHA-256 test value for the three bytes "abc"; hashing the padded 1024-byte
  // block would give another digest.
  EXPECT_EQ(image.sha256Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
