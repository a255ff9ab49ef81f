#include "presets/BackupFile.h"

#include "presets/FileWriting.h"
#include "presets/PresetFrame.h"

#include <QCoreApplication>
#include <QDir>

namespace backupfile {

QString filter()
{
  return QStringLiteral("MemoryExportFile(*.ept)|*.ept");
}

QString problem(const QByteArray &blocks)
{
  if (blocks.size() != presetframe::PresetCount * presetframe::FrameSize)
    return QCoreApplication::translate("BackupFile", "%1 bytes instead of %2")
        .arg(blocks.size())
        .arg(presetframe::PresetCount * presetframe::FrameSize);
  for (int i = 0; i < presetframe::PresetCount; ++i) {
    const QByteArray frame = blocks.mid(i * presetframe::FrameSize, presetframe::FrameSize);
    QString why;
    if (!presetframe::isPresetFrame(frame, &why))
      return QCoreApplication::translate("BackupFile", "block %1: %2").arg(i).arg(why);
    if (presetframe::slotOf(frame) != i)
      return QCoreApplication::translate("BackupFile", "block %1 is for slot %2")
          .arg(i)
          .arg(presetframe::slotOf(frame));
  }
  return {};
}

ReadResult read(const QString &path)
{
  ReadResult r;
  const QString shown = QDir::toNativeSeparators(path);
  const filewriting::FixedSizeRead file = filewriting::readFixedSize(
      path, FileSize, QCoreApplication::translate("BackupFile", "an all-presets file"));
  if (file.status != filewriting::FixedSizeRead::Ok) {
    r.status = ReadResult::Status(file.status);
    r.reason = file.reason;
    return r;
  }
  const QByteArray blocks = file.bytes.mid(TagSize);
  const QString unfit = problem(blocks);
  if (!unfit.isEmpty()) {
    r.status = ReadResult::NotPresets;
    r.reason =
        QCoreApplication::translate("BackupFile", "The file %1 does not hold 16 presets: %2.")
            .arg(shown, unfit);
    return r;
  }
  r.status = ReadResult::Ok;
  r.blocks = blocks;
  return r;
}

QByteArray contents(const QByteArray &blocks)
{
  return Tag + blocks;
}

} // namespace backupfile
