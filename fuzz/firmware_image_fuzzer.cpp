// libs: Kelvo::Firmware
//
// The firmware image loader on arbitrary files: the block table it builds must cover the file,
// padded with zeros, and every block must be readable.
#include "firmware/FirmwareImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QTemporaryDir *workDir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  static QCoreApplication app(*argc, *argv);
  // In memory when the system offers it: every input is written to a file (and the store
  // syncs its writes), which on a busy disk would set the pace.
  workDir = QDir(QStringLiteral("/dev/shm")).exists()
                ? new QTemporaryDir(QStringLiteral("/dev/shm/kelvo-fuzz-XXXXXX"))
                : new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QString path = workDir->filePath(QStringLiteral("image.bin"));
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
  }
  FirmwareImage image;
  const FirmwareImage::LoadResult result = image.load(path);
  if (result.ok != image.isLoaded())
    abort();
  if (!result.ok)
    return 0;
  if (image.blockCount() != FirmwareImage::blockCountFor(qint64(size)) ||
      image.blockCount() > FirmwareImage::kMaxBlocks)
    abort();
  const QByteArray &padded = image.paddedBytes();
  if (padded.left(qsizetype(size)) !=
      QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)))
    abort();
  for (qsizetype i = qsizetype(size); i < padded.size(); ++i)
    if (padded[i] != 0)
      abort();
  for (int k = 0; k < image.blockCount(); ++k)
    if (image.block(k).size() != FirmwareImage::kBlockSize)
      abort();
  (void)image.sha256Hex();
  return 0;
}
