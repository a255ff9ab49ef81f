#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A firmware image read from a file into 1024-byte blocks, ready to be sent block by block.
// Holds either a complete, fully read image or nothing.
class FirmwareImage
{
public:
  static constexpr int kBlockSize = 1024;
  // The ready poll and the acknowledgements carry a one-byte block count or index.
  static constexpr int kMaxBlocks = 255;
  // The smallest file that no longer fits: 255 * 1024 bytes give 256 blocks.
  static constexpr qint64 kFirstRefusedSize = qint64(kMaxBlocks) * kBlockSize;

  // Blocks for a file of this size: one more than the whole blocks it holds, so an exact
  // multiple of 1024 still ends with an all-zero block, which the processor may rely on.
  static int blockCountFor(qint64 fileSize) { return int(fileSize / kBlockSize) + 1; }

  struct LoadResult
  {
    bool ok = false;
    qint64 fileSize = -1; // -1 when the size could not be determined
    int blockCount = 0;   // blocks the file needs (also when refused for its size)
    QString error;        // why the file was refused, for the user
  };

  // Reads the file. On success this image becomes the file's content; on any failure it
  // holds nothing afterwards, so no partly read or stale image can be sent.
  LoadResult load(const QString &path);
  void clear();

  bool isLoaded() const { return m_loaded; }
  int blockCount() const { return m_loaded ? int(m_data.size() / kBlockSize) : 0; }
  qint64 fileSize() const { return m_loaded ? m_fileSize : 0; }
  QString path() const { return m_path; }
  // Block k (0 <= k < blockCount), 1024 bytes; the last ones are padded with zero bytes.
  QByteArrayView block(int k) const;
  // All blocks in a row: the file padded with zeros to blockCount * 1024 bytes.
  const QByteArray &paddedBytes() const { return m_data; }
  // SHA-256 of the file's own bytes (without padding), lower-case hex.
  QString sha256Hex() const;

private:
  bool m_loaded = false;
  qint64 m_fileSize = 0;
  QString m_path;
  QByteArray m_data;
};
