/*
 * Makes a patterned trial image, checks that its target is a new file, and writes it whole.
 */
#include "sim/TrialImage.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "files/FileCheck.h"
#include "firmware/FirmwareImage.h"

namespace trialimage {

QByteArray make(int blocks)
{
  // One byte short of `blocks` whole kilobytes: the updater adds one block to the whole ones.
  const qsizetype size = qsizetype(blocks) * FirmwareImage::kBlockSize - 1;
  QByteArray image(size, '\0');
  // The pattern moves on by 13 per block: with blocks of 1024 bytes, block 0 starts with 1 and
  // block 1 with 14, as 1024 * 7 is a multiple of 256.
  for (qsizetype i = 0; i < size; ++i)
    image[i] = char((i * 7 + i / FirmwareImage::kBlockSize * 13 + 1) & 0xFF);
  return image;
}

QString checkTarget(const QString &path)
{
  if (const QString refused =
          filecheck::checkOutput(path, QCoreApplication::translate("kelvo-sim", "the image"));
      !refused.isEmpty())
    return refused;
  if (filecheck::inspect(path).kind != filecheck::Kind::Missing)
    return QCoreApplication::translate("kelvo-sim", "%1 exists already; name a new file").arg(path);
  return {};
}

QString write(const QString &path, int blocks)
{
  QSaveFile file(path);
  // Without the fallback, open fails where no temporary file can be made, instead of writing
  // straight into the target.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly) || file.write(make(blocks)) < 0 || !file.commit())
    return QCoreApplication::translate("kelvo-sim", "cannot write %1: %2")
        .arg(path, file.errorString());
  return {};
}

} // namespace trialimage
