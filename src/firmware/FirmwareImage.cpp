/*
 * Reads a firmware file whole into memory and pads it with zeros to full 1024-byte blocks. load()
 * drops the previous image, checks existence, kind and size before opening, and sets the members
 * only after a complete read, so an early return leaves the image empty. block() and sha256Hex()
 * work on that one buffer, the first with the padding, the second without.
 */
#include "firmware/FirmwareImage.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

FirmwareImage::LoadResult FirmwareImage::load(const QString &path)
{
  clear();
  LoadResult result;
  const QFileInfo info(path);
  if (!info.exists()) {
    result.error =
        QCoreApplication::translate("FirmwareImage", "Image refused: %1 does not exist.").arg(path);
    return result;
  }
  if (!info.isFile()) {
    // Devices, pipes and folders have no size to count blocks from.
    result.error =
        QCoreApplication::translate("FirmwareImage", "Image refused: %1 is not a regular file.")
            .arg(path);
    return result;
  }
  result.fileSize = info.size();
  // 2500 bytes hold 2 whole blocks and so need 3; 2048 bytes need 3 as well.
  result.blockCount = blockCountFor(result.fileSize);
  if (result.fileSize == 0) {
    // Nothing to program: the processor would get one block of zeros as its firmware.
    result.error =
        QCoreApplication::translate("FirmwareImage", "Image refused: %1 is empty (0 bytes).")
            .arg(path);
    return result;
  }
  // 261119 bytes give 254 + 1 = 255 blocks and pass; 261120 give 256 and are refused.
  if (result.fileSize >= kFirstRefusedSize) {
    result.error =
        QCoreApplication::translate("FirmwareImage",
                                    "Image refused: %1 bytes need %2 blocks; the processor takes "
                                    "at most %3 blocks (files below %4 bytes).")
            .arg(result.fileSize)
            .arg(result.blockCount)
            .arg(kMaxBlocks)
            .arg(kFirstRefusedSize);
    return result;
  }

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error =
        QCoreApplication::translate("FirmwareImage", "Image refused: cannot open %1: %2.")
            .arg(path, file.errorString());
    return result;
  }
  // The limit lies above every accepted size, so a file that has grown shows up as extra data.
  QByteArray data = file.read(kFirstRefusedSize);
  // The file must end where its size said: a short read or more bytes than counted (the file
  // changed under us) would leave blocks that were never read.
  if (data.size() != result.fileSize || !file.atEnd() || file.error() != QFileDevice::NoError) {
    result.error =
        QCoreApplication::translate("FirmwareImage", "Image refused: cannot read %1 completely%2.")
            .arg(path, file.error() != QFileDevice::NoError
                           ? QStringLiteral(": ") + file.errorString()
                           : QString());
    return result;
  }
  // For 2500 bytes in 3 blocks this adds 3072 - 2500 = 572 zeros. blockCount() is later derived
  // from the padded length, so the padding must fill the last block.
  data.append(QByteArray(qsizetype(result.blockCount) * kBlockSize - data.size(), '\0'));
  m_data = std::move(data);
  m_fileSize = result.fileSize;
  m_path = path;
  m_loaded = true;
  result.ok = true;
  return result;
}

void FirmwareImage::clear()
{
  m_loaded = false;
  m_fileSize = 0;
  m_path.clear();
  m_data.clear();
}

QByteArrayView FirmwareImage::block(int k) const
{
  if (!m_loaded || k < 0 || k >= blockCount())
    return {};
  // The view points into m_data and is valid only until the image is loaded anew, cleared or
  // destroyed.
  return QByteArrayView(m_data).sliced(qsizetype(k) * kBlockSize, kBlockSize);
}

QString FirmwareImage::sha256Hex() const
{
  if (!m_loaded)
    return {};
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(m_data).first(m_fileSize), QCryptographicHash::Sha256)
          .toHex());
}
